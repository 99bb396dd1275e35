/*
 * Holds the turn history of a local game as two stacks of snapshots, pastTurns and takenBack, and
 * writes them to one kept file that the next start can read back. NoteTurnStart pushes a snapshot
 * when a person is to move; taking back and replaying shift snapshots between the stacks, and
 * PutTurnStart installs the new top of pastTurns in the running game and rewrites the file.
 * WriteKeptGame and KeptReader are two halves of one length-prefixed format, so a change to one
 * needs the same change in the other. A network game uses the same file, with a single turn plus
 * what it needs to reconnect.
 */
#include "core/flow/history.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>

#include "core/console/console.h"
#include "core/model/view.h"
#include "core/move/chooser.h"
#include "core/move/main_window.h"
#include "core/net/connections.h"
#include "core/net/net_game.h"
#include "core/panels/panels.h"
#include "core/storage/fields.h"
#include "core/storage/files.h"
#include "core/storage/gcg.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr const char* kKeptHeader = "Zarvek kept game";
constexpr const char* kKeptNetwork = "network";
constexpr const char* kKeptBroker = "broker";
constexpr const char* kCrLf = "\r\n";
// 64 MiB, or 67108864 bytes; OfferKeptGame refuses a longer file without parsing it.
constexpr std::size_t kMaxKeptBytes = 64u << 20;

TurnStart CaptureTurn(Zarvek& z) {
  CreateArrDesk(z);
  return TurnStart{CaptureSavedGame(z, z), z.FlagEndGame, z.rng, z.record};
}

// The random generator is left out: a hint may draw from it without a move.
bool SameGame(const TurnStart& a, const TurnStart& b) {
  // The record is left out too. NoteTurnStart compares with the full == instead, so two snapshots
  // that differ only in the generator count as the same game here but as different turns there.
  return a.game == b.game && a.FlagEndGame == b.FlagEndGame;
}

// Clears everything that belongs to a move being laid, so that none of it survives into the
// snapshot PutTurnStart applies next.
void ResetMove(Zarvek& z) {
  if (z.frmSelectLetter.Visible) SlideSelectLetterDown(z.frmSelectLetter, z.screen(), 120, 1125);
  ResetMoveExtent(z);
  z.FlagBeginChange = false;
  z.FlagFirstMove = true;
  z.LettersOnDesk = 0;
  z.xLetter = z.yLetter = 0;
  z.SelectedWord.clear();
  z.lblWord.clear();
  z.captions[Caption::lblChange] = z.StrMenu9;
}

// The history as it stands, with the game as it is now after it when a
// word was laid since the turn began.
void WriteKeptFile(const HistoryState& h, ConsoleState& c, Port& ui, const KeptGame& kept) {
  // Owner-only: a broker game keeps its code and the broker's password.
  if (ReplaceFileAtomically(h.KeptPath, WriteKeptGame(kept), nullptr, true)) return;
  // A failed write costs only the kept copy: it is reported on the console and play goes on.
  AddCommentToConsole(c, ui, c.ConCurLine, "Game not kept: cannot write " + h.KeptPath);
}

void WriteKept(const HistoryState& h, ConsoleState& c, Port& ui,
               std::optional<TurnStart> now = std::nullopt) {
  // An empty path means nothing is kept, so this is no error.
  if (h.KeptPath.empty()) return;
  // Works on a copy of both stacks: with 3 past turns and a changed game the file gets 4, while
  // the running history still has 3. Pass `now` only when pastTurns has an entry, because it is
  // compared with the last one.
  KeptGame kept{h.pastTurns, h.takenBack, std::nullopt};
  if (now && !SameGame(*now, kept.pastTurns.back())) kept.pastTurns.push_back(std::move(*now));
  WriteKeptFile(h, c, ui, kept);
}

// The texts of a broker part, in their order.
std::vector<std::string> BrokerTexts(const KeptBrokerGame& broker) {
  // The order is part of the file format: KeptReader::Broker picks these texts by index, from 0
  // for the host to 7 for the last number heard.
  const BrokerAddress& a = broker.address;
  return {a.host,
          std::to_string(a.port),
          a.user,
          a.password,
          broker.gameId,
          broker.code,
          std::to_string(broker.sent),
          std::to_string(broker.heard)};
}

std::string BrokerPart(const KeptBrokerGame& broker) {
  const std::vector<std::string> texts = BrokerTexts(broker);
  // All lengths stand before the first text, so a text may itself hold blanks or line breaks. With
  // TLS on, host "ab" and port 80 the line starts "1 2 2".
  std::string out = std::string(kKeptBroker) + kCrLf + (broker.address.tls ? '1' : '0');
  for (const std::string& text : texts) out += ' ' + std::to_string(text.size());
  out += kCrLf;
  for (const std::string& text : texts) out += text;
  return out;
}

std::string NetworkPart(const KeptNetGame& net) {
  std::string out = std::string(kKeptNetwork) + kCrLf;
  out += net.server ? '1' : '0';
  // With the role in front this makes the nine numbers that KeptReader::Network asks for: three
  // plain values, then five lengths in the order of the texts below.
  for (const std::size_t number :
       {static_cast<std::size_t>(net.connection), static_cast<std::size_t>(net.version),
        static_cast<std::size_t>(net.count), net.serverName.size(), net.clientName.size(),
        net.address.size(), net.port.size(), net.state.size()}) {
    out += ' ';
    out += std::to_string(number);
  }
  out += kCrLf;
  for (const std::string* text :
       {&net.serverName, &net.clientName, &net.address, &net.port, &net.state}) {
    out += *text;
  }
  // Follows the last text without a line break; the reader finds it because it takes exactly the
  // announced number of bytes.
  if (net.broker) out += BrokerPart(*net.broker);
  return out;
}

// Each caller passes a reference to the last element of z.pastTurns, so nothing called here may
// change that vector while `turn` is still being read.
void PutTurnStart(Zarvek& z, const TurnStart& turn, const char* consoleLine) {
  ResetMove(z);
  ApplySavedGame(z, turn.game);
  // The pass count, the generator and the record are not part of the saved game and have to be
  // restored one by one.
  z.FlagEndGame = turn.FlagEndGame;
  z.rng = turn.rng;
  z.record = turn.record;
  // With 6 recorded turns this becomes 6, the index the next recorded entry will get.
  z.turnRecordStart = z.record.size();
  EnableAddPanel(z, z.ui, true);
  z.ui.ShowStatistic();
  z.ui.Refresh(View::All);
  AddCommentToConsole(z, consoleLine);
  WriteKept(z, z, z.ui);
}

}  // namespace

bool HistoryApplies(const DeskState& d) {
  return d.FlagGameMode == GameMode::OnePlayer || d.FlagGameMode == GameMode::TwoPlayers;
}

// The paths and the statistics stay, and so does the kept file; removing that is left to
// DropKeptGame.
void ForgetHistory(HistoryState& h) {
  h.pastTurns.clear();
  h.takenBack.clear();
  h.gameCounted = false;
}

void NoteTurnStart(Zarvek& z) {
  // A closing window stops the computer mid-turn: that is no turn start.
  if (z.Unloading || !HistoryApplies(z) || !HumanToMove(z, z)) return;
  TurnStart now = CaptureTurn(z);
  // The same turn can be announced again, for example after its snapshot was put back; a second
  // copy would make one take-back appear to do nothing.
  if (!z.pastTurns.empty() && z.pastTurns.back() == now) return;
  // From turns A, B, C two take-backs leave A in pastTurns and C, B in takenBack. Playing on to
  // exactly B removes B and leaves C to replay; any other position makes C unreachable, so the
  // stack is emptied.
  if (!z.takenBack.empty()) {
    // The turn taken back was played the same way: the ones after it still follow.
    if (z.takenBack.back() == now) {
      z.takenBack.pop_back();
    } else {
      z.takenBack.clear();
    }
  }
  z.pastTurns.push_back(std::move(now));
  WriteKept(z, z, z.ui);
}

// True even when only the running turn is in the history, so that TakeBackTurn can answer with a
// message instead of staying silent.
bool CanTakeBackTurn(const DeskState& d, const MoveState& m, const HistoryState& h) {
  return HistoryApplies(d) && m.frmZarvekEnabled && !h.pastTurns.empty() && !m.MenuPanelShown;
}

// Stricter than the check in ReplayTurn, which lets an empty takenBack through in order to show
// StrNoTurnToReplay.
bool CanReplayTurn(const DeskState& d, const MoveState& m, const HistoryState& h) {
  return CanTakeBackTurn(d, m, h) && !h.takenBack.empty();
}

void TakeBackTurn(Zarvek& z) {
  if (!CanTakeBackTurn(z, z, z)) return;
  if (z.FlagBeginChange) return ShowMessage(z, z.StrFinishChange, kYellow);
  // Once the position differs from the start of the turn, the first call only returns to that
  // start. Nothing goes to takenBack, so the abandoned move cannot be replayed.
  if (!SameGame(CaptureTurn(z), z.pastTurns.back())) {
    return PutTurnStart(z, z.pastTurns.back(), "Move taken back.");
  }
  // The last snapshot is the turn being played, so going back a turn needs another one below it.
  // From A, B, C the snapshot C moves to takenBack and B is put in place.
  if (z.pastTurns.size() < 2) return ShowMessage(z, z.StrNoTurnToTakeBack, kYellow);
  z.takenBack.push_back(std::move(z.pastTurns.back()));
  z.pastTurns.pop_back();
  PutTurnStart(z, z.pastTurns.back(), "Turn taken back.");
}

void ContinueHistory(Zarvek& z, const char* consoleLine) {
  // An empty history leaves the running game as it is.
  if (!z.pastTurns.empty()) PutTurnStart(z, z.pastTurns.back(), consoleLine);
}

void ReplayTurn(Zarvek& z) {
  if (!CanTakeBackTurn(z, z, z)) return;
  if (z.FlagBeginChange) return ShowMessage(z, z.StrFinishChange, kYellow);
  if (z.takenBack.empty()) return ShowMessage(z, z.StrNoTurnToReplay, kYellow);
  // Replaying installs the stored snapshot and runs no move again, so the result does not depend
  // on the computer choosing the same word.
  z.pastTurns.push_back(std::move(z.takenBack.back()));
  z.takenBack.pop_back();
  PutTurnStart(z, z.pastTurns.back(), "Turn played again.");
}

std::string WriteKeptGame(const KeptGame& kept) {
  std::string out = std::string(kKeptHeader) + kCrLf + std::to_string(kept.pastTurns.size()) + " " +
                    std::to_string(kept.takenBack.size()) + kCrLf;
  // Past turns come first and turns taken back second, each in stack order; the two counts in the
  // header are all that separates them. Three past turns and one taken back give "3 1".
  for (const auto* turns : {&kept.pastTurns, &kept.takenBack}) {
    for (const TurnStart& turn : *turns) {
      // The generator's whole state is written as text by its stream operator, and Turn reads it
      // with the matching one, so later draws continue the same sequence.
      std::ostringstream rng;
      rng << turn.rng;
      const std::string game = WriteSavedGame(turn.game);
      const std::string record = WriteMoveLines(turn.record);
      // The three texts follow each other with no separator; only these lengths tell where one
      // ends.
      out += std::to_string(turn.FlagEndGame) + " " + std::to_string(rng.str().size()) + " " +
             std::to_string(game.size()) + " " + std::to_string(record.size()) + kCrLf + rng.str() +
             game + record;
    }
  }
  if (kept.network) out += NetworkPart(*kept.network);
  return out;
}

namespace {

// Reads the kept game front to back; the first fault names its line.
class KeptReader {
 public:
  // Keeps a view and no copy, so the bytes must outlive the reader.
  explicit KeptReader(std::string_view bytes) : rest_(bytes) {}

  std::optional<KeptGame> Read() {
    const auto header = Line();
    if (!header || *header != kKeptHeader) return Fail("not a kept game");
    const auto counts = Numbers(Line(), 2);
    // At least one past turn is required, because the last one is where the game continues. Each
    // count has at most seven digits, so the sum fits an int.
    if (!counts || (*counts)[0] < 1 || (*counts)[0] + (*counts)[1] > kMaxKeptTurns) {
      return Fail("the turn counts are not a number of turns");
    }
    KeptGame kept;
    // With counts "3 1" the turns 0 to 2 go to pastTurns and turn 3 to takenBack.
    for (int i = 0; i < (*counts)[0] + (*counts)[1]; ++i) {
      auto turn = Turn();
      // Turn has already recorded its own error; calling Fail here would overwrite it.
      if (!turn) return std::nullopt;
      (i < (*counts)[0] ? kept.pastTurns : kept.takenBack).push_back(std::move(*turn));
    }
    if (!rest_.empty() && rest_.starts_with(std::string(kKeptNetwork) + kCrLf)) {
      Line();
      kept.network = Network();
      if (!kept.network) return std::nullopt;
    }
    // Leftover bytes mean the lengths and the content disagree, so the whole file is refused.
    if (!rest_.empty()) return Fail("text after the last turn");
    return kept;
  }

  const std::string& Error() const { return error_; }

 private:
  static constexpr int kMaxKeptTurns = 2000;
  static constexpr int kMaxTextBytes = 1 << 20;

  // Returning nullopt_t lets methods with different optional results all end with `return
  // Fail(...)`.
  std::nullopt_t Fail(const std::string& why) {
    error_ = "line " + std::to_string(line_) + ": " + why;
    return std::nullopt;
  }

  std::optional<std::string_view> Line() {
    // Counted before the search, so an error about a missing line still names that line.
    ++line_;
    const std::size_t end = rest_.find(kCrLf);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 2);
    return line;
  }

  // `count` numbers of 0..kMaxTextBytes separated by one blank.
  static std::optional<std::vector<int>> Numbers(std::optional<std::string_view> line, int count) {
    if (!line) return std::nullopt;
    std::vector<int> numbers;
    std::string_view text = *line;
    for (int i = 0; i < count; ++i) {
      // The last number takes the rest of the line, so a surplus number brings a blank into the
      // digits and is refused.
      const std::size_t blank = i + 1 < count ? text.find(' ') : text.size();
      if (blank == std::string_view::npos) return std::nullopt;
      const std::string_view digits = text.substr(0, blank);
      // Seven digits keep std::stoi in range. Values up to 9999999 pass here; Text applies the
      // byte limit.
      if (digits.empty() || digits.size() > 7 ||
          digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
      }
      numbers.push_back(std::stoi(std::string(digits)));
      // After the last number `blank` equals the text's size, and removing one more than that
      // would be undefined.
      text.remove_prefix(std::min(text.size(), blank + 1));
    }
    return numbers;
  }

  std::optional<std::string_view> Text(int bytes) {
    if (bytes > kMaxTextBytes || static_cast<std::size_t>(bytes) > rest_.size())
      return std::nullopt;
    const std::string_view text = rest_.substr(0, bytes);
    rest_.remove_prefix(bytes);
    // Texts may span many lines; counting them keeps later error messages on the right line.
    line_ += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return text;
  }

  std::optional<TurnStart> Turn() {
    const auto sizes = Numbers(Line(), 4);
    if (!sizes || (*sizes)[0] > 3) {
      return Fail("a turn starts with its pass count and three lengths");
    }
    // The line with the lengths. The parsers count lines within their own text, so their errors
    // are reported relative to this one.
    const int first = line_;
    TurnStart turn;
    turn.FlagEndGame = (*sizes)[0];
    const auto rng = Text((*sizes)[1]);
    // A missing text becomes an empty one, from which the extraction fails, so one check covers
    // both cases.
    std::istringstream rngText{std::string(rng.value_or(""))};
    rngText >> turn.rng;
    if (!rng || rngText.fail()) return Fail("the random generator's state is damaged");
    const auto game = Text((*sizes)[2]);
    // Stands as the reason when the text itself is missing and the parser is not called.
    std::string why = "the saved game is cut short";
    auto saved = game ? ParseSavedGame(*game, &why) : std::nullopt;
    if (!saved) {
      line_ = first;
      return Fail("the saved game after it: " + why);
    }
    turn.game = std::move(*saved);
    const auto recordText = Text((*sizes)[3]);
    GcgError recordError;
    // Needs the language of the saved game, so the game has to be parsed first.
    auto record = recordText ? ReadMoveLines(*recordText, turn.game.FlagSelLanguage, &recordError)
                             : std::nullopt;
    if (!record) {
      line_ = first;
      return Fail("the record after it: line " + std::to_string(recordError.line) + ": " +
                  recordError.why);
    }
    turn.record = std::move(*record);
    return turn;
  }

  // The network part after its first line.
  std::optional<KeptNetGame> Network() {
    const auto numbers = Numbers(Line(), 9);
    if (!numbers || (*numbers)[0] > 1)
      return Fail("a network game starts with its role and counts");
    KeptNetGame net;
    net.server = (*numbers)[0] == 1;
    net.connection = (*numbers)[1];
    net.version = (*numbers)[2];
    net.count = (*numbers)[3];
    // Indices 0 to 3 are the role, connection, version and count; the text lengths start at 4.
    int k = 4;
    for (std::string* text :
         {&net.serverName, &net.clientName, &net.address, &net.port, &net.state}) {
      const auto bytes = Text((*numbers)[k++]);
      if (!bytes) return Fail("the network game is cut short");
      *text = std::string(*bytes);
    }
    if (net.version < 1 || net.state.empty()) return Fail("not a network game that can go on");
    if (rest_.starts_with(std::string(kKeptBroker) + kCrLf)) {
      Line();
      net.broker = Broker();
      if (!net.broker) return std::nullopt;
    }
    return net;
  }

  // The broker part after its first line.
  std::optional<KeptBrokerGame> Broker() {
    const auto numbers = Numbers(Line(), 9);
    if (!numbers || (*numbers)[0] > 1) return Fail("a broker game starts with its TLS and lengths");
    std::vector<std::string> texts;
    for (int k = 1; k < 9; ++k) {
      const auto bytes = Text((*numbers)[k]);
      if (!bytes) return Fail("the broker game is cut short");
      texts.emplace_back(*bytes);
    }
    KeptBrokerGame broker;
    // The port stays 0 until its text has been checked below.
    broker.address = {texts[0], 0, (*numbers)[0] == 1, texts[2], texts[3]};
    broker.gameId = texts[4];
    broker.code = texts[5];
    const auto port = NetPortNumber(texts[1]);
    const bool numbered = ReadNumber(texts[6], broker.sent) && ReadNumber(texts[7], broker.heard);
    // The code must already be in the form NormalizeCode returns; one that would change is refused
    // and not repaired.
    if (texts[0].empty() || !port || !IsGameId(broker.gameId) || !numbered ||
        NormalizeCode(broker.code) != broker.code) {
      return Fail("not a broker game that can go on");
    }
    broker.address.port = *port;
    return broker;
  }

  static bool ReadNumber(const std::string& text, std::uint64_t& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12x" stops early, "-1" does not parse as unsigned, and a
    // value above 64 bits gives an error.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
  }

  std::string_view rest_;
  int line_ = 0;
  std::string error_;
};

}  // namespace

std::optional<KeptGame> ParseKeptGame(std::string_view bytes, std::string* error) {
  KeptReader reader(bytes);
  auto kept = reader.Read();
  // Written only on failure, and `error` may be null.
  if (!kept && error) *error = reader.Error();
  return kept;
}

void KeepGame(Zarvek& z) {
  if (!HistoryApplies(z) || z.pastTurns.empty()) return;
  if (!HumanToMove(z, z)) {
    // The computer was moving or the game has ended: its last whole turn stays kept.
    if (z.ActivePlayer == 0) DropKeptGame(z);
    return;
  }
  // With letters laid, an exchange begun or the window disabled the position is no place to
  // resume, so only the turn starts are written. Otherwise WriteKept adds the present position if
  // it differs from the last start.
  const bool whole = z.LettersOnDesk == 0 && !z.FlagBeginChange && z.frmZarvekEnabled;
  WriteKept(z, z, z.ui, whole ? std::optional<TurnStart>(CaptureTurn(z)) : std::nullopt);
}

void DropKeptGame(const HistoryState& h) {
  if (!h.KeptPath.empty()) RemoveFile(h.KeptPath);
}

// The file stays on disk when it is unreadable, too large, damaged or declined.
bool OfferKeptGame(Zarvek& z) {
  if (z.KeptPath.empty()) return false;
  bool cut = false;
  const auto bytes = ReadFileStart(z.KeptPath, kMaxKeptBytes, &cut);
  if (!bytes) return false;
  std::string error = "the file is too large";
  auto kept = cut ? std::nullopt : ParseKeptGame(*bytes, &error);
  if (!kept) {
    AddCommentToConsole(z, "Kept game not continued: " + z.KeptPath + ": " + error);
    return false;
  }
  if (z.ui.MessageBox(z.StrContinueKept, MsgBoxKind::OkCancel, "") != MsgBoxAnswer::Ok) {
    return false;
  }
  if (z.MenuPanelShown) {
    ShowHideLearnPanel(z, z.ui, 0);
    HideMenuPanel(z);
  }
  EnbDisMnu(z, MenuItem::lblLoadGame, false);
  // Both stacks must be in place before ContinueHistory, which starts from the last element of
  // pastTurns.
  z.pastTurns = std::move(kept->pastTurns);
  z.takenBack = std::move(kept->takenBack);
  // This rewrites the file without a network part, which is why KeepNetGame runs after the
  // connection data has been handed over below.
  ContinueHistory(z, "Kept game continued.");
  if (kept->network) {
    // It goes on with the other machine, which may still be waiting.
    NetContinueKept(z, *kept->network);
    KeepNetGame(z);
  }
  return true;
}

void KeepNetGame(Zarvek& z) {
  if (z.KeptPath.empty()) return;
  auto net = NetKeptGame(z);
  const auto state = net ? NetLastSharedState(z) : std::nullopt;
  // Without a shared state there is nothing to write: the file goes if the network game has ended
  // and is otherwise left alone.
  if (!state) {
    if (z.FlagGameMode == GameMode::Network && z.netGameEnded) DropKeptGame(z);
    return;
  }
  // The position and pass count come from the state shared with the other machine, the generator
  // and record from this one.
  TurnStart turn{state->game, state->FlagEndGame, z.rng, z.record};
  WriteKeptFile(z, z, z.ui, KeptGame{{std::move(turn)}, {}, std::move(net)});
}

}  // namespace zarvek

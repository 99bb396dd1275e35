/*
 * Converts between the running game and a GCG record, and steps to either end of the turn history.
 * An import reads the file, parses it and plays it through in a Replay, which keeps its own desk,
 * hands, scores and word list and stops at the first fault. The running game is touched only after
 * the whole record has passed and the player has agreed. The resulting turn starts are then split
 * over two stacks, pastTurns and takenBack, whose tops are the turns nearest to the one shown;
 * FirstTurn and LastTurn move entries between the same stacks.
 */
#include "core/flow/game_records.h"

#include <algorithm>
#include <set>

#include "core/console/console.h"
#include "core/flow/history.h"
#include "core/model/alphabet.h"
#include "core/model/cp1251.h"
#include "core/model/heap.h"
#include "core/model/texts.h"
#include "core/model/word_list.h"
#include "core/panels/panels.h"
#include "core/rules/scoring.h"
#include "core/storage/files.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// 4 MiB; ImportGameRecord refuses a longer file instead of parsing its beginning.
constexpr std::size_t kMaxRecordBytes = 4u << 20;

// The board and both hands as a replay moves them on.
class Replay {
 public:
  // Keeps a reference to the record, which must outlive the Replay. Names are cut to 10
  // characters.
  explicit Replay(const GcgRecord& r) : record_(r) {
    FillLetterTables(letters_);
    language_ = r.language;
    language_ == 1 ? AssignRussianTexts(texts_) : AssignEnglishTexts(texts_);
    names_ = {r.player1.substr(0, 10), r.player2.substr(0, 10)};
  }

  // A start is stored whenever the player changes, and one more after the last turn. Turns by
  // players 1, 1, 2 give three starts: before the first, before the third and at the end. Entries
  // in a row by one player, such as a star taken back and then a word, share a start. An empty
  // record still gives one.
  std::variant<std::vector<TurnStart>, GcgError> Run() {
    const auto& turns = record_.turns;
    for (std::size_t i = 0; i < turns.size(); ++i) {
      // Faults name the line the turn was read from, or the turn's own number when the record
      // carries no lines.
      line_ = i < record_.lines.size() ? record_.lines[i] : static_cast<int>(i) + 1;
      if (i == 0 || turns[i].player != turns[i - 1].player) {
        if (!Start(i)) return error_;
      }
      // Draws are not simulated: the hand is whatever rack the record gives for this turn, and
      // Start checks that the tiles exist.
      hands_[turns[i].player - 1] = turns[i].rack;
      if (!Apply(turns[i])) return error_;
      // Added only after the turn is applied, so a start's record holds just the turns finished
      // before it.
      record_so_far_.push_back(turns[i]);
    }
    if (!Start(turns.size())) return error_;
    return starts_;
  }

 private:
  bool Fail(const std::string& why) {
    error_ = {line_, why};
    return false;
  }

  // The next rack of `player` from turn `from` on, else the record's last
  // rack, else its hand as it is.
  std::string NextRack(int player, std::size_t from) const {
    for (std::size_t j = from; j < record_.turns.size(); ++j) {
      if (record_.turns[j].player == player) return record_.turns[j].rack;
    }
    const std::string& last = record_.racks[player - 1];
    return last.empty() ? hands_[player - 1] : last;
  }

  std::vector<int> FullBag() const {
    const auto& bag = language_ == 1
                          ? std::vector<int>(letters_.HeapRus.begin(), letters_.HeapRus.end())
                          : std::vector<int>(letters_.HeapEng.begin(), letters_.HeapEng.end());
    return bag;
  }
  // Position in the heap tables: 0 for a star, then the alphabet from 1. In code page 1251 the
  // Russian capitals begin at 192, so the first gives 1, as 'A' does in English. Expects '*' or a
  // capital of the record's language.
  int Index(char c) const {
    if (c == '*') return 0;
    const auto u = static_cast<unsigned char>(c);
    return language_ == 1 ? u - 191 : u - 'A' + 1;
  }

  // The game as turn `next` (or the end) begins.
  bool Start(std::size_t next) {
    // After the last turn the other player is to move; in an empty record it is player 1.
    const int player = next < record_.turns.size() ? record_.turns[next].player
                       : record_.turns.empty()     ? 1
                                                   : 3 - record_.turns.back().player;
    for (int p = 1; p <= 2; ++p) hands_[p - 1] = NextRack(p, next);
    SavedGame g;
    g.FlagSelLanguage = language_;
    g.hand1 = hands_[0];
    g.hand2 = hands_[1];
    g.Player1Name = names_[0];
    g.Player2Name = names_[1];
    g.ActivePlayer = player;
    g.FlagGameMode = GameMode::TwoPlayers;
    g.FlagMostFirstMove = words_.empty();
    g.ScorePlayer1 = scores_[0];
    g.ScorePlayer2 = scores_[1];
    g.WordNumber = wordNumber_;
    g.txtWords = txtWords_;
    // The heap is what remains of the full bag once the desk and both hands are taken out. A star
    // on the desk costs a star, not the letter it stands for. A count below zero means the record
    // shows tiles that do not exist, for example two of a letter the bag holds once.
    std::vector<int> heap = FullBag();
    const auto take = [&](char c) { --heap[Index(c)]; };
    for (int cell = 0; cell < kCells; ++cell) {
      if (letter_[cell] == 0) continue;
      g.ArrDesk[CellX(cell)][CellY(cell)] = std::string(1, letter_[cell]);
      take(star_[cell] ? '*' : letter_[cell]);
    }
    for (const char c : hands_[0] + hands_[1]) take(c);
    if (std::any_of(heap.begin(), heap.end(), [](int n) { return n < 0; })) {
      return Fail("the desk and the hands hold more tiles than the game has");
    }
    g.heap = heap;
    // Word keeps the stars on the desk at kStars or fewer, so slot never goes past that number.
    int slot = 0;
    for (int cell = 0; cell < kCells; ++cell) {
      if (!star_[cell]) continue;
      g.ArrOfStarValues[slot] = std::string(1, letter_[cell]);
      g.ArrOfStarCoordinates[slot] = std::to_string(cell);
      ++slot;
    }
    TurnStart t;
    t.game = std::move(g);
    t.record = record_so_far_;
    starts_.push_back(std::move(t));
    return true;
  }

  // Removes one copy of the tile only, so a tile used twice must be held twice.
  bool TakeFromHand(int player, char tile) {
    std::string& hand = hands_[player - 1];
    const std::size_t at = hand.find(tile);
    if (at == std::string::npos) return false;
    hand.erase(at, 1);
    return true;
  }

  bool Apply(const RecordedTurn& t) {
    switch (t.kind) {
      case RecordedTurn::Kind::Pass:
        return true;
      case RecordedTurn::Kind::Exchange:
        for (const char c : t.exchanged) {
          if (!TakeFromHand(t.player, c)) return Fail("the hand does not hold the tiles exchanged");
        }
        txtWords_ += "\r\n" + ExchangeEntry(t.player);
        return true;
      case RecordedTurn::Kind::StarBack:
        return StarBack(t);
      case RecordedTurn::Kind::Word:
        return Word(t);
    }
    return false;
  }

  // The player swaps a letter from the hand for a star on the desk. The letter shown on the cell
  // stays the same; only its star mark goes, and the star joins the hand. An empty word gives
  // letter 0, which matches no occupied cell.
  bool StarBack(const RecordedTurn& t) {
    const int cell = CellIndex(t.begin, t.line);
    const char letter = t.word.empty() ? 0 : t.word[0];
    if (!star_[cell] || letter_[cell] != letter) {
      return Fail("no star on the desk stands for the letter there");
    }
    if (!TakeFromHand(t.player, letter)) return Fail("the hand does not hold the star's letter");
    const int points = LetterPoints(letters_, std::string(1, letter));
    if (t.points != points) return Fail("the star's letter is worth " + std::to_string(points));
    star_[cell] = false;
    hands_[t.player - 1] += '*';
    scores_[t.player - 1] += points;
    txtWords_ += "\r\n" + StarEntry(std::string(1, letter), points, t.player);
    return true;
  }

  // Checks a word against the desk and the hand, then lays it. In the record a '.' stands for a
  // letter already on the desk and a lower-case letter for a star. With C on the desk, ".At" lays
  // A and a star as T, and the word is CAT. The hand is reduced before the last checks, which does
  // no harm because a fault ends the replay.
  bool Word(const RecordedTurn& t) {
    DeskState desk;
    std::string word;
    std::vector<std::pair<int, char>> laid;  // cell, letter; a star's letter in lower case
    bool usesDesk = false;
    bool centre = false;
    for (std::size_t k = 0; k < t.word.size(); ++k) {
      const int p = t.begin + static_cast<int>(k);
      const int cell = t.vertical ? CellIndex(t.line, p) : CellIndex(p, t.line);
      const char c = t.word[k];
      centre = centre || cell == kCentreIndex;
      if (letter_[cell] != 0) {
        if (c != '.' && ToUpper1251(c) != letter_[cell]) {
          // A letter written out over an occupied cell is accepted too, if it is the one lying
          // there.
          return Fail("the word does not match the letters on the desk");
        }
        usesDesk = true;
        word += letter_[cell];
        desk.Label1[cell].caption = star_[cell] ? "*" : std::string(1, letter_[cell]);
        continue;
      }
      if (c == '.') return Fail("the word plays through an empty square");
      laid.emplace_back(cell, c);
      word += ToUpper1251(c);
      desk.Label1[cell].caption = ToUpper1251(c) != c ? "*" : std::string(1, c);
      // Only tiles laid by this word get the colour; letters already on the desk get a caption
      // alone.
      desk.Label1[cell].foreColor = kCyan;
    }
    if (laid.empty()) return Fail("the word lays no tile");
    // The first word is told by the list of words played, so passes and exchanges before it do not
    // lift the centre rule.
    if (words_.empty() && !centre) return Fail("the first word covers the centre square");
    if (!words_.empty() && !usesDesk) return Fail("the word uses no letter of the desk");
    if (words_.count(word)) return Fail("the word was played before in this game");
    for (const auto& [cell, c] : laid) {
      if (!TakeFromHand(t.player, ToUpper1251(c) != c ? '*' : c)) {
        return Fail("the hand does not hold the tiles the word lays");
      }
    }
    desk.FlagGorizontal = !t.vertical;
    desk.FlagVertical = t.vertical;
    (t.vertical ? desk.BeginWordX : desk.BeginWordY) = t.line;
    desk.FinBeginWord = t.begin;
    // Both ends are inclusive: a word of 4 letters beginning at 5 ends at 8.
    desk.FinEndWord = t.begin + static_cast<int>(t.word.size()) - 1;
    const int points = PointsOfWord(desk, letters_);
    // Recorded points may exceed the word's own only when it emptied the hand. A word worth 12
    // recorded as 27 has a bonus of 15, accepted with no tiles left and refused otherwise; fewer
    // than 12 is always refused.
    const int bonus = t.points - points;
    if (bonus != 0 && (bonus < 0 || !hands_[t.player - 1].empty())) {
      return Fail("the word is worth " + std::to_string(points) + " points under these rules");
    }
    int stars = 0;
    for (int cell = 0; cell < kCells; ++cell) stars += star_[cell] ? 1 : 0;
    for (const auto& [cell, c] : laid) {
      letter_[cell] = ToUpper1251(c);
      star_[cell] = ToUpper1251(c) != c;
      stars += star_[cell] ? 1 : 0;
    }
    if (stars > kStars) return Fail("more stars lie on the desk than the game has");
    words_.insert(word);
    scores_[t.player - 1] += t.points;
    // The list shows the word's own points and the bonus as separate entries, while the score
    // above takes both at once.
    txtWords_ += "\r\n" + WordEntry(wordNumber_++, word, points);
    if (bonus > 0) txtWords_ += "\r\n" + BonusEntry(bonus, texts_.StrPts, names_[t.player - 1]);
    return true;
  }

  const GcgRecord& record_;
  HandState letters_;
  LanguageTexts texts_;
  int language_ = 0;
  std::array<std::string, 2> names_;
  // Capital letter on each cell, 0 when empty; for a star it is the letter the star stands for,
  // and star_ marks the cell.
  std::array<char, kCells> letter_{};
  std::array<bool, kCells> star_{};
  std::array<std::string, 2> hands_;
  std::array<int, 2> scores_{};
  std::set<std::string> words_;
  int wordNumber_ = 1;
  std::string txtWords_;
  std::vector<RecordedTurn> record_so_far_;
  std::vector<TurnStart> starts_;
  GcgError error_;
  int line_ = 0;
};

}  // namespace

GcgRecord RecordOfGame(const Settings& s, const GameRecordState& game, const HandState& h) {
  GcgRecord r;
  r.player1 = s.Player1Name;
  r.player2 = s.Player2Name;
  r.language = LanguageNumber(IsLanguage(s.FlagSelLanguage, Language::Russian) ? Language::Russian
                                                                               : Language::English);
  r.turns = game.record;
  r.racks = {RackOf(h, 1), RackOf(h, 2)};
  return r;
}

std::variant<std::vector<TurnStart>, GcgError> ReplayRecord(const GcgRecord& record) {
  Replay replay(record);
  return replay.Run();
}

bool ExportGameRecord(Zarvek& z, const std::string& path) {
  if (!ReplaceFileAtomically(path, WriteGcg(RecordOfGame(z, z, z)))) {
    AddCommentToConsole(z, "Game record not written: cannot write " + path);
    return false;
  }
  AddCommentToConsole(z, "Game record written: " + path);
  return true;
}

bool ImportGameRecord(Zarvek& z, const std::string& path) {
  if (z.FlagGameMode == GameMode::Network) return false;
  bool cut = false;
  const auto bytes = ReadFileStart(path, kMaxRecordBytes, &cut);
  // Holds the reason for a file that never reaches the parser; ReadGcg gets the same variable for
  // its own faults.
  GcgError error{0, bytes ? "the file is too large" : "the file is missing or cannot be read"};
  const auto record = bytes && !cut ? ReadGcg(*bytes, &error) : std::nullopt;
  auto replayed =
      record ? ReplayRecord(*record) : std::variant<std::vector<TurnStart>, GcgError>(error);
  if (const auto* fault = std::get_if<GcgError>(&replayed)) {
    const std::string where = fault->line > 0 ? "line " + std::to_string(fault->line) + ": " : "";
    AddCommentToConsole(z, "Game record not read: " + path + ": " + where + fault->why);
    z.ui.MessageBox(z.StrRecordNotRead + "\r\n" + where + fault->why, MsgBoxKind::OkError, "");
    return false;
  }
  // The record takes the place of a game in progress only when the player agrees.
  const bool playing = z.FlagGameMode != GameMode::None && !z.MenuPanelShown;
  // Asked only after the replay has succeeded, so a bad record never makes the player give up a
  // game.
  if (playing && z.ui.MessageBox(z.StrSureEnd, MsgBoxKind::OkCancel, "") != MsgBoxAnswer::Ok) {
    return false;
  }
  auto starts = std::get<std::vector<TurnStart>>(std::move(replayed));
  // A record says nothing of the random numbers, so each start takes the running generator's
  // state.
  for (TurnStart& t : starts) t.rng = z.rng;
  if (z.MenuPanelShown) {
    ShowHideLearnPanel(z, z.ui, 0);
    HideMenuPanel(z);
  }
  EnbDisMnu(z, MenuItem::lblLoadGame, false);
  // Old turns must go before the new ones are pushed, or the two games would mix in one history.
  ForgetHistory(z);
  z.pastTurns.push_back(std::move(starts.front()));
  // Pushed last to first so that the next turn ends on top: starts 0, 1, 2 leave 0 in pastTurns
  // and 2, 1 in takenBack. A single start leaves nothing to play again.
  for (std::size_t i = starts.size() - 1; i >= 1; --i) z.takenBack.push_back(std::move(starts[i]));
  ContinueHistory(z, ("Game record read: " + path).c_str());
  return true;
}

void FirstTurn(Zarvek& z) {
  if (!CanTakeBackTurn(z, z, z)) return;
  // Moves the entries without showing them and leaves the oldest for the one call of TakeBackTurn.
  // Pushing from the top keeps the order, so turns can be played again one by one.
  while (z.pastTurns.size() > 1) {
    z.takenBack.push_back(std::move(z.pastTurns.back()));
    z.pastTurns.pop_back();
  }
  TakeBackTurn(z);
}

void LastTurn(Zarvek& z) {
  if (!CanTakeBackTurn(z, z, z)) return;
  // The mirror of FirstTurn: the last entry is left for ReplayTurn, and with nothing taken back
  // the game stays where it is.
  while (z.takenBack.size() > 1) {
    z.pastTurns.push_back(std::move(z.takenBack.back()));
    z.takenBack.pop_back();
  }
  if (!z.takenBack.empty()) ReplayTurn(z);
}

}  // namespace zarvek

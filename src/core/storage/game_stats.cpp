/*
 * Keeps results per player over finished games and converts them to and from a text of
 * comma-separated items. CountGame finds or adds the row for each seat's mode and name and updates
 * it from the scores and the turn record, which BonusWordsOf and BestTurnOf replay. It does not
 * look at the counted list, so a caller that must count a game once has to ask NoteCounted first.
 * WriteGameStats and ParseGameStats follow the same item order, so a change to one needs its match
 * in the other.
 */
#include "core/storage/game_stats.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/model/cp1251.h"
#include "core/storage/fields.h"

namespace zarvek {

namespace {

constexpr const char* kHeader = "Zarvek statistics";
constexpr int kVersion = 1;
constexpr long long kMaxCount = 1'000'000'000'000LL;
constexpr std::size_t kMaxRows = 100'000;
constexpr int kDeskSide = 15;
// ParseGameStats refuses a longer list, so lowering this makes files already written with more
// fingerprints unreadable.
constexpr std::size_t kCountedKept = 32;

using Desk = std::array<std::array<bool, kDeskSide + 1>, kDeskSide + 1>;

// Lays a word on the desk of occupied cells; the number of cells it filled.
std::size_t LayWord(Desk& desk, const RecordedTurn& t) {
  std::size_t laid = 0;
  for (std::size_t k = 0; k < t.word.size(); ++k) {
    const int p = t.begin + static_cast<int>(k);
    const int x = t.vertical ? t.line : p;
    const int y = t.vertical ? p : t.line;
    // Cells run from 1 to 15. A cell already filled belongs to an earlier word and is not counted:
    // five letters crossing one filled cell give 4.
    if (x < 1 || x > kDeskSide || y < 1 || y > kDeskSide || desk[x][y]) continue;
    desk[x][y] = true;
    ++laid;
  }
  return laid;
}

std::string UpperWord(const std::string& word) {
  std::string upper;
  for (const char c : word) upper += ToUpper1251(c);
  return upper;
}

// A name as the file's syntax holds it, so a row read back is found again.
std::string StoredName(const std::string& name) {
  std::string stored;
  for (const char c : name) {
    if (c != '"') stored += c;
  }
  return std::string(TrimBlanks(stored));
}

// Mode and name together form the key, so one name has a separate row per mode. The reference
// points into the players vector and may dangle once another row is added.
PlayerStats& RowOf(GameStats& stats, int mode, const std::string& name) {
  for (PlayerStats& row : stats.players) {
    if (row.mode == mode && row.name == name) return row;
  }
  PlayerStats& row = stats.players.emplace_back();
  row.mode = mode;
  row.name = name;
  return row;
}

// Reads items in order and remembers the first fault.
class StatsReader {
 public:
  explicit StatsReader(std::string_view bytes) : in_(bytes) {}

  std::optional<std::string> Text(const char* what) {
    std::optional<std::string> item = in_.Next();
    if (!item) Fail(std::string("the file ends before ") + what);
    return item;
  }
  bool Word(const char* expected) {
    const std::optional<std::string> item = Text(expected);
    if (item && *item != expected) Fail(std::string("\"") + expected + "\" expected");
    return ok_;
  }
  std::optional<long long> Number(const char* what, long long low, long long high) {
    const std::optional<std::string> item = Text(what);
    if (!item) return std::nullopt;
    long long value = 0;
    const std::string_view text = TrimBlanks(*item);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
      Fail(std::string("bad ") + what + " \"" + *item + "\"");
      return std::nullopt;
    }
    return value;
  }
  bool AtEnd() const { return in_.AtEnd(); }
  bool Ok() const { return ok_; }
  void Fail(const std::string& why) {
    if (ok_) error_ = why;
    ok_ = false;
  }
  const std::string& Error() const { return error_; }

 private:
  FieldReader in_;
  bool ok_ = true;
  std::string error_;
};

std::optional<PlayerStats> ReadRow(StatsReader& in) {
  PlayerStats row;
  if (!in.Word("player")) return std::nullopt;
  const auto mode = in.Number("mode", 1, 2);
  const auto name = in.Text("name");
  const auto games = in.Number("games", 0, kMaxCount);
  const auto wins = in.Number("wins", 0, kMaxCount);
  const auto total = in.Number("total score", 0, kMaxCount);
  const auto bestGame = in.Number("best game", 0, kMaxCount);
  const auto bestTurn = in.Number("best turn", 0, kMaxCount);
  const auto words = in.Number("word count", 0, static_cast<long long>(kMaxRows));
  // Each read that yields nullopt also records a fault, so Ok here means that the values below can
  // be dereferenced.
  if (!in.Ok()) return std::nullopt;
  if (*wins > *games) in.Fail("more wins than games for " + *name);
  row.mode = static_cast<int>(*mode);
  row.name = *name;
  // Larger counts are accepted but capped to fit an int: 3'000'000'000 games are stored as
  // 2'000'000'000. Games and wins share the cap, so capping cannot lift wins above games.
  row.games = static_cast<int>(std::min(*games, 2'000'000'000LL));
  row.wins = static_cast<int>(std::min(*wins, 2'000'000'000LL));
  row.totalScore = *total;
  row.bestGame = static_cast<int>(std::min(*bestGame, 2'000'000'000LL));
  row.bestTurn = static_cast<int>(std::min(*bestTurn, 2'000'000'000LL));
  for (long long w = 0; w < *words && in.Ok(); ++w) {
    in.Word("word");
    const auto word = in.Text("a bonus word");
    const auto times = in.Number("times", 1, 2'000'000'000LL);
    if (in.Ok()) row.bonusWords[*word] += static_cast<int>(*times);
  }
  if (!in.Ok()) return std::nullopt;
  return row;
}

}  // namespace

std::vector<std::string> BonusWordsOf(const std::vector<RecordedTurn>& record, int player) {
  Desk desk{};
  std::vector<std::string> words;
  for (const RecordedTurn& t : record) {
    if (t.kind != RecordedTurn::Kind::Word) continue;
    // Both players' words go on the desk, since the other player's letters decide which cells are
    // already filled; the player is compared only afterwards.
    const std::size_t laid = LayWord(desk, t);
    // A word counts when it filled as many cells as the turn's rack holds: with a rack of 7, an
    // 8-letter word over one filled cell fills 7. The test for laid > 0 keeps out an empty rack
    // with nothing laid.
    if (t.player == player && laid > 0 && laid == t.rack.size()) words.push_back(UpperWord(t.word));
  }
  return words;
}

int BestTurnOf(const std::vector<RecordedTurn>& record, int player) {
  int best = 0;
  int run = 0;
  int runPlayer = 0;
  for (const RecordedTurn& t : record) {
    // Successive records of one player add up as a single turn: 10 and 15 for player 1, then 30
    // for player 2, then 5 for player 1 give player 1 a best of 25.
    if (t.player != runPlayer) run = 0;
    runPlayer = t.player;
    run += t.points;
    if (t.player == player) best = std::max(best, run);
  }
  return best;
}

void CountGame(GameStats& stats, const FinishedGame& game) {
  for (int seat = 0; seat < 2; ++seat) {
    const int player = seat + 1;
    const int score = game.scores[static_cast<std::size_t>(seat)];
    const int other = game.scores[static_cast<std::size_t>(1 - seat)];
    PlayerStats& row =
        RowOf(stats, game.mode, StoredName(game.names[static_cast<std::size_t>(seat)]));
    ++row.games;
    if (score > other) ++row.wins;
    row.totalScore += std::max(score, 0);
    row.bestGame = std::max(row.bestGame, score);
    row.bestTurn = std::max(row.bestTurn, BestTurnOf(game.record, player));
    for (const std::string& word : BonusWordsOf(game.record, player)) ++row.bonusWords[word];
  }
}

std::vector<std::pair<std::string, int>> MostFrequentBonusWords(const PlayerStats& row,
                                                                std::size_t n) {
  std::vector<std::pair<std::string, int>> words(row.bonusWords.begin(), row.bonusWords.end());
  // The stable sort leaves words with equal counts in the order bonusWords yields them.
  std::stable_sort(words.begin(), words.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  if (words.size() > n) words.resize(n);
  return words;
}

bool NoteCounted(GameStats& stats, std::uint64_t fingerprint) {
  auto& counted = stats.counted;
  if (std::find(counted.begin(), counted.end(), fingerprint) != counted.end()) return false;
  counted.push_back(fingerprint);
  // The oldest entry is at the front; a 33rd fingerprint pushes out the first, which would then be
  // taken as new again.
  if (counted.size() > kCountedKept) counted.erase(counted.begin());
  return true;
}

std::uint64_t Fingerprint(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : bytes) {
    // This is 64-bit FNV-1a. Where char is signed, bytes above 127 would be sign-extended without
    // the cast and change the upper bits. Any change to the steps or constants stops new
    // fingerprints from matching those already in files.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

std::string WriteGameStats(const GameStats& stats) {
  const std::string crlf = "\r\n";
  std::string out = std::string(kHeader) + "," + std::to_string(kVersion) + crlf;
  out += "players," + std::to_string(stats.players.size()) + crlf;
  for (const PlayerStats& row : stats.players) {
    out += "player," + std::to_string(row.mode) + "," + TextField(row.name);
    for (const long long value :
         {static_cast<long long>(row.games), static_cast<long long>(row.wins), row.totalScore,
          static_cast<long long>(row.bestGame), static_cast<long long>(row.bestTurn),
          static_cast<long long>(row.bonusWords.size())}) {
      out += ',';
      out += std::to_string(value);
    }
    out += crlf;
    for (const auto& [word, times] : row.bonusWords) {
      out += "word," + TextField(word) + "," + std::to_string(times) + crlf;
    }
  }
  out += "counted," + std::to_string(stats.counted.size()) + crlf;
  for (const std::uint64_t fingerprint : stats.counted) {
    char hex[17];
    // Padded with zeros to 16 digits because the parser refuses any other length; the buffer has
    // one more place for the terminator.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fingerprint));
    out += std::string("game,") + hex + crlf;
  }
  return out;
}

std::optional<GameStats> ParseGameStats(std::string_view bytes, std::string* error) {
  StatsReader in(bytes);
  GameStats stats;
  in.Word(kHeader);
  in.Number("version", kVersion, kVersion);
  in.Word("players");
  const auto rows = in.Number("player count", 0, static_cast<long long>(kMaxRows));
  // The count must match the rows that follow: with a count of 2 and one row, ReadRow meets
  // "counted" where it expects "player" and the parse fails.
  for (long long r = 0; in.Ok() && r < rows.value_or(0); ++r) {
    std::optional<PlayerStats> row = ReadRow(in);
    if (row) stats.players.push_back(std::move(*row));
  }
  in.Word("counted");
  const auto games = in.Number("counted games", 0, static_cast<long long>(kCountedKept));
  for (long long g = 0; in.Ok() && g < games.value_or(0); ++g) {
    in.Word("game");
    const auto hex = in.Text("a fingerprint");
    std::uint64_t value = 0;
    const auto [end, ec] = hex ? std::from_chars(hex->data(), hex->data() + hex->size(), value, 16)
                               : std::from_chars_result{nullptr, std::errc::invalid_argument};
    if (hex && (ec != std::errc() || end != hex->data() + hex->size() || hex->size() != 16)) {
      in.Fail("bad fingerprint \"" + *hex + "\"");
    }
    if (in.Ok()) stats.counted.push_back(value);
  }
  // The reader has already stepped over the last line end, so even one further empty line counts
  // as extra items and fails the parse.
  if (in.Ok() && !in.AtEnd()) in.Fail("items after the counted games");
  if (in.Ok()) return stats;
  if (error != nullptr) *error = in.Error();
  return std::nullopt;
}

}  // namespace zarvek

// The fast search against the straightforward one on generated positions:
// the same word at the same place with the same stars and points, and on the
// way the same port calls, yields, bar and painted candidates.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/computer/pc_grad.h"
#include "core/computer/search.h"
#include "core/computer/search_fast.h"
#include "core/model/cp1251.h"
#include "core/model/texts.h"
#include "core/rules/dictionary.h"
#include "core/zarvek.h"
#include "support/recording_port.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

struct Alphabet {
  int first;  // code of the first letter
  int count;
};
constexpr Alphabet kEnglish{'A', 26};
constexpr Alphabet kRussian{192, 32};

// One generated position: everything PCMove reads.
struct Position {
  bool russian = false;
  std::vector<std::string> desk;  // 15 rows, '.' empty, '*' a star of the slot below
  std::array<std::string, kStars> starValues{};
  std::array<std::string, kStars> starCells{};
  std::string hand1, hand2;  // ' ' an empty slot
  std::string txtWords;
  int player = 2;
  bool firstMove = false;
  bool anyPlace = false;  // the first word at any start over the centre
  int tactic = 3, iq = 100, minLen = 2, bonus = 15;
  bool pureRule = false, retStars = true, painted = false;
  int leaveAtYield = 0;  // the user leaves the game at this yield (0: never)
};

const std::vector<char> kLookAlikes = {'-', '1', '\'', '@'};

class Generator {
 public:
  explicit Generator(std::uint32_t seed) : rng_(seed) {}

  // Hands of 3 to 7 stars instead of 0 to 2.
  bool manyStars = false;

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(int percent) { return Int(1, 100) <= percent; }
  template <class T>
  const T& Pick(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Int(0, static_cast<int>(v.size()) - 1))];
  }

  char Letter(const Alphabet& a, int pool) { return static_cast<char>(a.first + Int(0, pool - 1)); }

  // Short words over a few letters, so that many of them fit; with the odd
  // item no search should trip over.
  std::vector<std::string> Words(const Alphabet& a, int n) {
    const int pool = Int(6, a.count);
    std::vector<std::string> words;
    for (int i = 0; i < n; ++i) {
      const int len = Chance(5) ? Int(1, 17) : Int(2, 6);
      std::string w;
      for (int k = 0; k < len; ++k) w += Letter(a, pool);
      if (Chance(2) && len > 2) w[1] = ' ';
      // Bytes that share the low five bits with a letter, which a search
      // keying on them must still tell apart.
      if (Chance(3)) w[static_cast<std::size_t>(Int(0, len - 1))] = Pick(kLookAlikes);
      if (Chance(2)) w = LowerCase1251(w);
      if (Chance(3) && !words.empty()) w = Pick(words);
      words.push_back(w);
    }
    return words;
  }

  Position Make(const Alphabet& a, const std::vector<std::string>& words) {
    Position p;
    p.russian = a.first != 'A';
    p.firstMove = Chance(15);
    p.desk.assign(kDeskSize, std::string(kDeskSize, '.'));
    if (!p.firstMove) Grow(p, a, words);
    p.player = Int(1, 2);
    p.hand1 = Hand(a);
    p.hand2 = Hand(a);
    p.tactic = Chance(3) ? 5 : Int(0, 3);  // 5: no tactic; 4 is the strongest level
    const std::vector<int> iqs = {100, 100, 100, 50, 34, 25, 1};
    p.iq = Pick(iqs);
    p.minLen = Int(2, 5);
    p.bonus = Int(15, 50);
    p.pureRule = Chance(50);
    p.retStars = Chance(50);
    p.painted = Chance(20);
    p.leaveAtYield = Chance(10) ? Int(1, 6) : 0;
    for (int i = Int(0, 6); i > 0; --i) {
      p.txtWords += "\r\n" + std::to_string(i) + ") " + LowerCase1251(Pick(words)) + " 7";
    }
    p.anyPlace = p.firstMove && Chance(50);
    return p;
  }

 private:
  // Words and letter runs laid across each other from the centre on.
  void Grow(Position& p, const Alphabet& a, const std::vector<std::string>& words) {
    const int runs = Int(1, 14);
    for (int r = 0; r < runs; ++r) {
      std::string w = Chance(60) ? Pick(words) : std::string(Int(1, 5), Letter(a, a.count));
      if (w.size() > 15 || w.empty()) continue;
      w = UpperCase1251(w);
      const bool h = Chance(50);
      const int len = static_cast<int>(w.size());
      // The first run covers the centre and stays on the desk.
      const int through = Int(std::max(1, 9 - len), std::min(8, 16 - len));
      const int x = r == 0 ? (h ? through : 8) : Int(1, h ? 16 - len : 15);
      const int y = r == 0 ? (h ? 8 : through) : Int(1, h ? 15 : 16 - len);
      Place(p, w, x, y, h);
    }
    for (int s = 0; s < kStars; ++s) {
      if (Chance(70)) continue;
      const int x = Int(1, 15), y = Int(1, 15);
      char& c = p.desk[y - 1][x - 1];
      if (c == '.' || c == '*') continue;
      p.starValues[s] = std::string(1, c);
      p.starCells[s] = std::to_string(CellIndex(x, y));
      c = '*';
    }
  }

  // Laid only where every cell is free or already holds the same letter.
  static void Place(Position& p, const std::string& w, int x, int y, bool h) {
    for (int k = 0; k < static_cast<int>(w.size()); ++k) {
      const char c = p.desk[y - 1 + (h ? 0 : k)][x - 1 + (h ? k : 0)];
      if (c != '.' && c != w[k]) return;
    }
    for (int k = 0; k < static_cast<int>(w.size()); ++k) {
      p.desk[y - 1 + (h ? 0 : k)][x - 1 + (h ? k : 0)] = w[k];
    }
  }

  std::string Hand(const Alphabet& a) {
    std::string hand;
    if (manyStars) return ManyStarsHand(a);
    const int stars = Int(0, 2);
    for (int j = 0; j < kHandSlots; ++j) hand += Chance(12) ? ' ' : Letter(a, a.count);
    for (int s = 0; s < stars; ++s) hand[Int(0, kHandSlots - 1)] = '*';
    return hand;
  }

  // 3 to 7 stars on distinct slots, as a saved game may hold; the other
  // slots keep letters.
  std::string ManyStarsHand(const Alphabet& a) {
    std::string hand;
    for (int j = 0; j < kHandSlots; ++j) hand += Letter(a, a.count);
    std::array<int, kHandSlots> slots{};
    std::iota(slots.begin(), slots.end(), 0);
    std::shuffle(slots.begin(), slots.end(), rng_);
    const int stars = Int(3, kHandSlots);
    for (int s = 0; s < stars; ++s) hand[slots[s]] = '*';
    return hand;
  }

  std::mt19937 rng_;
};

void PutHand(Hand& hand, const std::string& letters) {
  for (int j = 1; j <= kHandSlots; ++j) {
    const char c = letters[j - 1];
    hand[j] = HandSlot{};
    if (c == ' ') continue;
    hand[j].letter = std::string(1, c);
    hand[j].tileVisible = true;
  }
}

void SetUpPosition(Zarvek& z, const Position& p, const std::string& dictPath) {
  AssignEnglishTexts(z);
  ClearDesk(z);
  z.FlagSelLanguage = p.russian ? 1 : 0;
  z.DictPath = dictPath;
  z.FlagGameMode = GameMode::OnePlayer;
  for (int y = 1; y <= kDeskSize; ++y) {
    for (int x = 1; x <= kDeskSize; ++x) {
      const char c = p.desk[y - 1][x - 1];
      if (c != '.') z.Label1[CellIndex(x, y)].caption = std::string(1, c);
    }
  }
  z.ArrOfStarValues = p.starValues;
  z.ArrOfStarCoordinates = p.starCells;
  PutHand(z.letter1, p.hand1);
  PutHand(z.letter2, p.hand2);
  z.txtWords = p.txtWords;
  z.FlagMostFirstMove = p.firstMove;
  z.PCFirstMoveAnyPlace = p.anyPlace;
  z.WordNumber = p.firstMove ? 1 : 5;
  z.PCTactic = p.tactic;
  z.PC_IQ = p.iq;
  z.WordLenLimit = p.minLen;
  z.BonusPoints = p.bonus;
  z.FlagPCPureRule = p.pureRule;
  z.FlagPCRetStars = p.retStars;
  z.FlagPCUpdateDesk = p.painted;
}

std::string CellText(const Cell& c) {
  std::ostringstream out;
  out << c.caption << '/' << c.foreColor << '/' << c.backColor << '/' << c.selected << '/'
      << c.draggable;
  return out.str();
}

std::string DeskText(const Zarvek& z) {
  std::string text;
  for (const Cell& c : z.Label1) text += CellText(c) + ';';
  return text;
}

// What PCMove leaves behind, as one text to compare.
std::string StateText(const Zarvek& z, const std::optional<Move>& laid) {
  const Move best = laid.value_or(Move{});
  std::ostringstream out;
  out << DeskText(z) << '\n';
  for (const Hand* hand : {&z.letter1, &z.letter2}) {
    for (int j = 1; j <= kHandSlots; ++j) {
      const HandSlot& s = (*hand)[j];
      out << s.letter << '/' << s.value << '/' << s.tileVisible << '/' << s.draggable << ';';
    }
    out << '\n';
  }
  for (int s = 0; s < kStars; ++s)
    out << z.ArrOfStarValues[s] << '-' << z.ArrOfStarCoordinates[s] << ';';
  out << "\nscores " << z.ScorePlayer1 << ' ' << z.ScorePlayer2 << "\nwords " << z.txtWords
      << "\nbest " << best.word << ' ' << best.captions << ' ' << best.points << ' ' << best.begin
      << ' ' << best.end << ' ' << best.line << ' ' << best.vertical << "\nmove "
      << z.FlagGorizontal << z.FlagVertical << ' ' << z.FinBeginWord << ' ' << z.FinEndWord << ' '
      << z.BeginWordX << ' ' << z.BeginWordY << ' ' << z.EndWordX << ' ' << z.EndWordY << ' '
      << z.FlagMostFirstMove << ' ' << z.WordNumber << ' ' << z.FlagGameInAction << "\ncomment "
      << z.lblComment << '|' << z.lblCommentColor << "\nword " << z.lblWord << "\ngrad "
      << z.GradTicks << ' ' << z.GradTicksShown;
  return out.str();
}

struct Run {
  std::string result;
  std::string state;
  std::vector<std::string> calls;
  std::vector<std::string> yields;  // the desk at every yield
  bool fast = false;
};

Run RunPCMove(const Position& p, const std::string& dictPath, bool literal) {
  RecordingPort port;
  Zarvek z(port, 7);
  SetUpPosition(z, p, dictPath);
  z.PCLiteralSearch = literal;
  CreateArrDesk(z);
  Run run;
  run.fast = !literal && FastSearchApplies(z);
  // The second timer ticks now and then, as it would during a long search.
  port.onYield = [&] {
    run.yields.push_back(p.painted ? DeskText(z) : std::string());
    if (run.yields.size() % 7 == 0) timerGrad_Timer(z);
    if (static_cast<int>(run.yields.size()) == p.leaveAtYield) z.FlagGameInAction = false;
  };
  port.calls.clear();
  std::optional<Move> laid;
  run.result = PCMove(z, p.player, &laid);
  run.state = StateText(z, laid);
  run.calls = port.calls;
  return run;
}

// The straightforward search's result, or "" on a difference.
std::string ExpectSameRuns(const Position& p, const std::string& dictPath,
                           const std::string& label) {
  SCOPED_TRACE(label);
  const Run fast = RunPCMove(p, dictPath, false);
  const Run literal = RunPCMove(p, dictPath, true);
  EXPECT_TRUE(fast.fast) << "the fast search did not apply";
  EXPECT_EQ(fast.result, literal.result);
  EXPECT_EQ(fast.state, literal.state);
  EXPECT_EQ(fast.calls, literal.calls);
  EXPECT_EQ(fast.yields.size(), literal.yields.size());
  for (std::size_t i = 0; i < std::min(fast.yields.size(), literal.yields.size()); ++i) {
    if (fast.yields[i] == literal.yields[i]) continue;
    ADD_FAILURE() << "the desk differs at yield " << i;
    break;
  }
  return literal.result;
}

void WriteWords(const std::string& path, const std::vector<std::string>& words) {
  std::ofstream out(path, std::ios::binary);
  for (const auto& w : words) out << '"' << w << "\"\r\n";
}

TEST(SearchDifferential, SmallDictionariesBothLanguages) {
  TempDir dir;
  int laid = 0;
  for (std::uint32_t seed = 1; seed <= 600; ++seed) {
    Generator g(seed);
    const Alphabet& a = seed % 2 ? kEnglish : kRussian;
    // Some lists are long enough for the yields after every 100 words.
    const std::vector<std::string> words =
        g.Words(a, g.Chance(25) ? g.Int(150, 450) : g.Int(20, 160));
    const std::string path = dir.File("dict" + std::to_string(seed) + ".txt");
    WriteWords(path, words);
    const Position p = g.Make(a, words);
    laid += ExpectSameRuns(p, path, "seed " + std::to_string(seed)).empty() ? 0 : 1;
    if (HasFailure()) return;
  }
  // The positions are worth comparing only if the computer often finds a word.
  EXPECT_GT(laid, 150);
}

// Hands of three to seven stars: every word of a few letters fits, so the
// searches weigh many placements and star choices against each other.
TEST(SearchDifferential, HandsOfUpToSevenStars) {
  TempDir dir;
  int laid = 0;
  std::array<int, kHandSlots + 1> starsSeen{};
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    Generator g(seed + 50000);
    g.manyStars = true;
    const Alphabet& a = seed % 2 ? kEnglish : kRussian;
    const std::vector<std::string> words = g.Words(a, g.Int(20, 200));
    const std::string path = dir.File("dict" + std::to_string(seed) + ".txt");
    WriteWords(path, words);
    const Position p = g.Make(a, words);
    const std::string& hand = p.player == 1 ? p.hand1 : p.hand2;
    ++starsSeen[std::count(hand.begin(), hand.end(), '*')];
    laid += ExpectSameRuns(p, path, "seed " + std::to_string(seed)).empty() ? 0 : 1;
    if (HasFailure()) return;
  }
  EXPECT_GT(laid, 100);
  for (int stars = 3; stars <= kHandSlots; ++stars) EXPECT_GT(starsSeen[stars], 10) << stars;
}

TEST(SearchDifferential, RealWordLists) {
  struct List {
    const char* file;
    Alphabet alphabet;
  };
  const List lists[] = {{"/dicts/dict_eng.txt", kEnglish}, {"/dicts/dict_rus.txt", kRussian}};
  for (const List& list : lists) {
    const std::string path = std::string(ZARVEK_DATA_DIR) + list.file;
    RecordingPort port;
    Zarvek z(port, 1);
    z.DictPath = path;
    const std::vector<std::string> words = DictionaryWords(z);
    ASSERT_GT(words.size(), 1000u) << path;
    int laid = 0;
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      Generator g(seed * 1000 + (list.alphabet.first == 'A' ? 0 : 1));
      Position p = g.Make(list.alphabet, words);
      p.iq = list.alphabet.first == 'A' ? 5 : 10;  // the straightforward scan is slow
      p.painted = false;
      const std::string label = std::string(list.file) + " seed " + std::to_string(seed);
      laid += ExpectSameRuns(p, path, label).empty() ? 0 : 1;
      // The same desk with a hand of seven stars: nearly every word fits.
      (p.player == 1 ? p.hand1 : p.hand2) = std::string(kHandSlots, '*');
      laid += ExpectSameRuns(p, path, label + " seven stars").empty() ? 0 : 1;
    }
    EXPECT_GT(laid, 0) << path;
  }
}

}  // namespace
}  // namespace zarvek::testing

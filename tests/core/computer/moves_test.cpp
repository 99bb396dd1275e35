// The strongest level's move generator against the player's own routine:
// every generated move, laid tile by tile, its stars chosen in the chooser,
// marked and submitted as a player would, is accepted with the generated
// points; and the game's own best-points word is always among the moves.
#include "core/computer/moves.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/computer/search.h"
#include "core/computer/search_fast.h"
#include "core/model/cp1251.h"
#include "core/model/heap.h"
#include "core/model/texts.h"
#include "core/move/chooser.h"
#include "core/move/laying.h"
#include "core/move/play_fixture.h"
#include "core/rules/dictionary.h"

namespace zarvek::testing {
namespace {

struct Letters {
  int first;
  int count;
};
constexpr Letters kEnglish{'A', 26};
constexpr Letters kRussian{192, 32};

// A random position of small words over a few letters, so that many fit.
struct Deal {
  bool russian = false;
  std::vector<std::string> words;
  std::vector<std::string> desk;  // 15 rows, '.' empty
  std::string hand;
  std::string used;  // a word already played, or ""
  bool firstMove = false;
  bool pureRule = false;
  bool deskStar = false;  // the first desk letter found is a star standing for it
};

class Dealer {
 public:
  explicit Dealer(std::uint32_t seed) : rng_(seed) {}
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(int percent) { return Int(1, 100) <= percent; }

  Deal Make(bool russian) {
    Deal d;
    d.russian = russian;
    const Letters& a = russian ? kRussian : kEnglish;
    const int pool = Int(5, 9);
    const int first = a.first + Int(0, a.count - pool);
    auto letter = [&] { return static_cast<char>(first + Int(0, pool - 1)); };
    for (int i = Int(60, 160); i > 0; --i) {
      std::string w;
      for (int k = Int(2, 6); k > 0; --k) w += letter();
      d.words.push_back(w);
    }
    d.desk.assign(kDeskSize, std::string(kDeskSize, '.'));
    d.firstMove = Chance(10);
    if (!d.firstMove) {
      for (int r = Int(1, 9); r > 0; --r) Place(d, d.words[Int(0, 40)], r == 1);
    }
    for (int j = 0; j < kHandSlots; ++j) d.hand += Chance(8) ? '*' : letter();
    if (Chance(40)) d.used = d.words[Int(0, 20)];
    d.pureRule = Chance(30);
    d.deskStar = !d.firstMove && Chance(30);
    return d;
  }

 private:
  void Place(Deal& d, const std::string& w, bool centre) {
    const bool h = Chance(50);
    const int len = static_cast<int>(w.size());
    const int x = centre ? (h ? 8 - len / 2 : 8) : Int(1, h ? 16 - len : 15);
    const int y = centre ? (h ? 8 : 8 - len / 2) : Int(1, h ? 15 : 16 - len);
    for (int k = 0; k < len; ++k) {
      const char c = d.desk[y - 1 + (h ? 0 : k)][x - 1 + (h ? k : 0)];
      if (c != '.' && c != w[k]) return;
    }
    for (int k = 0; k < len; ++k) d.desk[y - 1 + (h ? 0 : k)][x - 1 + (h ? k : 0)] = w[k];
  }
  std::mt19937 rng_;
};

class MovesTest : public PlayTest {
 protected:
  // Each deal has a word list of its own, so that no reading of an earlier
  // one is kept.
  void SetUpDeal(const Deal& d, std::uint32_t seed) {
    z.DictPath = dir.File("dict" + std::to_string(seed) + ".txt");
    std::ofstream out(z.DictPath, std::ios::binary | std::ios::trunc);
    for (const std::string& w : d.words) out << w << "\r\n";
    out.close();
    z.FlagSelLanguage = d.russian ? 1 : 0;
    InitFrmSelectLetter(z);
    StartTwoPlayers(d.hand, "");
    for (int y = 1; y <= kDeskSize; ++y) {
      for (int x = 1; x <= kDeskSize; ++x) {
        const char c = d.desk[y - 1][x - 1];
        if (c != '.') z.Label1[CellIndex(x, y)].caption.assign(1, c);
      }
    }
    for (int cell = 0; d.deskStar && cell < kCells; ++cell) {
      if (z.Label1[cell].caption.empty()) continue;
      z.ArrOfStarValues[0] = z.Label1[cell].caption;
      z.ArrOfStarCoordinates[0] = std::to_string(cell);
      z.Label1[cell].caption = "*";
      break;
    }
    z.FlagMostFirstMove = d.firstMove;
    z.WordNumber = d.firstMove ? 1 : 5;
    if (!d.used.empty()) z.txtWords = "\r\n4) " + LowerCase1251(d.used) + " 7";
    z.FlagPlayerPureRule = z.FlagPCPureRule = d.pureRule;
    CreateArrDesk(z);
  }

  StrongRules Rules() {
    StrongRules rules = RulesOf(z, PackedDictionaryFor(z, DictionarySnapshot(z)), z.FlagPCPureRule,
                                false, z.BonusPoints);
    rules.usable.assign(rules.pack->itemBlocks, ~std::uint64_t{0});
    return rules;
  }

  std::vector<Move> MovesOf(const StrongRules& rules) {
    const StrongBoard board = BoardOf(z);
    std::vector<StrongMove> moves;
    GenerateMoves(rules, board, HandLetters(1), moves);
    std::vector<Move> out;
    for (const StrongMove& m : moves) out.push_back(ToMove(rules, board, m));
    return out;
  }

  // Lays, marks and submits the move as player 1 would.
  void PlayAsPlayer(const Move& m, bool russian) {
    for (int p = m.begin; p <= m.end; ++p) {
      const int cell = m.CellAt(p);
      if (!At(CellX(cell), CellY(cell)).caption.empty()) continue;
      ASSERT_TRUE(Drop(m.captions[p - m.begin], CellX(cell), CellY(cell))) << "drop at " << cell;
    }
    const int first = russian ? kRussian.first : kEnglish.first;
    for (int p = m.begin; p <= m.end; ++p) {
      const int cell = m.CellAt(p);
      Press(CellX(cell), CellY(cell));
      if (!z.frmSelectLetter.Visible) continue;
      const int j = static_cast<std::uint8_t>(m.word[p - m.begin]) - first;
      lblSelLetter_MouseDown(z, z, z.ui, j);
      lblSelLetter_MouseUp(z, j);
    }
    Press(CellX(m.CellAt(m.end)), CellY(m.CellAt(m.end)));
  }
};

std::string Describe(const Move& m) {
  return m.word + " " + m.captions + (m.vertical ? " column " : " row ") + std::to_string(m.line) +
         " " + std::to_string(m.begin) + ".." + std::to_string(m.end) + " for " +
         std::to_string(m.points);
}

TEST_F(MovesTest, EveryGeneratedMoveIsAcceptedByThePlayersRoutine) {
  int tried = 0;
  for (std::uint32_t seed = 1; seed <= 240; ++seed) {
    Dealer dealer(seed);
    const Deal d = dealer.Make(seed % 2 == 0);
    // Three moves of each deal, each from the deal as it was.
    for (int round = 0; round < 3; ++round) {
      SetUpDeal(d, seed);
      const std::vector<Move> moves = MovesOf(Rules());
      if (moves.empty()) break;
      const auto pick = static_cast<std::size_t>(dealer.Int(0, static_cast<int>(moves.size()) - 1));
      const Move m = moves[pick];
      SCOPED_TRACE("seed " + std::to_string(seed) + ": " + Describe(m));
      const int handBefore = IHaveNLetters(z, 1);
      int laid = 0;
      for (int p = m.begin; p <= m.end; ++p) laid += z.Label1[m.CellAt(p)].caption.empty() ? 1 : 0;
      PlayAsPlayer(m, d.russian);
      EXPECT_EQ(z.WordNumber, (d.firstMove ? 1 : 5) + 1)
          << ::testing::PrintToString(port.Messages());
      EXPECT_EQ(z.ScorePlayer1, m.points + (laid == handBefore ? z.BonusPoints : 0));
      ++tried;
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(tried, 450);
}

// The game's own search (best points, fewer letters on a tie) finds its
// word among the generated moves, with the same place, stars and points.
TEST_F(MovesTest, TheGamesBestPointsWordIsAmongTheMoves) {
  int found = 0;
  for (std::uint32_t seed = 1; seed <= 240; ++seed) {
    Dealer dealer(seed);
    const Deal d = dealer.Make(seed % 3 == 0);
    // The game's search lays stars beyond the free star slots; these moves do not.
    if (std::count(d.hand.begin(), d.hand.end(), '*') + (d.deskStar ? 1 : 0) > kStars) continue;
    SetUpDeal(d, seed);
    const StrongRules rules = Rules();
    const std::vector<Move> moves = MovesOf(rules);
    SearchSettings settings = SearchSettingsOf(z);
    settings.PCTactic = 1;
    SearchHooks quiet;
    const std::optional<Move> best =
        SearchMove(z, 1, SearchWordsOf(z, settings, z), settings, quiet);
    if (!best) {
      EXPECT_TRUE(
          std::none_of(moves.begin(), moves.end(), [](const Move& m) { return m.points > 0; }))
          << "seed " << seed;
      continue;
    }
    ++found;
    EXPECT_NE(std::find(moves.begin(), moves.end(), *best), moves.end())
        << "seed " << seed << ": " << Describe(*best);
    if (HasFailure()) return;
  }
  EXPECT_GT(found, 140);
}

}  // namespace
}  // namespace zarvek::testing

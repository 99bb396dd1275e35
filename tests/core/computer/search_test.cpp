// PCMove's search on small dictionaries. Every case runs with the fast search
// and with the straightforward one, since both must behave alike.
#include "core/computer/search.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "computer_fixture.h"
#include "core/computer/pc_grad.h"
#include "core/model/heap.h"
#include "core/model/view.h"
#include "support/recording_port.h"

namespace zarvek::testing {
namespace {

class SearchTest : public ComputerTest, public ::testing::WithParamInterface<bool> {
 protected:
  std::optional<Move> laid;  // what the last PCMove laid
  SearchTest() {
    z.PCLiteralSearch = GetParam();
    z.FlagPCRetStars = false;
  }

  // A new game, for cases run one after another.
  void Fresh() {
    ClearDesk(z);
    z.txtWords.clear();
    painted.clear();
  }

  // Only 'A' on the centre cell: the first word lies there already.
  void CentreA() {
    SetDesk({"...............", "...............", "...............", "...............",
             "...............", "...............", "...............", ".......A......."});
    MidGame();
  }
};

INSTANTIATE_TEST_SUITE_P(BothSearches, SearchTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Literal" : "Fast"; });

struct CentreCase {
  const char* word;
  std::vector<std::string> spans;
};

TEST_P(SearchTest, FirstWordIsTriedThroughTheCentreOnly) {
  const CentreCase cases[] = {
      {"ABCD", {"H8:6-9", "H8:7-10", "V8:6-9", "V8:7-10"}},
      {"ABCDEFG", {"H8:5-11", "V8:5-11"}},
      {"AB", {"H8:7-8", "H8:8-9", "V8:7-8", "V8:8-9"}},
  };
  // The hint's search: every start that covers the centre.
  const CentreCase anyPlace[] = {
      {"ABCD",
       {"H8:5-8", "H8:6-9", "H8:7-10", "H8:8-11", "V8:5-8", "V8:6-9", "V8:7-10", "V8:8-11"}},
      {"AB", {"H8:7-8", "H8:8-9", "V8:7-8", "V8:8-9"}},
      {"ABCDEFG",
       {"H8:2-8", "H8:3-9", "H8:4-10", "H8:5-11", "H8:6-12", "H8:7-13", "H8:8-14", "V8:2-8",
        "V8:3-9", "V8:4-10", "V8:5-11", "V8:6-12", "V8:7-13", "V8:8-14"}},
  };
  z.FlagPCUpdateDesk = true;
  for (const bool any : {false, true}) {
    z.PCFirstMoveAnyPlace = any;
    for (const auto& c :
         any ? std::span<const CentreCase>(anyPlace) : std::span<const CentreCase>(cases)) {
      SCOPED_TRACE(c.word);
      Fresh();
      UseWords({c.word});
      SetHand(2, c.word);
      PCMove(z, 2, &laid);
      EXPECT_EQ(painted, c.spans);
    }
  }
}

TEST_P(SearchTest, DeskLetterMustAgreeWithTheWord) {
  SetDesk({"...............", "...............", "...............", "...............",
           "...............", "...............", "...............", "......CAT......"});
  MidGame();
  SetHand(2, "O");
  UseWords({"COT"});
  EXPECT_EQ(PCMove(z, 2, &laid), "");
  EXPECT_EQ(z.Label1[CellIndex(8, 8)].caption, "A");
  EXPECT_EQ(z.letter2[1].letter, "O");
}

// New letters A, A, B from a hand of A, B and a star: the star takes the
// first new cell that carries an A.
TEST_P(SearchTest, StarGoesToTheFirstNewCellTheHandCannotCover) {
  SetDesk({"...............", "...............", "...............", "...............",
           "...............", "...............", "...............", ".......X......."});
  MidGame();
  SetHand(2, "AB*Q");
  UseWords({"AABX"});
  EXPECT_EQ(PCMove(z, 2, &laid), "AABX");
  EXPECT_EQ(laid.value_or(Move{}).captions, "*ABX");
  EXPECT_TRUE(laid && !laid->vertical);
  EXPECT_EQ(laid.value_or(Move{}).line, 8);
  EXPECT_EQ(laid.value_or(Move{}).begin, 5);
  EXPECT_EQ(z.Label1[CellIndex(5, 8)].caption, "*");
  EXPECT_EQ(z.ArrOfStarValues[0], "A");
  EXPECT_EQ(z.ArrOfStarCoordinates[0], std::to_string(CellIndex(5, 8)));
  EXPECT_EQ(z.letter2[4].letter, "Q");
  EXPECT_EQ(IHaveNLetters(z, 2), 1);
  EXPECT_EQ(z.ScorePlayer2, 0 + 1 + 3 + 8);
}

struct OrderCase {
  std::vector<std::string> words;
  const char* best;
  int begin;
};

TEST_P(SearchTest, EqualCandidatesKeepTheFirstMet) {
  // Every candidate is worth 4 points for one letter; the dictionary order
  // decides, then horizontal before vertical, then left before right.
  const OrderCase cases[] = {{{"BA", "AB"}, "BA", 7}, {{"AB", "BA"}, "AB", 8}};
  for (int tactic = 0; tactic <= 3; ++tactic) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(tactic) + " " + c.best);
      Fresh();
      CentreA();
      SetHand(2, "B");
      z.PCTactic = tactic;
      UseWords(c.words);
      PCMove(z, 2, &laid);
      EXPECT_EQ(laid.value_or(Move{}).word, c.best);
      EXPECT_TRUE(laid && !laid->vertical);
      EXPECT_EQ(laid.value_or(Move{}).begin, c.begin);
    }
  }
}

// A's star on the centre and two stars in the hand: AAA is worth nothing.
TEST_P(SearchTest, NothingWorthZeroIsLaidExceptUnderTheLongestWordTactic) {
  for (int tactic = 0; tactic <= 3; ++tactic) {
    SCOPED_TRACE(tactic);
    Fresh();
    SetDesk({"...............", "...............", "...............", "...............",
             "...............", "...............", "...............", ".......*......."});
    z.ArrOfStarValues[0] = "A";
    z.ArrOfStarCoordinates[0] = std::to_string(kCentreIndex);
    MidGame();
    SetHand(2, "**Q");
    z.PCTactic = tactic;
    UseWords({"AAA"});
    const std::string word = PCMove(z, 2, &laid);
    EXPECT_EQ(word, tactic == 3 ? "AAA" : "");
    if (tactic == 3) {
      EXPECT_EQ(laid.value_or(Move{}).captions, "***");
      EXPECT_EQ(z.ScorePlayer2, 0);
      EXPECT_EQ(z.ArrOfStarValues[1], "A");
    }
  }
}

TEST_P(SearchTest, WordOfTheWordListIsNeverChosen) {
  CentreA();
  SetHand(2, "BT");
  z.txtWords = "\r\n1) bat 5";
  UseWords({"BAT", "AT"});
  EXPECT_EQ(PCMove(z, 2, &laid), "AT");
}

struct SampleCase {
  int iq;
  int target;  // index of the one word that fits
  bool tried;
};

// Item 0 is too short to count; item 1 is the first word tried; the others
// are words that fit nowhere.
TEST_P(SearchTest, PcIqSkipsItemsAfterEachWordTried) {
  const SampleCase cases[] = {{100, 2, true}, {50, 2, false},  {50, 3, true},  {34, 3, true},
                              {33, 3, false}, {33, 4, true},   {25, 4, false}, {25, 5, true},
                              {1, 50, false}, {1, 100, false}, {1, 101, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.iq) + " " + std::to_string(c.target));
    Fresh();
    CentreA();
    SetHand(2, "BQ");
    z.PC_IQ = c.iq;
    std::vector<std::string> words(120, "ZZZZ");
    words[0] = "Z";
    words[c.target] = "AB";
    UseWords(words);
    EXPECT_EQ(PCMove(z, 2, &laid), c.tried ? "AB" : "");
  }
}

TEST_P(SearchTest, WordsShorterThanTheLimitAreNotTried) {
  for (const int limit : {2, 3}) {
    Fresh();
    CentreA();
    SetHand(2, "BQ");
    z.WordLenLimit = limit;
    UseWords({"ZZZ", "AB"});
    EXPECT_EQ(PCMove(z, 2, &laid), limit == 2 ? "AB" : "") << limit;
  }
}

TEST_P(SearchTest, CrosswordRuleRejectsWordsThatRunIntoLetters) {
  for (const bool rule : {false, true}) {
    Fresh();
    SetDesk({"...............", "...............", "...............", "...............",
             "...............", "...............", "...............", ".......A.C....."});
    MidGame();
    SetHand(2, "BQ");
    z.FlagPCPureRule = rule;
    UseWords({"AB"});
    EXPECT_EQ(PCMove(z, 2, &laid), "AB");
    // Horizontally AB runs into the C; vertically it stands alone.
    EXPECT_EQ(!laid.value_or(Move{}).vertical, !rule) << rule;
  }
}

TEST_P(SearchTest, LaidWordIsLoggedAndNumbered) {
  CentreA();
  SetHand(2, "BQ");
  UseWords({"AB"});
  EXPECT_EQ(PCMove(z, 2, &laid), "AB");
  EXPECT_EQ(z.txtWords, "\r\n2) ab 4");
  EXPECT_EQ(z.ScorePlayer2, 4);
  EXPECT_EQ(z.WordNumber, 3);
  EXPECT_FALSE(z.FlagMostFirstMove);
  EXPECT_EQ(z.Label1[CellIndex(9, 8)].caption, "B");
  EXPECT_EQ(z.Label1[CellIndex(9, 8)].State(), CellState::Old);
  EXPECT_EQ(z.FinEndWord, 15);
}

TEST_P(SearchTest, EmptyingTheHandGivesTheBonusAndReturnsNothing) {
  CentreA();
  SetHand(2, "B");
  UseWords({"AB"});
  EXPECT_EQ(PCMove(z, 2, &laid), "");
  EXPECT_EQ(z.ScorePlayer2, 4 + 15);
  EXPECT_EQ(z.txtWords, "\r\n2) ab 4\r\n+15 pts.Player-2");
  EXPECT_EQ(port.CallsStartingWith("PlaySound|sounds\\sound2_3.wav|1").size(), 15u);
  EXPECT_EQ(port.Messages().back(), "Plus 15 pts.");
}

TEST_P(SearchTest, LeavingTheGameStopsTheScanWithoutLaying) {
  CentreA();
  SetHand(2, "BQ");
  std::vector<std::string> words(300, "ZZZZ");
  words.back() = "AB";
  UseWords(words);
  z.FinEndWord = 5;
  port.onYield = [this] { z.FlagGameInAction = false; };
  const int before = port.yields;
  EXPECT_EQ(PCMove(z, 2, &laid), "");
  EXPECT_EQ(z.Label1[CellIndex(9, 8)].caption, "");
  EXPECT_EQ(z.txtWords, "");
  EXPECT_EQ(port.yields - before, 1);
  EXPECT_EQ(z.FinEndWord, 5);  // the move state is left as it was
}

TEST_P(SearchTest, MissingDictionaryLaysNothing) {
  CentreA();
  SetHand(2, "BQ");
  z.DictPath = dir.File("no such dictionary.txt");
  EXPECT_EQ(PCMove(z, 2, &laid), "");
  EXPECT_EQ(IHaveNLetters(z, 2), 2);
  EXPECT_EQ(z.lblComment, std::string(kGradLen + 1, '-'));
}

TEST_P(SearchTest, ScanYieldsAfterEveryHundredWords) {
  CentreA();
  SetHand(2, "BQ");
  UseWords(std::vector<std::string>(250, "ZZZZ"));
  const int before = port.yields;
  EXPECT_EQ(PCMove(z, 2, &laid), "");
  EXPECT_EQ(port.yields - before, 2);
}

TEST_P(SearchTest, BarMovesWhenTheTimerHasTicked) {
  CentreA();
  SetHand(2, "BQ");
  UseWords(std::vector<std::string>(250, "ZZZZ"));
  std::vector<std::size_t> lengths;
  port.onYield = [&] {
    lengths.push_back(z.lblComment.size());
    timerGrad_Timer(z);
  };
  PCMove(z, 2, &laid);
  // Cleared before the scan; drawn after the tick of the first yield; full at the end.
  ASSERT_EQ(lengths.size(), 2u);
  EXPECT_EQ(lengths[0], 0u);
  EXPECT_GT(lengths[1], 0u);
  EXPECT_LT(lengths[1], 64u);
  EXPECT_EQ(z.lblComment, std::string(64, '-'));
  EXPECT_EQ(z.GradTicks, 2);
  EXPECT_EQ(z.GradTicksShown, 2);
}

TEST_P(SearchTest, PaintedSearchShowsEveryCandidateAndCleansUp) {
  CentreA();
  SetHand(2, "BQ");
  z.FlagPCUpdateDesk = true;
  UseWords({"BA", "AB", "QA"});
  EXPECT_EQ(PCMove(z, 2, &laid), "QA");
  EXPECT_EQ(painted,
            (std::vector<std::string>{"H8:7-8", "V8:7-8", "H8:8-9", "V8:8-9", "H8:7-8", "V8:7-8"}));
  int letters = 0;
  for (const Cell& c : z.Label1) letters += c.caption.empty() ? 0 : 1;
  EXPECT_EQ(letters, 2);  // the centre and the Q of QA
}

TEST(ShowGrad, GrowsToTheShareReadAndNeverShrinks) {
  RecordingPort port;
  Zarvek z(port, 1);
  ShowGrad(z, 1, 0, 5);  // 5 / 2 = 2.5 rounds to 2: positions 0..2
  EXPECT_EQ(z.lblComment, "---");
  ShowGrad(z, 100, 0, 63);  // 63 / 101 rounds to 1: nothing new
  EXPECT_EQ(z.lblComment, "---");
  ShowGrad(z, 3, 0, 14);  // 14 / 4 = 3.5 rounds to 4: positions 3..4
  EXPECT_EQ(z.lblComment, "-----");
  ShowGrad(z, 99, 99, 63);
  EXPECT_EQ(z.lblComment, std::string(64, '-'));
}

TEST(TimerGrad, CountsOnlyWhileTheComputerWorks) {
  RecordingPort port;
  Zarvek z(port, 1);
  timerGrad_Timer(z);
  z.FlagGameInAction = true;
  timerGrad_Timer(z);
  timerGrad_Timer(z);
  EXPECT_EQ(z.GradTicks, 2);
}

// The fast search's counted placements yield in a row; a yield that
// unloads the game (the window closed) ends the row, as it ends single ones.
TEST(SearchYields, MakeEveryYieldAndStopOnceTheGameUnloads) {
  RecordingPort port;
  Zarvek z(port, 1);
  SearchYields(z, 7);
  EXPECT_EQ(port.yields, 7);
  port.onYield = [&] { z.Unloading = port.yields == 10; };
  SearchYields(z, 20);
  EXPECT_EQ(port.yields, 10);
}

}  // namespace
}  // namespace zarvek::testing

// The crossword rule on ArrDesk and the used-word check on the word list.
#include "core/rules/word_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "core/model/cp1251.h"
#include "support/game_fixture.h"

namespace zarvek::testing {
namespace {

// A desk and one word on it, starting at column x and row y. The flags fg and fv say across and
// down, and holds is the answer expected.
struct CrossCase {
  const char* name;
  // Rows from the top; upper case Old, lower case New, '.' empty.
  std::vector<const char*> rows;
  int x, y, length;
  bool fg, fv;
  bool holds;
};

class CrossRuleTest : public GameTest, public ::testing::WithParamInterface<CrossCase> {};

TEST_P(CrossRuleTest, WordIsCrossRule) {
  const CrossCase& c = GetParam();
  // SetDesk wants all 15 rows, while a case lists them just down to the last it needs. The rest
  // are filled with empty rows first, as the array starts out with unset pointers. A case may not
  // list more than kDeskSize rows, because the copy does not check.
  std::array<const char*, kDeskSize> rows;
  rows.fill("");
  std::copy(c.rows.begin(), c.rows.end(), rows.begin());
  SetDesk({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], rows[8], rows[9],
           rows[10], rows[11], rows[12], rows[13], rows[14]});
  // The rule reads ArrDesk and not the cells, so the desk has to be carried over before the call.
  CreateArrDesk(z);
  EXPECT_EQ(WordIsCrossRule(z, c.x, c.y, c.length, c.fg, c.fv), c.holds);
}

const char* const kE = "";  // an empty row

// The rule looks at the cells just before and after the word, and at both sides of its New
// letters. In NewLetterBelowAnOldOne the New a at (2, 8) lies under X at (2, 7) and fails. In
// OldLetterOfTheWordMayHaveSides that letter is Old, so the same X is allowed. Words on the edge
// check that the missing side is skipped while the other still counts. The last two desks would
// fail with one direction set, and hold because none or both are.
const CrossCase kCrossCases[] = {
    {"AloneInTheMiddle", {kE, kE, kE, kE, kE, kE, kE, "....cat"}, 5, 8, 3, true, false, true},
    {"StartsInColumnOne", {kE, kE, kE, kE, kE, kE, kE, "cat"}, 1, 8, 3, true, false, true},
    {"EndsInColumnFifteen",
     {kE, kE, kE, kE, kE, kE, kE, "............cat"},
     13,
     8,
     3,
     true,
     false,
     true},
    {"LetterBeforeTheFirst", {kE, kE, kE, kE, kE, kE, kE, "Xcat"}, 2, 8, 3, true, false, false},
    {"OldLetterAfterTheLast", {kE, kE, kE, kE, kE, kE, kE, "catX"}, 1, 8, 3, true, false, false},
    {"NewLetterBelowAnOldOne", {kE, kE, kE, kE, kE, kE, ".X", "cat"}, 1, 8, 3, true, false, false},
    {"NewLetterAboveAnOldOne",
     {kE, kE, kE, kE, kE, kE, kE, "cat", "..X"},
     1,
     8,
     3,
     true,
     false,
     false},
    {"OldLetterOfTheWordMayHaveSides",
     {kE, kE, kE, kE, kE, kE, ".X", "cAt", ".Y"},
     1,
     8,
     3,
     true,
     false,
     true},
    {"DiagonalNeighboursDoNotCount",
     {kE, kE, kE, kE, kE, kE, "X...X", ".cat"},
     2,
     8,
     3,
     true,
     false,
     true},
    {"TopRowStillChecksBelow", {"..cat", "....X"}, 3, 1, 3, true, false, false},
    {"BottomRowStillChecksAbove",
     {kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, "X", "cat"},
     1,
     15,
     3,
     true,
     false,
     false},
    {"BottomRowAlone",
     {kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, "...cat"},
     4,
     15,
     3,
     true,
     false,
     true},
    {"VerticalAlone", {kE, kE, kE, "....c", "....a", "....t"}, 5, 4, 3, false, true, true},
    {"VerticalLetterAbove",
     {kE, kE, "....X", "....c", "....a", "....t"},
     5,
     4,
     3,
     false,
     true,
     false},
    {"VerticalOldLetterAfterTheLast",
     {kE, kE, kE, "....c", "....a", "....t", "....X"},
     5,
     4,
     3,
     false,
     true,
     false},
    {"VerticalNewLetterBesideAnOldOne",
     {kE, kE, kE, "....c", "...Xa", "....t"},
     5,
     4,
     3,
     false,
     true,
     false},
    {"VerticalOldLetterMayHaveSides",
     {kE, kE, kE, "....c", "...XAY", "....t"},
     5,
     4,
     3,
     false,
     true,
     true},
    {"VerticalFromTheTopRow", {"c", "a", "t"}, 1, 1, 3, false, true, true},
    {"VerticalToTheBottomRow",
     {kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, "..............c", "..............a",
      ".............Xt"},
     15,
     13,
     3,
     false,
     true,
     false},
    {"NoDirectionAlwaysHolds",
     {kE, kE, kE, kE, kE, kE, ".X", "XcatX"},
     2,
     8,
     3,
     false,
     false,
     true},
    {"BothDirectionsAlwaysHolds",
     {kE, kE, kE, kE, kE, kE, ".X", "XcatX"},
     2,
     8,
     3,
     true,
     true,
     true},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Desks, CrossRuleTest, ::testing::ValuesIn(kCrossCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WordInUseTest : public GameTest {
 protected:
  // "change" has no points after it, so a line end follows the word where the others have a blank.
  WordInUseTest() {
    z.txtWords = "1) dog 7\r\n2) change\r\n3) cat 5\r\n4) " + Utf8ToCp1251("кот") + " 3\r\n";
  }
};

TEST_F(WordInUseTest, WordNeedsABlankOnEachSide) {
  const std::pair<std::string, bool> cases[] = {
      {"CAT", true},
      {"cat", true},
      {"DOG", true},
      {"AT", false},      // no blank before it
      {"CA", false},      // no blank after it
      {"CHANGE", false},  // ends its line
      {Utf8ToCp1251("КОТ"), true},
      {"", false},
  };
  for (const auto& [word, used] : cases) {
    EXPECT_EQ(WordInUse(z, word, false), used) << word;
  }
  // With false as the last argument the check is silent: nothing reaches the port and nothing is
  // selected in the list.
  EXPECT_TRUE(port.calls.empty());
  EXPECT_EQ(z.txtWordsSelLength, 0);
}

TEST_F(WordInUseTest, UsedWordIsShownInTheList) {
  // The two lines before take 10 and 11 characters and "3) " takes 3, so cat starts at 24.
  const int start = static_cast<int>(z.txtWords.find("cat"));
  std::vector<std::pair<int, int>> atSleeps;
  // Notes the selection each time the port yields, which is how the blinking can be seen although
  // WordInUse returns after it has ended.
  port.onYield = [&] { atSleeps.emplace_back(z.txtWordsSelStart, z.txtWordsSelLength); };

  ASSERT_TRUE(WordInUse(z, "CAT", true));

  std::vector<std::pair<int, int>> blinks;
  // A blink is two sleeps, first with the three letters selected, then with the length at 0. Five
  // of them match the ten short sleeps below.
  for (int i = 0; i < 5; ++i) {
    blinks.emplace_back(start, 3);
    blinks.emplace_back(start, 0);
  }
  // The long last sleep comes with the selection cleared, so the list is left without a highlight.
  blinks.emplace_back(start, 0);
  EXPECT_EQ(atSleeps, blinks);

  std::vector<std::string> sleeps(10, "Sleep|100");
  sleeps.push_back("Sleep|500");
  EXPECT_EQ(port.CallsStartingWith("Sleep|"), sleeps);
  EXPECT_EQ(
      port.CallsStartingWith("ShowMessage|"),
      (std::vector<std::string>{"ShowMessage|Word in use !|FF0000",
                                "ShowMessage|Double click on empty cell or press Delete|FFFF00"}));
  EXPECT_EQ(port.CallsStartingWith("PlaySound|sounds\\sound3.wav"),
            std::vector<std::string>{"PlaySound|sounds\\sound3.wav|0"});
  // The sound starts with the first selection, before the blinks.
  const auto& calls = port.calls;
  const auto sound = std::find(calls.begin(), calls.end(), "PlaySound|sounds\\sound3.wav|0");
  const auto firstSleep = std::find(calls.begin(), calls.end(), "Sleep|100");
  // If the sound were missing, find would return the end of the list, which is not before the
  // first sleep, and the check would fail too.
  EXPECT_LT(sound, firstSleep);
  EXPECT_EQ(z.lblComment, "Double click on empty cell or press Delete");
}

TEST_F(WordInUseTest, SilentWhenSoundsAreOff) {
  z.FlagPlaySound = false;
  ASSERT_TRUE(WordInUse(z, "dog", true));
  EXPECT_TRUE(port.CallsStartingWith("PlaySound|").empty());
  // Turning the sounds off removes the sound alone; both messages still appear.
  EXPECT_EQ(port.Messages().size(), 2u);
}

}  // namespace
}  // namespace zarvek::testing

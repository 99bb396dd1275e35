// Points of a word: letter and word bonuses under new tiles only.
#include "core/rules/scoring.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace zarvek::testing {
namespace {

// Neither and Both exist to reach the two flag pairs that name no single direction. Lay puts their
// letters in a row, since only Vertical makes it step down a column.
enum class Dir { Horizontal, Vertical, Neither, Both };

struct Case {
  const char* name;
  int x, y;
  Dir dir;
  // Upper case: Old tile, lower case: New tile, '*' New star, '#' Old star,
  // '?' a tile shown in neither colour, '.' an empty cell.
  const char* word;
  int points;
};

class ScoringTest : public GameTest, public ::testing::WithParamInterface<Case> {
 protected:
  void Lay(const Case& c) {
    const bool vertical = c.dir == Dir::Vertical;
    const int length = static_cast<int>(std::string(c.word).size());
    for (int k = 0; k < length; ++k) {
      // Coordinates count from 1, and only one of them grows with k.
      Cell& cell = z.Label1[vertical ? CellIndex(c.x, c.y + k) : CellIndex(c.x + k, c.y)];
      const char ch = c.word[k];
      // The cell is reset before the '.' test, so an empty cell is a default Cell.
      cell = Cell{};
      if (ch == '.') continue;
      // Clearing bit 0x20 turns a small ASCII letter into its capital and leaves capitals alone,
      // so 'c' and 'C' both give the caption "C". Only the colour then tells a new tile from an
      // old one.
      cell.caption = ch == '#' || ch == '*' ? "*" : ch == '?' ? "Q" : std::string(1, ch & ~0x20);
      const bool isNew = ch == '*' || (ch >= 'a' && ch <= 'z');
      cell.foreColor = ch == '?' ? kYellow : isNew ? kCyan : kWhite;
    }
    z.FlagGorizontal = c.dir == Dir::Horizontal || c.dir == Dir::Both;
    z.FlagVertical = c.dir == Dir::Vertical || c.dir == Dir::Both;
    // The coordinate along the word is deliberately wrong: only the other
    // one and the Fin range may be read.
    z.BeginWordX = vertical ? c.x : 9;
    z.BeginWordY = vertical ? 9 : c.y;
    z.FinBeginWord = vertical ? c.y : c.x;
    // The Fin range includes both ends: "cat" from column 4 gives 4 to 6.
    z.FinEndWord = z.FinBeginWord + length - 1;
  }
};

TEST_P(ScoringTest, PointsOfWord) {
  const Case& c = GetParam();
  Lay(c);
  EXPECT_EQ(PointsOfWord(z, z), c.points);
}

// "cat" is worth 3 + 1 + 1 = 5. From column 4 of row 1 a new C is doubled, giving 6 + 1 + 1 = 8;
// from column 1 the whole word is tripled, giving 15. Letter bonuses are added before the word
// factors multiply: thirteen A's from (2, 2) give 13 + 2 + 2 = 17, then 2 * 2 = 4 times that.
const Case kCases[] = {
    {"LetterBonusUnderNewTile", 4, 1, Dir::Horizontal, "cat", 8},
    {"WordBonusUnderNewTile", 1, 1, Dir::Horizontal, "cat", 15},
    {"OldTilesScoreFaceValue", 1, 1, Dir::Horizontal, "CAT", 5},
    {"OldTileOnWordSquareIsSpent", 1, 1, Dir::Horizontal, "Cat", 5},
    {"OldTileOnLetterSquareIsSpent", 4, 1, Dir::Horizontal, "Cat", 5},
    {"WordBonusCountsOldLetters", 1, 1, Dir::Horizontal, "cAT", 15},
    {"WholeFirstRowTimes27", 1, 1, Dir::Horizontal, "aaaaaaaaaaaaaaa", (15 + 2) * 27},
    {"TwoDoubleWordsTimes4", 2, 2, Dir::Horizontal, "aaaaaaaaaaaaa", (13 + 2 + 2) * 4},
    {"StarOnTripleLetterAddsNothing", 5, 2, Dir::Horizontal, "c*t", 4},
    {"StarOnDoubleWordStillDoubles", 2, 2, Dir::Horizontal, "*at", 4},
    {"OldStarIsWorthNothing", 4, 1, Dir::Horizontal, "#AT", 2},
    {"VerticalWordReadsItsColumn", 1, 1, Dir::Vertical, "cat", 15},
    {"VerticalLetterBonus", 4, 1, Dir::Vertical, "dog", 4 + 1 + 2},
    {"NeitherColourAddsNothing", 4, 1, Dir::Horizontal, "c?t", 7},
    {"NeitherColourAppliesNoWordBonus", 1, 1, Dir::Horizontal, "?at", 2},
    {"EmptyCellCountsZero", 4, 1, Dir::Horizontal, "c.t", 7},
    {"NoDirectionIsZero", 4, 1, Dir::Neither, "cat", 0},
    {"BothDirectionsIsZero", 4, 1, Dir::Both, "cat", 0},
};

INSTANTIATE_TEST_SUITE_P(Words, ScoringTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarvek::testing

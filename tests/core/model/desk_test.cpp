/*
 * Checks the state behind the board: what ClearDesk resets, which bonus a cell carries, and how
 * the visible cells in Label1 and the letter grid in ArrDesk are built from each other. Cases that
 * need a special desk write straight into the fixture's z, call one function and read z back.
 * Label1 and the star coordinates count cells from 0, the bonus tables count them from 1, and
 * ArrDesk is indexed by column, then row.
 */
#include "core/model/desk.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace zarvek::testing {
namespace {

using DeskTest = GameTest;

// Desk, hand, star slot, heap, score and move number first get values a cleared game must not
// keep, so a reset that skips one of them shows.
TEST_F(DeskTest, ClearDeskEmptiesEverythingAndShowsVersion) {
  SetDesk({"A..............", "...............", "...............", "...............",
           "...............", "...............", "...............", ".......b......."});
  SetHand(1, "ABCDEFG");
  z.ArrOfStarCoordinates[0] = "5";
  z.HeapEng[1] = 0;
  z.ScorePlayer1 = 40;
  z.WordNumber = 9;
  ClearDesk(z);
  for (const Cell& cell : z.Label1) EXPECT_EQ(cell.State(), CellState::Empty);
  for (int i = 1; i <= kHandSlots; ++i) {
    EXPECT_EQ(z.letter1[i].letter, "");
    EXPECT_FALSE(z.letter1[i].tileVisible);
  }
  EXPECT_EQ(z.HeapEng[1], 6);
  EXPECT_EQ(z.ArrOfStarCoordinates, (std::array<std::string, 3>{"", "", ""}));
  EXPECT_EQ(z.ScorePlayer1, 0);
  EXPECT_EQ(z.WordNumber, 1);
  EXPECT_EQ(z.lblComment, "zarvek/tesselka version 1.2 -beta-");
  EXPECT_EQ(z.lblCommentColor, kVersionColour);
}

// The body does not clear the desk itself: it checks the heaps as the fixture leaves them. Heap
// entry 0 stands before the letters, so the last Russian letter is HeapRus[32] but ValuesRus[31].
TEST_F(DeskTest, HeapsAreFullAfterClearDesk) {
  int eng = 0, rus = 0;
  for (int n : z.HeapEng) eng += n;
  for (int n : z.HeapRus) rus += n;
  EXPECT_EQ(eng, 70);
  EXPECT_EQ(rus, 131);
  EXPECT_EQ(z.HeapEng[0], 3);
  EXPECT_EQ(z.HeapRus[32], 3);
  EXPECT_EQ(z.ValuesRus[31], 3);
  EXPECT_EQ(z.ValuesEng['Q' - 'A'], 10);
  EXPECT_EQ(z.ValuesEng['Z' - 'A'], 10);
}

TEST(BonusTables, MapMatchesTheBoard) {
  const BonusTables t = StandardBonusTables();
  EXPECT_EQ(BonusAt(t, CellIndex(1, 1)), Bonus::WordX3);
  EXPECT_EQ(BonusAt(t, CellIndex(4, 1)), Bonus::LetterX2);
  EXPECT_EQ(BonusAt(t, CellIndex(6, 2)), Bonus::LetterX3);
  EXPECT_EQ(BonusAt(t, CellIndex(2, 2)), Bonus::WordX2);
  EXPECT_EQ(BonusAt(t, kCentreIndex), Bonus::None);
  EXPECT_EQ(BonusAt(t, CellIndex(15, 15)), Bonus::WordX3);
  // Indexed by the number of the Bonus value, so a sixth value would need a larger array. The
  // counts below add up to 56 bonus cells out of 225.
  int counts[5] = {};
  for (int i = 0; i < kCells; ++i) ++counts[static_cast<int>(BonusAt(t, i))];
  EXPECT_EQ(counts[static_cast<int>(Bonus::LetterX2)], 24);
  EXPECT_EQ(counts[static_cast<int>(Bonus::LetterX3)], 8);
  EXPECT_EQ(counts[static_cast<int>(Bonus::WordX2)], 16);
  EXPECT_EQ(counts[static_cast<int>(Bonus::WordX3)], 8);
}

// The board a search reads must say what BonusAt says of every cell, also
// for tables that overlap (the earlier table wins) or name no cell.
TEST(BonusTables, BoardAgreesWithTheLookupOfEveryCell) {
  BonusTables odd = StandardBonusTables();
  odd.BonusLetterX2[0] = 1;  // also a triple-word square
  odd.BonusWordX2[0] = 21;   // also a triple-letter square
  odd.BonusLetterX3[1] = 0;  // no cell
  odd.BonusWordX3[7] = kCells + 1;
  odd.BonusWordX2[1] = -4;
  for (const BonusTables& t : {StandardBonusTables(), odd}) {
    const BonusBoard board = BonusBoardOf(t);
    for (int i = 0; i < kCells; ++i) EXPECT_EQ(board[i], BonusAt(t, i)) << "cell " << i;
  }
  // Table numbers 1 and 21 are board entries 0 and 20; in both the letter bonus beats the word
  // bonus.
  EXPECT_EQ(BonusBoardOf(odd)[0], Bonus::LetterX2);
  EXPECT_EQ(BonusBoardOf(odd)[20], Bonus::LetterX3);
}

TEST_F(DeskTest, CreateArrDeskMarksNewLettersAndReadsStars) {
  SetDesk({"C..............", "a..............", "...............", "...............",
           "...............", "...............", "...............", ".......*......."});
  // The centre is cell 7 * 15 + 7 = 112, the coordinate given to star slot 1 below. The slot
  // supplies the letter A.
  z.Label1[kCentreIndex].foreColor = kCyan;
  z.ArrOfStarCoordinates[1] = "112";
  z.ArrOfStarValues[1] = "A";
  CreateArrDesk(z);
  EXPECT_EQ(z.ArrDesk[1][1], "C");
  EXPECT_EQ(z.ArrDesk[1][2], "A+");
  EXPECT_EQ(z.ArrDesk[8][8], "A+");
  EXPECT_EQ(z.ArrDesk[2][2], "");
  EXPECT_EQ(z.txtTemp.substr(0, 15), "C              ");
}

TEST_F(DeskTest, CreateArrDeskLeavesUnknownStarsAndFlashColoursAlone) {
  // The planted entries must survive: CreateArrDesk neither overwrites nor blanks them for these
  // two cells.
  z.ArrDesk[3][3] = "Q";
  z.ArrDesk[4][4] = "R+";
  z.Label1[CellIndex(3, 3)].caption = "*";  // in no star slot
  z.Label1[CellIndex(4, 4)].caption = "E";
  z.Label1[CellIndex(4, 4)].foreColor = MakeRgb(10, 20, 30);
  CreateArrDesk(z);
  EXPECT_EQ(z.ArrDesk[3][3], "Q");
  EXPECT_EQ(z.ArrDesk[4][4], "R+");
}

TEST_F(DeskTest, CreateDeskFromArrDeskRestoresOldLettersAndStars) {
  z.ArrDesk[8][8] = "c";
  z.ArrDesk[9][8] = "A";
  z.ArrDesk[10][8] = "T";
  // ArrDesk holds only the letter T here; the slot whose coordinate is 114, cell (10, 8), is what
  // turns it back into a star.
  z.ArrOfStarCoordinates[2] = std::to_string(CellIndex(10, 8));
  z.ArrOfStarValues[2] = "T";
  CreateDeskFromArrDesk(z);
  EXPECT_EQ(z.Label1[CellIndex(8, 8)].caption, "C");
  EXPECT_EQ(z.Label1[CellIndex(8, 8)].State(), CellState::Old);
  EXPECT_EQ(z.Label1[CellIndex(10, 8)].caption, "*");
  EXPECT_EQ(z.Label1[CellIndex(1, 1)].State(), CellState::Empty);
}

// An argument of 0 makes the stars draggable, and -1 stops it again.
TEST_F(DeskTest, StarDragSwitchTouchesOnlyStars) {
  SetDesk({"*A*"});
  Disbl_EnablDragStarsInDesk(z, 0);
  EXPECT_TRUE(z.Label1[0].draggable);
  EXPECT_FALSE(z.Label1[1].draggable);
  EXPECT_TRUE(z.Label1[2].draggable);
  Disbl_EnablDragStarsInDesk(z, -1);
  EXPECT_FALSE(z.Label1[0].draggable);
}

}  // namespace
}  // namespace zarvek::testing

// Marking the word with right presses: the selection window, gaps, presses
// off the move's line and the first press of a move.
#include "core/move/selection.h"

#include <gtest/gtest.h>

#include "core/move/laying.h"
#include "play_fixture.h"

namespace zarvek::testing {
namespace {

// New C, A, T at columns 5..7 of row 3 beside an Old S at column 4.
class ScatTest : public PlayTest {
 protected:
  // The desk is set before the drop, so the S counts as a tile of an earlier turn and C, A, T as
  // this turn's. The first-move flag is cleared to match a desk that already holds a tile.
  void SetUp() override {
    StartTwoPlayers("CATXYZE", "");
    z.FlagMostFirstMove = false;
    SetDesk({"", "", "...S...........", "", "", "", "", "", "", "", "", "", "", "", ""});
    DropWord("CAT", 5, 3, true);
  }
};

// One order of presses with the state expected after the last of them.
struct PressCase {
  const char* name;
  std::vector<int> columns;  // right presses on row 3, in order
  int finBegin, finEnd;      // the window after the presses
  int beginWordX;
  const char* word;
};

// The first cell pressed decides what can follow. After A at 6 the window is 5 to 7, so the press
// on S at 4 falls outside and the word stays "a". After C at 5 the window is 1 to 15, S is taken
// in, and the window narrows to 4 to 8. The word reads from left to right whatever the order of
// presses.
TEST_F(ScatTest, TheSelectionWindowInThePressOrders) {
  const PressCase cases[] = {
      {"S first", {4}, 4, 7, 4, "s"},
      {"S then C A T", {4, 5, 6, 7}, 4, 8, 4, "scat"},
      {"A first", {6}, 5, 7, 5, "a"},
      {"A first, S is before the window", {6, 4}, 5, 7, 5, "a"},
      {"C first is the begin cell", {5}, 1, 15, 5, "c"},
      {"C then S widens the window", {5, 4}, 4, 8, 4, "sc"},
      {"C, S, A, T", {5, 4, 6, 7}, 4, 8, 4, "scat"},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Run again by hand so that each case begins with a new game and not with the cells selected
    // by the case before.
    SetUp();
    for (const int x : c.columns) Press(x, 3);
    EXPECT_EQ(z.FinBeginWord, c.finBegin);
    EXPECT_EQ(z.FinEndWord, c.finEnd);
    EXPECT_EQ(z.BeginWordX, c.beginWordX);
    EXPECT_EQ(z.SelectedWord, c.word);
    EXPECT_EQ(z.lblWord, c.word);
    EXPECT_TRUE(z.FlagBeginSelect);
  }
}

// The old S turns blue and the new C green. The stop icon also reaches hand slot 4, the X that was
// not laid, while the unselected cell (1, 1) has the tile icon.
TEST_F(ScatTest, SelectedCellsAreRaisedGreenOrBlueAndNotDraggable) {
  Press(4, 3);
  Press(5, 3);
  EXPECT_TRUE(At(4, 3).selected);
  EXPECT_EQ(At(4, 3).backColor, kBlueSelect);
  EXPECT_EQ(At(5, 3).backColor, kGreenSelect);
  EXPECT_FALSE(At(5, 3).draggable);
  EXPECT_EQ(z.cellDragIcon[CellIndex(4, 3)], DragIcon::Stop);
  EXPECT_EQ(z.cellDragIcon[CellIndex(1, 1)], DragIcon::Tile);
  EXPECT_EQ(z.letter1DragIcon[4], DragIcon::Stop);
}

TEST_F(ScatTest, PressesOffTheMoveOrAcrossAGapAreIgnored) {
  SetDesk(
      {"", "", "...S.....Q.....", "......R........", "", "", "", "", "", "", "", "", "", "", ""});
  Press(10, 3);  // (8,3) and (9,3) are empty
  Press(7, 4);   // another row and another column
  Press(1, 1);   // empty
  SelectionStep(z, CellIndex(6, 3), kLeftButton);
  // A refused press must leave no trace: besides the cells, the begin flag and the word stay
  // unset, so the next press still counts as the first of the move.
  for (const Cell& cell : z.Label1) EXPECT_FALSE(cell.selected);
  EXPECT_FALSE(z.FlagBeginSelect);
  EXPECT_EQ(z.SelectedWord, "");
}

TEST_F(ScatTest, WhileTheChooserIsOpenPressesAreIgnored) {
  z.frmSelectLetter.Visible = true;
  Press(5, 3);
  EXPECT_FALSE(At(5, 3).selected);
}

// True hands the press on to the window drag, for either button; a cell with a letter keeps the
// press to itself.
TEST_F(PlayTest, OnlyAnEmptyCellPassesThePressToTheWindowDrag) {
  SetDesk({"A.............."});
  EXPECT_TRUE(SelectionStep(z, CellIndex(2, 1), kLeftButton));
  EXPECT_TRUE(SelectionStep(z, CellIndex(2, 1), kRightButton));
  EXPECT_FALSE(SelectionStep(z, CellIndex(1, 1), kLeftButton));
}

TEST_F(PlayTest, OneLetterIsSelectedAndSubmittingItDoesNothing) {
  StartTwoPlayers("QABCDEF", "");
  ASSERT_TRUE(Drop('Q', 3, 3));
  Press(3, 3);
  EXPECT_EQ(z.SelectedWord, "q");
  // A single tile gives no direction yet, so both stay possible until a second cell is selected.
  EXPECT_TRUE(z.FlagGorizontal && z.FlagVertical);
  port.calls.clear();
  // The second press on the selected cell would submit, but a word of one letter ends without
  // message, score or change of the tile.
  Press(3, 3);
  EXPECT_TRUE(port.Messages().empty());
  EXPECT_TRUE(At(3, 3).selected);
  EXPECT_EQ(At(3, 3).State(), CellState::New);
  EXPECT_EQ(z.ScorePlayer1, 0);
}

TEST_F(PlayTest, ASelectedCellDoesNotSubmitOnceTheChecksHavePassed) {
  StartTwoPlayers("QABCDEF", "");
  DropWord("QA", 3, 3, true);
  Press(3, 3);
  Press(4, 3);
  // While this flag is set, the press on the selected A is ignored. Once it is cleared, the same
  // press reaches the checks, and the word at columns 3 and 4 of row 3 fails the first one shown,
  // the central cell.
  z.FlagFinStayWord = true;
  port.calls.clear();
  Press(4, 3);
  EXPECT_TRUE(port.Messages().empty());
  z.FlagFinStayWord = false;
  Press(4, 3);
  EXPECT_EQ(port.Messages().front(), "In first move you must use central cell !");
}

}  // namespace
}  // namespace zarvek::testing

// Drops on the desk and on the hands, taking the move back, and the star
// return.
#include "core/move/laying.h"

#include <gtest/gtest.h>

#include "core/move/selection.h"
#include "play_fixture.h"

namespace zarvek::testing {
namespace {

// Player 1 is to move and holds seven different letters in order, so a slot number names its
// letter: slot 3 is C. DropOn returns whether Lay took the tile, while the result of TakeBack has
// to be read from the hand, the desk and the flags.
class LayingTest : public PlayTest {
 protected:
  void SetUp() override { StartTwoPlayers("ABCDEFG", "HIJKLMN"); }
  bool DropOn(int x, int y, int slot) {
    return Lay(z, CellIndex(x, y), DragSource::FromHand(1, slot));
  }
  // The slot must be empty for the tile to go back; a full one leaves everything as it was.
  void TakeBack(int x, int y, int slot) {
    HandDrop(z, 1, slot, DragSource::FromCell(CellIndex(x, y)));
  }
};

// Drop number k, counted from 0, uses slot k + 1 whether or not the earlier ones were accepted,
// and accepted needs one entry for each drop. The two direction flags and the letter count are
// those after the last drop; both flags true means that the direction is still open.
struct LayCase {
  const char* name;
  std::vector<std::pair<int, int>> drops;
  std::vector<bool> accepted;
  bool horizontal, vertical;
  int lettersOnDesk;
};

TEST_F(LayingTest, LaterLettersKeepToTheFirstOnesRowOrColumn) {
  // In "row decides", (5,3) and (7,3) share y = 3, which clears the vertical flag; (6,4) is then
  // off the row and refused, so two letters stay. In "diagonal refused" the second drop shares
  // neither coordinate, so the direction stays open with one letter.
  const LayCase cases[] = {
      {"first anywhere", {{2, 14}}, {true}, true, true, 1},
      {"row decides", {{5, 3}, {7, 3}, {6, 4}}, {true, true, false}, true, false, 2},
      {"column decides", {{5, 3}, {5, 6}, {6, 3}}, {true, true, false}, false, true, 2},
      {"diagonal refused", {{5, 3}, {6, 4}}, {true, false}, true, true, 1},
      {"gaps are allowed", {{3, 5}, {9, 5}}, {true, true}, true, false, 2},
      {"leftwards grows the box", {{9, 5}, {3, 5}, {12, 5}}, {true, true, true}, true, false, 3},
  };
  for (const LayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run in one fixture object, so the game is started afresh here; otherwise the
    // letters and flags of the case before would decide the next one.
    SetUp();
    for (std::size_t k = 0; k < c.drops.size(); ++k) {
      EXPECT_EQ(DropOn(c.drops[k].first, c.drops[k].second, static_cast<int>(k) + 1),
                c.accepted[k]);
    }
    EXPECT_EQ(z.FlagGorizontal, c.horizontal);
    EXPECT_EQ(z.FlagVertical, c.vertical);
    EXPECT_EQ(z.LettersOnDesk, c.lettersOnDesk);
    EXPECT_FALSE(z.FlagFirstMove);
  }
}

// Laying clears the whole slot, letter, value and tile, and the cell stays draggable so that the
// tile can be taken back. With one letter the extent of the move begins and ends at the same cell.
TEST_F(LayingTest, ALaidTileBecomesANewLetterAndLeavesTheHand) {
  ASSERT_TRUE(DropOn(8, 8, 3));
  const Cell& cell = At(8, 8);
  EXPECT_EQ(cell.caption, "C");
  EXPECT_EQ(cell.State(), CellState::New);
  EXPECT_TRUE(cell.draggable);
  EXPECT_EQ(z.letter1[3].letter, "");
  EXPECT_EQ(z.letter1[3].value, "");
  EXPECT_FALSE(z.letter1[3].tileVisible);
  EXPECT_FALSE(z.letter1[3].draggable);
  EXPECT_EQ(z.xLetter, 8);
  EXPECT_EQ(z.BeginWordX, 8);
  EXPECT_EQ(z.EndWordY, 8);
  EXPECT_FALSE(z.FlagFinStayWord);
  EXPECT_NE(IndexOf("PlaySound|sounds\\sound2_1.wav|1"), -1);
  EXPECT_NE(IndexOf("ShowStatistic"), -1);
}

TEST_F(LayingTest, TakingBackTheFirstLetterLeavesTheDirectionOpenAgain) {
  ASSERT_TRUE(DropOn(5, 3, 1));
  ASSERT_TRUE(DropOn(6, 3, 2));
  // Slot 1 is free because its own tile was laid from it.
  TakeBack(5, 3, 1);
  EXPECT_EQ(z.letter1[1].letter, "A");
  EXPECT_TRUE(z.letter1[1].tileVisible);
  EXPECT_TRUE(z.letter1[1].draggable);
  EXPECT_EQ(At(5, 3).State(), CellState::Empty);
  EXPECT_EQ(z.LettersOnDesk, 1);
  EXPECT_TRUE(z.FlagGorizontal && z.FlagVertical);
  // The move now begins at the letter left: its column is open, the emptied
  // cell's is not.
  EXPECT_EQ(z.BeginWordX, 6);
  // (5,4) shares neither row 3 nor column 6 with the letter left at (6,3), so it is refused,
  // though it lies in the column of the emptied cell. (6,4) shares column 6 and settles the
  // direction as vertical.
  EXPECT_FALSE(DropOn(5, 4, 1));
  EXPECT_TRUE(DropOn(6, 4, 1));
  EXPECT_TRUE(z.FlagVertical);
  EXPECT_FALSE(z.FlagGorizontal);
}

// A tile taken back from either end of the move leaves the extent on the
// letters left, so the word they form can be marked and accepted.
TEST_F(LayingTest, TheMovesExtentShrinksWithTilesTakenBackFromItsEnds) {
  Dictionary({"bcd"});
  // Both orders are tried because each end of the extent has to move in on its own, whichever tile
  // goes first.
  for (const bool lastFirst : {true, false}) {
    SCOPED_TRACE(lastFirst ? "the last tile first" : "the first tile first");
    StartTwoPlayers("ABCDEFG", "HIJKLMN");
    // The tiles lie on x = 7 to 11. Taking back A from 7 and E from 11 leaves BCD on 8 to 10,
    // which is the extent expected below.
    DropWord("ABCDE", 7, 8, true);
    if (lastFirst) TakeBack(11, 8, 5);
    TakeBack(7, 8, 1);
    if (!lastFirst) TakeBack(11, 8, 5);
    EXPECT_EQ(z.BeginWordX, 8);
    EXPECT_EQ(z.EndWordX, 10);
    EXPECT_EQ(z.LettersOnDesk, 3);
    // The word is marked over exactly the three cells left; an extent still reaching 7 or 11 would
    // not match it.
    SelectAndSubmit(8, 8, 3, true);
    EXPECT_FALSE(Shown(z.StrSelectAllWord));
    EXPECT_GT(z.ScorePlayer1, 0);
    EXPECT_EQ(At(9, 8).State(), CellState::Old);
  }
}

TEST_F(LayingTest, TakingBackTheOnlyLetterEndsTheMove) {
  ASSERT_TRUE(DropOn(5, 3, 1));
  TakeBack(5, 3, 7);  // slot 7 is filled: nothing happens
  EXPECT_EQ(z.LettersOnDesk, 1);
  // An emptied slot can take the tile even though it came from slot 1: a letter of the move goes
  // to the slot it is dropped on, not back to its old one.
  z.letter1[7] = HandSlot{};
  TakeBack(5, 3, 7);
  EXPECT_EQ(z.letter1[7].letter, "A");
  EXPECT_TRUE(z.FlagFirstMove);
  EXPECT_EQ(z.LettersOnDesk, 0);
  // With no letter on the desk both flags are false, unlike the open direction after one letter,
  // when both are true.
  EXPECT_FALSE(z.FlagGorizontal || z.FlagVertical);
}

// An occupied cell, a move from cell to cell and an empty slot are each refused without a message,
// and the one accepted letter stays counted.
TEST_F(LayingTest, RefusedDropsChangeNothing) {
  SetDesk({"...............", "..Q............"});
  EXPECT_FALSE(DropOn(3, 2, 1));  // occupied
  ASSERT_TRUE(DropOn(8, 8, 1));
  // A New letter is not moved from cell to cell.
  EXPECT_FALSE(Lay(z, CellIndex(9, 8), DragSource::FromCell(CellIndex(8, 8))));
  EXPECT_EQ(At(8, 8).caption, "A");
  EXPECT_EQ(At(9, 8).caption, "");
  z.letter1[2] = HandSlot{};
  EXPECT_FALSE(DropOn(9, 8, 2));  // an empty slot
  EXPECT_EQ(z.LettersOnDesk, 1);
  EXPECT_TRUE(port.Messages().empty());
}

// The right press on the laid letter starts the marking. From then on a drop on the desk and one
// back to the hand each give the message once and move nothing, so the cells being marked can't
// change underneath the word.
TEST_F(LayingTest, DropsWhileMarkingAreRefusedWithAMessage) {
  ASSERT_TRUE(DropOn(8, 8, 1));
  Press(8, 8);
  ASSERT_TRUE(z.FlagBeginSelect);
  port.calls.clear();
  EXPECT_FALSE(DropOn(9, 8, 2));
  TakeBack(8, 8, 1);
  EXPECT_EQ(port.Messages(), (std::vector<std::string>{"You are begin selecting word !",
                                                       "You are begin selecting word !"}));
  EXPECT_EQ(At(8, 8).caption, "A");
  // Reordering the hand still works.
  HandDrop(z, 1, 1, DragSource::FromHand(1, 2));
  // Slot 1 was empty, as its A lies on the desk, so B can move there from slot 2.
  EXPECT_EQ(z.letter1[1].letter, "B");
  EXPECT_EQ(z.letter1[2].letter, "");
}

// The value and the visible tile travel with the letter. A full slot refuses the drop; the two
// tiles do not change places.
TEST_F(LayingTest, ReorderMovesATileToAnEmptySlotOnly) {
  z.letter1[7] = HandSlot{};
  HandDrop(z, 1, 7, DragSource::FromHand(1, 2));
  EXPECT_EQ(z.letter1[7].letter, "B");
  EXPECT_EQ(z.letter1[7].value, "3");
  EXPECT_TRUE(z.letter1[7].tileVisible);
  EXPECT_EQ(z.letter1[2].letter, "");
  EXPECT_FALSE(z.letter1[2].tileVisible);
  HandDrop(z, 1, 3, DragSource::FromHand(1, 7));  // slot 3 is full
  EXPECT_EQ(z.letter1[3].letter, "C");
  EXPECT_EQ(z.letter1[7].letter, "B");
}

// A star on the desk has an entry in two parallel arrays: its cell index as text and its chosen
// letter. An empty coordinate marks a free entry, so with entry 0 taken the new star gets entry 1,
// its letter still blank. Taking the tile back must free the entry again.
TEST_F(LayingTest, ALaidStarTakesTheFirstFreeSlotAndGoesBackWithTheTile) {
  GiveHand(1, "A**");
  z.ArrOfStarCoordinates[0] = "7";  // a star already on the desk
  ASSERT_TRUE(DropOn(8, 8, 2));
  EXPECT_EQ(z.ArrOfStarCoordinates[1], std::to_string(kCentreIndex));
  EXPECT_EQ(z.ArrOfStarValues[1], "");
  TakeBack(8, 8, 2);
  EXPECT_EQ(z.letter1[2].letter, "*");
  EXPECT_EQ(z.ArrOfStarCoordinates[1], "");
  EXPECT_EQ(z.LettersOnDesk, 0);
}

// An Old star at (8,8) standing for A; the hand holds an A.
class StarReturnTest : public LayingTest {
 protected:
  // The desk is set up after the base has started the game. The star is put there directly and not
  // through Lay, so its array entry and its drag flag are filled in by hand; the entry is what
  // ties the cell to the letter A. The eighth string is row 8, with the star in eighth place.
  void SetUp() override {
    LayingTest::SetUp();
    SetDesk({"", "", "", "", "", "", "", ".......*......."});
    z.ArrOfStarCoordinates[0] = std::to_string(kCentreIndex);
    z.ArrOfStarValues[0] = "A";
    z.Label1[kCentreIndex].draggable = true;
    z.FlagMostFirstMove = false;
  }
  void ReturnTo(int slot) { HandDrop(z, 1, slot, DragSource::FromCell(kCentreIndex)); }
};

// The exchange works in one direction only, from the desk to the hand. A letter dropped the other
// way leaves both tiles in place.
TEST_F(StarReturnTest, DroppingTheLetterOnTheStarOnlyHints) {
  EXPECT_FALSE(DropOn(8, 8, 1));
  EXPECT_EQ(port.Messages(), (std::vector<std::string>{"Just move star to you letter"}));
  EXPECT_EQ(At(8, 8).caption, "*");
  EXPECT_EQ(z.letter1[1].letter, "A");
}

// The letter and the star change places and the player earns the value of the letter: 10 + 1 = 11.
// The cell becomes fixed, the slot keeps a visible tile without a value, and the star's array
// entry is freed.
TEST_F(StarReturnTest, TheStarOnItsLetterSwapsAndScores) {
  z.ScorePlayer1 = 10;
  ReturnTo(1);
  EXPECT_EQ(At(8, 8).caption, "A");
  EXPECT_EQ(At(8, 8).State(), CellState::Old);
  EXPECT_FALSE(At(8, 8).draggable);
  EXPECT_EQ(z.letter1[1].letter, "*");
  EXPECT_EQ(z.letter1[1].value, "");
  EXPECT_TRUE(z.letter1[1].tileVisible);
  EXPECT_EQ(z.ArrOfStarCoordinates[0], "");
  EXPECT_EQ(z.ArrOfStarValues[0], "");
  EXPECT_EQ(z.ScorePlayer1, 11);
  EXPECT_EQ(z.txtWords, "\r\n> 'a' (+1pts.)::pl1");
  EXPECT_TRUE(z.FlagFirstMove);  // not a letter of a move
}

// The star lands in slot 7, where it was dropped, but the A has to be found elsewhere in the hand,
// here in slot 1, which ends up empty.
TEST_F(StarReturnTest, TheStarToAnEmptySlotTakesTheLetterFromTheHand) {
  z.letter1[7] = HandSlot{};
  ReturnTo(7);
  EXPECT_EQ(z.letter1[7].letter, "*");
  EXPECT_EQ(z.letter1[1].letter, "");
  EXPECT_FALSE(z.letter1[1].tileVisible);
  EXPECT_EQ(At(8, 8).caption, "A");
  EXPECT_EQ(z.ScorePlayer1, 1);
}

TEST_F(StarReturnTest, WithoutItsLetterInTheHandTheStarStays) {
  // Six letters without an A leave slot 7 empty, so both ways of returning the star are tried and
  // both must fail.
  GiveHand(1, "BCDEFG");
  ReturnTo(2);  // another letter
  ReturnTo(7);  // an empty slot
  EXPECT_EQ(At(8, 8).caption, "*");
  EXPECT_EQ(z.ArrOfStarValues[0], "A");
  EXPECT_EQ(z.ScorePlayer1, 0);
  EXPECT_EQ(z.txtWords, "");
}

// The exchange happens in the middle of a move: two letters lie in row 3, and their count and
// direction must not be touched by a tile that is not part of the move.
TEST_F(StarReturnTest, ReturningLeavesTheLettersOfTheMoveAlone) {
  ASSERT_TRUE(DropOn(3, 3, 2));
  ASSERT_TRUE(DropOn(4, 3, 3));
  ReturnTo(1);
  EXPECT_EQ(z.LettersOnDesk, 2);
  EXPECT_TRUE(z.FlagGorizontal);
  EXPECT_FALSE(z.FlagVertical);
  EXPECT_FALSE(z.FlagFirstMove);
}

// Player 2 holds the A needed, so the turn alone is what refuses the exchange.
TEST_F(StarReturnTest, OnlyTheActivePlayerSwapsOntoALetter) {
  GiveHand(2, "AHIJKLM");
  HandDrop(z, 2, 1, DragSource::FromCell(kCentreIndex));
  EXPECT_EQ(At(8, 8).caption, "*");
  EXPECT_EQ(z.letter2[1].letter, "A");
}

// Neither a letter of the move nor a star goes to the other player's hand.
TEST_F(StarReturnTest, NothingFromTheDeskGoesToTheHandOfThePlayerNotToMove) {
  // Player 2 gets an A and an empty slot 7, everything a return would need, so a refusal can't
  // come from the hand.
  GiveHand(2, "AHIJKL");
  ASSERT_TRUE(DropOn(3, 3, 2));
  HandDrop(z, 2, 7, DragSource::FromCell(CellIndex(3, 3)));
  HandDrop(z, 2, 7, DragSource::FromCell(kCentreIndex));
  EXPECT_EQ(At(3, 3).caption, "B");
  EXPECT_EQ(z.LettersOnDesk, 1);
  EXPECT_EQ(At(8, 8).caption, "*");
  EXPECT_EQ(z.ArrOfStarValues[0], "A");
  EXPECT_EQ(z.letter2[7].letter, "");
  EXPECT_EQ(z.letter2[1].letter, "A");
  EXPECT_EQ(z.ScorePlayer2, 0);
  EXPECT_EQ(z.txtWords, "");
  // The player to move still takes both back.
  TakeBack(3, 3, 2);
  // B is back in slot 2, so another slot is emptied to receive the star.
  z.letter1[7] = HandSlot{};
  ReturnTo(7);
  EXPECT_EQ(z.letter1[2].letter, "B");
  EXPECT_EQ(z.letter1[7].letter, "*");
  EXPECT_EQ(z.ScorePlayer1, 1);
}

// The S was on the desk before the move; C, A and the star are laid after it, and S and C are
// marked. The double click must return the three New tiles, drop the marking of the S but leave it
// on the desk, free the star's entry and close the chooser.
TEST_F(LayingTest, DoubleClickOnAnEmptyCellTakesTheWholeMoveBack) {
  SetDesk({"", "", "", "", "", "", "", "......S........"});
  GiveHand(1, "CA*");
  ASSERT_TRUE(Drop('C', 8, 8));
  ASSERT_TRUE(Drop('A', 9, 8));
  ASSERT_TRUE(Drop('*', 10, 8));
  Press(7, 8);
  Press(8, 8);
  ASSERT_TRUE(At(7, 8).selected);
  z.frmSelectLetter.Visible = true;  // as if the chooser were open
  port.calls.clear();
  Label1_DblClick(z, CellIndex(1, 1));
  // The order shows that each tile went back to a slot in its old sequence.
  EXPECT_EQ(HandLetters(1), "CA*");
  for (int x = 8; x <= 10; ++x) EXPECT_EQ(At(x, 8).State(), CellState::Empty);
  EXPECT_FALSE(At(7, 8).selected);
  EXPECT_EQ(At(7, 8).State(), CellState::Old);
  EXPECT_EQ(z.ArrOfStarCoordinates[0], "");
  EXPECT_FALSE(z.frmSelectLetter.Visible);
  EXPECT_TRUE(z.FlagFirstMove);
  EXPECT_FALSE(z.FlagBeginSelect);
  EXPECT_TRUE(z.FlagFinStayWord);
  EXPECT_EQ(z.SelectedWord, "");
  // The bounds return to the full width of the desk, 1 to 15.
  EXPECT_EQ(z.FinBeginWord, 1);
  EXPECT_EQ(z.FinEndWord, 15);
  EXPECT_EQ(z.lblComment, "");
  EXPECT_EQ(z.lblCommentColor, kTakeBackColour);
  // One sound is played for each of the three tiles returned.
  EXPECT_EQ(port.CallsStartingWith("PlaySound|sounds\\sound7_1.wav|0").size(), 3u);
  EXPECT_EQ(z.cellDragIcon[CellIndex(7, 8)], DragIcon::Tile);
}

// With no move under way neither the empty cell nor the Old letter reacts, and not even a sound is
// recorded.
TEST_F(LayingTest, DoubleClickWithoutALetterOfTheMoveDoesNothing) {
  SetDesk({"", "", "", "", "", "", "", "......S........"});
  Label1_DblClick(z, CellIndex(1, 1));
  Label1_DblClick(z, CellIndex(7, 8));  // a right press: no letter of a move
  EXPECT_FALSE(At(7, 8).selected);
  EXPECT_EQ(HandLetters(1), "ABCDEFG");
  EXPECT_TRUE(port.calls.empty());
}

// A pick needs both the exchange flag and the turn. The letter returns to the heap at once, so the
// count of A, at index 1, grows by one.
TEST_F(LayingTest, ExchangePickWorksOnlyForTheActivePlayerWhileExchanging) {
  ExchangePick(z, 1, 1);
  EXPECT_EQ(z.letter1[1].letter, "A");
  z.FlagBeginChange = true;
  const int heapA = z.HeapEng[1];
  ExchangePick(z, 2, 1);
  EXPECT_EQ(z.letter2[1].letter, "H");
  ExchangePick(z, 1, 1);
  EXPECT_EQ(z.letter1[1].letter, "");
  EXPECT_FALSE(z.letter1[1].tileVisible);
  EXPECT_EQ(z.HeapEng[1], heapA + 1);
  EXPECT_NE(IndexOf("PlaySound|sounds\\sound1.wav|0"), -1);
}

TEST_F(LayingTest, PlayerTwosTilesFollowTheirLettersOnlyInATwoPlayerGame) {
  for (const GameMode mode : {GameMode::OnePlayer, GameMode::TwoPlayers}) {
    z.FlagGameMode = mode;
    z.letter2[1].letter = "Q";
    // The flag starts as false, so a true value in the two-player round can only come from
    // SlotChanged.
    z.letter2[1].draggable = false;
    SlotChanged(z, 2, 1);
    EXPECT_EQ(z.letter2[1].draggable, mode == GameMode::TwoPlayers);
  }
}

TEST_F(LayingTest, LetterInfoShowsTheStarsLetterAndItsValue) {
  SetDesk({"", "", "", "", "", "", "", ".......*Q......"});
  // Entry 2 is used while 0 and 1 are free, so the star has to be found by its coordinate and not
  // by taking the first entry.
  z.ArrOfStarCoordinates[2] = std::to_string(kCentreIndex);
  z.ArrOfStarValues[2] = "K";
  LetterInfoCell(z, z, z.ui, kCentreIndex);
  EXPECT_EQ(z.letterCaption, "*");
  EXPECT_TRUE(z.LetterOfStarVisible);
  EXPECT_EQ(z.LetterOfStarCaption, "K");
  // The value shown is that of the K the star stands for, not of the star.
  EXPECT_EQ(z.lettervalueCaption, "5");
  LetterInfoCell(z, z, z.ui, CellIndex(9, 8));
  // Moving on to a plain letter must hide the K left from the star before.
  EXPECT_FALSE(z.LetterOfStarVisible);
  EXPECT_EQ(z.lettervalueCaption, "10");
  LetterInfoSlot(z, z, z.ui, 1, 2);
  EXPECT_EQ(z.letterCaption, "B");
  EXPECT_EQ(z.lettervalueCaption, "3");
  EXPECT_TRUE(z.FlagLetterInfoShown);
  HideLetterInfo(z, z, z.ui);
  EXPECT_FALSE(z.FlagLetterInfoShown);
}

}  // namespace
}  // namespace zarvek::testing

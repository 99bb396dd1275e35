// A move applied to a position and taken back again.
#include "core/model/position.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/game_fixture.h"

namespace zarvek::testing {
namespace {

// Everything a move may touch, as one text.
std::string PositionText(const Position& p) {
  // The undo test sees only what is written here, so a field that ApplyMove starts to change must
  // be added too, or a faulty undo of it goes unnoticed.
  std::ostringstream out;
  for (const Cell& c : p.Label1) out << c.caption << c.foreColor << ';';
  // Desk coordinates and hand slots count from 1, while the star arrays below count from 0.
  for (int x = 1; x <= kDeskSize; ++x) {
    for (int y = 1; y <= kDeskSize; ++y) out << p.ArrDesk[x][y] << ',';
  }
  for (const Hand* hand : {&p.letter1, &p.letter2}) {
    for (int s = 1; s <= kHandSlots; ++s) out << (*hand)[s].letter << (*hand)[s].value << '/';
  }
  for (int s = 0; s < kStars; ++s) out << p.ArrOfStarValues[s] << p.ArrOfStarCoordinates[s] << '|';
  out << p.ScorePlayer1 << ' ' << p.ScorePlayer2 << ' ' << p.WordNumber << ' '
      << p.FlagMostFirstMove << ' ' << p.txtWords;
  return out.str();
}

// The only letter on the desk is an A at column 8, row 8, and one word is already logged, so the
// next entry must carry number 2.
class PositionTest : public GameTest {
 protected:
  PositionTest() {
    SetDesk({"...............", "...............", "...............", "...............",
             "...............", "...............", "...............", ".......A......."});
    CreateArrDesk(z);
    z.FlagMostFirstMove = false;
    z.WordNumber = 2;
    z.txtWords = "\r\n1) a 1";
  }
};

// CAT runs along row 8 from column 7 to 9. The A already lies there, so only C and T leave the
// hand, from slots 4 and 3. The 5 points come from the move itself.
TEST_F(PositionTest, ApplyLaysTheHandsLettersAndStarsScoresAndLogs) {
  SetHand(2, "Q*TC");
  Position p = z;
  const Move move{"CAT", false, 8, 7, 9, "CAT", 5};
  ApplyMove(p, 2, move);
  EXPECT_EQ(p.Label1[CellIndex(7, 8)].caption, "C");
  EXPECT_EQ(p.Label1[CellIndex(9, 8)].State(), CellState::Old);
  EXPECT_EQ(p.ArrDesk[9][8], "T");
  EXPECT_EQ(p.letter2[4].letter, "");  // C
  EXPECT_EQ(p.letter2[3].letter, "");  // T
  EXPECT_EQ(p.letter2[2].letter, "*");
  EXPECT_EQ(p.ScorePlayer2, 5);
  EXPECT_EQ(p.txtWords, "\r\n1) a 1\r\n2) cat 5");
  EXPECT_EQ(p.WordNumber, 3);

  // Down from the T: the star stands for the A and keeps its letter.
  ApplyMove(p, 2, Move{"TAX", true, 9, 8, 10, "T*X", 0});
  EXPECT_EQ(p.Label1[CellIndex(9, 9)].caption, "*");
  EXPECT_EQ(p.ArrDesk[9][9], "A");
  EXPECT_EQ(p.ArrOfStarValues[0], "A");
  EXPECT_EQ(p.ArrOfStarCoordinates[0], std::to_string(CellIndex(9, 9)));
  EXPECT_EQ(p.letter2[2].letter, "");
  EXPECT_EQ(p.Label1[CellIndex(9, 10)].caption, "X");  // not in the hand, laid all the same
}

// Star entry 0 is taken before the move, so undoing the star case must drop the new star and still
// keep this one.
TEST_F(PositionTest, UndoRestoresThePositionExactly) {
  SetHand(1, "*CTQ");
  z.ArrOfStarCoordinates[0] = "3";
  z.ArrOfStarValues[0] = "E";
  const Position before = z;
  const struct {
    const char* name;
    Move move;
  } cases[] = {
      {"across", Move{"CAT", false, 8, 7, 9, "CAT", 5}},
      {"down, with a star", Move{"CAT", true, 8, 7, 9, "*AT", 3}},
      {"first of the span on the desk", Move{"AT", false, 8, 8, 9, "AT", 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Position p = before;
    const MoveUndo undo = ApplyMove(p, 1, c.move);
    // Without this check an ApplyMove that changed nothing would pass the comparison after the
    // undo.
    EXPECT_NE(PositionText(p), PositionText(before));
    UndoMove(p, 1, c.move, undo);
    EXPECT_EQ(PositionText(p), PositionText(before));
  }
}

}  // namespace
}  // namespace zarvek::testing

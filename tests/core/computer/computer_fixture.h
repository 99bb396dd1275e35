// A game over the recording port with a dictionary of the test's own words,
// for the computer player's tests. Records, in the painted mode, every
// candidate the search puts on the desk.
#pragma once

#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace zarvek::testing {

class ComputerTest : public GameTest {
 protected:
  ComputerTest();

  // The dictionary: one quoted word a line, in this order.
  void UseWords(const std::vector<std::string>& words);
  // The game's first word is on the desk already.
  void MidGame();
  // Cells (x, y) of the desk that are selected / hold a given caption.
  int SelectedCells(Rgb background) const;

  // "H8:6-9" (row 8, columns 6..9) or "V8:6-9" (column 8, rows 6..9): each
  // candidate the painted search showed, in order.
  std::vector<std::string> painted;
  TempDir dir;
};

}  // namespace zarvek::testing

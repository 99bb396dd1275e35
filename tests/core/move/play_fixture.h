// A game of two players over the recording port, with a small dictionary in
// a temp folder and helpers that act as the mouse would: drops, right
// presses and menu clicks.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/move/move_state.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace zarvek::testing {

class PlayTest : public GameTest {
 protected:
  PlayTest();

  // Writes the dictionary, one word a line.
  void Dictionary(std::initializer_list<const char*> words);
  // Starts a two-player game and gives the hands these letters.
  void StartTwoPlayers(const std::string& hand1, const std::string& hand2);
  // Fills the hand as the game would: values and drag for the active player.
  void GiveHand(int player, const std::string& letters);
  // Leaves only these tiles in the heap ("EEX": two E and one X).
  void HeapOf(const std::string& tiles);
  // The heap holds the whole bag less both hands, as a game record counts it.
  void HeapOfTheRest();
  // Drops the first tile `letter` of the active hand on (x, y).
  bool Drop(char letter, int x, int y);
  // Drops the letters of `word` from (x, y) on, rightwards or downwards.
  void DropWord(const std::string& word, int x, int y, bool horizontal);
  // A right press on (x, y).
  void Press(int x, int y);
  // Right presses on every cell of (x, y) .. and one more on the last.
  void SelectAndSubmit(int x, int y, int length, bool horizontal);
  int Slot(int player, char letter) const;
  std::string HandLetters(int player) const;
  const Cell& At(int x, int y) const { return z.Label1[CellIndex(x, y)]; }
  // Index of the first recorded call equal to `call`, or -1.
  int IndexOf(const std::string& call) const;
  bool Shown(const std::string& text) const;

  TempDir dir;
};

}  // namespace zarvek::testing

// What the keyboard adds to the game: the menu highlight, the desk cursor
// with the direction of a move that has not chosen one, the letters the keys
// laid (for Backspace) and the hint's outlined cells. The shell draws the
// highlight, the cursor and the outline from these fields.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/model/desk.h"
#include "core/model/menu_items.h"

namespace zarvek {

// Where the arrow keys act during a game: on the desk or on the in-game panel.
enum class KeyFocus { Desk, Panel };

struct KeyLaidTile {
  int cell = 0;
  int slot = 0;  // the hand slot it came from
};

struct KeyState {
  // The highlighted item of the panel in place (index into its items, -1
  // while none is shown); it belongs to the main menu or the in-game panel.
  int menuHighlight = -1;
  bool menuHighlightMain = true;
  // An item the keys asked to run; the shell clicks it, so that it runs
  // exactly what a mouse click runs.
  std::optional<MenuItem> menuRun;
  KeyFocus keyFocus = KeyFocus::Desk;

  int cursorCell = kCentreIndex;
  bool cursorShown = false;
  // Typing left the frame where it is (on the last letter at the desk's edge).
  bool frameLeftByTyping = false;
  // Shift+arrows: the cells cut off the end of the run Return marks, and
  // whether that span is outlined.
  int markTrim = 0;
  bool markSpanShown = false;
  // The direction for an undecided move (Tab toggles it).
  bool keyVertical = false;
  std::vector<KeyLaidTile> keyLaid;
  // The letter typed for a star laid by key, offered when the chooser opens.
  std::map<int, std::string> keyStarLetter;
  // Marking stopped at a star whose letter the chooser asks for.
  bool keyMarkingPaused = false;
  int chooserHighlight = -1;

  // The hint's word on the desk; a new hint gets a new serial.
  std::vector<int> hintCells;
  int hintSerial = 0;
  // Reviewing a game: each step outlines the best word (hintCells) and the
  // word that was played from there.
  bool reviewing = false;
  std::vector<int> reviewPlayedCells;
};

// A turn begins on the desk with nothing of the last move's keys, whatever
// the keys did before (the turn may have been passed from the panel). True
// when the panel's highlight or the hint was shown and is gone now.
// The frame moved or the letters changed: Return marks the whole run again.
inline void ForgetMarkSpan(KeyState& k) {
  k.markTrim = 0;
  k.markSpanShown = false;
}

inline bool StartKeyTurn(KeyState& k) {
  const bool shown =
      (k.menuHighlight >= 0 && !k.menuHighlightMain) || !k.hintCells.empty() || k.markSpanShown;
  ForgetMarkSpan(k);
  k.keyFocus = KeyFocus::Desk;
  if (!k.menuHighlightMain) k.menuHighlight = -1;
  k.keyLaid.clear();
  k.keyStarLetter.clear();
  k.keyMarkingPaused = false;
  k.chooserHighlight = -1;
  k.hintCells.clear();
  return shown;
}

// A new or loaded game: the frame waits on the centre, laying across.
inline void StartKeyGame(KeyState& k) {
  StartKeyTurn(k);
  k.cursorCell = kCentreIndex;
  k.cursorShown = false;
  k.keyVertical = false;
}

}  // namespace zarvek

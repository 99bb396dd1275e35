// State of the player's move that is not part of the desk: the marked word,
// the letter chooser, the letter-info labels, the drag pictures and the
// enabled state of the main window and the side panels. The shell draws the
// chooser, labels and drag pictures from these fields.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/model/desk.h"
#include "core/model/hands.h"
#include "core/model/menu_items.h"
#include "core/types.h"

namespace zarvek {

inline constexpr int kChooserCells = 32;

// The picture a drag shows: the tile, or the stop sign while a word is marked.
enum class DragIcon { Tile, Stop };

// Where a dragged tile comes from.
struct DragSource {
  enum class Kind { None, Hand, Cell };
  Kind kind = Kind::None;
  int player = 0;  // Hand: 1 or 2
  int slot = 0;    // Hand: 1..7
  int cell = 0;    // Cell: 0..224

  static DragSource FromHand(int player, int slot) { return {Kind::Hand, player, slot, 0}; }
  static DragSource FromCell(int cell) { return {Kind::Cell, 0, 0, cell}; }
};

// One letter cell lblSelLetter(j) of the chooser; positions in twips.
struct ChooserCell {
  std::string caption;
  Rgb foreColor = kWhite;
  int Left = 0;
  int Top = 0;
};

// The chooser panel frmSelectLetter; positions in twips inside the bottom strip.
struct ChooserState {
  bool Visible = false;
  int Top = 1200;
  int Left = 1000;
  int Width = 3360;
  int Height = 1080;
  std::array<ChooserCell, kChooserCells> lblSelLetter{};
  bool imgLamp1Visible = false;
  bool imgLamp2Visible = true;
};

struct MoveState {
  std::string SelectedWord;   // the marked word, lower case
  int ChooserStarCell = 0;    // the star the chooser chooses a letter for
  std::string AddWordAnswer;  // the last answer to the add-word question

  ChooserState frmSelectLetter;

  // The enlarged-letter labels (their visibility is FlagLetterInfoShown).
  std::string letterCaption;
  std::string lettervalueCaption;
  std::string LetterOfStarCaption;
  bool LetterOfStarVisible = false;

  // Drag pictures of the desk cells and of the hand slots (index 1..7).
  std::array<DragIcon, kCells> cellDragIcon{};
  std::array<DragIcon, kHandSlots + 1> letter1DragIcon{};
  std::array<DragIcon, kHandSlots + 1> letter2DragIcon{};

  // Text colours of menu items that pulse (lblChange while exchanging); an
  // item never pulsed keeps its own.
  MenuItemArray<std::optional<Rgb>> labelForeColor;

  bool frmZarvekEnabled = true;    // input reaches the main window
  bool frmAddPanelEnabled = true;  // the side panel with "Exit this game"
  bool MenuPanelShown = true;      // frmMenu at Left 0; out of sight during a game
  // Leaving was asked for while the game took no input; the question is
  // asked at the next yield point.
  bool ExitRequested = false;
};

}  // namespace zarvek

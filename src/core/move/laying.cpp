// Drops keep the letters of one move on the row or column of its first
// letter; whether they touch is left to selection and acceptance. A refused
// drop changes nothing but xLetter/yLetter and, on the begin cell, the
// direction.
#include "core/move/laying.h"
#include "core/model/game_record.h"
#include "core/model/position_notice.h"
#include "core/model/word_list.h"

#include <algorithm>

#include "core/model/cp1251.h"
#include "core/model/heap.h"
#include "core/move/chooser.h"
#include "core/move/selection.h"
#include "core/net/net_game.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr Sound kLaySound = Sound::sound2_1;

// Leaves draggable alone; SlotChanged settles that from the letter, so callers must run it
// afterwards.
void EmptySlot(HandSlot& slot) {
  slot.letter.clear();
  slot.value.clear();
  slot.tileVisible = false;
}

void FillSlot(Zarvek& z, int player, int slot, const std::string& letter) {
  HandSlot& target = HandOf(z, player)[slot];
  target.letter = letter;
  target.value = ValueOfLetter(z, letter, false);
  target.tileVisible = true;
  // Comes last because SlotChanged reads the new letter to decide whether the tile can be dragged.
  SlotChanged(z, player, slot);
}

void EmptySlotOf(Zarvek& z, int player, int slot) {
  EmptySlot(HandOf(z, player)[slot]);
  SlotChanged(z, player, slot);
}

// Empty coordinates are what mark an entry as free for RecordLaidStar. A negative k, for a cell
// without an entry, is ignored.
void FreeStarSlot(DeskState& d, int k) {
  if (k < 0) return;
  d.ArrOfStarValues[k].clear();
  d.ArrOfStarCoordinates[k].clear();
}

// Returns the lowest matching slot, or 0 for none, which is no valid slot as they count from 1.
// Searching for an empty string finds the first empty slot.
int FirstSlotHolding(const Hand& hand, const std::string& letter) {
  for (int t = 1; t <= kHandSlots; ++t) {
    if (hand[t].letter == letter) return t;
  }
  return 0;
}

// A lay: the first letter opens the move, every later one
// must keep to its row or column.
bool PlaceInMove(DeskState& d, int x, int y) {
  // Both direction flags true means the direction is still open. After a first letter at (5, 7), a
  // second at (8, 7) clears FlagVertical, makes the extent 5 to 8 and the count 2; from then on
  // (5, 9) is refused, because a column is no longer allowed.
  if (d.FlagFirstMove) {
    d.BeginWordX = d.EndWordX = x;
    d.BeginWordY = d.EndWordY = y;
    d.FlagGorizontal = d.FlagVertical = true;
    d.FlagFirstMove = false;
    d.LettersOnDesk = 1;
    return true;
  }
  if (x == d.BeginWordX && y == d.BeginWordY) {
    d.FlagGorizontal = d.FlagVertical = true;
    return false;
  }
  if (x != d.BeginWordX && y == d.BeginWordY && d.FlagGorizontal) {
    d.FlagVertical = false;
    // The new letter may lie on either side of the earlier ones, so whichever end it passes moves
    // out to it.
    d.BeginWordX = std::min(d.BeginWordX, x);
    d.EndWordX = std::max(d.EndWordX, x);
    ++d.LettersOnDesk;
    return true;
  }
  if (y != d.BeginWordY && x == d.BeginWordX && d.FlagVertical) {
    d.FlagGorizontal = false;
    d.BeginWordY = std::min(d.BeginWordY, y);
    d.EndWordY = std::max(d.EndWordY, y);
    ++d.LettersOnDesk;
    return true;
  }
  return false;
}

// The cell index is kept as decimal text in the first free entry. Only the place is recorded here;
// the letter the star stands for is filled in when the player picks it in the chooser.
void RecordLaidStar(DeskState& d, int cell) {
  for (int k = 0; k < kStars; ++k) {
    if (d.ArrOfStarCoordinates[k].empty()) {
      d.ArrOfStarCoordinates[k] = std::to_string(cell);
      return;
    }
  }
}

// The refusals come first, and the hand slot is emptied only once PlaceInMove has accepted the
// cell, so a refused tile stays in the hand.
bool LayTile(Zarvek& z, int i, const DragSource& src) {
  Cell& cell = z.Label1[i];
  const std::string letter = DraggedLetter(z, src);
  if (z.FlagBeginSelect) ShowMessage(z, z.StrBeginSelecting, kRed);
  if (!cell.caption.empty() || z.FlagBeginSelect) {
    // Dropping onto a star the very letter it stands for lays nothing but shows the hint about
    // moving stars. Case is ignored in the comparison.
    const int k = cell.IsStar() ? StarSlotOf(z, i) : -1;
    if (k >= 0 && !letter.empty() && UpperCase1251(z.ArrOfStarValues[k]) == UpperCase1251(letter)) {
      ShowMessage(z, z.StrMoveStarHint, kCyan);
    }
    return false;
  }
  if (letter.empty() || src.kind == DragSource::Kind::None) return false;
  // A tile already on the desk cannot move to another cell. An Old star gets the hint, since it
  // can still be exchanged by dragging it to the hand.
  if (src.kind == DragSource::Kind::Cell) {
    const Cell& from = z.Label1[src.cell];
    if (from.IsStar() && from.State() == CellState::Old) ShowMessage(z, z.StrMoveStarHint, kCyan);
    return false;
  }
  const int x = CellX(i);
  const int y = CellY(i);
  z.xLetter = x;
  z.yLetter = y;
  if (!PlaceInMove(z, x, y)) return false;
  if (letter == "*") RecordLaidStar(z, i);

  cell.caption = letter;
  // Cyan text is what marks the letter as New, that is, as part of the current move; taking back
  // and measuring the extent both find the move's letters by that state.
  cell.foreColor = kCyan;
  cell.draggable = true;
  CellChanged(z, i);
  // The letter was copied at the top of the function, so emptying its slot now cannot lose it.
  EmptySlotOf(z, src.player, src.slot);
  Hand& active = HandOf(z, z.ActivePlayer);
  for (int s = 1; s <= kHandSlots; ++s) {
    if (active[s].letter.empty()) active[s].value.clear();
  }
  z.ui.Refresh(View::Desk);
  z.ui.Refresh(View::Hands);
  MysndPlaySound(z, kLaySound, 0, z.FlagPlaySound);
  z.FlagFinStayWord = false;
  return true;
}

// The two slots must differ: the source is emptied last, which would wipe the tile if it were also
// the target. DropOnSlot checks this and that the target is empty.
void ReorderSlots(Zarvek& z, int player, int from, int to) {
  Hand& hand = HandOf(z, player);
  hand[to].letter = hand[from].letter;
  hand[to].value = hand[from].value;
  hand[to].tileVisible = true;
  SlotChanged(z, player, to);
  EmptySlotOf(z, player, from);
  z.ui.Refresh(View::Hands);
  MysndPlaySound(z, kLaySound, 0, z.FlagPlaySound);
}

// An Old star goes back to the hand for the letter it stands for; the desk
// keeps the letter and the player earns its value.
void ReturnStar(Zarvek& z, int player, int s, int t, int cell, int k) {
  // Copied before FreeStarSlot clears the entry, because the desk, the points and the word list
  // all need the letter.
  const std::string letter = k >= 0 ? z.ArrOfStarValues[k] : "";
  // The record is started before the desk and the hand change; its points are added once they are
  // known.
  RecordedTurn record = StarBackTurn(z, player, cell, letter);
  Cell& desk = z.Label1[cell];
  desk.caption = letter;
  desk.draggable = false;
  CellChanged(z, cell);
  // The hand gives up slot t, which holds the letter, and the star goes into slot s. With the
  // letter in slot 5 and the star dropped on empty slot 3, slot 5 is emptied and slot 3 gets the
  // star. If the star was dropped on the letter itself, t equals s and FillSlot simply overwrites
  // it.
  if (t > 0 && t != s) EmptySlotOf(z, player, t);
  FillSlot(z, player, s, "*");
  UpdateEmptyLetters(z);
  FreeStarSlot(z, k);
  const int points = LetterPoints(z, letter);
  // A null score pointer skips the addition, but the turn is still recorded.
  if (int* score = PlayerScore(z, player)) *score += points;
  z.ui.Refresh(View::Players);
  record.points = points;
  RecordTurn(z, std::move(record));
  AddToWordList(z, StarEntry(letter, points, z.ActivePlayer));
}

// Whether a tile dragged off the desk may go back into empty slot s.
bool MayTakeBack(const DeskState& d, const Hand& hand, int s, const Cell& from, int k) {
  // The slot must be empty, and a marked cell stays where it is until its marking is undone.
  if (!hand[s].letter.empty() || from.caption.empty() || from.selected) return false;
  // An ordinary letter can come back only while it belongs to the current move. A star needs the
  // letter it stands for somewhere in this hand, unless no letter is recorded for it.
  if (!from.IsStar()) return from.State() == CellState::New;
  const std::string letter = k >= 0 ? d.ArrOfStarValues[k] : "";
  return letter.empty() || FirstSlotHolding(hand, letter) > 0;
}

// The move's extent follows its letters, so that a tile taken back from an
// end leaves no empty cell inside it for the marking to cross.
void FitMoveExtent(DeskState& d) {
  // The start values lie outside the desk on the opposite sides, so the first New letter sets all
  // four ends. With New letters left at columns 5 and 6 after the one at 8 was taken back, the
  // extent shrinks from 5 to 8 to 5 to 6.
  int x1 = kDeskSize + 1, y1 = kDeskSize + 1, x2 = 0, y2 = 0;
  for (int i = 0; i < kCells; ++i) {
    if (d.Label1[i].State() != CellState::New) continue;
    x1 = std::min(x1, CellX(i));
    y1 = std::min(y1, CellY(i));
    x2 = std::max(x2, CellX(i));
    y2 = std::max(y2, CellY(i));
  }
  // No New letter was found, so the old extent stays; otherwise the out-of-range start values
  // would be written into it.
  if (x2 == 0) return;
  d.BeginWordX = x1;
  d.BeginWordY = y1;
  d.EndWordX = x2;
  d.EndWordY = y2;
}

// The common ending of a drop that moved a tile off the desk.
void FinishTakeBack(Position& p, const Screen& screen, int player, int s, int cell,
                    bool letterOfMove) {
  HandOf(p, player)[s].tileVisible = true;
  Cell& desk = p.Label1[cell];
  desk.draggable = false;
  screen.ui.Refresh(View::Hands);
  MysndPlaySound(screen, kLaySound, 0, screen.playSound);
  // White text ends the cell's New state. This must happen before FitMoveExtent, which would
  // otherwise still count the cell.
  desk.foreColor = kWhite;
  desk.backColor = kButtonFace;
  desk.selected = false;
  screen.ui.Refresh(View::Desk);
  // An exchanged Old star was not laid in this move, so the letter count, extent and direction
  // must not change.
  if (!letterOfMove) return;
  --p.LettersOnDesk;
  FitMoveExtent(p);
  // One letter left fixes no direction, so both flags open again and the next tile may go along
  // the row or the column. With none left, the next lay starts a new move. With two or more, the
  // direction stands.
  if (p.LettersOnDesk == 1) {
    p.FlagFirstMove = false;
    p.FlagGorizontal = p.FlagVertical = true;
  } else if (p.LettersOnDesk <= 0) {
    p.FlagFirstMove = true;
    p.LettersOnDesk = 0;
    p.FlagGorizontal = p.FlagVertical = false;
  }
}

// Here k is the star's entry, or negative, and t is the hand slot holding the star's letter, or 0.
// An Old star dropped right on its letter is handled first, because MayTakeBack accepts only an
// empty slot; the other drops need that empty slot.
void DropFromDesk(Zarvek& z, int player, int s, int cellIndex, int k, int t) {
  Hand& hand = HandOf(z, player);
  Cell& from = z.Label1[cellIndex];
  const bool oldStar = from.IsStar() && from.State() == CellState::Old && !from.selected && k >= 0;
  if (player == z.ActivePlayer && oldStar && !z.ArrOfStarValues[k].empty() &&
      z.ArrOfStarValues[k] == hand[s].letter) {
    ReturnStar(z, player, s, s, cellIndex, k);
    FinishTakeBack(z, z.screen(), player, s, cellIndex, false);
    return;
  }
  // Only into the hand of the player to move: letters and points must not
  // pass to the other player.
  if (player != z.ActivePlayer || !MayTakeBack(z, hand, s, from, k)) return;
  if (from.IsStar() && from.State() == CellState::Old) {
    ReturnStar(z, player, s, t, cellIndex, k);
    FinishTakeBack(z, z.screen(), player, s, cellIndex, false);
    return;
  }
  // Taken before the caption is cleared. A New star goes back as a star, and its entry is freed so
  // that a later star can use it.
  const std::string letter = from.caption;
  if (from.IsStar()) FreeStarSlot(z, k);
  from.caption.clear();
  CellChanged(z, cellIndex);
  FillSlot(z, player, s, letter);
  FinishTakeBack(z, z.screen(), player, s, cellIndex, true);
}

void DropOnSlot(Zarvek& z, int player, int s, const DragSource& src) {
  Hand& hand = HandOf(z, player);
  const bool fromThisHand = src.kind == DragSource::Kind::Hand && src.player == player;
  // Stands before the marking check below, so tiles can be rearranged in the hand while a word is
  // being marked.
  if (fromThisHand && src.slot != s && hand[s].letter.empty() && !hand[src.slot].letter.empty()) {
    ReorderSlots(z, player, src.slot, s);
  }
  int k = -1;
  int t = 0;
  if (src.kind == DragSource::Kind::Cell && z.Label1[src.cell].IsStar()) {
    k = StarSlotOf(z, src.cell);
    t = FirstSlotHolding(hand, k >= 0 ? z.ArrOfStarValues[k] : "");
  }
  if (z.FlagBeginSelect) {
    ShowMessage(z, z.StrBeginSelecting, kRed);
    return;
  }
  // Hand to hand is a reorder only, done above.
  if (src.kind == DragSource::Kind::Cell) DropFromDesk(z, player, s, src.cell, k, t);
}

}  // namespace

// Any player number other than 2 gives the first hand. The result refers to the stored hand
// itself, so writes through it change the game.
Hand& HandOf(HandState& h, int player) {
  return player == 2 ? h.letter2 : h.letter1;
}

std::string DraggedLetter(const Position& p, const DragSource& src) {
  switch (src.kind) {
    case DragSource::Kind::Hand:
      return (src.player == 2 ? p.letter2 : p.letter1)[src.slot].letter;
    case DragSource::Kind::Cell:
      return p.Label1[src.cell].caption;
    case DragSource::Kind::None:
      break;
  }
  return "";
}

bool CanStartDrag(const Position& p, const DragSource& src) {
  switch (src.kind) {
    case DragSource::Kind::Hand: {
      const HandSlot& slot = (src.player == 2 ? p.letter2 : p.letter1)[src.slot];
      return slot.draggable && !slot.letter.empty();
    }
    case DragSource::Kind::Cell:
      return p.Label1[src.cell].draggable && !p.Label1[src.cell].caption.empty();
    case DragSource::Kind::None:
      break;
  }
  return false;
}

DragIcon DragIconOf(const MoveState& m, const DragSource& src) {
  if (src.kind == DragSource::Kind::Cell) return m.cellDragIcon[src.cell];
  if (src.kind == DragSource::Kind::Hand) {
    return (src.player == 2 ? m.letter2DragIcon : m.letter1DragIcon)[src.slot];
  }
  return DragIcon::Tile;
}

bool Lay(Zarvek& z, int cell, const DragSource& src) {
  if (NetRefusesLocalInput(z)) return false;
  bool laid = false;
  {
    // The block ends the batch before the statistics are shown.
    const PositionChangeBatch batch(z);
    laid = LayTile(z, cell, src);
  }
  z.ui.ShowStatistic();
  return laid;
}

void HandDrop(Zarvek& z, int player, int slot, const DragSource& src) {
  {
    const PositionChangeBatch batch(z);
    DropOnSlot(z, player, slot, src);
  }
  z.ui.ShowStatistic();
}

void Label1_DblClick(Zarvek& z, int cell) {
  if (NetRefusesLocalInput(z)) return;
  if (!z.Label1[cell].caption.empty() || z.LettersOnDesk <= 0) {
    // A press may submit the move, whose messages keep their own order.
    SelectionStep(z, cell, kRightButton);
    PositionChanged(z);
    return;
  }
  // Taking back reports a change for each cell and slot it touches, through CellChanged and
  // SlotChanged; the batch spans the whole operation.
  const PositionChangeBatch batch(z);
  DblClickOnEmptyCell(z);
  PositionChanged(z);
}

namespace {

// Taking the move back, for one cell: a New letter goes back to the hand.
void TakeBackCell(Zarvek& z, int i) {
  Cell& cell = z.Label1[i];
  cell.backColor = kButtonFace;
  if (cell.State() == CellState::New) {
    Hand& hand = HandOf(z, z.ActivePlayer);
    const int slot = FirstSlotHolding(hand, "");
    // The caption is read here and the star's entry looked up below before the cell is reset,
    // since the reset erases what both steps depend on.
    if (slot > 0) FillSlot(z, z.ActivePlayer, slot, cell.caption);
    if (cell.IsStar()) FreeStarSlot(z, StarSlotOf(z, i));
    cell = Cell{};
    CellChanged(z, i);
    MysndPlaySound(z, Sound::sound7_1, 1, z.FlagPlaySound);
  } else if (cell.State() == CellState::Old && cell.selected) {
    cell.selected = false;
  }
}

// Every letter of the move went back to the hand.
void ForgetTakenBackMove(DeskState& d, MoveState& m, ViewState& view) {
  ResetMoveExtent(d);
  d.LettersOnDesk = 0;
  d.FlagFinStayWord = true;
  // Makes the next PlaceInMove open a new move instead of holding its tile to the row or column of
  // the old one.
  d.FlagFirstMove = true;
  d.xLetter = d.yLetter = 0;
  m.SelectedWord.clear();
  view.lblWord.clear();
}

}  // namespace

void GiveTileDragIcons(MoveState& m, int activePlayer, const Screen& screen) {
  auto& hand = activePlayer == 2 ? m.letter2DragIcon : m.letter1DragIcon;
  for (int s = 1; s <= kHandSlots; ++s) {
    hand[s] = DragIcon::Tile;
    DoEvents(screen);
  }
  for (DragIcon& icon : m.cellDragIcon) {
    icon = DragIcon::Tile;
    DoEvents(screen);
  }
}

// Closes the chooser first, as the star it serves may be about to leave the desk. The word
// display, UpdateEmptyLetters, CreateArrDesk and the statistics follow once all cells and slots
// have their final contents.
void DblClickOnEmptyCell(Zarvek& z) {
  if (z.frmSelectLetter.Visible) {
    MysndPlaySound(z, Sound::sound6_1, 1, z.FlagPlaySound);
    // Ten positions, from 0 to 1080 in steps of 120.
    SlideSelectLetterDown(z.frmSelectLetter, z.screen(), 120, 1080);
  }
  ShowMessage(z, "", kTakeBackColour);
  for (int i = 0; i < kCells; ++i) TakeBackCell(z, i);
  z.ui.Refresh(View::Desk);
  ForgetTakenBackMove(z, z, z);
  txtWords_Change(z);
  GiveTileDragIcons(z, z.ActivePlayer, z.screen());
  UpdateEmptyLetters(z);
  CreateArrDesk(z);
  z.ui.ShowStatistic();
}

void ExchangePick(Zarvek& z, int player, int slot) {
  const HandSlot& tile = HandOf(z, player)[slot];
  if (tile.letter.empty() || !z.FlagBeginChange || z.ActivePlayer != player) return;
  // The tile is a reference into the hand, so its letter must be handed over before EmptySlotOf
  // clears it.
  PutLetter(z, tile.letter);
  EmptySlotOf(z, player, slot);
  z.ui.Refresh(View::Hands);
  MysndPlaySound(z, Sound::sound1, 1, z.FlagPlaySound);
}

// Call this after the letter is written. In a network game the rule applies to a hand that
// NetHoldsHand accepts; otherwise it applies to player 1, and to player 2 only with two players at
// the board. For another hand draggable stays as it was, but the position change is still
// reported.
void SlotChanged(Zarvek& z, int player, int slot) {
  // The computer's hand is never made draggable by this rule.
  const bool follows = z.FlagGameMode == GameMode::Network
                           ? NetHoldsHand(z, z, player)
                           : player == 1 || z.FlagGameMode == GameMode::TwoPlayers;
  HandSlot& tile = HandOf(z, player)[slot];
  if (follows) tile.draggable = !tile.letter.empty();
  PositionChanged(z);
}

void CellChanged(Zarvek& z, int /*cell*/) {
  // The font follows the caption in the shell; the network peer follows here.
  PositionChanged(z);
}

void RefillHands(Zarvek& z) {
  const PositionChangeBatch batch(z);
  // Full copies, not references, so that the refilled hands can be compared slot by slot with what
  // they held before.
  const Hand before1 = z.letter1;
  const Hand before2 = z.letter2;
  AutoPressNext(z);
  for (int s = 1; s <= kHandSlots; ++s) {
    if (z.letter1[s].letter != before1[s].letter) SlotChanged(z, 1, s);
    if (z.letter2[s].letter != before2[s].letter) SlotChanged(z, 2, s);
  }
  z.ui.Refresh(View::Hands);
}

// For a star the label shows the star itself, with the letter it stands for beside it, and the
// value is replaced by that letter's value. A star without an entry gets an empty letter.
void LetterInfoCell(Position& p, MoveState& m, Port& ui, int cell) {
  const Cell& desk = p.Label1[cell];
  m.letterCaption = desk.caption;
  m.lettervalueCaption = ValueOfLetter(p, desk.caption, false);
  m.LetterOfStarVisible = desk.IsStar();
  if (desk.IsStar()) {
    const int k = StarSlotOf(p, cell);
    m.LetterOfStarCaption = k >= 0 ? p.ArrOfStarValues[k] : "";
    m.lettervalueCaption = ValueOfLetter(p, m.LetterOfStarCaption, false);
  }
  p.FlagLetterInfoShown = true;
  ui.Refresh(View::Words);
}

void LetterInfoSlot(Position& p, MoveState& m, Port& ui, int player, int slot) {
  const HandSlot& tile = HandOf(p, player)[slot];
  m.letterCaption = tile.letter;
  // The slot already stores its letter's value, so it is copied instead of looked up as for a desk
  // cell.
  m.lettervalueCaption = tile.value;
  m.LetterOfStarVisible = false;
  p.FlagLetterInfoShown = true;
  ui.Refresh(View::Words);
}

void HideLetterInfo(DeskState& d, MoveState& m, Port& ui) {
  // Returning early spares a redraw when the labels are already hidden.
  if (!d.FlagLetterInfoShown) return;
  d.FlagLetterInfoShown = false;
  m.LetterOfStarVisible = false;
  ui.Refresh(View::Words);
}

}  // namespace zarvek

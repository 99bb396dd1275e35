// The keys only choose a source and a target; every rule is the drop's own
// (Lay, HandDrop, Label1_DblClick), with its messages and refusals.
#include "core/keys/desk_keys.h"

#include <algorithm>
#include <vector>

#include "core/model/alphabet.h"
#include "core/model/cp1251.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/move/laying.h"
#include "core/net/net_game.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// A custom language is typed in English letters.
bool InAlphabet(int language, unsigned char c) {
  const Alphabet* alphabet = BuiltInAlphabet(language);
  return (alphabet != nullptr ? *alphabet : kEnglishAlphabet).Holds(c);
}

int FirstSlotHolding(const Hand& hand, const std::string& letter) {
  for (int s = 1; s <= kHandSlots; ++s) {
    if (hand[s].letter == letter) return s;
  }
  return 0;
}

// The first slot of the active hand with `letter` whose tile may be dragged.
int DraggableSlot(Zarvek& z, const std::string& letter) {
  const Hand& hand = HandOf(z, z.ActivePlayer);
  for (int s = 1; s <= kHandSlots; ++s) {
    if (hand[s].letter == letter && CanStartDrag(z, DragSource::FromHand(z.ActivePlayer, s))) {
      return s;
    }
  }
  return 0;
}

// The next empty cell from `cell` on in the keys' direction, or `cell`.
int NextEmptyCell(const DeskState& d, const KeyState& k, int cell) {
  const bool vertical = KeyMoveVertical(d, k);
  int x = CellX(cell);
  int y = CellY(cell);
  while (true) {
    (vertical ? y : x) += 1;
    if (x > kDeskSize || y > kDeskSize) return cell;
    if (d.Label1[CellIndex(x, y)].caption.empty()) return CellIndex(x, y);
  }
}

void ShowCursor(KeyState& k, Port& ui) {
  k.cursorShown = true;
  k.frameLeftByTyping = false;
  k.keyFocus = KeyFocus::Desk;
  ui.Refresh(View::Desk);
}

// The last letter of the move: the last one the keys laid, else the last New
// cell in reading order.
int LastLaidCell(KeyState& k, const DeskState& d, int* slot) {
  while (!k.keyLaid.empty() && d.Label1[k.keyLaid.back().cell].State() != CellState::New) {
    k.keyLaid.pop_back();
  }
  if (!k.keyLaid.empty()) {
    *slot = k.keyLaid.back().slot;
    return k.keyLaid.back().cell;
  }
  *slot = 0;
  for (int i = kCells - 1; i >= 0; --i) {
    if (d.Label1[i].State() == CellState::New) return i;
  }
  return -1;
}

// The letter typed on an old star that stands for it: the star goes back to
// the hand for that letter, as the star dragged onto it does.
bool ReturnStarByKey(Zarvek& z, const std::string& letter) {
  const int cell = z.cursorCell;
  const Cell& desk = z.Label1[cell];
  if (!desk.IsStar() || desk.State() != CellState::Old || desk.selected) return false;
  const int k = StarSlotOf(z, cell);
  if (k < 0 || z.ArrOfStarValues[k] != letter) return false;
  const int slot = FirstSlotHolding(HandOf(z, z.ActivePlayer), letter);
  if (slot == 0) return false;
  HandDrop(z, z.ActivePlayer, slot, DragSource::FromCell(cell));
  z.ui.Refresh(View::Desk);
  return true;
}

}  // namespace

std::string KeyLetter(const Settings& s, int keyCode, char typed) {
  const std::string upper = UpperCase1251(std::string(1, typed));
  const auto c = static_cast<unsigned char>(upper[0]);
  if (typed == '*') return "*";
  if (typed != 0 && InAlphabet(s.FlagSelLanguage, c)) return upper;
  // Another keyboard layout: the letter printed on the key.
  if (!IsLanguage(s.FlagSelLanguage, Language::Russian) && keyCode >= 'A' && keyCode <= 'Z') {
    return std::string(1, static_cast<char>(keyCode));
  }
  return "";
}

bool DeskCursorShown(const Zarvek& z) {
  return z.cursorShown && z.keyFocus == KeyFocus::Desk && HumanToMove(z, z);
}

bool KeyMoveVertical(const DeskState& d, const KeyState& k) {
  if (d.FlagGorizontal != d.FlagVertical) return d.FlagVertical;
  return k.keyVertical;
}

bool MoveDeskCursor(Zarvek& z, int dx, int dy) {
  if (!DeskCursorShown(z)) {
    ShowCursor(z, z.ui);
    return true;
  }
  const int x = CellX(z.cursorCell) + dx;
  const int y = CellY(z.cursorCell) + dy;
  if (x < 1 || x > kDeskSize || y < 1 || y > kDeskSize) return false;
  z.cursorCell = CellIndex(x, y);
  ForgetMarkSpan(z);
  ShowCursor(z, z.ui);
  return true;
}

bool LayLetterByKey(Zarvek& z, const std::string& letter) {
  ShowCursor(z, z.ui);
  if (ReturnStarByKey(z, letter)) return true;
  int slot = letter == "*" ? 0 : DraggableSlot(z, letter);
  if (slot == 0) slot = DraggableSlot(z, "*");
  if (slot == 0) return false;
  const int cell = z.cursorCell;
  if (!Lay(z, cell, DragSource::FromHand(z.ActivePlayer, slot))) return false;
  z.keyLaid.push_back({cell, slot});
  z.keyStarLetter.erase(cell);
  if (z.Label1[cell].IsStar() && letter != "*") z.keyStarLetter[cell] = letter;
  z.cursorCell = NextEmptyCell(z, z, cell);
  z.frameLeftByTyping = true;
  ForgetMarkSpan(z);
  z.ui.Refresh(View::Desk);
  return true;
}

void TakeBackLastLetter(Zarvek& z) {
  int slot = 0;
  const int cell = LastLaidCell(z, z, &slot);
  if (cell < 0) return;
  const Hand& hand = HandOf(z, z.ActivePlayer);
  if (slot == 0 || !hand[slot].letter.empty()) slot = FirstSlotHolding(hand, "");
  if (slot == 0) return;
  HandDrop(z, z.ActivePlayer, slot, DragSource::FromCell(cell));
  if (!z.Label1[cell].caption.empty()) return;  // refused, e.g. while marking
  if (!z.keyLaid.empty() && z.keyLaid.back().cell == cell) z.keyLaid.pop_back();
  z.keyStarLetter.erase(cell);
  z.cursorCell = cell;
  ForgetMarkSpan(z);
  ShowCursor(z, z.ui);
}

void TakeBackMoveByKey(Zarvek& z) {
  // A double-click on an empty cell, as the mouse takes the move back.
  for (int i = 0; i < kCells; ++i) {
    if (!z.Label1[i].caption.empty()) continue;
    Label1_DblClick(z, i);
    break;
  }
  z.keyLaid.clear();
  z.keyStarLetter.clear();
  z.keyMarkingPaused = false;
  ForgetMarkSpan(z);
}

void ToggleKeyDirection(KeyState& k, const DeskState& d, Port& ui) {
  if (d.FlagGorizontal != d.FlagVertical) return;  // the move has its direction
  // The frame that stood after the move's one tile goes after it the new way.
  int slot = 0;
  const int tile = d.LettersOnDesk == 1 ? LastLaidCell(k, d, &slot) : -1;
  const bool after = tile >= 0 && k.cursorCell == NextEmptyCell(d, k, tile);
  k.keyVertical = !k.keyVertical;
  if (after) k.cursorCell = NextEmptyCell(d, k, tile);
  ShowCursor(k, ui);
}

void SortHandByKey(Zarvek& z) {
  Hand& hand = HandOf(z, z.ActivePlayer);
  std::vector<std::string> letters;
  for (int s = 1; s <= kHandSlots; ++s) {
    if (!hand[s].letter.empty()) letters.push_back(hand[s].letter);
  }
  // Code page 1251 orders both alphabets; a star goes last.
  const auto key = [](const std::string& l) {
    return l == "*" ? 256 : static_cast<unsigned char>(l[0]);
  };
  std::stable_sort(letters.begin(), letters.end(),
                   [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
  bool moved = false;
  for (int s = 1; s <= kHandSlots; ++s) {
    const std::string letter = s <= static_cast<int>(letters.size()) ? letters[s - 1] : "";
    HandSlot& tile = hand[s];
    if (tile.letter == letter) continue;
    tile.letter = letter;
    tile.value = ValueOfLetter(z, letter, false);
    tile.tileVisible = !letter.empty();
    SlotChanged(z, z.ActivePlayer, s);
    moved = true;
  }
  if (!moved) return;
  for (KeyLaidTile& laid : z.keyLaid) laid.slot = 0;  // Backspace takes the first empty slot
  z.ui.Refresh(View::Hands);
  MysndPlaySound(z, Sound::sound2_1, 0, z.FlagPlaySound);
}

void ExchangeLetterByKey(Zarvek& z, const std::string& letter) {
  const int slot = FirstSlotHolding(HandOf(z, z.ActivePlayer), letter);
  if (slot > 0) ExchangePick(z, z.ActivePlayer, slot);
}

}  // namespace zarvek

// Laying letters: the drops of a dragged tile on a desk cell or a hand slot,
// taking back the move, the exchange click and the letter-info labels. The
// shell turns mouse events into these calls; the rules that keep one move on
// one row or column live here.
#pragma once

#include <string>

#include "core/model/hands.h"
#include "core/move/move_state.h"

namespace zarvek {

struct Zarvek;

Hand& HandOf(Zarvek& z, int player);
// The star slot k (0..2) whose coordinate is this cell index, or -1.
// What a drag source holds: the slot's letter or the cell's caption.
std::string DraggedLetter(const Zarvek& z, const DragSource& src);
// Whether a press on the source starts a drag, and with which picture.
bool CanStartDrag(const Zarvek& z, const DragSource& src);
DragIcon DragIconOf(const Zarvek& z, const DragSource& src);

// A tile dropped on desk cell `cell`. True when the letter was laid.
bool Lay(Zarvek& z, int cell, const DragSource& src);
// A tile dropped on slot `slot` of player `player`'s hand.
void HandDrop(Zarvek& z, int player, int slot, const DragSource& src);
// A double-click on a desk cell: a right press on a letter (or while no
// letter of the move is down), else the whole move goes back to the hand.
void Label1_DblClick(Zarvek& z, int cell);
void DblClickOnEmptyCell(Zarvek& z);
// A click on a hand slot: gives the tile back while exchanging.
void ExchangePick(Zarvek& z, int player, int slot);
// The letter of a hand slot changed: its drag follows it.
void SlotChanged(Zarvek& z, int player, int slot);
// The letter of a desk cell changed.
void CellChanged(Zarvek& z, int cell);
// AutoPressNext, with the slot-change rule for every slot it filled.
void RefillHands(Zarvek& z);
// The mouse is over a desk cell or a hand slot.
void LetterInfoCell(Zarvek& z, int cell);
void LetterInfoSlot(Zarvek& z, int player, int slot);
// The 5-second timer hides the labels again.
void HideLetterInfo(Zarvek& z);
// The tile drag picture for the active hand and every desk cell, yielding
// after each, as after a move is finished or taken back.
void GiveTileDragIcons(Zarvek& z);

}  // namespace zarvek

// Laying letters: the drops of a dragged tile on a desk cell or a hand slot,
// taking back the move, the exchange click and the letter-info labels. The
// shell turns mouse events into these calls; the rules that keep one move on
// one row or column live here.
#pragma once

#include <string>

#include "core/model/hands.h"
#include "core/model/position.h"
#include "core/model/view.h"
#include "core/move/move_state.h"

namespace zarvek {

struct Zarvek;

Hand& HandOf(HandState& h, int player);
// What a drag source holds: the slot's letter or the cell's caption.
std::string DraggedLetter(const Position& p, const DragSource& src);
// Whether a press on the source starts a drag, and with which picture.
bool CanStartDrag(const Position& p, const DragSource& src);
DragIcon DragIconOf(const MoveState& m, const DragSource& src);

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
void LetterInfoCell(Position& p, MoveState& m, Port& ui, int cell);
void LetterInfoSlot(Position& p, MoveState& m, Port& ui, int player, int slot);
// The 5-second timer hides the labels again.
void HideLetterInfo(DeskState& d, MoveState& m, Port& ui);
// The tile drag picture for the active hand and every desk cell, yielding
// after each, as after a move is finished or taken back.
void GiveTileDragIcons(MoveState& m, int activePlayer, const Screen& screen);

}  // namespace zarvek

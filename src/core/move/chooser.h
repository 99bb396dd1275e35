// The letter chooser: the alphabet of the current language in a small panel
// that slides into the bottom strip when a star of the move is marked, so the
// player says which letter the star stands for. Its timer also blinks the
// chooser's lamps and pulses the exchange command.
#pragma once

#include <string>

#include "core/model/menu_items.h"
#include "core/model/position.h"
#include "core/model/view.h"
#include "core/move/move_state.h"

namespace zarvek {

struct Zarvek;

// Builds the chooser's letters for the current language.
void InitFrmSelectLetter(Zarvek& z);
// Slides the chooser up into view (the marked star is in ChooserStarCell).
void OpenSelectLetter(ChooserState& c, const Screen& s);
// Slides the chooser down from Top 0 in steps of `step` up to `last`, then
// hides it.
void SlideSelectLetterDown(ChooserState& c, const Screen& s, int step, int last);
// Mouse events on letter cell j (0..31) of the chooser.
void lblSelLetter_MouseDown(MoveState& m, DeskState& d, Port& ui, int j);
void lblSelLetter_MouseMove(Position& p, MoveState& m, Port& ui, int j);
void lblSelLetter_MouseUp(Zarvek& z, int j);
// Every 1000 ms, whether or not the chooser is open.
void Timer1_Timer(MoveState& m, const DeskState& d, const Screen& s);
// Pulses a label's text colour through grey levels: out to black, then in.
void SelectLabel(MoveState& m, const Screen& s, MenuItem label, bool fadeIn, bool fadeOut);

}  // namespace zarvek

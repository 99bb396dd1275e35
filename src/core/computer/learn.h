// The learn mode: a scripted tour of the rules on the desk, one text after
// another, with waits the player can cut short by clicking the arrow.
#pragma once

#include "core/computer/learn_state.h"
#include "core/model/desk.h"
#include "core/model/view.h"

namespace zarvek {

struct Zarvek;

// Menu item "Learn mode".
void lblLearn_Click(Zarvek& z);
// Runs the tutorial; returns after its last step or as soon as a wait ends
// with FlagLearn = 2 (the game was left).
void PCLearnMode(Zarvek& z);
// The wait between steps: about `delay` ms, ending within one event-loop
// round once FlagLearn is 1 (arrow clicked) and at once when it is 2.
void SleepLearnMode(Zarvek& z, int delay);
// Runs the arrow through arr1..arr5 (FlagUpDown true, then clickable) or back
// (false, then the default pointer), pausing `delay` ms per picture.
void SelArr(LearnState& l, const Screen& s, int delay, bool FlagUpDown);
// Ten blink rounds of a pointer picture: slower and slower ending hidden
// (flag false) or faster and faster ending shown (flag true).
void ShowHideLearnCursor(const Screen& s, bool& cursorVisible, bool flag);
// Click on the pointer picture curHelpBtns: it fades away and comes back.
void curHelpBtns_Click(LearnState& l, const Screen& s);
// Click on the arrow imgArrRight: the running wait stops sleeping.
void imgArrRight_Click(DeskState& d, Port& ui);

}  // namespace zarvek

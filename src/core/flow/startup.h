// Start-up and shutdown of the main window, in the order the program runs
// them: creation, load, and on exit the query and the unload.
#pragma once

#include "core/model/desk.h"
#include "core/model/view.h"
#include "core/move/move_state.h"

namespace zarvek {

struct Zarvek;

// Creation: state, configuration, names, sounds, banner, desk, language,
// chooser, statistics, screen check, network reset. False when the screen
// check failed and the program ends.
bool Form_Initialize(Zarvek& z);
// Load: the tray icon's record (the shell shows the icon).
void Form_Load(ViewState& v, Port& ui);
// Ends the program (the shell runs the query and unload steps).
void ExitGame(Zarvek& z);
// Closing the window ends the program at once: whatever long activity runs
// (a search, a computer turn, the demo, the learn mode, an animation) is
// stopped through the flags that leaving a game clears, and every later wait
// is skipped, so the handler it runs in returns without delay.
void StopLongActivities(ViewState& v, DeskState& d, MoveState& m);
// Before unloading: the long activities stop, the tray icon goes.
void Form_QueryUnload(Zarvek& z);
// Unloading: write the configuration (a message box names the file when it
// cannot be written), close the network client and server.
void Form_Unload(Zarvek& z);

}  // namespace zarvek

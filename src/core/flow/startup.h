// Start-up and shutdown of the main window, in the order the program runs
// them: creation, load, and on exit the query and the unload.
#pragma once

namespace zarvek {

struct Zarvek;

// Creation: state, configuration, names, sounds, banner, desk, language,
// chooser, statistics, screen check, network reset. False when the screen
// check failed and the program ends.
bool Form_Initialize(Zarvek& z);
// Load: the tray icon's record (the shell shows the icon).
void Form_Load(Zarvek& z);
// Ends the program (the shell runs the query and unload steps).
void ExitGame(Zarvek& z);
// Before unloading: the tray icon goes.
void Form_QueryUnload(Zarvek& z);
// Unloading: write the configuration, close the network client and server.
void Form_Unload(Zarvek& z);

}  // namespace zarvek

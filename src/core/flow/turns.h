// The life of a game: starting one against the computer or between two
// people, the next move, and leaving. The turn's and the game's end are the
// move layer's (move/turn_end.h).
#pragma once

#include "core/move/turn_end.h"

namespace zarvek {

struct Zarvek;

// "One player" and "Two Players" in the main menu.
void lblNewGame_Click(Zarvek& z);
void lblPeople_Click(Zarvek& z);
// A fresh deal with player 1 to move (modes 1 and 3, and 2 and 5).
// The move state, scores and current word of a fresh game.
void ResetGameState(Zarvek& z);
void NewPCGame(Zarvek& z);
void NewPeopleGame(Zarvek& z);
// "Load game": the loaded game's turns begin there.
void lblLoadGame_Click(Zarvek& z);
// "Next player move".
void lblNext_Click(Zarvek& z);
void NextMove(Zarvek& z);
// "Exit this game" (and Escape during a game): asks, then leaves.
void lblExitGame_Click(Zarvek& z);
void ExitCurGame(Zarvek& z);
// A game may be left at any moment: a leave asked for while the window or
// the side panel takes no input is kept, not dropped ...
void RequestExitCurGame(Zarvek& z);
// ... and asked at the next yield point: the search's yields, the learn
// mode's waits, and the shell once the long activity has returned.
void TakeExitRequest(Zarvek& z);

// Shows slot `slot`'s tile and draws a letter into it, as at the deal.
void DrawIntoSlot(Zarvek& z, int player, int slot);

}  // namespace zarvek

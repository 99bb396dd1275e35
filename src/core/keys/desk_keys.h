// Laying by keyboard: a cursor on the desk moved by the arrow keys; a typed
// letter is laid from the hand onto the cursor's cell through the same drop
// as a drag, and the cursor steps on in the move's direction. Backspace
// gives the last laid letter back to the hand, Delete the whole move, Tab
// turns the direction of a move that has not chosen one yet.
#pragma once

#include <string>

#include "core/keys/key_state.h"
#include "core/model/desk.h"
#include "core/port.h"
#include "core/storage/settings.h"

namespace zarvek {

struct Zarvek;

// The letter a key stands for in the game's alphabet ("*" for a star), from
// the character it typed or, in English, from its key code; "" for none.
std::string KeyLetter(const Settings& s, int keyCode, char typed);

bool DeskCursorShown(const Zarvek& z);
// The direction the keys lay and mark in: the move's own once it has one.
bool KeyMoveVertical(const DeskState& d, const KeyState& k);
// An arrow key: the first one only shows the cursor. False when the cursor
// would leave the desk (nothing moved).
bool MoveDeskCursor(Zarvek& z, int dx, int dy);
// Lays the first tile of the active hand holding `letter`, else a star.
bool LayLetterByKey(Zarvek& z, const std::string& letter);
void TakeBackLastLetter(Zarvek& z);
void TakeBackMoveByKey(Zarvek& z);
void ToggleKeyDirection(KeyState& k, const DeskState& d, Port& ui);
// While exchanging, a typed letter gives back the first tile holding it.
void ExchangeLetterByKey(Zarvek& z, const std::string& letter);
// The hand's order: its tiles from the left in alphabetical order, stars
// after the letters, as the mouse would rearrange them one by one.
void SortHandByKey(Zarvek& z);

}  // namespace zarvek

// Laying the computer's chosen word the way a player would: tile by tile from
// the hand with a sound and a pause, stars recorded in their slots, then the
// points, the selection letter by letter and the report.
#pragma once

#include <string>

#include "core/model/desk.h"
#include "core/model/view.h"

namespace zarvek {

struct Move;
struct Zarvek;

// Lays the move's word from player `player`'s hand (1 or 2) and adds its
// points to that player's score. Leaves the window disabled and the word
// New and selected, at the place the move variables mark out.
void PCPutWord(Zarvek& z, int player, const Move& move);
// Selects the word the move variables mark out, one cell every `delay` ms,
// and spells `word` in lblWord.
void PCSelectWord(DeskState& d, const Screen& s, int delay, const std::string& word);

}  // namespace zarvek

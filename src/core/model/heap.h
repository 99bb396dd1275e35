// Drawing letters from the heap, returning them, their values and refilling
// the hands after a turn.
#pragma once

#include <string>

#include "core/model/hands.h"

namespace zarvek {

struct Zarvek;

// One random tile from the current language's heap: a capital letter, "*",
// or "" when the heap is empty or the language is Custom.
std::string GetLetter(Zarvek& z);
// Puts a tile (any case, or "*") back into the heap.
void PutLetter(Zarvek& z, const std::string& letter);
// The value of a letter chosen by its own code, as text: "" for "", and for
// a star "0" when showZero is true, else "".
std::string ValueOfLetter(const HandState& h, const std::string& letter, bool showZero);
// The numeric value (0 for "", "*" and non-letters); what scoring adds.
int LetterPoints(const HandState& letters, const std::string& letter);
// Filled slots of player 1 or 2; 0 for anyone else.
int IHaveNLetters(const HandState& h, int player);
// Refills the empty slots of both hands from the heap.
void AutoPressNext(Zarvek& z);

}  // namespace zarvek

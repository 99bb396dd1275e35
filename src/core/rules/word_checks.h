// The crossword rule on ArrDesk and the used-word check on the word list.
#pragma once

#include <cstddef>
#include <string>

#include "core/model/desk.h"

namespace zarvek {

struct Zarvek;

// Where the word list holds the word between blanks, in either case: the
// position of the blank before it, or npos.
std::size_t FindInWordList(const std::string& txtWords, const std::string& word);

// The crossword rule for the word of wrdLen cells from (x, y), across (fg)
// or down (fv), read from ArrDesk.
bool WordIsCrossRule(const DeskState& desk, int x, int y, int wrdLen, bool fg, bool fv);
// True when the word list holds the word: it was played already.
bool WordPlayed(const std::string& txtWords, const std::string& word);
// Shows the player where a played word stands: messages, a sound and five
// blinks of the word in the list.
void ShowWordInUse(Zarvek& z, const std::string& word);
// WordPlayed on the game's list; with showError, ShowWordInUse when it is.
bool WordInUse(Zarvek& z, const std::string& word, bool showError);

}  // namespace zarvek

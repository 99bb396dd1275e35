// The word list txtWords: the forms of its entries, and the one way its text
// changes. Every change ends in txtWords_Change, which puts the caret at the
// end so that the newest entry is in view, whoever wrote it.
#pragma once

#include <string>

namespace zarvek {

struct Zarvek;

// The entries, each written on a line of its own. A played word stands
// between two blanks, which the used-word check relies on.
std::string WordEntry(int number, const std::string& word, int points);
std::string BonusEntry(int points, const std::string& strPts, const std::string& playerName);
std::string StarEntry(const std::string& letter, int points, int player);
std::string ExchangeEntry(int player);

// The word list's text changed: the caret goes to its end.
void txtWords_Change(Zarvek& z);
// Appends a line end and the entry.
void AddToWordList(Zarvek& z, const std::string& entry);
// Replaces the whole list: a new game empties it, a loaded game brings its own.
void SetWordList(Zarvek& z, std::string words);

}  // namespace zarvek

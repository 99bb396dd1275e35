/*
 * Formats entries as text and changes the list by append or replace, both ending in the routine
 * that moves the selection and refreshes the view.
 */
#include "core/model/word_list.h"

#include "core/model/cp1251.h"
#include "core/zarvek.h"

namespace zarvek {

// Word "CAT" as number 3 for 12 points gives "3) cat 12".
std::string WordEntry(int number, const std::string& word, int points) {
  return std::to_string(number) + ") " + LowerCase1251(word) + " " + std::to_string(points);
}

// Appended: a one-letter literal put before a string trips GCC 12's
// -Wrestrict (bug 105329).
std::string BonusEntry(int points, const std::string& strPts, const std::string& playerName) {
  // No blanks are added here, so a separator must come within strPts.
  std::string entry(1, '+');
  entry += std::to_string(points);
  entry += strPts;
  entry += playerName;
  return entry;
}

std::string StarEntry(const std::string& letter, int points, int player) {
  return "> '" + LowerCase1251(letter) + "' (+" + std::to_string(points) + "pts.)::pl" +
         std::to_string(player);
}

std::string ExchangeEntry(int player) {
  return "change letters::pl" + std::to_string(player);
}

void txtWords_Change(Zarvek& z) {
  z.txtWordsSelStart = static_cast<int>(z.txtWords.size());
  z.txtWordsSelLength = 1;
  z.ui.Refresh(View::Words);
}

void AddToWordList(Zarvek& z, const std::string& entry) {
  // The line break comes first, so the first entry of an emptied list stands below a blank line.
  z.txtWords += "\r\n" + entry;
  txtWords_Change(z);
}

void SetWordList(Zarvek& z, std::string words) {
  z.txtWords = std::move(words);
  txtWords_Change(z);
}

}  // namespace zarvek

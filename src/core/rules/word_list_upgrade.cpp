/*
 * Builds the merged list by seeding one set with both shipped lists, then walking the player's
 * copy in order and appending what the set has not seen. Words are compared in upper case but
 * appended in lower case. With old CAT, DOG, new CAT and copy CAT, DOG, FOX, only "fox" is
 * appended.
 */
#include "core/rules/word_list_upgrade.h"

#include <unordered_set>
#include <vector>

#include "core/model/cp1251.h"
#include "core/storage/fields.h"

namespace zarvek {

namespace {

// Items compared as the dictionary compares them: case and outer blanks aside.
std::vector<std::string> WordsOf(std::string_view bytes) {
  std::vector<std::string> words;
  FieldReader reader(bytes);
  while (const auto item = reader.Next()) {
    std::string word = UpperCase1251(TrimBlanks(*item));
    if (!word.empty()) words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

std::string MergeWordLists(std::string_view oldShipped, std::string_view newShipped,
                           std::string_view playerCopy) {
  std::unordered_set<std::string> known;
  for (std::string& word : WordsOf(oldShipped)) known.insert(std::move(word));
  for (std::string& word : WordsOf(newShipped)) known.insert(std::move(word));
  std::string merged(newShipped);
  // Keeps the first appended word off the list's last line.
  if (!merged.empty() && merged.back() != '\n') merged += "\r\n";
  for (const std::string& word : WordsOf(playerCopy)) {
    if (!known.insert(word).second) continue;  // shipped, or added twice
    merged += '"' + LowerCase1251(word) + "\"\r\n";
  }
  return merged;
}

}  // namespace zarvek

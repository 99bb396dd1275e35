// A new release's word list reaching a player who has added words to the old
// one. The player's copy is compared with the list it was made from, so a
// word the release drops goes away while every word the player added stays.
// The words the player added are also recorded apart: a release may ship
// such a word and a later one drop it again, and it is still the player's.
#pragma once

#include <string>
#include <string_view>

namespace zarvek {

struct UpgradedWordList {
  std::string copy;  // the player's new copy
  // The record of the player's words: a line naming the shipped list it was
  // made for ("#shipped <bytes> <FNV-1a hash>"), then one quoted word a line.
  std::string added;
};

// `copy` is `newShipped` as it stands, then each word the player added that
// `newShipped` lacks, in the player's order, written as the game appends
// words. The player added a word of `playerCopy` that `oldShipped` lacks or
// that `playerAdded` (the last upgrade's record) holds. Pass an empty
// `oldShipped` when the list the copy came from is unknown: then every word
// of the copy outside the new list is kept.
//
// Write the record before the copy, and the origin last: a record already
// made for `newShipped` tells of a start that stopped on the way, and then
// it alone names the player's words, so the release's new words in a copy
// merged already are not taken for the player's.
//
// Words compare as the dictionary compares them, in code page 1251; an item
// written in UTF-8 (by a text editor) compares by its letters, and its line
// is kept byte for byte.
UpgradedWordList MergeWordLists(std::string_view oldShipped, std::string_view newShipped,
                                std::string_view playerCopy, std::string_view playerAdded);

}  // namespace zarvek

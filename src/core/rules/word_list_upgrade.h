// A new release's word list reaching a player who has added words to the old
// one. The player's copy is compared with the list it was made from, so a word
// the release drops goes away while every word the player added stays.
#pragma once

#include <string>
#include <string_view>

namespace zarvek {

// The player's new copy: `newShipped` as it stands, then each word of
// `playerCopy` that neither `oldShipped` nor `newShipped` holds, in the
// player's order, written as the game appends words. Pass an empty
// `oldShipped` when the list the copy came from is unknown: then every word
// of the copy outside the new list is kept.
std::string MergeWordLists(std::string_view oldShipped, std::string_view newShipped,
                           std::string_view playerCopy);

}  // namespace zarvek

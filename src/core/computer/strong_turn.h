// The strongest level in the game: its settings from the game's, its leave
// table read once per language (a missing or damaged file is said on the
// console and the built-in rule plays). PCMove runs it in place of the
// dictionary scan (search.cpp).
#pragma once

namespace zarvek {

// PCTactic's value for the strongest level.
inline constexpr int kStrongestTactic = 4;

}  // namespace zarvek

// The hint: the computer's own search asked for the best word the human to
// move could lay now, with the "most points" tactic, the whole dictionary
// and the player's rules. The word is only shown (its cells outlined, a
// message line with word, place and points); the game is not touched: the
// search runs on a copy of the position, with the move's letters back in the
// hand.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/keys/key_state.h"
#include "core/model/texts.h"
#include "core/port.h"

namespace zarvek {

struct Zarvek;

inline constexpr int kHintTactic = 1;  // best points; for equal points fewer letters

struct Hint {
  std::string word;  // upper case, as the dictionary holds it
  bool vertical = false;
  int line = 0;  // the row of a horizontal word, the column of a vertical one
  int begin = 0;
  int end = 0;
  int points = 0;
  std::vector<int> cells;  // cell indices of the word, in reading order
};

// A human player is to move and the window takes input.
bool HintAvailable(const Zarvek& z);
// The best word for the player to move; nullopt when none fits.
std::optional<Hint> FindHint(Zarvek& z);
// The message line's text for a hint.
std::string HintText(const LanguageTexts& t, const Hint& hint);
// F2 and the pop-up menu's item.
void ShowHint(Zarvek& z);
// The outline goes after a few seconds (the shell's timer).
void HideHint(KeyState& k, Port& ui);

}  // namespace zarvek

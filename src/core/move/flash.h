// The word animation that closes every accepted word, the player's and the
// computer's: the word fades from black on white to white on black, and its
// letters become unselected Old letters.
#pragma once

namespace zarvek {

struct Zarvek;

// Animates the word the move variables describe; `FlagPlaySnd` plays the
// flash sound. Also restarts the count of turns without a word.
void Flash(Zarvek& z, bool FlagPlaySnd);

}  // namespace zarvek

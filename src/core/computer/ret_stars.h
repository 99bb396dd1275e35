// Taking back a star: when the computer holds the letter a star on the desk
// stands for, the letter goes onto the desk in the star's place, the star
// comes back into the hand and the letter's value is scored.
#pragma once

namespace zarvek {

struct Zarvek;

// At most one swap per call, lower star slots first, then lower hand slots;
// only when FlagPCRetStars is set.
void PCRetStars(Zarvek& z, int player);

}  // namespace zarvek

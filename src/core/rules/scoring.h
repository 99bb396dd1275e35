// Points of the word described by the move variables, read from the desk.
#pragma once

namespace zarvek {

struct Zarvek;

int PointsOfWord(const Zarvek& z);

}  // namespace zarvek

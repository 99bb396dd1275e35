// The score that grows for player 1 or 2; nullptr for anyone else.
#pragma once

#include "core/zarvek.h"

namespace zarvek {

inline int* PlayerScore(Zarvek& z, int player) {
  if (player == 1) return &z.ScorePlayer1;
  if (player == 2) return &z.ScorePlayer2;
  return nullptr;
}

}  // namespace zarvek

// What kind of game is on the desk. The numbers are the ones saved games and
// the debug view show.
#pragma once

namespace zarvek {

enum class GameMode : int {
  None = 0,
  OnePlayer = 1,
  TwoPlayers = 2,
  Demo = 3,
  Learn = 4,
  Network = 5
};

inline constexpr int ModeNumber(GameMode mode) {
  return static_cast<int>(mode);
}

}  // namespace zarvek

// Who is to move and how that is shown: lights, name colours, hand drag.
#pragma once

#include <string>

namespace zarvek {

struct Zarvek;

inline constexpr unsigned kInactiveGrey = 0xC0C0C0;

// Shows and sets the active player (0, 1 or 2); `delay` is not used.
void SelectPlayer(Zarvek& z, int player, int delay = 0);
// Enables or disables dragging every filled slot of that player's hand.
void Disbl_EnablPlayer(Zarvek& z, int player, bool flag);
// Player1Name or Player2Name; "" for anyone else.
std::string PlayerName(const Zarvek& z, int player);
// The name captions of both players.
void UpdatePlayersNames(Zarvek& z);

}  // namespace zarvek

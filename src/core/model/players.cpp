/*
 * Switches the active player and keeps lights, name colours, draggable tiles and name captions in
 * step with the state, asking the screen to refresh after each change.
 */
#include "core/model/players.h"

#include "core/zarvek.h"

namespace zarvek {

void SelectPlayer(Zarvek& z, int player, int /*delay*/) {
  // Player 0 is allowed: both lights go off and both names turn white.
  if (player < 0 || player > 2) return;
  z.light1On = player == 1;
  z.light2On = player == 2;
  z.player1Color = player == 2 ? kInactiveGrey : kWhite;
  z.player2Color = player == 1 ? kInactiveGrey : kWhite;
  z.ActivePlayer = player;
  z.ui.Refresh(View::Players);
  // Runs after ActivePlayer is set, so it sees the new player; menu and desk are refreshed only
  // when it returns true.
  if (StartKeyTurn(z)) {
    z.ui.Refresh(View::Menu);
    z.ui.Refresh(View::Desk);
  }
}

void Disbl_EnablPlayer(Zarvek& z, int player, bool flag) {
  if (player != 1 && player != 2) return;
  Hand& hand = player == 1 ? z.letter1 : z.letter2;
  // Tiles of empty slots are never draggable.
  for (int i = 1; i <= kHandSlots; ++i) hand[i].draggable = flag && !hand[i].letter.empty();
  z.ui.Refresh(View::Hands);
}

std::string PlayerName(const Zarvek& z, int player) {
  if (player == 1) return z.Player1Name;
  if (player == 2) return z.Player2Name;
  return "";
}

void UpdatePlayersNames(Zarvek& z) {
  z.captions[Caption::player1] = z.Player1Name;
  z.captions[Caption::player2] = z.Player2Name;
  z.ui.Refresh(View::Players);
}

}  // namespace zarvek

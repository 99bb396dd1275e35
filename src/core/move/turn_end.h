// The end of a turn and of a game: the turn passes to the other player, a
// player without letters ends the game, and the game's end announces the
// winner. They lie below the computer and the game flow, which call them,
// as the accept of a word does.
#pragma once

namespace zarvek {

struct Zarvek;

// Nobody may move any more; announces the winner.
void EndOfGame(Zarvek& z);
// Two players: the other player's hand is enabled and named in cyan.
void PassTurnToOtherPlayer(Zarvek& z);
// The player to move next has no letters: the game ends after a pause.
void EndForEmptyHand(Zarvek& z, int player);

}  // namespace zarvek

// The two-way network game: the machine that holds the move streams its
// desk and hands ("B"/"D"), and when the move ends it sends the whole game
// ("S") and the new active player ("P"); the other machine mirrors, refuses
// its own player's input, and takes over when the "P" names its player.
// The heap lives on the moving side only, so no letter is drawn twice.
// Both sides end the game together ("E"), a player who leaves says so
// ("X"), and a silent or closed connection makes both wait until the two
// meet again and resume (net_resume.h); a player who ends the wait ends the
// game there, which keeps the last shared state and can save it.
// The server is player 1, the client player 2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/codec/messages.h"
#include "core/codec/state_message.h"
#include "core/model/position.h"
#include "core/net/net_check.h"
#include "core/net/net_port.h"
#include "core/net/net_state.h"
#include "core/port.h"
#include "core/storage/save_game.h"

namespace zarvek {

struct Zarvek;

// Quiet this long and the peer counts as gone.
inline constexpr std::int64_t kNetSilenceMs = 5000;

// A started network game with a peer that speaks the two-way messages.
bool NetTwoWay(const DeskState& d, const NetState& n);
// This machine's player: 1 on the server, 2 on the client, 0 without a role.
int NetMyPlayer(const NetState& z);
// The kinds the receivers frame now.
NetKinds NetFramedKinds(const NetState& z);
// During the other machine's move: shows so in yellow and returns true.
bool NetRefusesLocalInput(Zarvek& z);
// Whether this machine's player may drag the tiles of `player`'s hand as
// its letters change (network game only).
bool NetHoldsHand(const DeskState& d, const NetState& n, int player);
// The joining player's own rules, in place of the host's it played by;
// when the network game ends, and before the settings are written.
void NetPutBackOwnRules(Zarvek& z);
// Between two programs of ours each player sees only its own letters: the
// other player's tiles are shown face down while the game runs.
bool NetHidesHand(const DeskState& d, const NetState& n, int player);
// How many of `letter` ("*" a star) the hidden hand holds: the letter
// statistics count them with the heap, as letters this player has not seen.
int NetHiddenLetters(const Position& p, const NetState& n, const std::string& letter);
// What the game allows a peer now, for a message that came over `socket`.
NetMoment NetMomentOf(const DeskState& d, const NetState& n, NetSocket socket);
// A human player may move now: a one-player game on player 1's turn, a
// two-player game, or a network game while this machine holds the move.
bool HumanToMove(const DeskState& d, const NetState& n);

// A message that cannot come now: a console line, nothing else.
void NetIgnore(Zarvek& z, std::string_view message, const std::string& why);
// The last whole state sent or received, read with this machine's names.
std::optional<NetGameState> NetLastSharedState(const Zarvek& z);
// Puts it in place of the game, whichever machine holds the move; nothing
// before the first state.
void NetPutSharedState(Zarvek& z);
// The game ends where it stands, kept as last shared, and `message` says so.
void NetEndLostGame(Zarvek& z, const std::string& message);

// What a save writes at the waiting machine: the last shared state, not
// the mirror of a move still being made; nullopt elsewhere.
std::optional<SavedGame> NetSharedGame(const Zarvek& z);

// The moving machine, after the turn has passed to the other player: the
// whole game, then "P"; this machine then waits.
void NetHandTurnOver(Zarvek& z);
// The moving machine, after an accepted word: the scores and the word list
// go across at once, so both machines agree should the game end now.
void NetAfterAcceptedWord(Zarvek& z);
// The start and the end of EndOfGame: the moving machine sends the final
// state and "E"; afterwards only saving is left on either machine.
void NetOnEndOfGame(Zarvek& z);
void NetAfterEndOfGame(Zarvek& z);
// The player confirmed "Exit this game": both machines end the game. True
// when the game was over already and its connection stays for a rematch.
bool NetOnLeaving(Zarvek& z);
// Start of a network game on either side.
void NetStartTwoWay(Zarvek& z);
// The game's chat: the lines said on either side, newest last, and a line
// this machine's player says, sent to the other machine.
inline constexpr std::size_t kNetChatLines = 50;
void NetNoteChat(NetState& n, Port& ui, const std::string& who, const std::string& text);
void NetSay(Zarvek& z, const std::string& text);
// Every second: a sign of life to the peer, and the check for its silence.
void NetTick(Zarvek& z);
// The connection closed or failed, or the peer went silent: a two-way game
// waits for the peer to come back (net_resume.h), a one-way mirror ends.
void NetConnectionLost(Zarvek& z);

// Receivers of the kinds above; each takes the whole message.
void NetOnVersion(Zarvek& z, std::string_view message);
void NetOnState(Zarvek& z, std::string_view message);
void NetOnEnd(Zarvek& z, std::string_view message);
void NetOnLeft(Zarvek& z, std::string_view message);
void NetOnRules(Zarvek& z, std::string_view message);
void NetOnChat(Zarvek& z, std::string_view message);
// A classic peer's chat: its plain text.
void NetOnClassicChat(Zarvek& z, std::string_view text);
// After a "P": the machine whose player it names takes the move.
void NetOnTurn(Zarvek& z);

}  // namespace zarvek

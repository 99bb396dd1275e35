// What a peer may send at each moment of a network game. Every message is
// checked here before it reaches the game: whose move it is, which side may
// send the kind, and, for the whole state and the mirrors, whether its
// letters are ones the game holds. A refusal says why; the receivers then
// change nothing but the console. Pure functions over the bytes and the
// last state both machines agreed on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/codec/state_message.h"

namespace zarvek {

// This machine's moment: no game of its own yet (or the next one not yet
// started), waiting while the other machine moves, holding the move, or
// after the end.
enum class NetPhase { Setup, Waiting, Moving, Ended };

struct NetMoment {
  bool server = false;     // the message came over the server's accepted socket
  bool twoWay = false;     // both sides speak the two-way game
  bool peerKnown = false;  // this connection has registered ("R") or been answered ("A")
  bool awaitVersion = false;
  NetPhase phase = NetPhase::Setup;
  int me = 0;                    // this machine's player, 1 or 2
  std::string_view sharedState;  // the last "S" both sides agreed on, "" for none
};

// Apply: handle it. Hold: a message the game allows but has no use for now
// (a mirror before this player's game has started). Refuse: see `why`.
enum class NetVerdict { Apply, Hold, Refuse };
struct NetCheck {
  NetVerdict verdict = NetVerdict::Apply;
  std::string why;
};

NetCheck CheckPeerMessage(const NetMoment& moment, std::string_view message);

// A state as a new game starts: an empty desk, no score, no word.
bool IsNewGameState(const NetGameState& state);
// Why `next` cannot follow `previous` (nullptr: it must start a new game)
// at the machine of player `me`; nullopt when it can.
std::optional<std::string> StateRefusal(const NetGameState& next, const NetGameState* previous,
                                        int me);

}  // namespace zarvek

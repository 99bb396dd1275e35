// A two-way game whose connection dropped (closed, failed, or 5 s of
// silence) waits for the other machine instead of ending: the client dials
// the server's address again every second, the server listens for the same
// client. When they meet, each sends "Q" (how many whole states it has
// shared, and the SHA-256 of the last one); equal points go on, the machine
// behind takes the other's last state, and two different games on the same
// count are refused, never merged. A classic peer never gets here: its game
// ends as before. A player may end the wait, which ends the game as a lost
// connection did. The state to go on from is also kept across runs, so a
// machine killed and started again rejoins the one that waits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/codec/messages.h"
#include "core/net/broker_state.h"

namespace zarvek {

struct Zarvek;

enum class ResumeVerdict { InStep, Behind, Ahead, Forked };
ResumeVerdict CompareResume(const ResumePoint& mine, const ResumePoint& theirs);
// This machine's count and the digest of its last state ("" before any).
ResumePoint NetResumePoint(const Zarvek& z);

// The connection of a running two-way game is gone: the wait begins.
void NetStartWaiting(Zarvek& z);
// Every second while waiting: the client dials again, an attempt that
// leads nowhere within the silence limit is closed.
void NetWaitTick(Zarvek& z);
// The player ends the wait; false when nothing waits. A client then keeps
// dialling until it has told the server that its player left, so that the
// server does not wait for a game that is over; a server through a broker
// gets back on the broker until it has told the returning client so.
bool NetEndWait(Zarvek& z);
// Every second while that word is owed.
void NetOweLeaveTick(Zarvek& z);

// The server, on an "R": true when it is a returning client's (answered
// with "A", "V" and "Q", or with "X" when the game is no longer here) or
// a newcomer refused while the game waits; false for an ordinary one.
bool NetAnswerReturning(Zarvek& z, std::string_view body);
// A new connection while the game waits replaces the lost one.
void NetOnReturnRequest(Zarvek& z, int request);
void NetOnResume(Zarvek& z, std::string_view message);  // "Q"
// An "S" while waiting: the state this machine was behind by.
void NetCatchUp(Zarvek& z, std::string_view message);

// What a machine needs to rejoin its game after a restart.
struct KeptNetGame {
  bool server = false;
  int connection = 1;  // NetConnectionType (net_link.h)
  int version = 0;
  int count = 0;
  std::string serverName;
  std::string clientName;
  std::string address;  // the address the client connects to
  std::string port;     // the port it connects to, or the one the server listens on
  std::string state;    // the last "S"
  std::optional<KeptBrokerGame> broker;  // a game through a broker

  bool operator==(const KeptNetGame&) const = default;
};
// A running two-way game with a state to go on from; nullopt elsewhere.
std::optional<KeptNetGame> NetKeptGame(const Zarvek& z);
// After the kept game's state is in place: the network game waits for the
// other machine, listening or dialling as before.
void NetContinueKept(Zarvek& z, const KeptNetGame& kept);

}  // namespace zarvek

// Taking back turns, playing them again, and the kept game. Each turn of a
// player at this machine (one player against the computer, two players)
// begins with a snapshot of the game (TurnStart); taking back restores the
// one before, so against the computer the player's move and its answer go
// together. The newest snapshot is also kept in its own file after every
// move and on closing, so the next start can continue it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/flow/history_state.h"
#include "core/model/desk.h"
#include "core/move/move_state.h"
#include "core/net/net_resume.h"

namespace zarvek {

struct Zarvek;

// A game whose turns can be taken back: one player or two players here.
bool HistoryApplies(const DeskState& d);
// A new, loaded or left game starts with no turns behind it.
void ForgetHistory(HistoryState& h);
// A player at this machine is to move: snapshot the game and keep it.
void NoteTurnStart(Zarvek& z);

bool CanTakeBackTurn(const DeskState& d, const MoveState& m, const HistoryState& h);
bool CanReplayTurn(const DeskState& d, const MoveState& m, const HistoryState& h);
// Ctrl+Z: the move being laid, else the last turn (against the computer,
// with its answer); refused with a message where it cannot be done.
void TakeBackTurn(Zarvek& z);
// Ctrl+Shift+Z: the turn taken back last is played again.
void ReplayTurn(Zarvek& z);
// Puts the newest turn start of the history in place of the running game:
// a continued kept game, a game record read.
void ContinueHistory(Zarvek& z, const char* consoleLine);

// The kept game: every turn start of the game so far (the last one is where
// it goes on) and the turns taken back, so that a continued game can still
// be taken back and played again. A network game keeps its last shared
// state as its one turn, and what it needs to rejoin the other machine.
struct KeptGame {
  std::vector<TurnStart> pastTurns;
  std::vector<TurnStart> takenBack;
  std::optional<KeptNetGame> network;
};
// Its bytes: a header line, the two counts, then each turn start as a line
// of its pass count and the lengths of the three texts that follow it: the
// random generator's state, the saved-game file as the save slot holds it
// and the game's record as move lines. A network game ends with the line
// "network", its role (1 server, 0 client), connection type, version and
// count, and the lengths of the five texts that follow: the server's and the client's
// names, the address and port, and the last "S". A game through a broker
// adds the line "broker", its TLS (1 or 0) and the lengths of the eight
// texts that follow: the broker's host, port, user and password, the game
// id, the invitation code and the last sequence numbers sent and heard.
std::string WriteKeptGame(const KeptGame& kept);
std::optional<KeptGame> ParseKeptGame(std::string_view bytes, std::string* error);

// Keeps the game in progress; a finished or left game is dropped instead.
void KeepGame(Zarvek& z);
void DropKeptGame(const HistoryState& h);
// A network game's shared state changed: kept while the game can go on,
// dropped once it has ended.
void KeepNetGame(Zarvek& z);
// At start: a kept game is offered; true when the player continues it.
bool OfferKeptGame(Zarvek& z);

}  // namespace zarvek

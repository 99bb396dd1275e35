// The steps of higher layers that lower ones trigger: a loaded game installs
// its language and rebuilds the letter chooser, the network start begins a
// game, an accepted word hands the turn to the computer, the end of a game
// is counted in the statistics.
// The layers below call them through the state (z.steps); the top layer
// fills them in when the state is made (flow/game_steps.cpp), so that no
// layer includes a header above it.
#pragma once

#include <string_view>

namespace zarvek {

struct SavedGame;
struct Zarvek;

struct GameSteps {
  // Of the game flow.
  void (*InitLanguage)(Zarvek&) = nullptr;        // storage: a loaded game's language
  void (*ExitGame)(Zarvek&) = nullptr;            // console: Escape in the main menu
  void (*ExitCurGame)(Zarvek&) = nullptr;         // console: Escape during a game
  void (*RequestExitCurGame)(Zarvek&) = nullptr;  // console: the same while input is refused
  void (*TakeExitRequest)(Zarvek&) = nullptr;     // computer: a kept Escape, at a yield point
  void (*ResetGameState)(Zarvek&) = nullptr;      // net: the client's game starts
  void (*NewPeopleGame)(Zarvek&) = nullptr;       // net: the server's game starts
  void (*EndOfGame)(Zarvek&) = nullptr;           // net: the game of the move layer's end
  void (*NewPCGame)(Zarvek&) = nullptr;           // computer: the demo's next game
  // Of the statistics and the kept game: a game ended (move: its end) ...
  void (*GameFinished)(Zarvek&) = nullptr;
  // ... and a turn began that may be taken back (move: the turn passed).
  void (*NoteTurnStart)(Zarvek&) = nullptr;
  // Of the settings dialog: the peer's player name arrived (net).
  void (*txtPlayer_Change)(Zarvek&, int player, std::string_view text) = nullptr;
  // Of the player's move: the chooser's letters for the language (storage).
  void (*InitFrmSelectLetter)(Zarvek&) = nullptr;
  // Of the computer: its whole turn after the human's word (move).
  void (*StartComputerTurn)(Zarvek&, int player) = nullptr;
  // Of the network game: what a save writes at the waiting machine, the
  // last shared state; false when the running game is to be saved (storage).
  bool (*NetSharedGame)(const Zarvek&, SavedGame& game) = nullptr;
  // Of the kept game: a network game's shared state changed, or its game
  // ended (net).
  void (*KeepNetGame)(Zarvek&) = nullptr;
};

}  // namespace zarvek

// The state is made here, at the top of the core, so that it starts with the
// steps the lower layers trigger (core/steps.h) filled in.
#include "core/flow/computer_seam.h"
#include "core/flow/history.h"
#include "core/flow/language.h"
#include "core/flow/settings_dialog.h"
#include "core/flow/startup.h"
#include "core/flow/stats.h"
#include "core/flow/turns.h"
#include "core/move/chooser.h"
#include "core/move/turn_end.h"
#include "core/net/net_game.h"
#include "core/net/net_send.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

GameSteps AllSteps() {
  GameSteps s;
  s.InitLanguage = InitLanguage;
  s.ExitGame = ExitGame;
  s.ExitCurGame = ExitCurGame;
  s.RequestExitCurGame = RequestExitCurGame;
  s.TakeExitRequest = TakeExitRequest;
  s.ResetGameState = ResetGameState;
  s.NewPeopleGame = NewPeopleGame;
  s.EndOfGame = EndOfGame;
  s.NewPCGame = NewPCGame;
  s.GameFinished = [](Zarvek& z) {
    CountFinishedGame(z);
    DropKeptGame(z);
  };
  s.NoteTurnStart = NoteTurnStart;
  s.txtPlayer_Change = settings_dialog::txtPlayer_Change;
  s.InitFrmSelectLetter = InitFrmSelectLetter;
  s.StartComputerTurn = StartComputerTurn;
  s.KeepNetGame = KeepNetGame;
  s.NetSharedGame = [](const Zarvek& z, SavedGame& game) {
    const std::optional<SavedGame> shared = NetSharedGame(z);
    if (shared) game = *shared;
    return shared.has_value();
  };
  return s;
}

}  // namespace

Zarvek::Zarvek(Port& port, std::uint32_t seed)
    : ui(port), rng(seed), steps(AllSteps()), netTcp(*this), netBrokerLink(*this) {
  netBroker = &netBrokerLink;
  // The network game follows the position through its one notice.
  positionNotice.listener = NetBroadcastHandsAndDesk;
}

}  // namespace zarvek

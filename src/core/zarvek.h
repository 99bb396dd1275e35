// The whole game state: one plain object owned by the program. Each subsystem
// keeps its fields in its own struct; this one joins them and carries the port,
// the random generator and the steps of higher layers (steps.h), so every
// routine takes just `Zarvek&`.
#pragma once

#include <random>

#include "core/computer/learn_state.h"
#include "core/computer/pc_state.h"
#include "core/console/console_state.h"
#include "core/flow/history_state.h"
#include "core/flow/settings_dialog_state.h"
#include "core/keys/key_state.h"
#include "core/model/game_record.h"
#include "core/model/position.h"
#include "core/model/texts.h"
#include "core/model/view.h"
#include "core/move/move_state.h"
#include "core/net/broker_link.h"
#include "core/net/net_state.h"
#include "core/net/tcp_link.h"
#include "core/panels/panel_state.h"
#include "core/port.h"
#include "core/rules/rules_state.h"
#include "core/steps.h"
#include "core/storage/settings.h"

namespace zarvek {

struct Zarvek : Position,
                GameRecordState,
                LanguageTexts,
                Settings,
                ViewState,
                ConsoleState,
                NetState,
                RulesState,
                MoveState,
                SettingsDialogState,
                HistoryState,
                PanelState,
                ComputerState,
                LearnState,
                KeyState {
  // Defined at the top of the core, which fills in `steps`.
  Zarvek(Port& port, std::uint32_t seed);
  Zarvek(const Zarvek&) = delete;
  Zarvek& operator=(const Zarvek&) = delete;

  // The view, the port and the sound setting, for the routines that only draw.
  Screen screen() { return {*this, ui, FlagPlaySound}; }

  Port& ui;
  std::mt19937 rng;
  GameSteps steps;
  // The TCP sockets as the game's link (NetGameLink).
  TcpLink netTcp;
  BrokerLink netBrokerLink;
};

}  // namespace zarvek

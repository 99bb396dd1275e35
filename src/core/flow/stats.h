// The statistics across games of this player's folder: read at start-up,
// counted once when a game at this machine (one player, two players) ends,
// written whole and atomically after each change. A file that cannot be
// read as statistics is kept aside (".bad") and named on the console, and
// the counting starts again from nothing.
#pragma once

#include "core/console/console_state.h"
#include "core/flow/history_state.h"
#include "core/model/texts.h"
#include "core/port.h"

namespace zarvek {

struct Zarvek;

void LoadStats(HistoryState& h, ConsoleState& c, Port& ui);
// EndOfGame: the game in place adds to the statistics, the first time only.
void CountFinishedGame(Zarvek& z);
// Empties the statistics and their file.
void ResetStats(HistoryState& h, ConsoleState& c, Port& ui);
// The panel's "Reset": asks first; true when the statistics were emptied.
bool AskResetStats(HistoryState& h, ConsoleState& c, const LanguageTexts& t, Port& ui);

}  // namespace zarvek

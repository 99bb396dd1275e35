// The drop-down console: the log other routines write to, command output,
// the redraw, the slides and the commands. The keys are in keys.h.
#pragma once

#include <string>

#include "core/console/console_state.h"
#include "core/model/view.h"

namespace zarvek {

struct Zarvek;

// Start-up: the panel's place, the log, input and history as new, an empty
// display.
void InitFrmConsole(ConsoleState& c, Port& ui);
// Writes `text` into line `pointer` (callers pass ConCurLine), advances the
// current and view lines (at most 100) and redraws when the console is open.
void AddCommentToConsole(ConsoleState& c, Port& ui, int pointer, const std::string& text);
// The same at the current line, as every caller uses it.
void AddCommentToConsole(Zarvek& z, const std::string& text);
// Command output: line `pointer` (held at 100 at most, the caller's variable
// too) becomes `text`; no advance, no redraw.
void AddToConsole(ConsoleState& c, int& pointer, const std::string& text);
// Rebuilds txtConsole from the log and the input line.
void ConsoleRefresh(ConsoleState& c, Port& ui, bool showCursor);
// Slide the panel up into the strip or down out of sight; each does nothing
// when the console already is where it would go.
void ShowConsole(ConsoleState& c, const Screen& s);
void HideConsole(ConsoleState& c, const Screen& s);
// Runs the typed command ConInput (trimmed first) and writes its output.
void AnalyseConsoleWord(ConsoleState& c, Port& ui);
// Tab: ConInput becomes the first command in table order it is a prefix of.
void CompleteConsoleWord(ConsoleState& c);
// The close picture imgHideConsole.
void imgHideConsole_Click(ConsoleState& c, const Screen& s);

}  // namespace zarvek

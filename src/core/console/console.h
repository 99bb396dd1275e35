// The drop-down console: the log other routines write to, the redraw, the
// key handling and the commands.
#pragma once

#include <string>

namespace zarvek {

struct Zarvek;

// Writes `text` into line `pointer` (callers pass ConCurLine), advances the
// current and view lines (at most 100) and redraws when the console is open.
void AddCommentToConsole(Zarvek& z, int pointer, const std::string& text);
// The same at the current line, as every caller uses it.
void AddCommentToConsole(Zarvek& z, const std::string& text);
// Rebuilds txtConsole from the log and the input line.
void ConsoleRefresh(Zarvek& z, bool showCursor);

}  // namespace zarvek


#include "core/console/console.h"

#include <algorithm>

#include "core/zarvek.h"

namespace zarvek {

void AddCommentToConsole(Zarvek& z, int pointer, const std::string& text) {
  z.ConLines[std::clamp(pointer, 1, 100)] = text;
  z.ConCurLine = std::min(z.ConCurLine + 1, 100);
  z.ConViewLine = z.ConCurLine;
  if (z.ConShown) ConsoleRefresh(z, true);
}

void AddCommentToConsole(Zarvek& z, const std::string& text) {
  AddCommentToConsole(z, z.ConCurLine, text);
}

void ConsoleRefresh(Zarvek& z, bool showCursor) {
  std::string text;
  for (int line = z.ConViewLine - (z.ConVisibleLines - 1); line < z.ConViewLine; ++line) {
    if (line >= 1 && line <= 100) text += z.ConLines[line];
    text += '\r';
  }
  text += z.ConPrompt + z.ConInput;
  if (showCursor) text += '_';
  if (text == z.txtConsole) return;
  z.txtConsole = text;
  z.ui.Refresh(View::Console);
}

}  // namespace zarvek

// The console's log and display. The log never scrolls its contents: once
// the current line reaches 100, every further line is written to line 100.
#include "core/console/console.h"

#include <algorithm>

#include "core/model/view.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr Sound kSlideSound = Sound::sound6_1;
constexpr int kSlideStep = 100;
constexpr int kSlideSleep = 10;

void MovePanel(Zarvek& z, int top) {
  z.ConPanelTop = top;
  z.ui.Refresh(View::Console);
  SleepMy(z, kSlideSleep);
}

}  // namespace

// Assigns only the ConsoleState part of the game state. This empties ConCommands too, so the
// command table has to be filled afterwards.
void InitFrmConsole(Zarvek& z) {
  static_cast<ConsoleState&>(z) = ConsoleState{};
  z.ui.Refresh(View::Console);
}

void AddCommentToConsole(Zarvek& z, int pointer, const std::string& text) {
  // A pointer outside 1..100 is clamped for the write, but the advance counts from ConCurLine, not
  // from pointer. Setting the view line also ends any scrolling back.
  z.ConLines[std::clamp(pointer, 1, kConLines)] = text;
  z.ConCurLine = std::min(z.ConCurLine + 1, kConLines);
  z.ConViewLine = z.ConCurLine;
  if (z.ConShown) ConsoleRefresh(z, true);
}

void AddCommentToConsole(Zarvek& z, const std::string& text) {
  AddCommentToConsole(z, z.ConCurLine, text);
}

void AddToConsole(Zarvek& z, int& pointer, const std::string& text) {
  pointer = std::min(pointer, kConLines);
  z.ConLines[std::max(pointer, 1)] = text;
}

void ConsoleRefresh(Zarvek& z, bool showCursor) {
  std::string text;
  for (int line = z.ConViewLine - (z.ConVisibleLines - 1); line < z.ConViewLine; ++line) {
    if (line >= 1 && line <= kConLines) text += z.ConLines[line];
    text += '\r';
  }
  text += z.ConPrompt + z.ConInput;
  if (showCursor) text += '_';
  if (text == z.txtConsole) return;
  z.txtConsole = text;
  z.ui.Refresh(View::Console);
}

void ShowConsole(Zarvek& z) {
  if (z.ConShown) return;
  MysndPlaySound(z, kSlideSound, 1, z.FlagPlaySound);
  // Twelve steps, from 1125 down to 25; the text is rebuilt once the panel is in place.
  for (int top = 1125; top >= 25; top -= kSlideStep) MovePanel(z, top);
  ConsoleRefresh(z, true);
  z.ConShown = true;
}

void HideConsole(Zarvek& z) {
  if (!z.ConShown) return;
  MysndPlaySound(z, kSlideSound, 1, z.FlagPlaySound);
  for (int top = 0; top <= 1200; top += kSlideStep) MovePanel(z, top);
  z.ConShown = false;
}

void imgHideConsole_Click(Zarvek& z) {
  HideConsole(z);
}

}  // namespace zarvek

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

void MovePanel(ConsoleState& c, const Screen& s, int top) {
  c.ConPanelTop = top;
  s.ui.Refresh(View::Console);
  SleepMy(s, kSlideSleep);
}

}  // namespace

void InitFrmConsole(ConsoleState& c, Port& ui) {
  c = ConsoleState{};
  ui.Refresh(View::Console);
}

// The text goes to the line given by pointer, but it is ConCurLine that advances, and the view
// jumps to it even if it was scrolled elsewhere.
void AddCommentToConsole(ConsoleState& c, Port& ui, int pointer, const std::string& text) {
  c.ConLines[std::clamp(pointer, 1, kConLines)] = text;
  c.ConCurLine = std::min(c.ConCurLine + 1, kConLines);
  c.ConViewLine = c.ConCurLine;
  if (c.ConShown) ConsoleRefresh(c, ui, true);
}

void AddCommentToConsole(Zarvek& z, const std::string& text) {
  AddCommentToConsole(z, z.ui, z.ConCurLine, text);
}

void AddToConsole(ConsoleState& c, int& pointer, const std::string& text) {
  pointer = std::min(pointer, kConLines);
  c.ConLines[std::max(pointer, 1)] = text;
}

void ConsoleRefresh(ConsoleState& c, Port& ui, bool showCursor) {
  std::string text;
  // The view line itself is the prompt's row. With ConViewLine 3 and ConVisibleLines 5 this runs
  // over lines -1 to 2; those below 1 add blank rows, which keep the prompt at the bottom.
  for (int line = c.ConViewLine - (c.ConVisibleLines - 1); line < c.ConViewLine; ++line) {
    if (line >= 1 && line <= kConLines) text += c.ConLines[line];
    text += '\r';
  }
  text += c.ConPrompt + c.ConInput;
  if (showCursor) text += '_';
  if (text == c.txtConsole) return;
  c.txtConsole = text;
  ui.Refresh(View::Console);
}

void ShowConsole(ConsoleState& c, const Screen& s) {
  if (c.ConShown) return;
  MysndPlaySound(s, kSlideSound, 1, s.playSound);
  // Twelve positions, 1125 down to 25. ConShown is still false, so lines added meanwhile appear
  // with the refresh after the slide.
  for (int top = 1125; top >= 25; top -= kSlideStep) MovePanel(c, s, top);
  ConsoleRefresh(c, s.ui, true);
  c.ConShown = true;
}

void HideConsole(ConsoleState& c, const Screen& s) {
  if (!c.ConShown) return;
  MysndPlaySound(s, kSlideSound, 1, s.playSound);
  for (int top = 0; top <= 1200; top += kSlideStep) MovePanel(c, s, top);
  c.ConShown = false;
}

void imgHideConsole_Click(ConsoleState& c, const Screen& s) {
  HideConsole(c, s);
}

}  // namespace zarvek

// The key handler in its fixed order: help, the console key, Escape,
// the help arrows, then the console's own keys while it is open.
#include "core/console/keys.h"

#include <algorithm>

#include "core/console/console.h"
#include "core/model/cp1251.h"
#include "core/panels/panels.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// Codes from space to 'Z' count as typed, less 33 to 40 (paging, End, Home, arrows), Insert and
// Delete, which share that range. Letter keys arrive as the codes of their capitals, so ConsoleKey
// lowers them.
bool IsTypedKey(int key) {
  const bool navigation = key >= vk::kPageUp && key <= vk::kDown;
  return key >= vk::kSpace && key <= 'Z' && !navigation && key != vk::kInsert && key != vk::kDelete;
}
bool IsUpKey(int key) {
  return key == vk::kHome || key == vk::kUp || key == vk::kPageUp;
}
bool IsDownKey(int key) {
  return key == vk::kEnd || key == vk::kDown || key == vk::kPageDown;
}

void ToggleConsole(ConsoleState& c, const Screen& s) {
  if (c.ConShown) {
    HideConsole(c, s);
  } else {
    ShowConsole(c, s);
  }
}

// False when the key has done its work and nothing else may follow.
bool Escape(Zarvek& z) {
  if (HelpPanelShown(z)) {
    lblBackHelp_Click(z, z.screen());
    return true;
  }
  // Both ways out of a game and the way out of the program return false; closing help, or a menu
  // panel with lblDemo disabled, lets Form_KeyDown go on.
  if (!z.MenuPanelShown) {
    if (z.frmAddPanelEnabled) {
      z.steps.ExitCurGame(z);
    } else {
      z.steps.RequestExitCurGame(z);
    }
    return false;
  }
  if (z.MenuPanelShown && z.MenuEnabled(MenuItem::lblDemo)) {
    z.steps.ExitGame(z);
    return false;
  }
  return true;
}

// Form_KeyDown calls this only while the help panel shows, Form_KeyUp whether it shows or not, so
// an arrow cannot stay lit when help closes under a held key.
void LightHelpArrows(ConsoleState& c, Port& ui, int key, bool pressed) {
  if (IsUpKey(key)) c.imgArrowUpPressed = pressed;
  if (IsDownKey(key)) c.imgArrowDownPressed = pressed;
  if (IsUpKey(key) || IsDownKey(key)) ui.Refresh(View::Menu);
}

void Enter(ConsoleState& c, Port& ui) {
  c.ConHistory[c.ConHistoryCount] = c.ConInput;
  ++c.ConHistoryCount;
  // Taken before the count is held at 20. With the count at 20 the input goes into slot 20 and the
  // position becomes 21, so the next Up shows slot 20, the newest entry.
  c.ConHistoryPos = c.ConHistoryCount;
  c.ConHistoryCount = std::min(c.ConHistoryCount, kConHistory);
  // The echo goes in first because the command's output starts on the same line. ConInput is
  // cleared only afterwards, since the command is read from it.
  AddToConsole(c, c.ConCurLine, c.ConPrompt + c.ConInput);
  AnalyseConsoleWord(c, ui);
  c.ConInput.clear();
  c.ConCurLine = std::min(c.ConCurLine + 1, kConLines);
  c.ConViewLine = c.ConCurLine;
}

void ShowHistory(ConsoleState& c, int pos) {
  c.ConHistoryPos = pos;
  c.ConInput = c.ConHistory[pos];
}

void ConsoleKey(ConsoleState& c, Port& ui, int key) {
  if (IsTypedKey(key)) {
    if (c.ConInput.size() < kConInputLength) c.ConInput += ToLower1251(static_cast<char>(key));
    return;
  }
  switch (key) {
    case vk::kEnter:
      return Enter(c, ui);
    case vk::kBackspace:
      if (!c.ConInput.empty()) c.ConInput.pop_back();
      return;
    case vk::kTab:
      return CompleteConsoleWord(c);
    case vk::kPageUp:
      c.ConViewLine = std::max(c.ConViewLine - 1, c.ConVisibleLines);
      return;
    case vk::kPageDown:
      // The view stops at the current line: view 7 and current 9 give 8, then 9, then no change.
      c.ConViewLine = std::min({c.ConViewLine + 1, kConLines, c.ConCurLine});
      return;
    case vk::kUp:
      return ShowHistory(c, std::max(c.ConHistoryPos - 1, 1));
    case vk::kDown:
      return ShowHistory(c, std::min(c.ConHistoryPos + 1, c.ConHistoryCount));
    default:
      return;
  }
}

}  // namespace

void Form_KeyDown(Zarvek& z, int keyCode) {
  // A disabled window gets no keys, but a request to leave is kept.
  if (!z.frmZarvekEnabled) {
    if (keyCode == vk::kEscape && !HelpPanelShown(z)) z.steps.RequestExitCurGame(z);
    return;
  }
  if (keyCode == vk::kF1) lblHelp_Click(z, z.screen());
  if (keyCode == vk::kConsole) ToggleConsole(z, z.screen());
  if (keyCode == vk::kEscape && !Escape(z)) return;
  if (HelpPanelShown(z)) LightHelpArrows(z, z.ui, keyCode, true);
  // Read after the toggle above, so the press that opens the console also draws its text; the
  // console key itself falls to ConsoleKey's default case.
  if (!z.ConShown) return;
  ConsoleKey(z, z.ui, keyCode);
  ConsoleRefresh(z, z.ui, true);
}

void Form_KeyUp(ConsoleState& c, Port& ui, int keyCode) {
  LightHelpArrows(c, ui, keyCode, false);
}

}  // namespace zarvek

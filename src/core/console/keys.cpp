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

void ToggleConsole(Zarvek& z) {
  if (z.ConShown) {
    HideConsole(z);
  } else {
    ShowConsole(z);
  }
}

// False when the key has done its work and nothing else may follow.
bool Escape(Zarvek& z) {
  if (HelpPanelShown(z)) {
    lblBackHelp_Click(z);
    return true;
  }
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

void LightHelpArrows(Zarvek& z, int key, bool pressed) {
  if (IsUpKey(key)) z.imgArrowUpPressed = pressed;
  if (IsDownKey(key)) z.imgArrowDownPressed = pressed;
  if (IsUpKey(key) || IsDownKey(key)) z.ui.Refresh(View::Menu);
}

void Enter(Zarvek& z) {
  z.ConHistory[z.ConHistoryCount] = z.ConInput;
  ++z.ConHistoryCount;
  z.ConHistoryPos = z.ConHistoryCount;
  z.ConHistoryCount = std::min(z.ConHistoryCount, kConHistory);
  AddToConsole(z, z.ConCurLine, z.ConPrompt + z.ConInput);
  AnalyseConsoleWord(z);
  z.ConInput.clear();
  z.ConCurLine = std::min(z.ConCurLine + 1, kConLines);
  z.ConViewLine = z.ConCurLine;
}

void ShowHistory(Zarvek& z, int pos) {
  z.ConHistoryPos = pos;
  z.ConInput = z.ConHistory[pos];
}

void ConsoleKey(Zarvek& z, int key) {
  if (IsTypedKey(key)) {
    if (z.ConInput.size() < kConInputLength) z.ConInput += ToLower1251(static_cast<char>(key));
    return;
  }
  switch (key) {
    case vk::kEnter:
      return Enter(z);
    case vk::kBackspace:
      if (!z.ConInput.empty()) z.ConInput.pop_back();
      return;
    case vk::kTab:
      return CompleteConsoleWord(z);
    case vk::kPageUp:
      z.ConViewLine = std::max(z.ConViewLine - 1, z.ConVisibleLines);
      return;
    case vk::kPageDown:
      z.ConViewLine = std::min({z.ConViewLine + 1, kConLines, z.ConCurLine});
      return;
    case vk::kUp:
      return ShowHistory(z, std::max(z.ConHistoryPos - 1, 1));
    case vk::kDown:
      return ShowHistory(z, std::min(z.ConHistoryPos + 1, z.ConHistoryCount));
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
  if (keyCode == vk::kF1) lblHelp_Click(z);
  if (keyCode == vk::kConsole) ToggleConsole(z);
  if (keyCode == vk::kEscape && !Escape(z)) return;
  if (HelpPanelShown(z)) LightHelpArrows(z, keyCode, true);
  if (!z.ConShown) return;
  ConsoleKey(z, keyCode);
  ConsoleRefresh(z, true);
}

void Form_KeyUp(Zarvek& z, int keyCode) {
  LightHelpArrows(z, keyCode, false);
}

}  // namespace zarvek

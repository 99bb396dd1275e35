// The drop-down console's log, input line and history, where its panel
// stands in the bottom strip (twips), and the help panel's arrows that the
// key handler lights; the shell draws from these.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zarvek {

inline constexpr int kConLines = 100;
inline constexpr int kConHistory = 20;
inline constexpr std::size_t kConInputLength = 15;

struct ConsoleState {
  std::array<std::string, kConLines + 1> ConLines{};  // 1..100
  int ConCurLine = 4;
  int ConViewLine = 4;
  int ConVisibleLines = 4;
  std::string ConInput;
  std::string ConPrompt = ":: ";
  std::array<std::string, kConHistory + 2> ConHistory{};  // 1..20; 21 reads as the empty slot
  int ConHistoryCount = 1;
  int ConHistoryPos = 1;
  bool ConShown = false;
  std::vector<std::string> ConCommands;  // filled at start-up on a 96-dpi screen
  std::string txtConsole;                // the displayed text

  // The panel frmConsole inside frmButtons.
  int ConPanelLeft = 1000;
  int ConPanelTop = 3600;
  int ConPanelWidth = 3360;
  int ConPanelHeight = 1080;

  // imgArrowUp / imgArrowDown show their pressed pictures while a key holds them.
  bool imgArrowUpPressed = false;
  bool imgArrowDownPressed = false;
};

}  // namespace zarvek

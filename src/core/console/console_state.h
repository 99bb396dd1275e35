// The drop-down console's log, input line and history.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zarvek {

struct ConsoleState {
  std::array<std::string, 101> ConLines{};  // 1..100
  int ConCurLine = 4;
  int ConViewLine = 4;
  int ConVisibleLines = 4;
  std::string ConInput;
  std::string ConPrompt = ":: ";
  std::array<std::string, 22> ConHistory{};  // 1..20 (21 may be read as the empty slot)
  int ConHistoryCount = 1;
  int ConHistoryPos = 1;
  bool ConShown = false;
  std::vector<std::string> ConCommands;  // filled at start-up on a 96-dpi screen
  std::string txtConsole;                // the displayed text
};

}  // namespace zarvek

// Where the help and letter statistics panels are, and the desk cells' hover
// texts. Positions are twips, as the shell draws them.
#pragma once

#include <array>
#include <string>

#include "core/model/desk.h"

namespace zarvek {

inline constexpr int kHelpHiddenLeft = 3360;
inline constexpr int kStatisticHiddenTop = 1200;

struct PanelState {
  int frmHelpLeft = kHelpHiddenLeft;  // 0 while the help panel is shown
  bool frmHelpEnabled = true;
  int frmTotalLettersTop = kStatisticHiddenTop;  // inside the bottom strip
  bool frmTotalLettersVisible = false;
  // The learn mode's arrow imgArrRight and its background imgLampBack, in
  // the in-game panel.
  bool learnPanelVisible = false;
  // Hover texts of the desk cells ("" for none), kept by UpdateToolTipText.
  std::array<std::string, kCells> cellToolTip{};
};

}  // namespace zarvek

/*
 * Sets the flags that say whether the main window and the side panel take input, and requests a
 * redraw after each change.
 */
#include "core/move/main_window.h"

#include "core/types.h"

namespace zarvek {

void EnableMainWindow(MoveState& m, Port& ui, bool enable) {
  m.frmZarvekEnabled = enable;
  ui.Refresh(View::Menu);
}

void EnableAddPanel(MoveState& m, Port& ui, bool enable) {
  m.frmAddPanelEnabled = enable;
  ui.Refresh(View::Menu);
}

void EnableForSearch(MoveState& m, Port& ui) {
  m.frmZarvekEnabled = true;
  m.frmAddPanelEnabled = true;
  ui.Refresh(View::Input);
}

}  // namespace zarvek

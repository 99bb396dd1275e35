/*
 * Each function stores its enabled flag and then has the shell redraw the menu view.
 */
#include "core/move/main_window.h"

#include "core/zarvek.h"

namespace zarvek {

void EnableMainWindow(Zarvek& z, bool enable) {
  z.frmZarvekEnabled = enable;
  z.ui.Refresh(View::Menu);
}

void EnableAddPanel(Zarvek& z, bool enable) {
  z.frmAddPanelEnabled = enable;
  z.ui.Refresh(View::Menu);
}

}  // namespace zarvek

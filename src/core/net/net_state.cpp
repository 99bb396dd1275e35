#include "core/net/net_state.h"

namespace zarvek {

std::map<std::string, bool> DefaultNetControls() {
  std::map<std::string, bool> controls;
  for (const char* name :
       {"btnCreateGame", "btnJoinToGame", "btnStartServer", "lstGamesList", "txtServerAdress",
        "lblServerPort", "txtServerPort", "lstPlayersList", "btnConnectToServer",
        "txtConnectToAdress", "lblConnectToPort", "txtConnectToPort"}) {
    controls[name] = false;
  }
  // The connection list is open: a network game is reachable from the dialog.
  for (const char* name :
       {"cmbConnection", "lblPlayer1", "txtPlayer1", "lblPlayer2", "txtPlayer2"}) {
    controls[name] = true;
  }
  return controls;
}

}  // namespace zarvek

#include "core/net/net_state.h"

namespace zarvek {

NetControls DefaultNetControls() {
  NetControls controls;
  // The connection list is open: a network game is reachable from the dialog.
  for (const NetControl c :
       {NetControl::cmbConnection, NetControl::lblPlayer1, NetControl::txtPlayer1,
        NetControl::lblPlayer2, NetControl::txtPlayer2, NetControl::txtBrokerAdress,
        NetControl::txtBrokerPort, NetControl::txtBrokerUser, NetControl::txtBrokerPassword,
        NetControl::txtInviteCode}) {
    controls[c] = true;
  }
  return controls;
}

void EnableNetControls(NetState& net, std::initializer_list<NetControl> controls, bool enable) {
  for (const NetControl c : controls) net.netControls[c] = enable;
}

}  // namespace zarvek

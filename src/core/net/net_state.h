// Network settings and connection state, kept in memory only.
#pragma once

#include <string>

namespace zarvek {

struct NetState {
  int NetConnectionType = 0;  // 0 none, 1 TCP/IP
  std::string NetServerName;
  std::string NetServerAdress;
  std::string NetServerPort;
  std::string NetClientName;
  std::string NetClientAdress;
  std::string NetClientPort;
  bool NetFlagImServer = false;
  bool NetFlagServerStarted = false;
};

}  // namespace zarvek

#include "core/net/connections.h"

#include "core/zarvek.h"

namespace zarvek {

// Until the sockets exist there is nothing to prepare or close.
void NetInitServer(Zarvek&) {}
void NetInitClient(Zarvek&) {}
void NetKillClient(Zarvek&) {}
void NetKillServer(Zarvek&) {}

}  // namespace zarvek

// TCP connections of the network game: server with one client, and client.
#pragma once

namespace zarvek {

struct Zarvek;

// Prepare the server and client side for NetConnectionType.
void NetInitServer(Zarvek& z);
void NetInitClient(Zarvek& z);
void NetKillClient(Zarvek& z);
void NetKillServer(Zarvek& z);

}  // namespace zarvek

// TCP connections of the network game: a server with one client slot, and a
// client. The sockets are the platform's (NetPort, z.net); these routines
// keep the connection state, the settings dialog's network boxes and the
// reactions to the platform's socket events.
#pragma once

#include <optional>
#include <string>

#include "core/net/net_port.h"
#include "core/net/net_state.h"

namespace zarvek {

struct Zarvek;

inline constexpr const char* kNetConnectError = "Error in connecting! (NetCreateClient)";

// Which side this machine plays, from the three connection flags: server
// (server flags only), client (client flag only), or none.
enum class NetRole { None, Server, Client };
NetRole NetRoleOf(const NetState& z);
// The socket a role sends over; nullopt for none.
std::optional<NetSocket> NetSendSocket(NetRole role);

// The lines of the games and players lists: "name [address:port] server
// started" and "client [address:port] connected to [address:port]".
std::string NetGamesLine(const NetState& z);
std::string NetPlayersLine(const NetState& z);

// A port text as the sockets take it: decimal digits (blanks around them
// allowed) for 1..65535; nullopt for anything else.
std::optional<int> NetPortNumber(const std::string& text);

// For protocol 1 (TCP/IP), fill the server's or the client's address and
// port boxes from the listening socket. Without a protocol argument,
// NetConnectionType is used (start-up: 0, nothing happens).
void NetInitServer(Zarvek& z, int protocol);
void NetInitServer(Zarvek& z);
void NetInitClient(Zarvek& z, int protocol);
void NetInitClient(Zarvek& z);

// Starts listening; a refusal (port text, port in use) is shown with the
// message box of a failed connection and the server controls come back.
void NetCreateServer(Zarvek& z, const std::string& gameName, const std::string& ip,
                     const std::string& port);
// Connects and waits for the connection, yielding to the event loop, then
// sends the registration. A failed connection is shown and sets no flag.
void NetCreateClient(Zarvek& z, const std::string& name, const std::string& ip,
                     const std::string& port);
// Closing: the games (players) list loses its first line, the listening
// (client) socket closes and the game counts as not started. The accepted
// socket stays open.
void NetKillServer(Zarvek& z);
void NetKillClient(Zarvek& z);

// A role whose socket has closed (the peer went, the player left) is given
// up, so that "Create game" and "Join to game" are free again.
void NetDropClosedRole(Zarvek& z);
// "Create game" (Server) or "Join to game" (Client): the other role is
// given up first. True when this machine holds the role already; with the
// last game's peer still connected the next game is set up at once.
bool NetTakeRole(Zarvek& z, NetRole role);
void NetCreateGame(Zarvek& z);
// OK in the settings dialog with a network game set up: the server deals a
// two-player game and sends the active player; the client clears its game
// and waits for the server's desk.
void NetStartGame(Zarvek& z);

// Socket events reported by the platform.
// A connection request on the listening socket, taken unless the client
// slot holds a live connection.
void NetOnConnectionRequest(Zarvek& z, int request);
void NetOnError(Zarvek& z, NetSocket socket, int number, const std::string& description);
// The peer closed the connection, or the platform closed the socket.
void NetOnClose(Zarvek& z, NetSocket socket);

// Events of the game's link (net_link.h) other than the TCP sockets'.
// The link closed (the peer or the broker went away).
void NetOnLinkClosed(Zarvek& z);
// The link failed; `why` goes to the console, and a running game ends as
// after a lost connection.
void NetOnLinkError(Zarvek& z, const std::string& why);

}  // namespace zarvek

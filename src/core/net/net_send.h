// Sending the game state and chat over the network. Each sender uses the
// socket of this machine's role (the accepted socket on the server, the
// client socket on the client) and sends nothing without a role. A send over
// a socket that is not connected is dropped and logged.
#pragma once

#include <string>

#include "core/model/desk.h"
#include "core/net/net_port.h"
#include "core/net/net_state.h"

namespace zarvek {

struct Zarvek;

// Bytes over one socket; false when dropped.
bool NetSend(Zarvek& z, NetSocket socket, const std::string& bytes);
// Bytes over the socket of this machine's role; false when not sent.
bool NetSendByRole(Zarvek& z, const std::string& bytes);

void NetSendToAllActivePlayer(Zarvek& z);  // "P"
void NetSendToAllButtons(Zarvek& z);       // "B"
void NetSendToAllDeskLetters(Zarvek& z);   // "D"
void NetSendToAllHeapLetters(Zarvek& z);   // "H"

// Whether this machine leads a started network game and so mirrors its
// desk and hands to the other.
bool NetMirrorsGame(const DeskState& d, const NetState& n);
// The mirror of the position: "B", one turn of the event loop, "D". It
// listens to the position's notice (model/position_notice.h): a change of a
// desk cell or a hand slot, a double click on a desk cell or a selection
// press that selects nothing, gathered per action. Does nothing unless
// NetMirrorsGame.
void NetBroadcastHandsAndDesk(Zarvek& z);

// Enter (key code 13) in a chat box sends its text over the client socket
// (txtClientSay) or the accepted socket (txtServerSay) and empties the box.
// True when the key was Enter and is swallowed.
bool txtClientSay_KeyPress(Zarvek& z, int keyAscii);
bool txtServerSay_KeyPress(Zarvek& z, int keyAscii);

}  // namespace zarvek

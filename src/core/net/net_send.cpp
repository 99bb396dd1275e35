// The senders. Game state can change on every cell and slot while nobody is
// connected any more, so a dropped send is only logged.
#include "core/net/net_send.h"

#include "core/codec/messages.h"
#include "core/console/console.h"
#include "core/net/connections.h"
#include "core/net/net_link.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr int kKeyEnter = 13;

const char* SocketName(NetSocket socket) {
  switch (socket) {
    case NetSocket::Listen:
      return "wsListen";
    case NetSocket::Accepted:
      return "wsArray(0)";
    case NetSocket::Main:
      return "wsMain";
  }
  return "";
}

void LogDropped(Zarvek& z, NetSocket socket, const std::string& bytes, const char* why) {
  const std::string kind = bytes.empty() ? "" : std::string(1, bytes[0]);
  AddCommentToConsole(z, std::string("Net: send dropped on ") + SocketName(socket) + ", " + why +
                             " (" + kind + ")");
}

bool SayOver(Zarvek& z, std::string& box, NetSocket socket, int keyAscii) {
  if (keyAscii != kKeyEnter) return false;
  // A peer of the two-way game gets chat as its own kind, so that a line
  // starting with a kind letter is never taken for a game message.
  if (!box.empty()) {
    const std::string line = z.netVersion >= 1 ? EncodeChat(box) : box;
    if (NetGameLink(z).Whole()) {
      NetSendByRole(z, line);
    } else {
      NetSend(z, socket, line);
    }
  }
  box.clear();
  return true;
}

}  // namespace

bool NetSend(Zarvek& z, NetSocket socket, const std::string& bytes) {
  if (!z.net) {
    LogDropped(z, socket, bytes, "no network");
    return false;
  }
  if (z.net->State(socket) != NetSocketState::Connected || !z.net->Send(socket, bytes)) {
    LogDropped(z, socket, bytes, "not connected");
    return false;
  }
  return true;
}

bool NetSendByRole(Zarvek& z, const std::string& bytes) {
  return NetGameLink(z).Send(bytes);
}

void NetSendToAllActivePlayer(Zarvek& z) {
  NetSendByRole(z, EncodeActivePlayer(z.ActivePlayer));
}

void NetSendToAllButtons(Zarvek& z) {
  NetSendByRole(z, EncodeHands(z.letter1, z.letter2));
}

void NetSendToAllDeskLetters(Zarvek& z) {
  NetSendByRole(z, EncodeDesk(z.Label1));
}

void NetSendToAllHeapLetters(Zarvek& z) {
  NetSendByRole(z, EncodeHeap(HeapOfLanguage(z, z.FlagSelLanguage)));
}

bool NetMirrorsGame(const DeskState& d, const NetState& n) {
  return d.FlagGameMode == GameMode::Network && n.NetFlagGameStarted && n.NetFlagActivePlayer;
}

void NetBroadcastHandsAndDesk(Zarvek& z) {
  if (!NetMirrorsGame(z, z)) return;
  NetSendToAllButtons(z);
  DoEvents(z);
  NetSendToAllDeskLetters(z);
}

bool txtClientSay_KeyPress(Zarvek& z, int keyAscii) {
  return SayOver(z, z.txtClientSay, NetSocket::Main, keyAscii);
}

bool txtServerSay_KeyPress(Zarvek& z, int keyAscii) {
  return SayOver(z, z.txtServerSay, NetSocket::Accepted, keyAscii);
}

}  // namespace zarvek

// The receivers. Each message is taken out of the socket's buffer before it
// is handled, so a handler that yields, and the arrivals handled meanwhile,
// never see the buffer half cut.
#include "core/net/net_receive.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/codec/messages.h"
#include "core/console/console.h"
#include "core/model/heap.h"
#include "core/net/connections.h"
#include "core/net/net_check.h"
#include "core/net/net_game.h"
#include "core/net/net_link.h"
#include "core/net/net_resume.h"
#include "core/net/net_send.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// The first whole message, taken out of the buffer; nullopt while it is not
// whole. Chat runs to the end of what has arrived; its cut-off rest goes
// with it.
std::optional<std::string> TakeMessage(std::string& pending, NetKinds kinds) {
  const MessageFrame frame = FrameMessage(pending, kNetMessageLimit, kinds);
  if (pending.empty() || !frame.complete) return std::nullopt;
  std::string message = pending.substr(0, frame.length);
  pending.erase(0, frame.restOfArrival ? pending.size() : frame.length);
  return message;
}

void LogIgnored(Zarvek& z, std::string_view message, const char* why) {
  AddCommentToConsole(z, "Net: ignored " + std::string(message.substr(0, 1)) + " message of " +
                             std::to_string(message.size()) + " bytes, " + why);
}

// The answers to a registration go back where it came from.
void SendToClient(Zarvek& z, const std::string& bytes) {
  if (NetGameLink(z).Whole()) {
    NetSendByRole(z, bytes);
  } else {
    NetSend(z, NetSocket::Accepted, bytes);
  }
}

// Through a broker the peer's fields name the broker it dialled, cut to
// the classic widths (15 and 4 characters); both sides keep the broker's
// address as this machine dialled it.
void TakePeerAddress(Zarvek& z, const PeerFields& peer, std::string& address, std::string& port) {
  if (NetGameLink(z).Whole()) {
    address = z.NetServerAdress;
    port = z.NetServerPort;
    return;
  }
  address = peer.address;
  port = peer.port;
}

void OnRegistration(Zarvek& z, std::string_view body) {
  if (NetAnswerReturning(z, body)) return;
  const PeerFields client = DecodePeer(body);
  z.netPeerKnown = true;
  z.NetClientName = client.name;
  TakePeerAddress(z, client, z.NetClientAdress, z.NetClientPort);
  z.lstPlayersList.push_back(NetPlayersLine(z));
  z.steps.txtPlayer_Change(z, 2, z.NetClientName);
  SendToClient(z, EncodePeer(kMsgAnswer, {z.NetServerName, z.NetServerAdress, z.NetServerPort}));
  // Only a client that said it speaks the two-way game hears of it.
  const auto version = DecodeVersionMark(body);
  z.netVersion = version && *version >= 1 ? std::min(*version, kNetVersion) : 0;
  if (z.netVersion >= 1) SendToClient(z, EncodeVersion(kNetVersion));
  NetCreateGame(z);
}

void OnAnswer(Zarvek& z, std::string_view body) {
  // A game that comes back keeps what it had.
  if (z.netWaiting) return;
  z.netLastState.clear();
  z.netStateCount = 0;
  const PeerFields server = DecodePeer(body);
  z.netPeerKnown = true;
  z.NetServerName = server.name;
  TakePeerAddress(z, server, z.NetServerAdress, z.NetServerPort);
  z.lstPlayersList.push_back(NetPlayersLine(z));
  z.lstGamesList.push_back(NetGamesLine(z));
  z.steps.txtPlayer_Change(z, 1, z.NetServerName);
  AddCommentToConsole(z, "NetCreateClient " + z.NetClientName + " [" + z.NetClientAdress + ":" +
                             z.NetClientPort + "]");
  NetCreateGame(z);
}

void OnActivePlayer(Zarvek& z, std::string_view message) {
  const auto player = DecodeActivePlayer(message.substr(1));
  if (!player) return LogIgnored(z, message, "not a player");
  const bool twoWay = NetTwoWay(z, z);
  if (twoWay && *player == 0) return LogIgnored(z, message, "no player to move");
  z.ActivePlayer = *player;
  if (twoWay) NetOnTurn(z);
}

// A slot a short "B" does not reach loses its letter but keeps its tile.
void SetSlot(Zarvek& z, HandSlot& slot, char c) {
  if (c == '\0') {
    slot.letter.clear();
    slot.value.clear();
    slot.tileVisible = true;
    return;
  }
  if (c == ' ') {
    slot.letter.clear();
    slot.value.clear();
    slot.tileVisible = false;
    return;
  }
  slot.letter = std::string(1, c);
  slot.value = ValueOfLetter(z, slot.letter, false);
  slot.tileVisible = true;
}

void OnHands(Zarvek& z, std::string_view message) {
  if (z.NetFlagActivePlayer) return;
  const auto slots = DecodeHands(message.substr(1));
  if (!slots) return LogIgnored(z, message, "not a hand");
  for (int i = 1; i <= kHandSlots; ++i) {
    SetSlot(z, z.letter1[i], (*slots)[i - 1]);
    SetSlot(z, z.letter2[i], (*slots)[kHandSlots + i - 1]);
  }
  z.ui.Refresh(View::Hands);
}

// A mirrored selection is shown by colour and border only; the cell is not
// raised as a cell selected here would be.
void SetCell(Cell& cell, const DeskGroup& group) {
  if (group.letter == ' ') {
    cell.caption.clear();
  } else {
    cell.caption = std::string(1, group.letter);
  }
  cell.foreColor = group.white ? kWhite : kCyan;
  cell.selected = group.selected;
  if (group.selected) cell.backColor = group.white ? kBlueSelect : kGreenSelect;
}

void OnDesk(Zarvek& z, std::string_view message) {
  const auto groups = DecodeDesk(message.substr(1));
  if (!groups) return LogIgnored(z, message, "not a desk");
  for (int k = 0; k < kCells; ++k) SetCell(z.Label1[k], (*groups)[k]);
  z.ui.Refresh(View::Desk);
}

bool CopyCounts(std::span<int> heap, std::string_view body) {
  const auto counts = DecodeHeap(body, heap.size());
  if (!counts) return false;
  for (std::size_t k = 0; k < heap.size(); ++k) heap[k] = (*counts)[k];
  return true;
}

// An "H" of another language, or cut short, is refused whole.
void OnHeap(Zarvek& z, std::string_view message) {
  const std::string_view body = message.substr(1);
  bool read = true;
  const std::span<int> heap = HeapOfLanguage(z, z.FlagSelLanguage);
  if (!heap.empty()) read = CopyCounts(heap, body);
  if (!read) return LogIgnored(z, message, "not a heap of this language");
  z.ui.ShowLettersStat();
}

// The kinds of the two-way game, once both sides speak it; false for the
// others.
bool HandleTwoWay(Zarvek& z, std::string_view message) {
  if (z.netVersion < 1) return false;
  switch (message[0]) {
    case kMsgState:
      NetOnState(z, message);
      return true;
    case kMsgEnd:
      NetOnEnd(z, message);
      return true;
    case kMsgLeft:
      NetOnLeft(z, message);
      return true;
    case kMsgRules:
      NetOnRules(z, message);
      return true;
    case kMsgAlive:
      return true;
    case kMsgResume:
      NetOnResume(z, message);
      return true;
    case kMsgChat:
      NetOnChat(z, message);
      return true;
    default:
      return false;
  }
}

// The kinds both sides read; each side has been checked to take it now.
void HandleGameKind(Zarvek& z, std::string_view message) {
  switch (message[0]) {
    case kMsgActivePlayer:
      OnActivePlayer(z, message);
      break;
    case kMsgHands:
      OnHands(z, message);
      break;
    case kMsgHeap:
      OnHeap(z, message);
      break;
    case kMsgDesk:
      OnDesk(z, message);
      break;
    default:
      break;
  }
}

void HandleOnServer(Zarvek& z, std::string_view message) {
  if (HandleTwoWay(z, message)) return;
  if (message[0] == kMsgRegister) return OnRegistration(z, message.substr(1));
  HandleGameKind(z, message);
}

void HandleOnClient(Zarvek& z, std::string_view message) {
  // "V" belongs right after "A"; anything else first means a classic
  // server.
  if (message[0] == kMsgVersion && z.netAwaitVersion) return NetOnVersion(z, message);
  if (message[0] != kMsgAnswer) z.netAwaitVersion = false;
  if (HandleTwoWay(z, message)) return;
  if (message[0] == kMsgAnswer) return OnAnswer(z, message.substr(1));
  HandleGameKind(z, message);
}

// Whether the game allows the message now; a refusal is noted and changes
// nothing.
bool Allowed(Zarvek& z, NetSocket socket, std::string_view message) {
  const NetCheck check = CheckPeerMessage(NetMomentOf(z, z, socket), message);
  if (check.verdict == NetVerdict::Refuse) {
    AddCommentToConsole(
        z, "Net: ignored " + std::string(message.substr(0, 1)) + " message, " + check.why);
  }
  return check.verdict == NetVerdict::Apply;
}

}  // namespace

void NetOnDataArrival(Zarvek& z, NetSocket socket, std::string_view bytes) {
  if (socket == NetSocket::Listen || bytes.empty()) return;
  std::string& pending = z.netReceived[static_cast<int>(socket)];
  pending.append(bytes);
  z.netLastHeard = z.ui.NowMs();
  // One at a time: a message can change which kinds are framed ("V").
  while (const auto message = TakeMessage(pending, NetFramedKinds(z))) {
    NetHandleMessage(z, socket, *message);
  }
}

void NetOnLinkMessage(Zarvek& z, std::string_view message) {
  const auto socket = NetSendSocket(NetRoleOf(z));
  if (!socket || message.empty()) {
    return LogIgnored(z, message, "no network game is set up");
  }
  z.netLastHeard = z.ui.NowMs();
  const MessageFrame frame = FrameMessage(message, kNetMessageLimit, NetFramedKinds(z));
  // A payload is whole: a message that might have gone on is taken as it
  // stands (its reader checks it), except a classic kind cut short, which
  // the stream's readers would take in part.
  const bool cutShort = !frame.complete && FixedMessageLength(message[0], z.FlagSelLanguage) > 0;
  if (cutShort || frame.length != message.size()) {
    return LogIgnored(z, message, "not one whole message");
  }
  NetHandleMessage(z, *socket, std::string(message));
}

void NetOnReceiveStall(Zarvek& z, NetSocket socket) {
  if (socket == NetSocket::Listen) return;
  std::string message;
  message.swap(z.netReceived[static_cast<int>(socket)]);
  NetHandleMessage(z, socket, message);
}

namespace {

void HandleOne(Zarvek& z, NetSocket socket, const std::string& message) {
  // The data box shows what the peer said: a chat line's text, no sign of
  // life.
  const bool twoWay = z.netVersion >= 1;
  if (twoWay && message[0] == kMsgAlive) return;
  const auto chat = twoWay && message[0] == kMsgChat ? DecodeChat(message.substr(1)) : std::nullopt;
  const std::string& shown = chat ? *chat : message;
  // A peer met that has not said "V" by now is a classic one; its chat,
  // plain text, goes to the game's chat box as well.
  const bool classicPeer = z.netPeerKnown && !twoWay;
  const bool allowed = Allowed(z, socket, message);
  if (socket == NetSocket::Accepted) {
    if (allowed) HandleOnServer(z, message);
    z.txtServerData = shown;
  } else if (socket == NetSocket::Main) {
    if (allowed) HandleOnClient(z, message);
    z.txtClientData = shown;
  }
  if (classicPeer && z.netVersion < 1 && IsClassicChat(message)) NetOnClassicChat(z, message);
}

}  // namespace

void NetHandleMessage(Zarvek& z, NetSocket socket, const std::string& message) {
  if (message.empty()) return;
  // A handler that yields lets the next arrival in; taking it there would
  // run it before the rest of this one (a turn given, then taken back by
  // the state being applied).
  if (z.netHandling) {
    z.netInbox.emplace_back(socket, message);
    return;
  }
  z.netHandling = true;
  HandleOne(z, socket, message);
  while (!z.netInbox.empty()) {
    auto [from, next] = std::move(z.netInbox.front());
    z.netInbox.pop_front();
    HandleOne(z, from, next);
  }
  z.netHandling = false;
}

}  // namespace zarvek

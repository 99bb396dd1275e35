// The receivers. Whole messages are taken out of the socket's buffer before
// any is handled, so a handler that yields cannot see the buffer half cut.
#include "core/net/net_receive.h"

#include <vector>

#include "core/console/console.h"
#include "core/flow/settings_dialog.h"
#include "core/model/heap.h"
#include "core/net/connections.h"
#include "core/net/messages.h"
#include "core/net/net_send.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

std::vector<std::string> TakeMessages(std::string& pending, int language) {
  std::vector<std::string> messages;
  std::size_t pos = 0;
  while (pos < pending.size()) {
    const std::size_t length = FixedMessageLength(pending[pos], language);
    if (length == 0) {
      messages.push_back(pending.substr(pos, kNetMessageLimit));
      pos = pending.size();
    } else if (pending.size() - pos >= length) {
      messages.push_back(pending.substr(pos, length));
      pos += length;
    } else {
      break;
    }
  }
  pending.erase(0, pos);
  return messages;
}

void OnRegistration(Zarvek& z, std::string_view body) {
  const PeerFields client = DecodePeer(body);
  z.NetClientName = client.name;
  z.NetClientAdress = client.address;
  z.NetClientPort = client.port;
  z.lstPlayersList.push_back(NetPlayersLine(z));
  settings_dialog::txtPlayer_Change(z, 2, z.NetClientName);
  NetSend(z, NetSocket::Accepted,
          EncodePeer(kMsgAnswer, {z.NetServerName, z.NetServerAdress, z.NetServerPort}));
  NetCreateGame(z);
}

void OnAnswer(Zarvek& z, std::string_view body) {
  const PeerFields server = DecodePeer(body);
  z.NetServerName = server.name;
  z.NetServerAdress = server.address;
  z.NetServerPort = server.port;
  z.lstPlayersList.push_back(NetPlayersLine(z));
  z.lstGamesList.push_back(NetGamesLine(z));
  settings_dialog::txtPlayer_Change(z, 1, z.NetServerName);
  AddCommentToConsole(z, "NetCreateClient " + z.NetClientName + " [" + z.NetClientAdress + ":" +
                             z.NetClientPort + "]");
  NetCreateGame(z);
}

void OnActivePlayer(Zarvek& z, std::string_view body) {
  if (const auto player = DecodeActivePlayer(body)) z.ActivePlayer = *player;
}

void SetSlot(Zarvek& z, HandSlot& slot, char c) {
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

void OnHands(Zarvek& z, std::string_view body) {
  if (z.NetFlagActivePlayer) return;
  const auto slots = DecodeHands(body);
  if (!slots) return;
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

void OnDesk(Zarvek& z, std::string_view body) {
  const auto groups = DecodeDesk(body);
  if (!groups) return;
  for (int k = 0; k < kCells; ++k) SetCell(z.Label1[k], (*groups)[k]);
  z.ui.Refresh(View::Desk);
}

template <std::size_t N>
bool CopyCounts(std::array<int, N>& heap, std::string_view body) {
  const auto counts = DecodeHeap(body, N);
  if (!counts) return false;
  for (std::size_t k = 0; k < N; ++k) heap[k] = (*counts)[k];
  return true;
}

void OnHeap(Zarvek& z, std::string_view body) {
  bool read = true;
  if (z.FlagSelLanguage == 1) read = CopyCounts(z.HeapRus, body);
  if (z.FlagSelLanguage == 0) read = CopyCounts(z.HeapEng, body);
  if (read) z.ui.ShowLettersStat();
}

void HandleOnServer(Zarvek& z, char kind, std::string_view body) {
  switch (kind) {
    case kMsgRegister:
      OnRegistration(z, body);
      break;
    case kMsgActivePlayer:
      OnActivePlayer(z, body);
      break;
    case kMsgHands:
      OnHands(z, body);
      break;
    case kMsgHeap:
      OnHeap(z, body);
      break;
    default:
      break;
  }
}

void HandleOnClient(Zarvek& z, char kind, std::string_view body) {
  switch (kind) {
    case kMsgAnswer:
      OnAnswer(z, body);
      break;
    case kMsgActivePlayer:
      OnActivePlayer(z, body);
      break;
    case kMsgHands:
      OnHands(z, body);
      break;
    case kMsgHeap:
      OnHeap(z, body);
      break;
    case kMsgDesk:
      OnDesk(z, body);
      break;
    default:
      break;
  }
}

}  // namespace

void NetOnDataArrival(Zarvek& z, NetSocket socket, std::string_view bytes) {
  if (socket == NetSocket::Listen || bytes.empty()) return;
  std::string& pending = z.netReceived[static_cast<int>(socket)];
  pending.append(bytes);
  for (const std::string& message : TakeMessages(pending, z.FlagSelLanguage)) {
    NetHandleMessage(z, socket, message);
  }
}

void NetHandleMessage(Zarvek& z, NetSocket socket, const std::string& message) {
  if (message.empty()) return;
  const std::string_view body = std::string_view(message).substr(1);
  if (socket == NetSocket::Accepted) {
    HandleOnServer(z, message[0], body);
    z.txtServerData = message;
  } else if (socket == NetSocket::Main) {
    HandleOnClient(z, message[0], body);
    z.txtClientData = message;
  }
}

}  // namespace zarvek

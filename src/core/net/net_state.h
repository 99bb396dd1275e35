// Network settings and connection state, kept in memory only, with the
// settings dialog's network controls (pages 3, 4 and 6) that the connection
// and message routines fill and the dialog shows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/codec/messages.h"
#include "core/net/announce.h"
#include "core/net/broker_state.h"
#include "core/net/net_link.h"
#include "core/net/net_port.h"
#include "core/types.h"

namespace zarvek {

inline constexpr const char* kNetDefaultAddress = "255.255.255.255";
inline constexpr const char* kNetDefaultPortText = "2600";

// The settings dialog's controls whose enabled state the connection routines
// share with the dialog (pages 3 and 4).
enum class NetControl {
  cmbConnection,
  btnCreateGame,
  btnJoinToGame,
  lblPlayer1,
  txtPlayer1,
  lblPlayer2,
  txtPlayer2,
  btnStartServer,
  lstGamesList,
  txtServerAdress,
  lblServerPort,
  txtServerPort,
  lstPlayersList,
  btnConnectToServer,
  txtConnectToAdress,
  lblConnectToPort,
  txtConnectToPort,
  txtBrokerAdress,
  txtBrokerPort,
  txtBrokerUser,
  txtBrokerPassword,
  txtInviteCode,
};

inline constexpr auto kNetControlNames = std::to_array<const char*>(
    {"cmbConnection",     "btnCreateGame",      "btnJoinToGame",      "lblPlayer1",
     "txtPlayer1",        "lblPlayer2",         "txtPlayer2",         "btnStartServer",
     "lstGamesList",      "txtServerAdress",    "lblServerPort",      "txtServerPort",
     "lstPlayersList",    "btnConnectToServer", "txtConnectToAdress", "lblConnectToPort",
     "txtConnectToPort",  "txtBrokerAdress",    "txtBrokerPort",      "txtBrokerUser",
     "txtBrokerPassword", "txtInviteCode"});
inline constexpr std::size_t kNetControlCount = kNetControlNames.size();

static_assert(static_cast<std::size_t>(NetControl::txtInviteCode) + 1 == kNetControlCount,
              "one name for every network control");

constexpr const char* NetControlName(NetControl control) {
  return NameIn(kNetControlNames, control);
}

using NetControls = EnumArray<NetControl, bool, kNetControlCount>;

// Enabled state of each network control of the settings dialog, as a fresh
// dialog has it: the page-4 controls disabled, the name boxes enabled.
NetControls DefaultNetControls();

class BrokerPort;

struct NetState : BrokerBoxes {
  int NetConnectionType = kNetConnectionNone;  // 0 none, 1 TCP/IP, 2 broker
  std::string NetServerName;
  std::string NetServerAdress;
  std::string NetServerPort;
  std::string NetClientName;
  std::string NetClientAdress;
  std::string NetClientPort;
  bool NetFlagImServer = false;
  bool NetFlagServerStarted = false;
  bool NetFlagClientConnected = false;
  bool NetFlagGameStarted = false;
  bool NetFlagActivePlayer = false;  // this machine sends the game state

  // Page 4: the games and players lists and the address and port boxes.
  std::vector<std::string> lstGamesList;
  std::vector<std::string> lstPlayersList;
  std::string txtServerAdress = kNetDefaultAddress;
  std::string txtServerPort = kNetDefaultPortText;
  std::string txtConnectToAdress = kNetDefaultAddress;
  std::string txtConnectToPort = kNetDefaultPortText;
  // Page 6: the chat boxes, the last message received and the error log.
  std::string txtClientSay;
  std::string txtServerSay;
  std::string txtServerData;
  std::string txtClientData;
  std::string txtErrors;  // lines ended by CR LF
  NetControls netControls = DefaultNetControls();

  // The sockets; null when the program runs without a network, and then
  // every socket operation is skipped and logged.
  NetPort* net = nullptr;
  // The broker's link (net_link.h), the broker client of the platform
  // (null without one) and the game through it.
  NetLink* netBroker = nullptr;
  BrokerPort* broker = nullptr;
  BrokerGameState brokerGame;
  // Where the client last connected, for a connection opened again.
  std::string netConnectAddress;
  int netConnectPort = 0;
  // Per socket, the start of a message whose rest has not arrived yet.
  std::array<std::string, kNetSockets> netReceived{};
  // Messages that arrived while one was being handled (its handler yields),
  // handled after it in their order.
  bool netHandling = false;
  std::deque<std::pair<NetSocket, std::string>> netInbox;

  // The two-way game (net_game.h). The agreed version, 0 while only the
  // classic messages pass; the client's wait for the server's "V"; the
  // last "S" sent or received, which a save at the waiting machine writes;
  // when anything last arrived; whether the shared game has ended.
  int netVersion = 0;
  bool netAwaitVersion = false;
  std::string netLastState;
  std::int64_t netLastHeard = 0;
  bool netGameEnded = false;
  // A game of this connection is over and no other has started here: the
  // dialog offers "Create game" and "Join to game" again.
  bool netRematch = false;
  // This connection has registered (the server took its "R") or been
  // answered (the client took its "A"): a second one is refused.
  bool netPeerKnown = false;
  // The client plays by the server's rules ("G"): the ones heard for the
  // next game, and this player's own, put back when the network game ends.
  std::optional<NetRules> netHostRules;
  std::optional<NetRules> netOwnRules;
  // The chat of the game: "name: text" lines, newest last.
  std::vector<std::string> netChat;
  // A dropped two-way game waiting for its peer (net_resume.h): whether it
  // waits; when this attempt
  // at the way back began; whether this connection has carried the
  // returning client's "R" and this side's "Q"; the peer's count and digest
  // while this side catches up (-1 else); how many whole states this game
  // has shared; whether it ended while the peer was away.
  bool netWaiting = false;
  std::int64_t netAttemptStart = 0;
  bool netResumeAsked = false;
  bool netResumeTold = false;
  int netCatchUpCount = -1;
  std::string netCatchUpDigest;
  int netStateCount = 0;
  bool netEndedWhileAway = false;
  // A machine whose player ended the wait still owes the other its "X"
  // (a client, or a server through a broker).
  bool netOweLeave = false;
  // Games announced on the local network, offered to a client (announce.h).
  std::vector<HeardGame> netHeardGames;

  bool NetControlEnabled(NetControl control) const { return netControls[control]; }
};

void EnableNetControls(NetState& net, std::initializer_list<NetControl> controls, bool enable);

}  // namespace zarvek

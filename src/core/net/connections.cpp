// Connection set-up, start of a network game and the socket error reactions.
// Every socket call goes through z.net; without one the call is skipped and
// logged, and the operations that need a socket fail as a refused connection
// would, so the flags never claim a connection that does not exist.
#include "core/net/connections.h"
#include "core/model/word_list.h"

#include "core/codec/messages.h"
#include "core/console/console.h"
#include "core/model/desk.h"
#include "core/model/players.h"
#include "core/net/net_game.h"
#include "core/net/net_link.h"
#include "core/net/net_resume.h"
#include "core/net/net_send.h"
#include "core/panels/panels.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr const char* kNoNetwork = "no network";
constexpr const char* kCrLf = "\r\n";
constexpr int kMaxPort = 65535;
// What a failed start gives back, so that another port or address can be tried.
constexpr auto kServerControls = {NetControl::btnStartServer, NetControl::lblServerPort,
                                  NetControl::txtServerPort};
constexpr auto kClientControls = {NetControl::btnConnectToServer, NetControl::txtConnectToAdress,
                                  NetControl::lblConnectToPort, NetControl::txtConnectToPort};

void LogNet(Zarvek& z, const std::string& text) {
  AddCommentToConsole(z, "Net: " + text);
}

void CloseSocket(Zarvek& z, NetSocket socket) {
  z.netReceived[static_cast<int>(socket)].clear();
  if (z.net) {
    z.net->Close(socket);
  } else {
    LogNet(z, "close skipped, " + std::string(kNoNetwork));
  }
}

// The refusals the platform gives at once get the box of a failed client
// connection and a console line saying why.
void ReportRefused(Zarvek& z, const std::string& why) {
  LogNet(z, why);
  z.ui.MessageBox(kNetConnectError, MsgBoxKind::OkError, "");
}

std::string Listen(Zarvek& z, const std::string& portText) {
  const std::optional<int> port = NetPortNumber(portText);
  if (!port) return "not a usable port: " + portText;
  if (!z.net) return kNoNetwork;
  return z.net->Listen(*port);
}

std::string Connect(Zarvek& z, const std::string& ip, const std::string& portText) {
  const std::optional<int> port = NetPortNumber(portText);
  if (!port) return "not a usable port: " + portText;
  if (!z.net) return kNoNetwork;
  return z.net->Connect(ip, *port);
}

// The wait has no limit of its own: the platform ends a connection attempt
// with an error or a close.
bool WaitForConnection(Zarvek& z) {
  // The sockets can go away during a yield when the program closes.
  while (z.net) {
    switch (z.net->State(NetSocket::Main)) {
      case NetSocketState::Connected:
        return true;
      case NetSocketState::Closed:
      case NetSocketState::Error:
        return false;
      default:
        DoEvents(z);
        break;
    }
  }
  return false;
}

void ResetClientGame(Zarvek& z) {
  z.steps.ResetGameState(z);
  ClearDesk(z);
  SetWordList(z, "");
  z.ArrOfStarValues = {};
  z.ArrOfStarCoordinates = {};
  // No tile of the last game stays in view until the server's deal comes.
  z.letter1 = {};
  z.letter2 = {};
  Disbl_EnablPlayer(z, 1, false);
  Disbl_EnablPlayer(z, 2, false);
  HideMenuPanel(z);
  HideConsole(z, z.screen());
  AddCommentToConsole(z, "Begin new game (Two players).");
  z.NetFlagActivePlayer = false;
  z.ui.Refresh(View::All);
}

void AppendError(Zarvek& z, const std::string& line) {
  z.txtErrors += line + kCrLf;
}

}  // namespace

NetRole NetRoleOf(const NetState& z) {
  if (z.NetFlagImServer && z.NetFlagServerStarted && !z.NetFlagClientConnected) {
    return NetRole::Server;
  }
  if (!z.NetFlagImServer && !z.NetFlagServerStarted && z.NetFlagClientConnected) {
    return NetRole::Client;
  }
  return NetRole::None;
}

std::optional<NetSocket> NetSendSocket(NetRole role) {
  if (role == NetRole::Server) return NetSocket::Accepted;
  if (role == NetRole::Client) return NetSocket::Main;
  return std::nullopt;
}

std::string NetGamesLine(const NetState& z) {
  return z.NetServerName + " [" + z.NetServerAdress + ":" + z.NetServerPort + "]" +
         " server started";
}

std::string NetPlayersLine(const NetState& z) {
  return z.NetClientName + " [" + z.NetClientAdress + ":" + z.NetClientPort + "]" +
         " connected to " + "[" + z.NetServerAdress + ":" + z.NetServerPort + "]";
}

std::optional<int> NetPortNumber(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(' ');
  int value = 0;
  for (auto i = first; i <= last; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > kMaxPort) return std::nullopt;
  }
  // Port 0 would let the system choose one the other side cannot know.
  if (value == 0) return std::nullopt;
  return value;
}

void NetInitServer(Zarvek& z, int protocol) {
  if (protocol != 1 || !z.net) return;
  z.txtServerAdress = z.net->LocalAddress(NetSocket::Listen);
  z.txtServerPort = std::to_string(z.net->LocalPort(NetSocket::Listen));
}

void NetInitServer(Zarvek& z) {
  NetInitServer(z, z.NetConnectionType);
}

void NetInitClient(Zarvek& z, int protocol) {
  if (protocol != 1 || !z.net) return;
  z.txtConnectToAdress = z.net->LocalAddress(NetSocket::Listen);
  z.txtConnectToPort = std::to_string(z.net->LocalPort(NetSocket::Listen));
}

void NetInitClient(Zarvek& z) {
  NetInitClient(z, z.NetConnectionType);
}

void NetCreateServer(Zarvek& z, const std::string& gameName, const std::string& ip,
                     const std::string& port) {
  EnableNetControls(z, kServerControls, false);
  z.NetServerName = gameName;
  z.NetServerAdress = ip;
  z.NetServerPort = port;
  const std::string refused = Listen(z, port);
  if (!refused.empty()) {
    // Let the player try another port.
    EnableNetControls(z, kServerControls, true);
    ReportRefused(z, "cannot listen: " + refused);
    ShowStatistic(z.ui);
    return;
  }
  z.NetFlagImServer = true;
  z.NetFlagServerStarted = true;
  z.lstGamesList.push_back(NetGamesLine(z));
  AddCommentToConsole(z, "NetCreateServer " + z.NetServerName + " [" + z.NetServerAdress + ":" +
                             z.NetServerPort + "]");
  ShowStatistic(z.ui);
}

void NetKillServer(Zarvek& z) {
  if (!z.lstGamesList.empty() && !z.lstGamesList.front().empty()) {
    z.lstGamesList.erase(z.lstGamesList.begin());
  }
  CloseSocket(z, NetSocket::Listen);
  // Not listening, this machine serves no more: "Create game" is free again.
  z.NetFlagImServer = false;
  z.NetFlagServerStarted = false;
  z.NetFlagGameStarted = false;
  z.txtServerAdress = kNetDefaultAddress;
  z.txtServerPort = kNetDefaultPortText;
  ShowStatistic(z.ui);
}

void NetCreateClient(Zarvek& z, const std::string& name, const std::string& ip,
                     const std::string& port) {
  EnableNetControls(z, kClientControls, false);
  CloseSocket(z, NetSocket::Main);
  const std::string refused = Connect(z, ip, port);
  if (refused.empty()) {
    z.netConnectAddress = ip;
    z.netConnectPort = NetPortNumber(port).value_or(0);
  }
  if (!refused.empty()) {
    // The address or port text can be corrected and tried again.
    EnableNetControls(z, kClientControls, true);
    ReportRefused(z, "cannot connect: " + refused);
    ShowStatistic(z.ui);
    return;
  }
  if (!WaitForConnection(z)) {
    z.ui.MessageBox(kNetConnectError, MsgBoxKind::OkError, "");
    ShowStatistic(z.ui);
    return;
  }
  z.NetFlagClientConnected = true;
  z.NetClientName = name;
  z.NetClientAdress = z.net->LocalAddress(NetSocket::Main);
  z.NetClientPort = std::to_string(z.net->LocalPort(NetSocket::Main));
  // The registration says this client speaks the two-way game; a classic
  // server reads the fields as ever and never answers with "V".
  z.netVersion = 0;
  z.netAwaitVersion = true;
  z.netPeerKnown = false;
  z.netRematch = false;
  NetSendByRole(
      z, EncodeRegistrationWithVersion({name, z.NetClientAdress, z.NetClientPort}, kNetVersion));
  ShowStatistic(z.ui);
}

void NetKillClient(Zarvek& z) {
  if (!z.lstPlayersList.empty() && !z.lstPlayersList.front().empty()) {
    z.lstPlayersList.erase(z.lstPlayersList.begin());
  }
  CloseSocket(z, NetSocket::Main);
  z.NetFlagClientConnected = false;
  z.NetFlagGameStarted = false;
  ShowStatistic(z.ui);
}

void NetDropClosedRole(Zarvek& z) {
  // A broker's game has no sockets of its own here.
  if (!z.net || z.NetConnectionType == kNetConnectionBroker) return;
  if (z.NetFlagClientConnected && z.net->State(NetSocket::Main) != NetSocketState::Connected) {
    NetKillClient(z);
  }
  if (z.NetFlagServerStarted && z.net->State(NetSocket::Listen) != NetSocketState::Listening) {
    NetKillServer(z);
  }
}

bool NetTakeRole(Zarvek& z, NetRole role) {
  NetDropClosedRole(z);
  const NetRole now = NetRoleOf(z);
  if (now != role && now != NetRole::None) {
    NetKillClient(z);
    NetKillServer(z);
  }
  if (NetRoleOf(z) != role) return false;
  // The peer of the last game is still there: the next one needs only OK.
  if (z.netPeerKnown && NetGameLink(z).State() == LinkState::Open) NetCreateGame(z);
  return true;
}

void NetCreateGame(Zarvek& z) {
  z.FlagGameMode = GameMode::Network;
  ShowStatistic(z.ui);
}

void NetStartGame(Zarvek& z) {
  EnbDisMnu(z, MenuItem::lblPeople, false);
  EnbDisMnu(z, MenuItem::lblNext, true);
  EnbDisMnu(z, MenuItem::lblChange, true);
  EnbDisMnu(z, MenuItem::lblSaveGame, true);
  if (FrmStatisticShown(z)) HideFrmStatistic(z, z.screen());
  ShowHideLearnPanel(z, z.ui, 0);
  switch (NetRoleOf(z)) {
    case NetRole::Server:
      z.steps.NewPeopleGame(z);
      z.NetFlagActivePlayer = true;
      z.NetFlagGameStarted = true;
      NetStartTwoWay(z);
      NetSendToAllActivePlayer(z);
      break;
    case NetRole::Client:
      ResetClientGame(z);
      z.NetFlagGameStarted = true;
      NetStartTwoWay(z);
      break;
    case NetRole::None:
      ShowStatistic(z.ui);
      return;
  }
  ShowStatistic(z.ui);
}

void NetOnConnectionRequest(Zarvek& z, int request) {
  if (!z.net) return;
  if (z.netWaiting) return NetOnReturnRequest(z, request);
  // One client slot: a live connection keeps it.
  if (z.net->State(NetSocket::Accepted) == NetSocketState::Connected) {
    z.net->Refuse(request);
    LogNet(z, "second connection refused");
    return;
  }
  z.netReceived[static_cast<int>(NetSocket::Accepted)].clear();
  z.netVersion = 0;  // until this client's registration says otherwise
  z.netPeerKnown = false;
  z.netRematch = false;
  z.net->Accept(request);
}

namespace {

// The socket that carries this machine's game went away.
void GameSocketGone(Zarvek& z, NetSocket socket) {
  if (NetSendSocket(NetRoleOf(z)) == socket) NetConnectionLost(z);
}

}  // namespace

void NetOnError(Zarvek& z, NetSocket socket, int number, const std::string& description) {
  const std::string code = std::to_string(number);
  switch (socket) {
    case NetSocket::Main:
      // A refused dial of a game that waits is tried again, not shown.
      if (z.netWaiting) {
        LogNet(z, "wsMain - " + code + " - " + description);
        break;
      }
      z.ui.MessageBox("Winsock Error: " + code + kCrLf + description, MsgBoxKind::OkError,
                      "Winsock Error");
      GameSocketGone(z, socket);
      break;
    case NetSocket::Accepted:
      AppendError(z, "wsArray(0) - " + code + " - " + description);
      CloseSocket(z, NetSocket::Accepted);
      GameSocketGone(z, socket);
      break;
    case NetSocket::Listen:
      AppendError(z, "wsListen - " + code + " - " + description);
      break;
  }
}

void NetOnLinkClosed(Zarvek& z) {
  LogNet(z, "the link closed");
  NetConnectionLost(z);
}

void NetOnLinkError(Zarvek& z, const std::string& why) {
  LogNet(z, why);
  if (NetRoleOf(z) != NetRole::None) NetConnectionLost(z);
}

void NetOnClose(Zarvek& z, NetSocket socket) {
  z.netReceived[static_cast<int>(socket)].clear();
  GameSocketGone(z, socket);
}

}  // namespace zarvek

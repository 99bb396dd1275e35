// The wait and the way back. Each attempt lasts at most the silence limit:
// a connection that carries no answer within it (a machine stopped with
// its socket still listening, say) is closed and dialled again, so two
// machines that can reach each other always meet, and each then reads the
// same two points and so reaches the same verdict.
#include "core/net/net_resume.h"

#include <algorithm>

#include "core/console/console.h"
#include "core/model/players.h"
#include "core/net/broker_game.h"
#include "core/net/connections.h"
#include "core/net/net_game.h"
#include "core/net/net_link.h"
#include "core/net/net_send.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

void LogNet(Zarvek& z, const std::string& text) {
  AddCommentToConsole(z, "Net: " + text);
}

void CloseLink(Zarvek& z) {
  NetGameLink(z).Close();
}

void NewAttempt(Zarvek& z) {
  z.netAttemptStart = z.ui.NowMs();
  z.netResumeAsked = false;
  z.netResumeTold = false;
  z.netCatchUpCount = -1;
  z.netCatchUpDigest.clear();
}

void TellPoint(Zarvek& z) {
  if (z.netResumeTold) return;
  z.netResumeTold = true;
  NetSendByRole(z, EncodeResume(NetResumePoint(z)));
}

// Both machines hold the same state now: whoever's player is to move
// takes the move.
void GoOn(Zarvek& z, const std::string& why) {
  LogNet(z, "the game goes on, " + why);
  z.netWaiting = false;
  z.netCatchUpCount = -1;
  z.netLastHeard = z.ui.NowMs();
  NetPutSharedState(z);
  z.steps.KeepNetGame(z);
  EnbDisMnu(z, MenuItem::lblSaveGame, true);
  ShowMessage(z, z.StrPeerBack, kCyan);
  NetOnTurn(z);
  z.ui.ShowStatistic();
}

void Refuse(Zarvek& z, const std::string& why) {
  LogNet(z, "the two games differ, " + why);
  z.netEndedWhileAway = true;
  TellPoint(z);
  NetEndLostGame(z, z.StrGamesDiffer);
  CloseLink(z);
}

void AskToResume(Zarvek& z) {
  z.netResumeAsked = true;
  z.netAttemptStart = z.ui.NowMs();
  z.netAwaitVersion = true;
  NetSendByRole(z, EncodeResumingRegistration({z.NetClientName, z.NetClientAdress, z.NetClientPort},
                                              kNetVersion));
}

void DialTick(Zarvek& z, bool stale) {
  NetLink& link = NetGameLink(z);
  switch (link.State()) {
    case LinkState::Open:
      if (!z.netResumeAsked) return AskToResume(z);
      // Unanswered: asked again, on a new connection where there is one
      // (a broker's stays, and the question may have gone out while the
      // other side was away from it).
      if (stale) {
        CloseLink(z);
        NewAttempt(z);
      }
      return;
    case LinkState::Opening:
      if (stale) CloseLink(z);
      return;
    case LinkState::Closed:
    case LinkState::Error:
      NewAttempt(z);
      if (!link.Reopen()) LogNet(z, "cannot open the connection again yet");
      return;
  }
}

// The server keeps its ear open; a stream connection that brought no
// return within the limit (from a machine that stopped) makes room.
void ListenTick(Zarvek& z, bool stale) {
  NetLink& link = NetGameLink(z);
  if (link.State() != LinkState::Open) {
    link.Reopen();
  } else if (stale && !link.Whole()) {
    LogNet(z, "a return that did not finish is closed");
    CloseLink(z);
    NewAttempt(z);
  }
}

}  // namespace

ResumeVerdict CompareResume(const ResumePoint& mine, const ResumePoint& theirs) {
  if (mine.count < theirs.count) return ResumeVerdict::Behind;
  if (mine.count > theirs.count) return ResumeVerdict::Ahead;
  return mine.digest == theirs.digest ? ResumeVerdict::InStep : ResumeVerdict::Forked;
}

ResumePoint NetResumePoint(const Zarvek& z) {
  return {z.netStateCount, z.net ? z.net->Sha256Hex(z.netLastState) : std::string()};
}

void NetStartWaiting(Zarvek& z) {
  AddCommentToConsole(z, "Network game: connection lost, waiting for the other machine.");
  z.netWaiting = true;
  z.NetFlagActivePlayer = false;
  // A move under way goes back: both go on from the state they share.
  NetPutSharedState(z);
  Disbl_EnablPlayer(z, 1, false);
  Disbl_EnablPlayer(z, 2, false);
  Disbl_EnablDragStarsInDesk(z, -1);
  EnbDisMnu(z, MenuItem::lblNext, false);
  EnbDisMnu(z, MenuItem::lblChange, false);
  EnbDisMnu(z, MenuItem::lblSaveGame, !z.netLastState.empty());
  NewAttempt(z);
  // The other side learns of it too, should it still be listening.
  CloseLink(z);
  z.ui.Refresh(View::Hands);
  ShowMessage(z, z.StrWaitingForPeer, kYellow);
  z.ui.ShowStatistic();
}

void NetWaitTick(Zarvek& z) {
  if (!z.netWaiting) return;
  const bool stale = z.ui.NowMs() - z.netAttemptStart > kNetSilenceMs;
  switch (NetRoleOf(z)) {
    case NetRole::Server:
      return ListenTick(z, stale);
    case NetRole::Client:
      return DialTick(z, stale);
    case NetRole::None:
      return;
  }
}

bool NetEndWait(Zarvek& z) {
  if (!z.netWaiting) return false;
  LogNet(z, "the player ended the wait");
  z.netEndedWhileAway = true;
  // A TCP server keeps listening anyway; through a broker it must get back
  // on the broker to tell a returning client.
  z.netOweLeave = NetRoleOf(z) == NetRole::Client || NetGameLink(z).Whole();
  CloseLink(z);
  NetEndLostGame(z, z.StrConnectionLost);
  return true;
}

void NetOweLeaveTick(Zarvek& z) {
  if (!z.netOweLeave) return;
  const NetRole role = NetRoleOf(z);
  NetLink& link = NetGameLink(z);
  const bool owes = role == NetRole::Client || (role == NetRole::Server && link.Whole());
  if (!owes || z.NetFlagGameStarted) {
    z.netOweLeave = false;
    return;
  }
  switch (link.State()) {
    case LinkState::Open:
      // The server answers the client's return (NetAnswerReturning).
      if (role == NetRole::Server) return;
      LogNet(z, "the server is told that this player left");
      NetSendByRole(z, EncodeResumingRegistration(
                           {z.NetClientName, z.NetClientAdress, z.NetClientPort}, kNetVersion));
      NetSendByRole(z, EncodeLeft(2));
      z.netOweLeave = false;
      CloseLink(z);
      return;
    case LinkState::Opening:
      return;
    case LinkState::Closed:
    case LinkState::Error:
      link.Reopen();
      return;
  }
}

bool NetAnswerReturning(Zarvek& z, std::string_view body) {
  const bool returning = IsResumingRegistration(body);
  if (!returning && !z.netWaiting) return false;
  if (!returning) {
    LogNet(z, "a new player cannot join a game that waits for its own");
    CloseLink(z);
    return true;
  }
  const PeerFields client = DecodePeer(body);
  // Through a broker the link stays up: the client's program may come back
  // (started again) before this one has missed it, and the wait begins now.
  if (!z.netWaiting && NetGameLink(z).Whole() && NetTwoWay(z, z) && !z.netGameEnded &&
      client.name == z.NetClientName) {
    LogNet(z, "the other machine came back before it was missed");
    NetStartWaiting(z);
  }
  NetSendByRole(z, EncodePeer(kMsgAnswer, {z.NetServerName, z.NetServerAdress, z.NetServerPort}));
  NetSendByRole(z, EncodeVersion(kNetVersion));
  if (!z.netWaiting || client.name != z.NetClientName) {
    // Its game is not here any more: it ends there too.
    LogNet(z, "the returning " + client.name + " is told the game has ended");
    NetSendByRole(z, EncodeLeft(1));
    z.netOweLeave = false;
    CloseLink(z);
    return true;
  }
  z.netVersion = std::min(DecodeVersionMark(body).value_or(1), kNetVersion);
  // Each return is answered afresh: one asked again did not hear the last.
  NewAttempt(z);
  TellPoint(z);
  return true;
}

void NetOnReturnRequest(Zarvek& z, int request) {
  z.netReceived[static_cast<int>(NetSocket::Accepted)].clear();
  NewAttempt(z);
  z.net->Accept(request);
}

void NetOnResume(Zarvek& z, std::string_view message) {
  const auto theirs = DecodeResume(message.substr(1));
  if (!z.netWaiting || z.netCatchUpCount >= 0) return NetIgnore(z, message, "nothing waits for it");
  if (!theirs) return NetIgnore(z, message, "not a count and a digest");
  TellPoint(z);
  const ResumePoint mine = NetResumePoint(z);
  const std::string counts = std::to_string(mine.count) + " and " + std::to_string(theirs->count);
  switch (CompareResume(mine, *theirs)) {
    case ResumeVerdict::InStep:
      return GoOn(z, "both at state " + std::to_string(mine.count));
    case ResumeVerdict::Ahead:
      NetSendByRole(z, z.netLastState);
      return GoOn(z, "the other machine catches up, states " + counts);
    case ResumeVerdict::Behind:
      z.netCatchUpCount = theirs->count;
      z.netCatchUpDigest = theirs->digest;
      return LogNet(z, "catching up, states " + counts);
    case ResumeVerdict::Forked:
      return Refuse(z, "both at state " + std::to_string(mine.count));
  }
}

void NetCatchUp(Zarvek& z, std::string_view message) {
  if (z.netCatchUpCount < 0) return NetIgnore(z, message, "not expected while waiting");
  if (z.net->Sha256Hex(message) != z.netCatchUpDigest) {
    return Refuse(z, "the state sent is not the one named");
  }
  const std::string before = z.netLastState;
  z.netLastState = std::string(message);
  if (!NetLastSharedState(z)) {
    z.netLastState = before;
    return Refuse(z, "the state sent does not read");
  }
  z.netStateCount = z.netCatchUpCount;
  GoOn(z, "caught up to state " + std::to_string(z.netStateCount));
}

std::optional<KeptNetGame> NetKeptGame(const Zarvek& z) {
  if (!NetTwoWay(z, z) || z.netGameEnded || z.netLastState.empty()) return std::nullopt;
  const NetRole role = NetRoleOf(z);
  if (role == NetRole::None) return std::nullopt;
  KeptNetGame kept;
  kept.server = role == NetRole::Server;
  kept.connection = z.NetConnectionType;
  kept.version = z.netVersion;
  kept.count = z.netStateCount;
  kept.serverName = z.NetServerName;
  kept.clientName = z.NetClientName;
  kept.address = kept.server ? "" : z.netConnectAddress;
  kept.port = kept.server ? z.NetServerPort : std::to_string(z.netConnectPort);
  kept.state = z.netLastState;
  kept.broker = BrokerKeptGame(z);
  return kept;
}

void NetContinueKept(Zarvek& z, const KeptNetGame& kept) {
  z.NetConnectionType = kept.connection;
  z.NetFlagImServer = kept.server;
  z.NetFlagServerStarted = kept.server;
  z.NetFlagClientConnected = !kept.server;
  z.NetServerName = kept.serverName;
  z.NetClientName = kept.clientName;
  if (kept.server) {
    z.NetServerPort = kept.port;
  } else {
    z.netConnectAddress = kept.address;
    z.netConnectPort = NetPortNumber(kept.port).value_or(0);
  }
  if (kept.broker) BrokerContinueKept(z, *kept.broker, kept.server);
  z.netVersion = kept.version;
  z.netPeerKnown = true;
  z.netLastState = kept.state;
  z.netStateCount = kept.count;
  z.FlagGameMode = GameMode::Network;
  z.NetFlagGameStarted = true;
  z.netGameEnded = false;
  z.netEndedWhileAway = false;
  z.netWaiting = false;
  EnbDisMnu(z, MenuItem::lblPeople, false);
  NetStartWaiting(z);
  // After the wait's close, which would cut a connection just begun.
  if (!NetGameLink(z).Reopen()) LogNet(z, "cannot open the connection again yet");
}

}  // namespace zarvek

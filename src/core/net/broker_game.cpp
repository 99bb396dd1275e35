// The broker's events come from the platform at any time, so each handler
// first checks which side this machine plays and what it waits for.
#include "core/net/broker_game.h"

#include <algorithm>

#include "core/codec/messages.h"
#include "core/console/console.h"
#include "core/model/alphabet.h"
#include "core/net/broker_link.h"
#include "core/net/connections.h"
#include "core/net/net_game.h"
#include "core/net/net_send.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// Runs both sides of a game played through a broker, with z.brokerGame as the shared state. A host
// goes from BrokerHostGame through Connect to NetOnBrokerConnected, which publishes its open game.
// A guest's open games arrive through NetOnBrokerMessage, and LookForGame joins the one its code
// fits. Side None means no broker game, and a non-empty key means that a particular game is hosted
// or joined. For a guest answerBy is a deadline in milliseconds; for a host -1 marks the game as
// taken.
constexpr std::size_t kOpenGamesLimit = 32;

void LogNet(Zarvek& z, const std::string& text) {
  AddCommentToConsole(z, "Net: " + text);
}

void Tell(Zarvek& z, const std::string& text) {
  z.ui.MessageBox(text, MsgBoxKind::OkError, "");
}

std::string Trimmed(const std::string& text) {
  return std::string(TrimSpaces(text));
}

// Resets the whole state but carries both heard lists over, so the page can go on listing games
// after a connection ends.
void Forget(BrokerGameState& game) {
  std::vector<OpenGame> heard = std::move(game.openGames);
  std::vector<OpenGame> taken = std::move(game.takenGames);
  game = BrokerGameState{};
  game.openGames = std::move(heard);
  game.takenGames = std::move(taken);
}

// The controls of the side that failed come back, to try again.
void GiveControlsBack(Zarvek& z, BrokerSide side) {
  if (side == BrokerSide::Host) {
    EnableNetControls(z, {NetControl::btnStartServer}, true);
  } else {
    EnableNetControls(z, {NetControl::btnConnectToServer, NetControl::lstGamesList}, true);
  }
}

bool Connect(Zarvek& z, const std::string& will) {
  BrokerAddress address;
  if (!BrokerAddressOf(z, address)) return false;
  // Recorded before the port is called, so an event that arrives early finds the connection under
  // way. A false result leaves the cleanup to the caller.
  z.brokerGame.address = address;
  z.brokerGame.connecting = true;
  z.brokerGame.connectStart = z.ui.NowMs();
  // The port reports a refusal itself.
  return z.broker->Connect(address, will);
}

void PublishOpenGame(Zarvek& z) {
  const BrokerGameState& game = z.brokerGame;
  OpenGame open;
  open.name = z.NetServerName;
  open.language = z.FlagSelLanguage;
  open.pointsLimit = z.PointsLimit;
  open.bonusPoints = z.BonusPoints;
  open.wordLenLimit = z.WordLenLimit;
  open.pureRule = z.FlagPlayerPureRule;
  // The check is derived from the key, so a guest with the right code can recognise the game
  // without the code being in the message. The game id is not filled in here because the topic
  // carries it.
  open.check = CodeCheck(HmacOf(*z.broker), game.key);
  z.broker->Publish(OpenGameTopic(game.gameId), EncodeOpenGame(open), true);
}

void HostConnected(Zarvek& z) {
  // Subscribed before the game is published, or a quick guest's registration could be missed.
  z.broker->Subscribe(GameTopic(z.brokerGame.gameId, false));
  PublishOpenGame(z);
  z.NetFlagImServer = true;
  // From here on NetOnBrokerConnected treats a new connection as a reconnection and does not open
  // the game again.
  z.NetFlagServerStarted = true;
  z.lstGamesList.push_back(NetGamesLine(z));
  AddCommentToConsole(z, "NetCreateServer " + z.NetServerName + " [" + z.NetServerAdress + ":" +
                             z.NetServerPort + "]");
}

void JoinOpenGame(Zarvek& z, const OpenGame& open) {
  BrokerGameState& game = z.brokerGame;
  // Ends the search, so later open games do not start a second join.
  game.joining = false;
  game.gameId = open.gameId;
  // Host and guest each derive the key from code and game id, so both must use the normalized form
  // of the code.
  game.key = GameKey(HmacOf(*z.broker), game.code, open.gameId);
  game.sent = game.heard = 0;
  // The wait starts afresh for the host's answer: a game found after 8 seconds of looking still
  // gets the full 10 seconds.
  game.answerBy = z.ui.NowMs() + kBrokerAnswerMs;
  // Must come before the registration is sent, or the host's answer could arrive on a topic not
  // yet heard.
  z.broker->Subscribe(GameTopic(open.gameId, true));
  z.NetFlagClientConnected = true;
  z.NetClientAdress = z.NetServerAdress;
  z.NetClientPort = z.NetServerPort;
  LogNet(z, "joining the open game of " + open.name);
  // As a TCP client's new connection: the last game's peer is no answer.
  z.netVersion = 0;
  z.netAwaitVersion = true;
  z.netPeerKnown = false;
  z.netRematch = false;
  NetSendByRole(z, EncodeRegistrationWithVersion(
                       {z.NetClientName, z.NetClientAdress, z.NetClientPort}, kNetVersion));
  z.ui.ShowStatistic();
}

bool CodeFits(Zarvek& z, const OpenGame& open) {
  // The version is compared first, so entries of another protocol are not checked against the
  // code. The key depends on the game id and has to be derived anew for each entry.
  return open.version == kBrokerProtocol &&
         CodeCheck(HmacOf(*z.broker), GameKey(HmacOf(*z.broker), z.brokerGame.code, open.gameId)) ==
             open.check;
}

// A guest's join that cannot go on: said, and its controls given back.
void GiveUpJoining(Zarvek& z, const std::string& why, const std::string& text) {
  z.brokerGame.answerBy = 0;
  LogNet(z, why);
  // The side is None and the controls are back before the box opens, so a BrokerTick in the
  // meantime does not give up a second time.
  BrokerLeave(z);
  z.NetFlagClientConnected = false;
  z.netAwaitVersion = false;
  GiveControlsBack(z, BrokerSide::Guest);
  Tell(z, text);
  z.ui.ShowStatistic();
}

void LookForGame(Zarvek& z) {
  // While connecting there is nothing to match yet; the open games that come in after the
  // subscription call this again.
  if (!z.brokerGame.joining || z.brokerGame.connecting) return;
  for (const OpenGame& open : z.brokerGame.openGames) {
    if (CodeFits(z, open)) return JoinOpenGame(z, open);
  }
  // Taken games are tried after the open ones. With no match in either list the guest keeps
  // waiting until BrokerTick ends the search.
  for (const OpenGame& taken : z.brokerGame.takenGames) {
    if (CodeFits(z, taken)) {
      return GiveUpJoining(z, "the game of the code typed is taken", z.StrGameTaken);
    }
  }
}

void OnOpenGame(Zarvek& z, const OpenTopic& topic, std::string_view payload) {
  auto& games = z.brokerGame.openGames;
  auto& taken = z.brokerGame.takenGames;
  const auto sameGame = [&](const OpenGame& g) { return g.gameId == topic.gameId; };
  // Removing the old entry from both lists lets an update replace it without a duplicate, and lets
  // a game move from open to taken. An empty payload stops there: the game is gone.
  std::erase_if(games, sameGame);
  std::erase_if(taken, sameGame);
  if (!payload.empty() && games.size() < kOpenGamesLimit) {
    OpenGame heard;
    heard.gameId = topic.gameId;
    heard.version = topic.version;
    // Another version's payload is not decoded; the entry holds id and version, enough to list it
    // and to tell the player.
    if (topic.version != kBrokerProtocol) {
      games.push_back(heard);
    } else if (const auto open = DecodeOpenGame(topic.gameId, payload)) {
      games.push_back(*open);
    } else if (const auto check = DecodeTakenGame(payload)) {
      // Version and check are all that CodeFits needs to tell a guest that its code belongs to a
      // taken game.
      heard.check = *check;
      if (taken.size() < kOpenGamesLimit) taken.push_back(heard);
    } else {
      LogNet(z, "ignored an open game that does not read");
    }
  }
  z.ui.ShowStatistic();
  // Each change can settle a pending join, so the search runs again here.
  LookForGame(z);
}

// The host's game is taken once the guest's registration is in: its open
// game gives way to the taken mark.
void PublishTakenMark(Zarvek& z) {
  z.broker->Publish(OpenGameTopic(z.brokerGame.gameId),
                    EncodeTakenGame(CodeCheck(HmacOf(*z.broker), z.brokerGame.key)), true);
}

void MarkGameTaken(Zarvek& z) {
  if (z.brokerGame.side != BrokerSide::Host || z.FlagGameMode != GameMode::Network) return;
  // This runs after each game payload, and the -1 set below makes the mark go out once.
  // NetOnBrokerConnected reads the same -1 to publish it again.
  if (z.brokerGame.answerBy != 0) return;
  z.brokerGame.answerBy = -1;  // taken
  PublishTakenMark(z);
}

std::string FailureText(const Zarvek& z, BrokerFailure failure) {
  switch (failure) {
    case BrokerFailure::Unreachable:
      return z.StrBrokerUnreachable;
    case BrokerFailure::Refused:
      return z.StrBrokerRefused;
    case BrokerFailure::BadLogin:
      return z.StrBrokerLogin;
    case BrokerFailure::Tls:
      return z.StrBrokerTls;
    case BrokerFailure::Closed:
      return z.StrBrokerClosed;
    // Lost shares the final return, which also covers a value outside the enumeration.
    case BrokerFailure::Lost:
      break;
  }
  return z.StrBrokerLost;
}

}  // namespace

bool BrokerAddressOf(Zarvek& z, BrokerAddress& address) {
  const auto port = NetPortNumber(z.txtBrokerPort);
  // The host is written before the checks, so after a false result the address is partly filled
  // and must not be used.
  address.host = Trimmed(z.txtBrokerAdress);
  if (!z.broker || address.host.empty() || !port) {
    if (!z.broker) LogNet(z, "no broker client in this program");
    Tell(z, z.StrBrokerNoAddress);
    return false;
  }
  address.port = *port;
  address.tls = z.chkBrokerTls;
  address.user = Trimmed(z.txtBrokerUser);
  // Taken as typed, unlike the user name, since spaces may belong to a password.
  address.password = z.txtBrokerPassword;
  return true;
}

void BrokerHostGame(Zarvek& z, const std::string& hostName) {
  if (!z.broker) return Tell(z, z.StrBrokerNoAddress);
  EnableNetControls(z, {NetControl::btnStartServer}, false);
  // Closes an earlier broker game while its id is still in the state; the new id and code
  // overwrite it afterwards.
  BrokerLeave(z);
  BrokerGameState& game = z.brokerGame;
  game.side = BrokerSide::Host;
  game.gameId = GameIdOf(z.broker->RandomBytes(kGameIdBytes));
  const std::string code = InvitationCode(z.broker->RandomBytes(kCodeBytes));
  // The box shows the code as generated, but the key comes from the normalized form, the same one
  // BrokerJoinGame makes of the typed text.
  game.code = NormalizeCode(code).value_or("");
  game.key = GameKey(HmacOf(*z.broker), game.code, game.gameId);
  z.txtInviteCode = code;
  // As a TCP server's new connection: until this guest registers.
  z.netVersion = 0;
  z.netPeerKnown = false;
  z.netRematch = false;
  z.NetServerName = hostName;
  z.NetServerAdress = Trimmed(z.txtBrokerAdress);
  z.NetServerPort = Trimmed(z.txtBrokerPort);
  // The will needs the topic, so the game id has to exist by now. Success here is only the start:
  // the server flags are set once NetOnBrokerConnected runs.
  if (!Connect(z, OpenGameTopic(game.gameId))) {
    Forget(game);
    z.txtInviteCode.clear();
    GiveControlsBack(z, BrokerSide::Host);
  }
  z.ui.ShowStatistic();
}

void BrokerListen(Zarvek& z) {
  // A side already taken is left alone, so opening the page does not disturb a game or a list
  // being heard.
  if (!z.broker || z.brokerGame.side != BrokerSide::None) return;
  // Returns quietly, whereas Connect would show a message for the empty address.
  if (Trimmed(z.txtBrokerAdress).empty()) return;
  z.brokerGame.side = BrokerSide::Guest;
  z.brokerGame.openGames.clear();
  if (!Connect(z, "")) Forget(z.brokerGame);
}

void BrokerJoinGame(Zarvek& z, const std::string& guestName) {
  // Without a code the button lists the open games first.
  if (TrimSpaces(z.txtInviteCode).empty()) return BrokerListen(z);
  const auto code = NormalizeCode(z.txtInviteCode);
  if (!code) return Tell(z, z.StrBadCode);
  const auto& games = z.brokerGame.openGames;
  const int picked = z.lstOpenGames;
  // The picked line is an index into openGames. A game of another version cannot be joined, so it
  // is reported even when the typed code reads well.
  if (picked >= 0 && picked < static_cast<int>(games.size()) &&
      games[picked].version != kBrokerProtocol) {
    return BrokerTellOtherVersion(z, games[picked].version);
  }
  if (!z.broker) return Tell(z, z.StrBrokerNoAddress);
  EnableNetControls(z, {NetControl::btnConnectToServer, NetControl::lstGamesList}, false);
  BrokerGameState& game = z.brokerGame;
  // A guest without a key is only hearing the list. Its connection can serve the join, so it is
  // kept; in other cases the old game is left first.
  const bool listening = game.side == BrokerSide::Guest && game.key.empty();
  if (!listening) BrokerLeave(z);
  game.side = BrokerSide::Guest;
  game.code = *code;
  game.joining = true;
  game.answerBy = z.ui.NowMs() + kBrokerAnswerMs;
  z.NetClientName = guestName;
  z.NetServerAdress = Trimmed(z.txtBrokerAdress);
  z.NetServerPort = Trimmed(z.txtBrokerPort);
  // If the connection is still being made, LookForGame returns at once and the search resumes as
  // open games arrive. If it is up, the lists already heard are searched now.
  if (listening && (game.connecting || z.broker->Connected())) return LookForGame(z);
  if (!Connect(z, "")) {
    Forget(game);
    GiveControlsBack(z, BrokerSide::Guest);
  }
}

void BrokerLeave(Zarvek& z) {
  BrokerGameState& game = z.brokerGame;
  if (game.side == BrokerSide::None) return;
  if (z.broker) {
    // The open game, or its taken mark, goes with the host.
    if (game.side == BrokerSide::Host && z.broker->Connected()) {
      z.broker->Publish(OpenGameTopic(game.gameId), "", true);
    }
    z.broker->Disconnect();
  }
  Forget(game);
}

void BrokerTick(Zarvek& z) {
  BrokerGameState& game = z.brokerGame;
  // Zero and -1 mean that no wait is running. A wait begun at 50000 ends on the first tick at
  // 60000 or later.
  if (game.side != BrokerSide::Guest || game.answerBy <= 0 || z.ui.NowMs() < game.answerBy) return;
  const bool looking = game.joining;
  // Only the join waits for the host here; a game that comes back has its
  // own wait (net_resume.h).
  const bool unanswered =
      !game.key.empty() && z.netAwaitVersion && !z.netPeerKnown && !z.netWaiting;
  if (!looking && !unanswered) return;
  GiveUpJoining(z, looking ? "no open game has the code typed" : "the host did not answer",
                looking ? z.StrNoOpenGame : z.StrGameTaken);
}

void BrokerTellOtherVersion(Zarvek& z, int version) {
  LogNet(z, "a peer of protocol version " + std::to_string(version));
  // The log gets each case, the player one box per broker game, since Forget resets the flag.
  // During a two-way game no box appears.
  if (z.brokerGame.toldOtherVersion || NetTwoWay(z, z)) return;
  z.brokerGame.toldOtherVersion = true;
  Tell(z, z.StrOtherVersion + std::to_string(version));
}

std::vector<std::string> BrokerOpenGameLines(const Zarvek& z) {
  std::vector<std::string> lines;
  // A game of this machine's own: who opened it on which broker, and who
  // joined, in the page's language.
  if (!z.brokerGame.key.empty()) {
    const bool hosting = z.brokerGame.side == BrokerSide::Host;
    // A host's line waits until the game is really published, a guest's until the host has
    // answered.
    if (hosting ? z.NetFlagServerStarted : z.netPeerKnown) {
      lines.push_back(z.NetServerName + z.StrBrokerGameOn + z.NetServerAdress + ":" +
                      z.NetServerPort);
    }
    if (z.netPeerKnown) lines.push_back(z.NetClientName + z.StrBrokerJoined);
    return lines;
  }
  // One line per entry, in list order: BrokerJoinGame uses the picked line as an index into
  // openGames.
  for (const OpenGame& open : z.brokerGame.openGames) {
    if (open.version != kBrokerProtocol) {
      lines.push_back("(" + z.StrOtherVersion + std::to_string(open.version) + ")");
      continue;
    }
    const char* language = IsLanguage(open.language, Language::English)   ? "English"
                           : IsLanguage(open.language, Language::Russian) ? "Russian"
                                                                          : "-";
    std::string line = open.name + ", " + language;
    // No limit (0) goes unsaid.
    if (open.pointsLimit > 0) line += ", " + std::to_string(open.pointsLimit) + z.StrOpenGamePoints;
    lines.push_back(line);
  }
  return lines;
}

std::optional<KeptBrokerGame> BrokerKeptGame(const Zarvek& z) {
  const BrokerGameState& game = z.brokerGame;
  if (game.side == BrokerSide::None || game.key.empty()) return std::nullopt;
  // The key is left out, as BrokerContinueKept derives it again from code and id.
  return KeptBrokerGame{game.address, game.gameId, game.code, game.sent, game.heard};
}

void BrokerContinueKept(Zarvek& z, const KeptBrokerGame& kept, bool host) {
  BrokerGameState& game = z.brokerGame;
  game.side = host ? BrokerSide::Host : BrokerSide::Guest;
  game.address = kept.address;
  game.gameId = kept.gameId;
  game.code = kept.code;
  game.key = z.broker ? GameKey(HmacOf(*z.broker), kept.code, kept.gameId) : "";
  game.sent = kept.sent;
  game.heard = kept.heard;
  // With -1 a host publishes the taken mark again on connecting; with 0 BrokerTick does not time a
  // guest out.
  game.answerBy = host ? -1 : 0;  // the open game was taken
  z.NetServerAdress = kept.address.host;
  z.NetServerPort = std::to_string(kept.address.port);
  // The page shows the broker of the game, whose boxes a killed program
  // never wrote to its settings file.
  z.txtBrokerAdress = kept.address.host;
  z.txtBrokerPort = std::to_string(kept.address.port);
  z.chkBrokerTls = kept.address.tls;
  z.txtBrokerUser = kept.address.user;
  z.txtBrokerPassword = kept.address.password;
}

void NetOnBrokerConnected(Zarvek& z) {
  BrokerGameState& game = z.brokerGame;
  // The event may come after the player has left, when there is nothing to subscribe to.
  if (!z.broker || game.side == BrokerSide::None) return;
  game.connecting = false;
  LogNet(z, "connected to the broker " + z.NetServerAdress + ":" + z.NetServerPort);
  if (game.side == BrokerSide::Host) {
    if (!z.NetFlagServerStarted) {
      HostConnected(z);
    } else {
      // Connected again: a clean session has lost the subscription, and a
      // broker started again or the host's last will the taken mark.
      z.broker->Subscribe(GameTopic(game.gameId, false));
      if (game.answerBy == -1) PublishTakenMark(z);
    }
    z.ui.ShowStatistic();
    return;
  }
  // A guest with a key goes back to its game's topic and does not register again. Without one it
  // subscribes to the open games, whose arrival drives the join.
  if (!game.key.empty()) {
    z.broker->Subscribe(GameTopic(game.gameId, true));  // connected again
    return;
  }
  z.broker->Subscribe(kBrokerOpenFilter);
}

void NetOnBrokerFailure(Zarvek& z, BrokerFailure failure) {
  // Copied because BrokerLeave sets the side back to None, while the cleanup below still depends
  // on it.
  const BrokerSide side = z.brokerGame.side;
  if (side == BrokerSide::None) return;
  LogNet(z, std::string("broker connection failed: ") + FailureText(z, failure));
  z.brokerGame.connecting = false;
  // A game that waits for the broker (or owes the word that its player
  // left) keeps trying; a running one begins to wait.
  if (z.netWaiting || z.netOweLeave) return;
  // Returns before BrokerLeave, so id, key and sequence numbers survive for the reconnection.
  if (NetTwoWay(z, z) && failure == BrokerFailure::Lost) return NetOnLinkClosed(z);
  // Worked out before BrokerLeave, which clears both joining and the key.
  const bool silent =
      side == BrokerSide::Guest && !z.brokerGame.joining && z.brokerGame.key.empty();
  BrokerLeave(z);
  if (side == BrokerSide::Host) {
    z.NetFlagImServer = z.NetFlagServerStarted = false;
    z.txtInviteCode.clear();
  } else {
    z.NetFlagClientConnected = false;
  }
  GiveControlsBack(z, side);
  // Only hearing the list needs no box: the join says it again.
  if (!silent || failure != BrokerFailure::Lost) Tell(z, FailureText(z, failure));
  if (NetTwoWay(z, z)) NetOnLinkError(z, "the broker connection failed");
  z.ui.ShowStatistic();
}

void NetOnBrokerMessage(Zarvek& z, std::string_view topic, std::string_view payload) {
  if (z.brokerGame.side == BrokerSide::None) return;
  // Handled before the key test, because a guest still looking has no key yet.
  if (const auto open = ReadOpenTopic(topic)) return OnOpenGame(z, *open, payload);
  const BrokerGameState& game = z.brokerGame;
  // Each side accepts the one direction it subscribed to: the flag is true for a guest and false
  // for a host.
  if (game.key.empty() || topic != GameTopic(game.gameId, game.side != BrokerSide::Host)) {
    return LogNet(z, "ignored a message on " + std::string(topic.substr(0, 80)));
  }
  BrokerOnGamePayload(z, payload);
  // Comes after the payload, since handling a registration may be what puts the game into network
  // mode.
  MarkGameTaken(z);
}

}  // namespace zarvek

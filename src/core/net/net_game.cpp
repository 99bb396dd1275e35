// The two-way game's steps. Every receiver first checks that its message
// can come now (a started two-way game, from the moving side, not after the
// end); anything else is ignored with a console line, so a peer can neither
// move for this machine's player nor throw the two games out of step.
#include "core/net/net_game.h"

#include <algorithm>

#include "core/codec/state_message.h"
#include "core/console/console.h"
#include "core/model/desk.h"
#include "core/model/hands.h"
#include "core/model/players.h"
#include "core/net/broker_game.h"
#include "core/net/connections.h"
#include "core/net/net_link.h"
#include "core/net/net_resume.h"
#include "core/net/net_send.h"
#include "core/storage/save_game.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

void LogNet(Zarvek& z, const std::string& text) {
  AddCommentToConsole(z, "Net: " + text);
}

void Ignore(Zarvek& z, std::string_view message, const std::string& why) {
  NetIgnore(z, message, why);
}

SavedGame Names(const Settings& z) {
  SavedGame names;
  names.Player1Name = z.Player1Name;
  names.Player2Name = z.Player2Name;
  return names;
}

void SendState(Zarvek& z) {
  CreateArrDesk(z);
  z.netLastState = EncodeState({CaptureSavedGame(z, z), z.FlagFirstMove, z.FlagEndGame});
  ++z.netStateCount;
  NetSendByRole(z, z.netLastState);
  z.steps.KeepNetGame(z);
}

NetRules RulesOf(const Settings& z) {
  return {z.PointsLimit, z.BonusPoints, z.FlagPlayerPureRule};
}

void SetRules(Settings& z, const NetRules& rules) {
  z.PointsLimit = rules.PointsLimit;
  z.BonusPoints = rules.BonusPoints;
  z.FlagPlayerPureRule = rules.FlagPlayerPureRule;
}

std::string RulesText(const LanguageTexts& z, const NetRules& rules) {
  const std::string limit =
      rules.PointsLimit > 0 ? std::to_string(rules.PointsLimit) : z.StrNoLimit;
  return z.StrHostRules + limit + z.StrRulesBonus + std::to_string(rules.BonusPoints) +
         (rules.FlagPlayerPureRule ? z.StrRulesCross : "");
}

// The joining player plays by the host's rules, and is told them; its own
// come back when the network game is over.
void PlayByHostRules(Zarvek& z) {
  if (!z.netHostRules) return;
  if (!z.netOwnRules) z.netOwnRules = RulesOf(z);
  SetRules(z, *z.netHostRules);
  const std::string text = RulesText(z, *z.netHostRules);
  AddCommentToConsole(z, "Network game: " + text);
  ShowMessage(z, text, kYellow);
}

void DisableBothHands(Zarvek& z) {
  Disbl_EnablPlayer(z, 1, false);
  Disbl_EnablPlayer(z, 2, false);
  z.ui.Refresh(View::Hands);
}

// The state as the moving machine had it, at the start of a move.
void ApplyState(Zarvek& z, const NetGameState& state) {
  ApplySavedGame(z, state.game);
  z.FlagFirstMove = state.FlagFirstMove;
  z.FlagEndGame = state.FlagEndGame;
  z.LettersOnDesk = 0;
  z.FlagGorizontal = z.FlagVertical = z.FlagBeginSelect = z.FlagBeginChange = false;
  z.xLetter = z.yLetter = 0;
  z.BeginWordX = z.BeginWordY = z.EndWordX = z.EndWordY = 0;
  z.FinBeginWord = 1;
  z.FinEndWord = kDeskSize;
  z.SelectedWord.clear();
  z.lblWord.clear();
  DisableBothHands(z);
  z.ui.Refresh(View::All);
}

// Back to the last shared state: the mirror of a move that was never
// finished is dropped.
void RestoreLastState(Zarvek& z) {
  if (!z.NetFlagActivePlayer) NetPutSharedState(z);
}

void EndNetworkGame(Zarvek& z) {
  NetPutBackOwnRules(z);
  z.NetFlagGameStarted = false;
  z.NetFlagActivePlayer = false;
  z.netWaiting = false;
  z.steps.KeepNetGame(z);
  z.ui.ShowStatistic();
}

// The other player has left: the game ends here as it did there.
// A mover that leaves ends the game first (its state and end come before
// its leave): that end stays, without the last state played over it.
void EndSharedGame(Zarvek& z, const std::string& message) {
  if (!z.netGameEnded) {
    RestoreLastState(z);
    ShowMessage(z, message, kYellow);
    z.netGameEnded = z.netRematch = true;
    z.steps.EndOfGame(z);
  }
  ShowMessage(z, message, kYellow);
  EndNetworkGame(z);
}

}  // namespace

void NetIgnore(Zarvek& z, std::string_view message, const std::string& why) {
  LogNet(z, "ignored " + std::string(message.substr(0, 1)) + " message, " + why);
}

void NetPutSharedState(Zarvek& z) {
  if (z.netLastState.empty()) return;
  const auto state = DecodeState(std::string_view(z.netLastState).substr(1), Names(z), nullptr);
  if (state) ApplyState(z, *state);
}

std::optional<NetGameState> NetLastSharedState(const Zarvek& z) {
  if (z.netLastState.empty()) return std::nullopt;
  return DecodeState(std::string_view(z.netLastState).substr(1), Names(z), nullptr);
}

void NetEndLostGame(Zarvek& z, const std::string& message) {
  // Nobody may move any more, but the game as last shared stays, with its
  // player to move, so that it can be saved and go on at one machine.
  AddCommentToConsole(z, "Network game: connection lost.");
  RestoreLastState(z);
  z.netGameEnded = z.netRematch = true;
  DisableBothHands(z);
  Disbl_EnablDragStarsInDesk(z, -1);
  EnbDisMnu(z, MenuItem::lblNext, false);
  EnbDisMnu(z, MenuItem::lblChange, false);
  // Before the first whole state there is no game a save could hold.
  EnbDisMnu(z, MenuItem::lblSaveGame, !z.netLastState.empty());
  ShowMessage(z, message, kYellow);
  EndNetworkGame(z);
}

bool NetTwoWay(const DeskState& d, const NetState& n) {
  return d.FlagGameMode == GameMode::Network && n.NetFlagGameStarted && n.netVersion >= 1;
}

int NetMyPlayer(const NetState& z) {
  switch (NetRoleOf(z)) {
    case NetRole::Server:
      return 1;
    case NetRole::Client:
      return 2;
    case NetRole::None:
      break;
  }
  return 0;
}

NetKinds NetFramedKinds(const NetState& z) {
  if (z.netVersion >= 1) return NetKinds::TwoWay;
  return z.netAwaitVersion ? NetKinds::Version : NetKinds::Classic;
}

bool NetRefusesLocalInput(Zarvek& z) {
  if (z.FlagGameMode != GameMode::Network || !z.NetFlagGameStarted || z.NetFlagActivePlayer ||
      z.netGameEnded) {
    return false;
  }
  ShowMessage(z, z.StrOtherPlayersMove, kYellow);
  return true;
}

bool NetHoldsHand(const DeskState& d, const NetState& n, int player) {
  return NetTwoWay(d, n) && n.NetFlagActivePlayer && player == NetMyPlayer(n);
}

std::optional<SavedGame> NetSharedGame(const Zarvek& z) {
  if (!NetTwoWay(z, z) || z.NetFlagActivePlayer || z.netGameEnded) return std::nullopt;
  const auto state = NetLastSharedState(z);
  if (!state) return std::nullopt;
  return state->game;
}

void NetHandTurnOver(Zarvek& z) {
  if (!NetTwoWay(z, z) || !z.NetFlagActivePlayer || z.netGameEnded) return;
  SendState(z);
  NetSendToAllActivePlayer(z);
  z.NetFlagActivePlayer = false;
  DisableBothHands(z);
  z.ui.ShowStatistic();
}

void NetAfterAcceptedWord(Zarvek& z) {
  if (NetTwoWay(z, z) && z.NetFlagActivePlayer && !z.netGameEnded) SendState(z);
}

void NetOnEndOfGame(Zarvek& z) {
  if (!NetTwoWay(z, z) || z.netGameEnded) return;
  z.netGameEnded = z.netRematch = true;
  if (!z.NetFlagActivePlayer) return;
  SendState(z);
  NetSendByRole(z, EncodeEnd(z.ScorePlayer1, z.ScorePlayer2));
  z.NetFlagActivePlayer = false;
}

void NetAfterEndOfGame(Zarvek& z) {
  if (!z.netGameEnded) return;
  EnableTurnItems(z, false);
  NetPutBackOwnRules(z);
}

bool NetOnLeaving(Zarvek& z) {
  if (!NetTwoWay(z, z) || z.netGameEnded) {
    // A game that is over keeps its connection for the next one.
    return z.netVersion >= 1 && z.netRematch && NetRoleOf(z) != NetRole::None;
  }
  z.steps.EndOfGame(z);
  NetSendByRole(z, EncodeLeft(NetMyPlayer(z)));
  return false;
}

void NetStartTwoWay(Zarvek& z) {
  z.netWaiting = false;
  z.netEndedWhileAway = false;
  z.netOweLeave = false;
  z.netLastHeard = z.ui.NowMs();
  z.netRematch = false;
  if (z.netVersion < 1) return;
  if (NetRoleOf(z) == NetRole::Server) {
    z.netGameEnded = false;
    z.netLastState.clear();
    NetSendByRole(z, EncodeRules(RulesOf(z)));
    z.netStateCount = 0;
    SendState(z);
    return;
  }
  PlayByHostRules(z);
  // The last game's state is no start for this one: wait for the next.
  if (z.netGameEnded) {
    z.netLastState.clear();
    z.netStateCount = 0;
  }
  z.netGameEnded = false;
  // The server may have dealt before this player pressed OK.
  if (z.netLastState.empty()) return;
  std::string error;
  const auto state = DecodeState(std::string_view(z.netLastState).substr(1), Names(z), &error);
  if (!state) return LogNet(z, "the game state does not read: " + error);
  ApplyState(z, *state);
  NetOnTurn(z);
}

void NetNoteChat(NetState& n, Port& ui, const std::string& who, const std::string& text) {
  n.netChat.push_back(who + ": " + text);
  if (n.netChat.size() > kNetChatLines) n.netChat.erase(n.netChat.begin());
  ui.Refresh(View::Chat);
}

void NetSay(Zarvek& z, const std::string& text) {
  if (text.empty()) return;
  // A classic peer takes chat as plain text.
  const std::string bytes = z.netVersion >= 1 ? EncodeChat(text) : text;
  if (NetSendByRole(z, bytes)) NetNoteChat(z, z.ui, PlayerName(z, NetMyPlayer(z)), text);
}

void NetTick(Zarvek& z) {
  if (z.netVersion < 1) return;
  if (z.netWaiting) return NetWaitTick(z);
  if (z.netOweLeave) return NetOweLeaveTick(z);
  // Signs of life stop with the game: an ended game waits for nobody.
  if (z.netGameEnded) return;
  NetLink& link = NetGameLink(z);
  if (link.State() != LinkState::Open) return;
  link.Send(std::string(1, kMsgAlive));
  if (NetTwoWay(z, z) && z.ui.NowMs() - z.netLastHeard > kNetSilenceMs) {
    LogNet(z, "the other machine has gone silent");
    NetConnectionLost(z);
  }
}

void NetConnectionLost(Zarvek& z) {
  if (z.FlagGameMode != GameMode::Network || !z.NetFlagGameStarted || z.netWaiting) return;
  if (!NetTwoWay(z, z) || z.netGameEnded) {
    // The one-way mirror: this machine plays on alone.
    ShowMessage(z, z.StrConnectionLost, kYellow);
    z.NetFlagGameStarted = false;
    return;
  }
  NetStartWaiting(z);
}

void NetOnVersion(Zarvek& z, std::string_view message) {
  const auto version = DecodeVersion(message.substr(1));
  const bool awaited = z.netAwaitVersion;
  // Only the message right after "A" can say it.
  z.netAwaitVersion = false;
  if (!awaited || !version || *version < 1) return Ignore(z, message, "not a version");
  z.netVersion = std::min(*version, kNetVersion);
  LogNet(z, "two-way game, version " + std::to_string(z.netVersion));
}

void NetOnState(Zarvek& z, std::string_view message) {
  if (z.netWaiting) return NetCatchUp(z, message);
  std::string error;
  const auto state = DecodeState(message.substr(1), Names(z), &error);
  if (!state) return Ignore(z, message, error);
  if (z.netGameEnded) {
    // The server has dealt the next game: it starts here when this player
    // says so, from this state.
    z.netGameEnded = false;
    z.NetFlagGameStarted = false;
    z.netStateCount = 0;
    LogNet(z, "the other machine has started a new game");
  }
  z.netLastState = std::string(message);
  ++z.netStateCount;
  // Before this player has pressed OK the state waits for the start.
  if (NetTwoWay(z, z)) ApplyState(z, *state);
  z.steps.KeepNetGame(z);
}

void NetOnRules(Zarvek& z, std::string_view message) {
  const auto rules = DecodeRules(message.substr(1));
  if (!rules) return Ignore(z, message, "not the rules of a game");
  z.netHostRules = rules;
  // A player who has pressed OK already plays by them at once.
  if (NetTwoWay(z, z)) PlayByHostRules(z);
}

void NetOnChat(Zarvek& z, std::string_view message) {
  const auto text = DecodeChat(message.substr(1));
  if (!text) return Ignore(z, message, "not a chat line");
  NetNoteChat(z, z.ui, PlayerName(z, 3 - NetMyPlayer(z)), *text);
}

void NetOnClassicChat(Zarvek& z, std::string_view text) {
  NetNoteChat(z, z.ui, PlayerName(z, 3 - NetMyPlayer(z)), std::string(text));
}

void NetOnEnd(Zarvek& z, std::string_view message) {
  const auto scores = DecodeEnd(message.substr(1));
  if (!scores) return Ignore(z, message, "not two scores");
  if ((*scores)[0] != z.ScorePlayer1 || (*scores)[1] != z.ScorePlayer2) {
    LogNet(z, "the scores at the end differ from this machine's");
  }
  z.steps.EndOfGame(z);
}

void NetOnLeft(Zarvek& z, std::string_view message) {
  const auto player = DecodeLeft(message.substr(1));
  if (!player || *player == NetMyPlayer(z) || !NetTwoWay(z, z)) {
    return Ignore(z, message, "not the other player leaving a running game");
  }
  AddCommentToConsole(z, "Network game: " + PlayerName(z, *player) + " left.");
  EndSharedGame(z, PlayerName(z, *player) + z.StrLeftGame);
  // Nobody plays over this connection any more; a new game connects anew.
  if (NetRoleOf(z) == NetRole::Client) {
    NetKillClient(z);
  } else if (z.NetConnectionType == kNetConnectionBroker) {
    // A TCP server listens on for the next guest; a broker host's game had
    // only this one, so it leaves the broker and may open the next at once.
    BrokerLeave(z);
    NetKillServer(z);
    EnableNetControls(z, {NetControl::btnStartServer}, true);
  }
}

void NetOnTurn(Zarvek& z) {
  if (!NetTwoWay(z, z) || z.netGameEnded) return;
  const int me = NetMyPlayer(z);
  if (z.ActivePlayer != me) {
    z.NetFlagActivePlayer = false;
    DisableBothHands(z);
    SelectPlayer(z, z.ActivePlayer, 0);
    return;
  }
  // The move starts from the last shared state, never from the mirror of
  // the other player's move.
  RestoreLastState(z);
  z.NetFlagActivePlayer = true;
  Disbl_EnablPlayer(z, me, true);
  Disbl_EnablPlayer(z, 3 - me, false);
  UpdateEmptyLetters(z);
  SelectPlayer(z, me, 0);
  EnableTurnItems(z, true);
  ShowMessage(z, z.StrYourMove + PlayerName(z, me), kCyan);
  z.ui.Refresh(View::All);
  z.ui.ShowStatistic();
}

NetMoment NetMomentOf(const DeskState& d, const NetState& n, NetSocket socket) {
  NetMoment m;
  m.server = socket == NetSocket::Accepted;
  m.twoWay = n.netVersion >= 1;
  // A connection that brings a dropped game back registers anew.
  m.peerKnown = n.netPeerKnown && !n.netWaiting;
  m.awaitVersion = n.netAwaitVersion;
  m.me = m.server ? 1 : 2;
  m.sharedState = n.netLastState;
  if (n.netGameEnded) {
    m.phase = NetPhase::Ended;
  } else if (d.FlagGameMode != GameMode::Network || !n.NetFlagGameStarted) {
    m.phase = NetPhase::Setup;
  } else {
    m.phase = n.NetFlagActivePlayer ? NetPhase::Moving : NetPhase::Waiting;
  }
  return m;
}

void NetPutBackOwnRules(Zarvek& z) {
  if (!z.netOwnRules) return;
  SetRules(z, *z.netOwnRules);
  z.netOwnRules.reset();
}

bool NetHidesHand(const DeskState& d, const NetState& n, int player) {
  return NetTwoWay(d, n) && !n.netGameEnded && player != NetMyPlayer(n);
}

int NetHiddenLetters(const Position& p, const NetState& n, const std::string& letter) {
  int count = 0;
  for (int player = 1; player <= 2; ++player) {
    if (!NetHidesHand(p, n, player)) continue;
    const Hand& hand = player == 1 ? p.letter1 : p.letter2;
    for (int s = 1; s <= kHandSlots; ++s) count += hand[s].letter == letter ? 1 : 0;
  }
  return count;
}

bool HumanToMove(const DeskState& d, const NetState& n) {
  if (d.FlagGameMode == GameMode::OnePlayer) return d.ActivePlayer == 1;
  if (d.FlagGameMode == GameMode::Network) return NetHoldsHand(d, n, d.ActivePlayer);
  return d.FlagGameMode == GameMode::TwoPlayers && (d.ActivePlayer == 1 || d.ActivePlayer == 2);
}

}  // namespace zarvek

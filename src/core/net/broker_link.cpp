#include "core/net/broker_link.h"

#include <algorithm>

#include "core/codec/messages.h"
#include "core/console/console.h"
#include "core/net/broker_game.h"
#include "core/net/broker_port.h"
#include "core/net/net_receive.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

bool InGame(const Zarvek& z) {
  return z.broker && z.brokerGame.side != BrokerSide::None && !z.brokerGame.key.empty();
}

}  // namespace

LinkState BrokerLink::State() const {
  if (!InGame(z_)) return LinkState::Closed;
  if (z_.brokerGame.connecting) return LinkState::Opening;
  return z_.broker->Connected() ? LinkState::Open : LinkState::Closed;
}

bool BrokerLink::Send(const std::string& message) {
  if (State() != LinkState::Open) {
    AddCommentToConsole(
        z_, "Net: send dropped on the broker, not connected (" + message.substr(0, 1) + ")");
    return false;
  }
  BrokerGameState& game = z_.brokerGame;
  game.sent = std::max<std::uint64_t>(game.sent + 1, z_.broker->ClockMs());
  const std::string topic = GameTopic(game.gameId, game.side == BrokerSide::Host);
  return z_.broker->Publish(
      topic, SealMessage(HmacOf(*z_.broker), game.key, topic, game.sent, message), false);
}

// A fresh connection each time: after a drop or a restart alike, the
// game's topics are subscribed again once the broker answers.
bool BrokerLink::Reopen() {
  if (!InGame(z_)) return false;
  BrokerGameState& game = z_.brokerGame;
  if (z_.broker->Connected()) return true;
  // An attempt under way is given its time: the platform reports its end
  // within the answer limit.
  if (game.connecting && z_.ui.NowMs() - game.connectStart < 2 * kBrokerAnswerMs) return true;
  game.connecting = true;
  game.connectStart = z_.ui.NowMs();
  // The host's last will clears its taken mark again, should it vanish.
  const bool host = game.side == BrokerSide::Host;
  return z_.broker->Connect(game.address, host ? OpenGameTopic(game.gameId) : "");
}

// The broker connection stays, as a TCP server's listening socket does: a
// peer that comes back later still hears how the game stands.
void BrokerLink::Close() {}

void BrokerOnGamePayload(Zarvek& z, std::string_view payload) {
  BrokerGameState& game = z.brokerGame;
  if (!InGame(z)) return;
  const std::string topic = GameTopic(game.gameId, game.side != BrokerSide::Host);
  const OpenedMessage opened = OpenSealed(HmacOf(*z.broker), game.key, topic, payload, game.heard);
  if (opened.check != SealCheck::Taken) {
    AddCommentToConsole(
        z, std::string("Net: dropped a broker message, ") + SealCheckText(opened.check));
    if (opened.check == SealCheck::OtherVersion) BrokerTellOtherVersion(z, opened.version);
    return;
  }
  game.heard = opened.sequence;
  NetOnLinkMessage(z, opened.message);
  // The kept game learns the number too, so that a program started again
  // refuses this message as a replay. Signs of life and the mirrors of a
  // move (many, each a disk write) are left out: a replay of one changes
  // nothing that the return does not put back.
  const char kind = opened.message.empty() ? kMsgAlive : opened.message[0];
  if (kind != kMsgAlive && kind != kMsgHands && kind != kMsgDesk) z.steps.KeepNetGame(z);
}

}  // namespace zarvek

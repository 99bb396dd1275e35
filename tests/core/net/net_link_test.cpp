/*
 * Checks the game's link in its two forms, the TCP socket of the role and a broker link put into
 * z.netBroker. The socket tests set states on the fake port and look at what NetGameLink(z)
 * reports, sends and reopens. The broker tests hand messages to NetOnLinkMessage and read the
 * replies from the fake link's sent list. Where a running two-way game is needed, the role flags
 * and netVersion are set before NetStartTwoWay.
 */
#include "core/net/net_link.h"

#include <gtest/gtest.h>

#include "core/flow/turns.h"
#include "core/net/connections.h"
#include "core/net/net_game.h"
#include "core/net/net_receive.h"
#include "core/net/net_send.h"
#include "fake_link.h"
#include "net_fixture.h"

namespace zarvek::testing {
namespace {

using NetLinkTest = NetTest;

TEST_F(NetLinkTest, TcpLinkFollowsTheSocketOfTheRole) {
  struct Case {
    NetSocketState socket;
    LinkState link;
  };
  const Case cases[] = {{NetSocketState::Connected, LinkState::Open},
                        {NetSocketState::Connecting, LinkState::Opening},
                        {NetSocketState::Resolving, LinkState::Opening},
                        {NetSocketState::Error, LinkState::Error},
                        {NetSocketState::Closed, LinkState::Closed},
                        {NetSocketState::Closing, LinkState::Closed}};
  EXPECT_EQ(NetGameLink(z).State(), LinkState::Closed);  // no role yet
  BeClient();
  for (const Case& c : cases) {
    net.Set(NetSocket::Main, c.socket);
    EXPECT_EQ(NetGameLink(z).State(), c.link) << static_cast<int>(c.socket);
  }
  net.Set(NetSocket::Main, NetSocketState::Connected);
  EXPECT_TRUE(NetGameLink(z).Send("P1"));
  EXPECT_EQ(net.SentOver(NetSocket::Main), std::vector<std::string>{"P1"});
  // TCP is a byte stream that may split or join messages, so this link must not claim to deliver
  // them whole.
  EXPECT_FALSE(NetGameLink(z).Whole());
}

TEST_F(NetLinkTest, ClientReopensToTheAddressItConnectedTo) {
  // No connect has been made yet, so there is no address to dial.
  EXPECT_FALSE(NetGameLink(z).Reopen());
  port.onYield = [&] { net.Set(NetSocket::Main, NetSocketState::Connected); };
  NetCreateClient(z, "Ann", "10.0.0.5", "2601");
  ASSERT_TRUE(z.NetFlagClientConnected);
  net.Set(NetSocket::Main, NetSocketState::Closed);
  EXPECT_TRUE(NetGameLink(z).Reopen());
  // One connect comes from NetCreateClient and one from Reopen, and the port text "2601" is
  // dialled as the number 2601.
  ASSERT_EQ(net.connects.size(), 2u);
  EXPECT_EQ(net.connects.back(), std::make_pair(std::string("10.0.0.5"), 2601));
}

class BrokerLinkTest : public NetTest {
 protected:
  BrokerLinkTest() {
    z.netBroker = &link;
    z.brokerGame.side = BrokerSide::Host;
  }
  FakeLink link;
};

TEST_F(BrokerLinkTest, HostAnswersARegistrationOverTheLink) {
  z.NetFlagImServer = true;
  z.NetFlagServerStarted = true;
  z.NetServerName = "Host";
  NetOnLinkMessage(z, EncodeRegistrationWithVersion({"Guest", "broker", "1"}, kNetVersion));
  // A registration with a version mark earns two separate messages, the answer first and the
  // version after it.
  ASSERT_EQ(link.sent.size(), 2u);
  EXPECT_EQ(link.sent[0][0], kMsgAnswer);
  EXPECT_EQ(link.sent[1], EncodeVersion(kNetVersion));
  EXPECT_EQ(z.netVersion, kNetVersion);
  EXPECT_TRUE(net.sent.empty());  // no socket carried anything
}

TEST_F(BrokerLinkTest, OnlyWholeMessagesOfAKindFramedNowCount) {
  BeClient();
  z.ActivePlayer = 1;
  // "P" lacks its digit, "P12" has a byte too many and the empty message has no kind.
  for (const std::string& bad : {std::string("P"), std::string("P12"), std::string()}) {
    NetOnLinkMessage(z, bad);
    EXPECT_EQ(z.ActivePlayer, 1) << bad;
  }
  EXPECT_NE(ConsoleText().find("not one whole message"), std::string::npos);
  NetOnLinkMessage(z, "P2");
  EXPECT_EQ(z.ActivePlayer, 2);
}

TEST_F(BrokerLinkTest, SignsOfLifeGoOverTheLinkOnlyWhileItIsOpen) {
  BeLeadingServer();
  z.netVersion = kNetVersion;
  NetStartTwoWay(z);
  // Drops whatever the start sent, so the list holds the tick's output alone.
  link.sent.clear();
  NetTick(z);
  EXPECT_EQ(link.sent, std::vector<std::string>{"K"});
  link.state = LinkState::Opening;
  NetTick(z);
  // Still the one "K" from the first tick: a link that is opening gets none.
  EXPECT_EQ(link.sent.size(), 1u);
  EXPECT_TRUE(net.SentOver(NetSocket::Accepted).empty());
}

TEST_F(BrokerLinkTest, AClosedLinkWaitsAndOpensAgainUntilThePlayerEndsTheWait) {
  BeLeadingServer();
  z.netVersion = kNetVersion;
  NetStartTwoWay(z);
  link.state = LinkState::Closed;
  NetOnLinkClosed(z);
  EXPECT_TRUE(z.netWaiting);
  EXPECT_TRUE(z.NetFlagGameStarted);
  NetTick(z);
  EXPECT_EQ(link.reopened, 1);
  ExitCurGame(z);
  EXPECT_FALSE(z.NetFlagGameStarted);
  EXPECT_TRUE(z.netGameEnded);
}

}  // namespace
}  // namespace zarvek::testing

// The announcement of a waiting server and the games a client offers.
#include "core/net/announce.h"

#include <gtest/gtest.h>

#include "net_fixture.h"

namespace zarvek::testing {
namespace {

using NetAnnounceTest = NetTest;

// Fields are padded with spaces to fixed widths, 10 for the name, 15 for the address and 5 for the
// port. With the seven signs ZARVEK1 in front, a datagram is 37 bytes long.
TEST_F(NetAnnounceTest, LayoutReadsBackAndOddDatagramsAreIgnored) {
  const std::string d = EncodeAnnouncement({"Host", "192.168.0.2", "2600"});
  EXPECT_EQ(d, "ZARVEK1Host      192.168.0.2    2600 ");
  const auto game = DecodeAnnouncement(d);
  ASSERT_TRUE(game);
  EXPECT_EQ(HeardGameLine(*game), "Host [192.168.0.2:2600]");
  // One sample per reason to refuse: nothing at all, a byte short, a byte long, another prefix
  // digit, port 0, a port above 65535, a host name for an address, and a line break in the name.
  for (const std::string& bad : {std::string(), d.substr(1), d + " ", "ZARVEK2" + d.substr(7),
                                 EncodeAnnouncement({"Host", "192.168.0.2", "0"}),
                                 EncodeAnnouncement({"Host", "192.168.0.2", "99999"}),
                                 EncodeAnnouncement({"Host", "evil.example", "2600"}),
                                 EncodeAnnouncement({"Ho\nst", "192.168.0.2", "2600"})}) {
    EXPECT_FALSE(DecodeAnnouncement(bad)) << bad;
  }
}

TEST_F(NetAnnounceTest, HeardGamesAreOfferedOnceBoundedAndForgotten) {
  NetOnAnnouncement(z, EncodeAnnouncement({"Host", "10.0.0.2", "2600"}), 0);
  // The same address and port as before, so the entry takes the new name instead of a second one
  // appearing.
  NetOnAnnouncement(z, EncodeAnnouncement({"Renamed", "10.0.0.2", "2600"}), 1000);
  NetOnAnnouncement(z, "noise", 1000);
  ASSERT_EQ(z.netHeardGames.size(), 1u);
  EXPECT_EQ(z.netHeardGames[0].name, "Renamed");
  for (int i = 0; i < 20; ++i) {
    NetOnAnnouncement(z, EncodeAnnouncement({"G", "10.0.1." + std::to_string(i), "2600"}), 2000);
  }
  EXPECT_EQ(z.netHeardGames.size(), kHeardGamesLimit);
  NetChooseHeardGame(z, 1);
  EXPECT_EQ(z.txtConnectToAdress, "10.0.1.0");
  EXPECT_EQ(z.txtConnectToPort, "2600");
  NetChooseHeardGame(z, 99);  // out of range: nothing
  EXPECT_EQ(z.txtConnectToAdress, "10.0.1.0");
  // The newest entries were heard at 2000, so all are now too old, and the call drops them
  // although its datagram offers no game.
  NetOnAnnouncement(z, "", 2000 + kHeardGameMs + 1);
  EXPECT_TRUE(z.netHeardGames.empty());
}

TEST_F(NetAnnounceTest, OnlyAWaitingServerAnnounces) {
  EXPECT_FALSE(NetAnnounces(z));
  BeServer();
  EXPECT_TRUE(NetAnnounces(z));
  z.FlagGameMode = GameMode::Network;  // its client has registered
  EXPECT_FALSE(NetAnnounces(z));
}

}  // namespace
}  // namespace zarvek::testing

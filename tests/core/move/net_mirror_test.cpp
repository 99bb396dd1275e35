// A player's action at the leading machine of a network game mirrors the
// hands and the desk once, however many cells and slots it changed.
#include <gtest/gtest.h>

#include <functional>

#include "../net/fake_net_port.h"
#include "core/codec/messages.h"
#include "core/move/laying.h"
#include "play_fixture.h"

namespace zarvek::testing {
namespace {

class NetMirrorTest : public PlayTest {
 protected:
  NetMirrorTest() { z.net = &net; }
  // Sets up the leading side with its listening socket and one connected peer. The hands are dealt
  // first, since StartTwoPlayers starts a two-player game; network mode is switched on afterwards.
  void Lead() {
    StartTwoPlayers("CATS", "DOGS");
    z.NetFlagImServer = true;
    z.NetFlagServerStarted = true;
    net.Set(NetSocket::Listen, NetSocketState::Listening);
    net.Set(NetSocket::Accepted, NetSocketState::Connected);
    z.FlagGameMode = GameMode::Network;
    z.NetFlagGameStarted = true;
    z.NetFlagActivePlayer = true;
  }
  // The first byte of a message tells its kind; empty ones are not counted.
  int SentOf(char kind) const {
    int n = 0;
    for (const std::string& bytes : net.SentOver(NetSocket::Accepted)) {
      n += !bytes.empty() && bytes.front() == kind ? 1 : 0;
    }
    return n;
  }
  FakeNetPort net;
};

TEST_F(NetMirrorTest, OneActionSendsTheHandsAndTheDeskOnce) {
  const struct {
    const char* name;
    std::function<void()> before;
    std::function<void()> action;
  } cases[] = {
      {"a tile dropped on the desk", [] {}, [this] { ASSERT_TRUE(Drop('C', 8, 8)); }},
      {"the move taken back by a double click",
       [this] {
         ASSERT_TRUE(Drop('C', 8, 8));
         ASSERT_TRUE(Drop('A', 9, 8));
       },
       [this] { Label1_DblClick(z, CellIndex(3, 3)); }},
      {"a tile dropped back on the hand", [this] { ASSERT_TRUE(Drop('T', 8, 8)); },
       [this] { HandDrop(z, 1, 3, DragSource::FromCell(CellIndex(8, 8))); }},
      {"both hands refilled",
       [this] {
         HeapOf("EEXXQ");
         z.letter1[2] = z.letter2[3] = HandSlot{};
       },
       [this] { RefillHands(z); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from fresh hands, as the one before has moved tiles.
    Lead();
    c.before();
    // Messages sent during the preparation are dropped, so the counts cover the action alone.
    net.sent.clear();
    c.action();
    // The double click changes two cells and two slots, yet each kind must go out once; one
    // message for every change would give more.
    EXPECT_EQ(SentOf(kMsgHands), 1);
    EXPECT_EQ(SentOf(kMsgDesk), 1);
  }
}

}  // namespace
}  // namespace zarvek::testing

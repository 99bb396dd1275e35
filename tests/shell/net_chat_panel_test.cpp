// The network game's chat in the moves panel: shown only while a game with
// a program of ours is set up, its lines as the game keeps them, and Enter
// in its line says the text over the connection.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "../core/net/fake_net_port.h"
#include "core/net/net_game.h"
#include "core/zarvek.h"
#include "shell/panels/moves_panel.h"
#include "shell/panels/side_panel.h"
#include "window_fixture.h"

namespace zarvek::shell::testing {
namespace {

class NetChatPanelTest : public WindowTest<> {
 protected:
  MovesPanel& Moves() { return *window->Side()->Moves(); }
  void BeTwoWayClient() {
    z.net = &net;
    z.NetFlagClientConnected = true;
    net.Set(NetSocket::Main, NetSocketState::Connected);
    z.FlagGameMode = GameMode::Network;
    z.netVersion = 1;
    z.Player1Name = "Host";
    z.Player2Name = "Guest";
    z.ui.Refresh(View::All);
    QCoreApplication::processEvents();
  }

  zarvek::testing::FakeNetPort net;
};

TEST_F(NetChatPanelTest, ShownInANetworkGameAndEnterSaysTheLine) {
  ShowWindow();
  ASSERT_NE(Moves().WordsBox(), nullptr);
  // No chat outside a network game.
  EXPECT_EQ(Moves().ChatBox(), nullptr);

  BeTwoWayClient();
  ASSERT_NE(Moves().ChatBox(), nullptr);
  EXPECT_TRUE(Moves().ChatBox()->isVisibleTo(&Moves()));
  NetNoteChat(z, z.ui, "Host", "good luck");
  QCoreApplication::processEvents();
  EXPECT_EQ(Moves().ChatBox()->toPlainText(), QStringLiteral("Host: good luck"));

  QLineEdit& say = *Moves().SayLine();
  ASSERT_TRUE(say.isEnabled());
  say.setText(QStringLiteral("thanks"));
  QTest::keyClick(&say, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(net.SentOver(NetSocket::Main).back(), "C006thanks");
  EXPECT_TRUE(say.text().isEmpty());
  EXPECT_EQ(Moves().ChatBox()->toPlainText(), QStringLiteral("Host: good luck\nGuest: thanks"));

  z.FlagGameMode = GameMode::None;
  z.ui.Refresh(View::All);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Moves().ChatBox()->isVisibleTo(&Moves()));
  z.net = nullptr;
}

// A classic peer's game shows the box once the peer has said a line; the
// line to type stays away, as a classic peer reads what it is sent as its
// kinds.
TEST_F(NetChatPanelTest, AClassicPeersLineShowsTheBoxWithoutTheTypingLine) {
  ShowWindow();
  BeTwoWayClient();
  z.netVersion = 0;
  z.netChat.clear();
  z.ui.Refresh(View::All);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Moves().ChatBox()->isVisibleTo(&Moves()));
  NetNoteChat(z, z.ui, "Host", "hello");
  QCoreApplication::processEvents();
  EXPECT_TRUE(Moves().ChatBox()->isVisibleTo(&Moves()));
  EXPECT_EQ(Moves().ChatBox()->toPlainText(), QStringLiteral("Host: hello"));
  EXPECT_FALSE(Moves().SayLine()->isVisibleTo(&Moves()));
  z.net = nullptr;
}

}  // namespace
}  // namespace zarvek::shell::testing

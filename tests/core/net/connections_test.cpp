/*
 * Drives the connection layer of the network game through fake sockets: deriving a role, opening
 * and closing server and client, beginning a game, mirroring hands and desk, and chat. The fixture
 * tests share one game state z, a fake net and a recording port; they set socket states by hand,
 * call the Net functions directly, then check flags, controls, bytes sent and console text. A
 * pending dial stays pending until a test's onYield hook changes the socket state, so the hook has
 * to be installed before the call that waits.
 */
#include "core/net/connections.h"

#include <gtest/gtest.h>

#include "core/model/heap.h"
#include "core/net/net_send.h"
#include "core/panels/panels.h"
#include "net_fixture.h"

namespace zarvek::testing {
namespace {

using NetConnectionsTest = NetTest;

// The table holds all eight combinations of the flags. A role needs an exact pattern: the first
// two flags without the third make a server, the third alone makes a client. With all three set
// the answer is None, not a preference for either side.
TEST(NetRoles, RoleFollowsTheThreeFlags) {
  struct Case {
    bool imServer, serverStarted, clientConnected;
    NetRole role;
  };
  const Case cases[] = {
      {true, true, false, NetRole::Server}, {false, false, true, NetRole::Client},
      {false, false, false, NetRole::None}, {true, true, true, NetRole::None},
      {true, false, false, NetRole::None},  {false, true, false, NetRole::None},
      {true, false, true, NetRole::None},   {false, true, true, NetRole::None},
  };
  RecordingPort port;
  Zarvek z(port, 1);
  for (const Case& c : cases) {
    z.NetFlagImServer = c.imServer;
    z.NetFlagServerStarted = c.serverStarted;
    z.NetFlagClientConnected = c.clientConnected;
    // The flags are added to the message because every row shares this assertion and a failure
    // would not otherwise tell which one broke.
    EXPECT_EQ(NetRoleOf(z), c.role) << c.imServer << c.serverStarted << c.clientConnected;
  }
  EXPECT_EQ(NetSendSocket(NetRole::Server), NetSocket::Accepted);
  EXPECT_EQ(NetSendSocket(NetRole::Client), NetSocket::Main);
  // Without a role the result is empty, not some default socket that a caller might then send
  // over.
  EXPECT_FALSE(NetSendSocket(NetRole::None));
}

TEST(NetPortText, OnlyDecimalPortsRead) {
  EXPECT_EQ(NetPortNumber("2600"), 2600);
  EXPECT_EQ(NetPortNumber(" 80 "), 80);
  EXPECT_EQ(NetPortNumber("65535"), 65535);
  // Covers blank text, a stray letter, a sign, both values just outside 1 to 65535, a hex prefix
  // and two numbers in one box. Spaces are tolerated around a number, as in " 80 " above, but not
  // inside it.
  for (const char* bad : {"", "  ", "26a0", "-1", "0", "65536", "0x10", "1 2"}) {
    EXPECT_FALSE(NetPortNumber(bad)) << bad;
  }
}

TEST_F(NetConnectionsTest, ServerStartListensAndListsItself) {
  // Switched on first, so that finding it off below shows that the start did it.
  z.netControls[NetControl::btnStartServer] = true;
  NetCreateServer(z, "Player-1", "192.168.0.2", "2601");
  EXPECT_EQ(net.listenedOn, std::vector<int>{2601});
  EXPECT_TRUE(z.NetFlagImServer);
  EXPECT_TRUE(z.NetFlagServerStarted);
  EXPECT_FALSE(z.NetControlEnabled(NetControl::btnStartServer));
  EXPECT_FALSE(z.NetControlEnabled(NetControl::txtServerPort));
  EXPECT_EQ(z.lstGamesList, std::vector<std::string>{"Player-1 [192.168.0.2:2601] server started"});
  EXPECT_NE(ConsoleText().find("NetCreateServer Player-1 [192.168.0.2:2601]\n"), std::string::npos);
  EXPECT_EQ(port.CallsStartingWith("ShowStatistic").size(), 1u);
}

TEST_F(NetConnectionsTest, RefusedStartsAreReportedAndSetNoFlag) {
  struct Case {
    const char* port;
    const char* refusal;
    bool withNet;
  };
  // Three routes to one outcome: a port that does not parse, a listen that returns a refusal text,
  // and no network object at all.
  const Case cases[] = {{"26a0", "", true}, {"2600", "address in use", true}, {"2600", "", false}};
  for (const Case& c : cases) {
    // The recorder keeps its calls between rounds; without clearing, the comparison with exactly
    // one message box would fail from the second round on.
    port.calls.clear();
    net.listenRefusal = c.refusal;
    z.net = c.withNet ? &net : nullptr;
    NetCreateServer(z, "Player-1", "1.2.3.4", c.port);
    EXPECT_FALSE(z.NetFlagImServer) << c.port << c.refusal;
    EXPECT_FALSE(z.NetFlagServerStarted);
    EXPECT_TRUE(z.lstGamesList.empty());
    EXPECT_TRUE(z.NetControlEnabled(NetControl::btnStartServer));
    EXPECT_EQ(port.CallsStartingWith("MessageBox|"),
              std::vector<std::string>{"MessageBox|Error in connecting! (NetCreateClient)"});
  }
}

TEST_F(NetConnectionsTest, ClientWaitsForTheConnectionThenRegisters) {
  int waits = 0;
  // The wait runs inside NetCreateClient and yields while the socket is connecting. The third
  // yield connects it, and a count of exactly 3 shows that the state is looked at again after each
  // yield, with no further wait.
  port.onYield = [&] {
    if (++waits == 3) net.Set(NetSocket::Main, NetSocketState::Connected);
  };
  NetCreateClient(z, "Player-1", "127.0.0.1", "2600");
  EXPECT_EQ(waits, 3);
  EXPECT_EQ(net.connects, (std::vector<std::pair<std::string, int>>{{"127.0.0.1", 2600}}));
  EXPECT_EQ(net.closed.front(), NetSocket::Main);  // closed before connecting
  EXPECT_TRUE(z.NetFlagClientConnected);
  EXPECT_EQ(z.NetClientName, "Player-1");
  EXPECT_EQ(z.NetClientAdress, "10.0.0.17");
  EXPECT_EQ(z.NetClientPort, "1047");
  // The classic registration, marked as from a client of the two-way game.
  EXPECT_EQ(net.SentOver(NetSocket::Main),
            std::vector<std::string>{"RPlayer-1  10.0.0.17      1047~V01"});
  EXPECT_FALSE(z.NetControlEnabled(NetControl::btnConnectToServer));
}

TEST_F(NetConnectionsTest, ClientConnectionEndingInCloseOrErrorIsReported) {
  for (const NetSocketState end : {NetSocketState::Closed, NetSocketState::Error}) {
    port.calls.clear();
    port.onYield = [&] { net.Set(NetSocket::Main, end); };
    NetCreateClient(z, "Player-1", "10.0.0.9", "2600");
    EXPECT_FALSE(z.NetFlagClientConnected);
    EXPECT_EQ(z.NetClientName, "");
    EXPECT_TRUE(net.SentOver(NetSocket::Main).empty());
    // After a wait that failed the address box is off, whereas the next test, refused before any
    // wait, finds it on.
    EXPECT_FALSE(z.NetControlEnabled(NetControl::txtConnectToAdress));
    EXPECT_EQ(port.CallsStartingWith("MessageBox|"),
              std::vector<std::string>{"MessageBox|Error in connecting! (NetCreateClient)"});
  }
}

TEST_F(NetConnectionsTest, ClientRefusedAtOnceNeverWaits) {
  port.onYield = [] { FAIL() << "no wait expected"; };
  // The first port is well formed, so the refusal is the fake's own; the second is not a number.
  // Both must give one message box and no yield.
  for (const char* portText : {"2600", "abc"}) {
    port.calls.clear();
    net.connectRefusal = "not a valid address";
    NetCreateClient(z, "Player-1", "999.1.1.1", portText);
    EXPECT_FALSE(z.NetFlagClientConnected);
    EXPECT_TRUE(z.NetControlEnabled(NetControl::txtConnectToAdress));
    EXPECT_EQ(port.CallsStartingWith("MessageBox|").size(), 1u);
  }
}

TEST_F(NetConnectionsTest, SecondConnectionIsRefusedWhileTheClientIsConnected) {
  NetOnConnectionRequest(z, 1);
  // The fake's Accept marks the slot connected at once, so this request finds it taken and goes to
  // Refuse, leaving the first connection as it is.
  NetOnConnectionRequest(z, 2);
  EXPECT_EQ(net.accepted, std::vector<int>{1});
  EXPECT_EQ(net.refused, std::vector<int>{2});
  EXPECT_EQ(net.State(NetSocket::Accepted), NetSocketState::Connected);
  // Once the first has gone, the slot takes the next.
  net.Set(NetSocket::Accepted, NetSocketState::Closed);
  NetOnConnectionRequest(z, 3);
  EXPECT_EQ(net.accepted, (std::vector<int>{1, 3}));
}

TEST_F(NetConnectionsTest, SocketErrorsAreShownOrLogged) {
  // An error on the client's socket interrupts the player with a message box; those on the two
  // server sockets are appended to txtErrors, one line each.
  NetOnError(z, NetSocket::Main, 10061, "Connection refused");
  EXPECT_EQ(port.CallsStartingWith("MessageBox|"),
            std::vector<std::string>{"MessageBox|Winsock Error: 10061\r\nConnection refused"});
  net.Set(NetSocket::Accepted, NetSocketState::Connected);
  NetOnError(z, NetSocket::Accepted, 10054, "reset");
  NetOnError(z, NetSocket::Listen, 10048, "in use");
  EXPECT_EQ(z.txtErrors, "wsArray(0) - 10054 - reset\r\nwsListen - 10048 - in use\r\n");
  // Of the three failing sockets only the accepted connection is closed. Listening goes on, so
  // another client could still dial in.
  EXPECT_EQ(net.closed, std::vector<NetSocket>{NetSocket::Accepted});
}

TEST_F(NetConnectionsTest, KillServerClosesListeningOnlyAndResetsTheBoxes) {
  BeServer();
  z.NetFlagGameStarted = true;
  z.txtServerAdress = "10.1.1.1";
  z.txtServerPort = "2700";
  NetKillServer(z);  // an empty list loses nothing
  z.lstGamesList = {"a", "b"};
  // Each call takes one entry off the front of the list, so "a" goes and "b" stays. It closes the
  // listening socket again too, hence two Listen entries below and none for the accepted
  // connection.
  NetKillServer(z);
  EXPECT_EQ(z.lstGamesList, std::vector<std::string>{"b"});
  EXPECT_EQ(net.closed, (std::vector<NetSocket>{NetSocket::Listen, NetSocket::Listen}));
  EXPECT_EQ(net.State(NetSocket::Accepted), NetSocketState::Connected);
  EXPECT_FALSE(z.NetFlagGameStarted);
  EXPECT_EQ(z.txtServerAdress, "255.255.255.255");
  EXPECT_EQ(z.txtServerPort, "2600");
}

TEST_F(NetConnectionsTest, KillClientClosesTheClientSocket) {
  BeClient();
  z.lstPlayersList = {"p"};
  z.NetFlagGameStarted = true;
  NetKillClient(z);
  EXPECT_TRUE(z.lstPlayersList.empty());
  EXPECT_EQ(net.State(NetSocket::Main), NetSocketState::Closed);
  EXPECT_FALSE(z.NetFlagGameStarted);
}

TEST_F(NetConnectionsTest, WithoutSocketsClosingIsSkippedAndLogged) {
  // The three calls now have no socket to close or accept. Reaching the end without a crash is
  // half of the check, a console line the other half.
  z.net = nullptr;
  NetKillClient(z);
  NetKillServer(z);
  NetOnConnectionRequest(z, 1);
  EXPECT_NE(ConsoleText().find("no network"), std::string::npos);
}

TEST_F(NetConnectionsTest, InitFillsTheBoxesOnlyForTcp) {
  // The fake gives 1047 as the local port of other sockets, so 2650 in both boxes can only come
  // from the listening one.
  net.listenPort = 2650;
  NetInitServer(z, 0);
  NetInitClient(z, 0);
  EXPECT_EQ(z.txtServerAdress, "255.255.255.255");
  NetInitServer(z, 1);
  NetInitClient(z, 1);
  EXPECT_EQ(z.txtServerAdress, "10.0.0.17");
  EXPECT_EQ(z.txtServerPort, "2650");
  EXPECT_EQ(z.txtConnectToAdress, "10.0.0.17");
  EXPECT_EQ(z.txtConnectToPort, "2650");
}

TEST_F(NetConnectionsTest, StartWithoutRoleOnlyTouchesMenuAndPanels) {
  z.frmTotalLettersVisible = true;
  z.frmTotalLettersTop = 25;
  z.learnPanelVisible = true;
  SetDesk({"A.............."});
  SetHand(1, "XYZ");
  // Desk, hand, score and active player hold values that a new game would wipe; finding them
  // unchanged shows that no game was begun.
  z.ScorePlayer1 = 30;
  z.ActivePlayer = 2;
  NetStartGame(z);
  EXPECT_FALSE(FrmStatisticShown(z));
  EXPECT_FALSE(z.learnPanelVisible);
  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblPeople));
  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblNext));
  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblSaveGame));
  EXPECT_EQ(z.Label1[0].caption, "A");
  EXPECT_EQ(z.letter1[1].letter, "X");
  EXPECT_EQ(z.ScorePlayer1, 30);
  EXPECT_EQ(z.ActivePlayer, 2);
  EXPECT_FALSE(z.NetFlagGameStarted);
  EXPECT_TRUE(net.sent.empty());
}

TEST_F(NetConnectionsTest, ServerStartDealsAndSendsTheActivePlayer) {
  BeServer();
  z.FlagGameMode = GameMode::Network;
  NetStartGame(z);
  EXPECT_EQ(IHaveNLetters(z, 1), kHandSlots);
  EXPECT_EQ(IHaveNLetters(z, 2), kHandSlots);
  EXPECT_EQ(z.FlagGameMode, GameMode::Network);
  EXPECT_TRUE(z.NetFlagActivePlayer);
  EXPECT_TRUE(z.NetFlagGameStarted);
  // The server has dealt both hands, yet only the player to move is sent on this path.
  EXPECT_EQ(net.SentOver(NetSocket::Accepted), std::vector<std::string>{"P1"});
}

TEST_F(NetConnectionsTest, ClientStartClearsItsGameAndWaitsForTheServer) {
  BeClient();
  z.FlagGameMode = GameMode::Network;
  SetDesk({"AB.............."});
  SetHand(1, "XYZ");
  z.ScorePlayer2 = 12;
  z.WordNumber = 4;
  z.txtWords = "1) ab 4\r\n";
  z.SelectedWord = "ab";
  z.FlagBeginSelect = true;
  z.ConShown = true;
  NetStartGame(z);
  EXPECT_EQ(z.Label1[0].caption, "");
  EXPECT_EQ(IHaveNLetters(z, 1), 0);
  EXPECT_EQ(z.ScorePlayer2, 0);
  // Words are numbered from 1, so a cleared game goes back to 1 and not to 0.
  EXPECT_EQ(z.WordNumber, 1);
  EXPECT_EQ(z.txtWords, "");
  EXPECT_EQ(z.SelectedWord, "");
  EXPECT_FALSE(z.FlagBeginSelect);
  EXPECT_FALSE(z.ConShown);
  EXPECT_FALSE(z.NetFlagActivePlayer);
  EXPECT_TRUE(z.NetFlagGameStarted);
  EXPECT_NE(ConsoleText().find("Begin new game (Two players).\n"), std::string::npos);
  EXPECT_TRUE(net.sent.empty());
}

TEST_F(NetConnectionsTest, MirrorSendsHandsThenDeskOnlyWhileLeading) {
  NetBroadcastHandsAndDesk(z);
  EXPECT_TRUE(net.sent.empty());

  BeLeadingServer();
  SetHand(1, "ABC");
  std::vector<std::size_t> sentAtYield;
  // Notes how many messages were out at each yield. The single entry 1 expected below means one
  // yield, after the hands and before the desk.
  port.onYield = [&] { sentAtYield.push_back(net.sent.size()); };
  NetBroadcastHandsAndDesk(z);
  const auto sent = net.SentOver(NetSocket::Accepted);
  ASSERT_EQ(sent.size(), 2u);
  // B is followed by seven characters for each hand, padded with spaces: ABC and four blanks, then
  // seven blanks for the empty second hand.
  EXPECT_EQ(sent[0], "BABC           ");
  EXPECT_EQ(sent[1].size(), kDeskLength);
  EXPECT_EQ(sentAtYield, std::vector<std::size_t>{1});

  z.NetFlagActivePlayer = false;  // the client never sends game state
  NetBroadcastHandsAndDesk(z);
  EXPECT_EQ(net.sent.size(), 2u);
}

TEST_F(NetConnectionsTest, SendingAfterThePeerHasGoneIsDroppedAndLogged) {
  BeLeadingServer();
  // The role flags still say that this server leads, so the send has to notice the loss from the
  // socket's state.
  net.Set(NetSocket::Accepted, NetSocketState::Closed);
  NetBroadcastHandsAndDesk(z);
  EXPECT_TRUE(net.sent.empty());
  EXPECT_NE(ConsoleText().find("send dropped on wsArray(0)"), std::string::npos);
}

TEST_F(NetConnectionsTest, ChatBoxesSendOnEnter) {
  BeClient();
  z.txtClientSay = "hi";
  // The result tells whether the key was used up. Keys other than Enter (13) leave the text alone.
  EXPECT_FALSE(txtClientSay_KeyPress(z, 'x'));
  EXPECT_EQ(z.txtClientSay, "hi");
  EXPECT_TRUE(txtClientSay_KeyPress(z, 13));
  EXPECT_EQ(z.txtClientSay, "");
  z.txtServerSay = "nobody listens";
  EXPECT_TRUE(txtServerSay_KeyPress(z, 13));  // no accepted connection: dropped
  EXPECT_EQ(z.txtServerSay, "");
  EXPECT_EQ(net.sent, (std::vector<std::pair<NetSocket, std::string>>{{NetSocket::Main, "hi"}}));
}

}  // namespace
}  // namespace zarvek::testing

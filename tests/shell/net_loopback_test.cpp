// Two programs' network sides over real sockets on 127.0.0.1, and peers
// written here with plain POSIX sockets from the byte layout alone. Every
// wait is bounded, so a broken connection fails the test instead of hanging.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QThread>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "core/codec/messages.h"
#include "core/flow/turns.h"
#include "core/model/desk.h"
#include "core/model/texts.h"
#include "core/net/announce.h"
#include "core/net/connections.h"
#include "core/net/net_send.h"
#include "core/zarvek.h"
#include "net_machines.h"
#include "shell/platform/qt_net_port.h"
#include "support/recording_port.h"

namespace zarvek::testing {
namespace {

// Writes straight into the cell without going through Lay, so the hand keeps its letter and
// nothing is sent. The tests call NetBroadcastHandsAndDesk afterwards to bring the change to the
// peer.
void PutTile(Zarvek& z, int x, int y, const std::string& letter, Rgb colour) {
  Cell& cell = z.Label1[CellIndex(x, y)];
  cell.caption = letter;
  cell.foreColor = colour;
}

// A letter the server's player holds: a mirror shows only those.
std::string HeldLetter(const Zarvek& z, int slot) {
  return z.letter1[slot].letter;
}

// The "B" layout written out: seven slot characters per hand.
std::string HandsLayout(const Zarvek& z) {
  // An empty slot becomes a space, so a slot's place never shifts: slot 1 of the second hand is at
  // index 8 however few letters the first hand holds. The length is 1 + 7 + 7 = 15. It is built
  // without EncodeHands so that the bytes sent can be checked against something independent.
  std::string out = "B";
  for (const Hand* hand : {&z.letter1, &z.letter2}) {
    for (int i = 1; i <= kHandSlots; ++i) {
      out += (*hand)[i].letter.empty() ? ' ' : (*hand)[i].letter[0];
    }
  }
  return out;
}

// Compares the encoded forms, so two games count as equal when their messages would be. What the
// messages leave out has to be checked on its own, as the handshake test does with tileVisible.
bool Mirrors(const Zarvek& client, const Zarvek& server) {
  return EncodeDesk(client.Label1) == EncodeDesk(server.Label1) &&
         EncodeHands(client.letter1, client.letter2) == EncodeHands(server.letter1, server.letter2);
}

// Two machines in one process and on one thread, so neither side gets anything unless the event
// loop is pumped. SetUp only picks the port; a test calls StartServer, then ConnectClient, then
// StartGames, as each needs the one before.
class NetLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    port = FreeLoopbackPort();
    ASSERT_NE(port, 0);
    portText = std::to_string(port);
  }
  void StartServer() {
    NetCreateServer(server.z, "Host", "127.0.0.1", portText);
    ASSERT_TRUE(server.z.NetFlagServerStarted);
  }
  void ConnectClient() {
    NetCreateClient(client.z, "Guest", "127.0.0.1", portText);
    ASSERT_TRUE(client.z.NetFlagClientConnected);
    // The connected flag is already set when NetCreateClient returns, but the game mode changes
    // only after the server's answer has been read, which needs the event loop.
    ASSERT_TRUE(PumpUntil([&] { return client.z.FlagGameMode == GameMode::Network; }));
  }
  void StartGames() {
    NetStartGame(server.z);
    NetStartGame(client.z);
  }

  int port = 0;
  std::string portText;
  Machine server;
  Machine client;
};

TEST_F(NetLoopbackTest, HandshakeThenTheClientMirrorsTheServersGame) {
  StartServer();
  ConnectClient();
  EXPECT_EQ(server.z.FlagGameMode, GameMode::Network);
  EXPECT_EQ(server.z.NetClientName, "Guest");
  EXPECT_EQ(server.z.NetClientAdress, "127.0.0.1");
  // With port 43127 the client ends up with "4312", so the comparison cuts the expected text as
  // well.
  EXPECT_EQ(client.z.NetServerName, "Host");
  // Only four digits of the port are read back.
  EXPECT_EQ(client.z.NetServerPort, portText.substr(0, 4));

  StartGames();
  EXPECT_TRUE(server.z.NetFlagActivePlayer);
  EXPECT_FALSE(client.z.NetFlagActivePlayer);
  // The two turn flags can be checked at once, but the client's ActivePlayer has to come over the
  // connection.
  ASSERT_TRUE(PumpUntil([&] { return client.z.ActivePlayer == 1; }));

  PutTile(server.z, 8, 8, HeldLetter(server.z, 1), kCyan);
  PutTile(server.z, 9, 8, HeldLetter(server.z, 2), kWhite);
  // The selection travels inside the desk message; at the client it comes out as the blue
  // background checked below.
  server.z.Label1[CellIndex(9, 8)].selected = true;
  NetBroadcastHandsAndDesk(server.z);
  ASSERT_TRUE(PumpUntil([&] { return Mirrors(client.z, server.z); }));
  EXPECT_TRUE(client.z.letter1[1].tileVisible);
  EXPECT_EQ(client.z.Label1[CellIndex(9, 8)].backColor, kBlueSelect);
}

// The server announces itself on this machine only (it shows the loopback
// address), and a client about to join hears it.
TEST_F(NetLoopbackTest, AClientAboutToJoinHearsTheWaitingServer) {
  // The announcements get a free port of their own, shared by both sides and set before anything
  // starts, so the test does not depend on a fixed port being unused on the machine.
  const int announcePort = FreeLoopbackPort();
  server.net.SetAnnouncePort(announcePort);
  client.net.SetAnnouncePort(announcePort);
  StartServer();
  client.z.netControls[NetControl::btnConnectToServer] = true;  // "Join to game" pressed
  // The short beat on both sides lets announcing and listening happen well within the bounded
  // wait.
  client.net.StartHeartbeat(50);
  server.net.StartHeartbeat(50);
  ASSERT_TRUE(PumpUntil([&] { return !client.z.netHeardGames.empty(); }));
  EXPECT_EQ(HeardGameLine(client.z.netHeardGames[0]), "Host [127.0.0.1:" + portText + "]");
  // Choosing a heard game fills in the address box, and the connection below is made from that
  // box, so the choice is tested by its use.
  NetChooseHeardGame(client.z, 0);
  EXPECT_EQ(client.z.txtConnectToAdress, "127.0.0.1");
  // Once connected the client stops listening and the server stops talking.
  NetCreateClient(client.z, "Guest", client.z.txtConnectToAdress, portText);
  ASSERT_TRUE(PumpUntil([&] { return server.z.FlagGameMode == GameMode::Network; }));
  // Taking the control away ends the state of being about to join; the list of heard games must
  // then empty by itself.
  client.z.netControls[NetControl::btnConnectToServer] = false;
  ASSERT_TRUE(PumpUntil([&] { return client.z.netHeardGames.empty(); }));
}

TEST_F(NetLoopbackTest, SecondClientIsRefusedWhileTheFirstKeepsWorking) {
  StartServer();
  ConnectClient();
  StartGames();

  Machine intruder;
  NetCreateClient(intruder.z, "Other", "127.0.0.1", portText);
  // The refusal arrives as a close once the server has handled the request.
  ASSERT_TRUE(
      PumpUntil([&] { return intruder.net.State(NetSocket::Main) != NetSocketState::Connected; }));
  // The intruder's connection may be open for a moment, but no answer to its request came, so it
  // never entered network mode.
  EXPECT_EQ(intruder.z.FlagGameMode, GameMode::None);
  EXPECT_EQ(server.z.NetClientName, "Guest");
  EXPECT_EQ(server.net.State(NetSocket::Accepted), NetSocketState::Connected);

  // A new tile is sent after the refusal to show that the first connection still carries data and
  // is not merely reported as open.
  PutTile(server.z, 1, 1, HeldLetter(server.z, 1), kCyan);
  NetBroadcastHandsAndDesk(server.z);
  ASSERT_TRUE(PumpUntil([&] { return Mirrors(client.z, server.z); }));
}

TEST_F(NetLoopbackTest, ConnectingToAClosedPortIsReported) {
  // No server was started in this test, so nothing listens on the free port and the attempt fails.
  NetCreateClient(client.z, "Guest", "127.0.0.1", portText);
  EXPECT_FALSE(client.z.NetFlagClientConnected);
  const auto boxes = client.port.CallsStartingWith("MessageBox|");
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "MessageBox|Error in connecting! (NetCreateClient)");
}

TEST_F(NetLoopbackTest, ListeningOnAPortInUseIsReported) {
  // Holds the port for the whole test, so the server's own attempt to listen must fail.
  QTcpServer holder;
  ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, static_cast<quint16>(port)));
  NetCreateServer(server.z, "Host", "127.0.0.1", portText);
  EXPECT_FALSE(server.z.NetFlagServerStarted);
  // Compares the whole list, so a second message box for the same failure would break the test
  // too.
  EXPECT_EQ(server.port.CallsStartingWith("MessageBox|"),
            std::vector<std::string>{"MessageBox|Error in connecting! (NetCreateClient)"});
}

// A plain socket on the loopback address, non-blocking once connected.
class RawSocket {
 public:
  // Takes ownership of the descriptor and closes it at the end; -1 stands for none. O_NONBLOCK is
  // added to the flags already set, so that reading with nothing there returns instead of stopping
  // the event loop.
  explicit RawSocket(int fd = -1) : fd_(fd) {
    if (fd_ >= 0) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
  }
  // A copy would close the same descriptor a second time, perhaps after the number had been given
  // to another socket.
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;
  ~RawSocket() {
    if (fd_ >= 0) close(fd_);
  }

  static sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
  }
  static std::unique_ptr<RawSocket> ConnectTo(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(port);
    // This connect still blocks, but needs no event loop: the kernel completes the connection for
    // a listening socket before the program accepts it. The socket becomes non-blocking only in
    // the constructor.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      close(fd);
      return nullptr;
    }
    return std::make_unique<RawSocket>(fd);
  }

  void Write(const std::string& bytes) {
    // MSG_NOSIGNAL makes a write to a closed connection return an error, which fails the
    // assertion, instead of ending the test program with SIGPIPE. A partial write fails it as
    // well.
    ASSERT_EQ(send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(bytes.size()));
  }
  // Everything that has arrived; `closed` tells whether the peer closed.
  std::string ReadSome() {
    std::string out;
    char buffer[4096];
    for (;;) {
      const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      // Zero means the peer has closed; a negative result ends the loop without setting the mark,
      // as it is also what an empty non-blocking socket gives.
      if (n == 0) closed = true;
      if (n <= 0) break;
      out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
  }
  // Reads, running the event loop, until `size` bytes have come in.
  std::string ReadExactly(std::size_t size) {
    std::string in;
    PumpUntil([&] {
      in += ReadSome();
      return in.size() >= size || closed;
    });
    // May hold more than `size` bytes if more had arrived, or fewer if the peer closed or the wait
    // ran out, so callers compare the result or its length.
    return in;
  }
  int fd() const { return fd_; }
  bool closed = false;

 private:
  int fd_;
};

// A listening socket on the loopback address with a port of the kernel's
// choice.
class RawListener {
 public:
  RawListener() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address = RawSocket::Loopback(0);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd_, 4);
    // Port 0 was bound, so the number the kernel chose has to be read back before a client can be
    // told where to connect.
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
  }
  ~RawListener() { close(fd_); }
  std::unique_ptr<RawSocket> AcceptOne() {
    int fd = -1;
    // While no connection is waiting, accept returns -1 at once and the event loop goes on. The
    // assignment inside the condition keeps the descriptor that ended the wait; if none came, the
    // caller gets nullptr.
    PumpUntil([&] { return (fd = accept(fd_, nullptr, nullptr)) >= 0; });
    return fd >= 0 ? std::make_unique<RawSocket>(fd) : nullptr;
  }
  int port = 0;

 private:
  int fd_;
};

TEST_F(NetLoopbackTest, PlainPeerRegistersAndReceivesTheGameByTheLayout) {
  StartServer();
  const auto peer = RawSocket::ConnectTo(port);
  ASSERT_TRUE(peer);
  peer->Write("RPlayer-1  10.0.0.17      1047");
  const std::string answer = "AHost      127.0.0.1      " + portText;
  EXPECT_EQ(peer->ReadExactly(answer.size()), answer);
  EXPECT_EQ(server.z.NetClientName, "Player-1");
  EXPECT_EQ(server.z.NetClientAdress, "10.0.0.17");
  EXPECT_EQ(server.z.NetClientPort, "1047");
  EXPECT_EQ(server.z.FlagGameMode, GameMode::Network);

  NetStartGame(server.z);
  PutTile(server.z, 8, 8, "Z", kCyan);
  NetBroadcastHandsAndDesk(server.z);
  // "P1" is 2 bytes, the hands are 15, and the desk is "D" plus three characters for each of 225
  // cells: 1 + 675 = 676.
  const std::string bytes = peer->ReadExactly(2 + 15 + 676);
  ASSERT_EQ(bytes.size(), 2u + 15 + 676);
  EXPECT_EQ(bytes.substr(0, 2), "P1");
  EXPECT_EQ(bytes.substr(2, 15), HandsLayout(server.z));
  const std::string desk = bytes.substr(17);
  EXPECT_EQ(desk[0], 'D');
  EXPECT_EQ(desk.substr(1, 3), " 10");
  // Cell k starts at 1 + 3 * k, past the "D": cell 0 at 1, cell 1 at 4. "Z00" is the letter
  // followed by the digits of a cyan tile that is not selected.
  EXPECT_EQ(desk.substr(1 + 3 * CellIndex(8, 8), 3), "Z00");

  // The classic peer never hears a kind of the two-way game: not the
  // version, the state, the sign of life, nor a hand-over.
  server.net.StartHeartbeat(50);
  NextMove(server.z);
  PutTile(server.z, 9, 8, "Q", kCyan);
  NetBroadcastHandsAndDesk(server.z);
  // Long enough for several beats of 50, so a sign of life sent by mistake would be in what is
  // read next.
  PumpFor(300);
  std::string more = peer->ReadSome();
  ASSERT_EQ(more.size(), 15u + 676);
  while (!more.empty()) {
    const std::size_t length = more[0] == 'B' ? 15 : more[0] == 'D' ? 676 : 0;
    // An unknown kind has length 0, and erasing nothing would keep the loop going forever, so the
    // assertion must come before the erase.
    ASSERT_NE(length, 0u) << "a " << more[0] << " message reached the classic peer";
    more.erase(0, length);
  }
  // The peer's request ended after its port, without the "~V01" mark, so the version stays 0.
  EXPECT_EQ(server.z.netVersion, 0);
  EXPECT_TRUE(server.z.NetFlagActivePlayer);
}

TEST_F(NetLoopbackTest, PlainPeerIsRefusedAsSecondClient) {
  StartServer();
  ConnectClient();
  StartGames();
  const auto peer = RawSocket::ConnectTo(port);
  ASSERT_TRUE(peer);
  ASSERT_TRUE(PumpUntil([&] {
    peer->ReadSome();
    // A close is noticed only by reading, so the condition reads each time and drops whatever
    // comes.
    return peer->closed;
  }));
  PutTile(server.z, 2, 2, HeldLetter(server.z, 1), kCyan);
  NetBroadcastHandsAndDesk(server.z);
  ASSERT_TRUE(PumpUntil([&] { return Mirrors(client.z, server.z); }));
}

// The program as the client of a plain server written here.
class PlainServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The client connects before anyone accepts; the listener's queue holds the connection until
    // AcceptOne takes it.
    NetCreateClient(client.z, "Guest", "127.0.0.1", std::to_string(listener.port));
    ASSERT_TRUE(client.z.NetFlagClientConnected);
    peer = listener.AcceptOne();
    ASSERT_TRUE(peer);
    // The classic fields, then the mark of a client that speaks the
    // two-way game, which a classic server never reads.
    const std::string r = peer->ReadExactly(26 + client.z.NetClientPort.size() + 4);
    EXPECT_EQ(r, "RGuest     127.0.0.1      " + client.z.NetClientPort + "~V01");
    peer->Write("AHost      127.0.0.1      2600");
    ASSERT_TRUE(PumpUntil([&] { return client.z.FlagGameMode == GameMode::Network; }));
    NetStartGame(client.z);
  }
  // Hands and a desk as the server's bytes, written from the layout.
  static std::string Hands() { return "BQUIZ   AB*    "; }
  static std::string Desk() {
    std::string d = "D";
    // The centre cell is "Q01", whose last digit 1 must show as the green background; the other
    // cells are " 10", an empty cell.
    for (int k = 0; k < kCells; ++k) d += k == kCentreIndex ? "Q01" : " 10";
    return d;
  }
  void ExpectHands() {
    // Slots count from 1: Z is the fourth character after the "B", and the star is the third of
    // the second hand, which begins after seven characters.
    EXPECT_EQ(client.z.letter1[4].letter, "Z");
    EXPECT_EQ(client.z.letter2[3].letter, "*");
  }
  void ExpectDesk() {
    EXPECT_EQ(client.z.Label1[kCentreIndex].caption, "Q");
    EXPECT_EQ(client.z.Label1[kCentreIndex].backColor, kGreenSelect);
  }
  bool SawData(const std::string& text) {
    // The text field shows the message last taken in, so waiting for it tells when the client has
    // finished with what was written.
    return PumpUntil([&] { return client.z.txtClientData == text; });
  }

  RawListener listener;
  Machine client;
  std::unique_ptr<RawSocket> peer;
};

TEST_F(PlainServerTest, HandsAndDeskInOneWriteAreEachAppliedOnce) {
  const int before = client.port.deskRefreshes;
  peer->Write(Hands() + Desk());
  ASSERT_TRUE(SawData(Desk()));
  ExpectHands();
  ExpectDesk();
  // Hands and desk came in one write, yet the desk may be redrawn just once.
  EXPECT_EQ(client.port.deskRefreshes, before + 1);
}

TEST_F(PlainServerTest, DeskInThreePiecesIsAppliedOnce) {
  const int before = client.port.deskRefreshes;
  const std::string d = Desk();
  peer->Write(d.substr(0, 100));
  // Gives the client turns of the event loop to read this piece alone; otherwise the pieces could
  // arrive joined and the test would prove nothing.
  for (int i = 0; i < 20; ++i) Pump();
  peer->Write(d.substr(100, 300));
  for (int i = 0; i < 20; ++i) Pump();
  // 400 of the 676 bytes are in, and nothing of an unfinished desk may show.
  EXPECT_EQ(client.z.Label1[kCentreIndex].caption, "");
  peer->Write(d.substr(400));
  ASSERT_TRUE(SawData(d));
  ExpectDesk();
  EXPECT_EQ(client.port.deskRefreshes, before + 1);
}

TEST_F(PlainServerTest, RandomBytesAndTruncatedMessagesChangeNothing) {
  peer->Write(Hands() + Desk());
  ASSERT_TRUE(SawData(Desk()));
  // Taken after a valid desk and hands, so that a wrongly applied message would change something
  // that is not empty.
  const std::string mirrored = EncodeDesk(client.z.Label1) +
                               EncodeHands(client.z.letter1, client.z.letter2) +
                               EncodeHeap(client.z.HeapEng);
  // A fixed seed repeats the same noise in every run, so a failure can be reproduced.
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int chunk = 0; chunk < 50; ++chunk) {
    // The sizes go from 1 up to 698 and wrap around: chunk 41 gives 1 + 697 = 698, chunk 42 gives
    // 1 + 714 % 700 = 15.
    std::string noise(1 + chunk * 17 % 700, '\0');
    for (char& c : noise) {
      c = static_cast<char>(byte(rng));
      if (c == 'P') c = 'p';  // a stray "P1" would be a valid message
    }
    peer->Write(noise);
  }
  peer->Write(Desk().substr(0, 500));
  peer->Write(Hands().substr(0, 9));
  for (int i = 0; i < 50; ++i) Pump();
  EXPECT_EQ(EncodeDesk(client.z.Label1) + EncodeHands(client.z.letter1, client.z.letter2) +
                EncodeHeap(client.z.HeapEng),
            mirrored);
  EXPECT_EQ(client.net.State(NetSocket::Main), NetSocketState::Connected);
}

// Each stream a peer can send, then a valid "P2" written once the program has
// taken the stream in: the "P2" must be applied, whatever came before it.
struct StreamCase {
  const char* what;
  std::vector<std::string> writes;  // each written alone, the program reading between
  std::function<void(const Zarvek&)> expect;
};

std::string EnglishHeap(int count) {
  // The "H" and 27 counts of two digits make 55 characters. With 7 each count is "07", and a cut
  // after 30 characters falls between the 0 and the 7 of the fifteenth count.
  std::string h = "H";
  for (int k = 0; k < 27; ++k) h += count < 10 ? "0" + std::to_string(count) : "12";
  return h;
}

TEST_F(PlainServerTest, EveryStreamIsFollowedByAnAppliedActivePlayer) {
  const std::string d = Desk();
  // 33 counts of two digits make 67 characters against 55 for an English heap. Reading it by the
  // English length would leave 12 digits over, which must not turn up as chat.
  const std::string russianHeap = "H" + std::string(66, '4');
  const StreamCase cases[] = {
      {"desk split in three",
       {d.substr(0, 1), d.substr(1, 400), d.substr(401)},
       [](const Zarvek& z) { EXPECT_EQ(z.Label1[kCentreIndex].caption, "Q"); }},
      {"hands, desk and a player coalesced",
       {Hands() + d + "P1"},
       [](const Zarvek& z) {
         EXPECT_EQ(z.letter1[4].letter, "Z");
         EXPECT_EQ(z.Label1[kCentreIndex].backColor, kGreenSelect);
       }},
      {"short hands",
       {"BQRS"},
       [](const Zarvek& z) {
         // "BQRS" stops after three slots. The client waits for the rest, then applies what it has
         // and empties slot 4, where the case before left a Z.
         EXPECT_EQ(z.letter1[3].letter, "S");
         EXPECT_EQ(z.letter1[4].letter, "");
         EXPECT_TRUE(z.letter1[4].tileVisible);
         EXPECT_EQ(z.txtClientData, "BQRS");
       }},
      {"chat starting with a kind letter",
       {"Hi"},
       [](const Zarvek& z) { EXPECT_EQ(z.txtClientData, "Hi"); }},
      {"over-long hands",
       {Hands() + "XY"},
       [](const Zarvek& z) {
         EXPECT_EQ(z.letter2[3].letter, "*");
         // The first 15 characters are complete hands; the two left over must become a message of
         // their own.
         EXPECT_EQ(z.txtClientData, "XY");
       }},
      {"a Russian heap at an English machine",
       {russianHeap},
       [&](const Zarvek& z) {
         EXPECT_EQ(z.HeapEng[0], 0);
         EXPECT_EQ(z.txtClientData, russianHeap);  // whole, no tail as chat
       }},
      {"an English heap split before its end",
       {EnglishHeap(7).substr(0, 30), EnglishHeap(7).substr(30)},
       [](const Zarvek& z) { EXPECT_EQ(z.HeapEng[26], 7); }},
      {"mixed",
       {"Bye", d.substr(0, 500), d.substr(500) + "Hello", "BQ"},
       [](const Zarvek& z) {
         EXPECT_EQ(z.Label1[kCentreIndex].caption, "Q");
         EXPECT_EQ(z.letter1[1].letter, "Q");
         // "BQ" fills one slot only. That slot 2 is empty shows that these last short hands were
         // applied too.
         EXPECT_EQ(z.letter1[2].letter, "");
       }},
  };
  // The bytes received but not yet taken in. Once this is empty the case's expectations can be
  // checked.
  std::string& pending = client.z.netReceived[static_cast<int>(NetSocket::Main)];
  for (const StreamCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Desk, heap and player start afresh for each case, but the hands stay as the last case left
    // them. The player is set to 1 so that a 2 later shows the "P2" was applied.
    ClearDesk(client.z);
    client.z.HeapEng = {};
    client.z.ActivePlayer = 1;
    for (const std::string& bytes : c.writes) {
      peer->Write(bytes);
      PumpFor(30);  // read apart, well within the wait for a message's rest
    }
    ASSERT_TRUE(PumpUntil([&] { return pending.empty(); }));
    c.expect(client.z);
    peer->Write("P2");
    ASSERT_TRUE(PumpUntil([&] { return client.z.ActivePlayer == 2; }));
    // Without this an old text could satisfy the next case's check.
    client.z.txtClientData.clear();
  }
}

TEST_F(NetLoopbackTest, ChatAtTheServerNeverHoldsBackWhatFollows) {
  StartServer();
  const auto peer = RawSocket::ConnectTo(port);
  ASSERT_TRUE(peer);
  peer->Write("RPlayer-1  10.0.0.17      1047");
  ASSERT_TRUE(PumpUntil([&] { return server.z.FlagGameMode == GameMode::Network; }));
  // "Hi", "Bye" and "Hello there" begin like a heap or hands, and "P" is the start of a player
  // message, so the server has to stop waiting for a rest that never comes.
  for (const char* chat : {"Hi", "Bye", "P", "Hello there"}) {
    SCOPED_TRACE(chat);
    server.z.ActivePlayer = 1;
    peer->Write(chat);
    // "P2" must not be written earlier: right behind the chat "P" the bytes would run together as
    // "PP2".
    ASSERT_TRUE(PumpUntil([&] { return server.z.txtServerData == chat; }));
    peer->Write("P2");
    ASSERT_TRUE(PumpUntil([&] { return server.z.ActivePlayer == 2; }));
  }
}

}  // namespace
}  // namespace zarvek::testing

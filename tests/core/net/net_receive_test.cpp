/*
 * Feeds raw bytes to NetOnDataArrival, over Main as the client and over Accepted as the server,
 * and checks what reaches the game state. The start of a message is held until its rest arrives,
 * until NetOnReceiveStall has it handled as it stands, or until NetOnClose drops it. The text last
 * handled shows in txtClientData or txtServerData, even when the game ignores it. A refused
 * message must leave desk, hands, heap and active player as they were.
 */
#include "core/net/net_receive.h"

#include <gtest/gtest.h>

#include <random>

#include "core/model/cp1251.h"
#include "core/model/players.h"
#include "core/net/connections.h"
#include "net_fixture.h"

namespace zarvek::testing {
namespace {

class NetReceiveTest : public NetTest {
 protected:
  // The server's desk and hands as bytes, from a state built here.
  std::string ServerDesk() {
    // The three letters differ in colour and selection, so a field that is lost or swapped on the
    // way shows up in ExpectMirroredDesk.
    std::array<Cell, kCells> cells{};
    cells[CellIndex(8, 8)] = {"C", kWhite, kBlueSelect, true};
    cells[CellIndex(9, 8)] = {"A", kCyan};
    cells[CellIndex(10, 8)] = {"*", kCyan, kGreenSelect, true};
    return EncodeDesk(cells);
  }
  void Arrive(NetSocket socket, const std::string& bytes) { NetOnDataArrival(z, socket, bytes); }
  void ExpectMirroredDesk() {
    const Cell& c = z.Label1[CellIndex(8, 8)];
    EXPECT_EQ(c.caption, "C");
    EXPECT_EQ(c.foreColor, kWhite);
    EXPECT_TRUE(c.selected);
    EXPECT_EQ(c.backColor, kBlueSelect);
    EXPECT_EQ(z.Label1[CellIndex(9, 8)].foreColor, kCyan);
    EXPECT_FALSE(z.Label1[CellIndex(9, 8)].selected);
    EXPECT_EQ(z.Label1[CellIndex(10, 8)].backColor, kGreenSelect);
    EXPECT_EQ(z.Label1[0].caption, "");
  }
  // Joins desk, both hands, the English heap and the active player into one string, so a single
  // comparison catches a change in any of them. HeapRus is not part of it.
  std::string Snapshot() const {
    std::string s =
        EncodeDesk(z.Label1) + EncodeHands(z.letter1, z.letter2) + EncodeHeap(z.HeapEng);
    return s + std::to_string(z.ActivePlayer);
  }
};

TEST_F(NetReceiveTest, HandsAndDeskInOneArrivalAreBothApplied) {
  // After the kind byte come two hands of seven slots, padded with spaces: "QZ*" and four spaces,
  // then "XY" and five, 15 bytes in all. Slots count from 1, so letter1[4] is the first padded
  // one.
  const std::string hands = "BQZ*    XY     ";
  Arrive(NetSocket::Main, hands + ServerDesk());
  EXPECT_EQ(z.letter1[1].letter, "Q");
  EXPECT_EQ(z.letter1[1].value, "10");
  EXPECT_TRUE(z.letter1[1].tileVisible);
  EXPECT_EQ(z.letter1[3].letter, "*");
  EXPECT_EQ(z.letter1[3].value, "");
  EXPECT_FALSE(z.letter1[4].tileVisible);
  EXPECT_EQ(z.letter2[2].letter, "Y");
  ExpectMirroredDesk();
  // The box shows the last message handled, not the whole arrival.
  EXPECT_EQ(z.txtClientData, ServerDesk());
}

TEST_F(NetReceiveTest, DeskInThreePiecesIsAppliedOnceWhole) {
  const std::string d = ServerDesk();
  Arrive(NetSocket::Main, d.substr(0, 1));
  // With the kind byte and 400 more the desk is still incomplete, so neither the board nor the
  // data box may change yet.
  Arrive(NetSocket::Main, d.substr(1, 400));
  EXPECT_EQ(z.Label1[CellIndex(8, 8)].caption, "");
  EXPECT_EQ(z.txtClientData, "");
  // The last piece runs on into the next message, so the desk has to end at its own length and
  // leave "P2" to be read by itself.
  Arrive(NetSocket::Main, d.substr(401) + "P2");
  ExpectMirroredDesk();
  EXPECT_EQ(z.ActivePlayer, 2);
  EXPECT_EQ(z.txtClientData, "P2");
}

TEST_F(NetReceiveTest, EachSideHandlesOnlyItsKinds) {
  z.NetFlagActivePlayer = true;  // the server after the start ignores hands
  Arrive(NetSocket::Accepted, ServerDesk());
  Arrive(NetSocket::Accepted, "BQZ*    XY     ");
  EXPECT_EQ(z.Label1[CellIndex(8, 8)].caption, "");
  EXPECT_EQ(z.letter1[1].letter, "");
  // The hands were not applied, yet their text still shows in the server's box.
  EXPECT_EQ(z.txtServerData, "BQZ*    XY     ");
  // A registration is for the server to handle. Over the client's socket it sets no name, starts
  // no game and gets no answer.
  Arrive(NetSocket::Main, "RPlayer-2  10.0.0.5       2601");
  EXPECT_EQ(z.NetClientName, "");
  EXPECT_EQ(z.FlagGameMode, GameMode::None);
  EXPECT_TRUE(net.sent.empty());
}

TEST_F(NetReceiveTest, RegistrationIsAnsweredAndSetsUpTheGame) {
  BeServer();
  z.NetServerName = "Host";
  z.NetServerAdress = "192.168.0.2";
  z.NetServerPort = "2600";
  // The fields have fixed widths: ten characters for the name, fifteen for the address, then the
  // port. The padding must not end up in the stored names.
  Arrive(NetSocket::Accepted, "RPlayer-1  10.0.0.17      1047");
  EXPECT_EQ(z.NetClientName, "Player-1");
  EXPECT_EQ(z.NetClientAdress, "10.0.0.17");
  EXPECT_EQ(z.NetClientPort, "1047");
  EXPECT_EQ(z.lstPlayersList,
            std::vector<std::string>{"Player-1 [10.0.0.17:1047] connected to [192.168.0.2:2600]"});
  EXPECT_EQ(z.captions[Caption::player2], "Player-1");
  EXPECT_EQ(net.SentOver(NetSocket::Accepted),
            std::vector<std::string>{"AHost      192.168.0.2    2600"});
  EXPECT_EQ(z.FlagGameMode, GameMode::Network);
}

TEST_F(NetReceiveTest, AnswerFillsListsNameAndConsole) {
  BeClient();
  z.NetClientName = "Guest";
  z.NetClientAdress = "10.0.0.17";
  z.NetClientPort = "1047";
  // The answer supplies the server's half of the list lines; the guest's half comes from the
  // fields set above.
  Arrive(NetSocket::Main, "AHost      192.168.0.2    2600");
  EXPECT_EQ(z.NetServerName, "Host");
  EXPECT_EQ(z.lstGamesList, std::vector<std::string>{"Host [192.168.0.2:2600] server started"});
  EXPECT_EQ(z.lstPlayersList,
            std::vector<std::string>{"Guest [10.0.0.17:1047] connected to [192.168.0.2:2600]"});
  EXPECT_EQ(z.captions[Caption::player1], "Host");
  EXPECT_NE(ConsoleText().find("NetCreateClient Guest [10.0.0.17:1047]\n"), std::string::npos);
  EXPECT_EQ(z.FlagGameMode, GameMode::Network);
}

TEST_F(NetReceiveTest, HeapCountsOfTheReceiversLanguage) {
  std::array<int, 27> heap{};
  heap[0] = 2;
  // A count of two digits shows that counts are not read as single characters.
  heap[5] = 12;
  // An English "H" could still be the start of a Russian one: it is read
  // when a byte no count holds follows, or when nothing more comes.
  Arrive(NetSocket::Main, EncodeHeap(heap) + "P2");
  EXPECT_EQ(z.HeapEng, heap);
  EXPECT_EQ(z.ActivePlayer, 2);
  z.HeapEng = {};
  Arrive(NetSocket::Main, EncodeHeap(heap));
  const std::array<int, 27> none{};
  // Held back, not refused: the stall below makes the same bytes count.
  EXPECT_EQ(z.HeapEng, none);
  NetOnReceiveStall(z, NetSocket::Main);
  EXPECT_EQ(z.HeapEng, heap);
  // One refresh of the statistics for each of the two heaps applied so far.
  EXPECT_EQ(port.CallsStartingWith("ShowLettersStat").size(), 2u);

  // A Russian receiver refuses the English "H" whole, and the other way round.
  z.FlagSelLanguage = 1;
  const auto before = z.HeapRus;
  Arrive(NetSocket::Main, EncodeHeap(heap) + "P1");
  EXPECT_EQ(z.HeapRus, before);
  // The refused heap is skipped to its end, so the "P1" behind it is still read as a message.
  EXPECT_EQ(z.ActivePlayer, 1);
  z.FlagSelLanguage = 0;
  Arrive(NetSocket::Main, EncodeHeap(z.HeapRus) + "hello");
  EXPECT_EQ(z.HeapEng, heap);
  EXPECT_EQ(z.txtClientData, "hello");
  EXPECT_NE(ConsoleText().find("Net: ignored H message of 67 bytes"), std::string::npos);
}

TEST_F(NetReceiveTest, AStartThatGetsNoMoreBytesIsHandledAsItStands) {
  SetHand(1, "ABCDEFG");
  // Only three of the fourteen slots have come, so the old hand stays until the stall.
  Arrive(NetSocket::Main, "BQRS");
  EXPECT_EQ(z.letter1[1].letter, "A");
  NetOnReceiveStall(z, NetSocket::Main);
  EXPECT_EQ(z.letter1[1].letter, "Q");
  EXPECT_EQ(z.letter1[4].letter, "");
  // A slot the bytes never reached loses its letter but keeps its tile, whereas a slot sent as a
  // space hides it, as letter1[4] does in the first hands test.
  EXPECT_TRUE(z.letter1[4].tileVisible);
  EXPECT_EQ(z.txtClientData, "BQRS");
  Arrive(NetSocket::Main, "P2");
  EXPECT_EQ(z.ActivePlayer, 2);
  // A desk cut short is refused, and what follows is read afresh.
  Arrive(NetSocket::Main, ServerDesk().substr(0, 200));
  NetOnReceiveStall(z, NetSocket::Main);
  EXPECT_EQ(z.Label1[CellIndex(8, 8)].caption, "");
  Arrive(NetSocket::Main, "P1");
  EXPECT_EQ(z.ActivePlayer, 1);
}

TEST_F(NetReceiveTest, FieldsThatDoNotReadChangeNothing) {
  z.ActivePlayer = 1;
  SetHand(1, "ABC");
  const std::string before = Snapshot();
  std::string badDesk = ServerDesk();
  // A cell takes three bytes, a letter and two digits, so index 2 is the first digit of the first
  // cell.
  badDesk[2] = 'x';
  std::string badHeap = EncodeHeap(z.HeapEng);
  badHeap[9] = '?';
  // Wrong characters, a player number out of range, and a hand of full length in lower case. The
  // state is not reset between them, so each must leave it untouched.
  for (const std::string& bad :
       {std::string("Px"), std::string("P9"), badDesk, badHeap, std::string("Babcdefghijklmn")}) {
    Arrive(NetSocket::Main, bad);
    EXPECT_EQ(Snapshot(), before) << bad.substr(0, 20);
  }
}

TEST_F(NetReceiveTest, ChatAndOtherTextOnlyLandInTheDataBox) {
  Arrive(NetSocket::Main, "hello there");
  EXPECT_EQ(z.txtClientData, "hello there");
  Arrive(NetSocket::Accepted, Utf8ToCp1251("привет"));
  EXPECT_EQ(z.txtServerData, Utf8ToCp1251("привет"));
}

// A classic peer's chat is plain text: once it has registered, what is none
// of the mirror's kinds is its line, and shows in the game's chat box too.
// It is sent nothing in return.
TEST_F(NetReceiveTest, AClassicPeersChatReachesTheChatBox) {
  BeServer();
  z.NetServerName = "Host";
  Arrive(NetSocket::Accepted, "RPlayer-1  10.0.0.17      1047");
  ASSERT_EQ(z.netVersion, 0);
  // Taken after the registration was answered, so the last check covers the chat lines alone.
  const auto sent = net.sent;
  z.netChat.clear();
  // "Hi", "Ready" and "Ann" begin with the kind letters H, R and A, yet must be told apart from
  // real messages by what follows. "P1" is a whole message and so makes no chat line.
  for (const std::string& line :
       {std::string("hello there"), std::string("Hi, your move"), std::string("Ready ?"),
        std::string("Ann is here"), Utf8ToCp1251("привет"), std::string("P1")}) {
    Arrive(NetSocket::Accepted, line);
  }
  const std::string who = PlayerName(z, 2) + ": ";
  EXPECT_EQ(z.netChat,
            (std::vector<std::string>{who + "hello there", who + "Hi, your move", who + "Ready ?",
                                      who + "Ann is here", who + Utf8ToCp1251("привет")}));
  EXPECT_EQ(net.sent, sent);
}

// The registration and a two-way server's "A" and "V" are no chat.
TEST_F(NetReceiveTest, TheHandshakeIsNoChat) {
  BeClient();
  z.netAwaitVersion = true;
  z.netChat.clear();
  Arrive(NetSocket::Main, "AHost      192.168.0.2    2600");
  Arrive(NetSocket::Main, EncodeVersion(kNetVersion));
  EXPECT_EQ(z.netVersion, kNetVersion);
  EXPECT_TRUE(z.netChat.empty());
}

TEST_F(NetReceiveTest, LongArrivalIsCutToTheBound) {
  Arrive(NetSocket::Main, std::string(5000, 'x'));
  EXPECT_EQ(z.txtClientData.size(), kNetMessageLimit);
  // What exceeds the bound is thrown away, not kept for the next arrival.
  EXPECT_TRUE(z.netReceived[static_cast<int>(NetSocket::Main)].empty());
}

TEST_F(NetReceiveTest, TruncatedDeskWaitsAndIsDroppedWithTheConnection) {
  const std::string d = ServerDesk();
  Arrive(NetSocket::Main, d.substr(0, 300));
  EXPECT_EQ(z.Label1[CellIndex(8, 8)].caption, "");
  // If the 300 bytes survived the close, the next desk would be appended to them and read out of
  // place.
  NetOnClose(z, NetSocket::Main);
  Arrive(NetSocket::Main, d);
  ExpectMirroredDesk();
}

TEST_F(NetReceiveTest, RandomBytesLeaveTheGameAsItWas) {
  SetDesk({"...............", "...............", "...............", "...............",
           "...............", "...............", "...............", ".......CAt....."});
  SetHand(1, "ABC");
  SetHand(2, "XY*");
  // The fixed seed repeats the same bytes on each run with the same standard library, so a failing
  // chunk can be found again.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(1, 900);
  for (const NetSocket socket : {NetSocket::Main, NetSocket::Accepted}) {
    for (int chunk = 0; chunk < 300; ++chunk) {
      std::string bytes(length(rng), '\0');
      for (char& c : bytes) {
        c = static_cast<char>(byte(rng));
        // An active player digit can stand after a random "P"; keep to the board.
        if (c == 'P') c = 'p';
      }
      // Taken anew for each chunk, so the assertion stops at the very chunk that changed
      // something.
      const std::string before = Snapshot();
      Arrive(socket, bytes);
      ASSERT_EQ(Snapshot(), before) << "chunk " << chunk;
    }
  }
}

}  // namespace
}  // namespace zarvek::testing

// A whole network game between two game states over the real sockets on
// the loopback address: words, an exchange and passes to the winner, the
// turn passing each time. After every hand-over both machines save, and
// the two files must be the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "core/codec/state_message.h"
#include "core/flow/exchange.h"
#include "core/flow/settings_dialog.h"
#include "core/flow/turns.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/move/chooser.h"
#include "core/move/laying.h"
#include "core/move/selection.h"
#include "core/net/connections.h"
#include "core/net/net_game.h"
#include "core/storage/files.h"
#include "core/storage/save_game.h"
#include "net_machines.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

// One player's machine with its own dictionary and save file.
struct Seat {
  explicit Seat(std::uint32_t seed) : machine(seed) {
    z.DictPath = dir.WordListFile({"cat", "cats", "act", "scat", "at", "ta"});
    z.SavePath = dir.File("save.sav");
    InitFrmSelectLetter(z);
  }
  // The player's hand, as the deal would show it. Its letters go back to
  // the heap and the new ones come from there, so the game keeps its tiles.
  void GiveHand(int player, const std::string& letters) {
    Hand& hand = HandOf(z, player);
    const std::span<int> heap = HeapOfLanguage(z, z.FlagSelLanguage);
    const auto index = [](char c) { return c == '*' ? 0 : c - 'A' + 1; };
    for (int s = 1; s <= kHandSlots; ++s) {
      if (!hand[s].letter.empty()) ++heap[index(hand[s].letter[0])];
    }
    for (const char c : letters) {
      ASSERT_GT(heap[index(c)], 0) << c << " is not in the heap";
      --heap[index(c)];
    }
    for (int s = 1; s <= kHandSlots; ++s) {
      const bool filled = s <= static_cast<int>(letters.size());
      hand[s] = HandSlot{};
      hand[s].letter = filled ? std::string(1, letters[s - 1]) : "";
      hand[s].tileVisible = filled;
      hand[s].value = ValueOfLetter(z, hand[s].letter, false);
    }
    Disbl_EnablPlayer(z, player, true);
  }
  int SlotOf(char letter) {
    const Hand& hand = HandOf(z, z.ActivePlayer);
    for (int s = 1; s <= kHandSlots; ++s) {
      if (hand[s].letter == std::string(1, letter)) return s;
    }
    return 0;
  }
  // This machine's position becomes the one both machines agree on, as if
  // it had been handed over: the setting of a test, not a move.
  void ShareWith(Zarvek& other) {
    CreateArrDesk(z);
    const std::string state = EncodeState({CaptureSavedGame(z, z), z.FlagFirstMove, z.FlagEndGame});
    z.netLastState = state;
    other.netLastState = state;
  }
  // Lays the word from (x, y) rightwards, marks it and submits it.
  void PlayWord(const std::string& word, int x, int y) {
    for (std::size_t k = 0; k < word.size(); ++k) {
      const int cell = CellIndex(x + static_cast<int>(k), y);
      if (!z.Label1[cell].caption.empty()) continue;  // a letter of the desk
      ASSERT_TRUE(Lay(z, cell, DragSource::FromHand(z.ActivePlayer, SlotOf(word[k])))) << word;
    }
    for (std::size_t k = 0; k <= word.size(); ++k) {
      const int d = static_cast<int>(std::min(k, word.size() - 1));
      SelectionStep(z, CellIndex(x + d, y), kRightButton);
    }
  }
  std::string Saved() {
    port().msgBoxAnswers.push_back(MsgBoxAnswer::Ok);
    SaveGame(z);
    return ReadWholeFile(z.SavePath).value_or("(not saved)");
  }
  CountingPort& port() { return machine.port; }

  TempDir dir;
  Machine machine;
  Zarvek& z = machine.z;
};

class NetGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string port = std::to_string(FreeLoopbackPort());
    host.z.Player1Name = "Host";
    guest.z.Player2Name = "Guest";
    NetCreateServer(host.z, "Host", "127.0.0.1", port);
    NetCreateClient(guest.z, "Guest", "127.0.0.1", port);
    ASSERT_TRUE(PumpUntil([&] { return guest.z.netVersion == 1 && host.z.netVersion == 1; }));
    // What OK in the settings dialog takes from the name boxes.
    host.z.Player2Name = host.z.NetClientName;
    guest.z.Player1Name = guest.z.NetServerName;
    NetStartGame(host.z);
    NetStartGame(guest.z);
    ASSERT_TRUE(
        PumpUntil([&] { return guest.z.ActivePlayer == 1 && !guest.z.netLastState.empty(); }));
  }
  Seat& Mover() { return host.z.NetFlagActivePlayer ? host : guest; }
  Seat& Waiter() { return host.z.NetFlagActivePlayer ? guest : host; }
  // The mover ends its move; the other machine takes it over.
  void HandOver(const std::function<void(Seat&)>& endMove) {
    Seat& from = Mover();
    Seat& to = Waiter();
    endMove(from);
    ASSERT_FALSE(from.z.NetFlagActivePlayer);
    ASSERT_TRUE(PumpUntil([&] { return to.z.NetFlagActivePlayer; }));
    ExpectSameSaves();
  }
  void ExpectSameSaves() {
    const std::string a = host.Saved();
    const std::string b = guest.Saved();
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("Don't modify this file !"), std::string::npos);
  }

  void ExpectBothEnded(const std::string& winner) {
    ASSERT_TRUE(PumpUntil([&] { return guest.z.netGameEnded && host.z.netGameEnded; }));
    for (Seat* seat : {&host, &guest}) {
      const auto cyan = seat->port().Messages(kCyan);
      EXPECT_NE(std::find(cyan.begin(), cyan.end(), winner), cyan.end());
      EXPECT_EQ(seat->z.ActivePlayer, 0);
    }
    EXPECT_EQ(guest.z.ScorePlayer1, host.z.ScorePlayer1);
    EXPECT_EQ(guest.z.txtWords, host.z.txtWords);
  }

  Seat host{11};
  Seat guest{22};
};

TEST_F(NetGameTest, AWholeGameKeepsBothMachinesInStep) {
  ASSERT_TRUE(host.z.NetFlagActivePlayer);
  EXPECT_FALSE(guest.z.NetFlagActivePlayer);
  ExpectSameSaves();

  // The host lays the first word; the guest sees it as it is laid.
  host.GiveHand(1, "CATEEIO");
  host.PlayWord("CAT", 7, 8);
  EXPECT_EQ(host.z.WordNumber, 2);
  ASSERT_TRUE(PumpUntil([&] { return guest.z.Label1[CellIndex(9, 8)].caption == "T"; }));
  // The waiting machine refuses its own player's moves.
  EXPECT_FALSE(Lay(guest.z, CellIndex(8, 9), DragSource::FromHand(2, 1)));
  NextMove(guest.z);
  EXPECT_EQ(guest.port().Messages(kYellow).back(), guest.z.StrOtherPlayersMove);
  HandOver([](Seat& s) { NextMove(s.z); });
  EXPECT_EQ(guest.z.ActivePlayer, 2);
  const int heapAfterFirstMove = IHaveNLetters(guest.z, 1);
  EXPECT_EQ(heapAfterFirstMove, 7);  // the host's hand was refilled by the host

  // The guest extends it to CATS.
  guest.GiveHand(2, "SEIIOUU");
  guest.PlayWord("CATS", 7, 8);
  EXPECT_GT(guest.z.ScorePlayer2, 0);
  HandOver([](Seat& s) { NextMove(s.z); });

  // The host exchanges three letters: the guest never draws from the heap.
  ChangeLetters(host.z);
  for (const int slot : {1, 2, 3}) ExchangePick(host.z, 1, slot);
  HandOver([](Seat& s) { ChangeLetters(s.z); });

  // Four passes in a row end the game on both machines with one winner.
  for (int pass = 1; pass <= 3; ++pass) {
    HandOver([](Seat& s) { NextMove(s.z); });
    EXPECT_EQ(host.z.FlagEndGame, pass);
  }
  Seat& last = Mover();
  Seat& other = Waiter();
  NextMove(last.z);
  ASSERT_TRUE(PumpUntil([&] { return other.z.netGameEnded; }));
  EXPECT_EQ(host.z.ActivePlayer, 0);
  EXPECT_EQ(guest.z.ActivePlayer, 0);
  const std::string winner = "2 - player win ( Guest )";
  for (Seat* seat : {&host, &guest}) {
    const auto cyan = seat->port().Messages(kCyan);
    EXPECT_NE(std::find(cyan.begin(), cyan.end(), winner), cyan.end());
  }
  ExpectSameSaves();
}

// The other ends than four passes: a word that reaches the points limit,
// and a player to move next without letters.
TEST_F(NetGameTest, AWordThatReachesTheLimitEndsTheGameOnBothMachines) {
  host.z.PointsLimit = 3;
  host.GiveHand(1, "CATEEIO");
  host.PlayWord("CAT", 7, 8);
  ExpectBothEnded("1 - player win ( Host )");
}

// After the end both players leave the game for the menu; the connection
// stays, "Create game" and "Join to game" are offered again, and the next
// game starts clean on both machines, by the host's rules, whichever side
// says OK first.
TEST_F(NetGameTest, ARematchNeedsOneClickOnEachSideAndStartsClean) {
  host.z.PointsLimit = 3;
  host.GiveHand(1, "CATEEIO");
  host.PlayWord("CAT", 7, 8);
  ExpectBothEnded("1 - player win ( Host )");
  for (const bool guestFirst : {false, true}) {
    SCOPED_TRACE(guestFirst ? "the guest says OK first" : "the host says OK first");
    for (Seat* seat : {&host, &guest}) {
      ExitCurGame(seat->z);
      settings_dialog::ChangeTypeOfConnection(seat->z, 1);
      EXPECT_TRUE(seat->z.NetControlEnabled(NetControl::btnCreateGame));
      EXPECT_TRUE(seat->z.NetControlEnabled(NetControl::btnJoinToGame));
    }
    host.z.PointsLimit = 3;
    host.z.BonusPoints = 40;
    settings_dialog::btnCreateGame_Click(host.z);
    settings_dialog::btnJoinToGame_Click(guest.z);
    EXPECT_FALSE(host.z.NetControlEnabled(NetControl::btnStartServer));
    EXPECT_FALSE(guest.z.NetControlEnabled(NetControl::btnConnectToServer));
    Seat& first = guestFirst ? guest : host;
    Seat& second = guestFirst ? host : guest;
    NetStartGame(first.z);
    PumpFor(100);
    // No tile of the last game shows on the guest's side.
    EXPECT_EQ(guest.z.Label1[CellIndex(8, 8)].caption, "");
    NetStartGame(second.z);
    ASSERT_TRUE(PumpUntil([&] { return guest.z.ActivePlayer == 1 && guest.z.WordNumber == 1; }));
    EXPECT_EQ(guest.z.BonusPoints, 40);
    EXPECT_EQ(guest.port().Messages(kYellow).back(), "Host's rules: points limit 3, bonus 40");
    EXPECT_TRUE(host.z.NetFlagActivePlayer);
    ExpectSameSaves();
    host.GiveHand(1, "CATEEIO");
    host.PlayWord("CAT", 7, 8);
    ExpectBothEnded("1 - player win ( Host )");
    // The guest's own rules are back.
    EXPECT_EQ(guest.z.BonusPoints, 15);
  }
}

TEST_F(NetGameTest, APlayerWithoutLettersToMoveEndsTheGameOnBothMachines) {
  host.GiveHand(1, "CATEEIO");
  host.z.HeapEng.fill(0);
  for (int slot = 1; slot <= kHandSlots; ++slot) host.z.letter2[slot] = HandSlot{};
  host.ShareWith(guest.z);
  host.PlayWord("CAT", 7, 8);
  NextMove(host.z);
  ExpectBothEnded("1 - player win ( Host )");
}

TEST_F(NetGameTest, APlayerLeavingEndsTheGameOnTheOtherMachine) {
  host.GiveHand(1, "CATEEIO");
  host.PlayWord("CAT", 7, 8);
  // The score of an accepted word goes across at once.
  ASSERT_TRUE(PumpUntil([&] { return guest.z.ScorePlayer1 == host.z.ScorePlayer1; }));
  ExitCurGame(guest.z);
  ASSERT_TRUE(PumpUntil([&] { return host.z.netGameEnded; }));
  EXPECT_EQ(host.port().Messages(kYellow).back(), "Guest has left the game");
  const std::string winner = "1 - player win ( Host )";
  for (Seat* seat : {&host, &guest}) {
    const auto cyan = seat->port().Messages(kCyan);
    EXPECT_NE(std::find(cyan.begin(), cyan.end(), winner), cyan.end());
  }
}

// The mover leaves before any word: the game is over on the other machine
// too, which then plays no turns of its own.
TEST_F(NetGameTest, AMoverLeavingAtOnceEndsTheGameForTheOther) {
  ExitCurGame(host.z);
  ASSERT_TRUE(PumpUntil([&] { return guest.z.netGameEnded; }));
  EXPECT_EQ(guest.port().Messages(kYellow).back(), "Host has left the game");
  EXPECT_EQ(guest.z.ActivePlayer, 0);
  EXPECT_FALSE(guest.z.MenuEnabled(MenuItem::lblNext));
  NextMove(guest.z);
  EXPECT_EQ(guest.z.ActivePlayer, 0);
}

TEST_F(NetGameTest, AClosedConnectionWaitsAndEndingTheWaitKeepsTheLastSharedState) {
  host.GiveHand(1, "CATEEIO");
  host.PlayWord("CAT", 7, 8);
  HandOver([](Seat& s) { NextMove(s.z); });
  // The guest lays a letter, then its machine goes away.
  guest.GiveHand(2, "SEIIOUU");
  guest.ShareWith(host.z);
  ASSERT_TRUE(Lay(guest.z, CellIndex(10, 8), DragSource::FromHand(2, 1)));
  ASSERT_TRUE(PumpUntil([&] { return host.z.Label1[CellIndex(10, 8)].caption == "S"; }));
  guest.machine.net.Close(NetSocket::Main);
  ASSERT_TRUE(PumpUntil([&] { return host.z.netWaiting; }));
  EXPECT_EQ(host.port().Messages(kYellow).back(), host.z.StrWaitingForPeer);
  // The host's player does not wait for the guest's return.
  ExitCurGame(host.z);
  EXPECT_FALSE(host.z.NetFlagGameStarted);
  EXPECT_EQ(host.port().Messages(kYellow).back(), host.z.StrConnectionLost);
  // The half-laid move is gone; the game as it was handed over remains.
  EXPECT_EQ(host.z.Label1[CellIndex(10, 8)].caption, "");
  EXPECT_EQ(host.z.Label1[CellIndex(9, 8)].caption, "T");
  EXPECT_FALSE(CanStartDrag(host.z, DragSource::FromHand(1, 1)));
  EXPECT_FALSE(CanStartDrag(host.z, DragSource::FromHand(2, 1)));
  // It can be saved, and loads as a game of two players at one machine.
  EXPECT_NE(host.Saved().find("------CAT------"), std::string::npos);
  Seat later{33};
  later.z.SavePath = host.z.SavePath;
  LoadGame(later.z);
  EXPECT_EQ(later.z.FlagGameMode, GameMode::TwoPlayers);
  EXPECT_EQ(later.z.ActivePlayer, 2);
  EXPECT_EQ(later.z.ScorePlayer1, host.z.ScorePlayer1);
}

TEST_F(NetGameTest, AMachineThatFellSilentComesBackAndTheGameGoesOn) {
  host.GiveHand(1, "CATEEIO");
  host.PlayWord("CAT", 7, 8);
  HandOver([](Seat& s) { NextMove(s.z); });
  // The guest's machine was stopped: it finds the host silent, closes and
  // waits; the host hears the close and waits too.
  guest.port().clockMs += kNetSilenceMs + 1;
  NetTick(guest.z);
  ASSERT_TRUE(guest.z.netWaiting);
  ASSERT_TRUE(PumpUntil([&] { return host.z.netWaiting; }));
  // The guest dials every second until the two agree.
  for (int i = 0; i < 20 && (host.z.netWaiting || guest.z.netWaiting); ++i) {
    guest.port().clockMs += 1000;
    NetTick(guest.z);
    PumpFor(50);
  }
  ASSERT_FALSE(host.z.netWaiting);
  ASSERT_FALSE(guest.z.netWaiting);
  EXPECT_TRUE(guest.z.NetFlagActivePlayer);
  ExpectSameSaves();
  HandOver([](Seat& s) { NextMove(s.z); });
  EXPECT_TRUE(host.z.NetFlagActivePlayer);
}

}  // namespace
}  // namespace zarvek::testing

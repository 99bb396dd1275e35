// A dropped two-way game, over a fake link between two game states: both
// wait, the client dials again, the two compare their points and the one
// behind catches up; two different games are refused on both sides; a
// player who ends the wait ends it for the other machine too once it
// returns; nothing unloadable is ever saved.
#include "core/net/net_resume.h"

#include <gtest/gtest.h>

#include "core/codec/state_message.h"
#include "core/flow/history.h"
#include "core/flow/turns.h"
#include "core/net/net_game.h"
#include "core/storage/files.h"
#include "core/storage/save_game.h"
#include "linked_pair.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

// The counts decide first: the lower one is Behind and the higher one Ahead, whatever the digests
// say. Digests matter only between equal counts, where "aa" against "aa" is InStep and "aa"
// against "bb" is Forked.
TEST(ResumePoints, TheMachineBehindCatchesUpAndTwoGamesOfOneCountAreRefused) {
  const struct {
    ResumePoint mine, theirs;
    ResumeVerdict verdict;
  } cases[] = {
      {{4, "aa"}, {4, "aa"}, ResumeVerdict::InStep}, {{3, "aa"}, {4, "bb"}, ResumeVerdict::Behind},
      {{0, "aa"}, {1, "bb"}, ResumeVerdict::Behind}, {{5, "aa"}, {4, "bb"}, ResumeVerdict::Ahead},
      {{4, "aa"}, {4, "bb"}, ResumeVerdict::Forked},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareResume(c.mine, c.theirs), c.verdict) << c.mine.count << " " << c.theirs.count;
  }
}

TEST(ResumeMessages, ReadBackAndRefuseWhatIsNotAPoint) {
  const std::string digest(kDigestLength, 'e');
  const std::string q = EncodeResume({12, digest});
  EXPECT_EQ(q, "Q000012" + digest);
  EXPECT_EQ(DecodeResume(std::string_view(q).substr(1)), (ResumePoint{12, digest}));
  // A valid body has 70 characters, six digits and a digest of 64. The four refused ones are a
  // character short, have a letter in the count, have the digest in upper case, and are a
  // character too long.
  for (const std::string& body : {q.substr(1, 70 - 1), "00001x" + digest,
                                  "000012" + std::string(kDigestLength, 'E'), q.substr(1) + "0"}) {
    EXPECT_FALSE(DecodeResume(body)) << body;
  }
  // A classic server reads a returning client's fields as ever.
  const std::string r = EncodeResumingRegistration({"Guest", "10.0.0.17", "1047"}, 1);
  // A view into r, which therefore has to stay alive as long as body is used.
  const std::string_view body = std::string_view(r).substr(1);
  EXPECT_TRUE(IsResumingRegistration(body));
  EXPECT_EQ(DecodeVersionMark(body), 1);
  EXPECT_EQ(DecodePeer(body).port, "1047");
  // The version mark alone must not count as a return, or a first join would be taken for a
  // resumed game.
  EXPECT_FALSE(IsResumingRegistration(
      std::string_view(EncodeRegistrationWithVersion({"Guest", "10.0.0.17", "1047"}, 1))
          .substr(1)));
}

// Plays both machines of one game in a single thread; what one side sends reaches the other
// through link.Pump(). The order of Cut and Drop matters. Cut before Drop loses what is sent in
// between, and the client can then dial back at once. Cut after Drop keeps the dials from getting
// through until Mend.
class ResumeTest : public ::testing::Test {
 protected:
  // The server has to listen before the client dials, and the names can be copied only after the
  // first Pump has carried the registration and its answer. The host starts its game here, the
  // guest in StartClient, so a test can still come in between.
  void SetUp() override {
    host.z.Player1Name = "Host";
    guest.z.Player2Name = "Guest";
    NetCreateServer(host.z, "Host", "127.0.0.1", "2600");
    NetCreateClient(guest.z, "Guest", "127.0.0.1", "2600");
    link.Pump();
    ASSERT_EQ(host.z.netVersion, 1);
    ASSERT_EQ(guest.z.netVersion, 1);
    host.z.Player2Name = host.z.NetClientName;
    guest.z.Player1Name = guest.z.NetServerName;
    NetStartGame(host.z);
    link.Pump();
  }
  // The host's first state never reached the guest.
  void LoseFirstState() {
    // Wipes both the text and the count of the state that SetUp pumped over, since a resume
    // compares the two.
    guest.z.netLastState.clear();
    guest.z.netStateCount = 0;
    link.Cut();
  }
  void StartClient() {
    NetStartGame(guest.z);
    link.Pump();
    ASSERT_TRUE(host.z.NetFlagActivePlayer);
    ASSERT_EQ(guest.z.netStateCount, 1);
  }
  // Both clocks advance by the same step and both sides tick before anything is delivered, so what
  // one sends in a tick reaches the other only after both have ticked.
  void Tick(int ms = 1000) {
    for (PairSide* side : {&host, &guest}) {
      side->port.clockMs += ms;
      NetTick(side->z);
    }
    link.Pump();
  }
  // Compares machines by the text a save would hold, so one equality check covers all that is
  // saved.
  static std::string Game(PairSide& side) {
    CreateArrDesk(side.z);
    return WriteSavedGame(CaptureSavedGame(side.z, side.z));
  }
  // Searches all messages shown so far, as the one wanted need not be the last.
  static bool SawMessage(PairSide& side, const std::string& text) {
    for (const std::string& m : side.port.Messages()) {
      if (m == text) return true;
    }
    return false;
  }
  static std::string Console(const PairSide& side) {
    std::string text;
    for (const std::string& line : side.z.ConLines) text += line + "\n";
    return text;
  }
  void ExpectBothWaiting() {
    for (PairSide* side : {&host, &guest}) {
      EXPECT_TRUE(side->z.netWaiting);
      // The host loses the move too, although it held it before the drop. Otherwise a player could
      // go on alone while the peer is away.
      EXPECT_FALSE(side->z.NetFlagActivePlayer);
      EXPECT_FALSE(side->z.netGameEnded);
      EXPECT_EQ(side->port.Messages(kYellow).back(), side->z.StrWaitingForPeer);
      EXPECT_FALSE(side->z.letter1[1].draggable);
      EXPECT_FALSE(side->z.letter2[1].draggable);
    }
  }
  void ExpectResumed(PairSide& mover) {
    for (PairSide* side : {&host, &guest}) {
      EXPECT_FALSE(side->z.netWaiting);
      EXPECT_TRUE(SawMessage(*side, side->z.StrPeerBack));
      // The mover is recognised by its address, so callers pass host or guest itself. Exactly one
      // side may hold the move.
      EXPECT_EQ(side->z.NetFlagActivePlayer, side == &mover);
    }
    EXPECT_EQ(host.z.netLastState, guest.z.netLastState);
    EXPECT_EQ(host.z.netStateCount, guest.z.netStateCount);
    EXPECT_EQ(Game(host), Game(guest));
  }
  // The guest's machine dials until the two meet again.
  void Return() {
    // Gives up after four ticks, so a resume that fails shows in the caller's checks instead of
    // looping for ever. A game that has ended also clears netWaiting and stops the loop.
    for (int i = 0; i < 4 && (host.z.netWaiting || guest.z.netWaiting); ++i) Tick();
  }

  PairSide host{1};
  PairSide guest{2};
  // Declared after the two sides it joins, because members are built in order of declaration and
  // destroyed in reverse.
  LinkedPair link{host, guest};
};

TEST_F(ResumeTest, BothWaitWhileTheClientDialsAgainAndGoOnInStep) {
  StartClient();
  link.Drop();
  ExpectBothWaiting();
  // Waiting, no sign of life goes out, and a refused dial shows no box.
  host.net.sent.clear();
  host.delivered = 0;
  guest.net.connectRefusal = "";
  link.Cut();
  Tick();
  // The address is the one given to NetCreateClient; the player does not enter it again.
  EXPECT_EQ(guest.net.connects.back(), (std::pair<std::string, int>{"127.0.0.1", 2600}));
  NetOnError(guest.z, NetSocket::Main, 10061, "refused");
  EXPECT_TRUE(host.net.SentOver(NetSocket::Accepted).empty());
  EXPECT_TRUE(guest.port.CallsStartingWith("MessageBox").empty());
  link.Mend();
  Return();
  // The host had the move before the drop and gets it back, with both sides still at state 1.
  ExpectResumed(host);
  EXPECT_NE(Console(host).find("Net: the game goes on, both at state 1"), std::string::npos);
  // The move goes on as before the drop: the host hands it over.
  NextMove(host.z);
  link.Pump();
  EXPECT_TRUE(guest.z.NetFlagActivePlayer);
  EXPECT_EQ(Game(host), Game(guest));
}

TEST_F(ResumeTest, TheMachineBehindTakesTheLastStateOfTheOther) {
  StartClient();
  // The host's hand-over is lost with the connection: the host is ahead.
  link.Cut();
  NextMove(host.z);
  // Handing over the move makes a new state at the sender even when nobody receives it. That is
  // how the host comes to be at 2 and the guest at 1.
  ASSERT_EQ(host.z.netStateCount, 2);
  link.Drop();
  ExpectBothWaiting();
  Return();
  EXPECT_EQ(guest.z.netStateCount, 2);
  // The move travels with the state: taking over state 2 makes the guest the mover, as the lost
  // hand-over would have done.
  ExpectResumed(guest);
  EXPECT_NE(Console(guest).find("Net: catching up, states 1 and 2"), std::string::npos);

  // And the other way: the guest's hand-over is lost, the guest is ahead.
  link.Cut();
  NextMove(guest.z);
  link.Drop();
  Return();
  // The guest made state 3 while the host stayed at 2, so this time the server is the one to catch
  // up.
  EXPECT_EQ(host.z.netStateCount, 3);
  ExpectResumed(host);
  EXPECT_NE(Console(host).find("Net: catching up, states 2 and 3"), std::string::npos);
}

TEST_F(ResumeTest, TwoDifferentGamesOfOneCountAreRefusedOnBothSides) {
  StartClient();
  link.Drop();
  // The guest's last state is another game with as many states.
  auto other = DecodeState(std::string_view(guest.z.netLastState).substr(1), {}, nullptr);
  ASSERT_TRUE(other);
  // Changes the digest and leaves the count at 1, the one combination that is judged Forked.
  other->game.ScorePlayer1 = 77;
  guest.z.netLastState = EncodeState(*other);
  Return();
  for (PairSide* side : {&host, &guest}) {
    EXPECT_FALSE(side->z.netWaiting);
    EXPECT_TRUE(side->z.netGameEnded);
    EXPECT_FALSE(side->z.NetFlagGameStarted);
    EXPECT_EQ(side->port.Messages(kYellow).back(), side->z.StrGamesDiffer);
    EXPECT_NE(Console(*side).find("Net: the two games differ, both at state 1"), std::string::npos);
  }
  EXPECT_EQ(host.z.ScorePlayer1, 0);
  // The 77 was written only into netLastState, yet it is the guest's score at the end: each
  // machine keeps its own last shared game and neither takes the other's.
  EXPECT_EQ(guest.z.ScorePlayer1, 77);
}

TEST_F(ResumeTest, AStateThatIsNotTheOneNamedIsRefused) {
  StartClient();
  link.Drop();
  link.Cut();
  // A peer names one state and sends another.
  guest.net.Set(NetSocket::Main, NetSocketState::Connected);
  // The guest is at 1, so being told of a state 2 makes it Behind. It notes the count and the
  // digest it was promised.
  NetOnDataArrival(guest.z, NetSocket::Main, EncodeResume({2, guest.net.Sha256Hex("another")}));
  ASSERT_EQ(guest.z.netCatchUpCount, 2);
  // The guest's own last state reads well but has a different digest from the one named, so it
  // must not be loaded in its place.
  NetOnDataArrival(guest.z, NetSocket::Main, guest.z.netLastState);
  EXPECT_TRUE(guest.z.netGameEnded);
  EXPECT_EQ(guest.port.Messages(kYellow).back(), guest.z.StrGamesDiffer);
  EXPECT_NE(Console(guest).find("the state sent is not the one named"), std::string::npos);
}

TEST_F(ResumeTest, APlayerWhoEndsTheWaitEndsItForTheOtherOnceItReturns) {
  StartClient();
  link.Drop();
  link.Cut();
  ExitCurGame(host.z);
  EXPECT_FALSE(host.z.netWaiting);
  EXPECT_TRUE(host.z.netGameEnded);
  EXPECT_EQ(host.port.Messages(kYellow).back(), host.z.StrConnectionLost);
  // The game stays on the desk, with Save.
  EXPECT_EQ(host.z.FlagGameMode, GameMode::Network);
  EXPECT_TRUE(host.z.MenuEnabled(MenuItem::lblSaveGame));
  link.Mend();
  // The host has stopped waiting already, so this runs until the guest has dialled in and been
  // told.
  Return();
  EXPECT_FALSE(guest.z.netWaiting);
  EXPECT_TRUE(guest.z.netGameEnded);
  EXPECT_EQ(guest.port.Messages(kYellow).back(), "Host has left the game");
}

TEST_F(ResumeTest, AClientWhoEndsTheWaitTellsTheServerOnceItCanReachIt) {
  StartClient();
  link.Drop();
  link.Cut();
  ExitCurGame(guest.z);
  EXPECT_TRUE(guest.z.netGameEnded);
  Tick();
  // The guest's leaving cannot get through the cut link, so the host knows nothing of it yet.
  EXPECT_TRUE(host.z.netWaiting);
  link.Mend();
  // The guest's game is over, but it keeps trying to reach the host while netOweLeave is set, and
  // the flag falls once the leave is delivered.
  for (int i = 0; i < 3 && host.z.netWaiting; ++i) Tick();
  EXPECT_FALSE(host.z.netWaiting);
  EXPECT_TRUE(host.z.netGameEnded);
  EXPECT_EQ(host.port.Messages(kYellow).back(), "Guest has left the game");
  EXPECT_FALSE(guest.z.netOweLeave);
}

TEST_F(ResumeTest, ALinkThatFallsSilentIsClosedAndBothWait) {
  StartClient();
  link.Cut();
  // Five ticks make 5000 ms of silence, which is still tolerated. The next one brings it to 6001
  // ms and past the limit.
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_FALSE(host.z.netWaiting);
  Tick(1001);
  EXPECT_TRUE(host.z.netWaiting);
  EXPECT_TRUE(guest.z.netWaiting);
  // Each side closes the socket of its own role, without word from the other.
  EXPECT_EQ(host.net.closed.back(), NetSocket::Accepted);
  EXPECT_EQ(guest.net.closed.back(), NetSocket::Main);
  link.Mend();
  Return();
  ExpectResumed(host);
}

TEST_F(ResumeTest, SignsOfLifeStopWhenTheGameEnds) {
  StartClient();
  Tick();
  EXPECT_EQ(host.net.SentOver(NetSocket::Accepted).back(), "K");
  ExitCurGame(guest.z);
  link.Pump();
  ASSERT_TRUE(host.z.netGameEnded);
  host.net.sent.clear();
  host.delivered = 0;
  // Eight seconds are longer than the silence that closes a running game, so this also shows that
  // an ended game does not go back to waiting.
  for (int i = 0; i < 8; ++i) Tick();
  EXPECT_TRUE(host.net.SentOver(NetSocket::Accepted).empty());
  EXPECT_FALSE(host.z.netWaiting);
}

TEST_F(ResumeTest, ALossBeforeTheFirstStateLeavesNothingToSave) {
  TempDir dir;
  guest.z.SavePath = dir.File("save.sav");
  ASSERT_TRUE(ReplaceFileAtomically(guest.z.SavePath, "the game saved before"));
  // This must come before the guest's NetStartGame, so that the guest starts with no state to
  // show.
  LoseFirstState();
  NetStartGame(guest.z);
  link.Drop();
  EXPECT_TRUE(guest.z.netWaiting);
  // With no state received there is no complete game, so the menu offers no save even while
  // waiting.
  EXPECT_FALSE(guest.z.MenuEnabled(MenuItem::lblSaveGame));
  link.Cut();
  ExitCurGame(guest.z);
  EXPECT_TRUE(guest.z.netGameEnded);
  EXPECT_FALSE(guest.z.MenuEnabled(MenuItem::lblSaveGame));
  // Asked anyway, the save refuses a game the reader would refuse.
  guest.port.msgBoxAnswers.push_back(MsgBoxAnswer::Ok);
  SaveGame(guest.z);
  // The refusal has to come before the file is touched, or the earlier save would be lost.
  EXPECT_EQ(ReadWholeFile(guest.z.SavePath), "the game saved before");
  EXPECT_NE(Console(guest).find("Game not saved: it would not load"), std::string::npos);
}

TEST_F(ResumeTest, AClientWithNoStateYetCatchesUpOnItsReturn) {
  LoseFirstState();
  NetStartGame(guest.z);
  // No state has arrived, so the guest does not know whose turn it is.
  ASSERT_EQ(guest.z.ActivePlayer, 0);
  link.Drop();
  Return();
  // Count 0 against the host's 1 is simply Behind, so the first state arrives by the same catching
  // up as a later one.
  EXPECT_EQ(guest.z.netStateCount, 1);
  ExpectResumed(host);
}

TEST_F(ResumeTest, AKeptGameRejoinsTheMachineThatWaits) {
  TempDir dir;
  // Set before the game starts, so that its states are kept in this file.
  guest.z.KeptPath = dir.File("kept.sav");
  StartClient();
  // Brings the game to state 2 with the move at the guest, which is what the kept game must later
  // restore.
  NextMove(host.z);
  link.Pump();
  const auto bytes = ReadWholeFile(guest.z.KeptPath);
  ASSERT_TRUE(bytes);
  const auto kept = ParseKeptGame(*bytes, nullptr);
  ASSERT_TRUE(kept && kept->network);
  // Writing and parsing again must give back the same network part, as a restarted machine has
  // nothing else to rejoin with.
  EXPECT_EQ(ParseKeptGame(WriteKeptGame(*kept), nullptr)->network, kept->network);
  EXPECT_EQ(kept->network->count, 2);
  EXPECT_FALSE(kept->network->server);
  EXPECT_EQ(kept->network->address, "127.0.0.1");

  // The guest's machine is killed; a new one starts from the kept game.
  link.Drop();
  PairSide again{3};
  again.z.KeptPath = guest.z.KeptPath;
  // Joins the host to the new machine. Tick and Return would still drive the old guest and the old
  // link, so the loop below ticks and pumps this pair itself.
  LinkedPair relink{host, again};
  ASSERT_TRUE(OfferKeptGame(again.z));
  EXPECT_TRUE(again.z.netWaiting);
  EXPECT_EQ(again.z.NetClientName, "Guest");
  for (int i = 0; i < 4 && host.z.netWaiting; ++i) {
    for (PairSide* side : {&host, &again}) {
      side->port.clockMs += 1000;
      NetTick(side->z);
    }
    relink.Pump();
  }
  EXPECT_FALSE(host.z.netWaiting);
  EXPECT_FALSE(again.z.netWaiting);
  // Both the turn and the host's name survive the restart, though the new machine never went
  // through SetUp.
  EXPECT_TRUE(again.z.NetFlagActivePlayer);
  EXPECT_EQ(Game(host), Game(again));
  EXPECT_EQ(again.z.Player1Name, "Host");
}

}  // namespace
}  // namespace zarvek::testing

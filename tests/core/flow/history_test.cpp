// Taking back turns, playing them again, and the game kept between runs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../move/play_fixture.h"
#include "core/flow/exchange.h"
#include "core/flow/history.h"
#include "core/flow/turns.h"
#include "core/model/desk.h"
#include "core/move/chooser.h"
#include "core/move/laying.h"
#include "core/storage/files.h"
#include "core/storage/save_game.h"

namespace zarvek::testing {
namespace {

// Exercises the list of turn starts behind taking back and replaying, and the file that carries it
// to the next run. Start deals a known game and notes its first turn; each finished turn then adds
// a start, TakeBackTurn and ReplayTurn move along them, and the kept file follows. Bytes turns the
// live game into saved-game text, so two states are equal when their strings are, while Kept reads
// the latest turn start back from the file. The KeptGameFile tests need no game: they build turn
// starts by hand and damage the written text.
class History : public PlayTest {
 protected:
  History() { z.KeptPath = dir.File("kept.sav"); }

  // The game as the save slot would hold it.
  std::string Bytes() {
    CreateArrDesk(z);
    return WriteSavedGame(CaptureSavedGame(z, z));
  }
  // Two players with known hands and heap; the first turn starts here.
  void Start() {
    Dictionary({"cat", "cow", "toe", "at", "ox"});
    StartTwoPlayers("CATXOEE", "OWTEEAA");
    // With nothing but E in the heap every refill is known: after CAT is laid from CATXOEE, the
    // full hand is X, O and five E.
    HeapOf("EEEEEEEEEEEEEEEEEEEE");
    // The old history goes first and the new start is noted last, so the deal with these hands and
    // this heap is the earliest state to return to.
    ForgetHistory(z);
    NoteTurnStart(z);
  }
  // The kept game as the next start would continue it.
  std::optional<TurnStart> Kept() {
    const auto bytes = ReadWholeFile(z.KeptPath);
    const auto kept = bytes ? ParseKeptGame(*bytes, nullptr) : std::nullopt;
    if (!kept) return std::nullopt;
    // The list cannot be empty here, since the parser refuses a file that counts no past turns, as
    // the \"0 0\" case below shows.
    return kept->pastTurns.back();
  }
};

TEST_F(History, EveryTurnTakenBackOneByOneAndPlayedAgain) {
  Start();
  std::vector<std::string> starts = {Bytes()};
  DropWord("CAT", 7, 8, true);
  SelectAndSubmit(7, 8, 3, true);
  NextMove(z);
  starts.push_back(Bytes());
  // This is the hand of player 1, refilled after CAT; it is compared again once the same move is
  // replayed by hand.
  const std::string hand2AfterFirstTurn = HandLetters(1);
  DropWord("OW", 7, 9, false);
  SelectAndSubmit(7, 8, 3, false);
  NextMove(z);
  starts.push_back(Bytes());
  NextMove(z);  // a pass
  starts.push_back(Bytes());
  const std::string end = Bytes();

  // Four states are stored, and the game stands at the last, index 3, so the loop expects 2, 1 and
  // 0. The index is signed because an unsigned one would never fall below 0 and end the loop.
  for (int turn = static_cast<int>(starts.size()) - 2; turn >= 0; --turn) {
    TakeBackTurn(z);
    EXPECT_EQ(Bytes(), starts[turn]) << "turn " << turn;
  }
  EXPECT_EQ(z.FlagEndGame, 0);
  // One step too many: the deal must stay as it is and the player must be told.
  TakeBackTurn(z);
  EXPECT_EQ(Bytes(), starts[0]);
  EXPECT_TRUE(Shown("No move to take back ..."));

  for (std::size_t turn = 1; turn < starts.size(); ++turn) {
    ReplayTurn(z);
    EXPECT_EQ(Bytes(), starts[turn]) << "turn " << turn;
  }
  EXPECT_EQ(Bytes(), end);
  // The pass is the last turn replayed, and its count comes back with it.
  EXPECT_EQ(z.FlagEndGame, 1);
  ReplayTurn(z);
  EXPECT_TRUE(Shown("No move to play again ..."));

  // The same first move played again draws the same tiles and leaves the
  // later turns to play again.
  TakeBackTurn(z);
  TakeBackTurn(z);
  TakeBackTurn(z);
  DropWord("CAT", 7, 8, true);
  SelectAndSubmit(7, 8, 3, true);
  NextMove(z);
  EXPECT_EQ(Bytes(), starts[1]);
  EXPECT_EQ(HandLetters(1), hand2AfterFirstTurn);
  ASSERT_TRUE(CanReplayTurn(z, z, z));
  ReplayTurn(z);
  EXPECT_EQ(Bytes(), starts[2]);
}

TEST_F(History, TheMoveBeingLaidGoesFirstAndADifferentMoveDropsWhatWasTakenBack) {
  Start();
  const std::string start = Bytes();
  // Tiles are laid but no word is submitted, so taking back clears the desk and no turn is undone.
  // That is why the refusal message must not appear, although the game is still at its first turn.
  DropWord("CA", 7, 8, true);
  TakeBackTurn(z);
  EXPECT_EQ(Bytes(), start);
  EXPECT_EQ(z.LettersOnDesk, 0);
  EXPECT_EQ(HandLetters(1), "CATXOEE");
  EXPECT_FALSE(Shown("No move to take back ..."));

  DropWord("CAT", 7, 8, true);
  SelectAndSubmit(7, 8, 3, true);
  NextMove(z);
  TakeBackTurn(z);
  ASSERT_TRUE(CanReplayTurn(z, z, z));
  // Unlike the repeated CAT in the test above, this move differs from the one taken back, so the
  // turns waiting to be replayed no longer fit and are dropped.
  NextMove(z);  // a pass instead of the word
  EXPECT_FALSE(CanReplayTurn(z, z, z));
}

TEST_F(History, RefusedWhereNoTurnCanBeTakenBack) {
  Start();
  lblChange_Click(z);
  TakeBackTurn(z);
  EXPECT_TRUE(Shown("Please, finish change letters !"));
  // Closing the exchange completes a turn, so there is history to go back to and the refusals
  // below come from the mode alone.
  lblChange_Click(z);

  for (const GameMode mode : {GameMode::None, GameMode::Demo, GameMode::Learn, GameMode::Network}) {
    z.FlagGameMode = mode;
    EXPECT_FALSE(CanTakeBackTurn(z, z, z)) << ModeNumber(mode);
  }
  // The mode is put back to one that allows taking back, so that the disabled form is the only
  // reason left to refuse.
  z.FlagGameMode = GameMode::TwoPlayers;
  z.frmZarvekEnabled = false;  // the computer moves
  EXPECT_FALSE(CanTakeBackTurn(z, z, z));
}

TEST_F(History, AgainstTheComputerItsAnswerGoesBackWithTheMove) {
  Dictionary({"cat", "cow", "toe", "at", "ox", "ax"});
  lblNewGame_Click(z);
  GiveHand(1, "CATXOEE");
  GiveHand(2, "OWTEEAA");
  HeapOf("EEEEEEEEEEEEEEEEEEEE");
  // The new game noted its own deal before the hands were replaced; without a fresh start, taking
  // back would return to that deal instead.
  ForgetHistory(z);
  NoteTurnStart(z);
  const std::string start = Bytes();
  DropWord("CAT", 7, 8, true);
  SelectAndSubmit(7, 8, 3, true);
  NextMove(z);
  ASSERT_EQ(z.ActivePlayer, 1);
  // Had the computer passed, the scores would not show whether its answer was undone, so the test
  // stops here.
  ASSERT_NE(z.ScorePlayer2, 0) << "the computer laid a word";
  // One call goes back over two turns, the computer's and the player's, to where player 1 last had
  // the move.
  TakeBackTurn(z);
  EXPECT_EQ(Bytes(), start);
  EXPECT_EQ(z.ScorePlayer1, 0);
  EXPECT_EQ(z.ScorePlayer2, 0);
}

TEST_F(History, TheGameIsKeptAfterEveryTurnAndDroppedWhenItEnds) {
  Start();
  ASSERT_TRUE(Kept());
  EXPECT_EQ(WriteSavedGame(Kept()->game), Bytes());
  DropWord("CAT", 7, 8, true);
  SelectAndSubmit(7, 8, 3, true);
  NextMove(z);
  EXPECT_EQ(WriteSavedGame(Kept()->game), Bytes());

  // Closing with letters laid keeps the turn's start; with the word accepted, the word.
  const std::string turnStart = Bytes();
  // OW is laid but not submitted, so the file must still hold the start of the turn and not a
  // half-made move.
  DropWord("OW", 7, 9, false);
  KeepGame(z);
  EXPECT_EQ(WriteSavedGame(Kept()->game), turnStart);
  SelectAndSubmit(7, 8, 3, false);
  KeepGame(z);
  EXPECT_EQ(WriteSavedGame(Kept()->game), Bytes());

  EndOfGame(z);
  EXPECT_FALSE(ReadWholeFile(z.KeptPath));
}

TEST_F(History, LeavingDropsTheKeptGame) {
  Start();
  ASSERT_TRUE(Kept());
  port.msgBoxAnswers.push_back(MsgBoxAnswer::Ok);
  ExitCurGame(z);
  EXPECT_FALSE(ReadWholeFile(z.KeptPath));
  EXPECT_FALSE(CanTakeBackTurn(z, z, z));
}

TEST_F(History, TheNextStartContinuesTheKeptGameWithItsTurns) {
  Start();
  const std::string deal = Bytes();
  DropWord("CAT", 7, 8, true);
  SelectAndSubmit(7, 8, 3, true);
  NextMove(z);
  const std::string afterWord = Bytes();
  NextMove(z);  // a pass counts
  const std::string kept = Bytes();
  // Going back and forward again must leave the file at the latest turn, which the next program
  // then opens.
  TakeBackTurn(z);
  ReplayTurn(z);

  RecordingPort port2;
  // A second game object with its own port stands for the next run; it shares only the paths with
  // the first.
  Zarvek next{port2, 7};
  next.KeptPath = z.KeptPath;
  next.DictPath = z.DictPath;
  InitFrmSelectLetter(next);
  // Declining leaves the file in place, so the same offer can be accepted right after.
  port2.msgBoxAnswers.push_back(MsgBoxAnswer::Cancel);
  EXPECT_FALSE(OfferKeptGame(next));
  EXPECT_TRUE(next.MenuPanelShown);
  port2.msgBoxAnswers.push_back(MsgBoxAnswer::Ok);
  ASSERT_TRUE(OfferKeptGame(next));
  CreateArrDesk(next);
  EXPECT_EQ(WriteSavedGame(CaptureSavedGame(next, next)), kept);
  EXPECT_EQ(next.FlagEndGame, 1);
  EXPECT_FALSE(next.MenuPanelShown);
  EXPECT_EQ(next.FlagGameMode, z.FlagGameMode);

  // The earlier turns came along in the file too: one step undoes the pass, the next undoes CAT.
  TakeBackTurn(next);
  CreateArrDesk(next);
  EXPECT_EQ(WriteSavedGame(CaptureSavedGame(next, next)), afterWord);
  TakeBackTurn(next);
  CreateArrDesk(next);
  EXPECT_EQ(WriteSavedGame(CaptureSavedGame(next, next)), deal);
}

TEST(KeptGameFile, DamagedFilesAreRefusedWithTheLine) {
  TurnStart turn;
  turn.game.heap.assign(27, 1);
  turn.FlagEndGame = 2;
  // Moves the generator off its initial state, so that a reader that ignored the stored state
  // would fail the comparison below.
  turn.rng.discard(5);
  RecordedTurn pass;
  pass.kind = RecordedTurn::Kind::Pass;
  pass.rack = "ABC";
  turn.record.push_back(pass);
  // Two past turns and one taken back, all equal, so the text after the counts line is the same
  // entry three times.
  const std::string good = WriteKeptGame({{turn, turn}, {turn}, std::nullopt});
  const auto read = ParseKeptGame(good, nullptr);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pastTurns.size(), 2u);
  ASSERT_EQ(read->takenBack.size(), 1u);
  EXPECT_EQ(read->takenBack[0], turn);

  const std::string head = "Zarvek kept game\r\n";
  // Skips the title line and the counts line. What remains is three equal entries, so a third of
  // its length is exactly one turn, from which the cases below build their files.
  const std::string entry = good.substr(good.find("\r\n", head.size()) + 2);
  const std::string oneTurn = entry.substr(0, entry.size() / 3);
  const struct {
    std::string bytes;
    std::string error;
  } cases[] = {
      {"", "line 1: not a kept game"},
      {"Don't modify this file !\r\n", "line 1: not a kept game"},
      {head, "line 2: the turn counts"},
      {head + "0 0\r\n", "line 2: the turn counts"},
      {head + "1\r\n" + oneTurn, "line 2: the turn counts"},
      {head + "1 -1\r\n" + oneTurn, "line 2: the turn counts"},
      {head + "2 0\r\n" + oneTurn, "line "},  // the second turn is missing
      {head + "1 0\r\n" + oneTurn + "x", "line "},
      {head + "1 0\r\n4 " + oneTurn.substr(2), "line 3: a turn starts"},
      {head + "1 0\r\n" + oneTurn.substr(0, oneTurn.size() - 30), "line 3: the saved game after"},
      {head + "1 0\r\n2 5 5 0\r\nabcdeDon't", "line 3: the random generator's state"},
      {head + "1 0\r\n" + oneTurn.substr(0, oneTurn.size() - 3) + "x\r\n",
       "line 3: the record after it: line 1"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseKeptGame(c.bytes, &error)) << c.bytes;
    // Compares the start of the message only; cases expecting just \"line \" leave the place of
    // the fault open.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.bytes;
  }
}

// A network game through a broker keeps the broker part after the network
// part; a file without one (a TCP game, an older program's) still reads.
TEST(KeptGameFile, ABrokerGameReadsBackAndADamagedBrokerPartIsRefused) {
  TurnStart turn;
  turn.game.heap.assign(27, 1);
  KeptNetGame net;
  net.connection = 2;
  net.version = 1;
  net.count = 3;
  net.serverName = "Ann";
  net.clientName = "Bob";
  net.port = "1883";
  net.state = "S...";
  // Written before the broker is set, this text is both the file without a broker part and the
  // expected beginning of the one with it.
  const std::string tcp = WriteKeptGame({{turn}, {}, net});
  net.broker = KeptBrokerGame{{"broker.example", 8883, true, "ann", "pass word"},
                              std::string(32, 'a'),
                              "0123456789ABCDEF",
                              1700000000123u,
                              1700000000456u};
  const std::string good = WriteKeptGame({{turn}, {}, net});
  EXPECT_EQ(good.substr(0, tcp.size()), tcp);
  const auto read = ParseKeptGame(good, nullptr);
  ASSERT_TRUE(read && read->network);
  EXPECT_EQ(*read->network, net);
  const auto old = ParseKeptGame(tcp, nullptr);
  ASSERT_TRUE(old && old->network);
  EXPECT_FALSE(old->network->broker);

  // Swaps one piece of the broker part. The search starts at tcp.size(), so an equal string in the
  // earlier parts is not touched. Each replacement used below is as long as the piece it replaces,
  // so the file is refused for the value and not for a shifted length.
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string bytes = good;
    const std::size_t at = bytes.find(from, tcp.size());
    EXPECT_NE(at, std::string::npos) << from;
    return bytes.replace(at, from.size(), to);
  };
  const std::string cases[] = {
      good.substr(0, good.size() - 3),                   // cut short
      with("broker\r\n1 ", "broker\r\n2 "),              // TLS neither on nor off
      with("8883", "0000"),                              // no port
      with(std::string(32, 'a'), std::string(32, 'g')),  // not a game id
      with("0123456789ABCDEF", "0123456789ABCDEI"),      // not a code as written
      with("1700000000123", "17000000001x3"),            // not a number
      good + "x",                                        // text after it
  };
  for (const std::string& bytes : cases) {
    std::string error;
    EXPECT_FALSE(ParseKeptGame(bytes, &error)) << bytes.substr(tcp.size());
    // rfind with position 0 matches only at the start, so the error must begin with its line.
    EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
  }
}

}  // namespace
}  // namespace zarvek::testing

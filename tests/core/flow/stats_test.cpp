// Statistics across games in play: counted once per finished game, kept in
// their file, a damaged file set aside, and the reset.
#include "core/flow/stats.h"

#include <gtest/gtest.h>

#include "../move/play_fixture.h"
#include "core/flow/history.h"
#include "core/flow/turns.h"
#include "core/move/chooser.h"
#include "core/storage/files.h"

namespace zarvek::testing {
namespace {

// Plays short games whose outcome is known and compares the statistics in memory with those on
// disk. Both files lie in the test's own folder, so runs do not affect each other.
class Stats : public PlayTest {
 protected:
  Stats() {
    z.StatsPath = dir.File("stats.txt");
    z.KeptPath = dir.File("kept.sav");
    z.Player1Name = "Ann";
    z.Player2Name = "Bob";
  }
  // Ann lays CAT and passes the turn; the game then ends.
  void PlayAndEnd() {
    Dictionary({"cat"});
    StartTwoPlayers("CATXOEE", "OWTEEAA");
    HeapOf("EEEEEEEEEEEEEEEEEEEE");
    // The game is set up by hand, so the history is emptied and the start of the turn noted here.
    // Without that there would be no turn to take back later.
    ForgetHistory(z);
    NoteTurnStart(z);
    DropWord("CAT", 7, 8, true);
    SelectAndSubmit(7, 8, 3, true);
    NextMove(z);
    EndOfGame(z);
  }
  // Gives no value both when the file is missing and when it cannot be parsed, so a comparison
  // with the statistics in memory also proves that the file is whole.
  std::optional<GameStats> OnDisk() {
    const auto bytes = ReadWholeFile(z.StatsPath);
    return bytes ? ParseGameStats(*bytes, nullptr) : std::nullopt;
  }
  // ConCurLine is the place for the next line, so the last one written is just before it.
  const std::string& LastConsoleLine() const { return z.ConLines[z.ConCurLine - 1]; }
};

TEST_F(Stats, AGameCountsOnceEvenWhenTakenBackAndEndedAgain) {
  PlayAndEnd();
  ASSERT_EQ(z.stats.players.size(), 2u);
  const PlayerStats& ann = z.stats.players[0];
  EXPECT_EQ(ann.name, "Ann");
  EXPECT_EQ(ann.mode, 2);
  EXPECT_EQ(ann.games, 1);
  EXPECT_EQ(ann.wins, 1);
  EXPECT_EQ(ann.bestGame, z.ScorePlayer1);
  EXPECT_GT(ann.bestTurn, 0);
  EXPECT_EQ(OnDisk(), z.stats);

  const GameStats once = z.stats;
  ASSERT_TRUE(CanTakeBackTurn(z, z, z));
  // Taking back the turn reopens the finished game, and ending it a second time must leave both
  // the memory and the file as they were.
  TakeBackTurn(z);
  EndOfGame(z);
  EXPECT_EQ(z.stats, once);
  EXPECT_EQ(OnDisk(), once);

  // A new game counts again.
  PlayAndEnd();
  EXPECT_EQ(z.stats.players[0].games, 2);
  EXPECT_EQ(OnDisk(), z.stats);
}

TEST_F(Stats, AnEndedGameTakenBackKeptAndContinuedLaterCountsOnce) {
  PlayAndEnd();
  const GameStats once = z.stats;
  TakeBackTurn(z);  // the game is kept again

  RecordingPort port2;
  // A second program that shares only the files with the first. It has to learn from the kept game
  // that this game was already counted.
  Zarvek next{port2, 7};
  next.KeptPath = z.KeptPath;
  next.StatsPath = z.StatsPath;
  next.DictPath = z.DictPath;
  next.Player1Name = "Ann";
  next.Player2Name = "Bob";
  LoadStats(next, next, next.ui);
  InitFrmSelectLetter(next);
  // The answer must be queued before OfferKeptGame asks its question.
  port2.msgBoxAnswers.push_back(MsgBoxAnswer::Ok);
  ASSERT_TRUE(OfferKeptGame(next));
  EndOfGame(next);
  EXPECT_EQ(next.stats, once);
  EXPECT_EQ(OnDisk(), once);
}

TEST_F(Stats, StartUpReadsTheFileAndADamagedOneIsSetAsideWhole) {
  PlayAndEnd();
  const GameStats written = z.stats;
  LoadStats(z, z, z.ui);
  EXPECT_EQ(z.stats, written);

  // The text promises two players but breaks off inside the first, after the number of games,
  // which is why the message names wins as the missing field.
  const std::string damaged = "Zarvek statistics,1\r\nplayers,2\r\nplayer,2,Ann,1,";
  ASSERT_TRUE(ReplaceFileAtomically(z.StatsPath, damaged));
  LoadStats(z, z, z.ui);
  EXPECT_TRUE(z.stats.players.empty());
  EXPECT_EQ(LastConsoleLine(), "Statistics not read: " + z.StatsPath +
                                   ": the file ends before wins; kept as " + z.StatsPath +
                                   ".bad, counting starts again.");
  EXPECT_EQ(ReadWholeFile(z.StatsPath + ".bad"), damaged);
  EXPECT_EQ(ReadWholeFile(z.StatsPath), damaged);  // replaced only by a whole new file
  PlayAndEnd();
  ASSERT_TRUE(OnDisk());
  EXPECT_EQ(OnDisk()->players[0].games, 1);
}

TEST_F(Stats, OnlyGamesAtThisMachineCount) {
  z.FlagGameMode = GameMode::Demo;
  CountFinishedGame(z);
  z.FlagGameMode = GameMode::Network;
  CountFinishedGame(z);
  EXPECT_TRUE(z.stats.players.empty());
  EXPECT_FALSE(ReadWholeFile(z.StatsPath));
}

TEST_F(Stats, ResetAsksFirst) {
  PlayAndEnd();
  // Cancel must leave the statistics alone; only the second answer, Ok, clears them.
  port.msgBoxAnswers.push_back(MsgBoxAnswer::Cancel);
  EXPECT_FALSE(AskResetStats(z, z, z, z.ui));
  EXPECT_EQ(z.stats.players.size(), 2u);
  port.msgBoxAnswers.push_back(MsgBoxAnswer::Ok);
  EXPECT_TRUE(AskResetStats(z, z, z, z.ui));
  EXPECT_TRUE(z.stats.players.empty());
  // A reset writes empty statistics to the file, so the old numbers do not return at the next
  // start.
  EXPECT_EQ(OnDisk(), GameStats{});
}

}  // namespace
}  // namespace zarvek::testing

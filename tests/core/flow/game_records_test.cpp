// Game records of whole games: the record of a game played here replays to
// the same game at every turn, and a record these rules cannot play is
// refused with its line.
#include "core/flow/game_records.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../move/play_fixture.h"
#include "core/flow/exchange.h"
#include "core/flow/history.h"
#include "core/flow/turns.h"
#include "core/model/desk.h"
#include "core/move/laying.h"
#include "core/storage/save_game.h"

namespace zarvek::testing {
namespace {

// Checks that a game survives the trip through its text record. PlayAGame plays a fixed game,
// RecordOfGame and WriteGcg turn it into text, and ReadGcg with ReplayRecord rebuild the turn
// starts, which are compared as saved-game bytes. The import tests send records through a file
// into the live game state. A record that parses but breaks the rules must yield a GcgError, and
// importing one must leave the game as it was.
class GameRecords : public PlayTest {
 protected:
  std::string Bytes() {
    CreateArrDesk(z);
    return WriteSavedGame(CaptureSavedGame(z, z));
  }
  // A game of two players: words across and down, an exchange, a pass.
  void PlayAGame() {
    Dictionary({"cat", "cow", "ox", "at", "toe", "we"});
    StartTwoPlayers("CATXOEE", "OWTEEAA");
    HeapOfTheRest();
    // The record and the history start over once the hands are set, so that the first turn start
    // noted is this deal.
    z.record.clear();
    ForgetHistory(z);
    NoteTurnStart(z);
    DropWord("CAT", 7, 8, true);
    SelectAndSubmit(7, 8, 3, true);
    NextMove(z);
    // O and W go below the C of CAT in column 7, so the word submitted is COW, read down from row
    // 8.
    DropWord("OW", 7, 9, false);
    SelectAndSubmit(7, 8, 3, false);
    NextMove(z);
    lblChange_Click(z);
    ExchangePick(z, 1, 1);
    ExchangePick(z, 1, 2);
    lblChange_Click(z);
    NextMove(z);  // player 2 passes
  }
};

TEST_F(GameRecords, AGamePlayedHereReplaysToTheSameGameAtEveryTurn) {
  PlayAGame();
  std::vector<std::string> played;
  for (const TurnStart& t : z.pastTurns) played.push_back(WriteSavedGame(t.game));
  const std::string text = WriteGcg(RecordOfGame(z, z, z));
  // Column 7 is G, so CAT, laid across from column 7, row 8, is written 8G; COW, laid down from
  // the same square, is written G8.
  EXPECT_NE(text.find(">Player-1: CATXOEE 8G CAT +5 5\n"), std::string::npos) << text;
  EXPECT_NE(text.find(">Player-2: OWTEEAA G8 COW +9 9\n"), std::string::npos) << text;

  GcgError error;
  const auto record = ReadGcg(text, &error);
  ASSERT_TRUE(record) << error.line << ": " << error.why;
  const auto replayed = ReplayRecord(*record);
  // The message is evaluated only on failure, when the variant does hold a GcgError; otherwise
  // std::get would throw.
  ASSERT_TRUE(std::holds_alternative<std::vector<TurnStart>>(replayed))
      << std::get<GcgError>(replayed).line << ": " << std::get<GcgError>(replayed).why;
  const auto& starts = std::get<std::vector<TurnStart>>(replayed);
  ASSERT_EQ(starts.size(), played.size());
  for (std::size_t i = 0; i < played.size(); ++i) {
    EXPECT_EQ(WriteSavedGame(starts[i].game), played[i]) << "turn " << i;
  }
}

TEST_F(GameRecords, ARecordReadIsSteppedThroughTurnByTurn) {
  PlayAGame();
  const std::string end = Bytes();
  // A copy, because leaving the game and importing a record replace the history held in z.
  const std::vector<TurnStart> past = z.pastTurns;
  const std::string path = dir.File("game.gcg");
  ASSERT_TRUE(ExportGameRecord(z, path));

  port.msgBoxAnswers.push_back(MsgBoxAnswer::Ok);
  ExitCurGame(z);
  ASSERT_TRUE(ImportGameRecord(z, path));
  EXPECT_EQ(Bytes(), WriteSavedGame(past.front().game));
  EXPECT_EQ(z.FlagGameMode, GameMode::TwoPlayers);
  ReplayTurn(z);
  EXPECT_EQ(Bytes(), WriteSavedGame(past[1].game));
  LastTurn(z);
  EXPECT_EQ(Bytes(), end);
  FirstTurn(z);
  EXPECT_EQ(Bytes(), WriteSavedGame(past.front().game));
}

TEST_F(GameRecords, RecordsTheseRulesCannotPlayAreRefusedWithTheirLine) {
  const std::string head = "#character-encoding UTF-8\n#player1 a A\n#player2 b B\n";
  const struct {
    std::string moves;
    int line;
    std::string why;
  } cases[] = {
      {">a: CATXOEE 1A CAT +5 5\n", 4, "the first word covers the centre"},
      {">a: CATXOEE 8G CAT +9 9\n", 4, "the word is worth 5 points"},
      {">a: BATXOEE 8G CAT +5 5\n", 4, "the hand does not hold the tiles"},
      {">a: CATXOEE 8G CAT +5 5\n>b: OWTEEAA 1A TOE +3 3\n", 5, "the word uses no letter"},
      {">a: CATXOEE 8G CAT +5 5\n>b: OWTEEAA 8G DOG +5 5\n", 5, "the word does not match"},
      {">a: CATXOEE 8G CAT +5 5\n>b: OWTEEAA 8G CAT +5 5\n", 5, "the word lays no tile"},
      {">a: CATXOEE 8G CAT +5 5\n>b: OWTEEAA 7H .A +2 2\n", 5, "the word plays through an empty"},
      {">a: CATXOEE 8G CAT +5 5\n>b: OWTEEAA -XY +0 0\n", 5,
       "the hand does not hold the tiles exchanged"},
      {">a: ZZZZZZZ 8G ZZZ +30 30\n", 1, "the desk and the hands hold more tiles"},
      {"#zarvek-star-back a ABC 8H A +1 1\n", 4, "no star on the desk"},
  };
  for (const auto& c : cases) {
    GcgError error;
    const auto record = ReadGcg(head + c.moves, &error);
    ASSERT_TRUE(record) << c.moves << error.why;
    const auto replayed = ReplayRecord(*record);
    ASSERT_TRUE(std::holds_alternative<GcgError>(replayed)) << c.moves;
    const GcgError& fault = std::get<GcgError>(replayed);
    // Only the start of the reason is compared, so a case may leave off its end.
    EXPECT_EQ(fault.why.substr(0, c.why.size()), c.why) << c.moves << " -> " << fault.why;
    // The ZZZZZZZ case carries 1 to mark that its line is not compared.
    if (c.line > 1) EXPECT_EQ(fault.line, c.line) << c.moves;
  }
}

TEST_F(GameRecords, ARecordThatCannotBePlayedChangesNothing) {
  const std::string path = dir.File("bad.gcg");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // import reads it.
  std::ofstream(path)
      << "#character-encoding UTF-8\n#player1 a A\n#player2 b B\n>a: Q 1A QI +11 11\n";
  const std::string before = Bytes();
  EXPECT_FALSE(ImportGameRecord(z, path));
  EXPECT_EQ(Bytes(), before);
  EXPECT_TRUE(z.MenuPanelShown);
  EXPECT_FALSE(port.CallsStartingWith("MessageBox|This game record cannot be played:").empty());
}

}  // namespace
}  // namespace zarvek::testing

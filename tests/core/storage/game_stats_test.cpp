// Statistics across games: counting finished games, the file and its faults.
#include "core/storage/game_stats.h"

#include <gtest/gtest.h>

namespace zarvek::testing {
namespace {

using Kind = RecordedTurn::Kind;

// Stands for one laid word. A turn may hold several: consecutive records of the same player belong
// together, which is what BestTurnOf adds up.
RecordedTurn Word(int player, const char* rack, bool vertical, int line, int begin,
                  const char* word, int points) {
  RecordedTurn t;
  t.kind = Kind::Word;
  t.player = player;
  t.rack = rack;
  t.vertical = vertical;
  t.line = line;
  t.begin = begin;
  t.word = word;
  t.points = points;
  return t;
}

// The kind keeps its initial value, which stands for a pass.
RecordedTurn Pass(int player, const char* rack) {
  RecordedTurn t;
  t.player = player;
  t.rack = rack;
  return t;
}

// Ann lays CAT, then in the same turn TOXEE down through its T with the
// rest of her hand (a star as the x): the second word empties the hand.
std::vector<RecordedTurn> BonusGame() {
  return {Word(1, "CATXO*E", false, 8, 7, "CAT", 10), Word(1, "XO*E", true, 9, 8, "TOxEE", 60),
          Pass(2, "ABCDEFG"), Word(1, "ZEBRAQU", false, 12, 5, "ZEBRA", 25),
          // A word of the other player that is not the whole hand.
          Word(2, "ABCDEFG", true, 11, 9, "CAB", 20)};
}

TEST(GameStats, BonusWordsAreTheWordsThatEmptiedTheHand) {
  // TOXEE fills four squares, since its T is already on the desk, and the rack XO*E holds four
  // tiles. ZEBRA lays five of seven, so it does not count. The star's small x comes back as a
  // capital.
  EXPECT_EQ(BonusWordsOf(BonusGame(), 1), std::vector<std::string>{"TOXEE"});
  EXPECT_TRUE(BonusWordsOf(BonusGame(), 2).empty());
  // A word laid only over desk letters fills nothing and is no bonus word.
  std::vector<RecordedTurn> overDesk = {Word(1, "CAT", false, 8, 7, "CAT", 10),
                                        Word(2, "", false, 8, 7, "CAT", 0)};
  // Here three tiles fill three squares. The second record has an empty rack and lays nothing, so
  // comparing the two counts alone would take 0 and 0 for a match.
  EXPECT_EQ(BonusWordsOf(overDesk, 1), std::vector<std::string>{"CAT"});
  EXPECT_TRUE(BonusWordsOf(overDesk, 2).empty());
}

TEST(GameStats, BestTurnAddsTheWordsOfOneTurn) {
  // This is 10 + 60 from the two words before the pass; ZEBRA's 25 comes after it and is a turn of
  // its own.
  EXPECT_EQ(BestTurnOf(BonusGame(), 1), 70);
  EXPECT_EQ(BestTurnOf(BonusGame(), 2), 20);
  EXPECT_EQ(BestTurnOf({}, 1), 0);
}

TEST(GameStats, FinishedGamesAddUpPerNameAndMode) {
  const std::vector<FinishedGame> games = {
      {1, {"Ann", "Zarvek"}, {95, 20}, BonusGame()},
      {1, {"Ann", "Zarvek"}, {30, 30}, BonusGame()},  // a draw: nobody wins
      {1, {"Ann", "Zarvek"}, {12, 140}, {}},
      {2, {"Ann", "Bob"}, {50, 51}, BonusGame()},  // two players: a row of its own
      {2, {"Bo\"b", "Ann"}, {7, 3}, {}},           // a quote cannot be written, so it is not kept
  };
  GameStats stats;
  for (const FinishedGame& g : games) CountGame(stats, g);

  struct Expected {
    int mode;
    const char* name;
    int games, wins;
    long long total;
    int bestGame, bestTurn;
    std::map<std::string, int> bonus;
  };
  // Ann's row for mode 1 adds 95 + 30 + 12 = 137 and has one win, as the second game is a draw and
  // the third is lost. Bob has two games because Bo"b loses its quote and falls into his row: 51 +
  // 7 = 58. Rows are compared by index, so their order is checked too.
  const std::vector<Expected> expected = {
      {1, "Ann", 3, 1, 137, 95, 70, {{"TOXEE", 2}}},
      {1, "Zarvek", 3, 1, 190, 140, 20, {}},
      {2, "Ann", 2, 0, 53, 50, 70, {{"TOXEE", 1}}},
      {2, "Bob", 2, 2, 58, 51, 20, {}},
  };
  ASSERT_EQ(stats.players.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const PlayerStats& row = stats.players[i];
    const Expected& e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(row.mode, e.mode);
    EXPECT_EQ(row.name, e.name);
    EXPECT_EQ(row.games, e.games);
    EXPECT_EQ(row.wins, e.wins);
    EXPECT_EQ(row.totalScore, e.total);
    EXPECT_EQ(row.bestGame, e.bestGame);
    EXPECT_EQ(row.bestTurn, e.bestTurn);
    EXPECT_EQ(row.bonusWords, e.bonus);
  }
}

TEST(GameStats, MostFrequentBonusWordsComeFirst) {
  PlayerStats row;
  row.bonusWords = {{"ALPHA", 1}, {"BRAVO", 3}, {"CHARLIE", 2}, {"DELTA", 3}};
  // BRAVO and DELTA tie at 3 and come in alphabetical order; ALPHA falls out at the limit of
  // three.
  const std::vector<std::pair<std::string, int>> top = {{"BRAVO", 3}, {"DELTA", 3}, {"CHARLIE", 2}};
  EXPECT_EQ(MostFrequentBonusWords(row, 3), top);
}

TEST(GameStats, FileReadsBackTheSameFigures) {
  GameStats stats;
  // Names with a comma, a leading space, bytes above 127 and no text at all have to pass through
  // the comma-separated lines unchanged.
  CountGame(stats, {1, {"Ann, the first", " Zarvek"}, {95, 20}, BonusGame()});
  CountGame(stats, {2, {"\xC0\xED\xFF", ""}, {40'000, 3}, BonusGame()});  // a Russian name
  stats.players[0].totalScore = 5'000'000'000LL;                          // beyond 32 bits
  const std::string bytes = WriteGameStats(stats);
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
  std::string error;
  const auto read = ParseGameStats(bytes, &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, stats);
  EXPECT_EQ(WriteGameStats(GameStats{}), "Zarvek statistics,1\r\nplayers,0\r\ncounted,0\r\n");
  EXPECT_TRUE(ParseGameStats(WriteGameStats(GameStats{}), nullptr));
}

TEST(GameStats, DamagedFilesAreRefusedWithTheirFault) {
  const std::string rows =
      "Zarvek statistics,1\r\nplayers,1\r\nplayer,1,Ann,3,1,90,50,40,1\r\n"
      "word,QUARTZ,2\r\n";
  const std::string good = rows + "counted,1\r\ngame,00000000000000ff\r\n";
  ASSERT_TRUE(ParseGameStats(good, nullptr));
  // Cutting four bytes from rows removes the comma, the 2 and the line end, so the word's times
  // are missing. The first 40 bytes of good end after "player,1", just before the name. The count
  // 99 is reported as a bad number, not as an early end of the file.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "the file ends before Zarvek statistics"},
      {"Some other file\r\n", "\"Zarvek statistics\" expected"},
      {"Zarvek statistics,2\r\nplayers,0\r\n", "bad version \"2\""},
      {rows.substr(0, rows.size() - 4), "the file ends before times"},
      {rows, "the file ends before counted"},
      {rows + "counted,1\r\ngame,xyz\r\n", "bad fingerprint \"xyz\""},
      {rows + "counted,99\r\n", "bad counted games \"99\""},
      {good.substr(0, 40), "the file ends before name"},
      {"Zarvek statistics,1\r\nplayers,1\r\nplayer,3,Ann,3,1,90,50,40,0\r\n", "bad mode \"3\""},
      {"Zarvek statistics,1\r\nplayers,1\r\nplayer,1,Ann,3,4,90,50,40,0\r\n",
       "more wins than games for Ann"},
      {"Zarvek statistics,1\r\nplayers,1\r\nplayer,1,Ann,-3,1,90,50,40,0\r\n", "bad games \"-3\""},
      {"Zarvek statistics,1\r\nplayers,1\r\nplayer,1,Ann,3x,1,90,50,40,0\r\n", "bad games \"3x\""},
      {"Zarvek statistics,1\r\nplayers,99999999\r\n", "bad player count \"99999999\""},
      {good + "extra\r\n", "items after the counted games"},
  };
  for (const auto& [bytes, why] : cases) {
    std::string error;
    EXPECT_FALSE(ParseGameStats(bytes, &error)) << bytes;
    // The whole text is compared, so rewording a fault in the parser means changing its row.
    EXPECT_EQ(error, why) << bytes;
  }
}

}  // namespace
}  // namespace zarvek::testing

// The hint on held positions with the shipped English word list: the word,
// place and points must be those PCMove lays with the hint's settings, and
// asking for it must leave the game exactly as it was.
#include "core/keys/hint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer_fixture.h"
#include "core/computer/search.h"
#include "core/model/cp1251.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/model/texts.h"
#include "core/move/laying.h"
#include "support/game_fingerprint.h"

namespace zarvek::testing {
namespace {

struct Position {
  const char* name;
  bool midGame;  // "house" and "hat" on the desk, else the game's first move
  const char* hand;
  bool playerPureRule;
};

const std::vector<Position>& Positions() {
  static const std::vector<Position> kPositions = {
      {"first move", false, "RETAINS", false},
      {"first move with a star", false, "QUZ*ELT", false},
      {"mid game", true, "BDEIO*R", false},
      {"mid game, crossword rule", true, "BDEIO*R", true},
  };
  return kPositions;
}

// The points PCMove wrote behind the word it laid (a bonus line may follow).
int PointsLogged(const Zarvek& z, const std::string& word) {
  const std::string entry = ") " + LowerCase1251(word) + " ";
  const std::size_t at = z.txtWords.rfind(entry);
  if (at == std::string::npos) return -1;
  return std::stoi(z.txtWords.substr(at + entry.size()));
}

class HintTest : public ComputerTest {
 protected:
  HintTest() {
    z.DictPath = std::string(ZARVEK_DATA_DIR) + "\\dicts\\dict_eng.txt";
    // Settings of the computer that the hint must not follow.
    z.PC_IQ = 25;
    z.PCTactic = 3;
    z.WordLenLimit = 5;
    z.FlagPCRetStars = false;
  }

  void Hold(const Position& p) {
    ClearDesk(z);
    z.FlagGameMode = GameMode::TwoPlayers;
    z.ActivePlayer = 1;
    if (p.midGame) {
      SetDesk({"...............", "...............", "...............", "...............",
               "...............", "...............", "...............", ".....HOUSE.....",
               ".........A.....", ".........T....."});
      MidGame();
      z.txtWords = "\r\n1) house 8\r\n2) hat 6";
    }
    SetHand(1, p.hand);
    for (int s = 1; s <= kHandSlots; ++s) {
      z.letter1[s].value = ValueOfLetter(z, z.letter1[s].letter, false);
    }
    Disbl_EnablPlayer(z, 1, true);
    z.FlagPlayerPureRule = p.playerPureRule;
    port.calls.clear();
  }

  // PCMove with the hint's settings: its word must be the hint's.
  void ExpectPCMoveLays(const Hint& hint) {
    z.PC_IQ = 100;
    z.PCTactic = kHintTactic;
    z.WordLenLimit = 2;
    z.FlagPCPureRule = z.FlagPlayerPureRule;
    z.PCFirstMoveAnyPlace = true;
    std::optional<Move> laid;
    PCMove(z, 1, &laid);
    ASSERT_TRUE(laid.has_value());
    EXPECT_EQ(laid->word, hint.word);
    EXPECT_EQ(laid->vertical, hint.vertical);
    EXPECT_EQ(laid->line, hint.line);
    EXPECT_EQ(laid->begin, hint.begin);
    EXPECT_EQ(laid->end, hint.end);
    EXPECT_EQ(PointsLogged(z, hint.word), hint.points);
  }
};

TEST_F(HintTest, IsTheWordPCMoveLaysAndChangesNothing) {
  for (const Position& p : Positions()) {
    SCOPED_TRACE(p.name);
    Hold(p);
    const std::string before = GameFingerprint(z);
    ShowHint(z);
    EXPECT_EQ(GameFingerprint(z), before);
    const std::optional<Hint> hint = FindHint(z);
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(GameFingerprint(z), before);
    EXPECT_EQ(z.hintCells, hint->cells);
    EXPECT_EQ(port.Messages(kYellow), std::vector<std::string>{HintText(z, *hint)});
    ExpectPCMoveLays(*hint);
  }
}

TEST_F(HintTest, TheMovesLettersCountAsTheHands) {
  const Position& p = Positions()[2];
  Hold(p);
  ASSERT_TRUE(Lay(z, CellIndex(6, 9), DragSource::FromHand(1, 1)));
  ASSERT_TRUE(Lay(z, CellIndex(6, 10), DragSource::FromHand(1, 2)));
  const std::string before = GameFingerprint(z);
  const std::optional<Hint> hint = FindHint(z);
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(GameFingerprint(z), before);
  DblClickOnEmptyCell(z);
  ExpectPCMoveLays(*hint);
}

// The computer's first word is centred on the centre; the hint's may lie at
// any start over it, which here reaches a double letter.
TEST_F(HintTest, OnTheFirstMoveTheHintFindsPlacesTheCentredSearchMisses) {
  UseWords({"retains"});
  Hold(Positions()[0]);
  const std::optional<Hint> hint = FindHint(z);
  ASSERT_TRUE(hint.has_value());
  z.PC_IQ = 100;
  z.PCTactic = kHintTactic;
  const SearchSettings settings = SearchSettingsOf(z);
  CreateArrDesk(z);
  SearchHooks quiet;
  bool stopped = true;
  const std::optional<Move> centred =
      SearchMove(z, 1, SearchWordsOf(z, settings, z), settings, quiet, &stopped);
  ASSERT_FALSE(stopped);
  ASSERT_TRUE(centred.has_value());
  EXPECT_EQ(centred->begin, 5);
  EXPECT_GT(hint->points, centred->points);
  EXPECT_FALSE(hint->vertical);
  EXPECT_EQ(hint->begin, 2);
}

TEST_F(HintTest, SaysSoWhenNoWordFits) {
  UseWords({"zebra", "quiz"});
  Hold(Positions()[0]);
  ShowHint(z);
  EXPECT_TRUE(z.hintCells.empty());
  EXPECT_EQ(port.Messages(kYellow), std::vector<std::string>{"No word possible ..."});
}

TEST_F(HintTest, OnlyForAHumanToMove) {
  Hold(Positions()[0]);
  for (const auto& [mode, player] : std::vector<std::pair<GameMode, int>>{
           {GameMode::OnePlayer, 2}, {GameMode::Demo, 1}, {GameMode::None, 0}}) {
    z.FlagGameMode = mode;
    z.ActivePlayer = player;
    ShowHint(z);
  }
  z.FlagGameMode = GameMode::OnePlayer;
  z.ActivePlayer = 1;
  z.frmZarvekEnabled = false;  // the computer is laying its word
  ShowHint(z);
  EXPECT_TRUE(port.Messages().empty());
  EXPECT_TRUE(z.hintCells.empty());
}

TEST_F(HintTest, MessageNamesWordPlaceAndPointsInTheGamesLanguage) {
  Hint hint;
  hint.word = "CAT";
  hint.points = 12;
  hint.cells = {CellIndex(7, 8), CellIndex(8, 8), CellIndex(9, 8)};
  EXPECT_EQ(HintText(z, hint), "Hint: \"cat\" (7,8)-(9,8) - 12 pts.");
  AssignRussianTexts(z);
  EXPECT_EQ(HintText(z, hint), Utf8ToCp1251("Подсказка: \"cat\" (7,8)-(9,8) - 12 очк."));
}

}  // namespace
}  // namespace zarvek::testing

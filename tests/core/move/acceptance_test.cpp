// Accepting the marked word: each refusal with its messages, the input
// dialog, the score and word list, the good-move message, the points limit
// and the all-letters bonus.
#include "core/move/acceptance.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "core/move/chooser.h"
#include "core/rules/dictionary.h"
#include "core/rules/judge.h"
#include "play_fixture.h"

namespace zarvek::testing {
namespace {

// Drives words from hand to verdict: a test starts a two-player game with known hands, lays tiles,
// marks them by pressing cells, and submits by pressing the last marked cell again. The port
// records calls, so messages, sounds and pauses can be checked for text and order, while its
// onYield and onSound hooks sample the game during a submission. Flags, hands and the heap must be
// changed after SetUp, which starts a new game, and loops over cases call SetUp again. BonusTest
// narrows the hand to the word's two letters, so that playing it empties the hand.
class AcceptanceTest : public PlayTest {
 protected:
  void SetUp() override { StartTwoPlayers("ATXXXXX", "HIJKLMN"); }
  // Lays "AT" at (x, y) rightwards, marks it and submits it.
  void PlayAt(int x, int y) {
    DropWord("AT", x, y, true);
    SelectAndSubmit(x, y, 2, true);
  }
  // The checks for a refused "AT" laid rightwards: both letters still count as laid and unplayed,
  // the first is still marked, and neither score nor word number has moved from its starting
  // value.
  void ExpectMoveStillOnTheDesk(int x, int y) {
    EXPECT_EQ(At(x, y).State(), CellState::New);
    EXPECT_EQ(At(x + 1, y).State(), CellState::New);
    EXPECT_TRUE(At(x, y).selected);
    EXPECT_EQ(z.ScorePlayer1, 0);
    EXPECT_EQ(z.LettersOnDesk, 2);
    EXPECT_EQ(z.WordNumber, 1);
  }
  std::string DictionaryFile() const {
    std::ifstream in(z.DictPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

struct RefusalCase {
  const char* name;
  std::vector<const char*> desk;
  int x, y;
  bool mostFirstMove;
  bool pureRule;
  bool known;  // "at" in the dictionary
  const char* wordList;
  // Answers queued for the input dialog: nullopt stands for a cancelled dialog, an empty string
  // for one confirmed with the text cleared.
  std::vector<std::optional<std::string>> answers;
  std::vector<std::string> messages;
};

// In the crossword case the X at column 9 touches the T at column 8, so the row reads ATX while
// only AT is marked.
TEST_F(AcceptanceTest, EveryRefusalExplainsItselfAndLeavesTheMove) {
  const std::string again = "Double click on empty cell or press Delete";
  const RefusalCase cases[] = {
      {"no desk letter",
       {},
       2,
       2,
       false,
       false,
       true,
       "",
       {},
       {"Use minimum one letter from desk !", again}},
      {"first word off the centre",
       {},
       2,
       2,
       true,
       false,
       true,
       "",
       {},
       {"In first move you must use central cell !", again}},
      {"unknown word, dialog cancelled",
       {},
       7,
       8,
       true,
       false,
       false,
       "",
       {std::nullopt},
       {"Word \"at\" is not correct ...", again}},
      {"unknown word, answer cleared",
       {},
       7,
       8,
       true,
       false,
       false,
       "",
       {std::string()},
       {"Word \"at\" is not correct ...", again}},
      {"word already played",
       {},
       7,
       8,
       true,
       false,
       true,
       "\r\n1) at 2",
       {},
       {"Word in use !", again}},
      {"crossword rule",
       {"", "", "", "", "", "", "", "........X"},
       7,
       8,
       true,
       true,
       true,
       "",
       {},
       {"Please, use crossword rules !", again}},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (!c.desk.empty()) {
      SetDesk(
          {c.desk[0], c.desk[1], c.desk[2], c.desk[3], c.desk[4], c.desk[5], c.desk[6], c.desk[7]});
    }
    z.FlagMostFirstMove = c.mostFirstMove;
    z.FlagPlayerPureRule = c.pureRule;
    c.known ? Dictionary({"at"}) : Dictionary({});
    z.txtWords = c.wordList;
    port.inputAnswers.assign(c.answers.begin(), c.answers.end());
    DropWord("AT", c.x, c.y, true);
    port.calls.clear();
    SelectAndSubmit(c.x, c.y, 2, true);
    EXPECT_EQ(port.Messages(), c.messages);
    ExpectMoveStillOnTheDesk(c.x, c.y);
    EXPECT_EQ(z.txtWords, c.wordList);
  }
}

TEST_F(AcceptanceTest, TheRefusalsWaitBeforeTheHint) {
  z.FlagMostFirstMove = false;
  DropWord("AT", 2, 2, true);
  port.calls.clear();
  SelectAndSubmit(2, 2, 2, true);
  const int refusal = IndexOf("ShowMessage|Use minimum one letter from desk !|FF0000");
  // IndexOf gives a negative number for a call that was not made, and that would pass the first
  // comparison below, so presence is required first.
  ASSERT_GE(refusal, 0);
  EXPECT_LT(refusal, IndexOf("Sleep|2000"));
  EXPECT_LT(IndexOf("Sleep|2000"),
            IndexOf("ShowMessage|Double click on empty cell or press Delete|FFFF00"));
}

// With C and T marked and the A between them not, pressing the T again submits a word with a hole.
TEST_F(AcceptanceTest, AnUnmarkedLetterInsideTheWordBlinksRed) {
  StartTwoPlayers("CATXXXX", "");
  DropWord("CAT", 7, 8, true);
  Press(7, 8);
  Press(9, 8);
  std::vector<Rgb> blink;
  std::size_t seen = 0;
  port.calls.clear();
  port.onYield = [&] {  // once per colour: at its sleep
    // Yields may come several times during one sleep; a sample is taken only when the latest call
    // is this sleep and the call list has grown since the last sample.
    if (port.calls.size() == seen || port.calls.back() != "Sleep|3") return;
    seen = port.calls.size();
    blink.push_back(At(8, 8).foreColor);
  };
  Press(9, 8);
  EXPECT_EQ(port.Messages(), (std::vector<std::string>{"You must select all word !"}));
  ASSERT_GE(IndexOf("PlaySound|sounds\\sound3.wav|1"), 0);
  EXPECT_LT(IndexOf("PlaySound|sounds\\sound3.wav|1"),
            IndexOf("ShowMessage|You must select all word !|FF0000"));
  // Samples 0 to 25 run from cyan to 250, 5, 5, sample 26 is pure red and 25 more follow, 52 in
  // all; afterwards the cell must be cyan again.
  ASSERT_EQ(blink.size(), 52u);
  EXPECT_EQ(blink[0], kCyan);
  EXPECT_EQ(blink[25], MakeRgb(250, 5, 5));
  EXPECT_EQ(blink[26], MakeRgb(255, 0, 0));
  EXPECT_EQ(At(8, 8).foreColor, kCyan);
  EXPECT_EQ(At(7, 8).foreColor, kCyan);  // marked cells do not blink
  EXPECT_TRUE(z.frmZarvekEnabled);
  // Marking the missing letter makes the word whole.
  Dictionary({"cat"});
  Press(8, 8);
  Press(8, 8);
  EXPECT_EQ(z.ScorePlayer1, 5);
}

TEST_F(AcceptanceTest, ACancelledDialogIsAskedAgainOnTheNextSubmission) {
  port.inputAnswers = {std::nullopt, std::nullopt};
  PlayAt(7, 8);
  // The refused letters are still marked, so one press on the last of them submits again; a
  // remembered cancel would give one dialog instead of two.
  Press(8, 8);
  EXPECT_EQ(port.CallsStartingWith("InputBox|Add new word to dictionary ?|at").size(), 2u);
  EXPECT_FALSE(z.FlagFinStayWord);
}

// The typed answer is not what gets stored: the dictionary receives the marked word, quoted and
// ended with \r\n, while the answer is just kept in AddWordAnswer.
TEST_F(AcceptanceTest, TheInputDialogAddsTheMissingWord) {
  port.inputAnswers = {std::string("anything")};
  PlayAt(7, 8);
  EXPECT_EQ(port.lastInputTitle, "Zarvek/Tesselka");
  EXPECT_EQ(DictionaryFile(), "\"at\"\r\n");
  EXPECT_EQ(z.ScorePlayer1, 2);
  EXPECT_EQ(z.AddWordAnswer, "anything");
}

// The disk is full: the word is played all the same, and the player is told
// it was not stored.
TEST_F(AcceptanceTest, AWordThatCannotBeStoredIsPlayedAndTheMessageLineSaysSo) {
  // On Linux this device opens normally but each write fails with "no space left", so the failure
  // appears at the write and not at the open.
  z.DictPath = "/dev/full";
  PlayAt(7, 8);
  EXPECT_TRUE(Shown("The word is not added to the dictionary !"));
  EXPECT_EQ(port.Messages(kYellow).front(), "The word is not added to the dictionary !");
  EXPECT_EQ(z.ScorePlayer1, 2);
  EXPECT_NE(z.txtWords.find("1) at 2"), std::string::npos);
}

TEST_F(AcceptanceTest, AnAddedWordStaysInTheDictionaryWhenALaterCheckRefuses) {
  z.txtWords = "\r\n1) at 2";
  PlayAt(7, 8);
  EXPECT_TRUE(WordInDictionary(z, "at"));
  EXPECT_TRUE(Shown("Word in use !"));
  EXPECT_EQ(z.ScorePlayer1, 0);
}

TEST_F(AcceptanceTest, TheCrosswordRuleIsIgnoredWhenSwitchedOff) {
  Dictionary({"at"});
  SetDesk({"", "", "", "", "", "", "", "........X"});
  z.FlagPlayerPureRule = false;
  PlayAt(7, 8);
  EXPECT_EQ(z.ScorePlayer1, 2);
}

TEST_F(AcceptanceTest, AnAcceptedWordIsScoredLoggedAndBecomesOld) {
  Dictionary({"at"});
  // A non-zero start value makes the reset to 0 below visible.
  z.FlagEndGame = 3;
  DropWord("AT", 7, 8, true);
  port.calls.clear();
  SelectAndSubmit(7, 8, 2, true);
  EXPECT_EQ(z.ScorePlayer1, 2);
  EXPECT_EQ(port.Messages(), (std::vector<std::string>{"Word \"at\" - 2 pts."}));
  EXPECT_EQ(z.txtWords, "\r\n1) at 2");
  EXPECT_EQ(z.txtWordsSelStart, static_cast<int>(z.txtWords.size()));
  EXPECT_EQ(z.WordNumber, 2);
  for (const int x : {7, 8}) {
    EXPECT_EQ(At(x, 8).State(), CellState::Old);
    EXPECT_FALSE(At(x, 8).selected);
    EXPECT_FALSE(At(x, 8).draggable);
    EXPECT_EQ(At(x, 8).backColor, kButtonFace);
    EXPECT_EQ(z.cellDragIcon[CellIndex(x, 8)], DragIcon::Tile);
  }
  EXPECT_EQ(z.ArrDesk[7][8], "A");
  EXPECT_EQ(z.FlagEndGame, 0);
  EXPECT_FALSE(z.FlagMostFirstMove);
  EXPECT_TRUE(z.FlagFirstMove);
  EXPECT_TRUE(z.FlagFinStayWord);
  EXPECT_FALSE(z.FlagBeginSelect);
  EXPECT_EQ(z.LettersOnDesk, 0);
  EXPECT_EQ(z.FinBeginWord, 1);
  EXPECT_EQ(z.FinEndWord, 15);
  EXPECT_EQ(z.SelectedWord, "");
  EXPECT_EQ(z.lblWord, "");
  EXPECT_EQ(z.ActivePlayer, 1);  // the turn stays until "Next player move"
  EXPECT_TRUE(z.frmZarvekEnabled);
}

struct GoodMoveCase {
  char laid;
  int points;
  bool good;
};

// Tests both sides of the threshold. The desk holds QZJK at columns 3 to 6 of row 6, and laying D
// or A at column 7 gives 35 or 34 points.
TEST_F(AcceptanceTest, ThirtyFivePointsAreAGoodMove) {
  for (const GoodMoveCase c : {GoodMoveCase{'D', 35, true}, GoodMoveCase{'A', 34, false}}) {
    SCOPED_TRACE(c.points);
    SetUp();
    Dictionary({"qzjkd", "qzjka"});
    z.FlagMostFirstMove = false;
    SetDesk({"", "", "", "", "", "..QZJK"});
    // Two X tiles stay in the hand, so the all-letters bonus cannot add to the score.
    GiveHand(1, std::string(1, c.laid) + "XX");
    ASSERT_TRUE(Drop(c.laid, 7, 6));
    port.calls.clear();
    SelectAndSubmit(3, 6, 5, true);
    EXPECT_EQ(z.ScorePlayer1, c.points);
    EXPECT_EQ(Shown("Good move ..."), c.good);
    EXPECT_EQ(IndexOf("Sleep|1500") >= 0, c.good);
  }
}

// The judge of a move not yet laid, which the computer asks of its own
// moves, says what the player's accept does with the same move.
TEST_F(AcceptanceTest, TheJudgeOfAMoveNotYetLaidAgreesWithTheAccept) {
  struct Case {
    const char* name;
    std::vector<const char*> desk;
    const char* hand;
    Move move;
    bool pureRule;
    bool accepted;
  };
  const Case cases[] = {
      {"first word", {}, "ATXXXXX", Move{"AT", false, 8, 7, 8, "AT", 0}, false, true},
      {"letter and word bonuses",
       {"", "", "", "", "", "..QZJK"},
       "DXXXXXX",
       Move{"QZJKD", false, 6, 3, 7, "QZJKD", 0},
       false,
       true},
      {"a star",
       {"", "", "", "", "", "", "", "......T"},
       "*XXXXXX",
       Move{"AT", false, 8, 6, 7, "*T", 0},
       false,
       true},
      {"crossword rule",
       {"", "", "", "", "", "", "", "........X"},
       "ATXXXXX",
       Move{"AT", false, 8, 6, 7, "AT", 0},
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Dictionary({"at", "qzjkd"});
    if (!c.desk.empty()) {
      z.FlagMostFirstMove = false;
      std::vector<const char*> rows = c.desk;
      rows.resize(8, "");
      SetDesk({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7]});
      CreateArrDesk(z);
    }
    z.FlagPlayerPureRule = c.pureRule;
    GiveHand(1, c.hand);
    // The copy is taken before any tile is laid: the judge gets the move and the untouched
    // position, and the loop below uses it to tell which letters were already on the desk.
    const Position before = z;
    const Verdict v = JudgeMove(before, 1, c.move, c.pureRule,
                                [this](const std::string& w) { return WordInDictionary(z, w); });
    for (int k = 0; k <= c.move.end - c.move.begin; ++k) {
      const int cell = c.move.CellAt(c.move.begin + k);
      if (!before.Label1[cell].caption.empty()) continue;
      // captions holds what is laid, word what it stands for: for the star these are * and A.
      const char laid = c.move.captions[k];
      ASSERT_TRUE(Drop(laid, CellX(cell), CellY(cell)));
    }
    for (int k = 0; k <= c.move.end - c.move.begin; ++k) {
      Press(c.move.begin + k, c.move.line);
      // Pressing a star opens the letter choice, which must be answered before the next press; A
      // is index 0, so the move's letter is passed as its distance from A.
      if (!z.frmSelectLetter.Visible) continue;
      const int letter = c.move.word[k] - 'A';
      lblSelLetter_MouseDown(z, z, z.ui, letter);
      lblSelLetter_MouseUp(z, letter);
    }
    Press(c.move.end, c.move.line);
    EXPECT_EQ(v.Accepted(), c.accepted);
    EXPECT_EQ(z.LettersOnDesk == 0, c.accepted);
    // On a refusal the score stays 0, so the judge must report 0 points as well.
    EXPECT_EQ(v.points, z.ScorePlayer1);
  }
}

struct LimitCase {
  int limit;
  bool ends;
};

// The word is worth 2 points: limit 0 means no limit, 2 is reached exactly and ends the game, 3 is
// still out of reach.
TEST_F(AcceptanceTest, AScoreAtThePointsLimitEndsTheGame) {
  for (const LimitCase c : {LimitCase{0, false}, LimitCase{2, true}, LimitCase{3, false}}) {
    SCOPED_TRACE(c.limit);
    SetUp();
    Dictionary({"at"});
    z.PointsLimit = c.limit;
    PlayAt(7, 8);
    EXPECT_EQ(Shown("Maximum points ..."), c.ends);
    EXPECT_EQ(Shown("-   E n d   o f   g a m e   -"), c.ends);
    EXPECT_EQ(z.ActivePlayer, c.ends ? 0 : 1);
    EXPECT_EQ(z.MenuEnabled(MenuItem::lblNext), !c.ends);
  }
}

class BonusTest : public AcceptanceTest {
 protected:
  void SetUp() override {
    // The base must run first, because it starts the game with seven-letter hands, which would
    // replace the two letters given here.
    AcceptanceTest::SetUp();
    Dictionary({"at"});
    GiveHand(1, "AT");
  }
};

TEST_F(BonusTest, TheBonusIsCountedPointByPointWithASoundEach) {
  HeapOf("");
  std::vector<int> scoreAtSound;
  port.onSound = [&](const std::string& file) {
    if (file == "sounds\\sound2_3.wav") scoreAtSound.push_back(z.ScorePlayer1);
  };
  PlayAt(7, 8);
  ASSERT_EQ(scoreAtSound.size(), 15u);
  // Each point is added before its sound: the word gives 2, so the score at the sounds is 3, 4 and
  // so on up to 17.
  for (int n = 0; n < 15; ++n) EXPECT_EQ(scoreAtSound[n], 2 + n + 1);
  EXPECT_EQ(z.ScorePlayer1, 17);
  EXPECT_TRUE(Shown("Plus 15 pts."));
  EXPECT_EQ(z.txtWords, "\r\n1) at 2\r\n+15 pts.Player-1");
  // The heap is empty: no refill, and the turn passes on.
  EXPECT_EQ(HandLetters(1), "");
  EXPECT_EQ(z.ActivePlayer, 2);
  EXPECT_TRUE(Shown("Your move, Player-2"));
  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblNext));
  EXPECT_TRUE(z.letter2[1].draggable);
}

TEST_F(BonusTest, AVerticalWordLogsTheBonusBeforeTheMessage) {
  for (const bool vertical : {false, true}) {
    SCOPED_TRACE(vertical);
    SetUp();
    HeapOf("");
    bool loggedAtPause = false;
    port.onYield = [&] {
      const std::vector<std::string>& calls = port.calls;
      if (calls.size() >= 2 && calls.back() == "Sleep|1000" &&
          calls[calls.size() - 2] == "ShowMessage|Plus 15 pts.|FFFF00") {
        // Runs only in the pause right after the bonus message. A downward word has its bonus in
        // the list by then; a rightward one does not yet, as the last check demands.
        loggedAtPause = z.txtWords.find("+15") != std::string::npos;
      }
    };
    const int x = vertical ? 8 : 7;
    const int y = vertical ? 7 : 8;
    DropWord("AT", x, y, !vertical);
    SelectAndSubmit(x, y, 2, !vertical);
    EXPECT_EQ(z.ScorePlayer1, 17);
    EXPECT_EQ(loggedAtPause, vertical);
  }
}

TEST_F(BonusTest, AfterTheBonusTheHandsAreRefilledAndTheTurnPasses) {
  struct Case {
    GameMode mode;
    int nextPlayer;
    const char* named;
  };
  for (const Case c : {Case{GameMode::OnePlayer, 1, "Your move, Player-1"},
                       Case{GameMode::TwoPlayers, 2, "Your move, Player-2"}}) {
    SCOPED_TRACE(ModeNumber(c.mode));
    SetUp();
    z.FlagGameMode = c.mode;
    HeapOf("EEEEEEE");
    PlayAt(7, 8);
    EXPECT_EQ(HandLetters(1), "EEEEEEE");
    EXPECT_EQ(z.ActivePlayer, c.nextPlayer);
    EXPECT_TRUE(Shown(c.named));
  }
}

TEST_F(BonusTest, AnOpponentWithoutLettersEndsTheGame) {
  // The heap must be empty too, or player 2 could draw new letters and play on.
  HeapOf("");
  GiveHand(2, "");
  PlayAt(7, 8);
  EXPECT_TRUE(Shown("You haven't more letters ( Player-2 ) "));
  EXPECT_TRUE(Shown("1 - player win ( Player-1 )"));
  EXPECT_EQ(z.ActivePlayer, 0);
}

TEST_F(BonusTest, ThePointsLimitIsTestedAgainAfterTheBonus) {
  HeapOf("EEEEEEE");
  // 10 lies between the 2 points of the word and the 17 after the bonus, so only a test made after
  // the bonus can end the game.
  z.PointsLimit = 10;
  PlayAt(7, 8);
  EXPECT_EQ(z.ScorePlayer1, 17);
  EXPECT_TRUE(Shown("Maximum points ..."));
  EXPECT_EQ(HandLetters(1), "");  // no refill after the end
}

}  // namespace
}  // namespace zarvek::testing

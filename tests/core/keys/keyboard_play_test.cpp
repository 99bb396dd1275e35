// The first moves of a two-player game played twice: once with keys only,
// once with the mouse's operations (menu clicks, drops, right presses, the
// chooser's letter). Both games must end in the same state, with the same
// messages on the way.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "core/console/keys.h"
#include "core/flow/exchange.h"
#include "core/flow/turns.h"
#include "core/keys/hint.h"
#include "core/keys/mark_keys.h"
#include "core/keys/menu_keys.h"
#include "core/keys/play_keys.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/model/texts.h"
#include "core/move/chooser.h"
#include "core/move/laying.h"
#include "core/move/selection.h"
#include "core/panels/panels.h"
#include "core/storage/save_game.h"
#include "support/game_fingerprint.h"
#include "support/recording_port.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

// One game at one table.
struct Table {
  explicit Table(const std::string& dictionary) {
    AssignEnglishTexts(z);
    ClearDesk(z);
    z.DictPath = dictionary;
    InitFrmSelectLetter(z);
  }
  void GiveHand(int player, const std::string& letters) {
    Hand& hand = HandOf(z, player);
    for (int s = 1; s <= kHandSlots; ++s) {
      const std::string letter =
          s <= static_cast<int>(letters.size()) ? letters.substr(s - 1, 1) : "";
      hand[s] = HandSlot{letter, ValueOfLetter(z, letter, false), !letter.empty(), false};
    }
    Disbl_EnablPlayer(z, player, player == z.ActivePlayer);
  }

  RecordingPort port;
  Zarvek z{port, 4242};
};

// The highlighted item's name, "" for none.
std::string Highlighted(const Zarvek& z) {
  const std::optional<MenuItem> item = HighlightedMenuItem(z, z);
  return item ? MenuItemName(*item) : "";
}

// What the side panel binds to each item's click.
void RunClicked(Zarvek& z) {
  static const std::map<MenuItem, void (*)(Zarvek&)> kClicks = {
      {MenuItem::lblNewGame, lblNewGame_Click},
      {MenuItem::lblPeople, lblPeople_Click},
      {MenuItem::lblNext, lblNext_Click},
      {MenuItem::lblExitGame, lblExitGame_Click},
  };
  const std::optional<MenuItem> item = TakeMenuRun(z);
  if (!item) return;
  const auto it = kClicks.find(*item);
  ASSERT_NE(it, kClicks.end()) << MenuItemName(*item);
  it->second(z);
}

void Key(Zarvek& z, int code, char typed = 0, bool shift = false) {
  KeyDown(z, code, typed, shift);
  RunClicked(z);
}

void Keys(Zarvek& z, int code, int times) {
  for (int i = 0; i < times; ++i) Key(z, code);
}

void Type(Zarvek& z, const std::string& letters) {
  for (char c : letters) Key(z, c, static_cast<char>(c - 'A' + 'a'));
}

int SlotOf(Zarvek& z, char letter) {
  const Hand& hand = HandOf(z, z.ActivePlayer);
  for (int s = 1; s <= kHandSlots; ++s) {
    if (hand[s].letter == std::string(1, letter)) return s;
  }
  return 0;
}

bool Drop(Zarvek& z, char letter, int x, int y) {
  return Lay(z, CellIndex(x, y), DragSource::FromHand(z.ActivePlayer, SlotOf(z, letter)));
}

void Press(Zarvek& z, int x, int y) {
  SelectionStep(z, CellIndex(x, y), kRightButton);
}

class KeyboardPlay : public ::testing::Test {
 protected:
  KeyboardPlay() {
    std::ofstream out(dir.File("dict.txt"), std::ios::binary);
    for (const char* w : {"cat", "cow", "at"}) out << '"' << w << "\"\r\n";
  }
  void Deal(Table& t) {
    t.GiveHand(1, "CATXOEE");
    t.GiveHand(2, "O*RRSSE");
  }
  // "Two players" from the main menu, and the hands dealt.
  void StartByKeys() {
    Keys(keys.z, vk::kDown, 2);
    Key(keys.z, vk::kEnter);
    Deal(keys);
  }
  void ExpectSame() {
    EXPECT_EQ(GameFingerprint(keys.z), GameFingerprint(mouse.z));
    EXPECT_EQ(keys.port.Messages(), mouse.port.Messages());
  }

  TempDir dir;
  Table keys{dir.File("dict.txt")};
  Table mouse{dir.File("dict.txt")};
};

TEST_F(KeyboardPlay, KeysPlayTheFirstMovesAsTheMouseDoes) {
  // "Two players" is the second item of the main menu.
  Keys(keys.z, vk::kDown, 2);
  EXPECT_EQ(Highlighted(keys.z), "lblPeople");
  Key(keys.z, vk::kEnter);
  lblPeople_Click(mouse.z);
  ASSERT_EQ(keys.z.FlagGameMode, GameMode::TwoPlayers);
  Deal(keys);
  Deal(mouse);
  ExpectSame();

  // Player 1 lays "at" away from the centre: refused, then taken back. The
  // first arrow only shows the cursor, on the centre.
  Keys(keys.z, vk::kUp, 6);
  Keys(keys.z, vk::kLeft, 5);
  Type(keys.z, "AT");
  Key(keys.z, vk::kEnter);
  Key(keys.z, vk::kEnter);
  Drop(mouse.z, 'A', 3, 3);
  Drop(mouse.z, 'T', 4, 3);
  Press(mouse.z, 3, 3);
  Press(mouse.z, 4, 3);
  Press(mouse.z, 3, 3);
  EXPECT_NE(keys.port.Messages(kRed), std::vector<std::string>{});
  ExpectSame();
  Key(keys.z, vk::kDelete);
  Label1_DblClick(mouse.z, 0);
  ExpectSame();

  // "cat" on the centre, with the T taken back and laid again; the cursor
  // stands past the refused word, at (5, 3).
  EXPECT_EQ(keys.z.cursorCell, CellIndex(5, 3));
  Keys(keys.z, vk::kDown, 5);
  Keys(keys.z, vk::kRight, 3);
  Type(keys.z, "CAT");
  Key(keys.z, vk::kBackspace);
  Drop(mouse.z, 'C', 8, 8);
  Drop(mouse.z, 'A', 9, 8);
  const int slotT = SlotOf(mouse.z, 'T');
  Drop(mouse.z, 'T', 10, 8);
  HandDrop(mouse.z, 1, slotT, DragSource::FromCell(CellIndex(10, 8)));
  ExpectSame();
  Type(keys.z, "T");
  Key(keys.z, vk::kEnter);
  Key(keys.z, vk::kEnter);
  Drop(mouse.z, 'T', 10, 8);
  Press(mouse.z, 8, 8);
  Press(mouse.z, 9, 8);
  Press(mouse.z, 10, 8);
  Press(mouse.z, 8, 8);
  EXPECT_EQ(keys.z.ScorePlayer1, 5);
  ExpectSame();

  // "Next player move" from the in-game panel.
  Key(keys.z, vk::kPageDown);
  EXPECT_EQ(Highlighted(keys.z), "lblNext");
  Key(keys.z, vk::kEnter);
  lblNext_Click(mouse.z);
  ASSERT_EQ(keys.z.ActivePlayer, 2);
  ExpectSame();

  // Player 2: "cow" down from the C; no W in hand, so a star, whose letter
  // the chooser offers at once.
  // The new turn starts on the desk.
  EXPECT_EQ(keys.z.keyFocus, KeyFocus::Desk);
  Keys(keys.z, vk::kLeft, 3);
  Key(keys.z, vk::kDown);
  Key(keys.z, vk::kTab);
  Type(keys.z, "OW");
  Key(keys.z, vk::kEnter);
  ASSERT_TRUE(keys.z.frmSelectLetter.Visible);
  EXPECT_EQ(keys.z.chooserHighlight, 'W' - 'A');
  Key(keys.z, vk::kEnter);
  EXPECT_EQ(keys.z.SelectedWord, "cow");
  Key(keys.z, vk::kEnter);
  Drop(mouse.z, 'O', 8, 9);
  Drop(mouse.z, '*', 8, 10);
  Press(mouse.z, 8, 8);
  Press(mouse.z, 8, 9);
  Press(mouse.z, 8, 10);
  lblSelLetter_MouseDown(mouse.z, mouse.z, mouse.z.ui, 'W' - 'A');
  lblSelLetter_MouseUp(mouse.z, 'W' - 'A');
  Press(mouse.z, 8, 8);
  EXPECT_EQ(keys.z.ScorePlayer2, 4);
  ExpectSame();
}

// The tile Backspace takes back no longer counts to the move's extent, so
// the word left is marked and submitted as if it had never been there.
TEST_F(KeyboardPlay, AfterBackspaceTheWordLeftIsMarkedAndSubmitted) {
  StartByKeys();
  Type(keys.z, "CATX");
  Key(keys.z, vk::kBackspace);
  EXPECT_EQ(keys.z.cursorCell, CellIndex(11, 8));
  Key(keys.z, vk::kEnter);
  EXPECT_EQ(keys.z.SelectedWord, "cat");
  Key(keys.z, vk::kEnter);
  EXPECT_EQ(keys.port.Messages(kRed), std::vector<std::string>{});
  EXPECT_EQ(keys.z.ScorePlayer1, 5);
}

// Whatever the frame did in the last game, a new or a loaded one starts it
// on the centre, laying across.
TEST_F(KeyboardPlay, ALaterGameStartsTheFrameOnTheCentre) {
  struct Case {
    const char* name;
    void (*start)(Zarvek&);
  };
  const Case cases[] = {
      {"a new game", [](Zarvek& z) { lblPeople_Click(z); }},
      {"a loaded game", [](Zarvek& z) { LoadGame(z); }},
  };
  keys.z.SavePath = dir.File("save.sav");
  StartByKeys();
  keys.port.msgBoxAnswers.push_back(MsgBoxAnswer::Ok);
  SaveGame(keys.z);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Keys(keys.z, vk::kUp, 4);
    Key(keys.z, vk::kTab);
    ASSERT_TRUE(keys.z.keyVertical);
    c.start(keys.z);
    EXPECT_EQ(keys.z.cursorCell, kCentreIndex);
    EXPECT_FALSE(keys.z.keyVertical);
    Deal(keys);
    Type(keys.z, "AT");
    EXPECT_EQ(keys.z.Label1[CellIndex(9, 8)].caption, "T");
    Key(keys.z, vk::kDelete);
  }
}

// A turn begins on the desk: the highlight left on "Next player move" when
// the computer took its turn is gone, and Return does not pass again.
TEST_F(KeyboardPlay, AfterTheComputersTurnTheKeysAreOnTheDesk) {
  Key(keys.z, vk::kDown);
  EXPECT_EQ(Highlighted(keys.z), "lblNewGame");
  Key(keys.z, vk::kEnter);
  ASSERT_EQ(keys.z.FlagGameMode, GameMode::OnePlayer);
  Deal(keys);
  Key(keys.z, vk::kPageDown);
  EXPECT_EQ(Highlighted(keys.z), "lblNext");
  Key(keys.z, vk::kEnter);  // passes; the computer answers at once
  ASSERT_EQ(keys.z.ActivePlayer, 1);
  const int passes = keys.z.FlagEndGame;
  EXPECT_EQ(keys.z.keyFocus, KeyFocus::Desk);
  EXPECT_EQ(Highlighted(keys.z), "");
  Key(keys.z, vk::kEnter);
  EXPECT_EQ(keys.z.ActivePlayer, 1);
  EXPECT_EQ(keys.z.FlagEndGame, passes);
}

// Without the crossword rule a word may lie inside a longer run of letters.
class WordInARun : public KeyboardPlay {
 protected:
  // Desk letters at these columns of row 8, X below the centre (no word
  // goes down from the C), in the middle of a game.
  void Desk(std::initializer_list<std::pair<int, const char*>> letters) {
    StartByKeys();
    for (const auto& [x, letter] : letters) keys.z.Label1[CellIndex(x, 8)] = Cell{letter, kWhite};
    keys.z.Label1[CellIndex(8, 9)] = Cell{"X", kWhite};
    keys.z.FlagMostFirstMove = false;
    keys.z.WordNumber = 2;
    keys.z.FlagPlayerPureRule = false;
  }
  void ShiftKey(int code) { Key(keys.z, code, 0, true); }
  std::vector<int> Row8(int from, int to) {
    std::vector<int> cells;
    for (int x = from; x <= to; ++x) cells.push_back(CellIndex(x, 8));
    return cells;
  }
};

// The hint names "cat" before an S; the frame on the C and Shift+Left make
// Return mark exactly the hint's word.
TEST_F(WordInARun, TheHintsWordIsMarkedWithTheFrameAndShiftArrows) {
  Desk({{8, "C"}, {11, "S"}});
  const std::optional<Hint> hint = FindHint(keys.z);
  ASSERT_TRUE(hint.has_value());
  ASSERT_EQ(hint->word, "CAT");
  ASSERT_EQ(hint->cells, Row8(8, 10));
  Keys(keys.z, vk::kRight, 2);
  Type(keys.z, "AT");
  Keys(keys.z, vk::kLeft, 4);
  EXPECT_EQ(MarkSpanCells(keys.z), std::vector<int>{});  // shown once resized
  const std::pair<int, int> resizes[] = {{vk::kLeft, 10},  {vk::kLeft, 9},   {vk::kLeft, 8},
                                         {vk::kLeft, 8},   {vk::kRight, 9},  {vk::kRight, 10},
                                         {vk::kRight, 11}, {vk::kRight, 11}, {vk::kLeft, 10}};
  for (const auto& [key, last] : resizes) {
    ShiftKey(key);
    EXPECT_EQ(MarkSpanCells(keys.z), Row8(8, last));
  }
  Key(keys.z, vk::kEnter);
  EXPECT_EQ(keys.z.SelectedWord, "cat");
  EXPECT_FALSE(keys.z.Label1[CellIndex(11, 8)].selected);
  EXPECT_EQ(MarkSpanCells(keys.z), std::vector<int>{});
  Key(keys.z, vk::kEnter);
  EXPECT_EQ(keys.z.ScorePlayer1, hint->points);
  EXPECT_EQ(keys.port.Messages(kRed), std::vector<std::string>{});
}

// With the frame on a letter, Return marks from there to the run's end;
// with the frame after the run, the whole run as before.
TEST_F(WordInARun, ReturnMarksFromTheFramesLetterToTheRunsEnd) {
  Desk({{7, "X"}, {8, "C"}});
  Keys(keys.z, vk::kRight, 2);
  Type(keys.z, "AT");
  Keys(keys.z, vk::kLeft, 3);
  Key(keys.z, vk::kEnter);
  EXPECT_EQ(keys.z.SelectedWord, "cat");
  EXPECT_FALSE(keys.z.Label1[CellIndex(7, 8)].selected);
  Key(keys.z, vk::kEnter);
  EXPECT_GT(keys.z.ScorePlayer1, 0);
}

TEST_F(KeyboardPlay, BackspaceWhileMarkingIsRefusedAsADropWouldBe) {
  Keys(keys.z, vk::kDown, 2);
  Key(keys.z, vk::kEnter);
  Deal(keys);
  Type(keys.z, "CA");
  Key(keys.z, vk::kEnter);
  ASSERT_TRUE(keys.z.FlagBeginSelect);
  keys.port.calls.clear();
  Key(keys.z, vk::kBackspace);
  EXPECT_EQ(keys.port.Messages(kRed), std::vector<std::string>{"You are begin selecting word !"});
  EXPECT_EQ(keys.z.Label1[CellIndex(9, 8)].caption, "A");
}

TEST_F(KeyboardPlay, CursorStepsOverLettersInTheMovesDirection) {
  Keys(keys.z, vk::kDown, 2);
  Key(keys.z, vk::kEnter);
  Deal(keys);
  Type(keys.z, "CAT");
  // Horizontal: the cursor stands past the word.
  EXPECT_EQ(keys.z.cursorCell, CellIndex(11, 8));
  // Tab does nothing once the move has its direction.
  Key(keys.z, vk::kTab);
  EXPECT_FALSE(keys.z.keyVertical);
  Key(keys.z, vk::kDelete);
  // Down the column through the centre, over a letter already there.
  keys.z.Label1[CellIndex(8, 9)] = Cell{"X", kWhite};
  keys.z.cursorCell = CellIndex(8, 8);
  Key(keys.z, vk::kTab);
  Type(keys.z, "C");
  EXPECT_EQ(keys.z.cursorCell, CellIndex(8, 10));
}

// Tab after the move's one tile: the frame that stood after the tile goes
// after it in the new direction; a frame put elsewhere stays.
TEST_F(KeyboardPlay, TabAfterOneTileStepsTheFrameAfterItTheNewWay) {
  struct Case {
    const char* name;
    int moveX, moveY;  // the frame moved after typing the C
    int frame;         // where Tab leaves it
  };
  const Case cases[] = {
      {"after the tile", 0, 0, CellIndex(8, 9)},
      {"put elsewhere", 0, 2, CellIndex(9, 10)},
  };
  StartByKeys();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Type(keys.z, "C");
    ASSERT_EQ(keys.z.cursorCell, CellIndex(9, 8));
    Keys(keys.z, vk::kDown, c.moveY);
    Key(keys.z, vk::kTab);
    EXPECT_TRUE(keys.z.keyVertical);
    EXPECT_EQ(keys.z.cursorCell, c.frame);
    Key(keys.z, vk::kDelete);
    keys.z.keyVertical = false;
    keys.z.cursorCell = kCentreIndex;
  }
  Type(keys.z, "C");
  Key(keys.z, vk::kTab);
  Type(keys.z, "AT");
  EXPECT_EQ(keys.z.Label1[CellIndex(8, 10)].caption, "T");
}

// A letter typed on an old star that stands for it takes the star back into
// the hand, as the star dragged onto that letter does.
TEST_F(KeyboardPlay, TypingAStarsLetterOnItTakesTheStarBack) {
  StartByKeys();
  lblPeople_Click(mouse.z);
  Deal(mouse);
  for (Table* t : {&keys, &mouse}) {
    t->z.Label1[kCentreIndex] = Cell{"*", kWhite};
    t->z.ArrOfStarValues[0] = "A";
    t->z.ArrOfStarCoordinates[0] = std::to_string(kCentreIndex);
    t->z.FlagMostFirstMove = false;
  }
  Type(keys.z, "A");
  HandDrop(mouse.z, 1, SlotOf(mouse.z, 'A'), DragSource::FromCell(kCentreIndex));
  EXPECT_EQ(keys.z.Label1[kCentreIndex].caption, "A");
  EXPECT_EQ(SlotOf(keys.z, 'A'), 0);
  EXPECT_EQ(keys.z.ScorePlayer1, 1);
  ExpectSame();
}

// F3 puts the hand in alphabetical order, stars last and empty slots at the
// end; a tile taken back afterwards goes into the first empty slot.
TEST_F(KeyboardPlay, F3SortsTheHand) {
  StartByKeys();
  keys.z.letter1[2] = HandSlot{"*", "", true, true};
  Type(keys.z, "X");
  Key(keys.z, vk::kF3);
  EXPECT_EQ(keys.z.letter1[1].letter, "C");
  std::string order;
  for (int s = 1; s <= kHandSlots; ++s) order += keys.z.letter1[s].letter + ".";
  EXPECT_EQ(order, "C.E.E.O.T.*..");
  EXPECT_EQ(keys.z.letter1[3].value, "1");
  EXPECT_FALSE(keys.z.letter1[7].tileVisible);
  EXPECT_TRUE(keys.z.letter1[6].draggable);
  Key(keys.z, vk::kBackspace);
  EXPECT_EQ(keys.z.letter1[7].letter, "X");
  EXPECT_TRUE(keys.z.Label1[kCentreIndex].caption.empty());
}

// The learn mode's arrow by key: Return, Space or Right end its wait.
TEST_F(KeyboardPlay, ReturnSpaceOrRightClickTheLearnModesArrow) {
  for (const int key : {vk::kEnter, vk::kSpace, vk::kRight}) {
    SCOPED_TRACE(key);
    keys.z.FlagGameMode = GameMode::Learn;
    keys.z.MenuPanelShown = false;
    ShowHideLearnPanel(keys.z, keys.z.ui, -1);
    keys.z.FlagLearn = 0;
    Key(keys.z, key);
    EXPECT_EQ(keys.z.FlagLearn, 1);
  }
}

TEST_F(KeyboardPlay, ArrowsLeaveTheDeskForTheInGamePanelAndComeBack) {
  Keys(keys.z, vk::kDown, 2);
  Key(keys.z, vk::kEnter);
  Deal(keys);
  Key(keys.z, vk::kRight);  // shows the cursor at the centre
  Keys(keys.z, vk::kRight, 7);
  EXPECT_EQ(keys.z.cursorCell, CellIndex(15, 8));
  EXPECT_EQ(Highlighted(keys.z), "");
  Key(keys.z, vk::kRight);
  EXPECT_EQ(keys.z.keyFocus, KeyFocus::Panel);
  EXPECT_EQ(Highlighted(keys.z), "lblNext");
  // Up wraps to the last item; a letter goes back to the desk and is laid.
  Key(keys.z, vk::kUp);
  EXPECT_EQ(Highlighted(keys.z), "lblExitGame");
  Type(keys.z, "E");
  EXPECT_EQ(keys.z.keyFocus, KeyFocus::Desk);
  EXPECT_EQ(keys.z.Label1[CellIndex(15, 8)].caption, "E");
  EXPECT_EQ(Highlighted(keys.z), "");
}

TEST_F(KeyboardPlay, MenuHighlightSkipsDisabledItemsAndEscapeKeepsItsMeaning) {
  EnbDisMnu(keys.z, MenuItem::lblPeople, false);
  Keys(keys.z, vk::kDown, 2);
  EXPECT_EQ(Highlighted(keys.z), "lblLoadGame");
  keys.port.msgBoxAnswers.push_back(MsgBoxAnswer::Ok);
  Key(keys.z, vk::kEscape);  // the main menu in place: the program ends
  EXPECT_TRUE(keys.port.quit);
}

TEST_F(KeyboardPlay, TypedLettersGoBackDuringAnExchange) {
  Keys(keys.z, vk::kDown, 2);
  Key(keys.z, vk::kEnter);
  Deal(keys);
  lblChange_Click(keys.z);
  ASSERT_TRUE(keys.z.FlagBeginChange);
  Type(keys.z, "X");
  EXPECT_EQ(SlotOf(keys.z, 'X'), 0);
  EXPECT_TRUE(keys.z.Label1[CellIndex(8, 8)].caption.empty());
}

}  // namespace
}  // namespace zarvek::testing

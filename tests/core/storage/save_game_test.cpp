/*
 * Checks how a game is written to a save file and read back, both through a real file in a
 * temporary folder and as bytes in memory. The tests build a game on the fixture's z, run SaveGame
 * or LoadGame, then look at z, the console lines and the calls that port recorded. Others join the
 * steps by hand: CaptureSavedGame takes the state, WriteSavedGame turns it into bytes and
 * ParseSavedGame reads them; these round trips call CreateArrDesk before a capture. Refused saves
 * and damaged files come as parameter tables, and most of the damaged files are one good file with
 * a single edit or cut.
 */
#include "core/storage/save_game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/model/cp1251.h"
#include "core/model/heap.h"
#include "core/model/texts.h"
#include "core/storage/files.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

// Everything a load may change, to see that a refused load changed nothing.
struct Snapshot {
  SavedGame game;
  std::array<std::string, kCells> cells;
  std::array<HandSlot, 8> hand1, hand2;
  std::array<int, 27> heapEng;
  std::array<int, 33> heapRus;
  MenuItemArray<bool> menu;
  bool menuShown;

  bool operator==(const Snapshot& o) const {
    const auto same = [](const std::array<HandSlot, 8>& a, const std::array<HandSlot, 8>& b) {
      // Hand slots count from 1, so element 0 of both arrays is left out of the comparison.
      for (int i = 1; i <= kHandSlots; ++i) {
        if (a[i].letter != b[i].letter || a[i].value != b[i].value ||
            a[i].tileVisible != b[i].tileVisible || a[i].draggable != b[i].draggable) {
          return false;
        }
      }
      return true;
    };
    return game == o.game && cells == o.cells && same(hand1, o.hand1) && same(hand2, o.hand2) &&
           heapEng == o.heapEng && heapRus == o.heapRus && menu == o.menu &&
           menuShown == o.menuShown;
  }
};

Snapshot Take(const Zarvek& z) {
  // The values follow the order in which Snapshot declares its fields, so a field added there
  // needs its value at the same place here. The empty braces stand for cells, which the loop below
  // fills.
  Snapshot s{CaptureSavedGame(z, z), {}, z.letter1, z.letter2, z.HeapEng, z.HeapRus, z.menuEnabled,
             z.MenuPanelShown};
  for (int i = 0; i < kCells; ++i) s.cells[i] = z.Label1[i].caption;
  return s;
}

// Ends each element with CR LF, the line end of the save format. An element may hold line breaks
// of its own, as the quoted word list does.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// In the file an empty cell is a dash; the dots in the SetDesk calls are the fixture's notation
// for the same thing.
const std::string kEmptyRow(15, '-');

class SaveGameTest : public GameTest {
 protected:
  // The file does not exist yet at this point: dir gives only a path, so a test that wants
  // something to load has to write it first.
  SaveGameTest() {
    z.SavePath = dir.File("save.sav");
    z.FlagGameMode = GameMode::OnePlayer;
    z.ActivePlayer = 1;
    z.MenuPanelShown = false;
  }

  // A game of a few moves: BED across the centre with a star for its E,
  // player 1's hand with gaps, a two-line word list.
  void SetEnglishGame() {
    SetDesk({"...............", "...............", "...............", "...............",
             "...............", "...............", ".......A.......", "......B*D......",
             ".......T......."});
    // Star slots count from 0 and this fills the middle one. The cell is stored as text, counted
    // from 0 along the rows: column 8 of row 8 gives 7 * 15 + 7 = 112.
    z.ArrOfStarValues[1] = "E";
    z.ArrOfStarCoordinates[1] = std::to_string(CellIndex(8, 8));
    // The spaces are empty slots, here 3 and 5. The file holds only the letters, "ABCDE", so a
    // load cannot bring the gaps back.
    SetHand(1, "AB C DE");
    SetHand(2, "XYZ*");
    z.Player1Name = "Ann";
    z.Player2Name = "Bob";
    z.ActivePlayer = 2;
    z.FlagMostFirstMove = false;
    z.ScorePlayer1 = 45;
    z.ScorePlayer2 = 52;
    // Element 0 counts the stars left in the heap, and 1 to 26 count A to Z.
    z.HeapEng[0] = 2;
    z.HeapEng[1] = 7;
    z.HeapEng[26] = 0;
    z.WordNumber = 3;
    z.txtWords = "1) bed 6\r\n2) bat 5\r\n";
  }

  // Binary mode keeps the CR LF pairs as given; text mode would turn each LF into CR LF on Windows
  // and spoil byte comparisons.
  void WriteRaw(const std::string& bytes) { std::ofstream(z.SavePath, std::ios::binary) << bytes; }

  // ConCurLine is one past the newest line, so the range ends with the last message. The first
  // four lines are there before a test acts and are skipped, which lets tests compare only what
  // saving or loading printed.
  std::vector<std::string> ConsoleLines() const {
    return {z.ConLines.begin() + 4, z.ConLines.begin() + z.ConCurLine};
  }

  TempDir dir;
};

TEST_F(SaveGameTest, WritesTheFileByteForByte) {
  SetEnglishGame();
  port.msgBoxAnswers = {MsgBoxAnswer::Ok};
  SaveGame(z);

  std::string expected = Lines({"Don't modify this file !", "-", "E-112", "-"});
  for (int y = 1; y <= 15; ++y) {
    // The star's cell is written as the letter it stands for, E, not as "*". Only the star lines
    // above tell a load which E is a star.
    const char* rows[] = {"-------A-------", "------BED------", "-------T-------"};
    expected += Lines({y >= 7 && y <= 9 ? rows[y - 7] : kEmptyRow});
  }
  // In order: language, both hands, both names, player to move, game mode, the first-move flag and
  // both scores.
  expected += Lines({"0", "ABCDE", "XYZ*", "Ann", "Bob", "2", "1", "#FALSE#", "45", "52"});
  const int heap[27] = {2, 7, 2, 2, 3, 7, 2, 2, 2, 5, 1, 1, 3, 2,
                        3, 5, 2, 1, 4, 3, 3, 2, 1, 2, 1, 1, 0};
  // The star count leads the heap block under its own sign, so the loop for the letters starts at
  // 1, where 'A' + 1 - 1 is A.
  expected += Lines({"*-2"});
  for (int i = 1; i <= 26; ++i) {
    expected +=
        Lines({std::string(1, static_cast<char>('A' + i - 1)) + "-" + std::to_string(heap[i])});
  }
  expected += Lines({"3", "\"1) bed 6\r\n2) bat 5\r\n\""});
  EXPECT_EQ(ReadWholeFile(z.SavePath), expected);

  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblSaveGame));
  EXPECT_EQ(ConsoleLines(), std::vector<std::string>{"Game saved."});
  EXPECT_EQ(port.CallsStartingWith("MessageBox|"),
            std::vector<std::string>{"MessageBox|Save this game ?"});
}

TEST_F(SaveGameTest, RoundTripRestoresTheGameAtTheStartOfTheMove) {
  SetEnglishGame();
  CreateArrDesk(z);
  // Writing the file directly leaves out SaveGame's question and console message, so what is
  // recorded later comes from the load.
  ASSERT_TRUE(ReplaceFileAtomically(z.SavePath, WriteSavedGame(CaptureSavedGame(z, z))));
  const Snapshot saved = Take(z);

  // Spoils the desk, a name and the menu panel, so that the checks below pass only if the load
  // itself restores them.
  ClearDesk(z);
  z.Player1Name = "Other";
  z.MenuPanelShown = true;
  // Forgets the calls made during setup; the HideMenuPanel count below must be the load's alone.
  port.calls.clear();
  LoadGame(z);

  EXPECT_EQ(z.Label1[CellIndex(8, 8)].caption, "*");
  EXPECT_EQ(z.Label1[CellIndex(7, 8)].caption, "B");
  EXPECT_EQ(z.Label1[CellIndex(8, 7)].caption, "A");
  EXPECT_TRUE(z.Label1[CellIndex(8, 8)].draggable);  // a star may be taken back
  EXPECT_EQ(z.Label1[CellIndex(7, 8)].State(), CellState::Old);
  EXPECT_EQ(z.ArrOfStarValues[1], "E");
  EXPECT_EQ(z.ArrOfStarCoordinates[1], "112");
  EXPECT_EQ(z.ArrOfStarValues[0], "");
  // The gaps of the hand close: slots 1..5.
  const char* hand1[] = {"", "A", "B", "C", "D", "E", "", ""};
  for (int i = 1; i <= kHandSlots; ++i) {
    EXPECT_EQ(z.letter1[i].letter, hand1[i]) << i;
    EXPECT_EQ(z.letter1[i].tileVisible, i <= 5) << i;
    EXPECT_FALSE(z.letter1[i].draggable) << i;  // player 2 moves
  }
  // The file stores hand letters without their values, so the load has to work out 3 for B again,
  // and no value for a star.
  EXPECT_EQ(z.letter1[2].value, "3");
  EXPECT_EQ(z.letter2[4].letter, "*");
  EXPECT_EQ(z.letter2[4].value, "");
  EXPECT_TRUE(z.letter2[1].draggable);
  EXPECT_EQ(z.Player1Name, "Ann");
  EXPECT_EQ(z.captions[Caption::player1], "Ann");
  EXPECT_EQ(z.ActivePlayer, 2);
  EXPECT_TRUE(z.light2On);
  EXPECT_EQ(z.FlagGameMode, GameMode::OnePlayer);
  EXPECT_FALSE(z.FlagMostFirstMove);
  EXPECT_EQ(z.ScorePlayer2, 52);
  EXPECT_EQ(z.HeapEng, saved.heapEng);
  EXPECT_EQ(z.WordNumber, 3);
  EXPECT_EQ(z.txtWords, "1) bed 6\r\n2) bat 5\r\n");
  for (MenuItem item : kTurnItems) EXPECT_TRUE(z.MenuEnabled(item)) << MenuItemName(item);
  EXPECT_FALSE(z.MenuEnabled(MenuItem::lblLoadGame));
  EXPECT_FALSE(z.MenuPanelShown);
  EXPECT_EQ(port.CallsStartingWith("HideMenuPanel").size(), 1u);
  EXPECT_EQ(z.ConLines[z.ConCurLine - 1], "Game loaded.");

  // Only the game part of the snapshot is compared. The whole snapshot would differ, because the
  // hand had gaps at slots 3 and 5 before saving and has none after loading.
  CreateArrDesk(z);
  EXPECT_EQ(CaptureSavedGame(z, z), saved.game);
}

// Each saved file of the tests, in the three languages and at the first
// move, loaded and saved again, is the same file byte for byte.
TEST_F(SaveGameTest, TheTestsSavedFilesLoadAndSaveByteForByte) {
  const std::string folder = std::string(ZARVEK_DATA_DIR) + "/../tests/fuzz/corpus/save_game/";
  for (const char* name : {"english.sav", "russian.sav", "custom.sav", "first_move.sav"}) {
    SCOPED_TRACE(name);
    const std::optional<std::string> bytes = ReadWholeFile(folder + name);
    ASSERT_TRUE(bytes);
    WriteRaw(*bytes);
    ASSERT_TRUE(LoadGame(z));
    // Without this the loaded copy would still be in place, and the comparison would pass even if
    // SaveGame wrote nothing. The same z goes through all four files, so leftovers of one language
    // would show up in the next.
    std::remove(z.SavePath.c_str());
    port.msgBoxAnswers = {MsgBoxAnswer::Ok};
    SaveGame(z);
    EXPECT_EQ(ReadWholeFile(z.SavePath), *bytes);
  }
}

TEST_F(SaveGameTest, RussianGameRoundTrips) {
  const std::string kot = Utf8ToCp1251("КОТ");
  z.FlagSelLanguage = 1;
  AssignRussianTexts(z);
  // In CP1251 a Cyrillic letter is one byte, so 6 + 3 + 6 fills the 15 columns. The temporary
  // string behind c_str() lives until the SetDesk call has ended.
  SetDesk({"...............", "...............", "...............", "...............",
           "...............", "...............", "...............",
           (std::string("......") + kot + "......").c_str()});
  SetHand(1, Utf8ToCp1251("ЯЖ*Ш"));
  SetHand(2, Utf8ToCp1251("АБ"));
  // The Russian heap has the star at 0 and 32 letters after it, so element 32 is Я and element 1
  // is А, as the two searches in the bytes below confirm.
  z.HeapRus[32] = 1;
  z.HeapRus[0] = 0;
  z.Player1Name = Utf8ToCp1251("Маша");
  z.txtWords = Utf8ToCp1251("1) кот 5\r\n");
  CreateArrDesk(z);
  const SavedGame saved = CaptureSavedGame(z, z);
  const std::string bytes = WriteSavedGame(saved);
  EXPECT_NE(bytes.find("\r\n*-0\r\n" + Utf8ToCp1251("А") + "-"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n" + Utf8ToCp1251("Я") + "-1\r\n"), std::string::npos);

  std::string error;
  const auto parsed = ParseSavedGame(bytes, &error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(*parsed, saved);
}

TEST_F(SaveGameTest, CustomLanguageHasNoHeapBlock) {
  SetEnglishGame();
  z.FlagSelLanguage = 2;
  CreateArrDesk(z);
  const std::string bytes = WriteSavedGame(CaptureSavedGame(z, z));
  // With language 2 the word number 3 follows the score 52 directly, where the other languages put
  // the star count and the letter counts.
  EXPECT_NE(bytes.find("\r\n45\r\n52\r\n3\r\n\"1) bed"), std::string::npos);
  std::string error;
  const auto parsed = ParseSavedGame(bytes, &error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_TRUE(parsed->heap.empty());
  EXPECT_EQ(parsed->WordNumber, 3);
}

TEST_F(SaveGameTest, NamesAndWordListsThatSpanTheSyntaxSurvive) {
  SetEnglishGame();
  // A comma ends an unquoted item and a line break does too, so this name and the 40-line word
  // list survive only if the writer protects them and the parser honours that.
  z.Player1Name = "Smith, J";
  z.txtWords.clear();
  for (int i = 1; i <= 40; ++i)
    z.txtWords += std::to_string(i) + ") word " + std::to_string(i) + "\r\n";
  CreateArrDesk(z);
  const SavedGame saved = CaptureSavedGame(z, z);
  std::string error;
  const auto parsed = ParseSavedGame(WriteSavedGame(saved), &error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(*parsed, saved);
}

// One state in which SaveGame must not write: the first two fields set up the game, answer is the
// reply to the question, and what becomes the test's name, so it must be unique and made of
// letters, digits or underscores.
struct Refusal {
  const char* what;
  bool exchanging;
  int lettersOnDesk;
  MsgBoxAnswer answer;
  const char* message;  // "" when no message
};

class SaveGameRefusalTest : public SaveGameTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SaveGameRefusalTest, WritesNothingAndEnablesTheItemAgain) {
  SetEnglishGame();
  z.FlagBeginChange = GetParam().exchanging;
  z.LettersOnDesk = GetParam().lettersOnDesk;
  port.msgBoxAnswers = {GetParam().answer};
  SaveGame(z);
  EXPECT_FALSE(ReadWholeFile(z.SavePath));
  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblSaveGame));
  // The exact pair shows that the item is switched off first and on again on the way out, which
  // the final state alone would not tell.
  EXPECT_EQ(port.CallsStartingWith("EnbDisMnu|lblSaveGame"),
            (std::vector<std::string>{"EnbDisMnu|lblSaveGame|0", "EnbDisMnu|lblSaveGame|1"}));
  const auto messages = port.Messages();
  if (*GetParam().message) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], GetParam().message);
    EXPECT_EQ(z.lblCommentColor, kYellow);
  } else {
    EXPECT_TRUE(messages.empty());
  }
  EXPECT_TRUE(ConsoleLines().empty());
}

// The first two cases have Ok waiting as the answer, so only the state of the game can stop the
// save. In the third the state allows it and the Cancel stops it, without a message.
INSTANTIATE_TEST_SUITE_P(Cases, SaveGameRefusalTest,
                         ::testing::Values(Refusal{"Exchanging", true, 0, MsgBoxAnswer::Ok,
                                                   "Please, finish change letters !"},
                                           Refusal{"LettersOnDesk", false, 2, MsgBoxAnswer::Ok,
                                                   "First, drop letters from desk ..."},
                                           Refusal{"Cancelled", false, 0, MsgBoxAnswer::Cancel,
                                                   ""}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SaveGameTest, FailedWriteKeepsTheOldFileAndSaysSo) {
  SetEnglishGame();
  // The folder does not exist, so the file cannot be created there and the failure path runs.
  z.SavePath = dir.File("missing-folder/save.sav");
  SaveGame(z);
  EXPECT_TRUE(z.MenuEnabled(MenuItem::lblSaveGame));
  ASSERT_EQ(ConsoleLines().size(), 1u);
  EXPECT_NE(ConsoleLines()[0].find("not saved"), std::string::npos);
  EXPECT_EQ(z.lblCommentColor, kRed);
}

// A good file, then one damage per case.
std::string GoodFile() {
  // The damage cases name file lines, counted from 1: heading 1, stars 2 to 4, desk 5 to 19,
  // language 20, hands 21 and 22, names 23 and 24, player 25, mode 26, first move 27, scores 28
  // and 29, heap 30 to 56, word number 57, word list from 58. Adding a line here shifts the
  // numbers expected below.
  std::string bytes = Lines({"Don't modify this file !", "-", "E-112", "-"});
  for (int y = 1; y <= 15; ++y) bytes += Lines({y == 8 ? "------BED------" : kEmptyRow});
  bytes += Lines({"0", "ABCDE", "XYZ*", "Ann", "Bob", "1", "1", "#FALSE#", "45", "52", "*-2"});
  for (char c = 'A'; c <= 'Z'; ++c) bytes += Lines({std::string(1, c) + "-1"});
  return bytes + Lines({"3", "\"1) bed 6\r\n\""});
}

// Changes the first occurrence only. The text must be present, because std::string::replace throws
// std::out_of_range when find returns npos.
std::string Replace(std::string bytes, const std::string& from, const std::string& to) {
  return bytes.replace(bytes.find(from), from.size(), to);
}

std::string CutAfterLines(const std::string& bytes, int lines) {
  std::size_t pos = 0;
  for (int i = 0; i < lines; ++i) pos = bytes.find("\r\n", pos) + 2;
  return bytes.substr(0, pos);
}

struct Damage {
  const char* what;
  // An empty string is a different case from nullopt: the file exists but has no bytes, and the
  // reason given differs.
  std::optional<std::string> bytes;  // nullopt: no file
  const char* reason;
};

class LoadGameDamageTest : public SaveGameTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(LoadGameDamageTest, LeavesTheGameAsItWasAndSaysSo) {
  SetEnglishGame();
  // With the panel shown, a load that hid it before finding the damage would be caught by both the
  // snapshot and the recorded calls.
  z.MenuPanelShown = true;
  if (GetParam().bytes) WriteRaw(*GetParam().bytes);
  const Snapshot before = Take(z);
  LoadGame(z);
  EXPECT_TRUE(Take(z) == before);
  EXPECT_TRUE(port.CallsStartingWith("HideMenuPanel").empty());
  ASSERT_EQ(ConsoleLines().size(), 1u);
  EXPECT_NE(ConsoleLines()[0].find("not loaded"), std::string::npos);
  EXPECT_NE(ConsoleLines()[0].find(GetParam().reason), std::string::npos) << ConsoleLines()[0];
  EXPECT_EQ(z.lblComment, "Saved game is not loaded !");
  EXPECT_EQ(z.lblCommentColor, kRed);
}

// Replacements carry neighbouring text where a bare value would not be unique, as in
// "Bob\r\n1\r\n". Cell 113 is column 9 of row 8, which holds D and not the star's E; 225 is one
// past the last cell, 224. Cutting 4 bytes off the end takes the closing quote with the line end
// after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadGameDamageTest,
    ::testing::Values(
        Damage{"Missing", std::nullopt, "missing"}, Damage{"Empty", "", "empty"},
        Damage{"CutInTheDesk", CutAfterLines(GoodFile(), 10), "before line 11"},
        Damage{"CutBeforeTheHeap", CutAfterLines(GoodFile(), 29), "before line 30"},
        Damage{"CutInTheWordList", GoodFile().substr(0, GoodFile().size() - 4), "no closing quote"},
        Damage{"WordListUnquoted", Replace(GoodFile(), "\"1) bed 6\r\n\"", "1) bed 6"),
               "not in quotes"},
        Damage{"LettersForAScore", Replace(GoodFile(), "\r\n45\r\n", "\r\nabc\r\n"),
               "line 28: score of player 1 is not a number"},
        Damage{"ActivePlayerOutOfRange", Replace(GoodFile(), "Bob\r\n1\r\n", "Bob\r\n3\r\n"),
               "line 25"},
        Damage{"ShortDeskRow", Replace(GoodFile(), "------BED------", "-----BED------"), "line 12"},
        Damage{"RussianLetterInAnEnglishGame", Replace(GoodFile(), "ABCDE", Utf8ToCp1251("АБ")),
               "line 21"},
        Damage{"HandTooLong", Replace(GoodFile(), "ABCDE", "ABCDEFGH"), "line 21"},
        Damage{"StarOffItsCell", Replace(GoodFile(), "E-112", "E-113"), "line 3"},
        Damage{"StarCellBeyondTheDesk", Replace(GoodFile(), "E-112", "E-225"), "line 3"},
        Damage{"HeapLetterOutOfOrder", Replace(GoodFile(), "B-1", "C-1"), "heap count of B"},
        Damage{"BadBoolean", Replace(GoodFile(), "#FALSE#", "no"), "line 27"},
        Damage{"TextAfterTheWordList", GoodFile() + "extra\r\n", "after the word list"},
        // Neither runs a turn that "Next player move" could go on with.
        Damage{"DemoMode", Replace(GoodFile(), "Bob\r\n1\r\n1\r\n", "Bob\r\n1\r\n3\r\n"),
               "line 26: the demo and the learn mode cannot be continued"},
        Damage{"LearnMode", Replace(GoodFile(), "Bob\r\n1\r\n1\r\n", "Bob\r\n1\r\n4\r\n"),
               "line 26"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SaveGameTest, WordListOfManyMegabytesIsCutAtALineEnd) {
  std::string words;
  // Builds a little over 3 MB, far beyond the 64 KB that a load keeps.
  for (int i = 1; words.size() < (3u << 20); ++i) words += std::to_string(i) + ") word 5\r\n";
  WriteRaw(Replace(GoodFile(), "\"1) bed 6\r\n\"", '"' + words + '"'));
  LoadGame(z);
  ASSERT_EQ(z.FlagGameMode, GameMode::OnePlayer);
  EXPECT_LE(z.txtWords.size(), 64u << 10);
  // Lines near the limit have four-digit numbers and take 14 bytes, so cutting at a line end loses
  // fewer than 20. Whole lines up to 65536 bytes come to 65533.
  EXPECT_GT(z.txtWords.size(), (64u << 10) - 20);
  EXPECT_EQ(z.txtWords, words.substr(0, z.txtWords.size()));
  EXPECT_TRUE(z.txtWords.ends_with("\r\n"));
  const std::vector<std::string> lines = ConsoleLines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return line == "Word list of " + z.SavePath + " cut to its first 64 KB.";
  }));
  // Cutting the list is only noted; the load still finishes as a success.
  EXPECT_EQ(lines.back(), "Game loaded.");
}

// Guards the base of the damage cases: if the good file itself were refused, they would no longer
// show that their one change is the cause. The 27 heap counts are the star and 26 letters.
TEST(ParseSavedGame, GoodFileOfTheTestsParses) {
  std::string error;
  const auto game = ParseSavedGame(GoodFile(), &error);
  ASSERT_TRUE(game) << error;
  EXPECT_EQ(game->ArrDesk[8][8], "E");
  EXPECT_EQ(game->heap.size(), 27u);
  EXPECT_EQ(game->txtWords, "1) bed 6\r\n");
}

}  // namespace
}  // namespace zarvek::testing

// The leave tables: the file format read and written, damaged files refused
// with the line at fault, the fallback to the built-in rule with its note,
// and the tables shipped beside the word lists.
#include "core/computer/leave.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/model/alphabet.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

// Parses leave tables from text held in memory and checks the values they give, then the text they
// write back and the error each damaged input leaves. Later tests go through LoadLeaveTable and
// real paths, where a failed read still yields a usable table and the reason arrives in the note.
// The built-in table from Simple is the yardstick in both the write-and-read test and the fallback
// test.
TEST(LeaveTable, ALeaveIsItsOwnLineOrItsTilesAndPairs) {
  std::string error;
  const auto table = LeaveTable::Parse(
      "zarvek-leave 1\r\nlanguage eng\r\n# tiles\r\nE 1.5\r\nQ -4\r\n* 6\r\nEE -2\r\n"
      "QU 3\r\nSTE 9.25\r\n",
      kEnglishAlphabet, &error);
  ASSERT_TRUE(table) << error;
  struct Case {
    const char* leave;
    double value;
  };
  // An unlisted leave sums its tiles and then every pair among them: EEE has three tiles at 1.5
  // and three EE pairs at -2, so 4.5 - 6. Tiles without an entry, such as Z or U, add 0. The STE
  // entry counts only for exactly those tiles; ETSE falls back to the sum, 3 - 2.
  const Case cases[] = {
      {"", 0},          {"E", 1.5},
      {"Z", 0},         {"EE", 1.5 + 1.5 - 2},
      {"EEE", 4.5 - 6}, {"UQ", -4 + 3},
      {"*Q", 2},        {"TSE", 9.25},  // listed whole, any order
      {"ETSE", 3 - 2},  {"QE*", -4 + 1.5 + 6},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(table->Value(c.leave), c.value) << c.leave;
}

TEST(LeaveTable, WrittenTablesReadBack) {
  for (const Alphabet* alphabet : {&kEnglishAlphabet, &kRussianAlphabet}) {
    const LeaveTable simple = LeaveTable::Simple(*alphabet);
    std::string error;
    const auto back = LeaveTable::Parse(simple.Write(*alphabet), *alphabet, &error);
    ASSERT_TRUE(back) << error;
    // The repeated letter makes the value depend on a pair of equal tiles as well as on single
    // ones.
    const std::string some = {'*', alphabet->LetterOfIndex(1), alphabet->LetterOfIndex(1),
                              alphabet->LetterOfIndex(7)};
    EXPECT_NEAR(back->Value(some), simple.Value(some), 1e-3);
  }
}

TEST(LeaveTable, DamagedFilesNameTheirFaultyLine) {
  struct Case {
    const char* what;
    // A std::string, since the last case holds a zero byte that would end a C string; its length
    // is given as 15 + 13 + 5 = 33.
    std::string bytes;
    const char* error;
  };
  const Case cases[] = {
      {"empty", "", "line 0: the file is empty"},
      {"no header", "language eng\r\nE 1\r\n", "line 1: the file does not start"},
      {"other language", "zarvek-leave 1\r\nlanguage rus\r\n", "line 2: \"language eng\""},
      {"no language", "zarvek-leave 1\r\n# only a comment\r\n", "the language line is missing"},
      {"no value", "zarvek-leave 1\r\nlanguage eng\r\nE\r\n", "line 3: a leave and its value"},
      {"word for number", "zarvek-leave 1\r\nlanguage eng\r\nE one\r\n", "line 3: the value"},
      {"huge number", "zarvek-leave 1\r\nlanguage eng\r\nE 1e9\r\n", "line 3: the value"},
      {"not a number", "zarvek-leave 1\r\nlanguage eng\r\nE nan\r\n", "line 3: the value"},
      {"lower case", "zarvek-leave 1\r\nlanguage eng\r\ne 1\r\n", "line 3: a tile"},
      {"eight tiles", "zarvek-leave 1\r\nlanguage eng\r\nABCDEFGH 1\r\n", "at most 7 tiles"},
      {"twice", "zarvek-leave 1\r\nlanguage eng\r\nAB 1\r\nBA 2\r\n",
       "line 4: the leave is listed"},
      {"bytes", std::string("zarvek-leave 1\nlanguage eng\nA\0 1\n", 33), "line 3: a tile"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(LeaveTable::Parse(c.bytes, kEnglishAlphabet, &error)) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

TEST(LeaveTable, AMissingOrDamagedFileFallsBackToTheRuleWithANote) {
  TempDir dir;
  const LeaveTable simple = LeaveTable::Simple(kEnglishAlphabet);
  std::string note;
  const LeaveTable missing = LoadLeaveTable(dir.File("none.txt"), kEnglishAlphabet, &note);
  EXPECT_NE(note.find("cannot be read; a simple rule is used."), std::string::npos) << note;
  EXPECT_DOUBLE_EQ(missing.Value("*EQ"), simple.Value("*EQ"));

  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(dir.File("bad.txt"), std::ios::binary)
      << "zarvek-leave 1\r\nlanguage eng\r\nQ x\r\n";
  // Cleared so that the first load's note cannot satisfy the next check.
  note.clear();
  const LeaveTable bad = LoadLeaveTable(dir.File("bad.txt"), kEnglishAlphabet, &note);
  EXPECT_NE(note.find("line 3: the value"), std::string::npos) << note;
  EXPECT_DOUBLE_EQ(bad.Value("*EQ"), simple.Value("*EQ"));
}

TEST(LeaveTable, TheShippedTablesRead) {
  for (const Alphabet* alphabet : {&kEnglishAlphabet, &kRussianAlphabet}) {
    std::string path = LeavePath(*alphabet);
    // Only the first backslash is replaced, and one must be present: with npos, replace would
    // throw.
    path.replace(path.find('\\'), 1, "/");
    std::string note;
    const LeaveTable table =
        LoadLeaveTable(std::string(ZARVEK_DATA_DIR) + "/" + path, *alphabet, &note);
    // An empty note shows the shipped file itself was read; the fallback would have left one.
    EXPECT_EQ(note, "") << path;
    EXPECT_GT(table.Value("*"), table.Value(std::string(1, alphabet->LetterOfIndex(1))));
  }
}

}  // namespace
}  // namespace zarvek::testing

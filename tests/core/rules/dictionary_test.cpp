// The dictionary file: its item syntax, appending, and seeing every change of
// the file although the words are kept in memory.
#include "core/rules/dictionary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/model/cp1251.h"
#include "core/storage/files.h"
#include "support/full_disk.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

namespace fs = std::filesystem;

// DictPath names a file in the test's own temporary folder, and nothing creates it until a test
// writes or appends. AppendCreatesAMissingFile depends on that.
class DictionaryTest : public GameTest {
 protected:
  DictionaryTest() { z.DictPath = dir.File("dict_eng.txt"); }

  // Binary mode keeps "\r\n" and the cp1251 bytes as given. The stream closes on return, so the
  // bytes are in the file before the next lookup or Age.
  void WriteDict(const std::string& bytes) {
    std::ofstream out(z.DictPath, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // A failed read gives a text that none of the expected lists equals, so it cannot pass for an
  // empty file.
  std::string ReadDict() const { return ReadWholeFile(z.DictPath).value_or("<missing>"); }
  // Sets the file's time as if it had been written `age` ago.
  void Age(std::chrono::seconds age) {
    // Call this after WriteDict, because writing sets the time to now again.
    fs::last_write_time(z.DictPath, fs::file_time_type::clock::now() - age);
  }
  int ConsoleLinesNaming(const std::string& path) const {
    return static_cast<int>(std::count_if(
        z.ConLines.begin(), z.ConLines.end(),
        [&](const std::string& line) { return line.find(path) != std::string::npos; }));
  }

  TempDir dir;
};

TEST_F(DictionaryTest, ItemsIgnoreQuotesBlanksAndCase) {
  WriteDict("  Apple  \r\n\"pear\"\r\nfig,kiwi\r\n\r\n\" plum \"\r\n" + Utf8ToCp1251("кот") +
            "\r\nlast");
  struct Case {
    std::string word;
    bool found;
  };
  // The word asked for is trimmed and its case folded, but it is not parsed like the file: quotes
  // in it count as letters, and "FIG,KIWI" is looked up whole although the file's comma makes two
  // items.
  const Case cases[] = {
      {"APPLE", true},
      {"apple", true},
      {" Apple ", true},
      {"PEAR", true},
      {"\"PEAR\"", false},
      {"FIG", true},
      {"KIWI", true},
      {"FIG,KIWI", false},
      {"PLUM", true},
      {Utf8ToCp1251("КОТ"), true},
      {Utf8ToCp1251("кот"), true},
      {"LAST", true},
      {"APPL", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WordInDictionary(z, c.word), c.found) << c.word;
  }
  EXPECT_EQ(SizeOfDict(z), 7);  // the blank line is no word
  EXPECT_EQ(DictionaryWords(z), (std::vector<std::string>{"APPLE", "PEAR", "FIG", "KIWI", "PLUM",
                                                          Utf8ToCp1251("КОТ"), "LAST"}));
}

TEST_F(DictionaryTest, SizeCountsEveryLine) {
  std::string bytes;
  // Items run from "w0" to "w4299", all different, so the expected size is the same whether lines
  // or distinct words are counted.
  for (int i = 0; i < 4300; ++i) bytes += "\"w" + std::to_string(i) + "\"\r\n";
  WriteDict(bytes);
  EXPECT_EQ(SizeOfDict(z), 4300);
  WriteDict("");
  EXPECT_EQ(SizeOfDict(z), 0);
}

// Start-up only counts the words; the first lookup reads them.
TEST_F(DictionaryTest, CountingFirstAgreesWithReadingTheWords) {
  for (const std::string file : {"  Apple  \r\nfig,kiwi\r\n\r\n\" plum \"\r\nlast", "", "\r\n \r\n",
                                 " , ,x", "cat\r\n\"dog", "\"a,b\r\nc\"\r\nd"}) {
    SCOPED_TRACE(file);
    WriteDict(file);
    Age(std::chrono::hours(1));
    // The count has to come before DictionaryWords. Once the words are in memory it could be taken
    // from them, and the two ways of reading the file would no longer be compared.
    const int counted = SizeOfDict(z);
    EXPECT_EQ(counted, static_cast<int>(DictionaryWords(z).size()));
    EXPECT_EQ(SizeOfDict(z), counted);
  }
  // An append after a count alone still closes the open quote first.
  WriteDict("cat\r\n\"dog");
  Age(std::chrono::hours(1));
  EXPECT_EQ(SizeOfDict(z), 2);
  ASSERT_TRUE(AddWordToDic(z, "QI"));
  // The append writes a quote and a line end to finish "dog, then its own line. Having counted
  // without loading any words must not make it miss the open quote.
  EXPECT_EQ(ReadDict(), "cat\r\n\"dog\"\r\n\"qi\"\r\n");
  EXPECT_TRUE(WordInDictionary(z, "QI"));
  EXPECT_EQ(SizeOfDict(z), 3);
}

TEST_F(DictionaryTest, AppendedWordIsFoundByTheNextLookup) {
  WriteDict("\"cat\"\r\n");
  Age(std::chrono::hours(1));
  // This lookup loads the words before QI exists, so the append has to reach the words in memory
  // as well as the file.
  ASSERT_FALSE(WordInDictionary(z, "QI"));
  ASSERT_TRUE(AddWordToDic(z, "QI"));
  EXPECT_EQ(ReadDict(), "\"cat\"\r\n\"qi\"\r\n");
  EXPECT_TRUE(WordInDictionary(z, "QI"));
  EXPECT_EQ(DictionaryWords(z).back(), "QI");

  ASSERT_TRUE(AddWordToDic(z, Utf8ToCp1251("ЁЖИК")));
  // Words are stored in lower case and compared in upper case. In cp1251 the letter Ё lies outside
  // the run from А to Я, so a fold by a fixed offset over that run would miss it.
  EXPECT_EQ(ReadDict(), "\"cat\"\r\n\"qi\"\r\n\"" + Utf8ToCp1251("ёжик") + "\"\r\n");
  EXPECT_TRUE(WordInDictionary(z, Utf8ToCp1251("ёжик")));
  EXPECT_EQ(SizeOfDict(z), 3);
}

TEST_F(DictionaryTest, AppendCreatesAMissingFile) {
  ASSERT_TRUE(AddWordToDic(z, "House"));
  EXPECT_EQ(ReadDict(), "\"house\"\r\n");
  EXPECT_TRUE(WordInDictionary(z, "HOUSE"));
}

TEST_F(DictionaryTest, AppendAfterAHandEditedLastLineStartsANewLine) {
  WriteDict("cat\r\ndog");
  ASSERT_TRUE(AddWordToDic(z, "QI"));
  // Without the added line end the new item would continue the line of dog, and neither word would
  // read back properly.
  EXPECT_EQ(ReadDict(), "cat\r\ndog\r\n\"qi\"\r\n");
  EXPECT_TRUE(WordInDictionary(z, "DOG"));
  EXPECT_TRUE(WordInDictionary(z, "QI"));
}

// An unclosed quote would swallow the appended word into the last item.
TEST_F(DictionaryTest, AppendAfterAnUnclosedQuoteClosesItFirst) {
  for (const std::string file : {"cat\r\n\"dog", "cat\r\n\"dog\r\n", "\"a,b"}) {
    SCOPED_TRACE(file);
    WriteDict(file);
    // The expected list is whatever the file gave before the append, plus QI. The test thus holds
    // without spelling out how an open quote is read.
    std::vector<std::string> words = DictionaryWords(z);
    ASSERT_TRUE(AddWordToDic(z, "QI"));
    EXPECT_TRUE(WordInDictionary(z, "QI"));
    words.push_back("QI");
    EXPECT_EQ(DictionaryWords(z), words);
  }
}

TEST_F(DictionaryTest, FailedAppendReportsFalseAndAddsNothing) {
  // The folder does not exist, and opening a file for writing does not create its folder, so the
  // append fails before a byte is written.
  z.DictPath = dir.File("no-such-folder") + "\\dict_eng.txt";
  EXPECT_FALSE(AddWordToDic(z, "QI"));
  EXPECT_FALSE(WordInDictionary(z, "QI"));
  EXPECT_EQ(SizeOfDict(z), 0);
}

// The line runs past the last free page of the disk: its start is written,
// the rest is refused, and the start is cut off again.
TEST_F(DictionaryTest, AppendOnAFullDiskLeavesTheListAsItWas) {
  std::string list;
  while (list.size() < 4093 - 7) list += "\"apple\"\r\n";
  // 454 lines of 9 bytes make 4086, and these 7 bring 4093. The appended line "qi" takes 6 bytes
  // with quotes and line end, so three fit before 4096 and three do not.
  list += "\"fig\"\r\n";
  ASSERT_EQ(list.size(), 4093u);  // three bytes short of a page
  WithSmallDisk(dir.File(""), 64 << 10, [&] {
    WriteDict(list);
    // The list is written before the disk is filled, as it needs its own page first.
    FillDisk(dir.File(""));
    EXPECT_FALSE(AddWordToDic(z, "QI"));
    EXPECT_EQ(ReadDict(), list);
    EXPECT_FALSE(WordInDictionary(z, "QI"));
  });
}

// The stamps are set explicitly, so the cache is trusted between calls and
// only the size or the time can reveal the change.
TEST_F(DictionaryTest, ChangeMadeOutsideTheGameIsSeen) {
  WriteDict("apple\r\n");
  Age(std::chrono::hours(2));
  // Loads the words. If the rewrite below went unnoticed, APPLE would still be found.
  ASSERT_TRUE(WordInDictionary(z, "APPLE"));

  WriteDict("grape\r\n");  // same size
  Age(std::chrono::hours(1));
  EXPECT_FALSE(WordInDictionary(z, "APPLE"));
  EXPECT_TRUE(WordInDictionary(z, "GRAPE"));

  WriteDict("grape\r\nmelon\r\n");
  Age(std::chrono::hours(1));  // same time, other size
  EXPECT_TRUE(WordInDictionary(z, "MELON"));
  EXPECT_EQ(SizeOfDict(z), 2);
}

TEST_F(DictionaryTest, SwitchingDictPathReadsTheOtherFile) {
  WriteDict("apple\r\n");
  Age(std::chrono::hours(1));
  ASSERT_TRUE(WordInDictionary(z, "APPLE"));
  const std::string first = z.DictPath;
  // WriteDict and Age act on DictPath, so the path changes first and the English file stays
  // untouched.
  z.DictPath = dir.File("dict_rus.txt");
  WriteDict(Utf8ToCp1251("кот\r\n"));
  Age(std::chrono::hours(1));
  EXPECT_FALSE(WordInDictionary(z, "APPLE"));
  EXPECT_TRUE(WordInDictionary(z, Utf8ToCp1251("КОТ")));
  // The first file has not changed since it was read, yet the last words read came from the other
  // path. Size and time alone are not enough to tell whose words are in memory.
  z.DictPath = first;
  EXPECT_TRUE(WordInDictionary(z, "APPLE"));
}

TEST_F(DictionaryTest, MissingFileIsEmptyAndReportedOnce) {
  z.DictPath = dir.File("dicts") + "\\dict_eng.txt";
  EXPECT_FALSE(WordInDictionary(z, "APPLE"));
  EXPECT_EQ(SizeOfDict(z), 0);
  EXPECT_TRUE(DictionaryWords(z).empty());
  // Three calls have met the missing file by now, and they share one console line.
  EXPECT_EQ(ConsoleLinesNaming(z.DictPath), 1);

  fs::create_directory(dir.File("dicts"));
  ASSERT_TRUE(AddWordToDic(z, "apple"));
  EXPECT_TRUE(WordInDictionary(z, "APPLE"));

  fs::remove(NativePath(z.DictPath));
  EXPECT_FALSE(WordInDictionary(z, "APPLE"));
  // The file existed in between, so its second disappearance is news and adds one more line to the
  // first.
  EXPECT_EQ(ConsoleLinesNaming(z.DictPath), 2);
}

TEST_F(DictionaryTest, SnapshotOutlivesAChangeOfTheFile) {
  WriteDict("apple\r\n");
  const auto snapshot = DictionarySnapshot(z);
  WriteDict("grape\r\nmelon\r\n");
  // Asking for the size makes the game notice the new file. The reload must put a new list in
  // place and not alter the one the snapshot still holds.
  EXPECT_EQ(SizeOfDict(z), 2);
  EXPECT_EQ(snapshot->words, std::vector<std::string>{"APPLE"});
}

// Reads the real English list from the data folder instead of a temporary one. The size is a lower
// bound, so adding words does not break the test.
TEST(DictionaryData, EnglishListReadsAsWords) {
  RecordingPort port;
  Zarvek z{port, 1};
  z.DictPath = std::string(ZARVEK_DATA_DIR) + "\\dicts\\dict_eng.txt";
  EXPECT_GT(SizeOfDict(z), 10000);
  EXPECT_TRUE(WordInDictionary(z, "HOUSE"));
  EXPECT_TRUE(WordInDictionary(z, "cat"));
}

}  // namespace
}  // namespace zarvek::testing

/*
 * Checks the settings file from both sides: AutoWriteConfigFile turns the fields of the game
 * object z into text lines, and AutoReadConfigFile fills them again and returns notes on what it
 * could not use. The fixture points z.ConfigPath into a temporary folder, where a test either runs
 * the writer or plants raw bytes. Round-trip tests overwrite the fields between writing and
 * reading, since both calls work on the same z and an old value would pass for one read back. Two
 * parameterized suites cover files that are refused as a whole and numbers that are brought into
 * range.
 */
#include "core/storage/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "core/storage/files.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

// The fourteen values of a file, in file order.
struct ConfigValues {
  // ValuesOf and kOdd fill this struct by position, so a member moved among neighbours of its type
  // would swap values without a compile error.
  int language;
  bool sound, tray, update, pcPure, retStars, playerPure;
  int tactic, iq, limit, wordLen, bonus;
  std::string name1, name2;

  bool operator==(const ConfigValues&) const = default;
};

ConfigValues ValuesOf(const Settings& s) {
  return {s.FlagSelLanguage, s.FlagPlaySound,  s.FlagHideToTray,     s.FlagPCUpdateDesk,
          s.FlagPCPureRule,  s.FlagPCRetStars, s.FlagPlayerPureRule, s.PCTactic,
          s.PC_IQ,           s.PointsLimit,    s.WordLenLimit,       s.BonusPoints,
          s.Player1Name,     s.Player2Name};
}

// The reverse of ValuesOf; a new value has to go into both, or the comparisons miss it. The bonus
// marks and the broker's fields lie outside ConfigValues, so tests that care about them set and
// check them one by one.
void SetValues(Settings& s, const ConfigValues& v) {
  s.FlagSelLanguage = v.language;
  s.FlagPlaySound = v.sound;
  s.FlagHideToTray = v.tray;
  s.FlagPCUpdateDesk = v.update;
  s.FlagPCPureRule = v.pcPure;
  s.FlagPCRetStars = v.retStars;
  s.FlagPlayerPureRule = v.playerPure;
  s.PCTactic = v.tactic;
  s.PC_IQ = v.iq;
  s.PointsLimit = v.limit;
  s.WordLenLimit = v.wordLen;
  s.BonusPoints = v.bonus;
  s.Player1Name = v.name1;
  s.Player2Name = v.name2;
}

ConfigValues Defaults() {
  Settings s;
  ApplyDefaultSettings(s);
  // An unusable file has to give English, language 0, so the expected value is fixed here whatever
  // ApplyDefaultSettings does with that field.
  s.FlagSelLanguage = 0;
  return ValuesOf(s);
}

// Every value differs from its default, so a value that is not read back shows.
const ConfigValues kOdd = {1, false, true, true, true, false, true, 1, 37, 250, 4, 42, "Anna", ""};

// A file of the given lines 2..15 under the usual header.
std::string FileOf(std::initializer_list<const char*> lines) {
  std::string bytes = "Don't modify this file !\r\n";
  for (const char* line : lines) bytes += std::string(line) + "\r\n";
  return bytes;
}

class ConfigFileTest : public GameTest {
 protected:
  ConfigFileTest() { z.ConfigPath = dir.File("zarvek.cfg"); }

  void WriteRaw(const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement, so the reader sees
    // the whole text. Binary mode leaves the CRLF pairs as given.
    std::ofstream(z.ConfigPath, std::ios::binary) << bytes;
  }
  // The reader's notes for the console.
  std::vector<std::string> notes;

  TempDir dir;
};

TEST_F(ConfigFileTest, WritesTheTableByteForByteAndReadsEveryValueBack) {
  SetValues(z, kOdd);
  z.FlagBonusMarks = true;
  z.BrokerAdress = "broker.example.net";
  z.BrokerPort = 8883;
  z.BrokerTls = true;
  z.BrokerUser = "ann";
  z.BrokerPassword = "p, w";
  ASSERT_TRUE(AutoWriteConfigFile(z));
  // The fourteen values of the older format, the bonus marks, the broker.
  EXPECT_EQ(ReadWholeFile(z.ConfigPath),
            FileOf({"1",      "#FALSE#", "#TRUE#", "#TRUE#",
                    "#TRUE#", "#FALSE#", "#TRUE#", "1",
                    "37",     "250",     "4",      "42",
                    "Anna",   "",        "#TRUE#", "broker.example.net",
                    "8883",   "#TRUE#",  "ann",    "\"p, w\""}));

  // Without this reset a reader that did nothing would pass the checks below.
  SetValues(z, Defaults());
  z.FlagBonusMarks = false;
  z.BrokerAdress = z.BrokerUser = z.BrokerPassword = "";
  z.BrokerPort = 1;
  z.BrokerTls = false;
  notes = AutoReadConfigFile(z);
  EXPECT_EQ(ValuesOf(z), kOdd);
  EXPECT_TRUE(z.FlagBonusMarks);
  EXPECT_EQ(z.BrokerAdress, "broker.example.net");
  EXPECT_EQ(z.BrokerPort, 8883);
  EXPECT_TRUE(z.BrokerTls);
  EXPECT_EQ(z.BrokerUser, "ann");
  EXPECT_EQ(z.BrokerPassword, "p, w");
  EXPECT_TRUE(notes.empty());
}

// A broker's port above the 16 bits of the older lines reads back, and the
// lines after it with it (a damaged port loses the TLS, user and password).
TEST_F(ConfigFileTest, ABrokerPortAboveThirtyTwoThousandReadsBack) {
  z.BrokerPort = 44444;
  z.BrokerUser = "ann";
  z.BrokerPassword = "pw";
  ASSERT_TRUE(AutoWriteConfigFile(z));
  z.BrokerPort = 1;
  z.BrokerUser = z.BrokerPassword = "";
  notes = AutoReadConfigFile(z);
  EXPECT_EQ(z.BrokerPort, 44444);
  EXPECT_EQ(z.BrokerUser, "ann");
  EXPECT_EQ(z.BrokerPassword, "pw");
  EXPECT_TRUE(notes.empty());
}

// Files of the older format end after line 15; a damaged later line loses
// only itself.
TEST_F(ConfigFileTest, LaterLinesMissingOrDamagedTakeTheirDefaultsAndKeepTheRest) {
  struct Case {
    const char* what;
    const char* line16;  // nullptr: the file ends after line 15
    bool marks;
    std::size_t notes;
  };
  const Case cases[] = {
      {"an older file", nullptr, false, 0},
      {"marks on", "#TRUE#", true, 0},
      {"marks off", "#FALSE#", false, 0},
      {"a damaged line 16", "#TRU#", false, 1},
  };
  for (const Case& c : cases) {
    std::string bytes = FileOf({"1", "#FALSE#", "#TRUE#", "#TRUE#", "#TRUE#", "#FALSE#", "#TRUE#",
                                "1", "37", "250", "4", "42", "Anna", ""});
    if (c.line16) bytes += std::string(c.line16) + "\r\n";
    WriteRaw(bytes);
    SetValues(z, Defaults());
    z.FlagBonusMarks = !c.marks;
    notes = AutoReadConfigFile(z);
    EXPECT_EQ(ValuesOf(z), kOdd) << c.what;
    EXPECT_EQ(z.FlagBonusMarks, c.marks) << c.what;
    ASSERT_EQ(notes.size(), c.notes) << c.what;
    if (c.notes) {
      EXPECT_NE(notes[0].find("line 16"), std::string::npos) << notes[0];
    }
  }
}

TEST_F(ConfigFileTest, HeaderTextIsNotChecked) {
  std::string bytes = FileOf({"0", "#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#", "#FALSE#",
                              "2", "80", "100", "3", "20", "Ann", "Bob"});
  bytes.replace(0, bytes.find('\r'), "anything, even commas");
  WriteRaw(bytes);
  notes = AutoReadConfigFile(z);
  EXPECT_EQ(z.PCTactic, 2);
  EXPECT_EQ(z.Player1Name, "Ann");
  EXPECT_EQ(z.Player2Name, "Bob");
}

TEST_F(ConfigFileTest, NamesThatTheSyntaxWouldSplitSurviveTheRoundTrip) {
  z.Player1Name = "Smith, J";
  z.Player2Name = " lead";
  ASSERT_TRUE(AutoWriteConfigFile(z));
  z.Player1Name = z.Player2Name = "";
  notes = AutoReadConfigFile(z);
  EXPECT_EQ(z.Player1Name, "Smith, J");
  EXPECT_EQ(z.Player2Name, " lead");
}

struct BadFile {
  const char* what;
  std::optional<std::string> bytes;  // nullopt: no file at all
  const char* reason;
};

class ConfigFileBadTest : public ConfigFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ConfigFileBadTest, GivesDefaultsAndEnglishWithOneLineSayingWhy) {
  if (GetParam().bytes) WriteRaw(*GetParam().bytes);
  SetValues(z, kOdd);
  notes = AutoReadConfigFile(z);
  // No half-read file may show through: CutAfterLine9 holds eight good values, and still all
  // fourteen must be the defaults.
  EXPECT_EQ(ValuesOf(z), Defaults());
  const auto lines = notes;
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(z.ConfigPath), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(GetParam().reason), std::string::npos) << lines[0];
}

std::string Cut(std::string bytes, std::size_t lines) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < lines; ++i) pos = bytes.find("\r\n", pos) + 2;
  return bytes.substr(0, pos);
}

// The values of kOdd except for the second name, so the numbers and flags left in a cut copy
// differ from the defaults.
const std::string kGood = FileOf({"1", "#FALSE#", "#TRUE#", "#TRUE#", "#TRUE#", "#FALSE#", "#TRUE#",
                                  "1", "37", "250", "4", "42", "Anna", "Bob"});

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFileBadTest,
    ::testing::Values(BadFile{"Missing", std::nullopt, "is missing"},
                      BadFile{"Empty", "", "is empty"},
                      BadFile{"HeaderOnly", Cut(kGood, 1), "ends before line 2"},
                      BadFile{"CutAfterLine9", Cut(kGood, 9), "ends before line 10"},
                      BadFile{"SecondNameMissing", Cut(kGood, 14), "ends before line 15"},
                      BadFile{"WordForNumber",
                              FileOf({"1", "#FALSE#", "#TRUE#", "#TRUE#", "#TRUE#", "#FALSE#",
                                      "#TRUE#", "1", "abc", "250", "4", "42", "A", "B"}),
                              "damaged at line 10"},
                      BadFile{"BadBoolean",
                              FileOf({"1", "#TRU#", "#TRUE#", "#TRUE#", "#TRUE#", "#FALSE#",
                                      "#TRUE#", "1", "37", "250", "4", "42", "A", "B"}),
                              "damaged at line 3"},
                      BadFile{"NumberBeyondSixteenBits",
                              FileOf({"1", "#FALSE#", "#TRUE#", "#TRUE#", "#TRUE#", "#FALSE#",
                                      "#TRUE#", "1", "37", "70000", "4", "42", "A", "B"}),
                              "damaged at line 11"},
                      BadFile{"UnclosedQuoteInName", Cut(kGood, 14) + "\"Bob",
                              "damaged at line 15"}),
    [](const auto& info) { return std::string(info.param.what); });

struct OutOfRange {
  int line;  // 2..15
  const char* written;
  int ConfigValues::*field;
  int expected;
};

class ConfigFileClampTest : public ConfigFileTest,
                            public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(ConfigFileClampTest, ClampsToTheDialogsRange) {
  // All values here are within range, so the single note expected below can come only from the
  // line that is replaced.
  std::vector<const char*> lines = {"0",      "#TRUE#",  "#FALSE#", "#FALSE#", "#FALSE#",
                                    "#TRUE#", "#FALSE#", "3",       "100",     "0",
                                    "2",      "15",      "Ann",     "Bob"};
  lines[GetParam().line - 2] = GetParam().written;
  std::string bytes = "Don't modify this file !\r\n";
  for (const char* line : lines) bytes += std::string(line) + "\r\n";
  WriteRaw(bytes);
  notes = AutoReadConfigFile(z);
  EXPECT_EQ(ValuesOf(z).*GetParam().field, GetParam().expected);
  EXPECT_EQ(notes.size(), 1u);
}

// A value past an end comes back as that end, so the pairs spell out accepted ranges: iq 1 to 100,
// limit 0 to 600, wordLen 2 to 15, bonus 15 to 50. An end moved in the reader needs its row
// changed here.
INSTANTIATE_TEST_SUITE_P(Cases, ConfigFileClampTest,
                         ::testing::Values(OutOfRange{2, "5", &ConfigValues::language, 2},
                                           OutOfRange{2, "-1", &ConfigValues::language, 0},
                                           OutOfRange{9, "9", &ConfigValues::tactic, 4},
                                           OutOfRange{10, "0", &ConfigValues::iq, 1},
                                           OutOfRange{10, "101", &ConfigValues::iq, 100},
                                           OutOfRange{11, "601", &ConfigValues::limit, 600},
                                           OutOfRange{11, "-5", &ConfigValues::limit, 0},
                                           OutOfRange{12, "1", &ConfigValues::wordLen, 2},
                                           OutOfRange{12, "16", &ConfigValues::wordLen, 15},
                                           OutOfRange{13, "14", &ConfigValues::bonus, 15},
                                           OutOfRange{13, "51", &ConfigValues::bonus, 50}));

// The strongest level is the fifth tactic, kept as the next number in the
// tactic's line; a file holding it reads back with no note.
TEST_F(ConfigFileTest, TheStrongestTacticIsKeptAsTheNextNumber) {
  z.PCTactic = 4;
  ASSERT_TRUE(AutoWriteConfigFile(z));
  const std::optional<std::string> bytes = ReadWholeFile(z.ConfigPath);
  ASSERT_TRUE(bytes);
  std::vector<std::string> lines;
  for (std::size_t from = 0, to; (to = bytes->find("\r\n", from)) != std::string::npos;
       from = to + 2)
    lines.push_back(bytes->substr(from, to - from));
  ASSERT_GT(lines.size(), 8u);
  EXPECT_EQ(lines[8], "4");
  z.PCTactic = 0;
  notes = AutoReadConfigFile(z);
  EXPECT_EQ(z.PCTactic, 4);
  EXPECT_TRUE(notes.empty());
}

TEST_F(ConfigFileTest, LongNamesAreCutToTenCharacters) {
  WriteRaw(FileOf({"0", "#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#TRUE#", "#FALSE#", "3", "100",
                   "0", "2", "15", "Bartholomew", "Bob"}));
  notes = AutoReadConfigFile(z);
  EXPECT_EQ(z.Player1Name, "Bartholome");
  EXPECT_EQ(z.Player2Name, "Bob");
}

// The file keeps the broker's password, so only its owner may read it, even
// when an earlier write left it readable by all.
TEST_F(ConfigFileTest, OnlyTheOwnerMayReadTheWrittenFile) {
  WriteRaw("old");
  // The mode of a new file depends on the process umask, so the readable state is set outright.
  ASSERT_EQ(::chmod(z.ConfigPath.c_str(), 0644), 0);
  z.BrokerPassword = "s3cret";
  ASSERT_TRUE(AutoWriteConfigFile(z));
  struct stat st {};
  ASSERT_EQ(::stat(z.ConfigPath.c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions; 0600 is read and write for the
  // owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ConfigFileTest, FailedWriteReportsFalse) {
  // The folder does not exist, and the writer has to report that instead of creating it.
  z.ConfigPath = dir.File("no-such-folder/zarvek.cfg");
  EXPECT_FALSE(AutoWriteConfigFile(z));
}

}  // namespace
}  // namespace zarvek::testing

/*
 * Loads small help files through LoadHelpText and checks the text it leaves in helpText. The file
 * is read as a list of items, quoted or not, and each item comes out as one line with its own line
 * end. A missing file empties the text and leaves a line on the console.
 */
#include "core/storage/help_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

struct HelpCase {
  const char* what;
  const char* file;
  const char* shown;
};

class HelpFileTest : public GameTest, public ::testing::WithParamInterface<HelpCase> {
 protected:
  TempDir dir;
};

TEST_P(HelpFileTest, EachItemBecomesOneLine) {
  z.HelpPath = dir.File("help.txt");
  // The stream closes at the end of this statement, so the file is complete before LoadHelpText
  // opens it.
  std::ofstream(z.HelpPath, std::ios::binary) << GetParam().file;
  LoadHelpText(z);
  EXPECT_EQ(z.helpText, GetParam().shown);
}

// A comma outside quotes ends an item, so one line of the file can become two; inside quotes it is
// kept, as are leading blanks. A quote still open at the end of the file is accepted and its text
// kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpFileTest,
    ::testing::Values(
        HelpCase{"UnquotedCommaSplitsTheLine", "Rules, scores and stars\r\n",
                 "Rules\r\nscores and stars\r\n"},
        HelpCase{"QuotedCommaStays", "\"Rules, scores and stars\"\r\n",
                 "Rules, scores and stars\r\n"},
        HelpCase{"LeadingBlanksDropped", "   indented\r\n\"  kept inside quotes\"\r\n",
                 "indented\r\n  kept inside quotes\r\n"},
        HelpCase{"EmptyLinesStay", "one\r\n\r\n\"\"\r\ntwo\r\n", "one\r\n\r\n\r\ntwo\r\n"},
        HelpCase{"NoFinalLineEnd", "last", "last\r\n"},
        HelpCase{"QuoteOpenAtTheEnd", "first\r\n\"cut sh", "first\r\ncut sh\r\n"}),
    [](const auto& info) { return std::string(info.param.what); });

using HelpFileMissingTest = GameTest;

TEST_F(HelpFileMissingTest, GivesAnEmptyTextAndAConsoleLineNamingTheFile) {
  TempDir dir;
  // Old text is put in first, to show that a failed load clears it.
  z.helpText = "old text";
  z.HelpPath = dir.File("help_cus.txt");
  LoadHelpText(z);
  EXPECT_EQ(z.helpText, "");
  // ConCurLine is the next free line, so the message is in the one before it.
  EXPECT_EQ(z.ConCurLine, 5);
  EXPECT_NE(z.ConLines[4].find(z.HelpPath), std::string::npos) << z.ConLines[4];
}

TEST_F(HelpFileMissingTest, ShippedEnglishHelpLoads) {
  z.HelpPath = std::string(ZARVEK_DATA_DIR) + "/help/help_eng.txt";
  LoadHelpText(z);
  // A search limited to position 0 is a test for the beginning of the text, so changing the title
  // in the shipped file breaks this.
  EXPECT_EQ(z.helpText.rfind("ZARVEK\r\n", 0), 0u);
  EXPECT_EQ(z.helpText.find('"'), std::string::npos);
}

}  // namespace
}  // namespace zarvek::testing

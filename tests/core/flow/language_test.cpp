/*
 * Switches the game between its languages and checks the captions, file paths and dictionary size
 * that result. The fixture writes small dictionaries and help files to a temporary folder and
 * makes it the current one, because the language routines use relative paths. The two dictionaries
 * differ in size, so DictSize tells which one was read.
 */
#include "core/flow/language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/model/cp1251.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

class LanguageTest : public GameTest {
 protected:
  LanguageTest() {
    dir_ = std::filesystem::path(tmp_.File("."));
    std::filesystem::create_directories(dir_ / "dicts");
    std::filesystem::create_directories(dir_ / "help");
    Write("dicts/dict_eng.txt", "\"cat\"\r\n\"dog\"\r\n\"house\"\r\n\"tree\"\r\n");
    Write("dicts/dict_rus.txt", "\"\xEA\xEE\xF2\"\r\n\"\xE4\xEE\xEC\"\r\n");
    Write("help/help_eng.txt", "\"How to play\"\r\n");
    Write("help/help_rus.txt", "\"\xCA\xE0\xEA\"\r\n");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  // The old folder is restored before tmp_ is destroyed, since Windows does not delete a process's
  // current folder.
  ~LanguageTest() override { std::filesystem::current_path(previous_); }
  void Write(const std::string& name, const std::string& bytes) {
    // Binary mode keeps the line ends as given; text mode on Windows would add a second carriage
    // return.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  TempDir tmp_;
  std::filesystem::path dir_, previous_;
};

TEST_F(LanguageTest, EnglishCaptionsAndPaths) {
  z.PC_IQ = 50;
  InitEngLanguage(z);
  EXPECT_EQ(z.DictPath, "dicts\\dict_eng.txt");
  EXPECT_EQ(z.HelpPath, "help\\help_eng.txt");
  EXPECT_EQ(z.captions[Caption::lblNewGame], "One player");
  EXPECT_EQ(z.captions[Caption::lblExitGame], "Exit from game");
  EXPECT_EQ(z.captions[Caption::btnOK], "OK");
  EXPECT_EQ(z.captions[Caption::mnuPopMenuExit], "Exit from menu");
  EXPECT_EQ(z.captions[Caption::player1], "Player-1");
  EXPECT_EQ(z.StrSet28, "2");  // half of four words
  EXPECT_EQ(z.DictSize, 4);
}

TEST_F(LanguageTest, RussianAndBackRestoresEveryCaption) {
  InitEngLanguage(z);
  // Must be a copy, as z.captions is overwritten by the next call.
  const Captions english = z.captions;
  InitRusLanguage(z);
  EXPECT_EQ(z.DictPath, "dicts\\dict_rus.txt");
  EXPECT_EQ(z.captions[Caption::lblNewGame], Utf8ToCp1251("Один игрок"));
  EXPECT_EQ(z.captions[Caption::btnOK], "\xCE\xCA");
  EXPECT_EQ(z.StrSet28, "2");
  EXPECT_EQ(z.DictSize, 2);
  for (const Caption control : AllNames<Caption, kCaptionCount>()) {
    // The player names and lblIQ1 may read the same in both languages; any other caption left
    // equal was not translated.
    if (control == Caption::player1 || control == Caption::player2 || control == Caption::lblIQ1) {
      continue;
    }
    EXPECT_NE(z.captions[control], english[control]) << CaptionName(control);
  }
  InitEngLanguage(z);
  EXPECT_EQ(z.captions, english);
}

// Language 2 leaves the texts of the language loaded before it, so English must be set first.
TEST_F(LanguageTest, CustomChangesOnlyThePaths) {
  InitEngLanguage(z);
  const auto captions = z.captions;
  z.FlagSelLanguage = 2;
  InitLanguage(z);
  EXPECT_EQ(z.DictPath, "dict_cus.txt");
  EXPECT_EQ(z.HelpPath, "help\\help_cus.txt");
  EXPECT_EQ(z.captions, captions);
  EXPECT_EQ(z.StrYourMove, "Your move, ");
}

}  // namespace
}  // namespace zarvek::testing

/*
 * Checks starting and closing the program as a whole, against real files in a temporary folder.
 * The fixture lays out the data folders and makes that folder the current one, because the program
 * uses relative paths; the recording port stands in for the screen and keeps the calls made.
 * Form_Initialize has to succeed before Form_Load, and the two unload steps follow in order.
 */
#include "core/flow/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/model/texts.h"
#include "core/zarvek.h"
#include "support/recording_port.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

// Start-up runs in a scratch working folder holding copies of the game's data.
class StartupTest : public ::testing::Test {
 protected:
  StartupTest() {
    dir_ = std::filesystem::path(tmp_.File("."));
    std::filesystem::create_directories(dir_ / "saves");
    std::filesystem::create_directories(dir_ / "dicts");
    std::filesystem::create_directories(dir_ / "help");
    std::ofstream(dir_ / "dicts" / "dict_eng.txt", std::ios::binary) << "\"cat\"\r\n";
    previous_ = std::filesystem::current_path();
    // The current folder belongs to the whole process, so the earlier one is saved first and
    // restored for the tests that follow.
    std::filesystem::current_path(dir_);
  }
  // The destructor body runs before the members are destroyed, so the process has left the folder
  // by the time tmp_ goes.
  ~StartupTest() override { std::filesystem::current_path(previous_); }

  TempDir tmp_;
  std::filesystem::path dir_, previous_;
  RecordingPort port;
  Zarvek z{port, 1};
};

TEST_F(StartupTest, EndsIdleWithBannerAndVersionMessage) {
  ASSERT_TRUE(Form_Initialize(z));
  EXPECT_EQ(z.FlagGameMode, GameMode::None);
  EXPECT_EQ(z.ActivePlayer, 0);
  const std::string rule(55, '`');
  EXPECT_EQ(z.ConLines[4], rule);
  EXPECT_EQ(z.ConLines[5], "Zarvek/Tesselka version 1.2 -beta-");
  EXPECT_EQ(z.ConLines[6], "Started at [12:34:56]::[20.12.2026]");
  EXPECT_EQ(z.ConLines[7], rule);
  EXPECT_EQ(z.lblComment, "zarvek/tesselka version 1.2 -beta-");
  EXPECT_EQ(z.captions[Caption::lblNewGame], "One player");
  EXPECT_EQ(z.ConCommands.size(), 8u);
  EXPECT_EQ(z.soundPaths[0], "sounds\\sound1.wav");
  EXPECT_FALSE(port.quit);
  // The banner precedes the desk's version message, which precedes the language.
  const auto messages = port.Messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.front(), "zarvek/tesselka version 1.2 -beta-");
}

TEST_F(StartupTest, OtherScreenResolutionShowsSmallFontAndEnds) {
  port.dpi = 120;
  EXPECT_FALSE(Form_Initialize(z));
  EXPECT_EQ(port.CallsStartingWith("MessageBox|Programm can work only with small font").size(), 1u);
  EXPECT_TRUE(port.quit);
  // The resolution is checked early: start-up stops before the console commands are registered.
  EXPECT_TRUE(z.ConCommands.empty());
}

TEST_F(StartupTest, UnloadWritesTheConfiguration) {
  ASSERT_TRUE(Form_Initialize(z));
  Form_Load(z, z.ui);
  EXPECT_TRUE(z.trayIconShown);
  z.Player1Name = "Ann";
  Form_QueryUnload(z);
  Form_Unload(z);
  EXPECT_FALSE(z.trayIconShown);
  ASSERT_TRUE(std::filesystem::exists(dir_ / "saves" / "zarvek.cfg"));
  // A second game started in the same folder has only the file to learn the name from, which
  // proves a full round trip.
  RecordingPort port2;
  Zarvek again{port2, 2};
  ASSERT_TRUE(Form_Initialize(again));
  EXPECT_EQ(again.Player1Name, "Ann");
}

}  // namespace
}  // namespace zarvek::testing

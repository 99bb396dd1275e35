// Installed, the help texts come from the installed data folder even when the
// player's folder still holds copies an older release made there; files the
// release does not ship are the player's own.
#include "core/storage/shipped_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/storage/help_file.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

namespace zarvek::testing {
namespace {

class ShippedFilesTest : public GameTest {
 protected:
  ShippedFilesTest() {
    std::filesystem::create_directories(shipped.File("help"));
    std::ofstream(shipped.File("help/help_eng.txt"), std::ios::binary) << "\"New release\"\r\n";
    std::ofstream(folder.File("help/help_eng.txt"), std::ios::binary) << "\"Old copy\"\r\n";
    std::ofstream(folder.File("help/help_cus.txt"), std::ios::binary) << "\"Mine\"\r\n";
  }

  WorkingFolder folder{1, 1};
  TempDir shipped;
};

TEST_F(ShippedFilesTest, ShippedFilesComeFromTheInstalledFolder) {
  z.ShippedFolder = shipped.File("");
  z.HelpPath = "help\\help_eng.txt";
  LoadHelpText(z);
  EXPECT_EQ(z.helpText, "New release\r\n");
  EXPECT_EQ(ShippedOrOwnPath(z.ShippedFolder, "sounds\\sound1.wav"), "sounds/sound1.wav");
}

TEST_F(ShippedFilesTest, FilesTheReleaseLacksAreThePlayersOwn) {
  z.ShippedFolder = shipped.File("");
  z.HelpPath = "help\\help_cus.txt";
  LoadHelpText(z);
  EXPECT_EQ(z.helpText, "Mine\r\n");
}

TEST_F(ShippedFilesTest, WithoutAnInstalledFolderEverythingIsInTheWorkingFolder) {
  z.HelpPath = "help\\help_eng.txt";
  LoadHelpText(z);
  EXPECT_EQ(z.helpText, "Old copy\r\n");
}

}  // namespace
}  // namespace zarvek::testing

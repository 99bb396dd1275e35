// Whatever lies where the game expects one of its files (a folder, a file
// that fails to read, a file of absurd size), each reader answers as for a
// missing or damaged file and the game goes on; nothing is thrown.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/rules/dictionary.h"
#include "core/storage/config_file.h"
#include "core/storage/files.h"
#include "core/storage/help_file.h"
#include "core/storage/save_game.h"
#include "support/full_disk.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

namespace fs = std::filesystem;

// Reading it fails with an I/O error, even for root, as a bad disk would.
constexpr const char* kFailingRead = "/proc/self/mem";

bool ConsoleHas(const Zarvek& z, const std::string& text) {
  for (int i = 1; i < z.ConCurLine; ++i) {
    if (z.ConLines[i].find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(ReadFileStart, FolderAndFailingReadGiveNothing) {
  TempDir dir;
  fs::create_directory(dir.File("folder"));
  EXPECT_EQ(ReadWholeFile(dir.File("folder")), std::nullopt);
  EXPECT_EQ(ReadWholeFile(kFailingRead), std::nullopt);
  EXPECT_EQ(ReadWholeFile(dir.File("missing")), std::nullopt);
}

TEST(ReadFileStart, SaysWhetherTheFileWentOn) {
  TempDir dir;
  std::ofstream(dir.File("f"), std::ios::binary) << "abcdef";
  for (const auto& [limit, bytes, cut] :
       {std::tuple<std::size_t, const char*, bool>{4, "abcd", true},
        {6, "abcdef", false},
        {9, "abcdef", false}}) {
    bool wentOn = !cut;
    EXPECT_EQ(ReadFileStart(dir.File("f"), limit, &wentOn), bytes) << limit;
    EXPECT_EQ(wentOn, cut) << limit;
  }
}

std::vector<std::string> FilesIn(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.File(""))) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A process of this machine that has ended.
pid_t DeadPid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST(ReplaceFileAtomically, LeavesOnlyTheTargetAndRemovesStaleTemporaries) {
  TempDir dir;
  // What writes killed before their rename left: the old fixed name and a
  // unique one.
  std::ofstream(dir.File("save.sav.tmp")) << "stale";
  const std::string dead = "save.sav.tmp-" + std::to_string(DeadPid()) + "-1";
  std::ofstream(dir.File(dead)) << "stale";
  // A write of another copy still at work.
  const std::string running = "save.sav.tmp-" + std::to_string(getppid()) + "-1";
  std::ofstream(dir.File(running)) << "in flight";
  std::ofstream(dir.File("other.tmp")) << "kept";
  ASSERT_TRUE(ReplaceFileAtomically(dir.File("save.sav"), "new"));
  ASSERT_TRUE(ReplaceFileAtomically(dir.File("save.sav"), "newer"));
  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"other.tmp", "save.sav", running}));
  EXPECT_EQ(ReadWholeFile(dir.File("save.sav")), "newer");
}

TEST(ReplaceFileAtomically, FullDiskKeepsTheOldFileAndSaysWhy) {
  TempDir dir;
  WithSmallDisk(dir.File(""), 64 << 10, [&] {
    ASSERT_TRUE(ReplaceFileAtomically(dir.File("save.sav"), "old"));
    FillDisk(dir.File(""));
    std::error_code error;
    EXPECT_FALSE(ReplaceFileAtomically(dir.File("save.sav"), std::string(16 << 10, 'n'), &error));
    EXPECT_EQ(error, std::errc::no_space_on_device) << error.message();
    EXPECT_EQ(ReadWholeFile(dir.File("save.sav")), "old");
    EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"filler", "save.sav"}));
  });
}

// A player who keeps the settings or the save elsewhere links to them: the
// link stays a link, and the file it leads to gets the new bytes.
struct Writer {
  const char* name;
  std::string Zarvek::*path;
  std::function<void(Zarvek&)> write;
};

const Writer kWriters[] = {
    {"Settings", &Zarvek::ConfigPath, [](Zarvek& z) { EXPECT_TRUE(AutoWriteConfigFile(z)); }},
    // A game the reader takes: a save it would refuse is never written.
    {"SavedGame", &Zarvek::SavePath,
     [](Zarvek& z) {
       z.FlagGameMode = GameMode::TwoPlayers;
       z.ActivePlayer = 1;
       SaveGame(z);
     }},
};

enum class Link { Absolute, Relative, Chain, Dangling };

const char* LinkName(Link link) {
  static const char* const kNames[] = {"Absolute", "Relative", "Chain", "Dangling"};
  return kNames[static_cast<int>(link)];
}

class LinkedFileTest : public GameTest,
                       public ::testing::WithParamInterface<std::tuple<Writer, Link>> {};

TEST_P(LinkedFileTest, IsWrittenThroughTheLink) {
  const auto& [writer, link] = GetParam();
  TempDir dir;
  fs::create_directories(dir.File("saves"));
  fs::create_directories(dir.File("elsewhere"));
  const std::string target = dir.File("elsewhere/kept");
  if (link != Link::Dangling) std::ofstream(target) << "old";
  const std::string path = dir.File("saves/file");
  switch (link) {
    case Link::Absolute:
    case Link::Dangling:
      fs::create_symlink(target, path);
      break;
    case Link::Relative:
      fs::create_symlink("../elsewhere/kept", path);
      break;
    case Link::Chain:
      fs::create_symlink(target, dir.File("saves/middle"));
      fs::create_symlink("middle", path);
      break;
  }
  const fs::path linkText = fs::read_symlink(path);
  z.*writer.path = path;
  writer.write(z);
  ASSERT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(fs::read_symlink(path), linkText);
  const auto written = ReadWholeFile(target);
  ASSERT_TRUE(written);
  EXPECT_NE(*written, "old");
  EXPECT_GT(written->size(), 100u);
  // No temporary file is left beside the link or the target.
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir.File(""))) {
    files += entry.path().filename().string().find(".tmp") != std::string::npos;
  }
  EXPECT_EQ(files, 0u);
}

INSTANTIATE_TEST_SUITE_P(Writers, LinkedFileTest,
                         ::testing::Combine(::testing::ValuesIn(kWriters),
                                            ::testing::Values(Link::Absolute, Link::Relative,
                                                              Link::Chain, Link::Dangling)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  LinkName(std::get<1>(info.param));
                         });

TEST(ReplaceFileAtomically, FailureKeepsTheOldFileAndLeavesNoTemporary) {
  TempDir dir;
  fs::create_directory(dir.File("folder"));
  std::ofstream(dir.File("file")) << "x";
  EXPECT_FALSE(ReplaceFileAtomically(dir.File("folder"), "bytes"));     // a folder in the way
  EXPECT_FALSE(ReplaceFileAtomically(dir.File("file/save.sav"), "b"));  // no folder to write in
  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"file", "folder"}));
  EXPECT_TRUE(fs::is_directory(dir.File("folder")));
}

// One reader of outside files: where its path lives, how to run it, and what
// it shows of a file it could not use.
struct Reader {
  const char* name;
  std::string Zarvek::*path;
  std::function<void(Zarvek&)> read;
  std::function<void(const Zarvek&)> refused;
};

const Reader kReaders[] = {
    {"Settings", &Zarvek::ConfigPath,
     [](Zarvek& z) {
       for (const std::string& note : AutoReadConfigFile(z)) z.ConLines[z.ConCurLine++] = note;
     },
     [](const Zarvek& z) {
       EXPECT_EQ(z.PC_IQ, 100);  // the defaults
       EXPECT_TRUE(ConsoleHas(z, "default settings used"));
     }},
    {"Help", &Zarvek::HelpPath, LoadHelpText,
     [](const Zarvek& z) {
       EXPECT_EQ(z.helpText, "");
       EXPECT_TRUE(ConsoleHas(z, "Help file"));
     }},
    {"SavedGame", &Zarvek::SavePath, LoadGame,
     [](const Zarvek& z) {
       EXPECT_EQ(z.FlagGameMode, GameMode::TwoPlayers);  // untouched
       EXPECT_TRUE(ConsoleHas(z, "Game not loaded"));
     }},
    {"Dictionary", &Zarvek::DictPath, [](Zarvek& z) { WordInDictionary(z, "cat"); },
     [](const Zarvek& z) {
       EXPECT_TRUE(ConsoleHas(z, "dictionary") || ConsoleHas(z, "Dictionary"));
     }},
};

enum class Odd { Folder, FailingRead };

class OddFileTest : public GameTest,
                    public ::testing::WithParamInterface<std::tuple<Reader, Odd>> {};

TEST_P(OddFileTest, ReadsAsMissingOrDamaged) {
  const auto& [reader, odd] = GetParam();
  TempDir dir;
  z.FlagGameMode = GameMode::TwoPlayers;
  z.PC_IQ = 37;
  if (odd == Odd::Folder) {
    z.*reader.path = dir.File("odd");
    fs::create_directory(z.*reader.path);
  } else {
    z.*reader.path = kFailingRead;
  }
  ASSERT_NO_THROW(reader.read(z));
  reader.refused(z);
}

INSTANTIATE_TEST_SUITE_P(Readers, OddFileTest,
                         ::testing::Combine(::testing::ValuesIn(kReaders),
                                            ::testing::Values(Odd::Folder, Odd::FailingRead)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Odd::Folder ? "Folder"
                                                                          : "FailingRead");
                         });

// Sparse files: a size far beyond the kind's, without writing it.
class HugeFileTest : public GameTest {
 protected:
  std::string Huge(std::uintmax_t bytes) {
    const std::string path = dir.File("huge");
    std::ofstream(path, std::ios::binary) << "x";
    fs::resize_file(path, bytes);
    return path;
  }
  TempDir dir;
};

TEST_F(HugeFileTest, SettingsOfMegabytesAreRefused) {
  z.ConfigPath = Huge(1 << 20);
  const auto notes = AutoReadConfigFile(z);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("too large; default settings used"), std::string::npos) << notes[0];
}

TEST_F(HugeFileTest, HelpIsCutToItsFirst256Kilobytes) {
  z.HelpPath = Huge(20 << 20);
  LoadHelpText(z);
  EXPECT_LE(z.helpText.size(), (256u << 10) + 2);
  EXPECT_TRUE(ConsoleHas(z, "cut"));
}

TEST_F(HugeFileTest, SavedGameBeyondAnyGameIsRefused) {
  z.FlagGameMode = GameMode::TwoPlayers;
  z.SavePath = Huge((256u << 20) + 1);
  LoadGame(z);
  EXPECT_EQ(z.FlagGameMode, GameMode::TwoPlayers);
  EXPECT_TRUE(ConsoleHas(z, "too large"));
}

TEST_F(HugeFileTest, DictionaryBeyondAnyLanguageIsEmpty) {
  z.DictPath = Huge((256u << 20) + 1);
  EXPECT_EQ(SizeOfDict(z), 0);
  EXPECT_TRUE(ConsoleHas(z, "too large"));
}

}  // namespace
}  // namespace zarvek::testing

// Where the game runs and what an upgrade does to the player's folder: fake
// releases laid out as `cmake --install` lays them out (the program's folder
// with share/games/zarvek/ beside it), a player's folder and an unrelated working
// folder.
#include "shell/platform/data_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/rules/dictionary.h"
#include "core/storage/files.h"
#include "support/full_disk.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

namespace fs = std::filesystem;
using shell::ChooseGameFolders;
using shell::GameFolders;
using shell::PrepareGameFolder;

std::string Words(std::initializer_list<const char*> words) {
  std::string bytes;
  for (const char* w : words) bytes += std::string("\"") + w + "\"\r\n";
  return bytes;
}

void Write(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const std::string& path) {
  return ReadWholeFile(path).value_or("<missing>");
}

class DataFolderTest : public GameTest {
 protected:
  // A release whose English list holds `english`; returns its program folder.
  QString Release(const std::string& name, const std::string& english) {
    const std::string share = root.File(name + "/" ZARVEK_RELATIVE_DATADIR);
    Write(share + "/dicts/dict_eng.txt", english);
    Write(share + "/dicts/dict_rus.txt", "\"\xEA\xEE\xF2\"\r\n");
    Write(share + "/help/help_eng.txt", "\"Help\"\r\n");
    fs::create_directories(root.File(name + "/bin"));
    return QString::fromStdString(root.File(name + "/bin"));
  }
  GameFolders Installed(const QString& program) {
    QString error;
    const auto folders = ChooseGameFolders(program, work, user, &error);
    EXPECT_TRUE(folders) << error.toStdString();
    return folders.value_or(GameFolders{});
  }
  void Start(const QString& program) {
    StartWithNotes(program);
    EXPECT_TRUE(notes.isEmpty()) << notes.join('\n').toStdString();
  }
  // A start that goes on, perhaps with notes for the player.
  void StartWithNotes(const QString& program) {
    QString error;
    notes.clear();
    ASSERT_TRUE(PrepareGameFolder(Installed(program), &error, &notes)) << error.toStdString();
  }
  std::string Notes() const { return notes.join('\n').toStdString(); }
  // The player adds a word during a game, as the game appends it.
  void PlayerAdds(const std::string& word) {
    z.DictPath = Own("dict_eng.txt");
    ASSERT_TRUE(AddWordToDic(z, word));
  }
  std::string Own(const std::string& name) const {
    return (user + QStringLiteral("/dicts/")).toStdString() + name;
  }

  TempDir root;
  QStringList notes;
  QString user = QString::fromStdString(root.File("user"));
  QString work = QString::fromStdString(root.File("work"));
};

TEST_F(DataFolderTest, InstalledProgramUsesThePlayersFolderWhateverTheWorkingFolderHolds) {
  Write(root.File("work/dicts/dict_eng.txt"), Words({"unrelated"}));
  const QString program = Release("r1", Words({"cat"}));
  const GameFolders folders = Installed(program);
  EXPECT_EQ(folders.game, user);
  EXPECT_EQ(QDir(folders.shipped),
            QDir(QString::fromStdString(root.File("r1/" ZARVEK_RELATIVE_DATADIR))));
}

// Installed with --prefix ~/.local, the shipped data must not be the player's
// folder (~/.local/share/zarvek), or the next install would overwrite the
// player's words.
TEST_F(DataFolderTest, InstallUnderThePlayersOwnPrefixKeepsTheFoldersApart) {
  user = QString::fromStdString(root.File(".local/share/zarvek"));
  const QString program = Release(".local", Words({"cat"}));
  const GameFolders folders = Installed(program);
  EXPECT_NE(QDir(folders.game), QDir(folders.shipped));
  Start(program);
  PlayerAdds("yak");
  Release(".local", Words({"cat"}));  // installed again
  Start(program);
  EXPECT_EQ(Read(root.File(".local/share/zarvek/dicts/dict_eng.txt")), Words({"cat", "yak"}));
}

TEST_F(DataFolderTest, ProgramOutsideAnInstallRunsInTheWorkingFolderWithData) {
  fs::create_directories(root.File("build"));
  const QString program = QString::fromStdString(root.File("build"));
  QString error;
  EXPECT_FALSE(ChooseGameFolders(program, work, user, &error));
  EXPECT_TRUE(error.contains(work)) << error.toStdString();

  Write(root.File("work/dicts/dict_eng.txt"), Words({"cat"}));
  const auto folders = ChooseGameFolders(program, work, user, &error);
  ASSERT_TRUE(folders);
  EXPECT_EQ(folders->game, work);
  EXPECT_TRUE(folders->shipped.isEmpty());
}

TEST_F(DataFolderTest, FirstStartCopiesOnlyTheWordListsAndMakesSaves) {
  Start(Release("r1", Words({"cat", "dog"})));
  EXPECT_EQ(Read(Own("dict_eng.txt")), Words({"cat", "dog"}));
  EXPECT_EQ(Read(Own("dict_rus.txt")), "\"\xEA\xEE\xF2\"\r\n");
  EXPECT_TRUE(fs::is_directory(root.File("user/saves")));
  // Help texts and sounds stay in the installed folder.
  EXPECT_FALSE(fs::exists(root.File("user/help")));
}

TEST_F(DataFolderTest, UpgradeBringsTheNewListAndKeepsThePlayersWords) {
  Start(Release("r1", Words({"cat", "dog"})));
  PlayerAdds("YAK");
  PlayerAdds("zebu");

  // The next release adds "cow" and drops "dog".
  const QString r2 = Release("r2", Words({"cat", "cow"}));
  Start(r2);
  EXPECT_EQ(Read(Own("dict_eng.txt")), Words({"cat", "cow", "yak", "zebu"}));

  // Later starts of the same release leave the player's changes alone, even
  // a hand edit that removed a shipped word.
  PlayerAdds("emu");
  Write(Own("dict_eng.txt"), Words({"cow", "yak", "zebu", "emu"}));
  Start(r2);
  Start(r2);
  EXPECT_EQ(Read(Own("dict_eng.txt")), Words({"cow", "yak", "zebu", "emu"}));
}

// The second release ships the word the player added, the third drops it
// again: it is the player's, and stays.
TEST_F(DataFolderTest, AddedWordOutlivesThreeReleases) {
  Start(Release("r1", Words({"cat", "dog"})));
  PlayerAdds("yak");
  Start(Release("r2", Words({"cat", "dog", "yak"})));
  EXPECT_EQ(Read(Own("dict_eng.txt")), Words({"cat", "dog", "yak"}));
  PlayerAdds("emu");
  Start(Release("r3", Words({"cat"})));
  EXPECT_EQ(Read(Own("dict_eng.txt")), Words({"cat", "yak", "emu"}));
  Start(Release("r4", Words({"cat", "cow"})));
  EXPECT_EQ(Read(Own("dict_eng.txt")), Words({"cat", "cow", "yak", "emu"}));
}

// A start killed at the rename of its merged copy leaves a temporary copy as
// large as the list; the next start removes it, whatever else it does.
TEST_F(DataFolderTest, TemporaryCopiesOfAKilledStartAreRemoved) {
  const QString program = Release("r1", Words({"cat"}));
  Start(program);
  const pid_t killed = fork();
  if (killed == 0) _exit(0);
  waitpid(killed, nullptr, 0);
  const std::string suffix = ".tmp-" + std::to_string(killed) + "-1";
  Write(Own("dict_eng.txt") + suffix, Words({"cat", "half"}));
  Write(Own(".shipped/dict_eng.txt") + suffix, Words({"cat"}));
  Start(program);
  EXPECT_FALSE(fs::exists(Own("dict_eng.txt") + suffix));
  EXPECT_FALSE(fs::exists(Own(".shipped/dict_eng.txt") + suffix));
  EXPECT_EQ(Read(Own("dict_eng.txt")), Words({"cat"}));
}

TEST_F(DataFolderTest, FolderInPlaceOfTheRecordKeepsTheCopyAndSaysSo) {
  Start(Release("r1", Words({"cat", "dog"})));
  PlayerAdds("yak");
  fs::remove(Own(".shipped/dict_eng.txt"));
  fs::create_directories(Own(".shipped/dict_eng.txt"));
  StartWithNotes(Release("r2", Words({"cat", "cow"})));
  EXPECT_NE(Notes().find(".shipped/dict_eng.txt"), std::string::npos) << Notes();
  EXPECT_NE(Notes().find("goes on with it"), std::string::npos) << Notes();
  EXPECT_EQ(Read(Own("dict_eng.txt")), Words({"cat", "dog", "yak"}));
}

// Beyond the dictionary reader's limit the copy is neither read nor merged.
TEST_F(DataFolderTest, CopyBeyondTheSizeLimitIsLeftAsItIs) {
  Start(Release("r1", Words({"cat"})));
  fs::resize_file(Own("dict_eng.txt"), kMaxDictionaryBytes + 1);  // sparse
  StartWithNotes(Release("r2", Words({"cat", "cow"})));
  EXPECT_NE(Notes().find("larger than 256 MB"), std::string::npos) << Notes();
  EXPECT_EQ(fs::file_size(Own("dict_eng.txt")), kMaxDictionaryBytes + 1);
}

// The upgrade runs out of disk: the old copy is whole and the game goes on
// with it; once there is room, the next start upgrades.
TEST_F(DataFolderTest, FullDiskDuringAnUpgradeKeepsTheOldCopy) {
  fs::create_directories(user.toStdString());
  WithSmallDisk(user.toStdString(), 64 << 10, [&] {
    Start(Release("r1", Words({"cat", "dog"})));
    PlayerAdds("yak");
    FillDisk(user.toStdString());
    const QString r2 = Release("r2", Words({"cat", "cow", "owl", "pig"}));
    StartWithNotes(r2);
    EXPECT_NE(Notes().find("No space left on device"), std::string::npos) << Notes();
    EXPECT_EQ(Read(Own("dict_eng.txt")), Words({"cat", "dog", "yak"}));
    fs::remove(user.toStdString() + "/filler");
    Start(r2);
    EXPECT_EQ(Read(Own("dict_eng.txt")), Words({"cat", "cow", "owl", "pig", "yak"}));
  });
}

TEST_F(DataFolderTest, FullDiskAtTheFirstStartSaysSo) {
  fs::create_directories(user.toStdString());
  WithSmallDisk(user.toStdString(), 64 << 10, [&] {
    const QString program = Release("r1", std::string(80 << 10, 'a'));
    QString error;
    EXPECT_FALSE(PrepareGameFolder(Installed(program), &error, &notes));
    EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
  });
}

TEST_F(DataFolderTest, CopyFromAnOlderLayoutKeepsEveryWordOutsideTheNewList) {
  // An older program copied the list without recording where it came from.
  Write(Own("dict_eng.txt"), Words({"cat", "dog", "yak"}));
  Start(Release("r2", Words({"cat", "cow"})));
  EXPECT_EQ(Read(Own("dict_eng.txt")), Words({"cat", "cow", "dog", "yak"}));
}

TEST_F(DataFolderTest, UnreadableCopyIsReportedAndLeftAlone) {
  const QString program = Release("r1", Words({"cat"}));
  fs::create_directories(Own("dict_eng.txt"));  // a folder where the list should be
  QString error;
  EXPECT_FALSE(PrepareGameFolder(Installed(program), &error, &notes));
  EXPECT_TRUE(error.contains(QStringLiteral("dict_eng.txt"))) << error.toStdString();
  EXPECT_TRUE(fs::is_directory(Own("dict_eng.txt")));
}

// Two first starts at once on a fresh folder both succeed, and the copies
// are whole, with no temporary files left behind.
TEST_F(DataFolderTest, TwoFirstStartsRacingBothSucceed) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "\"w" + std::to_string(i) + "\"\r\n";
  const QString program = Release("r1", big);
  for (int round = 0; round < 10; ++round) {
    fs::remove_all(root.File("user"));
    const GameFolders folders = Installed(program);
    bool ok[2] = {false, false};
    QString errors[2];
    QStringList notes[2];
    std::thread other([&] { ok[1] = PrepareGameFolder(folders, &errors[1], &notes[1]); });
    ok[0] = PrepareGameFolder(folders, &errors[0], &notes[0]);
    other.join();
    EXPECT_TRUE(ok[0] && ok[1]) << errors[0].toStdString() << errors[1].toStdString();
    EXPECT_TRUE(notes[0].isEmpty() && notes[1].isEmpty())
        << notes[0].join('\n').toStdString() << notes[1].join('\n').toStdString();
    EXPECT_EQ(Read(Own("dict_eng.txt")), big);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(root.File("user/dicts"))) {
      files += entry.is_regular_file();
    }
    EXPECT_EQ(files, 2) << "round " << round;
  }
}

}  // namespace
}  // namespace zarvek::testing

// One copy per game folder: a second start asks the first to come to the
// front; other folders run their own copy; a crashed copy's lock is taken.
#include "shell/single_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLockFile>
#include <QSignalSpy>
#include <memory>

#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

using shell::SingleInstance;
using Role = SingleInstance::Role;

class SingleInstanceTest : public ::testing::Test {
 protected:
  QString Folder(const std::string& name) const { return QString::fromStdString(dir.File(name)); }
  TempDir dir;
};

TEST_F(SingleInstanceTest, SecondStartRaisesTheFirst) {
  SingleInstance first(Folder("game"));
  ASSERT_EQ(first.Acquire(), Role::First);
  QSignalSpy raised(&first, &SingleInstance::RaiseRequested);

  SingleInstance second(Folder("game"));
  EXPECT_EQ(second.Acquire(), Role::Second);
  EXPECT_TRUE(second.AskFirstToRaise(2000));
  EXPECT_TRUE(raised.wait(2000));
  EXPECT_EQ(raised.count(), 1);
}

TEST_F(SingleInstanceTest, EachFolderHasItsOwnCopy) {
  SingleInstance one(Folder("one"));
  SingleInstance two(Folder("two"));
  EXPECT_EQ(one.Acquire(), Role::First);
  EXPECT_EQ(two.Acquire(), Role::First);
  EXPECT_NE(SingleInstance::ServerName(Folder("one")), SingleInstance::ServerName(Folder("two")));
  // Another spelling of the same folder is the same folder.
  EXPECT_EQ(SingleInstance::ServerName(Folder("one")),
            SingleInstance::ServerName(Folder("two") + QStringLiteral("/../one")));
}

TEST_F(SingleInstanceTest, FolderIsFreeAgainWhenTheFirstEnds) {
  auto first = std::make_unique<SingleInstance>(Folder("game"));
  ASSERT_EQ(first->Acquire(), Role::First);
  first.reset();
  SingleInstance next(Folder("game"));
  EXPECT_EQ(next.Acquire(), Role::First);
}

// A copy that crashed leaves its lock file and its socket behind.
TEST_F(SingleInstanceTest, CrashedCopysLockIsTakenOver) {
  QDir().mkpath(Folder("game/saves"));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    QLockFile lock(Folder("game/saves/zarvek.lock"));
    QLocalServer server;
    const bool held = lock.tryLock(0) && server.listen(SingleInstance::ServerName(Folder("game")));
    _exit(held ? 0 : 1);  // no clean-up, as in a crash
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(QFile::exists(Folder("game/saves/zarvek.lock")));

  SingleInstance next(Folder("game"));
  ASSERT_EQ(next.Acquire(), Role::First);
  QSignalSpy raised(&next, &SingleInstance::RaiseRequested);
  SingleInstance later(Folder("game"));
  EXPECT_EQ(later.Acquire(), Role::Second);
  EXPECT_TRUE(later.AskFirstToRaise(2000));
  EXPECT_TRUE(raised.wait(2000));
}

TEST_F(SingleInstanceTest, SecondStartWithNoAnswerGivesUp) {
  SingleInstance lonely(Folder("nobody"));
  EXPECT_FALSE(lonely.AskFirstToRaise(300));
}

}  // namespace
}  // namespace zarvek::testing

// One copy per game folder: a second start asks the first to come to the
// front; other folders run their own copy; a lock that names no running copy
// is taken over.
#include "shell/platform/single_instance.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <fstream>
#include <functional>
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

// A process of this machine that has ended.
pid_t DeadPid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A copy that holds the folder's lock but never answers (hung, or its
// socket failed); it ends with the test.
class SilentCopy {
 public:
  explicit SilentCopy(const QString& lockPath) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      QLockFile lock(lockPath);
      const char held = lock.tryLock(0) ? 'y' : 'n';
      (void)!write(ready[1], &held, 1);
      pause();
      _exit(0);
    }
    char held = 'n';
    (void)!read(ready[0], &held, 1);
    held_ = held == 'y';
    close(ready[0]);
    close(ready[1]);
  }
  ~SilentCopy() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  bool Held() const { return held_; }

 private:
  pid_t pid_ = -1;
  bool held_ = false;
};

std::string LockNaming(qint64 pid, const QString& program, const QString& host) {
  return std::to_string(pid) + "\n" + program.toStdString() + "\n" + host.toStdString() + "\n";
}

QString ThisProgram() {
  return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

struct LockCase {
  const char* name;
  // Leaves something at the lock's path; may return a copy that must live
  // through the start.
  std::function<std::unique_ptr<SilentCopy>(const QString& lockPath)> lay;
  SingleInstance::Claim::Result result;
  const char* message;  // a part of the player's message when Refused
};

void WriteLock(const QString& path, const std::string& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

const LockCase kLockCases[] = {
    {"Empty",
     [](const QString& p) {
       WriteLock(p, "");
       return nullptr;
     },
     SingleInstance::Claim::Result::Run, ""},
    {"Garbage",
     [](const QString& p) {
       WriteLock(p, "\x01\xFFzz\n\n\x80");
       return nullptr;
     },
     SingleInstance::Claim::Result::Run, ""},
    // Killed while writing: the pid (of a live process) without the rest.
    {"CutShort",
     [](const QString& p) {
       WriteLock(p, std::to_string(getppid()) + "\n");
       return nullptr;
     },
     SingleInstance::Claim::Result::Run, ""},
    {"EmptyFolder",
     [](const QString& p) {
       QDir().mkpath(p);
       return nullptr;
     },
     SingleInstance::Claim::Result::Run, ""},
    {"FolderWithFiles",
     [](const QString& p) {
       QDir().mkpath(p);
       WriteLock(p + QStringLiteral("/keep"), "x");
       return nullptr;
     },
     SingleInstance::Claim::Result::Refused, "folder that is not empty"},
    {"AnotherMachines",
     [](const QString& p) {
       WriteLock(p, LockNaming(getpid(), ThisProgram(), QStringLiteral("elsewhere.invalid")));
       return nullptr;
     },
     SingleInstance::Claim::Result::Run, ""},
    {"DeadProcess",
     [](const QString& p) {
       WriteLock(p, LockNaming(DeadPid(), ThisProgram(), QSysInfo::machineHostName()));
       return nullptr;
     },
     SingleInstance::Claim::Result::Run, ""},
    // The pid lives on in another program.
    {"ReusedPid",
     [](const QString& p) {
       WriteLock(p,
                 LockNaming(getppid(), QStringLiteral("zarvek-gone"), QSysInfo::machineHostName()));
       return nullptr;
     },
     SingleInstance::Claim::Result::Run, ""},
    {"LiveSilentCopy", [](const QString& p) { return std::make_unique<SilentCopy>(p); },
     SingleInstance::Claim::Result::Refused, "does not answer"},
};

class LockFileTest : public SingleInstanceTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockFileTest, StartsUnlessARunningCopyHoldsTheLock) {
  const LockCase& c = GetParam();
  const QString lockPath = Folder("game/saves/zarvek.lock");
  QDir().mkpath(Folder("game/saves"));
  const std::unique_ptr<SilentCopy> holder = c.lay(lockPath);
  if (holder) {
    ASSERT_TRUE(holder->Held());
  }

  SingleInstance start(Folder("game"));
  const SingleInstance::Claim claim = start.ClaimFolder(300);
  ASSERT_EQ(claim.result, c.result) << claim.message.toStdString();
  if (c.result == SingleInstance::Claim::Result::Refused) {
    EXPECT_TRUE(claim.message.contains(QLatin1String(c.message))) << claim.message.toStdString();
    EXPECT_TRUE(claim.message.contains(lockPath)) << claim.message.toStdString();
    return;
  }
  // The lock is this copy's now, and guards the folder as any lock does.
  qint64 pid = 0;
  QString host, program;
  ASSERT_TRUE(QLockFile(lockPath).getLockInfo(&pid, &host, &program));
  EXPECT_EQ(pid, getpid());
  QSignalSpy raised(&start, &SingleInstance::RaiseRequested);
  SingleInstance later(Folder("game"));
  EXPECT_EQ(later.ClaimFolder(2000).result, SingleInstance::Claim::Result::Raised);
  EXPECT_TRUE(raised.wait(2000));
}

INSTANTIATE_TEST_SUITE_P(Cases, LockFileTest, ::testing::ValuesIn(kLockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleInstanceTest, SecondStartWithNoAnswerGivesUp) {
  SingleInstance lonely(Folder("nobody"));
  EXPECT_FALSE(lonely.AskFirstToRaise(300));
}

}  // namespace
}  // namespace zarvek::testing

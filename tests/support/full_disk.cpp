/*
 * Runs test code against a file system that really runs out of space. WithSmallDisk forks; the
 * child enters its own namespaces, mounts the tmpfs, runs the body and reports by exit code, which
 * the parent turns into a pass, a skip or a failure. FillDisk belongs inside the body, because the
 * small disk exists only in the child.
 */
#include "support/full_disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace zarvek::testing {

namespace {

// Must differ from 0 and 1, with which the child reports the body's result.
constexpr int kNoNamespaces = 77;

bool WriteText(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return ok;
}

// This process as root of a user namespace of its own, with a mount
// namespace in which `folder` is a fresh tmpfs.
bool MountSmallDisk(const std::string& folder, std::size_t bytes) {
  // Read before unshare: in the new namespace the ids are unmapped until the maps are written.
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  // The kernel refuses an unprivileged gid_map until setgroups is denied.
  WriteText("/proc/self/setgroups", "deny");
  if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
      !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
    return false;
  }
  const std::string options = "size=" + std::to_string(bytes);
  return ::mount("zarvek-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

}  // namespace

void WithSmallDisk(const std::string& folder, std::size_t bytes,
                   const std::function<void()>& body) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!MountSmallDisk(folder, bytes)) ::_exit(kNoNamespaces);
    body();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == kNoNamespaces) GTEST_SKIP() << "no user namespaces here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the checks that failed are printed above";
}

void FillDisk(const std::string& folder) {
  const std::string path = folder + "/filler";
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  ASSERT_GE(fd, 0);
  const std::string block(4096, 'x');
  // Halving from 4096 down to 1 fills the remainder that a larger block no longer fits.
  for (std::size_t size = block.size(); size > 0; size /= 2) {
    while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
  ::close(fd);
}

}  // namespace zarvek::testing

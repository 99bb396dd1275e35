#include "core/storage/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace zarvek {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunk = 1 << 16;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closing reports the last write errors of some file systems.
  bool Close() {
    // The descriptor is forgotten before closing, so the destructor does not close the number
    // again after it may have been reused.
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// False with errno set on failure.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;  // no progress: the disk is full
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

constexpr const char* kTempMark = ".tmp-";

// Unique within the machine: the process id, and a count within the process.
std::string TempNameFor(const std::string& target) {
  static std::atomic<unsigned> count{0};
  return target + kTempMark + std::to_string(::getpid()) + "-" + std::to_string(++count);
}

// `bytes` as a whole file at `path`, flushed to the disk; `flags` say how it
// is opened. False with errno set on failure.
bool WriteSynced(const std::string& path, int flags, std::string_view bytes,
                 mode_t permissions = 0666) {
  Fd fd(::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, permissions));
  if (fd.get() < 0) return false;
  if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) {
    const int failure = errno;  // the write's error, not the close's
    fd.Close();
    errno = failure;
    return false;
  }
  return fd.Close();
}

fs::path FolderOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The rename itself reaches the disk once the folder's entry is flushed.
void FlushFolderOf(const fs::path& target) {
  Fd fd(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

// The file a chain of symbolic links ends at, which need not exist yet; the
// path itself when it is no link. A loop ends at the last link tried.
fs::path ThroughLinks(fs::path path) {
  std::error_code ec;
  for (int hop = 0; hop < 40 && fs::is_symlink(path, ec); ++hop) {
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) break;
    path = next.is_absolute() ? next : FolderOf(path) / next;
  }
  return path;
}

// The writer of "<target>.tmp-<pid>-<n>" may still be at work: another
// process that runs, or another thread of this one. `suffix` follows ".tmp".
bool WriterMayRun(const std::string& suffix) {
  if (suffix.empty() || suffix[0] != '-') return false;  // the old fixed name
  const pid_t pid = static_cast<pid_t>(std::atoll(suffix.c_str() + 1));
  if (pid <= 0) return false;
  return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

void SweepTemps(const fs::path& target) {
  const std::string prefix = target.filename().string() + ".tmp";
  std::error_code ec;
  fs::directory_iterator it(FolderOf(target), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0 || WriterMayRun(name.substr(prefix.size()))) continue;
    std::error_code ignored;
    if (it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
  }
}

}  // namespace

std::string NativePath(const std::string& path) {
  std::string native = path;
  for (char& c : native) {
    if (c == '\\') c = '/';
  }
  return native;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  return ReadFileStart(path, std::numeric_limits<std::size_t>::max(), nullptr);
}

// Plain stdio: a stream's read error (a folder gives one) would throw from
// the iterator of the C++ streams.
std::optional<std::string> ReadFileStart(const std::string& path, std::size_t limit, bool* cut) {
  if (cut) *cut = false;
  const std::string native = NativePath(path);
  const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(native.c_str(), "rb"));
  if (!in) return std::nullopt;
  std::string bytes;
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(native, ec);
  // The size is only a hint for reserving memory; the loop below decides how much is read.
  if (!ec) bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, limit)));
  std::size_t total = 0;
  while (total < limit) {
    const std::size_t want = std::min(kChunk, limit - total);
    bytes.resize(total + want);
    const std::size_t got = std::fread(bytes.data() + total, 1, want, in.get());
    total += got;
    // A short count means end of file or an error, which ferror tells apart below.
    if (got < want) break;
  }
  // Only reading one byte further shows whether more follows: with a limit of 65536, a file of
  // exactly that size is not cut, one of 65537 is.
  if (total == limit && std::fgetc(in.get()) != EOF && cut) *cut = true;
  if (std::ferror(in.get())) return std::nullopt;
  // Drops the unused tail of the last chunk.
  bytes.resize(total);
  return bytes;
}

std::optional<std::uintmax_t> RegularFileSize(const std::string& path) {
  std::error_code ec;
  const fs::path native = NativePath(path);
  if (!fs::is_regular_file(native, ec)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(native, ec);
  if (ec) return std::nullopt;
  return size;
}

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes, std::error_code* error,
                           bool ownerOnly) {
  // A link stays a link: the file it leads to is the one replaced.
  const fs::path target = ThroughLinks(NativePath(path));
  const std::string temp = TempNameFor(target.string());
  errno = 0;
  if (!WriteSynced(temp, O_CREAT | O_EXCL, bytes, ownerOnly ? 0600 : 0666) ||
      std::rename(temp.c_str(), target.c_str()) != 0) {
    if (error) *error = std::error_code(errno ? errno : EIO, std::generic_category());
    std::remove(temp.c_str());
    return false;
  }
  FlushFolderOf(target);
  SweepTemps(target);
  return true;
}

void RemoveLeftoverTemps(const std::string& path) {
  SweepTemps(ThroughLinks(NativePath(path)));
}

bool RemoveFile(const std::string& path) {
  std::error_code ec;
  fs::remove(NativePath(path), ec);
  return !ec;
}

bool AppendToFile(const std::string& path, const std::string& bytes) {
  const std::string native = NativePath(path);
  std::error_code ec;
  const bool existed = fs::exists(native, ec);
  if (!WriteSynced(native, O_CREAT | O_APPEND, bytes)) return false;
  if (!existed) FlushFolderOf(ThroughLinks(native));
  return true;
}

}  // namespace zarvek

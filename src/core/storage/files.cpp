/*
 * Reads files in chunks up to a limit and replaces them through a temporary file, reporting
 * failure by return value. A replacement runs in a fixed order: write and flush the temporary
 * file, rename it over the target, flush the folder, then clear leftovers. Until the rename
 * succeeds the target is not touched. The public functions pass their paths through NativePath
 * first.
 */
#include "core/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal that interrupts the write before any byte is written is no failure; the same range
    // is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // write may take fewer bytes than asked, so the next pass continues after those already
    // written.
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Unique within the machine: the process id, and a count within the process.
std::string TempNameFor(const std::string& target) {
  static std::atomic<unsigned> count{0};
  // Keeping the target's folder keeps both names on one file system, which rename needs.
  return target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++count);
}

// Writes `bytes` to a new file at `temp`, flushed to the disk.
bool WriteTemp(const std::string& temp, const std::string& bytes) {
  // O_EXCL makes the open fail if the name exists, so no existing file is overwritten.
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.get() < 0) return false;
  const bool ok = WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  // Close comes first so that it runs, and its result counts, even when writing failed.
  return fd.Close() && ok;
}

// The rename itself reaches the disk once the folder's entry is flushed.
void FlushFolderOf(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

// "save.sav.tmp" and "save.sav.tmp-<pid>-<n>" of writes that never reached
// their rename.
void RemoveStaleTemps(const fs::path& target) {
  // The target's own name lacks ".tmp" and so does not match.
  const std::string prefix = target.filename().string() + ".tmp";
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    // A separate error code lets the listing go on when one entry cannot be examined or removed.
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

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
  const fs::path target = NativePath(path);
  const std::string temp = TempNameFor(target.string());
  if (!WriteTemp(temp, bytes) || std::rename(temp.c_str(), target.c_str()) != 0) {
    // Covers a failed write as well as a failed rename.
    std::remove(temp.c_str());
    return false;
  }
  // The new file is already in place, so a failure in either of these steps does not change the
  // result.
  FlushFolderOf(target);
  RemoveStaleTemps(target);
  return true;
}

bool AppendToFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(NativePath(path), std::ios::binary | std::ios::app);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the state is tested lets an error in writing out buffered bytes show in the
  // result.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace zarvek

// Shared by the fuzz targets: a check that stops the run with a message, a
// private scratch folder (the targets run side by side, and the game opens
// its files by relative paths) and a game state as the tests start from.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/model/desk.h"
#include "core/model/texts.h"
#include "core/zarvek.h"
#include "fuzz_port.h"
#include "support/temp_dir.h"

namespace zarvek::fuzz {

[[noreturn]] inline void CheckFailed(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
  std::abort();
}

#define ZARVEK_FUZZ_CHECK(condition) \
  ((condition) ? (void)0 : ::zarvek::fuzz::CheckFailed(#condition, __FILE__, __LINE__))

// A folder of this process's own, made the current folder on first use and
// removed at exit.
inline const testing::TempDir& ScratchFolder() {
  static const testing::TempDir dir;
  static const bool entered = [] {
    std::filesystem::current_path(dir.File(""));
    return true;
  }();
  (void)entered;
  return dir;
}

// A file of the scratch folder holding exactly `bytes`.
inline std::string ScratchFile(const std::string& name, std::string_view bytes) {
  const std::string path = ScratchFolder().File(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ZARVEK_FUZZ_CHECK(out.good());
  return path;
}

inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// English texts and a cleared desk, as after start-up.
struct FuzzGame {
  FuzzGame() {
    ScratchFolder();
    AssignEnglishTexts(z);
    ClearDesk(z);
  }

  FuzzPort port;
  Zarvek z{port, 1};
};

}  // namespace zarvek::fuzz

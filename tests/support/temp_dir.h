// A fresh folder for tests that write files, removed with everything in it
// when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zarvek::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // A path inside the folder, as a string the game's file routines accept.
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // Writes "dict.txt" with one quoted word a line, as the game's word lists
  // are, and returns its path.
  std::string WordListFile(const std::vector<std::string>& words) const;

 private:
  std::filesystem::path path_;
};

}  // namespace zarvek::testing

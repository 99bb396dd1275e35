// A fresh working folder with small dictionaries of both languages, made the
// current folder for the test's lifetime. The language routines open their
// files by relative paths, as the program does beside its data.
#pragma once

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace zarvek::testing {

class WorkingFolder {
 public:
  // `englishWords` and `russianWords` items go into the two dictionaries.
  WorkingFolder(int englishWords, int russianWords);
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  // A path inside the folder.
  std::string File(const std::string& name) const { return dir_.File(name); }

 private:
  TempDir dir_;
  std::filesystem::path previous_;
};

}  // namespace zarvek::testing

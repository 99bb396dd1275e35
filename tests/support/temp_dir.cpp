/*
 * Makes a randomly named folder under the system's temporary path and deletes it with its contents
 * on destruction.
 */
#include "support/temp_dir.h"

#include <fstream>
#include <random>
#include <system_error>

namespace zarvek::testing {

TempDir::TempDir() {
  std::random_device seed;
  std::mt19937_64 rng(seed());
  const auto base = std::filesystem::temp_directory_path();
  // create_directory returns false when the folder already exists, so a taken name leads to
  // another draw.
  do {
    path_ = base / ("zarvek-test-" + std::to_string(rng()));
  } while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports a failed removal without throwing from the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::WordListFile(const std::vector<std::string>& words) const {
  const std::string path = File("dict.txt");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const auto& w : words) out << '"' << w << "\"\r\n";
  return path;
}

}  // namespace zarvek::testing

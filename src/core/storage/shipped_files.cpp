/*
 * Works out a file's path afresh on each call and keeps no state.
 */
#include "core/storage/shipped_files.h"

#include <filesystem>
#include <system_error>

#include "core/storage/files.h"

namespace zarvek {

std::string ShippedOrOwnPath(const std::string& shippedFolder, const std::string& path) {
  const std::string own = NativePath(path);
  if (shippedFolder.empty()) return own;
  const std::filesystem::path shipped = std::filesystem::path(shippedFolder) / own;
  std::error_code ec;
  // With `ec`, a failed check counts as absent and does not throw.
  return std::filesystem::is_regular_file(shipped, ec) ? shipped.string() : own;
}

}  // namespace zarvek

// Whole-file reads and writes for the game's small text files. Paths are
// written as the game names them ("saves\zarvek.cfg") and mapped to the
// platform's separator here.
#pragma once

#include <optional>
#include <string>

namespace zarvek {

std::string NativePath(const std::string& path);
// The file's bytes, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Writes a temporary file beside the target and renames it over the target,
// so a crash or a full disk never leaves half a file. False on any failure,
// in which case the old file is untouched.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);
// Appends bytes, creating the file if it is missing. False on failure.
bool AppendToFile(const std::string& path, const std::string& bytes);

}  // namespace zarvek

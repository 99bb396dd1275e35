// Whole-file reads and writes for the game's small text files. Paths are
// written as the game names them ("saves\zarvek.cfg") and mapped to the
// platform's separator here. Nothing here throws: a folder, a device or a
// read error where a file should be reads as "cannot be read".
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace zarvek {

std::string NativePath(const std::string& path);
// The file's bytes, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// At most `limit` bytes from the start of the file; `*cut` tells whether the
// file went on beyond them. nullopt when it cannot be read.
std::optional<std::string> ReadFileStart(const std::string& path, std::size_t limit, bool* cut);
// The size of a regular file; nullopt for anything else.
std::optional<std::uintmax_t> RegularFileSize(const std::string& path);
// Writes a temporary file of a name no other write uses beside the target,
// flushes it to the disk and renames it over the target, so a crash, a power
// loss or a full disk never leaves half a file. A symbolic link at `path` is
// kept: the file it leads to is replaced. Temporary files that earlier
// writes left behind (killed before their rename) are removed once the
// target is in place. False on any failure, with `error` set when given, in
// which case the old file is untouched. `ownerOnly` makes the new file
// readable by its owner alone, whatever the umask (it may hold a password).
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                           std::error_code* error = nullptr, bool ownerOnly = false);
// Removes the temporary files that writes of `path` killed before their
// rename left behind; those of writers still running stay.
void RemoveLeftoverTemps(const std::string& path);
// Removes a file; a missing one is not an error. False on failure.
bool RemoveFile(const std::string& path);
// Appends bytes, creating the file if it is missing, flushed to the disk.
// False on failure.
bool AppendToFile(const std::string& path, const std::string& bytes);

}  // namespace zarvek

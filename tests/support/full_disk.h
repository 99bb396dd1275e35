// A disk that fills up, for the writers' handling of "No space left on
// device": a small tmpfs mounted in user and mount namespaces of a child
// process, so no privilege is needed and nothing outside the child sees it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace zarvek::testing {

// Runs `body` in a child process in which an empty file system of `bytes`
// bytes is mounted at the existing folder `folder`. The body's EXPECTs are
// printed by the child; the test fails when any failed. Skips the test when
// this machine allows no such namespaces.
void WithSmallDisk(const std::string& folder, std::size_t bytes, const std::function<void()>& body);
// Fills the file system of `folder` to its last byte.
void FillDisk(const std::string& folder);

}  // namespace zarvek::testing

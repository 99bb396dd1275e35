// The kept game's reader on any file: a refusal names a line; a kept game it
// accepts writes back to the same bytes it reads the same.
#include <string>

#include "core/flow/history.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvek;
  using namespace zarvek::fuzz;
  std::string error;
  const auto kept = ParseKeptGame(AsBytes(data, size), &error);
  if (!kept) {
    ZARVEK_FUZZ_CHECK(error.rfind("line ", 0) == 0);
    return 0;
  }
  const std::string written = WriteKeptGame(*kept);
  const auto reread = ParseKeptGame(written, &error);
  ZARVEK_FUZZ_CHECK(reread.has_value());
  ZARVEK_FUZZ_CHECK(WriteKeptGame(*reread) == written);
  return 0;
}

// The saved-game reader on any file: a refusal says why; a game it accepts
// writes back to a file it accepts again, and once loaded into a running
// game is exactly what saving would capture, so nothing read is lost.
#include <string>

#include "core/model/desk.h"
#include "core/storage/save_game.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvek;
  using namespace zarvek::fuzz;
  std::string error;
  const auto game = ParseSavedGame(AsBytes(data, size), &error);
  if (!game) {
    ZARVEK_FUZZ_CHECK(!error.empty());
    return 0;
  }

  // Writing drops what the syntax cannot hold (quotes); after that the
  // file is a fixed point of reading and writing.
  const std::string written = WriteSavedGame(*game);
  const auto reread = ParseSavedGame(written, &error);
  ZARVEK_FUZZ_CHECK(reread.has_value());
  ZARVEK_FUZZ_CHECK(WriteSavedGame(*reread) == written);

  FuzzGame running;
  ApplySavedGame(running.z, *game);
  CreateArrDesk(running.z);
  const SavedGame captured = CaptureSavedGame(running.z, running.z);
  ZARVEK_FUZZ_CHECK(captured == *game);
  const auto reloaded = ParseSavedGame(WriteSavedGame(captured), &error);
  ZARVEK_FUZZ_CHECK(reloaded.has_value());
  return 0;
}

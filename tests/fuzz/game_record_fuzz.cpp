// The game record reader on any file: a refusal names a line and a reason;
// a record it accepts writes back to one it reads the same, and replaying
// it either names the move it cannot play or gives turn starts that are
// games the save slot takes.
#include <string>
#include <variant>

#include "core/flow/game_records.h"
#include "core/storage/gcg.h"
#include "core/storage/save_game.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvek;
  using namespace zarvek::fuzz;
  GcgError error;
  const auto record = ReadGcg(AsBytes(data, size), &error);
  if (!record) {
    ZARVEK_FUZZ_CHECK(!error.why.empty() && error.line > 0);
    return 0;
  }
  const auto reread = ReadGcg(WriteGcg(*record), &error);
  ZARVEK_FUZZ_CHECK(reread.has_value());
  ZARVEK_FUZZ_CHECK(WriteGcg(*reread) == WriteGcg(*record));

  const auto replayed = ReplayRecord(*record);
  if (const auto* fault = std::get_if<GcgError>(&replayed)) {
    ZARVEK_FUZZ_CHECK(!fault->why.empty());
    return 0;
  }
  for (const TurnStart& turn : std::get<std::vector<TurnStart>>(replayed)) {
    std::string why;
    ZARVEK_FUZZ_CHECK(ParseSavedGame(WriteSavedGame(turn.game), &why).has_value());
  }
  return 0;
}

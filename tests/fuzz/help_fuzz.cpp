// The help reader on any file: every item becomes one line of the panel.
#include "core/storage/help_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvek::fuzz;
  FuzzGame game;
  game.z.HelpPath = ScratchFile("help.txt", AsBytes(data, size));
  zarvek::LoadHelpText(game.z);
  const std::string& text = game.z.helpText;
  ZARVEK_FUZZ_CHECK(text.empty() || text.ends_with("\r\n"));
  return 0;
}

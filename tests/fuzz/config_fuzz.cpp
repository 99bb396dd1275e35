// The settings reader on any file: whatever it makes of the file, the
// settings it leaves write out to a file that reads back without a note and
// writes out the same again.
#include <string>
#include <vector>

#include "core/storage/config_file.h"
#include "core/storage/files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvek;
  using namespace zarvek::fuzz;
  FuzzGame game;
  Zarvek& z = game.z;
  z.ConfigPath = ScratchFile("zarvek.cfg", AsBytes(data, size));
  AutoReadConfigFile(z);
  ZARVEK_FUZZ_CHECK(z.FlagSelLanguage >= 0 && z.FlagSelLanguage <= 2);
  ZARVEK_FUZZ_CHECK(z.Player1Name.size() <= 10 && z.Player2Name.size() <= 10);

  ZARVEK_FUZZ_CHECK(AutoWriteConfigFile(z));
  const auto written = ReadWholeFile(z.ConfigPath);
  ZARVEK_FUZZ_CHECK(written.has_value());
  const std::vector<std::string> notes = AutoReadConfigFile(z);
  ZARVEK_FUZZ_CHECK(notes.empty());
  ZARVEK_FUZZ_CHECK(AutoWriteConfigFile(z));
  ZARVEK_FUZZ_CHECK(ReadWholeFile(z.ConfigPath) == written);
  return 0;
}

// The console on any typing: after start-up the console is shown and each
// byte is pressed and released as the key of that code, so "LIST\r" types
// the command and runs it (13 is Enter). The console key, help and Escape
// are among the codes, so the console may close and open again. Its lines,
// input and history stay within their bounds.
#include "core/console/console.h"
#include "core/console/keys.h"
#include "core/flow/startup.h"
#include "fuzz_support.h"

namespace zarvek::fuzz {
namespace {

void CheckConsole(const Zarvek& z) {
  ZARVEK_FUZZ_CHECK(z.ConInput.size() <= kConInputLength);
  ZARVEK_FUZZ_CHECK(z.ConCurLine >= 1 && z.ConCurLine <= kConLines);
  ZARVEK_FUZZ_CHECK(z.ConViewLine >= 1 && z.ConViewLine <= kConLines);
  ZARVEK_FUZZ_CHECK(z.ConHistoryCount >= 1 && z.ConHistoryCount <= kConHistory);
  ZARVEK_FUZZ_CHECK(z.ConHistoryPos >= 1 && z.ConHistoryPos <= kConHistory + 1);
}

}  // namespace
}  // namespace zarvek::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvek;
  using namespace zarvek::fuzz;
  ScratchFolder();
  FuzzPort port;
  Zarvek z(port, 1);
  Form_Initialize(z);
  ShowConsole(z, z.screen());
  for (std::size_t i = 0; i < size; ++i) {
    Form_KeyDown(z, data[i]);
    Form_KeyUp(z, z.ui, data[i]);
    CheckConsole(z);
  }
  return 0;
}

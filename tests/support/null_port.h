// The core's quiet port (no window, no sound, waits that cost nothing,
// dialogs that take their first answer) with the machine's clock. The tools
// use it as it is, so that a measured PCMove is the search and the
// bookkeeping alone; the test and fuzz ports start from it, so that a new
// Port method needs one default, in the quiet port.
#pragma once

#include <chrono>
#include <string>

#include "core/quiet_port.h"

namespace zarvek {

class NullPort : public QuietPort {
 public:
  std::int64_t NowMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  std::string TimeText() override { return "00:00:00"; }
  std::string DateText() override { return "01.01.2000"; }
  int Month() override { return 1; }
  int ScreenDpi() override { return 96; }
};

}  // namespace zarvek

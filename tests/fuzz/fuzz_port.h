// The port of the fuzz targets: no window and no sound, dialogs that take
// their preset answer, and a clock that moves only when the core sleeps or
// yields, so that a run depends on its input alone and a finding replays.
#pragma once

#include <cstdint>
#include <string>

#include "support/null_port.h"

namespace zarvek::fuzz {

class FuzzPort : public NullPort {
 public:
  void SleepMy(int ms) override { now_ += ms > 0 ? ms : 0; }
  void DoEvents() override { ++now_; }
  std::int64_t NowMs() override { return now_; }
  std::string TimeText() override { return "12:00:00"; }

 private:
  std::int64_t now_ = 0;
};

}  // namespace zarvek::fuzz

/*
 * Carries out a scan round's outcomes: the stop, the yield and the redrawn bar.
 */
#include "core/computer/pc_scan.h"

#include "core/computer/search_run.h"

namespace zarvek {

ScanRound::ScanRound(SearchRun& run, std::int64_t fileSize)
    : run_(run),
      inAction_(*run.hooks.inGame),
      ticks_(*run.hooks.ticks),
      ticksShown_(*run.hooks.ticksShown),
      fileSize_(fileSize),
      step_(SampleStep(run.PC_IQ)) {}

bool ScanRound::Stopped() {
  run_.hooks.Stopped();
  return false;
}

void ScanRound::Yield() {
  sinceYield_ = 0;
  run_.hooks.Yield();
}

void ScanRound::DrawBar() {
  // curPos_ counts tried words only; with PC_IQ 25 the step is 4, so 1000 bytes are drawn as 4000.
  run_.hooks.DrawBar(fileSize_, curPos_ * step_);
  ticksShown_ = ticks_;
}

}  // namespace zarvek

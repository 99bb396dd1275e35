/*
 * Lets events run during a scan; the game flag and tick count are held by reference, so changes
 * made meanwhile are seen.
 */
#include "core/computer/pc_scan.h"

#include "core/computer/pc_grad.h"
#include "core/zarvek.h"

namespace zarvek {

ScanRound::ScanRound(Zarvek& z, std::int64_t fileSize)
    : z_(z),
      inAction_(z.FlagGameInAction),
      ticks_(z.GradTicks),
      ticksShown_(z.GradTicksShown),
      fileSize_(fileSize),
      step_(SampleStep(z.PC_IQ)) {}

bool ScanRound::Stopped() {
  z_.ui.ShowStatistic();
  return false;
}

void ScanRound::Yield() {
  sinceYield_ = 0;
  DoEvents(z_);
  z_.steps.TakeExitRequest(z_);
}

void ScanRound::DrawBar() {
  // Scales the tried bytes up: with PC_IQ 25 the step is 4, so 1000 count as 4000.
  ShowGrad(z_, fileSize_, curPos_ * step_, kGradLen);
  ticksShown_ = ticks_;
}

}  // namespace zarvek

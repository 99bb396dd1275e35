#include "core/computer/pc_scan.h"

#include "core/computer/pc_grad.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {
// PC_IQ outside 1..100 (a damaged configuration) must not divide by zero.
int SampleStep(int pcIq) {
  return 100 / std::max(1, pcIq);
}
}  // namespace

ScanRound::ScanRound(Zarvek& z, std::int64_t fileSize)
    : z_(z),
      fileSize_(fileSize),
      minLength_(z.WordLenLimit),
      step_(SampleStep(z.PC_IQ)),
      skip_(static_cast<std::size_t>(std::max(0, step_ - 1))) {}

bool ScanRound::StillInGame() {
  if (z_.FlagGameInAction) return true;
  z_.ui.ShowStatistic();
  return false;
}

void ScanRound::AfterWord(std::size_t length) {
  if (++wordsTried_ % 100 == 0) DoEvents(z_);
  curPos_ += static_cast<std::int64_t>(length) + 2;
  if (z_.GradTicks != z_.GradTicksShown && z_.FlagGameInAction) {
    ShowGrad(z_, fileSize_, curPos_ * step_, kGradLen);
    z_.GradTicksShown = z_.GradTicks;
  }
}

}  // namespace zarvek

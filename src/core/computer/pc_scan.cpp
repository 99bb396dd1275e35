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
}

void ScanRound::DrawBar() {
  ShowGrad(z_, fileSize_, curPos_ * step_, kGradLen);
  ticksShown_ = ticks_;
}

TriedItems SampleItems(const Zarvek& z, std::size_t itemCount,
                       const std::function<std::size_t(std::size_t)>& itemLength) {
  TriedItems tried;
  tried.minLength = z.WordLenLimit;
  tried.pcIq = z.PC_IQ;
  const auto skip = static_cast<std::size_t>(std::max(0, SampleStep(z.PC_IQ) - 1));
  auto acceptable = [&](std::size_t i) {
    const std::size_t length = itemLength(i);
    return static_cast<int>(length) >= z.WordLenLimit && length <= 15;
  };
  std::size_t pos = 0;
  // The check at the top of the round after the last word, if the file went on.
  tried.itemsAfterLast = itemCount > 0;
  while (pos < itemCount) {
    while (pos < itemCount && !acceptable(pos)) ++pos;
    if (pos == itemCount) break;
    tried.index.push_back(static_cast<std::uint32_t>(pos++));
    pos = std::min(itemCount, pos + skip);
    tried.itemsAfterLast = pos < itemCount;
  }
  return tried;
}

}  // namespace zarvek

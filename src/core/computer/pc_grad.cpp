#include "core/computer/pc_grad.h"

#include <cmath>

#include "core/zarvek.h"

namespace zarvek {

void ShowGrad(Zarvek& z, std::int64_t FileSize, std::int64_t CurPos, int GradLen) {
  const double ratio = static_cast<double>(FileSize + 1) / static_cast<double>(CurPos + 1);
  // nearbyint rounds halves to even, as the bar's length always was.
  const double n = std::nearbyint(GradLen / ratio);
  const auto from = static_cast<double>(z.lblComment.size());
  for (double i = from; i <= n; ++i) z.lblComment += '-';
  z.ui.Refresh(View::Progress);
}

void timerGrad_Timer(Zarvek& z) {
  if (z.FlagGameInAction) ++z.GradTicks;
}

}  // namespace zarvek

/*
 * Tells the listener of a change at once, or once when the outermost batch closes.
 */
#include "core/model/position_notice.h"

#include "core/zarvek.h"

namespace zarvek {

void PositionChanged(Zarvek& z) {
  PositionNotice& notice = z.positionNotice;
  if (notice.batchDepth > 0) {
    notice.batchChanged = true;
    return;
  }
  if (notice.listener) notice.listener(z);
}

PositionChangeBatch::PositionChangeBatch(Zarvek& z) : z_(z) {
  ++z_.positionNotice.batchDepth;
}

PositionChangeBatch::~PositionChangeBatch() {
  PositionNotice& notice = z_.positionNotice;
  if (--notice.batchDepth > 0 || !notice.batchChanged) return;
  // Cleared before the notice, so a batch the listener opens starts without an old change.
  notice.batchChanged = false;
  PositionChanged(z_);
}

}  // namespace zarvek

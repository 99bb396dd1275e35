// One notice that the position on the screen changed (a desk cell, a hand
// slot). Whoever follows the game, the network mirror, listens to it rather
// than being called from each routine that lays or takes a tile. The
// changes of one player's action are gathered and told once, when the
// action ends, so that one dropped tile sends one update.
#pragma once

namespace zarvek {

struct Zarvek;

struct PositionNotice {
  void (*listener)(Zarvek&) = nullptr;
  int batchDepth = 0;
  bool batchChanged = false;
};

// A cell or a slot changed: the listener hears it now, or when the
// outermost batch ends.
void PositionChanged(Zarvek& z);

// One player's action (a drop, a double click, a refill of the hands).
class PositionChangeBatch {
 public:
  explicit PositionChangeBatch(Zarvek& z);
  ~PositionChangeBatch();
  PositionChangeBatch(const PositionChangeBatch&) = delete;
  PositionChangeBatch& operator=(const PositionChangeBatch&) = delete;

 private:
  Zarvek& z_;
};

}  // namespace zarvek

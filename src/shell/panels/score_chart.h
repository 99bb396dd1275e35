// Both players' scores after each of their turns, as two lines over the
// turns of the game's whole line of play (what a review steps through).
#pragma once

#include <QWidget>

#include "core/keys/review.h"

namespace zarvek {
struct Zarvek;
}

namespace zarvek::shell {

class ScoreChart : public QWidget {
 public:
  explicit ScoreChart(const Zarvek& z, QWidget* parent = nullptr);
  // Reads the scores anew from the game.
  void Sync();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const Zarvek& z_;
  ScoreLine line_;
};

}  // namespace zarvek::shell

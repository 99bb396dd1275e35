/*
 * Draws both players' scores as two lines in a small window of its own. Sync takes a fresh
 * ScoreLine from the game and asks for a repaint; paintEvent scales that stored line to the
 * window's current size. The names are read from the game at each paint, so the game must outlive
 * the chart.
 */
#include "shell/panels/score_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "core/zarvek.h"
#include "shell/window/shell_context.h"

namespace zarvek::shell {

namespace {

constexpr int kMargin = 36;
const QColor kBackground(28, 36, 30);
const QColor kGrid(70, 86, 74);
const QColor kPlayerColour[2] = {QColor(255, 214, 110), QColor(120, 200, 255)};

QString TitleOf(const Zarvek& z) {
  return z.StrScoresByTurn.empty() ? QStringLiteral("Scores by turn") : FromGame(z.StrScoresByTurn);
}

}  // namespace

ScoreChart::ScoreChart(const Zarvek& z, QWidget* parent) : QWidget(parent, Qt::Tool), z_(z) {
  setObjectName(QStringLiteral("scoreChart"));
  resize(420, 260);
  Sync();
}

void ScoreChart::Sync() {
  line_ = ScoresByTurn(z_, z_);
  setWindowTitle(TitleOf(z_));
  update();
}

void ScoreChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), kBackground);
  const QRectF plot = QRectF(rect()).adjusted(kMargin, 16, -16, -kMargin);
  // Entry 0 is the start, so a list of five scores spans four turns. The longer list sets the
  // scale: beside it, a list of four ends at three quarters of the width.
  const int turns = static_cast<int>(std::max(line_.player1.size(), line_.player2.size())) - 1;
  // Starting at 10 keeps the divisor in at() above zero when nobody has scored. Each list must
  // hold at least one score, for the maximum here and for back() below.
  int top = 10;
  for (const auto* scores : {&line_.player1, &line_.player2}) {
    top = std::max(top, *std::max_element(scores->begin(), scores->end()));
  }
  p.setPen(QPen(kGrid, 1));
  p.drawRect(plot);
  p.setPen(QColor(200, 210, 200));
  p.drawText(QRectF(0, plot.top() - 8, kMargin - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
             QString::number(top));
  p.drawText(QRectF(0, plot.bottom() - 8, kMargin - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("0"));
  const auto at = [&](int turn, int score) {
    const double x = plot.left() + plot.width() * (turns > 0 ? double(turn) / turns : 0.0);
    // Y grows downwards, so the height is taken off the bottom: with top 200, a score of 50 lies a
    // quarter of the way up.
    return QPointF(x, plot.bottom() - plot.height() * score / top);
  };
  const std::string names[2] = {z_.Player1Name, z_.Player2Name};
  const std::vector<int>* lines[2] = {&line_.player1, &line_.player2};
  for (int k = 0; k < 2; ++k) {
    // Each line starts from zero at turn 0, so the loop begins with entry 1.
    QPainterPath path(at(0, 0));
    for (std::size_t t = 1; t < lines[k]->size(); ++t) {
      path.lineTo(at(static_cast<int>(t), (*lines[k])[t]));
    }
    p.setPen(QPen(kPlayerColour[k], 2.5));
    p.drawPath(path);
    p.drawText(QPointF(plot.left() + 8 + k * 150, height() - 12),
               FromGame(names[k]) + QStringLiteral(": ") + QString::number(lines[k]->back()));
  }
}

}  // namespace zarvek::shell

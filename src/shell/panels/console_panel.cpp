/*
 * Paints the console text held by the core and turns a left click on the close picture into the
 * core's hide call. Position and size come from the core too, so Sync has to run after either the
 * text or the placement changes.
 */
#include "shell/panels/console_panel.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "core/console/console.h"
#include "core/zarvek.h"
#include "shell/art/art_util.h"
#include "shell/art/pictures.h"
#include "shell/board/layout.h"
#include "shell/panels/panel_parts.h"

namespace zarvek::shell {

namespace {

using namespace layout;
using namespace panel;

}  // namespace

ConsolePanel::ConsolePanel(const ShellContext& c, QWidget* parent) : QWidget(parent), c_(c) {
  resize(Px(kStripPanelWidth), Px(kStripPanelHeight));
}

QRect ConsolePanel::CloseRect() const {
  // Painting and the click test share this square.
  return QRect(width() - 16, 4, 12, 12);
}

void ConsolePanel::Sync() {
  setGeometry(PxRect(c_.z.ConPanelLeft, c_.z.ConPanelTop, c_.z.ConPanelWidth, c_.z.ConPanelHeight));
  update();
}

void ConsolePanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PanelBackground(p, rect());
  p.drawPixmap(CloseRect().topLeft(), c_.pictures.back2);
  p.setFont(art::GameFont(10, false, true));
  p.setPen(QColor(150, 240, 150));
  const QStringList lines = FromGame(c_.z.txtConsole).split(QLatin1Char('\r'));
  // The maximum keeps a line count of 0 from dividing by zero. With height 64 and 4 lines, a row
  // is 15 high.
  const int rowHeight = (height() - 4) / std::max(1, c_.z.ConVisibleLines);
  for (int row = 0; row < lines.size(); ++row) {
    // The first row is 14 narrower, so it ends 2 pixels short of the close picture.
    const QRect r(6, 2 + row * rowHeight, width() - (row == 0 ? 24 : 10), rowHeight);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, lines[row]);
  }
}

void ConsolePanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && CloseRect().contains(event->position().toPoint())) {
    imgHideConsole_Click(c_.z, c_.z.screen());
  }
}

}  // namespace zarvek::shell

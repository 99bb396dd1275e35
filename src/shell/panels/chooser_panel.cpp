/*
 * Draws the core's letter cells and two lamps, and reports mouse events back to the core by cell
 * index. Position, captions, colours and the highlight are read from the core's state at each use,
 * so Sync has to follow a change for it to show. The panel itself remembers only which cell is
 * pressed.
 */
#include "shell/panels/chooser_panel.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "core/move/chooser.h"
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

ChooserPanel::ChooserPanel(const ShellContext& c, QWidget* parent) : QWidget(parent), c_(c) {
  resize(Px(kStripPanelWidth), Px(kStripPanelHeight));
  // Without tracking, Qt sends moves only while a button is held, and the core would not hear of
  // plain hovering.
  setMouseTracking(true);
  hide();
}

QRect ChooserPanel::CellRect(int j) const {
  const ChooserCell& cell = c_.z.frmSelectLetter.lblSelLetter[j];
  return PxRect(cell.Left, cell.Top, kLabelTwips, kLabelTwips);
}

// Gives the index of the cell under the point, or -1. Cells without a caption are skipped here as
// in painting, so a cell that is not drawn cannot be pressed.
int ChooserPanel::CellAt(QPoint at) const {
  for (int j = 0; j < kChooserCells; ++j) {
    if (!c_.z.frmSelectLetter.lblSelLetter[j].caption.empty() && CellRect(j).contains(at)) return j;
  }
  return -1;
}

void ChooserPanel::Sync() {
  const ChooserState& s = c_.z.frmSelectLetter;
  setGeometry(PxRect(s.Left, s.Top, s.Width, s.Height));
  setVisible(s.Visible);
  update();
}

void ChooserPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PanelBackground(p, rect());
  const ChooserState& s = c_.z.frmSelectLetter;
  p.drawPixmap(width() - 22, 4,
               s.imgLamp1Visible ? c_.pictures.chooserLampOn : c_.pictures.chooserLampOff);
  p.drawPixmap(width() - 12, 4,
               s.imgLamp2Visible ? c_.pictures.chooserLampOn : c_.pictures.chooserLampOff);
  p.setFont(art::GameFont(12, true));
  for (int j = 0; j < kChooserCells; ++j) {
    const ChooserCell& cell = s.lblSelLetter[j];
    if (cell.caption.empty()) continue;
    const QRect r = CellRect(j);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, j == pressed_ ? 60 : 26));
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // The highlight is the core's own index, separate from the press, so one cell can show both.
    if (j == c_.z.chooserHighlight) {
      p.setPen(QPen(QColor(255, 214, 110), 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    p.setPen(ToQColor(cell.foreColor));
    p.drawText(r, Qt::AlignCenter, FromGame(cell.caption));
  }
}

void ChooserPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = CellAt(event->position().toPoint());
  if (pressed_ >= 0) lblSelLetter_MouseDown(c_.z, c_.z, c_.z.ui, pressed_);
}

void ChooserPanel::mouseMoveEvent(QMouseEvent* event) {
  const int j = CellAt(event->position().toPoint());
  if (j >= 0) lblSelLetter_MouseMove(c_.z, c_.z, c_.z.ui, j);
}

void ChooserPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || pressed_ < 0) return;
  // The release goes to the cell that was pressed, wherever the pointer is now: press 3, drag onto
  // 5 and let go, and the core gets down 3, move 5, up 3. The index is cleared first, so that
  // anything the handler sets off finds no cell pressed.
  const int j = pressed_;
  pressed_ = -1;
  lblSelLetter_MouseUp(c_.z, j);
}

}  // namespace zarvek::shell

/*
 * Draws the desk from the cells in the game state and passes mouse, drag and tooltip events to the
 * core by cell index. Painting, hit tests and tooltips share ShownCellRect, so a raised cell
 * reacts where it is seen. A press on a draggable letter waits in `pressedCell_` until the mouse
 * has moved far enough for a drag; other presses on a cell go to the word selection at once.
 */
#include "shell/desk_view.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "core/move/laying.h"
#include "core/move/selection.h"
#include "core/zarvek.h"
#include "shell/art_util.h"
#include "shell/drag.h"
#include "shell/layout.h"
#include "shell/pictures.h"

namespace zarvek::shell {

namespace {

using namespace layout;

// Buttons other than the right one count as the left.
int ButtonOf(Qt::MouseButton button) {
  return button == Qt::RightButton ? kRightButton : kLeftButton;
}

}  // namespace

DeskView::DeskView(const ShellContext& c, WindowActions& window, QWidget* parent)
    : QWidget(parent), c_(c), window_(window) {
  setGeometry(kDesk);
  setAcceptDrops(true);
  setMouseTracking(true);
}

QRect DeskView::ShownCellRect(int index) const {
  const QRect r = CellRect(index);
  return c_.z.Label1[index].selected ? r.translated(0, -Px(kSelectRaiseTwips)) : r;
}

// Cells are 18 pixels wide with gaps of 3 or 4, and a raised cell moves up by 2, so the boxes do
// not overlap and the search order does not matter. A point in a gap gives -1.
int DeskView::CellAt(QPoint at) const {
  for (int i = 0; i < kCells; ++i) {
    if (ShownCellRect(i).contains(at)) return i;
  }
  return -1;
}

void DeskView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, c_.pictures.board);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Unselected cells first, so that raised cells lie over their neighbours.
  for (int i = 0; i < kCells; ++i) {
    if (!c_.z.Label1[i].selected) PaintCell(p, i);
  }
  for (int i = 0; i < kCells; ++i) {
    if (c_.z.Label1[i].selected) PaintCell(p, i);
  }
}

void DeskView::PaintCell(QPainter& p, int index) {
  const Cell& cell = c_.z.Label1[index];
  const QRect r = ShownCellRect(index);
  // A selected cell gets its box even without a letter. The inset of half a pixel puts the 1 pixel
  // pen on whole pixels.
  if (cell.selected) {
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(ToQColor(cell.backColor));
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
  }
  if (cell.caption.empty()) return;
  p.setFont(art::GameFont(cell.IsStar() ? 16 : 13, true));
  const QColor text = ToQColor(cell.foreColor);
  if (cell.selected) {
    p.setPen(text);
    p.drawText(r.adjusted(0, 1, 0, 0), Qt::AlignCenter, FromGame(cell.caption));
  } else {
    art::OutlinedText(p, r.adjusted(0, 1, 0, 0), Qt::AlignCenter, FromGame(cell.caption), text,
                      QColor(16, 8, 2, 230));
  }
}

void DeskView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const int i = CellAt(at);
  pressedCell_ = -1;
  if (i < 0) {
    window_.DragWindow(*event);  // the board picture between the cells
    return;
  }
  const Cell& cell = c_.z.Label1[i];
  if (event->button() == Qt::LeftButton && cell.draggable && !cell.caption.empty()) {
    pressedCell_ = i;  // a drag starts once the mouse moves
    pressAt_ = at;
    return;
  }
  // Draggable letters under the left button never get here. When SelectionStep returns true, the
  // press moves the window instead.
  if (SelectionStep(c_.z, i, ButtonOf(event->button()))) window_.DragWindow(*event);
}

void DeskView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (pressedCell_ >= 0 && (event->buttons() & Qt::LeftButton)) {
    if ((at - pressAt_).manhattanLength() < QApplication::startDragDistance()) return;
    const int from = pressedCell_;
    // Cleared before the drag, which blocks until the drop, so that later moves do not start it
    // again.
    pressedCell_ = -1;
    StartTileDrag(c_, this, DragSource::FromCell(from));
    return;
  }
  const int i = CellAt(at);
  if (i >= 0 && event->buttons() == Qt::NoButton) LetterInfoCell(c_.z, i);
}

void DeskView::mouseReleaseEvent(QMouseEvent*) {
  pressedCell_ = -1;
}

// Qt sends this in place of the second press, so whatever is not a left double click on a cell is
// handled as a press.
void DeskView::mouseDoubleClickEvent(QMouseEvent* event) {
  const int i = CellAt(event->position().toPoint());
  if (i >= 0 && event->button() == Qt::LeftButton) {
    Label1_DblClick(c_.z, i);
  } else {
    mousePressEvent(event);
  }
}

void DeskView::dragEnterEvent(QDragEnterEvent* event) {
  if (OwnTileDrag(*event, this)) event->acceptProposedAction();
}

void DeskView::dragMoveEvent(QDragMoveEvent* event) {
  if (OwnTileDrag(*event, this) && CellAt(event->position().toPoint()) >= 0) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void DeskView::dropEvent(QDropEvent* event) {
  const auto source = OwnTileDrag(*event, this);
  // Looked up again, since nothing is kept from the move events; a drop between the cells lays
  // nothing.
  const int i = CellAt(event->position().toPoint());
  if (!source || i < 0) return;
  event->acceptProposedAction();
  Lay(c_.z, i, *source);
}

bool DeskView::event(QEvent* event) {
  // One widget holds all the cells, so the tip is chosen by position. The box given to showText
  // makes the tip vanish when the mouse leaves the cell.
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int i = CellAt(help->pos());
    if (i >= 0 && !c_.z.cellToolTip[i].empty()) {
      QToolTip::showText(help->globalPos(), FromGame(c_.z.cellToolTip[i]), this, ShownCellRect(i));
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  // Passes the other events on to their handlers; without this call the mouse and drag handlers
  // above would not run.
  return QWidget::event(event);
}

}  // namespace zarvek::shell

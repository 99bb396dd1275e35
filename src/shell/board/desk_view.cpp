/*
 * Draws the desk from the game state and turns mouse events into calls on the game. Nothing about
 * the cells is kept here: each paint reads them afresh, and the view itself remembers just a
 * pressed tile and the last hint it timed. Painting and hit testing share ShownCellRect, so a
 * click finds a raised cell where it is seen. A tile's press is only noted; movement turns it into
 * a drag, which ends in dropEvent.
 */
#include "shell/board/desk_view.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "core/keys/desk_keys.h"
#include "core/keys/hint.h"
#include "core/keys/mark_keys.h"
#include "core/move/laying.h"
#include "core/move/selection.h"
#include "core/zarvek.h"
#include "shell/art/art_util.h"
#include "shell/art/pictures.h"
#include "shell/board/drag.h"
#include "shell/board/layout.h"

namespace zarvek::shell {

namespace {

using namespace layout;

constexpr int kHintShownMs = 4000;

// The bonus kind's mark in the game's language: "2L" .. "3W", "2Б" .. "3С".
const std::string& MarkOf(const LanguageTexts& t, Bonus kind) {
  switch (kind) {
    case Bonus::LetterX2:
      return t.StrMark1;
    case Bonus::LetterX3:
      return t.StrMark2;
    case Bonus::WordX2:
      return t.StrMark3;
    case Bonus::WordX3:
    case Bonus::None:
      break;
  }
  // WordX3 and None both end here, but PaintMarks skips None before it asks.
  return t.StrMark4;
}

// Any button other than the right one counts as the left, the middle one included.
int ButtonOf(Qt::MouseButton button) {
  return button == Qt::RightButton ? kRightButton : kLeftButton;
}

}  // namespace

DeskView::DeskView(const ShellContext& c, WindowActions& window, QWidget* parent)
    : QWidget(parent), c_(c), window_(window) {
  setGeometry(kDesk);
  setAcceptDrops(true);
  // Without tracking, Qt sends move events only while a button is down, and the hover call in
  // mouseMoveEvent would never run.
  setMouseTracking(true);
  hintTimer_.setSingleShot(true);
  hintTimer_.setInterval(kHintShownMs);
  // A review keeps its outlines until the next step.
  connect(&hintTimer_, &QTimer::timeout, this, [this] {
    if (!c_.z.reviewing) HideHint(c_.z, c_.z.ui);
  });
}

QRect DeskView::ShownCellRect(int index) const {
  const QRect r = CellRect(index);
  return c_.z.Label1[index].selected ? r.translated(0, -Px(kSelectRaiseTwips)) : r;
}

// Where a raised cell overlaps another, the lowest index wins.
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
  if (c_.z.FlagBonusMarks) PaintMarks(p);
  // Unselected cells first, so that raised cells lie over their neighbours.
  for (int i = 0; i < kCells; ++i) {
    if (!c_.z.Label1[i].selected) PaintCell(p, i);
  }
  for (int i = 0; i < kCells; ++i) {
    if (c_.z.Label1[i].selected) PaintCell(p, i);
  }
  // The outlines come after all the cells so that no tile covers them, and the cursor comes last
  // so that it stays visible over the others.
  PaintPlayedWord(p);
  PaintHint(p);
  PaintMarkSpan(p);
  PaintCursor(p);
}

// In a review, the word played from this turn: a pale blue outline beside
// the gold one of the best word.
void DeskView::PaintPlayedWord(QPainter& p) {
  if (!c_.z.reviewing) return;
  p.setBrush(Qt::NoBrush);
  for (const int i : c_.z.reviewPlayedCells) {
    // This outline lies 3.5 pixels out and the hint's 1.5, so a cell that belongs to both words
    // shows both.
    const QRectF r = QRectF(ShownCellRect(i)).adjusted(-3.5, -3.5, 3.5, 3.5);
    // The wide dark stroke goes down first and leaves a rim around the thinner bright one.
    p.setPen(QPen(QColor(0, 0, 0, 150), 3.5));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(QColor(120, 200, 255), 2, Qt::DashLine));
    p.drawRoundedRect(r, 4, 4);
  }
}

// The hint's cells: a bright gold outline, for a few seconds.
void DeskView::PaintHint(QPainter& p) {
  if (c_.z.hintCells.empty()) return;
  // Painting starts the clock: the first paint of a new serial gives the hint its full time, and
  // repaints of the same hint do not prolong it.
  if (shownHint_ != c_.z.hintSerial) {
    shownHint_ = c_.z.hintSerial;
    hintTimer_.start();
  }
  p.setBrush(Qt::NoBrush);
  for (const int i : c_.z.hintCells) {
    const QRectF r = QRectF(ShownCellRect(i)).adjusted(-1.5, -1.5, 1.5, 1.5);
    p.setPen(QPen(QColor(0, 0, 0, 150), 3.5));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(QColor(255, 214, 110), 2));
    p.drawRoundedRect(r, 3, 3);
  }
}

// The span Return will mark, while Shift+arrows resize it: one band in the
// cursor's colour around its cells.
void DeskView::PaintMarkSpan(QPainter& p) {
  const std::vector<int> cells = MarkSpanCells(c_.z);
  if (cells.empty()) return;
  // Joining just the first and last rectangles relies on the list running from one end of the span
  // to the other.
  const QRectF r = QRectF(ShownCellRect(cells.front()))
                       .united(QRectF(ShownCellRect(cells.back())))
                       .adjusted(-4, -4, 4, 4);
  p.setBrush(QColor(150, 240, 255, 40));
  p.setPen(QPen(QColor(20, 10, 4, 200), 4));
  p.drawRoundedRect(r, 5, 5);
  p.setPen(QPen(QColor(150, 240, 255), 2, Qt::DashLine));
  p.drawRoundedRect(r, 5, 5);
}

// The keyboard's cursor: a frame on its cell with a notch on the side the
// next letter goes to.
void DeskView::PaintCursor(QPainter& p) {
  if (!DeskCursorShown(c_.z)) return;
  const QRectF r = QRectF(ShownCellRect(c_.z.cursorCell)).adjusted(-2, -2, 2, 2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(20, 10, 4, 220), 4));
  p.drawRect(r);
  p.setPen(QPen(QColor(150, 240, 255), 2));
  p.drawRect(r);
  const bool vertical = KeyMoveVertical(c_.z, c_.z);
  // For a horizontal move the tip lies 4 pixels beyond the frame's right edge and the base 5
  // pixels back from it, so the triangle starts 1 pixel inside the frame and is 8 pixels wide at
  // its base. A vertical move does the same at the bottom edge.
  const QPointF tip =
      vertical ? QPointF(r.center().x(), r.bottom() + 4) : QPointF(r.right() + 4, r.center().y());
  const QPointF side = vertical ? QPointF(4, 0) : QPointF(0, 4);
  const QPointF back = vertical ? QPointF(0, -5) : QPointF(-5, 0);
  p.setPen(QPen(QColor(20, 10, 4, 220), 1));
  p.setBrush(QColor(150, 240, 255));
  p.drawPolygon(QPolygonF({tip, tip + back + side, tip + back - side}));
}

// Each free bonus square's kind, in light letters with a dark rim so that
// they read on every colour; drawn at the screen's resolution, not stored.
void DeskView::PaintMarks(QPainter& p) {
  p.setFont(art::GameFont(9, true, true));
  for (int i = 0; i < kCells; ++i) {
    const Bonus kind = BonusAt(c_.z.bonus, i);
    const Cell& cell = c_.z.Label1[i];
    if (kind == Bonus::None || !cell.caption.empty() || cell.selected) continue;
    // Selected cells were skipped above, so the plain CellRect is where the cell is shown.
    art::OutlinedText(p, CellRect(i), Qt::AlignCenter, FromGame(MarkOf(c_.z, kind)),
                      QColor(255, 250, 236), QColor(20, 12, 6, 210));
  }
}

void DeskView::PaintCell(QPainter& p, int index) {
  const Cell& cell = c_.z.Label1[index];
  const QRect r = ShownCellRect(index);
  if (cell.selected) {
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(ToQColor(cell.backColor));
    // The half-pixel inset puts the 1-pixel pen on pixel centres, which keeps the border sharp
    // under antialiasing: for a cell 20 pixels wide at x = 100 the sides run at 100.5 and 119.5.
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
  }
  // Tested after the background, so a selected cell without a letter is still filled.
  if (cell.caption.empty()) return;
  p.setFont(art::GameFont(cell.IsStar() ? 16 : 13, true));
  const QColor text = ToQColor(cell.foreColor);
  // A selected cell has its own plain background; the other letters lie on the board picture and
  // need a rim to be readable.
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
  // Cleared on every press, so an earlier tile cannot be dragged by a press that landed elsewhere.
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
  // Reached by a right press on a tile too. A true result passes the press on to move the window.
  if (SelectionStep(c_.z, i, ButtonOf(event->button()))) window_.DragWindow(*event);
}

void DeskView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (pressedCell_ >= 0 && (event->buttons() & Qt::LeftButton)) {
    if ((at - pressAt_).manhattanLength() < QApplication::startDragDistance()) return;
    const int from = pressedCell_;
    // Forgotten before the drag starts, because StartTileDrag returns only when the drag is over
    // and a later move must not start it again.
    pressedCell_ = -1;
    StartTileDrag(c_, this, DragSource::FromCell(from));
    return;
  }
  const int i = CellAt(at);
  if (i >= 0 && event->buttons() == Qt::NoButton) LetterInfoCell(c_.z, c_.z, c_.z.ui, i);
}

void DeskView::mouseReleaseEvent(QMouseEvent*) {
  pressedCell_ = -1;
}

// Qt sends this in place of the second press, so whatever is not a left double click on a cell is
// handled as an ordinary press; otherwise every second quick click would be lost.
void DeskView::mouseDoubleClickEvent(QMouseEvent* event) {
  const int i = CellAt(event->position().toPoint());
  if (i >= 0 && event->button() == Qt::LeftButton) {
    Label1_DblClick(c_.z, i);
  } else {
    mousePressEvent(event);
  }
}

// Accepted even between the cells, since Qt sends no move events to a widget that refused the
// entry; dragMoveEvent then decides cell by cell.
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
  const int i = CellAt(event->position().toPoint());
  if (!source || i < 0) return;
  event->acceptProposedAction();
  Lay(c_.z, i, *source);
}

bool DeskView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int i = CellAt(help->pos());
    if (i >= 0 && !c_.z.cellToolTip[i].empty()) {
      // Given the cell's rectangle, Qt hides the tip once the mouse leaves that cell.
      QToolTip::showText(help->globalPos(), FromGame(c_.z.cellToolTip[i]), this, ShownCellRect(i));
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace zarvek::shell

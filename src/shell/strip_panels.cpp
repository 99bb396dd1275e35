/*
 * Draws three panels from the game's view state and passes mouse input back to core functions.
 * Each panel's Sync takes its place, and for two of them its visibility, from the state and asks
 * for a repaint; the painting then reads the state again. The letter statistics differ: their
 * captions, hover texts and colours are cached by Rewrite, which has to run when the counts or the
 * language change. Hit tests use the same rectangle functions as the painting, so what is seen and
 * what is clicked agree.
 */
#include "shell/strip_panels.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "core/console/console.h"
#include "core/model/alphabet.h"
#include "core/model/heap.h"
#include "core/move/chooser.h"
#include "core/panels/panels.h"
#include "core/zarvek.h"
#include "shell/art_util.h"
#include "shell/layout.h"
#include "shell/pictures.h"

namespace zarvek::shell {

namespace {

using namespace layout;

constexpr int kLabelTwips = 285;
// In pixels, unlike the label size above: a statistics tile is 14 high.
constexpr qreal kTileHalf = 7;

// Leaves antialiasing switched on for whatever the caller draws next. The half-pixel inset centres
// the one-pixel outline on whole pixels, so it stays sharp and inside the widget.
void PanelBackground(QPainter& p, const QRect& r) {
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(20, 26, 22));
  g.setColorAt(1, QColor(8, 12, 10));
  p.setPen(QPen(QColor(214, 170, 96, 170), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

}  // namespace

ConsolePanel::ConsolePanel(const ShellContext& c, QWidget* parent) : QWidget(parent), c_(c) {
  resize(Px(kStripPanelWidth), Px(kStripPanelHeight));
}

QRect ConsolePanel::CloseRect() const {
  // Measured from the current width, so it follows the size that Sync sets.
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
  // The lower bound of 1 avoids a division by zero when no lines are set. A panel 64 high with 4
  // lines gets rows of 15.
  const int rowHeight = (height() - 4) / std::max(1, c_.z.ConVisibleLines);
  for (int row = 0; row < lines.size(); ++row) {
    // The first row shares its height with the close picture: it ends at width - 18 and the
    // picture starts at width - 16. Later rows run on to width - 4.
    const QRect r(6, 2 + row * rowHeight, width() - (row == 0 ? 24 : 10), rowHeight);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, lines[row]);
  }
}

void ConsolePanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && CloseRect().contains(event->position().toPoint())) {
    imgHideConsole_Click(c_.z);
  }
}

StatisticsPanel::StatisticsPanel(const ShellContext& c, QWidget* parent) : QWidget(parent), c_(c) {
  resize(Px(kStripPanelWidth), Px(kStripPanelHeight));
  hide();
}

// Three rows of eleven. Label 25 is in row 2 with k = 4, so its left is 300 * 4 - 250 = 950 and
// its top 654, in twips. Columns are 300 apart and do not overlap, but the rows are only 214 and
// 240 apart, less than a label's 285.
QRect StatisticsPanel::LabelRect(int i) const {
  const int row = i <= 10 ? 0 : (i <= 21 ? 1 : 2);
  const int k = i - row * 11 + 1;
  const int tops[] = {200, 414, 654};
  return PxRect(300 * k - 250, tops[row], kLabelTwips, kLabelTwips);
}

// Above the top row's last letter, inside the panel's rounded corner.
QRect StatisticsPanel::BackRect() const {
  return QRect(width() - 15, 1, 12, 12);
}

int StatisticsPanel::LabelAt(QPoint at) const {
  // Where two rows overlap the lower index wins, so the shared band belongs to the upper row.
  for (int i = 0; i < kLabels; ++i) {
    if (LabelRect(i).contains(at)) return i;
  }
  return -1;
}

void StatisticsPanel::Rewrite() {
  const bool russian = IsLanguage(c_.z.FlagSelLanguage, Language::Russian);
  const Alphabet* alphabet = BuiltInAlphabet(c_.z.FlagSelLanguage);
  // A language without a built-in alphabet has no count table to take the number from.
  const int n =
      alphabet != nullptr ? static_cast<int>(alphabet->heapCounts.size()) : kCustomChooserKeys;
  for (int i = 0; i < kLabels; ++i) {
    Label& label = labels_[i];
    // Every language but Russian reads HeapEng below, so its index is also held to the English
    // letter count, however many keys the language has.
    if (i >= n || (!russian && i >= static_cast<int>(kEnglishAlphabet.heapCounts.size()))) {
      label.caption.clear();
      label.hover.clear();
      continue;
    }
    const int count = russian ? c_.z.HeapRus[i] : c_.z.HeapEng[i];
    // Index 0 is the star. The rest count up from the byte before the alphabet: index 1 gives 65,
    // a Latin A, or 192, the first Cyrillic capital in code page 1251.
    const std::string letter =
        i == 0 ? std::string("*") : std::string(1, static_cast<char>((russian ? 191 : 64) + i));
    label.caption = FromGame(letter);
    label.hover = FromGame(c_.z.StrInHeap + std::to_string(count));
    // The grey is also a signal: paintEvent compares against this exact colour to leave out the
    // tile, so both places must use the same value.
    label.colour = count <= 0 ? QColor(192, 192, 192) : QColor(255, 255, 255);
  }
  update();
}

// Handles place and visibility only; the letters stay as the last Rewrite left them.
void StatisticsPanel::Sync() {
  move(Px(kStripPanelLeft), Px(c_.z.frmTotalLettersTop));
  setVisible(c_.z.frmTotalLettersVisible);
  update();
}

void StatisticsPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PanelBackground(p, rect());
  p.drawPixmap(BackRect().topLeft(), c_.pictures.back2);
  p.setFont(art::GameFont(12, true));
  for (int i = 0; i < kLabels; ++i) {
    const Label& label = labels_[i];
    if (label.caption.isEmpty()) continue;
    const QRect r = LabelRect(i);
    // The labels of two rows overlap; each letter's tile is only as tall as
    // its row's share. A letter none of which is left has no tile.
    if (label.colour != QColor(192, 192, 192)) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 26));
      const QRectF tile(r.left() + 0.5, r.center().y() + 0.5 - kTileHalf, r.width() - 1,
                        2 * kTileHalf);
      p.drawRoundedRect(tile, 3, 3);
    }
    p.setPen(label.colour);
    p.drawText(r, Qt::AlignCenter, label.caption);
  }
}

void StatisticsPanel::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() != Qt::LeftButton) return;
  const int i = LabelAt(at);
  // A click on any shown letter closes the panel just as the close picture does; empty labels and
  // the gaps do nothing.
  if (BackRect().contains(at) || (i >= 0 && !labels_[i].caption.isEmpty())) HideFrmStatistic(c_.z);
}

// Hover texts belong to single labels, not to the widget, so the tooltip request is answered here.
// Passing the label's rectangle lets Qt drop the tip once the mouse leaves that label.
bool StatisticsPanel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int i = LabelAt(help->pos());
    if (i >= 0 && !labels_[i].hover.isEmpty()) {
      QToolTip::showText(help->globalPos(), labels_[i].hover, this, LabelRect(i));
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

ChooserPanel::ChooserPanel(const ShellContext& c, QWidget* parent) : QWidget(parent), c_(c) {
  resize(Px(kStripPanelWidth), Px(kStripPanelHeight));
  // Without tracking, Qt sends moves only while a button is held, and hovering would not reach
  // lblSelLetter_MouseMove.
  setMouseTracking(true);
  hide();
}

QRect ChooserPanel::CellRect(int j) const {
  const ChooserCell& cell = c_.z.frmSelectLetter.lblSelLetter[j];
  return PxRect(cell.Left, cell.Top, kLabelTwips, kLabelTwips);
}

int ChooserPanel::CellAt(QPoint at) const {
  for (int j = 0; j < kChooserCells; ++j) {
    // A cell without a caption is not drawn and cannot be hit either.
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
    // The highlight is a ring over the tile and under the letter, so a cell can be pressed and
    // highlighted at once.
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
  // Becomes -1 when the press misses every cell, which makes the matching release do nothing.
  pressed_ = CellAt(event->position().toPoint());
  if (pressed_ >= 0) lblSelLetter_MouseDown(c_.z, pressed_);
}

void ChooserPanel::mouseMoveEvent(QMouseEvent* event) {
  const int j = CellAt(event->position().toPoint());
  if (j >= 0) lblSelLetter_MouseMove(c_.z, j);
}

void ChooserPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || pressed_ < 0) return;
  // The release goes to the cell that was pressed, even if the mouse has moved off it. pressed_ is
  // cleared before the call, so a repaint during the handler no longer shows the cell as pressed.
  const int j = pressed_;
  pressed_ = -1;
  lblSelLetter_MouseUp(c_.z, j);
}

}  // namespace zarvek::shell

/*
 * Shows how many of each letter remain, as three rows of eleven labels over a close picture.
 * Rewrite turns the game's counts into a caption, a hover text and a colour per label, and
 * painting, clicks and tooltips then read those stored labels. An empty caption marks a place the
 * current alphabet does not use. Sync takes position and visibility from the game state but leaves
 * the labels alone, so changed counts need Rewrite.
 */
#include "shell/panels/statistics_panel.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "core/model/alphabet.h"
#include "core/model/heap.h"
#include "core/net/net_game.h"
#include "core/panels/panels.h"
#include "core/zarvek.h"
#include "shell/art/art_util.h"
#include "shell/art/pictures.h"
#include "shell/board/layout.h"
#include "shell/panels/panel_parts.h"

namespace zarvek::shell {

namespace {

using namespace layout;
using namespace panel;

constexpr qreal kTileHalf = 7;
}  // namespace

StatisticsPanel::StatisticsPanel(const ShellContext& c, QWidget* parent) : QWidget(parent), c_(c) {
  resize(Px(kStripPanelWidth), Px(kStripPanelHeight));
  hide();
}

// Eleven labels to a row. For i = 12 the row is 1 and k is 2, so the label starts at 350 twips
// across and 414 down.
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

// Where labels overlap the lower index wins, so the upper row takes the point.
int StatisticsPanel::LabelAt(QPoint at) const {
  for (int i = 0; i < kLabels; ++i) {
    if (LabelRect(i).contains(at)) return i;
  }
  return -1;
}

void StatisticsPanel::Rewrite() {
  const bool russian = IsLanguage(c_.z.FlagSelLanguage, Language::Russian);
  const Alphabet* alphabet = BuiltInAlphabet(c_.z.FlagSelLanguage);
  const int n =
      alphabet != nullptr ? static_cast<int>(alphabet->heapCounts.size()) : kCustomChooserKeys;
  for (int i = 0; i < kLabels; ++i) {
    Label& label = labels_[i];
    // Languages other than Russian read HeapEng, so they also stop at the English alphabet's
    // length. Clearing the rest removes letters left by a longer alphabet.
    if (i >= n || (!russian && i >= static_cast<int>(kEnglishAlphabet.heapCounts.size()))) {
      label.caption.clear();
      label.hover.clear();
      continue;
    }
    // A single byte in the game's encoding: i = 1 gives 65, 'A', or 192 in Russian.
    const std::string letter =
        i == 0 ? std::string("*") : std::string(1, static_cast<char>((russian ? 191 : 64) + i));
    const int count =
        (russian ? c_.z.HeapRus[i] : c_.z.HeapEng[i]) + NetHiddenLetters(c_.z, c_.z, letter);
    label.caption = FromGame(letter);
    label.hover = FromGame(c_.z.StrInHeap + std::to_string(count));
    // paintEvent compares with this same grey to leave out the tile, so both places must change
    // together.
    label.colour = count <= 0 ? QColor(192, 192, 192) : QColor(255, 255, 255);
  }
  update();
}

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
    // Needed even after a tile was drawn: its NoPen would leave the letter unpainted.
    p.setPen(label.colour);
    p.drawText(r, Qt::AlignCenter, label.caption);
  }
}

void StatisticsPanel::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() != Qt::LeftButton) return;
  const int i = LabelAt(at);
  if (BackRect().contains(at) || (i >= 0 && !labels_[i].caption.isEmpty()))
    HideFrmStatistic(c_.z, c_.z.screen());
}

bool StatisticsPanel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int i = LabelAt(help->pos());
    if (i >= 0 && !labels_[i].hover.isEmpty()) {
      // The rectangle makes the tip vanish once the pointer leaves the label.
      QToolTip::showText(help->globalPos(), labels_[i].hover, this, LabelRect(i));
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace zarvek::shell

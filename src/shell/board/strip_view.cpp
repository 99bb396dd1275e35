/*
 * Paints the strip from the shared game state and turns mouse and drag events on it into calls to
 * the core. Hands, names, scores and lights are read from `c_.z` at each paint, but the message
 * line shows its own copy of text and colour, so that an animation can keep the old text until the
 * lamps have closed. The mouse handlers find their slot with SlotAt, and `pressed_` carries it
 * from the press to a click or a drag.
 */
#include "shell/board/strip_view.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "core/computer/learn.h"
#include "core/move/laying.h"
#include "core/net/net_game.h"
#include "core/panels/panels.h"
#include "core/zarvek.h"
#include "shell/art/art_util.h"
#include "shell/art/pictures.h"
#include "shell/board/drag.h"
#include "shell/board/layout.h"
#include "shell/window/qt_port.h"

namespace zarvek::shell {

namespace {

using namespace layout;

// Twips that a lamp and the text move in one frame, about 10.7 and 1.3 pixels. Positions are kept
// in twips and rounded only for drawing, so rounding errors do not add up over the steps.
constexpr int kLampStep = 160;
constexpr int kTextStep = 20;
constexpr int kMessageDelayMs = 5;

// The players' rows: name on the left with a light, score on the right with
// the other light.
QRect NameRect(int player) {
  return QRect(16, player == 1 ? 10 : 39, 58, 13);
}
QPoint Light1At(int player) {
  return QPoint(3, player == 1 ? 11 : 40);
}
QPoint Light2At(int player) {
  return QPoint(288, player == 1 ? 15 : 44);
}

}  // namespace

// Comes to x 82, y 64, 195 wide and 10 high: the first lamp ends at 80 and the second starts at
// 279, each with 2 pixels to spare, and the strip's 74 pixels leave 10 below the tiles. Moving
// tiles or lamps in the layout resizes the line.
QRect CommentTextRect() {
  const int left = Px(kLamp1Left + kLampWidth) + 2;
  const int right = Px(kLamp2Left) - 2;
  // Under Player 2's tiles, down to the strip's bottom edge.
  const int top = TileRect(2, 1).bottom() + 1;
  return QRect(left, top, right - left, kStrip.height() - top);
}

QRect ScoreRect(int player) {
  return QRect(298, player == 1 ? 12 : 41, 33, 18);
}

// The first stretch tried is the percentage that should fit, at most 95: a text of 44 pixels with
// its outline, in a width of 33, starts at 75 and goes down by 5 until it measures narrow enough
// or 50 has been tried.
QFont NarrowedToFit(QFont font, const QString& text, int width) {
  const int advance = QFontMetrics(font).horizontalAdvance(text) + 2;  // the outline
  if (advance <= width) return font;
  // Narrower letters rather than smaller ones. Synthesized widths do not
  // scale exactly, so step down until it fits.
  for (int stretch = std::min(95, 100 * width / advance); stretch >= 50; stretch -= 5) {
    font.setStretch(stretch);
    if (QFontMetrics(font).horizontalAdvance(text) + 2 <= width) break;
  }
  return font;
}

QFont CommentFont(const QString& text, int width) {
  // Only a text longer than any the game composes is narrowed.
  return NarrowedToFit(art::GameFont(kCommentPixels, false, true), text, width);
}

QFont ScoreFont(const QString& score) {
  // Both players' score boxes have the same width, so the first one serves for either.
  return NarrowedToFit(art::GameFont(14, true), score, ScoreRect(1).width());
}

StripView::StripView(const ShellContext& c, WindowActions& window, QWidget* parent)
    : QWidget(parent),
      c_(c),
      window_(window),
      lamp1Left_(kLamp1Left),
      lamp2Left_(kLamp2Left),
      commentTop_(kCommentTop) {
  setGeometry(kStrip);
  setAcceptDrops(true);
  // Without tracking, moves arrive only while a button is held, and pointing at a tile would not
  // reach LetterInfoSlot.
  setMouseTracking(true);
  // Qt stacks later siblings on top, so this order puts the console over the chooser and the
  // chooser over the statistics.
  statistics_ = new StatisticsPanel(c_, this);
  chooser_ = new ChooserPanel(c_, this);
  console_ = new ConsolePanel(c_, this);
  shownText_ = c_.z.lblComment;
  shownColour_ = c_.z.lblCommentColor;
}

// Leaves the message line's copy alone: a new text in the game state reaches the screen only
// through SyncComment, SetMessage or AnimateMessage.
void StripView::Sync() {
  console_->Sync();
  statistics_->Sync();
  chooser_->Sync();
  update();
}

void StripView::SyncComment() {
  shownText_ = c_.z.lblComment;
  shownColour_ = c_.z.lblCommentColor;
  update();
}

// One frame: positive steps close the lamps and sink the text, negative ones undo that. repaint()
// draws before it returns; update() would only queue a paint, and frames could merge.
void StripView::MessageStep(int lampTwips, int textTwips) {
  lamp1Left_ += lampTwips;
  lamp2Left_ -= lampTwips;
  commentTop_ += textTwips;
  repaint();
  c_.port.AnimationYield();
  c_.port.SleepMy(kMessageDelayMs);
}

// From rest at 1140 and 4190, `a` is 762 and the loop counts 10 steps. They take the lamps to 2740
// and 2590, just past each other, and the text 200 twips down, where its box lies below the strip.
// The text is swapped there, and as many steps back return everything exactly to its start.
void StripView::AnimateMessage(const std::string& text, Rgb colour) {
  const int start = lamp1Left_;
  // Halves go to the even neighbour, as the line always rounded them.
  const int a = static_cast<int>(std::nearbyint((lamp2Left_ - lamp1Left_) / 4.0));
  int steps = 0;
  // Counted before the first step, since MessageStep moves the lamps. A quarter of the gap in
  // strides of 80 gives as many steps as half the gap in strides of 160, which is each lamp's way.
  for (int i = start; i <= start + a; i += 80) ++steps;
  for (int i = 0; i < steps; ++i) MessageStep(kLampStep, kTextStep);
  shownText_ = text;
  shownColour_ = colour;
  for (int i = 0; i < steps; ++i) MessageStep(-kLampStep, -kTextStep);
}

void StripView::SetMessage(const std::string& text, Rgb colour) {
  shownText_ = text;
  shownColour_ = colour;
  update();
}

// The box that takes clicks, not the one the text is drawn in. At rest it starts at row 63, still
// the last row of Player 2's tiles, so a press has to look for a slot first.
QRect StripView::CommentRect() const {
  return PxRect(kCommentLeft, commentTop_, kCommentWidth, kCommentHeight);
}

// Used for painting and for the click test, so the picture and its active area stay together.
QRect StripView::PointerRect() const {
  return QRect(3, 57, 16, 17);
}

void StripView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.drawPixmap(0, 0, c_.pictures.strip);
  PaintPlayers(p);
  PaintHands(p);
  PaintComment(p);
  if (c_.z.curHelpBtnsVisible) p.drawPixmap(PointerRect().topLeft(), c_.pictures.pointer);
}

void StripView::PaintPlayers(QPainter& p) {
  for (int player = 1; player <= 2; ++player) {
    const bool lit = player == 1 ? c_.z.light1On : c_.z.light2On;
    const QColor colour = ToQColor(player == 1 ? c_.z.player1Color : c_.z.player2Color);
    const QPixmap& light = lit ? c_.pictures.lightOn : c_.pictures.lightOff;
    p.drawPixmap(Light1At(player), light);
    p.drawPixmap(Light2At(player), light);
    const std::string& name = c_.z.captions[player == 1 ? Caption::player1 : Caption::player2];
    p.setFont(art::GameFont(10, true, true));
    art::OutlinedText(p, NameRect(player), Qt::AlignLeft | Qt::AlignVCenter, FromGame(name), colour,
                      QColor(0, 0, 0, 110));
    const QString score = QString::number(player == 1 ? c_.z.ScorePlayer1 : c_.z.ScorePlayer2);
    p.setFont(ScoreFont(score));
    art::OutlinedText(p, ScoreRect(player), Qt::AlignRight | Qt::AlignVCenter, score, colour,
                      QColor(0, 0, 0, 120));
  }
}

// The other player's tile in a network game: its back, darker wood with a
// plain inlay, so the count shows and the letter does not.
void StripView::PaintTileBack(QPainter& p, const QRect& tile) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // A tile 28 pixels wide leaves a back 23 wide, so the rim of the tile drawn before it stays
  // visible.
  const QRectF back = QRectF(tile).adjusted(1.5, 1.5, -3.5, -3.5);
  QLinearGradient wood(back.topLeft(), back.bottomRight());
  wood.setColorAt(0, QColor(150, 98, 50));
  wood.setColorAt(1, QColor(92, 56, 26));
  p.setPen(QPen(QColor(60, 36, 16), 1));
  p.setBrush(wood);
  p.drawRoundedRect(back, 3, 3);
  // A diamond inlay, as on the back of a tile.
  const QPointF c = back.center();
  const qreal r = back.width() / 4;
  const QPointF diamond[] = {
      {c.x(), c.y() - r}, {c.x() + r, c.y()}, {c.x(), c.y() + r}, {c.x() - r, c.y()}};
  p.setPen(QPen(QColor(232, 196, 128, 200), 1.2));
  p.setBrush(QColor(232, 196, 128, 60));
  p.drawPolygon(diamond, 4);
  p.restore();
}

void StripView::PaintHands(QPainter& p) {
  for (int player = 1; player <= 2; ++player) {
    const Hand& hand = HandOf(c_.z, player);
    const bool hidden = NetHidesHand(c_.z, c_.z, player);
    for (int s = 1; s <= kHandSlots; ++s) {
      const HandSlot& slot = hand[s];
      const QRect tile(TileRect(player, s).topLeft(), c_.pictures.tile.size());
      if (slot.tileVisible) p.drawPixmap(tile.topLeft(), c_.pictures.tile);
      // A hidden hand ends here, before letter and value are drawn. A slot without a letter gets
      // no back.
      if (hidden) {
        if (slot.tileVisible && !slot.letter.empty()) PaintTileBack(p, tile);
        continue;
      }
      if (!slot.captionsVisible) continue;
      // Player 1's first slot has one more flag for its letter and one for its value, so either
      // can be missing there while captionsVisible is set.
      const bool first = player == 1 && s == 1;
      if (!slot.letter.empty() && (!first || c_.z.letter1FirstVisible)) {
        p.setFont(art::GameFont(slot.letter == "*" ? 18 : 15, true));
        art::EngravedText(p, LetterRect(player, s), Qt::AlignCenter, FromGame(slot.letter),
                          QColor(58, 36, 16), QColor(255, 255, 255, 160));
      }
      if (!slot.value.empty() && (!first || c_.z.value1FirstVisible)) {
        p.setFont(art::GameFont(7, true));
        p.setPen(QColor(90, 62, 30));
        p.drawText(ValueRect(player, s).adjusted(0, 0, 2, 0), Qt::AlignLeft | Qt::AlignBottom,
                   FromGame(slot.value));
      }
    }
  }
}

void StripView::PaintComment(QPainter& p) {
  p.drawPixmap(PxPoint(lamp1Left_, kLampTop), c_.pictures.lampG);
  p.drawPixmap(PxPoint(lamp2Left_, kLampTop), c_.pictures.lampG);
  // Only the text can be switched off; the lamps are drawn in any case.
  if (!c_.z.lblCommentVisible) return;
  const QString text = FromGame(shownText_);
  // Between the lamps and under the tiles: the line's own box would reach
  // past the strip's bottom edge and up over Player 2's tiles.
  const int sunk = Px(commentTop_ - kCommentTop);
  const QRect line = CommentTextRect().translated(0, sunk);
  p.save();
  p.setClipRect(CommentTextRect().adjusted(-2, 0, 2, 20));  // the sunk text leaves the strip
  p.setFont(CommentFont(text, line.width()));
  art::OutlinedText(p, line, Qt::AlignCenter, text, ToQColor(shownColour_), QColor(0, 0, 0, 140));
  p.restore();
}

// Player 0 means no slot, as players count from 1. Tiles are 28 pixels wide at a pitch of 30, so a
// point in the gap between two belongs to neither.
StripView::Slot StripView::SlotAt(QPoint at) const {
  for (int player = 1; player <= 2; ++player) {
    for (int s = 1; s <= kHandSlots; ++s) {
      if (TileRect(player, s).contains(at)) return {player, s};
    }
  }
  return {};
}

// A press on a slot with a letter is only remembered; the move or release that follows decides
// what it means. Beside the slots only the left button counts, and the window drag takes what the
// pointer and the message line leave.
void StripView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  pressed_ = SlotAt(at);
  pressAt_ = at;
  if (pressed_.player != 0) {
    if (HandOf(c_.z, pressed_.player)[pressed_.slot].letter.empty()) window_.DragWindow(*event);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  if (c_.z.curHelpBtnsVisible && PointerRect().contains(at)) {
    curHelpBtns_Click(c_.z, c_.z.screen());
    return;
  }
  if (CommentRect().contains(at)) {
    ShowFrmStatistic(c_.z, c_.z.screen());
    return;
  }
  window_.DragWindow(*event);
}

void StripView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const Slot over = SlotAt(at);
  if (over.player != 0 && !(event->buttons() & Qt::LeftButton)) {
    if (!NetHidesHand(c_.z, c_.z, over.player)) {
      LetterInfoSlot(c_.z, c_.z, c_.z.ui, over.player, over.slot);
    }
  }
  if (pressed_.player == 0 || !(event->buttons() & Qt::LeftButton)) return;
  // A smaller movement can still end as a click, and the press stays remembered so that a later
  // move can start the drag.
  if ((at - pressAt_).manhattanLength() < QApplication::startDragDistance()) return;
  const Slot from = pressed_;
  // Cleared first, since StartTileDrag returns only when the drag is over, and a release after it
  // must not count as a click.
  pressed_ = {};
  StartTileDrag(c_, this, DragSource::FromHand(from.player, from.slot));
}

void StripView::mouseReleaseEvent(QMouseEvent* event) {
  const Slot from = pressed_;
  pressed_ = {};
  if (event->button() != Qt::LeftButton || from.player == 0) return;
  const Slot over = SlotAt(event->position().toPoint());
  // A click needs press and release on the same slot: sliding from slot 3 to slot 4 picks nothing.
  if (over.player == from.player && over.slot == from.slot) {
    ExchangePick(c_.z, from.player, from.slot);
  }
}

// Qt sends this in place of the second press; without it the second of two quick clicks would find
// no pressed slot at its release.
void StripView::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

// Qt sends no move or drop events after a refused enter, so the whole strip accepts and the slot
// is checked later.
void StripView::dragEnterEvent(QDragEnterEvent* event) {
  if (OwnTileDrag(*event, this)) event->acceptProposedAction();
}

void StripView::dragMoveEvent(QDragMoveEvent* event) {
  if (OwnTileDrag(*event, this) && SlotAt(event->position().toPoint()).player != 0) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void StripView::dropEvent(QDropEvent* event) {
  const auto source = OwnTileDrag(*event, this);
  const Slot target = SlotAt(event->position().toPoint());
  if (!source || target.player == 0) return;
  event->acceptProposedAction();
  HandDrop(c_.z, target.player, target.slot, *source);
}

}  // namespace zarvek::shell

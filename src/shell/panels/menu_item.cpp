#include "shell/panels/menu_item.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "core/keys/menu_keys.h"
#include "core/model/view.h"
#include "core/zarvek.h"
#include "shell/art/art_util.h"
#include "shell/art/pictures.h"
#include "shell/board/twips.h"
#include "shell/window/qt_port.h"

namespace zarvek::shell {

namespace {

constexpr int kFadeDelayMs = 30;
constexpr int kFirstFrame = 0;
constexpr int kLastFrame = kBrightnessFrames - 1;

const QColor kCaptionColour(241, 227, 192);
const QColor kLitColour(255, 214, 110);
const QColor kDisabledColour(128, 108, 88);

constexpr int kLargestSize = 11;
constexpr int kSmallestSize = 8;

QFont ItemFont(int size) {
  return art::GameFont(size, true, true);
}

}  // namespace

MenuItem::MenuItem(const ShellContext& c, zarvek::MenuItem item, QString fallback, QWidget* parent)
    : QWidget(parent), c_(c), item_(item), fallback_(std::move(fallback)) {
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
  frame_ = c_.z.MenuEnabled(item_) ? kLastFrame : kFirstFrame;
}

QRect MenuItem::TextRect() const {
  return rect().adjusted(Px(240) - 1, 0, 0, 0);
}

QString MenuItem::Text() const {
  const std::string& caption = c_.z.captions[MenuCaption(item_)];
  return caption.empty() ? fallback_ : FromGame(caption);
}

int MenuItem::FittingSize() const {
  const QString text = Text();
  for (int size = kLargestSize; size > kSmallestSize; --size) {
    if (QFontMetrics(ItemFont(size)).horizontalAdvance(text) <= TextRect().width()) return size;
  }
  return kSmallestSize;
}

void MenuItem::Sync() {
  setEnabled(c_.z.MenuEnabled(item_));
  update();
}

void MenuItem::Fade(bool enable) {
  setEnabled(enable);
  const int target = enable ? kLastFrame : kFirstFrame;
  if (frame_ == target) return;
  const int step = enable ? 1 : -1;
  for (int f = enable ? kFirstFrame : kLastFrame;; f += step) {
    ShowFrame(f);
    c_.port.AnimationYield();
    c_.port.SleepMy(kFadeDelayMs);
    if (f == target) break;
  }
}

void MenuItem::ShowFrame(int frame) {
  frame_ = frame;
  repaint();
}

void MenuItem::paintEvent(QPaintEvent*) {
  if (beforePaint_) beforePaint_();
  painted_ = true;
  paintedEnabled_ = isEnabledTo(parentWidget());
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QPixmap& icon = c_.pictures.bw[frame_];
  p.drawPixmap(1, (height() - qRound(icon.deviceIndependentSize().height())) / 2, icon);
  const QString text = Text();
  const QRect textRect = TextRect();
  if (HighlightedMenuItem(c_.z, c_.z) == item_) {
    // The keyboard's highlight: a gold-rimmed inlay across the item.
    const QRectF inlay = QRectF(rect()).adjusted(0.5, 1.5, -0.5, -1.5);
    p.setPen(QPen(QColor(214, 170, 96), 1));
    p.setBrush(QColor(214, 170, 96, 55));
    p.drawRoundedRect(inlay, 4, 4);
  }
  p.setFont(ItemFont(fontSize_));
  p.setPen(QColor(0, 0, 0, 150));
  p.drawText(textRect.translated(1, 1), Qt::AlignVCenter | Qt::AlignLeft, text);
  p.setPen(TextColour());
  p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text);
}

// Only the item's own state greys it; a disabled panel around it does not.
// Under the pointer or the keyboard's highlight the caption turns gold, and
// a pulse (the exchange's prompt) still shows there: the gold follows the
// pulse's brightness.
QColor MenuItem::TextColour() const {
  if (!isEnabledTo(parentWidget())) return kDisabledColour;
  const std::optional<Rgb>& pulse = c_.z.labelForeColor[item_];
  const bool lit = hover_ || HighlightedMenuItem(c_.z, c_.z) == item_;
  if (!lit) return pulse ? ToQColor(*pulse) : kCaptionColour;
  if (!pulse) return kLitColour;
  const double brightness = ToQColor(*pulse).valueF();
  return QColor::fromRgbF(kLitColour.redF() * brightness, kLitColour.greenF() * brightness,
                          kLitColour.blueF() * brightness);
}

// The item keeps its press, so that the panel under it does not take it for
// the start of a window move and the release comes back here.
void MenuItem::mousePressEvent(QMouseEvent* event) {
  event->setAccepted(event->button() == Qt::LeftButton);
}

void MenuItem::Click() {
  if (isEnabled() && action_) action_();
}

void MenuItem::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
}

void MenuItem::enterEvent(QEnterEvent*) {
  hover_ = true;
  update();
}

void MenuItem::leaveEvent(QEvent*) {
  hover_ = false;
  update();
}

}  // namespace zarvek::shell

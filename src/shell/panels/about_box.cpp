/*
 * Runs a frameless window cut to a mask, whose season is fixed when it is built: one flag picks
 * the mask, the snow, the second picture and the areas that take a click. Open places the box
 * against the main window and asks for the keyboard focus. A click on a picture or Escape leads to
 * CloseBox, after which the handlers bring the main window back.
 */
#include "shell/panels/about_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "core/model/view.h"
#include "core/move/main_window.h"
#include "core/zarvek.h"
#include "shell/art/art_util.h"
#include "shell/art/pictures.h"
#include "shell/board/twips.h"
#include "shell/window/window_shape.h"

namespace zarvek::shell {

namespace {

constexpr int kWidthTwips = 4005;
constexpr int kHeightTwips = 3015;
constexpr int kRefocusMs = 100;

}  // namespace

bool IsWinterMonth(int month) {
  return month == 12 || month == 1 || month == 2;
}

// The box has no Qt parent, so disabling the main window does not disable it, and its creator must
// also delete it. The main window is kept as a plain pointer: it may be null, but otherwise has to
// outlive the box.
AboutBox::AboutBox(const ShellContext& c, int month, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      c_(c),
      mainWindow_(mainWindow),
      winter_(IsWinterMonth(month)) {
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(Px(kWidthTwips), Px(kHeightTwips));
  const QImage& mask = winter_ ? c_.pictures.aboutMaskWinter : c_.pictures.aboutMask;
  ShapeWindow(*this, mask);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);  // Escape closes it, so it takes the keys
}

QRect AboutBox::MainRect() const {
  return PxRect(450, 570, 3000, 1875);
}
QRect AboutBox::WinterRect() const {
  return PxRect(2490, 150, 1470, 1170);
}

void AboutBox::Open() {
  if (mainWindow_) {
    // geometry() leaves out a window manager's frame, so the offset counts from the client area.
    const QRect frame = mainWindow_->geometry();
    move(frame.left() + 60, frame.top() + 130);
  }
  show();
  raise();
  TakeFocus();
  // Without a window manager the request can come before the box is mapped
  // and be lost; ask again once it is on the screen.
  QTimer::singleShot(kRefocusMs, this, [this] {
    // The box may have been closed during the delay, and then must not ask for the focus.
    if (isVisible() && !hasFocus()) TakeFocus();
  });
}

void AboutBox::TakeFocus() {
  activateWindow();
  setFocus(Qt::ActiveWindowFocusReason);
}

void AboutBox::CloseBox() {
  hide();
  EnbDisMnu(c_.z, zarvek::MenuItem::lblAbout, true);
  EnableMainWindow(c_.z, c_.z.ui, true);
}

void AboutBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.drawPixmap(0, 0, c_.pictures.aboutBack);
  if (winter_) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 252, 255));
    p.drawRect(QRectF(0, 0, width(), 12));
    // Nine drifts, 34 wide with centres 29 apart, overlap by 5 and run from x 1 to 267, which is
    // 4005 twips at 15 to the pixel.
    for (int i = 0; i < 9; ++i) p.drawEllipse(QPointF(18 + i * 29.0, 12), 17, 10);
  }
  p.drawPixmap(MainRect().topLeft(), c_.pictures.aboutMain);
  if (winter_) p.drawPixmap(WinterRect().topLeft(), c_.pictures.aboutWinter);
  // The credits and the licence, embossed: light grey over dark grey, 15
  // twips apart.
  const auto embossed = [&p](const QRect& rect, const QString& text) {
    p.setPen(QColor(64, 64, 64));
    p.drawText(rect.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(QColor(224, 224, 224));
    p.drawText(rect, Qt::AlignCenter, text);
  };
  p.setFont(art::GameFont(9));
  embossed(QRect(0, MainRect().bottom() + 8, width(), 14),
           QStringLiteral("A crossword game of tiles \u2022 thank you for playing"));
  p.setFont(LicenceFont());
  embossed(LicenceRect(), LicenceLine());
}

QString AboutBox::LicenceLine() {
  return QStringLiteral("Free software \u2022 GNU GPL-3.0-or-later");
}
QFont AboutBox::LicenceFont() {
  return art::GameFont(8);
}
QRect AboutBox::LicenceRect() const {
  // The credits start 8 below the picture's bottom and are 14 high, so 22 puts this line directly
  // under them.
  return QRect(0, MainRect().bottom() + 22, width(), 12);
}

void AboutBox::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // The winter picture takes clicks only in the season in which it is painted.
  const bool onPicture = MainRect().contains(at) || (winter_ && WinterRect().contains(at));
  if (!onPicture) return;
  CloseBox();
  if (mainWindow_) mainWindow_->show();
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
  // Escape closes the box only while the main window is on screen to receive the focus; a click
  // closes it regardless and shows that window.
  if (event->key() != Qt::Key_Escape || !mainWindow_ || !mainWindow_->isVisible()) return;
  // This comes first because it enables the main window, and a disabled widget cannot take the
  // focus.
  CloseBox();
  mainWindow_->activateWindow();
  mainWindow_->setFocus();
}

}  // namespace zarvek::shell

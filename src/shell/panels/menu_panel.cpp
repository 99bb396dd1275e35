/*
 * Puts the hide and exit buttons in the menu's top right corner and paints its background, drag
 * grip, game name and version. The menu items are not made here: SidePanel adds them as children
 * of this panel and moves the whole panel sideways when the menu slides. A press on either picture
 * button ends at that button, while one that reaches the panel goes to GripPress, which ignores it
 * unless it is near the grip.
 */
#include "shell/panels/menu_panel.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "core/flow/startup.h"
#include "core/product.h"
#include "core/zarvek.h"
#include "shell/art/art_util.h"
#include "shell/art/pictures.h"
#include "shell/board/layout.h"
#include "shell/panels/panel_parts.h"
#include "shell/panels/picture_button.h"
#include "shell/window/qt_port.h"

namespace zarvek::shell {

namespace {

using namespace layout;
using namespace panel;

}  // namespace

MenuPanel::MenuPanel(const ShellContext& c, WindowActions& window, QWidget* parent)
    : QWidget(parent), c_(c), window_(window) {
  setGeometry(0, 0, Px(kSidePanelWidth), kSide.height());
  // Both buttons are children of the panel, so they go with it and their actions can hold this.
  // They are placed from the right edge, 16 pixels apart, so the size must be set first.
  auto* hide = new PictureButton(c_.pictures.min1, c_.pictures.min2, this);
  hide->move(width() - 36, 3);
  hide->setToolTip(QStringLiteral("Hide"));
  hide->setObjectName(QStringLiteral("imgHide"));
  hide->OnRelease([this] { window_.HideWindow(); });
  auto* close = new PictureButton(c_.pictures.exit1, c_.pictures.exit2, this);
  close->move(width() - 20, 3);
  close->setObjectName(QStringLiteral("imgExit"));
  close->OnRelease([this] { ExitGame(c_.z); });
}

void MenuPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  PaintBackground(p, c_.pictures.side);
  p.drawPixmap(kGripAt, c_.pictures.grip);
  // The game's name under the items, pressed into the leather.
  p.setFont(art::GameFont(13, true));
  art::EngravedText(p, QRectF(0, 214, width(), 18), Qt::AlignCenter,
                    QString::fromLatin1(kProductShortName), QColor(20, 10, 4),
                    QColor(214, 170, 96, 120));
  p.setFont(art::GameFont(10, true, true));
  art::EngravedText(p, QRectF(0, 232, width(), 14), Qt::AlignCenter,
                    QString::fromLatin1(kProductSecondName), QColor(20, 10, 4),
                    QColor(214, 170, 96, 120));
  // The version is plain translucent text, 4 pixels below the second name, whose box ends at 232 +
  // 14 = 246.
  p.setFont(art::GameFont(8, false, true));
  p.setPen(QColor(214, 170, 96, 150));
  p.drawText(QRectF(0, 250, width(), 12), Qt::AlignCenter, QString::fromLatin1(kPanelVersion));
}

void MenuPanel::mousePressEvent(QMouseEvent* event) {
  GripPress(window_, c_.pictures.grip, event);
}

}  // namespace zarvek::shell

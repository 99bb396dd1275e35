#include "shell/panels/help_panel.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "core/zarvek.h"
#include "shell/art/art_util.h"
#include "shell/art/pictures.h"
#include "shell/board/layout.h"
#include "shell/panels/panel_parts.h"
#include "shell/window/qt_port.h"

namespace zarvek::shell {

namespace {

using namespace layout;
using namespace panel;

constexpr int kHelpPadding = 2;
const QColor kHelpGrey(128, 128, 128);

}  // namespace

HelpPanel::HelpPanel(const ShellContext& c, QWidget* parent) : QWidget(parent), c_(c) {
  setGeometry(Px(kHelpHiddenLeft), 0, Px(kHelpPanelWidth), kSide.height());
}

// The box shows whole lines only: it is as tall as the lines that fit in the
// grey field, which the panel paints around it, so no page ends on a cut
// line and a page down starts on the line after the last one shown.
void HelpPanel::MakeText() {
  const QRect field = TextRect().adjusted(kHelpPadding, kHelpPadding, -kHelpPadding, -kHelpPadding);
  text_ = DarkText(this, field, kHelpGrey, 10);
  text_->document()->setDocumentMargin(0);
  // The height of a line as the box lays it out, on this screen.
  text_->setPlainText(QStringLiteral("X"));
  QTextDocument& document = *text_->document();
  const qreal line = document.documentLayout()->blockBoundingRect(document.firstBlock()).height();
  text_->clear();
  const int lines = static_cast<int>(field.height() / line);
  text_->resize(field.width(), static_cast<int>(std::ceil(lines * line)));
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette palette = text_->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Text, Qt::white);
  }
  text_->setPalette(palette);
  text_->show();
  SyncText();
}

QRect HelpPanel::TextRect() const {
  return PxRect(60, 60, 1440, 3840);
}

void HelpPanel::SyncText() {
  if (!text_ || c_.z.helpText == shownText_) return;
  shownText_ = c_.z.helpText;
  text_->setPlainText(FromCrLf(shownText_));
}

void HelpPanel::Scroll(int key) {
  if (!text_) return;
  QScrollBar* bar = text_->verticalScrollBar();
  switch (key) {
    case 36:
      bar->setValue(bar->minimum());
      break;
    case 35:
      bar->setValue(bar->maximum());
      break;
    case 38:
      bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case 40:
      bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case 33:
      bar->triggerAction(QAbstractSlider::SliderPageStepSub);
      break;
    case 34:
      bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
      break;
    default:
      break;
  }
}

void HelpPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintBackground(p, c_.pictures.help);
  art::Well(p, QRectF(TextRect()).adjusted(-1, -1, 1, 1), 2, 2);
  p.fillRect(TextRect(), kHelpGrey);
  p.drawPixmap(72, 266, c_.z.imgArrowUpPressed ? c_.pictures.arrowUp2 : c_.pictures.arrowUp1);
  p.drawPixmap(88, 266, c_.z.imgArrowDownPressed ? c_.pictures.arrowDown2 : c_.pictures.arrowDown1);
}

}  // namespace zarvek::shell

/*
 * Gives the side panels their common drawing, grip handling and text boxes, and turns the game's
 * byte strings into box text. The text helpers belong together: FromCrLf drops one final line end
 * and folds the rest through WithLf, and BoxPosition turns a byte offset in the original text into
 * the matching character position in the box.
 */
#include "shell/panels/panel_parts.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/art/art_util.h"
#include "shell/window/enabled_look.h"
#include "shell/window/shell_context.h"

namespace zarvek::shell::panel {

namespace {

// The grip is painted, not a widget, so its area is worked out here. The picture's size is taken
// in logical pixels, as mouse positions are, and grown by 3 on each side: a 10 by 10 grip at (6,
// 6) takes presses in a 16 by 16 square from (3, 3).
bool OnGrip(const QPixmap& grip, QPoint at) {
  return QRect(kGripAt, grip.deviceIndependentSize().toSize()).adjusted(-3, -3, 3, 3).contains(at);
}

}  // namespace

void GripPress(WindowActions& window, const QPixmap& grip, QMouseEvent* event) {
  if (!OnGrip(grip, event->position().toPoint())) return;
  window.DragWindow(*event);
  if (event->button() == Qt::RightButton) window.ShowPopUpMenu();
}

QPlainTextEdit* DarkText(QWidget* parent, const QRect& rect, const QColor& back, int pixelSize) {
  auto* text = new QPlainTextEdit(parent);
  text->setGeometry(rect);
  text->setReadOnly(true);
  text->setFrameShape(QFrame::NoFrame);
  text->setFocusPolicy(Qt::NoFocus);
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text->setFont(art::GameFont(pixelSize, false, true));
  text->setContextMenuPolicy(Qt::NoContextMenu);
  QPalette palette = text->palette();
  // Disabling the panel around it must not grey the text.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, back);
    palette.setColor(group, QPalette::Text, QColor(240, 232, 214));
    palette.setColor(group, QPalette::Highlight, QColor(214, 170, 96));
    palette.setColor(group, QPalette::HighlightedText, QColor(30, 20, 13));
  }
  text->setPalette(palette);
  KeepsLookDisabled(*text);
  text->document()->setDocumentMargin(2);
  return text;
}

std::string WithLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    out += '\n';
    // Skips the LF of a CR LF pair, so "a\r\nb\rc" becomes "a\nb\nc" and not one line more.
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

bool EndsWithLineEnd(std::string_view text) {
  return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

QString FromCrLf(std::string_view text) {
  // Just one line end goes: "a\r\n\r\n" keeps its empty last line as "a\n".
  if (EndsWithLineEnd(text)) text.remove_suffix(text.ends_with("\r\n") ? 2 : 1);
  return FromGame(WithLf(text));
}

// Needs bytes to be at most the text's size. In "a\r\nbc" byte 4 is the c; one pair lies before
// it, so its position is 3.
int BoxPosition(std::string_view text, std::size_t bytes) {
  int pairs = 0;
  for (std::size_t i = 1; i < bytes; ++i) pairs += text[i - 1] == '\r' && text[i] == '\n';
  return static_cast<int>(bytes) - pairs;
}

void PaintBackground(QPainter& p, const QPixmap& back) {
  p.drawPixmap(0, 0, back);
}

void PanelBackground(QPainter& p, const QRect& r) {
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(20, 26, 22));
  g.setColorAt(1, QColor(8, 12, 10));
  p.setPen(QPen(QColor(214, 170, 96, 170), 1));
  p.setBrush(g);
  // The half pixel inset centres the one pixel border on whole pixels, keeping it sharp and inside
  // r.
  p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

}  // namespace zarvek::shell::panel

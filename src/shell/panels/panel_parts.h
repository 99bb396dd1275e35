// What the side panels share: the drag grip, the dark text boxes, the
// leather background and the text of the game's files in a text box.
#pragma once

#include <QPlainTextEdit>
#include <QPoint>
#include <string>
#include <string_view>

#include "shell/window/window_actions.h"

class QPainter;
class QPixmap;

namespace zarvek::shell::panel {

inline const QPoint kGripAt(6, 6);

// A press on the grip drags the window; a right press also opens the menu.
void GripPress(WindowActions& window, const QPixmap& grip, QMouseEvent* event);
QPlainTextEdit* DarkText(QWidget* parent, const QRect& rect, const QColor& back, int pixelSize);
void PaintBackground(QPainter& p, const QPixmap& back);
// The dark rounded board of a panel of the bottom strip, and the pitch of
// its letter labels.
void PanelBackground(QPainter& p, const QRect& r);
inline constexpr int kLabelTwips = 285;

// One pass over the bytes: a text box takes LF alone, and the game's files
// may end their lines with CR LF, CR or LF.
std::string WithLf(std::string_view text);
bool EndsWithLineEnd(std::string_view text);
// The text box's text: the last line end ends the last line, it does not
// start another.
QString FromCrLf(std::string_view text);
// The box holds one character per line break where the text has CR LF; one
// byte is one character otherwise.
int BoxPosition(std::string_view text, std::size_t bytes);

}  // namespace zarvek::shell::panel

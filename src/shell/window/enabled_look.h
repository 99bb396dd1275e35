// Qt repaints every widget whose enabled state changes, for the greyed look
// of its standard widgets. The game's window looks the same either way: its
// text boxes keep their colours when disabled and a menu item greys by its
// own state only. The computer enables the window for each search, and a
// repaint of all of it would take longer than the search.
#pragma once

class QWidget;

namespace zarvek::shell {

// Marks a standard widget whose palette keeps its look when disabled.
void KeepsLookDisabled(QWidget& widget);

// For an EnabledChange of `widget`: true when its look cannot have changed,
// after telling the accessibility layer as Qt would; false leaves the event
// to Qt, which repaints the widget.
bool TakeEnabledChangeQuietly(QWidget& widget);

}  // namespace zarvek::shell

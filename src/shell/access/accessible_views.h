// Screen readers: the accessible objects of the main window's painted views
// (the desk's cells, both hands, the players' scores, the message line, the
// menu items, the panels, the letter chooser and statistics, the console)
// and of the about box. Every name is read from the core's view state when
// it is asked for.
#pragma once

#include <QWidget>

namespace zarvek::shell {

// Installs the factory that makes them; once, before the first window.
void InstallAccessibility();
// Whether the factory makes `widget`'s accessible object.
bool IsGameView(QWidget* widget);

}  // namespace zarvek::shell

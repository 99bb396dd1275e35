// What every view of the shell needs: the game state it draws from, the port
// whose waits it uses and the pictures. Also the text and colour crossings
// from the core's code page 1251 and 0xRRGGBB to Qt.
#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "core/model/cp1251.h"
#include "core/types.h"

namespace zarvek {
struct Zarvek;
}

namespace zarvek::shell {

class QtPort;
struct Pictures;

struct ShellContext {
  Zarvek& z;
  QtPort& port;
  const Pictures& pictures;
};

inline QString FromGame(const std::string& text) {
  return QString::fromStdString(Cp1251ToUtf8(text));
}
inline std::string ToGame(const QString& text) {
  return Utf8ToCp1251(text.toStdString());
}
inline QColor ToQColor(Rgb rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace zarvek::shell

// The about box: a shaped window with the game's picture and, in December,
// January and February, a winter picture and a snowy outline. The season is
// decided once, when the box is first made. Under the picture: the credits
// and the licence.
#pragma once

#include <QWidget>
#include <functional>

#include "shell/window/shell_context.h"

namespace zarvek::shell {

class AboutBox : public QWidget {
 public:
  // `month` is today's month, 1..12; `mainWindow` is the window it covers.
  AboutBox(const ShellContext& c, int month, QWidget* mainWindow);

  bool Winter() const { return winter_; }
  // The line under the credits that names the program's licence.
  static QString LicenceLine();
  static QFont LicenceFont();
  QRect LicenceRect() const;
  void Open();
  // Hides the box, gives the About item back and enables the main window.
  void CloseBox();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TakeFocus();
  QRect MainRect() const;
  QRect WinterRect() const;

  ShellContext c_;
  QWidget* mainWindow_;
  bool winter_;
};

bool IsWinterMonth(int month);

}  // namespace zarvek::shell

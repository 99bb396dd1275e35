// The settings dialog's own caption: its title and a close box, nothing
// else. Window managers may add minimise and maximise buttons to a dialog's
// frame whatever the window asks for, so the dialog draws its frame itself.
#pragma once

#include <QWidget>
#include <functional>

#include "shell/window/window_move.h"

namespace zarvek::shell {

class DialogTitleBar : public QWidget {
 public:
  static constexpr int kHeight = 20;

  // Spans the top of `dialog`; a click on the close box calls `close`.
  DialogTitleBar(QWidget* dialog, std::function<void()> close);
  QRect CloseRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void()> close_;
  bool closePressed_ = false;
  WindowMove move_;
};

}  // namespace zarvek::shell

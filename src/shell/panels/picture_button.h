// A picture that acts as a button: one picture up, another while pressed,
// and an action when the left button is released over it. It shows the
// pictures it was given, not copies, so it follows when they are redrawn.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace zarvek::shell {

class PictureButton : public QWidget {
 public:
  PictureButton(const QPixmap& up, const QPixmap& pressed, QWidget* parent);
  void OnRelease(std::function<void()> action) { action_ = std::move(action); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const QPixmap& up_;
  const QPixmap& pressed_;
  bool down_ = false;
  std::function<void()> action_;
};

}  // namespace zarvek::shell

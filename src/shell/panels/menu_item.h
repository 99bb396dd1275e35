// One item of a side-panel menu: its icon (one of the five brightness frames)
// and its caption. A click on an enabled item runs its command.
#pragma once

#include <QWidget>
#include <functional>

#include "core/model/menu_items.h"
#include "shell/window/shell_context.h"

namespace zarvek::shell {

class MenuItem : public QWidget {
 public:
  // `fallback` is the caption shown until the language tables name the item.
  MenuItem(const ShellContext& c, zarvek::MenuItem item, QString fallback, QWidget* parent);

  void OnClick(std::function<void()> action) { action_ = std::move(action); }
  // What a click runs: the command, if the item is enabled.
  void Click();
  // Runs before every paint, to settle the caption size.
  void BeforePaint(std::function<void()> settle) { beforePaint_ = std::move(settle); }
  // Follows the view state: caption, colour and whether the item is enabled.
  void Sync();
  // EnbDisMnu: enables or disables the item and fades its icon through the
  // frames, 30 ms each, unless the icon already shows the target frame.
  void Fade(bool enable);
  int Frame() const { return frame_; }
  // Its own enabled state differs from the one it was last painted in.
  bool EnabledLookStale() const {
    return !painted_ || paintedEnabled_ != isEnabledTo(parentWidget());
  }
  zarvek::MenuItem Item() const { return item_; }
  // The caption it shows.
  QString Text() const;
  // The largest caption size in which the caption fits; the items of one
  // panel share the smallest of theirs.
  int FittingSize() const;
  void SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void ShowFrame(int frame);
  QRect TextRect() const;
  QColor TextColour() const;

  ShellContext c_;
  zarvek::MenuItem item_;
  QString fallback_;
  std::function<void()> action_;
  std::function<void()> beforePaint_;
  int frame_ = 4;
  bool hover_ = false;
  bool painted_ = false;
  bool paintedEnabled_ = false;
  int fontSize_ = 11;
};

}  // namespace zarvek::shell

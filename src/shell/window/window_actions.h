// What the panels ask of the main window itself: moving it, its pop-up
// menu, hiding it and the secondary windows.
#pragma once

class QMouseEvent;

namespace zarvek::shell {

class WindowActions {
 public:
  virtual ~WindowActions() = default;
  // The window system moves the window with the mouse (left button only),
  // once the mouse has travelled the drag distance with the button held.
  virtual void DragWindow(const QMouseEvent& press) = 0;
  virtual void ShowPopUpMenu() = 0;
  virtual void HideWindow() = 0;
  virtual void OpenAbout() = 0;
  virtual void OpenSettings() = 0;
};

}  // namespace zarvek::shell

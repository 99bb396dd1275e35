// The help panel frmHelp.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <string>

#include "shell/window/shell_context.h"
#include "shell/window/window_actions.h"

namespace zarvek::shell {

// The help panel frmHelp.
class HelpPanel : public QWidget {
 public:
  HelpPanel(const ShellContext& c, QWidget* parent);
  void MakeText();
  void SyncText();
  // The text box scrolls by the keys that light its arrows.
  void Scroll(int virtualKey);
  const QPlainTextEdit* TextBox() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextRect() const;

  ShellContext c_;
  QPlainTextEdit* text_ = nullptr;
  std::string shownText_;
};

}  // namespace zarvek::shell

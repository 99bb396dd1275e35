// The in-game panel frmMoves.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <string>

#include "shell/window/shell_context.h"
#include "shell/window/window_actions.h"

namespace zarvek::shell {

// The in-game panel frmMoves: word list, current word, letter info, the
// learn mode's arrow and the turn items.
class MovesPanel : public QWidget {
 public:
  MovesPanel(const ShellContext& c, WindowActions& window, QWidget* parent);
  // The word list's box, made once the window is up (SidePanel::MakeTextBoxes).
  void MakeText();
  void SyncWords();
  QString ShownWords() const { return words_ ? words_->toPlainText() : QString(); }
  const QPlainTextEdit* WordsBox() const { return words_; }
  // The arrow's place takes clicks while it is shown and the custom pointer
  // while a click can end the wait.
  void SyncArrow();
  const QWidget* ArrowSpot() const { return arrow_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QRect ArrowRect() const;
  void ShowWords(const std::string& words);

  ShellContext c_;
  WindowActions& window_;
  QPlainTextEdit* words_ = nullptr;
  QWidget* arrow_;
  std::string shownWords_;
};

}  // namespace zarvek::shell

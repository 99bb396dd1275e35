// The in-game panel frmMoves.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <string>
#include <vector>

#include "shell/window/shell_context.h"
#include "shell/window/window_actions.h"

namespace zarvek::shell {

// The in-game panel frmMoves: word list, current word, letter info, the
// learn mode's arrow and the turn items; in a network game with a program
// of ours, the chat under the word list and a line to say something.
class MovesPanel : public QWidget {
 public:
  MovesPanel(const ShellContext& c, WindowActions& window, QWidget* parent);
  // The word list's box, made once the window is up (SidePanel::MakeTextBoxes).
  void MakeText();
  void SyncWords();
  // Shows the chat while a network game can carry it, with its last lines.
  void SyncChat();
  const QPlainTextEdit* ChatBox() const { return chat_; }
  QLineEdit* SayLine() const { return say_; }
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
  void MakeChat();
  void ShowWords(const std::string& words);

  ShellContext c_;
  WindowActions& window_;
  QPlainTextEdit* words_ = nullptr;
  QPlainTextEdit* chat_ = nullptr;
  QLineEdit* say_ = nullptr;
  std::vector<std::string> shownChat_;
  QWidget* arrow_;
  std::string shownWords_;
};

}  // namespace zarvek::shell

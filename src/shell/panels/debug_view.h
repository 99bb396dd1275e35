// The developer's view of the state variables: labels that ShowStatistic
// rewrites. They live in a tool window that stays hidden unless a developer
// opens it (Ctrl+F12).
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

namespace zarvek {
struct Zarvek;
}

namespace zarvek::shell {

// Label name and text, in the order the view shows them; booleans as
// "True"/"False", numbers as plain decimals.
std::vector<std::pair<std::string, std::string>> DebugLines(const Zarvek& z);

// Command3: ArrDesk row by row, a blank for each empty cell, rows ended by
// CR LF.
std::string ArrDeskText(const Zarvek& z);

class DebugView : public QWidget {
 public:
  explicit DebugView(Zarvek& z, QWidget* parent = nullptr);
  void ShowStatistic();

 private:
  Zarvek& z_;
  std::vector<QLabel*> labels_;
  QPlainTextEdit* txtTemp_;
};

}  // namespace zarvek::shell

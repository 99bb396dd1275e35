// The developer's view of the state variables: labels that ShowStatistic
// rewrites. They live in a tool window that stays hidden unless a developer
// opens it (Ctrl+F12).
#pragma once

#include <QLabel>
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

class DebugView : public QWidget {
 public:
  explicit DebugView(QWidget* parent = nullptr);
  void ShowStatistic(const Zarvek& z);

 private:
  std::vector<QLabel*> labels_;
};

}  // namespace zarvek::shell

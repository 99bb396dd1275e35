// The statistics across games: a small modal dialog with its own caption,
// a table per mode (one row per player name) and a "Reset" that asks first.
#pragma once

#include <QDialog>

#include "shell/window/shell_context.h"

class QLabel;
class QPushButton;

namespace zarvek::shell {

class GameStatsPanel : public QDialog {
 public:
  GameStatsPanel(const ShellContext& c, QWidget* parent);
  // Rewrites the texts from the game's statistics and language.
  void Sync();
  QPushButton* ResetButton() const { return reset_; }
  QString TableText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ShellContext c_;
  QLabel* table_;
  QPushButton* reset_;
};

}  // namespace zarvek::shell

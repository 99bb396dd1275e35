// The letter statistics panel of the bottom strip.
#pragma once

#include <QWidget>
#include <array>

#include "shell/window/shell_context.h"

namespace zarvek::shell {

// frmTotalLetters: 33 letters, white while some are left in the heap.
class StatisticsPanel : public QWidget {
 public:
  StatisticsPanel(const ShellContext& c, QWidget* parent);
  void Sync();
  // ShowLettersStat: rewrites the captions, hover texts and colours.
  void Rewrite();
  QString Caption(int i) const { return labels_.at(i).caption; }
  QString Hover(int i) const { return labels_.at(i).hover; }
  QColor Colour(int i) const { return labels_.at(i).colour; }
  // Label i's place, and the close picture's.
  QRect LabelRect(int i) const;
  QRect BackRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Label {
    QString caption;
    QString hover;
    QColor colour = Qt::white;
  };
  static constexpr int kLabels = 33;
  int LabelAt(QPoint at) const;

  ShellContext c_;
  std::array<Label, kLabels> labels_{};
};

}  // namespace zarvek::shell

// The three panels that slide up into the bottom strip: the console, the
// letter statistics and the letter chooser. Each is placed and filled from
// the view state.
#pragma once

#include <QWidget>
#include <array>

#include "shell/shell_context.h"

namespace zarvek::shell {

class ConsolePanel : public QWidget {
 public:
  ConsolePanel(const ShellContext& c, QWidget* parent);
  void Sync();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QRect CloseRect() const;
  ShellContext c_;
};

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

// frmSelectLetter: the alphabet, for the letter a star stands for.
class ChooserPanel : public QWidget {
 public:
  ChooserPanel(const ShellContext& c, QWidget* parent);
  void Sync();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int CellAt(QPoint at) const;
  QRect CellRect(int j) const;
  ShellContext c_;
  int pressed_ = -1;
};

}  // namespace zarvek::shell

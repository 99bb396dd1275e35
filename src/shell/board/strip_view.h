// The bottom strip: both hands, the players' names, scores and lights, the
// message line between its lamps, the learn mode's pointer, and the panels
// that slide up into it.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>

#include "core/types.h"
#include "shell/panels/chooser_panel.h"
#include "shell/panels/console_panel.h"
#include "shell/panels/statistics_panel.h"
#include "shell/window/shell_context.h"
#include "shell/window/window_actions.h"

namespace zarvek::shell {

// Where the message line's text is drawn while it stands still: between the
// lamps and under Player 2's tiles, in pixels of the strip.
QRect CommentTextRect();
// The message line keeps one size from one message to the next: the largest
// in which every text the game composes, in either language, fits between
// the lamps and under the tiles.
inline constexpr int kCommentPixels = 8;
// The message line's font for `text` in `width` pixels: kCommentPixels plain;
// a text longer than any the game composes gets narrower letters.
QFont CommentFont(const QString& text, int width);
// A player's score, right-aligned between the second lamp and the strip's
// edge, in pixels of the strip.
QRect ScoreRect(int player);
// The font of a score: narrower letters when it has more digits than the
// place holds (a long game passes 999).
QFont ScoreFont(const QString& score);
// `font` with narrower letters when `text` is wider than `width`.
QFont NarrowedToFit(QFont font, const QString& text, int width);

class StripView : public QWidget {
 public:
  StripView(const ShellContext& c, WindowActions& window, QWidget* parent);

  void Sync();
  // The progress bar grows the message line's text without an animation.
  void SyncComment();
  // ShowMessage's animation: the lamps close over the line while the old
  // text sinks, the text changes, and everything opens again.
  void AnimateMessage(const std::string& text, Rgb colour);
  // The message's end state without the frames, where none could be seen.
  void SetMessage(const std::string& text, Rgb colour);
  void ShowLettersStat() { statistics_->Rewrite(); }

  // Where the message line's parts are now, in twips, and what it shows.
  int Lamp1Left() const { return lamp1Left_; }
  int Lamp2Left() const { return lamp2Left_; }
  int CommentTop() const { return commentTop_; }
  const std::string& ShownText() const { return shownText_; }
  Rgb ShownColour() const { return shownColour_; }
  const StatisticsPanel& Statistics() const { return *statistics_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct Slot {
    int player = 0;
    int slot = 0;
  };
  Slot SlotAt(QPoint at) const;
  QRect CommentRect() const;
  QRect PointerRect() const;
  void PaintHands(QPainter& p);
  static void PaintTileBack(QPainter& p, const QRect& tile);
  void PaintPlayers(QPainter& p);
  void PaintComment(QPainter& p);
  void MessageStep(int lampTwips, int textTwips);

  ShellContext c_;
  WindowActions& window_;
  ConsolePanel* console_;
  StatisticsPanel* statistics_;
  ChooserPanel* chooser_;

  std::string shownText_;
  Rgb shownColour_ = kCommentInitial;
  int lamp1Left_;
  int lamp2Left_;
  int commentTop_;
  Slot pressed_{};
  QPoint pressAt_;
};

}  // namespace zarvek::shell

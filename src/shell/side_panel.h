// The side panel and its three stacked panels: the in-game panel at the
// bottom, the main menu over it (it slides out during a game) and the help
// panel on top (it slides in from the right).
#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <array>
#include <map>
#include <string>

#include "shell/menu_item.h"
#include "shell/shell_context.h"
#include "shell/window_actions.h"

namespace zarvek::shell {

class PictureButton;

// The main menu frmMenu, with the window buttons and its drag handle.
class MenuPanel : public QWidget {
 public:
  MenuPanel(const ShellContext& c, WindowActions& window, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ShellContext c_;
  WindowActions& window_;
};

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

class SidePanel : public QWidget {
 public:
  SidePanel(const ShellContext& c, WindowActions& window, QWidget* parent);

  // The word list and the help text: text boxes load the fonts when they are
  // made, so they are made after the window is first shown, before anyone
  // can slide the menu away or open the help. Until then both are covered.
  void MakeTextBoxes();
  // Places the panels where the view state has them and follows the items.
  void Sync();
  void SyncWords() { moves_->SyncWords(); }
  // The menu slide: eleven positions 160 twips apart, 2 ms each.
  void SlideMenu(bool show);
  MenuItem* Item(zarvek::MenuItem item) const { return items_[item]; }
  HelpPanel* Help() const { return help_; }
  MovesPanel* Moves() const { return moves_; }
  int MenuLeftTwips() const { return menuLeftTwips_; }

 private:
  MenuItem* AddItem(QWidget* panel, zarvek::MenuItem item, const char* fallback, int top);
  // The items of one panel share the largest caption size that fits them all.
  void FitItemFonts();
  void PlaceMenu(int leftTwips);

  ShellContext c_;
  MovesPanel* moves_;
  MenuPanel* menu_;
  HelpPanel* help_;
  // Every item has its widget once the panel is made.
  MenuItemArray<MenuItem*> items_;
  int menuLeftTwips_ = 0;
  bool fontsFitted_ = false;
  bool textBoxesMade_ = false;
};

}  // namespace zarvek::shell

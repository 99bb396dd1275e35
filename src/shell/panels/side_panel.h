// The side panel and its three stacked panels: the in-game panel at the
// bottom, the main menu over it (it slides out during a game) and the help
// panel on top (it slides in from the right).
#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <array>
#include <map>
#include <string>

#include "shell/panels/help_panel.h"
#include "shell/panels/menu_item.h"
#include "shell/panels/menu_panel.h"
#include "shell/panels/moves_panel.h"
#include "shell/window/shell_context.h"
#include "shell/window/window_actions.h"

namespace zarvek::shell {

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
  void SyncChat() { moves_->SyncChat(); }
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

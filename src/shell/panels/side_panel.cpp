/*
 * Builds the three stacked panels, fills them with items and wires each item to a game function or
 * a window action. Sync carries the game's state into the help panel, the items and the moves
 * panel, but leaves the menu where it is: its place changes through PlaceMenu, which SlideMenu
 * calls for each step. Caption sizes are worked out late, when an item is about to paint, and
 * again after each Sync. The text boxes come from a separate call, MakeTextBoxes, and syncing the
 * moves panel's words and chat does nothing until then.
 */
#include "shell/panels/side_panel.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "core/computer/demo.h"
#include "core/computer/learn.h"
#include "core/flow/exchange.h"
#include "core/flow/startup.h"
#include "core/flow/turns.h"
#include "core/model/view.h"
#include "core/panels/panels.h"
#include "core/product.h"
#include "core/storage/save_game.h"
#include "core/zarvek.h"
#include "shell/art/art_util.h"
#include "shell/art/pictures.h"
#include "shell/board/layout.h"
#include "shell/panels/picture_button.h"
#include "shell/window/qt_port.h"

namespace zarvek::shell {

namespace {

using namespace layout;

// The distances are in twips, turned into pixels by Px when the menu is placed.
constexpr int kMenuOut = 1600;
constexpr int kMenuStep = 160;
constexpr int kMenuDelayMs = 2;
constexpr int kItemHeight = 18;

int ItemTop(int k) {
  return Px(kMenuItemTop + kMenuItemPitch * k) - 2;
}

}  // namespace

SidePanel::SidePanel(const ShellContext& c, WindowActions& window, QWidget* parent)
    : QWidget(parent), c_(c) {
  setGeometry(kSide);
  // Later siblings lie above earlier ones, so this order of creation is what puts the menu over
  // the moves panel and the help over both.
  moves_ = new MovesPanel(c_, window, this);
  menu_ = new MenuPanel(c_, window, this);
  help_ = new HelpPanel(c_, this);
  // The item's name, the English caption handed to its widget, and what a click runs. A null run
  // marks an item that needs the window instead of the game; it is wired after the loop.
  struct Entry {
    zarvek::MenuItem item;
    const char* fallback;
    void (*run)(Zarvek&);
  };
  static constexpr Entry kMenu[] = {
      {zarvek::MenuItem::lblNewGame, "One player", lblNewGame_Click},
      {zarvek::MenuItem::lblPeople, "Two Players", lblPeople_Click},
      {zarvek::MenuItem::lblLoadGame, "Load game", lblLoadGame_Click},
      {zarvek::MenuItem::lblSettings, "Settings", nullptr},
      {zarvek::MenuItem::lblDemo, "Demo mode", lblDemo_Click},
      {zarvek::MenuItem::lblLearn, "Learn mode", lblLearn_Click},
      {zarvek::MenuItem::lblHelp, "Help", [](Zarvek& z) { lblHelp_Click(z, z.screen()); }},
      {zarvek::MenuItem::lblAbout, "About", nullptr},
      {zarvek::MenuItem::lblExitProgramm, "Exit", ExitGame},
  };
  for (int k = 0; k < static_cast<int>(std::size(kMenu)); ++k) {
    MenuItem* item = AddItem(menu_, kMenu[k].item, kMenu[k].fallback, ItemTop(k));
    if (kMenu[k].run) item->OnClick([this, run = kMenu[k].run] { run(c_.z); });
  }
  // Item() reads the slot that AddItem filled, so these lines must follow the loop. The actions
  // refer to the window itself, which has to outlive the items.
  Item(zarvek::MenuItem::lblSettings)->OnClick([&window] { window.OpenSettings(); });
  Item(zarvek::MenuItem::lblAbout)->OnClick([&window] { window.OpenAbout(); });
  static constexpr Entry kMoves[] = {
      {zarvek::MenuItem::lblNext, "Next player move", lblNext_Click},
      {zarvek::MenuItem::lblChange, "Change letters", lblChange_Click},
      {zarvek::MenuItem::lblSaveGame, "Save this game", SaveGame},
      {zarvek::MenuItem::lblExitGame, "Exit this game", lblExitGame_Click},
  };
  for (int k = 0; k < static_cast<int>(std::size(kMoves)); ++k) {
    // The items touch without a gap: their tops are 206, 224, 242 and 260.
    MenuItem* item = AddItem(moves_, kMoves[k].item, kMoves[k].fallback, 206 + kItemHeight * k);
    item->OnClick([this, run = kMoves[k].run] { run(c_.z); });
  }
  MenuItem* back = AddItem(help_, zarvek::MenuItem::lblBackHelp, "Back", 264);
  // AddItem gives an item nearly the panel's full width; this one is cut to 68 pixels.
  back->resize(68, kItemHeight);
  back->OnClick([this] { lblBackHelp_Click(c_.z, c_.z.screen()); });
}

MenuItem* SidePanel::AddItem(QWidget* panel, zarvek::MenuItem name, const char* fallback, int top) {
  auto* item = new MenuItem(c_, name, QString::fromLatin1(fallback), panel);
  // Fitting covers the items of all panels, so whichever item paints first sizes them all and the
  // others find it done.
  item->BeforePaint([this] { FitItemFonts(); });
  item->setGeometry(2, top, panel->width() - 4, kItemHeight);
  items_[name] = item;
  return item;
}

void SidePanel::PlaceMenu(int leftTwips) {
  menuLeftTwips_ = leftTwips;
  menu_->move(Px(leftTwips), 0);
}

void SidePanel::SlideMenu(bool show) {
  MysndPlaySound(c_.z, Sound::sound6, 1, c_.z.FlagPlaySound);
  // With 1600 / 160 = 10 the loop runs eleven times, both ends included: showing goes from 1600
  // down to 0, hiding from 0 up to 1600.
  for (int i = 0; i <= kMenuOut / kMenuStep; ++i) {
    PlaceMenu(show ? kMenuOut - i * kMenuStep : i * kMenuStep);
    // Paints immediately; a queued update could merge several positions into one and the slide
    // would jump.
    repaint();
    c_.port.SleepMy(kMenuDelayMs);
  }
}

void SidePanel::MakeTextBoxes() {
  if (textBoxesMade_) return;
  textBoxesMade_ = true;
  moves_->MakeText();
  help_->MakeText();
}

void SidePanel::Sync() {
  help_->move(Px(c_.z.frmHelpLeft), 0);
  help_->setEnabled(c_.z.frmHelpEnabled);
  help_->SyncText();
  help_->update();
  for (MenuItem* item : items_) item->Sync();
  // Captions may have changed with the items, so the next paint has to measure them again.
  fontsFitted_ = false;
  moves_->SyncWords();
  moves_->SyncChat();
  moves_->SyncArrow();
  update();
}

// Measuring the captions loads the fonts, which the first paint does anyway;
// before it, the window need not wait for them.
void SidePanel::FitItemFonts() {
  if (fontsFitted_) return;
  // Set before the work, so a call that comes in meanwhile returns at once.
  fontsFitted_ = true;
  // The smallest fitting size per panel: items that fit at 12, 10 and 11 all get 10. A second pass
  // sets it, since the minimum is known only after every item is measured.
  std::map<QWidget*, int> sizes;
  for (MenuItem* item : items_) {
    const int fits = item->FittingSize();
    const auto it = sizes.find(item->parentWidget());
    sizes[item->parentWidget()] = it == sizes.end() ? fits : std::min(it->second, fits);
  }
  for (MenuItem* item : items_) item->SetFontSize(sizes[item->parentWidget()]);
}

}  // namespace zarvek::shell

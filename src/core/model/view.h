// View state that the routines read and write instead of widgets: captions,
// the message line, the word list, menu items and panels. The shell draws
// from it.
#pragma once

#include <array>
#include <map>
#include <string>

#include "core/model/captions.h"
#include "core/model/menu_items.h"
#include "core/model/position_notice.h"
#include "core/model/sounds.h"
#include "core/port.h"
#include "core/types.h"

namespace zarvek {

struct ViewState {
  // Who follows the changes of the position on the screen (the network
  // mirror) and the batch of the action under way.
  PositionNotice positionNotice;
  // Language-dependent captions of every window's controls.
  Captions captions;
  // Whether each menu item takes clicks; all do at start.
  MenuItemArray<bool> menuEnabled = [] {
    MenuItemArray<bool> all;
    all.fill(true);
    return all;
  }();

  std::string lblComment;
  Rgb lblCommentColor = kCommentInitial;
  std::string lblWord;  // the current word display
  // The word list's text is the position's (Position::txtWords).
  int txtWordsSelStart = 0;  // selection in txtWords, 0-based
  int txtWordsSelLength = 0;

  Rgb player1Color = kWhite;
  Rgb player2Color = kWhite;
  bool light1On = false;
  bool light2On = false;

  std::string helpText;  // the loaded help file, cp1251
  std::array<std::string, 10> soundPaths{};
  int DictSize = 0;  // the settings dialog's dictionary size field
  // The tray icon's tip and the first item of its menu.
  std::string trayTip;
  std::string trayAboutItem;
  bool trayIconShown = false;
  // The window is closing: waits, sounds and message animations are skipped
  // and no search starts, so whatever activity runs returns at once.
  bool Unloading = false;

  bool MenuEnabled(MenuItem item) const { return menuEnabled[item]; }
};

// What drawing needs of the game: the view state, the port it is shown
// through and whether sounds play (FlagPlaySound). The panels and the console
// take this instead of the whole game; Zarvek::screen() makes one.
struct Screen {
  ViewState& view;
  Port& ui;
  bool playSound;
};

struct Zarvek;

// Interface routines every subsystem uses. They keep the view state and ask
// the port to animate, play or wait; the forms over the whole game pass its
// screen on.
void ShowMessage(const Screen& s, const std::string& text, Rgb colour);
void MysndPlaySound(const Screen& s, Sound name, int uFlags, bool onOff);
void SleepMy(const Screen& s, int ms);
void DoEvents(const Screen& s);
void EnbDisMnu(const Screen& s, MenuItem item, bool enable);
void EnableTurnItems(const Screen& s, bool enable);
void ShowMessage(Zarvek& z, const std::string& text, Rgb colour);
void MysndPlaySound(Zarvek& z, Sound name, int uFlags, bool onOff);
void SleepMy(Zarvek& z, int ms);
void DoEvents(Zarvek& z);
// The yield of the computer's search (Port::SearchYield).
void SearchYield(Zarvek& z);
// `count` of them in a row, as many calls of SearchYield would make them.
void SearchYields(Zarvek& z, int count);
void EnbDisMnu(Zarvek& z, MenuItem item, bool enable);
// The turn items "Next player move", "Change letters" and "Save this game".
void EnableTurnItems(Zarvek& z, bool enable);

}  // namespace zarvek

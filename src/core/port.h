// The core's window on the outside world: screen, speakers, clock and dialogs.
// The Qt shell implements it; tests use a recording implementation in which
// sleeps cost nothing and dialogs answer from a script. Text crossing this
// interface is code page 1251, as everywhere in the core.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/model/menu_items.h"
#include "core/types.h"

namespace zarvek {

enum class MsgBoxKind { Ok, OkError, OkInfo, OkCancel, YesNo };
enum class MsgBoxAnswer { Ok, Cancel, Yes, No };

// What changed in the view state, so the shell knows what to repaint.
enum class View {
  Desk,      // cell captions, colours, selection, drag flags
  Hands,     // hand slots, values, tiles
  Players,   // names, scores, lamps and lights
  Words,     // the word list and the current word
  Captions,  // language-dependent captions of every window
  Menu,      // menu items, panels
  Console,   // the console's text
  Progress,  // the search progress bar
  Chat,      // the network game's chat lines
  Input,     // which windows take input (frmZarvekEnabled, frmAddPanelEnabled) alone
  All,
};

class Port {
 public:
  virtual ~Port() = default;

  // The message line: the core has stored text and colour already; the shell
  // runs the lamp and text animation.
  virtual void ShowMessage(const std::string& text, Rgb colour) = 0;
  // Plays a WAV file; waits for its end when `wait` is true. The OnOff check
  // of the sound setting is made by the core before calling.
  virtual void PlaySound(const std::string& file, bool wait) = 0;
  // Blocks for `ms` milliseconds while keeping the window painted, without
  // handling user input.
  virtual void SleepMy(int ms) = 0;
  // Lets the event loop run once (input included).
  virtual void DoEvents() = 0;
  // The computer's search yields after every candidate it weighs and every
  // 100 words, far more often than a window needs to stay painted and to
  // keep refusing input; a port may let the loop run less often here.
  virtual void SearchYield() { DoEvents(); }
  // Up to `count` search yields in a row, nothing between them: returns how
  // many it made, at least one, ending with any that ran the event loop, so
  // that the caller sees the game unload before the next.
  virtual int SearchYields(int count) {
    (void)count;
    SearchYield();
    return 1;
  }
  // Work that nothing on the screen waits for. Asked for before the window is
  // first up, the shell runs it once the window is shown; otherwise at once.
  virtual void Later(std::function<void()> work) { work(); }
  // Enables or disables a menu item and fades its icon.
  virtual void EnbDisMnu(MenuItem item, bool enable) = 0;
  virtual void ShowStatistic() = 0;
  virtual void ShowLettersStat() = 0;
  // Something in the view state changed and should be repainted now.
  virtual void Refresh(View what) = 0;
  // The main menu slides in when a game is left and out when one starts.
  virtual void ShowMenuPanel() = 0;
  virtual void HideMenuPanel() = 0;
  // Hides the letter statistics panel if it is shown.
  virtual void HideFrmStatistic() = 0;
  // Hides the main window (it stays reachable through the tray icon) or
  // shows it again; the computer's turn hides it while it thinks.
  virtual void ShowMainWindow(bool visible) = 0;

  virtual MsgBoxAnswer MessageBox(const std::string& text, MsgBoxKind kind,
                                  const std::string& title) = 0;
  // Input dialog with a preset answer; nullopt when cancelled.
  virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                              const std::string& preset) = 0;

  // Clock: milliseconds since an arbitrary start, and the local time and date
  // as the locale formats them (time with seconds, short date).
  virtual std::int64_t NowMs() = 0;
  virtual std::string TimeText() = 0;
  virtual std::string DateText() = 0;
  // Month 1..12 of today's date.
  virtual int Month() = 0;
  // Logical pixels per inch of the screen.
  virtual int ScreenDpi() = 0;

  // Ends the program (after the shell's unload steps).
  virtual void Quit() = 0;
};

}  // namespace zarvek

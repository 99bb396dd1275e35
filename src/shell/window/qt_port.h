// The core's port over Qt: animations run in the main window, sounds through
// QSoundEffect, waits keep the window painted without handling user input,
// dialogs are Qt's, and the clock and date follow the system locale.
#pragma once

#include <QElapsedTimer>

#include "core/port.h"
#include "shell/platform/sound_player.h"

namespace zarvek::shell {

class MainWindow;

class QtPort : public Port {
 public:
  QtPort();

  // A yield inside an animation: timers and painting run, input waits for
  // the next real yield, so a click made during a message is not lost.
  void AnimationYield();

  // The window that shows the game; until then the port only keeps time.
  void Attach(MainWindow* window) { window_ = window; }
  SoundPlayer& Sounds() { return sounds_; }
  // True while a sleep or a waiting sound runs; timers skip their ticks then,
  // as they would behind a blocked thread.
  bool Waiting() const { return waiting_ > 0; }
  // True when no wait, yield or dialog of the core runs the event loop: the
  // long activity that started it has returned.
  bool AtRest() const { return waiting_ == 0 && nested_ == 0; }

  void ShowMessage(const std::string& text, Rgb colour) override;
  void PlaySound(const std::string& file, bool wait) override;
  void SleepMy(int ms) override;
  void DoEvents() override;
  // Lets the event loop run once about a millisecond has passed since it
  // last ran through this port; the clock is read every few dozen calls.
  void SearchYield() override;
  // Counts the calls up to the next look at the clock at once.
  int SearchYields(int count) override;
  void Later(std::function<void()> work) override;
  void EnbDisMnu(zarvek::MenuItem item, bool enable) override;
  void ShowStatistic() override;
  void ShowLettersStat() override;
  void Refresh(View what) override;
  void ShowMenuPanel() override;
  void HideMenuPanel() override;
  void HideFrmStatistic() override;
  void ShowMainWindow(bool visible) override;
  MsgBoxAnswer MessageBox(const std::string& text, MsgBoxKind kind,
                          const std::string& title) override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& preset) override;
  std::int64_t NowMs() override;
  std::string TimeText() override;
  std::string DateText() override;
  int Month() override;
  int ScreenDpi() override;
  void Quit() override;

 private:
  bool Closing() const;

  MainWindow* window_ = nullptr;
  SoundPlayer sounds_;
  QElapsedTimer clock_;
  int waiting_ = 0;
  int nested_ = 0;  // yields and dialogs running the event loop

  // When the event loop last ran: at the end of a yield, wait or dialog.
  void LoopRan() { loopRanNs_ = clock_.nsecsElapsed(); }
  static constexpr int kCallsPerLook = 32;
  static constexpr qint64 kSearchYieldNs = 1'000'000;
  int callsSinceLook_ = 0;
  qint64 loopRanNs_ = 0;
};

}  // namespace zarvek::shell

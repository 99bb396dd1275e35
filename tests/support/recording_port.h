// A port for tests: records every call as one line, costs no time, and
// answers dialogs from a script.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/null_port.h"

namespace zarvek::testing {

class RecordingPort : public NullPort {
 public:
  void ShowMessage(const std::string& text, Rgb colour) override;
  void PlaySound(const std::string& file, bool wait) override;
  void SleepMy(int ms) override;
  void DoEvents() override;
  void EnbDisMnu(MenuItem item, bool enable) override;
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
  std::int64_t NowMs() override { return clockMs; }
  std::string TimeText() override { return timeText; }
  std::string DateText() override { return dateText; }
  int Month() override { return month; }
  int ScreenDpi() override { return dpi; }
  void Quit() override;

  // Calls that matter to the game's logic, one per line: "ShowMessage|text|RRGGBB",
  // "PlaySound|file|wait", "Sleep|ms", "MessageBox|text", "InputBox|prompt|preset",
  // "EnbDisMnu|item|1", "ShowStatistic", "ShowLettersStat", "ShowMenuPanel",
  // "HideMenuPanel", "HideFrmStatistic", "ShowMainWindow|0", "Quit".
  std::vector<std::string> calls;
  // Lines of `calls` that start with `prefix`.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
  // Messages shown, in order; or only those shown in `colour`.
  std::vector<std::string> Messages() const;
  std::vector<std::string> Messages(Rgb colour) const;

  std::deque<MsgBoxAnswer> msgBoxAnswers;               // default: Ok / Yes
  std::deque<std::optional<std::string>> inputAnswers;  // default: the preset
  // Called on every yield and sleep, e.g. to click in the middle of a wait.
  std::function<void()> onYield;
  // Called on every repaint asked for, with what changed.
  std::function<void(View what)> onRefresh;
  // Called on every sound played, with its file.
  std::function<void(const std::string& file)> onSound;
  std::string lastInputTitle;  // title of the last input dialog

  std::int64_t clockMs = 0;  // sleeps advance it
  std::string timeText = "12:34:56";
  std::string dateText = "20.12.2026";
  int month = 12;
  int dpi = 96;
  int yields = 0;
  int refreshes = 0;
  bool quit = false;
};

}  // namespace zarvek::testing

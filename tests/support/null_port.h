// A port with no window and no sound, waits that cost nothing, dialogs that
// take their first answer (OK, the preset) and the machine's clock. The tools
// use it as it is, so that a measured PCMove is the search and the
// bookkeeping alone; the test and fuzz ports start from it, so that a new
// Port method needs one default here.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "core/port.h"

namespace zarvek {

class NullPort : public Port {
 public:
  void ShowMessage(const std::string&, Rgb) override {}
  void PlaySound(const std::string&, bool) override {}
  void SleepMy(int) override {}
  void DoEvents() override {}
  void EnbDisMnu(const std::string&, bool) override {}
  void ShowStatistic() override {}
  void ShowLettersStat() override {}
  void Refresh(View) override {}
  void ShowMenuPanel() override {}
  void HideMenuPanel() override {}
  void HideFrmStatistic() override {}
  void ShowMainWindow(bool) override {}
  MsgBoxAnswer MessageBox(const std::string&, MsgBoxKind, const std::string&) override {
    return MsgBoxAnswer::Ok;
  }
  std::optional<std::string> InputBox(const std::string&, const std::string&,
                                      const std::string& preset) override {
    return preset;
  }
  std::int64_t NowMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  std::string TimeText() override { return "00:00:00"; }
  std::string DateText() override { return "01.01.2000"; }
  int Month() override { return 1; }
  int ScreenDpi() override { return 96; }
  void Quit() override {}
};

}  // namespace zarvek

// The port of the fuzz targets: no window and no sound, dialogs that take
// their preset answer, and a clock that moves only when the core sleeps or
// yields, so that a run depends on its input alone and a finding replays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/port.h"

namespace zarvek::fuzz {

class FuzzPort : public Port {
 public:
  void ShowMessage(const std::string&, Rgb) override {}
  void PlaySound(const std::string&, bool) override {}
  void SleepMy(int ms) override { now_ += ms > 0 ? ms : 0; }
  void DoEvents() override { ++now_; }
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
  std::int64_t NowMs() override { return now_; }
  std::string TimeText() override { return "12:00:00"; }
  std::string DateText() override { return "01.01.2000"; }
  int Month() override { return 1; }
  int ScreenDpi() override { return 96; }
  void Quit() override {}

 private:
  std::int64_t now_ = 0;
};

}  // namespace zarvek::fuzz

// A port with no window and no sound, whose waits cost nothing and whose
// dialogs take their preset answer: the base of the ports that run the core
// without the shell (tools, fuzz targets, the tests' ports), and where a new
// Port method gets its quiet default. Each says where its clock comes from.
#pragma once

#include <optional>
#include <string>

#include "core/port.h"

namespace zarvek {

class QuietPort : public Port {
 public:
  void ShowMessage(const std::string&, Rgb) override {}
  void PlaySound(const std::string&, bool) override {}
  void SleepMy(int) override {}
  void DoEvents() override {}
  void EnbDisMnu(MenuItem, bool) override {}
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
  void Quit() override {}
};

}  // namespace zarvek

// The settings dialog as plain data: the page it shows, and the value, label
// and enabled state of each of its controls. The Qt dialog draws from it. The
// network boxes and lists of pages 3, 4 and 6 live in NetState, because the
// network routines write them whether or not the dialog is open.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/types.h"

namespace zarvek {

// The dialog's own controls whose enabled state changes: the custom language
// option and the page arrows. The network controls are NetControl; every
// other control always takes input. Option1_2 is "Option1.2".
enum class DialogControl {
  Option1_0,
  Option1_1,
  Option1_2,
  btnPage1,
  btnPage2,
};

inline constexpr auto kDialogControlNames =
    std::to_array<const char*>({"Option1.0", "Option1.1", "Option1.2", "btnPage1", "btnPage2"});
inline constexpr std::size_t kDialogControlCount = kDialogControlNames.size();

static_assert(static_cast<std::size_t>(DialogControl::btnPage2) + 1 == kDialogControlCount,
              "one name for every dialog control");

constexpr const char* DialogControlName(DialogControl control) {
  return NameIn(kDialogControlNames, control);
}

// Everything the dialog loses when it closes: each opening starts from these
// values and then copies the settings in.
struct SettingsControls {
  std::array<bool, 3> Option1{};  // English, Russian, Custom
  bool chkPlaySound = false;
  bool chHideToTray = false;
  bool chkUpdateDesk = false;
  bool chkPCPureRule = false;
  bool chkPCRetStars = false;
  bool chkPlayerPureRule = false;
  bool chkBonusMarks = false;

  int scrIQ = 1;
  int scrPointsLimit = 0;
  int scrMinLen = 2;
  int scrBonus = 15;
  std::string lblIQ2;
  std::string lblIQ3;
  std::string lblPointsLimit1;
  std::string lblMinLen1;
  std::string lblBonus1;

  int cmbTactic = 0;
  std::string txtPlayer1;
  std::string txtPlayer2;
  int cmbConnection = 0;

  std::string lblNumPage;
  std::array<bool, 7> pageVisible{};  // 1..6

  // Whether each control takes input; the custom language option does not.
  EnumArray<DialogControl, bool, kDialogControlCount> enabled = [] {
    EnumArray<DialogControl, bool, kDialogControlCount> all;
    all.fill(true);
    all[DialogControl::Option1_2] = false;
    return all;
  }();
  bool Enabled(DialogControl control) const { return enabled[control]; }
};

struct SettingsDialogState {
  // Set once, so the dialog reopens on the page it was closed on.
  int CurPage = 1;
  int PrevPage = 1;
  int PageCount = 5;  // the last page, the network log, is not reached by the arrows

  SettingsControls frmSettings;
};

}  // namespace zarvek

// The settings dialog as plain data: the page it shows, and the value, label
// and enabled state of each of its controls. The Qt dialog draws from it. The
// network boxes and lists of pages 3, 4 and 6 live in NetState, because the
// network routines write them whether or not the dialog is open.
#pragma once

#include <array>
#include <map>
#include <string>

namespace zarvek {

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

  // Enabled state by control name; absent means enabled. The network
  // controls keep theirs in NetState::netControls.
  std::map<std::string, bool> enabled = {{"Option1.2", false}};
  bool Enabled(const std::string& control) const {
    const auto it = enabled.find(control);
    return it == enabled.end() || it->second;
  }
};

struct SettingsDialogState {
  // Set once, so the dialog reopens on the page it was closed on.
  int CurPage = 1;
  int PrevPage = 1;
  int PageCount = 5;  // the last page, the network log, is not reached by the arrows

  SettingsControls frmSettings;
};

}  // namespace zarvek

// The settings dialog's routines over its plain state (settings_dialog_state.h).
// Edits stay in the controls until OK; the language and the name labels of the
// main window change at once, and Cancel puts them back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/flow/settings_dialog_state.h"
#include "core/model/texts.h"
#include "core/model/view.h"
#include "core/net/net_state.h"

namespace zarvek {

struct Zarvek;

namespace settings_dialog {

inline constexpr std::size_t kNameMaxLength = 10;

// The four vertical sliders, their ranges and steps.
enum class Slider { IQ, PointsLimit, MinLen, Bonus };
struct SliderRange {
  int min;
  int max;
  int smallStep;
  int largeStep;
};
SliderRange RangeOf(Slider slider);

// Whether the control takes input now.
bool ControlEnabled(const SettingsDialogState& d, DialogControl control);
bool ControlEnabled(const NetState& net, NetControl control);

// Opening: page, controls from the settings, language, dictionary size,
// names, connection type and the network lists.
void Form_Load(Zarvek& z);
// Closing by OK or Cancel: the Settings menu item comes back and the letter
// statistics are redrawn.
void Form_Unload(const Screen& s);

void ShowPage(SettingsDialogState& d, const LanguageTexts& t, int curPage, int prevPage);
void btnPage1_Click(SettingsDialogState& d, const LanguageTexts& t);  // "<<"
void btnPage2_Click(SettingsDialogState& d, const LanguageTexts& t);  // ">>"

// The language option `index` was clicked: the language switches at once.
void Option1_Click(Zarvek& z, int index);
// Moves a slider (the value is kept in its range) and rewrites its labels.
void SliderChange(SettingsControls& c, const LanguageTexts& t, int dictSize, Slider slider,
                  int value);
// A name box changed: the text it keeps, copied at once to the main window.
void txtPlayer_Change(Zarvek& z, int player, std::string_view text);
void txtServerPort_Change(NetState& net, std::string_view text);
void cmbConnection_Click(Zarvek& z, int index);

void btnDef_Click(Zarvek& z);
void btnOK_Click(Zarvek& z);
void btnCancel_Click(Zarvek& z);
void btnCreateGame_Click(Zarvek& z);
void btnJoinToGame_Click(Zarvek& z);
void btnStartServer_Click(Zarvek& z);
void btnConnectToServer_Click(Zarvek& z);

void ChangeTypeOfConnection(Zarvek& z, int typeOfConnection);

// The digits of `text` in order, "0" when there are none.
std::string PassOnlyNumbers(std::string_view text);
// What a name box keeps of `text`: at most ten characters and no comma or
// double quote, which the saved game cannot hold.
std::string FitPlayerName(std::string_view text);
// The points-limit label: "0.0" stands for no limit.
std::string PointsLimitCaption(int value);

}  // namespace settings_dialog
}  // namespace zarvek

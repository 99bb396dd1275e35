// Screen readers in the settings dialog: the scroll bars, name boxes, lists
// and logs are named by the label beside them (its buddy), so their names
// follow the language of the captions.
#pragma once

namespace zarvek::shell {

struct SettingsWidgets;

void LabelSettingsControls(const SettingsWidgets& w);

}  // namespace zarvek::shell

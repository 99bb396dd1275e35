/*
 * Makes each listed settings label the buddy of its control, one table row per pair. The labels
 * are looked up by object name, so they must be created and named before LabelSettingsControls
 * runs.
 */
#include "shell/access/accessible_settings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <utility>

#include "shell/settings/settings_widgets.h"

namespace zarvek::shell {

void LabelSettingsControls(const SettingsWidgets& w) {
  const std::pair<const char*, QWidget*> labelled[] = {
      {"lblIQ1", w.scrIQ},
      {"scrPointsLimit2", w.scrPointsLimit},
      {"lblMinLen2", w.scrMinLen},
      {"lblBonus2", w.scrBonus},
      {"lblTactic", w.cmbTactic},
      {"lblPlayer1", w.txtPlayer1},
      {"lblPlayer2", w.txtPlayer2},
      {"lblConnect", w.cmbConnection},
      {"lblListGames", w.lstGamesList},
      {"lblServerPort", w.txtServerPort},
      {"lblListPlayers", w.lstPlayersList},
      {"lblConnectToPort", w.txtConnectToPort},
      {"lblClientSay", w.txtClientSay},
      {"lblServerSay", w.txtServerSay},
      {"lblServerData", w.txtServerData},
      {"lblClientData", w.txtClientData},
      {"lblErrors", w.txtErrors},
  };
  for (const auto& [name, control] : labelled) {
    // The search starts at the control's parent and covers everything nested in it. A null
    // control, one without a parent or a label name that matches nothing is skipped silently, and
    // no link is made.
    if (!control || !control->parentWidget()) continue;
    // Qt reads a buddy's text as the name of a control beside it.
    if (auto* label = control->parentWidget()->findChild<QLabel*>(QLatin1String(name))) {
      label->setBuddy(control);
    }
  }
}

}  // namespace zarvek::shell

// The side panels' slides (main menu, help), the letter statistics panel's
// slides, the debug view's refresh and the bonus cells' hover texts. The help
// and statistics slides move their panel step by step here, with a repaint
// and a short sleep after each step; the menu slide is the shell's animation.
#pragma once

#include "core/model/desk.h"
#include "core/model/texts.h"
#include "core/model/view.h"
#include "core/panels/panel_state.h"

namespace zarvek {

struct Zarvek;

// The main menu slides out when a game starts and back when it is left (the
// word list is emptied then).
void ShowMenuPanel(Zarvek& z);
void HideMenuPanel(Zarvek& z);

bool HelpPanelShown(const PanelState& p);
// Slides the help panel in (then enables its Back item) or out; each does
// nothing when the panel is already there.
void ShowHelpPanel(PanelState& p, const Screen& s);
void HideHelpPanel(PanelState& p, const Screen& s);
// "Help" in the main menu, and F1.
void lblHelp_Click(PanelState& p, const Screen& s);
// "Back" in the help panel, and Escape while the help is shown.
void lblBackHelp_Click(PanelState& p, const Screen& s);

// The statistics panel lies in the strip's visible part.
bool FrmStatisticShown(const PanelState& p);
// Rewrites the letters, then slides the panel up; always runs the slide.
void ShowFrmStatistic(PanelState& p, const Screen& s);
// Slides the panel down below the strip's visible part; always runs.
void HideFrmStatistic(PanelState& p, const Screen& s);

// Rewrites the debug view of the state variables.
void ShowStatistic(Port& ui);

// The learn mode's arrow: -1 shows it and its background, 0 hides them,
// other values do nothing.
void ShowHideLearnPanel(PanelState& p, Port& ui, int flag);

// Empty bonus cells get their table's text, cells with a letter none.
void UpdateToolTipText(PanelState& p, const DeskState& d, const LanguageTexts& t, Port& ui);

}  // namespace zarvek

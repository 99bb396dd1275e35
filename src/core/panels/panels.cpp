/*
 * Slides the help and letter statistics panels by writing a new position into PanelState,
 * repainting and sleeping, once per step, so a call returns only when its slide is over. Whether a
 * panel counts as shown is read back from those positions, which ties the step constants to the
 * tests. The menu panel's slide is left to the port, and the bonus cells' hover texts are rebuilt
 * from the desk.
 */
#include "core/panels/panels.h"

#include "core/model/view.h"
#include "core/model/word_list.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr Sound kSlideSound = Sound::sound6;
constexpr int kHelpStep = 160;
constexpr int kHelpOut = 1600;
constexpr int kHelpDelay = 2;
constexpr int kStatisticStart = 410;
constexpr int kStatisticStep = 100;
constexpr int kStatisticDelay = 10;
// The strip shows 1110 twips; a panel whose Top is below that is out of sight.
constexpr int kStripVisibleHeight = 1110;

void MoveHelp(PanelState& p, const Screen& s, int left) {
  p.frmHelpLeft = left;
  s.ui.Refresh(View::Menu);
  SleepMy(s, kHelpDelay);
}

void MoveStatistic(PanelState& p, const Screen& s, int top) {
  p.frmTotalLettersTop = top;
  s.ui.Refresh(View::Menu);
  SleepMy(s, kStatisticDelay);
}

void PlaceStatistic(PanelState& p, const Screen& s) {
  p.frmTotalLettersTop = kStatisticStart;
  p.frmTotalLettersVisible = true;
  MysndPlaySound(s, kSlideSound, 1, s.playSound);
}

template <std::size_t N>
void SetToolTips(PanelState& p, const DeskState& d, const std::array<int, N>& table,
                 const std::string& text) {
  for (int number : table) {
    // The tables number cells from 1: entry 1 is index 0, while an entry of 0 gives -1 and is
    // skipped.
    const int index = number - 1;
    if (index < 0 || index >= kCells) continue;
    p.cellToolTip[index] = d.Label1[index].caption.empty() ? text : std::string();
  }
}

}  // namespace

void ShowMenuPanel(Zarvek& z) {
  z.MenuPanelShown = true;
  z.ui.ShowMenuPanel();
  SetWordList(z, "");
}

void HideMenuPanel(Zarvek& z) {
  z.MenuPanelShown = false;
  z.ui.HideMenuPanel();
}

// The test is for exactly 0, so the slide in must land there: 1600 in steps of 160 does, after ten
// steps. With a step that does not divide kHelpOut the panel would never count as shown.
bool HelpPanelShown(const PanelState& p) {
  return p.frmHelpLeft == 0;
}

void ShowHelpPanel(PanelState& p, const Screen& s) {
  if (HelpPanelShown(p)) return;
  MysndPlaySound(s, kSlideSound, 1, s.playSound);
  for (int left = kHelpOut; left >= 0; left -= kHelpStep) MoveHelp(p, s, left);
  EnbDisMnu(s, MenuItem::lblBackHelp, true);
}

void HideHelpPanel(PanelState& p, const Screen& s) {
  if (!HelpPanelShown(p)) return;
  MysndPlaySound(s, kSlideSound, 1, s.playSound);
  for (int left = 0; left <= kHelpOut; left += kHelpStep) MoveHelp(p, s, left);
}

void lblHelp_Click(PanelState& p, const Screen& s) {
  EnbDisMnu(s, MenuItem::lblHelp, false);
  ShowHelpPanel(p, s);
}

// Back goes off before the slide and is enabled again by ShowHelpPanel at the end of the next
// slide in.
void lblBackHelp_Click(PanelState& p, const Screen& s) {
  EnbDisMnu(s, MenuItem::lblBackHelp, false);
  EnbDisMnu(s, MenuItem::lblHelp, true);
  HideHelpPanel(p, s);
}

bool FrmStatisticShown(const PanelState& p) {
  return p.frmTotalLettersVisible && p.frmTotalLettersTop < kStripVisibleHeight;
}

void ShowFrmStatistic(PanelState& p, const Screen& s) {
  s.ui.ShowLettersStat();
  PlaceStatistic(p, s);
  // Runs from 1125, just below the visible 1110, through 1025 and so on to 25, where the panel
  // rests.
  for (int top = 1125; top >= 25; top -= kStatisticStep) MoveStatistic(p, s, top);
}

// Ends at 1200, past the visible 1110. frmTotalLettersVisible stays true, so it is the position
// alone that makes FrmStatisticShown false afterwards.
void HideFrmStatistic(PanelState& p, const Screen& s) {
  PlaceStatistic(p, s);
  for (int top = 0; top <= 1200; top += kStatisticStep) MoveStatistic(p, s, top);
}

void ShowStatistic(Port& ui) {
  ui.ShowStatistic();
}

void ShowHideLearnPanel(PanelState& p, Port& ui, int flag) {
  if (flag != -1 && flag != 0) return;
  p.learnPanelVisible = flag == -1;
  ui.Refresh(View::Menu);
}

// Cells in none of the four tables keep their text, and a cell in two would take the later
// table's. Run it again after captions change, since the texts are stored, not computed on hover.
void UpdateToolTipText(PanelState& p, const DeskState& d, const LanguageTexts& t, Port& ui) {
  SetToolTips(p, d, d.bonus.BonusLetterX2, t.StrBonus1);
  SetToolTips(p, d, d.bonus.BonusWordX2, t.StrBonus2);
  SetToolTips(p, d, d.bonus.BonusLetterX3, t.StrBonus3);
  SetToolTips(p, d, d.bonus.BonusWordX3, t.StrBonus4);
  ui.Refresh(View::Desk);
}

}  // namespace zarvek

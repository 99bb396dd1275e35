#include "core/panels/panels.h"
#include "core/model/word_list.h"

#include "core/model/view.h"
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

void MoveHelp(Zarvek& z, int left) {
  z.frmHelpLeft = left;
  z.ui.Refresh(View::Menu);
  SleepMy(z, kHelpDelay);
}

void MoveStatistic(Zarvek& z, int top) {
  z.frmTotalLettersTop = top;
  z.ui.Refresh(View::Menu);
  SleepMy(z, kStatisticDelay);
}

void PlaceStatistic(Zarvek& z) {
  z.frmTotalLettersTop = kStatisticStart;
  z.frmTotalLettersVisible = true;
  MysndPlaySound(z, kSlideSound, 1, z.FlagPlaySound);
}

template <std::size_t N>
void SetToolTips(Zarvek& z, const std::array<int, N>& table, const std::string& text) {
  for (int number : table) {
    const int index = number - 1;
    if (index < 0 || index >= kCells) continue;
    z.cellToolTip[index] = z.Label1[index].caption.empty() ? text : std::string();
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

bool HelpPanelShown(const Zarvek& z) {
  return z.frmHelpLeft == 0;
}

void ShowHelpPanel(Zarvek& z) {
  if (HelpPanelShown(z)) return;
  MysndPlaySound(z, kSlideSound, 1, z.FlagPlaySound);
  for (int left = kHelpOut; left >= 0; left -= kHelpStep) MoveHelp(z, left);
  EnbDisMnu(z, MenuItem::lblBackHelp, true);
}

void HideHelpPanel(Zarvek& z) {
  if (!HelpPanelShown(z)) return;
  MysndPlaySound(z, kSlideSound, 1, z.FlagPlaySound);
  for (int left = 0; left <= kHelpOut; left += kHelpStep) MoveHelp(z, left);
}

void lblHelp_Click(Zarvek& z) {
  EnbDisMnu(z, MenuItem::lblHelp, false);
  ShowHelpPanel(z);
}

void lblBackHelp_Click(Zarvek& z) {
  EnbDisMnu(z, MenuItem::lblBackHelp, false);
  EnbDisMnu(z, MenuItem::lblHelp, true);
  HideHelpPanel(z);
}

bool FrmStatisticShown(const Zarvek& z) {
  return z.frmTotalLettersVisible && z.frmTotalLettersTop < kStripVisibleHeight;
}

void ShowFrmStatistic(Zarvek& z) {
  z.ui.ShowLettersStat();
  PlaceStatistic(z);
  for (int top = 1125; top >= 25; top -= kStatisticStep) MoveStatistic(z, top);
}

void HideFrmStatistic(Zarvek& z) {
  PlaceStatistic(z);
  for (int top = 0; top <= 1200; top += kStatisticStep) MoveStatistic(z, top);
}

void ShowStatistic(Zarvek& z) {
  z.ui.ShowStatistic();
}

void ShowHideLearnPanel(Zarvek& z, int flag) {
  if (flag != -1 && flag != 0) return;
  z.learnPanelVisible = flag == -1;
  z.ui.Refresh(View::Menu);
}

void UpdateToolTipText(Zarvek& z) {
  SetToolTips(z, z.bonus.BonusLetterX2, z.StrBonus1);
  SetToolTips(z, z.bonus.BonusWordX2, z.StrBonus2);
  SetToolTips(z, z.bonus.BonusLetterX3, z.StrBonus3);
  SetToolTips(z, z.bonus.BonusWordX3, z.StrBonus4);
  z.ui.Refresh(View::Desk);
}

}  // namespace zarvek

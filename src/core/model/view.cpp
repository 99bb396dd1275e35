#include "core/model/view.h"

#include "core/zarvek.h"

namespace zarvek {

void ShowMessage(Zarvek& z, const std::string& text, Rgb colour) {
  z.lblComment = text;
  z.lblCommentColor = colour;
  if (z.Unloading) return;
  MysndPlaySound(z, Sound::sound1_1, 1, z.FlagPlaySound);
  z.ui.ShowMessage(text, colour);
}

void MysndPlaySound(Zarvek& z, Sound name, int uFlags, bool onOff) {
  if (onOff && !z.Unloading) z.ui.PlaySound(SoundFile(name), uFlags == 0);
}

void SleepMy(Zarvek& z, int ms) {
  if (!z.Unloading) z.ui.SleepMy(ms);
}

void DoEvents(Zarvek& z) {
  if (!z.Unloading) z.ui.DoEvents();
}

void EnableTurnItems(Zarvek& z, bool enable) {
  for (MenuItem item : kTurnItems) EnbDisMnu(z, item, enable);
}

void SearchYield(Zarvek& z) {
  if (!z.Unloading) z.ui.SearchYield();
}

void EnbDisMnu(Zarvek& z, MenuItem item, bool enable) {
  z.menuEnabled[item] = enable;
  z.ui.EnbDisMnu(item, enable);
}

}  // namespace zarvek

/*
 * Stores message and menu state, then has the port show, play or wait. The overloads on the whole
 * game forward its screen to the Screen forms; the search yields reach the port directly. Once
 * Unloading is set, the port is no longer asked to animate, play or wait, but state is still
 * stored.
 */
#include "core/model/view.h"

#include "core/zarvek.h"

namespace zarvek {

void ShowMessage(const Screen& s, const std::string& text, Rgb colour) {
  s.view.lblComment = text;
  s.view.lblCommentColor = colour;
  if (s.view.Unloading) return;
  MysndPlaySound(s, Sound::sound1_1, 1, s.playSound);
  s.ui.ShowMessage(text, colour);
}

void MysndPlaySound(const Screen& s, Sound name, int uFlags, bool onOff) {
  if (onOff && !s.view.Unloading) s.ui.PlaySound(SoundFile(name), uFlags == 0);
}

void SleepMy(const Screen& s, int ms) {
  if (!s.view.Unloading) s.ui.SleepMy(ms);
}

void EnbDisMnu(const Screen& s, MenuItem item, bool enable) {
  s.view.menuEnabled[item] = enable;
  s.ui.EnbDisMnu(item, enable);
}

void DoEvents(const Screen& s) {
  if (!s.view.Unloading) s.ui.DoEvents();
}

void ShowMessage(Zarvek& z, const std::string& text, Rgb colour) {
  ShowMessage(z.screen(), text, colour);
}

void MysndPlaySound(Zarvek& z, Sound name, int uFlags, bool onOff) {
  MysndPlaySound(z.screen(), name, uFlags, onOff);
}

void SleepMy(Zarvek& z, int ms) {
  SleepMy(z.screen(), ms);
}

void DoEvents(Zarvek& z) {
  DoEvents(z.screen());
}

void EnableTurnItems(const Screen& s, bool enable) {
  for (MenuItem item : kTurnItems) EnbDisMnu(s, item, enable);
}

void EnableTurnItems(Zarvek& z, bool enable) {
  EnableTurnItems(z.screen(), enable);
}

void SearchYield(Zarvek& z) {
  if (!z.Unloading) z.ui.SearchYield();
}

// The port returns how many yields it made: 10 asked and 4 made leaves 6 for the next pass.
// Unloading is read again before each pass, so closing ends the loop early.
void SearchYields(Zarvek& z, int count) {
  while (count > 0 && !z.Unloading) count -= z.ui.SearchYields(count);
}

void EnbDisMnu(Zarvek& z, MenuItem item, bool enable) {
  EnbDisMnu(z.screen(), item, enable);
}

}  // namespace zarvek

// During a game the arrow keys work on the desk; the in-game panel lies to
// the desk's right, so Right from the last column moves to its items and
// Left comes back (Page Up and Page Down reach them from anywhere).
#include "core/keys/play_keys.h"

#include "core/computer/learn.h"
#include "core/console/keys.h"
#include "core/keys/desk_keys.h"
#include "core/keys/hint.h"
#include "core/keys/mark_keys.h"
#include "core/keys/menu_keys.h"
#include "core/model/players.h"
#include "core/net/net_game.h"
#include "core/panels/panels.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

bool IsEnterOrSpace(int key) {
  return key == vk::kEnter || key == vk::kSpace;
}

void MainMenuKey(KeyState& k, const MoveState& m, const Screen& s, int key) {
  if (key == vk::kUp || key == vk::kDown) MoveMenuHighlight(k, m, s, key == vk::kUp ? -1 : 1);
  if (IsEnterOrSpace(key) && RunHighlightedMenuItem(k, m, s.view)) k.keyFocus = KeyFocus::Desk;
}

void FocusPanel(KeyState& k, const MoveState& m, const Screen& s, int step) {
  k.keyFocus = KeyFocus::Panel;
  MoveMenuHighlight(k, m, s, step);
  s.ui.Refresh(View::Desk);
}

void FocusDesk(KeyState& k, Port& ui) {
  k.keyFocus = KeyFocus::Desk;
  HideMenuHighlight(k, ui);
  ui.Refresh(View::Desk);
}

// False when the key is not the panel's: it then goes to the desk.
bool PanelKey(KeyState& k, const MoveState& m, const Screen& s, int key) {
  switch (key) {
    case vk::kUp:
    case vk::kDown:
      FocusPanel(k, m, s, key == vk::kUp ? -1 : 1);
      return true;
    case vk::kLeft:
      FocusDesk(k, s.ui);
      return true;
    case vk::kEnter:
    case vk::kSpace:
      RunHighlightedMenuItem(k, m, s.view);
      return true;
    default:
      return false;
  }
}

// Shift+Left and Shift+Right (Up and Down for a move down) resize the span
// Return marks; false for any other key.
bool MarkSpanKey(KeyState& k, const DeskState& d, Port& ui, int key) {
  const bool vertical = KeyMoveVertical(d, k);
  const int back = vertical ? vk::kUp : vk::kLeft;
  const int on = vertical ? vk::kDown : vk::kRight;
  if (key != back && key != on) return false;
  ResizeMarkSpan(k, d, ui, key == on ? 1 : -1);
  return true;
}

void DeskKey(Zarvek& z, int key, char typed, bool shift) {
  if (shift && MarkSpanKey(z, z, z.ui, key)) return;
  switch (key) {
    case vk::kLeft:
      MoveDeskCursor(z, -1, 0);
      return;
    case vk::kRight:
      if (!MoveDeskCursor(z, 1, 0)) FocusPanel(z, z, z.screen(), 1);
      return;
    case vk::kUp:
      MoveDeskCursor(z, 0, -1);
      return;
    case vk::kDown:
      MoveDeskCursor(z, 0, 1);
      return;
    case vk::kEnter:
      return MarkOrSubmitByKey(z);
    case vk::kBackspace:
      return TakeBackLastLetter(z);
    case vk::kDelete:
      return TakeBackMoveByKey(z);
    case vk::kTab:
      return ToggleKeyDirection(z, z, z.ui);
    default:
      break;
  }
  const std::string letter = KeyLetter(z, key, typed);
  if (letter.empty()) return;
  if (z.FlagBeginChange) {
    ExchangeLetterByKey(z, letter);
  } else {
    LayLetterByKey(z, letter);
  }
}

void GameKey(Zarvek& z, int key, char typed, bool shift) {
  if (key == vk::kPageUp || key == vk::kPageDown) {
    return FocusPanel(z, z, z.screen(), key == vk::kPageUp ? -1 : 1);
  }
  if (z.keyFocus == KeyFocus::Panel && PanelKey(z, z, z.screen(), key)) return;
  if (z.learnPanelVisible && (IsEnterOrSpace(key) || key == vk::kRight)) {
    return imgArrRight_Click(z, z.ui);  // the learn mode's arrow: the wait ends
  }
  if (!HumanToMove(z, z)) return;
  if (key == vk::kF3) return SortHandByKey(z);
  if (z.frmSelectLetter.Visible) {
    if (key == vk::kDelete) return TakeBackMoveByKey(z);
    ChooserKey(z, key, typed);
    return;
  }
  if (z.keyFocus == KeyFocus::Panel && KeyLetter(z, key, typed).empty()) return;
  if (z.keyFocus == KeyFocus::Panel) FocusDesk(z, z.ui);
  DeskKey(z, key, typed, shift);
}

}  // namespace

void KeyDown(Zarvek& z, int keyCode, char typed, bool shift) {
  // A disabled window gets no keys (the key handler still takes a leave).
  const bool enabled = z.frmZarvekEnabled;
  Form_KeyDown(z, keyCode);
  if (enabled && !z.ConShown && !HelpPanelShown(z)) PlayKeyDown(z, keyCode, typed, shift);
}

void PlayKeyDown(Zarvek& z, int keyCode, char typed, bool shift) {
  if (keyCode == vk::kF2) return ShowHint(z);
  if (z.MenuPanelShown) return MainMenuKey(z, z, z.screen(), keyCode);
  GameKey(z, keyCode, typed, shift);
}

}  // namespace zarvek

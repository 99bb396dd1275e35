// The item lists follow the panels' order on the screen; the highlight is an
// index into the list of the panel in place, and a highlight left on the
// other panel counts as none.
#include "core/keys/menu_keys.h"

#include <utility>

#include "core/model/view.h"

namespace zarvek {

namespace {

bool OnMainMenu(const MoveState& m) {
  return m.MenuPanelShown;
}

std::span<const MenuItem> ItemsInPlace(const MoveState& m) {
  return MenuKeyItems(OnMainMenu(m));
}

// The range check matters as much as the panel check: callers index the panel's list with the
// result, and the main menu has nine items, the in-game panel four.
int HighlightInPlace(const KeyState& k, const MoveState& m) {
  const int n = static_cast<int>(ItemsInPlace(m).size());
  if (k.menuHighlightMain != OnMainMenu(m) || k.menuHighlight < 0 || k.menuHighlight >= n) {
    return -1;
  }
  return k.menuHighlight;
}

}  // namespace

std::span<const MenuItem> MenuKeyItems(bool mainMenu) {
  using enum MenuItem;
  // Static, because the returned span only points at the array and must outlive the call.
  static constexpr MenuItem kMain[] = {lblNewGame, lblPeople, lblLoadGame, lblSettings,    lblDemo,
                                       lblLearn,   lblHelp,   lblAbout,    lblExitProgramm};
  static constexpr MenuItem kMoves[] = {lblNext, lblChange, lblSaveGame, lblExitGame};
  if (mainMenu) return kMain;
  return kMoves;
}

std::optional<MenuItem> HighlightedMenuItem(const KeyState& k, const MoveState& m) {
  const int i = HighlightInPlace(k, m);
  if (i < 0) return std::nullopt;
  return ItemsInPlace(m)[i];
}

void MoveMenuHighlight(KeyState& k, const MoveState& m, const Screen& s, int step) {
  const std::span<const MenuItem> items = ItemsInPlace(m);
  const int n = static_cast<int>(items.size());
  int i = HighlightInPlace(k, m);
  // With nothing highlighted the start lies one step outside the list: for four items, down begins
  // at 3 and (3 + 1 + 4) % 4 gives 0, up begins at 0 and gives 3. Adding n keeps the remainder
  // from going negative.
  if (i < 0) i = step > 0 ? n - 1 : 0;
  // At most one full circle, so the loop ends even when no item is enabled; the index is then back
  // at its start.
  for (int tries = 0; tries < n; ++tries) {
    i = (i + step + n) % n;
    if (s.view.MenuEnabled(items[i])) break;
  }
  k.menuHighlight = i;
  k.menuHighlightMain = OnMainMenu(m);
  s.ui.Refresh(View::Menu);
}

bool RunHighlightedMenuItem(KeyState& k, const MoveState& m, const ViewState& v) {
  const std::optional<MenuItem> item = HighlightedMenuItem(k, m);
  // Asked again here, since an item may have been disabled after the highlight reached it.
  if (!item || !v.MenuEnabled(*item)) return false;
  k.menuRun = item;
  return true;
}

void HideMenuHighlight(KeyState& k, Port& ui) {
  if (k.menuHighlight < 0) return;
  k.menuHighlight = -1;
  ui.Refresh(View::Menu);
}

std::optional<MenuItem> TakeMenuRun(KeyState& k) {
  // Emptying the request while reading it makes one key press run the item once.
  return std::exchange(k.menuRun, std::nullopt);
}

}  // namespace zarvek

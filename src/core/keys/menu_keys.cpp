// The item lists follow the panels' order on the screen; the highlight is an
// index into the list of the panel in place, and a highlight left on the
// other panel counts as none.
#include "core/keys/menu_keys.h"

#include <utility>

#include "core/zarvek.h"

namespace zarvek {

namespace {

bool OnMainMenu(const Zarvek& z) {
  return z.MenuPanelShown;
}

std::span<const MenuItem> ItemsInPlace(const Zarvek& z) {
  return MenuKeyItems(OnMainMenu(z));
}

int HighlightInPlace(const Zarvek& z) {
  const int n = static_cast<int>(ItemsInPlace(z).size());
  // The two panels' lists differ in length, nine items against four, so the index is checked
  // against the list in place before anyone subscripts with it.
  if (z.menuHighlightMain != OnMainMenu(z) || z.menuHighlight < 0 || z.menuHighlight >= n) {
    return -1;
  }
  return z.menuHighlight;
}

}  // namespace

std::span<const MenuItem> MenuKeyItems(bool mainMenu) {
  using enum MenuItem;
  // Static storage keeps the arrays alive after the return; the spans handed out only point into
  // them.
  static constexpr MenuItem kMain[] = {lblNewGame, lblPeople, lblLoadGame, lblSettings,    lblDemo,
                                       lblLearn,   lblHelp,   lblAbout,    lblExitProgramm};
  static constexpr MenuItem kMoves[] = {lblNext, lblChange, lblSaveGame, lblExitGame};
  if (mainMenu) return kMain;
  return kMoves;
}

std::optional<MenuItem> HighlightedMenuItem(const Zarvek& z) {
  const int k = HighlightInPlace(z);
  if (k < 0) return std::nullopt;
  return ItemsInPlace(z)[k];
}

void MoveMenuHighlight(Zarvek& z, int step) {
  const std::span<const MenuItem> items = ItemsInPlace(z);
  const int n = static_cast<int>(items.size());
  int k = HighlightInPlace(z);
  // With no highlight, start one step before the end wanted: on the main menu Down starts at 8 and
  // tries 0 first, Up starts at 0 and tries 8.
  if (k < 0) k = step > 0 ? n - 1 : 0;
  // At most n tries, so a panel with every item disabled cannot loop forever.
  for (int tries = 0; tries < n; ++tries) {
    // Adding n keeps the remainder from going negative: (0 - 1 + 9) % 9 is 8.
    k = (k + step + n) % n;
    if (z.MenuEnabled(items[k])) break;
  }
  z.menuHighlight = k;
  z.menuHighlightMain = OnMainMenu(z);
  z.ui.Refresh(View::Menu);
}

bool RunHighlightedMenuItem(Zarvek& z) {
  const std::optional<MenuItem> item = HighlightedMenuItem(z);
  // The item may have been disabled since the highlight reached it.
  if (!item || !z.MenuEnabled(*item)) return false;
  z.menuRun = item;
  return true;
}

void HideMenuHighlight(Zarvek& z) {
  if (z.menuHighlight < 0) return;
  z.menuHighlight = -1;
  z.ui.Refresh(View::Menu);
}

std::optional<MenuItem> TakeMenuRun(Zarvek& z) {
  return std::exchange(z.menuRun, std::nullopt);
}

}  // namespace zarvek

// The side panel's menus by keyboard: Up and Down move a highlight over the
// enabled items of the panel in place (the main menu, or the in-game panel
// during a game), Return or Space asks for the highlighted item to be run.
// Nothing is highlighted until a key is used.
#pragma once

#include <optional>
#include <span>

#include "core/keys/key_state.h"
#include "core/model/menu_items.h"
#include "core/model/view.h"
#include "core/move/move_state.h"

namespace zarvek {

// The items of the main menu or of the in-game panel, top to bottom.
std::span<const MenuItem> MenuKeyItems(bool mainMenu);
// The highlighted item of the panel in place, none when none is shown.
std::optional<MenuItem> HighlightedMenuItem(const KeyState& k, const MoveState& m);
// Moves the highlight by one enabled item (step -1 up, +1 down), wrapping;
// the first key shows it on the first (or last) enabled item.
void MoveMenuHighlight(KeyState& k, const MoveState& m, const Screen& s, int step);
// Return or Space: the highlighted item, if enabled, goes to menuRun.
bool RunHighlightedMenuItem(KeyState& k, const MoveState& m, const ViewState& v);
void HideMenuHighlight(KeyState& k, Port& ui);
// The item the keys asked to run, taken once.
std::optional<MenuItem> TakeMenuRun(KeyState& k);

}  // namespace zarvek

// The items of the side panels' menus, named by their label: a routine names
// an item by this enum, so that a misspelt item does not compile instead of
// silently enabling nothing. The names table gives the label's control name
// where one is printed or matches a caption.
#pragma once

#include <array>
#include <cstddef>

#include "core/types.h"

namespace zarvek {

// The main menu, the in-game panel and the help panel, each top to bottom.
enum class MenuItem {
  lblNewGame,
  lblPeople,
  lblLoadGame,
  lblSettings,
  lblDemo,
  lblLearn,
  lblHelp,
  lblAbout,
  lblExitProgramm,
  lblNext,
  lblChange,
  lblSaveGame,
  lblExitGame,
  lblBackHelp,
};

inline constexpr auto kMenuItemNames =
    std::to_array<const char*>({"lblNewGame", "lblPeople", "lblLoadGame", "lblSettings", "lblDemo",
                                "lblLearn", "lblHelp", "lblAbout", "lblExitProgramm", "lblNext",
                                "lblChange", "lblSaveGame", "lblExitGame", "lblBackHelp"});
inline constexpr std::size_t kMenuItemCount = kMenuItemNames.size();
static_assert(static_cast<std::size_t>(MenuItem::lblBackHelp) + 1 == kMenuItemCount,
              "one name for every item");

constexpr const char* MenuItemName(MenuItem item) {
  return NameIn(kMenuItemNames, item);
}

// Per menu item, one T.
template <typename T>
using MenuItemArray = EnumArray<MenuItem, T, kMenuItemCount>;

// The in-game panel's items that follow whether a turn can be played.
inline constexpr std::array<MenuItem, 3> kTurnItems = {MenuItem::lblNext, MenuItem::lblChange,
                                                       MenuItem::lblSaveGame};

// Every item, in the enum's order.
inline constexpr auto kAllMenuItems = AllNames<MenuItem, kMenuItemCount>();

}  // namespace zarvek

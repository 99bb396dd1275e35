// The items of the side panels' menus, named by their label: a routine names
// an item by this enum, so that a misspelt item does not compile instead of
// silently enabling nothing. The names table gives the label's control name
// where one is printed or matches a caption.
#pragma once

#include <array>
#include <cstddef>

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

inline constexpr std::size_t kMenuItemCount = 14;

inline constexpr std::array<const char*, kMenuItemCount> kMenuItemNames = {
    "lblNewGame", "lblPeople",   "lblLoadGame", "lblSettings",     "lblDemo",
    "lblLearn",   "lblHelp",     "lblAbout",    "lblExitProgramm", "lblNext",
    "lblChange",  "lblSaveGame", "lblExitGame", "lblBackHelp"};

constexpr std::size_t MenuIndex(MenuItem item) {
  return static_cast<std::size_t>(item);
}

static_assert(MenuIndex(MenuItem::lblBackHelp) + 1 == kMenuItemCount, "one name for every item");

constexpr const char* MenuItemName(MenuItem item) {
  return kMenuItemNames[MenuIndex(item)];
}

// The in-game panel's items that follow whether a turn can be played.
inline constexpr std::array<MenuItem, 3> kTurnItems = {MenuItem::lblNext, MenuItem::lblChange,
                                                       MenuItem::lblSaveGame};

// Every item, in the enum's order.
constexpr std::array<MenuItem, kMenuItemCount> AllMenuItems() {
  std::array<MenuItem, kMenuItemCount> all{};
  for (std::size_t k = 0; k < kMenuItemCount; ++k) all[k] = static_cast<MenuItem>(k);
  return all;
}

}  // namespace zarvek

// The controls that show a language-dependent caption, named as the windows
// name them: a routine writes a caption by this enum, so that a misspelt
// control does not compile instead of silently showing nothing. An item of a
// list or of a group of option buttons has an entry of its own
// (cmbTactic_2 is "cmbTactic.2"); ItemOf steps through them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/model/menu_items.h"
#include "core/types.h"

namespace zarvek {

// Gives the controls that carry a caption a compile-time identity that doubles as an index. An
// entry's place in the enum picks its text name in kCaptionNames and its stored text in a Captions
// array. MenuCaption leads from a MenuItem to the Caption of the same name, so that menu code
// reaches the same texts. Two static_asserts tie the tables together: one compares the number of
// names with the value of the last entry, the other compares the menu names character by
// character. A change of order or length in the enum has to be made in kCaptionNames as well.
enum class Caption {
  // The main window's menus, the settings dialog's window caption, the back
  // button of the help panel and the tray menu.
  lblNewGame,
  lblPeople,
  lblSettings,
  lblDemo,
  lblHelp,
  lblAbout,
  lblExitProgramm,
  lblLearn,
  // The menu labels stand here in another order than in the menu table: lblLoadGame has the value
  // 8 here but is the third entry of kMenuCaptions. A MenuItem must therefore go through
  // MenuCaption and cannot be cast to a Caption.
  lblLoadGame,
  lblSaveGame,
  lblNext,
  lblChange,
  lblExitGame,
  // This window caption sits between two menu labels, so the captions that MenuCaption returns do
  // not form one unbroken run of values.
  frmSettings,
  lblBackHelp,
  mnuPopMenuHide,
  mnuPopMenuShow,
  mnuPopMenuExit,
  // The players' name labels beside the desk.
  player1,
  player2,
  // The settings dialog.
  lblLanguage,
  lblInterface,
  // The three options must stay in a row, as ItemOf steps through the entries of a group. Here
  // they hold the values 22 to 24.
  Option1_0,
  Option1_1,
  Option1_2,
  chkPlaySound,
  chHideToTray,
  chkUpdateDesk,
  lblMoreRules,
  lblTactic,
  chkPCPureRule,
  chkPCRetStars,
  chkPlayerPureRule,
  lblIQ1,
  lblBonus2,
  btnOK,
  btnCancel,
  btnDic,
  btnDef,
  // The list's items keep their order and follow each other without a gap: item 0 has the value
  // 39, so item 3 is 39 + 3 = 42, which is cmbTactic_3. An entry put between them would shift the
  // later items.
  cmbTactic_0,
  cmbTactic_1,
  cmbTactic_2,
  cmbTactic_3,
  cmbTactic_4,
  scrPointsLimit2,
  lblMinLen2,
  lblBRules,
  lblNames,
  // Not the same entry as player1 above, which is the label beside the desk; each of the two has a
  // name and a text of its own.
  lblPlayer1,
  lblPlayer2,
  lblConnect,
  btnCreateGame,
  btnJoinToGame,
  // Another run that must stay unbroken, with the values 53 to 55.
  cmbConnection_0,
  cmbConnection_1,
  cmbConnection_2,
  lblListGames,
  btnStartServer,
  lblServerPort,
  lblConnectToPort,
  lblListPlayers,
  btnConnectToServer,
  // The place of an entry need not follow its place on the screen. What counts is that the name
  // stands at the same position in kCaptionNames.
  chkBonusMarks,  // on page 1, under chkUpdateDesk
  // Page 4 for a game through a broker.
  lblBroker,
  lblBrokerAdress,
  lblBrokerPort,
  chkBrokerTls,
  lblBrokerUser,
  lblBrokerPassword,
  lblOpenGames,
  lblInviteCode,
  btnCopyCode,
  btnHostBroker,
  // The last entry, with the value 73; the check on the number of names relies on it being last.
  btnJoinBroker,
};

// Names in the exact order of the enum, with a dot where an item's entry has an underscore before
// its number. The array takes its size from the list, so a forgotten name makes it shorter instead
// of leaving a null pointer at the end. A forgotten comma has the same effect, because two
// neighbouring literals merge into one. Both are then caught by the count check below.
inline constexpr auto kCaptionNames = std::to_array<const char*>({"lblNewGame",
                                                                  "lblPeople",
                                                                  "lblSettings",
                                                                  "lblDemo",
                                                                  "lblHelp",
                                                                  "lblAbout",
                                                                  "lblExitProgramm",
                                                                  "lblLearn",
                                                                  "lblLoadGame",
                                                                  "lblSaveGame",
                                                                  "lblNext",
                                                                  "lblChange",
                                                                  "lblExitGame",
                                                                  "frmSettings",
                                                                  "lblBackHelp",
                                                                  "mnuPopMenuHide",
                                                                  "mnuPopMenuShow",
                                                                  "mnuPopMenuExit",
                                                                  "player1",
                                                                  "player2",
                                                                  "lblLanguage",
                                                                  "lblInterface",
                                                                  "Option1.0",
                                                                  "Option1.1",
                                                                  "Option1.2",
                                                                  "chkPlaySound",
                                                                  "chHideToTray",
                                                                  "chkUpdateDesk",
                                                                  "lblMoreRules",
                                                                  "lblTactic",
                                                                  "chkPCPureRule",
                                                                  "chkPCRetStars",
                                                                  "chkPlayerPureRule",
                                                                  "lblIQ1",
                                                                  "lblBonus2",
                                                                  "btnOK",
                                                                  "btnCancel",
                                                                  "btnDic",
                                                                  "btnDef",
                                                                  "cmbTactic.0",
                                                                  "cmbTactic.1",
                                                                  "cmbTactic.2",
                                                                  "cmbTactic.3",
                                                                  "cmbTactic.4",
                                                                  "scrPointsLimit2",
                                                                  "lblMinLen2",
                                                                  "lblBRules",
                                                                  "lblNames",
                                                                  "lblPlayer1",
                                                                  "lblPlayer2",
                                                                  "lblConnect",
                                                                  "btnCreateGame",
                                                                  "btnJoinToGame",
                                                                  "cmbConnection.0",
                                                                  "cmbConnection.1",
                                                                  "cmbConnection.2",
                                                                  "lblListGames",
                                                                  "btnStartServer",
                                                                  "lblServerPort",
                                                                  "lblConnectToPort",
                                                                  "lblListPlayers",
                                                                  "btnConnectToServer",
                                                                  "chkBonusMarks",
                                                                  "lblBroker",
                                                                  "lblBrokerAdress",
                                                                  "lblBrokerPort",
                                                                  "chkBrokerTls",
                                                                  "lblBrokerUser",
                                                                  "lblBrokerPassword",
                                                                  "lblOpenGames",
                                                                  "lblInviteCode",
                                                                  "btnCopyCode",
                                                                  "btnHostBroker",
                                                                  "btnJoinBroker"});
inline constexpr std::size_t kCaptionCount = kCaptionNames.size();

// The last value plus one must equal the number of names, here 73 + 1 = 74. An entry added after
// btnJoinBroker has to replace it in this line, or the new entry is not counted. The check sees
// only the number: two swapped names outside the menu would pass it, so their order has to be kept
// by hand.
static_assert(static_cast<std::size_t>(Caption::btnJoinBroker) + 1 == kCaptionCount,
              "one name for every caption");

// Looks the name up by the entry's position, so Caption::Option1_1 gives "Option1.1". Being
// constexpr, it can also serve the compile-time check of the menu names.
constexpr const char* CaptionName(Caption caption) {
  return NameIn(kCaptionNames, caption);
}

// The caption of a menu item: each item is a label of the same name.
constexpr Caption MenuCaption(MenuItem item) {
  // Listed in the order of MenuItem, since the item's value is the index. Too many entries do not
  // compile; with too few, the places left over would be filled with the value 0, which is
  // lblNewGame, and the name check below would fail on them.
  constexpr std::array<Caption, kMenuItemCount> kMenuCaptions = {
      Caption::lblNewGame,      Caption::lblPeople,  Caption::lblLoadGame, Caption::lblSettings,
      Caption::lblDemo,         Caption::lblLearn,   Caption::lblHelp,     Caption::lblAbout,
      Caption::lblExitProgramm, Caption::lblNext,    Caption::lblChange,   Caption::lblSaveGame,
      Caption::lblExitGame,     Caption::lblBackHelp};
  return kMenuCaptions[static_cast<std::size_t>(item)];
}

// Walks through kAllMenuItems and compares the name of each item's caption with the item's own
// name, stopping at the first difference. This catches a wrong order in kMenuCaptions as well as a
// shifted menu name in kCaptionNames.
constexpr bool EveryMenuCaptionIsNamedAsItsItem() {
  for (const MenuItem item : kAllMenuItems) {
    // The string_view makes this a comparison of the characters; two plain char pointers would be
    // compared by address.
    if (std::string_view(CaptionName(MenuCaption(item))) != MenuItemName(item)) return false;
  }
  return true;
}
static_assert(EveryMenuCaptionIsNamedAsItsItem());

// The caption texts of every control, empty until a language writes them.
using Captions = EnumArray<Caption, std::string, kCaptionCount>;

}  // namespace zarvek

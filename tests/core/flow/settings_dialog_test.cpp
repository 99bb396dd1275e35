// The settings dialog's logic: what OK applies, what Cancel undoes, the page
// arrows, the slider labels and the name and port boxes.
#include "core/flow/settings_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/flow/language.h"
#include "core/model/cp1251.h"
#include "core/net/announce.h"
#include "support/game_fixture.h"
#include "support/working_folder.h"

namespace zarvek::testing {
namespace {

namespace sd = settings_dialog;

// Every setting the dialog edits, compared at once.
struct Edited {
  // Both braced lists that build an Edited, in EditedOf and in OkAppliesEveryControl, fill it by
  // position, so a new field needs its value at the same place in each. A value left off the end
  // of a list compiles and is silently zero, false or empty.
  int language, tactic, iq, limit, minLen, bonus, connection;
  bool sound, tray, update, pcPure, retStars, playerPure;
  std::string name1, name2;
  bool marks;
  // The defaulted comparison goes member by member, so a field added above is covered without
  // further code.
  bool operator==(const Edited&) const = default;
};

// Reads the settings in z itself, not the controls in z.frmSettings. A snapshot therefore tells
// what has really been applied, and stays the same while the user only moves controls.
Edited EditedOf(const Zarvek& z) {
  return {z.FlagSelLanguage,    z.PCTactic,       z.PC_IQ,
          z.PointsLimit,        z.WordLenLimit,   z.BonusPoints,
          z.NetConnectionType,  z.FlagPlaySound,  z.FlagHideToTray,
          z.FlagPCUpdateDesk,   z.FlagPCPureRule, z.FlagPCRetStars,
          z.FlagPlayerPureRule, z.Player1Name,    z.Player2Name,
          z.FlagBonusMarks};
}

// Gives each test a game in English with a dictionary of known size for each language. The tests
// drive the dialog by calling its handlers in the order a user would, with Form_Load first because
// it fills the controls the others work on.
class SettingsDialogTest : public GameTest {
 protected:
  SettingsDialogTest() {
    InitEngLanguage(z);
    // Setting up the language may leave calls on the record. Clearing them lets a test count only
    // what the dialog itself caused.
    port.calls.clear();
  }

  // Settings that differ from the defaults in every field.
  void UseOddSettings() {
    // The language and the connection type are not touched here, so a test that wants another
    // value sets it on its own.
    z.FlagPlaySound = false;
    z.FlagHideToTray = true;
    z.FlagPCUpdateDesk = true;
    z.FlagPCPureRule = true;
    z.FlagPCRetStars = false;
    z.FlagPlayerPureRule = true;
    z.PCTactic = 1;
    z.PC_IQ = 30;
    // The slider values stay inside the limits SliderChange enforces, such as 600 for the points,
    // 2 for the shortest word and 50 for the bonus, so loading has no reason to alter them.
    z.PointsLimit = 250;
    z.WordLenLimit = 4;
    z.BonusPoints = 42;
    z.Player1Name = "Anna";
    z.Player2Name = "Boris";
    z.FlagBonusMarks = true;
  }

  const SettingsControls& c() const { return z.frmSettings; }

  // The numbers are the words in the English and the Russian dictionary: DictSize becomes 40 for
  // the first and 7 after a switch to the second. Members are built before the constructor body
  // runs, so the folder is ready when InitEngLanguage is called.
  WorkingFolder folder{40, 7};
};

// Every value loaded is an odd one, so a control that kept its default would show up.
TEST_F(SettingsDialogTest, LoadCopiesEverySettingIntoItsControl) {
  UseOddSettings();
  sd::Form_Load(z);
  EXPECT_EQ(c().cmbTactic, 1);
  EXPECT_EQ(c().scrIQ, 30);
  EXPECT_EQ(c().scrPointsLimit, 250);
  EXPECT_EQ(c().scrMinLen, 4);
  EXPECT_EQ(c().scrBonus, 42);
  EXPECT_FALSE(c().chkPlaySound);
  EXPECT_TRUE(c().chHideToTray);
  EXPECT_TRUE(c().chkUpdateDesk);
  EXPECT_TRUE(c().chkPCPureRule);
  EXPECT_FALSE(c().chkPCRetStars);
  EXPECT_TRUE(c().chkPlayerPureRule);
  EXPECT_TRUE(c().chkBonusMarks);
  EXPECT_EQ(c().txtPlayer1, "Anna");
  EXPECT_EQ(c().txtPlayer2, "Boris");
  // The language buttons form one group in which only the entry at the index of the language is
  // set, here 0 for English.
  EXPECT_EQ(c().Option1, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(z.DictSize, 40);
  // The label is worked out while loading, from the IQ and the dictionary size: 30 percent of 40
  // is 12.
  EXPECT_EQ(c().lblIQ3, "12 words");
}

TEST_F(SettingsDialogTest, OkAppliesEveryControl) {
  sd::Form_Load(z);
  // The check boxes and the tactic are plain fields that are written directly, while the sliders,
  // names and language go through their handlers because those also update labels or captions.
  SettingsControls& edit = z.frmSettings;
  edit.cmbTactic = 0;
  sd::SliderChange(z.frmSettings, z, z.DictSize, sd::Slider::IQ, 55);
  sd::SliderChange(z.frmSettings, z, z.DictSize, sd::Slider::PointsLimit, 300);
  sd::SliderChange(z.frmSettings, z, z.DictSize, sd::Slider::MinLen, 5);
  sd::SliderChange(z.frmSettings, z, z.DictSize, sd::Slider::Bonus, 20);
  edit.chkPlaySound = false;
  edit.chHideToTray = true;
  edit.chkUpdateDesk = true;
  edit.chkPCPureRule = true;
  edit.chkPCRetStars = false;
  edit.chkPlayerPureRule = true;
  edit.chkBonusMarks = true;
  sd::txtPlayer_Change(z, 1, "Vera");
  sd::txtPlayer_Change(z, 2, "Gleb");
  // Choosing the language changes the captions and the dictionary at once, but the other edits
  // made before it must still be there when OK is pressed.
  sd::Option1_Click(z, 1);

  sd::btnOK_Click(z);
  // The order is that of the fields in Edited: language 1, tactic 0, IQ 55, limit 300, shortest
  // word 5, bonus 20, connection 0, then the flags, the names and the marks. Only the connection
  // was not edited.
  EXPECT_EQ(EditedOf(z), (Edited{1, 0, 55, 300, 5, 20, 0, false, true, true, true, false, true,
                                 "Vera", "Gleb", true}));
  // Captions are held in code page 1251 while this source is UTF-8, so the expected text has to be
  // converted before comparing.
  EXPECT_EQ(z.captions[Caption::btnOK], Utf8ToCp1251("ОК"));
  EXPECT_EQ(z.DictPath, "dicts\\dict_rus.txt");
  EXPECT_EQ(port.CallsStartingWith("EnbDisMnu|lblSettings|1").size(), 1u);
}

TEST_F(SettingsDialogTest, DefaultsThenCancelChangesNothing) {
  UseOddSettings();
  // The flag and the captions are set together, so that the dialog opens on a game that is
  // consistently Russian and Cancel has a state other than the start-up one to return to.
  z.FlagSelLanguage = 1;
  InitRusLanguage(z);
  const Edited before = EditedOf(z);
  // Taken before Form_Load, because the dialog changes captions while it is open and Cancel has to
  // bring all of them back.
  const auto captionsBefore = z.captions;

  sd::Form_Load(z);
  sd::btnDef_Click(z);
  // The controls hold the defaults; the language and the connection stay.
  EXPECT_EQ(c().scrIQ, 100);
  EXPECT_EQ(c().lblIQ2, "100");
  // A limit of zero is shown as 0.0, unlike the other values, which appear as whole numbers.
  EXPECT_EQ(c().lblPointsLimit1, "0.0");
  EXPECT_EQ(c().cmbTactic, 3);
  EXPECT_TRUE(c().chkPlaySound);
  EXPECT_TRUE(c().chkPCRetStars);
  EXPECT_FALSE(c().chkBonusMarks);
  EXPECT_EQ(c().Option1, (std::array<bool, 3>{false, true, false}));
  EXPECT_EQ(z.captions[Caption::player1], "Player-1");  // the name label follows the box at once
  // The defaults have reached only the controls and the name caption. The settings themselves wait
  // for OK, which is why Cancel can still drop everything.
  EXPECT_EQ(EditedOf(z), before);

  sd::btnCancel_Click(z);
  EXPECT_EQ(EditedOf(z), before);
  EXPECT_EQ(z.captions, captionsBefore);
}

// The language is the one edit that takes effect before OK, so Cancel has to switch it back, not
// merely leave the setting alone.
TEST_F(SettingsDialogTest, CancelUndoesALanguageChosenInTheDialog) {
  const auto captionsBefore = z.captions;
  sd::Form_Load(z);
  sd::Option1_Click(z, 1);
  // Both windows are re-captioned at once, the dialog's own labels too.
  EXPECT_EQ(z.captions[Caption::lblSettings], Utf8ToCp1251("Настройки"));
  EXPECT_EQ(z.captions[Caption::btnCancel], Utf8ToCp1251("Отмена"));
  EXPECT_EQ(c().lblNumPage, Utf8ToCp1251("Страница: 1/5"));
  EXPECT_EQ(z.DictSize, 7);
  // The count follows the new dictionary as well: the IQ is 100 here, so all 7 words are
  // available.
  EXPECT_EQ(c().lblIQ3, Utf8ToCp1251("7 слов"));

  sd::btnCancel_Click(z);
  EXPECT_EQ(z.FlagSelLanguage, 0);
  EXPECT_EQ(z.captions, captionsBefore);
  // The dictionary path returns together with the captions. Left behind, it would give an English
  // game Russian words.
  EXPECT_EQ(z.DictPath, "dicts\\dict_eng.txt");
}

// Player1Name still holds the old name until OK, so a switch that took the caption from the
// setting would overwrite what is in the box.
TEST_F(SettingsDialogTest, ALanguageSwitchKeepsTheNamesBeingTyped) {
  sd::Form_Load(z);
  sd::txtPlayer_Change(z, 1, "Vera");
  sd::Option1_Click(z, 1);
  EXPECT_EQ(z.captions[Caption::player1], "Vera");
}

TEST_F(SettingsDialogTest, NamesReachTheMainWindowAtOnceAndCancelRestoresThem) {
  sd::Form_Load(z);
  sd::txtPlayer_Change(z, 2, "Gleb");
  EXPECT_EQ(z.captions[Caption::player2], "Gleb");
  // The caption is only a preview. The stored name changes with OK, so until then it serves as the
  // value that Cancel shows again.
  EXPECT_EQ(z.Player2Name, "Player-2");
  sd::btnCancel_Click(z);
  EXPECT_EQ(z.captions[Caption::player2], "Player-2");
  EXPECT_EQ(z.Player2Name, "Player-2");
}

TEST(FitPlayerName, DropsWhatTheSaveFileCannotHoldAndKeepsTenCharacters) {
  // The word has eleven letters. In code page 1251 each is one byte, so substr(0, 10) cuts between
  // letters, which it would not do reliably in UTF-8.
  const std::string elevenRussian = Utf8ToCp1251("Александрия");
  const struct {
    std::string typed, kept;
  } kCases[] = {
      {"Anna", "Anna"},
      {"Smith, J", "Smith J"},
      {"\"Bo\"", "Bo"},
      {"abcdefghijk", "abcdefghij"},
      {",,,,,abcdefghijk", "abcdefghij"},  // refused characters do not count
      {elevenRussian, elevenRussian.substr(0, 10)},
      {"", ""},
  };
  for (const auto& [typed, kept] : kCases) {
    EXPECT_EQ(sd::FitPlayerName(typed), kept) << typed;
  }
}

TEST_F(SettingsDialogTest, SliderLabelsFollowEveryChange) {
  sd::Form_Load(z);
  const struct {
    sd::Slider slider;
    int value;
    int kept;
    // A pointer to member names the label a slider drives, so one loop can check sliders with
    // different labels.
    std::string SettingsControls::*label;
    const char* shown;
  } kCases[] = {
      {sd::Slider::PointsLimit, 0, 0, &SettingsControls::lblPointsLimit1, "0.0"},
      {sd::Slider::PointsLimit, 10, 10, &SettingsControls::lblPointsLimit1, "10"},
      {sd::Slider::PointsLimit, 900, 600, &SettingsControls::lblPointsLimit1, "600"},
      {sd::Slider::IQ, 0, 1, &SettingsControls::lblIQ2, "1"},
      {sd::Slider::IQ, 30, 30, &SettingsControls::lblIQ2, "30"},
      {sd::Slider::MinLen, 1, 2, &SettingsControls::lblMinLen1, "2"},
      {sd::Slider::MinLen, 15, 15, &SettingsControls::lblMinLen1, "15"},
      {sd::Slider::Bonus, 51, 50, &SettingsControls::lblBonus1, "50"},
  };
  for (const auto& k : kCases) {
    sd::SliderChange(z.frmSettings, z, z.DictSize, k.slider, k.value);
    EXPECT_EQ(c().*(k.label), k.shown) << k.value;
  }
  // The controls are not reset between cases, so each slider ends on its last one: 900 held at
  // 600, 15 taken as it is, and 51 held at 50. The slider position is limited, not just its label.
  EXPECT_EQ(c().scrPointsLimit, 600);
  EXPECT_EQ(c().scrMinLen, 15);
  EXPECT_EQ(c().scrBonus, 50);
}

TEST_F(SettingsDialogTest, WordsForTheComputerAreTruncatedPercentOfTheDictionary) {
  sd::Form_Load(z);  // 40 words
  const struct {
    int iq;
    const char* shown;
  } kCases[] = {
      {1, "0 words"}, {3, "1 words"}, {30, "12 words"}, {99, "39 words"}, {100, "40 words"}};
  for (const auto& k : kCases) {
    sd::SliderChange(z.frmSettings, z, z.DictSize, sd::Slider::IQ, k.iq);
    EXPECT_EQ(c().lblIQ3, k.shown) << k.iq;
  }
}

TEST_F(SettingsDialogTest, ArrowsStopAtTheFirstAndFifthPage) {
  sd::Form_Load(z);
  EXPECT_FALSE(sd::ControlEnabled(z, DialogControl::btnPage1));
  EXPECT_TRUE(sd::ControlEnabled(z, DialogControl::btnPage2));
  EXPECT_EQ(c().lblNumPage, "Page: 1/5");
  // Going back from page 1 must leave the page as it is, even though the handler is called
  // directly past the disabled button.
  sd::btnPage1_Click(z, z);
  EXPECT_EQ(z.CurPage, 1);

  // Four clicks lead from page 1 to page 5 and the other two must do nothing. PrevPage staying at
  // 4 shows that the extra clicks did not count as page changes.
  for (int i = 0; i < 6; ++i) sd::btnPage2_Click(z, z);
  EXPECT_EQ(z.CurPage, 5);
  EXPECT_EQ(z.PrevPage, 4);
  EXPECT_TRUE(c().pageVisible[5]);
  // The array is indexed by page number, so entries 0 and 6 lie outside the five pages and stay
  // false.
  EXPECT_FALSE(c().pageVisible[6]);
  EXPECT_TRUE(sd::ControlEnabled(z, DialogControl::btnPage1));
  EXPECT_FALSE(sd::ControlEnabled(z, DialogControl::btnPage2));

  sd::btnPage1_Click(z, z);
  EXPECT_EQ(c().lblNumPage, "Page: 4/5");
  EXPECT_EQ(c().pageVisible, (std::array<bool, 7>{false, false, false, false, true, false, false}));
}

// Cancel undoes settings, but the page is not one of them: CurPage lives in z, and two clicks
// forward from page 1 leave it at 3 for the next opening.
TEST_F(SettingsDialogTest, TheDialogReopensOnThePageItWasClosedOn) {
  sd::Form_Load(z);
  sd::btnPage2_Click(z, z);
  sd::btnPage2_Click(z, z);
  sd::btnCancel_Click(z);
  sd::Form_Load(z);
  EXPECT_EQ(z.CurPage, 3);
  EXPECT_TRUE(c().pageVisible[3]);
  EXPECT_EQ(c().lblNumPage, "Page: 3/5");
}

// Whatever is not a digit is dropped wherever it stands, and a text without digits becomes 0, so
// the result is never empty.
TEST(PassOnlyNumbers, KeepsTheDigitsInOrder) {
  const struct {
    const char* typed;
    const char* kept;
  } kCases[] = {{"26a0", "260"}, {"", "0"}, {"abc", "0"}, {"2600", "2600"}, {" 1-2 ", "12"}};
  for (const auto& k : kCases) EXPECT_EQ(sd::PassOnlyNumbers(k.typed), k.kept) << k.typed;
}

TEST_F(SettingsDialogTest, OnlyTheServerPortBoxIsFiltered) {
  sd::Form_Load(z);
  sd::txtServerPort_Change(z, "26a0");
  // The filtered text replaces what was typed: the letter goes and the digits close up to 260.
  EXPECT_EQ(z.txtServerPort, "260");
  sd::txtServerPort_Change(z, "");
  EXPECT_EQ(z.txtServerPort, "0");
}

TEST_F(SettingsDialogTest, WithoutAConnectionTheNetworkControlsStayDisabled) {
  // The flags start out true on purpose. With no connection chosen, loading has to clear them, and
  // the last check would prove nothing if they had been false from the start.
  z.NetFlagImServer = z.NetFlagServerStarted = z.NetFlagClientConnected = true;
  sd::Form_Load(z);
  using N = NetControl;
  for (const N control :
       {N::btnCreateGame, N::btnJoinToGame, N::btnStartServer, N::txtServerPort,
        N::btnConnectToServer, N::txtConnectToPort, N::lstGamesList, N::lstPlayersList}) {
    EXPECT_FALSE(sd::ControlEnabled(z, control)) << NetControlName(control);
  }
  // The connection list itself is open, so that TCP/IP can be chosen.
  for (const N control :
       {N::cmbConnection, N::lblPlayer1, N::txtPlayer1, N::lblPlayer2, N::txtPlayer2}) {
    EXPECT_TRUE(sd::ControlEnabled(z, control)) << NetControlName(control);
  }
  EXPECT_FALSE(sd::ControlEnabled(z, DialogControl::Option1_2));
  EXPECT_FALSE(z.NetFlagImServer || z.NetFlagServerStarted || z.NetFlagClientConnected);
}

// The controls open in steps: choosing the connection offers the two roles, and choosing to create
// a game then offers the server's controls in place of them.
TEST_F(SettingsDialogTest, TcpConnectionOffersCreateAndJoinAndLocksTheNames) {
  sd::Form_Load(z);
  sd::cmbConnection_Click(z, 1);
  EXPECT_TRUE(sd::ControlEnabled(z, NetControl::btnCreateGame));
  EXPECT_TRUE(sd::ControlEnabled(z, NetControl::btnJoinToGame));
  EXPECT_FALSE(sd::ControlEnabled(z, NetControl::txtPlayer1));
  // Starting a server is not offered until the user has decided to create a game.
  EXPECT_FALSE(sd::ControlEnabled(z, NetControl::btnStartServer));

  sd::btnCreateGame_Click(z);
  // Creating a game also moves the dialog from the first page to the fourth.
  EXPECT_EQ(z.CurPage, 4);
  EXPECT_FALSE(sd::ControlEnabled(z, NetControl::btnCreateGame));
  EXPECT_TRUE(sd::ControlEnabled(z, NetControl::btnStartServer));
  EXPECT_TRUE(sd::ControlEnabled(z, NetControl::txtServerPort));
  EXPECT_FALSE(sd::ControlEnabled(z, NetControl::txtPlayer2));
}

// The dialog and the network routines read one state of the connect button:
// a client about to join listens for announced games while it can connect.
TEST_F(SettingsDialogTest, JoiningListensForAnnouncedGamesWhileTheConnectButtonIsOn) {
  sd::Form_Load(z);
  sd::cmbConnection_Click(z, 1);
  // Choosing the connection is not enough to listen. The role of client has to be chosen as well,
  // since that is what enables the connect button.
  EXPECT_FALSE(NetListensForGames(z));
  sd::btnJoinToGame_Click(z);
  EXPECT_TRUE(sd::ControlEnabled(z, NetControl::btnConnectToServer));
  EXPECT_TRUE(NetListensForGames(z));
  // Going back to no connection must turn off both the button and the listening, as one is derived
  // from the other.
  sd::cmbConnection_Click(z, 0);
  EXPECT_FALSE(sd::ControlEnabled(z, NetControl::btnConnectToServer));
  EXPECT_FALSE(NetListensForGames(z));
}

TEST_F(SettingsDialogTest, NetworkListsShowTheServerAndTheClient) {
  // With a connection chosen, loading keeps the server flags, so they and the addresses must be
  // set before Form_Load builds the lists from them.
  z.NetConnectionType = 1;
  z.NetFlagImServer = z.NetFlagServerStarted = true;
  z.NetServerName = "Anna";
  z.NetServerAdress = "10.0.0.1";
  z.NetServerPort = "2600";
  sd::Form_Load(z);
  EXPECT_EQ(z.lstGamesList, (std::vector<std::string>{"Anna [10.0.0.1:2600] server started"}));
  EXPECT_TRUE(z.lstPlayersList.empty());
  EXPECT_FALSE(sd::ControlEnabled(z, NetControl::btnCreateGame));

  // Reopening does not repeat the line; a network game lists both sides.
  z.FlagGameMode = GameMode::Network;
  z.NetClientName = "Boris";
  z.NetClientAdress = "10.0.0.2";
  z.NetClientPort = "4100";
  // A second load has to rebuild the lists from scratch. Adding to the old contents would leave
  // two lines for the same server.
  sd::Form_Load(z);
  EXPECT_EQ(z.lstGamesList.size(), 1u);
  EXPECT_EQ(z.lstPlayersList,
            (std::vector<std::string>{"Boris [10.0.0.2:4100] connected to [10.0.0.1:2600]"}));
}

}  // namespace
}  // namespace zarvek::testing

// The settings dialog's routines. Controls hold the edits until OK writes them
// into the settings; what must show at once (the language, the name labels of
// the main window) is applied at once and re-applied from the settings by
// Cancel, so Cancel needs no copy of its own.
#include "core/flow/settings_dialog.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "core/flow/language.h"
#include "core/model/players.h"
#include "core/move/chooser.h"
#include "core/net/broker_game.h"
#include "core/net/connections.h"
#include "core/rules/dictionary.h"
#include "core/zarvek.h"

namespace zarvek::settings_dialog {

namespace {

// The ranges are the settings' own; the steps are the sliders'.
constexpr std::array<SliderRange, 4> kRanges = {{
    {kPCIQRow.low, kPCIQRow.high, 1, 5},
    {kPointsLimitRow.low, kPointsLimitRow.high, 10, 10},
    {kWordLenLimitRow.low, kWordLenLimitRow.high, 1, 1},
    {kBonusPointsRow.low, kBonusPointsRow.high, 1, 1},
}};

// Pages count from 1, and the page number is used directly as the index into pageVisible.
constexpr int kLastPage = 6;
// Language options are numbered from 0, so their count is one more than the highest value.
constexpr int kLanguages = kSelLanguageRow.high + 1;

void SetEnabled(SettingsControls& c, DialogControl control, bool enable) {
  c.enabled[control] = enable;
}

void WritePageLabel(SettingsDialogState& d, const LanguageTexts& t) {
  // On page 2 of 6 the label ends in "2/6".
  d.frmSettings.lblNumPage =
      t.StrSet34 + std::to_string(d.CurPage) + "/" + std::to_string(d.PageCount);
}

void WriteIQ3(SettingsControls& c, const LanguageTexts& t, int dictSize) {
  // Uses the slider's position and not the stored PC_IQ, so the label follows an unsaved edit. The
  // product is widened first to avoid int overflow; 30 percent of 125001 words is 37500, with the
  // fraction dropped.
  const long long words = static_cast<long long>(c.scrIQ) * dictSize / 100;
  c.lblIQ3 = std::to_string(words) + t.StrSet27;
}

// Each opening starts from fresh controls. The network log of the last page
// is kept; the lists are filled again from the connection state.
void ResetControls(SettingsControls& c, NetState& net) {
  // The network controls live in NetState and not in SettingsControls, so each has to be reset
  // separately below. Without clearing the lists, FillNetworkLists would add its lines again at
  // each opening.
  c = SettingsControls{};
  net.netControls = DefaultNetControls();
  net.lstGamesList.clear();
  net.lstPlayersList.clear();
  net.txtServerAdress = kNetDefaultAddress;
  net.txtServerPort = kNetDefaultPortText;
  net.txtConnectToAdress = kNetDefaultAddress;
  net.txtConnectToPort = kNetDefaultPortText;
}

// The controls other than the names that the settings and "Default Settings"
// fill, in the order the dialog loads them.
void CopySettingsToControls(SettingsControls& c, const LanguageTexts& t, int dictSize,
                            const Settings& s) {
  // Clamped here because the tactic does not go through SliderChange, which limits the other
  // numbers.
  c.cmbTactic = std::clamp(s.PCTactic, kPCTacticRow.low, kPCTacticRow.high);
  // Going through SliderChange sets the position and its label together and brings a stored value
  // outside the range back into it.
  SliderChange(c, t, dictSize, Slider::MinLen, s.WordLenLimit);
  SliderChange(c, t, dictSize, Slider::IQ, s.PC_IQ);
  SliderChange(c, t, dictSize, Slider::Bonus, s.BonusPoints);
  SliderChange(c, t, dictSize, Slider::PointsLimit, s.PointsLimit);
  c.chkPCPureRule = s.FlagPCPureRule;
  c.chkPlayerPureRule = s.FlagPlayerPureRule;
  c.chkUpdateDesk = s.FlagPCUpdateDesk;
  c.chkPCRetStars = s.FlagPCRetStars;
  c.chkPlaySound = s.FlagPlaySound;
  c.chHideToTray = s.FlagHideToTray;
  c.chkBonusMarks = s.FlagBonusMarks;
}

void CopyNamesToControls(Zarvek& z, const Settings& s) {
  // Going through the change handler applies the same filter as typing and updates the name labels
  // of the main window as well.
  txtPlayer_Change(z, 1, s.Player1Name);
  txtPlayer_Change(z, 2, s.Player2Name);
}

// The name labels of the main window show what the boxes hold while the
// dialog is open; the language routines write the stored names there.
void CopyNamesToMainWindow(const SettingsControls& c, ViewState& v, Port& ui) {
  v.captions[Caption::player1] = c.txtPlayer1;
  v.captions[Caption::player2] = c.txtPlayer2;
  ui.Refresh(View::Players);
}

void FillNetworkLists(Zarvek& z) {
  const bool idle = z.FlagGameMode == GameMode::None;
  const bool network = z.FlagGameMode == GameMode::Network;
  // A server that is still waiting shows only its game line and a connected client only the
  // players line; a running network game shows both. Lines are appended, so the lists must be
  // empty beforehand.
  if ((idle && z.NetFlagServerStarted && z.NetFlagImServer) || network) {
    z.lstGamesList.push_back(NetGamesLine(z));
  }
  if ((idle && z.NetFlagClientConnected) || network) {
    z.lstPlayersList.push_back(NetPlayersLine(z));
  }
}

int SelectedLanguage(const SettingsControls& c, const Settings& s) {
  const auto& options = c.Option1;
  const auto it = std::find(options.begin(), options.end(), true);
  // With the second of three options set this gives 1. When no option is set, the stored language
  // is kept.
  return it == options.end() ? s.FlagSelLanguage : static_cast<int>(it - options.begin());
}

// Switches both names as a pair: ChangeTypeOfConnection unlocks them for type 0 and locks them for
// the TCP and broker types.
void SetNameControls(NetState& net, bool enable) {
  EnableNetControls(net,
                    {NetControl::lblPlayer1, NetControl::txtPlayer1, NetControl::lblPlayer2,
                     NetControl::txtPlayer2},
                    enable);
}

}  // namespace

SliderRange RangeOf(Slider slider) {
  // The enum value is the index, so the rows of kRanges must stand in the order of the Slider
  // values.
  return kRanges[static_cast<std::size_t>(slider)];
}

bool ControlEnabled(const SettingsDialogState& d, DialogControl control) {
  return d.frmSettings.Enabled(control);
}

bool ControlEnabled(const NetState& net, NetControl control) {
  return net.NetControlEnabled(control);
}

void Form_Load(Zarvek& z) {
  ResetControls(z.frmSettings, z);
  // CurPage outlives the dialog, so it opens on the page shown last.
  ShowPage(z, z, z.CurPage, z.PrevPage);
  CopySettingsToControls(z.frmSettings, z, z.DictSize, z);
  // A stored value outside the options marks none of them; SelectedLanguage then returns that
  // stored value unchanged on OK.
  if (z.FlagSelLanguage >= 0 && z.FlagSelLanguage < kLanguages) {
    z.frmSettings.Option1[static_cast<std::size_t>(z.FlagSelLanguage)] = true;
  }
  // Must come before the labels below: it replaces the texts they are built from and can write the
  // stored names to the main window.
  InitLanguage(z);
  // InitLanguage only schedules its own count for later, so the words are counted here before the
  // label that needs the number.
  z.DictSize = SizeOfDict(z);
  WriteIQ3(z.frmSettings, z, z.DictSize);
  CopyNamesToControls(z, z);
  WritePageLabel(z, z);
  // While this machine has a side in a broker game the boxes keep what they hold, and the stored
  // settings do not overwrite them.
  if (z.brokerGame.side == BrokerSide::None) {
    z.txtBrokerAdress = z.BrokerAdress;
    z.txtBrokerPort = std::to_string(z.BrokerPort);
    z.chkBrokerTls = z.BrokerTls;
    z.txtBrokerUser = z.BrokerUser;
    z.txtBrokerPassword = z.BrokerPassword;
  }
  // Has to run before the lists are filled, because it can drop a role or clear the very flags
  // FillNetworkLists reads.
  cmbConnection_Click(z, z.NetConnectionType);
  FillNetworkLists(z);
}

// Both OK and Cancel end here; without it the settings menu item would stay disabled.
void Form_Unload(const Screen& s) {
  EnbDisMnu(s, MenuItem::lblSettings, true);
  s.ui.ShowLettersStat();
}

void ShowPage(SettingsDialogState& d, const LanguageTexts& t, int curPage, int prevPage) {
  (void)prevPage;  // the pages are panels; the one shown before needs no care
  // The clamp protects the index into pageVisible: a page of 0 shows page 1 and one of 9 shows
  // page 6. CurPage itself is not changed, so callers set it first.
  const int page = std::clamp(curPage, 1, kLastPage);
  SetEnabled(d.frmSettings, DialogControl::btnPage1, page != 1);
  SetEnabled(d.frmSettings, DialogControl::btnPage2, page != d.PageCount);
  auto& visible = d.frmSettings.pageVisible;
  // Hiding all pages first leaves exactly one visible, whichever was shown before.
  visible.fill(false);
  visible[static_cast<std::size_t>(page)] = true;
  WritePageLabel(d, t);
}

void btnPage1_Click(SettingsDialogState& d, const LanguageTexts& t) {
  // Checked here as well as by the disabled button, so a call on the first page does nothing.
  if (d.CurPage <= 1) return;
  d.PrevPage = d.CurPage;
  --d.CurPage;
  WritePageLabel(d, t);
  ShowPage(d, t, d.CurPage, d.PrevPage);
}

void btnPage2_Click(SettingsDialogState& d, const LanguageTexts& t) {
  // The upper bound is PageCount, the same value ShowPage uses to disable this button.
  if (d.CurPage >= d.PageCount) return;
  d.PrevPage = d.CurPage;
  ++d.CurPage;
  ShowPage(d, t, d.CurPage, d.PrevPage);
}

// Applies the language at once but leaves FlagSelLanguage alone; OK stores the choice, while
// Cancel loads the stored language again.
void Option1_Click(Zarvek& z, int index) {
  if (index < 0 || index >= kLanguages) return;
  if (!z.frmSettings.Enabled(ItemOf(DialogControl::Option1_0, index))) return;
  auto& options = z.frmSettings.Option1;
  // Clearing all options first keeps exactly one set, which SelectedLanguage relies on as it takes
  // the first one it finds.
  options.fill(false);
  options[static_cast<std::size_t>(index)] = true;
  InitLanguageOf(z, index);
  // The new dictionary has its own size and the label its own words.
  z.DictSize = SizeOfDict(z);
  WriteIQ3(z.frmSettings, z, z.DictSize);
  // Loading English or Russian wrote the stored names to the main window; this puts back the names
  // being edited.
  CopyNamesToMainWindow(z.frmSettings, z, z.ui);
  WritePageLabel(z, z);
}

void SliderChange(SettingsControls& c, const LanguageTexts& t, int dictSize, Slider slider,
                  int value) {
  const SliderRange range = RangeOf(slider);
  // Any value may be passed in; one below the range becomes its minimum and one above it its
  // maximum.
  const int v = std::clamp(value, range.min, range.max);
  switch (slider) {
    case Slider::IQ:
      c.scrIQ = v;
      c.lblIQ2 = std::to_string(v);
      // The word count depends on the percentage, so it is rewritten with each move of this
      // slider.
      WriteIQ3(c, t, dictSize);
      break;
    case Slider::PointsLimit:
      c.scrPointsLimit = v;
      c.lblPointsLimit1 = PointsLimitCaption(v);
      break;
    case Slider::MinLen:
      c.scrMinLen = v;
      c.lblMinLen1 = std::to_string(v);
      break;
    case Slider::Bonus:
      c.scrBonus = v;
      c.lblBonus1 = std::to_string(v);
      break;
  }
}

void txtPlayer_Change(Zarvek& z, int player, std::string_view text) {
  // Any number other than 1 or 2 is ignored.
  if (player != 1 && player != 2) return;
  std::string& box = player == 1 ? z.frmSettings.txtPlayer1 : z.frmSettings.txtPlayer2;
  // The box takes the filtered name and not the typed text, so the label and the name stored by OK
  // are both already fitted.
  box = FitPlayerName(text);
  z.captions[player == 1 ? Caption::player1 : Caption::player2] = box;
  z.ui.Refresh(View::Players);
}

void txtServerPort_Change(NetState& net, std::string_view text) {
  // The box never ends up empty: a text without digits becomes "0".
  net.txtServerPort = PassOnlyNumbers(text);
}

void cmbConnection_Click(Zarvek& z, int index) {
  // Only the control changes here, and OK stores it as NetConnectionType; the effects of the new
  // type still start at once.
  z.frmSettings.cmbConnection = index;
  ChangeTypeOfConnection(z, index);
}

void btnDef_Click(Zarvek& z) {
  // The defaults go into a copy and from there into the controls, so the stored settings change
  // only with OK. The language option and the connection type are not touched.
  Settings defaults = z;
  ApplyDefaultSettings(defaults);
  CopySettingsToControls(z.frmSettings, z, z.DictSize, defaults);
  CopyNamesToControls(z, defaults);
}

// Copies the controls into the settings first and acts on them afterwards, since the calls at the
// end work with the stored values.
void btnOK_Click(Zarvek& z) {
  const SettingsControls& c = z.frmSettings;
  z.PCTactic = c.cmbTactic;
  z.PC_IQ = c.scrIQ;
  z.BonusPoints = c.scrBonus;
  z.PointsLimit = c.scrPointsLimit;
  z.WordLenLimit = c.scrMinLen;
  z.FlagPCPureRule = c.chkPCPureRule;
  z.FlagPlayerPureRule = c.chkPlayerPureRule;
  z.FlagPCUpdateDesk = c.chkUpdateDesk;
  z.FlagPCRetStars = c.chkPCRetStars;
  z.FlagPlaySound = c.chkPlaySound;
  z.FlagHideToTray = c.chHideToTray;
  // The desk is redrawn only when the marks were really switched on or off.
  if (z.FlagBonusMarks != c.chkBonusMarks) {
    z.FlagBonusMarks = c.chkBonusMarks;
    z.ui.Refresh(View::Desk);
  }
  z.Player1Name = c.txtPlayer1;
  z.Player2Name = c.txtPlayer2;
  z.NetConnectionType = c.cmbConnection;
  z.BrokerAdress = z.txtBrokerAdress;
  // A text that is no valid port leaves the stored port unchanged.
  z.BrokerPort = NetPortNumber(z.txtBrokerPort).value_or(z.BrokerPort);
  z.BrokerTls = z.chkBrokerTls;
  z.BrokerUser = z.txtBrokerUser;
  z.BrokerPassword = z.txtBrokerPassword;
  z.FlagSelLanguage = SelectedLanguage(c, z);
  // Comes after the language is stored, so the letter chooser is set up again with the new choice
  // in place.
  InitFrmSelectLetter(z);
  z.ui.ShowStatistic();
  Form_Unload(z.screen());
  // Last, so that a network game starts with the settings written and the dialog already closed.
  if (z.FlagGameMode == GameMode::Network) NetStartGame(z);
}

void btnCancel_Click(Zarvek& z) {
  // Going back to the stored language undoes a preview made by Option1_Click.
  InitLanguage(z);
  // The custom language leaves the name labels alone; put them back here.
  UpdatePlayersNames(z);
  // If no connection is stored, a role taken while the dialog was open is closed again. With other
  // stored types Cancel leaves the connection as it is.
  if (z.NetConnectionType == 0) ChangeTypeOfConnection(z, 0);
  z.ui.ShowStatistic();
  Form_Unload(z.screen());
}

void btnCreateGame_Click(Zarvek& z) {
  // True keeps the start button and the port locked, false opens them for btnStartServer_Click.
  const bool serving = NetTakeRole(z, NetRole::Server);
  EnableNetControls(z, {NetControl::btnCreateGame}, false);
  EnableNetControls(
      z, {NetControl::btnStartServer, NetControl::lblServerPort, NetControl::txtServerPort},
      !serving);
  // The server plays under the name in the first box, so the second is locked.
  EnableNetControls(z, {NetControl::lblPlayer2, NetControl::txtPlayer2}, false);
  z.PrevPage = z.CurPage;
  // CurPage is set along with the call because ShowPage does not store it; the page buttons then
  // go on from page 4.
  z.CurPage = 4;
  ShowPage(z, z, z.CurPage, z.PrevPage);
  NetInitServer(z, z.frmSettings.cmbConnection);
}

// The counterpart of btnCreateGame_Click: the client plays under the second name, so the first is
// locked, and both role buttons go off.
void btnJoinToGame_Click(Zarvek& z) {
  const bool joined = NetTakeRole(z, NetRole::Client);
  EnableNetControls(z, {NetControl::btnCreateGame, NetControl::btnJoinToGame}, false);
  EnableNetControls(z,
                    {NetControl::btnConnectToServer, NetControl::txtConnectToAdress,
                     NetControl::lblConnectToPort, NetControl::txtConnectToPort},
                    !joined);
  EnableNetControls(z, {NetControl::lblPlayer1, NetControl::txtPlayer1}, false);
  z.PrevPage = z.CurPage;
  z.CurPage = 4;
  ShowPage(z, z, z.CurPage, z.PrevPage);
  NetInitClient(z, z.frmSettings.cmbConnection);
  // Only a broker connection listens here, and only after NetInitClient has run for the chosen
  // type.
  if (z.frmSettings.cmbConnection == kNetConnectionBroker) BrokerListen(z);
}

void btnStartServer_Click(Zarvek& z) {
  // Through a broker only the name is passed on; the address and port boxes of the server belong
  // to the TCP way below.
  if (z.frmSettings.cmbConnection == kNetConnectionBroker) {
    return BrokerHostGame(z, z.frmSettings.txtPlayer1);
  }
  NetCreateServer(z, z.frmSettings.txtPlayer1, z.txtServerAdress, z.txtServerPort);
}

void btnConnectToServer_Click(Zarvek& z) {
  // The same split as for the server, but with the name from the second box.
  if (z.frmSettings.cmbConnection == kNetConnectionBroker) {
    return BrokerJoinGame(z, z.frmSettings.txtPlayer2);
  }
  NetCreateClient(z, z.frmSettings.txtPlayer2, z.txtConnectToAdress, z.txtConnectToPort);
}

void ChangeTypeOfConnection(Zarvek& z, int typeOfConnection) {
  // Choosing anything but the broker ends a broker side before the new type is set up.
  if (typeOfConnection != kNetConnectionBroker) BrokerLeave(z);
  // Type 0 means no connection: client and server are closed before their flags are cleared, and
  // the names can be edited again.
  if (typeOfConnection == 0) {
    NetKillClient(z);
    NetKillServer(z);
    z.NetFlagImServer = false;
    z.NetFlagServerStarted = false;
    z.NetFlagClientConnected = false;
    EnableNetControls(z, {NetControl::btnCreateGame, NetControl::btnJoinToGame}, false);
    SetNameControls(z, true);
    z.FlagGameMode = GameMode::None;
  } else if (typeOfConnection == 1 || typeOfConnection == kNetConnectionBroker) {
    // The TCP sockets tell a closed role; a broker's side ends with its game.
    if (typeOfConnection == 1) NetDropClosedRole(z);
    // Read after a closed TCP role has been dropped, so a server that is gone no longer counts as
    // serving.
    const bool serving = z.NetFlagServerStarted && z.NetFlagImServer;
    if (serving && typeOfConnection == kNetConnectionBroker) {
      EnableNetControls(z, {NetControl::btnCreateGame}, false);
    } else if (serving) {
      EnableNetControls(z, {NetControl::btnCreateGame}, false);
      // Shows the address and port the listening socket really has; the stored values are used
      // only when there is no network object.
      z.txtServerAdress = z.net ? z.net->LocalAddress(NetSocket::Listen) : z.NetServerAdress;
      z.txtServerPort =
          z.net ? std::to_string(z.net->LocalPort(NetSocket::Listen)) : z.NetServerPort;
    } else if (!z.NetFlagServerStarted && !z.NetFlagImServer) {
      EnableNetControls(z, {NetControl::btnCreateGame, NetControl::btnJoinToGame}, true);
    }
    // Runs after the branches above and overrides what they set for the join button, which stays
    // off only while a client is connected.
    EnableNetControls(z, {NetControl::btnJoinToGame}, !z.NetFlagClientConnected);
    // After a network game either side may set up the next one.
    if (z.netRematch) {
      EnableNetControls(z, {NetControl::btnCreateGame, NetControl::btnJoinToGame}, true);
    }
    SetNameControls(z, false);
  }
  // Locks the controls of both roles for each type. The role buttons unlock the ones they need, so
  // this must run before them and not after.
  EnableNetControls(
      z,
      {NetControl::btnStartServer, NetControl::lstGamesList, NetControl::txtServerAdress,
       NetControl::lblServerPort, NetControl::txtServerPort, NetControl::lstPlayersList,
       NetControl::btnConnectToServer, NetControl::txtConnectToAdress, NetControl::lblConnectToPort,
       NetControl::txtConnectToPort},
      false);
  z.ui.ShowStatistic();
}

std::string PassOnlyNumbers(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    // "80a8" gives "808", and so do other characters between the digits.
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits.empty() ? "0" : digits;
}

std::string FitPlayerName(std::string_view text) {
  std::string name;
  for (const char c : text) {
    // The limit counts only characters that were kept, so dropped commas and quotes use up no
    // room. The text Ann, "A" becomes Ann A.
    if (name.size() == kNameMaxLength) break;
    if (c != ',' && c != '"') name += c;
  }
  return name;
}

std::string PointsLimitCaption(int value) {
  // Zero has a caption of its own, "0.0"; a limit of 150 is shown as "150".
  return value == 0 ? "0.0" : std::to_string(value);
}

}  // namespace zarvek::settings_dialog

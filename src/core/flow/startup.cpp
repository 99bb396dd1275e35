// Start-up and shutdown in the order the main window runs them.
#include "core/flow/startup.h"

#include <string>

#include "core/console/console.h"
#include "core/flow/history.h"
#include "core/flow/language.h"
#include "core/flow/stats.h"
#include "core/model/alphabet.h"
#include "core/model/cp1251.h"
#include "core/model/desk.h"
#include "core/model/players.h"
#include "core/move/chooser.h"
#include "core/net/connections.h"
#include "core/net/net_game.h"
#include "core/product.h"
#include "core/storage/config_file.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// The count is spelled out: a ninth name does not compile until it is raised, and a count above
// the list's length leaves null pointers at the end for ScreenCheck to copy.
constexpr std::array<const char*, 8> kConsoleCommands = {"time", "date",  "ver",  "dpi",
                                                         "help", "clear", "favt", "list"};

void WriteBanner(ConsoleState& c, Port& ui) {
  const std::string rule(55, '`');
  AddCommentToConsole(c, ui, c.ConCurLine, rule);
  AddCommentToConsole(c, ui, c.ConCurLine, std::string(kProductName) + " " + kVersion);
  AddCommentToConsole(c, ui, c.ConCurLine,
                      "Started at [" + ui.TimeText() + "]::[" + ui.DateText() + "]");
  AddCommentToConsole(c, ui, c.ConCurLine, rule);
  ConsoleRefresh(c, ui, true);
}

// Runs last in Form_Initialize, through ScreenCheck, so whatever an earlier step left in these
// fields is dropped. The fields are emptied before the server and client are initialised.
void ResetNetwork(Zarvek& z) {
  z.NetConnectionType = 0;
  z.NetServerName.clear();
  z.NetServerAdress.clear();
  z.NetServerPort.clear();
  z.NetClientName.clear();
  z.NetClientAdress.clear();
  z.NetClientPort.clear();
  z.NetFlagImServer = false;
  z.NetFlagServerStarted = false;
  NetInitServer(z);
  NetInitClient(z);
}

// The game's layout is fixed in pixels of a 96-dpi screen.
bool ScreenCheck(Zarvek& z) {
  // Any other density, 120 for example, takes the lower path: a message, a request to quit and
  // false. The console commands and the network are then never set up.
  if (z.ui.ScreenDpi() == 96) {
    z.ConCommands.assign(kConsoleCommands.begin(), kConsoleCommands.end());
    ResetNetwork(z);
    return true;
  }
  z.ui.MessageBox(z.StrSmallFont, MsgBoxKind::OkError, "");
  ExitGame(z);
  return false;
}

// The language has no named text for it; this stands beside them.
std::string SettingsNotSavedText(const Settings& s) {
  // Only the Russian literal is converted to code page 1251; the path is appended as it stands. A
  // custom language gets the English text.
  return IsLanguage(s.FlagSelLanguage, Language::Russian)
             ? Utf8ToCp1251("Настройки не сохранены: не удалось записать файл ") + s.ConfigPath
             : "Settings are not saved: cannot write the file " + s.ConfigPath;
}

}  // namespace

// The order matters: the console is laid out before anything writes to it, and the paths are set
// before the settings, the statistics or a kept game can be looked for.
bool Form_Initialize(Zarvek& z) {
  z.FlagGameMode = GameMode::None;
  InitFrmConsole(z, z.ui);  // the other panels are laid out by the shell
  z.ConfigPath = "saves\\zarvek.cfg";
  z.SavePath = "saves\\save.sav";
  z.KeptPath = "saves\\kept.sav";
  z.StatsPath = "saves\\stats.txt";
  // The notes are held back here and written after the banner, so that they stand below it on the
  // console.
  const std::vector<std::string> settingsNotes = AutoReadConfigFile(z);
  UpdatePlayersNames(z);
  z.ActivePlayer = 0;
  for (std::size_t i = 0; i < kSoundFiles.size(); ++i) z.soundPaths[i] = kSoundFiles[i];
  WriteBanner(z, z.ui);
  for (const std::string& note : settingsNotes) AddCommentToConsole(z, note);
  LoadStats(z, z, z.ui);
  ClearDesk(z);
  InitLanguage(z);
  InitFrmSelectLetter(z);
  z.ui.ShowLettersStat();
  return ScreenCheck(z);
}

void Form_Load(ViewState& v, Port& ui) {
  v.trayTip = std::string(kProductName) + " " + kVersion;
  v.trayAboutItem = std::string(kProductInitials) + " " + kVersion;
  v.trayIconShown = true;
  ui.Refresh(View::Menu);
}

void ExitGame(Zarvek& z) {
  z.ui.Quit();
}

// Only sets flags and waits for nothing. Unloading also keeps CountFinishedGame from counting a
// game that the closing cut short.
void StopLongActivities(ViewState& v, DeskState& d, MoveState& m) {
  v.Unloading = true;
  d.FlagGameInAction = false;
  d.FlagLearn = 2;
  m.ExitRequested = false;  // no question about leaving a game that is closing
}

void Form_QueryUnload(Zarvek& z) {
  StopLongActivities(z, z, z);
  z.trayIconShown = false;
  z.ui.Refresh(View::Menu);
}

// The rules are put back before the settings are written, so the file is made from the state after
// that call. A failed write is reported on the console and in a message box, but the unload goes
// on and still closes the client and the server.
void Form_Unload(Zarvek& z) {
  KeepGame(z);
  NetPutBackOwnRules(z);
  if (!AutoWriteConfigFile(z)) {
    AddCommentToConsole(z, "Settings not saved: cannot write " + z.ConfigPath);
    z.ui.MessageBox(SettingsNotSavedText(z), MsgBoxKind::OkError, "");
  }
  NetKillClient(z);
  NetKillServer(z);
}

}  // namespace zarvek

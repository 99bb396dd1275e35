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
#include "core/product.h"
#include "core/storage/config_file.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr std::array<const char*, 8> kConsoleCommands = {"time", "date",  "ver",  "dpi",
                                                         "help", "clear", "favt", "list"};

void WriteBanner(Zarvek& z) {
  const std::string rule(55, '`');
  AddCommentToConsole(z, rule);
  AddCommentToConsole(z, std::string(kProductName) + " " + kVersion);
  AddCommentToConsole(z, "Started at [" + z.ui.TimeText() + "]::[" + z.ui.DateText() + "]");
  AddCommentToConsole(z, rule);
  ConsoleRefresh(z, z.ui, true);
}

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
std::string SettingsNotSavedText(const Zarvek& z) {
  return IsLanguage(z.FlagSelLanguage, Language::Russian)
             ? Utf8ToCp1251("Настройки не сохранены: не удалось записать файл ") + z.ConfigPath
             : "Settings are not saved: cannot write the file " + z.ConfigPath;
}

}  // namespace

bool Form_Initialize(Zarvek& z) {
  z.FlagGameMode = GameMode::None;
  InitFrmConsole(z, z.ui);  // the other panels are laid out by the shell
  z.ConfigPath = "saves\\zarvek.cfg";
  z.SavePath = "saves\\save.sav";
  z.KeptPath = "saves\\kept.sav";
  z.StatsPath = "saves\\stats.txt";
  const std::vector<std::string> settingsNotes = AutoReadConfigFile(z);
  UpdatePlayersNames(z);
  z.ActivePlayer = 0;
  for (std::size_t i = 0; i < kSoundFiles.size(); ++i) z.soundPaths[i] = kSoundFiles[i];
  WriteBanner(z);
  for (const std::string& note : settingsNotes) AddCommentToConsole(z, note);
  LoadStats(z);
  ClearDesk(z);
  InitLanguage(z);
  InitFrmSelectLetter(z);
  z.ui.ShowLettersStat();
  return ScreenCheck(z);
}

void Form_Load(Zarvek& z) {
  z.trayTip = std::string(kProductName) + " " + kVersion;
  z.trayAboutItem = std::string(kProductInitials) + " " + kVersion;
  z.trayIconShown = true;
  z.ui.Refresh(View::Menu);
}

void ExitGame(Zarvek& z) {
  z.ui.Quit();
}

void StopLongActivities(Zarvek& z) {
  z.Unloading = true;
  z.FlagGameInAction = false;
  z.FlagLearn = 2;
  z.ExitRequested = false;  // no question about leaving a game that is closing
}

void Form_QueryUnload(Zarvek& z) {
  StopLongActivities(z);
  z.trayIconShown = false;
  z.ui.Refresh(View::Menu);
}

void Form_Unload(Zarvek& z) {
  KeepGame(z);
  if (!AutoWriteConfigFile(z)) {
    AddCommentToConsole(z, "Settings not saved: cannot write " + z.ConfigPath);
    z.ui.MessageBox(SettingsNotSavedText(z), MsgBoxKind::OkError, "");
  }
  NetKillClient(z);
  NetKillServer(z);
}

}  // namespace zarvek

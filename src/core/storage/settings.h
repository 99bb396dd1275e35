// Settings kept in the configuration file, with the values that the settings
// dialog's "Default Settings" gives, and the fixed file paths.
#pragma once

#include <string>

namespace zarvek {

struct Settings {
  int FlagSelLanguage = 0;  // 0 English, 1 Russian, 2 Custom
  bool FlagPlaySound = true;
  bool FlagHideToTray = false;
  bool FlagPCUpdateDesk = false;
  bool FlagPCPureRule = false;
  bool FlagPCRetStars = true;
  bool FlagPlayerPureRule = false;
  int PCTactic = 3;
  int PC_IQ = 100;
  int PointsLimit = 0;
  int WordLenLimit = 2;
  int BonusPoints = 15;
  std::string Player1Name = "Player-1";
  std::string Player2Name = "Player-2";

  std::string DictPath = "dicts\\dict_eng.txt";
  std::string HelpPath = "help\\help_eng.txt";
  std::string ConfigPath = "saves\\zarvek.cfg";
  std::string SavePath = "saves\\save.sav";
  // The installed data folder, where help texts and sounds are read; empty
  // when they lie in the working folder. Set by the program, never saved.
  std::string ShippedFolder;
};

// Puts the "Default Settings" values into every setting the dialog's button
// touches; the language is left alone.
void ApplyDefaultSettings(Settings& s);

}  // namespace zarvek

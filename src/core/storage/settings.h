// Settings kept in the configuration file, with the values that the settings
// dialog's "Default Settings" gives, and the fixed file paths.
#pragma once

#include <string>

namespace zarvek {

// One row per setting: the name the configuration file's notes use, the
// range the file and the dialog keep it in, and the "Default Settings" value.
struct IntSettingRow {
  const char* name;
  int low;
  int high;
  int byDefault;
};
struct BoolSettingRow {
  const char* name;
  bool byDefault;
};
struct NameSettingRow {
  const char* name;
  const char* byDefault;
};

// The language is 0 English, 1 Russian, 2 Custom; "Default Settings" leaves it.
inline constexpr IntSettingRow kSelLanguageRow{"FlagSelLanguage", 0, 2, 0};
inline constexpr BoolSettingRow kPlaySoundRow{"FlagPlaySound", true};
inline constexpr BoolSettingRow kHideToTrayRow{"FlagHideToTray", false};
inline constexpr BoolSettingRow kPCUpdateDeskRow{"FlagPCUpdateDesk", false};
inline constexpr BoolSettingRow kPCPureRuleRow{"FlagPCPureRule", false};
inline constexpr BoolSettingRow kPCRetStarsRow{"FlagPCRetStars", true};
inline constexpr BoolSettingRow kPlayerPureRuleRow{"FlagPlayerPureRule", false};
inline constexpr IntSettingRow kPCTacticRow{"PCTactic", 0, 4, 3};
inline constexpr IntSettingRow kPCIQRow{"PC_IQ", 1, 100, 100};
inline constexpr IntSettingRow kPointsLimitRow{"PointsLimit", 0, 600, 0};
inline constexpr IntSettingRow kWordLenLimitRow{"WordLenLimit", 2, 15, 2};
inline constexpr IntSettingRow kBonusPointsRow{"BonusPoints", 15, 50, 15};
inline constexpr NameSettingRow kPlayer1NameRow{"Player1Name", "Player-1"};
inline constexpr NameSettingRow kPlayer2NameRow{"Player2Name", "Player-2"};
inline constexpr BoolSettingRow kBonusMarksRow{"FlagBonusMarks", false};
// The broker of games across the internet; "Default Settings" leaves them.
inline constexpr NameSettingRow kBrokerAdressRow{"BrokerAdress", ""};
inline constexpr IntSettingRow kBrokerPortRow{"BrokerPort", 1, 65535, 1883};
inline constexpr BoolSettingRow kBrokerTlsRow{"BrokerTls", false};
inline constexpr NameSettingRow kBrokerUserRow{"BrokerUser", ""};
inline constexpr NameSettingRow kBrokerPasswordRow{"BrokerPassword", ""};

struct Settings {
  int FlagSelLanguage = kSelLanguageRow.byDefault;
  bool FlagPlaySound = kPlaySoundRow.byDefault;
  bool FlagHideToTray = kHideToTrayRow.byDefault;
  bool FlagPCUpdateDesk = kPCUpdateDeskRow.byDefault;
  bool FlagPCPureRule = kPCPureRuleRow.byDefault;
  bool FlagPCRetStars = kPCRetStarsRow.byDefault;
  bool FlagPlayerPureRule = kPlayerPureRuleRow.byDefault;
  int PCTactic = kPCTacticRow.byDefault;
  int PC_IQ = kPCIQRow.byDefault;
  int PointsLimit = kPointsLimitRow.byDefault;
  int WordLenLimit = kWordLenLimitRow.byDefault;
  int BonusPoints = kBonusPointsRow.byDefault;
  std::string Player1Name = kPlayer1NameRow.byDefault;
  std::string Player2Name = kPlayer2NameRow.byDefault;
  // Each bonus square shows its kind ("2L", "3W" ...) as well as its colour.
  bool FlagBonusMarks = kBonusMarksRow.byDefault;
  std::string BrokerAdress = kBrokerAdressRow.byDefault;
  int BrokerPort = kBrokerPortRow.byDefault;
  bool BrokerTls = kBrokerTlsRow.byDefault;
  std::string BrokerUser = kBrokerUserRow.byDefault;
  std::string BrokerPassword = kBrokerPasswordRow.byDefault;  // never logged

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

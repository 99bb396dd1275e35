// The language routines: paths, help text, every named text and the captions
// of the main window, the settings dialog and the tray menu.
#include "core/flow/language.h"

#include <string>

#include "core/model/alphabet.h"
#include "core/model/players.h"
#include "core/model/texts.h"
#include "core/rules/dictionary.h"
#include "core/storage/help_file.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

struct LanguageFiles {
  const char* dict;
  const char* help;
};
constexpr LanguageFiles kEnglishFiles{"dicts\\dict_eng.txt", "help\\help_eng.txt"};
constexpr LanguageFiles kRussianFiles{"dicts\\dict_rus.txt", "help\\help_rus.txt"};
constexpr LanguageFiles kCustomFiles{"dict_cus.txt", "help\\help_cus.txt"};

void SetFiles(Zarvek& z, const LanguageFiles& files) {
  z.DictPath = files.dict;
  z.HelpPath = files.help;
  LoadHelpText(z);
}

// The number of words the computer may use: PC_IQ percent of the dictionary,
// truncated toward zero.
std::string WordsForComputer(Zarvek& z) {
  const long long size = SizeOfDict(z);
  return std::to_string(static_cast<long long>(z.PC_IQ) * size / 100);
}

void AssignCaptions(ViewState& v, const LanguageTexts& t, const std::vector<CaptionRow>& captions) {
  for (const CaptionRow& c : captions) v.captions[c.control] = t.*(c.text);
}

void InitLanguageWith(Zarvek& z, const LanguageFiles& files, void (*assignTexts)(LanguageTexts&)) {
  SetFiles(z, files);
  assignTexts(z);
  // Only the settings dialog shows these, and it counts again as it opens:
  // counting a large word list need not hold the window back at start-up.
  z.ui.Later([&z] {
    z.StrSet28 = WordsForComputer(z);
    z.DictSize = SizeOfDict(z);
  });
  AssignCaptions(z, z, MainCaptions());
  UpdatePlayersNames(z);
  AssignCaptions(z, z, SettingsCaptions());
  z.ui.Refresh(View::Captions);
}

}  // namespace

void InitEngLanguage(Zarvek& z) {
  InitLanguageWith(z, kEnglishFiles, AssignEnglishTexts);
}

void InitRusLanguage(Zarvek& z) {
  InitLanguageWith(z, kRussianFiles, AssignRussianTexts);
}

void InitCusLanguage(Zarvek& z) {
  SetFiles(z, kCustomFiles);
}

void InitLanguageOf(Zarvek& z, int language) {
  switch (language) {
    case LanguageNumber(Language::English):
      InitEngLanguage(z);
      break;
    case LanguageNumber(Language::Russian):
      InitRusLanguage(z);
      break;
    case LanguageNumber(Language::Custom):
      InitCusLanguage(z);
      break;
    default:
      break;
  }
}

void InitLanguage(Zarvek& z) {
  InitLanguageOf(z, z.FlagSelLanguage);
}

}  // namespace zarvek

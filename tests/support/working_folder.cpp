#include "support/working_folder.h"

#include <fstream>

namespace zarvek::testing {

namespace {

// Items of a dictionary file: quoted, lower case, CR LF; distinct words of
// two letters from an alphabet of `letters` starting at `first`.
void WriteDictionary(const std::string& path, int words, unsigned char first, int letters) {
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < words; ++i) {
    out << '"' << static_cast<char>(first + i % letters) << static_cast<char>(first + i / letters)
        << "\"\r\n";
  }
}

}  // namespace

WorkingFolder::WorkingFolder(int englishWords, int russianWords)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::create_directories(dir_.File("dicts"));
  std::filesystem::create_directories(dir_.File("help"));
  WriteDictionary(dir_.File("dicts/dict_eng.txt"), englishWords, 'a', 26);
  // 0xE0..0xFF are the small letters of code page 1251.
  WriteDictionary(dir_.File("dicts/dict_rus.txt"), russianWords, 0xE0, 32);
  std::ofstream(dir_.File("help/help_eng.txt"), std::ios::binary) << "\"Help\"\r\n";
  std::ofstream(dir_.File("help/help_rus.txt"), std::ios::binary) << "\"Help\"\r\n";
  std::filesystem::current_path(dir_.File(""));
}

WorkingFolder::~WorkingFolder() {
  std::filesystem::current_path(previous_);
}

}  // namespace zarvek::testing

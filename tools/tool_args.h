// Shared by the tools' command lines: a whole number in a range, and the
// shipped word list of a language.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zarvek {

// nullopt unless all of `text` is a number in lo..hi.
inline std::optional<long> Number(const std::string& text, long lo, long hi) {
  try {
    std::size_t used = 0;
    const long n = std::stol(text, &used);
    if (used != text.size() || n < lo || n > hi) return std::nullopt;
    return n;
  } catch (...) {
    return std::nullopt;
  }
}

// `field` = the number in `text` when it is one in lo..hi; else `ok` = false.
template <typename T>
void NumberInto(const std::string& text, long lo, long hi, T& field, bool& ok) {
  const std::optional<long> n = Number(text, lo, hi);
  if (n) field = static_cast<T>(*n);
  ok = ok && n.has_value();
}

// The word list of the language: the data folder beside the working folder,
// else `dataDir` (the source tree's).
inline std::string ShippedWordList(bool russian, const std::string& dataDir) {
  const std::string name = russian ? "dicts/dict_rus.txt" : "dicts/dict_eng.txt";
  if (std::filesystem::exists("data/" + name)) return "data/" + name;
  return dataDir + "/" + name;
}

}  // namespace zarvek

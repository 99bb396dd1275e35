/*
 * Prices the tiles left in a hand and turns such price tables into text and back. Parse and Simple
 * both fill a table through Set, which files each entry under its byte-sorted letters and copies
 * entries of one and two tiles into arrays indexed by byte. Value adds up from those arrays and
 * looks into the map just for leaves of three or more tiles. LoadLeaveTable ties it together: it
 * parses the file and falls back to Simple on any failure.
 */
#include "core/computer/leave.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/model/alphabet.h"
#include "core/storage/files.h"

namespace zarvek {

namespace {

constexpr std::string_view kMagic = "zarvek-leave 1";
constexpr double kLargest = 1000;
constexpr std::size_t kMostTiles = 7;
constexpr double kStarValue = 5;
constexpr double kSecondTile = -2.5;

// Another language gets an empty name, so LeavePath gives an empty path. Parse can then accept no
// language line, because a trimmed line never ends in the space it would have to match.
const char* LanguageName(const Alphabet& alphabet) {
  switch (alphabet.language) {
    case Language::English:
      return "eng";
    case Language::Russian:
      return "rus";
    default:
      return "";
  }
}

// Bytes are compared unsigned so that the order does not depend on the sign of char. Value orders
// its pairs the same way; if the two differed, it would look up pair cells that Set never fills.
std::string Sorted(std::string_view letters) {
  std::string key(letters);
  std::sort(key.begin(), key.end(), [](char a, char b) {
    return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
  });
  return key;
}

bool IsTile(const Alphabet& alphabet, char c) {
  return c == '*' || alphabet.Holds(static_cast<unsigned char>(c));
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// The number must fill the whole text, so "2.5x" fails. from_chars also reads "nan" and "inf"; the
// finite test is needed because a NaN would pass the size comparison below it.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return {};
  if (std::fabs(value) > kLargest) return {};
  return value;
}

// The fault of one entry line, or "" when it was read into `table`.
std::string ReadEntry(std::string_view line, const Alphabet& alphabet, LeaveTable& table) {
  // Parse hands over trimmed, non-empty lines, so the gap is never at position 0 and at least one
  // tile stands before it.
  const std::size_t gap = line.find_first_of(" \t");
  if (gap == std::string_view::npos) return "a leave and its value are expected";
  const std::string_view letters = line.substr(0, gap);
  if (letters.size() > kMostTiles) return "a leave holds at most 7 tiles";
  for (const char c : letters) {
    if (!IsTile(alphabet, c)) return "a tile that is no letter of the language";
  }
  const auto value = Number(Trimmed(line.substr(gap)));
  if (!value) return "the value is not a number of at most 1000";
  // Listed sorts its letters, so "BA" after "AB" counts as a repeat.
  if (table.Listed(letters)) return "the leave is listed twice";
  table.Set(letters, *value);
  return "";
}

}  // namespace

LeaveTable LeaveTable::Simple(const Alphabet& alphabet) {
  LeaveTable table;
  table.Set("*", kStarValue);
  for (int k = 1; k <= alphabet.letters; ++k) {
    const double count = alphabet.heapCounts[static_cast<std::size_t>(k)];
    // heapCounts is indexed from 1 and values from 0, hence k here and k - 1 there.
    const double points = alphabet.values[static_cast<std::size_t>(k - 1)];
    const char letter = alphabet.LetterOfIndex(k);
    // Nine tiles of 1 point give 1 + 2.7 - 0.6 = 3.1, cut to 3; a single tile of 10 points gives 1
    // + 0.3 - 6 = -4.7.
    table.Set(std::string(1, letter), std::clamp(1.0 + 0.3 * count - 0.6 * points, -6.0, 3.0));
    table.Set(std::string(2, letter), kSecondTile);
  }
  // This is what the pair adds, so two stars together are worth 5 + 5 - 1 = 9.
  table.Set("**", -1);
  return table;
}

// A repeated key overwrites the earlier value in the map and in the arrays alike; refusing
// duplicates is left to ReadEntry.
void LeaveTable::Set(std::string_view letters, double value) {
  const std::string key = Sorted(letters);
  entries_[key] = value;
  if (key.size() == 1) single_[static_cast<unsigned char>(key[0])] = value;
  if (key.size() == 2) {
    // The 65536 cells are allocated at the first pair, so a table of single tiles stays small and
    // Value can skip its double loop.
    if (!pairs_) pair_.assign(256 * 256, 0);
    pairs_ = true;
    pair_[static_cast<unsigned char>(key[0]) * 256 + static_cast<unsigned char>(key[1])] =
        static_cast<float>(value);
  }
  if (key.size() >= 3) whole_ = true;
}

std::optional<double> LeaveTable::Listed(std::string_view letters) const {
  const auto it = entries_.find(Sorted(letters));
  if (it == entries_.end()) return {};
  return it->second;
}

// With E = 2, A = 1 and the pair EE = -2.5, the leave "EEA" is worth 2 + 2 + 1 - 2.5 = 2.5, unless
// it has an entry of its own, which replaces the whole sum.
double LeaveTable::Value(std::string_view leave) const {
  if (leave.size() >= 3 && whole_) {
    if (const auto listed = Listed(leave)) return *listed;
  }
  double total = 0;
  for (const char c : leave) total += single_[static_cast<unsigned char>(c)];
  if (!pairs_) return total;
  for (std::size_t i = 0; i < leave.size(); ++i) {
    for (std::size_t j = i + 1; j < leave.size(); ++j) {
      auto a = static_cast<unsigned char>(leave[i]);
      auto b = static_cast<unsigned char>(leave[j]);
      if (a > b) std::swap(a, b);
      total += pair_[a * 256 + b];
    }
  }
  return total;
}

std::string LeaveTable::Write(const Alphabet& alphabet) const {
  std::vector<std::pair<std::string, double>> rows(entries_.begin(), entries_.end());
  // The map has no fixed order; sorting by length, then by letters, makes equal tables give equal
  // text.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.first.size() != b.first.size() ? a.first.size() < b.first.size() : a.first < b.first;
  });
  std::string out = std::string(kMagic) + "\r\nlanguage " + LanguageName(alphabet) + "\r\n";
  for (const auto& [letters, value] : rows) {
    char number[32];
    // Four significant digits are kept: -2.25 survives unchanged, while 123.456 is written as
    // 123.5 and read back so.
    std::snprintf(number, sizeof number, "%.4g", value);
    out += letters;
    out += ' ';
    out += number;
    out += "\r\n";
  }
  return out;
}

std::optional<LeaveTable> LeaveTable::Parse(std::string_view bytes, const Alphabet& alphabet,
                                            std::string* error) {
  LeaveTable table;
  int number = 0;
  bool languageSeen = false;
  auto fail = [&](const std::string& why) -> std::optional<LeaveTable> {
    if (error != nullptr) *error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (!bytes.empty()) {
    const std::size_t eol = bytes.find('\n');
    const std::string_view line = Trimmed(bytes.substr(0, eol));
    // A last line without a line feed is still read; the rest then becomes empty and ends the
    // loop.
    bytes = eol == std::string_view::npos ? std::string_view{} : bytes.substr(eol + 1);
    ++number;
    if (number == 1) {
      if (line != kMagic) return fail("the file does not start with \"zarvek-leave 1\"");
      continue;
    }
    // Comments and blank lines may also stand before the language line, but not before the first
    // line, which has been checked already.
    if (line.empty() || line.front() == '#') continue;
    if (!languageSeen) {
      if (line != std::string("language ") + LanguageName(alphabet))
        return fail(std::string("\"language ") + LanguageName(alphabet) + "\" is expected");
      languageSeen = true;
      continue;
    }
    const std::string why = ReadEntry(line, alphabet, table);
    if (!why.empty()) return fail(why);
  }
  if (number == 0) return fail("the file is empty");
  if (!languageSeen) return fail("the language line is missing");
  // A file with no entries is accepted too, and its table values every leave at 0.
  return table;
}

std::string LeavePath(const Alphabet& alphabet) {
  const std::string name = LanguageName(alphabet);
  return name.empty() ? "" : "dicts\\leave_" + name + ".txt";
}

LeaveTable LoadLeaveTable(const std::string& path, const Alphabet& alphabet, std::string* note) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  std::string error;
  std::optional<LeaveTable> table;
  if (!bytes) {
    error = "cannot be read";
  } else {
    table = LeaveTable::Parse(*bytes, alphabet, &error);
  }
  if (table) return std::move(*table);
  // On success the note is left untouched, so the caller's text in it stays.
  if (note != nullptr) *note = "Leave table " + path + " " + error + "; a simple rule is used.";
  return LeaveTable::Simple(alphabet);
}

}  // namespace zarvek

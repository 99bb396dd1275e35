// What the letters left in a hand are worth to the strongest level, in
// points, per language: a table read from a data file beside the word lists
// (dicts/leave_eng.txt, dicts/leave_rus.txt), or, when that file is missing
// or damaged, a built-in rule over the alphabet.
//
// The file format, version 1 (plain text, lines ended by LF or CR LF, bytes
// of code page 1251 as the word lists):
//
//   zarvek-leave 1
//   language eng                  (eng or rus)
//   # any line starting with '#' is a comment; blank lines are ignored
//   <letters> <value>
//   ...
//
// <letters> is a leave of 1 to 7 tiles written as its letters (capitals of
// the language, '*' for a star) in any order; the table sorts them. <value>
// is a decimal number of points (a leading '-' and a fraction allowed, as
// "-2.25"), at most 1000 in size. A leave may be listed once. A line of one
// tile gives that tile's value, a line of two tiles what that pair adds, a
// line of three or more the whole value of exactly that leave. The value of a
// hand's leave of three tiles or more is its own line when listed; otherwise
// it is the sum of its tiles' values (unlisted tiles count 0) and of what
// every listed pair of its tiles adds (a leave "EEE" adds the pair "EE" three
// times). The empty leave is worth 0. So a table may hold tiles alone, tiles
// and pairs, or whole leaves as self-play found them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zarvek {

struct Alphabet;

class LeaveTable {
 public:
  // The built-in rule: stars and common letters are worth keeping, rare and
  // dear ones cost, and every second tile of a letter costs more.
  static LeaveTable Simple(const Alphabet& alphabet);

  // The table in `bytes` for `alphabet`, or nullopt with `error` saying the
  // first fault (its line number and what is wrong).
  static std::optional<LeaveTable> Parse(std::string_view bytes, const Alphabet& alphabet,
                                         std::string* error);

  // The value of the tiles `leave` (letters and '*', any order, no blanks).
  double Value(std::string_view leave) const;
  // The value of one listed leave, or nullopt; `letters` in any order.
  std::optional<double> Listed(std::string_view letters) const;

  // The lines of the table in the file format, sorted: what Parse reads back.
  std::string Write(const Alphabet& alphabet) const;

  void Set(std::string_view letters, double value);

 private:
  std::unordered_map<std::string, double> entries_;
  std::array<double, 256> single_{};  // of each byte, from the entries of one tile
  std::vector<float> pair_;           // by the two bytes, sorted: what the pair adds
  bool pairs_ = false;                // some entry has two tiles
  bool whole_ = false;                // some entry has three or more
};

// The file name of a language's table in the folder of the word lists
// ("dicts\leave_eng.txt"); empty for a language without one.
std::string LeavePath(const Alphabet& alphabet);

// The table for `alphabet` read from `path`, or the built-in rule when the
// file is missing or damaged; `note` then says why, as one console line.
LeaveTable LoadLeaveTable(const std::string& path, const Alphabet& alphabet, std::string* note);

}  // namespace zarvek

// The position as the fast search reads it: one plain value built when a
// search starts (the desk's lines, the hand, the rule flags, the word list's
// pieces and the letter values), so that finding the candidates needs
// nothing else of the game.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/computer/pc_scan.h"
#include "core/computer/search_desk.h"

namespace zarvek {

struct SearchRun;

// The words the used-word check says yes to. Most words are ruled out by
// length and first letter alone, without a copy of the word.
class UsedWords {
 public:
  explicit UsedWords(std::string txtWords);
  // As WordInUse (without its messages) for an upper-case word. Inline:
  // the search asks it of every word it offers, and most are ruled out by
  // length and first letter.
  bool Holds(std::string_view word) const {
    if (word.empty()) return false;
    if (word.size() < firsts_.size() && word.find(' ') == std::string_view::npos &&
        !(firsts_[word.size()] >> (static_cast<std::uint8_t>(word.front()) & 31) & 1)) {
      return false;
    }
    return Listed(word);
  }

 private:
  bool Listed(std::string_view word) const;

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::string txtWords_;
  // The upper-case pieces of the list that have a blank on each side.
  std::unordered_set<std::string, Hash, std::equal_to<>> pieces_;
  std::array<std::uint32_t, 16> firsts_{};  // by length: mask bits of the pieces' first letters
};

struct PlacesHand {
  std::uint32_t mask = 0;  // mask bits of the hand's letters
  int letters = 0;         // its slots that hold a tile, stars included
  int stars = 0;
};

struct SearchPosition {
  std::array<FastLine, kLines> lines{};
  std::uint32_t usable = 0;                   // lines DeskMatrix lets words onto
  bool firstMove = false;                     // FlagMostFirstMove: the word goes through the centre
  bool anyPlace = false;                      // PCFirstMoveAnyPlace: not only centred on it
  bool pureRule = false;                      // FlagPCPureRule: the crossword rule holds
  std::array<std::uint8_t, 256> handCount{};  // the hand's letters; a blank never matches
  PlacesHand handKinds;                       // their mask bits, tiles and stars
  std::array<int, 256> value{};               // points of each caption byte
  UsedWords used{""};                         // the word list's
};

SearchPosition PositionOf(const SearchRun& run, const SearchHand& hand);

}  // namespace zarvek

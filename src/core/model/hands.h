// The heap of undrawn letters, the letter values and the two hands of seven.
#pragma once

#include <array>
#include <span>
#include <string>

namespace zarvek {

inline constexpr int kHandSlots = 7;

// One hand slot as the screen shows it: letter, value caption and tile.
struct HandSlot {
  std::string letter;  // a capital letter, "*" or ""
  std::string value;   // value caption, "" for a star or an empty slot
  bool tileVisible = false;
  bool captionsVisible = true;  // letter and value; hidden only while the slot blinks
  bool draggable = false;
};

// Index 0 of the hand arrays is unused so that slots read 1..7.
using Hand = std::array<HandSlot, kHandSlots + 1>;

struct HandState {
  std::array<int, 27> HeapEng{};
  std::array<int, 33> HeapRus{};
  std::array<int, 26> ValuesEng{};
  std::array<int, 32> ValuesRus{};
  Hand letter1{};
  Hand letter2{};
};

// The heap of a FlagSelLanguage value (HeapEng, HeapRus); empty for the
// custom language, which keeps no heap.
std::span<int> HeapOfLanguage(HandState& h, int flag);
std::span<const int> HeapOfLanguage(const HandState& h, int flag);

// Start values of the letter tables.
void FillLetterTables(HandState& h);

}  // namespace zarvek

namespace zarvek {
struct Zarvek;
// Every empty slot of both hands: not draggable, tile hidden, no value.
void UpdateEmptyLetters(Zarvek& z);
}  // namespace zarvek

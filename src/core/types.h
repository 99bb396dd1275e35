// Small value types shared by every subsystem of the core.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zarvek {

// Colours are 0xRRGGBB; the game compares them, the shell paints them.
using Rgb = std::uint32_t;

constexpr Rgb MakeRgb(int r, int g, int b) {
  return (static_cast<Rgb>(r & 0xFF) << 16) | (static_cast<Rgb>(g & 0xFF) << 8) |
         static_cast<Rgb>(b & 0xFF);
}

inline constexpr Rgb kWhite = MakeRgb(255, 255, 255);
inline constexpr Rgb kCyan = MakeRgb(0, 255, 255);
inline constexpr Rgb kYellow = MakeRgb(255, 255, 0);
inline constexpr Rgb kRed = MakeRgb(255, 0, 0);
inline constexpr Rgb kGreenSelect = MakeRgb(0, 150, 0);
inline constexpr Rgb kBlueSelect = MakeRgb(0, 0, 255);
inline constexpr Rgb kButtonFace = MakeRgb(240, 240, 240);
inline constexpr Rgb kVersionColour = MakeRgb(178, 181, 241);
inline constexpr Rgb kTakeBackColour = MakeRgb(209, 190, 241);
inline constexpr Rgb kCommentInitial = MakeRgb(192, 192, 255);

// A std::array indexed by an enum of names, so that only a name of that enum
// reaches an element: a misspelt control does not compile.
template <typename Name, typename T, std::size_t N>
struct EnumArray {
  std::array<T, N> items{};

  constexpr T& operator[](Name name) { return items[static_cast<std::size_t>(name)]; }
  constexpr const T& operator[](Name name) const { return items[static_cast<std::size_t>(name)]; }
  constexpr void fill(const T& value) { items.fill(value); }
  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }
  bool operator==(const EnumArray&) const = default;
};

// Item `index` of a control array (the items of a list, a group of option
// buttons) whose items follow each other in their enum.
template <typename Name>
constexpr Name ItemOf(Name first, int index) {
  return static_cast<Name>(static_cast<int>(first) + index);
}

// The name of `name` in `names`, which lists its enum's names in order.
template <typename Name, std::size_t N>
constexpr const char* NameIn(const std::array<const char*, N>& names, Name name) {
  return names[static_cast<std::size_t>(name)];
}

// Every name of an enum of N names, in order.
template <typename Name, std::size_t N>
constexpr std::array<Name, N> AllNames() {
  std::array<Name, N> all{};
  for (std::size_t k = 0; k < N; ++k) all[k] = static_cast<Name>(k);
  return all;
}

}  // namespace zarvek

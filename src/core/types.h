// Small value types shared by every subsystem of the core.
#pragma once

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

inline constexpr const char* kVersion = "version 1.2 -beta-";
inline constexpr const char* kWindowTitle = "Zarvek/Tesselka v1.2 [beta]";

}  // namespace zarvek

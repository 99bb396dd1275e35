// The sound files, assigned once at start-up and named by their file: a
// sound is played by its name in this table, so that a misspelt name does
// not compile instead of silently playing nothing.
#pragma once

#include <array>
#include <cstddef>

namespace zarvek {

// In the order of the start-up's table.
enum class Sound {
  sound1,
  sound2_1,
  flash1,
  sound2_3,
  sound6_1,
  sound1_1,
  sound3,
  sound7_1,
  sound1_2,
  sound6,
};

inline constexpr std::array<const char*, 10> kSoundFiles = {
    "sounds\\sound1.wav",   "sounds\\sound2_1.wav", "sounds\\flash1.wav", "sounds\\sound2_3.wav",
    "sounds\\sound6_1.wav", "sounds\\sound1_1.wav", "sounds\\sound3.wav", "sounds\\sound7_1.wav",
    "sounds\\sound1_2.wav", "sounds\\sound6.wav"};

constexpr const char* SoundFile(Sound s) {
  return kSoundFiles[static_cast<std::size_t>(s)];
}

}  // namespace zarvek

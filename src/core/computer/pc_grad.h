// The search's progress bar: the comment line grows by "-" characters as the
// dictionary is read, driven by the one-second timer timerGrad.
#pragma once

#include <cstdint>

namespace zarvek {

struct Zarvek;

inline constexpr int kGradLen = 63;

// Lengthens lblComment to the share CurPos of FileSize; never shortens it.
void ShowGrad(Zarvek& z, std::int64_t FileSize, std::int64_t CurPos, int GradLen);
// One tick of timerGrad (the shell calls it every 1000 ms): counts while the
// computer is at work.
void timerGrad_Timer(Zarvek& z);

}  // namespace zarvek

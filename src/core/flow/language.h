// Switching the language: texts, paths, captions of every window.
#pragma once

namespace zarvek {

struct Zarvek;

void InitEngLanguage(Zarvek& z);
void InitRusLanguage(Zarvek& z);
void InitCusLanguage(Zarvek& z);
// The language routine that FlagSelLanguage names (none for other values).
void InitLanguage(Zarvek& z);

}  // namespace zarvek

// Switching the language: texts, paths, captions of every window.
#pragma once

namespace zarvek {

struct Zarvek;

void InitEngLanguage(Zarvek& z);
void InitRusLanguage(Zarvek& z);
void InitCusLanguage(Zarvek& z);
// The language routine of option `language` (0 English, 1 Russian,
// 2 custom; none for other values).
void InitLanguageOf(Zarvek& z, int language);
// The language routine that FlagSelLanguage names.
void InitLanguage(Zarvek& z);

}  // namespace zarvek

// The crossword rule, read from ArrDesk, and the used-word check, read from
// the word list. The rule looks only at the ends of the word and at the sides
// of its new letters: old letters already belong to words formed before.
#include "core/rules/word_checks.h"

#include "core/model/cp1251.h"
#include "core/model/view.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr int kBlinks = 5;
constexpr int kBlinkMs = 100;
constexpr int kAfterBlinksMs = 500;

bool OnDesk(int x, int y) {
  return x >= 1 && x <= kDeskSize && y >= 1 && y <= kDeskSize;
}

// Off-desk cells count as empty, which is what skips the edge tests.
bool Occupied(const DeskState& desk, int x, int y) {
  return OnDesk(x, y) && !desk.ArrDesk[x][y].empty();
}

bool IsNewLetter(const DeskState& desk, int x, int y) {
  return OnDesk(x, y) && desk.ArrDesk[x][y].ends_with('+');
}

// Walks the word from (x, y) by (dx, dy): the cells before and after it must
// be empty, and so must the cells beside each new letter.
bool FormsOneWord(const DeskState& desk, int x, int y, int wrdLen, int dx, int dy) {
  if (Occupied(desk, x - dx, y - dy)) return false;
  if (Occupied(desk, x + wrdLen * dx, y + wrdLen * dy)) return false;
  for (int k = 0; k < wrdLen; ++k) {
    const int cx = x + k * dx;
    const int cy = y + k * dy;
    if (!IsNewLetter(desk, cx, cy)) continue;
    if (Occupied(desk, cx - dy, cy - dx) || Occupied(desk, cx + dy, cy + dx)) return false;
  }
  return true;
}

void SelectInWordList(Zarvek& z, int start, int length) {
  z.txtWordsSelStart = start;
  z.txtWordsSelLength = length;
  z.ui.Refresh(View::Words);
}

void BlinkInWordList(Zarvek& z, int start, int length) {
  for (int i = 0; i < kBlinks; ++i) {
    SelectInWordList(z, start, length);
    SleepMy(z, kBlinkMs);
    SelectInWordList(z, start, 0);
    SleepMy(z, kBlinkMs);
  }
}

}  // namespace

bool WordIsCrossRule(const DeskState& desk, int x, int y, int wrdLen, bool fg, bool fv) {
  if (fg && !fv) return FormsOneWord(desk, x, y, wrdLen, 1, 0);
  if (!fg && fv) return FormsOneWord(desk, x, y, wrdLen, 0, 1);
  return true;
}

std::size_t FindInWordList(const std::string& txtWords, const std::string& word) {
  // Entries read "N) word points", so a played word has a blank on each side.
  return UpperCase1251(txtWords).find(" " + UpperCase1251(word) + " ");
}

bool WordPlayed(const std::string& txtWords, const std::string& word) {
  return !word.empty() && FindInWordList(txtWords, word) != std::string::npos;
}

void ShowWordInUse(Zarvek& z, const std::string& word) {
  const std::size_t blank = FindInWordList(z.txtWords, word);
  if (word.empty() || blank == std::string::npos) return;
  ShowMessage(z, z.StrWordInUse, kRed);
  const int start = static_cast<int>(blank) + 1;
  const int length = static_cast<int>(word.size());
  SelectInWordList(z, start, length);
  MysndPlaySound(z, Sound::sound3, 1, z.FlagPlaySound);
  BlinkInWordList(z, start, length);
  SleepMy(z, kAfterBlinksMs);
  ShowMessage(z, z.StrDoubleClickEmpty, kYellow);
}

bool WordInUse(Zarvek& z, const std::string& word, bool showError) {
  if (!WordPlayed(z.txtWords, word)) return false;
  if (showError) ShowWordInUse(z, word);
  return true;
}

}  // namespace zarvek

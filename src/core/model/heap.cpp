// The heap of undrawn tiles and the refilling of the hands. A draw looks at
// three random letter kinds and takes the one with most tiles left; an attempt
// whose third kind has none is thrown away, so the heap's make-up shapes the
// odds only through that comparison.
#include "core/model/heap.h"

#include <algorithm>
#include <optional>
#include <random>
#include <span>

#include "core/model/alphabet.h"
#include "core/model/cp1251.h"
#include "core/model/hands.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr int kDrawsPerAttempt = 3;

bool IsBuiltInLanguage(int language) {
  return BuiltInAlphabet(language) != nullptr;
}

// The alphabet the heap is drawn in; anything but Russian draws English.
const Alphabet& HeapAlphabet(int language) {
  return IsLanguage(language, Language::Russian) ? kRussianAlphabet : kEnglishAlphabet;
}

// Letter kinds besides the star.
int AlphabetSize(int language) {
  return HeapAlphabet(language).letters;
}

std::span<int> CurrentHeap(HandState& h, int language) {
  return HeapOfLanguage(h, LanguageNumber(HeapAlphabet(language).language));
}

std::string LetterOfIndex(int language, int index) {
  if (index == 0) return "*";
  return std::string(1, HeapAlphabet(language).LetterOfIndex(index));
}

// A damaged count below zero must not look like a tile.
bool HasTiles(int count) {
  return count > 0;
}

bool HeapIsEmpty(std::span<const int> heap) {
  return std::none_of(heap.begin(), heap.end(), HasTiles);
}

// One attempt of three draws: the chosen index, or nullopt when the third
// draw hit a kind with no tiles (even if an earlier draw found one).
std::optional<int> DrawAttempt(std::mt19937& rng, int letters, std::span<const int> heap) {
  std::uniform_int_distribution<int> kind(0, letters);
  int best = 0;
  int chosen = 0;
  int last = 0;
  for (int draw = 0; draw < kDrawsPerAttempt; ++draw) {
    last = kind(rng);
    if (HasTiles(heap[last]) && heap[last] > best) {
      best = heap[last];
      chosen = last;
    }
  }
  if (!HasTiles(heap[last])) return std::nullopt;
  return chosen;
}

// Value of a letter of either alphabet, chosen by its code; nullopt for a
// star, "" and anything that is not a letter.
std::optional<int> TableValue(const HandState& h, const std::string& letter) {
  if (letter.empty() || letter == "*") return std::nullopt;
  const int c = static_cast<unsigned char>(ToUpper1251(letter[0]));
  if (c >= 130) {
    if (c < kRussianAlphabet.first) return std::nullopt;
    return h.ValuesRus[c - kRussianAlphabet.first];
  }
  if (!kEnglishAlphabet.Holds(static_cast<unsigned char>(c))) return std::nullopt;
  return h.ValuesEng[c - kEnglishAlphabet.first];
}

void RefillSlot(Zarvek& z, HandSlot& slot) {
  if (!slot.letter.empty()) return;
  slot.tileVisible = true;
  slot.letter = GetLetter(z);
  slot.value = ValueOfLetter(z, slot.letter, false);
  UpdateEmptyLetters(z);
}

}  // namespace

std::string GetLetter(Zarvek& z) {
  if (!IsBuiltInLanguage(z.FlagSelLanguage)) {
    z.ui.ShowLettersStat();
    return "";
  }
  const std::span<int> heap = CurrentHeap(z, z.FlagSelLanguage);
  std::optional<int> chosen;
  while (!(chosen = DrawAttempt(z.rng, AlphabetSize(z.FlagSelLanguage), heap))) {
    if (HeapIsEmpty(heap)) {
      z.ui.ShowLettersStat();
      return "";
    }
  }
  --heap[*chosen];
  z.ui.ShowLettersStat();
  return LetterOfIndex(z.FlagSelLanguage, *chosen);
}

void PutLetter(Zarvek& z, const std::string& letter) {
  if (!IsBuiltInLanguage(z.FlagSelLanguage)) return;
  const std::span<int> heap = CurrentHeap(z, z.FlagSelLanguage);
  const std::string upper = UpperCase1251(letter);
  for (int i = 1; i <= AlphabetSize(z.FlagSelLanguage); ++i) {
    if (LetterOfIndex(z.FlagSelLanguage, i) != upper) continue;
    ++heap[i];
    z.ui.ShowLettersStat();
  }
  if (letter == "*") {
    ++heap[0];
    z.ui.ShowLettersStat();
  }
}

std::string ValueOfLetter(const HandState& h, const std::string& letter, bool showZero) {
  if (letter.empty()) return "";
  if (letter == "*") return showZero ? "0" : "";
  const std::optional<int> value = TableValue(h, letter);
  return value ? std::to_string(*value) : "";
}

int LetterPoints(const HandState& letters, const std::string& letter) {
  return TableValue(letters, letter).value_or(0);
}

int IHaveNLetters(const HandState& h, int player) {
  if (player != 1 && player != 2) return 0;
  const Hand& hand = player == 1 ? h.letter1 : h.letter2;
  return static_cast<int>(std::count_if(hand.begin() + 1, hand.end(),
                                        [](const HandSlot& s) { return !s.letter.empty(); }));
}

void AutoPressNext(Zarvek& z) {
  // Player 1's hand is left alone while the game's first move is being marked.
  const bool keepPlayer1 = z.FlagBeginSelect && z.FlagFirstMove;
  for (int i = 1; i <= kHandSlots && !keepPlayer1; ++i) RefillSlot(z, z.letter1[i]);
  for (int i = 1; i <= kHandSlots; ++i) RefillSlot(z, z.letter2[i]);
}

}  // namespace zarvek

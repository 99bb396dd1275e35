// Letter tables of the two built-in alphabets and the tidying of hand slots.
#include "core/model/hands.h"

#include "core/model/alphabet.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

void TidySlot(HandSlot& slot) {
  // A filled slot is left as it is; only the fields that depend on a letter are reset.
  if (!slot.letter.empty()) return;
  slot.draggable = false;
  slot.tileVisible = false;
  slot.value.clear();
}
}  // namespace

// The span views the array inside `h`, so writing through it changes the heap itself. Test for an
// empty span before indexing.
std::span<int> HeapOfLanguage(HandState& h, int flag) {
  if (IsLanguage(flag, Language::English)) return h.HeapEng;
  if (IsLanguage(flag, Language::Russian)) return h.HeapRus;
  return {};
}

std::span<const int> HeapOfLanguage(const HandState& h, int flag) {
  // The cast only lets the other overload choose the array; nothing is written, and the result is
  // read-only again.
  return HeapOfLanguage(const_cast<HandState&>(h), flag);
}

void FillLetterTables(HandState& h) {
  h.ValuesEng = kValuesEng;
  h.ValuesRus = kValuesRus;
  h.HeapEng = kHeapEng;
  h.HeapRus = kHeapRus;
}

void UpdateEmptyLetters(Zarvek& z) {
  for (int i = 1; i <= kHandSlots; ++i) {
    TidySlot(z.letter2[i]);
    TidySlot(z.letter1[i]);
  }
  z.ui.Refresh(View::Hands);
}

}  // namespace zarvek

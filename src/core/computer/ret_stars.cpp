/*
 * Looks for a star on the desk whose letter the player holds and exchanges the two. PCRetStars
 * pairs a valid star slot with a matching hand slot, and SwapStar does the exchange, the scoring
 * and the recording. PCMove calls it three times before its search, so up to three stars can come
 * back in a turn.
 */
#include "core/computer/ret_stars.h"

#include <optional>

#include "core/model/game_record.h"
#include "core/model/heap.h"
#include "core/model/word_list.h"
#include "core/move/laying.h"
#include "core/move/main_window.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// The desk cell of star slot s; nullopt when the slot names no cell (a
// damaged saved game), so such a star is never swapped.
std::optional<int> StarCell(const DeskState& d, int s) {
  const std::string& text = d.ArrOfStarCoordinates[s];
  if (text.empty() || text.size() > 3) return std::nullopt;
  int index = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Digits build up from the left: "112" gives 1, 11, then 112; three digits at most cannot
    // overflow.
    index = index * 10 + (c - '0');
  }
  if (index >= kCells) return std::nullopt;
  return index;
}

void ShowSlot(const Screen& s, HandSlot& slot, bool visible) {
  slot.tileVisible = visible;
  slot.captionsVisible = visible;
  s.ui.Refresh(View::Hands);
  DoEvents(s);
  SleepMy(s, 100);
}

void BlinkSlot(const Screen& s, HandSlot& slot) {
  for (int i = 0; i < 5; ++i) {
    ShowSlot(s, slot, false);
    ShowSlot(s, slot, true);
  }
}

// The player must be 1 or 2, because PlayerScore gives nullptr for others; PCRetStars ensures it.
void SwapStar(Zarvek& z, int player, int s, int cellIndex, HandSlot& slot) {
  RecordedTurn record = StarBackTurn(z, player, cellIndex, z.ArrOfStarValues[s]);
  ShowMessage(z, z.StrPCReturnStar, kCyan);
  SleepMy(z, 500);
  BlinkSlot(z.screen(), slot);
  const std::string letter = slot.letter;
  Cell& cell = z.Label1[cellIndex];
  cell.caption = letter;
  cell.draggable = false;
  z.ui.Refresh(View::Desk);
  slot.letter = "*";
  slot.draggable = false;
  slot.value = ValueOfLetter(z, "*", false);
  z.ui.Refresh(View::Hands);
  const int points = LetterPoints(z, z.ArrOfStarValues[s]);
  *PlayerScore(z, player) += points;
  z.ui.Refresh(View::Players);
  record.points = points;
  RecordTurn(z, std::move(record));
  AddToWordList(z, StarEntry(z.ArrOfStarValues[s], points, player));
  // Cleared last: the record, the points and the list entry above read the value, and an empty
  // coordinate keeps this star from being found again.
  z.ArrOfStarCoordinates[s].clear();
  z.ArrOfStarValues[s].clear();
}

}  // namespace

void PCRetStars(Zarvek& z, int player) {
  EnableAddPanel(z, z.ui, false);
  if (z.FlagPCRetStars && (player == 1 || player == 2)) {
    Hand& hand = HandOf(z, player);
    for (int s = 0; s < kStars; ++s) {
      const std::optional<int> cell = StarCell(z, s);
      if (!cell) continue;
      for (int j = 1; j <= kHandSlots; ++j) {
        // An empty hand slot is skipped first, or it would match an empty star value.
        if (hand[j].letter.empty() || hand[j].letter != z.ArrOfStarValues[s]) continue;
        SwapStar(z, player, s, *cell, hand[j]);
        return;  // the side panel stays disabled for the search
      }
    }
  }
  EnableAddPanel(z, z.ui, true);
}

}  // namespace zarvek

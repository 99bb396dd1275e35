/*
 * Swaps a computer player's whole hand through the heap, one tile at a time with a sound and a
 * pause. The turn is recorded and listed first, then the hand is emptied completely before the
 * first draw. FlagGameInAction is true and the add panel disabled meanwhile; on return the flag is
 * false, whatever it was on entry.
 */
#include "core/computer/exchange.h"

#include <cmath>
#include <random>
#include <string>

#include "core/model/game_record.h"
#include "core/model/heap.h"
#include "core/model/word_list.h"
#include "core/move/laying.h"
#include "core/move/main_window.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// 250 to 550 ms per letter returned, as a person would hesitate.
int ReturnPause(std::mt19937& rng) {
  std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
  return static_cast<int>(std::nearbyint(uniform(rng) * 300.0f + 250.0f));
}

void ReturnHand(Zarvek& z, Hand& hand) {
  for (int j = 1; j <= kHandSlots; ++j) {
    HandSlot& slot = hand[j];
    if (slot.letter.empty()) continue;
    PutLetter(z, slot.letter);
    z.ui.ShowStatistic();
    slot.letter.clear();
    slot.value.clear();
    slot.tileVisible = false;
    slot.draggable = false;
    z.ui.Refresh(View::Hands);
    DoEvents(z);
    MysndPlaySound(z, Sound::sound1, 1, z.FlagPlaySound);
    SleepMy(z, ReturnPause(z.rng));
  }
}

void DrawHand(Zarvek& z, Hand& hand) {
  for (int j = 1; j <= kHandSlots; ++j) {
    HandSlot& slot = hand[j];
    slot.letter = GetLetter(z);
    z.ui.ShowStatistic();
    slot.value = ValueOfLetter(z, slot.letter, false);
    // An empty draw leaves the slot hidden, as ReturnHand left it.
    if (!slot.letter.empty()) slot.tileVisible = true;
  }
  z.ui.Refresh(View::Hands);
}

}  // namespace

void PCChangeLetters(Zarvek& z, int player) {
  z.FlagGameInAction = true;
  z.ui.ShowStatistic();
  EnableAddPanel(z, z.ui, false);
  if (player == 1 || player == 2) {
    RecordedTurn record;
    record.kind = RecordedTurn::Kind::Exchange;
    record.player = player;
    // The rack must be read before ReturnHand clears the slots; since the whole hand goes back,
    // the exchanged letters are the same as the rack.
    record.rack = RackOf(z, player);
    record.exchanged = record.rack;
    RecordTurn(z, std::move(record));
  }
  AddToWordList(z, ExchangeEntry(player));
  if (player == 1 || player == 2) {
    Hand& hand = HandOf(z, player);
    ReturnHand(z, hand);
    DrawHand(z, hand);
  }
  EnableAddPanel(z, z.ui, true);
  z.FlagGameInAction = false;
  z.ui.ShowStatistic();
}

}  // namespace zarvek

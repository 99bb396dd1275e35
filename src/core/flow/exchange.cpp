// Tiles given back go into the heap at once (ExchangePick), so the refill may
// draw them again. An exchange is not counted as a pass.
#include "core/flow/exchange.h"

#include <string>

#include "core/flow/computer_seam.h"
#include "core/flow/turns.h"
#include "core/model/game_record.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/model/word_list.h"
#include "core/move/laying.h"
#include "core/net/net_game.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

int EmptySlots(const Hand& hand) {
  int n = 0;
  for (int s = 1; s <= kHandSlots; ++s) n += hand[s].letter.empty() ? 1 : 0;
  return n;
}

void SetChangeCaption(ViewState& v, Port& ui, const std::string& caption) {
  v.captions[Caption::lblChange] = caption;
  ui.Refresh(View::Menu);
}

// The first press needs a full hand: the rack recorded here is what RecordExchanged later compares
// with, so it has to be taken before a tile is given back.
void OpenExchange(Zarvek& z, int player, int emptySlots) {
  if (emptySlots > 0) {
    ShowMessage(z, z.StrNeedAllLetters, kYellow);
    return;
  }
  z.FlagBeginChange = true;
  EnbDisMnu(z, MenuItem::lblNext, false);
  EnbDisMnu(z, MenuItem::lblSaveGame, false);
  z.ui.ShowStatistic();
  RecordedTurn record;
  record.kind = RecordedTurn::Kind::Exchange;
  record.player = player;
  record.rack = RackOf(z, player);
  RecordTurn(z, std::move(record));
  AddToWordList(z, ExchangeEntry(z.FlagGameMode == GameMode::OnePlayer ? 1 : z.ActivePlayer));
  ShowMessage(z, z.StrSelectChanged, kYellow);
  SetChangeCaption(z, z.ui, z.StrMenu10);
  // A press on an undraggable tile is a click, which gives the tile back.
  Disbl_EnablPlayer(z, player, false);
}

void HandOverAfterExchange(Zarvek& z) {
  // Players are 1 and 2, so 3 less the one gives the other. A hand without letters cannot take the
  // turn, and the game goes to its end instead.
  const int other = 3 - z.ActivePlayer;
  if (IHaveNLetters(z, other) > 0) {
    PassTurnToOtherPlayer(z);
    EnableTurnItems(z, true);
    return;
  }
  EnableTurnItems(z, false);
  EndForEmptyHand(z, other);
}

// The tiles given back are the hand that opened the exchange less the hand
// now; none given back is a pass.
void RecordExchanged(GameRecordState& r, const HandState& h, int player) {
  // Nothing is written unless the newest turn is this player's exchange, so another turn's entry
  // stays untouched and an empty record is no error.
  if (r.record.empty() || r.record.back().player != player ||
      r.record.back().kind != RecordedTurn::Kind::Exchange) {
    return;
  }
  RecordedTurn& turn = r.record.back();
  std::string left = RackOf(h, player);
  // Each tile still held crosses off one equal tile, so duplicates count right: with rack AABC and
  // ABC left, the first A is crossed off, the second is not found, B and C are crossed off, and
  // exchanged becomes A.
  for (const char c : turn.rack) {
    const std::size_t at = left.find(c);
    if (at == std::string::npos) {
      turn.exchanged += c;
    } else {
      left.erase(at, 1);
    }
  }
  if (turn.exchanged.empty()) turn.kind = RecordedTurn::Kind::Pass;
}

void CloseExchange(Zarvek& z, int player) {
  // Must come before the drawing loop, or freshly drawn tiles would count as kept ones.
  RecordExchanged(z, z, player);
  z.FlagBeginChange = false;
  z.ui.ShowStatistic();
  EnbDisMnu(z, MenuItem::lblChange, false);
  SetChangeCaption(z, z.ui, z.StrMenu9);
  const Hand& hand = HandOf(z, player);
  for (int s = 1; s <= kHandSlots; ++s) {
    if (!hand[s].letter.empty()) continue;
    DrawIntoSlot(z, player, s);
    SleepMy(z, 100);
  }
  Disbl_EnablPlayer(z, player, true);
  if (z.FlagGameMode == GameMode::OnePlayer) EnableTurnItems(z, false);
  ShowMessage(z, z.StrMissMove, kYellow);
  SleepMy(z, 2000);
  RefillHands(z);
  if (z.FlagGameMode == GameMode::OnePlayer) {
    // The computer's whole turn runs inside StartComputerTurn, so the selection and both disabled
    // hands have to be in place first.
    SelectPlayer(z, 2, 0);
    Disbl_EnablPlayer(z, 1, false);
    Disbl_EnablPlayer(z, 2, false);
    StartComputerTurn(z, 2);
  } else {
    HandOverAfterExchange(z);
  }
}

}  // namespace

void lblChange_Click(Zarvek& z) {
  ChangeLetters(z);
}

void ChangeLetters(Zarvek& z) {
  if (NetRefusesLocalInput(z)) return;
  if (z.FlagGameMode != GameMode::OnePlayer && z.FlagGameMode != GameMode::TwoPlayers &&
      !NetTwoWay(z, z))
    return;
  const int player = z.FlagGameMode == GameMode::OnePlayer ? 1 : z.ActivePlayer;
  if (player != 1 && player != 2) return;  // the game has ended
  const int emptySlots = EmptySlots(HandOf(z, player));
  // Checked ahead of both presses, so an open exchange cannot be closed either while FlagFirstMove
  // is false.
  if (!z.FlagFirstMove) {
    ShowMessage(z, z.StrDropLettersFirst, kYellow);
    return;
  }
  if (!z.FlagBeginChange) {
    // FlagBeginChange tells the two presses apart. The count of empty slots matters only to the
    // first, as tiles given back leave gaps by the second.
    OpenExchange(z, player, emptySlots);
  } else {
    CloseExchange(z, player);
  }
}

}  // namespace zarvek

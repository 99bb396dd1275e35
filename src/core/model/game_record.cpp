/*
 * Builds turn records from the live position and keeps the list of them. WordTurn and StarBackTurn
 * only build a record; RecordTurn appends it, and RecordBonus later adds points to a stored word.
 * RecordPassUnlessMoved goes last in a turn, since it appends a pass when it finds no record of
 * that player.
 */
#include "core/model/game_record.h"

#include "core/model/cp1251.h"
#include "core/zarvek.h"

namespace zarvek {

std::string RackOf(const HandState& h, int player) {
  const Hand& hand = player == 2 ? h.letter2 : h.letter1;
  std::string rack;
  // Empty slots add nothing, so the rack closes up: slots "A", "", "*" give "A*".
  for (int s = 1; s <= kHandSlots; ++s) rack += hand[s].letter;
  return rack;
}

RecordedTurn WordTurn(const Position& pos, int player, bool vertical, int line, int begin, int end,
                      const std::string& letters) {
  RecordedTurn t;
  t.kind = RecordedTurn::Kind::Word;
  t.player = player;
  t.vertical = vertical;
  t.line = line;
  t.begin = begin;
  std::string laid;
  for (int p = begin; p <= end; ++p) {
    const Cell& cell = pos.Label1[vertical ? CellIndex(line, p) : CellIndex(p, line)];
    const std::size_t k = static_cast<std::size_t>(p - begin);
    const char letter = k < letters.size() ? ToUpper1251(letters[k]) : '?';
    // Only New cells came from the hand this turn; letters already on the desk stay out of the
    // rack.
    if (cell.State() == CellState::New) laid += cell.caption;
    // With "CAT" and a star on the second cell, the word becomes "CaT" while the rack gets "*".
    t.word += cell.IsStar() ? ToLower1251(letter) : letter;
  }
  // The laid tiles go back into the emptied slots, in the word's order.
  const Hand& hand = player == 2 ? pos.letter2 : pos.letter1;
  std::size_t next = 0;
  for (int s = 1; s <= kHandSlots; ++s) {
    if (!hand[s].letter.empty()) {
      t.rack += hand[s].letter;
    } else if (next < laid.size()) {
      t.rack += laid[next++];
    }
  }
  // Tiles that found no empty slot are appended, so none is lost from the rack.
  t.rack += laid.substr(next);
  return t;
}

RecordedTurn StarBackTurn(const HandState& h, int player, int cell, const std::string& letter) {
  RecordedTurn t;
  t.kind = RecordedTurn::Kind::StarBack;
  t.player = player;
  t.rack = RackOf(h, player);
  t.line = CellY(cell);
  t.begin = CellX(cell);
  t.word = letter;
  return t;
}

void RecordTurn(Zarvek& z, RecordedTurn turn) {
  if (z.FlagGameMode == GameMode::Demo || z.FlagGameMode == GameMode::Learn) return;
  if (turn.player != 1 && turn.player != 2) return;
  z.record.push_back(std::move(turn));
}

void RecordBonus(GameRecordState& r, int player, int points) {
  // Searches from the newest turn back, past the other player's turns and this player's exchanges
  // or passes. With no word found, the points go nowhere.
  for (auto it = r.record.rbegin(); it != r.record.rend(); ++it) {
    if (it->player != player || it->kind != RecordedTurn::Kind::Word) continue;
    it->points += points;
    return;
  }
}

void RecordPassUnlessMoved(Zarvek& z, int player, std::size_t turnStart) {
  // A word, exchange or star taken back since turnStart each counts as a move.
  for (std::size_t i = turnStart; i < z.record.size(); ++i) {
    if (z.record[i].player == player) return;
  }
  RecordedTurn pass;
  pass.player = player;
  pass.rack = RackOf(z, player);
  RecordTurn(z, std::move(pass));
}

}  // namespace zarvek

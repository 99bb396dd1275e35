/*
 * Plays a move on a position and takes it back, so that a search can try placements on one copy.
 * ApplyMove notes in a MoveUndo what it changed, and UndoMove reads that note to reverse it. Undo
 * moves newest first, because the word log is cut back to a stored length.
 */
#include "core/model/position.h"

#include "core/model/cp1251.h"
#include "core/model/word_list.h"

namespace zarvek {

namespace {

Hand* HandOfPlayer(Position& p, int player) {
  if (player == 1) return &p.letter1;
  if (player == 2) return &p.letter2;
  return nullptr;
}

void TakeFromHand(Hand* hand, char caption, MoveUndo& undo) {
  if (hand == nullptr) return;
  for (int s = 1; s <= kHandSlots; ++s) {
    HandSlot& slot = (*hand)[s];
    // Empty slots fail the size test. A star matches only a slot holding "*", never the letter it
    // stands for.
    if (slot.letter.size() != 1 || ToUpper1251(slot.letter.front()) != caption) continue;
    // The slot is saved whole before it is cleared, so undo restores its value caption and flags
    // too.
    undo.emptiedSlots.emplace_back(s, slot);
    slot = HandSlot{};
    return;
  }
}

void RecordStar(Position& p, int cell, char letter, MoveUndo& undo) {
  for (int s = 0; s < kStars; ++s) {
    // Takes the first free star slot; when all are taken, the star is not recorded.
    if (!p.ArrOfStarCoordinates[s].empty()) continue;
    p.ArrOfStarCoordinates[s] = std::to_string(cell);
    p.ArrOfStarValues[s] = std::string(1, letter);
    undo.starSlots.push_back(s);
    return;
  }
}

}  // namespace

MoveUndo ApplyMove(Position& p, int player, const Move& m) {
  MoveUndo undo;
  undo.wordsLength = p.txtWords.size();
  undo.firstMoveBefore = p.FlagMostFirstMove;
  Hand* hand = HandOfPlayer(p, player);
  for (int k = 0; k <= m.end - m.begin && k < static_cast<int>(m.captions.size()); ++k) {
    const int cell = m.CellAt(m.begin + k);
    // A cell that already has a letter is skipped: it costs no hand tile and undo will not clear
    // it.
    if (cell < 0 || cell >= kCells || !p.Label1[cell].caption.empty()) continue;
    const char c = m.captions[static_cast<std::size_t>(k)];
    p.Label1[cell].caption.assign(1, c);
    p.Label1[cell].foreColor = kWhite;
    // For a star standing for "A", the label shows "*" while ArrDesk holds "A".
    p.ArrDesk[CellX(cell)][CellY(cell)].assign(1, c == '*' ? m.word[k] : c);
    undo.laidCells.push_back(cell);
    if (c == '*' && static_cast<std::size_t>(k) < m.word.size())
      RecordStar(p, cell, m.word[k], undo);
    TakeFromHand(hand, c, undo);
  }
  if (int* score = PlayerScore(p, player)) *score += m.points;
  p.txtWords += "\r\n" + WordEntry(p.WordNumber, m.word, m.points);
  ++p.WordNumber;
  p.FlagMostFirstMove = false;
  return undo;
}

void UndoMove(Position& p, int player, const Move& m, const MoveUndo& undo) {
  for (const int cell : undo.laidCells) {
    p.Label1[cell] = Cell{};
    p.ArrDesk[CellX(cell)][CellY(cell)].clear();
  }
  if (Hand* hand = HandOfPlayer(p, player)) {
    for (const auto& [slot, was] : undo.emptiedSlots) (*hand)[slot] = was;
  }
  for (const int s : undo.starSlots) p.ArrOfStarCoordinates[s] = p.ArrOfStarValues[s] = "";
  if (int* score = PlayerScore(p, player)) *score -= m.points;
  // Cuts off the line break and entry that ApplyMove appended.
  p.txtWords.resize(undo.wordsLength);
  --p.WordNumber;
  p.FlagMostFirstMove = undo.firstMoveBefore;
}

}  // namespace zarvek

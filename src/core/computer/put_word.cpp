/*
 * Carries a chosen move from the hand onto the desk and into the score. PCPutWord fills the empty
 * cells one by one, then sets the move variables, because both the scoring and PCSelectWord read
 * the word's extent from them. The cyan colour given to a laid cell is what the selection later
 * uses to tell new letters from old ones.
 */
#include "core/computer/put_word.h"

#include "core/computer/pc_candidate.h"
#include "core/model/cp1251.h"
#include "core/model/move.h"
#include "core/move/laying.h"
#include "core/move/main_window.h"
#include "core/rules/scoring.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// The star takes the first free slot; with all three taken it has none.
void RecordStar(DeskState& d, int index, char letter) {
  for (int s = 0; s < kStars; ++s) {
    if (!d.ArrOfStarCoordinates[s].empty()) continue;
    d.ArrOfStarCoordinates[s] = std::to_string(index);
    d.ArrOfStarValues[s] = std::string(1, letter);
    return;
  }
}

// The first slot holding the caption (any case) gives up its tile.
void TakeTileFromHand(HandState& h, const Screen& s, int player, char caption) {
  if (player != 1 && player != 2) return;
  Hand& hand = HandOf(h, player);
  const char wanted = ToUpper1251(caption);
  for (int j = 1; j <= kHandSlots; ++j) {
    HandSlot& slot = hand[j];
    // Slots that do not hold exactly one character are passed over; without a match the hand stays
    // as it is.
    if (slot.letter.size() != 1 || ToUpper1251(slot.letter.front()) != wanted) continue;
    slot = HandSlot{};
    s.ui.Refresh(View::Hands);
    MysndPlaySound(s, Sound::sound2_1, 1, s.playSound);
    return;
  }
}

void LayTile(Position& p, const Screen& s, int player, const Move& move, int index, std::size_t k) {
  Cell& cell = p.Label1[index];
  // A filled cell already has its letter on the desk, so it costs no tile and no pause.
  if (!cell.caption.empty() || k >= move.captions.size()) return;
  const char c = move.captions[k];
  cell.caption.assign(1, c);
  cell.foreColor = kCyan;
  // The cell shows only the star, so the letter it stands for is kept in the star slot.
  if (c == '*' && k < move.word.size()) RecordStar(p, index, move.word[k]);
  s.ui.Refresh(View::Desk);
  TakeTileFromHand(p, s, player, c);
  SleepMy(s, 300);
}

bool InDesk(int position) {
  return position >= 1 && position <= kDeskSize;
}

}  // namespace

void PCPutWord(Zarvek& z, int player, const Move& move) {
  EnableMainWindow(z, z.ui, false);
  if (InDesk(move.line)) {
    // The offset counts from move.begin even when the range is clipped: with begin 0 the first
    // cell tried is 1 and takes captions[1].
    for (int i = std::max(move.begin, 1); i <= std::min(move.end, kDeskSize); ++i) {
      LayTile(z, z.screen(), player, move, move.CellAt(i),
              static_cast<std::size_t>(i - move.begin));
    }
    DescribeCandidate(z, !move.vertical, move.line, move.begin, move.end - move.begin + 1);
  }
  const int points = PointsOfWord(z, z);
  if (int* score = PlayerScore(z, player)) *score += points;
  z.ui.Refresh(View::Players);
  PCSelectWord(z, z.screen(), 300, move.word);
  ShowMessage(
      z, z.StrWord + "\"" + LowerCase1251(move.word) + "\" - " + std::to_string(points) + z.StrPts,
      kCyan);
}

void PCSelectWord(DeskState& d, const Screen& s, int delay, const std::string& word) {
  const bool horizontal = d.FlagGorizontal && !d.FlagVertical;
  const bool vertical = d.FlagVertical && !d.FlagGorizontal;
  const int line = horizontal ? d.BeginWordY : d.BeginWordX;
  // Exactly one direction flag must be set, otherwise nothing is selected or spelled.
  if ((!horizontal && !vertical) || !InDesk(line)) return;
  for (int i = std::max(d.FinBeginWord, 1); i <= std::min(d.FinEndWord, kDeskSize); ++i) {
    Cell& cell = d.Label1[horizontal ? CellIndex(i, line) : CellIndex(line, i)];
    // A cell already selected keeps its colour, but its letter is still spelled.
    if (cell.foreColor == kCyan && !cell.selected) {
      cell.selected = true;
      cell.backColor = kGreenSelect;
    } else if (cell.foreColor == kWhite && !cell.selected) {
      cell.selected = true;
      cell.backColor = kBlueSelect;
    }
    const auto k = static_cast<std::size_t>(i - d.FinBeginWord);
    if (k < word.size()) s.view.lblWord += word[k];
    s.ui.Refresh(View::Desk);
    s.ui.Refresh(View::Words);
    DoEvents(s);
    SleepMy(s, delay);
  }
}

}  // namespace zarvek

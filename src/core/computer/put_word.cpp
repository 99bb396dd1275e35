/*
 * Plays the best record onto the desk. PCPutWord walks the span and LayTile fills its empty cells,
 * taking a tile from the hand for each. Only then are the move variables set from the same span,
 * because the selection reads them to find the word. PCSelectWord comes last and tells new letters
 * from old by the colour LayTile gave them.
 */
#include "core/computer/put_word.h"

#include "core/computer/pc_candidate.h"
#include "core/model/cp1251.h"
#include "core/move/laying.h"
#include "core/move/main_window.h"
#include "core/rules/scoring.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// The star takes the first free slot; with all three taken it has none.
void RecordStar(Zarvek& z, int index, char letter) {
  for (int s = 0; s < kStars; ++s) {
    // An empty coordinate text marks a free slot; the index is kept as decimal text, which
    // StarCell in ret_stars.cpp parses back.
    if (!z.ArrOfStarCoordinates[s].empty()) continue;
    z.ArrOfStarCoordinates[s] = std::to_string(index);
    z.ArrOfStarValues[s] = std::string(1, letter);
    return;
  }
}

// The first slot holding the caption (any case) gives up its tile.
void TakeTileFromHand(Zarvek& z, int player, char caption) {
  if (player != 1 && player != 2) return;
  Hand& hand = HandOf(z, player);
  const char wanted = ToUpper1251(caption);
  for (int j = 1; j <= kHandSlots; ++j) {
    HandSlot& slot = hand[j];
    if (slot.letter.size() != 1 || ToUpper1251(slot.letter.front()) != wanted) continue;
    slot = HandSlot{};
    z.ui.Refresh(View::Hands);
    MysndPlaySound(z, Sound::sound2_1, 1, z.FlagPlaySound);
    // Stop at the first match, so a laid tile costs one slot even when the hand holds the letter
    // twice.
    return;
  }
}

void LayTile(Zarvek& z, int player, int index, std::size_t k) {
  Cell& cell = z.Label1[index];
  // A cell that already has a caption belongs to the desk and costs no tile. k still counts it, as
  // captions cover the whole span.
  if (!cell.caption.empty() || k >= z.BestCaptions.size()) return;
  const char c = z.BestCaptions[k];
  cell.caption.assign(1, c);
  cell.foreColor = kCyan;
  if (c == '*' && k < z.BestWord.size()) RecordStar(z, index, z.BestWord[k]);
  z.ui.Refresh(View::Desk);
  // For a star c is "*", so the star tile leaves the hand and not the letter it stands for.
  TakeTileFromHand(z, player, c);
  SleepMy(z, 300);
}

bool InDesk(int position) {
  return position >= 1 && position <= kDeskSize;
}

}  // namespace

void PCPutWord(Zarvek& z, int player) {
  EnableMainWindow(z, false);
  const bool horizontal = z.BestHorizontal && !z.BestVertical;
  const bool vertical = z.BestVertical && !z.BestHorizontal;
  if ((horizontal || vertical) && InDesk(z.BestLine)) {
    for (int i = std::max(z.BestBegin, 1); i <= std::min(z.BestEnd, kDeskSize); ++i) {
      const int index = horizontal ? CellIndex(i, z.BestLine) : CellIndex(z.BestLine, i);
      // k counts from the unclipped BestBegin, so captions stay aligned with their cells even when
      // the loop starts later.
      LayTile(z, player, index, static_cast<std::size_t>(i - z.BestBegin));
    }
    // Both ends belong to the word: begin 4 and end 8 give length 5.
    DescribeCandidate(z, horizontal, z.BestLine, z.BestBegin, z.BestEnd - z.BestBegin + 1);
  }
  const int points = PointsOfWord(z, z);
  if (int* score = PlayerScore(z, player)) *score += points;
  z.ui.Refresh(View::Players);
  PCSelectWord(z, 300);
  ShowMessage(
      z, z.StrWord + "\"" + LowerCase1251(z.BestWord) + "\" - " + std::to_string(points) + z.StrPts,
      kCyan);
}

void PCSelectWord(Zarvek& z, int delay) {
  const bool horizontal = z.FlagGorizontal && !z.FlagVertical;
  const bool vertical = z.FlagVertical && !z.FlagGorizontal;
  const int line = horizontal ? z.BeginWordY : z.BeginWordX;
  if ((!horizontal && !vertical) || !InDesk(line)) return;
  for (int i = std::max(z.FinBeginWord, 1); i <= std::min(z.FinEndWord, kDeskSize); ++i) {
    Cell& cell = z.Label1[horizontal ? CellIndex(i, line) : CellIndex(line, i)];
    // Cyan letters are the ones just laid and turn green, white ones were there before and turn
    // blue. A cell already selected keeps its look but is still spelled below.
    if (cell.foreColor == kCyan && !cell.selected) {
      cell.selected = true;
      cell.backColor = kGreenSelect;
    } else if (cell.foreColor == kWhite && !cell.selected) {
      cell.selected = true;
      cell.backColor = kBlueSelect;
    }
    const auto k = static_cast<std::size_t>(i - z.FinBeginWord);
    // Spelled from BestWord, not from the caption, so a star shows as its letter.
    if (k < z.BestWord.size()) z.lblWord += z.BestWord[k];
    z.ui.Refresh(View::Desk);
    z.ui.Refresh(View::Words);
    DoEvents(z);
    SleepMy(z, delay);
  }
}

}  // namespace zarvek

/*
 * Writes a tried word straight into the desk cells and wipes it out again; no earlier content is
 * saved, so the cells must be empty beforehand.
 */
#include "core/computer/pc_candidate.h"

#include "core/zarvek.h"

namespace zarvek {

void LayCandidate(Zarvek& z, std::span<const CandidateCell> cells, bool painted) {
  for (const CandidateCell& c : cells) {
    Cell& cell = z.Label1[c.index];
    cell.caption.assign(1, c.letter);
    cell.foreColor = kCyan;
    if (painted) {
      z.ui.Refresh(View::Desk);
      DoEvents(z);
    }
    // Comes after the repaint, or a watcher would see the star instead of the letter.
    if (c.star) cell.caption = "*";
  }
}

void TakeOffCandidate(Zarvek& z, std::span<const CandidateCell> cells) {
  for (const CandidateCell& c : cells) {
    Cell& cell = z.Label1[c.index];
    cell.caption.clear();
    cell.foreColor = kWhite;
  }
}

void DescribeCandidate(Zarvek& z, bool horizontal, int line, int begin, int length) {
  z.FlagGorizontal = horizontal;
  z.FlagVertical = !horizontal;
  z.FinBeginWord = begin;
  // The end is inclusive: begin 5 and length 3 give 7.
  z.FinEndWord = begin + length - 1;
  (horizontal ? z.BeginWordY : z.BeginWordX) = line;
}

}  // namespace zarvek

/*
 * Turns a tried placement into New cells and move variables, and empties the same cells again.
 * Laying and taking off must be given the same list of cells, which were empty before, because
 * nothing here remembers their earlier contents.
 */
#include "core/computer/pc_candidate.h"

#include "core/computer/search_run.h"

namespace zarvek {

void LayCandidate(SearchRun& run, std::span<const CandidateCell> cells, bool painted) {
  for (const CandidateCell& c : cells) {
    Cell& cell = run.Label1[c.index];
    cell.caption.assign(1, c.letter);
    cell.foreColor = kCyan;
    if (painted) {
      run.hooks.ShowCell(c.index, cell);
      run.hooks.Repaint();
    }
    if (c.star) cell.caption = "*";
    if (painted && c.star) run.hooks.ShowCell(c.index, cell);
  }
}

void TakeOffCandidate(SearchRun& run, std::span<const CandidateCell> cells, bool painted) {
  for (const CandidateCell& c : cells) {
    Cell& cell = run.Label1[c.index];
    cell.caption.clear();
    cell.foreColor = kWhite;
    if (painted) run.hooks.ShowCell(c.index, cell);
  }
}

void DescribeCandidate(DeskState& desk, bool horizontal, int line, int begin, int length) {
  desk.FlagGorizontal = horizontal;
  desk.FlagVertical = !horizontal;
  desk.FinBeginWord = begin;
  // The end is inclusive: begin 4 with length 5 gives 8.
  desk.FinEndWord = begin + length - 1;
  (horizontal ? desk.BeginWordY : desk.BeginWordX) = line;
}

}  // namespace zarvek

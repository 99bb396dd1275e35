// Putting a tried placement on the desk so that the ordinary scoring sees it,
// and taking it off again. In the painted mode every cell is repainted and
// the event loop runs, so the player watches the search.
#pragma once

#include <span>

namespace zarvek {

struct DeskState;
struct SearchRun;

// A cell of a tried placement that the hand would fill.
struct CandidateCell {
  int index = 0;      // cell index 0..224
  char letter = 0;    // the word's letter for this cell
  bool star = false;  // covered by a star of the hand: the caption becomes "*"
};

// Each cell of the search's desk becomes a New letter; painted: shown and
// repainted with a yield before a star takes the letter's place.
void LayCandidate(SearchRun& run, std::span<const CandidateCell> cells, bool painted);
// Each cell becomes Empty again (painted: shown, without a repaint).
void TakeOffCandidate(SearchRun& run, std::span<const CandidateCell> cells, bool painted);

// Sets the move variables to the placement of `length` cells from position
// `begin` of `line` (a row when horizontal, else a column), for scoring.
void DescribeCandidate(DeskState& desk, bool horizontal, int line, int begin, int length);

}  // namespace zarvek

/*
 * Records the best candidate and gathers its captions. PCAnalyseTactic takes the place from the
 * move variables, so these and the letters must be on the desk before it is called. Keys and move
 * are replaced together, so later candidates are compared with the word actually stored.
 */
#include "core/computer/pc_tactic.h"

#include "core/computer/search_run.h"

namespace zarvek {

void StoreBest(SearchRun& run, const TacticKeys& keys, const CandidatePlace& place,
               const std::string& word, std::string captions, int points) {
  run.bestKeys = keys;
  run.best =
      Move{word, place.vertical, place.line, place.begin, place.end, std::move(captions), points};
}

std::string CaptionsAlong(const DeskState& run, const CandidatePlace& place) {
  std::string captions;
  for (int i = place.begin; i <= place.end; ++i) {
    // CellIndex takes the column first: along a row i is the column, along a column it is the row.
    const int index = place.horizontal ? CellIndex(i, place.line) : CellIndex(place.line, i);
    captions += run.Label1[index].caption;
  }
  return captions;
}

void PCAnalyseTactic(SearchRun& run, int Tactic, int Pts, int LenUseLett, const std::string& wrd) {
  const auto keys = TacticImproves(Tactic, Pts, LenUseLett, run.bestKeys);
  if (!keys) return;
  CandidatePlace place{run.FinBeginWord, run.FinEndWord, 0, run.FlagGorizontal, run.FlagVertical};
  if (place.horizontal && !place.vertical) {
    place.line = run.BeginWordY;
  } else if (place.vertical && !place.horizontal) {
    place.line = run.BeginWordX;
  } else {
    return;  // no direction: nothing is stored, not even the keys
  }
  StoreBest(run, *keys, place, wrd, CaptionsAlong(run, place), Pts);
}

}  // namespace zarvek

// The one step both searches end in: a placement that passed every check is
// put on the desk as far as needed, compared with the best record under the
// tactic and taken off again. The searches differ only in how they find
// placements and in how they read a placement's points and captions.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/computer/pc_candidate.h"
#include "core/computer/pc_tactic.h"
#include "core/computer/search_run.h"
#include "core/rules/scoring.h"

namespace zarvek {

// An acceptable placement of a dictionary word.
struct Placement {
  CandidatePlace place;
  std::string_view word;  // upper case, as the dictionary holds it
  int lenUseLett = 0;     // cells the hand fills
};

// How the search that found a placement reads it, one of:
// - kReadsDesk: whether Points and Captions read the desk, which then must
//   hold the placement's letters;
// - Cells(): the cells the hand fills, asked only when they are laid;
// - Points() and Captions().
// The straightforward reading: the ordinary scoring of the move variables
// and the captions of the cells along the placement.
class DeskReading {
 public:
  static constexpr bool kReadsDesk = true;
  DeskReading(const SearchRun& run, const CandidatePlace& place,
              std::span<const CandidateCell> cells)
      : run_(run), place_(place), cells_(cells) {}
  std::span<const CandidateCell> Cells() const { return cells_; }
  int Points() const { return PointsOfWord(run_, run_); }
  std::string Captions() const { return CaptionsAlong(run_, place_); }

 private:
  const SearchRun& run_;
  const CandidatePlace& place_;
  std::span<const CandidateCell> cells_;
};

// The tactic's comparison with the best record, which the placement takes
// over when it wins.
template <class Reading>
[[gnu::always_inline]] inline void OfferToTactic(SearchRun& run, const Placement& p,
                                                 const Reading& reading) {
  const auto keys = TacticImproves(run.PCTactic, reading.Points(), p.lenUseLett, run.bestKeys);
  if (keys)
    StoreBest(run, *keys, p.place, std::string(p.word), reading.Captions(), reading.Points());
}

// Describes the placement in the move variables, lays its cells when they
// are painted or read, offers it to the tactic (PCTactic), takes the cells
// off and, unpainted, yields once. A template over the reading, so that the
// fast search's tables are read inline, once per placement.
template <class Reading>
void OfferPlacement(SearchRun& run, const Placement& p, const Reading& reading) {
  const CandidatePlace& place = p.place;
  DescribeCandidate(run, place.horizontal, place.line, place.begin, place.end - place.begin + 1);
  const bool painted = run.FlagPCUpdateDesk;
  if (painted) run.hooks.ShowExtent(run);
  if (painted || Reading::kReadsDesk) {
    const auto cells = reading.Cells();
    LayCandidate(run, cells, painted);
    OfferToTactic(run, p, reading);
    TakeOffCandidate(run, cells, painted);
  } else {
    OfferToTactic(run, p, reading);
  }
  if (!painted) run.hooks.AfterPlacement();
}

}  // namespace zarvek

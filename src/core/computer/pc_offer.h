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
#include "core/rules/scoring.h"
#include "core/zarvek.h"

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
  DeskReading(const Zarvek& z, const CandidatePlace& place, std::span<const CandidateCell> cells)
      : z_(z), place_(place), cells_(cells) {}
  std::span<const CandidateCell> Cells() const { return cells_; }
  int Points() const { return PointsOfWord(z_, z_); }
  std::string Captions() const { return CaptionsAlong(z_, place_); }

 private:
  const Zarvek& z_;
  const CandidatePlace& place_;
  std::span<const CandidateCell> cells_;
};

// The tactic's comparison with the best record, which the placement takes
// over when it wins.
template <class Reading>
[[gnu::always_inline]] inline void OfferToTactic(Zarvek& z, const Placement& p,
                                                 const Reading& reading) {
  const auto keys =
      TacticImproves(z.PCTactic, reading.Points(), p.lenUseLett, {z.BestKey1, z.BestKey2});
  if (keys) StoreBest(z, *keys, p.place, std::string(p.word), reading.Captions());
}

// Describes the placement in the move variables, lays its cells when they
// are painted or read, offers it to the tactic (PCTactic), takes the cells
// off and, unpainted, yields once. A template over the reading, so that the
// fast search's tables are read inline, once per placement.
template <class Reading>
void OfferPlacement(Zarvek& z, const Placement& p, const Reading& reading) {
  const CandidatePlace& place = p.place;
  DescribeCandidate(z, place.horizontal, place.line, place.begin, place.end - place.begin + 1);
  const bool painted = z.FlagPCUpdateDesk;
  if (painted || Reading::kReadsDesk) {
    const auto cells = reading.Cells();
    LayCandidate(z, cells, painted);
    OfferToTactic(z, p, reading);
    TakeOffCandidate(z, cells);
  } else {
    OfferToTactic(z, p, reading);
  }
  if (!painted) DoEvents(z);
}

}  // namespace zarvek

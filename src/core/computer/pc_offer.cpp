/*
 * Scores a placement through shared state: the move variables are set first, since PointsOfWord
 * reads them from z, and laid letters stay on the desk until the captions are stored.
 */
#include "core/computer/pc_offer.h"

#include "core/rules/scoring.h"
#include "core/zarvek.h"

namespace zarvek {

int DeskReading::Points() const {
  return PointsOfWord(z_, z_);
}

std::string DeskReading::Captions() const {
  return CaptionsAlong(z_, place_);
}

void OfferPlacement(Zarvek& z, const Placement& p, const PlacementReading& reading) {
  const CandidatePlace& place = p.place;
  // `end` is inclusive: 4 to 8 makes 5 cells.
  DescribeCandidate(z, place.horizontal, place.line, place.begin, place.end - place.begin + 1);
  const bool painted = z.FlagPCUpdateDesk;
  const bool laid = painted || reading.ReadsDesk();
  if (laid) LayCandidate(z, p.cells, painted);
  const auto keys =
      TacticImproves(z.PCTactic, reading.Points(), p.lenUseLett, {z.BestKey1, z.BestKey2});
  if (keys) StoreBest(z, *keys, place, std::string(p.word), reading.Captions());
  if (laid) TakeOffCandidate(z, p.cells);
  // A painted placement has already yielded in LayCandidate, cell by cell.
  if (!painted) DoEvents(z);
}

}  // namespace zarvek

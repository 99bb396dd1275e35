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

namespace zarvek {

struct Zarvek;

// An acceptable placement of a dictionary word.
struct Placement {
  CandidatePlace place;
  std::string_view word;                 // upper case, as the dictionary holds it
  int lenUseLett = 0;                    // cells the hand fills
  std::span<const CandidateCell> cells;  // those cells
};

// How the search that found a placement reads its points and captions.
class PlacementReading {
 public:
  // Whether Points and Captions read the desk, which then must hold the
  // placement's letters.
  virtual bool ReadsDesk() const = 0;
  virtual int Points() const = 0;
  virtual std::string Captions() const = 0;

 protected:
  ~PlacementReading() = default;
};

// The straightforward reading: the ordinary scoring of the move variables
// and the captions of the cells along the placement.
class DeskReading final : public PlacementReading {
 public:
  DeskReading(const Zarvek& z, const CandidatePlace& place) : z_(z), place_(place) {}
  bool ReadsDesk() const override { return true; }
  int Points() const override;
  std::string Captions() const override;

 private:
  const Zarvek& z_;
  const CandidatePlace& place_;
};

// Describes the placement in the move variables, lays its cells when they
// are painted or read, offers it to the tactic (PCTactic), takes the cells
// off and, unpainted, yields once.
void OfferPlacement(Zarvek& z, const Placement& p, const PlacementReading& reading);

}  // namespace zarvek

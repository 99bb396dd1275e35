// How the computer compares candidates (PCTactic 0..3) and how the best one
// is recorded. Both searches share the comparison, so they rank alike.
#pragma once

#include <optional>
#include <string>

namespace zarvek {

struct DeskState;
struct SearchRun;

struct TacticKeys {
  double key1 = 0;
  double key2 = 0;
};

// The keys the candidate would store when it beats `best` under `tactic`,
// or nullopt. Every comparison is strict, so the first of equals stays.
// Inline: the search asks it for every candidate.
inline std::optional<TacticKeys> TacticImproves(int tactic, int pts, int lenUseLett,
                                                const TacticKeys& best) {
  const double p = pts;
  const double len = lenUseLett;
  // Points per hand letter, divided only where a tactic reads it.
  auto ratio = [p, len] { return p / len; };
  switch (tactic) {
    case 0:
      if (ratio() > best.key1) return TacticKeys{ratio(), best.key2};
      break;
    case 1:
      if (p > best.key1 || (p == best.key1 && ratio() > best.key2)) return TacticKeys{p, ratio()};
      break;
    case 2:
      if (p > best.key1 || (p == best.key1 && ratio() < best.key2)) return TacticKeys{p, ratio()};
      break;
    case 3:
      if (len > best.key1 || (len == best.key1 && p > best.key2)) return TacticKeys{len, p};
      break;
    default:
      break;
  }
  return std::nullopt;
}

// Where a candidate lies; `line` is its row (horizontal) or column.
struct CandidatePlace {
  int begin = 0;
  int end = 0;
  int line = 0;
  bool horizontal = false;
  bool vertical = false;
};

// Takes the candidate over as the best record.
void StoreBest(SearchRun& run, const TacticKeys& keys, const CandidatePlace& place,
               const std::string& word, std::string captions, int points);

// The captions of the cells along the place.
std::string CaptionsAlong(const DeskState& desk, const CandidatePlace& place);

// Compares the candidate shown on the desk (marked out by the move variables)
// with the best record and takes it over, captions read from the desk.
void PCAnalyseTactic(SearchRun& run, int Tactic, int Pts, int LenUseLett, const std::string& wrd);

}  // namespace zarvek

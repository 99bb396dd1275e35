// How the computer compares candidates (PCTactic 0..3) and how the best one
// is recorded. Both searches share the comparison, so they rank alike.
#pragma once

#include <optional>
#include <string>

namespace zarvek {

struct Zarvek;

struct TacticKeys {
  double key1 = 0;
  double key2 = 0;
};

// The keys the candidate would store when it beats `best` under `tactic`,
// or nullopt. Every comparison is strict, so the first of equals stays.
std::optional<TacticKeys> TacticImproves(int tactic, int pts, int lenUseLett,
                                         const TacticKeys& best);

// Where a candidate lies; `line` is its row (horizontal) or column.
struct CandidatePlace {
  int begin = 0;
  int end = 0;
  int line = 0;
  bool horizontal = false;
  bool vertical = false;
};

// Takes the candidate over as the best record.
void StoreBest(Zarvek& z, const TacticKeys& keys, const CandidatePlace& place,
               const std::string& word, std::string captions);

// Compares the candidate shown on the desk (described by the move variables)
// with the best record and takes it over, captions read from the desk.
void PCAnalyseTactic(Zarvek& z, int Tactic, int Pts, int LenUseLett, const std::string& wrd);

}  // namespace zarvek

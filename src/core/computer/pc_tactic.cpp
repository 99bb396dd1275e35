/*
 * Writes a candidate that TacticImproves accepts into the Best fields as one record, with keys,
 * place, word and captions together, so that PCPutWord can lay it later without searching again.
 */
#include "core/computer/pc_tactic.h"

#include "core/zarvek.h"

namespace zarvek {

void StoreBest(Zarvek& z, const TacticKeys& keys, const CandidatePlace& place,
               const std::string& word, std::string captions) {
  z.BestKey1 = keys.key1;
  z.BestKey2 = keys.key2;
  z.BestBegin = place.begin;
  z.BestEnd = place.end;
  z.BestLine = place.line;
  z.BestWord = word;
  z.BestCaptions = std::move(captions);
  z.BestHorizontal = place.horizontal;
  z.BestVertical = place.vertical;
}

std::string CaptionsAlong(const Zarvek& z, const CandidatePlace& place) {
  std::string captions;
  // Both ends count, so begin 3 and end 5 read three cells; with each of them filled, captions[k]
  // belongs to cell begin + k, which is how LayTile looks it up.
  for (int i = place.begin; i <= place.end; ++i) {
    const int index = place.horizontal ? CellIndex(i, place.line) : CellIndex(place.line, i);
    captions += z.Label1[index].caption;
  }
  return captions;
}

void PCAnalyseTactic(Zarvek& z, int Tactic, int Pts, int LenUseLett, const std::string& wrd) {
  const auto keys = TacticImproves(Tactic, Pts, LenUseLett, {z.BestKey1, z.BestKey2});
  if (!keys) return;
  CandidatePlace place{z.FinBeginWord, z.FinEndWord, 0, z.FlagGorizontal, z.FlagVertical};
  if (place.horizontal && !place.vertical) {
    // The fixed coordinate names the line: y for a row, x for a column.
    place.line = z.BeginWordY;
  } else if (place.vertical && !place.horizontal) {
    place.line = z.BeginWordX;
  } else {
    return;  // no direction: nothing is stored, not even the keys
  }
  StoreBest(z, *keys, place, wrd, CaptionsAlong(z, place));
}

}  // namespace zarvek

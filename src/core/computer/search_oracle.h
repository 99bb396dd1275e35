// The move search in its straightforward form: every word at every position
// of every line, through the ArrDesk strings, the desk cells and the ordinary
// scoring and word checks. It is the reference the fast search must match
// exactly (the differential and fuzz tests compare the two), and the game's
// own search wherever the fast one does not apply: when PCLiteralSearch is
// set, on desks the fast search does not describe (FastSearchApplies), and
// for dictionary items shorter than two letters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/computer/pc_scan.h"

namespace zarvek {

struct SearchRun;

// Tries NewString horizontally with its first cell in columns x1..x2-StrLen+1
// of rows y1..y2, then vertically with its first cell in rows y1..y2-StrLen+1
// of columns x1..x2, and offers every acceptable placement to PCAnalyseTactic.
void PCTryWord(SearchRun& run, const std::string& NewString, int StrLen,
               const std::string& StrYouHave, int HaveStars, int x1, int x2, int y1, int y2);

// One word as the scan tries it: through the centre on the game's first
// move, anywhere otherwise.
void TryWordOnDesk(SearchRun& run, const std::string& word, const SearchHand& hand);

// The scan with PCTryWord for every sampled word. False when stopped.
bool ScanLiteral(SearchRun& run, const std::vector<std::string>& items, const SearchHand& hand,
                 std::int64_t fileSize);

}  // namespace zarvek

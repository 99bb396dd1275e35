/*
 * Tries words by writing them into the desk itself. For each line and start, the empty cells of
 * the span get tentative letters marked with a trailing '+', the filled span is checked against
 * the desk, the hand and the word rules, and an acceptable one is offered for scoring. The marks
 * are then wiped before the next start. All steps share the ArrDesk strings of the run, so an
 * entry that stood there beforehand must not end in '+', or it would be counted as tentative and
 * erased.
 */
#include "core/computer/search_oracle.h"

#include <algorithm>

#include "core/computer/pc_offer.h"
#include "core/computer/search_run.h"
#include "core/rules/word_checks.h"

namespace zarvek {

namespace {

// One pass of PCTryWord: along the rows (horizontal) or along the columns.
// Position k of the span starting at `pos` on `line`.
struct Pass {
  bool horizontal;
  int X(int line, int pos, int k) const { return horizontal ? pos + k : line; }
  int Y(int line, int pos, int k) const { return horizontal ? line : pos + k; }
};

// Holds references to the word and the hand's letters, so it must not outlive the PCTryWord call
// that builds it.
struct Attempt {
  const std::string& word;
  int len;
  const std::string& have;
  int stars;
};

std::string& ArrAt(SearchRun& run, const Pass& p, int line, int pos, int k) {
  return run.ArrDesk[p.X(line, pos, k)][p.Y(line, pos, k)];
}

bool EndsWithPlus(const std::string& entry) {
  return !entry.empty() && entry.back() == '+';
}

bool LineTakesWords(const SearchRun& run, const Pass& pass, int line) {
  const int flag = pass.horizontal ? run.DeskMatrix[16][line] : run.DeskMatrix[line][16];
  return (flag != 0 || run.FlagMostFirstMove) && (!run.FlagMostFirstMove || line == 8);
}

// Covers the needed letters from a copy of the hand, first matching slot
// first, a blank never matching; `need` keeps the uncovered letters.
int CoverFromHand(std::string& need, std::string copy) {
  int m = 0;
  const std::size_t bound = need.size();
  for (std::size_t g = 0; g < bound; ++g) {
    // Erasing moves the next letter into place g, so the same place is tested again until its
    // letter finds no match. Need "ABA" with hand "A B" gives m = 2 and leaves "A".
    while (g < need.size()) {
      const char c = need[g];
      const std::size_t o = c == ' ' ? std::string::npos : copy.find(c);
      if (o == std::string::npos) break;
      need.erase(g, 1);
      copy.erase(o, 1);
      ++m;
    }
  }
  return m;
}

bool StrikeOne(std::string& letters, char c) {
  const std::size_t at = letters.find(c);
  if (at == std::string::npos) return false;
  letters.erase(at, 1);
  return true;
}

// A position whose empty cells hold the tentative letters: the word must
// agree with the desk, use a desk letter (but for the first word), come from
// the hand and its stars and pass the word checks; then it is scored.
void TryFilledSpan(SearchRun& run, const Pass& pass, const Attempt& a, int line, int pos) {
  std::string wrd;
  for (int k = 0; k < a.len; ++k) wrd += ArrAt(run, pass, line, pos, k).front();
  // The words differ where a desk letter disagrees with the word. The test for an empty word
  // matters on the first move, when TryPosition does not turn away an empty span.
  if (wrd != a.word || a.word.empty()) return;

  std::string need;
  std::vector<int> plus;
  for (int k = 0; k < a.len; ++k) {
    const std::string& entry = ArrAt(run, pass, line, pos, k);
    if (!EndsWithPlus(entry)) continue;
    need += entry.front();
    plus.push_back(k);
  }
  const int lenNeed = static_cast<int>(need.size());
  // Every letter being tentative means that the span touches no desk letter of its own.
  if (!run.FlagMostFirstMove && need == a.word) return;

  const int m = CoverFromHand(need, a.have);
  const bool fromHand = m == lenNeed && lenNeed > 0;
  const int x = pass.X(line, pos, 0);
  const int y = pass.Y(line, pos, 0);
  if (run.FlagPCPureRule && !WordIsCrossRule(run, x, y, a.len, pass.horizontal, !pass.horizontal)) {
    return;
  }
  // Each letter the hand did not cover costs one star: three needed with two covered takes at
  // least one.
  if (!fromHand && a.stars < lenNeed - m) return;
  if (FindInWordList(run.txtWords, wrd) != std::string::npos) return;

  std::vector<CandidateCell> cells;
  for (const int k : plus) {
    const char letter = ArrAt(run, pass, line, pos, k).front();
    // What is left in `need` are the letters without a match in the hand, so each is struck off
    // once as its cell becomes a star. With two A cells and one A in the hand, the first cell gets
    // the star and the second the real letter.
    const bool star = !fromHand && StrikeOne(need, letter);
    cells.push_back({CellIndex(pass.X(line, pos, k), pass.Y(line, pos, k)), letter, star});
  }
  const CandidatePlace place{pos, pos + a.len - 1, line, pass.horizontal, !pass.horizontal};
  OfferPlacement(run, {place, wrd, lenNeed}, DeskReading(run, place, cells));
}

void TryPosition(SearchRun& run, const Pass& pass, const Attempt& a, int line, int pos) {
  int empty = 0;
  for (int k = 0; k < a.len; ++k) empty += ArrAt(run, pass, line, pos, k).empty() ? 1 : 0;
  // After the first move a span must mix desk letters with empty cells: one wholly empty joins
  // nothing, and one wholly full leaves nothing to lay.
  if (!run.FlagMostFirstMove && (empty == a.len || empty == 0)) return;
  for (int k = 0; k < a.len; ++k) {
    std::string& entry = ArrAt(run, pass, line, pos, k);
    if (entry.empty()) entry = std::string(1, a.word[k]) + "+";
  }
  TryFilledSpan(run, pass, a, line, pos);
  // Runs however TryFilledSpan ended, as its early returns come back here. Only marked entries are
  // cleared, so desk letters stay.
  for (int k = 0; k < a.len; ++k) {
    std::string& entry = ArrAt(run, pass, line, pos, k);
    if (EndsWithPlus(entry)) entry.clear();
  }
}

void RunPass(SearchRun& run, const Pass& pass, const Attempt& a, int lineFrom, int lineTo,
             int posFrom, int posTo) {
  for (int line = lineFrom; line <= lineTo; ++line) {
    if (!LineTakesWords(run, pass, line)) continue;
    for (int pos = posFrom; pos <= posTo; ++pos) TryPosition(run, pass, a, line, pos);
  }
}

}  // namespace

void PCTryWord(SearchRun& run, const std::string& NewString, int StrLen,
               const std::string& StrYouHave, int HaveStars, int x1, int x2, int y1, int y2) {
  const Attempt a{NewString, StrLen, StrYouHave, HaveStars};
  // A word longer than the window makes the last start smaller than the first, so the loop over
  // starts does nothing.
  RunPass(run, Pass{true}, a, y1, y2, x1, x2 - StrLen + 1);
  RunPass(run, Pass{false}, a, x1, x2, y1, y2 - StrLen + 1);
}

void TryWordOnDesk(SearchRun& run, const std::string& word, const SearchHand& hand) {
  const int len = static_cast<int>(word.size());
  if (!run.FlagMostFirstMove) {
    PCTryWord(run, word, len, hand.StrYouHave, hand.HaveStars, 1, 15, 1, 15);
    return;
  }
  // For five letters any place gives the window 4..12, hence starts 4 to 8, and centred gives
  // 6..10, hence start 6 only. Four letters centred have two starts, 6 and 7, both covering cell
  // 8.
  const int half = len / 2;
  // Any start that covers the centre, or the centred ones only.
  const int from = run.PCFirstMoveAnyPlace ? std::max(1, 9 - len) : 8 - half;
  const int to = run.PCFirstMoveAnyPlace ? std::min(15, 7 + len) : 8 + half;
  PCTryWord(run, word, len, hand.StrYouHave, hand.HaveStars, from, to, 8, 8);
  PCTryWord(run, word, len, hand.StrYouHave, hand.HaveStars, 8, 8, from, to);
}

bool ScanLiteral(SearchRun& run, const std::vector<std::string>& items, const SearchHand& hand,
                 std::int64_t fileSize) {
  auto length = [&](std::size_t i) { return items[i].size(); };
  return ScanDictionary(
      run, SampleItems(run.WordLenLimit, run.PC_IQ, items.size(), length), fileSize, length,
      [](std::size_t) { return false; }, [&](std::size_t i) { TryWordOnDesk(run, items[i], hand); },
      [](std::size_t, int) { return QuietRun{}; });
}

}  // namespace zarvek

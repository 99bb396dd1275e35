/*
 * Turns the state of a run and a hand into one self-contained description for the search. Letter
 * values are worked out first because the lines are built from them; then come the flags, the
 * hand's counts and the list of words already in txtWords, cut into pieces for quick lookup.
 */
#include "core/computer/search_position.h"

#include "core/computer/search_run.h"
#include "core/model/cp1251.h"
#include "core/model/heap.h"
#include "core/rules/word_checks.h"

namespace zarvek {

UsedWords::UsedWords(std::string txtWords) : txtWords_(std::move(txtWords)) {
  const std::string upper = UpperCase1251(txtWords_);
  for (std::size_t from = upper.find(' '); from != std::string::npos;) {
    const std::size_t to = upper.find(' ', from + 1);
    if (to == std::string::npos) break;
    const std::string piece = upper.substr(from + 1, to - from - 1);
    if (!piece.empty() && piece.size() < firsts_.size()) {
      // For " CAT DOG " the entry for length 3 gets bit 3 for C and bit 4 for D.
      firsts_[piece.size()] |= 1u << (static_cast<std::uint8_t>(piece.front()) & 31);
    }
    pieces_.insert(piece);
    // The blank that closes one piece opens the next; text before the first blank or after the
    // last is no piece.
    from = to;
  }
}

// The list holds the word between blanks only if it is one of the list's
// blank-separated pieces (or the word has a blank itself): otherwise the
// check cannot say yes.
bool UsedWords::Listed(std::string_view word) const {
  const bool listed = word.find(' ') != std::string_view::npos || pieces_.contains(word);
  return listed && FindInWordList(txtWords_, std::string(word)) != std::string::npos;
}

SearchPosition PositionOf(const SearchRun& run, const SearchHand& hand) {
  SearchPosition p;
  for (int c = 0; c < 256; ++c)
    p.value[c] = LetterPoints(run, std::string(1, static_cast<char>(c)));
  const BonusBoard bonus = BonusBoardOf(run.bonus);
  for (int n = 1; n <= kDeskSize; ++n) {
    p.lines[n - 1] = BuildLine(run, bonus, true, n, p.value);
    p.lines[kDeskSize + n - 1] = BuildLine(run, bonus, false, n, p.value);
    // Bits follow the indices of `lines`, rows first and columns kDeskSize further on.
    if (run.DeskMatrix[16][n] != 0) p.usable |= 1u << (n - 1);
    if (run.DeskMatrix[n][16] != 0) p.usable |= 1u << (kDeskSize + n - 1);
  }
  p.firstMove = run.FlagMostFirstMove;
  p.anyPlace = run.PCFirstMoveAnyPlace;
  p.pureRule = run.FlagPCPureRule;
  for (const char c : hand.StrYouHave) {
    if (c == ' ') continue;
    const auto byte = static_cast<std::uint8_t>(c);
    ++p.handCount[byte];
    // Bytes that agree in their low five bits share a mask bit, while handCount keeps them apart.
    p.handKinds.mask |= 1u << (byte & 31);
    ++p.handKinds.letters;
  }
  p.handKinds.stars = hand.HaveStars;
  p.used = UsedWords(run.txtWords);
  return p;
}

}  // namespace zarvek

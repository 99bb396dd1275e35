#include "core/computer/search_fast.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

#include "core/computer/pc_offer.h"
#include "core/computer/search_oracle.h"
#include "core/computer/search_places.h"
#include "core/computer/search_position.h"
#include "core/computer/search_run.h"

namespace zarvek {

namespace {

std::string ItemText(const PackedDictionary& pack, std::size_t i) {
  const auto* w = pack.letters.data() + pack.start[i];
  return std::string(w, w + pack.length[i]);
}

// As the ordinary scoring counts it: desk letters at face value, new letters
// with their square's letter bonus, then every new letter's word bonus.
// The cells are made only when they are laid, in the painted mode.
class TableReading {
 public:
  static constexpr bool kReadsDesk = false;
  TableReading(const std::array<int, 256>& value, const std::uint8_t* w, const FastLine& line,
               int s, int n, std::uint32_t fresh, std::uint32_t stars)
      : value_(value), w_(w), line_(line), s_(s), n_(n), fresh_(fresh), stars_(stars) {}
  std::vector<CandidateCell> Cells() const;
  int Points() const;
  std::string Captions() const;

 private:
  const std::array<int, 256>& value_;
  const std::uint8_t* w_;
  const FastLine& line_;
  int s_;
  int n_;
  std::uint32_t fresh_;
  std::uint32_t stars_;
};

std::vector<CandidateCell> TableReading::Cells() const {
  std::vector<CandidateCell> cells;
  for (std::uint32_t b = fresh_; b != 0; b &= b - 1) {
    const int p = std::countr_zero(b);
    cells.push_back({line_.cell[p], static_cast<char>(w_[p - s_]), (stars_ >> p & 1) != 0});
  }
  return cells;
}

[[gnu::always_inline]] inline int TableReading::Points() const {
  int total = line_.deskPointsBefore[s_ + n_] - line_.deskPointsBefore[s_];
  int factor = 1;
  for (std::uint32_t b = fresh_; b != 0; b &= b - 1) {
    const int p = std::countr_zero(b);
    const std::uint8_t c = (stars_ >> p & 1) ? '*' : w_[p - s_];
    total += value_[c] * line_.letterFactor[p];
    factor *= line_.wordFactor[p];
  }
  return total * factor;
}

std::string TableReading::Captions() const {
  std::string captions;
  for (int p = s_; p < s_ + n_; ++p) {
    const bool desk = (line_.occ >> p & 1) != 0;
    const std::uint8_t c = desk ? line_.caption[p] : (stars_ >> p & 1) ? '*' : w_[p - s_];
    captions += static_cast<char>(c);
  }
  return captions;
}

// Where the placements of a search go. Unpainted, a placement whose points
// cannot beat the best so far under the tactic is only counted: its yield
// takes the place of its offer, which would change nothing. The points are
// bounded by those of the word with no star (a star scores nothing), and
// every tactic's strict comparison that fails for that bound fails for fewer
// points at the same number of hand letters, so the results stay the same.
// The yields of the counted placements of a word are made after its offers:
// the scan looks at nothing the yields change before the next word.
class Offers {
 public:
  explicit Offers(SearchRun& run) : run_(run), bounded_(!run.FlagPCUpdateDesk) {}
  bool MayWin(int pointsAtMost, int lenUseLett) const {
    return !bounded_ ||
           TacticImproves(run_.PCTactic, pointsAtMost, lenUseLett, run_.bestKeys).has_value();
  }
  // Whether any points at all may win with so many hand letters: the most
  // letters first (PCTactic 3) rules out fewer than the best's.
  bool LengthMayWin(int lenUseLett) const { return MayWin(kMostPoints, lenUseLett); }
  void Offer(const Placement& p, const TableReading& reading) { OfferPlacement(run_, p, reading); }
  void Skip(int count) {
    if (count > 0) run_.hooks.AfterPlacements(count);
  }

 private:
  // More than any placement scores: 15 letters of 10 points, each tripled,
  // and the word factors of seven new cells.
  static constexpr int kMostPoints = 1 << 30;
  SearchRun& run_;
  bool bounded_;
};

// The candidates of one search: every place each word may go, found for all
// words at once before the scan, checked against the position and emitted
// as placements with the reading of their points.
class FastSearch {
 public:
  FastSearch(const PackedDictionary& pack, const TriedIndex& tried, const SearchPosition& position,
             SearchScratch& scratch);
  // TryWord would emit nothing. Only asked of tried items.
  bool Quiet(std::size_t i) const { return !(active_[i / 64] >> (i % 64) & 1); }
  QuietRun QuietRunFrom(std::size_t k, int room);
  // Gives every acceptable placement of item i, which has two letters or
  // more, to `offers`, in the scan's order.
  void TryWord(std::size_t i, Offers& offers);

 private:
  void FindActive();
  std::size_t NextActive(std::size_t k) const;
  void Evaluate(const std::uint8_t* w, int n, const FastLine& line, int s, std::uint32_t fresh,
                Offers& offers, int& counted);
  std::uint32_t StarsFor(const std::uint8_t* w, int s, std::uint32_t fresh);
  int Bound(const std::uint8_t* w, const FastLine& line, int s, int n, std::uint32_t fresh) const;
  bool CrossRuleHolds(const FastLine& line, int s, int n, std::uint32_t fresh) const;
  bool Used(std::size_t i);

  const PackedDictionary& pack_;
  const TriedIndex& tried_;
  const SearchPosition& position_;

  const Places& places_;
  // By item: tried items that are not quiet; the position of the next one.
  std::vector<std::uint64_t>& active_;
  std::size_t nextActive_ = 0;

  std::array<std::uint8_t, 256> needCount_{};  // scratch, zero between evaluations
  std::array<std::uint8_t, 256> wordCount_{};  // the tried word's letters, zero between words
  int starValue_ = 0;
  std::size_t usedWord_ = static_cast<std::size_t>(-1);
  bool usedAnswer_ = false;
};

FastSearch::FastSearch(const PackedDictionary& pack, const TriedIndex& tried,
                       const SearchPosition& position, SearchScratch& scratch)
    : pack_(pack),
      tried_(tried),
      position_(position),
      places_(scratch.places),
      active_(scratch.active),
      starValue_(position.value['*']) {
  scratch.places.Find(pack, position);
  FindActive();
}

void FastSearch::FindActive() {
  active_.assign(pack_.itemBlocks, 0);
  for (const std::uint32_t slot : places_.Placed()) {
    const std::uint32_t item = pack_.itemAt[slot];
    active_[item / 64] |= std::uint64_t{1} << (item % 64);
  }
  for (std::size_t b = 0; b < active_.size(); ++b) {
    active_[b] = tried_.bits[b] & (active_[b] | pack_.shortItems[b]);
  }
}

// The position of the first tried item from position k on that is not quiet.
std::size_t FastSearch::NextActive(std::size_t k) const {
  const std::size_t count = tried_.items.index.size();
  if (k >= count) return count;
  const std::uint32_t i = tried_.items.index[k];
  std::size_t block = i / 64;
  std::uint64_t bits = active_[block] & (~std::uint64_t{0} << (i % 64));
  while (bits == 0) {
    if (++block == active_.size()) return count;
    bits = active_[block];
  }
  return tried_.position[block * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
}

QuietRun FastSearch::QuietRunFrom(std::size_t k, int room) {
  if (room <= 0) return {};
  if (k > nextActive_) nextActive_ = NextActive(k);
  const std::size_t items = std::min(nextActive_ - k, static_cast<std::size_t>(room));
  const std::vector<std::int64_t>& before = tried_.bytesBefore;
  return {static_cast<int>(items), before[k + items] - before[k]};
}

// A word in the word list is offered nowhere. The letters the hand lacks
// for all of the word are counted once; at each place, a desk letter the
// word needs more of than the hand holds is one fewer to lack.
[[gnu::always_inline]] inline void FastSearch::TryWord(std::size_t i, Offers& offers) {
  const int n = pack_.length[i];
  const std::uint8_t* w = pack_.letters.data() + pack_.start[i];
  const std::uint32_t span = (1u << n) - 1;
  if (Used(i)) return;
  const std::array<std::uint8_t, 256>& handCount = position_.handCount;
  int lacking = 0;  // letters of the word the hand lacks, each slot used once
  for (int k = 0; k < n; ++k) {
    if (++wordCount_[w[k]] > handCount[w[k]]) ++lacking;
  }
  int counted = 0;
  for (const Spot spot : places_.Of(static_cast<std::size_t>(pack_.slotOf[i]))) {
    const FastLine& line = position_.lines[spot.line];
    const int s = spot.start;
    const std::uint32_t desk = line.occ & (span << s);
    // The sets matched mask bits; the bytes must agree too.
    bool agree = true;
    int lacks = lacking;
    for (std::uint32_t b = desk; b != 0; b &= b - 1) {
      const int p = std::countr_zero(b);
      const std::uint8_t c = w[p - s];
      agree = agree && c == line.letter[p];
      if (wordCount_[c]-- > handCount[c]) --lacks;
    }
    for (std::uint32_t b = desk; b != 0; b &= b - 1) ++wordCount_[w[std::countr_zero(b) - s]];
    const bool enough = lacks <= position_.handKinds.stars;
    if (agree && enough) Evaluate(w, n, line, s, (span << s) & ~line.occ, offers, counted);
  }
  for (int k = 0; k < n; ++k) wordCount_[w[k]] = 0;
  offers.Skip(counted);
}

// Stars go to the first new cells of each letter the hand lacks.
std::uint32_t FastSearch::StarsFor(const std::uint8_t* w, int s, std::uint32_t fresh) {
  for (std::uint32_t b = fresh; b != 0; b &= b - 1) ++needCount_[w[std::countr_zero(b) - s]];
  std::uint32_t stars = 0;
  for (std::uint32_t b = fresh; b != 0; b &= b - 1) {
    const int p = std::countr_zero(b);
    std::uint8_t& need = needCount_[w[p - s]];
    if (need > position_.handCount[w[p - s]]) {
      stars |= 1u << p;
      --need;
    }
  }
  for (std::uint32_t b = fresh; b != 0; b &= b - 1) needCount_[w[std::countr_zero(b) - s]] = 0;
  return stars;
}

// The points with every new letter from the hand, as if none were a star.
[[gnu::always_inline]] inline int FastSearch::Bound(const std::uint8_t* w, const FastLine& line,
                                                    int s, int n, std::uint32_t fresh) const {
  int letters = 0;
  int factor = 1;
  for (std::uint32_t b = fresh; b != 0; b &= b - 1) {
    const int p = std::countr_zero(b);
    letters += std::max(position_.value[w[p - s]], starValue_) * line.letterFactor[p];
    factor *= line.wordFactor[p];
  }
  return (line.deskPointsBefore[s + n] - line.deskPointsBefore[s] + letters) * factor;
}

// A placement the hand covers that may win is offered; one that cannot is
// counted for its yield.
[[gnu::always_inline]] inline void FastSearch::Evaluate(const std::uint8_t* w, int n,
                                                        const FastLine& line, int s,
                                                        std::uint32_t fresh, Offers& offers,
                                                        int& counted) {
  const int lenNeed = Bits(fresh);
  if (position_.pureRule && !CrossRuleHolds(line, s, n, fresh)) return;
  if (!offers.LengthMayWin(lenNeed) || !offers.MayWin(Bound(w, line, s, n, fresh), lenNeed)) {
    ++counted;
    return;
  }
  const std::uint32_t stars = StarsFor(w, s, fresh);
  const CandidatePlace place{s + 1, s + n, line.number, line.horizontal, !line.horizontal};
  const std::string_view word(reinterpret_cast<const char*>(w), static_cast<std::size_t>(n));
  offers.Offer(Placement{place, word, lenNeed},
               TableReading(position_.value, w, line, s, n, fresh, stars));
}

bool FastSearch::CrossRuleHolds(const FastLine& line, int s, int n, std::uint32_t fresh) const {
  if (s > 0 && (line.occ >> (s - 1) & 1)) return false;
  if (s + n < kDeskSize && (line.occ >> (s + n) & 1)) return false;
  return (fresh & line.side) == 0;
}

// Whether the word is in the word list cannot change during the scan: ask
// once per word.
bool FastSearch::Used(std::size_t i) {
  if (usedWord_ != i) {
    usedWord_ = i;
    // Upper case already, as the dictionary gives it.
    const std::string_view word(
        reinterpret_cast<const char*>(pack_.letters.data()) + pack_.start[i], pack_.length[i]);
    usedAnswer_ = position_.used.Holds(word);
  }
  return usedAnswer_;
}

}  // namespace

bool FastSearchApplies(const DeskState& run) {
  for (int y = 1; y <= kDeskSize; ++y) {
    for (int x = 1; x <= kDeskSize; ++x) {
      const Cell& cell = run.Label1[CellIndex(x, y)];
      const std::string& entry = run.ArrDesk[x][y];
      if (cell.foreColor != kWhite || cell.caption.size() > 1 || entry.size() > 1) return false;
      if (entry.empty() != cell.caption.empty() || entry == "+") return false;
      if (run.FlagMostFirstMove && !entry.empty()) return false;
    }
  }
  return true;
}

namespace {

std::shared_ptr<const TriedIndex> TriedIndexFor(const SearchRun& run,
                                                const std::shared_ptr<const PackedDictionary>& pack,
                                                std::shared_ptr<const TriedIndex>& kept) {
  if (kept && kept->pack.lock() == pack && kept->items.minLength == run.WordLenLimit &&
      kept->items.pcIq == run.PC_IQ) {
    return kept;
  }
  auto t = std::make_shared<TriedIndex>();
  t->pack = pack;
  const std::uint8_t* length = pack->length.data();
  t->items = SampleItems(run.WordLenLimit, run.PC_IQ, pack->length.size(),
                         [length](std::size_t i) { return length[i]; });
  const std::vector<std::uint32_t>& index = t->items.index;
  t->bits.assign(pack->itemBlocks, 0);
  t->position.assign(pack->length.size(), 0);
  t->bytesBefore.assign(index.size() + 1, 0);
  for (std::size_t k = 0; k < index.size(); ++k) {
    const std::uint32_t i = index[k];
    t->bits[i / 64] |= std::uint64_t{1} << (i % 64);
    t->position[i] = static_cast<std::uint32_t>(k);
    t->bytesBefore[k + 1] = t->bytesBefore[k] + length[i] + 2;
  }
  kept = t;
  return t;
}

}  // namespace

bool ScanFast(SearchRun& run, std::shared_ptr<const PackedDictionary> pack,
              std::shared_ptr<const TriedIndex>& kept, std::shared_ptr<SearchScratch>& keptScratch,
              const SearchHand& hand, std::int64_t fileSize) {
  // Held for the whole scan, as the pack: the yields may replace the kept one.
  const std::shared_ptr<const TriedIndex> tried = TriedIndexFor(run, pack, kept);
  const SearchPosition position = PositionOf(run, hand);
  // Taken for the scan: a search started from its yields gets buffers of its own.
  std::shared_ptr<SearchScratch> scratch = std::move(keptScratch);
  if (!scratch) scratch = std::make_shared<SearchScratch>();
  FastSearch search(*pack, *tried, position, *scratch);
  const std::uint8_t* length = pack->length.data();
  Offers offers(run);
  const bool completed = ScanDictionary(
      run, tried->items, fileSize, [length](std::size_t i) { return length[i]; },
      [&search](std::size_t i) { return search.Quiet(i); },
      [&](std::size_t i) {
        if (length[i] < 2) {  // the packed form starts at two letters
          TryWordOnDesk(run, ItemText(*pack, i), hand);
        } else {
          search.TryWord(i, offers);
        }
      },
      [&search](std::size_t k, int room) { return search.QuietRunFrom(k, room); });
  keptScratch = std::move(scratch);
  return completed;
}

}  // namespace zarvek

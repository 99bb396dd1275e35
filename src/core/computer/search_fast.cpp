#include "core/computer/search_fast.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "core/computer/pc_candidate.h"
#include "core/computer/pc_tactic.h"
#include "core/computer/search_desk.h"
#include "core/computer/search_oracle.h"
#include "core/computer/search_places.h"
#include "core/model/cp1251.h"
#include "core/model/heap.h"
#include "core/rules/word_checks.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// The upper-case pieces of a text that have a blank on each side, looked up
// without copying the word; most words are ruled out by length and first
// letter alone.
class BlankPieces {
 public:
  explicit BlankPieces(const std::string& text) {
    const std::string upper = UpperCase1251(text);
    for (std::size_t from = upper.find(' '); from != std::string::npos;) {
      const std::size_t to = upper.find(' ', from + 1);
      if (to == std::string::npos) break;
      const std::string piece = upper.substr(from + 1, to - from - 1);
      if (!piece.empty() && piece.size() < firsts_.size()) {
        firsts_[piece.size()] |= 1u << (static_cast<std::uint8_t>(piece.front()) & 31);
      }
      pieces_.insert(piece);
      from = to;
    }
  }
  bool Holds(std::string_view word) const {
    if (!word.empty() && word.size() < firsts_.size() &&
        !(firsts_[word.size()] >> (static_cast<std::uint8_t>(word.front()) & 31) & 1)) {
      return false;
    }
    return pieces_.contains(word);
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_set<std::string, Hash, std::equal_to<>> pieces_;
  std::array<std::uint32_t, 16> firsts_{};  // by length: mask bits of the pieces' first letters
};

// One search: the desk and the hand packed when it starts, and every place
// each word may go, found for all words at once before the scan.
class FastSearch {
 public:
  FastSearch(Zarvek& z, const PackedDictionary& pack, const TriedIndex& tried,
             const SearchHand& hand);
  // TryWord would do nothing. Only asked of tried items.
  bool Quiet(std::size_t i) const { return !(active_[i / 64] >> (i % 64) & 1); }
  QuietRun QuietRunFrom(std::size_t k, int room);
  void TryWord(std::size_t i);

 private:
  void PackHand(const SearchHand& hand);
  void PackDesk();
  void FindActive();
  std::size_t NextActive(std::size_t k) const;
  void Evaluate(std::size_t i, const std::uint8_t* w, int n, const FastLine& line, int s,
                std::uint32_t fresh);
  bool CrossRuleHolds(const FastLine& line, int s, int n, std::uint32_t fresh) const;
  bool Used(std::size_t i);
  void Offer(std::size_t i, const std::uint8_t* w, int n, const FastLine& line, int s,
             std::uint32_t fresh, std::uint32_t stars);
  int Points(const std::uint8_t* w, const FastLine& line, int s, int n, std::uint32_t fresh,
             std::uint32_t stars) const;
  std::string Captions(const std::uint8_t* w, int n, const FastLine& line, int s,
                       std::uint32_t stars) const;

  std::string Word(std::size_t i) const;

  Zarvek& z_;
  const PackedDictionary& pack_;
  const TriedIndex& tried_;
  const SearchHand& hand_;

  std::array<std::uint8_t, 256> handCount_{};  // the hand's letters; a blank never matches
  PlacesHand handKinds_;                       // their mask bits, tiles and stars

  std::array<int, 256> value_{};
  std::array<FastLine, kLines> lines_{};
  std::uint32_t usable_ = 0;  // lines DeskMatrix lets words onto

  std::optional<Places> places_;
  // By item: tried items that are not quiet; the position of the next one.
  std::vector<std::uint64_t> active_;
  std::size_t nextActive_ = 0;

  std::array<std::uint8_t, 256> needCount_{};  // scratch, zero between evaluations
  BlankPieces listPieces_;                     // the word list's
  std::size_t usedWord_ = static_cast<std::size_t>(-1);
  bool usedAnswer_ = false;
};

FastSearch::FastSearch(Zarvek& z, const PackedDictionary& pack, const TriedIndex& tried,
                       const SearchHand& hand)
    : z_(z), pack_(pack), tried_(tried), hand_(hand), listPieces_(z.txtWords) {
  PackHand(hand);
  PackDesk();
  places_.emplace(pack, lines_, usable_, z.FlagMostFirstMove, handKinds_);
  FindActive();
}

void FastSearch::PackHand(const SearchHand& hand) {
  for (const char c : hand.StrYouHave) {
    if (c == ' ') continue;
    const auto byte = static_cast<std::uint8_t>(c);
    ++handCount_[byte];
    handKinds_.mask |= 1u << (byte & 31);
    ++handKinds_.letters;
  }
  handKinds_.stars = hand.HaveStars;
}

void FastSearch::PackDesk() {
  for (int c = 0; c < 256; ++c) value_[c] = LetterPoints(z_, std::string(1, static_cast<char>(c)));
  for (int n = 1; n <= kDeskSize; ++n) {
    lines_[n - 1] = BuildLine(z_, true, n, value_);
    lines_[kDeskSize + n - 1] = BuildLine(z_, false, n, value_);
    if (z_.DeskMatrix[16][n] != 0) usable_ |= 1u << (n - 1);
    if (z_.DeskMatrix[n][16] != 0) usable_ |= 1u << (kDeskSize + n - 1);
  }
}

void FastSearch::FindActive() {
  active_.assign(pack_.itemWords, 0);
  for (const std::uint32_t slot : places_->Placed()) {
    const std::uint32_t item = pack_.itemAt[slot];
    active_[item / 64] |= std::uint64_t{1} << (item % 64);
  }
  for (std::size_t w = 0; w < active_.size(); ++w) {
    active_[w] = tried_.bits[w] & (active_[w] | pack_.shortItems[w]);
  }
}

// The position of the first tried item from position k on that is not quiet.
std::size_t FastSearch::NextActive(std::size_t k) const {
  const std::size_t count = tried_.items.index.size();
  if (k >= count) return count;
  const std::uint32_t i = tried_.items.index[k];
  std::size_t w = i / 64;
  std::uint64_t bits = active_[w] & (~std::uint64_t{0} << (i % 64));
  while (bits == 0) {
    if (++w == active_.size()) return count;
    bits = active_[w];
  }
  return tried_.position[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
}

QuietRun FastSearch::QuietRunFrom(std::size_t k, int room) {
  if (room <= 0) return {};
  if (k > nextActive_) nextActive_ = NextActive(k);
  const std::size_t words = std::min(nextActive_ - k, static_cast<std::size_t>(room));
  const std::vector<std::int64_t>& before = tried_.bytesBefore;
  return {static_cast<int>(words), before[k + words] - before[k]};
}

std::string FastSearch::Word(std::size_t i) const {
  const auto* w = pack_.letters.data() + pack_.start[i];
  return std::string(w, w + pack_.length[i]);
}

void FastSearch::TryWord(std::size_t i) {
  const int n = pack_.length[i];
  if (n < 2) {  // the packed form starts at two letters
    TryWordAsDescribed(z_, Word(i), hand_);
    return;
  }
  const std::uint8_t* w = pack_.letters.data() + pack_.start[i];
  const std::uint32_t span = (1u << n) - 1;
  for (const Spot spot : places_->Of(static_cast<std::size_t>(pack_.slotOf[i]))) {
    const FastLine& line = lines_[spot.line];
    const int s = spot.start;
    // The sets matched mask bits; the bytes must agree too.
    bool agree = true;
    for (std::uint32_t b = line.occ & (span << s); b != 0 && agree; b &= b - 1) {
      const int p = std::countr_zero(b);
      agree = w[p - s] == line.letter[p];
    }
    if (agree) Evaluate(i, w, n, line, s, (span << s) & ~line.occ);
  }
}

// The hand covers the new letters it holds (each slot once); stars go to the
// first new cells of each letter it lacks.
void FastSearch::Evaluate(std::size_t i, const std::uint8_t* w, int n, const FastLine& line, int s,
                          std::uint32_t fresh) {
  const int lenNeed = Bits(fresh);
  int covered = 0;
  for (std::uint32_t b = fresh; b != 0; b &= b - 1) {
    const std::uint8_t c = w[std::countr_zero(b) - s];
    if (++needCount_[c] <= handCount_[c]) ++covered;
  }
  const bool enough = handKinds_.stars >= lenNeed - covered;
  std::uint32_t stars = 0;
  for (std::uint32_t b = enough && covered < lenNeed ? fresh : 0; b != 0; b &= b - 1) {
    const int p = std::countr_zero(b);
    std::uint8_t& need = needCount_[w[p - s]];
    if (need > handCount_[w[p - s]]) {
      stars |= 1u << p;
      --need;
    }
  }
  for (std::uint32_t b = fresh; b != 0; b &= b - 1) needCount_[w[std::countr_zero(b) - s]] = 0;

  if (!enough) return;
  if (z_.FlagPCPureRule && !CrossRuleHolds(line, s, n, fresh)) return;
  if (Used(i)) return;
  Offer(i, w, n, line, s, fresh, stars);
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
    // The list holds the word between blanks only if it is one of the list's
    // blank-separated pieces (or the word has a blank itself): otherwise the
    // check cannot say yes.
    const bool listed = word.find(' ') != std::string_view::npos || listPieces_.Holds(word);
    usedAnswer_ = listed && WordInUse(z_, std::string(word), false);
  }
  return usedAnswer_;
}

void FastSearch::Offer(std::size_t i, const std::uint8_t* w, int n, const FastLine& line, int s,
                       std::uint32_t fresh, std::uint32_t stars) {
  DescribeCandidate(z_, line.horizontal, line.number, s + 1, n);
  const bool painted = z_.FlagPCUpdateDesk;
  std::vector<CandidateCell> cells;
  if (painted) {
    for (std::uint32_t b = fresh; b != 0; b &= b - 1) {
      const int p = std::countr_zero(b);
      cells.push_back({line.cell[p], static_cast<char>(w[p - s]), (stars >> p & 1) != 0});
    }
    LayCandidate(z_, cells, true);
  }
  const int points = Points(w, line, s, n, fresh, stars);
  const auto keys = TacticImproves(z_.PCTactic, points, Bits(fresh), {z_.BestKey1, z_.BestKey2});
  if (keys) {
    const CandidatePlace place{s + 1, s + n, line.number, line.horizontal, !line.horizontal};
    StoreBest(z_, *keys, place, Word(i), Captions(w, n, line, s, stars));
  }
  if (painted) {
    TakeOffCandidate(z_, cells);
  } else {
    DoEvents(z_);
  }
}

// As the ordinary scoring counts it: desk letters at face value, new letters
// with their square's letter bonus, then every new letter's word bonus.
int FastSearch::Points(const std::uint8_t* w, const FastLine& line, int s, int n,
                       std::uint32_t fresh, std::uint32_t stars) const {
  int total = line.deskPointsBefore[s + n] - line.deskPointsBefore[s];
  int factor = 1;
  for (std::uint32_t b = fresh; b != 0; b &= b - 1) {
    const int p = std::countr_zero(b);
    const std::uint8_t c = (stars >> p & 1) ? '*' : w[p - s];
    total += value_[c] * line.letterFactor[p];
    factor *= line.wordFactor[p];
  }
  return total * factor;
}

std::string FastSearch::Captions(const std::uint8_t* w, int n, const FastLine& line, int s,
                                 std::uint32_t stars) const {
  std::string captions;
  for (int p = s; p < s + n; ++p) {
    const bool desk = (line.occ >> p & 1) != 0;
    const std::uint8_t c = desk ? line.caption[p] : (stars >> p & 1) ? '*' : w[p - s];
    captions += static_cast<char>(c);
  }
  return captions;
}

}  // namespace

bool FastSearchApplies(const Zarvek& z) {
  for (int y = 1; y <= kDeskSize; ++y) {
    for (int x = 1; x <= kDeskSize; ++x) {
      const Cell& cell = z.Label1[CellIndex(x, y)];
      const std::string& entry = z.ArrDesk[x][y];
      if (cell.foreColor != kWhite || cell.caption.size() > 1 || entry.size() > 1) return false;
      if (entry.empty() != cell.caption.empty() || entry == "+") return false;
      if (z.FlagMostFirstMove && !entry.empty()) return false;
    }
  }
  return true;
}

namespace {
const TriedIndex& TriedIndexOf(const Zarvek& z, const PackedDictionary& pack) {
  TriedIndex& t = pack.tried;
  if (pack.triedValid && t.items.minLength == z.WordLenLimit && t.items.pcIq == z.PC_IQ) return t;
  const std::uint8_t* length = pack.length.data();
  t.items = SampleItems(z.WordLenLimit, z.PC_IQ, pack.length.size(),
                        [length](std::size_t i) { return length[i]; });
  const std::vector<std::uint32_t>& index = t.items.index;
  t.bits.assign(pack.itemWords, 0);
  t.position.assign(pack.length.size(), 0);
  t.bytesBefore.assign(index.size() + 1, 0);
  for (std::size_t k = 0; k < index.size(); ++k) {
    const std::uint32_t i = index[k];
    t.bits[i / 64] |= std::uint64_t{1} << (i % 64);
    t.position[i] = static_cast<std::uint32_t>(k);
    t.bytesBefore[k + 1] = t.bytesBefore[k] + length[i] + 2;
  }
  pack.triedValid = true;
  return t;
}
}  // namespace

bool ScanFast(Zarvek& z, std::shared_ptr<const PackedDictionary> pack, const SearchHand& hand,
              std::int64_t fileSize) {
  const TriedIndex& tried = TriedIndexOf(z, *pack);
  FastSearch search(z, *pack, tried, hand);
  const std::uint8_t* length = pack->length.data();
  return ScanDictionary(
      z, tried.items, fileSize, [length](std::size_t i) { return length[i]; },
      [&search](std::size_t i) { return search.Quiet(i); },
      [&search](std::size_t i) { search.TryWord(i); },
      [&search](std::size_t k, int room) { return search.QuietRunFrom(k, room); });
}

}  // namespace zarvek

#include "core/computer/search_fast.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_set>

#include "core/computer/pc_candidate.h"
#include "core/computer/pc_tactic.h"
#include "core/computer/search_oracle.h"
#include "core/model/cp1251.h"
#include "core/model/heap.h"
#include "core/rules/word_checks.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr int kLines = 2 * kDeskSize;  // rows 1..15, then columns 1..15
constexpr int kCentreRow = kCentre - 1;
constexpr int kCentreColumn = kDeskSize + kCentre - 1;

// Set bits; the portable build has no popcount instruction, and the library
// call it falls back to is the hot spot of the search.
inline int Bits(std::uint32_t x) {
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  return static_cast<int>((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// Starts (bit s: first cell at position s) of the spans of n cells that
// fit the line.
inline std::uint32_t Starts(int n) {
  return (1u << (kDeskSize - n + 1)) - 1;
}

// Starts of the spans of n cells that contain position p.
constexpr std::uint32_t CoveringOf(int p, int n) {
  const int from = std::max(0, p - n + 1);
  const int to = std::min(p, kDeskSize - n);
  return ((2u << to) - 1) & ~((1u << from) - 1);
}

struct CoveringTable {
  std::array<std::array<std::uint32_t, kDeskSize>, kDeskSize + 1> at{};
  constexpr CoveringTable() {
    for (int n = 1; n <= kDeskSize; ++n) {
      for (int p = 0; p < kDeskSize; ++p) at[n][p] = CoveringOf(p, n);
    }
  }
};
constexpr CoveringTable kCovering;

inline std::uint32_t Covering(int p, int n) {
  return kCovering.at[n][p];
}

// One row or column of the desk as bytes and bit masks (bit p = position p + 1).
struct FastLine {
  std::uint32_t occ = 0;   // cells holding a letter
  std::uint32_t side = 0;  // cells with a letter beside them across the line
  std::uint32_t mask = 0;  // bit (byte & 31) of every letter on the line
  int count = 0;
  std::array<std::uint8_t, 32> kind{};  // letters of each mask bit
  int number = 0;                       // the row y or the column x
  bool horizontal = true;
  std::array<std::uint8_t, kDeskSize> letter{};   // as ArrDesk reads (a star: its letter)
  std::array<std::uint8_t, kDeskSize> caption{};  // as the cell shows ("*" for a star)
  std::array<std::uint8_t, kDeskSize> cell{};     // cell index
  // By word length: starts whose span holds a letter, and an empty cell.
  std::array<std::uint32_t, kDeskSize + 1> starts{};
  // Points of the desk letters before position p, and each cell's bonuses.
  std::array<int, kDeskSize + 1> deskPointsBefore{};
  std::array<std::uint8_t, kDeskSize> letterFactor{};
  std::array<std::uint8_t, kDeskSize> wordFactor{};
};

void FindStarts(FastLine& line) {
  for (int n = 2; n <= kDeskSize; ++n) {
    std::uint32_t touching = 0;
    for (std::uint32_t b = line.occ; b != 0; b &= b - 1)
      touching |= Covering(std::countr_zero(b), n);
    std::uint32_t open = 0;
    for (int s = 0; s <= kDeskSize - n; ++s) {
      if ((((1u << n) - 1) << s) & ~line.occ) open |= 1u << s;
    }
    line.starts[n] = touching & open;
  }
}

std::uint8_t Byte(const std::string& s) {
  return s.empty() ? 0 : static_cast<std::uint8_t>(s.front());
}

bool Occupied(const Zarvek& z, int x, int y) {
  return x >= 1 && x <= kDeskSize && y >= 1 && y <= kDeskSize && !z.ArrDesk[x][y].empty();
}

FastLine BuildLine(const Zarvek& z, bool horizontal, int number) {
  FastLine line;
  line.horizontal = horizontal;
  line.number = number;
  for (int p = 0; p < kDeskSize; ++p) {
    const int x = horizontal ? p + 1 : number;
    const int y = horizontal ? number : p + 1;
    line.cell[p] = static_cast<std::uint8_t>(CellIndex(x, y));
    const bool across = horizontal ? Occupied(z, x, y - 1) || Occupied(z, x, y + 1)
                                   : Occupied(z, x - 1, y) || Occupied(z, x + 1, y);
    if (across) line.side |= 1u << p;
    if (!Occupied(z, x, y)) continue;
    line.occ |= 1u << p;
    line.letter[p] = Byte(z.ArrDesk[x][y]);
    line.caption[p] = Byte(z.Label1[line.cell[p]].caption);
    line.mask |= 1u << (line.letter[p] & 31);
    ++line.kind[line.letter[p] & 31];
    ++line.count;
  }
  FindStarts(line);
  return line;
}

// The upper-case pieces of the text that have a blank on each side.
std::unordered_set<std::string> PiecesBetweenBlanks(const std::string& text) {
  const std::string upper = UpperCase1251(text);
  std::unordered_set<std::string> pieces;
  for (std::size_t from = upper.find(' '); from != std::string::npos;) {
    const std::size_t to = upper.find(' ', from + 1);
    if (to == std::string::npos) break;
    pieces.insert(upper.substr(from + 1, to - from - 1));
    from = to;
  }
  return pieces;
}

int Factor(Bonus b, Bonus x2, Bonus x3) {
  return b == x2 ? 2 : b == x3 ? 3 : 1;
}

// One search: the desk, the hand and the tables, packed when it starts.
class FastSearch {
 public:
  FastSearch(Zarvek& z, const PackedDictionary& pack, const TriedIndex& tried,
             const SearchHand& hand);
  void TryWord(std::size_t i);
  // TryWord would do nothing: a packed word that cannot fit anywhere.
  bool Quiet(std::size_t i) const {
    return pack_.length[i] >= 2 && !(candidates_[i / 64] >> (i % 64) & 1);
  }
  QuietRun QuietRunFrom(std::size_t k, int room);

 private:
  void PackHand(const SearchHand& hand);
  void PackDesk();
  void PackTables();
  void FindCandidates();
  void FindActive();
  std::size_t NextActive(std::size_t k) const;
  std::uint32_t WidestLines() const;
  std::uint32_t CandidateLines(std::uint32_t wordMask, int n) const;
  void TryCentre(std::size_t i, const std::uint8_t* w, int n);
  void TryLine(std::size_t i, const std::uint8_t* w, int n, const FastLine& line);
  std::uint32_t LinesMeeting(std::uint32_t wordMask) const;
  std::uint32_t LinesWithEnough(std::size_t i, const std::uint8_t* w, int n,
                                std::uint32_t lines) const;
  template <int Top>
  std::uint32_t LinesWithEnoughOf(std::size_t i, const std::uint8_t* w, int n,
                                  std::uint32_t lines) const;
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
  std::array<std::uint8_t, 32> handKind_{};    // the same by mask bit
  std::uint32_t handTwice_ = 0;                // mask bits of two letters or more
  std::uint32_t handMask_ = 0;
  int handLetters_ = 0;
  int stars_ = 0;

  std::array<FastLine, kLines> lines_{};
  std::uint32_t usable_ = 0;                   // lines DeskMatrix lets words onto
  std::array<std::uint32_t, 32> linesWith_{};  // usable lines holding a letter of each mask bit
  // [b][t]: usable lines holding at least t letters of mask bit b.
  std::array<std::array<std::uint32_t, kDeskSize + 1>, 32> linesWithAtLeast_{};
  std::uint32_t deskMask_ = 0;
  std::array<std::uint32_t, kDeskSize + 1> roomFor_{};  // usable lines a word of n letters may fit

  std::array<int, 256> value_{};

  // Items that may fit: with no more kinds of letters found neither in the
  // hand nor on a line that takes words than there are stars.
  std::vector<std::uint64_t> candidates_;
  // Tried items that are not quiet, and the position of the next one.
  std::vector<std::uint64_t> active_;
  std::size_t nextActive_ = 0;

  std::array<std::uint8_t, 256> needCount_{};   // scratch, zero between evaluations
  std::array<std::uint16_t, 256> rightmost_{};  // the word's positions of each letter, reversed
  std::unordered_set<std::string> listPieces_;  // the word list's pieces between blanks
  std::size_t usedWord_ = static_cast<std::size_t>(-1);
  bool usedAnswer_ = false;
};

FastSearch::FastSearch(Zarvek& z, const PackedDictionary& pack, const TriedIndex& tried,
                       const SearchHand& hand)
    : z_(z),
      pack_(pack),
      tried_(tried),
      hand_(hand),
      listPieces_(PiecesBetweenBlanks(z.txtWords)) {
  PackHand(hand);
  PackDesk();
  PackTables();
  FindCandidates();
  FindActive();
}

void FastSearch::PackHand(const SearchHand& hand) {
  for (const char c : hand.StrYouHave) {
    if (c == ' ') continue;
    const auto byte = static_cast<std::uint8_t>(c);
    ++handCount_[byte];
    ++handKind_[byte & 31];
    handMask_ |= 1u << (byte & 31);
    ++handLetters_;
  }
  stars_ = hand.HaveStars;
  for (int b = 0; b < 32; ++b) {
    if (handKind_[b] >= 2) handTwice_ |= 1u << b;
  }
}

void FastSearch::PackDesk() {
  for (int n = 1; n <= kDeskSize; ++n) {
    lines_[n - 1] = BuildLine(z_, true, n);
    lines_[kDeskSize + n - 1] = BuildLine(z_, false, n);
    if (z_.DeskMatrix[16][n] != 0) usable_ |= 1u << (n - 1);
    if (z_.DeskMatrix[n][16] != 0) usable_ |= 1u << (kDeskSize + n - 1);
  }
  for (int l = 0; l < kLines; ++l) {
    if (!(usable_ >> l & 1)) continue;
    const FastLine& line = lines_[l];
    deskMask_ |= line.mask;
    for (std::uint32_t b = line.mask; b != 0; b &= b - 1)
      linesWith_[std::countr_zero(b)] |= 1u << l;
    for (int k = 0; k < 32; ++k) {
      for (int t = 1; t <= line.kind[k]; ++t) linesWithAtLeast_[k][t] |= 1u << l;
    }
    // The hand and its stars give every letter of the span but the desk's.
    for (int n = 2; n <= kDeskSize; ++n) {
      if (n <= handLetters_ + stars_ + line.count) roomFor_[n] |= 1u << l;
    }
  }
}

void FastSearch::PackTables() {
  for (int c = 0; c < 256; ++c) value_[c] = LetterPoints(z_, std::string(1, static_cast<char>(c)));
  for (FastLine& line : lines_) {
    for (int p = 0; p < kDeskSize; ++p) {
      const Bonus b = BonusAt(z_.bonus, line.cell[p]);
      line.letterFactor[p] = static_cast<std::uint8_t>(Factor(b, Bonus::LetterX2, Bonus::LetterX3));
      line.wordFactor[p] = static_cast<std::uint8_t>(Factor(b, Bonus::WordX2, Bonus::WordX3));
      const int desk = (line.occ >> p & 1) ? value_[line.caption[p]] : 0;
      line.deskPointsBefore[p + 1] = line.deskPointsBefore[p] + desk;
    }
  }
}

// Bit-sliced counters over a block of items: plane k holds the items found
// in more than k of the sets added.
class KindCounter {
 public:
  static constexpr std::size_t kBlock = 128;  // 64-bit words: the sets of a block stay in cache

  explicit KindCounter(int top) : top_(top), planes_((top + 1) * kBlock) {}
  void Clear() { std::fill(planes_.begin(), planes_.end(), 0); }
  void CopyFrom(const KindCounter& other) { planes_ = other.planes_; }
  void Add(const std::uint64_t* set, std::size_t words) {
    for (int k = top_; k > 0; --k) {
      std::uint64_t* to = Plane(k);
      const std::uint64_t* from = Plane(k - 1);
      for (std::size_t i = 0; i < words; ++i) to[i] |= from[i] & set[i];
    }
    std::uint64_t* first = Plane(0);
    for (std::size_t i = 0; i < words; ++i) first[i] |= set[i];
  }
  // The items found in at most `top` of the sets.
  void AddFewInto(std::uint64_t* into, std::size_t words) const {
    const std::uint64_t* last = Plane(top_);
    for (std::size_t i = 0; i < words; ++i) into[i] |= ~last[i];
  }

 private:
  std::uint64_t* Plane(int k) { return planes_.data() + k * kBlock; }
  const std::uint64_t* Plane(int k) const { return planes_.data() + k * kBlock; }

  int top_;
  std::vector<std::uint64_t> planes_;
};

// A line whose letters another line holds too, as many of each kind or
// more, lets no word through that the other does not: only the others count.
std::uint32_t FastSearch::WidestLines() const {
  std::uint32_t widest = 0;
  for (std::uint32_t l = usable_; l != 0; l &= l - 1) {
    const FastLine& line = lines_[std::countr_zero(l)];
    bool covered = false;
    for (std::uint32_t o = usable_; o != 0 && !covered; o &= o - 1) {
      const FastLine& other = lines_[std::countr_zero(o)];
      if (&other == &line) continue;
      bool within = true;
      bool fewer = false;
      for (int k = 0; k < 32 && within; ++k) {
        within = line.kind[k] <= other.kind[k];
        fewer = fewer || line.kind[k] < other.kind[k];
      }
      // Of two alike, the first one stays.
      covered = within && (fewer || std::countr_zero(o) < std::countr_zero(l));
    }
    if (!covered) widest |= l & -l;
  }
  return widest;
}

// A word may fit a line only if the stars cover, for every kind of letter,
// what it needs beyond the hand and that line: one star at least per such
// kind. Bit b of the mask counts as one kind, which only lets more through.
void FastSearch::FindCandidates() {
  const int top = std::min(stars_, kHandSlots);
  KindCounter offDesk(top);
  KindCounter onLine(top);
  const std::uint32_t widest = WidestLines();
  candidates_.assign(pack_.setWords, 0);
  for (std::size_t from = 0; from < pack_.setWords; from += KindCounter::kBlock) {
    const std::size_t words = std::min(KindCounter::kBlock, pack_.setWords - from);
    auto addExcess = [&](KindCounter& counter, int b, int have) {
      if (have >= PackedDictionary::kCountedLetters) return;
      counter.Add(pack_.atLeast[b][have].data() + from, words);
    };
    offDesk.Clear();
    for (int b = 0; b < 32; ++b) {
      if (!(deskMask_ >> b & 1)) addExcess(offDesk, b, handKind_[b]);
    }
    if (z_.FlagMostFirstMove) {
      offDesk.AddFewInto(candidates_.data() + from, words);
      continue;
    }
    for (std::uint32_t l = widest; l != 0; l &= l - 1) {
      const FastLine& line = lines_[std::countr_zero(l)];
      onLine.CopyFrom(offDesk);
      for (std::uint32_t b = deskMask_; b != 0; b &= b - 1) {
        const int k = std::countr_zero(b);
        addExcess(onLine, k, handKind_[k] + line.kind[k]);
      }
      onLine.AddFewInto(candidates_.data() + from, words);
    }
  }
}

void FastSearch::FindActive() {
  active_.resize(pack_.setWords);
  for (std::size_t w = 0; w < pack_.setWords; ++w) {
    active_[w] = tried_.bits[w] & (candidates_[w] | pack_.shortItems[w]);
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
  if (Quiet(i)) return;
  const std::uint8_t* w = pack_.letters.data() + pack_.start[i];
  if (z_.FlagMostFirstMove) {
    TryCentre(i, w, n);
    return;
  }
  std::uint32_t lines = CandidateLines(pack_.mask[i], n);
  if (lines == 0) return;
  // Without stars the lines hold every kind the hand lacks; only a second
  // letter of a kind may still be missing.
  const bool counted = stars_ == 0 && !pack_.crowded[i] && (pack_.twice[i] & ~handTwice_) == 0;
  if (!counted && (lines = LinesWithEnough(i, w, n, lines)) == 0) return;
  for (int k = 0; k < n; ++k) rightmost_[w[k]] |= static_cast<std::uint16_t>(1u << (n - 1 - k));
  for (; lines != 0; lines &= lines - 1) TryLine(i, w, n, lines_[std::countr_zero(lines)]);
  for (int k = 0; k < n; ++k) rightmost_[w[k]] = 0;
}

// Lines, in the scan's order, that share a letter with the word and, when
// there is no star, hold every kind of letter of it that the hand lacks.
std::uint32_t FastSearch::CandidateLines(std::uint32_t wordMask, int n) const {
  const std::uint32_t lacking = wordMask & ~handMask_;
  std::uint32_t absent = lacking & ~deskMask_;
  for (int k = 0; k < stars_ && absent != 0; ++k) absent &= absent - 1;
  if (absent != 0) return 0;
  std::uint32_t lines = roomFor_[n];
  // With stars, the counts of LinesWithEnough do the sorting out.
  for (std::uint32_t b = stars_ == 0 ? lacking : 0; b != 0 && lines != 0; b &= b - 1) {
    lines &= linesWith_[std::countr_zero(b)];
  }
  return lines == 0 ? 0 : lines & LinesMeeting(wordMask);
}

// Of `lines`, those where the hand, the line's letters and the stars give
// enough letters of every kind (by mask bit) for the word. Every letter the
// hand lacks counts against the lines with fewer of its kind, on bit-sliced
// counters across the lines; the word's counts come from its masks unless
// it has three letters of a kind.
std::uint32_t FastSearch::LinesWithEnough(std::size_t i, const std::uint8_t* w, int n,
                                          std::uint32_t lines) const {
  switch (std::min(stars_, kHandSlots)) {
    case 0:
      return LinesWithEnoughOf<0>(i, w, n, lines);
    case 1:
      return LinesWithEnoughOf<1>(i, w, n, lines);
    case 2:
      return LinesWithEnoughOf<2>(i, w, n, lines);
    case 3:
      return LinesWithEnoughOf<3>(i, w, n, lines);
    case 4:
      return LinesWithEnoughOf<4>(i, w, n, lines);
    case 5:
      return LinesWithEnoughOf<5>(i, w, n, lines);
    case 6:
      return LinesWithEnoughOf<6>(i, w, n, lines);
    default:
      return LinesWithEnoughOf<kHandSlots>(i, w, n, lines);
  }
}

// The number of stars fixed, so that the counters unroll.
template <int Top>
std::uint32_t FastSearch::LinesWithEnoughOf(std::size_t i, const std::uint8_t* w, int n,
                                            std::uint32_t lines) const {
  constexpr int top = Top;
  std::array<std::uint8_t, 32> count{};
  const bool crowded = pack_.crowded[i];
  if (crowded) {
    for (int k = 0; k < n; ++k) ++count[w[k] & 31];
  }
  const std::uint32_t twice = pack_.twice[i];
  std::array<std::uint32_t, top + 1> over{};  // over[j]: lines short by more than j
  for (std::uint32_t b = pack_.mask[i]; b != 0; b &= b - 1) {
    const int k = std::countr_zero(b);
    const int letters = crowded ? count[k] : 1 + static_cast<int>(twice >> k & 1);
    for (int t = 1; t <= letters - handKind_[k]; ++t) {
      const std::uint32_t fewer = ~linesWithAtLeast_[k][t];
      for (int j = top; j > 0; --j) over[j] |= over[j - 1] & fewer;
      over[0] |= fewer;
    }
    if ((lines & ~over[top]) == 0) return 0;
  }
  return lines & ~over[top];
}

std::uint32_t FastSearch::LinesMeeting(std::uint32_t wordMask) const {
  std::uint32_t lines = 0;
  for (std::uint32_t b = wordMask & deskMask_; b != 0; b &= b - 1) {
    lines |= linesWith_[std::countr_zero(b)];
  }
  return lines;
}

// The game's first word: through the centre, on row 8 and then on column 8.
void FastSearch::TryCentre(std::size_t i, const std::uint8_t* w, int n) {
  const int half = n / 2;
  const std::uint32_t span = (1u << n) - 1;
  for (const int l : {kCentreRow, kCentreColumn}) {
    for (int s = kCentre - half - 1; s <= kCentre + half - n; ++s) {
      Evaluate(i, w, n, lines_[l], s, span << s);
    }
  }
}

// The starts at which every desk letter of the span agrees with the word:
// for each desk letter, the spans over it must put one of the word's same
// letters there.
void FastSearch::TryLine(std::size_t i, const std::uint8_t* w, int n, const FastLine& line) {
  const std::uint32_t all = Starts(n);
  std::uint32_t fit = line.starts[n];
  if (fit == 0) return;
  // Only the desk letters that some span reaches.
  const int first = std::countr_zero(fit);
  const int last = 31 - std::countl_zero(fit) + n - 1;
  const std::uint32_t reach = ((2u << last) - 1) & ~((1u << first) - 1);
  for (std::uint32_t b = line.occ & reach; b != 0 && fit != 0; b &= b - 1) {
    const int p = std::countr_zero(b);
    const int shift = p - n + 1;
    const std::uint32_t same = rightmost_[line.letter[p]];
    const std::uint32_t agree = (shift >= 0 ? same << shift : same >> -shift) & all;
    fit &= ~Covering(p, n) | agree;
  }
  const std::uint32_t span = (1u << n) - 1;
  for (; fit != 0; fit &= fit - 1) {
    const int s = std::countr_zero(fit);
    Evaluate(i, w, n, line, s, (span << s) & ~line.occ);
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
  std::uint32_t stars = 0;
  for (std::uint32_t b = fresh; b != 0; b &= b - 1) {
    const int p = std::countr_zero(b);
    std::uint8_t& need = needCount_[w[p - s]];
    if (covered < lenNeed && need > handCount_[w[p - s]]) {
      stars |= 1u << p;
      --need;
    }
  }
  for (std::uint32_t b = fresh; b != 0; b &= b - 1) needCount_[w[std::countr_zero(b) - s]] = 0;

  if (stars_ < lenNeed - covered) return;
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
    const std::string word = Word(i);  // upper case already, as the dictionary gives it
    // The list holds the word between blanks only if it is one of the list's
    // blank-separated pieces (or the word has a blank itself): otherwise the
    // check cannot say yes.
    const bool listed = word.find(' ') != std::string::npos || listPieces_.count(word) != 0;
    usedAnswer_ = listed && WordInUse(z_, word, false);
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
  t.bits.assign(pack.setWords, 0);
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

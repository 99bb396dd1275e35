#include "core/computer/search_fast.h"

#include <array>
#include <bit>

#include "core/computer/pc_candidate.h"
#include "core/computer/pc_tactic.h"
#include "core/computer/search_oracle.h"
#include "core/model/heap.h"
#include "core/rules/word_checks.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr int kLines = 2 * kDeskSize;  // rows 1..15, then columns 1..15
constexpr int kCentreRow = kCentre - 1;
constexpr int kCentreColumn = kDeskSize + kCentre - 1;

// One row or column of the desk as bytes and bit masks (bit p = position p + 1).
struct FastLine {
  std::uint32_t occ = 0;   // cells holding a letter
  std::uint32_t side = 0;  // cells with a letter beside them across the line
  std::uint32_t mask = 0;  // bit (byte & 31) of every letter on the line
  int count = 0;
  int number = 0;  // the row y or the column x
  bool horizontal = true;
  std::array<std::uint8_t, kDeskSize> letter{};   // as ArrDesk reads (a star: its letter)
  std::array<std::uint8_t, kDeskSize> caption{};  // as the cell shows ("*" for a star)
  std::array<std::uint8_t, kDeskSize> cell{};     // cell index
};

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
    ++line.count;
  }
  return line;
}

int Factor(Bonus b, Bonus x2, Bonus x3) {
  return b == x2 ? 2 : b == x3 ? 3 : 1;
}

// One search: the desk, the hand and the tables, packed when it starts.
class FastSearch {
 public:
  FastSearch(Zarvek& z, const PackedDictionary& pack, const SearchHand& hand);
  void TryWord(std::size_t i);

 private:
  void PackHand(const SearchHand& hand);
  void PackDesk();
  void PackTables();
  std::uint32_t CandidateLines(std::uint32_t wordMask, int n) const;
  void TryCentre(std::size_t i, const std::uint8_t* w, int n);
  void TryLine(std::size_t i, const std::uint8_t* w, int n, const FastLine& line);
  bool Matches(const FastLine& line, const std::uint8_t* w, int s, std::uint32_t occ) const;
  void Evaluate(std::size_t i, const std::uint8_t* w, int n, const FastLine& line, int s,
                std::uint32_t fresh);
  bool CrossRuleHolds(const FastLine& line, int s, int n, std::uint32_t fresh) const;
  bool Used(std::size_t i);
  void Offer(std::size_t i, const std::uint8_t* w, int n, const FastLine& line, int s,
             std::uint32_t fresh, std::uint32_t stars);
  int Points(const std::uint8_t* w, int n, const FastLine& line, int s, std::uint32_t stars) const;
  std::string Captions(const std::uint8_t* w, int n, const FastLine& line, int s,
                       std::uint32_t stars) const;

  std::string Word(std::size_t i) const;

  Zarvek& z_;
  const PackedDictionary& pack_;
  const SearchHand& hand_;

  std::array<std::uint8_t, 256> handCount_{};  // the hand's letters; a blank never matches
  std::uint32_t handMask_ = 0;
  int handLetters_ = 0;
  int stars_ = 0;

  std::array<FastLine, kLines> lines_{};
  std::uint32_t usable_ = 0;                   // lines DeskMatrix lets words onto
  std::array<std::uint32_t, 32> linesWith_{};  // usable lines holding a letter of each mask bit
  std::uint32_t deskMask_ = 0;
  std::array<std::uint32_t, kDeskSize + 1> roomFor_{};  // usable lines a word of n letters may fit

  std::array<int, 256> value_{};
  std::array<std::uint8_t, kCells> letterFactor_{};
  std::array<std::uint8_t, kCells> wordFactor_{};

  std::array<std::uint8_t, 256> needCount_{};  // scratch, zero between evaluations
  std::size_t usedWord_ = static_cast<std::size_t>(-1);
  bool usedAnswer_ = false;
};

FastSearch::FastSearch(Zarvek& z, const PackedDictionary& pack, const SearchHand& hand)
    : z_(z), pack_(pack), hand_(hand) {
  PackHand(hand);
  PackDesk();
  PackTables();
}

void FastSearch::PackHand(const SearchHand& hand) {
  for (const char c : hand.StrYouHave) {
    if (c == ' ') continue;
    const auto byte = static_cast<std::uint8_t>(c);
    ++handCount_[byte];
    handMask_ |= 1u << (byte & 31);
    ++handLetters_;
  }
  stars_ = hand.HaveStars;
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
    // The hand and its stars give every letter of the span but the desk's.
    for (int n = 2; n <= kDeskSize; ++n) {
      if (n <= handLetters_ + stars_ + line.count) roomFor_[n] |= 1u << l;
    }
  }
}

void FastSearch::PackTables() {
  for (int c = 0; c < 256; ++c) value_[c] = LetterPoints(z_, std::string(1, static_cast<char>(c)));
  for (int i = 0; i < kCells; ++i) {
    const Bonus b = BonusAt(z_.bonus, i);
    letterFactor_[i] = static_cast<std::uint8_t>(Factor(b, Bonus::LetterX2, Bonus::LetterX3));
    wordFactor_[i] = static_cast<std::uint8_t>(Factor(b, Bonus::WordX2, Bonus::WordX3));
  }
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
  if (z_.FlagMostFirstMove) {
    TryCentre(i, w, n);
    return;
  }
  for (std::uint32_t l = CandidateLines(pack_.mask[i], n); l != 0; l &= l - 1) {
    TryLine(i, w, n, lines_[std::countr_zero(l)]);
  }
}

// Lines, in the scan's order, where the word's letters that the hand lacks
// stand on the desk, all but at most `stars_` kinds of them.
std::uint32_t FastSearch::CandidateLines(std::uint32_t wordMask, int n) const {
  const std::uint32_t lacking = wordMask & ~handMask_;
  if (std::popcount(lacking & ~deskMask_) > stars_) return 0;
  std::uint32_t lines = roomFor_[n];
  if (stars_ == 0) {
    for (std::uint32_t b = lacking; b != 0 && lines != 0; b &= b - 1) {
      lines &= linesWith_[std::countr_zero(b)];
    }
    return lines;
  }
  std::uint32_t fit = 0;
  for (std::uint32_t l = lines; l != 0; l &= l - 1) {
    const int k = std::countr_zero(l);
    if (std::popcount(lacking & ~lines_[k].mask) <= stars_) fit |= 1u << k;
  }
  return fit;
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

void FastSearch::TryLine(std::size_t i, const std::uint8_t* w, int n, const FastLine& line) {
  const std::uint32_t span = (1u << n) - 1;
  const int first = std::countr_zero(line.occ);
  const int last = 31 - std::countl_zero(line.occ);
  const int from = std::max(0, first - n + 1);
  const int to = std::min(kDeskSize - n, last);
  for (int s = from; s <= to; ++s) {
    const std::uint32_t cells = span << s;
    const std::uint32_t occ = line.occ & cells;
    if (occ == 0 || occ == cells || !Matches(line, w, s, occ)) continue;
    Evaluate(i, w, n, line, s, cells & ~line.occ);
  }
}

bool FastSearch::Matches(const FastLine& line, const std::uint8_t* w, int s,
                         std::uint32_t occ) const {
  for (std::uint32_t b = occ; b != 0; b &= b - 1) {
    const int p = std::countr_zero(b);
    if (line.letter[p] != w[p - s]) return false;
  }
  return true;
}

// The hand covers the new letters it holds (each slot once); stars go to the
// first new cells of each letter it lacks.
void FastSearch::Evaluate(std::size_t i, const std::uint8_t* w, int n, const FastLine& line, int s,
                          std::uint32_t fresh) {
  const int lenNeed = std::popcount(fresh);
  int covered = 0;
  for (std::uint32_t b = fresh; b != 0; b &= b - 1) {
    const std::uint8_t c = w[std::countr_zero(b) - s];
    if (++needCount_[c] <= handCount_[c] && c != ' ') ++covered;
  }
  std::uint32_t stars = 0;
  for (std::uint32_t b = fresh; b != 0; b &= b - 1) {
    const int p = std::countr_zero(b);
    const std::uint8_t c = w[p - s];
    if (needCount_[c] > handCount_[c]) {
      stars |= 1u << p;
      --needCount_[c];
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
    usedAnswer_ = WordInUse(z_, Word(i), false);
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
  const int points = Points(w, n, line, s, stars);
  const auto keys =
      TacticImproves(z_.PCTactic, points, std::popcount(fresh), {z_.BestKey1, z_.BestKey2});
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
int FastSearch::Points(const std::uint8_t* w, int n, const FastLine& line, int s,
                       std::uint32_t stars) const {
  int total = 0;
  int factor = 1;
  for (int p = s; p < s + n; ++p) {
    if (line.occ >> p & 1) {
      total += value_[line.caption[p]];
      continue;
    }
    const std::uint8_t c = (stars >> p & 1) ? '*' : w[p - s];
    total += value_[c] * letterFactor_[line.cell[p]];
    factor *= wordFactor_[line.cell[p]];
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

bool ScanFast(Zarvek& z, std::shared_ptr<const PackedDictionary> pack, const SearchHand& hand,
              std::int64_t fileSize) {
  FastSearch search(z, *pack, hand);
  return ScanDictionary(
      z, pack->length.size(), fileSize, [&](std::size_t i) { return pack->length[i]; },
      [&](std::size_t i) { search.TryWord(i); });
}

}  // namespace zarvek

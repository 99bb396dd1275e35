/*
 * Lists the scored word placements a hand can make on a board, and applies a chosen one or
 * converts it. BoardOf and RulesOf flatten a Position into arrays indexed by cell and byte;
 * GenerateMoves turns those into line views with bit masks and tests the dictionary words that
 * Places offers against them. A StrongMove holds a dictionary index, a line and masks of new cells
 * and stars, so WordOf, HandAfter, PlayOn and ToMove must get the same rules that generated it.
 */
#include "core/computer/moves.h"

#include <algorithm>
#include <bit>

#include "core/computer/search_fast.h"
#include "core/computer/search_places.h"
#include "core/model/heap.h"
#include "core/model/position.h"

namespace zarvek {

namespace {

// Lines below kDeskSize are rows and the next kDeskSize are columns. Both line and p count from 0
// while CellIndex takes coordinates from 1, so line kDeskSize is the column x = 1.
int LineCell(int line, int p) {
  return line < kDeskSize ? CellIndex(p + 1, line + 1) : CellIndex(line - kDeskSize + 1, p + 1);
}

// Neighbours off the desk count as empty; the bounds are tested first so that the index is never
// out of range.
bool Occupied(const StrongBoard& b, int x, int y) {
  return x >= 1 && x <= kDeskSize && y >= 1 && y <= kDeskSize && b.letter[CellIndex(x, y)] != 0;
}

FastLine LineOf(const StrongRules& rules, const StrongBoard& board, int l) {
  FastLine line;
  line.horizontal = l < kDeskSize;
  line.number = l % kDeskSize + 1;
  for (int p = 0; p < kDeskSize; ++p) {
    const int cell = LineCell(l, p);
    const int x = CellX(cell);
    const int y = CellY(cell);
    line.cell[p] = static_cast<std::uint8_t>(cell);
    line.letterFactor[p] = rules.letterFactor[cell];
    line.wordFactor[p] = rules.wordFactor[cell];
    const bool across = line.horizontal ? Occupied(board, x, y - 1) || Occupied(board, x, y + 1)
                                        : Occupied(board, x - 1, y) || Occupied(board, x + 1, y);
    // The bit says that a letter touches this cell from the side, across the line. It is set for
    // filled cells as well, so CrossRuleHolds masks it with the new cells.
    if (across) line.side |= 1u << p;
    int points = 0;
    if (board.letter[cell] != 0) {
      line.occ |= 1u << p;
      line.letter[p] = board.letter[cell];
      line.caption[p] = board.caption[cell];
      // Points go by the caption, so a star on the desk scores as a star and not as the letter it
      // stands for.
      points = rules.value[line.caption[p]];
    }
    // Running totals: the desk tiles in cells a to b - 1 are worth entry b minus entry a, which
    // PointsOf uses instead of a loop.
    line.deskPointsBefore[p + 1] = line.deskPointsBefore[p] + points;
  }
  FindStarts(line);
  return line;
}

SearchPosition PositionFor(const StrongRules& rules, const StrongBoard& board,
                           std::string_view hand) {
  SearchPosition p;
  p.value = rules.value;
  constexpr std::uint32_t kFull = (1u << kDeskSize) - 1;
  for (int l = 0; l < kLines; ++l) {
    p.lines[l] = LineOf(rules, board, l);
    // An empty line has no letter to join and a full one no cell to fill, so neither gets its bit.
    if (p.lines[l].occ != 0 && p.lines[l].occ != kFull) p.usable |= 1u << l;
  }
  p.firstMove = board.firstMove;
  p.anyPlace = rules.anyPlace;
  p.pureRule = rules.pureRule;
  for (const char c : hand) {
    const auto byte = static_cast<std::uint8_t>(c);
    ++p.handKinds.letters;
    if (c == '*') {
      ++p.handKinds.stars;
      continue;
    }
    ++p.handCount[byte];
    // Bytes that share their low five bits share a mask bit, as 65 and 193 do. A clear bit proves
    // a letter absent, but a set one proves nothing; handCount has the exact numbers.
    p.handKinds.mask |= 1u << (byte & 31);
  }
  p.used = UsedWords(board.words);
  return p;
}

// The word must fill its whole run and no new tile may touch a letter sideways. A word with s = 4
// and n = 3 needs cells 3 and 7 empty; at the edge of the desk there is no cell to test.
bool CrossRuleHolds(const FastLine& line, int s, int n, std::uint32_t fresh) {
  if (s > 0 && (line.occ >> (s - 1) & 1)) return false;
  if (s + n < kDeskSize && (line.occ >> (s + n) & 1)) return false;
  return (fresh & line.side) == 0;
}

// The stars the hand needs for the new cells, given to the first cells of
// each letter it lacks; false when it has too few stars or free star slots.
bool AssignStars(const SearchPosition& pos, int starsAtMost, const std::uint8_t* w, int s,
                 std::uint32_t fresh, std::uint32_t* stars) {
  std::array<std::uint8_t, 256> need{};
  int missing = 0;
  // Clearing the lowest set bit each round visits the new cells in line order. Cells already
  // filled are not in the mask, so their letters ask nothing of the hand.
  for (std::uint32_t b = fresh; b != 0; b &= b - 1) {
    const std::uint8_t c = w[std::countr_zero(b) - s];
    if (++need[c] > pos.handCount[c]) ++missing;
  }
  *stars = 0;
  if (missing == 0 || missing > starsAtMost) return missing == 0;
  for (std::uint32_t b = fresh; b != 0; b &= b - 1) {
    const int p = std::countr_zero(b);
    std::uint8_t& n = need[w[p - s]];
    // need now holds the full count of each letter. With three new E's and one E in hand, the
    // first two cells become stars (3 > 1, 2 > 1) and the third takes the real tile.
    if (n > pos.handCount[w[p - s]]) {
      *stars |= 1u << p;
      --n;
    }
  }
  return true;
}

// Desk tiles add their plain points, since letter and word factors count under new tiles alone.
// With 4 points on the desk, a new 3 on a double letter and a new 1 on a double word, the result
// is (4 + 6 + 1) * 2 = 22. rules.bonusPoints is not included.
int PointsOf(const SearchPosition& pos, const FastLine& line, const std::uint8_t* w, int s, int n,
             std::uint32_t fresh, std::uint32_t stars) {
  int total = line.deskPointsBefore[s + n] - line.deskPointsBefore[s];
  int factor = 1;
  for (std::uint32_t b = fresh; b != 0; b &= b - 1) {
    const int p = std::countr_zero(b);
    const std::uint8_t c = (stars >> p & 1) ? '*' : w[p - s];
    total += pos.value[c] * line.letterFactor[p];
    factor *= line.wordFactor[p];
  }
  return total * factor;
}

}  // namespace

StrongBoard BoardOf(const Position& position) {
  StrongBoard board;
  for (int cell = 0; cell < kCells; ++cell) {
    const std::string& caption = position.Label1[cell].caption;
    if (caption.size() != 1) continue;
    board.caption[cell] = static_cast<std::uint8_t>(caption[0]);
    board.letter[cell] = board.caption[cell];
    // For a star, caption keeps '*' for scoring while letter takes what it stands for, so that
    // words can be matched through it. Without a slot holding exactly one letter, '*' stays in
    // both.
    if (caption == "*") {
      const int slot = StarSlotOf(position, cell);
      const std::string& stands = slot >= 0 ? position.ArrOfStarValues[slot] : std::string();
      board.letter[cell] = stands.size() == 1 ? static_cast<std::uint8_t>(stands[0]) : '*';
    }
  }
  board.firstMove = position.FlagMostFirstMove;
  board.words = position.txtWords;
  for (const std::string& slot : position.ArrOfStarCoordinates)
    board.freeStarSlots -= slot.empty() ? 0 : 1;
  return board;
}

// Bonuses and letter points are worked out once here so that scoring is plain array reads.
// rules.usable is left as constructed; GenerateMoves reads one bit of it per word.
StrongRules RulesOf(const Position& position, std::shared_ptr<const PackedDictionary> pack,
                    bool pureRule, bool anyPlace, int bonusPoints) {
  StrongRules rules;
  rules.pack = std::move(pack);
  const BonusBoard bonus = BonusBoardOf(position.bonus);
  for (int cell = 0; cell < kCells; ++cell) {
    const Bonus b = bonus[cell];
    rules.letterFactor[cell] = b == Bonus::LetterX2 ? 2 : b == Bonus::LetterX3 ? 3 : 1;
    rules.wordFactor[cell] = b == Bonus::WordX2 ? 2 : b == Bonus::WordX3 ? 3 : 1;
  }
  for (int c = 0; c < 256; ++c)
    rules.value[c] = LetterPoints(position, std::string(1, static_cast<char>(c)));
  rules.pureRule = pureRule;
  rules.anyPlace = anyPlace;
  rules.bonusPoints = bonusPoints;
  return rules;
}

// Moves are appended to out, which is not cleared first.
void GenerateMoves(const StrongRules& rules, const StrongBoard& board, std::string_view hand,
                   std::vector<StrongMove>& out) {
  const PackedDictionary& pack = *rules.pack;
  const SearchPosition pos = PositionFor(rules, board, hand);
  const Places places(pack, pos);
  // A star needs both a tile in the hand and a free slot to record its letter, so the smaller
  // number is the limit.
  const int starsAtMost = std::min(pos.handKinds.stars, board.freeStarSlots);
  for (const std::uint32_t slot : places.Placed()) {
    const std::uint32_t item = pack.itemAt[slot];
    if (!(rules.usable[item / 64] >> (item % 64) & 1)) continue;
    const int n = pack.length[item];
    const std::uint8_t* w = pack.letters.data() + pack.start[item];
    const std::uint32_t span = (1u << n) - 1;
    int used = -1;  // asked once per word, when a place fits
    for (const Spot spot : places.Of(slot)) {
      const FastLine& line = pos.lines[spot.line];
      const int s = spot.start;
      bool agree = true;
      // Every desk letter under the word must equal the word's letter there; a star already laid
      // matches as the letter it stands for.
      for (std::uint32_t b = line.occ & (span << s); b != 0 && agree; b &= b - 1) {
        const int p = std::countr_zero(b);
        agree = w[p - s] == line.letter[p];
      }
      // The word's cells that are still empty. With none left the word already stands there in
      // full, and the place is skipped.
      const std::uint32_t fresh = (span << s) & ~line.occ;
      std::uint32_t stars = 0;
      if (!agree || fresh == 0 || !AssignStars(pos, starsAtMost, w, s, fresh, &stars)) continue;
      if (pos.pureRule && !CrossRuleHolds(line, s, n, fresh)) continue;
      if (used < 0) {
        used = pos.used.Holds(std::string_view(reinterpret_cast<const char*>(w), n)) ? 1 : 0;
      }
      // A word already used is barred wherever it would lie, so its remaining places are not
      // tried.
      if (used == 1) break;
      out.push_back({item, spot.line, static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(n),
                     fresh, stars, PointsOf(pos, line, w, s, n, fresh, stars),
                     std::popcount(fresh)});
    }
  }
}

// The view points into the pack's letters and is valid only as long as that pack lives.
std::string_view WordOf(const StrongRules& rules, const StrongMove& m) {
  const PackedDictionary& pack = *rules.pack;
  return {reinterpret_cast<const char*>(pack.letters.data()) + pack.start[m.item], m.length};
}

// One tile goes for each new cell. With C on the desk and B played by a star, "CAB" turns the hand
// "AT*" into "T"; a tile the hand does not hold is passed over.
std::string HandAfter(const StrongRules& rules, const StrongMove& m, std::string_view hand) {
  std::string rest(hand);
  const std::string_view w = WordOf(rules, m);
  for (std::uint32_t b = m.fresh; b != 0; b &= b - 1) {
    const int p = std::countr_zero(b);
    const char tile = (m.stars >> p & 1) ? '*' : w[static_cast<std::size_t>(p - m.start)];
    const std::size_t at = rest.find(tile);
    if (at != std::string::npos) rest.erase(at, 1);
  }
  return rest;
}

void PlayOn(const StrongRules& rules, const StrongMove& m, StrongBoard& board) {
  const std::string_view w = WordOf(rules, m);
  for (std::uint32_t b = m.fresh; b != 0; b &= b - 1) {
    const int p = std::countr_zero(b);
    const int cell = LineCell(m.line, p);
    const auto c = static_cast<std::uint8_t>(w[static_cast<std::size_t>(p - m.start)]);
    board.letter[cell] = c;
    board.caption[cell] = (m.stars >> p & 1) ? '*' : c;
  }
  // Each star played takes a slot, which lowers the star limit when GenerateMoves next runs on
  // this board.
  board.freeStarSlots -= std::popcount(m.stars);
  board.firstMove = false;
  // The word joins the list that PositionFor hands to UsedWords, so later searches on this board
  // know it as used.
  board.words += " ";
  board.words += w;
  board.words += " \r\n";
}

// Converts to positions counted from 1 with an inclusive end: start 4 and length 3 become 5 to 7.
// Captions of cells the move did not fill come from the board, so an older star there still shows
// as '*'.
Move ToMove(const StrongRules& rules, const StrongBoard& board, const StrongMove& m) {
  Move move;
  move.word = std::string(WordOf(rules, m));
  move.vertical = m.line >= kDeskSize;
  move.line = m.line % kDeskSize + 1;
  move.begin = m.start + 1;
  move.end = m.start + m.length;
  for (int p = m.start; p < m.start + m.length; ++p) {
    const int cell = LineCell(m.line, p);
    const bool fresh = (m.fresh >> p & 1) != 0;
    const bool star = (m.stars >> p & 1) != 0;
    move.captions +=
        static_cast<char>(fresh ? (star ? '*' : move.word[p - m.start]) : board.caption[cell]);
  }
  move.points = m.points;
  return move;
}

}  // namespace zarvek

// The checks run in the order the player meets their messages: a word that
// lacks a desk letter is refused before the dictionary is asked, and the
// dictionary before the used words, since an unknown word may be added.
#include "core/rules/judge.h"

#include <algorithm>
#include <array>

#include "core/model/cp1251.h"
#include "core/rules/scoring.h"
#include "core/rules/word_checks.h"

namespace zarvek {

namespace {

bool OnDesk(int p) {
  return p >= 1 && p <= kDeskSize;
}

// A new tile belongs to the word even when it is not marked. MarkedMove builds its span on this,
// and JudgeLaidMove then refuses a span with an unmarked cell.
bool InWord(const Cell& cell) {
  return cell.selected || cell.State() == CellState::New;
}

// Exactly one direction flag must be set; both or neither gives NoDirection. An across move takes
// its row from BeginWordY, a down move its column from BeginWordX. `why` may be null.
std::optional<Move> LineOfMove(const DeskState& d, Refusal* why) {
  const bool horizontal = d.FlagGorizontal && !d.FlagVertical;
  const bool vertical = !d.FlagGorizontal && d.FlagVertical;
  Move m;
  m.vertical = vertical;
  m.line = horizontal ? d.BeginWordY : d.BeginWordX;
  if ((horizontal || vertical) && OnDesk(m.line)) return m;
  if (why) *why = Refusal::NoDirection;
  return std::nullopt;
}

// One old tile in the span is enough, even while FlagMostFirstMove is set. Only a word made wholly
// of new tiles gets as far as the first-move test, where it must cover the centre.
Refusal UseOfDesk(const Position& laid, const Move& m) {
  const std::vector<int> cells = m.Cells();
  const auto old = [&](int i) { return laid.Label1[i].State() == CellState::Old; };
  if (std::any_of(cells.begin(), cells.end(), old)) return Refusal::None;
  if (!laid.FlagMostFirstMove) return Refusal::UseDeskLetter;
  if (std::find(cells.begin(), cells.end(), kCentreIndex) == cells.end()) {
    return Refusal::FirstMoveCentre;
  }
  return Refusal::None;
}

bool KeepsCrosswordRule(const Position& laid, const Move& m) {
  const int length = static_cast<int>(m.word.size());
  // WordIsCrossRule wants x before y: a down word has its column in `line` and its first row in
  // `begin`, an across word the reverse.
  return m.vertical ? WordIsCrossRule(laid, m.line, m.begin, length, false, true)
                    : WordIsCrossRule(laid, m.begin, m.line, length, true, false);
}

// The letter a desk cell shows, a star read as its letter.
std::optional<char> DeskLetter(const Position& p, int cell) {
  const Cell& c = p.Label1[cell];
  if (!c.IsStar()) return c.caption.front();
  const int slot = StarSlotOf(p, cell);
  // A star without a slot, or whose slot does not hold exactly one letter, gives nullopt, which
  // equals no letter, so LayOne refuses the cell.
  if (slot < 0 || p.ArrOfStarValues[slot].size() != 1) return std::nullopt;
  return p.ArrOfStarValues[slot].front();
}

bool FreeStarSlot(Position& p, int cell, char letter) {
  for (int s = 0; s < kStars; ++s) {
    // An empty coordinate marks a free slot. Filling coordinate and value together lets DeskLetter
    // read the star back.
    if (!p.ArrOfStarCoordinates[s].empty()) continue;
    p.ArrOfStarCoordinates[s] = std::to_string(cell);
    p.ArrOfStarValues[s] = std::string(1, letter);
    return true;
  }
  return false;
}

// Takes the first unused slot of the hand holding the caption.
bool TakeFromHand(const Hand& hand, std::array<bool, kHandSlots + 1>& used, char caption) {
  for (int s = 1; s <= kHandSlots; ++s) {
    const std::string& letter = hand[s].letter;
    // `used` stops one tile from serving twice: a word laying two equal letters needs two slots.
    // The hand's letter is folded to upper case but the caption is not, so captions must come in
    // upper case.
    if (used[s] || letter.size() != 1 || ToUpper1251(letter.front()) != caption) continue;
    used[s] = true;
    return true;
  }
  return false;
}

// Guards the indexing in LayForJudging: begin 3 and end 7 need five captions and five word
// letters.
bool SpanFits(const Move& m) {
  const auto length = static_cast<std::size_t>(m.end - m.begin + 1);
  return OnDesk(m.line) && OnDesk(m.begin) && OnDesk(m.end) && m.begin <= m.end &&
         m.captions.size() == length && m.word.size() == length;
}

// Lays one caption of the move as a New cell, or checks it against the
// desk's letter; false when it cannot be played there.
bool LayOne(Position& laid, const Hand& hand, std::array<bool, kHandSlots + 1>& used, int cell,
            char caption, char letter, int& newLetters) {
  Cell& c = laid.Label1[cell];
  c.selected = true;
  if (!c.caption.empty()) {
    // A star already on the desk must be played as "*" and with the letter it stands for.
    return c.State() == CellState::Old && c.caption == std::string(1, caption) &&
           DeskLetter(laid, cell) == letter;
  }
  if (caption != '*' && caption != letter) return false;
  if (!TakeFromHand(hand, used, caption)) return false;
  if (caption == '*' && !FreeStarSlot(laid, cell, letter)) return false;
  c.caption.assign(1, caption);
  c.foreColor = kCyan;
  ++newLetters;
  return true;
}

std::optional<Position> LayForJudging(const Position& p, int player, const Move& m) {
  if (!SpanFits(m) || (player != 1 && player != 2)) return std::nullopt;
  const Hand& hand = player == 1 ? p.letter1 : p.letter2;
  std::array<bool, kHandSlots + 1> used{};
  // All laying happens on this copy, so a failure halfway leaves the caller's position untouched.
  Position laid = p;
  int newLetters = 0;
  for (int k = 0; k <= m.end - m.begin; ++k) {
    const auto at = static_cast<std::size_t>(k);
    if (!LayOne(laid, hand, used, m.CellAt(m.begin + k), m.captions[at], m.word[at], newLetters)) {
      return std::nullopt;
    }
  }
  if (newLetters == 0) return std::nullopt;
  // The crossword rule reads ArrDesk, not the cells, so it must be rebuilt after the last tile is
  // laid.
  CreateArrDesk(laid);
  return laid;
}

}  // namespace

std::optional<Move> MarkedMove(const Position& laid, const std::string& word, Refusal* why) {
  std::optional<Move> m = LineOfMove(laid, why);
  if (!m) return std::nullopt;
  const int first = std::max(laid.FinBeginWord, 1);
  const int last = std::min(laid.FinEndWord, kDeskSize);
  for (int p = first; p <= last; ++p) {
    if (!InWord(laid.Label1[m->CellAt(p)])) continue;
    // Zero means no cell found yet, as positions start at 1. With cells 4, 5 and 7 in the word the
    // span is 4 to 7, gap included.
    if (m->begin == 0) m->begin = p;
    m->end = p;
  }
  if (m->begin == 0) {
    if (why) *why = Refusal::NothingMarked;
    return std::nullopt;
  }
  m->word = word;
  for (const int i : m->Cells()) {
    const std::string& caption = laid.Label1[i].caption;
    // A blank stands for an empty cell, keeping one caption per cell of the span.
    m->captions += caption.empty() ? ' ' : caption.front();
  }
  return m;
}

Verdict JudgeLaidMove(const Position& laid, const Move& m, bool crosswordRule,
                      const WordKnown& known) {
  Verdict v;
  for (const int i : m.Cells()) {
    const Cell& cell = laid.Label1[i];
    // Only cells with a letter are listed, so an empty gap refuses the word without appearing in
    // `unmarked`. The loop runs on to collect them all.
    if (!cell.selected && !cell.caption.empty()) v.unmarked.push_back(i);
    if (!cell.selected) v.refusal = Refusal::WordIncomplete;
  }
  if (v.refusal != Refusal::None) return v;
  v.refusal = UseOfDesk(laid, m);
  if (v.refusal != Refusal::None) return v;
  if (!known(m.word)) {
    v.refusal = Refusal::UnknownWord;
  } else if (WordPlayed(laid.txtWords, m.word)) {
    v.refusal = Refusal::WordInUse;
  } else if (crosswordRule && !KeepsCrosswordRule(laid, m)) {
    v.refusal = Refusal::Crossword;
  } else {
    // A Position serves as both the desk and the letter tables here.
    v.points = PointsOfMove(laid, laid, m);
  }
  return v;
}

Verdict JudgeMove(const Position& p, int player, const Move& m, bool crosswordRule,
                  const WordKnown& known) {
  const std::optional<Position> laid = LayForJudging(p, player, m);
  if (!laid) return Verdict::Refused(Refusal::NotPlayable);
  return JudgeLaidMove(*laid, m, crosswordRule, known);
}

}  // namespace zarvek

// Whether a move may be played and what it scores, as a value: the checks of
// the player's "accept" in their order (extent, marking, use of the desk or
// the centre, the dictionary, the used words, the crossword rule), over a
// position that is only read. The first check that fails is the verdict; the
// caller shows what it names, so the checks know nothing of messages, sounds
// or dialogs, and the computer can ask the same questions of its own moves.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model/move.h"
#include "core/model/position.h"

namespace zarvek {

// Why a move is refused, and the text the game shows for it.
enum class Refusal {
  None,
  NoDirection,      // nothing shown: the letters lie neither across nor down
  NothingMarked,    // nothing shown: no marked or new letter on the line
  WordIncomplete,   // StrSelectAllWord, and the unmarked letters blink
  UseDeskLetter,    // StrUseDeskLetter
  FirstMoveCentre,  // StrFirstMoveCentre
  UnknownWord,      // StrWord "word" StrNotCorrect, and the offer to add it
  WordInUse,        // StrWordInUse, and the word blinks in the list
  Crossword,        // StrUseCrossword
  NotPlayable,      // nothing shown: the move's letters are not the desk's and the hand's
};

struct Verdict {
  Refusal refusal = Refusal::None;
  int points = 0;             // of an accepted move, without the bonus for laying the whole hand
  std::vector<int> unmarked;  // WordIncomplete: the span's cells not marked, first to last

  static Verdict Refused(Refusal why) {
    Verdict v;
    v.refusal = why;
    return v;
  }
  bool Accepted() const { return refusal == Refusal::None; }
};

// Whether the dictionary holds a word (upper case, as a move spells it).
using WordKnown = std::function<bool(const std::string& word)>;

// The word the desk's marking gives: the direction of the move, its line,
// and the run from the first to the last cell that is marked or New within
// the move's extent, with `word` as its word. NoDirection or NothingMarked
// when there is none.
std::optional<Move> MarkedMove(const Position& laid, const std::string& word, Refusal* why);

// The checks after the marking, on a position whose move letters lie on the
// desk as New cells, with ArrDesk current (CreateArrDesk). `crosswordRule`
// is the player's setting.
Verdict JudgeLaidMove(const Position& laid, const Move& m, bool crosswordRule,
                      const WordKnown& known);

// The same checks for a move not yet laid: `player`'s letters of the move
// (a star as "*") are taken from that hand and laid on a copy of the
// position, marked, and judged as the player's accept judges them.
// NotPlayable when the span leaves the desk, the captions disagree with the
// desk or the word, the hand lacks a letter, no letter is laid or no star
// slot is free.
Verdict JudgeMove(const Position& p, int player, const Move& m, bool crosswordRule,
                  const WordKnown& known);

}  // namespace zarvek

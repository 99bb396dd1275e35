/*
 * Compares, at a position reached by stepping through a game's turns, the best word the hint
 * search finds with what was played from there. The stepping functions change the position first
 * and then, while reviewing is on, ShowReview builds a TurnReview, puts both words' cells in the
 * key state for outlining and shows the text. What was played comes from the history: the records
 * kept with past and taken-back turns are compared by length. ScoresByTurn reads the same records
 * for running totals.
 */
#include "core/keys/review.h"

#include "core/flow/game_records.h"
#include "core/flow/history.h"
#include "core/model/cp1251.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// The record of the whole line of play: the last turn taken back holds the
// longest one.
const std::vector<RecordedTurn>& WholeRecord(const HistoryState& h, const GameRecordState& r) {
  return h.takenBack.empty() ? r.record : h.takenBack.front().record;
}

std::vector<int> WordCells(const RecordedTurn& t) {
  std::vector<int> cells;
  for (int k = 0; k < static_cast<int>(t.word.size()); ++k) {
    const int p = t.begin + k;
    cells.push_back(t.vertical ? CellIndex(t.line, p) : CellIndex(p, t.line));
  }
  return cells;
}

void Stepped(Zarvek& z) {
  if (z.reviewing) ShowReview(z);
}

}  // namespace

TurnReview ReviewOfTurn(Zarvek& z) {
  TurnReview review;
  review.player = z.ActivePlayer;
  if (HintAvailable(z)) review.best = FindHint(z);
  if (z.pastTurns.empty() || z.takenBack.empty()) return review;
  const std::vector<RecordedTurn>& next = z.takenBack.back().record;
  review.known = true;
  // Records are cumulative, so the entries past the earlier one's length are what this step added:
  // with 6 entries before and 8 after, entries 6 and 7 are read.
  for (std::size_t i = z.pastTurns.back().record.size(); i < next.size(); ++i) {
    const RecordedTurn& t = next[i];
    if (t.player != review.player) continue;
    // Added before the kind is checked, so points of entries that are not words count too.
    review.playedPoints += t.points;
    if (t.kind != RecordedTurn::Kind::Word) continue;
    // Several words may be joined in the text, but only the first one's cells are kept.
    if (review.cells.empty()) review.cells = WordCells(t);
    if (!review.played.empty()) review.played += ' ';
    review.played += LowerCase1251(t.word);
  }
  return review;
}

std::string ReviewText(const LanguageTexts& t, const TurnReview& r) {
  std::string text = r.best ? HintText(t, *r.best) : t.StrNoHint;
  if (!r.known) return text;
  text += "; " + t.StrReviewPlayed + " " + (r.played.empty() ? "-" : "\"" + r.played + "\"") + " " +
          std::to_string(r.playedPoints) + t.StrPts;
  const int best = r.best ? r.best->points : 0;
  // A best word of 30 points against 18 played shows 12; an equal or better play adds nothing.
  if (best > r.playedPoints)
    text += " (" + t.StrReviewGaveUp + " " + std::to_string(best - r.playedPoints) + ")";
  return text;
}

void ToggleReview(Zarvek& z) {
  z.reviewing = !z.reviewing;
  if (z.reviewing) {
    ShowReview(z);
  } else {
    z.reviewPlayedCells.clear();
    HideHint(z, z.ui);
  }
}

void ShowReview(Zarvek& z) {
  if (!CanTakeBackTurn(z, z, z)) return;
  const TurnReview review = ReviewOfTurn(z);
  z.hintCells = review.best ? review.best->cells : std::vector<int>{};
  z.reviewPlayedCells = review.cells;
  ++z.hintSerial;
  z.ui.Refresh(View::Desk);
  ShowMessage(z, ReviewText(z, review), kYellow);
}

void ReviewTakeBack(Zarvek& z) {
  TakeBackTurn(z);
  Stepped(z);
}
void ReviewPlayAgain(Zarvek& z) {
  ReplayTurn(z);
  Stepped(z);
}
void ReviewFirst(Zarvek& z) {
  FirstTurn(z);
  Stepped(z);
}
void ReviewLast(Zarvek& z) {
  LastTurn(z);
  Stepped(z);
}

ScoreLine ScoresByTurn(const HistoryState& h, const GameRecordState& r) {
  // The leading zeros give back() a value to build on: entries of 10, 0 and 14 points for one
  // player become 0, 10, 10, 24.
  ScoreLine line{{0}, {0}};
  for (const RecordedTurn& t : WholeRecord(h, r)) {
    (t.player == 1 ? line.player1 : line.player2)
        .push_back((t.player == 1 ? line.player1 : line.player2).back() + t.points);
  }
  return line;
}

}  // namespace zarvek

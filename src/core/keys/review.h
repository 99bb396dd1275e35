// A review of a game while its turns are stepped through (a finished game,
// a kept one, a record read): at each turn the best word the computer's
// search finds for the player to move, outlined on the desk beside the move
// that was played from there, and the points the played move gave up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/flow/history_state.h"
#include "core/keys/hint.h"

namespace zarvek {

struct Zarvek;

struct TurnReview {
  int player = 0;
  std::optional<Hint> best;
  std::string played;      // the words laid in the turn, or "" for none
  int playedPoints = 0;    // with the all-letters bonus
  std::vector<int> cells;  // where the turn's first word lies
  bool known = false;      // the turn was played (it is not the last one)
};

// The turn that begins at the game's newest turn start.
TurnReview ReviewOfTurn(Zarvek& z);
// The review's message line.
std::string ReviewText(const LanguageTexts& t, const TurnReview& review);

// Review mode on or off; while it is on, every step shows its turn's review.
void ToggleReview(Zarvek& z);
void ShowReview(Zarvek& z);
// Steps that show the review of the turn they reach.
void ReviewTakeBack(Zarvek& z);
void ReviewPlayAgain(Zarvek& z);
void ReviewFirst(Zarvek& z);
void ReviewLast(Zarvek& z);

// Each player's score after each turn of the game's whole line of play.
struct ScoreLine {
  std::vector<int> player1;
  std::vector<int> player2;
};
ScoreLine ScoresByTurn(const HistoryState& h, const GameRecordState& r);

}  // namespace zarvek

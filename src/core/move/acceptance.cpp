// Each step either refuses (a message, the desk untouched) or goes on; the
// order matters to the player: the dictionary question comes before the
// used-word check, and a word added to the dictionary stays there even when
// a later check refuses the move.
#include "core/move/acceptance.h"
#include "core/model/game_record.h"
#include "core/model/word_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/console/console.h"
#include "core/model/alphabet.h"
#include "core/model/cp1251.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/move/flash.h"
#include "core/move/laying.h"
#include "core/move/main_window.h"
#include "core/move/turn_end.h"
#include "core/net/net_game.h"
#include "core/rules/dictionary.h"
#include "core/rules/judge.h"
#include "core/rules/word_checks.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr const char* kInputTitle = "Zarvek/Tesselka";

void BlinkCell(DeskState& d, const Screen& s, int i) {
  Cell& cell = d.Label1[i];
  const bool old = cell.State() == CellState::Old;
  const auto show = [&](int k) {
    cell.foreColor = old ? MakeRgb(255, k, k) : MakeRgb(255 - k, k, k);
    s.ui.Refresh(View::Desk);
    DoEvents(s);
    SleepMy(s, 3);
  };
  for (int k = 255; k >= 5; k -= 10) show(k);
  for (int k = 0; k <= 250; k += 10) show(k);
  cell.foreColor = old ? kWhite : kCyan;
  s.ui.Refresh(View::Desk);
}

// Every cell of the extent must be marked; the unmarked letters blink.
void ShowIncomplete(DeskState& d, MoveState& m, const Screen& s, const LanguageTexts& t,
                    const std::vector<int>& unmarked) {
  MysndPlaySound(s, Sound::sound3, 0, s.playSound);
  ShowMessage(s, t.StrSelectAllWord, kRed);
  EnableMainWindow(m, s.ui, false);
  for (const int i : unmarked) BlinkCell(d, s, i);
  EnableMainWindow(m, s.ui, true);
}

void Refuse(const Screen& s, const LanguageTexts& t, const std::string& why) {
  ShowMessage(s, why, kRed);
  SleepMy(s, 2000);
  ShowMessage(s, t.StrDoubleClickEmpty, kYellow);
}

// The move goes on without the word in the dictionary (a full disk); the
// language has no named text for it.
std::string WordNotAddedText(int language) {
  return IsLanguage(language, Language::Russian) ? Utf8ToCp1251("Слово не добавлено в словарь !")
                                                 : "The word is not added to the dictionary !";
}

// A word the dictionary lacks may be added by the player; false when the
// player declines.
bool OfferToAdd(Zarvek& z) {
  ShowMessage(z, z.StrWord + "\"" + z.SelectedWord + "\"" + z.StrNotCorrect, kRed);
  z.AddWordAnswer = z.ui.InputBox(z.StrAddWord, kInputTitle, z.SelectedWord).value_or("");
  if (z.AddWordAnswer.empty()) {
    ShowMessage(z, z.StrDoubleClickEmpty, kYellow);
    return false;
  }
  if (!AddWordToDic(z, z.SelectedWord)) {
    AddCommentToConsole(z, "Cannot add the word to " + z.DictPath);
    ShowMessage(z, WordNotAddedText(z.FlagSelLanguage), kYellow);
    SleepMy(z, 1500);
  }
  EnableMainWindow(z, z.ui, false);
  return true;
}

// The word is on the desk for good: the next move is not the game's first.
void CloseAcceptedMove(DeskState& d) {
  ResetMoveExtent(d);
  d.FlagMostFirstMove = false;
  d.FlagFirstMove = true;
  d.LettersOnDesk = 0;
  d.xLetter = d.yLetter = 0;
}

void RecordAcceptedWord(Zarvek& z, int points) {
  const bool vertical = z.FlagVertical && !z.FlagGorizontal;
  RecordedTurn turn = WordTurn(z, z.ActivePlayer, vertical, vertical ? z.BeginWordX : z.BeginWordY,
                               z.FinBeginWord, z.FinEndWord, z.SelectedWord);
  turn.points = points;
  RecordTurn(z, std::move(turn));
}

// Score, report, log, flash and close the move.
void ScoreWord(Zarvek& z, int points) {
  if (int* score = PlayerScore(z, z.ActivePlayer)) *score += points;
  ShowMessage(z, z.StrWord + "\"" + z.SelectedWord + "\" - " + std::to_string(points) + z.StrPts,
              kYellow);
  z.ui.Refresh(View::Players);
  RecordAcceptedWord(z, points);
  AddToWordList(z, WordEntry(z.WordNumber, z.SelectedWord, points));
  ++z.WordNumber;
  z.SelectedWord.clear();
  z.lblWord.clear();
  z.ui.ShowStatistic();
  Flash(z, true);
  if (points >= kGoodMovePoints) {
    SleepMy(z, 1500);
    ShowMessage(z, z.StrGoodMove, kCyan);
  }
  CloseAcceptedMove(z);
  GiveTileDragIcons(z, z.ActivePlayer, z.screen());
}

// Test L: a score at the points limit ends the game.
bool PointsLimitReached(Zarvek& z) {
  if (z.PointsLimit <= 0) return false;
  if (z.ScorePlayer1 < z.PointsLimit && z.ScorePlayer2 < z.PointsLimit) return false;
  SleepMy(z, 1000);
  EnableTurnItems(z, false);
  ShowMessage(z, z.StrMaxPoints, kCyan);
  SleepMy(z, 1000);
  EndOfGame(z);
  return true;
}

void AddBonusEntry(Zarvek& z) {
  RecordBonus(z, z.ActivePlayer, z.BonusPoints);
  AddToWordList(z, BonusEntry(z.BonusPoints, z.StrPts, PlayerName(z, z.ActivePlayer)));
}

// The hand is empty; the bonus is counted point by point, the hands
// are refilled and the turn passes on.
void AllLettersBonus(Zarvek& z, bool vertical) {
  EnableTurnItems(z, false);
  Disbl_EnablDragStarsInDesk(z, -1);
  SleepMy(z, 2000);
  if (vertical) AddBonusEntry(z);
  ShowMessage(z, z.StrPlus + std::to_string(z.BonusPoints) + z.StrPts, kYellow);
  SleepMy(z, 1000);
  if (!vertical) AddBonusEntry(z);
  int* score = PlayerScore(z, z.ActivePlayer);
  for (int n = 0; n < z.BonusPoints; ++n) {
    if (score != nullptr) ++*score;
    z.ui.Refresh(View::Players);
    MysndPlaySound(z, Sound::sound2_3, 0, z.FlagPlaySound);
  }
  if (PointsLimitReached(z)) return;
  RefillHands(z);
  EnableMainWindow(z, z.ui, true);
  const int other = 3 - z.ActivePlayer;
  if (IHaveNLetters(z, other) == 0) {
    EnableTurnItems(z, false);
    ShowMessage(z, z.StrYouNoLetters + " ( " + PlayerName(z, other) + " ) ", kCyan);
    SleepMy(z, 1000);
    EndOfGame(z);
    return;
  }
  if (z.FlagGameMode == GameMode::OnePlayer) {
    Disbl_EnablPlayer(z, 1, false);
    Disbl_EnablPlayer(z, 2, false);
    SelectPlayer(z, 2, 0);
    z.steps.StartComputerTurn(z, 2);
  } else if (z.FlagGameMode == GameMode::TwoPlayers || NetTwoWay(z, z)) {
    PassTurnToOtherPlayer(z);
    EnableTurnItems(z, true);
  }
}

// Shows what a refusal names; nothing for the silent ones.
void ShowRefusal(Zarvek& z, const Verdict& v) {
  switch (v.refusal) {
    case Refusal::WordIncomplete:
      return ShowIncomplete(z, z, z.screen(), z, v.unmarked);
    case Refusal::UseDeskLetter:
      return Refuse(z.screen(), z, z.StrUseDeskLetter);
    case Refusal::FirstMoveCentre:
      return Refuse(z.screen(), z, z.StrFirstMoveCentre);
    case Refusal::WordInUse:
      return ShowWordInUse(z, z.SelectedWord);
    case Refusal::Crossword:
      return Refuse(z.screen(), z, z.StrUseCrossword);
    default:
      return;
  }
}

// The checks of the marked word; the verdict, after the player was asked
// about a word the dictionary lacks.
Verdict JudgeMarkedWord(Zarvek& z) {
  CreateArrDesk(z);
  Refusal why = Refusal::None;
  const std::optional<Move> marked = MarkedMove(z, z.SelectedWord, &why);
  if (!marked) return Verdict::Refused(why);
  z.FinBeginWord = marked->begin;
  z.FinEndWord = marked->end;
  const auto inDictionary = [&z](const std::string& word) { return WordInDictionary(z, word); };
  Verdict v = JudgeLaidMove(z, *marked, z.FlagPlayerPureRule, inDictionary);
  if (v.refusal == Refusal::UnknownWord) {
    if (!OfferToAdd(z)) return v;
    v = JudgeLaidMove(z, *marked, z.FlagPlayerPureRule, [](const std::string&) { return true; });
  }
  if (v.refusal == Refusal::None || v.refusal == Refusal::Crossword) {
    z.FlagFinStayWord = true;
    CreateArrDesk(z);
  }
  ShowRefusal(z, v);
  return v;
}

}  // namespace

void AcceptMove(Zarvek& z) {
  const Verdict verdict = JudgeMarkedWord(z);
  if (!verdict.Accepted()) {
    z.ui.ShowStatistic();
    return;
  }
  // The move's direction is reset with the move, before the bonus needs it.
  const bool vertical = z.FlagVertical && !z.FlagGorizontal;
  ScoreWord(z, verdict.points);
  if (PointsLimitReached(z)) return;
  if (IHaveNLetters(z, z.ActivePlayer) == 0) AllLettersBonus(z, vertical);
  NetAfterAcceptedWord(z);
  z.ui.ShowStatistic();
}

}  // namespace zarvek

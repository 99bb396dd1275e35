// The learn mode. The tutorial runs inside the menu click, like every long
// activity here: its waits yield every 10 ms so that the arrow click and the
// leaving of the game are served, while its other pauses block. The example
// word goes through the computer's whole move and is then undone, so the
// tutorial ends with an empty desk and the dealt hand.
#include "core/computer/learn.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "core/computer/search.h"
#include "core/console/console.h"
#include "core/model/cp1251.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/model/word_list.h"
#include "core/move/chooser.h"
#include "core/panels/panels.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr int kStepPause = 4000;
constexpr int kHalfPause = kStepPause / 2;
constexpr int kArrowDelay = 50;
constexpr int kArrowPictures = 5;
constexpr int kLeft = 2;  // FlagLearn once the game has been left
constexpr Sound kDealSound = Sound::sound1;

// Shows one text of the tutorial and waits; false when the game was left.
bool Say(Zarvek& z, const std::string& text, int delay) {
  ShowMessage(z, text, kCyan);
  SleepLearnMode(z, delay);
  return z.FlagLearn != kLeft;
}

bool Wait(Zarvek& z, int delay) {
  SleepLearnMode(z, delay);
  return z.FlagLearn != kLeft;
}

// Hides and shows something `times` times, `ms` each way, repainting `what`.
void Blink(const Screen& s, bool& visible, int times, int ms, View what) {
  for (int i = 0; i < times; ++i) {
    visible = false;
    s.ui.Refresh(what);
    SleepMy(s, ms);
    visible = true;
    s.ui.Refresh(what);
    SleepMy(s, ms);
  }
}

// Writes `mark` on the given cells and takes it off again, five times.
void BlinkCells(DeskState& d, const Screen& s, std::span<const int> cellNumbers,
                const std::string& mark, int ms) {
  for (int round = 0; round < 5; ++round) {
    for (const int number : cellNumbers) d.Label1[number - 1].caption = mark;
    s.ui.Refresh(View::Desk);
    SleepMy(s, ms);
    for (const int number : cellNumbers) d.Label1[number - 1].caption.clear();
    s.ui.Refresh(View::Desk);
    SleepMy(s, ms);
  }
}

void DisableTurnItems(const Screen& s) {
  EnbDisMnu(s, MenuItem::lblNext, false);
  EnbDisMnu(s, MenuItem::lblChange, false);
  EnbDisMnu(s, MenuItem::lblSaveGame, false);
}

void SetUp(Zarvek& z) {
  z.FlagGameMode = GameMode::Learn;
  AddCommentToConsole(z, "Started learn mode.");
  HideConsole(z, z.screen());
  EnbDisMnu(z, MenuItem::lblLearn, false);
  ShowHideLearnPanel(z, z.ui, -1);
  if (FrmStatisticShown(z)) HideFrmStatistic(z, z.screen());
  HideMenuPanel(z);
  EnbDisMnu(z, MenuItem::lblLearn, true);
  Disbl_EnablPlayer(z, 1, false);
  DisableTurnItems(z.screen());
  z.FlagLearn = 0;
  SelArr(z, z.screen(), kArrowDelay, false);
  ShowStatistic(z.ui);
}

void ShowTitle(Zarvek& z) {
  ShowMessage(z, z.StrMenu13, kCyan);
  Blink(z.screen(), z.lblCommentVisible, 2, 300, View::All);
}

// Puts `letter` into player 1's slot j the way a deal does.
void PutIntoSlot(Zarvek& z, int j, const std::string& letter) {
  HandSlot& slot = z.letter1[j];
  slot.tileVisible = true;
  slot.letter = letter;
  slot.draggable = false;
  UpdateEmptyLetters(z);
  slot.value = ValueOfLetter(z, slot.letter, false);
  z.ui.Refresh(View::Hands);
}

void DealHand(Zarvek& z) {
  for (int j = 1; j <= kHandSlots; ++j) {
    PutIntoSlot(z, j, GetLetter(z));
    MysndPlaySound(z, kDealSound, 0, z.FlagPlaySound);
  }
}

bool ExplainCentre(Zarvek& z) {
  ShowMessage(z, z.StrLearn4, kCyan);
  SleepMy(z, 1000);
  const std::array<int, 1> centre = {kCentreIndex + 1};
  BlinkCells(z, z.screen(), centre, "#", 100);
  return Wait(z, kHalfPause);
}

std::array<std::string, kHandSlots + 1> RememberHand(const HandState& h) {
  std::array<std::string, kHandSlots + 1> letters{};
  for (int j = 1; j <= kHandSlots; ++j) letters[j] = UpperCase1251(h.letter1[j].letter);
  return letters;
}

bool ShowExampleWord(Zarvek& z) {
  const std::string word = PCMove(z, 1);
  if (!word.empty()) {
    ShowMessage(z, z.StrLearn5 + "\"" + LowerCase1251(word) + "\"" + z.StrLearn6, kCyan);
  }
  return Wait(z, kStepPause);
}

void ClearDeskCells(DeskState& d, Port& ui) {
  for (Cell& cell : d.Label1) {
    cell.caption.clear();
    cell.foreColor = kWhite;
    cell.draggable = false;
    cell.backColor = kButtonFace;
    cell.selected = false;  // no border, transparent, back in its place
  }
  ui.Refresh(View::Desk);
}

// Takes the example word back: the tutorial goes on as if nothing was laid.
void UndoExample(Zarvek& z, const std::array<std::string, kHandSlots + 1>& hand) {
  ClearDeskCells(z, z.ui);
  for (int j = 1; j <= kHandSlots; ++j) PutIntoSlot(z, j, hand[j]);
  z.ArrOfStarValues.fill("");
  z.ArrOfStarCoordinates.fill("");
  z.FlagMostFirstMove = true;
  SetWordList(z, "");
  z.ScorePlayer1 = 0;
  z.WordNumber = 1;
  z.ui.Refresh(View::Words);
  z.ui.Refresh(View::Players);
  ShowStatistic(z.ui);
  Disbl_EnablPlayer(z, 1, false);
}

bool ExplainValues(Zarvek& z) {
  ShowMessage(z, z.StrLearn7, kCyan);
  Blink(z.screen(), z.letter1FirstVisible, 3, 200, View::Hands);
  Blink(z.screen(), z.value1FirstVisible, 3, 200, View::Hands);
  const HandSlot& first = z.letter1[1];
  return Say(z, z.StrLearn8 + "\"" + first.letter + "\"" + z.StrLearn9 + first.value + z.StrLearn10,
             kStepPause);
}

bool ExplainBonus(Zarvek& z, const std::string& text, std::span<const int> cells,
                  const std::string& mark) {
  ShowMessage(z, text, kCyan);
  SleepMy(z, 1000);
  BlinkCells(z, z.screen(), cells, mark, 100);
  return Wait(z, kHalfPause);
}

bool ExplainBonuses(Zarvek& z) {
  return ExplainBonus(z, z.StrLearn13, z.bonus.BonusLetterX2, "G") &&
         ExplainBonus(z, z.StrLearn14, z.bonus.BonusLetterX3, "Y") &&
         ExplainBonus(z, z.StrLearn15, z.bonus.BonusWordX2, "B") &&
         ExplainBonus(z, z.StrLearn16, z.bonus.BonusWordX3, "R");
}

bool ExplainHelp(Zarvek& z) {
  ShowMessage(z, z.StrLearn19, kCyan);
  z.frmHelpEnabled = false;
  ShowHelpPanel(z, z.screen());
  if (!Wait(z, kStepPause)) {
    z.frmHelpEnabled = true;  // else the help stays disabled after the game
    return false;
  }
  ShowMessage(z, z.StrLearn20, kCyan);
  HideHelpPanel(z, z.screen());
  z.frmHelpEnabled = true;
  return Wait(z, kStepPause);
}

bool ExplainStatistic(Zarvek& z) {
  ShowMessage(z, z.StrLearn21, kCyan);
  Blink(z.screen(), z.lblCommentVisible, 2, 300, View::All);
  if (!Wait(z, kStepPause)) return false;
  ShowFrmStatistic(z, z.screen());
  if (!Wait(z, kHalfPause)) return false;
  HideFrmStatistic(z, z.screen());
  return Wait(z, kHalfPause);
}

// The lesson's introduction: the hand, the directions, the buttons and the centre.
bool Introduce(Zarvek& z) {
  ShowTitle(z);
  ShowMessage(z, z.StrLearn1, kCyan);
  DealHand(z);
  return Wait(z, kStepPause) && Say(z, z.StrLearn2, kStepPause) &&
         Say(z, z.StrLearn3, kStepPause) && Say(z, z.StrLearn17, kStepPause) &&
         Say(z, z.StrLearn18, kStepPause) && ExplainCentre(z);
}

bool Demonstrate(Zarvek& z) {
  const auto hand = RememberHand(z);
  if (!ShowExampleWord(z)) return false;
  UndoExample(z, hand);
  return ExplainValues(z);
}

bool ExplainScoring(Zarvek& z) {
  return Say(z, z.StrLearn11, kStepPause) && Say(z, z.StrLearn12, kStepPause) &&
         ExplainBonuses(z) &&
         Say(z, z.StrLearn23 + std::to_string(z.BonusPoints) + z.StrLearn10, kStepPause);
}

void Finish(Zarvek& z) {
  ShowMessage(z, z.StrLearn22, kCyan);
  SelectLabel(z, z.screen(), MenuItem::lblExitGame, true, true);
}

}  // namespace

void lblLearn_Click(Zarvek& z) {
  PCLearnMode(z);
}

void PCLearnMode(Zarvek& z) {
  SetUp(z);
  if (Introduce(z) && Demonstrate(z) && ExplainScoring(z) && ExplainHelp(z) &&
      ExplainStatistic(z)) {
    Finish(z);
  }
}

void SleepLearnMode(Zarvek& z, int delay) {
  SelArr(z, z.screen(), kArrowDelay, true);
  const int rounds = static_cast<int>(std::nearbyint(delay / 10.0));
  for (int i = 0; i <= rounds; ++i) {
    if (z.FlagLearn == 0) SleepMy(z, 10);
    if (z.FlagLearn == kLeft) return;  // the arrow stays as it is
    DoEvents(z);
    z.steps.TakeExitRequest(z);
  }
  z.FlagLearn = 0;
  ShowStatistic(z.ui);
  SelArr(z, z.screen(), kArrowDelay, false);
}

void SelArr(LearnState& l, const Screen& s, int delay, bool FlagUpDown) {
  for (int i = 1; i <= kArrowPictures; ++i) {
    l.arrowPicture = FlagUpDown ? i : kArrowPictures + 1 - i;
    s.ui.Refresh(View::Menu);
    DoEvents(s);
    SleepMy(s, delay);
  }
  l.arrowClickable = FlagUpDown;
  s.ui.Refresh(View::Menu);
}

void ShowHideLearnCursor(const Screen& s, bool& cursorVisible, bool flag) {
  int d = flag ? 100 : 1;
  for (int round = 0; round < 10; ++round) {
    for (const bool visible : {!flag, flag}) {
      cursorVisible = visible;
      s.ui.Refresh(View::All);
      DoEvents(s);
      SleepMy(s, d);
    }
    d = flag ? d / 2 : d * 2;
  }
}

void curHelpBtns_Click(LearnState& l, const Screen& s) {
  ShowHideLearnCursor(s, l.curHelpBtnsVisible, false);
  SleepMy(s, 1000);
  ShowHideLearnCursor(s, l.curHelpBtnsVisible, true);
}

void imgArrRight_Click(DeskState& d, Port& ui) {
  d.FlagLearn = 1;
  ShowStatistic(ui);
}

}  // namespace zarvek

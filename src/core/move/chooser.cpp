// The chooser's panel positions are kept in twips so that the shell can run
// the slides exactly as they are stepped here.
#include "core/move/chooser.h"

#include "core/model/alphabet.h"
#include "core/model/cp1251.h"
#include "core/model/heap.h"
#include "core/move/laying.h"
#include "core/move/selection.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr Rgb kPressedLetter = MakeRgb(178, 181, 241);
constexpr int kRowLength = 11;
// Three rows of eleven hold 33 places, enough for the 32 cells. Cell 31 falls in row 31 / 11 = 2
// at column 31 % 11 = 9, so Top is 654 and Left is 50 + 300 * 9 = 2750.
constexpr int kRowTops[] = {200, 414, 654};

int ChooserLetterCount(int language) {
  const Alphabet* alphabet = BuiltInAlphabet(language);
  return alphabet != nullptr ? alphabet->chooserKeys : kCustomChooserKeys;
}

// Cells count from 0 but letters of the alphabet from 1, hence j + 1. A language without a
// built-in alphabet gets blank captions.
std::string ChooserCaption(int language, int j) {
  const Alphabet* alphabet = BuiltInAlphabet(language);
  return alphabet != nullptr ? std::string(1, alphabet->LetterOfIndex(j + 1)) : "";
}

void MoveChooserTo(ChooserState& c, const Screen& s, int top) {
  c.Top = top;
  s.ui.Refresh(View::Menu);
  SleepMy(s, 10);
}

}  // namespace

void InitFrmSelectLetter(Zarvek& z) {
  ChooserState& c = z.frmSelectLetter;
  c.Visible = false;
  c.Height = 1080;
  c.Width = 3360;
  c.Top = 1200;
  c.Left = 1000;
  const int n = ChooserLetterCount(z.FlagSelLanguage);
  // All cells are cleared first because the new language may use fewer of them than the last one,
  // and its leftover letters would stay.
  for (ChooserCell& cell : c.lblSelLetter) cell.caption.clear();
  for (int j = 0; j < n; ++j) {
    ChooserCell& cell = c.lblSelLetter[j];
    cell.Top = kRowTops[j / kRowLength];
    cell.Left = 50 + 300 * (j % kRowLength);
    cell.foreColor = kWhite;
    cell.caption = ChooserCaption(z.FlagSelLanguage, j);
  }
  z.ui.Refresh(View::Menu);
}

void OpenSelectLetter(ChooserState& c, const Screen& s) {
  c.Top = 410;
  c.Visible = true;
  MysndPlaySound(s, Sound::sound6, 1, s.playSound);
  // Twelve positions, 1125 down to 25; the loop's first step replaces the Top set above.
  for (int top = 1125; top >= 25; top -= 100) MoveChooserTo(c, s, top);
}

void SlideSelectLetterDown(ChooserState& c, const Screen& s, int step, int last) {
  for (int top = 0; top <= last; top += step) MoveChooserTo(c, s, top);
  c.Visible = false;
  s.ui.Refresh(View::Menu);
}

void lblSelLetter_MouseDown(MoveState& m, DeskState& d, Port& ui, int j) {
  ChooserCell& cell = m.frmSelectLetter.lblSelLetter[j];
  cell.foreColor = kPressedLetter;
  // The letter is stored on the press, so that the release can rebuild the marked word with it. A
  // negative slot means the cell has no star entry, and nothing is stored.
  const int k = StarSlotOf(d, m.ChooserStarCell);
  if (k >= 0) d.ArrOfStarValues[k] = cell.caption;
  ui.Refresh(View::Menu);
}

void lblSelLetter_MouseMove(Position& p, MoveState& m, Port& ui, int j) {
  const std::string& letter = m.frmSelectLetter.lblSelLetter[j].caption;
  m.letterCaption = letter;
  m.lettervalueCaption = ValueOfLetter(p, letter, false);
  m.LetterOfStarVisible = false;
  p.FlagLetterInfoShown = true;
  ui.Refresh(View::Words);
}

void lblSelLetter_MouseUp(Zarvek& z, int j) {
  ChooserCell& cell = z.frmSelectLetter.lblSelLetter[j];
  cell.foreColor = kWhite;
  MysndPlaySound(z, Sound::sound6_1, 1, z.FlagPlaySound);
  SlideSelectLetterDown(z.frmSelectLetter, z.screen(), 100, 1100);
  // A word already marked is rebuilt, since the star may stand anywhere in it; with nothing marked
  // yet, the chosen letter starts the word.
  if (!z.SelectedWord.empty()) {
    RebuildSelectedWord(z, z);
  } else {
    z.SelectedWord = LowerCase1251(cell.caption);
  }
  z.lblWord = LowerCase1251(z.SelectedWord);
  z.ui.Refresh(View::Words);
}

void Timer1_Timer(MoveState& m, const DeskState& d, const Screen& s) {
  ChooserState& c = m.frmSelectLetter;
  if (c.Visible) {
    c.imgLamp1Visible = !c.imgLamp1Visible;
    // Lamp 2 takes the opposite of lamp 1's new state, so exactly one is lit after each tick.
    c.imgLamp2Visible = !c.imgLamp1Visible;
    s.ui.Refresh(View::Menu);
    MysndPlaySound(s, Sound::sound1_2, 1, s.playSound);
  }
  if (d.FlagBeginChange) SelectLabel(m, s, MenuItem::lblChange, true, true);
}

// The fade out runs first although its parameter comes last. With both set, the text goes through
// 26 greys from 255 to 5, then 26 from 0 to 250, and the call returns only after the last one.
void SelectLabel(MoveState& m, const Screen& s, MenuItem label, bool fadeIn, bool fadeOut) {
  const auto show = [&](int v) {
    m.labelForeColor[label] = MakeRgb(v, v, v);
    s.ui.Refresh(View::Menu);
    DoEvents(s);
    SleepMy(s, 2);
  };
  if (fadeOut) {
    for (int v = 255; v >= 5; v -= 10) show(v);
  }
  if (fadeIn) {
    for (int v = 0; v <= 250; v += 10) show(v);
  }
}

}  // namespace zarvek

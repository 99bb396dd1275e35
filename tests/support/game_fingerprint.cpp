/*
 * Turns the state of a game into labelled text, so that two states can be compared as strings and
 * a difference can be read off. GameFingerprint passes one stream through the board, the hands and
 * the state of play in a fixed order, then adds the settings. The helpers only append, and they
 * leave the stream in decimal for the next one. A field not written here can change without the
 * fingerprint showing it.
 */
#include "support/game_fingerprint.h"

#include <sstream>

namespace zarvek::testing {

namespace {

void Cells(std::ostringstream& out, const Zarvek& z) {
  for (int i = 0; i < kCells; ++i) {
    const Cell& c = z.Label1[i];
    // A cell in its plain state is left out to keep the text short; the index printed with the
    // others still shows which cells were skipped.
    if (c.caption.empty() && !c.selected && !c.draggable && c.backColor == kButtonFace &&
        c.foreColor == kWhite) {
      continue;
    }
    // std::hex stays in force on the stream, so std::dec must follow the colours or later numbers
    // would change base.
    out << "cell " << i << " '" << c.caption << "' " << std::hex << c.foreColor << " "
        << c.backColor << std::dec << (c.selected ? " selected" : "")
        << (c.draggable ? " draggable" : "") << "\n";
  }
}

void Hands(std::ostringstream& out, const Zarvek& z) {
  for (int p = 1; p <= 2; ++p) {
    const Hand& hand = p == 1 ? z.letter1 : z.letter2;
    // Slots count from 1, and empty ones are written too, as ''.
    for (int s = 1; s <= kHandSlots; ++s) {
      const HandSlot& slot = hand[s];
      out << "hand " << p << "." << s << " '" << slot.letter << "' '" << slot.value << "'"
          << (slot.tileVisible ? " tile" : "") << (slot.draggable ? " draggable" : "") << "\n";
    }
  }
  out << "heap";
  for (int n : z.HeapEng) out << " " << n;
  for (int n : z.HeapRus) out << " " << n;
  out << "\n";
}

void Move(std::ostringstream& out, const Zarvek& z) {
  out << "mode " << ModeNumber(z.FlagGameMode) << " active " << z.ActivePlayer << " scores "
      << z.ScorePlayer1 << " " << z.ScorePlayer2 << "\n"
      << "move first " << z.FlagFirstMove << " most " << z.FlagMostFirstMove << " letters "
      << z.LettersOnDesk << " box " << z.BeginWordX << "," << z.BeginWordY << "-" << z.EndWordX
      << "," << z.EndWordY << " dir " << z.FlagGorizontal << z.FlagVertical << " window "
      << z.FinBeginWord << "-" << z.FinEndWord << " select " << z.FlagBeginSelect << " stay "
      << z.FlagFinStayWord << " change " << z.FlagBeginChange << " end " << z.FlagEndGame << " at "
      << z.xLetter << "," << z.yLetter << " word " << z.WordNumber << "\n"
      << "selected '" << z.SelectedWord << "' shown '" << z.lblWord << "'\n";
  for (int k = 0; k < kStars; ++k) {
    out << "star " << k << " '" << z.ArrOfStarValues[k] << "' '" << z.ArrOfStarCoordinates[k]
        << "'\n";
  }
  out << "words '" << z.txtWords << "'\n"
      << "chooser " << z.frmSelectLetter.Visible << " for " << z.ChooserStarCell << "\n"
      << "window " << z.frmZarvekEnabled << z.frmAddPanelEnabled << z.MenuPanelShown << "\n";
  for (MenuItem item : kAllMenuItems)
    out << "item " << MenuItemName(item) << " " << z.MenuEnabled(item) << "\n";
}

}  // namespace

std::string GameFingerprint(const Zarvek& z) {
  std::ostringstream out;
  Cells(out, z);
  Hands(out, z);
  Move(out, z);
  out << "settings " << z.PC_IQ << " " << z.PCTactic << " " << z.WordLenLimit << " "
      << z.FlagPCPureRule << z.FlagPlayerPureRule << z.FlagPCUpdateDesk << z.FlagPCRetStars
      << " in action " << z.FlagGameInAction << "\n";
  return out.str();
}

}  // namespace zarvek::testing

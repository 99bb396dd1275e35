// What the screen reader says for the painted controls, in the language of
// the game's texts. The letters, points, names and premium kinds come from
// the core's view state; only the few words around them are the shell's.
#pragma once

#include <QString>

namespace zarvek {
struct Zarvek;
}

namespace zarvek::shell {

enum class Spoken {
  Board,
  Empty,
  NewLetter,
  Star,
  LettersOf,
  EmptySlot,
  FaceDown,
  ToMove,
  Players,
  Message,
  MainMenu,
  GamePanel,
  HelpPanel,
  Moves,
  CurrentWord,
  HeapLetters,
  Chooser,
  Console,
  NextStep,
  About,
};

// One word in English or Russian, as the game's texts are now.
QString Say(const Zarvek& z, Spoken word);

// Desk cell `index`: "8,8, empty, Word x 2", "8,8, C 3 pts.", "8,8, * = C 0 pts., new".
QString CellName(const Zarvek& z, int index);
// The cell's letter as it reads in a word ("" for none).
QString CellValue(const Zarvek& z, int index);
// The premium kind of the cell's square, "" for a plain one.
QString CellPremium(const Zarvek& z, int index);
// Hand slot `slot` (1..7) of player 1 or 2: "C 3 pts.", "star", "empty slot".
QString TileName(const Zarvek& z, int player, int slot);
// "Letters of Alice: C A T * O E E", the shown tiles of a hand; "Letters of
// Bob: 7 face down" for the other player's hand in a network game.
QString HandName(const Zarvek& z, int player);
// "Alice 12 pts.", and that it is this player's move when the lights say so.
QString PlayerRowName(const Zarvek& z, int player);
int PlayerScore(const Zarvek& z, int player);
// The message line as it reads now, "" while hidden.
QString MessageName(const Zarvek& z);
// The word list's name with its last line, which tells the last word laid.
QString WordListName(const Zarvek& z);

}  // namespace zarvek::shell

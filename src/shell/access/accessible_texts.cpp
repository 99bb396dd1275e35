/*
 * Builds the spoken strings afresh from the game state on each call and keeps nothing between
 * calls. Say picks a fixed word from kWords in the language of the game's texts; the other
 * functions join such words with captions, letters and points that FromGame converts from the
 * game's own strings. Indexes go straight into the game's arrays, so callers must pass valid ones:
 * hand slots count from 1, and a player other than 1 is read as player 2.
 */
#include "shell/access/accessible_texts.h"

#include <QStringList>
#include <array>

#include "core/model/alphabet.h"
#include "core/model/desk.h"
#include "core/model/heap.h"
#include "core/net/net_game.h"
#include "core/zarvek.h"
#include "shell/window/shell_context.h"

namespace zarvek::shell {

namespace {

struct Words {
  Spoken word;
  const char8_t* english;
  const char8_t* russian;
};

// In the order of Spoken.
constexpr std::array kWords = {
    Words{Spoken::Board, u8"Board", u8"Поле"},
    Words{Spoken::Empty, u8"empty", u8"пусто"},
    Words{Spoken::NewLetter, u8"new", u8"новая"},
    Words{Spoken::Star, u8"star", u8"звездочка"},
    Words{Spoken::LettersOf, u8"Letters of ", u8"Буквы игрока "},
    Words{Spoken::EmptySlot, u8"empty slot", u8"пустое место"},
    Words{Spoken::FaceDown, u8"face down", u8"закрыта"},
    Words{Spoken::ToMove, u8"to move", u8"ходит"},
    Words{Spoken::Players, u8"Players", u8"Игроки"},
    Words{Spoken::Message, u8"Message", u8"Сообщение"},
    Words{Spoken::MainMenu, u8"Main menu", u8"Главное меню"},
    Words{Spoken::GamePanel, u8"Game", u8"Игра"},
    Words{Spoken::HelpPanel, u8"Help", u8"Помощь"},
    Words{Spoken::Moves, u8"Moves", u8"Ходы"},
    Words{Spoken::CurrentWord, u8"Word", u8"Слово"},
    Words{Spoken::HeapLetters, u8"Letters in the heap", u8"Буквы в запасе"},
    Words{Spoken::Chooser, u8"Choose the letter of the star", u8"Выберите букву звездочки"},
    Words{Spoken::Console, u8"Console", u8"Консоль"},
    Words{Spoken::NextStep, u8"Next step", u8"Дальше"},
    Words{Spoken::About, u8"About", u8"О программе"},
};
// Say uses the Spoken value as the row index, so a misplaced row would speak the wrong word. The
// loop alone would miss a row dropped from the end: without About, rows 0 to 18 still match, and
// only the test of the last row fails. A word added after About must replace it in that test.
constexpr bool InOrder() {
  for (std::size_t i = 0; i < kWords.size(); ++i) {
    if (kWords[i].word != static_cast<Spoken>(i)) return false;
  }
  return kWords.back().word == Spoken::About;
}
static_assert(InOrder(), "one row per word, in order");

QString Utf8(const char8_t* text) {
  return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// "7 pts." in the game's own words for points.
QString Points(const Zarvek& z, int points) {
  // Nothing is put between number and unit, so a space there has to come with StrPts.
  return QString::number(points) + FromGame(z.StrPts);
}

QString LetterWithPoints(const Zarvek& z, const std::string& letter) {
  return FromGame(letter) + QLatin1Char(' ') + Points(z, LetterPoints(z, letter));
}

const std::string& PremiumText(const Zarvek& z, Bonus bonus) {
  // The function returns a reference, so the empty result needs a string that outlives the call.
  static const std::string none;
  switch (bonus) {
    case Bonus::LetterX2:
      return z.StrBonus1;
    case Bonus::WordX2:
      return z.StrBonus2;
    case Bonus::LetterX3:
      return z.StrBonus3;
    case Bonus::WordX3:
      return z.StrBonus4;
    case Bonus::None:
      break;
  }
  return none;
}

const Hand& HandOf(const Zarvek& z, int player) {
  return player == 1 ? z.letter1 : z.letter2;
}

bool TileShown(const Zarvek& z, int player, int slot) {
  const HandSlot& s = HandOf(z, player)[slot];
  return s.tileVisible && !s.letter.empty();
}

}  // namespace

QString Say(const Zarvek& z, Spoken word) {
  const Words& row = kWords[static_cast<std::size_t>(word)];
  return Utf8(IsLanguage(z.TextsLanguage, Language::Russian) ? row.russian : row.english);
}

QString CellValue(const Zarvek& z, int index) {
  const Cell& cell = z.Label1[index];
  if (!cell.IsStar()) return FromGame(cell.caption);
  // A star's caption is only the star itself; the letter it stands for is kept by star slot. A
  // negative slot means there is none, and the value is empty.
  const int star = StarSlotOf(z, index);
  return star < 0 ? QString() : FromGame(z.ArrOfStarValues[star]);
}

QString CellPremium(const Zarvek& z, int index) {
  return FromGame(PremiumText(z, BonusAt(z.bonus, index)));
}

QString CellName(const Zarvek& z, int index) {
  const Cell& cell = z.Label1[index];
  QStringList parts{QStringLiteral("%1,%2").arg(CellX(index)).arg(CellY(index))};
  if (cell.caption.empty()) {
    parts << Say(z, Spoken::Empty);
    // The hover text: only an empty square still gives its premium.
    if (!z.cellToolTip[index].empty()) parts << FromGame(z.cellToolTip[index]);
  } else if (cell.IsStar()) {
    // A star counts 0 points whatever letter it stands for. With no letter chosen the "= " part
    // drops out too, giving "* 0 pts.".
    const QString letter = CellValue(z, index);
    parts << QStringLiteral("* ") +
                 (letter.isEmpty() ? QString() : QStringLiteral("= ") + letter + QLatin1Char(' ')) +
                 Points(z, 0);
  } else {
    parts << LetterWithPoints(z, cell.caption);
  }
  if (cell.State() == CellState::New) parts << Say(z, Spoken::NewLetter);
  return parts.join(QStringLiteral(", "));
}

QString TileName(const Zarvek& z, int player, int slot) {
  // The order matters: an empty slot is named as such even in a hidden hand, and the face-down
  // answer returns before the letter is read, so a hidden letter never gets into the name.
  if (!TileShown(z, player, slot)) return Say(z, Spoken::EmptySlot);
  if (NetHidesHand(z, z, player)) return Say(z, Spoken::FaceDown);
  const std::string& letter = HandOf(z, player)[slot].letter;
  if (letter == "*") return Say(z, Spoken::Star);
  return LetterWithPoints(z, letter);
}

QString HandName(const Zarvek& z, int player) {
  QStringList letters;
  int tiles = 0;
  for (int s = 1; s <= kHandSlots; ++s) {
    if (!TileShown(z, player, s)) continue;
    ++tiles;
    letters << FromGame(HandOf(z, player)[s].letter);
  }
  // The letters gathered above are thrown away for a hidden hand and only their count is spoken. A
  // hand with no shown tiles ends after the colon, or says 0 face down when hidden.
  if (NetHidesHand(z, z, player)) {
    letters = QStringList{QString::number(tiles) + QLatin1Char(' ') + Say(z, Spoken::FaceDown)};
  }
  const std::string& name = z.captions[player == 1 ? Caption::player1 : Caption::player2];
  return Say(z, Spoken::LettersOf) + FromGame(name) + QStringLiteral(": ") +
         letters.join(QLatin1Char(' '));
}

int PlayerScore(const Zarvek& z, int player) {
  return player == 1 ? z.ScorePlayer1 : z.ScorePlayer2;
}

QString PlayerRowName(const Zarvek& z, int player) {
  const std::string& name = z.captions[player == 1 ? Caption::player1 : Caption::player2];
  QString text = FromGame(name) + QLatin1Char(' ') + Points(z, PlayerScore(z, player));
  if (player == 1 ? z.light1On : z.light2On) text += QStringLiteral(", ") + Say(z, Spoken::ToMove);
  return text;
}

QString MessageName(const Zarvek& z) {
  return z.lblCommentVisible ? FromGame(z.lblComment) : QString();
}

QString WordListName(const Zarvek& z) {
  // Trailing line ends go first, or the last line would be blank. "CAT\r\nDOG\r\n" is cut to
  // "CAT\r\nDOG", the last break is at index 4, and the text from 5 on gives "Moves: DOG". An
  // empty list gives just "Moves".
  std::string_view words = z.txtWords;
  while (!words.empty() && (words.back() == '\n' || words.back() == '\r')) words.remove_suffix(1);
  const std::size_t end = words.find_last_of("\r\n");
  const std::string_view last = end == std::string_view::npos ? words : words.substr(end + 1);
  const QString moves = Say(z, Spoken::Moves);
  return last.empty() ? moves : moves + QStringLiteral(": ") + FromGame(std::string(last));
}

}  // namespace zarvek::shell

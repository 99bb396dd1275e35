// The saved-game file: one field per line in a fixed order, the heap block
// only for the two built-in alphabets and the word list last, in quotes,
// since it spans lines. The reader checks everything before anything is
// applied, so a bad file can be refused with the running game untouched.
#include "core/storage/save_game.h"
#include "core/model/word_list.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "core/console/console.h"
#include "core/model/alphabet.h"
#include "core/model/cp1251.h"
#include "core/model/hands.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/model/view.h"
#include "core/panels/panels.h"
#include "core/storage/fields.h"
#include "core/storage/files.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr const char* kHeader = "Don't modify this file !";
constexpr const char* kCrLf = "\r\n";
constexpr char kEmptyCell = '-';
constexpr std::size_t kNameLength = 10;
// A game logs a few kilobytes of words; files and lists far beyond that are
// not worth holding the window for.
constexpr std::size_t kMaxFileBytes = 256u << 20;
constexpr std::size_t kMaxWordListBytes = 64u << 10;

// The heap block's letters: the star, then the alphabet in code order.
std::string HeapLetters(int language) {
  std::string letters = "*";
  const Alphabet& alphabet =
      IsLanguage(language, Language::Russian) ? kRussianAlphabet : kEnglishAlphabet;
  for (int k = 1; k <= alphabet.letters; ++k) letters += alphabet.LetterOfIndex(k);
  return letters;
}

bool HasHeapBlock(int language) {
  return BuiltInAlphabet(language) != nullptr;
}

bool IsEnglishLetter(unsigned char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsRussianLetter(unsigned char c) {
  return c >= 192;
}

// The custom language has no alphabet of its own; either built-in one serves.
bool IsLetterOf(int language, char letter) {
  const auto c = static_cast<unsigned char>(letter);
  if (IsLanguage(language, Language::English)) return IsEnglishLetter(c);
  if (IsLanguage(language, Language::Russian)) return IsRussianLetter(c);
  return IsEnglishLetter(c) || IsRussianLetter(c);
}

std::string HandLetters(const Hand& hand) {
  std::string letters;
  for (int i = 1; i <= kHandSlots; ++i) letters += hand[i].letter;
  return letters;
}

std::string StarLine(const std::string& value, const std::string& coordinate) {
  return value.empty() ? "-" : value + "-" + coordinate;
}

std::string DeskRow(const ArrDeskMatrix& desk, int y) {
  std::string row;
  for (int x = 1; x <= kDeskSize; ++x)
    row += desk[x][y].empty() ? std::string(1, kEmptyCell) : desk[x][y];
  return row;
}

// The syntax cannot hold a double quote inside a quoted item.
std::string WithoutQuotes(const std::string& text) {
  std::string out = text;
  out.erase(std::remove(out.begin(), out.end(), '"'), out.end());
  return out;
}

// Reads the fields in file order and checks each; the first fault found is
// kept as the reason. Letters are checked once the language is known.
class SaveReader {
 public:
  explicit SaveReader(std::string_view bytes) : in_(bytes) {}

  std::optional<SavedGame> Read() {
    SavedGame g;
    if (!in_.NextLine()) {
      Fail("the file is empty");
      return std::nullopt;
    }
    line_ = 1;
    const bool ok =
        ReadStars(g) && ReadDesk(g) &&
        ReadInt("language", kSelLanguageRow.low, kSelLanguageRow.high, g.FlagSelLanguage) &&
        ReadHand("player 1's hand", g.hand1) && ReadHand("player 2's hand", g.hand2) &&
        ReadName("player 1's name", g.Player1Name) && ReadName("player 2's name", g.Player2Name) &&
        ReadInt("active player", 1, 2, g.ActivePlayer) && ReadGameMode(g) && ReadMostFirstMove(g) &&
        ReadInt("score of player 1", 0, kMaxShort, g.ScorePlayer1) &&
        ReadInt("score of player 2", 0, kMaxShort, g.ScorePlayer2) && ReadHeap(g) &&
        ReadInt("word number", 1, kMaxShort, g.WordNumber) && ReadWords(g) && CheckEnd() &&
        CheckLetters(g) && CheckStarCells(g);
    if (!ok) return std::nullopt;
    return g;
  }

  const std::string& Error() const { return error_; }

 private:
  static constexpr int kMaxShort = 32767;
  static constexpr int kFirstDeskLine = 5;
  static constexpr int kHand1Line = 21;

  bool Fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    return false;
  }
  bool FailHere(const std::string& why) {
    return Fail("line " + std::to_string(line_) + ": " + why);
  }

  std::optional<std::string> Field(const std::string& what) {
    ++line_;
    auto item = in_.Next();
    if (!item) Fail("the file ends before line " + std::to_string(line_) + " (" + what + ")");
    return item;
  }

  // A run of 1..maxDigits decimal digits.
  static std::optional<int> Digits(std::string_view text, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
    return ParseIntField(text);
  }

  bool ReadStars(SavedGame& g) {
    for (int s = 0; s < kStars; ++s) {
      const auto item = Field("star slot " + std::to_string(s));
      if (!item) return false;
      if (*item == "-") continue;
      const auto cell =
          item->size() > 2 && (*item)[1] == '-' ? Digits(item->substr(2), 3) : std::nullopt;
      if (!cell || *cell >= kCells) return FailHere("a star slot is \"-\" or letter-cell");
      g.ArrOfStarValues[s] = std::string(1, ToUpper1251((*item)[0]));
      g.ArrOfStarCoordinates[s] = std::to_string(*cell);
    }
    return true;
  }

  bool ReadDesk(SavedGame& g) {
    for (int y = 1; y <= kDeskSize; ++y) {
      const auto row = Field("desk row " + std::to_string(y));
      if (!row) return false;
      if (row->size() != kDeskSize) return FailHere("a desk row must have 15 characters");
      for (int x = 1; x <= kDeskSize; ++x) {
        const char c = (*row)[x - 1];
        g.ArrDesk[x][y] = c == kEmptyCell ? "" : std::string(1, ToUpper1251(c));
      }
    }
    return true;
  }

  bool ReadInt(const std::string& what, int low, int high, int& out) {
    const auto item = Field(what);
    if (!item) return false;
    const auto value = ParseIntField(*item);
    if (!value) return FailHere(what + " is not a number");
    if (*value < low || *value > high) return FailHere(what + " is out of range");
    out = *value;
    return true;
  }

  // The demo and the learn mode run inside one click and never save; a file
  // holding them names no game that a turn could go on with.
  bool ReadGameMode(SavedGame& g) {
    int mode = 0;
    if (!ReadInt("game mode", ModeNumber(GameMode::OnePlayer), ModeNumber(GameMode::Network),
                 mode)) {
      return false;
    }
    g.FlagGameMode = static_cast<GameMode>(mode);
    if (g.FlagGameMode == GameMode::Demo || g.FlagGameMode == GameMode::Learn) {
      return FailHere("the demo and the learn mode cannot be continued");
    }
    return true;
  }

  bool ReadMostFirstMove(SavedGame& g) {
    const auto item = Field("first-move flag");
    if (!item) return false;
    const auto value = ParseBoolField(*item);
    if (!value) return FailHere("first-move flag is not #TRUE# or #FALSE#");
    g.FlagMostFirstMove = *value;
    return true;
  }

  bool ReadHand(const std::string& what, std::string& out) {
    const auto item = Field(what);
    if (!item) return false;
    if (item->size() > kHandSlots) return FailHere(what + " has more than 7 letters");
    out = UpperCase1251(*item);
    return true;
  }

  bool ReadName(const std::string& what, std::string& out) {
    auto item = Field(what);
    if (!item) return false;
    if (!in_.LastQuoteClosed()) return FailHere(what + " has no closing quote");
    if (item->size() > kNameLength) item->resize(kNameLength);
    out = *item;
    return true;
  }

  bool ReadHeap(SavedGame& g) {
    if (!HasHeapBlock(g.FlagSelLanguage)) return true;
    const std::string letters = HeapLetters(g.FlagSelLanguage);
    for (const char letter : letters) {
      const auto item = Field(std::string("heap count of ") + letter);
      if (!item) return false;
      const bool named = item->size() > 2 && ToUpper1251((*item)[0]) == letter && (*item)[1] == '-';
      const auto count = named ? Digits(item->substr(2), 2) : std::nullopt;
      if (!count) return FailHere(std::string("expected the heap count of ") + letter);
      g.heap.push_back(*count);
    }
    return true;
  }

  bool ReadWords(SavedGame& g) {
    auto item = Field("word list");
    if (!item) return false;
    if (!in_.LastWasQuoted()) return FailHere("the word list is not in quotes");
    if (!in_.LastQuoteClosed()) return FailHere("the word list has no closing quote");
    g.txtWords = std::move(*item);
    return true;
  }

  bool CheckEnd() {
    while (const auto item = in_.Next()) {
      if (!item->empty() || in_.LastWasQuoted()) return Fail("text after the word list");
    }
    return true;
  }

  static bool LettersOk(int language, const std::string& text, bool starAllowed) {
    return std::all_of(text.begin(), text.end(), [&](char c) {
      return (starAllowed && c == '*') || IsLetterOf(language, c);
    });
  }

  bool CheckLetters(const SavedGame& g) {
    const int lang = g.FlagSelLanguage;
    for (int s = 0; s < kStars; ++s) {
      if (!LettersOk(lang, g.ArrOfStarValues[s], false)) {
        return Fail("line " + std::to_string(2 + s) + ": the star stands for no letter");
      }
    }
    for (int y = 1; y <= kDeskSize; ++y) {
      for (int x = 1; x <= kDeskSize; ++x) {
        if (!LettersOk(lang, g.ArrDesk[x][y], false)) {
          return Fail("line " + std::to_string(kFirstDeskLine + y - 1) + ": not a letter");
        }
      }
    }
    const std::array<const std::string*, 2> hands = {&g.hand1, &g.hand2};
    for (int p = 0; p < 2; ++p) {
      if (!LettersOk(lang, *hands[p], true)) {
        return Fail("line " + std::to_string(kHand1Line + p) + ": not a letter or star");
      }
    }
    return true;
  }

  // A star reads on the desk as the letter it stands for, and each lies on
  // a cell of its own.
  bool CheckStarCells(const SavedGame& g) {
    for (int s = 0; s < kStars; ++s) {
      if (g.ArrOfStarValues[s].empty()) continue;
      const int cell = std::stoi(g.ArrOfStarCoordinates[s]);
      const std::string why = "line " + std::to_string(2 + s) + ": ";
      if (g.ArrDesk[CellX(cell)][CellY(cell)] != g.ArrOfStarValues[s]) {
        return Fail(why + "the star's cell does not hold its letter");
      }
      for (int t = 0; t < s; ++t) {
        if (g.ArrOfStarCoordinates[t] == g.ArrOfStarCoordinates[s]) {
          return Fail(why + "two stars on one cell");
        }
      }
    }
    return true;
  }

  FieldReader in_;
  int line_ = 0;
  std::string error_;
};

}  // namespace

SavedGame CaptureSavedGame(const Position& p, const Settings& s) {
  SavedGame g;
  g.ArrOfStarValues = p.ArrOfStarValues;
  g.ArrOfStarCoordinates = p.ArrOfStarCoordinates;
  g.ArrDesk = p.ArrDesk;
  g.FlagSelLanguage = s.FlagSelLanguage;
  g.hand1 = HandLetters(p.letter1);
  g.hand2 = HandLetters(p.letter2);
  g.Player1Name = s.Player1Name;
  g.Player2Name = s.Player2Name;
  g.ActivePlayer = p.ActivePlayer;
  g.FlagGameMode = p.FlagGameMode;
  g.FlagMostFirstMove = p.FlagMostFirstMove;
  g.ScorePlayer1 = p.ScorePlayer1;
  g.ScorePlayer2 = p.ScorePlayer2;
  const std::span<const int> heap = HeapOfLanguage(p, s.FlagSelLanguage);
  g.heap.assign(heap.begin(), heap.end());
  g.WordNumber = p.WordNumber;
  g.txtWords = p.txtWords;
  return g;
}

std::string WriteSavedGame(const SavedGame& g) {
  std::string out = std::string(kHeader) + kCrLf;
  const auto line = [&out](const std::string& text) { out += text + kCrLf; };
  for (int s = 0; s < kStars; ++s) line(StarLine(g.ArrOfStarValues[s], g.ArrOfStarCoordinates[s]));
  for (int y = 1; y <= kDeskSize; ++y) line(DeskRow(g.ArrDesk, y));
  line(std::to_string(g.FlagSelLanguage));
  line(g.hand1);
  line(g.hand2);
  line(TextField(g.Player1Name));
  line(TextField(g.Player2Name));
  line(std::to_string(g.ActivePlayer));
  line(std::to_string(ModeNumber(g.FlagGameMode)));
  line(BoolField(g.FlagMostFirstMove));
  line(std::to_string(g.ScorePlayer1));
  line(std::to_string(g.ScorePlayer2));
  if (HasHeapBlock(g.FlagSelLanguage)) {
    const std::string letters = HeapLetters(g.FlagSelLanguage);
    assert(g.heap.size() == letters.size());
    for (std::size_t i = 0; i < letters.size() && i < g.heap.size(); ++i) {
      line(letters[i] + std::string("-") + std::to_string(g.heap[i]));
    }
  }
  line(std::to_string(g.WordNumber));
  line('"' + WithoutQuotes(g.txtWords) + '"');
  return out;
}

std::optional<SavedGame> ParseSavedGame(std::string_view bytes, std::string* error) {
  SaveReader reader(bytes);
  auto game = reader.Read();
  if (!game && error) *error = reader.Error();
  return game;
}

namespace {

// The message line has no named text for a failed file; these stand beside
// the language's own texts.
std::string SaveFailedText(const Zarvek& z) {
  return IsLanguage(z.FlagSelLanguage, Language::Russian) ? Utf8ToCp1251("Игра не сохранена !")
                                                          : "Game is not saved !";
}
std::string LoadFailedText(const Zarvek& z) {
  return IsLanguage(z.FlagSelLanguage, Language::Russian)
             ? Utf8ToCp1251("Сохраненная игра не загружена !")
             : "Saved game is not loaded !";
}

void InitLanguageOf(Zarvek& z, int language) {
  z.FlagSelLanguage = language;
  z.steps.InitLanguage(z);
}

// Filled slots first, in the saved order; the hand's gaps close.
void PutHand(const HandState& values, Hand& hand, const std::string& letters) {
  for (int j = 1; j <= kHandSlots; ++j) {
    HandSlot& slot = hand[j];
    slot.letter = j <= static_cast<int>(letters.size()) ? std::string(1, letters[j - 1]) : "";
    slot.tileVisible = !slot.letter.empty();
    slot.value = ValueOfLetter(values, slot.letter, false);
  }
}

void PutHeap(HandState& h, const SavedGame& g) {
  const std::span<int> heap = HeapOfLanguage(h, g.FlagSelLanguage);
  std::copy(g.heap.begin(),
            g.heap.begin() + static_cast<std::ptrdiff_t>(std::min(g.heap.size(), heap.size())),
            heap.begin());
}

// Everything after the cleared desk, in the order loading runs it; the
// position first, then what shows it.
void PutSavedGame(Zarvek& z, const SavedGame& g) {
  PutSavedPosition(z, g);
  z.ui.Refresh(View::Desk);
  Disbl_EnablDragStarsInDesk(z, 0);
  UpdateToolTipText(z, z, z, z.ui);
  InitLanguageOf(z, g.FlagSelLanguage);
  z.steps.InitFrmSelectLetter(z);
  z.Player1Name = g.Player1Name;
  z.Player2Name = g.Player2Name;
  UpdatePlayersNames(z);
  Disbl_EnablPlayer(z, g.ActivePlayer, true);
  Disbl_EnablPlayer(z, 3 - g.ActivePlayer, false);
  SelectPlayer(z, g.ActivePlayer, 0);
  UpdateEmptyLetters(z);
  z.ui.Refresh(View::Players);
  // Drawn once the heap is in place, so the panel shows the loaded counts.
  z.ui.ShowLettersStat();
  SetWordList(z, g.txtWords);
  const bool lettersLeft = IHaveNLetters(z, 1) > 0 || IHaveNLetters(z, 2) > 0;
  EnableTurnItems(z, lettersLeft);
}

// Cut at a line end, so that the list keeps whole entries.
void CutWordList(Zarvek& z, std::string& words) {
  if (words.size() <= kMaxWordListBytes) return;
  const std::size_t end = words.rfind('\n', kMaxWordListBytes);
  words.resize(end == std::string::npos ? kMaxWordListBytes : end + 1);
  AddCommentToConsole(z, "Word list of " + z.SavePath + " cut to its first 64 KB.");
}

void ReportFailure(Zarvek& z, const std::string& line, const std::string& message) {
  AddCommentToConsole(z, line);
  ShowMessage(z, message, kRed);
}

// The question was answered OK: the file is replaced as a whole or not at all.
void WriteSaveFile(Zarvek& z) {
  CreateArrDesk(z);
  SavedGame game;
  if (!z.steps.NetSharedGame(z, game)) game = CaptureSavedGame(z, z);
  const std::string bytes = WriteSavedGame(game);
  EnbDisMnu(z, MenuItem::lblSaveGame, true);
  // The one slot is never overwritten by a game that would not load.
  std::string why;
  if (!ParseSavedGame(bytes, &why)) {
    return ReportFailure(z, "Game not saved: it would not load: " + why, SaveFailedText(z));
  }
  const bool written = ReplaceFileAtomically(z.SavePath, bytes);
  if (!written) {
    return ReportFailure(z, "Game not saved: cannot write " + z.SavePath, SaveFailedText(z));
  }
  AddCommentToConsole(z, "Game saved.");
  HideConsole(z, z.screen());
}

}  // namespace

void PutSavedPosition(Position& p, const SavedGame& g) {
  p.ArrOfStarValues = g.ArrOfStarValues;
  p.ArrOfStarCoordinates = g.ArrOfStarCoordinates;
  p.ArrDesk = g.ArrDesk;
  CreateDeskFromArrDesk(p);
  PutHand(p, p.letter1, g.hand1);
  PutHand(p, p.letter2, g.hand2);
  p.ActivePlayer = g.ActivePlayer;
  p.FlagGameMode = g.FlagGameMode;
  p.FlagMostFirstMove = g.FlagMostFirstMove;
  p.ScorePlayer1 = g.ScorePlayer1;
  p.ScorePlayer2 = g.ScorePlayer2;
  PutHeap(p, g);
  p.WordNumber = g.WordNumber;
  p.txtWords = g.txtWords;
}

void ApplySavedGame(Zarvek& z, const SavedGame& game) {
  ClearDesk(z);
  PutSavedGame(z, game);
}

void SaveGame(Zarvek& z) {
  EnbDisMnu(z, MenuItem::lblSaveGame, false);
  if (z.FlagBeginChange) {
    ShowMessage(z, z.StrFinishChange, kYellow);
  } else if (z.LettersOnDesk > 0) {
    ShowMessage(z, z.StrDropLettersFirst, kYellow);
  } else if (z.ui.MessageBox(z.StrSaveGame, MsgBoxKind::OkCancel, "") == MsgBoxAnswer::Ok) {
    return WriteSaveFile(z);
  }
  EnbDisMnu(z, MenuItem::lblSaveGame, true);
}

// The file is read and checked before anything changes, so a bad file
// leaves the running game and the menu as they were.
bool LoadGame(Zarvek& z) {
  // A file too large is refused before it is read.
  bool tooLarge = RegularFileSize(z.SavePath).value_or(0) > kMaxFileBytes;
  const auto bytes = tooLarge ? std::nullopt : ReadFileStart(z.SavePath, kMaxFileBytes, &tooLarge);
  std::string error = tooLarge ? "the file is too large" : "the file is missing or cannot be read";
  auto game = bytes && !tooLarge ? ParseSavedGame(*bytes, &error) : std::nullopt;
  if (!game) {
    ReportFailure(z, "Game not loaded: " + z.SavePath + ": " + error, LoadFailedText(z));
    return false;
  }
  CutWordList(z, game->txtWords);
  EnbDisMnu(z, MenuItem::lblLoadGame, false);
  StartKeyGame(z);
  ClearDesk(z);
  if (z.MenuPanelShown) {
    ShowHideLearnPanel(z, z.ui, 0);
    HideMenuPanel(z);
  }
  // A saved network game goes on as two players at this machine.
  SavedGame loaded = *game;
  if (loaded.FlagGameMode == GameMode::Network) loaded.FlagGameMode = GameMode::TwoPlayers;
  PutSavedGame(z, loaded);
  AddCommentToConsole(z, "Game loaded.");
  HideConsole(z, z.screen());
  return true;
}

}  // namespace zarvek

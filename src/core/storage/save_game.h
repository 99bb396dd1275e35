// The one saved game, "saves\save.sav". The file's contents are a plain
// value (SavedGame) with a writer and a checking reader, so that loading can
// refuse a bad file before it touches the running game, and tools can read a
// saved position without the menu steps of LoadGame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/alphabet.h"
#include "core/model/desk.h"
#include "core/model/position.h"
#include "core/storage/settings.h"

namespace zarvek {

struct Zarvek;

struct SavedGame {
  std::array<std::string, kStars> ArrOfStarValues{};       // a capital letter, "" when free
  std::array<std::string, kStars> ArrOfStarCoordinates{};  // cell index as text, "" when free
  ArrDeskMatrix ArrDesk{};  // "" or a capital letter; a star reads as its letter
  int FlagSelLanguage = LanguageNumber(Language::English);
  std::string hand1;  // the letters of player 1's filled slots in slot order, "*" a star
  std::string hand2;
  std::string Player1Name;
  std::string Player2Name;
  int ActivePlayer = 1;
  GameMode FlagGameMode = GameMode::OnePlayer;
  bool FlagMostFirstMove = true;
  int ScorePlayer1 = 0;
  int ScorePlayer2 = 0;
  // HeapEng(0..26) for English, HeapRus(0..32) for Russian, empty for Custom.
  std::vector<int> heap;
  int WordNumber = 1;
  std::string txtWords;

  bool operator==(const SavedGame&) const = default;
};

// The game as SaveGame writes it: the position and the settings the file
// carries (language and names); ArrDesk must be current (CreateArrDesk).
SavedGame CaptureSavedGame(const Position& p, const Settings& s);
// The file's bytes: code page 1251, CR LF.
std::string WriteSavedGame(const SavedGame& game);
// Reads and checks the whole file: every field, its range and its letters.
// nullopt when anything is wrong, with the reason in `error` if given.
std::optional<SavedGame> ParseSavedGame(std::string_view bytes, std::string* error);
// The saved game's position laid on a cleared one: the desk's letters and
// stars, the hands, the player to move, the mode, the scores, the heap and
// the word list. Nothing is shown.
void PutSavedPosition(Position& p, const SavedGame& g);
// Puts a saved game in place of the running one, as loading does, without
// the menu, console and question steps.
void ApplySavedGame(Zarvek& z, const SavedGame& game);

// "Save this game": refuses while letters are exchanged or lie on the desk,
// asks, then writes the file.
void SaveGame(Zarvek& z);
// "Load game": replaces the running game by the saved one; a missing or bad
// file changes nothing and is reported. True when the game was loaded.
bool LoadGame(Zarvek& z);

}  // namespace zarvek

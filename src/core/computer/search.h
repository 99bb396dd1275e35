// The move search and PCMove, one step of the computer player: take back
// stars, search the dictionary for the best word the hand can lay, lay it,
// and give the all-letters bonus when the hand is empty.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/computer/search_run.h"

namespace zarvek {

struct Zarvek;
struct DictionaryContents;
struct PackedDictionary;
struct SearchScratch;
struct TriedIndex;

// The dictionary as a search reads it: the file's reading, its size in
// bytes (for the bar), and the fast search's packed form and tried index,
// both kept between searches (null: the straightforward scan is used), and
// the fast search's buffers kept between searches (null: its own).
struct SearchWords {
  std::shared_ptr<const DictionaryContents> words;
  std::int64_t fileSize = 0;
  std::shared_ptr<const PackedDictionary> pack;
  std::shared_ptr<const TriedIndex>* tried = nullptr;
  std::shared_ptr<SearchScratch>* scratch = nullptr;
};

// The best move `player`'s hand (1 or 2) can lay on the position (its
// ArrDesk current, as CreateArrDesk leaves it), under the settings; nullopt when there is none or
// when the user left the game during the scan (`stopped` says which). The hooks are called at the
// scan's yields, bar ticks and painted candidates; nothing else is reached.
std::optional<Move> SearchMove(const Position& position, int player, const SearchWords& words,
                               const SearchSettings& settings, SearchHooks& hooks,
                               bool* stopped = nullptr);

// The game's settings as a search reads them.
SearchSettings SearchSettingsOf(const Zarvek& z);
// The game's dictionary, read and packed as the settings and the position
// (its ArrDesk current) need it.
SearchWords SearchWordsOf(Zarvek& z, const SearchSettings& settings, const Position& position);

// The computer's search in the game, after its stars are taken back: the
// message line, the window opened for the scan, the scan with the game's
// yields, bar and painting, and the full bar. nullopt when there is no word
// or when the user left (`stopped`, also when the window closed).
std::optional<Move> ComputerSearch(Zarvek& z, int player, bool* stopped);

// Lays the best word for `player` (1 or 2) and returns it; "" when no word
// was found, when the hand became empty (the bonus was given) or when the
// user left the game during the search. `laid` receives the laid move.
std::string PCMove(Zarvek& z, int player, std::optional<Move>* laid = nullptr);

// Rebuilds the line flags of a desk matrix from ArrDesk.
void MakeDeskMatrix(const DeskState& desk, std::array<std::array<int, 17>, 17>& matrix);

// "PC Move", the developer button: PCMove(2) with its result dropped.
void btnPCMove_Click(Zarvek& z);

}  // namespace zarvek

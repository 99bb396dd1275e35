// Game records of whole games: the running game's record as a GCG file, and
// a GCG file replayed on the board under these rules, turn by turn. A replay
// checks every move as the desk would take it (its cells, the hand it comes
// from, the centre on the first move, a desk letter after it, a word played
// once, its points) and turns the record into the turn starts that taking
// back and playing again step through.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/flow/history_state.h"
#include "core/storage/gcg.h"
#include "core/storage/settings.h"

namespace zarvek {

struct Zarvek;

// The running game's record with its players' names and language.
GcgRecord RecordOfGame(const Settings& s, const GameRecordState& game, const HandState& h);

// The game at every turn start of the record, first to last: a game of two
// players at this machine; the first fault names the record's line.
std::variant<std::vector<TurnStart>, GcgError> ReplayRecord(const GcgRecord& record);

// Writes the running game's record; false (and a console line) on failure.
bool ExportGameRecord(Zarvek& z, const std::string& path);
// Reads a record and shows its first turn, the others to step through with
// "play again"; a record that cannot be played changes nothing and says why.
bool ImportGameRecord(Zarvek& z, const std::string& path);

// The first and the last turn of the game so far.
void FirstTurn(Zarvek& z);
void LastTurn(Zarvek& z);

}  // namespace zarvek

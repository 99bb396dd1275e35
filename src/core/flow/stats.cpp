#include "core/flow/stats.h"

#include <sstream>

#include "core/console/console.h"
#include "core/flow/history.h"
#include "core/model/players.h"
#include "core/storage/files.h"
#include "core/storage/save_game.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr std::size_t kMaxStatsBytes = 16u << 20;

void WriteStats(Zarvek& z) {
  if (z.StatsPath.empty()) return;
  if (ReplaceFileAtomically(z.StatsPath, WriteGameStats(z.stats))) return;
  AddCommentToConsole(z, "Statistics not saved: cannot write " + z.StatsPath);
}

// A damaged file is kept beside, so that nothing of it is lost.
void SetAside(Zarvek& z, const std::string& bytes, const std::string& why) {
  const std::string aside = z.StatsPath + ".bad";
  const bool kept = ReplaceFileAtomically(aside, bytes);
  AddCommentToConsole(z, "Statistics not read: " + z.StatsPath + ": " + why + "; " +
                             (kept ? "kept as " + aside : "cannot keep a copy") +
                             ", counting starts again.");
}

// The game's first turn start: the same for every run that continues it.
std::optional<std::uint64_t> GameFingerprint(const Zarvek& z) {
  if (z.pastTurns.empty()) return std::nullopt;
  const TurnStart& first = z.pastTurns.front();
  std::ostringstream rng;
  rng << first.rng;
  return Fingerprint(WriteSavedGame(first.game) + "\r\n" + rng.str());
}

}  // namespace

void LoadStats(Zarvek& z) {
  z.stats = {};
  if (z.StatsPath.empty() || !RegularFileSize(z.StatsPath)) return;
  bool cut = false;
  const std::optional<std::string> bytes = ReadFileStart(z.StatsPath, kMaxStatsBytes, &cut);
  if (!bytes) {
    AddCommentToConsole(z, "Statistics not read: cannot read " + z.StatsPath);
    return;
  }
  std::string error = "the file is too large";
  const std::optional<GameStats> read = cut ? std::nullopt : ParseGameStats(*bytes, &error);
  if (!read) return SetAside(z, *bytes, error);
  z.stats = *read;
}

void CountFinishedGame(Zarvek& z) {
  if (z.gameCounted || z.Unloading || !HistoryApplies(z)) return;
  z.gameCounted = true;
  const std::optional<std::uint64_t> fingerprint = GameFingerprint(z);
  if (fingerprint && !NoteCounted(z.stats, *fingerprint)) return;
  FinishedGame game;
  game.mode = z.FlagGameMode == GameMode::OnePlayer ? 1 : 2;
  game.names = {PlayerName(z, 1), PlayerName(z, 2)};
  game.scores = {z.ScorePlayer1, z.ScorePlayer2};
  game.record = z.record;
  CountGame(z.stats, game);
  WriteStats(z);
}

void ResetStats(Zarvek& z) {
  z.stats = {};
  WriteStats(z);
  AddCommentToConsole(z, "Statistics reset.");
}

bool AskResetStats(Zarvek& z) {
  if (z.ui.MessageBox(z.StrStatsSureReset, MsgBoxKind::OkCancel, "") != MsgBoxAnswer::Ok) {
    return false;
  }
  ResetStats(z);
  return true;
}

}  // namespace zarvek

/*
 * Keeps the running statistics in memory and mirrors them to one file. LoadStats fills them at
 * start-up, CountFinishedGame adds a game that has ended, and ResetStats empties them; the last
 * two then rewrite the whole file. A fingerprint of the game's first turn start keeps a game that
 * was continued in another run from being counted twice. File trouble is told on the console and
 * never stops the caller.
 */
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

// 16 * 1,048,576 = 16,777,216 bytes. A longer file comes back cut and is refused without being
// parsed.
constexpr std::size_t kMaxStatsBytes = 16u << 20;

// An empty path means that no file is kept. After a failed write the counts stay in memory, so the
// next write that succeeds carries them too.
void WriteStats(const HistoryState& h, ConsoleState& c, Port& ui) {
  if (h.StatsPath.empty()) return;
  if (ReplaceFileAtomically(h.StatsPath, WriteGameStats(h.stats))) return;
  AddCommentToConsole(c, ui, c.ConCurLine, "Statistics not saved: cannot write " + h.StatsPath);
}

// A damaged file is kept beside, so that nothing of it is lost.
void SetAside(const HistoryState& h, ConsoleState& c, Port& ui, const std::string& bytes,
              const std::string& why) {
  const std::string aside = h.StatsPath + ".bad";
  const bool kept = ReplaceFileAtomically(aside, bytes);
  AddCommentToConsole(c, ui, c.ConCurLine,
                      "Statistics not read: " + h.StatsPath + ": " + why + "; " +
                          (kept ? "kept as " + aside : "cannot keep a copy") +
                          ", counting starts again.");
}

// The game's first turn start: the same for every run that continues it.
std::optional<std::uint64_t> GameFingerprint(const HistoryState& h) {
  // Without a first turn there is nothing to recognise the game by, and CountFinishedGame counts
  // it without the check for a repeat.
  if (h.pastTurns.empty()) return std::nullopt;
  const TurnStart& first = h.pastTurns.front();
  std::ostringstream rng;
  // The generator's state is part of the text, so two games with the same opening position but
  // different states get different fingerprints.
  rng << first.rng;
  return Fingerprint(WriteSavedGame(first.game) + "\r\n" + rng.str());
}

}  // namespace

void LoadStats(HistoryState& h, ConsoleState& c, Port& ui) {
  h.stats = {};
  if (h.StatsPath.empty() || !RegularFileSize(h.StatsPath)) return;
  bool cut = false;
  const std::optional<std::string> bytes = ReadFileStart(h.StatsPath, kMaxStatsBytes, &cut);
  if (!bytes) {
    AddCommentToConsole(c, ui, c.ConCurLine, "Statistics not read: cannot read " + h.StatsPath);
    return;
  }
  std::string error = "the file is too large";
  // When the file was cut, the parser is not called and `error` keeps the text set above.
  const std::optional<GameStats> read = cut ? std::nullopt : ParseGameStats(*bytes, &error);
  if (!read) return SetAside(h, c, ui, *bytes, error);
  h.stats = *read;
}

void CountFinishedGame(Zarvek& z) {
  if (z.gameCounted || z.Unloading || !HistoryApplies(z)) return;
  // Set before the fingerprint is checked, so a second call for the same game returns at once,
  // whether or not this one adds anything.
  z.gameCounted = true;
  const std::optional<std::uint64_t> fingerprint = GameFingerprint(z);
  if (fingerprint && !NoteCounted(z.stats, *fingerprint)) return;
  FinishedGame game;
  game.mode = z.FlagGameMode == GameMode::OnePlayer ? 1 : 2;
  game.names = {PlayerName(z, 1), PlayerName(z, 2)};
  game.scores = {z.ScorePlayer1, z.ScorePlayer2};
  game.record = z.record;
  CountGame(z.stats, game);
  WriteStats(z, z, z.ui);
}

void ResetStats(HistoryState& h, ConsoleState& c, Port& ui) {
  h.stats = {};
  WriteStats(h, c, ui);
  AddCommentToConsole(c, ui, c.ConCurLine, "Statistics reset.");
}

bool AskResetStats(HistoryState& h, ConsoleState& c, const LanguageTexts& t, Port& ui) {
  if (ui.MessageBox(t.StrStatsSureReset, MsgBoxKind::OkCancel, "") != MsgBoxAnswer::Ok) {
    return false;
  }
  ResetStats(h, c, ui);
  return true;
}

}  // namespace zarvek

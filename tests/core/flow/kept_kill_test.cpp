// A kill at any moment leaves the kept game of the last whole turn: a child
// process plays exchange after exchange and is killed at random moments;
// the kept file it leaves must be, byte for byte, one that the same game
// kept after one of its turns.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "core/flow/exchange.h"
#include "core/flow/history.h"
#include "core/flow/turns.h"
#include "core/model/desk.h"
#include "core/model/texts.h"
#include "core/move/chooser.h"
#include "core/move/laying.h"
#include "core/storage/files.h"
#include "core/zarvek.h"
#include "support/recording_port.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

constexpr int kGames = 3;
constexpr int kTurnsPerGame = 40;

// The same games every time, from a fresh state: each turn the player to
// move exchanges two tiles. `afterTurn` is called once the turn is kept.
template <class AfterTurn>
void Play(const std::string& keptPath, AfterTurn afterTurn) {
  RecordingPort port;
  Zarvek z{port, 12345};
  AssignEnglishTexts(z);
  ClearDesk(z);
  InitFrmSelectLetter(z);
  z.KeptPath = keptPath;
  for (int game = 0; game < kGames; ++game) {
    lblPeople_Click(z);
    afterTurn();
    for (int turn = 0; turn < kTurnsPerGame; ++turn) {
      lblChange_Click(z);
      ExchangePick(z, z.ActivePlayer, 1);
      ExchangePick(z, z.ActivePlayer, 2);
      lblChange_Click(z);
      afterTurn();
    }
    ForgetHistory(z);
    z.FlagGameMode = GameMode::None;
    z.MenuPanelShown = true;
  }
}

TEST(KeptUnderKill, AKillAtAnyMomentLeavesAWholeTurn) {
  TempDir dir;
  const std::string keptPath = dir.File("kept.sav");
  std::set<std::string> kept;
  Play(keptPath, [&] {
    const auto bytes = ReadWholeFile(keptPath);
    ASSERT_TRUE(bytes);
    kept.insert(*bytes);
  });
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(kGames * (kTurnsPerGame + 1)));

  std::mt19937 random(20270102);
  std::uniform_int_distribution<int> moment(1, 400);
  int found = 0;
  for (int kill = 0; kill < 25; ++kill) {
    RemoveFile(keptPath);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Play(keptPath, [] {});
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const auto bytes = ReadWholeFile(keptPath);
    if (!bytes) continue;  // killed before the first deal
    ++found;
    EXPECT_TRUE(kept.count(*bytes)) << "kill " << kill << ": a kept game no turn left";
    EXPECT_TRUE(ParseKeptGame(*bytes, nullptr)) << "kill " << kill;
  }
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace zarvek::testing

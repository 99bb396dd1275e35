// Closing the window in the middle of a long activity: the quit path runs
// inside the activity's yield, as the window's close event does, and the
// activity returns at once, with no further wait, yield, sound or message,
// and the configuration written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/computer/demo.h"
#include "core/computer/full_turn.h"
#include "core/computer/learn.h"
#include "core/computer/search.h"
#include "core/flow/startup.h"
#include "core/model/cp1251.h"
#include "core/storage/files.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace zarvek::testing {
namespace {

struct Activity {
  const char* name;
  std::function<void(GameTest&, Zarvek&)> prepare;
  std::function<void(Zarvek&)> run;
};

class CloseTest : public GameTest {
 protected:
  CloseTest() {
    z.ConfigPath = dir.File("zarvek.cfg");
    z.DictPath = std::string(ZARVEK_DATA_DIR) + "/dicts/dict_eng.txt";
    z.PC_IQ = 100;
    z.FlagPlaySound = true;
  }

  // Closes the window at the activity's `at`-th yield to the event loop
  // (the search yields every 100 words, the learn mode's waits every 10 ms).
  void CloseAt(int at) {
    port.onYield = [this, at] {
      if (port.yields < at || z.Unloading) return;
      z.ExitRequested = true;  // Escape pressed just before the close
      Form_QueryUnload(z);
      Form_Unload(z);
      callsAtClose_ = port.calls.size();
      yieldsAtClose_ = port.yields;
      wordsAtClose_ = z.txtWords;
    };
  }

  std::vector<std::string> CallsAfterClose() const {
    return {port.calls.begin() + static_cast<long>(callsAtClose_), port.calls.end()};
  }

  TempDir dir;
  std::size_t callsAtClose_ = 0;
  int yieldsAtClose_ = 0;
  std::string wordsAtClose_;
};

// The computer holds seven stars: its search tries nearly every word.
void StarsForPlayer2(GameTest&, Zarvek& z) {
  z.FlagGameMode = GameMode::OnePlayer;
  z.ActivePlayer = 2;
  for (int j = 1; j <= kHandSlots; ++j) z.letter2[j].letter = "*";
}

// The activity, and the yield or wait at which the window closes: early on,
// and deep in its search.
class CloseDuringTest : public CloseTest,
                        public ::testing::WithParamInterface<std::tuple<Activity, int>> {};

TEST_P(CloseDuringTest, StopsTheActivityAndWritesTheConfiguration) {
  const auto& [activity, at] = GetParam();
  activity.prepare(*this, z);
  CloseAt(at);
  activity.run(z);
  ASSERT_TRUE(z.Unloading) << "the activity ended before the close";
  EXPECT_FALSE(z.FlagGameInAction);
  EXPECT_EQ(port.yields, yieldsAtClose_);
  EXPECT_EQ(z.txtWords, wordsAtClose_);  // no word laid after the close
  for (const std::string& call : CallsAfterClose()) {
    EXPECT_FALSE(call.starts_with("Sleep|") || call.starts_with("PlaySound|") ||
                 call.starts_with("ShowMessage|") || call.starts_with("MessageBox|") ||
                 call == "ShowMainWindow|1")
        << call;
  }
  const auto config = ReadWholeFile(z.ConfigPath);
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->starts_with("Don't modify this file !\r\n"));
}

const Activity kActivities[] = {
    {"Search", StarsForPlayer2, [](Zarvek& z) { EXPECT_EQ(PCMove(z, 2), ""); }},
    {"PaintedSearch",
     [](GameTest& t, Zarvek& z) {
       StarsForPlayer2(t, z);
       z.FlagPCUpdateDesk = true;
     },
     [](Zarvek& z) { EXPECT_EQ(PCMove(z, 2), ""); }},
    {"ComputerTurnHiddenInTheTray",
     [](GameTest& t, Zarvek& z) {
       StarsForPlayer2(t, z);
       z.FlagHideToTray = true;
     },
     [](Zarvek& z) { PCFullMove(z, 2); }},
    {"Demo", [](GameTest&, Zarvek&) {}, lblDemo_Click},
    {"LearnMode", [](GameTest&, Zarvek&) {}, lblLearn_Click}};

// The whole search of a hand of stars yields about 1300 times; the learn
// mode reaches its example word after five waits of 400 yields.
INSTANTIATE_TEST_SUITE_P(
    Activities, CloseDuringTest,
    ::testing::Values(std::tuple{kActivities[0], 1}, std::tuple{kActivities[0], 500},
                      std::tuple{kActivities[1], 1}, std::tuple{kActivities[1], 500},
                      std::tuple{kActivities[2], 1}, std::tuple{kActivities[2], 500},
                      std::tuple{kActivities[3], 1}, std::tuple{kActivities[3], 500},
                      std::tuple{kActivities[4], 1}, std::tuple{kActivities[4], 2100}),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "At" +
             std::to_string(std::get<1>(info.param));
    });

// Saves is read-only or full: the player hears of it before the program ends.
TEST_F(CloseTest, SettingsThatCannotBeWrittenAreReportedNamingTheFile) {
  for (const auto& [language, text] : {
           std::pair<int, std::string>{0, "Settings are not saved: cannot write the file "},
           {1, Utf8ToCp1251("Настройки не сохранены: не удалось записать файл ")},
       }) {
    port.calls.clear();
    z.FlagSelLanguage = language;
    z.ConfigPath = dir.File("no-folder/zarvek.cfg");
    Form_QueryUnload(z);
    Form_Unload(z);
    EXPECT_EQ(port.CallsStartingWith("MessageBox|").size(), 1u);
    EXPECT_EQ(port.CallsStartingWith("MessageBox|" + text + z.ConfigPath).size(), 1u);
  }
}

TEST_F(CloseTest, WrittenSettingsNeedNoMessage) {
  Form_QueryUnload(z);
  Form_Unload(z);
  EXPECT_TRUE(port.CallsStartingWith("MessageBox|").empty());
}

}  // namespace
}  // namespace zarvek::testing

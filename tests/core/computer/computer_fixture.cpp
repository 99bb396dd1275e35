#include "computer_fixture.h"

#include <algorithm>
#include <fstream>

namespace zarvek::testing {

namespace {
std::string Describe(const Zarvek& z) {
  const bool h = z.FlagGorizontal && !z.FlagVertical;
  return std::string(h ? "H" : "V") + std::to_string(h ? z.BeginWordY : z.BeginWordX) + ":" +
         std::to_string(z.FinBeginWord) + "-" + std::to_string(z.FinEndWord);
}
}  // namespace

ComputerTest::ComputerTest() {
  z.FlagGameMode = GameMode::OnePlayer;
  // A candidate's first painted cell is the only cyan cell on the desk. The
  // search yields without sleeping; laying the chosen word sleeps.
  port.onYield = [this] {
    const bool sleeping = !port.calls.empty() && port.calls.back().rfind("Sleep|", 0) == 0;
    if (!z.FlagPCUpdateDesk || sleeping || !z.lblWord.empty()) return;
    const auto cyan = std::count_if(z.Label1.begin(), z.Label1.end(),
                                    [](const Cell& c) { return c.foreColor == kCyan; });
    if (cyan == 1) painted.push_back(Describe(z));
  };
}

void ComputerTest::UseWords(const std::vector<std::string>& words) {
  z.DictPath = dir.WordListFile(words);
}

void ComputerTest::MidGame() {
  z.FlagMostFirstMove = false;
  z.WordNumber = 2;
}

int ComputerTest::SelectedCells(Rgb background) const {
  return static_cast<int>(std::count_if(z.Label1.begin(), z.Label1.end(), [&](const Cell& c) {
    return c.selected && c.backColor == background;
  }));
}

}  // namespace zarvek::testing

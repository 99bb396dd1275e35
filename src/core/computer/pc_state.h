// State of the computer player: the progress bar's tick counters and the
// packed dictionary and tried items that the fast search keeps from one move
// to the next. A search's own state lives in its SearchRun.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace zarvek {

class LeaveTable;
struct PackedDictionary;
struct SearchScratch;
struct TriedIndex;

struct ComputerState {
  // timerGrad adds to GradTicks while a search runs; the bar is redrawn
  // whenever the two differ, so it moves about once a second.
  std::int32_t GradTicks = 0;
  std::int32_t GradTicksShown = 0;

  // Run the straightforward scan instead of the fast one (tests, analysis).
  bool PCLiteralSearch = false;
  // The game's first word may lie anywhere over the centre, not only centred
  // on it: the hint names the best legal move, while the computer's own
  // first word keeps to the centred places.
  bool PCFirstMoveAnyPlace = false;
  // The fast search's form of the dictionary, rebuilt when the file changes.
  std::shared_ptr<const PackedDictionary> packedDictionary;
  // The items the last scans tried in it, kept while WordLenLimit and PC_IQ stay.
  std::shared_ptr<const TriedIndex> triedIndex;
  // The strongest level's leave table and the language it was read for.
  std::shared_ptr<const LeaveTable> leaveTable;
  int leaveLanguage = -1;
  // The strongest level's time a move, worker threads (0: every core) and
  // whether it simulates (else it is the static level); tools set them.
  int StrongBudgetMs = 1500;
  int StrongThreads = 0;
  bool StrongSimulate = true;
  bool StrongTimeCap = true;  // stop simulating at the budget
  // The fast search's buffers, kept to be reused; a search holds them while it runs.
  std::shared_ptr<SearchScratch> searchScratch;
};

}  // namespace zarvek

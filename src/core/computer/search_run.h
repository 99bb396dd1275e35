// What one search works on: its own copy of the position, on which it tries
// its placements, the settings it runs with, the hooks through which it
// yields, draws the progress bar and paints, and the best move so far. The
// game is reached only through the hooks, so the hint and the computer's
// move run the same search; only their hooks differ.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/computer/pc_tactic.h"
#include "core/model/position.h"

namespace zarvek {

struct CandidateCell;

// The settings a search reads, under the names of the settings they come from.
struct SearchSettings {
  int PC_IQ = 100;
  int PCTactic = 3;
  int WordLenLimit = 2;
  bool FlagPCPureRule = false;
  bool FlagPCUpdateDesk = false;     // paint every candidate on the desk
  bool PCLiteralSearch = false;      // the straightforward scan even where the fast one applies
  bool PCFirstMoveAnyPlace = false;  // a first word may lie at any start over the centre
};

// Where the search reaches out: none of it happens for a quiet search.
class SearchHooks {
 public:
  virtual ~SearchHooks() = default;
  // Read for every word, so read through a flag the yields keep current:
  // false once the user has left the game.
  const bool* inGame = &kAlways;
  // The bar is redrawn whenever these differ (the one-second timer counts).
  const std::int32_t* ticks = &kNoTicks;
  std::int32_t* ticksShown = &noTicksShown_;

  // The scan stops because the user left.
  virtual void Stopped() {}
  // Every 100 words: the event loop and a kept leave request.
  virtual void Yield() {}
  // After each placement that was not painted.
  virtual void AfterPlacement() {}
  // After `count` of them in a row, as many calls of AfterPlacement.
  virtual void AfterPlacements(int count) {
    for (int k = 0; k < count; ++k) AfterPlacement();
  }
  virtual void DrawBar(std::int64_t /*fileSize*/, std::int64_t /*position*/) {}
  // Painted mode: a cell or the move's extent of the search's desk changed,
  // and the desk is to be repainted with a yield.
  virtual void ShowCell(int /*index*/, const Cell& /*cell*/) {}
  virtual void ShowExtent(const DeskState& /*desk*/) {}
  virtual void Repaint() {}

 private:
  static constexpr bool kAlways = true;
  static constexpr std::int32_t kNoTicks = 0;
  std::int32_t noTicksShown_ = 0;
};

// The search's own desk and what it found; built by SearchMove.
struct SearchRun : Position, SearchSettings {
  SearchRun(const Position& position, const SearchSettings& settings, SearchHooks& hooks)
      : Position(position), SearchSettings(settings), hooks(hooks) {}

  // Only DeskMatrix[16][y] (row y) and DeskMatrix[x][16] (column x) carry
  // meaning: 1 when that line holds a letter and an empty cell.
  std::array<std::array<int, 17>, 17> DeskMatrix{};
  SearchHooks& hooks;
  TacticKeys bestKeys;
  std::optional<Move> best;
};

}  // namespace zarvek

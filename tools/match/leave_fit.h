// Fitting leave values from self-play. Each sample is a leave (the tiles a
// player kept at the end of a turn, the hand then refilled to seven) and the
// points of that player's next turn. A least-squares fit of those points on
// an intercept (the next turn's points after an empty leave), one value per
// tile and one per pair of tiles (a duplicate is the pair of a letter with
// itself; "EEE" holds the pair "EE" three times) gives what each tile and
// pair adds, as the leave table reads them. Pairs seen rarely are held
// towards 0 by a ridge penalty, so noise does not become a value.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zarvek::match {

struct LeaveSample {
  std::string leave;  // letters and '*', any order
  double points = 0;  // of the next turn
};

struct LeaveFitSettings {
  double singleRidge = 10;  // penalty on each tile's value, in samples
  double pairRidge = 30;    // on each pair's
  int pairMinCount = 50;    // pairs seen less often are left out
};

struct LeaveValues {
  double intercept = 0;                 // points of a next turn from a fresh hand
  std::map<std::string, double> tiles;  // one tile or a sorted pair -> its value
  std::map<std::string, long> seen;     // how often each appeared
};

// `tiles` are every tile of the language (its letters and '*').
LeaveValues FitLeaves(const std::vector<LeaveSample>& samples, std::string_view tiles,
                      const LeaveFitSettings& settings = {});

// The value of a leave by the fitted values: its tiles and its pairs.
double LeaveValueOf(const LeaveValues& values, std::string_view leave);

}  // namespace zarvek::match

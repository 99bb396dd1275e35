// Fitting leave values: known values are found again from their samples,
// and a leave's value counts its tiles and pairs as the leave table does.
#include "leave_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace zarvek::match {
namespace {

// The next turn scores 50, less 3 for each A kept, plus 2 for each B and 5
// for a star; a second A costs 4 more, and A with B adds 1.
double Truth(const std::string& leave) {
  double points = 50;
  int a = 0;
  int b = 0;
  for (const char c : leave) {
    points += c == 'A' ? -3 : c == 'B' ? 2 : 5;
    a += c == 'A' ? 1 : 0;
    b += c == 'B' ? 1 : 0;
  }
  return points - 4 * (a * (a - 1) / 2.0) + 1 * a * b;
}

TEST(LeaveFit, FindsKnownTileAndPairValues) {
  std::vector<LeaveSample> samples;
  for (int k = 0; k < 400; ++k) {
    for (const char* leave : {"", "A", "B", "*", "AA", "AB", "A*", "B*", "AAB", "AAA", "*B"}) {
      samples.push_back({leave, Truth(leave)});
    }
  }
  LeaveFitSettings light;  // little penalty: the values themselves, not their shrinking
  light.singleRidge = light.pairRidge = 0.1;
  const LeaveValues v = FitLeaves(samples, "*AB", light);
  EXPECT_NEAR(v.intercept, 50, 0.2);
  EXPECT_NEAR(v.tiles.at("A"), -3, 0.2);
  EXPECT_NEAR(v.tiles.at("B"), 2, 0.2);
  EXPECT_NEAR(v.tiles.at("*"), 5, 0.2);
  EXPECT_NEAR(v.tiles.at("AA"), -4, 0.2);
  EXPECT_NEAR(v.tiles.at("AB"), 1, 0.2);
  EXPECT_NEAR(v.tiles.at("*A"), 0, 0.2);
  EXPECT_EQ(v.tiles.count("**"), 0u);  // never seen: left out
  EXPECT_EQ(v.seen.at("AA"), 1200);    // AA, AAB and AAA
  // Three A: three times the A and three times the pair AA.
  EXPECT_NEAR(LeaveValueOf(v, "AAA"), Truth("AAA") - 50, 0.5);
  EXPECT_NEAR(LeaveValueOf(v, "BA*"), Truth("AB*") - 50, 0.5);
}

}  // namespace
}  // namespace zarvek::match

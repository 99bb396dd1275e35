/*
 * Turns self-play samples into tile and pair values by building the normal equations of a ridge
 * regression and solving them directly. FitLeaves adds the products of each sample's features into
 * one matrix and right side, puts the penalties on the diagonal, solves, and stores the results
 * under their letters. LeaveValueOf looks those keys up again with the letters sorted, so `tiles`
 * must come in ascending unsigned byte order, or pairs would be missed and read as 0.
 */
#include "leave_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zarvek::match {

namespace {

// The features of the fit: 0 the intercept, then each tile, then each pair
// of tiles i <= j.
class Features {
 public:
  explicit Features(std::string_view tiles) : tiles_(tiles) {
    index_.fill(-1);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      index_[static_cast<unsigned char>(tiles[i])] = static_cast<int>(i);
    }
  }
  int Count() const { return 1 + N() + N() * (N() + 1) / 2; }
  int N() const { return static_cast<int>(tiles_.size()); }
  int Tile(char c) const { return index_[static_cast<unsigned char>(c)]; }
  int Single(int i) const { return 1 + i; }
  // Pairs are numbered row by row, row i starting at (i, i) with N - i entries. With N = 3 they
  // take 4 to 9: (0, 0) is 4, (1, 1) is 7, (2, 2) is 9. Swapped arguments would give another
  // pair's number.
  int Pair(int i, int j) const {  // i <= j
    return 1 + N() + i * N() - i * (i - 1) / 2 + (j - i);
  }
  bool IsPair(int f) const { return f > N(); }
  // Needs f >= 1, as the intercept has no letter.
  std::string Name(int f) const {
    if (!IsPair(f)) return std::string(1, tiles_[static_cast<std::size_t>(f - 1)]);
    for (int i = 0; i < N(); ++i) {
      for (int j = i; j < N(); ++j) {
        if (Pair(i, j) == f) {
          return std::string{tiles_[static_cast<std::size_t>(i)],
                             tiles_[static_cast<std::size_t>(j)]};
        }
      }
    }
    return "";
  }
  // The features of a leave with their counts (tiles outside the language
  // are dropped).
  std::vector<std::pair<int, double>> Of(std::string_view leave) const {
    std::vector<int> counts(static_cast<std::size_t>(N()), 0);
    for (const char c : leave) {
      if (Tile(c) >= 0) ++counts[static_cast<std::size_t>(Tile(c))];
    }
    std::vector<std::pair<int, double>> out = {{0, 1.0}};
    for (int i = 0; i < N(); ++i) {
      const int ci = counts[static_cast<std::size_t>(i)];
      if (ci == 0) continue;
      out.emplace_back(Single(i), ci);
      // Four equal tiles make 4 * 3 / 2 = 6 pairs, the same number LeaveValueOf meets by walking
      // positions i < j.
      if (ci >= 2) out.emplace_back(Pair(i, i), ci * (ci - 1) / 2.0);
      for (int j = i + 1; j < N(); ++j) {
        const int cj = counts[static_cast<std::size_t>(j)];
        if (cj > 0) out.emplace_back(Pair(i, j), ci * cj);
      }
    }
    return out;
  }

 private:
  std::string tiles_;
  std::array<int, 256> index_{};
};

// Solves the symmetric positive definite system a x = b in place (Cholesky).
std::vector<double> Solve(std::vector<double> a, std::vector<double> b, int n) {
  auto at = [&](int r, int c) -> double& { return a[static_cast<std::size_t>(r * n + c)]; };
  for (int j = 0; j < n; ++j) {
    double d = at(j, j);
    for (int k = 0; k < j; ++k) d -= at(j, k) * at(j, k);
    // The floor keeps the root and the divisions by it defined when a pivot is 0 or slightly
    // negative. With no samples the unpenalised intercept is such a pivot, and it comes out as 0.
    at(j, j) = std::sqrt(std::max(d, 1e-12));
    for (int i = j + 1; i < n; ++i) {
      double s = at(i, j);
      for (int k = 0; k < j; ++k) s -= at(i, k) * at(j, k);
      at(i, j) = s / at(j, j);
    }
  }
  for (int i = 0; i < n; ++i) {  // L y = b
    for (int k = 0; k < i; ++k)
      b[static_cast<std::size_t>(i)] -= at(i, k) * b[static_cast<std::size_t>(k)];
    b[static_cast<std::size_t>(i)] /= at(i, i);
  }
  // Runs upwards because each row needs the solved values below it; L' is the lower triangle read
  // with its indices swapped.
  for (int i = n - 1; i >= 0; --i) {  // L' x = y
    for (int k = i + 1; k < n; ++k)
      b[static_cast<std::size_t>(i)] -= at(k, i) * b[static_cast<std::size_t>(k)];
    b[static_cast<std::size_t>(i)] /= at(i, i);
  }
  return b;
}

}  // namespace

LeaveValues FitLeaves(const std::vector<LeaveSample>& samples, std::string_view tiles,
                      const LeaveFitSettings& settings) {
  const Features features(tiles);
  const int n = features.Count();
  std::vector<double> normal(static_cast<std::size_t>(n * n), 0.0);
  std::vector<double> right(static_cast<std::size_t>(n), 0.0);
  std::vector<long> seen(static_cast<std::size_t>(n), 0);
  for (const LeaveSample& s : samples) {
    const auto f = features.Of(s.leave);
    for (const auto& [i, xi] : f) {
      right[static_cast<std::size_t>(i)] += xi * s.points;
      // Counts leaves, not tiles: three E in one leave add 1 here, though the sums use 3.
      ++seen[static_cast<std::size_t>(i)];
      for (const auto& [j, xj] : f) normal[static_cast<std::size_t>(i * n + j)] += xi * xj;
    }
  }
  // Starts at 1 so that the intercept is not pulled towards 0. Taken alone, a tile held once in
  // each of 10 samples keeps half its value under a ridge of 10: sum / (10 + 10).
  for (int f = 1; f < n; ++f) {
    normal[static_cast<std::size_t>(f * n + f)] +=
        features.IsPair(f) ? settings.pairRidge : settings.singleRidge;
  }
  const std::vector<double> x = Solve(std::move(normal), std::move(right), n);
  LeaveValues values;
  values.intercept = x[0];
  for (int f = 1; f < n; ++f) {
    const long count = seen[static_cast<std::size_t>(f)];
    // A rare pair still took part in the solve, so the other values were fitted beside it; dropped
    // here, it reads as 0.
    if (features.IsPair(f) && count < settings.pairMinCount) continue;
    const std::string name = features.Name(f);
    values.tiles[name] = x[static_cast<std::size_t>(f)];
    values.seen[name] = count;
  }
  return values;
}

double LeaveValueOf(const LeaveValues& values, std::string_view leave) {
  auto value = [&](std::string key) {
    std::sort(key.begin(), key.end(), [](char a, char b) {
      return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
    });
    const auto it = values.tiles.find(key);
    return it == values.tiles.end() ? 0.0 : it->second;
  };
  // The intercept is not added, so an empty leave is worth 0.
  double total = 0;
  for (std::size_t i = 0; i < leave.size(); ++i) {
    total += value(std::string(1, leave[i]));
    for (std::size_t j = i + 1; j < leave.size(); ++j)
      total += value(std::string{leave[i], leave[j]});
  }
  return total;
}

}  // namespace zarvek::match

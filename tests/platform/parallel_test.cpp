// The stable sort on several threads against std::stable_sort: many ties
// (so that stability shows), lengths that split into uneven runs, an odd
// number of runs, and lengths too short to split.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "platform/parallel.h"

using namespace zelkor;

TEST(ParallelStableSort, OrdersAsStdStableSortDoesKeepingTiesInPlace) {
  std::mt19937 rng(41);
  // (key, place): sorted by key alone, so equal keys must keep their places' order.
  using Item = std::pair<int, int>;
  auto byKey = [](const Item& a, const Item& b) { return a.first < b.first; };
  for (size_t n : {size_t(0), size_t(1), size_t(4095), size_t(4097), size_t(30011), size_t(100000)}) {
    for (unsigned threads : {1u, 3u, 7u, 8u}) {
      SCOPED_TRACE(std::to_string(n) + " items on " + std::to_string(threads) + " threads");
      std::vector<Item> v(n);
      for (size_t i = 0; i < n; ++i) v[i] = {int(rng() % 50), int(i)};
      std::vector<Item> want = v;
      std::stable_sort(want.begin(), want.end(), byKey);
      parallelStableSort(v, threads, byKey);
      EXPECT_TRUE(v == want);
    }
  }
}

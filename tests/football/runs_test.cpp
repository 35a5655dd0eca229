// Current and longest runs of an event, newest game first.

#include <gtest/gtest.h>

#include <string>

#include "football/runs.h"

namespace zelkor::football {
namespace {

TEST(Runs, CurrentAndLongest) {
  struct Case {
    const char* games;  // newest first, "W" the event holds
    int current, longest;
  };
  for (const Case& c : {Case{"WWLWWW", 2, 3}, Case{"LWWW", 0, 3}, Case{"WWWW", 4, 4}, Case{"", 0, 0},
                        Case{"LLL", 0, 0}, Case{"WLW", 1, 1}}) {
    SCOPED_TRACE(c.games);
    const std::string g = c.games;
    const RunLengths r = eventRuns(int(g.size()), [&](int i) { return g[size_t(i)] == 'W'; });
    EXPECT_EQ(r.current, c.current);
    EXPECT_EQ(r.longest, c.longest);
  }
}

}  // namespace
}  // namespace zelkor::football

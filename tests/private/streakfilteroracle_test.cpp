// The streak exports over the small generated folder of 1 March 2024,
// both condition sets ("My filters" and `frmrelvat`'s, `frmexample03`'s): for two
// date ranges (a played month of every league; the days around the
// folder's day under My leagues, coming games among them) and three sets
// of the thirteen spinners, the games the engine keeps equal those of the
// written steps' per-game scans with the played-only rule
// (tests/private/streakfilter_oracle.py, over python3-dbfread).

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "platform/text.h"
#include "private/datedgames.h"
#include "private/leaguescope.h"
#include "private/streakfilter.h"
#include "support/demotemplate.h"
#include "support/fakes.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens {
namespace {

// The day given here is the one the test's FixedClock also returns, so the generated data and the
// program agree on what today is.
const Path& folder() {
  demodata::Options d;
  d.today = Date::fromYmd(2024, 3, 1);
  d.pictures = false;
  return zelkor::testing::smallDemoTemplate(d);
}

// Both days of a range go to datedGames, which takes them inclusively; `league` is the selector
// that LeagueScope::of resolves against the program state.
struct Range {
  Date first, last;
  std::string league;
};

// Each case runs through the engine and is written as one line of cases.txt; the script then
// answers all the lines in a single run, and the two result lists are compared by position.
TEST(StreakFilterOracle, TheEngineKeepsWhatThePerGameScansKeep) {
  std::unique_ptr<Files> files = makeRealFiles();
  zelkor::testing::FixedClock clock{Date::fromYmd(2024, 3, 1)};
  zelkor::testing::ScriptedPrompter prompter;
  zelkor::testing::RecordingProgress progress;
  Services s;
  s.files = files.get();
  s.clock = &clock;
  s.prompter = &prompter;
  s.progress = &progress;
  Context ctx(Folders::under(folder()), s);
  registerCoreLayouts(ctx.layouts());
  OpenOptions readOnly;
  readOnly.readOnly = true;
  for (auto [n, name] : {std::pair{slot::meciuri, "meciuri"}, {slot::campionate, "campionate"}})
    ctx.tables().open(n, name, false, readOnly);
  const Table& m = ctx.tables().at(slot::meciuri);
  // My leagues 1: England's first two leagues and Sweden's first flagged,
  // the others listed unflagged but the last ten, which the list leaves out.
  const Table& l = ctx.tables().at(slot::campionate);
  const LeagueFields lf(l);
  std::string myLeagues;
  int listed = 0;
  // The counter also advances on rows that are skipped, so with 30 leagues rows 1 to 20 get an
  // entry and the last ten get none.
  l.forEach([&](int r) {
    const std::string cod = l.str(lf.cod, r);
    if (listed++ >= l.count() - 10) return;
    const bool flagged = cod == "0101" || cod == "0102" || cod == "1601";
    // An entry is the league code with its third character replaced by the flag: "0101" becomes
    // "01T1", while an unflagged "0201" stays "0201".
    myLeagues += cod.substr(0, 2) + (flagged ? "T" : "0") + cod.substr(3, 1);
  });
  // Must be set before the loop below, where LeagueScope::of takes this state.
  ctx.state().lists.vpmyleagues[0] = myLeagues;

  const Range ranges[] = {{Date::fromYmd(2024, 2, 1), Date::fromYmd(2024, 2, 29), "9999"},
                          {Date::fromYmd(2024, 2, 20), Date::fromYmd(2024, 3, 10), "1111"}};
  // Spinners not assigned here or in `longer` keep their start values.
  MyFiltersSettings loose;
  loose.home1goals = 1;
  loose.home2games1 = 1;
  loose.away1goals = 1;
  loose.away2goals = 1;
  loose.away3games1 = 1;
  loose.away4games1 = 1;
  MyFiltersSettings longer;
  longer.home1goals = 5;
  longer.home1games = 5;
  longer.home2games1 = 2;
  longer.home2games2 = 5;
  longer.home3games = 5;
  longer.away1goals = 3;
  longer.away1games = 5;
  longer.away2goals = 1;
  longer.away3games2 = 4;
  longer.away4games1 = 1;
  longer.away4games2 = 6;
  longer.away5games = 2;
  const MyFiltersSettings sets[] = {MyFiltersSettings{}, loose, longer};

  zelkor::testing::TempDir dir("zk-streak-oracle");
  std::ofstream cases((dir.path() / "cases.txt").string());
  football::MatchIndex index;
  std::vector<std::vector<std::string>> ours;
  size_t tested = 0;
  for (const bool example : {false, true}) {
    for (const Range& r : ranges)
      for (const MyFiltersSettings& st : sets) {
        const std::vector<int> games =
            datedGames(index, m, r.first, r.last, LeagueScope::of(r.league, ctx.state()));
        // The games depend only on the range, so each range is added six times (two condition sets
        // by three spinner sets): 167 games over both ranges already give 1002.
        tested += games.size();
        const std::vector<StreakCondition> conditions =
            example ? exampleStreakConditions(st) : myFiltersConditions(st);
        const std::vector<int> kept = filterGames(index, m, games, conditions, progress);
        std::vector<std::string> codes;
        for (int g : kept) codes.emplace_back(text::trim(m.raw(m.field("codmeci"), g)));
        ours.push_back(codes);
        cases << (example ? "example " : "standard ") << r.first.toIso() << ' ' << r.last.toIso() << ' '
              << r.league << ' ' << myLeagues;
        // The script gets these values without names, so their order here is part of the line
        // format.
        for (int v : {st.home1goals, st.home1games, st.home2games1, st.home2games2, st.home3games, st.away1goals,
                      st.away1games, st.away2goals, st.away3games1, st.away3games2, st.away4games1, st.away4games2,
                      st.away5games})
          cases << ' ' << v;
        cases << '\n';
      }
  }
  // Writes out the buffered tail before the script opens the file; the stream itself lives until
  // the end of the test.
  cases.close();
  EXPECT_GT(tested, 1000u);

  int status = 0;
  // Standard error is merged into the output so that a Python traceback shows in the failure
  // message.
  const std::string out = zelkor::testing::runOutput("/usr/bin/python3 " ZK_TEST_SOURCE_DIR
                                                     "/tests/private/streakfilter_oracle.py " +
                                                         folder().string() + " " + (dir.path() / "cases.txt").string() +
                                                         " 2>&1",
                                                     &status);
  ASSERT_EQ(status, 0) << out;
  std::vector<std::vector<std::string>> theirs;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    // A header opens a list even if no code follows, so a case that keeps nothing still holds its
    // position; lines before the first header are dropped.
    if (line.rfind("case ", 0) == 0) theirs.emplace_back();
    else if (!theirs.empty()) theirs.back().push_back(line);
  }
  // Fatal, because the loop indexes `theirs` by the size of `ours`.
  ASSERT_EQ(theirs.size(), ours.size());
  size_t keptAny = 0;
  for (size_t k = 0; k < ours.size(); ++k) {
    SCOPED_TRACE("case " + std::to_string(k + 1));
    // Compares order as well as content: the same codes in another sequence fail.
    EXPECT_EQ(ours[k], theirs[k]);
    keptAny += ours[k].empty() ? 0 : 1;
  }
  // Two empty lists agree trivially, so at least 8 of the 12 cases must keep a game.
  EXPECT_GE(keptAny, 8u);
}

}  // namespace
}  // namespace zelkor::privatescreens

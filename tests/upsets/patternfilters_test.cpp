// The pattern filters: the score rules, the scope of a run, the count line
// and its messages, the two filters that look at the teams' earlier
// matches (8 and 11) with their question and their Esc.

#include <gtest/gtest.h>

#include "data/gamelists.h"
#include "support/gamesfixture.h"
#include "upsets/patternfilters.h"

namespace zelkor::upsets {
namespace {

using testing::Fixture;
using testing::Game;

// Records what a run does to the page.
class RecordingView : public FilterView {
 public:
  void openWait() override { calls.push_back("open"); }
  void closeWait() override { calls.push_back("close"); }
  void detachGrid() override { calls.push_back("detach"); }
  void attachGrid() override { calls.push_back("attach"); }
  void setLists(const FilterLists& l) override { lists.push_back(l); }
  void setCount(const std::string& line) override { counts.push_back(line); }
  std::vector<std::string> calls, counts;
  std::vector<FilterLists> lists;
};

// A goal string with a goal in each of `minutes`.
std::string goals(std::initializer_list<int> minutes) {
  std::string s(90, '0');
  for (int m : minutes) s[size_t(m - 1)] = s[size_t(m - 1)] == '1' ? 'D' : '1';
  return s;
}

class PatternFilters : public ::testing::Test {
 protected:
  PatternFilters() {
    fx.league("0101");
    fx.league("0102", "England", "Championship");
    fx.league("1401", "Norway", "Eliteserien");
  }
  FilterOutcome run(int number, int league = 1, int season = 1, int minute = 60, int share = 80) {
    FilterOptions o;
    char name[8];
    std::snprintf(name, sizeof name, "%03d", number);
    o.filterName = std::string(name) + " A filter";
    o.leaguePosition = league;
    o.seasonPosition = season;
    o.minute = minute;
    o.share = share;
    view = RecordingView();
    return runPatternFilter(fx.ctx(), o, view, fx.teams);
  }
  int score(const std::string& ht, const std::string& ft, std::string league = "0101", std::string season = "25") {
    Game g;
    g.league = league, g.season = season;
    g.ht1 = ht[0] - '0', g.ht2 = ht[2] - '0', g.ft1 = ft[0] - '0', g.ft2 = ft[2] - '0';
    return fx.game(g);
  }
  Fixture fx;
  RecordingView view;
};

TEST_F(PatternFilters, ScoreRules) {
  struct Case {
    const char* ht;
    const char* ft;
    const char* passes;  // the filters 1-7 and 9 it meets
  } cases[] = {
      {"0-0", "0-0", ""},       {"1-0", "1-1", "1 9"},   {"0-1", "2-1", "1 2"},   {"1-0", "1-2", "1 2"},
      {"0-0", "1-1", "3"},      {"0-0", "2-1", "3 4"},   {"2-0", "2-3", "1 2 5"}, {"0-2", "3-2", "1 2 5"},
      {"1-1", "1-1", "1 6"},    {"2-0", "2-0", "1 6"},   {"2-0", "2-1", "1"},     {"0-1", "0-2", "1 7"},
      {"0-2", "0-2", "1 6"},    {"0-1", "0-1", ""},      {"1-0", "1-0", ""},      {"2-1", "2-2", "1 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ht) + " " + c.ft);
    std::string got;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9})
      if (scoreRule(n, c.ht[0] - '0', c.ht[2] - '0', c.ft[0] - '0', c.ft[2] - '0'))
        got += (got.empty() ? "" : " ") + std::to_string(n);
    EXPECT_EQ(got, c.passes);
  }
}

TEST_F(PatternFilters, ARunListsInRecordOrderWithinItsScope) {
  score("1-0", "2-1");                  // 1
  score("0-0", "0-0");                  // 2
  score("1-1", "2-2", "0102");          // 3
  score("1-0", "1-1", "0101", "24");    // 4
  Game coming;
  coming.state = "S";
  fx.game(coming);                      // 5: no goals, never listed
  const FilterOutcome all = run(1);
  EXPECT_EQ(fx.codes(slot::filtersgrid),
            (std::vector<std::string>{"0101000001", "0102000003", "0101000004"}));
  EXPECT_EQ(all.possible, 4);
  EXPECT_EQ(all.found, 3);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"open", "detach", "attach", "close"}));
  ASSERT_EQ(view.lists.size(), 1u);
  EXPECT_TRUE(view.lists[0].leagueEnabled);
  EXPECT_EQ(view.lists[0].seasonPosition, 1);
  EXPECT_TRUE(view.lists[0].seasonEnabled);

  const FilterOutcome one = run(1, 2, 2);  // England - Premier, its current season
  EXPECT_EQ(fx.codes(slot::filtersgrid), std::vector<std::string>{"0101000001"});
  EXPECT_EQ(one.possible, 2);
  EXPECT_EQ(one.countLine,
            "Total no of played games found:      1 out of       2 possible games,  50.00%  (scheduled games are not "
            "counted)");
  run(9);
  EXPECT_FALSE(view.lists[0].seasonEnabled);
}

TEST_F(PatternFilters, TheCurrentSeasonOfEachLeague) {
  score("1-0", "2-1", "0101", "25");
  score("1-0", "2-1", "0101", "24");
  score("1-0", "2-1", "1401", "25");
  score("1-0", "2-1", "1401", "24");
  // All leagues with the current season: each league's own current
  // season (both "25" in this release).
  const FilterOutcome all = run(1, 1, 2);
  EXPECT_EQ(fx.codes(slot::filtersgrid), (std::vector<std::string>{"0101000001", "1401000003"}));
  EXPECT_EQ(all.possible, 2);
  // One calendar-year league: its season "25" for the list and the count.
  const FilterOutcome one = run(1, 4, 2);
  EXPECT_EQ(fx.codes(slot::filtersgrid), std::vector<std::string>{"1401000003"});
  EXPECT_EQ(one.possible, 1);
}

TEST_F(PatternFilters, CountLinesAndMessages) {
  EXPECT_EQ(filterCountLine(12, 380),
            "Total no of played games found:     12 out of     380 possible games,   3.16%  (scheduled games are not "
            "counted)");
  EXPECT_EQ(filterCountLine(0, 0),
            "Total no of played games found:      0 out of       0 possible games,   0.00%  (scheduled games are not "
            "counted)");
  score("0-0", "0-0");
  struct Case {
    int number;
    bool message;
    int possible;
  } cases[] = {{0, false, 0}, {10, true, 0}, {12, false, 0}, {3, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    fx.prompter.clear();
    const FilterOutcome o = run(c.number);
    EXPECT_EQ(o.rows, 0);
    EXPECT_EQ(o.possible, c.possible);
    EXPECT_EQ(view.counts, std::vector<std::string>{filterCountLine(0, c.possible)});
    EXPECT_EQ(fx.prompter.toldLines(),
              c.message ? std::vector<std::string>{"Info: Sorry, no data for your selection!"} : std::vector<std::string>{});
    EXPECT_EQ(view.lists.empty(), c.number != 3);
  }
  EXPECT_EQ(filterNumber("011 Late"), 11);
  EXPECT_EQ(filterNumber("Late home win"), 0);
  EXPECT_EQ(filterNumber("7"), 7);
}

class FirstHalves : public PatternFilters {
 protected:
  // A match of `home` against `away` on `date` with the half-time total.
  int match(const std::string& home, const std::string& away, const std::string& date, int htTotal,
            const std::string& state = "J") {
    Game g;
    g.home = home, g.away = away, g.date = date, g.state = state;
    g.ht1 = htTotal, g.ft1 = htTotal;
    return fx.game(g);
  }
};

TEST_F(FirstHalves, BothTeamsNeedThreeQuartersOfTheirEarlierMatches) {
  match("01001", "01003", "2024-08-01", 2);
  match("01002", "01004", "2024-08-01", 3);
  match("01001", "01002", "2024-08-08", 2);  // both 1 of 1 before: kept
  match("01003", "01004", "2024-08-08", 2);  // both 1 of 1 before: kept
  match("01005", "01001", "2024-08-15", 2);  // 01005 has no earlier match: gone
  match("01001", "01002", "2025-02-10", 0, "S");  // within today + 30, both all of theirs: kept
  match("01001", "01002", "2025-02-14", 0, "S");  // 15 Jan + 30 = 14 Feb: not before it
  const FilterOutcome o = run(8, 2, 2);
  EXPECT_EQ(fx.codes(slot::filtersgrid), (std::vector<std::string>{"0101000003", "0101000004", "0101000006"}));
  EXPECT_EQ(o.found, 2);  // the coming match is listed, not counted
  EXPECT_TRUE(fx.prompter.okCancelLines().empty());  // one league, current season: no question
}

TEST_F(FirstHalves, StrictlyBeforeTheDay) {
  match("01001", "01002", "2024-08-01", 2);
  match("01001", "01002", "2024-08-01", 2);  // the same day: its earlier match is none
  match("01001", "01002", "2024-08-02", 0);  // both 2 of 2 before
  match("01001", "01002", "2024-08-03", 1);  // both 2 of 3: 0.67
  run(8, 2, 2);
  EXPECT_EQ(fx.codes(slot::filtersgrid), std::vector<std::string>{"0101000003"});
}

TEST_F(FirstHalves, TheQuestionAndCancel) {
  match("01001", "01002", "2024-08-01", 2);
  match("01001", "01002", "2024-08-02", 2);
  fx.prompter.answers = {false};
  FilterOutcome o = run(8, 2, 1);  // all seasons
  EXPECT_EQ(o.end, FilterOutcome::End::Cancelled);
  EXPECT_EQ(fx.prompter.okCancelLines(),
            std::vector<std::string>{"Info: This options could take long time. Click OK to continue or Cancel to "
                                     "select a specific league and season"});
  EXPECT_EQ(fx.list(slot::filtersgrid).count(), 0);
  EXPECT_TRUE(view.counts.empty());  // the label keeps its text
  EXPECT_EQ(view.calls.back(), "close");
  fx.prompter.answers = {true};
  o = run(8, 1, 2);  // all leagues
  EXPECT_EQ(o.end, FilterOutcome::End::Done);
  EXPECT_EQ(fx.codes(slot::filtersgrid), std::vector<std::string>{"0101000002"});
}

class LateHomeWin : public PatternFilters {
 protected:
  // A home win `ft1`-`ft2` with the goals at the given minutes.
  int win(std::initializer_list<int> home, std::initializer_list<int> away, const std::string& date,
          const std::string& team = "01001", const std::string& season = "25") {
    Game g;
    g.home = team, g.date = date, g.season = season;
    g.ft1 = int(home.size()), g.ft2 = int(away.size());
    g.mgolh = goals(home), g.mgola = goals(away);
    return fx.game(g);
  }
};

TEST_F(LateHomeWin, MinuteGoalStringsAndShare) {
  win({70}, {}, "2024-08-01");             // 1: no earlier home match
  win({10}, {}, "2024-08-08");             // 2: a goal before 60
  win({61, 80}, {85}, "2024-08-15");       // 3: two earlier home games, both scored
  Game bad;                                // 4: strings that do not add up
  bad.ft1 = 2, bad.date = "2024-08-20", bad.mgolh = goals({75}), bad.mgola = goals({});
  fx.game(bad);
  Game lost;                               // 5: a home defeat, scoreless at home
  lost.ft2 = 1, lost.date = "2024-08-22", lost.mgolh = goals({}), lost.mgola = goals({88});
  fx.game(lost);
  win({89}, {}, "2024-08-29");             // 6: 4 of 5 earlier home games scored: 80%
  win({65}, {}, "2024-08-30", "01001", "24");  // 7: not the current season

  FilterOutcome o = run(11, 2, 2, 60, 80);
  EXPECT_EQ(fx.codes(slot::filtersgrid), (std::vector<std::string>{"0101000003", "0101000006"}));
  EXPECT_EQ(o.possible, 6);
  ASSERT_EQ(view.lists.size(), 1u);
  EXPECT_EQ(view.lists[0].seasonPosition, 2);
  EXPECT_FALSE(view.lists[0].seasonEnabled);

  run(11, 2, 1, 60, 0);  // share 0 keeps the first too; the season is the current one regardless
  EXPECT_EQ(fx.codes(slot::filtersgrid), (std::vector<std::string>{"0101000001", "0101000003", "0101000006"}));

  fx.prompter.clear();
  o = run(11, 2, 2, 90, 0);
  EXPECT_EQ(o.rows, 0);
  EXPECT_EQ(fx.prompter.toldLines(), std::vector<std::string>{"Info: Sorry, no data for your selection!"});
}

TEST_F(LateHomeWin, EscKeepsTheRowsTested) {
  for (int day = 1; day <= 6; ++day) win({70}, {}, "2024-08-0" + std::to_string(day));
  fx.progress.stopAt = 4;  // Esc before the fourth row
  const FilterOutcome o = run(11, 2, 2, 60, 0);
  EXPECT_EQ(o.end, FilterOutcome::End::Stopped);
  EXPECT_EQ(o.rows, 3);
  EXPECT_EQ(fx.codes(slot::filtersgrid).size(), 3u);
  EXPECT_EQ(o.countLine, filterCountLine(3, 6, true));
  EXPECT_TRUE(o.countLine.ends_with("(scheduled games are not counted) (stopped)"));
}

}  // namespace
}  // namespace zelkor::upsets

namespace zelkor::upsets {
namespace {

// Authors are whole trimmed names: one that begins another is an author of
// its own, and choosing it lists only its filters.
TEST(FilterCatalogue, AuthorsComparedWhole) {
  std::vector<CatalogueEntry> catalogue = {
      {"001 a", "Oskarin", ""}, {"002 b", "Oskar", ""}, {"003 c", "", ""}, {"004 d", "Oskarin", ""},
      {"005 e", "Tamsin", ""}};
  EXPECT_EQ(catalogueAuthors(catalogue), (std::vector<std::string>{"Oskarin", "Oskar", "Tamsin"}));
  EXPECT_EQ(filterNames(catalogue, "Oskar"), std::vector<std::string>{"002 b"});
  EXPECT_EQ(filterNames(catalogue, "Oskarin"), (std::vector<std::string>{"001 a", "004 d"}));
  EXPECT_EQ(filterNames(catalogue).size(), 5u);
  for (int i = 0; i < 120; ++i) catalogue.push_back({"006 f", "Author " + std::to_string(i), ""});
  EXPECT_EQ(catalogueAuthors(catalogue).size(), kMaxAuthors);

  // The table's texts come trimmed; a catalogue without records lists nothing.
  Table t("customfilters", customfiltersSchema());
  EXPECT_TRUE(readCatalogue(t).empty());
  const FilterCatalogueFields f(t);
  const int r = t.append();
  t.setStr(f.name, r, "  001 First  ");
  t.setStr(f.user, r, " Tamsin ");
  t.setStr(f.descriere, r, "  Goals.  ");
  const std::vector<CatalogueEntry> read = readCatalogue(t);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].name, "001 First");
  EXPECT_EQ(read[0].author, "Tamsin");
  EXPECT_EQ(read[0].description, "Goals.");
}

}  // namespace
}  // namespace zelkor::upsets

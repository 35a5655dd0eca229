// The form chart: each standings team's series of one measure over a
// period, right-aligned in the chart table, its form value, and what the
// chart draws of the selected series.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "data/coretables.h"
#include "fixture.h"
#include "tables/formchart.h"
#include "tables/subpagetables.h"
#include "tables/worktables.h"

namespace zelkor::tables::testing {
namespace {

class FormChart : public ::testing::Test, public Fixture {
 protected:
  FormChart() {
    registerSubPageLayouts(ctx().layouts());
    openSubPageTables(ctx().tables());
  }

  // A standings row (the chart reads the total block's name and code).
  void standing(const std::string& name, const std::string& code) {
    Table& st = ctx().tables().at(slot::clsgridtables);
    const StandingsFields f(st);
    const int r = st.append();
    st.setStr(f.echipa, r, name);
    st.setStr(f.codechipa, r, code);
  }

  // A played game of `team` on day `day` of the 2024/25 season (day 1 is
  // 1 August 2024), the team's rating after it `elo` and its corners
  // `corners`; `league` "9001" makes it a European cup game.
  int played(const std::string& team, int day, double elo, bool home = true, std::string league = "0101",
             std::string season = "25", double corners = 5) {
    Table& m = matches();
    const MatchFields f(m);
    const int r = m.append();
    m.setStr(f.codmeci, r, league + std::to_string(100000 + r));
    m.setStr(f.sezonul, r, season);
    m.setDate(f.datameci, r, Date::fromYmd(2024, 8, 1).addDays(day - 1));
    m.setStr(f.stare, r, "J");
    m.setStr(home ? f.codechipa1 : f.codechipa2, r, team);
    m.setStr(home ? f.codechipa2 : f.codechipa1, r, "01999");
    m.setNum(home ? f.elohomen : f.eloawayn, r, elo);
    m.setNum(home ? f.corh : f.cora, r, corners);
    return r;
  }

  FormChartOptions options(int period = 1) {
    FormChartOptions o;
    o.period = period;
    o.periodText = formChartPeriods(Release::of(25, 25, 1))[size_t(period - 1)].text;
    o.vptara = "01";
    o.release = Release::of(25, 25, 1);
    return o;
  }

  FormSeries run(const FormChartOptions& o) { return computeFormSeries(ctx(), o, teams_); }

  // The column of a position, row by row.
  std::vector<double> series(int position) {
    const Table& t = ctx().tables().at(slot::graficelo);
    const Field f = t.field(seriesColumn(position));
    std::vector<double> out;
    for (int r : t.rows()) out.push_back(t.num(f, r));
    return out;
  }
  int formOf(const FormSeries& s, int position) {
    for (const auto& e : s.forms)
      if (e.position == position) return e.form;
    return -9999;
  }

  football::TeamIndex teams_;
};

TEST_F(FormChart, FormValueIsMinusTheLeastSquaresSlope) {
  struct Case {
    std::array<double, 5> newestFirst;
    int form;
  } cases[] = {
      {{1550, 1540, 1530, 1520, 1510}, 10},
      {{1504, 1500, 1500, 1500, 1500}, 0},  // S = -0.8
      {{1500, 1510, 1520, 1530, 1540}, -10},
      {{7, 0, 3, 0, 5}, 0},
      {{12, 4, 4, 4, 4}, 1},  // S = -1.6, truncated toward zero
  };
  for (const Case& c : cases) EXPECT_EQ(formValue(c.newestFirst), c.form);
  // Against the slope of the least-squares line through (i, y_i).
  std::mt19937 rng(3);
  for (int k = 0; k < 200; ++k) {
    std::array<double, 5> y;
    for (double& v : y) v = 1300 + double(rng() % 500);
    double mx = 3, my = 0;
    for (double v : y) my += v / 5;
    double cov = 0, var = 0;
    for (int i = 0; i < 5; ++i) {
      cov += (i + 1 - mx) * (y[size_t(i)] - my);
      var += (i + 1 - mx) * (i + 1 - mx);
    }
    const double slope = cov / var;
    if (std::abs(slope - std::round(slope)) < 1e-9) continue;  // no truncation at an exact integer
    EXPECT_EQ(formValue(y), int(std::trunc(-slope))) << k;
  }
}

TEST_F(FormChart, SeriesAreRightAlignedToTheLongest) {
  standing("Alder", "01001");
  standing("Birch", "01002");
  for (int d = 1; d <= 38; ++d) played("01001", d * 7, 1500 + d);
  for (int d = 1; d <= 30; ++d) played("01002", d * 7, 1600 + d, d % 2 == 0);
  const FormSeries s = run(options(10));
  EXPECT_EQ(s.teams, 2);
  EXPECT_EQ(s.rows, 38);
  const std::vector<double> a = series(1), b = series(2);
  EXPECT_EQ(a.front(), 1501);
  EXPECT_EQ(a.back(), 1538);
  // The shorter series fills rows 9 to 38.
  EXPECT_EQ(std::count(b.begin(), b.begin() + 8, 0.0), 8);
  EXPECT_EQ(b[8], 1601);
  EXPECT_EQ(b.back(), 1630);
  // Both rose by one point a game: the slope is -1, the form 1.
  EXPECT_EQ(formOf(s, 1), 1);
  EXPECT_EQ(formOf(s, 2), 1);
  EXPECT_EQ(series(3), std::vector<double>(38, 0.0));
}

TEST_F(FormChart, SixGamesMakeASeriesAndTheLastNPeriodsCutBeforeTheCups) {
  standing("Five", "01001");
  standing("Six", "01002");
  standing("Cups", "01003");
  for (int d = 1; d <= 5; ++d) played("01001", d, 1500 + 10 * d);
  for (int d = 1; d <= 6; ++d) played("01002", d, 1500 + 10 * d);
  // Twelve games, the newest ten holding two cup games.
  for (int d = 1; d <= 12; ++d) played("01003", d, 1500 + d, true, d == 11 || d == 7 ? "9001" : "0101");
  struct Case {
    const char* name;
    int period;
    std::array<int, 3> games;  // the series lengths
  } cases[] = {
      {"all seasons: cup games dropped", 10, {0, 6, 10}},
      {"last 10 games: two of them cup games", 2, {0, 6, 8}},
      {"last 6 games: one cup game leaves five", 3, {0, 6, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FormSeries s = run(options(c.period));
    for (int p = 1; p <= 3; ++p) {
      const std::vector<double> v = series(p);
      EXPECT_EQ(int(std::count_if(v.begin(), v.end(), [](double x) { return x != 0; })), c.games[size_t(p - 1)]) << p;
    }
    EXPECT_EQ(formOf(s, 1), 0);  // five games: no form
    EXPECT_EQ(formOf(s, 2), 10);
  }
}

// A game without the measure stays in its row as 0; the form value reads
// the five newest games that have it, and none without five of them.
TEST_F(FormChart, TheFormReadsTheFiveNewestGamesThatHaveTheMeasure) {
  standing("Alder", "01001");
  standing("Birch", "01002");
  const double alder[] = {4, 5, 0, 6, 7, 0, 8};  // oldest first
  for (int d = 1; d <= 7; ++d) played("01001", d, 1500, true, "0101", "25", alder[d - 1]);
  const double birch[] = {3, 0, 0, 4, 0, 5, 9};
  for (int d = 1; d <= 7; ++d) played("01002", d, 1500, true, "0101", "25", birch[d - 1]);
  FormChartOptions o = options();
  o.measure = FormMeasure::Corners;
  const FormSeries s = run(o);
  EXPECT_EQ(series(1), (std::vector<double>{4, 5, 0, 6, 7, 0, 8}));
  EXPECT_EQ(formOf(s, 1), formValue({8, 7, 6, 5, 4}));
  EXPECT_EQ(formOf(s, 2), 0);  // four games with corners
  // Ordered by form, highest first.
  EXPECT_EQ(s.forms.front().position, 1);
}

TEST_F(FormChart, MoreThanNinetyEightTeams) {
  for (int n = 1; n <= 105; ++n) {
    char code[8];
    std::snprintf(code, sizeof code, "01%03d", n);
    standing("Team " + std::to_string(n), code);
    for (int d = 1; d <= 6; ++d) played(code, d, 1500 + n * d);
  }
  const std::vector<std::string> names = initFormChart(ctx());
  ASSERT_EQ(names.size(), 99u);
  EXPECT_EQ(names[98], "Team 99");
  const FormSeries s = run(options());
  EXPECT_EQ(s.teams, 105);
  ASSERT_EQ(s.forms.size(), 105u);
  // The steepest rise first: position 105 gets a form value, no series.
  EXPECT_EQ(s.forms.front().position, 105);
  EXPECT_EQ(s.forms.front().form, 105);
  EXPECT_EQ(series(98).back(), 1500 + 98 * 6);
  EXPECT_FALSE(ctx().tables().at(slot::graficelo).findField("e99"));
}

TEST_F(FormChart, PeriodsAndVenues) {
  standing("Alder", "01001");
  // Two games in each of seasons 20 to 25, home and away by turns.
  for (int season = 20; season <= 25; ++season)
    for (int k = 0; k < 4; ++k) played("01001", season * 40 + k, season * 10 + k, k % 2 == 0, "0101", std::to_string(season));
  auto length = [&](const FormChartOptions& o) {
    run(o);
    const std::vector<double> v = series(1);
    return int(std::count_if(v.begin(), v.end(), [](double x) { return x != 0; }));
  };
  EXPECT_EQ(length(options(1)), 0);    // four games of the current season: no series
  EXPECT_EQ(length(options(5)), 8);    // seasons 24 and 25
  EXPECT_EQ(length(options(9)), 24);   // seasons 20 to 25
  FormChartOptions named = options(14);  // "2019/2020 season"
  ASSERT_EQ(named.periodText, "2019/2020 season");
  EXPECT_EQ(length(named), 0);
  FormChartOptions between = options(kBetweenTwoSeasons);
  between.season1 = 2022;
  between.season2 = 2024;
  EXPECT_EQ(length(between), 12);
  between.venue = football::Venue::Home;
  EXPECT_EQ(length(between), 6);
  // A reversed range keeps no game: no rows at all.
  between.season1 = 2024;
  between.season2 = 2022;
  const FormSeries s = run(between);
  EXPECT_EQ(s.rows, 0);
  EXPECT_EQ(formOf(s, 1), 0);
}

TEST_F(FormChart, ThePeriodListFollowsTheRelease) {
  const auto items = formChartPeriods(Release::of(25, 25, 1));
  ASSERT_EQ(items.size(), 25u);
  for (int separator : {4, 11, 24}) EXPECT_TRUE(items[size_t(separator - 1)].separator);
  EXPECT_EQ(items[0].text, "Current season");
  EXPECT_EQ(items[9].text, "All seasons");
  EXPECT_EQ(items[11].text, "2021/2022 season");
  EXPECT_EQ(items[22].text, "2010/2011 season");
  EXPECT_EQ(items[24].text, "Between 2 seasons");
  EXPECT_EQ(formChartYears(Release::of(25, 25, 1)).last, 2023);
  EXPECT_EQ(formChartPeriods(Release::of(27, 27, 1))[11].text, "2023/2024 season");
  EXPECT_EQ(formChartYears(Release::of(27, 27, 1)).last, 2025);
}

TEST_F(FormChart, NoStandingsTellsAndKeepsTheEmptyRows) {
  const FormSeries s = run(options());
  EXPECT_TRUE(s.noTeams);
  EXPECT_EQ(s.teams, 0);
  EXPECT_EQ(s.rows, 1000);
  EXPECT_EQ(prompter.toldLines(), std::vector<std::string>{"Info.: There are not teams for this league and season yet"});
}

TEST_F(FormChart, WhatTheChartDraws) {
  Table t("graficelo", graficeloSchema());
  auto fill = [&](int position, std::vector<double> values) {
    while (t.count() < int(values.size())) t.append();
    for (size_t i = 0; i < values.size(); ++i) t.setNum(t.field(seriesColumn(position)), int(i) + 1, values[i]);
  };
  fill(3, {0, 1432, 1550});
  fill(12, {1600, 1687, 0});
  fill(5, {2900, 2950, 2990});  // not selected: not read
  std::array<bool, 99> flags{};
  flags[2] = flags[11] = true;
  flags[98] = true;  // position 99 has no series
  const auto& colours = ctx().state().tables.vpcolorelo;
  ChartPlan p = formChartPlan(t, flags, FormMeasure::Elo, colours);
  EXPECT_EQ(p.columns, "e03,e12");
  EXPECT_EQ(p.colours, "Blue,Green");
  EXPECT_EQ(p.minimum, 1400);
  EXPECT_EQ(p.maximum, 1700);
  fill(12, {1600, 1700, 0});
  EXPECT_EQ(formChartPlan(t, flags, FormMeasure::Elo, colours).maximum, 1800);
  // Shots: ten above the highest.
  Table shots("graficelo", graficeloSchema());
  shots.append();
  shots.append();
  shots.setNum(shots.field("e01"), 1, 24);
  shots.setNum(shots.field("e01"), 2, 3);
  std::array<bool, 99> first{};
  first[0] = true;
  p = formChartPlan(shots, first, FormMeasure::Shots, colours);
  EXPECT_EQ(p.minimum, 0);
  EXPECT_EQ(p.maximum, 34);
  EXPECT_EQ(p.colours, "Red");
  // No value above 0: the axis starts at 0; no team selected: no line.
  std::array<bool, 99> none{};
  p = formChartPlan(shots, none, FormMeasure::Elo, colours);
  EXPECT_EQ(p.columns, "");
  EXPECT_EQ(p.minimum, 0);
  EXPECT_EQ(p.maximum, 100);
  EXPECT_FALSE(p.noData);
  EXPECT_TRUE(formChartPlan(Table("graficelo", graficeloSchema()), first, FormMeasure::Elo, colours).noData);
}

}  // namespace
}  // namespace zelkor::tables::testing

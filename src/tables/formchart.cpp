/*
 * Turns the standings and the played games into a line of values and a trend figure per team, and
 * then into the description of a chart. computeFormSeries walks the teams in standings order, lets
 * PeriodRule pick their games and fills the chart table; formChartPlan reads that table back, so
 * it has to run afterwards. initFormChart empties the same table and clears the selection flags,
 * so a series computed before it is lost. The form values reach the program state only through
 * FormSeries::applyTo.
 */
#include "tables/formchart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/codes.h"
#include "data/coretables.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "tables/subpagetables.h"
#include "tables/worktables.h"

namespace zelkor::tables {

namespace {

using football::Side;

// Season 24 gives "2023/2024 season". PeriodRule cuts the two digits at offset 7 back out of this
// text, so the layout of the label and that offset must change together.
std::string seasonLabel(int season) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d/%04d season", 1999 + season, 2000 + season);
  return buf;
}

// The fields of a measure, home and away.
std::pair<std::string_view, std::string_view> measureFields(FormMeasure m) {
  switch (m) {
    case FormMeasure::Elo: return {"elohomen", "eloawayn"};
    case FormMeasure::Shots: return {"suth", "suta"};
    case FormMeasure::ShotsOnTarget: return {"sutht", "sutat"};
    case FormMeasure::Corners: return {"corh", "cora"};
    case FormMeasure::Possession: return {"ballph", "ballpa"};
  }
  return {"elohomen", "eloawayn"};
}

// Which of a team's games the period keeps, by their season.
class PeriodRule {
 public:
  explicit PeriodRule(const FormChartOptions& o)
      : p_(o.period),
        current_(currentSeasonOf(o.release, o.vptara)),
        n_(currentSeasonNrOf(o.release, o.vptara)),
        calendar_(codes::isCalendarYearLeague(o.vptara)) {
    // Offset 7 holds the last two digits of the second year: "2023/2024 season" gives 24. The
    // length test keeps substr from throwing on a shorter text, and named_ then stays -1.
    if (p_ >= 12 && p_ <= 23 && o.periodText.size() >= 9) named_ = codes::value(o.periodText.substr(7, 2));
    // A calendar-year league counts the season one lower than the label's second year, so 24
    // becomes 23. The test for a positive number leaves the unset -1 alone.
    if (calendar_ && named_ > 0) --named_;
    first_ = o.season1 - 2000;
    last_ = o.season2 - 2000;
  }
  // The newest games that "Last 10 games" and "Last 6 games" look at; 0
  // for the other periods.
  size_t newest() const { return p_ == 2 ? 10 : p_ == 3 ? 6 : 0; }
  bool keeps(std::string_view season) const {
    const int s = codes::value(season);
    if (p_ == 1) return season == current_;
    if (p_ == 2 || p_ == 3 || p_ == 10) return true;
    // Item 5 is "Last 2 seasons", so p_ - 4 is the number of seasons to go back from the current
    // one. With n_ 24 and item 6, seasons 22, 23 and 24 stay.
    if (p_ >= 5 && p_ <= 9) return s >= n_ - (p_ - 4);
    if (p_ >= 12 && p_ <= 23) return s == named_;
    if (p_ == kBetweenTwoSeasons) return s >= first_ && s <= last_;
    return false;  // a separator line
  }

 private:
  int p_;
  std::string current_;
  int n_;
  bool calendar_;
  int named_ = -1;
  int first_ = 0, last_ = -1;
};

}  // namespace

std::vector<PeriodItem> formChartPeriods(const Release& r) {
  // The order of this list is a contract: PeriodRule tests the item numbers, counted from 1 with
  // the separators included. An item added or moved here shifts the meaning of those after it.
  const int c = r.vpsezoncurentnr;
  std::vector<PeriodItem> items = {{"Current season"}, {"Last 10 games"}, {"Last 6 games"}, {"", true}};
  for (int k = 2; k <= 6; ++k) items.push_back({"Last " + std::to_string(k) + " seasons"});
  items.push_back({"All seasons"});
  items.push_back({"", true});
  for (int s = c - 3; s >= c - 14; --s) items.push_back({seasonLabel(s)});
  items.push_back({"", true});
  items.push_back({"Between 2 seasons"});
  return items;
}

// The max keeps the range from ending before it starts when the release has a low season number.
YearRange formChartYears(const Release& r) { return {2005, std::max(2005, 2000 + r.vpsezoncurentnr - 2)}; }

std::vector<std::string> initFormChart(Context& ctx) {
  const Table& st = ctx.tables().at(slot::clsgridtables);
  const StandingsFields f(st);
  // The list has its full length even when the standings are shorter, so a caller can index any
  // button; the positions left over keep an empty name.
  std::vector<std::string> names(kTeamButtons);
  const std::vector<int> rows = st.rows();
  for (size_t n = 0; n < names.size() && n < rows.size(); ++n) names[n] = std::string(text::trim(st.str(f.echipa, rows[n])));
  ctx.state().tables.graficelo.fill(false);
  ctx.tables().at(slot::graficelo).zap();
  return names;
}

void FormSeries::applyTo(ProgramState& state) const {
  state.tables.vpnumarechipeelo = teams;
  state.tables.vpformaelo = forms;
}

int formValue(const std::array<double, 5>& y) {
  double weighted = 0, sum = 0;
  for (int i = 0; i < 5; ++i) {
    weighted += (i + 1) * y[size_t(i)];
    sum += y[size_t(i)];
  }
  // Least squares over x = 1 to 5: the x sum to 15 and their squares to 55, so the divisor is 5 *
  // 55 - 15 * 15 = 50. Measures 1540, 1530, 1520, 1510, 1500 give weighted 22700 and sum 7600, a
  // slope of -10 and a form of 10. The sign is turned because x = 1 is the newest game.
  const double slope = (5 * weighted - 15 * sum) / 50;
  return int(std::trunc(-slope));
}

FormSeries computeFormSeries(Context& ctx, const FormChartOptions& o, football::TeamIndex& teams) {
  Table& chart = ctx.tables().at(slot::graficelo);
  const Table& st = ctx.tables().at(slot::clsgridtables);
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  chart.zap();
  FormSeries out;
  out.teams = st.count();
  if (out.teams == 0) {
    // The table keeps the empty rows a fill starts from: nothing to draw.
    for (int r = 0; r < 1000; ++r) chart.append();
    out.noTeams = true;
    out.rows = chart.count();
    ctx.prompter().info("There are not teams for this league and season yet");
    return out;
  }
  const StandingsFields sf(st);
  const MatchFields mf(m);
  const auto [homeField, awayField] = measureFields(o.measure);
  const NumberColumn homeValue = m.numberColumn(m.field(homeField));
  const NumberColumn awayValue = m.numberColumn(m.field(awayField));
  const PeriodRule period(o);

  ProgressRun run(ctx.progress(), out.teams);
  run->status("");
  std::vector<std::vector<double>> series(kChartSeries);
  const std::vector<int> rows = st.rows();
  for (int n = 1; n <= int(rows.size()); ++n) {
    const std::string code(text::trim(st.raw(sf.codechipa, rows[size_t(n - 1)])));
    // The team's played games at the venue, newest first; the last-N
    // periods cut before the cup games are dropped.
    std::vector<std::pair<int, Side>> games;
    for (int r : teams.games(m, code)) {
      if (m.isDeleted(r) || !football::isPlayed(m.raw(mf.stare, r))) continue;
      const Side side = text::trim(m.raw(mf.codechipa1, r)) == code ? Side::Home : Side::Away;
      if (!football::atVenue(o.venue, side)) continue;
      games.push_back({r, side});
    }
    // The cut relies on the newest-first order of the games. Since cup games go only afterwards,
    // one European cup game among the newest six leaves five under "Last 6 games", which is below
    // the six needed for a form value and a series.
    if (period.newest() > 0 && games.size() > period.newest()) games.resize(period.newest());
    std::erase_if(games, [&](const std::pair<int, Side>& g) {
      return codes::countryOf(m.raw(mf.codmeci, g.first)) == codes::kEuropeanCups ||
             !period.keeps(text::trim(m.raw(mf.sezonul, g.first)));
    });
    auto value = [&](const std::pair<int, Side>& g) {
      // Row numbers start at 1 while a number column is indexed from 0, hence the - 1.
      return (g.second == Side::Home ? homeValue : awayValue)[g.first - 1];
    };
    int form = 0;
    if (games.size() >= 6) {
      // The five newest games that have the measure.
      std::array<double, 5> newest{};
      size_t k = 0;
      for (size_t i = 0; i < games.size() && k < newest.size(); ++i)
        if (const double v = value(games[i]); v != 0) newest[k++] = v;
      // Zero means no value, so such games are passed over and older ones take their place. With
      // fewer than five values in the whole period the form stays 0, although the series is still
      // written.
      if (k == newest.size()) form = formValue(newest);
      if (n <= kChartSeries) {
        std::vector<double>& s = series[size_t(n - 1)];
        for (auto g = games.rbegin(); g != games.rend(); ++g) s.push_back(value(*g));
      }
    }
    // The standings position travels with the form value, because the sort below breaks the link
    // between index and position.
    out.forms.push_back({n, form});
    run->step(n);
    char status[64];
    std::snprintf(status, sizeof status, "Processing team no %2d out of %3d", n, out.teams);
    run->status(status);
  }
  run->step(0);
  run->status("");
  // A stable sort leaves teams of equal form in standings order.
  std::stable_sort(out.forms.begin(), out.forms.end(),
                   [](const ProgramState::Tables::FormEntry& a, const ProgramState::Tables::FormEntry& b) {
                     return a.form > b.form;
                   });

  // Right-aligned: every series ends in the last row.
  size_t longest = 0;
  for (const auto& s : series) longest = std::max(longest, s.size());
  for (size_t r = 0; r < longest; ++r) chart.append();
  for (int p = 1; p <= kChartSeries; ++p) {
    const std::vector<double>& s = series[size_t(p - 1)];
    if (s.empty()) continue;
    const Field column{p - 1};
    // With a longest series of 30 games, one of 12 starts at row 19 and ends at row 30. The rows
    // above it are not written.
    const int first = int(longest - s.size()) + 1;
    for (size_t i = 0; i < s.size(); ++i) chart.setNum(column, first + int(i), s[i]);
  }
  out.rows = chart.count();
  return out;
}

ChartPlan formChartPlan(const Table& graficelo, const std::array<bool, 99>& flags, FormMeasure measure,
                        const std::array<NamedColour, 99>& colours) {
  ChartPlan plan;
  if (graficelo.count() == 0) {
    plan.noData = true;
    return plan;
  }
  // The start of 3000 lies above the values expected, so that the first positive one replaces it;
  // a value over 3000 would not raise the lower end of the axis.
  double highest = 0, lowest = 3000;
  bool above = false;
  for (int p = 1; p <= kChartSeries; ++p) {
    if (!flags[size_t(p - 1)]) continue;
    const std::string column = seriesColumn(p);
    const Field f = graficelo.field(column);
    graficelo.forEach([&](int r) {
      const double v = graficelo.num(f, r);
      highest = std::max(highest, v);
      if (v > 0) {
        lowest = std::min(lowest, v);
        above = true;
      }
    });
    // Columns and colours are two comma lists read in parallel, so both must grow in the same
    // pass.
    plan.columns += (plan.columns.empty() ? "" : ",") + column;
    plan.colours += (plan.colours.empty() ? "" : ",") + colours[size_t(p - 1)].name;
  }
  // A highest rating of 1540 gives 1600, and exactly 1500 gives 1600 too, so the top value never
  // touches the edge. A highest corner count of 17 gives 27.
  plan.maximum = measure == FormMeasure::Elo ? 100 * std::floor(highest / 100) + 100 : highest + 10;
  // A lowest rating of 1430 gives 1400; a lowest statistic under 100 gives 0.
  plan.minimum = above ? 100 * std::floor(lowest / 100) : 0;
  return plan;
}

}  // namespace zelkor::tables

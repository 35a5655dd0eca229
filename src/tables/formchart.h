#pragma once
// The form chart of the "Form chart " sub-page: one measure per played
// game (the ELO rating after it, shots, shots on target, corners or ball
// possession) for each team of the standings in force, over a period, in
// the chart table `graficelo` (subpagetables.h), one series column per
// standings position; and each team's form value, the trend of that
// measure over its five newest games.
//
//   initFormChart(ctx)                        `zzgraficeloinit`
//   computeFormSeries(ctx, o, teams)          `zzgraficelo`
//   formChartPlan(...)                        what `zzgraficelocreate` draws
//
// A series holds every game of the period, oldest first, right-aligned to
// the longest so that every team's newest game is the last row; 0 is no
// value (the chart leaves it out). Teams with fewer than six games in the
// period get no series and the form value 0. Positions 99 and above get
// form values but no series.

#include <array>
#include <string>
#include <vector>

#include "data/context.h"
#include "data/programstate.h"
#include "data/release.h"
#include "football/counting.h"
#include "football/teamgames.h"
#include "tables/chartplan.h"

namespace zelkor::tables {

inline constexpr int kTeamButtons = 99;

// ---- the lists of the sub-page ----
// The period list `cmbrange`: 25 items from "Current season" to "Between 2
// seasons"; items 4, 11 and 24 are separator lines. Items 12 to 23 name the
// seasons three to fourteen before the current one.
struct PeriodItem {
  std::string text;
  bool separator = false;
};
std::vector<PeriodItem> formChartPeriods(const Release& r);
inline constexpr int kBetweenTwoSeasons = 25;
// The years of the season spinners: 2005 to the year the season two
// before the current one ends in.
struct YearRange {
  int first = 2005;
  int last = 2023;
};
YearRange formChartYears(const Release& r);

// `cmbdata`, by item.
enum class FormMeasure { Elo = 1, Shots, ShotsOnTarget, Corners, Possession };

struct FormChartOptions {
  int period = 1;           // `cmbrange` item
  std::string periodText;   // its text (items 12-23 name their season)
  football::Venue venue = football::Venue::All;  // `cmbvenue`
  FormMeasure measure = FormMeasure::Elo;        // `cmbdata`
  int season1 = 2005, season2 = 2023;            // `spnseason1`, `spnseason2`
  std::string vptara;
  Release release;
};

// ---- the two operations ----
// `zzgraficeloinit`: the names of positions 1 to 99 (the trimmed `echipa`
// of standings row n; empty where there is none), every selection flag
// cleared and the chart table emptied.
std::vector<std::string> initFormChart(Context& ctx);

struct FormSeries {
  bool noTeams = false;  // no standings: "There are not teams for this league and season yet" was told
  int teams = 0;         // `vpnumarechipeelo`
  std::vector<ProgramState::Tables::FormEntry> forms;  // `vpformaelo`, highest form first
  int rows = 0;          // rows of the chart table

  void applyTo(ProgramState& state) const;
};
// `zzgraficelo`: the chart table filled. The team loop reports through the
// context's Progress ("Processing team no ...").
FormSeries computeFormSeries(Context& ctx, const FormChartOptions& o, football::TeamIndex& teams);

// The form value of five measures, newest first: minus the least-squares
// slope over the games 1 to 5, truncated toward zero; positive when the
// measure rose.
int formValue(const std::array<double, 5>& newestFirst);

// What `zzgraficelocreate` draws: the series of the flagged positions (1
// to 98) in their colours, the axis from the lowest value above 0 to the
// highest (rounded to hundreds for ratings, ten above the highest for the
// statistics; from 0 when no value lies above 0). `noData` when the table
// has no rows ("Not enough data!").
ChartPlan formChartPlan(const Table& graficelo, const std::array<bool, 99>& flags, FormMeasure measure,
                        const std::array<NamedColour, 99>& colours);

}  // namespace zelkor::tables

/*
 * Supplies the settings of four screens and turns them into season lists. The other three sets
 * start as a copy of marvokParams() and overwrite what differs, so a change there reaches all of
 * them unless they set the field themselves. For the lists, the current season goes into the plan
 * function of a page, which builds the entries through seasonPlan() and then applies the screen's
 * fixed roster or captions.
 */
#include "private/ratingyieldparams.h"

#include "data/codes.h"
#include "private/ratingyieldtables.h"

namespace zelkor::privatescreens {

ScreenParams marvokParams() {
  ScreenParams p;
  p.window.caption = "Hi, this is your private export!  ";
  p.window.modal = true;
  p.window.maximised = true;
  p.window.onTop = true;
  p.window.tabs = {"My yield", "My rating system", "H2H rating system"};
  p.yieldTable = std::string(tbl::marvok);
  p.ratingTable = std::string(tbl::marvok0);
  p.shownTable = std::string(tbl::marvok1);
  p.headToHeadTable = std::string(tbl::marvok2);
  p.fixedSeason = 23;
  p.excludedCountries = {"90", "95"};
  p.h2hSeason = 19;
  p.h2hTeamList = 19;
  p.h2hTeamListCalendar = 18;
  return p;
}

ScreenParams tessinParams() {
  ScreenParams p = marvokParams();
  p.yieldPage = YieldPage::SevenMarkets;
  p.yieldTable = std::string(tbl::tessin);
  p.ratingTable = std::string(tbl::tessin0);
  p.shownTable = std::string(tbl::tessin1);
  p.headToHeadTable = std::string(tbl::tessin2);
  // Clears the inherited 23, which makes currentSeasonOf() read the program state instead.
  p.fixedSeason.reset();
  p.seasonEntries = 8;
  p.ratingOpening = 1;
  // Both numbers must be cleared, as marvokParams() sets them; h2hTeamListSeason() then falls back
  // to the state's seasons.
  p.h2hTeamList.reset();
  p.h2hTeamListCalendar.reset();
  return p;
}

ScreenParams sappolParams() {
  ScreenParams p = marvokParams();
  p.fixedSeason.reset();
  p.ratingOpening = 1;
  p.yieldSeason = 23;
  p.yieldRosterSeason = 21;
  p.yieldSeasonCaptions = {"Season 2021/2022", "Season 2020/2021", "Season 2019/2020", "Season 2018/2019",
                           "Season 2017/2018"};
  p.ratingSeasonCaptions = {"Season 2022/2023", "Season 2021/2022", "Season 2020/2021", "Season 2019/2020",
                            "Season 2018/2019"};
  const auto& all = football::allSideMarkets();
  // assign() replaces the five default markets rather than adding to them.
  p.yieldMarkets.assign(all.begin(), all.end());
  p.ratingMarketFilter = true;
  p.h2hSeasonOfRelease = true;
  p.h2hCalendarShift = true;
  p.h2hTypedTeams = true;
  return p;
}

namespace {

// Matches captions to entries by position alone and leaves passes and rosters untouched. Entries
// beyond the captions keep their own text, and surplus captions are ignored.
void captioned(std::vector<SeasonEntry>& plan, const std::vector<std::string>& captions) {
  for (size_t i = 0; i < plan.size() && i < captions.size(); ++i) plan[i].caption = captions[i];
}

}  // namespace

std::vector<SeasonEntry> yieldSeasonPlan(const ScreenParams& p, int c) {
  // A season fixed for this page wins over the caller's `c`.
  std::vector<SeasonEntry> plan = seasonPlan(p, p.yieldSeason.value_or(c), p.yieldRoster);
  if (p.yieldRosterSeason)
    for (SeasonEntry& e : plan) {
      // A roster season of 21 gives every entry 21 and 20, whichever season its games come from.
      e.roster = *p.yieldRosterSeason;
      e.rosterCalendar = *p.yieldRosterSeason - 1;
    }
  captioned(plan, p.yieldSeasonCaptions);
  return plan;
}

std::vector<SeasonEntry> ratingSeasonPlan(const ScreenParams& p, int c) {
  std::vector<SeasonEntry> plan = seasonPlan(p, c, p.ratingRoster);
  captioned(plan, p.ratingSeasonCaptions);
  return plan;
}

int h2hSeasonOf(const ScreenParams& p, const ProgramState& state) {
  return p.h2hSeasonOfRelease ? state.selection.vpsezoncurentnr : p.h2hSeason;
}

ScreenParams drevan2Params() {
  ScreenParams p = marvokParams();
  p.window.maximised = false;
  p.window.onTop = false;
  p.window.tabs = {"My Poisson", "My filters", "My yield", "", ""};
  p.window.pageNames = {"Page4", "Page5", "Page1", "Page2", "Page3"};
  p.fixedSeason = 22;
  // Tabs count from 0, so 2 is "My yield", the third caption, paired with "Page1" in the list of
  // page names.
  p.firstPageTab = 2;
  p.ratingGridShown = false;
  return p;
}

int currentSeasonOf(const ScreenParams& p, const ProgramState& state) {
  return p.fixedSeason ? *p.fixedSeason : state.selection.vpsezoncurentnr;
}

std::vector<SeasonEntry> seasonPlan(const ScreenParams& p, int c, Roster roster) {
  using Countries = MatchSetPass::Countries;
  std::vector<SeasonEntry> plan;
  for (int k = 1; k <= p.seasonEntries; ++k) {
    const int s = c - k + 1;
    SeasonEntry e;
    e.caption = seasonCaption(s);
    // With c = 23, entry 1 takes all of 23 plus the calendar-year games of 22, and entry 2 the
    // ordinary games of 22 plus the calendar-year games of 21. Leaving the calendar-year countries
    // out of the first pass from entry 2 on keeps their games of 22 from counting in both entries.
    if (k == 1) e.passes = {{s, Countries::All}, {s - 1, Countries::CalendarYear}};
    else e.passes = {{s, Countries::Ordinary}, {s - 1, Countries::CalendarYear}};
    e.roster = roster == Roster::CurrentSeason ? c : s;
    e.rosterCalendar = e.roster - 1;
    plan.push_back(std::move(e));
  }
  return plan;
}

std::vector<SeasonEntry> sevenYieldPlan(int c, int v) {
  // A default set serves only to carry the number of entries into seasonPlan().
  ScreenParams p;
  p.seasonEntries = 7;
  std::vector<SeasonEntry> plan = seasonPlan(p, c, Roster::CurrentSeason);
  for (SeasonEntry& e : plan) {
    e.recordOrder = true;
    // Replaces the c - 1 that seasonPlan() filled in, since `v` is given separately and need not
    // be one less.
    e.rosterCalendar = v;
  }
  for (int n = 2; n <= 5; ++n) {
    SeasonEntry e;
    e.caption = "Last " + std::to_string(n) + " seasons";
    // Reads only the first five single-season entries, so the unions appended behind them are
    // never sources. "Last 2 seasons" for c = 23 joins four passes: all of 23, calendar-year 22,
    // ordinary 22 and calendar-year 21, with no game taken twice.
    for (int k = 0; k < n; ++k) e.passes.insert(e.passes.end(), plan[size_t(k)].passes.begin(), plan[size_t(k)].passes.end());
    e.recordOrder = true;
    e.roster = c;
    e.rosterCalendar = v;
    plan.push_back(std::move(e));
  }
  return plan;
}

int h2hTeamListSeason(const ScreenParams& p, std::string_view leagueCode, const ProgramState& state) {
  // The first two characters of a league code are its country; a shorter code is passed whole, as
  // substr(0, 2) does not throw.
  if (codes::isCalendarYearLeague(leagueCode.substr(0, 2)))
    return p.h2hTeamListCalendar.value_or(state.selection.vpsezoncurentnrv);
  return p.h2hTeamList.value_or(state.selection.vpsezoncurentnr);
}

}  // namespace zelkor::privatescreens

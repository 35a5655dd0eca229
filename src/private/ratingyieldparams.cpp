#include "private/ratingyieldparams.h"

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
    if (k == 1) e.passes = {{s, Countries::All}, {s - 1, Countries::CalendarYear}};
    else e.passes = {{s, Countries::Ordinary}, {s - 1, Countries::CalendarYear}};
    e.roster = roster == Roster::CurrentSeason ? c : s;
    e.rosterCalendar = e.roster - 1;
    plan.push_back(std::move(e));
  }
  return plan;
}

}  // namespace zelkor::privatescreens

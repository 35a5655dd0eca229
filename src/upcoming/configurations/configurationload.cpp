#include "upcoming/configurations/configurationload.h"

#include "platform/csv.h"
#include "platform/text.h"
#include "upcoming/builders/valuecolumns.h"
#include "upcoming/filters/advancedfilters.h"
#include "upcoming/grid/views.h"
#include "upcoming/strengthpair.h"

namespace zelkor::upcoming {

namespace {

SideConfiguration gatherSide(const ProgramState& state, const BuilderSide& s, bool home) {
  const auto& uc = state.upcomingColumns;
  SideConfiguration out;
  out.dateRange = state.upcoming.vpfiltruupcoming[0];
  out.range = {s.scope.value, s.lastSeasons.value, s.lastGames.value, s.addLastSeason.value,
               s.venue.value, s.period.value,      s.minuteFrom.value, s.minuteTo.value};
  out.odds = {s.odds1x2.value,    s.oddsOu.value,   s.odds1x2FromValue,   s.odds1x2ToValue,
              s.oddsOuFromValue,  s.oddsOuToValue,  s.odds1x2MarginValue, s.oddsOuMarginValue};
  out.columns = home ? uc.vpcolumnsh : uc.vpcolumnsa;
  out.highlight = home ? uc.vphighcolh : uc.vphighcola;
  out.values = home ? uc.vpvaluesh : uc.vpvaluesa;
  return out;
}

void applySide(ProgramState& state, Builder& b, BuilderHost& host, DateRange& dates, const SideConfiguration& c,
               bool home) {
  auto& uc = state.upcomingColumns;
  dates.chooseOption(c.dateRange);
  // The side switch by the first flag, which resets the side; the slot's
  // flags and settings then replace what it left.
  b.switchChanged(home, c.columns.size() == 5 && c.columns[0] == '1');
  (home ? uc.vpcolumnsh : uc.vpcolumnsa) = c.columns;
  (home ? uc.vpvaluesh : uc.vpvaluesa) = c.values;
  BuilderSide& s = b.side(home);
  s.slot.value = 1;
  // Column 1's option and details from its stored settings, not as a
  // user's pick (which would reset the column).
  s.columns.restoreFlag() = 1;
  b.optionChanged(home);
  b.emphasise(home, s.group);
  // The Range tab from column 1; the Odds tab from the side's row.
  const ValueRecord& first = c.values[0];
  b.scopeChanged(home, first[10]);
  b.lastSeasonsChanged(home, first[11]);
  b.lastGamesChanged(home, first[12]);
  b.addLastSeasonChanged(home, first[13] != 0);
  // The home venue also sets the away column under "H  = A"; the away
  // side's own value follows when its turn comes.
  b.venueChanged(home, first[14]);
  b.periodChanged(home, first[15]);
  b.minuteFromChanged(home, first[16]);
  b.minuteToChanged(home, first[17]);
  (home ? uc.vpvaluesh : uc.vpvaluesa)[0] = first;  // the handlers write column 1 back unchanged
  b.odds1x2Chosen(home, c.odds.odds1x2);
  b.oddsOuChosen(home, c.odds.oddsOu);
  const double odds[] = {c.odds.odds1x2From, c.odds.odds1x2To, c.odds.odds1x2Margin,
                         c.odds.oddsOuFrom,  c.odds.oddsOuTo,  c.odds.oddsOuMargin};
  for (int w = 1; w <= 6; ++w) b.oddsValue(home, w, odds[w - 1]);
  // The grid's value columns of the side.
  for (int k = 1; k <= 5; ++k) {
    if (c.columns[size_t(k - 1)] == '1') host.headerNotComputed(home, k, columnHeader(k, c.values[size_t(k - 1)][0]));
    else host.headerEmpty(home, k, true);
  }
  host.valueColumnsVisible();
  (home ? uc.vphighcolh : uc.vphighcola) = c.highlight;
}

}  // namespace

PageConfiguration gatherConfiguration(const ProgramState& state, const Builder& builders, const PageControls& controls,
                                      const HighlightFilters& tab, const std::string& name) {
  const auto& uc = state.upcomingColumns;
  PageConfiguration c;
  c.home = gatherSide(state, builders.side(true), true);
  c.away = gatherSide(state, builders.side(false), false);
  for (SideConfiguration* s : {&c.home, &c.away}) s->sideLink = builders.toggle();
  c.home.filterTicks = tab.homeTicks;
  c.away.filterTicks = tab.awayTicks;
  c.home.filterAll = c.away.filterAll = tab.allNone;
  c.home.minGames = tab.minimumHome;
  c.away.minGames = tab.minimumAway;
  c.leagueSelector = controls.leagueSelector;
  c.name = name;
  c.custom = {uc.vphighcolc[0], uc.vphighcolc[1]};
  c.customHomeTick = tab.customHomeTick;
  c.customAwayTick = tab.customAwayTick;
  c.customShown = tab.customShown;
  c.definitions = {uc.vpcustomcrth, uc.vpcustomcrta, uc.vpcustomcrt3, uc.vpcustomcrt4};
  return c;
}

HighlightFilters highlightFiltersOf(const PageConfiguration& c) {
  HighlightFilters t;
  t.homeTicks = c.home.filterTicks;
  t.awayTicks = c.away.filterTicks;
  t.allNone = c.home.filterAll;
  t.minimumHome = c.home.minGames;
  t.minimumAway = c.away.minGames;
  t.customHomeTick = c.customHomeTick;
  t.customAwayTick = c.customAwayTick;
  t.customShown = c.customShown;
  return t;
}

void applyConfiguration(ProgramState& state, Builder& builders, BuilderHost& host, DateRange& dates,
                        PageControls& controls, const PageConfiguration& c) {
  auto& uc = state.upcomingColumns;
  // The side link first: under "H  = A" the home venue change writes the
  // away column as well, under "H <> A" it keeps its own.
  builders.toggleChanged(c.home.sideLink);
  applySide(state, builders, host, dates, c.home, true);
  applySide(state, builders, host, dates, c.away, false);
  builders.toggleChanged(c.home.sideLink);
  controls.leagueSelector = c.leagueSelector;
  controls.exclusion = 1;
  uc.vphighcolc[0] = c.custom[0];
  uc.vphighcolc[1] = c.custom[1];
  uc.vpcustomcrth = c.definitions[0];
  uc.vpcustomcrta = c.definitions[1];
  uc.vpcustomcrt3 = c.definitions[2];
  uc.vpcustomcrt4 = c.definitions[3];
  builders.dropRun();
}

void clearComputedState(ProgramState::Upcoming& u, Table* list, bool keepValues, int formElo) {
  u.vpfiltruupcoming[25] = u.vpfiltruupcoming[26] = 1;
  u.vpupcomingfilterhome = u.vpupcomingfilteraway = 0;
  if (!list) return;
  if (!keepValues)
    for (bool home : {true, false})
      for (int k = 1; k <= 5; ++k) zeroValueColumn(*list, home, k);
  fillStrengthPair(*list, formElo);
  std::array<Field, 10> flags;
  for (int k = 1; k <= 10; ++k) flags[size_t(k - 1)] = list->field("selectat" + std::to_string(k));
  list->forEach([&](int r) {
    for (Field f : flags)
      if (list->flag(f, r)) list->setFlag(f, r, false);
  });
  for (bool home : {true, false}) clearSelectionFlags(*list, home);
}

std::optional<TeamSearch> teamSearchOf(std::string_view typed) {
  const std::string_view t = text::trim(typed);
  if (t.empty() || t == kTeamSearchPlaceholder) return std::nullopt;
  const std::string low = text::lower(t);
  TeamSearch s;
  s.text = std::string(t);
  for (int venue : {1, 2}) {
    const size_t at = low.find(venue == 1 ? " home" : " away");
    if (at == std::string::npos) continue;
    s.venue = venue;
    s.text = std::string(t.substr(0, at + 1));
    break;
  }
  return s;
}

ListFilter::Predicate teamSearchFilter(const Table& list, const TeamSearch& search) {
  const Field home = list.field("txtechipa1"), away = list.field("txtechipa2");
  const std::string needle = text::lower(toCp1252(search.text));
  const int venue = search.venue;
  return [home, away, needle, venue](const Table& t, int rec) {
    auto has = [&](Field f) {
      // The stored name with its padding, so a text ending in a blank
      // finds a name that fills its field too.
      return (text::lower(t.raw(f, rec)) + ' ').find(needle) != std::string::npos;
    };
    return (venue != 2 && has(home)) || (venue != 1 && has(away));
  };
}

}  // namespace zelkor::upcoming

// The tracker's filters over the bets: one conjunction, a list with
// nothing selected drops every bet, a fully selected list restricts
// nothing, the odds run to 99.

#include <gtest/gtest.h>

#include "betting/betsfixture.h"
#include "betting/filters.h"

using namespace zelkor;
using namespace zelkor::betting;

namespace {

// The starting point that lets the three test bets through. Leagues, teams, odds and period keep
// their defaults, and today is the date of the fixture's clock, from which the bets also take
// their entry date.
TrackerFilter everything() {
  TrackerFilter f;
  f.accounts = {"Default", "Second"};
  f.groups = {"FT Result"};
  f.details = {"FT 1", "FT X", "FT 2"};
  f.today = Date::fromYmd(2025, 3, 14);
  return f;
}

TEST(TrackerFilters, EachFilterAndTheirConjunction) {
  zelkor::testing::BetsFolder f;
  // The three bets differ in account, market, odds and league, so the records a case shows tell
  // which filter acted.
  const int a = f.bet("Default", "FT 1", 1.5, 10);
  const int b = f.bet("Second", "FT X", 60, 10, "0201250001", 0, 0, "Italy-Serie A", 3);
  const int c = f.bet("Default", "FT 2", 2.0, 10, "0102250001", 0, 0, "England-Championship", 2);
  Table& t = f.mybets();
  const BetFields bf(t);
  t.setStr(bf.awayteam, c, t.fit(bf.awayteam, "Unlisted Town FC"));
  // Only the match date of a moves, to 1 May, so it comes last in match order; b and c stay on 1
  // March.
  t.setDate(bf.datameci, a, Date::fromYmd(2025, 5, 1));
  // The entry date is separate from the match date: b now counts as entered on 1 March, the other
  // two on 14 March.
  t.setDateTime(bf.databet, b, {Date::fromYmd(2025, 3, 1), 0});

  struct Case {
    const char* name;
    // Changes one thing in a fresh copy of everything(), so no case inherits a setting from the
    // one before.
    std::function<void(TrackerFilter&)> change;
    std::vector<int> shown;
  };
  const std::vector<Case> cases = {
      {"everything, by match date", [](TrackerFilter&) {}, {b, c, a}},
      {"no account", [](TrackerFilter& x) { x.accounts.clear(); }, {}},
      {"one account", [](TrackerFilter& x) { x.accounts = {"Second"}; }, {b}},
      {"a name is whole", [](TrackerFilter& x) { x.accounts = {"Defaul"}; }, {}},
      {"no league", [](TrackerFilter& x) { x.allLeagues = false; }, {}},
      {"two leagues", [](TrackerFilter& x) { x.allLeagues = false; x.leagues = {1, 3}; }, {b, a}},
      {"teams: none", [](TrackerFilter& x) { x.allTeams = false; }, {}},
      {"teams: all shows unlisted teams", [](TrackerFilter& x) { x.allTeams = true; }, {b, c, a}},
      {"teams: by the first 15 characters", [](TrackerFilter& x) {
         x.allTeams = false;
         // Both names begin with the 15 characters "Unlisted Town F", so they match although the
         // rest differs.
         x.teams = {"Unlisted Town FC Reserves"};
       }, {c}},
      {"teams: one listed", [](TrackerFilter& x) { x.allTeams = false; x.teams = {"Beta"}; }, {b, a}},
      {"no group", [](TrackerFilter& x) { x.groups.clear(); }, {}},
      {"one detail", [](TrackerFilter& x) { x.details = {"FT X"}; }, {b}},
      {"odds 60 shows", [](TrackerFilter& x) { x.oddsFrom = 50; }, {b}},
      {"odds reversed", [](TrackerFilter& x) { x.oddsFrom = 3; x.oddsTo = 2; }, {}},
      {"dates reversed", [](TrackerFilter& x) {
         x.period = Period::Range;
         x.date1 = Date::fromYmd(2025, 3, 14);
         x.date2 = Date::fromYmd(2025, 3, 1);
       }, {}},
      {"entered today", [](TrackerFilter& x) {
         x.period = Period::Range;
         // Both ends of the range count, so one date twice means that day. In the same way the
         // last 13 days before 14 March reach back to 1 March and still include b, while 0 days
         // leave today alone.
         x.date1 = x.date2 = Date::fromYmd(2025, 3, 14);
       }, {c, a}},
      {"last 0 days", [](TrackerFilter& x) { x.period = Period::LastDays; x.days = 0; }, {c, a}},
      {"last 13 days", [](TrackerFilter& x) { x.period = Period::LastDays; x.days = 13; }, {b, c, a}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TrackerFilter flt = everything();
    k.change(flt);
    EXPECT_EQ(filteredBets(t, flt), k.shown);
  }
  Table& shown = f.store().at(betting::slot::mybets0);
  // The rebuilt table keeps the order of the filter's result, so its first record is b and not the
  // first bet entered.
  rebuildShown(shown, t, everything());
  EXPECT_EQ(shown.count(), 3);
  EXPECT_EQ(shown.str(shown.field("betid"), 1), t.str(bf.betid, b));
}

TEST(TrackerFilters, TeamsOfTheSelectedLeaguesInTheLastThreeSeasons) {
  zelkor::testing::BetsFolder f;
  const TeamFields tf(f.teams());
  // The history has one digit per season, so the number of leading zeros places the team: 22 zeros
  // and "100" mean division 1 in season 23, the oldest of the last three when 25 is the current
  // one. With 21 zeros the digit falls in season 22 and the team drops out.
  auto team = [&](const char* code, const char* name, std::string history) {
    const int r = f.teams().append();
    f.teams().setStr(tf.codechipa, r, code);
    f.teams().setStr(tf.nume, r, name);
    f.teams().setStr(tf.sezoane, r, history);
  };
  // Seasons 1..25: the digit at position n is the division of season n.
  team("01001", "Now", std::string(24, '0') + "1");
  team("01002", "Two ago", std::string(22, '0') + "100");
  team("01003", "Three ago", std::string(21, '0') + "1000");
  team("01004", "Second tier", std::string(24, '0') + "2");
  team("02001", "Italian", std::string(24, '0') + "1");
  Release release;
  // The numbers are league records, and record 1 is asked for twice: its teams appear again at the
  // end, so repeats are kept. The Italian team is in division 1 too, but its code starts with
  // another country.
  const auto teams = teamsOfLeagues(f.leagues(), f.teams(), {1, 2, 1}, release);
  EXPECT_EQ(teams, (std::vector<std::string>{"Now", "Two ago", "Second tier", "Now", "Two ago"}));
}

TEST(TrackerFilters, MarketListsPutFavouritesFirst) {
  zelkor::testing::BetsFolder f;
  Table& m = f.markets();
  const MarketFields mf(m);
  const std::vector<int> groups = marketGroups(m);
  ASSERT_GT(groups.size(), 3u);
  // The groups are record numbers, not positions, so groups[0] still means the same group after
  // the order changes.
  m.setNum(mf.favourite, groups[2], 1);
  EXPECT_EQ(marketGroups(m).front(), groups[2]);
  const std::vector<int> details = detailsOf(m, groups[0]);
  ASSERT_EQ(details.size(), 3u);
  m.setNum(mf.favourite, details[2], 1);
  // The favourite moves to the front and the other two keep their order.
  EXPECT_EQ(detailsOf(m, groups[0]), (std::vector<int>{details[2], details[0], details[1]}));
}

}  // namespace

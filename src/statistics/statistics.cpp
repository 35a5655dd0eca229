// The result table's layout, the controls read from the options, and the
// match selection.

#include "statistics/statistics.h"

#include <algorithm>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/release.h"
#include "data/storednumber.h"
#include "football/goalminutes.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::statistics {

// Lays out the result table, turns the option elements into controls and picks the games the
// result rows are counted from. For a selected league, leagueRange takes candidate records from
// the shared match index, GameFilter tests their prices and ratings, and selectGames stores what
// is left with the goals that count. The index has to be updated from the match table before
// league seasons are read, and its dated part before a day range is read. The column names feed
// both the schema and the header sorts, where grid column n is element n - 1.
const std::array<std::string_view, 36> kStatisticsColumns = {
    "no",         "codsteag",   "league",     "sezonul",    "home_val",   "draw_val",   "away_val",
    "over_val",   "under_val",  "gsco_val",   "grec_val",   "suth_val",   "suta_val",   "sutht_val",
    "sutat_val",  "corh_val",   "cora_val",   "foulsh_val", "foulsa_val", "ycardh_val", "ycarda_val",
    "ballph_val", "ballpa_val", "nextgame",   "games",      "gg_val",     "ng_val",     "custom1",
    "custom2",    "custom3",    "sco1st",     "stdsco",     "con1st",     "stdcon",     "game1st",
    "std1st"};

// The first 36 fields follow kStatisticsColumns, so grid order and table order agree. The type is
// chosen by name: sco1st and stdsco get three digits, while names no test matches, such as
// home_val or custom1, get width 10 with two decimals.
Schema tablestatisticsSchema() {
  Schema s;
  for (std::string_view f : kStatisticsColumns) {
    const std::string name(f);
    if (name == "no") s.push_back(N(name, 6));
    else if (name == "codsteag") s.push_back(C(name, 2));
    else if (name == "league") s.push_back(C(name, 60));
    else if (name == "sezonul") s.push_back(C(name, 2));
    else if (name == "nextgame") s.push_back(C(name, 60));
    else if (name == "games") s.push_back(N(name, 7));
    else if (name.ends_with("1st") || name.starts_with("std")) s.push_back(N(name, 3));
    else s.push_back(N(name, 10, 2));
  }
  // The six fields from here on lie behind the grid's 36 and have no column number, so they are
  // reached by name alone.
  s.push_back(C("codmeci", 10));
  s.push_back(C("codmecinex", 10));
  s.push_back(C("venuenext", 1));
  s.push_back(C("codechipa1", 5));
  s.push_back(C("codechipa2", 5));
  s.push_back(C("country", 40));
  return s;
}

void registerStatisticsLayouts(LayoutRegistry& registry) {
  registry.add(std::string(tbl::tablestatistics), tablestatisticsSchema(), true);
}

void StatisticsControls::readOptions(const std::array<int, 12>& e) {
  level = e[0] == 1 ? StatLevel::Leagues : StatLevel::Teams;
  minuteFrom = std::clamp(e[1], 1, 90);
  minuteTo = std::clamp(e[2], 1, 90);
  lineEntry = std::clamp(e[3], 1, 5);
  location = e[4] == 2 ? StatLocation::Home : e[4] == 3 ? StatLocation::Away : StatLocation::Total;
  style = e[5] == 2 ? StatStyle::PositiveStreaks : e[5] == 3 ? StatStyle::NegativeStreaks : StatStyle::Percent;
  // The enum's values equal the option numbers, so the cast needs the check for 1 to 5: 5 gives
  // LastSeasons, 0 or 6 falls back to CurrentSeason.
  range = e[6] >= 1 && e[6] <= 5 ? StatRange(e[6]) : StatRange::CurrentSeason;
  nextGame = e[8] == 1;
  gamesColumn = e[9] == 1;
  scoredEntry = e[10];
  concededEntry = e[11];
}

namespace {

// The number a text starts with, as the season codes are read: digits
// after leading blanks; -1 when there are none.
int seasonNumber(std::string_view s) {
  s = text::trimLeft(s);
  if (s.empty() || s[0] < '0' || s[0] > '9') return -1;
  int v = 0;
  // Stops at the first character that is no digit, so "12/13" gives 12.
  for (char ch : s) {
    if (ch < '0' || ch > '9') break;
    v = v * 10 + (ch - '0');
  }
  return v;
}

// The records of one league in the range: by league season, or in date
// order through a window of dates.
std::vector<int> leagueRange(football::MatchIndex& index, const Table& m, const Release& rel, std::string_view code,
                             const StatisticsControls& c, Date today) {
  const int league = football::leagueKey(code);
  std::vector<int> out;
  // A negative key stands for no league, and the result stays empty.
  if (league < 0) return out;
  const football::LeagueSeasonGroups& groups = index.games();
  auto inDays = [&](Date from, Date to) {
    // An unset or reversed period gives no games.
    if (from.empty() || to.empty() || to < from) return;
    // The dated part must be current before it is read; doing it here spares the season ranges
    // that work.
    index.updateDated(m);
    const auto recs = index.dated().league(league).between(from, to);
    out.assign(recs.begin(), recs.end());
  };
  switch (c.range) {
    case StatRange::CurrentSeason: {
      const auto recs = groups.records(league, currentSeasonOf(rel, code));
      out.assign(recs.begin(), recs.end());
      break;
    }
    case StatRange::LastSeasons: {
      // The current season counts in addition to the last ones: with current 12 and lastSeasons 3,
      // seasons 9 to 12 are taken.
      const int current = currentSeasonNrOf(rel, code);
      out = groups.select([&](int l, std::string_view season) {
        const int n = seasonNumber(season);
        // The test n >= 0 is needed when the lower bound goes negative: with current 2 and
        // lastSeasons 3 it is -1, which a season without a number would meet.
        return l == league && n >= 0 && n >= current - c.lastSeasons && n <= current;
      });
      break;
    }
    // Both day ranges end yesterday, so 31 March gives 1 to 30 March.
    case StatRange::Last30Days: inDays(today.addDays(-30), today.addDays(-1)); break;
    case StatRange::Last90Days: inDays(today.addDays(-kLast90Days), today.addDays(-1)); break;
    case StatRange::Period:
      inDays(c.period1, c.period2);
      break;
  }
  return out;
}

// The price filters, the rating windows and the virtual league.
struct GameFilter {
  // A price column stays unset when its odds choice is None, and keeps() then skips that test.
  NumberColumn resultPrice;
  NumberColumn goalPrice;
  NumberColumn eloH, eloA;
  // Held by reference, so the controls must outlive the filter.
  const StatisticsControls& c;

  GameFilter(const Table& m, const MatchFields& f, const StatisticsControls& ctl)
      : eloH(m.numberColumn(f.elohomeo)), eloA(m.numberColumn(f.eloawayo)), c(ctl) {
    switch (c.resultOdds) {
      case ResultOdds::Home: resultPrice = m.numberColumn(f.cotaa); break;
      case ResultOdds::Draw: resultPrice = m.numberColumn(f.cotae); break;
      case ResultOdds::Away: resultPrice = m.numberColumn(f.cotad); break;
      case ResultOdds::None: break;
    }
    if (c.goalOdds == GoalOdds::Over) goalPrice = m.numberColumn(f.cotao);
    if (c.goalOdds == GoalOdds::Under) goalPrice = m.numberColumn(f.cotau);
  }
  bool keeps(int r) const {
    // Records count from 1, column values from 0.
    const size_t i = size_t(r - 1);
    if (resultPrice && !c.resultPrice.holds(resultPrice[i])) return false;
    if (goalPrice && !c.goalPrice.holds(goalPrice[i])) return false;
    if (c.homeElo.on && !c.homeElo.holds(eloH[i])) return false;
    if (c.awayElo.on && !c.awayElo.holds(eloA[i])) return false;
    // The difference is signed, home less away: with bounds 50 to 200, ratings 1700 and 1600 pass,
    // but 1600 and 1700 give -100 and fail.
    if (c.eloDifference.on && !c.eloDifference.holds(eloH[i] - eloA[i])) return false;
    return true;
  }
};

}  // namespace

Selection selectGames(Context& ctx, const StatisticsControls& c, StatisticsIndexes& ix) {
  Selection sel;
  sel.start.reserve(c.leagues.size() + 1);
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  ix.matches.update(m);
  const Release rel = ctx.state().release();
  const Date today = ctx.clock().today();
  const GameFilter filter(m, f, c);
  const bool whole = c.wholeMatch();
  // The recount of the window's goals by the outcome entry.
  const int countFrom = c.outcome == 2 ? c.minuteFrom : 1;
  const int countTo = c.outcome == 1 ? 90 : c.minuteTo;
  const NumberColumn s1 = m.numberColumn(f.scor1);
  const NumberColumn s2 = m.numberColumn(f.scor2);

  for (const ListItem& item : c.leagues) {
    // Set before the skips, so an unselected league gets an empty range and start stays in step
    // with the list. Leagues with 4, 0 and 3 games give 0, 4, 4, 7.
    sel.start.push_back(int(sel.games.size()));
    if (!item.selected) continue;
    const std::string code(text::trim(item.code));
    if (code == "6601") continue;  // the virtual league never counts
    for (int r : leagueRange(ix.matches, m, rel, code, c, today)) {
      if (!football::isPlayed(m.raw(f.stare, r)) || !filter.keeps(r)) continue;
      const std::string_view gh = m.raw(f.mgolh, r), ga = m.raw(f.mgola, r);
      const bool checked = football::goalStringCheck(gh, ga, s1[r - 1], s2[r - 1]);
      // Counting by minute needs strings that add up.
      if (!whole && !checked) continue;
      // The state is the score just before the window: a window from 46 looks at minutes 1-45. A
      // window from minute 1 has nothing before it, so the state entry is ignored.
      if (c.minuteFrom > 1 &&
          !football::scoreStateKeeps(c.state, football::goalsInWindow(gh, 1, c.minuteFrom - 1),
                                     football::goalsInWindow(ga, 1, c.minuteFrom - 1)))
        continue;
      SelectedGame g;
      g.rec = r;
      g.checked = checked;
      if (whole) {
        g.h = int16_t(wholeIn(s1[r - 1], kStoredGoals));
        g.a = int16_t(wholeIn(s2[r - 1], kStoredGoals));
      } else {
        g.h = int16_t(football::goalsInWindow(gh, countFrom, countTo));
        g.a = int16_t(football::goalsInWindow(ga, countFrom, countTo));
      }
      sel.games.push_back(g);
    }
  }
  // The closing element gives the last list entry its end, as readers use start[k + 1].
  sel.start.push_back(int(sel.games.size()));
  return sel;
}

}  // namespace zelkor::statistics

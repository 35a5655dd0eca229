/*
 * Groups games by league, team and season in two passes, one counting the base set and one
 * tallying the outcomes and prices of the kept games, then writes a row for each group of the
 * chosen kind that has kept games. Both passes must key a group the same way, since the row step
 * joins them by league code, team code or season number to get the share. The tallies hold raw
 * counts and price sums; turning them into percentages, odds or yields waits until a row is
 * written.
 */
#include "advancedgoals/breakdowns.h"

#include <array>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "data/coretables.h"
#include "football/goalminutes.h"
#include "football/markets.h"
#include "platform/text.h"

namespace zelkor::advancedgoals {

namespace {

// Outcomes, in the order of kValueFields; the first fourteen are full time
// and carry a price.
constexpr int kFtOutcomes = 14;
constexpr int kOutcomes = 23;
// add() fills these by position: 0-2 the full-time result, 3-7 over, 8-12 under, 13 both scored,
// 14-16 the half-time result, 17-19 half-time over and 20-22 half-time under. Moving a name here
// means moving its index there.
constexpr const char* kValueFields[kOutcomes] = {
    "home_ft",   "draw_ft",    "away_ft",    "over05_ft",  "over15_ft",  "over25_ft",  "over35_ft",  "over45_ft",
    "under05_ft", "under15_ft", "under25_ft", "under35_ft", "under45_ft", "btts",       "home_ht",    "draw_ht",
    "away_ht",   "over05_ht",  "over15_ht",  "over25_ht",  "under05_ht", "under15_ht", "under25_ht"};
constexpr int kBtts = 13;
// The price field of each full-time outcome.
constexpr const char* kPriceFields[kFtOutcomes] = {"cotaa",  "cotae",  "cotad",  "cotao0", "cotao1",
                                                   "cotao",  "cotao3", "cotao4", "cotau0", "cotau1",
                                                   "cotau",  "cotau3", "cotau4", "gg"};

// won counts over all games, while priced and returned cover only the games with a usable price
// for that outcome, so a percentage and a yield can rest on different numbers of games.
struct Tally {
  int games = 0;
  std::array<int, kOutcomes> won{};
  std::array<int, kFtOutcomes> priced{};
  std::array<double, kFtOutcomes> returned{};
};

// Looks up the fields and reads the number columns once, before the pass, so that add() works by
// index. Records count from 1 and columns from 0, hence its rec - 1.
struct KeptGames {
  explicit KeptGames(const Table& t)
      : code(t.field("codmeci")), season(t.field("sezonul")), home(t.field("codechipa1")),
        away(t.field("codechipa2")), s1(t.numberColumn(t.field("scor1"))), s2(t.numberColumn(t.field("scor2"))),
        p1(t.numberColumn(t.field("scorp1"))), p2(t.numberColumn(t.field("scorp2"))) {
    for (int k = 0; k < kFtOutcomes; ++k) price[size_t(k)] = t.numberColumn(t.field(kPriceFields[k]));
  }
  Field code, season, home, away;
  NumberColumn s1, s2, p1, p2;
  std::array<NumberColumn, kFtOutcomes> price;
};

// Blank text, or text with a non-digit in it, gives 0, a season that is counted but never written,
// as the season rows start at 5. "05" gives 5.
int seasonOf(std::string_view raw) {
  const std::string_view t = text::trim(raw);
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Adds one game to a tally, from the home side's view or the away side's
// (`fromAway`: Won is the away win, and the win prices swap).
void add(Tally& t, const KeptGames& g, int rec, bool fromAway) {
  const size_t i = size_t(rec - 1);
  double h = g.s1[i], a = g.s2[i], hh = g.p1[i], ah = g.p2[i];
  // Swapping the scores lets one set of rules serve both views: a 1-3 away win becomes 3-1 and
  // counts under home_ft. Totals and both-scored come out the same either way.
  if (fromAway) std::swap(h, a), std::swap(hh, ah);
  const double total = h + a, totalHt = hh + ah;
  using football::Sign;
  const Sign full = football::resultSign(h, a), half = football::resultSign(hh, ah);
  std::array<bool, kOutcomes> happened{};
  happened[0] = full == Sign::Home;
  happened[1] = full == Sign::Draw;
  happened[2] = full == Sign::Away;
  for (int k = 0; k < 5; ++k) {  // the lines 0.5 to 4.5
    happened[size_t(3 + k)] = football::isOver(total, k + 0.5);
    happened[size_t(8 + k)] = football::isUnder(total, k + 0.5);
  }
  happened[kBtts] = football::bothScored(h, a);
  happened[14] = half == Sign::Home;
  happened[15] = half == Sign::Draw;
  happened[16] = half == Sign::Away;
  for (int k = 0; k < 3; ++k) {
    happened[size_t(17 + k)] = football::isOver(totalHt, k + 0.5);
    happened[size_t(20 + k)] = football::isUnder(totalHt, k + 0.5);
  }
  ++t.games;
  for (int k = 0; k < kOutcomes; ++k) t.won[size_t(k)] += happened[size_t(k)];
  for (int k = 0; k < kFtOutcomes; ++k) {
    // The swap above turned the results round, so the win prices must turn too: an away team's win
    // is paid at cotad, not cotaa. The draw and the goal lines keep their own price.
    int p = k;
    if (fromAway && k == 0) p = 2;
    if (fromAway && k == 2) p = 0;
    const double price = g.price[size_t(p)][i];
    if (price <= 1) continue;  // no price (0 or 1)
    ++t.priced[size_t(k)];
    if (happened[size_t(k)]) t.returned[size_t(k)] += price;
  }
}

// With four priced games, two of them won at 2.10 and 2.30, returned is 4.40 and the yield 100 x
// (4.40 - 4) / 4 = 10. Odds for one win in four are 100 / 25 = 4. An outcome that did not happen
// gets odds of 100 in place of a division by zero.
double valueOf(const Tally& t, int k, BreakdownType type, bool teamRow) {
  const double pct = t.games ? 100.0 * t.won[size_t(k)] / t.games : 0;
  switch (type) {
    case BreakdownType::Percent: return pct;
    case BreakdownType::Odds: return pct == 0 ? 100 : 100 / pct;
    case BreakdownType::Yield:
      if (k >= kFtOutcomes || (teamRow && k == kBtts)) return 0;
      {
        const int s = t.priced[size_t(k)];
        return s ? 100 * (t.returned[size_t(k)] - s) / s : 0;
      }
  }
  return 0;
}

}  // namespace

Schema goalsleaguepage3Schema() {
  Schema s = {N("games", 7)};
  for (int k = 0; k < kFtOutcomes; ++k) s.push_back(N(kValueFields[k], 11, 4));
  s.push_back(N("percent", 11, 4));
  s.push_back(N("games0", 7));
  s.push_back(C("codsteag", 2));
  s.push_back(C("league", 60));
  s.push_back(L("lineselect"));
  for (int k = kFtOutcomes; k < kOutcomes; ++k) s.push_back(N(kValueFields[k], 11, 4));
  s.push_back(C("codechipa", 5));
  s.push_back(C("codleague", 4));
  return s;
}

std::string seasonName(int season) {
  // Holds for seasons 1 to 99: at 0 the year before would be -1, which has no two-digit form.
  auto two = [](int n) { return std::string{char('0' + n / 10 % 10), char('0' + n % 10)}; };
  return "20" + two(season - 1) + "/20" + two(season);
}

BreakdownRun breakdown(Context& ctx, const BreakdownOptions& o, const Table& games, const BaseSet& base,
                       const Table& baseTable, Table& out, const std::function<void(int rec)>& rowWritten) {
  BreakdownRun run;
  out.zap();
  const TableStore& store = ctx.tables();
  const Table& leagues = store.at(zelkor::slot::campionate);
  const Table& teams = store.at(zelkor::slot::echipe);
  const bool homeSide = o.venue != football::Venue::Away, awaySide = o.venue != football::Venue::Home;

  // ---- the base set: one pass ----
  std::unordered_map<std::string, int> baseByLeague, baseByTeam;
  std::array<int, 100> baseBySeason{};
  {
    const Field code = baseTable.field("codmeci"), season = baseTable.field("sezonul");
    const Field home = baseTable.field("codechipa1"), away = baseTable.field("codechipa2");
    const Field mgolh = baseTable.field("mgolh"), mgola = baseTable.field("mgola");
    const NumberColumn s1 = baseTable.numberColumn(baseTable.field("scor1"));
    const NumberColumn s2 = baseTable.numberColumn(baseTable.field("scor2"));
    const NumberColumn c1 = baseTable.numberColumn(baseTable.field("cotaa"));
    const NumberColumn cx = baseTable.numberColumn(baseTable.field("cotae"));
    const NumberColumn c2 = baseTable.numberColumn(baseTable.field("cotad"));
    const bool needPrices = o.favourite != FavouriteChoice::Either;
    for (int r : base.records) {
      const size_t i = size_t(r - 1);
      // A game skipped here reaches no base count, so it lowers games0 for its league, season and
      // teams alike. The pass over the kept games does not repeat these tests.
      if (!football::goalStringCheck(text::trim(baseTable.raw(mgolh, r)), text::trim(baseTable.raw(mgola, r)), s1[i],
                                  s2[i]))
        continue;
      if (needPrices && !(c1[i] > 1 && cx[i] > 1 && c2[i] > 1)) continue;
      // The league is the first four characters of the match code, taken untrimmed, and is looked
      // up later by the trimmed cod: the two meet only when cod fills all four.
      ++baseByLeague[std::string(baseTable.raw(code, r).substr(0, 4))];
      const int s = seasonOf(baseTable.raw(season, r));
      if (s >= 0 && s < int(baseBySeason.size())) ++baseBySeason[size_t(s)];
      if (homeSide) ++baseByTeam[std::string(text::trim(baseTable.raw(home, r)))];
      if (awaySide) ++baseByTeam[std::string(text::trim(baseTable.raw(away, r)))];
    }
  }

  // ---- the kept games: one pass ----
  const KeptGames g(games);
  std::unordered_map<std::string, Tally> byLeague, byTeam;
  std::array<Tally, 100> bySeason{};
  games.forEach([&](int r) {
    // League tallies are needed for a team breakdown too: they tell which leagues open their
    // country.
    Tally& l = byLeague[std::string(games.raw(g.code, r).substr(0, 4))];
    add(l, g, r, false);
    const int s = seasonOf(games.raw(g.season, r));
    if (s >= 0 && s < int(bySeason.size())) add(bySeason[size_t(s)], g, r, false);
    if (o.kind == BreakdownKind::Teams) {
      if (homeSide) add(byTeam[std::string(text::trim(games.raw(g.home, r)))], g, r, false);
      if (awaySide) add(byTeam[std::string(text::trim(games.raw(g.away, r)))], g, r, true);
    }
  });

  // ---- the rows, in their order ----
  const Field fGames = out.field("games"), fGames0 = out.field("games0"), fPercent = out.field("percent");
  const Field fFlag = out.field("codsteag"), fName = out.field("league"), fTeam = out.field("codechipa");
  const Field fLeague = out.field("codleague");
  std::array<Field, kOutcomes> fValue;
  for (int k = 0; k < kOutcomes; ++k) fValue[size_t(k)] = out.field(kValueFields[k]);
  // A team code that is not empty marks a team row, which is how valueOf knows to give btts no
  // yield. For the share, 30 kept of 120 base games is 25; without base games it is 0.
  auto emit = [&](const Tally& t, int games0, std::string_view flag, std::string_view name, std::string_view team,
                  std::string_view league) {
    const bool teamRow = !team.empty();
    const int rec = out.appendFilled([&](Table& row, int rr) {
      row.setNum(fGames, rr, t.games);
      row.setNum(fGames0, rr, games0);
      row.setNum(fPercent, rr, games0 ? 100.0 * t.games / games0 : 0);
      row.setStr(fFlag, rr, flag);
      row.setStr(fName, rr, name);
      row.setStr(fTeam, rr, team);
      row.setStr(fLeague, rr, league);
      for (int k = 0; k < kOutcomes; ++k) {
        double v = valueOf(t, k, o.type, teamRow);
        // Keeps the value within its field: -99999.0000 takes all eleven characters declared in
        // the schema.
        v = std::clamp(v, -99999.0, 99999.0);
        row.setNum(fValue[size_t(k)], rr, v);
      }
    });
    ++run.rows;
    if (rowWritten) rowWritten(rec);
  };

  const Field lCod = leagues.field("cod"), lTara = leagues.field("tara"), lName = leagues.field("denumire");
  auto leagueName = [&](int r) {
    return std::string(text::trim(leagues.str(lTara, r))) + "-" + std::string(text::trim(leagues.str(lName, r)));
  };
  Progress& progress = ctx.progress();
  const std::vector<int> leagueRows = leagues.rows();
  // 26 is the number of seasons from 5 to 30 in the loop below; the two must change together.
  ProgressRun bar(progress, o.kind == BreakdownKind::Seasons ? 26 : int(leagueRows.size()));
  int step = 0;
  auto nextItem = [&] {
    progress.step(++step);
    if (!progress.keepGoing()) run.stopped = true;
    return !run.stopped;
  };

  if (o.kind == BreakdownKind::Seasons) {
    for (int s = 5; s <= 30; ++s) {
      if (!nextItem()) break;
      const Tally& t = bySeason[size_t(s)];
      if (t.games == 0) continue;
      const std::string name = seasonName(s);
      progress.status("Processing..." + name);
      emit(t, baseBySeason[size_t(s)], "90", name, "", "");
    }
    return run;
  }

  const Field tCode = teams.field("codechipa"), tName = teams.field("nume");
  std::unordered_set<std::string> visitedCountries, rowed;
  const std::vector<int> teamRows = teams.rows();
  for (int lr : leagueRows) {
    if (!nextItem()) break;
    const std::string cod(text::trim(leagues.raw(lCod, lr)));
    auto it = byLeague.find(cod);
    if (it == byLeague.end() || it->second.games == 0) continue;
    const std::string name = leagueName(lr);
    if (o.kind == BreakdownKind::Leagues) {
      progress.status("Processing..." + name);
      auto b = baseByLeague.find(cod);
      emit(it->second, b == baseByLeague.end() ? 0 : b->second, cod.substr(0, 2), name, "", cod);
      continue;
    }
    const std::string country = cod.substr(0, 2);
    // Must stay after the kept-games test above: a country marked by a league without kept games
    // would have its teams skipped when its next league comes up.
    if (!visitedCountries.insert(country).second) continue;
    for (int tr : teamRows) {
      const std::string team(text::trim(teams.raw(tCode, tr)));
      // rowed stops a code that appears twice in the team table from giving two rows. Teams match
      // by the first two characters of their code, so one whose country has no league with kept
      // games gets no row.
      if (team.size() < 2 || team.compare(0, 2, country) != 0 || rowed.count(team)) continue;
      auto tt = byTeam.find(team);
      if (tt == byTeam.end() || tt->second.games == 0) continue;
      rowed.insert(team);
      const std::string teamName(text::trim(teams.str(tName, tr)));
      progress.status("Processing..." + name + " - " + teamName);
      auto b = baseByTeam.find(team);
      emit(tt->second, b == baseByTeam.end() ? 0 : b->second, team.substr(0, 2), teamName, team, "");
    }
  }
  return run;
}

}  // namespace zelkor::advancedgoals

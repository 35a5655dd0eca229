/*
 * Picks the match records that a goal-timing run counts and decides which side of each one counts
 * for a team. selectGames first brings the shared MatchData up to date, then tests records against
 * the options and keeps their numbers. coveredLeagues marks the leagues the choice takes, and its
 * result feeds listedTeams, which finds the teams playing in them. GameSides then presents a
 * selected record from the home or the away side, and SideConditions judges that view by team or
 * rating and by opponent.
 */
#include "goaltiming/selection.h"

#include <algorithm>
#include <cmath>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/release.h"
#include "football/lists.h"
#include "platform/text.h"

namespace zelkor::goaltiming {

using football::Side;

void MatchData::update(const Table& meciuri) {
  index.updateColumns(meciuri);
  summary.update(meciuri);
  // The two columns below are rebuilt only when the table's stamp has changed. The stamp is stored
  // last, after both are filled.
  if (columnsStamp == football::stampOf(meciuri)) return;
  const MatchFields f(meciuri);
  const int n = meciuri.recordCount();
  // Each rebuild starts from the "unknown" values, league -1 and month 0, so a record with an
  // empty date keeps month 0.
  league.assign(size_t(n), -1);
  month.assign(size_t(n), 0);
  const int wc = meciuri.def(f.codmeci).width;
  const char* codes = meciuri.chars(f.codmeci);
  const int32_t* days = meciuri.days(f.datameci);
  for (int r = 1; r <= n; ++r) {
    const size_t i = size_t(r - 1);
    // The codes lie end to end at the field's width with record 1 at offset 0, so record r starts
    // at (r - 1) * wc. The length is passed along with the pointer.
    league[i] = int16_t(football::leagueKey({codes + i * size_t(wc), size_t(wc)}));
    if (days[i] != 0) month[i] = uint8_t(Date::fromJulian(days[i]).month());
  }
  columnsStamp = football::stampOf(meciuri);
}

namespace {

// Prices compared in hundredths, as the spinners hold them.
long long hundredths(double v) { return std::llround(v * 100); }

// The codes whose games a My leagues list removes: those of its entries
// that are not ticked.
std::vector<uint8_t> droppedLeagues(std::string_view list, int entries) {
  // One flag per league key. An entry whose key is negative has no slot and removes nothing.
  std::vector<uint8_t> dropped(10000, 0);
  for (const football::LeagueListEntry& e : football::leagueListEntries(list, entries))
    if (!e.chosen) {
      const int key = football::leagueKey(e.league);
      if (key >= 0) dropped[size_t(key)] = 1;
    }
  return dropped;
}

}  // namespace

Selection selectGames(Context& ctx, MatchData& data, const GoalTimingOptions& o, Date today) {
  Progress& progress = ctx.progress();
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  Selection out;
  out.options = o;

  progress.status("Processing...create the database");
  // Must come before the index, month and league reads below, which would otherwise describe an
  // earlier state of the table.
  data.update(m);
  const football::MatchIndex& ix = data.index;
  std::vector<int> taken;
  if (o.singleLeague()) {
    const int key = football::leagueKey(o.leagueCode);
    if (key >= 0) {
      const std::span<const int> r = ix.games().leagueRecords(key);
      taken.assign(r.begin(), r.end());
    }
  }

  progress.status("Processing...delete the unnecessary games.");
  // Stays empty unless a My leagues list is chosen, and keep() takes empty as "no league filter".
  std::vector<uint8_t> dropped;
  if (const int list = o.myLeaguesList()) dropped = droppedLeagues(ctx.state().lists.vpmyleagues[size_t(list - 1)], ctx.state().selection.vpnrcampionate);
  // With a current season number of 30 and N = 5, seasons from 25 on pass; no upper limit is
  // tested.
  const int firstSeason = ctx.state().selection.vpsezoncurentnr - o.lastSeasons;
  // Months 11 and 2 select February to November. The low bound is at least 1 for real months, so
  // month 0 of an empty date fails.
  const int monthLow = std::min(o.month1, o.month2), monthHigh = std::max(o.month1, o.month2);
  // With 7 days and today the 20th, the first day kept is the 13th, itself included.
  const int32_t firstDay = o.lastDays > 0 ? today.addDays(-o.lastDays).julian() : 0;
  const int32_t* days = m.days(f.datameci);
  const int wc = m.def(f.codmeci).width;
  const char* codes = m.chars(f.codmeci);
  struct PriceWindow {
    NumberColumn price;
    long long low, high;
  };
  // Field lookups and rounding of the bounds are done once here, not for every record. Low 1.00
  // and high 3.00 become 100 and 300.
  std::vector<PriceWindow> windows;
  for (const OddsWindow& w : o.odds)
    if (w.market != OddsMarket::None)
      windows.push_back({m.numberColumn(m.field(oddsField(w.market))), hundredths(w.low), hundredths(w.high)});

  auto keep = [&](int r) {
    const size_t i = size_t(r - 1);
    const int league = data.league[i];
    // League -1 has no flag to look up, so such a record goes on to the other tests.
    if (!dropped.empty() && league >= 0 && dropped[size_t(league)]) return false;
    if (!ix.played(r)) return false;
    const char* code = codes + i * size_t(wc);
    if (wc >= 2 && code[0] == '9' && (code[1] == '0' || code[1] == '5')) return false;
    const int season = ix.seasonValue(r);
    if (season < 0 || season < firstSeason) return false;
    if (!data.summary.checked(r)) return false;
    if (data.month[i] < monthLow || data.month[i] > monthHigh) return false;
    if (o.lastDays > 0 && (days[i] == 0 || days[i] < firstDay)) return false;
    for (const PriceWindow& w : windows) {
      const double p = w.price[i];
      // Tested before the window, so a missing price fails even when the low bound is 0.
      if (p == 0) return false;
      const long long h = hundredths(p);
      if (h < w.low || h > w.high) return false;
    }
    return true;
  };
  if (o.singleLeague()) {
    for (int r : taken)
      if (keep(r)) out.records.push_back(r);
  } else {
    // Half the table is only a starting capacity; the vector grows if more games pass.
    out.records.reserve(size_t(m.count()) / 2);
    m.forEach([&](int r) {
      if (keep(r)) out.records.push_back(r);
    });
  }
  progress.status("Processing...");
  return out;
}

// Leagues that are not taken are returned too, with their mark false. ListedTeam::league is an
// index into this vector, so its order must not change between the two calls.
std::vector<CoveredLeague> coveredLeagues(Context& ctx, const GoalTimingOptions& o) {
  const Table& c = ctx.tables().at(zelkor::slot::campionate);
  const LeagueFields f(c);
  const int list = o.myLeaguesList();
  // The conditional yields a temporary string, which the reference keeps alive until the function
  // returns.
  const std::string& selection = list ? ctx.state().lists.vpmyleagues[size_t(list - 1)] : std::string();
  std::vector<CoveredLeague> out;
  c.forEach([&](int r) {
    if (text::trim(c.raw(f.den3, r)) != "1") return;
    CoveredLeague l;
    l.record = r;
    l.cod = std::string(text::trim(c.raw(f.cod, r)));
    l.name = std::string(text::trim(c.str(f.tara, r))) + "-" + std::string(text::trim(c.str(f.denumire, r)));
    // All leagues wins first, then the My leagues entry at this record's number, and last the
    // comparison of codes.
    l.taken = o.allLeagues() || (list ? football::leagueListChosen(selection, r) : l.cod == text::trim(o.leagueCode));
    out.push_back(std::move(l));
  });
  return out;
}

std::vector<ListedTeam> listedTeams(Context& ctx, const std::vector<CoveredLeague>& leagues) {
  const Table& e = ctx.tables().at(zelkor::slot::echipe);
  const TeamFields f(e);
  const Release release = ctx.state().release();
  std::vector<ListedTeam> out;
  for (size_t k = 0; k < leagues.size(); ++k) {
    const CoveredLeague& l = leagues[k];
    // A shorter code cannot supply both the country and the division. For "0101" these are "01"
    // and the final '1'.
    if (!l.taken || l.cod.size() < 4) continue;
    const std::string_view country = std::string_view(l.cod).substr(0, 2);
    const char division = l.cod.back();
    const size_t at = size_t(currentSeasonNrOf(release, l.cod));
    e.forEach([&](int r) {
      const std::string_view code = text::trim(e.raw(f.codechipa, r));
      if (code.substr(0, 2) != country) return;
      const std::string_view sezoane = e.raw(f.sezoane, r);
      // Season numbers count from 1, so season 3 reads sezoane[2]. The field is left untrimmed
      // because cutting leading blanks would shift every season.
      if (at < 1 || at > sezoane.size() || sezoane[at - 1] != division) return;
      out.push_back({int(k), std::string(code), std::string(text::trim(e.str(f.nume, r))), e.num(f.rating, r)});
    });
  }
  return out;
}

SideConditions::SideConditions(const GoalTimingOptions& o)
    : elo_(o.elo), eloBand_(o.eloBand), opponents_(o.opponents) {
  // "Teams like ...." narrows the opponents only when one league is chosen.
  if (opponents_ == Opponents::Like && !o.singleLeague()) opponents_ = Opponents::All;
  // L = 1650 and D = 50 accept opponents from 1600 to 1700, both included.
  likeLow_ = double(o.likeRating) - o.likeBand;
  likeHigh_ = double(o.likeRating) + o.likeBand;
}

// Like is replaced by All here, so the like bounds can stay at 0 unread. The elo mode keeps its
// default too, as only opponentHolds() is meant for these conditions.
SideConditions SideConditions::forLeagues(const GoalTimingOptions& o, bool withOpponents) {
  SideConditions s;
  s.opponents_ = withOpponents && o.opponents != Opponents::Like ? o.opponents : Opponents::All;
  return s;
}

bool SideConditions::opponentHolds(const GameSide& s) const {
  switch (opponents_) {
    case Opponents::All: return true;
    case Opponents::BiggerElo: return s.opponentElo > s.elo;
    case Opponents::SmallerElo: return s.opponentElo < s.elo;
    case Opponents::Like: return s.opponentElo >= likeLow_ && s.opponentElo <= likeHigh_;
  }
  return true;
}

bool SideConditions::teamHolds(const GameSide& s, int team, double rating) const {
  // Without the test for team >= 0, an unknown team's id of -1 would match any side that also has
  // -1.
  if (elo_ == EloMode::TeamsOnly) return team >= 0 && s.team == team;
  return s.elo >= rating - eloBand_ && s.elo <= rating + eloBand_;
}

// The index is held by reference and must outlive this object.
GameSides::GameSides(const Table& m, const football::MatchIndex& index)
    : index_(index), homeElo_(m.numberColumn(m.field("elohomeo"))), awayElo_(m.numberColumn(m.field("eloawayo"))) {}

// For a game rated 1600 at home and 1500 away, the away view has elo 1500 and opponentElo 1600, so
// conditions need no case for the side.
GameSide GameSides::of(int rec, Side side) const {
  const size_t i = size_t(rec - 1);
  if (side == Side::Home) return {side, index_.homeTeam(rec), homeElo_[i], awayElo_[i]};
  return {side, index_.awayTeam(rec), awayElo_[i], homeElo_[i]};
}

}  // namespace zelkor::goaltiming

/*
 * Turns a period, a league choice and two sets of value rows into a rated list of games.
 * buildNextGames has nextGameRecords pick the match records, rates each through rateGame, and
 * writes only once all ratings are in. One position ties the steps together: records, home and
 * away share an index, and the list rows are appended in that order. calculateRefusal is a
 * separate check that buildNextGames does not repeat.
 */
#include "ratingmaker/nextgames.h"

#include <algorithm>
#include <functional>
#include <set>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/slots.h"
#include "football/lists.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "ratingmaker/siderating.h"

namespace zelkor::ratingmaker {

namespace {

// Stops at the first fault in row order, so one message is given at a time. Rows not ticked are
// passed over whatever they hold. The loop counts from 0 and the messages from 1: a fault at k = 0
// is told as number 1.
std::string rowRefusal(const SideRows& rows, std::string_view side) {
  bool any = false;
  for (int k = 0; k < kRowsPerSide; ++k) {
    const ValueRow& r = rows[size_t(k)];
    if (!r.ticked) continue;
    any = true;
    if (r.value == kSelect || r.venue == kSelect || r.range == kSelect || r.calculation == kSelect)
      return "Please select all parameters for value" + std::to_string(k + 1);
    if (r.min == r.max) return "The values min and max can not be equal for value " + std::to_string(k + 1);
  }
  if (!any) return "Please add at least one value for the " + std::string(side) + " team!";
  return {};
}

std::string wide(int v, int width) {
  std::string s = std::to_string(v);
  // The length is tested first because the subtraction is unsigned: for 1234 in width 3 it would
  // wrap to a huge count instead of giving -1.
  if (int(s.size()) < width) s.insert(0, size_t(width) - s.size(), ' ');
  return s;
}

}  // namespace

std::string calculateRefusal(const SystemRows& rows, int leaguePosition) {
  if (std::string r = rowRefusal(rows.home, "home"); !r.empty()) return r;
  if (std::string r = rowRefusal(rows.away, "away"); !r.empty()) return r;
  // Position 0 or a negative one is refused like Select itself; 2 (All) is the lowest that passes.
  if (leaguePosition <= leaguechoice::Select) return "Please select at least one league";
  return {};
}

std::string processingText(int i, int n) { return "Processing game number " + wide(i, 3) + " out of " + wide(n, 3); }

std::vector<int> nextGameRecords(Context& ctx, football::MatchIndex& index, const NextGamesOptions& o) {
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  // The period cases below read the dated lists, so the index is brought up to the table before
  // any of them runs.
  index.updateDated(m);
  std::vector<int> records;
  const Date today = ctx.clock().today();
  auto window = [&](Date a, Date b) {
    // A reversed range adds nothing. Only the dates of the options can come reversed; the other
    // cases build theirs in order.
    if (b < a) return;
    for (int r : index.dated().all().between(a, b)) records.push_back(r);
  };
  switch (o.period) {
    case period::Today: window(today, today); break;
    case period::Tomorrow: window(today.addDays(1), today.addDays(1)); break;
    // With today the 10th this asks for the 10th to the 13th, while Last3 asks for the 7th to the
    // 9th: the past window leaves today out.
    case period::Next3: window(today, today.addDays(3)); break;
    case period::Next7: window(today, today.addDays(7)); break;
    case period::Yesterday: window(today.addDays(-1), today.addDays(-1)); break;
    case period::Last3: window(today.addDays(-3), today.addDays(-1)); break;
    case period::CurrentSeason: {
      const auto& sel = ctx.state().selection;
      const std::string other(text::trim(sel.vpsezoncurent)), calendar(text::trim(sel.vpsezoncurentv));
      // Each season's list is in (date, record) order; the two merged keep it.
      std::vector<int> a, b;
      // The two loops test the calendar-year rule in opposite senses, so a match lands in one list
      // at most, even when both selections hold the same season text.
      for (int r : index.dated().season(other))
        if (!codes::isCalendarYearLeague(m.raw(f.codmeci, r)) && football::isPlayed(m.raw(f.stare, r))) a.push_back(r);
      for (int r : index.dated().season(calendar))
        if (codes::isCalendarYearLeague(m.raw(f.codmeci, r)) && football::isPlayed(m.raw(f.stare, r))) b.push_back(r);
      const int32_t* days = m.days(f.datameci);
      // std::merge writes through the iterator and does not grow the vector, so the room must be
      // there first.
      records.resize(a.size() + b.size());
      std::merge(a.begin(), a.end(), b.begin(), b.end(), records.begin(), [days](int x, int y) {
        // Records count from 1 and the column of days from 0, hence the - 1. The merge relies on
        // both inputs being sorted by this same rule.
        return days[x - 1] != days[y - 1] ? days[x - 1] < days[y - 1] : x < y;
      });
      break;
    }
    // Custom and any value without a case, such as 6, take the two dates of the options.
    default: window(o.first, o.last); break;
  }

  // The league choice.
  std::function<bool(int)> keep = [](int) { return true; };
  // The filters below hold these by reference and run after their branches have ended, so they
  // must live at function level.
  std::string league;
  std::set<std::string> removed, games;
  if (o.league >= leaguechoice::FirstLeague) {
    const Table& leagues = ctx.tables().at(zelkor::slot::campionate);
    const Field cod = leagues.field("cod");
    int k = 0;
    leagues.forEach([&](int r) {
      // Position 5 gives 1, the first league visited, and position 7 the third. A position past
      // the last league leaves the text empty, and the filter then keeps nothing.
      if (++k == o.league - 4) league = std::string(text::trim(leagues.raw(cod, r)));
    });
    keep = [&](int r) { return !league.empty() && m.raw(f.codmeci, r).substr(0, 4) == league; };
  } else if (o.league == leaguechoice::MyLeagues) {
    const std::string& list = ctx.state().lists.vpmyleagues[0];
    // Only the entries not chosen are gathered, so a league that the list does not mention stays
    // in. Integer division drops a tail shorter than one entry.
    for (const football::LeagueListEntry& e :
         football::leagueListEntries(list, int(list.size() / football::kLeagueEntryWidth)))
      if (!e.chosen) removed.insert(e.league);
    keep = [&](int r) { return !removed.count(std::string(m.raw(f.codmeci, r).substr(0, 4))); };
  } else if (o.league == leaguechoice::MyGames) {
    if (const Table* t = ctx.tables().find(128)) {
      const Field code = t->field("codmeci");
      t->forEach([&](int r) { games.insert(std::string(text::trim(t->raw(code, r)))); });
    }
    // Here the whole trimmed code is compared, where the league filters look at its first four
    // characters.
    keep = [&](int r) { return games.count(std::string(text::trim(m.raw(f.codmeci, r)))) != 0; };
  }
  std::vector<int> out;
  for (int r : records) {
    // These exclusions stand apart from the league filter, so neither naming such a league nor
    // having the game in My games brings it back.
    const std::string_view country = m.raw(f.codmeci, r).substr(0, 2);
    if (country == "90" || country == "95") continue;
    if (football::isPostponed(m.raw(f.stare, r))) continue;
    if (keep(r)) out.push_back(r);
  }
  return out;
}

RatedSides rateGame(football::LeagueTeamSeasons& index, const Table& m, int rec, const SystemRows& rows,
                    std::string_view windowSeason) {
  const MatchFields f(m);
  SideRequest q;
  q.league = std::string(m.raw(f.codmeci, rec).substr(0, 4));
  q.date = m.date(f.datameci, rec);
  q.team = std::string(text::trim(m.raw(f.codechipa1, rec)));
  q.opponent = std::string(text::trim(m.raw(f.codechipa2, rec)));
  RatedSides out;
  out.home = rateSide(index, m, q, rows.home, windowSeason).rating;
  // One request serves both ratings. After the swap the away team is the one rated, and the side
  // has to change with it; league and date carry over.
  std::swap(q.team, q.opponent);
  q.side = 2;
  out.away = rateSide(index, m, q, rows.away, windowSeason).rating;
  return out;
}

ListRun buildNextGames(Context& ctx, RatingMakerCache& cache, const RatingMakerState& state,
                       const NextGamesOptions& o, Progress& progress) {
  Table& list = ctx.tables().at(slot::meciurigridrs21);
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  // Emptied before the games are chosen, so a run that finds none leaves no rows of an earlier
  // run.
  list.zap();
  const std::vector<int> records = nextGameRecords(ctx, cache.matches, o);
  const int n = int(records.size());
  ListRun run;
  run.games = n;
  std::vector<double> home(static_cast<size_t>(n)), away(static_cast<size_t>(n));
  {
    ProgressRun bar(progress, std::max(1, n));
    bar->step(0);
    bar->status("");
    for (int i = 0; i < n; ++i) {
      try {
        // When this throws, neither side has been assigned: the game stays in the list with 0 for
        // both and the loop goes on.
        const RatedSides s = rateGame(cache.teams, m, records[size_t(i)], o.rows, state.vpsezonul);
        home[size_t(i)] = s.home;
        away[size_t(i)] = s.away;
      } catch (const Failure&) {
        run.readFailed = true;
      }
      bar->status(processingText(i + 1, n));
      bar->step(i + 1);
    }
    bar->status("");
    bar->step(0);
  }
  if (n == 0) return run;
  try {
    const int first = list.recordCount() + 1;
    list.appendRecords(m, records, {list.field("elohomedif"), list.field("eloawaydif"), list.field("home"), list.field("away")});
    std::vector<int> recs(static_cast<size_t>(n));
    // The appended rows follow the order of records, so game i sits at first + i: from first = 1,
    // three games take 1, 2 and 3.
    for (int i = 0; i < n; ++i) recs[size_t(i)] = first + i;
    list.setNums(list.field("home"), recs, home);
    list.setNums(list.field("away"), recs, away);
  } catch (const Failure&) {
    // A second failure is swallowed here so that the caller gets the one that stopped the write.
    try {
      list.zap();
    } catch (const Failure&) {
    }
    throw;
  }
  return run;
}

}  // namespace zelkor::ratingmaker

/*
 * Turns the options of a run into record numbers with a removal flag beside each, and later checks
 * that the table behind those numbers is unchanged. build() picks the source table, asks
 * membershipOf which games are the source's own, and gathers candidates from the match index or
 * from the copied rows. Each candidate then goes through Tests and Membership, after which the
 * data checks and the rule mode set flags. The work is done on a local set and a local copy that
 * are stored at the very end, so an exception or an early return leaves the last set in place.
 */
#include "advancedgoals/baseset.h"

#include <algorithm>
#include <unordered_set>

#include "advancedgoals/games.h"
#include "advancedgoals/rules.h"
#include "advancedgoals/tables.h"
#include "data/coretables.h"
#include "data/numfmt.h"
#include "football/goalminutes.h"
#include "football/lists.h"
#include "football/stakes.h"
#include "platform/text.h"

namespace zelkor::advancedgoals {

// ---- the set ----

int BaseSet::kept() const { return int(std::count(removed.begin(), removed.end(), uint8_t(0))); }

std::vector<int> BaseSet::keptRecords() const {
  std::vector<int> out;
  // `records` and `removed` run in parallel: build() pushes to both at once, and index i must mean
  // the same game in each. The result keeps the order of the set, so after a newest-first cut it
  // is not in ascending record order.
  for (size_t i = 0; i < records.size(); ++i)
    if (!removed[i]) out.push_back(records[i]);
  return out;
}

const Table& BaseSet::table(TableStore& store) const {
  const Table* t = nullptr;
  switch (from) {
    case From::Matches: t = store.find(zelkor::slot::meciuri); break;
    case From::Upcoming: t = store.findScratch(tbl::meciuriupcomingags); break;
    case From::Ratingv: t = store.findScratch(tbl::meciuriratingvags); break;
  }
  // The set holds bare record numbers, which mean nothing once rows have moved or changed. A
  // version other than the one noted by build() is therefore refused, just like a missing table,
  // instead of reading fields of the wrong games.
  if (!t || t->version() != version)
    throw Failure(err::InvalidArgument, "The games of the last calculation have changed since; calculate again.");
  return *t;
}

// ---- the build ----

namespace {

using football::Venue;

// The tests of one record of the source (step 2), over its columns.
struct Tests {
  // Both references and the filter pointers below point at objects of the caller: the options and
  // the columns must outlive this struct, and the filter lists in the options must not be resized
  // while it is used.
  const AgsSourceOptions& o;
  const GameColumns& g;
  int seasonFrom, seasonTo;
  std::string team;  // the one-team view's team, empty outside it
  std::vector<const PriceFilter*> odds;
  std::vector<const StatisticFilter*> stats;

  bool eloPasses(int r) const {
    switch (o.elo) {
      case EloFilter::None: return true;
      case EloFilter::Elo:
        // Both ends count: a home rating of 1500 with a width of 50 lets 1450 to 1550 through.
        // Home and away must each be in their own range.
        return g.eloHome(r) >= o.eloHome - o.eloHomeWidth && g.eloHome(r) <= o.eloHome + o.eloHomeWidth &&
               g.eloAway(r) >= o.eloAway - o.eloAwayWidth && g.eloAway(r) <= o.eloAway + o.eloAwayWidth;
      case EloFilter::Teams:
        // The one-team view ignores the separate home and away choices. Outside it an empty side
        // means any team, so two empty sides let every game pass.
        if (!team.empty()) return g.home(r) == team || g.away(r) == team;
        return (o.homeTeam.empty() || g.home(r) == o.homeTeam) && (o.awayTeam.empty() || g.away(r) == o.awayTeam);
      case EloFilter::EloDiff: {
        // The difference is signed, home minus away: 1400 against 1500 gives -100, which a range
        // of 50 to 150 does not take.
        const double d = g.eloHome(r) - g.eloAway(r);
        return d >= o.eloDiffFrom && d <= o.eloDiffTo;
      }
    }
    // Reached by a value that no case names, which then filters nothing.
    return true;
  }

  bool passes(int r) const {
    const int season = g.season(r);
    if (season < seasonFrom || season > seasonTo) return false;
    if (o.places) {
      const int h = g.place(r, true, o.homeAwayPlaces), a = g.place(r, false, o.homeAwayPlaces);
      if (h < o.homePlaceFrom || h > o.homePlaceTo || a < o.awayPlaceFrom || a > o.awayPlaceTo) return false;
    }
    const int round = g.round(r);
    const std::string_view country = g.country(r);
    // For these two countries the fixed range replaces the chosen rounds. With rounds 10 to 12
    // chosen, a round 30 game of country "33" goes on to the next test under "And" but fails under
    // the other join.
    if (o.oddsJoin == OddsJoin::And && (country == "33" || country == "34")) {
      if (round < 0 || round > 50) return false;
    } else if (round < o.roundFrom || round > o.roundTo) {
      return false;
    }
    if (!g.played(r)) return false;
    if (!eloPasses(r)) return false;
    if (o.oddsJoin == OddsJoin::And) {
      for (const PriceFilter* f : odds)
        if (!g.passes(*f, r, team)) return false;
      for (const StatisticFilter* f : stats)
        if (!g.passes(*f, r)) return false;
    } else if (!odds.empty()) {
      // Statistics filters play no part in this branch. Without an active odds filter the branch
      // is skipped, because `any` would stay false and every game would fail.
      bool any = false;
      for (const PriceFilter* f : odds) any = any || g.passes(*f, r, team);
      if (!any) return false;
    }
    return true;
  }
};

// Which of the source's records belong to it (step 4).
struct Membership {
  enum class Kind { All, League, Leagues, Teams, None } kind = Kind::All;
  std::string league;
  // `droppedLeagues` lists what is left out while `teams` lists what is let in, so an empty
  // `droppedLeagues` keeps every game and an empty `teams` would keep none.
  std::unordered_set<std::string> droppedLeagues, teams;
  Venue venue = Venue::All;

  bool has(const GameColumns& g, int r) const {
    switch (kind) {
      case Kind::All: return true;
      case Kind::None: return false;
      case Kind::League: return g.league(r) == league;
      case Kind::Leagues: return droppedLeagues.count(std::string(g.league(r))) == 0;
      case Kind::Teams:
        // Venue::All leaves both halves active, so a game counts when either side is in the list;
        // Home switches off the away half and Away the home half.
        return (venue != Venue::Away && teams.count(std::string(g.home(r)))) ||
               (venue != Venue::Home && teams.count(std::string(g.away(r))));
    }
    return false;
  }
};

// Works out the membership once per run, before any record is read. Kinds without a case of their
// own keep Kind::All. `s.list` is used directly as an index, so it must already be a valid
// zero-based list number.
Membership membershipOf(const AgsSource& s, const ProgramState& st, Prompter& prompter) {
  Membership m;
  switch (s.kind) {
    case AgsSource::Kind::League:
      m.kind = Membership::Kind::League;
      m.league = std::string(text::trim(s.league));
      break;
    case AgsSource::Kind::MyLeagues:
      m.kind = Membership::Kind::Leagues;
      for (const football::LeagueListEntry& e :
           football::leagueListEntries(st.lists.vpmyleagues[size_t(s.list)], int(st.lists.vpmyleagues[size_t(s.list)].size() / 4)))
        if (!e.chosen) m.droppedLeagues.insert(e.league);
      break;
    case AgsSource::Kind::MyTeams: {
      const std::string& list = st.lists.vpmyteams[size_t(s.list)];
      m.venue = s.venue;
      // The list is one string of fixed-width entries. An incomplete entry at the end is not read,
      // and blank entries are skipped, so a list of nothing but spaces also counts as having no
      // teams.
      for (size_t at = 0; at + football::kTeamEntryWidth <= list.size(); at += football::kTeamEntryWidth) {
        const std::string_view code = text::trim(std::string_view(list).substr(at, football::kTeamEntryWidth));
        if (!code.empty()) m.teams.emplace(code);
      }
      if (m.teams.empty()) {
        prompter.tell(Icon::Information, "My teams.", "You did not define your teams!");
        m.kind = Membership::Kind::None;
      } else {
        m.kind = Membership::Kind::Teams;
      }
      break;
    }
    case AgsSource::Kind::Nothing: m.kind = Membership::Kind::None; break;
    default: break;
  }
  return m;
}

// The rows a special source's page shows, copied into its scratch table.
Table copyShown(const Table& list, const AgsHost& host, int slot, std::string_view scratch) {
  // No value and an empty vector differ here: without a value every row of the list is copied,
  // while an empty vector means the page shows nothing and gives an empty copy.
  std::optional<std::vector<int>> shown = host.shownRows ? host.shownRows(slot) : std::nullopt;
  const std::vector<int> rows = shown ? std::move(*shown) : list.rows();
  Table copy(std::string(scratch), meciuriSchema());
  copy.appendRecords(list, rows);
  return copy;
}

}  // namespace

// Order matters throughout: the source must be known before the columns are bound to it, the
// newest-first cut must count games before membership drops them, and the flags must exist before
// the rule mode adds to them. `reading` is changed ahead of each read so that a refusal names the
// right table.
BaseSetResult BaseSetBuilder::build(Context& ctx, const AgsSourceOptions& o, const AgsState& st, const AgsHost& host) {
  TableStore& store = ctx.tables();
  Prompter& prompter = ctx.prompter();
  // What is being read, for the message when it cannot be.
  std::string reading = "The league table (campionate)";
  try {
    const AgsSource source = sourceAt(o.source, leagueCodesOf(store.at(zelkor::slot::campionate)));
    if (source.kind == AgsSource::Kind::Quandrel) {
      prompter.tell(Icon::Error, "Info", "You must create a table in the Quandrel software first!");
      return {false};
    }

    // 1. The source.
    BaseSet next;
    const Table* t = nullptr;
    std::optional<Table> copy;
    if (source.kind == AgsSource::Kind::Upcoming || source.kind == AgsSource::Kind::Ratingv) {
      const bool upcoming = source.kind == AgsSource::Kind::Upcoming;
      const int s = upcoming ? slot::meciuriupcoming : slot::ratingv;
      reading = upcoming ? "The upcoming list (meciuriupcoming)" : "The value rating list (ratingv)";
      const Table* list = store.find(s);
      // The list the user chose is not there to read: the choice is refused.
      if (!list) throw Failure::refusal(err::NoTable, "it is not open");
      copy = copyShown(*list, host, s, upcoming ? tbl::meciuriupcomingags : tbl::meciuriratingvags);
      if (upcoming && copy->empty())
        prompter.tell(Icon::Information, "No games", "There are no games in the UPCOMING table!");
      // From here `t` points into the local copy. It has to be set again once that copy is moved
      // into the store.
      t = &*copy;
      next.from = upcoming ? BaseSet::From::Upcoming : BaseSet::From::Ratingv;
    } else {
      reading = "The match table (meciuri)";
      t = &store.at(zelkor::slot::meciuri);
      next.from = BaseSet::From::Matches;
    }
    const GameColumns g(*t);

    // 2. The tests.
    Tests tests{o, g, source.special() ? 1 : o.seasonFrom, source.special() ? 30 : o.seasonTo,
                o.oneTeamView(source) ? o.homeTeam : std::string(), {}, {}};
    for (const PriceFilter& f : o.odds)
      if (f.on()) tests.odds.push_back(&f);
    for (const StatisticFilter& f : o.statistics)
      if (f.on()) tests.stats.push_back(&f);

    const Membership member = membershipOf(source, ctx.state(), prompter);

    // The records the tests look at: the whole source, or what the indexes
    // narrow it to, in record order (newest first for "Last games 1").
    const bool newestFirst = o.lastGamesFirst();
    // One side is enough to narrow the search. When both a home and an away team are chosen, the
    // home team's games are fetched and eloPasses drops those against other opponents.
    const std::string chosen = !tests.team.empty() ? tests.team : !o.homeTeam.empty() ? o.homeTeam : o.awayTeam;
    const bool byTeam = o.elo == EloFilter::Teams && !chosen.empty();
    std::vector<int> candidates;
    if (member.kind == Membership::Kind::None) {
      // No game is the source's own: nothing to look at.
    } else if (next.from != BaseSet::From::Matches) {
      candidates = t->rows();
      // Sorts by day, latest first, and by higher record number within a day. Records 4 and 9 of
      // the same day come out as 9, 4.
      if (newestFirst)
        std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
          return g.day(a) != g.day(b) ? g.day(a) > g.day(b) : a > b;
        });
    } else {
      // The index is brought up to date with the table before any lookup, since it lives on
      // between runs. The spans it returns are copied into `candidates` straight away.
      index_.update(*t);
      if (byTeam) {
        const std::span<const int> games = index_.teamGames(*t, chosen);
        candidates.assign(games.begin(), games.end());  // newest first
        // Puts the team's games back into record order, the order the set has whenever there is no
        // newest-first cut.
        if (!newestFirst) std::sort(candidates.begin(), candidates.end());
      } else if (newestFirst) {
        // The date order is updated in this branch alone, where it is used. All leagues are taken
        // here, not just the source's: narrowing by league would change which games fall within
        // the cut.
        index_.updateDated(*t);
        const std::span<const int> all = index_.dated().all().records();
        candidates.assign(all.rbegin(), all.rend());
      } else {
        // The league and season groups the source and the seasons name:
        // whatever a group of another league holds is none of the
        // source's own games.
        const int lo = tests.seasonFrom, hi = tests.seasonTo;
        std::unordered_set<int> dropped;
        for (const std::string& l : member.droppedLeagues) dropped.insert(football::leagueKey(l));
        // -2 is a filler for the other kinds; the selection below compares this key for a
        // single-league source only.
        const int league = member.kind == Membership::Kind::League ? football::leagueKey(member.league) : -2;
        // Whole groups are skipped by league key and season, which saves testing their records one
        // by one. This only narrows the candidates: passes() and has() still test each record that
        // comes through.
        candidates = index_.games().select([&](int key, std::string_view season) {
          if (member.kind == Membership::Kind::League && key != league) return false;
          if (member.kind == Membership::Kind::Leagues && dropped.count(key)) return false;
          const int v = numfmt::integerOf(season);
          return v >= lo && v <= hi;
        });
      }
    }

    // 3 and 4. The games that pass, the newest-first cut, the source's own.
    int taken = 0;
    for (int r : candidates) {
      if (!tests.passes(r)) continue;
      // The cut counts every game that passes, whichever league or team it belongs to, so `taken`
      // must go up before the membership test. With lastGames 2 and three passing games, the first
      // of another league and the next two the source's own, the second game is kept and the third
      // goes in flagged as removed.
      const bool inCut = !newestFirst || taken < o.lastGames;
      ++taken;
      // Games that are not the source's own are left out altogether, while own games beyond the
      // cut stay in the set with their flag on.
      if (!member.has(g, r)) continue;
      next.records.push_back(r);
      next.removed.push_back(inCut ? 0 : 1);
    }

    // 5. The data checks, then the rule mode.
    const Date played = st.vpdatameciplayed;
    for (size_t i = 0; i < next.records.size(); ++i) {
      // A flag already set is left alone, and the checks below can only set flags, so no game cut
      // earlier comes back.
      if (next.removed[i]) continue;
      const int r = next.records[i];
      const bool goalsAddUp = football::goalStringCheck(g.mgolh(r), g.mgola(r), g.scoreHome(r), g.scoreAway(r));
      // Missing prices remove a game only when a favourite choice depends on them; with Either an
      // unpriced game stays.
      const bool pricesWanted = o.favourite != FavouriteChoice::Either;
      const bool priced = football::hasPrice(g.homePrice(r)) && football::hasPrice(g.drawPrice(r)) &&
                          football::hasPrice(g.awayPrice(r));
      // The comparison is strict: a game on the reference day itself is removed.
      const bool beforePlayed = st.vpselectplayed != 1 || g.day(r) < played.julian();
      if (!goalsAddUp || (pricesWanted && !priced) || !beforePlayed) next.removed[i] = 1;
    }
    // The rule mode runs last, over a set whose other flags are final. Any other value of the type
    // applies no rule.
    switch (st.vpcalculatetype) {
      case mode::kCurrentRule: applyCurrentRule(next, *t, st); break;
      case mode::kStoredRules: {
        reading = "The exclusion rules (agsexcluded)";
        const std::vector<football::ExclusionRule> rules = storedRules(store);
        applyStoredRules(next, *t, rules);
        break;
      }
      case mode::kKeepOutcome: keepOnlyOutcome(next, *t, st); break;
      case mode::kLeagueLists:
      case mode::kTeamLists: applyBreakdownLists(next, *t, st, o.listVenue); break;
      default: break;
    }

    // Only now does anything of the last run's change.
    if (copy) t = &store.putScratch(std::move(*copy));
    // The version is read after the copy went into the store, because table() later compares it
    // with the stored table. `t` no longer points at the local copy by then.
    next.version = t->version();
    set_ = std::move(next);
    return {true};
  } catch (const Failure& f) {
    // A refusal of what the source holds names the source, for the window
    // to tell; a fault (a failed read) is the error handler's.
    if (!f.isRefusal()) throw;
    // The refusal keeps its number and gains the name of the table being read. Its procedure is
    // kept as well, with a fixed name filled in where it was empty.
    throw Failure::refusal(f.number(), reading + " cannot be read: " + f.message(),
                           f.procedure().empty() ? "AgsBaseSet::build" : f.procedure());
  }
}

}  // namespace zelkor::advancedgoals

/*
 * Runs one numbered pattern filter over the match table and fills the result list with the matches
 * it picks. The number, read from the front of the filter's name, decides how records are
 * selected: by a rule on one match's scores, by both teams' first halves earlier in the season, or
 * by the home team's earlier home games. All these ways share one scope of league and season,
 * which has to be set before any selection. The picked record numbers are gathered first and
 * copied to the list in one go, while the grid is detached.
 */
#include "upsets/patternfilters.h"

#include <algorithm>
#include <unordered_map>

#include "data/coretables.h"
#include "data/gamelists.h"
#include "data/matches.h"
#include "data/numfmt.h"
#include "data/release.h"
#include "football/goalminutes.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "upsets/gamelist.h"

namespace zelkor::upsets {

using football::Score;
using football::Sign;

// ---- the catalogue ----

std::vector<CatalogueEntry> readCatalogue(const Table& t) {
  const FilterCatalogueFields f(t);
  std::vector<CatalogueEntry> out;
  t.forEach([&](int r) {
    // Names and authors are trimmed here once, so the later comparisons of authors can be exact.
    out.push_back({std::string(text::trim(t.str(f.name, r))), std::string(text::trim(t.str(f.user, r))),
                   std::string(text::trim(t.str(f.descriere, r)))});
  });
  return out;
}

// Authors come in the order of their first entry, without blanks or repeats; those beyond
// kMaxAuthors are dropped.
std::vector<std::string> catalogueAuthors(const std::vector<CatalogueEntry>& catalogue) {
  std::vector<std::string> out;
  for (const CatalogueEntry& e : catalogue) {
    if (out.size() >= kMaxAuthors) break;
    if (!e.author.empty() && std::find(out.begin(), out.end(), e.author) == out.end()) out.push_back(e.author);
  }
  return out;
}

std::vector<std::string> filterNames(const std::vector<CatalogueEntry>& catalogue, std::string_view author) {
  std::vector<std::string> out;
  for (const CatalogueEntry& e : catalogue)
    if (author.empty() || e.author == author) out.push_back(e.name);
  return out;
}

// Only the first three characters are read, and a negative number becomes 0, which selects no
// filter.
int filterNumber(std::string_view name) {
  const std::string_view head = name.substr(0, std::min<size_t>(3, name.size()));
  return std::max(0, numfmt::integerOf(head));
}

std::string filterCountLine(int found, int possible, bool stopped) {
  // 25 found of 200 possible give 12.5; with no possible game the share is 0 instead of a division
  // by zero.
  const double share = possible == 0 ? 0 : 100.0 * found / possible;
  return "Total no of played games found: " + numfmt::str(found, 6, 0) + " out of " + numfmt::str(possible, 7, 0) +
         " possible games, " + numfmt::str(share, 6, 2) + "%" + "  (scheduled games are not counted)" +
         (stopped ? " (stopped)" : "");
}

// ---- the rules ----

bool scoreRule(int number, double ht1, double ht2, double ft1, double ft2) {
  using football::isOver, football::isUnder;
  // Every rule below needs at least one goal, so a row with all four scores at 0 matches none of
  // them.
  const Score half{ht1, ht2}, full{ft1, ft2};
  switch (number) {
    case 1: return isOver(half, 0.5) && isOver(full, 1.5);
    case 2:  // the half-time leader loses
      return football::isHalfTimeFullTime(half, full, Sign::Away, Sign::Home) ||
             football::isHalfTimeFullTime(half, full, Sign::Home, Sign::Away);
    case 3: return half.total() == 0 && isOver(full, 1.5);
    case 4: return half.total() == 0 && isOver(full, 2.5);
    case 5:  // a two-goal lead at half time turned into a defeat
      return (ht1 - ht2 >= 2 && football::resultSign(full) == Sign::Away) ||
             (ht2 - ht1 >= 2 && football::resultSign(full) == Sign::Home);
    // Both goals fall before the break and none after it: 1-1 at half time has to end 1-1.
    case 6: return half.total() == 2 && isUnder(full, 2.5);
    // The away team scores in each half and the home team never: 0-1 then 0-3 passes, as 3 - 1
    // leaves 2 goals for the second half.
    case 7: return ft1 == 0 && ht2 >= 1 && ft2 - ht2 >= 1;
    case 9: return football::resultSign(half) != Sign::Draw && football::resultSign(full) == Sign::Draw;
    // 8 and 11 also need other matches and are selected in Run.
    default: return false;
  }
}

namespace {

constexpr const char* kNoData = "Sorry, no data for your selection!";
constexpr const char* kTakesLong =
    "This options could take long time. Click OK to continue or Cancel to select a specific league and season";

// The matches a run may list: one league's or every league's, of the
// current season of each match's own league or of every season.
struct Scope {
  std::string league;  // empty: all leagues
  bool currentSeason = false;
  Release release;

  bool contains(std::string_view codmeci, std::string_view sezonul) const {
    if (!league.empty() && !matches::ofLeague(codmeci, league)) return false;
    return !currentSeason || inCurrentSeason(release, codmeci, text::trim(sezonul));
  }
};

// Filter 8: a team's earlier played matches of a season, by date, and
// those with two or more goals at half time.
struct TeamSeason {
  // Day numbers; both lists must be sorted before firstHalfShare searches them.
  std::vector<int32_t> played, twoAtHalf;
};

// The share of a team's earlier matches of the season (strictly before
// `day`) with two first-half goals; 0 without one.
double firstHalfShare(const TeamSeason* ts, int32_t day) {
  if (!ts) return 0;
  // The position of the first day not below `day` is the number of earlier matches. With played on
  // 10, 17, 24 and 31, two goals at half time on 10 and 24, and day 31, n is 3 and g is 2, a share
  // of 0.67.
  const auto n = std::lower_bound(ts->played.begin(), ts->played.end(), day) - ts->played.begin();
  const auto g = std::lower_bound(ts->twoAtHalf.begin(), ts->twoAtHalf.end(), day) - ts->twoAtHalf.begin();
  return n == 0 ? 0 : double(g) / double(n);
}

// The bar keeps the two parts apart, so team "A" with season "B1" cannot share a key with team
// "AB" and season "1".
std::string teamSeasonKey(std::string_view team, std::string_view season) {
  std::string k(text::trim(team));
  k += '|';
  k += text::trim(season);
  return k;
}

// One run of one filter. It keeps references to what the caller passed, so it must not outlive the
// call, and go() sets the scope that the selecting methods read.
class Run {
 public:
  Run(Context& ctx, const FilterOptions& o, FilterView& view, football::TeamIndex& teams)
      : ctx_(ctx), o_(o), view_(view), teams_(teams), m_(ctx.tables().at(slot::meciuri)), f_(m_) {}

  FilterOutcome go();

 private:
  bool inScope(int r) const { return scope_.contains(m_.raw(f_.codmeci, r), m_.raw(f_.sezonul, r)); }
  bool played(int r) const { return football::isPlayed(m_.raw(f_.stare, r)); }
  int possibleGames() const { return m_.countIf([&](int r) { return played(r) && inScope(r); }); }
  // The rule is tried before the scope, so it also sees records of other leagues and seasons and
  // must cope with them.
  template <class Rule> std::vector<int> cut(Rule rule) const {
    return m_.select([&](int r) { return rule(r) && inScope(r); });
  }
  std::vector<int> scoreFilter(int number) const;
  // False when the question was answered Cancel.
  bool firstHalvesFilter(std::vector<int>& rows);
  // False when Esc stopped the run.
  bool lateHomeWinFilter(std::vector<int>& rows);

  Context& ctx_;
  const FilterOptions& o_;
  FilterView& view_;
  football::TeamIndex& teams_;
  // Must stay declared before f_, which is built from it.
  const Table& m_;
  const MatchFields f_;
  Scope scope_;
  int number_ = 0;
};

std::vector<int> Run::scoreFilter(int number) const {
  const NumberColumn s1 = m_.numberColumn(f_.scor1);
  const NumberColumn s2 = m_.numberColumn(f_.scor2);
  const NumberColumn h1 = m_.numberColumn(f_.scorp1);
  const NumberColumn h2 = m_.numberColumn(f_.scorp2);
  return cut([&](int r) { return scoreRule(number, h1[r - 1], h2[r - 1], s1[r - 1], s2[r - 1]); });
}

bool Run::firstHalvesFilter(std::vector<int>& rows) {
  // Only one league's current season runs without the question. After Cancel the wait stays closed
  // and go() closes it again, so closeWait must bear a second call.
  if (scope_.league.empty() || !scope_.currentSeason) {
    view_.closeWait();  // the question must not stand behind it
    if (!ctx_.prompter().okCancel("Info", kTakesLong, Icon::Warning)) return false;
    view_.openWait();
  }
  // The reference set: the matches of the scope dated before today + 30.
  const int32_t limit = ctx_.clock().today().addDays(30).julian();
  const int32_t* days = m_.days(f_.datameci);
  // Scheduled matches are kept, so a coming game can be listed too; go() leaves it out of the
  // found count.
  const std::vector<int> reference = cut([&](int r) { return days[r - 1] < limit; });

  // Each team's reference matches of each season, by date.
  const NumberColumn h1 = m_.numberColumn(f_.scorp1);
  const NumberColumn h2 = m_.numberColumn(f_.scorp2);
  // Built from the reference set alone: with a league chosen, a team's games in other leagues do
  // not count.
  std::unordered_map<std::string, TeamSeason> bySeason;
  for (int r : reference) {
    // n counts the played matches, g every match with two goals at half
    // time (only a played one has any).
    const bool isPlayed = played(r), twoAtHalf = h1[r - 1] + h2[r - 1] >= 2;
    if (!isPlayed && !twoAtHalf) continue;
    const std::string_view season = m_.raw(f_.sezonul, r);
    // Each match is filed twice, once under either team.
    for (Field team : {f_.codechipa1, f_.codechipa2}) {
      TeamSeason& ts = bySeason[teamSeasonKey(m_.raw(team, r), season)];
      if (isPlayed) ts.played.push_back(days[r - 1]);
      if (twoAtHalf) ts.twoAtHalf.push_back(days[r - 1]);
    }
  }
  // The table's record order need not be by date, and the binary searches need ascending days.
  for (auto& [key, ts] : bySeason) {
    std::sort(ts.played.begin(), ts.played.end());
    std::sort(ts.twoAtHalf.begin(), ts.twoAtHalf.end());
  }
  // Looks up without inserting; a team with no entry gives null, which firstHalfShare turns into
  // 0.
  auto find = [&](Field team, int r) -> const TeamSeason* {
    const auto it = bySeason.find(teamSeasonKey(m_.raw(team, r), m_.raw(f_.sezonul, r)));
    return it == bySeason.end() ? nullptr : &it->second;
  };

  ProgressRun progress(ctx_.progress(), int(reference.size()));
  rows.clear();
  for (size_t i = 0; i < reference.size(); ++i) {
    const int r = reference[i];
    const int32_t day = days[r - 1];
    // Both teams must reach three quarters: 3 of 4 passes, 2 of 3 does not. A team's first match
    // of the season has share 0 and fails.
    if (firstHalfShare(find(f_.codechipa1, r), day) >= 0.75 && firstHalfShare(find(f_.codechipa2, r), day) >= 0.75)
      rows.push_back(r);
    // Progress moves at matches 1, 1025, 2049 and so on; keepGoing is not asked here, unlike in
    // lateHomeWinFilter.
    if ((i & 1023) == 0) progress->step(int(i) + 1);
  }
  return true;
}

bool Run::lateHomeWinFilter(std::vector<int>& rows) {
  const int minute = std::clamp(o_.minute, 1, football::kMinutes);
  const NumberColumn s1 = m_.numberColumn(f_.scor1);
  const NumberColumn s2 = m_.numberColumn(f_.scor2);
  rows = cut([&](int r) {
    return s1[r - 1] > s2[r - 1] && football::goallessThrough(m_.raw(f_.mgolh, r), minute) &&
           football::goallessThrough(m_.raw(f_.mgola, r), minute);
  });
  // The goalless test rests on the goal strings alone, so matches whose strings fail the check
  // against the stored score are dropped.
  std::erase_if(rows, [&](int r) {
    return !football::goalStringCheck(m_.raw(f_.mgolh, r), m_.raw(f_.mgola, r), s1[r - 1], s2[r - 1]);
  });

  // The home team's earlier home matches of the season, in every league.
  const int32_t* days = m_.days(f_.datameci);
  ProgressRun progress(ctx_.progress(), int(rows.size()));
  std::vector<int> kept;
  bool stopped = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Asked before each match, so a stop loses only the matches not yet judged; those already kept
    // are still listed.
    if (!progress->keepGoing()) {
      stopped = true;
      break;
    }
    const int r = rows[i];
    const std::string_view home = text::trim(m_.raw(f_.codechipa1, r));
    const std::string_view season = m_.raw(f_.sezonul, r);
    int n = 0, g = 0;
    for (int e : teams_.games(m_, home)) {
      // Games on the same day are skipped, and with them the match itself. Seasons are compared as
      // stored, both coming from one column, while the code is trimmed as `home` was.
      if (days[e - 1] >= days[r - 1] || !played(e) || text::trim(m_.raw(f_.codechipa1, e)) != home ||
          m_.raw(f_.sezonul, e) != season)
        continue;
      ++n;
      if (s1[e - 1] >= 1) ++g;
    }
    // In percent, to compare with o_.share: goals in 7 of 9 home games give 77.8, which passes a
    // limit of 75. Without earlier games it is 0, which passes only a limit of 0 or less.
    const double share = n == 0 ? 0 : 100.0 * g / n;
    if (share >= o_.share) kept.push_back(r);
    progress->step(int(i) + 1);
  }
  rows = std::move(kept);
  return !stopped;
}

FilterOutcome Run::go() {
  FilterOutcome out;
  view_.openWait();
  number_ = filterNumber(o_.filterName);
  out.number = number_;
  const Release release = ctx_.state().release();
  scope_.release = release;
  // Filters 10 and 11 use the current season whatever season was picked.
  scope_.currentSeason = number_ == 10 || number_ == 11 || o_.seasonPosition == 2;
  // Position 2 is the first league row, index 0. A lower position, or one past the last row,
  // leaves the league empty, which means all leagues.
  if (o_.leaguePosition >= 2) {
    const Table& leagues = ctx_.tables().at(slot::campionate);
    const std::vector<int> records = leagues.rows();
    if (o_.leaguePosition - 1 <= int(records.size()))
      scope_.league = text::trim(leagues.str(leagues.field("cod"), records[size_t(o_.leaguePosition - 2)]));
  }
  Table& list = ctx_.tables().at(slot::filtersgrid);
  // Emptied before the filter runs, so a cancelled run leaves no rows of an earlier one.
  list.zap();
  // Both ways out of this method attach the grid again; a new early return has to do the same.
  view_.detachGrid();

  std::vector<int> rows;
  bool stopped = false;
  // For 10 or a number out of range nothing is selected: rows stays empty and possible 0.
  if (number_ >= 1 && number_ <= kLastFilter && number_ != 10) {
    view_.setLists({true, number_ == 11 ? 2 : 1, number_ <= 8});
    out.possible = possibleGames();
    if (number_ == 8) {
      if (!firstHalvesFilter(rows)) {
        out.end = FilterOutcome::End::Cancelled;
        view_.attachGrid();
        view_.closeWait();
        return out;
      }
    } else if (number_ == 11) {
      stopped = !lateHomeWinFilter(rows);
    } else {
      rows = scoreFilter(number_);
    }
  }
  appendGames(list, m_, rows);
  view_.attachGrid();

  out.rows = int(rows.size());
  // Rows may hold scheduled games: 12 rows with 2 of them scheduled give 10 found.
  out.found = int(std::count_if(rows.begin(), rows.end(), [&](int r) { return played(r); }));
  if (stopped) out.end = FilterOutcome::End::Stopped;
  out.countLine = filterCountLine(out.found, out.possible, stopped);
  view_.setCount(out.countLine);
  view_.closeWait();  // before the message, which it would stand over
  // The message depends on the rows, not on the found count, so a list of scheduled games alone
  // does not bring it up. A number out of range ends without it.
  if (number_ >= 1 && number_ <= kLastFilter && rows.empty()) {
    out.noData = true;
    ctx_.prompter().tell(Icon::Information, "Info", kNoData);
  }
  return out;
}

}  // namespace

FilterOutcome runPatternFilter(Context& ctx, const FilterOptions& o, FilterView& view, football::TeamIndex& teams) {
  return Run(ctx, o, view, teams).go();
}

}  // namespace zelkor::upsets

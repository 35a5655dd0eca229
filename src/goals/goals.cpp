/*
 * Works out in what share of a filtered set of played games each market line holds after every
 * fifth minute, and keeps the result in the grdgoals grid. The list and label functions supply the
 * choices and texts around that computation. GoalsEngine::run takes the options through a funnel
 * of candidates, filters and a state at one minute, counts the scores of the games left, and
 * writes figures and highlight flags by each row's `loc`. The functions at the end work on the
 * finished grid alone: they change its unit, flags or row order without counting games again.
 */
#include "goals/goals.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <unordered_set>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/liveadv.h"
#include "data/shippedtables.h"
#include "data/storednumber.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/scorelines.h"
#include "platform/text.h"

namespace zelkor::goals {

using football::MarketLine;
using football::Score;

void registerGoalsLayouts(LayoutRegistry& registry) {
  registry.add(Layout{"grdgoals", grdgoalsSchema(), freeFormat(), false});
  registerLiveListLayout(registry);
}

// Opens the table only when its slot is empty, then appends the label rows whose `loc` is absent.
// Rows already there keep their figures, so a repeated call adds nothing once every label is
// present.
Table& openGoalsTable(Context& ctx) {
  TableStore& store = ctx.tables();
  Table* t = store.find(slot::grdgoals);
  if (!t) t = &store.open(slot::grdgoals, "grdgoals");
  const Field result = t->field("result"), loc = t->field("loc");
  std::unordered_set<int> present;
  t->forEach([&](int r) { present.insert(storedInt(*t, loc, r)); });
  for (const GoalsRowLabel& row : grdgoalsRows()) {
    if (present.count(row.loc)) continue;
    t->appendFilled([&](Table& rec, int r) {
      rec.setStr(result, r, row.result);
      rec.setNum(loc, r, row.loc);
    });
  }
  return *t;
}

// ---- lists ----

std::vector<std::string> goalsLeagueList(const Table& campionate) {
  const LeagueFields f(campionate);
  std::vector<std::string> out;
  // Every record is listed, in record order and without a filter, because run() uses the chosen
  // position directly as the record number in `campionate`: the entry at index 0 is record 1.
  for (int r = 1; r <= campionate.recordCount(); ++r)
    out.push_back(campionate.str(f.tara, r) + "-" + campionate.str(f.denumire, r));
  return out;
}

int goalsCurrentSeason(std::string_view leagueCode, const ProgramState& state) {
  return codes::isCalendarYearLeague(leagueCode) ? state.selection.vpsezoncurentnrv : state.selection.vpsezoncurentnr;
}

// A team is listed when its code starts with the league's two-character country and its `sezoane`
// string, one character a season, holds the league's division at the current season's position.
// For "0102" and position 20 that is country "01" and '2' as the twentieth character. A league
// code under four characters gives the any-team entry alone.
std::vector<GoalsTeamItem> goalsTeamList(const Table& echipe, std::string_view leagueCode, const ProgramState& state) {
  std::vector<GoalsTeamItem> items;
  if (leagueCode.size() >= 4) {
    const TeamFields f(echipe);
    const std::string_view country = leagueCode.substr(0, 2);
    const char division = leagueCode[3];
    const int position = goalsCurrentSeason(leagueCode, state);
    echipe.forEach([&](int r) {
      const std::string_view code = echipe.raw(f.codechipa, r);
      if (code.substr(0, 2) != country) return;
      const std::string_view seasons = echipe.raw(f.sezoane, r);
      // The position counts from 1, so it is checked against both ends of this team's string
      // before the index is taken; a string too short for the season leaves the team out.
      if (position < 1 || size_t(position) > seasons.size() || seasons[size_t(position - 1)] != division) return;
      char rating[16];
      std::snprintf(rating, sizeof rating, "%4d", storedInt(echipe, f.rating, r));
      items.push_back({std::string(text::trim(code)), echipe.str(f.nume, r) + " -- " + rating});
    });
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.text < b.text; });
  }
  // Inserted after the sort so that it stays first whatever the names are. Its empty code is what
  // run() reads as no team chosen.
  items.insert(items.begin(), GoalsTeamItem{"", std::string(kAnyTeam)});
  return items;
}

// The bound is exclusive: run() keeps seasons numbered above it. With current season 20, range 6
// gives 19 and so season 20 alone, while range 2 gives 15 and so seasons 16 to 20. A range outside
// 2 to 6 gives 1.
int goalsSeasonBound(int range, std::string_view leagueCode, const ProgramState& state) {
  if (range < 2 || range > 6) return 1;
  return goalsCurrentSeason(leagueCode, state) - (7 - range);
}

// A filter's market position counts from 1, so its caption is at position - 1. Position 1, "--",
// stands for no filter: run() takes a price only from positions above 1.
const std::array<std::string_view, kGoalsOddsMarkets> kGoalsOddsCaptions = {
    "--", "H", "D", "A", "O2.5", "U2.5", "GG", "NG", "O0.5", "U0.5", "O1.5", "U1.5", "O3.5", "U3.5", "O4.5", "U4.5"};
// Checks the count only. The order of the captions must also follow football::oddsFilterField, or
// a caption would stand beside another market's price.
static_assert(kGoalsOddsMarkets == football::kOddsFilterPositions);
std::string_view goalsOddsField(int position) { return football::oddsFilterField(position); }
// Indexed by range - 1, in step with goalsSeasonBound: range 2 is "Last 5 seasons" and range 6
// "Current season".
const std::array<std::string_view, 6> kGoalsRangeCaptions = {"All seasons",    "Last 5 seasons", "Last 4 seasons",
                                                             "Last 3 seasons", "Last 2 seasons", "Current season"};

std::string goalsCount(int n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%4d", n);
  return buf;
}

std::string goalsCompleteLabel(int selected, int candidates) {
  return "Total number of games with complete data: " + goalsCount(selected) + "/" + goalsCount(candidates);
}

// `place` is the game's position among the candidates, not the number of games counted, so it can
// jump by more than one where filters dropped games in between.
std::string goalsProgressLabel(int place, int candidates) {
  return "Total number of games with data: " + goalsCount(place) + "/" + goalsCount(candidates) + "  (ESC to stop the process)";
}

// ---- the computation ----

namespace {

// One checkpoint for every five minutes up to 90. The zero-based index k stands for minute 5 * (k
// + 1): index 0 is minute 5, index 8 minute 45 and index 17 minute 90.
inline constexpr int kCheckpoints = 18;
// Scores with both sides below this are counted in a table of scores and
// judged once per score at the end; a game beyond it is judged at once.
inline constexpr int kBins = 16;

// Reads the leading digits and ignores what follows them. A blank or unreadable season gives -1,
// below the bound of 1 used for all seasons.
int seasonNumber(std::string_view raw) {
  const std::string_view s = text::trim(raw);
  int v = -1;
  if (s.empty() || std::from_chars(s.data(), s.data() + s.size(), v).ec != std::errc()) return -1;
  return v;
}

// The goals of one string at every fifth minute, and at minute m.
struct Tally {
  std::array<uint8_t, kCheckpoints> at{};
  int atMinute = 0;
  int total = 0;
};

// Character i belongs to minute i + 1: '1' adds one goal, 'D' two, and other characters none. The
// sums are cumulative, so a '1' at minute 3 and a 'D' at minute 7 give 1 at minute 5 and 3 from
// minute 10 on. A string shorter than 90 carries its last sum forward, characters past 90 are not
// read, and a minute outside 1 to 90 leaves atMinute at 0.
Tally tally(const char* s, int width, int minute) {
  Tally t;
  int sum = 0;
  const int n = std::min(width, 90);
  for (int i = 0; i < 90; ++i) {
    if (i < n) sum += s[i] == '1' ? 1 : s[i] == 'D' ? 2 : 0;
    if (i + 1 == minute) t.atMinute = sum;
    if ((i + 1) % 5 == 0) t.at[size_t((i + 1) / 5 - 1)] = uint8_t(std::min(sum, 255));
  }
  t.total = sum;
  return t;
}

}  // namespace

// The stages must keep their order, as each narrows the list the next one reads. Every return
// comes after a writeFigures call, so the grid never keeps the figures of an earlier run. `o` is
// also an output: a pending preset or a replaced league is written back into it. Without `esc` the
// count runs through with no progress and no way to stop.
GoalsRun GoalsEngine::run(Context& ctx, GoalsOptions& o, Progress* esc) {
  GoalsRun out;
  ProgramState& state = ctx.state();
  TableStore& store = ctx.tables();
  const Table& meciuri = store.at(zelkor::slot::meciuri);
  const Table& echipe = store.at(zelkor::slot::echipe);
  const Table& campionate = store.at(zelkor::slot::campionate);
  Table& grid = openGoalsTable(ctx);
  const LeagueFields lf(campionate);
  const TeamFields tf(echipe);
  out.label = std::string(kGoalsUnknown);

  // The league, from the pending coming game or the list.
  std::string leagueCode;
  auto& goals = state.goals;
  // "X" means that no preset is pending. A preset is used once: it overrides the league and both
  // teams in `o`, and the marker is then put back so that the next run follows the options. An
  // unknown league code sets the position to 1 but leaves leagueCode empty.
  if (goals.vpgoalsliga != "X") {
    out.presetTaken = true;
    const int rec = campionate.locate([&](int r) { return campionate.str(lf.cod, r) == goals.vpgoalsliga; });
    o.league = rec ? rec : 1;
    if (rec) leagueCode = campionate.str(lf.cod, rec);
    // The teams by their codes; a name alone is looked up among the
    // league country's teams of the refilled list.
    const std::vector<GoalsTeamItem> items = goalsTeamList(echipe, leagueCode, state);
    // The code is tried first, and the name only when the code is missing or not in the list. List
    // texts read "name -- rating", so the part before the separator is compared. An empty result
    // means any team.
    auto pick = [&](const std::string& code, const std::string& name) -> std::string {
      if (name == "0" && (code.empty() || code == codes::kNoTeam)) return {};
      if (!code.empty() && code != codes::kNoTeam)
        for (const GoalsTeamItem& it : items)
          if (it.code == code) return it.code;
      for (const GoalsTeamItem& it : items) {
        if (it.code.empty()) continue;
        const size_t cut = it.text.find(" -- ");
        if (text::trim(std::string_view(it.text).substr(0, cut)) == text::trim(name)) return it.code;
      }
      return {};
    };
    o.homeTeam = pick(goals.vpgoalsteam1, goals.vpgoalsteam1txt);
    o.awayTeam = pick(goals.vpgoalsteam2, goals.vpgoalsteam2txt);
    goals.vpgoalsliga = "X";
  } else {
    int position = o.league;
    // The position may be stale or unset. After the fallback to 1 it is tested again below,
    // because an empty `campionate` has no record 1 and leagueCode must then stay empty.
    if (position < 1 || position > campionate.recordCount()) {
      ctx.prompter().tell(Icon::Information, "Info", "Please select another league.");
      out.leagueReplaced = true;
      position = o.league = 1;
    }
    if (position <= campionate.recordCount()) leagueCode = campionate.str(lf.cod, position);
  }

  // The teams and their windows.
  struct Side {
    bool chosen = false;
    std::string code;
    double rating = 0;
  } home, away;
  // A code that is empty or not found in `echipe` leaves the side unchosen, which switches off
  // both its rating window and its team test further down.
  auto resolve = [&](const std::string& code, Side& side) {
    if (code.empty()) return;
    const int r = echipe.locate([&](int rec) { return text::trim(echipe.raw(tf.codechipa, rec)) == code; });
    if (!r) return;
    side.chosen = true;
    side.code = code;
    side.rating = echipe.num(tf.rating, r);
  };
  resolve(o.homeTeam, home);
  resolve(o.awayTeam, away);
  // The windows lie around the team's rating in `echipe` and are compared with the ratings stored
  // in each game: a rating of 1800 with minus 50 and plus 100 admits 1750 to 1900. For an unchosen
  // side they are computed from 0 but not used, as each test asks `chosen` first.
  const double homeLow = home.rating - o.eloHomeMinus, homeHigh = home.rating + o.eloHomePlus;
  const double awayLow = away.rating - o.eloAwayMinus, awayHigh = away.rating + o.eloAwayPlus;

  // Candidates.
  const MatchFields mf(meciuri);
  const int bound = goalsSeasonBound(o.range, leagueCode, state);
  const int leagueKey = leagueCode.empty() ? -1 : football::leagueKey(leagueCode);
  std::vector<int> pool;
  // A team can be chosen without being selected. It then supplies only its rating window, and the
  // games come from the whole league instead of the team's own.
  const bool teamBased = (home.chosen && o.homeSelected) || (away.chosen && o.awaySelected);
  if (teamBased) {
    // With both teams selected the home team's games are enough, since a wanted game must name
    // that team too. The list is copied and sorted into record order, the order in which
    // candidates get their places. It is not limited to the chosen league.
    const std::string& code = home.chosen && o.homeSelected ? home.code : away.code;
    const std::span<const int> games = teams_.games(meciuri, code);
    pool.assign(games.begin(), games.end());
    std::sort(pool.begin(), pool.end());
  } else if (leagueKey >= 0) {
    // The index has to be brought up to date with the table before it is asked. An empty league
    // code has no key, so the pool then stays empty and the run ends without a selection.
    index_.update(meciuri);
    pool = index_.games().select([&](int league, std::string_view season) {
      return league == leagueKey && seasonNumber(season) > bound;
    });
  }
  const NumberColumn eloH = meciuri.numberColumn(mf.elohomeo);
  const NumberColumn eloA = meciuri.numberColumn(mf.eloawayo);
  auto isTeam = [&](Field f, int r, const std::string& code) { return text::trim(meciuri.raw(f, r)) == code; };
  std::vector<int> candidates;
  candidates.reserve(pool.size());
  for (int r : pool) {
    if (!football::isPlayed(meciuri.raw(mf.stare, r))) continue;
    if (seasonNumber(meciuri.raw(mf.sezonul, r)) <= bound) continue;
    if (!teamBased && football::leagueKey(meciuri.raw(mf.codmeci, r)) != leagueKey) continue;
    if (home.chosen && (eloH[r - 1] < homeLow || eloH[r - 1] > homeHigh)) continue;
    if (away.chosen && (eloA[r - 1] < awayLow || eloA[r - 1] > awayHigh)) continue;
    if (teamBased) {
      const bool hs = home.chosen && o.homeSelected, as = away.chosen && o.awaySelected;
      if (hs && as) {
        // The same team on both sides means all its games, home or away. Two different teams mean
        // only games with the first at home to the second, and a single selected team counts only
        // at its own venue.
        if (home.code == away.code) {
          if (!isTeam(mf.codechipa1, r, home.code) && !isTeam(mf.codechipa2, r, home.code)) continue;
        } else if (!isTeam(mf.codechipa1, r, home.code) || !isTeam(mf.codechipa2, r, away.code)) {
          continue;
        }
      } else if (hs) {
        if (!isTeam(mf.codechipa1, r, home.code)) continue;
      } else if (!isTeam(mf.codechipa2, r, away.code)) {
        continue;
      }
    }
    candidates.push_back(r);
  }
  out.candidates = int(candidates.size());

  // Filters: the goal strings, the goal counts, the prices.
  const NumberColumn s1 = meciuri.numberColumn(mf.scor1);
  const NumberColumn s2 = meciuri.numberColumn(mf.scor2);
  // Each goal string sits in a fixed-width column, so record r starts at (r - 1) * width. The
  // strings are read by that width and not up to a terminator.
  const char* gh = meciuri.chars(mf.mgolh);
  const char* ga = meciuri.chars(mf.mgola);
  const int ghw = meciuri.def(mf.mgolh).width, gaw = meciuri.def(mf.mgola).width;
  struct Price {
    NumberColumn column;
    double from, to;
  };
  std::vector<Price> prices;
  for (const auto& f : o.odds)
    if (f.market > 1 && f.market <= kGoalsOddsMarkets)
      prices.push_back({meciuri.numberColumn(meciuri.field(goalsOddsField(f.market))), f.from, f.to});
  // The small tolerance keeps both ends inclusive when a stored decimal and a typed bound differ
  // in their last bits.
  auto within = [](double v, double from, double to) { return v >= from - 1e-9 && v <= to + 1e-9; };

  struct Game {
    int rec;
    int place;  // 1-based position among the candidates
    Tally h, a;
  };
  std::vector<Game> selected;
  selected.reserve(candidates.size());
  for (size_t c = 0; c < candidates.size(); ++c) {
    const int r = candidates[c];
    const size_t i = size_t(r - 1);
    Game g{r, int(c) + 1, tally(gh + i * size_t(ghw), ghw, o.minute), tally(ga + i * size_t(gaw), gaw, o.minute)};
    // The goals in the strings must add up to the final score, or the minutes are incomplete and
    // the game is dropped. A string without goal marks adds up to 0, so it agrees with a side that
    // scored none.
    if (g.h.total != s1[i] || g.a.total != s2[i]) continue;
    if (o.homeGoals.on && !within(s1[i], o.homeGoals.from, o.homeGoals.to)) continue;
    if (o.awayGoals.on && !within(s2[i], o.awayGoals.from, o.awayGoals.to)) continue;
    if (o.totalGoals.on && !within(s1[i] + s2[i], o.totalGoals.from, o.totalGoals.to)) continue;
    bool priced = true;
    for (const Price& p : prices)
      if (!within(p.column[i], p.from, p.to)) priced = false;
    if (!priced) continue;
    selected.push_back(g);
  }

  const Field loc = grid.field("loc");
  // Fills every figure and flag column; a null `byLoc` gives zeros. Values are looked up by `loc`,
  // so the row order does not affect them, but the rows are read after the sort because it
  // rearranges them. With `highlight` set, a 0 is flagged too when the band includes 0.
  auto writeFigures = [&](const std::vector<std::array<double, kCheckpoints>>* byLoc, bool highlight) {
    if (!goalsInBaseOrder(grid)) grid.sort({SortKey{loc, false}});
    const std::vector<int> recs = grid.rows();
    const auto figures = grdgoalsFigureFields();
    const auto flags = grdgoalsFlagFields();
    std::vector<double> values(recs.size()), marks(recs.size());
    for (size_t c = 0; c < figures.size(); ++c) {
      // ft is m90, ht is m45, then m05 ... m90.
      const int k = c == 0 ? kCheckpoints : c == 1 ? 9 : int(c) - 1;
      for (size_t i = 0; i < recs.size(); ++i) {
        double v = 0;
        if (byLoc) {
          const int l = storedInt(grid, loc, recs[i]);
          if (l >= 1 && l < int(byLoc->size())) v = (*byLoc)[size_t(l)][size_t(k - 1)];
        }
        values[i] = v;
        marks[i] = highlight && within(v, o.highLow, o.highHigh) ? 1 : 0;
      }
      grid.setNums(grid.field(figures[c]), recs, values);
      grid.setNums(grid.field(flags[c]), recs, marks);
    }
  };

  if (selected.empty()) {
    out.end = GoalsRun::End::NoSelection;
    out.label = goalsCompleteLabel(0, out.candidates);
    writeFigures(nullptr, false);
    return out;
  }

  // The state at the minute.
  if (o.minute > 1) {
    // The score at the minute includes goals of that minute. For minute 1 or lower this step is
    // skipped, and the games chosen by the full-time filters all stay.
    const football::ScoreState st = football::scoreStateAt(o.state);
    const Score chosen{double(o.scoreHome), double(o.scoreAway)};
    std::erase_if(selected, [&](const Game& g) {
      return !football::scoreStateHolds(st, Score{double(g.h.atMinute), double(g.a.atMinute)}, chosen);
    });
  }
  out.selected = int(selected.size());
  out.label = goalsCompleteLabel(out.selected, out.candidates);
  if (selected.empty()) {
    // Every figure 0, with the band applied to them.
    writeFigures(nullptr, true);
    return out;
  }

  // The counts: a table of scores at each checkpoint.
  std::vector<uint32_t> bins(size_t(kCheckpoints) * kBins * kBins, 0);
  struct Wide {
    int k;
    Score s;
  };
  std::vector<Wide> wide;
  // Esc is armed for the count only; the count line follows the games by
  // their place among the candidates. keepGoing() answers false once the
  // user has confirmed the stop (or confirmations are off).
  std::optional<ProgressRun> count;
  if (esc) count.emplace(*esc, out.candidates);
  for (size_t n = 0; n < selected.size(); ++n) {
    const Game& g = selected[n];
    // Asked at every 256th game and at the last one, which keeps the prompt check cheap and still
    // lets the progress reach the end: 600 games are checked at n = 0, 256, 512 and 599.
    if (esc && (n % 256 == 0 || n + 1 == selected.size())) {
      if (!esc->keepGoing()) {
        // A stop discards the partial counts and leaves a grid of zeros. out.games then holds only
        // the games counted before the stop, while out.selected keeps the full number.
        out.end = GoalsRun::End::Stopped;
        out.label = std::string(kGoalsUnknown);
        writeFigures(nullptr, false);
        return out;
      }
      esc->step(g.place);
      esc->status(goalsProgressLabel(g.place, out.candidates));
    }
    // Each game adds exactly one score to each checkpoint, in the bins or in `wide`, so the counts
    // of a checkpoint add up to out.selected and one scale serves them all.
    for (int k = 0; k < kCheckpoints; ++k) {
      const int h = g.h.at[size_t(k)], a = g.a.at[size_t(k)];
      if (h < kBins && a < kBins) ++bins[(size_t(k) * kBins + size_t(h)) * kBins + size_t(a)];
      else wide.push_back({k, Score{double(h), double(a)}});
    }
    out.games.push_back(g.rec);
  }

  // The figures of each line, by `loc`.
  std::vector<std::array<double, kCheckpoints>> byLoc(size_t(kGoalsRows) + 1);
  const Field result = grid.field("result");
  // The early return on an empty selection guarantees a divisor above 0 here.
  const double unitScale = 100.0 / double(out.selected);
  for (int r : grid.rows()) {
    const int l = storedInt(grid, loc, r);
    if (l < 1 || l > kGoalsRows) continue;
    const std::optional<MarketLine> line = football::marketLineOf(grid.str(result, r));
    // A row whose text is no market line is skipped and keeps the zeros byLoc was made with.
    if (!line) continue;
    std::array<uint32_t, kCheckpoints> counts{};
    for (int k = 0; k < kCheckpoints; ++k)
      for (int h = 0; h < kBins; ++h)
        for (int a = 0; a < kBins; ++a) {
          const uint32_t c = bins[(size_t(k) * kBins + size_t(h)) * kBins + size_t(a)];
          if (c && football::lineHolds(*line, Score{double(h), double(a)})) counts[size_t(k)] += c;
        }
    for (const Wide& w : wide)
      if (football::lineHolds(*line, w.s)) ++counts[size_t(w.k)];
    for (int k = 0; k < kCheckpoints; ++k) {
      // A line that holds in 30 of 120 games gives 25 percent, or 100 / 25 = 4 in unit 2. A line
      // that never holds stays 0 in both units, which avoids a division by zero.
      const double pct = counts[size_t(k)] * unitScale;
      byLoc[size_t(l)][size_t(k)] = o.unit == 2 ? (pct > 0 ? 100.0 / pct : 0) : pct;
    }
  }
  writeFigures(&byLoc, true);
  return out;
}

// ---- the grid's operations ----

namespace {

// Each figure column of every row through `value` (of the old figure),
// and its flag column through `mark` (of the new figure).
template <class Value, class Mark>
void rewriteFigures(Table& grdgoals, Value value, Mark mark) {
  const std::vector<int> recs = grdgoals.rows();
  std::vector<double> values(recs.size()), marks(recs.size());
  const auto figures = grdgoalsFigureFields();
  const auto flags = grdgoalsFlagFields();
  for (size_t c = 0; c < figures.size(); ++c) {
    const Field f = grdgoals.field(figures[c]);
    // The mark is judged on the new value, and a column is worked out in full before it is written
    // back.
    for (size_t i = 0; i < recs.size(); ++i) {
      values[i] = value(grdgoals.num(f, recs[i]));
      marks[i] = mark(values[i]);
    }
    grdgoals.setNums(f, recs, values);
    grdgoals.setNums(grdgoals.field(flags[c]), recs, marks);
  }
}

}  // namespace

// The conversion is its own inverse: 25 becomes 4 and 4 becomes 25 again, while 0 stays 0. All
// flags are cleared, so a band has to be applied again with applyGoalsHighlight in the new unit.
void switchGoalsUnit(Table& grdgoals) {
  rewriteFigures(grdgoals, [](double x) { return x > 0 ? 100.0 / x : 0.0; }, [](double) { return 0.0; });
}

// The figures are written back unchanged and only the flags differ. The band must be in the unit
// the grid currently holds, with the same tolerance at its ends as in run().
void applyGoalsHighlight(Table& grdgoals, double low, double high) {
  rewriteFigures(grdgoals, [](double x) { return x; },
                 [&](double x) { return x >= low - 1e-9 && x <= high + 1e-9 ? 1.0 : 0.0; });
}

// Rows with equal `loc` count as ordered, and so does an empty table. The start value lies far
// below any row number, so the first row passes.
bool goalsInBaseOrder(const Table& grdgoals) {
  const Field loc = grdgoals.field("loc");
  double last = -1e300;
  for (int r : grdgoals.rows()) {
    const double l = grdgoals.num(loc, r);
    if (l < last) return false;
    last = l;
  }
  return true;
}

// Column 1 and numbers out of range restore the base order; column 2 is the first figure field,
// hence the - 2. Only rows that are shown and have a `loc` above 9 are sorted, highest figure
// first. The others keep their current order and come before them.
void sortGoalsTable(Table& grdgoals, int column, std::span<const int> shown) {
  const Field loc = grdgoals.field("loc");
  if (column <= 1 || column > kGoalsColumns) {
    if (!goalsInBaseOrder(grdgoals)) grdgoals.sort({SortKey{loc, false}});
    return;
  }
  const Field by = grdgoals.field(grdgoalsFigureFields()[size_t(column - 2)]);
  std::unordered_set<int> shownSet(shown.begin(), shown.end());
  std::vector<int> stay, moved;
  for (int r : grdgoals.rows()) {
    if (shownSet.count(r) && grdgoals.num(loc, r) > 9) moved.push_back(r);
    else stay.push_back(r);
  }
  // A stable sort, so rows with equal figures keep the order they had, including one left by an
  // earlier sort on another column.
  std::stable_sort(moved.begin(), moved.end(),
                   [&](int a, int b) { return grdgoals.num(by, a) > grdgoals.num(by, b); });
  std::vector<int> order = stay;
  order.insert(order.end(), moved.begin(), moved.end());
  // When the order is already right the table is left untouched. Otherwise the rows are first
  // copied in the new order to a separate table, so none is overwritten before it is read.
  if (order == grdgoals.rows()) return;
  grdgoals.replaceContent(grdgoals.copyRows("grdgoals_order", order));
}

// Here k counts from 1, so k = 9 is minute 45. A step of 15 shows 15, 30, 45 and so on within the
// range. Minute 90 is shown for any step if the range includes it, and the test for a positive
// step comes before the remainder to avoid dividing by zero.
bool goalsMinuteShown(int k, int from, int to, int step) {
  const int minute = 5 * k;
  if (minute < from || minute > to) return false;
  return minute == 90 || (step > 0 && minute % step == 0);
}

}  // namespace zelkor::goals

#include "advancedgoals/engine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "advancedgoals/games.h"
#include "advancedgoals/goallists.h"
#include "advancedgoals/marketcatalogue.h"
#include "advancedgoals/rules.h"
#include "advancedgoals/tables.h"
#include "advancedgoals/tallies.h"
#include "data/catalogue.h"
#include "data/coretables.h"
#include "data/numfmt.h"
#include "data/storednumber.h"
#include "football/expression.h"
#include "football/goalminutes.h"
#include "football/instate.h"
#include "football/score.h"
#include "football/stakes.h"
#include "platform/memory.h"
#include "platform/parallel.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::advancedgoals {

// ---- captions ----

namespace {

std::string printed(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}
// Rounded half away from zero first: printf alone writes 1 of 32 as 3.12.
std::string share(double part, double whole) {
  return printed("%6.2f", whole > 0 ? numfmt::roundTo(100.0 * part / whole, 2) : 0.0);
}

}  // namespace

std::string counterCaption(int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%6d", n);
  return buf;
}

std::string totalGamesCaption(int searched) { return "Total games: " + counterCaption(searched); }

std::string gameCaption(int position, int searched) {
  char buf[96];
  const int percent = searched > 0 ? int(100.0 * position / searched) : 0;
  std::snprintf(buf, sizeof buf, "Processing.... game no. %7d  (%3d%%)", position, percent);
  return buf;
}

std::string summaryLine(const AgsCounts& c) {
  return "Games searched: " + std::to_string(c.searched) + " ; " + "In initial state: " +
         std::to_string(c.inInitialState) + " (" + share(c.inInitialState, c.searched) + "%)" + " ; " +
         "After applied goals filter: " + std::to_string(c.afterGoals) + " (" + share(c.afterGoals, c.searched) +
         "% )" + " ; " + " After applied results filter: " + std::to_string(c.afterResults) + " (" +
         share(c.afterResults, c.searched) + "% out of games searched and " + share(c.afterResults, c.afterGoals) +
         "% out of goals filtered)";
}

namespace {

using football::InPlayCondition;
using football::InPlayGame;
using football::Side;

// Shows the status captions at most 20 times a second; the last one always.
class Captions {
 public:
  Captions(AgsHost& host, Clock& clock) : host_(host), clock_(clock) {}
  void show(std::string_view text) {
    if (!host_.waitCaption) return;
    host_.waitCaption(text);
    last_ = clock_.milliseconds();
  }
  // Whether a caption now would be painted.
  bool due() {
    if (!host_.waitCaption) return false;
    return clock_.milliseconds() - last_ >= 50;
  }

 private:
  AgsHost& host_;
  Clock& clock_;
  int64_t last_ = -1000000;
};

// Flags of one searched game.
namespace flag {
inline constexpr uint32_t kCs0 = 1u << 0;
inline constexpr uint32_t kCg = 1u << 1;   // five bits
inline constexpr uint32_t kCc = 1u << 6;   // six bits
inline constexpr uint32_t kCo = 1u << 12;  // three bits
inline constexpr uint32_t kCs = 1u << 15;  // three bits
inline constexpr uint32_t kInitial = 1u << 20;
inline constexpr uint32_t kKept = 1u << 21;
}  // namespace flag

// The next goal minute of a side after minute p: 100 when there is none.
// A minute of two goals is one goal minute.
int nextGoalMinute(const InPlayGame& game, Side side, int p) {
  for (const InPlayGame::Minute& m : game.goalMinutes())
    if (m.minute > p && (side == Side::Home ? m.home : m.away) > 0) return m.minute;
  return 100;
}

// The goal conditions of one game in the initial state: the flags cg1..cg5
// set, and whether every ticked one held.
bool goalConditions(const AgsOptions& o, double bound, const InPlayGame& game, double homePrice, double awayPrice,
                    uint32_t& flags) {
  using GC = GoalConditionOptions;
  bool all = true;
  int previous = o.initialMinute;  // P of condition 1
  bool anyOn = false;
  for (int n = 0; n < 5; ++n) {
    const GC& c = o.goals[size_t(n)];
    if (!c.on) continue;
    const int p = n == 0 ? o.initialMinute : anyOn ? previous : 0;
    anyOn = true;
    const int h = nextGoalMinute(game, Side::Home, p), a = nextGoalMinute(game, Side::Away, p);
    int found = p + 100;
    bool scored = h <= 90 || a <= 90;
    Side scorer = h <= a ? Side::Home : Side::Away;
    if (scored) {
      if (c.team == GC::Team::Home && !(h <= a)) scored = false;
      if (c.team == GC::Team::Away && !(a <= h)) scored = false;
      if (c.team == GC::Team::Away && scored) scorer = Side::Away;
      if (c.team == GC::Team::Home && scored) scorer = Side::Home;
    }
    if (scored && c.role != GC::Role::Either) {
      // No price (1 or less) is no favourite and no underdog.
      const double own = scorer == Side::Home ? homePrice : awayPrice;
      const double other = scorer == Side::Home ? awayPrice : homePrice;
      const double judged = c.role == GC::Role::Favourite ? own : other;
      if (!football::hasPrice(judged) || judged > bound) scored = false;
    }
    if (scored) found = scorer == Side::Home ? h : a;
    bool holds;
    if (c.window == GC::Window::Between) holds = found >= c.between1 && found <= c.between2;
    else if (n == 0) holds = found >= c.after1 && found <= c.after2;
    else holds = found - p >= c.after1 && found - p <= c.after2;
    if (holds) flags |= flag::kCg << n;
    else all = false;
    previous = found;
  }
  return all;
}

// A text column filled for many records at once.
struct TextColumn {
  Field field;
  size_t width;
  std::string bytes;
  TextColumn(const Table& t, std::string_view name) : field(t.field(name)), width(size_t(t.def(field).width)) {}
  void push(std::string_view s) {
    const size_t n = std::min(s.size(), width);
    bytes.append(s.data(), n);
    bytes.append(width - n, ' ');
  }
  void store(Table& t, std::span<const int> recs) const { t.setTexts(field, recs, bytes); }
};

// A number column's values for many records at once.
struct NumberValues {
  Field field;
  std::vector<double> values;
  NumberValues(const Table& t, std::string_view name) : field(t.field(name)) {}
};

// "12 (3)" from the two places, without their blanks. An empty place is
// left out, so a season without places shows nothing, not "()".
size_t placeText(char* at, std::string_view overall, std::string_view own) {
  overall = text::trim(overall);
  own = text::trim(own);
  size_t n = 0;
  for (char ch : overall) at[n++] = ch;
  if (own.empty()) return n;
  if (n > 0) at[n++] = ' ';
  at[n++] = '(';
  for (char ch : own) at[n++] = ch;
  at[n++] = ')';
  return n;
}

std::string_view cut(std::string_view s, int from, int to) {
  if (from > to || size_t(from) > s.size()) return {};
  return s.substr(size_t(from - 1), size_t(to - from + 1));
}

// The outcome index of each per-minute field, beside its name.
struct IntervalField {
  const char* name;
  int outcome;
};
std::vector<IntervalField> intervalFields() {
  std::vector<IntervalField> out = {{"home_ft", 0},  {"draw_ft", 1},  {"away_ft", 2},
                                    {"home_ht", 45}, {"draw_ht", 46}, {"away_ht", 47}};
  static const char* overFt[] = {"over05_ft", "over15_ft", "over25_ft", "over35_ft", "over45_ft"};
  static const char* underFt[] = {"under05_ft", "under15_ft", "under25_ft", "under35_ft", "under45_ft"};
  static const char* overHt[] = {"over05_ht", "over15_ht", "over25_ht"};
  static const char* underHt[] = {"under05_ht", "under15_ht", "under25_ht"};
  for (int k = 0; k < 5; ++k) out.push_back({overFt[k], outcome::kOver + k});
  for (int k = 0; k < 5; ++k) out.push_back({underFt[k], outcome::kUnder + k});
  for (int k = 0; k < 3; ++k) out.push_back({overHt[k], kOutcomesPerPart + outcome::kOver + k});
  for (int k = 0; k < 3; ++k) out.push_back({underHt[k], kOutcomesPerPart + outcome::kUnder + k});
  static const char* scores[] = {"cs00", "cs10", "cs20", "cs21", "cs30", "cs31", "cs32", "cs01",
                                 "cs02", "cs12", "cs03", "cs13", "cs23", "cs11", "cs22", "cs33"};
  for (const char* cs : scores) out.push_back({cs, outcome::kScore + 5 * (cs[2] - '0') + (cs[3] - '0')});
  out.push_back({"btts", outcome::kGG});
  return out;
}

}  // namespace

void AgsEngine::releaseWorkTables(Context& ctx) {
  TableStore& store = ctx.tables();
  // Never a new object in the slot: the store keeps a work table's object
  // between a close and the next open, and would bring the old rows back.
  if (Table* t = store.find(slot::goalspage3); t && t->path().empty())
    (void)std::exchange(*t, Table(std::string(tbl::goalspage3), goalspage3Schema(), gamesFormat()));
  if (Table* t = store.find(slot::goalsintervalpage3); t && t->path().empty())
    (void)std::exchange(*t, Table(std::string(tbl::goalsintervalpage3), goalsintervalpage3Schema()));
}

AgsRunResult AgsEngine::calculate(Context& ctx, AgsState& st, const AgsOptions& o, AgsHost& host) {
  AgsRunResult out = run(ctx, st, o, host);
  // The run's scratch lists are gone: what they took goes back to the
  // system, so that the program holds the run's tables and little else.
  if (out.ran) releaseFreeMemory();
  return out;
}

AgsRunResult AgsEngine::run(Context& ctx, AgsState& st, const AgsOptions& o, AgsHost& host) {
  AgsRunResult out;
  TableStore& store = ctx.tables();

  // The custom expression first: a fault refuses the run (a refusal of
  // typed or stored input, in the compiler's words), and nothing of the
  // last one changes.
  std::optional<CustomExpression> custom, selected;
  if (o.combination == Combination::Custom) {
    CustomExpression::Compiled c = CustomExpression::compile(o.customText);
    if (!c) throw Failure::refusal(err::InvalidArgument, c.fault.text(), "AgsEngine::calculate");
    custom = *c.expression;
    if (!text::trim(st.vptxtselected).empty()) {
      CustomExpression::Compiled s = CustomExpression::compile(st.vptxtselected);
      if (s) selected = *s.expression;  // a selected part that does not parse is ignored
    }
  }

  Captions captions(host, ctx.clock());
  captions.show("Processing...");

  // The latest end minute and the latest anytime condition.
  int latest = 0;
  for (const ResultConditionOptions& c : o.results)
    if (c.on) latest = std::max(latest, c.end);
  int latestAnytime = 0;
  if (latest > 0)
    for (int n = 0; n < 6; ++n)
      if (o.results[size_t(n)].on && o.results[size_t(n)].anytime && o.results[size_t(n)].end == latest) {
        latestAnytime = n + 1;
        break;
      }

  // The base set. Page 1's role decides the favourite-price check.
  AgsSourceOptions source = o.source;
  source.favourite = FavouriteChoice(int(o.goals[0].role));
  captions.show("Processing...create the database");
  if (!builder_.build(ctx, source, st, host).goesOn) return out;
  // From here the run goes on to its end: the last run's tables go.
  releaseWorkTables(ctx);
  captions.show("Processing...delete the unnecessary games.");
  captions.show("Processing...delete the excluded games");

  st.vpchkresultmax = latestAnytime;
  st.vpshow = o.show;
  st.vpshowhtft = o.showHtft;

  const BaseSet& set = builder_.baseSet();
  const Table& t = set.table(store);
  const GameColumns g(t);
  const MatchFields mf(t);
  const std::vector<int> searchedRecs = set.keptRecords();
  const int searched = int(searchedRecs.size());

  const AgsSource src = sourceAt(o.source.source, leagueCodesOf(store.at(zelkor::slot::campionate)));
  const std::string team = o.source.oneTeamView(src) ? o.source.homeTeam : std::string();

  std::array<bool, 3> oddsActive{};
  for (int k = 0; k < 3; ++k)
    if (o.source.odds[size_t(k)].on()) oddsActive[size_t(k)] = true;
  std::array<bool, 3> statsActive{};
  for (int k = 0; k < 3; ++k) statsActive[size_t(k)] = o.source.statistics[size_t(k)].on();
  const bool anyOddsActive = oddsActive[0] || oddsActive[1] || oddsActive[2];
  const bool initialTest = !(o.initialPosition == football::kInitialStateDefault && o.initialMinute == 0);

  // ---- the pass ----
  // Each game is judged on its own: chunks of games go to several threads,
  // each with counts of its own that are added up after; the captions are
  // shown between rounds, on the caller's thread.
  std::vector<uint32_t> flags(size_t(searched), 0);
  AgsCounts counts;
  counts.searched = searched;
  counts.inInitialState = searched;
  auto judge = [&](int i, AgsCounts& counts) {
    const int r = searchedRecs[size_t(i)];
    const InPlayGame game(g.mgolh(r), g.mgola(r), g.redhm(r), g.redam(r));
    uint32_t& f = flags[size_t(i)];
    if (initialTest) {
      const InPlayCondition c{o.initialPosition, o.initialText, o.initialMinute, 1, o.initialMinute};
      if (football::initialStateTest(c, game) > 0) {
        --counts.inInitialState;
        return;
      }
      f |= flag::kCs0;
    }
    f |= flag::kInitial;
    const bool goalsHold = goalConditions(o, st.vpfavodds2, game, g.homePrice(r), g.awayPrice(r), f);
    if (goalsHold) ++counts.afterGoals;

    uint16_t bits = 0;
    bool anySelectedHolds = false, allC = true;
    for (int n = 0; n < 6; ++n) {
      const ResultConditionOptions& c = o.results[size_t(n)];
      bool value = true;
      if (c.on) {
        const InPlayCondition cond{c.position, c.text, n == 0 ? 0 : o.results[size_t(n - 1)].end, c.start, c.end};
        const int result = c.anytime ? football::resultConditionTestAnytime(cond, game)
                                     : football::resultConditionTest(cond, game);
        value = result == football::kStateHolds;
        if (value) {
          ++counts.holds[size_t(n)];
          f |= flag::kCc << n;
          anySelectedHolds = true;
        }
      }
      allC = allC && value;
      if (value) bits |= tokenBit(conditionToken(n + 1));
    }
    bool allO = true, anyO = !anyOddsActive;
    for (int k = 0; k < 3; ++k) {
      const bool value = !oddsActive[size_t(k)] || g.passes(o.source.odds[size_t(k)], r, team);
      if (value) {
        f |= flag::kCo << k;
        bits |= tokenBit(oddsToken(k + 1));
        if (oddsActive[size_t(k)]) anyO = true;
      }
      allO = allO && value;
    }
    bool allS = true;
    for (int k = 0; k < 3; ++k) {
      const bool value = !statsActive[size_t(k)] || g.passes(o.source.statistics[size_t(k)], r);
      if (value) {
        f |= flag::kCs << k;
        bits |= tokenBit(statsToken(k + 1));
      }
      allS = allS && value;
    }
    bool keep = false;
    const bool oddsOr = o.source.oddsJoin == OddsJoin::Or;
    switch (o.combination) {
      case Combination::And:
      case Combination::MinAndGoals: keep = allC && (oddsOr ? anyO : allO) && allS; break;
      case Combination::Or: keep = anySelectedHolds && (oddsOr ? anyO : allO) && allS; break;
      case Combination::Custom: keep = custom->holds(bits) && (!selected || selected->holds(bits)); break;
    }
    if (keep && goalsHold) f |= flag::kKept;
  };
  {
    const int chunk = std::max(1, tuning_.chunkRows);
    const unsigned threads = searched / 2 < chunk ? 1u : std::max(1u, tuning_.threads);
    const int round = int(std::min<int64_t>(int64_t(chunk) * threads, std::max(searched, 1)));
    std::vector<AgsCounts> partial(threads);
    for (int b0 = 0; b0 < searched; b0 += round) {
      const int b1 = std::min(searched, b0 + round);
      if (captions.due()) captions.show(gameCaption(b0 + 1, searched));
      parallelFor(size_t((b1 - b0 + chunk - 1) / chunk), threads, [&](size_t c) {
        const int c0 = b0 + int(c) * chunk, c1 = std::min(b1, c0 + chunk);
        for (int i = c0; i < c1; ++i) judge(i, partial[c]);
      });
    }
    for (const AgsCounts& p : partial) {
      counts.inInitialState += p.inInitialState;
      counts.afterGoals += p.afterGoals;
      for (int k = 0; k < 6; ++k) counts.holds[size_t(k)] += p.holds[size_t(k)];
    }
  }
  if (searched > 0) captions.show(gameCaption(searched, searched));

  // ---- the kept games, "Last games 2" ----
  std::vector<int> kept;  // positions in searchedRecs
  for (int i = 0; i < searched; ++i)
    if (flags[size_t(i)] & flag::kKept) kept.push_back(i);
  const bool cut2 = o.source.elo == EloFilter::Teams && o.source.lastGamesType == LastGames::AfterConditions &&
                    o.source.lastGames > 0;
  if (cut2) {
    std::stable_sort(kept.begin(), kept.end(), [&](int a, int b) {
      const int ra = searchedRecs[size_t(a)], rb = searchedRecs[size_t(b)];
      return g.day(ra) != g.day(rb) ? g.day(ra) > g.day(rb) : ra > rb;
    });
    std::vector<int> newest;
    for (int i : kept)
      if (int(newest.size()) < o.source.lastGames && g.played(searchedRecs[size_t(i)])) newest.push_back(i);
    kept = std::move(newest);
  }
  counts.afterResults = int(kept.size());
  // "holds 1 to N" over the rows left: every searched game, or the cut's.
  auto through = [&](uint32_t f, int n) {
    for (int k = 0; k <= n; ++k)
      if (!(f & (flag::kCc << k))) return false;
    return true;
  };
  for (int n = 0; n < 6; ++n) {
    int c = 0;
    if (cut2) {
      for (int i : kept) c += through(flags[size_t(i)], n);
    } else {
      for (uint32_t f : flags) c += through(f, n);
    }
    counts.holdsThrough[size_t(n)] = c;
  }
  out.counts = counts;
  out.lbltotalgames = summaryLine(counts);
  out.lblt0 = out.lblt01 = totalGamesCaption(searched);
  out.lblcond[0] = counterCaption(counts.inInitialState);
  for (int n = 0; n < 6; ++n) {
    out.lblcond[size_t(n + 1)] = counterCaption(counts.holds[size_t(n)]);
    out.lblcondt[size_t(n)] = counterCaption(counts.holdsThrough[size_t(n)]);
  }

  // ---- goalspage3 ----
  const int n = int(kept.size());
  std::vector<int> keptRecs;
  keptRecs.reserve(static_cast<size_t>(n));
  for (int i : kept) keptRecs.push_back(searchedRecs[size_t(i)]);
  // Compact, the match fields refer to the base set's table: the texts a
  // row copies cost it nothing, the ones it makes are kept once each.
  Table games(std::string(tbl::goalspage3), goalspage3Schema(), gamesFormat(tuning_.texts));
  if (n > 0) games.appendRecords(t, keptRecs);
  const GameColumns own(games);  // row i + 1 is kept game i
  std::vector<int> rows(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) rows[size_t(i)] = i + 1;

  // The score window S..E and what the tallies count.
  const bool both90 = o.firstMinute == 90 && o.lastMinute == 90;
  int S = 1, E = 90;
  if (o.calculation == CalculationType::NextMinutes) {
    S = std::min(latest + 1, 90);
    E = std::min(latest + o.windowTo, 90);
  }
  out.eventSearchPending = o.calculation == CalculationType::NextMinutes && latestAnytime > 0;
  if (both90 && o.calculation == CalculationType::Between) {
    S = o.windowFrom;
    E = o.windowTo;
  }
  out.windowFrom = S;
  out.windowTo = E;
  const bool wholeWindow = S == 1 && E == 90;
  out.stringsFrom = both90 && !wholeWindow ? S : 1;
  // The strings are rewritten only when cut to the window; otherwise the
  // copied ones stand.
  const bool cutStrings = both90 && !wholeWindow;

  // The working columns, a round of rows at a time: the rows of a round are
  // computed in chunks on several threads (each row's values depend on that
  // game alone), then stored together, so no column is held twice for long.
  std::vector<TallyScore> scores(static_cast<size_t>(n));
  std::vector<TallyPrices> prices(static_cast<size_t>(n));
  std::vector<uint8_t> away(team.empty() ? size_t(0) : static_cast<size_t>(n), uint8_t(0));
  std::vector<TallyGame> walkGames(both90 ? size_t(0) : static_cast<size_t>(n));
  {
    static constexpr const char* kNumberNames[] = {
        "elodiff", "formadif", "stats1", "stats2", "stats3", "cs0", "cg1", "cg2", "cg3", "cg4", "cg5", "cc1",
        "cc2", "cc3", "cc4", "cc5", "cc6", "co1", "co2", "co3", "cs1", "cs2", "cs3", "gh1", "gh2", "gh3", "gh4",
        "gh5", "ga1", "ga2", "ga3", "ga4", "ga5", "gt1", "gt2", "gt3", "gt4", "gt5", "scormin1", "scormin2",
        "scormin1p", "scormin2p", "recsource", "scor1f", "scor2f", "scorp1f", "scorp2f"};
    constexpr size_t kNumbers = std::size(kNumberNames);
    std::vector<Field> numFields;
    for (const char* name : kNumberNames) numFields.push_back(games.field(name));
    static constexpr const char* kTextNames[] = {"codsteag", "datamecic", "goalsh", "goalsa", "goalsha", "place1",
                                                 "place2",   "league",    "mgolh",  "mgola",  "sequence"};
    enum { kCodsteag, kDatamecic, kGoalsh, kGoalsa, kGoalsha, kPlace1, kPlace2, kLeague, kMgolh, kMgola, kSequence };
    constexpr size_t kTexts = std::size(kTextNames);
    std::vector<Field> textFields;
    std::vector<size_t> widths;
    for (const char* name : kTextNames) {
      textFields.push_back(games.field(name));
      widths.push_back(size_t(games.def(textFields.back()).width));
    }
    const Field league = games.field("league");

    // The league captions, looked up once per league before the threads
    // start, so that they only read them.
    struct Caption {
      std::string text;
      bool ascii;
    };
    auto leagueKey = [&](int q) {
      const std::string_view code = own.league(q);
      return (code[0] & 0x7F) << 21 | (code[1] & 0x7F) << 14 | (code[2] & 0x7F) << 7 | (code[3] & 0x7F);
    };
    std::unordered_map<int, Caption> captionsByLeague;
    {
      const std::string& leaguesType = ctx.state().options.vpleaguestype;
      for (int q = 1; q <= n; ++q) {
        const int key = leagueKey(q);
        if (captionsByLeague.contains(key)) continue;
        std::string caption = leagueColumnText(own.code(q), leaguesType, true, "N/A");
        const bool ascii = std::all_of(caption.begin(), caption.end(), [](char ch) { return (unsigned char)ch < 0x80; });
        captionsByLeague.emplace(key, Caption{std::move(caption), ascii});
      }
    }
    auto ownColumn = [&](const char* name) { return games.numberColumn(games.field(name)); };
    NumberColumn priced[12];
    {
      const char* names[12] = {"cotao0", "cotao1", "cotao", "cotao3", "cotao4", "cotau0",
                               "cotau1", "cotau",  "cotau3", "cotau4", "gg",     "ng"};
      for (int q = 0; q < 12; ++q) priced[q] = ownColumn(names[q]);
    }
    const NumberColumn scor1 = ownColumn("scor1"), scor2 = ownColumn("scor2"), scorp1 = ownColumn("scorp1"),
                       scorp2 = ownColumn("scorp2"), formah = ownColumn("formah"), formaa = ownColumn("formaa");
    const int32_t* days = games.days(games.field("datameci"));
    const Field place1 = games.field("place1"), place1a = games.field("place1a"), place2 = games.field("place2"),
                place2d = games.field("place2d");

    const int kChunk = std::max(1, tuning_.chunkRows);
    const unsigned threads = n / 2 < kChunk ? 1u : std::max(1u, tuning_.threads);
    const int64_t roundRows = int64_t(kChunk) * threads * std::max(1, tuning_.chunksPerThread);
    const int round = int(std::min<int64_t>(roundRows, std::max(n, 1)));
    // The round's values: numbers[k][slot], texts[k] slot by slot at its width.
    std::vector<std::vector<double>> numbers(kNumbers, std::vector<double>(size_t(std::min(n, round))));
    std::vector<std::string> texts(kTexts);
    for (size_t k = 0; k < kTexts; ++k) texts[k].resize(size_t(std::min(n, round)) * widths[k]);
    std::vector<std::vector<std::pair<int, const std::string*>>> wideCaptions(threads);  // rows of non-ASCII captions

    // Row i of the run into slot s of the round's buffers.
    auto fillRow = [&](int i, size_t s, MinuteLists& lists, std::vector<std::pair<int, const std::string*>>& wide) {
      // The game's own row, copied in base-set order, is read rather than
      // its record of the source: one pass in order instead of a jump a game.
      const int r = keptRecs[size_t(i)], q0 = i + 1;
      const uint32_t f = flags[size_t(kept[size_t(i)])];
      const std::string_view h = own.mgolh(q0), a = own.mgola(q0);
      const int st1 = wholeIn(scor1[i], kStoredGoals), st2 = wholeIn(scor2[i], kStoredGoals);
      const int sp1 = wholeIn(scorp1[i], kStoredGoals), sp2 = wholeIn(scorp2[i], kStoredGoals);
      size_t k = 0;
      auto put = [&](double v) { numbers[k++][s] = v; };
      auto text = [&](size_t column, std::string_view v) {
        const size_t w = widths[column], len = std::min(v.size(), w);
        char* to = texts[column].data() + s * w;
        std::memcpy(to, v.data(), len);
        std::memset(to + len, ' ', w - len);
      };
      put(own.eloHome(q0) - own.eloAway(q0));
      put(formah[i] - formaa[i]);
      for (int q = 0; q < 3; ++q)
        put(statsActive[size_t(q)] ? double(own.statistic(o.source.statistics[size_t(q)].position, q0).value_or(0))
                                   : 0.0);
      put((f & flag::kCs0) ? 1 : 0);
      for (int q = 0; q < 5; ++q) put((f & (flag::kCg << q)) ? 1 : 0);
      for (int q = 0; q < 6; ++q) put((f & (flag::kCc << q)) ? 1 : 0);
      for (int q = 0; q < 3; ++q) put((f & (flag::kCo << q)) ? 1 : 0);
      for (int q = 0; q < 3; ++q) put((f & (flag::kCs << q)) ? 1 : 0);
      minuteLists(h, a, o.onlyMinutes, lists);
      for (int q = 0; q < 5; ++q) put(lists.gh[size_t(q)]);
      for (int q = 0; q < 5; ++q) put(lists.ga[size_t(q)]);
      for (int q = 0; q < 5; ++q) put(lists.gt[size_t(q)]);
      put(st1);
      put(st2);
      put(sp1);
      put(sp2);
      put(r);

      // The score window: the counts, the goals before it, the cut strings.
      TallyScore sc{st1, st2, sp1, sp2};
      std::string_view sh = h, sa = a;
      if (both90) {
        sc = {football::goalsInWindow(h, S, E), football::goalsInWindow(a, S, E),
              football::goalsInWindow(h, S, std::min(E, 45)), football::goalsInWindow(a, S, std::min(E, 45))};
        put(football::goalsInWindow(h, 1, S - 1));
        put(football::goalsInWindow(a, 1, S - 1));
        put(football::goalsInWindow(h, 1, std::min(S - 1, 45)));
        put(football::goalsInWindow(a, 1, std::min(S - 1, 45)));
        if (!wholeWindow) {
          sh = cut(h, S, E);
          sa = cut(a, S, E);
        }
      } else {
        for (int q = 0; q < 4; ++q) put(0);
      }
      scores[size_t(i)] = sc;
      const bool teamAway = !team.empty() && own.away(q0) == team;
      if (!away.empty()) away[size_t(i)] = teamAway;
      TallyPrices& pr = prices[size_t(i)];
      pr[0] = priceThousandths(teamAway ? own.awayPrice(q0) : own.homePrice(q0));
      pr[1] = priceThousandths(own.drawPrice(q0));
      pr[2] = priceThousandths(teamAway ? own.homePrice(q0) : own.awayPrice(q0));
      for (int q = 0; q < 12; ++q) pr[size_t(3 + q)] = priceThousandths(priced[q][i]);
      if (!both90) walkGames[size_t(i)] = {h, a, sp1, sp2, teamAway};

      text(kCodsteag, own.country(q0));
      {
        const Date d = Date::fromJulian(days[i]);
        if (d.julian() == 0) {
          text(kDatamecic, {});
        } else {
          int year = 0, mm = 0, dd = 0;
          d.ymd(year, mm, dd);
          const int yy = year % 100;
          const char dmy[8] = {char('0' + dd / 10), char('0' + dd % 10), '/', char('0' + mm / 10), char('0' + mm % 10),
                               '/', char('0' + yy / 10), char('0' + yy % 10)};
          text(kDatamecic, {dmy, 8});
        }
      }
      text(kGoalsh, lists.homeText());
      text(kGoalsa, lists.awayText());
      text(kGoalsha, lists.mergedText(o.onlyMinutes, o.onlyFirst));
      char place[80];
      text(kPlace1, {place, placeText(place, games.raw(place1, q0), games.raw(place1a, q0))});
      text(kPlace2, {place, placeText(place, games.raw(place2, q0), games.raw(place2d, q0))});
      const Caption& caption = captionsByLeague.at(leagueKey(q0));
      if (caption.ascii) {
        text(kLeague, caption.text);
      } else {
        text(kLeague, {});
        wide.emplace_back(i + 1, &caption.text);
      }
      if (cutStrings) {
        text(kMgolh, sh);
        text(kMgola, sa);
      }
      // A per-minute range ending at minute k orders the goals of 1..k,
      // as its counts take them; the whole strings' order is the lists'.
      if (!both90 && o.lastMinute < 90)
        text(kSequence, goalSequence(cut(h, 1, o.lastMinute), cut(a, 1, o.lastMinute)));
      else if (both90 && !wholeWindow)
        text(kSequence, goalSequence(sh, sa));
      else
        text(kSequence, lists.orderText());
    };

    for (int b0 = 0; b0 < n; b0 += round) {
      const int b1 = std::min(n, b0 + round);
      const size_t chunks = size_t((b1 - b0 + kChunk - 1) / kChunk);
      for (auto& w : wideCaptions) w.clear();
      parallelFor(chunks, threads, [&](size_t c) {
        MinuteLists lists;
        const int c0 = b0 + int(c) * kChunk, c1 = std::min(b1, c0 + kChunk);
        for (int i = c0; i < c1; ++i) fillRow(i, size_t(i - b0), lists, wideCaptions[c]);
      });
      const size_t count = size_t(b1 - b0);
      const std::span<const int> recs(rows.data() + b0, count);
      // A column that is 0 throughout the round is left as the new rows
      // hold it.
      std::vector<Field> written;
      std::vector<std::span<const double>> values;
      for (size_t k = 0; k < kNumbers; ++k) {
        const std::span<const double> v(numbers[k].data(), count);
        if (std::all_of(v.begin(), v.end(), [](double x) { return x == 0; })) continue;
        written.push_back(numFields[k]);
        values.push_back(v);
      }
      // On one thread field by field: the call over all fields would
      // start threads of its own for a small run's few rows.
      if (threads == 1) {
        for (size_t k = 0; k < written.size(); ++k) games.setNums(written[k], recs, values[k]);
      } else if (!written.empty()) {
        games.setNums(written, recs, values);
      }
      // The texts in one call: each field's distinct texts are looked up
      // on a thread of its own.
      std::vector<Table::TextWrite> textWrites;
      for (size_t k = 0; k < kTexts; ++k)
        if (cutStrings || (k != kMgolh && k != kMgola))
          textWrites.push_back({textFields[k], recs, std::string_view(texts[k].data(), count * widths[k])});
      games.setTexts(textWrites);
      for (const auto& w : wideCaptions)
        for (const auto& [row, caption] : w) games.setStr(league, row, *caption);
    }
  }
  {
    NumberValues s1(games, "scor1"), s2(games, "scor2"), p1(games, "scorp1"), p2(games, "scorp2");
    TextColumn result(games, "result");
    // The counted scores and the result text of the last tally.
    // Each game's on its own, in chunks on several threads.
    auto storeScores = [&] {
      for (NumberValues* col : {&s1, &s2, &p1, &p2}) col->values.assign(size_t(n), 0.0);
      result.bytes.assign(size_t(n) * result.width, ' ');
      const int chunk = std::max(1, tuning_.chunkRows);
      const unsigned threads = n / 2 < chunk ? 1u : std::max(1u, tuning_.threads);
      parallelFor(size_t((n + chunk - 1) / chunk), threads, [&](size_t c) {
        const int c0 = int(c) * chunk, c1 = std::min(n, c0 + chunk);
        for (int i = c0; i < c1; ++i) {
          const TallyScore& sc = scores[size_t(i)];
          s1.values[size_t(i)] = sc.h;
          s2.values[size_t(i)] = sc.a;
          p1.values[size_t(i)] = sc.h1;
          p2.values[size_t(i)] = sc.a1;
          const int r = keptRecs[size_t(i)];
          const std::string text = both90 && o.fullResults
                                       ? football::resultText(storedInt(t, mf.scor1, r, kStoredGoals),
                                                              storedInt(t, mf.scor2, r, kStoredGoals),
                                                              storedInt(t, mf.scorp1, r, kStoredGoals),
                                                              storedInt(t, mf.scorp2, r, kStoredGoals))
                                       : football::resultText(sc.h, sc.a, sc.h1, sc.a1);
          std::memcpy(result.bytes.data() + size_t(i) * result.width, text.data(), std::min(text.size(), result.width));
        }
      });
    };

    // ---- the market table: cleared, then the tallies ----
    Table& market = openMarketTable(ctx, slot::goalspage7, tbl::goalspage7);
    const Field fMarket = market.field("market"), fMarket0 = market.field("market0");
    {
      const std::vector<int> all = market.rows();
      const std::vector<double> zero(all.size(), 0.0);
      for (const char* name : {"won", "wonpr", "odds", "yield", "won_h", "wonpr_h", "odds_h", "yield_h", "highmarket"})
        market.setNums(market.field(name), all, zero);
      for (int r : all) market.setStr(fMarket, r, market.str(fMarket0, r));
    }
    // The rules that do not compile, named once by each run.
    {
      const Field rf[3] = {market.field("filtru"), market.field("filtruf"), market.field("filtrue")};
      const uint64_t versions[3] = {market.fieldVersion(rf[0]), market.fieldVersion(rf[1]), market.fieldVersion(rf[2])};
      if (rules_.table != &market || rules_.records != market.recordCount() ||
          !std::equal(versions, versions + 3, rules_.versions)) {
        rules_ = {};
        rules_.table = &market;
        rules_.records = market.recordCount();
        std::copy(versions, versions + 3, rules_.versions);
        rules_.bad.assign(size_t(market.recordCount()) + 1, 0);
        const expr::TableNames gameNames(goalspage3Schema());
        market.forEach([&](int r) {
          for (int k = 0; k < 3; ++k) {
            const std::string rule(text::trim(market.raw(rf[k], r)));
            if (rule.empty()) continue;
            const expr::Names& names = k == 2 ? static_cast<const expr::Names&>(eventRuleNames()) : gameNames;
            if (auto err = expr::check(rule, names, expr::Type::Logical)) {
              rules_.bad[size_t(r)] = 1;
              rules_.messages.push_back("Market rule of '" + market.str(fMarket0, r) + "' is not valid: " + err->text());
              break;
            }
          }
        });
      }
      out.invalidRules = rules_.messages;
      if (!out.invalidRules.empty()) {
        std::string all;
        for (const std::string& m : out.invalidRules) all += (all.empty() ? "" : "\n") + m;
        ctx.prompter().tell(Icon::Warning, "Info", all);
      }
    }
    std::unordered_map<std::string, int> marketRow;
    market.forEach([&](int r) { marketRow.emplace(market.str(fMarket0, r), r); });
    const std::span<const MarketRow> catalogue = marketCatalogue();

    Table interval(std::string(tbl::goalsintervalpage3), goalsintervalpage3Schema());
    const std::vector<IntervalField> fields = intervalFields();
    std::vector<Field> intervalHandles;
    for (const IntervalField& f : fields) intervalHandles.push_back(interval.field(f.name));
    const Field fMinute = interval.field("minute"), fMinute0 = interval.field("minute0"), fSample = interval.field("sample");
    TallyCounts last;
    bool tallied = false;
    auto onMinute = [&](int k, const TallyCounts& c) {
      const OutcomeFigures fig = figuresOf(c);
      interval.appendFilled([&](Table& rec, int r) {
        rec.setNum(fMinute, r, k);
        rec.setNum(fMinute0, r, 1);
        rec.setNum(fSample, r, c.n);
        for (size_t j = 0; j < fields.size(); ++j) {
          const size_t at = size_t(fields[j].outcome);
          rec.setNum(intervalHandles[j], r, o.tableType == TableType::Percent ? fig.wonpr[at] : fig.odds[at]);
        }
      });
      last = c;
      tallied = true;
    };
    // The tallies read their games in chunks eight times the rows': a game
    // costs them less.
    const size_t tallyChunk = size_t(std::max(1, tuning_.chunkRows)) * 8;
    const unsigned tallyThreads = size_t(n) / 2 < tallyChunk ? 1u : std::max(1u, tuning_.threads);
    if (!out.eventSearchPending) {
      if (both90) {
        onMinute(90, Tallies::count(scores, away));
      } else {
        std::vector<TallyScore> final;
        Tallies::walk(walkGames, o.firstMinute, o.lastMinute, onMinute, &final, tallyThreads, tallyChunk);
        if (!final.empty()) scores = std::move(final);
      }
      if (tallied) out.lblwait = "Please wait....this may take a while... 1";
    }
    // The yields first: the prices and the walk's games go before the
    // scores are stored, which is when the run holds the most.
    std::array<double, kPricedOutcomes> yields{};
    if (tallied) yields = yieldsOf(scores, prices, away, tallyThreads, tallyChunk);
    std::vector<TallyPrices>().swap(prices);
    std::vector<TallyGame>().swap(walkGames);
    storeScores();
    {
      const Field scoreFields[] = {s1.field, s2.field, p1.field, p2.field};
      const std::span<const double> scoreValues[] = {s1.values, s2.values, p1.values, p2.values};
      games.setNums(scoreFields, rows, scoreValues);
    }
    result.store(games, rows);

    if (tallied) {
      const OutcomeFigures fig = figuresOf(last);
      std::array<double, kOutcomes> yieldOf{};
      std::array<bool, kOutcomes> priced{};
      for (int k = 0; k < kPricedOutcomes; ++k) {
        yieldOf[size_t(pricedOutcomes()[size_t(k)].outcome)] = yields[size_t(k)];
        priced[size_t(pricedOutcomes()[size_t(k)].outcome)] = true;
      }
      const Field fWon = market.field("won"), fWonpr = market.field("wonpr"), fOdds = market.field("odds"),
                  fYield = market.field("yield");
      for (int j = 0; j < kOutcomes; ++j) {
        const auto at = marketRow.find(catalogue[size_t(j)].market0);
        if (at == marketRow.end() || rules_.bad[size_t(at->second)]) continue;
        const int r = at->second;
        market.setNum(fWon, r, last.won[size_t(j)]);
        market.setNum(fWonpr, r, fig.wonpr[size_t(j)]);
        market.setNum(fOdds, r, fig.odds[size_t(j)]);
        if (priced[size_t(j)]) market.setNum(fYield, r, yieldOf[size_t(j)]);
      }
    }
    store.put(slot::goalsintervalpage3, std::move(interval));
  }
  // The last run's games went before this run built its own.
  store.put(slot::goalspage3, std::move(games));

  if (out.lblwait.empty()) out.lblwait = "Please wait....this may take a while...";
  out.ran = true;
  out.enableBreakdowns = true;
  out.closeOut = closeOut(ctx, st, o, out);
  out.closedOut = true;
  out.lblwait = "All games";
  return out;
}

}  // namespace zelkor::advancedgoals

#include "upcoming/engine.h"

#include <algorithm>
#include <cstdio>
#include <future>

#include "data/coretables.h"
#include "data/mainservices.h"
#include "data/matches.h"
#include "data/storednumber.h"
#include "football/alerts.h"
#include "football/leaguetable.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/parallel.h"
#include "platform/text.h"
#include "upcoming/headtohead.h"
#include "upcoming/sample.h"
#include "upcoming/scopetable.h"
#include "upcoming/streakfilter.h"
#include "upcoming/strengthpair.h"
#include "upcoming/values.h"

namespace zelkor::upcoming {

// The state of one run.
namespace {
// The alert definitions: team conditions and prices.
constexpr int kAlertsSlot = 123, kAlertPricesSlot = 131;
}  // namespace

struct Engine::Run {
  EngineSettings settings;
  Table* list = nullptr;
  std::unique_ptr<UpcomingFields> f;
  std::optional<expr::Program> highlight;
  RunOutcome outcome;
  bool computesHome = false, computesAway = false;
  // The season and league of the game visited before (the history sample
  // rebuilds its season tables when they change).
  std::string previousSeason = "XX", previousLeague = "XX";
  std::array<std::array<int, 5>, 5> scoreMatrix{};  // the head-to-head step's counts
  std::vector<football::AlertDefinition> alerts;    // read once at the start; none without the tables
  GameFigures figures;  // of the game being visited
  // The head-to-head distributions worked out beside the walk; waited
  // for before the step, and on every way out (the future's end).
  std::future<ReadyDistributions> distributions;
};

struct Engine::MatchReader {
  MatchReader(football::MatchIndex& index, const Table& m) : table(&m), fields(m), sampler(index, m) {}
  const Table* table;
  MatchFields fields;
  football::HistorySampler sampler;
};

// A value its field cannot hold: the run ends with the general message.
struct ValueNotStored {};

namespace {

// Ends the run's visible state on every way out: the wait window closes
// (before any message of the caller), the progress ends when it began, the
// grid is attached and the kept status text is back.
//
// The wait window and the progress paint the window at once; the grid is
// detached before the first and attached after the second, so neither
// paints a grid the run is about to change (a full repaint of a long list
// each time).
class RunGuard {
 public:
  RunGuard(Context& ctx, RunView& view) : ctx_(ctx), view_(view), status_(ctx.progress().statusText()) {
    view_.detachGrid();
    view_.openWait();
  }
  ~RunGuard() { finish(); }
  void beginProgress(int maximum) { progress_.emplace(ctx_.progress(), maximum); }
  // Closes the wait window now (an early end shows its message after it).
  void closeWait() {
    if (waitOpen_) view_.closeWait();
    waitOpen_ = false;
  }
  void finish() {
    if (finished_) return;
    finished_ = true;
    closeWait();
    progress_.reset();
    view_.attachGrid();
    ctx_.progress().status(status_);
  }
  const std::string& keptStatus() const { return status_; }

 private:
  Context& ctx_;
  RunView& view_;
  std::string status_;
  std::optional<ProgressRun> progress_;
  bool waitOpen_ = true, finished_ = false;
};

// The shown date, `datamecic` and kick-off flag of every row: a row the
// walk does not visit shows local times too.
std::vector<Date> showKickOffs(Table& t, const UpcomingFields& f, int timeZone, DateTime now) {
  std::vector<Date> shown(size_t(t.recordCount()) + 1);
  t.forEach([&](int r) {
    const Date stored = t.date(f.datameci, r);
    const matches::KickOff k = matches::kickOff(stored, t.raw(f.orameci, r), timeZone);
    shown[size_t(r)] = k.date;
    if (!k.valid) return;  // a time that is no "HHMM" keeps the text of the list build
    t.setStr(f.datamecic, r, shownKickOffText(t.raw(f.sezonul, r), k.date, k.hour, k.minute));
    if (auto flag = kickOffFlag(k.date, k.hour * 100 + k.minute, now)) t.setNum(f.kickoff, r, *flag);
  });
  return shown;
}

std::string trimmedText(const Table& t, Field fld, int r) { return std::string(text::trim(t.raw(fld, r))); }

}  // namespace

ListedGame listedGame(const Table& t, const UpcomingFields& f, int r, Date shownDate) {
  ListedGame g;
  g.row = r;
  g.code = std::string(text::trimRight(t.raw(f.codmeci, r)));
  g.home = std::string(text::trimRight(t.raw(f.codechipa1, r)));
  g.away = std::string(text::trimRight(t.raw(f.codechipa2, r)));
  g.league = std::string(t.raw(f.codmeci, r).substr(0, 4));
  g.season = std::string(t.raw(f.sezonul, r));
  g.shownDate = shownDate;
  g.homeWin = t.num(f.cotaa, r);
  g.draw = t.num(f.cotae, r);
  g.awayWin = t.num(f.cotad, r);
  g.over = t.num(f.cotao, r);
  g.under = t.num(f.cotau, r);
  g.homeElo = storedInt(t, f.elohomeo, r);
  g.awayElo = storedInt(t, f.eloawayo, r);
  return g;
}

std::string totalGamesText(int n) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "Total games: %5d/%5d", n, n);
  return buf;
}

std::string shownKickOffText(std::string_view season, Date shownDate, int hour, int minute) {
  const char hh[2] = {char('0' + hour / 10 % 10), char('0' + hour % 10)};
  const char mm[2] = {char('0' + minute / 10 % 10), char('0' + minute % 10)};
  return seasonDateText(season, shownDate, {hh, 2}, {mm, 2}, 1);
}

std::optional<int> kickOffFlag(Date shownDay, int kickOff, DateTime now) {
  if (shownDay != now.date) return std::nullopt;
  const int t = now.hour() * 100 + now.minute();
  if (kickOff < t) return 1;
  if (kickOff - t <= 100) return 2;
  return std::nullopt;
}

Engine::Engine(Context& ctx) : ctx_(ctx) {}
Engine::~Engine() = default;

MatchSource& Engine::matches() {
  const Table& m = ctx_.tables().at(zelkor::slot::meciuri);
  if (!matches_ || matchesOf_ != &m) {
    matches_ = std::make_unique<IndexSource>(index_, m);
    matchesOf_ = &m;
  }
  return *matches_;
}

RunOutcome Engine::run(int refresh, const PageControls& controls, RunView& view) {
  Run run;
  RunGuard guard(ctx_, view);
  RunOutcome& out = run.outcome;
  auto endEarly = [&](RunOutcome::End end, std::string message, Icon icon, std::string_view title) {
    guard.closeWait();
    out.end = end;
    out.message = message;
    ctx_.prompter().tell(icon, title, message);
    guard.finish();
    return out;
  };

  try {
    run.settings = EngineSettings::take(ctx_.state(), controls);
    const EngineSettings& s = run.settings;
    out.homeColumn = s.home.column;
    out.awayColumn = s.away.column;
    out.formElo = s.formElo;
    out.headToHead = s.headToHead;
    if (auto refused = s.check()) return endEarly(RunOutcome::End::Refused, *refused, Icon::Stop, "Info.");

    run.list = &ctx_.tables().at(slot::meciuriupcoming);
    run.f = std::make_unique<UpcomingFields>(*run.list);
    // The highlight condition is compiled once; one that does not compile
    // stops the run before the list changes.
    const std::string condition = std::string(text::trim(s.highlight)).empty() ? ".t." : s.highlight;
    expr::Compiled compiled = expr::compile(condition, expr::TableNames(*run.list), expr::Type::Logical);
    if (!compiled)
      return endEarly(RunOutcome::End::Refused,
                      "The highlight condition cannot be used: " + compiled.error.text() + ". Please check the highlight criteria.",
                      Icon::Stop, "Info.");
    run.highlight = std::move(*compiled.program);
    const ListInputs inputs = readListInputs(ctx_, s);
    if (const Table* a = ctx_.tables().find(kAlertsSlot))
      if (const Table* p = ctx_.tables().find(kAlertPricesSlot)) run.alerts = football::readAlerts(*a, *p);

    s.writeBack(ctx_.state());
    run.computesHome = s.computes(refresh, true);
    run.computesAway = s.computes(refresh, false);
    out.homeComputed = run.computesHome;
    out.awayComputed = run.computesAway;
    out.advancedFilterOn = s.filterOn();
    out.myAlerts = s.myAlerts == 1;

    samples_.nextRun();
    const BuiltList built = buildList(ctx_, matches(), *run.list, *run.f, s, inputs);
    out.n = built.n;
    out.rebuilt = built.rebuilt;
    guard.beginProgress(built.n + 1);
    if (built.n == 0) {
      out.end = RunOutcome::End::NoGames;
      out.message = "No games for selected period";
      ctx_.prompter().tell(Icon::None, "Info", out.message);
    } else {
      walk(run);
    }
    afterWalk(run);
    guard.finish();
    return out;
  } catch (const ValueNotStored&) {
    return endEarly(RunOutcome::End::Failed,
                    "Something went wrong. If this will repeat, please contact me with details about what did you try "
                    "to do. Thank you!",
                    Icon::Stop, "Something went wrong.");
  } catch (const Failure& failure) {
    // A user's table the run refuses ends it here; a fault of the program
    // or its files goes on to the error handler (the guard puts the view
    // back on the way).
    if (!failure.isRefusal()) throw;
    return endEarly(RunOutcome::End::Failed, failure.message(), Icon::Stop, "Info.");
  }
}

void Engine::walk(Run& run) {
  Table& t = *run.list;
  const UpcomingFields& f = *run.f;
  const EngineSettings& s = run.settings;
  Progress& progress = ctx_.progress();
  // Removed rows go for good here; the visits follow the game code, the
  // later season first, so the games of one league and season lie
  // together (the list itself keeps its order until the final sort).
  if (t.recordCount() != t.count()) t.pack();
  const std::vector<Date> shown = showKickOffs(t, f, s.timeZone, ctx_.clock().now());
  const int n = t.count();
  // The head-to-head distributions read each row's league, date and
  // ratings, which the walk leaves as they are: they are worked out on
  // threads of their own beside the walk (reading the match table and the
  // pool of similar games only) and written by the step after it.
  if (ReadyDistributions ready = distributionQueries(t, s.headToHead); !ready.queries.empty()) {
    const Table& m = ctx_.tables().at(zelkor::slot::meciuri);
    run.distributions = std::async(std::launch::async, [this, &m, ready = std::move(ready)]() mutable {
      workOutDistributions(ready, m, similar_);
      return std::move(ready);
    });
  }
  // A game the walk does not reach keeps no alert or streak flag of an
  // earlier run.
  t.forEach([&](int r) {
    t.setStr(f.alert, r, "");
    t.setNum(f.jucatori1, r, 0);
    t.setNum(f.jucatori2, r, 0);
  });
  // A team listed in many games reads its samples from its team table;
  // one listed once or twice reads each sample alone, as a game outside a
  // walk does. The tables go with the walk: a season's list has more of
  // them than the bound keeps, so the next run would find the last
  // leagues' only.
  struct ListedTeams {
    std::unordered_map<std::string, int>& teams;
    TeamCache& tables;
    std::vector<std::unique_ptr<PlannedSet>>& sets;
    ~ListedTeams() {
      teams.clear();
      tables.clear();
      sets.clear();
    }
  } listedTeams{listedGames_, teams_, plannedSets_};
  t.forEach([&](int r) {
    ++listedGames_[std::string(text::trimRight(t.raw(f.codechipa1, r)))];
    ++listedGames_[std::string(text::trimRight(t.raw(f.codechipa2, r)))];
  });
  // The rows the highlight keeps: it reads each row's own fields, which
  // no visit of another row changes.
  std::vector<int> visits;
  for (int r : t.sortedRows({{f.codmeci, false}, {f.sezonul, true}}))
    if (run.highlight->passes(t, r)) visits.push_back(r);
  // The team tables of the next games are built together, on several
  // threads, before their visits read them.
  const unsigned threads = threadsUpTo(8);
  // Option 29's sets, one a league, made together.
  if (threads > 1 && ((run.computesHome && s.home.option == 29) || (run.computesAway && s.away.option == 29)))
    planOpponents(s, t, f, visits, shown, threads);
  std::vector<TeamKey> keys;
  bool prepare = true;
  int done = 0;
  // The listed games of the stretch planned last, from visit `planned`.
  std::vector<ListedGame> stretch;
  size_t planned = 0;
  for (size_t v = 0; v < visits.size(); ++v) {
    const int r = visits[v];
    if (!progress.keepGoing()) {
      run.outcome.end = RunOutcome::End::Stopped;
      break;
    }
    if (v % kPreparedGames == 0 && teamTables_ && threads > 1 && prepare) {
      MatchReader& reader = this->reader();
      index_.updateDated(*reader.table);
      keys.clear();
      stretch.clear();
      planned = v;
      for (size_t w = v; w < std::min(visits.size(), v + kPreparedGames); ++w) {
        stretch.push_back(listedGame(t, f, visits[w], shown[size_t(visits[w])]));
        teamTablesOf(s, stretch.back(), run.computesHome, run.computesAway, keys);
      }
      // Where no game of a stretch reads a team table the settings read
      // none (their seasons are one or two), and the rest is not planned.
      prepare = !keys.empty();
      teams_.prepare(*reader.table, reader.fields, index_, keys, threads);
    }
    ++done;
    progress.status("Processing game no " + std::to_string(done + 1) + " out of " + std::to_string(n + 1) +
                    ". Press ESC to cancel!");
    // A visit writes its own row only: the game read when its stretch
    // was planned is the game.
    const ListedGame game =
        v - planned < stretch.size() ? std::move(stretch[v - planned]) : listedGame(t, f, r, shown[size_t(r)]);
    run.figures = computeGame(s, game, run.computesHome, run.computesAway);
    if (s.home.filterOn) t.setNum(f.jucatori1, r, run.figures.homeStreak);
    if (s.away.filterOn) t.setNum(f.jucatori2, r, run.figures.awayStreak);
    outputs(run, game);
    alertText(run, game);
    run.previousSeason = game.season;
    run.previousLeague = game.league;
    progress.step(done);
  }
}

void Engine::afterWalk(Run& run) {
  Table& t = *run.list;
  const UpcomingFields& f = *run.f;
  const EngineSettings& s = run.settings;
  RunOutcome& out = run.outcome;
  const bool hadRows = out.n > 0;
  if (hadRows) {
    if (s.myAlerts == 1)
      for (int r : t.rows())
        if (text::trim(t.raw(f.alert, r)).empty()) t.remove(r);
    // Form or ELO of both teams and their difference.
    fillStrengthPair(t, s.formElo);
  }
  // A rebuilt list gets its place texts once; a kept list has them.
  if (out.rebuilt && t.count() > 0)
    t.forEach([&](int r) {
      const std::string p1 = trimmedText(t, f.place1, r), p2 = trimmedText(t, f.place2, r);
      t.setStr(f.place1t, r, t.fit(f.place1t, p1));
      t.setStr(f.place2t, r, t.fit(f.place2t, p2));
      t.setStr(f.place1, r, t.fit(f.place1, p1 + " (" + trimmedText(t, f.place1a, r) + ")"));
      t.setStr(f.place2, r, t.fit(f.place2, p2 + " (" + trimmedText(t, f.place2d, r) + ")"));
    });
  if (s.headToHead != HeadToHead::None) headToHeadStep(run);
  sortList(t, finalOrder(f));
  out.rows = t.count();
  out.totalGames = totalGamesText(out.rows);
  endOfCalculationSignal(ctx_);
}

// ---- per-game stages: filled by the value, streak, alert and head-to-head
// steps ----

namespace {

// The stored seasons of the listed game's league, or of every competition
// for the away side's own settings.
std::vector<std::string> seasonsOf(const football::DatedRecords& d, const ListedGame& game, bool everyLeague) {
  if (everyLeague) return d.seasons();
  const int league = football::leagueKey(game.league);
  return league >= 0 ? d.seasons(league) : std::vector<std::string>{};
}

}  // namespace

const std::vector<std::string>& Engine::storedSeasons(const ListedGame& game, bool everyLeague) {
  const football::TableStamp now = football::stampOf(*reader().table);
  if (!(seasonsStamp_ == now)) {
    seasons_.clear();
    seasonsStamp_ = now;
  }
  const int key = everyLeague ? INT_MIN : football::leagueKey(game.league);
  auto it = seasons_.find(key);
  if (it == seasons_.end()) it = seasons_.emplace(key, seasonsOf(index_.dated(), game, everyLeague)).first;
  return it->second;
}

Engine::MatchReader& Engine::reader() {
  const Table& m = ctx_.tables().at(zelkor::slot::meciuri);
  if (!reader_ || reader_->table != &m) reader_ = std::make_unique<MatchReader>(index_, m);
  return *reader_;
}

std::vector<int> Engine::sample(const EngineSettings& s, const ListedGame& game, bool homeSide) {
  MatchReader& reader = this->reader();
  index_.updateDated(*reader.table);
  const bool everyLeague = !homeSide && s.ownSettings;
  // A code that names no league has no league games.
  if (!everyLeague && football::leagueKey(game.league) < 0) return {};
  return reader.sampler.sample(sampleQuery(s, game, homeSide, storedSeasons(game, everyLeague)));
}

bool Engine::readsTeamTable(const football::HistoryQuery& q, const std::string& team) const {
  if (!teamTables_ || q.team.empty() || q.team != team) return false;
  const auto listed = listedGames_.find(team);
  if (listed == listedGames_.end() || listed->second < kTeamTableGames) return false;
  if (q.league < 0) return true;
  return !(q.seasons && scopeKey(q, SideSettings{}).seasons->size() <= 2);
}

Engine::SideQueries Engine::sideQueries(const EngineSettings& s, const ListedGame& game, bool homeSide,
                                        bool leagueRows, bool everyVenue) {
  SideQueries out;
  const SideSettings& settings = homeSide ? s.home : s.away;
  const int league = football::leagueKey(game.league);
  const bool everyLeague = !homeSide && s.ownSettings;
  // A code that names no league has no league games.
  if (!everyLeague && league < 0) {
    out.none = true;
    return out;
  }
  const std::vector<std::string>& seasons = storedSeasons(game, everyLeague);
  out.sample = sampleQuery(s, game, homeSide, seasons);
  football::HistoryQuery& q = out.sample;
  // Every venue where the sample is the season table through no opponent
  // choice; a last-games cut or an opponent choice keeps its own.
  out.wider = q.opponents == football::Opponents::All && q.last == football::LastCut::None &&
              q.venue != football::Venue::All;
  if (everyVenue && out.wider) q.venue = football::Venue::All;
  if (leagueRows && needsLeague(settings) && league >= 0) out.league = leagueQuery(s, game, homeSide, seasons);
  return out;
}

std::span<const SampleRow> Engine::sideRows(const EngineSettings& s, const ListedGame& game, bool homeSide,
                                            std::vector<SampleRow>& copy, LeagueRows* leagueRows, bool everyVenue,
                                            bool* widens, const TeamTable** from) {
  MatchReader& reader = this->reader();
  const Table& m = *reader.table;
  const MatchFields& f = reader.fields;
  index_.updateDated(m);
  // A league-bound query is a selection of its season table when it reads
  // the league's games or one or two seasons, or when the table is kept
  // already. A team's games over more seasons are a selection of its team
  // table, which a season's list reads some forty times; the away side's
  // own settings (every competition) too.
  auto selected = [&](const football::HistoryQuery& q, const SideSettings& settings, const std::string& team) {
    if (q.league >= 0) {
      const ScopeKey key = scopeKey(q, settings);
      const bool small = key.seasons && key.seasons->size() <= 2;
      if (q.team.empty() || small) return scopes_.get(m, f, index_.dated(), key).select(q, team);
      if (const ScopeTable* kept = scopes_.kept(m, key)) return kept->select(q, team);
    }
    std::vector<SampleRow> rows;
    const SampleReader read(m, f, settings);
    for (int r : reader.sampler.sample(q)) rows.push_back(read.row(r, team));
    return rows;
  };
  // The run before may have read the same sample (another column of
  // "Calculate all columns"); a team table is kept itself.
  auto rowsOf = [&](const football::HistoryQuery& q, const SideSettings& settings, const std::string& team,
                    std::vector<SampleRow>& into, const TeamTable** table) -> std::span<const SampleRow> {
    if (readsTeamTable(q, team)) {
      const TeamTable& t = teams_.get(m, f, index_, teamKey(q, settings));
      if (table) *table = &t;
      return t.select(q, into);
    }
    std::string key = SampleMemo::key(q, settings, team);
    if (const std::vector<SampleRow>* kept = samples_.find(m, key)) return *kept;
    into = selected(q, settings, team);
    samples_.keep(m, std::move(key), into);
    return into;
  };
  const SideSettings& settings = homeSide ? s.home : s.away;
  const std::string& team = homeSide ? game.home : game.away;
  if (widens) *widens = false;
  if (from) *from = nullptr;
  const SideQueries queries = sideQueries(s, game, homeSide, leagueRows != nullptr, everyVenue);
  if (queries.none) return {};
  if (widens) *widens = queries.wider;
  const std::span<const SampleRow> rows = rowsOf(queries.sample, settings, team, copy, from);
  if (queries.league) {
    // A baseline over the league's every team reads a stretch of its
    // season table in place.
    const football::HistoryQuery& lq = *queries.league;
    if (lq.team.empty()) {
      leagueRows->rows = scopes_.get(m, f, index_.dated(), scopeKey(lq, settings)).leagueRows(lq, leagueRows->copy);
    } else {
      leagueRows->rows = rowsOf(lq, settings, team, leagueRows->copy, nullptr);
    }
  }
  return rows;
}

void Engine::teamTablesOf(const EngineSettings& s, const ListedGame& game, bool home, bool away,
                          std::vector<TeamKey>& keys) {
  // The calls computeGame makes of sideRows, and the team tables each
  // reads.
  for (const bool homeSide : {true, false}) {
    const bool computes = homeSide ? home : away;
    const SideSettings& side = homeSide ? s.home : s.away;
    const std::string& team = homeSide ? game.home : game.away;
    auto add = [&](const football::HistoryQuery& q) {
      if (readsTeamTable(q, team)) keys.push_back(teamKey(q, side));
    };
    bool widened = true;
    if (computes) {
      const SideQueries q = sideQueries(s, game, homeSide, true, false);
      if (q.none) continue;
      add(q.sample);
      if (q.league && !q.league->team.empty()) add(*q.league);
      widened = q.wider;
    }
    if (!side.filterOn || !widened) continue;
    const SideQueries q = sideQueries(s, game, homeSide, false, true);
    if (!q.none) add(q.sample);
  }
}

// Option 29's set: the league's played games over the key's seasons (in
// the minute mode those with minute data), each scored by the key's half
// mode. Read only once made, so the sets of several leagues are worked
// out on threads at once.
struct Engine::OpponentSet {
  OpponentSet(const Table& t, const ScopeKey& k)
      : table(&t),
        f(t),
        scor1(t.numberColumn(f.scor1)),
        scor2(t.numberColumn(f.scor2)),
        scorp1(t.numberColumn(f.scorp1)),
        scorp2(t.numberColumn(f.scorp2)),
        key(k) {
    mode.halfMode = k.halfMode;
    mode.minute1 = k.minute1;
    mode.minute2 = k.minute2;
  }
  const Table* table;
  MatchFields f;
  NumberColumn scor1, scor2, scorp1, scorp2;
  ScopeKey key;
  SideSettings mode;

  bool inSet(int r) const {
    const Table& t = *table;
    if (t.isDeleted(r) || !football::isPlayed(t.raw(f.stare, r))) return false;
    if (football::leagueKey(t.raw(f.codmeci, r)) != key.league) return false;
    if (key.seasons && !std::ranges::binary_search(*key.seasons, text::trimRight(t.raw(f.sezonul, r)))) return false;
    return !key.minuteDataOnly || football::hasMinuteData(t.raw(f.mgol, r));
  }
  football::Score goals(int r) const {
    if (mode.halfMode == 4) return periodGoals(*table, f, r, mode, {}, {});  // the goal strings alone
    const size_t i = size_t(r - 1);
    return periodGoals(*table, f, r, mode, {scor1[i], scor2[i]}, {scorp1[i], scorp2[i]});
  }
  // The team records of the set, every team's games of it worked out at
  // once from the league's records (the dated index brought up to date).
  static football::TeamRecord record(const Table& t, const ScopeKey& key, football::MatchIndex& index) {
    auto set = std::make_shared<const OpponentSet>(t, key);
    football::TeamRecord out(
        index.teams(), [set](const Table&, int r) { return set->inSet(r); },
        [set](const Table&, int r) { return set->goals(r); });
    out.prepare(t, index.dated().league(key.league).records());
    return out;
  }
};

ScopeKey Engine::opponentKey(const EngineSettings& s, const ListedGame& game) {
  return scopeKey(sampleQuery(s, game, true, storedSeasons(game, false)), s.home);
}

void Engine::planOpponents(const EngineSettings& s, const Table& list, const UpcomingFields& f,
                           std::span<const int> visits, const std::vector<Date>& shown, unsigned threads) {
  plannedSets_.clear();
  MatchReader& reader = this->reader();
  const Table& m = *reader.table;
  index_.updateDated(m);
  // The key is the league's, and the season's where the home side's
  // seasons follow the game's: worked out again when either changes.
  std::string league = "XX", season = "XX";
  for (const int r : visits) {
    const std::string_view code = list.raw(f.codmeci, r);
    if (code.substr(0, 4) == league && list.raw(f.sezonul, r) == season) continue;
    league = std::string(code.substr(0, 4));
    season = std::string(list.raw(f.sezonul, r));
    const ListedGame game = listedGame(list, f, r, shown[size_t(r)]);
    if (football::leagueKey(game.league) < 0) continue;
    const ScopeKey key = opponentKey(s, game);
    const bool known = std::ranges::any_of(plannedSets_, [&](const auto& p) { return p->key == key; }) ||
                       (opponents_ && opponents_->key == key && opponents_->stamp == football::stampOf(m));
    if (!known) plannedSets_.push_back(std::make_unique<PlannedSet>(PlannedSet{key, {}}));
  }
  parallelFor(plannedSets_.size(), threads,
              [&](size_t k) { plannedSets_[k]->record.emplace(OpponentSet::record(m, plannedSets_[k]->key, index_)); });
}

void Engine::fillLine(Opponents& o, std::span<const football::TeamRecord::Game> games) {
  // points[i]: the points of the first i games, as TeamRecord adds them.
  std::vector<int> points(games.size() + 1, 0);
  for (size_t i = 0; i < games.size(); ++i) {
    const auto& g = games[i];
    points[i + 1] = points[i] + football::pointsFor(football::resultFrom(g.scored, g.conceded));
  }
  size_t end = 0;  // the games dated before games[i]'s day
  for (size_t i = 0; i < games.size(); ++i) {
    const auto& g = games[i];
    while (games[end].day < g.day) ++end;
    const size_t begin = o.lastN < 0 ? 0 : end - std::min(end, size_t(o.lastN));
    const size_t side = g.home ? 0 : 1;
    if (g.rec <= 0 || size_t(g.rec) >= o.memo[side].size()) continue;
    double& kept = o.memo[side][size_t(g.rec)];
    if (kept != kUnknown) continue;
    const int n = int(end - begin);
    kept = n == 0 ? -1.0 : double(points[end] - points[begin]) / n;
    o.given.emplace_back(side, g.rec);
  }
}

// Option 29 reads the home season table: the league's played games over
// the home side's seasons, scored by its half mode (in the minute mode the
// games with minute data only), whatever odds windows or cut the samples
// have. Its team records are kept while the league, seasons and mode stay;
// every team's are worked out at once, as the listed games' samples ask
// most teams of the league.
PointsPerGame Engine::pointsPerGame(const EngineSettings& s, const ListedGame& game) {
  MatchReader& reader = this->reader();
  const Table& m = *reader.table;
  index_.updateDated(m);
  if (football::leagueKey(game.league) < 0) return {};
  const ScopeKey key = opponentKey(s, game);
  const int venueSetting = s.ppgOppVenue, lastN = s.ppgOppGames > 0 ? s.ppgOppGames : -1;
  if (!opponents_ || !(opponents_->key == key) || !(opponents_->stamp == football::stampOf(m)) ||
      opponents_->venueSetting != venueSetting || opponents_->lastN != lastN) {
    // The answers' store outlives the set; only the answers given go.
    std::array<std::vector<double>, 2> memo;
    if (opponents_) {
      memo = std::move(opponents_->memo);
      for (const auto& [side, record] : opponents_->given) memo[side][size_t(record)] = kUnknown;
    }
    for (auto& m1 : memo) m1.resize(size_t(m.recordCount()) + 1, kUnknown);
    // The set's records made ahead by the walk, or now.
    std::optional<football::TeamRecord> record;
    const auto planned = std::ranges::find_if(plannedSets_, [&](const auto& p) { return p->key == key; });
    if (planned != plannedSets_.end()) {
      if ((*planned)->record) record.emplace(std::move(*(*planned)->record));
      plannedSets_.erase(planned);
    }
    if (!record) record.emplace(OpponentSet::record(m, key, index_));
    opponents_ = std::make_unique<Opponents>(Opponents{++opponentTags_, key, football::stampOf(m), venueSetting, lastN,
                                                       std::move(*record), std::move(memo), {}, {}});
  }
  // A meeting's answer stands for every listed game whose sample holds it.
  return [this, &m](int record, std::string_view team, Date day, football::TeamVenue venue) -> std::optional<double> {
    Opponents& o = *opponents_;
    const size_t side = venue == football::TeamVenue::Home ? 0 : 1;
    double* kept = record > 0 && size_t(record) < o.memo[side].size() ? &o.memo[side][size_t(record)] : nullptr;
    if (kept && *kept != kUnknown) return *kept < 0 ? std::nullopt : std::optional<double>(*kept);
    const football::TeamVenue line = o.venueSetting == 2 ? venue : football::TeamVenue::Any;
    if (kept) {
      // The team's other games of the line are asked too (by the samples
      // of its opponents): the answer before each of them is worked out
      // in one pass over the line, as before() sums them.
      auto lines = o.filledLines.find(team);
      if (lines == o.filledLines.end()) lines = o.filledLines.emplace(std::string(team), 0).first;
      uint8_t& filled = lines->second;
      const uint8_t bit = uint8_t(1u << unsigned(line));
      if (!(filled & bit)) {
        filled |= bit;
        fillLine(o, o.record.gamesBefore(m, team, Date::fromYmd(9999, 12, 31), line));
        if (*kept != kUnknown) return *kept < 0 ? std::nullopt : std::optional<double>(*kept);
      }
    }
    const football::TeamTotals t = o.record.before(m, team, day, line, o.lastN);
    const std::optional<double> ppg = t.games == 0 ? std::nullopt : std::optional<double>(double(t.points) / t.games);
    if (kept) {
      *kept = ppg ? *ppg : -1.0;
      o.given.emplace_back(side, record);
    }
    return ppg;
  };
}

GameFigures Engine::computeGame(const EngineSettings& s, const ListedGame& game, bool home, bool away) {
  GameFigures out;
  PointsPerGame ppg;
  if ((home && s.home.option == 29) || (away && s.away.option == 29)) ppg = pointsPerGame(s, game);
  for (const bool homeSide : {true, false}) {
    const bool computes = homeSide ? home : away;
    const SideSettings& side = homeSide ? s.home : s.away;
    if (!computes && !side.filterOn) continue;
    std::vector<SampleRow> copy;
    std::span<const SampleRow> rows;
    bool widened = true;
    if (computes) {
      LeagueRows league;
      const TeamTable* from = nullptr;
      rows = sideRows(s, game, homeSide, copy, &league, false, &widened, &from);
      // A sample that is a team table's first rows reads option 29 from
      // the table's running sums of the same answers.
      OpponentSums sums;
      if (ppg && from)
        sums = [from, &ppg, tag = opponents_->tag](std::span<const SampleRow> r) {
          return from->opponentPoints(r, tag, ppg);
        };
      (homeSide ? out.home : out.away) = sideFigures(rows, league.rows, side, homeSide, s.averageOption,
                                                     ppg ? &ppg : nullptr, sums ? &sums : nullptr);
    }
    if (!side.filterOn) continue;
    // The filter reads the side's sample as it stands, which over a
    // season table holds the team's games at every venue; the value
    // column's rows keep only its venue style's.
    if (widened) rows = sideRows(s, game, homeSide, copy, nullptr, true, nullptr);
    (homeSide ? out.homeStreak : out.awayStreak) = streakFlag(rows, homeSide ? game.home : game.away, side);
  }
  return out;
}

namespace {

// The deviation flag of an option: 1 light green, 2 light red; 0 when
// no threshold is crossed or the option has no group. The second test
// wins when both hold.
int deviationFlag(int option, double x, const ProgramState::Upcoming& u) {
  const bool positive = option == 1 || option == 2 || option == 4 || option == 7 || option == 8 || option == 9 ||
                        option == 10 || option == 12 || option == 13;
  const bool negative = option == 3 || option == 5 || option == 11;
  int flag = 0;
  if (positive) {
    if (x >= u.vplavgpozmax) flag = 1;
    if (x <= u.vplavgpozmin) flag = 2;
  } else if (negative) {
    if (x >= u.vplavgnegmax) flag = 2;
    if (x <= u.vplavgnegmin) flag = 1;
  }
  return flag;
}

// "2-1 (1-0)": each count one character, "*" from 10 on.
std::string resultText(double s1, double s2, double p1, double p2) {
  auto digit = [](double v) { return v >= 10 ? '*' : v < 0 ? '0' : char('0' + int(v)); };
  return std::string{digit(s1), '-', digit(s2), ' ', '(', digit(p1), '-', digit(p2), ')'};
}

}  // namespace

void Engine::outputs(Run& run, const ListedGame& game) {
  Table& t = *run.list;
  const UpcomingFields& f = *run.f;
  const EngineSettings& s = run.settings;
  ProgramState::Upcoming& u = ctx_.state().upcoming;
  const int r = game.row;
  auto storeOrZero = [&](Field fd, double v) {
    try {
      t.setNum(fd, r, v);
    } catch (const Failure&) {
      t.setNum(fd, r, 0);
    }
  };
  auto write = [&](bool homeSide) {
    const SideSettings& side = homeSide ? s.home : s.away;
    const SideFigures& fig = homeSide ? run.figures.home : run.figures.away;
    const int column = std::clamp(side.column, 1, kValueColumns);
    const Field flag = homeSide ? f.lavghome : f.lavgaway;
    // The flag starts from 0, so a "%avg" cell never shows an earlier
    // run's or another column's colour; the away flag is tested only
    // where the away deviation is written.
    t.setNum(flag, r, 0);
    const bool deviationWritten = homeSide || column == 1;
    if (deviationWritten) storeOrZero(homeSide ? f.avghome : f.avgaway, fig.deviation);
    t.setNum((homeSide ? f.homeGames : f.awayGames)[size_t(column - 1)], r, fig.games);
    u.vpnumber(column, homeSide) = 0;
    const Field value = (homeSide ? f.homeValue : f.awayValue)[size_t(column - 1)];
    try {
      t.setNum(value, r, fig.value);
    } catch (const Failure&) {
      throw ValueNotStored{};
    }
    if (!deviationWritten) return;
    const double stored = t.num(value, r);
    const double x = u.vplavgoption == 2 && fig.deviation > 0 ? 100 * (stored - fig.deviation) / fig.deviation : fig.deviation;
    t.setNum(flag, r, deviationFlag(side.option, x, u));
  };
  if (run.computesHome) write(true);
  if (run.computesAway) write(false);
  if (int(s.range) >= int(Range::Day) && football::isPlayed(t.raw(f.stare, r)))
    t.setStr(f.result, r, resultText(t.num(f.scor1, r), t.num(f.scor2, r), t.num(f.scorp1, r), t.num(f.scorp2, r)));
}
void Engine::alertText(Run& run, const ListedGame& game) {
  if (run.alerts.empty()) return;
  Table& t = *run.list;
  const UpcomingFields& f = *run.f;
  const int r = game.row;
  football::AlertGame g;
  g.prices = {game.homeWin, game.draw, game.awayWin, game.over, game.under};
  // kStreakFields: with the outcome home team 0-2, away team 3-5; without
  // it 6-8 and 9-11; each over the home, away and all games.
  for (size_t v = 0; v < 3; ++v) {
    g.home[0][v] = t.raw(f.streaks[v], r);
    g.away[0][v] = t.raw(f.streaks[3 + v], r);
    g.home[1][v] = t.raw(f.streaks[6 + v], r);
    g.away[1][v] = t.raw(f.streaks[9 + v], r);
  }
  const std::string numbers = football::alertNumbers(run.alerts, g, run.settings.oddsAlert == 0);
  t.setStr(f.alert, r, t.fit(f.alert, numbers));
}
// Every row is written, also after Esc stopped the walk; the step itself
// cannot be stopped, its progress runs over the list's records and ends
// on every way out.
void Engine::headToHeadStep(Run& run) {
  Table& t = *run.list;
  ProgressRun progress(ctx_.progress(), std::max(1, t.recordCount()));
  std::optional<ReadyDistributions> ready;
  if (run.distributions.valid()) ready = run.distributions.get();
  writeHeadToHead(t, ctx_.tables().at(zelkor::slot::meciuri), run.settings.headToHead, run.settings.home.venueStyle,
                  similar_, index_.teams(), [&](int r) { progress->step(r); }, 0, ready ? &*ready : nullptr);
  progress->step(0);
}

}  // namespace zelkor::upcoming

// The rows of the result table: one per league or per team, and the
// common end (order, numbers, the end signal).

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "data/coretables.h"
#include "data/mainservices.h"
#include "football/goalminutes.h"
#include "football/markets.h"
#include "football/runs.h"
#include "platform/text.h"
#include "statistics/statistics.h"

namespace zelkor::statistics {

namespace {

// The twelve match statistics, home side first of each pair.
constexpr std::array<std::string_view, 12> kStatStems = {"suth", "suta", "sutht", "sutat", "corh",    "cora",
                                                          "foulsh", "foulsa", "yellowh", "yellowa", "ballph", "ballpa"};
// Paired by index with kStatStems, so both arrays must change together. The names differ for the
// cards: yellowh is averaged into ycardh_val.
constexpr std::array<std::string_view, 12> kStatResults = {"suth_val",   "suta_val",   "sutht_val",  "sutat_val",
                                                            "corh_val",   "cora_val",   "foulsh_val", "foulsa_val",
                                                            "ycardh_val", "ycarda_val", "ballph_val", "ballpa_val"};

// The handles of the result table, resolved once per run.
struct ResultFields {
  explicit ResultFields(const Table& t)
      : no(t.field("no")), codsteag(t.field("codsteag")), league(t.field("league")), home(t.field("home_val")),
        draw(t.field("draw_val")), away(t.field("away_val")), over(t.field("over_val")), under(t.field("under_val")),
        gsco(t.field("gsco_val")), grec(t.field("grec_val")), nextgame(t.field("nextgame")), games(t.field("games")),
        gg(t.field("gg_val")), ng(t.field("ng_val")), sco1st(t.field("sco1st")), stdsco(t.field("stdsco")),
        con1st(t.field("con1st")), stdcon(t.field("stdcon")), game1st(t.field("game1st")), std1st(t.field("std1st")),
        codmeci(t.field("codmeci")), codmecinex(t.field("codmecinex")), venuenext(t.field("venuenext")),
        codechipa1(t.field("codechipa1")), codechipa2(t.field("codechipa2")) {
    // Keeps index i on the same statistic here as in the source columns of statColumns, which
    // writePercent relies on.
    for (size_t i = 0; i < stats.size(); ++i) stats[i] = t.field(kStatResults[i]);
  }
  Field no, codsteag, league, home, draw, away, over, under, gsco, grec, nextgame, games, gg, ng;
  Field sco1st, stdsco, con1st, stdcon, game1st, std1st;
  Field codmeci, codmecinex, venuenext, codechipa1, codechipa2;
  std::array<Field, 12> stats;
};

// The scored or conceded figure of goal counts g over n games: the mean
// for "Avg", else the share of games over, under or at a count.
template <class Goals> double lineFigure(int entry, int n, Goals&& goalsOf) {
  // With no games the figure is 0, and the divisions below are not reached.
  if (n == 0) return 0;
  double sum = 0;
  int hits = 0;
  for (int i = 0; i < n; ++i) {
    const int g = goalsOf(i);
    sum += g;
    // Entry 3 is over 0.5 and 7 over 4.5, entry 9 is under 0.5 and 13 under 4.5, entry 15 is
    // exactly 0 and 19 exactly 4. With entry 4 and counts 0, 2 and 3 the line is 1.5, two games
    // hit and the figure is 66.67.
    if (entry >= 3 && entry <= 7) hits += football::isOver(g, entry - 2.5);
    else if (entry >= 9 && entry <= 13) hits += football::isUnder(g, entry - 8.5);
    else if (entry >= 15 && entry <= 19) hits += g == entry - 15;
  }
  if (entry == 1) return sum / n;
  // An entry outside the listed groups has no hits and gives 0.
  return 100.0 * hits / n;
}

// The statistic fields the window reads: whole match, a half, or none.
std::array<NumberColumn, 12> statColumns(const Table& m, const StatisticsControls& c) {
  std::array<NumberColumn, 12> cols{};
  // The ending is added to the stem: window 46-90 reads suth2, window 1-45 reads suth1, and the
  // whole match reads suth itself. A window such as 1-30 has no stored statistics, so its columns
  // stay unset and writePercent leaves those fields alone.
  const char* ending = c.minuteFrom == 1 && c.minuteTo == 90   ? ""
                       : c.minuteFrom == 1 && c.minuteTo == 45 ? "1"
                       : c.minuteFrom == 46 && c.minuteTo == 90 ? "2"
                                                               : nullptr;
  if (ending)
    for (size_t i = 0; i < cols.size(); ++i) cols[i] = m.numberColumn(m.field(std::string(kStatStems[i]) + ending));
  return cols;
}

// The first-goal minutes of a set of games: the team's, the opponent's
// and either side's, each as a rounded mean and deviation.
struct FirstGoals {
  std::vector<int> own, other, either;
  void add(std::string_view ownGoals, std::string_view otherGoals, int from) {
    // Minute 0 means no goal from the given minute on, and is not added. Each mean therefore
    // covers just the games where that goal fell, and the three lists can differ in length.
    if (int m = football::firstGoalMinute(ownGoals, from)) own.push_back(m);
    if (int m = football::firstGoalMinute(otherGoals, from)) other.push_back(m);
    if (int m = football::firstGoalMinute(ownGoals, otherGoals, from)) either.push_back(m);
  }
  void write(Table& t, const ResultFields& rf, int rec) const {
    const auto o = football::roundedMeanDeviation(own), x = football::roundedMeanDeviation(other),
               e = football::roundedMeanDeviation(either);
    t.setNum(rf.sco1st, rec, o.mean);
    t.setNum(rf.stdsco, rec, o.deviation);
    t.setNum(rf.con1st, rec, x.mean);
    t.setNum(rf.stdcon, rec, x.deviation);
    t.setNum(rf.game1st, rec, e.mean);
    t.setNum(rf.std1st, rec, e.deviation);
  }
};

// One kept game from the side of the row: the row's goals t and the
// other's o, the strings the same way round, the record.
struct SideGame {
  int rec;
  // These are the goals the selection counted, not always the final score. A team that played away
  // in a game counted 1-3 has t 3 and o 1.
  int t, o;
  bool checked;
  bool home;  // the row's team was the home side
};

// The rates, lines and means of a set of games (league level: the home
// side's view).
void writePercent(Table& out, const ResultFields& rf, int rec, const std::vector<SideGame>& games,
                  const StatisticsControls& c, const std::array<NumberColumn, 12>& stats) {
  const int n = int(games.size());
  // Line entry 3 gives 2.5, so a game with three counted goals is compared as 3 against 2.5.
  const double line = c.goalLine();
  int won = 0, drawn = 0, lost = 0, over = 0, under = 0, both = 0;
  for (const SideGame& g : games) {
    const football::SideResult result = football::resultFrom(g.t, g.o);
    won += result == football::SideResult::Won;
    drawn += result == football::SideResult::Drawn;
    lost += result == football::SideResult::Lost;
    over += football::isOver(g.t + g.o, line);
    under += football::isUnder(g.t + g.o, line);
    both += football::bothScored(g.t, g.o);
  }
  // The factor 100.0 keeps the division out of integers: 2 of 3 games give 66.67. A row without
  // games, which can occur when the minimum is off, gets 0.
  auto rate = [n](int count) { return n == 0 ? 0.0 : 100.0 * count / n; };
  out.setNum(rf.games, rec, n);
  out.setNum(rf.home, rec, rate(won));
  out.setNum(rf.draw, rec, rate(drawn));
  out.setNum(rf.away, rec, rate(lost));
  out.setNum(rf.over, rec, rate(over));
  out.setNum(rf.under, rec, rate(under));
  out.setNum(rf.gg, rec, rate(both));
  // Taken as the remainder, so gg and ng add up to 100 when there are games; without games both
  // are 0.
  out.setNum(rf.ng, rec, rate(n - both));
  out.setNum(rf.gsco, rec, lineFigure(c.scoredEntry, n, [&](int i) { return games[size_t(i)].t; }));
  out.setNum(rf.grec, rec, lineFigure(c.concededEntry, n, [&](int i) { return games[size_t(i)].o; }));
  for (size_t s = 0; s < stats.size(); ++s) {
    // An unset column means the window has no stored statistics; the result field is then not
    // written.
    if (!stats[s] || n == 0) continue;
    double sum = 0;
    // The statistics stay with the sides of the match and are not turned to the row's team:
    // suth_val is the home side's mean even over games the team played away.
    for (const SideGame& g : games) sum += stats[s][g.rec - 1];
    out.setNum(rf.stats[s], rec, sum / n);
  }
}

// The nine runs of the streak styles over games newest first.
void writeStreaks(Table& out, const ResultFields& rf, int rec, const std::vector<SideGame>& games,
                  const StatisticsControls& c) {
  const bool positive = c.style == StatStyle::PositiveStreaks;
  const double line = c.goalLine();
  const int n = int(games.size());
  // The games must come newest first, because the current run is counted from index 0. If the
  // event holds for games 1 and 2, fails for 3 and holds for 4 to 6, the current run is 2 and the
  // longest 3.
  auto put = [&](Field field, auto event) {
    const auto runs = football::eventRuns(n, [&](int i) { return event(games[size_t(i)]); });
    out.setNum(field, rec, c.maxStreaks ? runs.longest : runs.current);
  };
  using G = const SideGame&;
  using football::SideResult, football::bothScored, football::isOver, football::isUnder, football::resultFrom;
  if (positive) {
    put(rf.home, [](G g) { return resultFrom(g.t, g.o) == SideResult::Won; });
    put(rf.draw, [](G g) { return resultFrom(g.t, g.o) == SideResult::Drawn; });
    put(rf.away, [](G g) { return resultFrom(g.t, g.o) == SideResult::Lost; });
    put(rf.over, [&](G g) { return isOver(g.t + g.o, line); });
    put(rf.under, [&](G g) { return isUnder(g.t + g.o, line); });
    // Streaks ask only whether a goal was scored or conceded; the scored and conceded entries of
    // the percent style play no part here.
    put(rf.gsco, [](G g) { return g.t > 0; });
    put(rf.grec, [](G g) { return g.o > 0; });
    put(rf.gg, [](G g) { return bothScored(g.t, g.o); });
    put(rf.ng, [](G g) { return !bothScored(g.t, g.o); });
  } else {
    // Each event is the opposite of the one in the positive branch, written to the same field:
    // home holds the run without a win, and over holds the run of unders.
    put(rf.home, [](G g) { return resultFrom(g.t, g.o) != SideResult::Won; });
    put(rf.draw, [](G g) { return resultFrom(g.t, g.o) != SideResult::Drawn; });
    put(rf.away, [](G g) { return resultFrom(g.t, g.o) != SideResult::Lost; });
    put(rf.over, [&](G g) { return isUnder(g.t + g.o, line); });
    put(rf.under, [&](G g) { return isOver(g.t + g.o, line); });
    put(rf.gsco, [](G g) { return g.t == 0; });
    put(rf.grec, [](G g) { return g.o == 0; });
    put(rf.gg, [](G g) { return !bothScored(g.t, g.o); });
    put(rf.ng, [](G g) { return bothScored(g.t, g.o); });
  }
  // A streak row stores 1 here and not n, so the column is no game count in these styles.
  out.setNum(rf.games, rec, 1);
}

// The progress of the entry loop: 100 over the list's entries.
struct EntrySteps {
  Progress& p;
  size_t entries;
  size_t done = 0;
  // The lower limit of 1 guards the division for an empty list. Three entries step to 33, 67 and
  // 100.
  void advance() { p.step(int(std::lround(100.0 * double(++done) / double(std::max<size_t>(entries, 1))))); }
};

// Does one computation for computeStatistics, from selection to sorted rows. It keeps references
// to its arguments, so it must not outlive them. Members are built in the order they are declared:
// m_ has to stand before f_ and stats_, and out_ before rf_, since the later ones take their
// handles from the earlier.
class Run {
 public:
  Run(Context& ctx, const StatisticsControls& c, StatisticsIndexes& ix, const std::function<void()>& rowAdded)
      : ctx_(ctx), c_(c), ix_(ix), rowAdded_(rowAdded), m_(ctx.tables().at(zelkor::slot::meciuri)), f_(m_),
        out_(ctx.tables().at(slot::tablestatistics)), rf_(out_), stats_(statColumns(m_, c)) {}

  // Selects the games, empties the table, writes the rows, then sorts and numbers them. Until the
  // sort the rows stand in list order, which is what the rowAdded callback sees.
  StatisticsRun go() {
    Progress& p = ctx_.progress();
    ProgressRun run(p, 100);
    p.status("Creating database...");
    p.step(0);
    const Selection sel = selectGames(ctx_, c_, ix_);
    p.step(100);
    p.step(0);
    p.status("");
    // Emptied only once the selection is done, so the former rows stay in the table until then.
    out_.zap();
    StatisticsRun result;
    p.status("Press ESC to cancel the process!");
    // Both row writers return true when Esc stopped them, and the rows written so far go through
    // the same end.
    result.stopped = c_.level == StatLevel::Leagues ? leagues(sel) : teams(sel);
    p.status("");
    p.step(0);
    // The common end, after a stop too.
    out_.sort({{c_.level == StatLevel::Leagues ? rf_.codmeci : rf_.home, c_.level != StatLevel::Leagues}});
    // Numbered after the sort, so number 1 is the lowest league code, or at team level the team
    // with the highest home figure.
    numberRows(out_);
    result.rows = out_.count();
    endOfCalculationSignal(ctx_);
    return result;
  }

 private:
  bool leagues(const Selection& sel) {
    Progress& p = ctx_.progress();
    const Table& lg = ctx_.tables().at(zelkor::slot::campionate);
    const LeagueFields lf(lg);
    EntrySteps steps{p, c_.leagues.size()};
    std::string reached;
    // The index k ties three things together: the list entry, its range in sel.start and record k
    // + 1 of `campionate`. Reordering the league list alone would put wrong names on the rows.
    for (size_t k = 0; k < c_.leagues.size(); ++k) {
      if (!p.keepGoing()) return true;
      const ListItem& item = c_.leagues[k];
      if (item.selected) {
        const int lrec = int(k) + 1;
        // An entry past the end of the league table falls back to the item's own text, with an
        // empty country.
        const std::string name = lrec <= lg.recordCount() ? lg.str(lf.denumire, lrec) : item.text;
        const std::string country = lrec <= lg.recordCount() ? lg.str(lf.tara, lrec) : "";
        reached = std::string(text::trim(country)) + "/" + std::string(text::trim(name));
        std::vector<SideGame> games;
        FirstGoals first;
        for (int i = sel.start[k]; i < sel.start[k + 1]; ++i) {
          const SelectedGame& g = sel.games[size_t(i)];
          // A league row sees its games from the home side, so its home rate is the share of home
          // wins. The location control is not applied at this level.
          games.push_back({g.rec, g.h, g.a, g.checked, true});
          // The minutes come from the goal strings, so a game whose strings do not match the score
          // adds nothing to them, though it still counts in the rates.
          if (g.checked) first.add(m_.raw(f_.mgolh, g.rec), m_.raw(f_.mgola, g.rec), c_.minuteFrom);
        }
        // Tested before the append, so a league with too few games leaves no empty row: with a
        // minimum of 5, four games are not enough.
        if (c_.minimumGames && int(games.size()) < c_.minimumCount) continue;
        const std::string code(text::trim(item.code));
        const int rec = out_.append();
        out_.setStr(rf_.league, rec, text::trim(name));
        out_.setStr(rf_.codsteag, rec, code.substr(0, 2));
        out_.setStr(rf_.codmeci, rec, code);
        // League rows hold percentages whatever the style; only team rows can hold streaks.
        writePercent(out_, rf_, rec, games, c_, stats_);
        first.write(out_, rf_, rec);
        if (rowAdded_) rowAdded_();
      }
      steps.advance();
      p.status("Press ESC to cancel the process! Calculating: " + reached);
    }
    return false;
  }

  bool teams(const Selection& sel) {
    Progress& p = ctx_.progress();
    // Where each record stands in the selection.
    std::vector<int32_t> at(size_t(m_.recordCount()) + 1, -1);
    // Maps a record number to its place in the selection, with -1 for records not selected. If
    // record 7 is the third selected game, at[7] is 2. This lets the team loop test a game without
    // searching the selection.
    for (size_t i = 0; i < sel.games.size(); ++i) at[size_t(sel.games[i].rec)] = int32_t(i);
    const std::unordered_map<std::string, std::string> names = teamNames();
    const Date today = ctx_.clock().today();
    EntrySteps steps{p, c_.teams.size()};
    for (const ListItem& item : c_.teams) {
      if (!p.keepGoing()) return true;
      if (item.selected) {
        const std::string code(text::trim(item.code));
        const auto found = names.find(code);
        // A code not found in the team table keeps the text of its list item as name.
        const std::string name = found != names.end() ? found->second : std::string(text::trim(item.text));
        // The team's games from the index, newest first. The loop keeps that order, and
        // writeStreaks depends on it.
        const std::span<const int> all = ix_.matches.teamGames(m_, code);
        std::vector<SideGame> games;
        FirstGoals first;
        for (int r : all) {
          const int32_t i = at[size_t(r)];
          if (i < 0) continue;
          // The home code is compared with the row's team; when it differs, the team is taken as
          // the away side.
          const bool home = text::trim(m_.raw(f_.codechipa1, r)) == code;
          if ((c_.location == StatLocation::Home && !home) || (c_.location == StatLocation::Away && home)) continue;
          const SelectedGame& g = sel.games[size_t(i)];
          // Goals are turned to the team's side: an away game counted 2-1 gives the team 1 and the
          // opponent 2. The goal strings below are turned the same way.
          games.push_back({r, home ? g.h : g.a, home ? g.a : g.h, g.checked, home});
          if (g.checked) {
            const std::string_view gh = m_.raw(f_.mgolh, r), ga = m_.raw(f_.mgola, r);
            first.add(home ? gh : ga, home ? ga : gh, c_.minuteFrom);
          }
        }
        const bool percent = c_.style == StatStyle::Percent;
        // The minimum applies to percentages alone; a streak row is written however few games the
        // team has.
        if (percent && c_.minimumGames && int(games.size()) < c_.minimumCount) continue;
        const int rec = out_.append();
        out_.setStr(rf_.league, rec, name);
        out_.setStr(rf_.codsteag, rec, code.substr(0, 2));
        out_.setStr(rf_.codmeci, rec, code);
        // The team code is stored twice: codmeci identifies the row at either level, while
        // codechipa1 is filled for team rows only.
        out_.setStr(rf_.codechipa1, rec, code);
        if (percent) writePercent(out_, rf_, rec, games, c_, stats_);
        else writeStreaks(out_, rf_, rec, games, c_);
        first.write(out_, rf_, rec);
        writeNextGame(rec, code, today);
        if (rowAdded_) rowAdded_();
      }
      steps.advance();
      p.status("Press ESC to cancel the process!,Calculating: " +
               (item.selected ? std::string(text::trim(item.text)) : std::string()));
    }
    return false;
  }

  // The team's first game dated today or later, in any state, on the
  // location's side: the earliest record, as the table stands in date
  // order.
  void writeNextGame(int rec, const std::string& code, Date today) {
    // Zero stands for no game found, which is free to use as records count from 1.
    int next = 0;
    bool home = false;
    if (c_.nextGame) {
      const int32_t* days = m_.days(f_.datameci);
      for (int r : ix_.matches.teamGames(m_, code)) {
        // The games come newest first, so the search keeps replacing its find with a lower record.
        // With records 90, 80 and 70, of which 70 was yesterday, it takes 90, then 80, and skips
        // 70.
        if (days[r - 1] < today.julian() || (next != 0 && r > next)) continue;
        const bool h = text::trim(m_.raw(f_.codechipa1, r)) == code;
        if ((c_.location == StatLocation::Home && !h) || (c_.location == StatLocation::Away && h)) continue;
        next = r;
        home = h;
      }
    }
    // Also reached when the next game is switched off. The text keeps the two separators of a
    // filled entry, and the code, venue and opponent fields are not written.
    if (next == 0) {
      out_.setStr(rf_.nextgame, rec, " :  : ");
      return;
    }
    // The opponent is the other side of the match: the second team when the row's team is at home,
    // else the first. The code stored below is chosen the same way.
    const std::string opponent(text::trim(m_.raw(home ? f_.txtechipa2 : f_.txtechipa1, next)));
    out_.setStr(rf_.nextgame, rec,
                out_.fit(rf_.nextgame, m_.date(f_.datameci, next).toDmy() + " : " + (home ? "H" : "A") + " : " + opponent));
    out_.setStr(rf_.codmecinex, rec, text::trim(m_.raw(f_.codmeci, next)));
    out_.setStr(rf_.venuenext, rec, home ? "H" : "A");
    out_.setStr(rf_.codechipa2, rec, text::trim(m_.raw(home ? f_.codechipa2 : f_.codechipa1, next)));
  }

  // The names of the listed teams by code, the first row of each code.
  std::unordered_map<std::string, std::string> teamNames() const {
    // Collecting the wanted codes first lets one pass over the team table serve the whole list,
    // without a search for each team.
    std::unordered_map<std::string, std::string> wanted;
    for (const ListItem& item : c_.teams)
      if (item.selected) wanted.emplace(std::string(text::trim(item.code)), std::string());
    const Table& e = ctx_.tables().at(zelkor::slot::echipe);
    const TeamFields tf(e);
    std::unordered_map<std::string, std::string> out;
    e.forEach([&](int r) {
      const std::string code(text::trim(e.raw(tf.codechipa, r)));
      // The count test keeps the first row when a code occurs more than once.
      if (wanted.count(code) && !out.count(code)) out.emplace(code, std::string(text::trim(e.str(tf.nume, r))));
    });
    return out;
  }

  Context& ctx_;
  const StatisticsControls& c_;
  StatisticsIndexes& ix_;
  const std::function<void()>& rowAdded_;
  const Table& m_;
  const MatchFields f_;
  Table& out_;
  const ResultFields rf_;
  const std::array<NumberColumn, 12> stats_;
};

}  // namespace

StatisticsRun computeStatistics(Context& ctx, const StatisticsControls& c, StatisticsIndexes& ix,
                                const std::function<void()>& rowAdded) {
  // A new Run for each call looks up tables, field handles and statistic columns afresh, so
  // nothing is kept from a former window or layout.
  return Run(ctx, c, ix, rowAdded).go();
}

void numberRows(Table& table) {
  const Field no = table.field("no");
  int n = 0;
  // Must follow a sort, not precede it: the numbers are stored in the rows and would move with
  // them.
  table.forEach([&](int r) { table.setNum(no, r, ++n); });
}

}  // namespace zelkor::statistics

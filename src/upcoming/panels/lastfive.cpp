/*
 * Turns each listed match into two rows of five codes, one for the home team and one for the away
 * team. compute clears the ten result fields, then calls teamCodes twice per row; teamCodes picks
 * the games and has each judged by kindCode on the numbers from figures, or by customCode for
 * typed conditions. compute also compiles those conditions and resets compiledOk_ and failures_,
 * so custom codes depend on a compute run having come first. The field handles and the scratch
 * table are kept between matches.
 */
#include "upcoming/panels/lastfive.h"

#include <algorithm>

#include "data/coretables.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

constexpr std::array<std::string_view, kLastFiveKinds> kEntries = {
    "Last 5 results", "----------------", "W/D/L", "O/U 0.5", "O/U 1.5", "O/U 2.5", "O/U 3.5", "O/U 4.5",
    "GG/NG", "S/NS", "C/NC", "----------------", "Shots", "Shots on target", "Corners", "Ball poss",
    "----------------", "Shots no > ", "Shots on target > ", "Corners > ", "Ball poss > ", "----------------",
    "Custom"};

// Own above opponent 1, below 2, both 0 gives 0, equal 3.
int compare(double own, double opp) {
  if (own > opp) return 1;
  if (own < opp) return 2;
  if (own == 0 && opp == 0) return 0;
  return 3;
}

// Above the threshold 1; else no figures on either side 0; else 2.
int above(double own, double opp, int x) {
  if (own > x) return 1;
  if (own == 0 && opp == 0) return 0;
  // Equality is not enough: with x = 5, 6 gives 1 and 5 gives 2.
  return 2;
}

// The order must match the stats array in customCode, which pairs names and figures by position.
const std::array<const char*, 8> kStatistics = {"suth", "suta", "sutht", "sutat", "corh", "cora", "ballph", "ballpa"};

}  // namespace

std::string_view lastFiveEntry(int kind) {
  return kind >= 1 && kind <= kLastFiveKinds ? kEntries[size_t(kind - 1)] : std::string_view();
}

// Character i - 1 stands for minute i. A start below 1 is raised to 1 and an end past the string
// stops at its last character, so a > b or an empty string gives 0. For "0100D" with a = 2 and b =
// 5 the result is 1 + 2 = 3.
int minuteGoals(std::string_view goals, int a, int b) {
  int n = 0;
  for (int i = std::max(a, 1); i <= b && i <= int(goals.size()); ++i) {
    if (goals[size_t(i - 1)] == '1') n += 1;
    else if (goals[size_t(i - 1)] == 'D') n += 2;
  }
  return n;
}

// Separators, the hidden entry and the custom kind have no case and end in the default 0;
// teamCodes sends the custom kind to customCode instead.
int kindCode(int kind, const MatchFigures& m, int x) {
  const double total = m.goalsOwn + m.goalsOpp;
  switch (kind) {
    case 3:
      switch (football::resultFrom(m.goalsOwn, m.goalsOpp)) {
        case football::SideResult::Won: return 1;
        case football::SideResult::Lost: return 2;
        case football::SideResult::Drawn: return 3;
      }
      // Reached only if the result is none of the three enumerators, and then counts as a draw.
      return 3;
    case 4: return football::isOver(total, 0.5) ? 1 : 2;
    case 5: return football::isOver(total, 1.5) ? 1 : 2;
    case 6: return football::isOver(total, 2.5) ? 1 : 2;
    case 7: return football::isOver(total, 3.5) ? 1 : 2;
    case 8: return football::isOver(total, 4.5) ? 1 : 2;
    case 9: return football::bothScored(m.goalsOwn, m.goalsOpp) ? 1 : 2;
    case 10: return m.goalsOwn > 0 ? 1 : 2;
    // The opponent's goals decide here, so 1 means that the team conceded.
    case 11: return m.goalsOpp > 0 ? 1 : 2;
    case 13: return compare(m.shotsOwn, m.shotsOpp);
    case 14: return compare(m.targetOwn, m.targetOpp);
    case 15: return compare(m.cornersOwn, m.cornersOpp);
    case 16: return compare(m.possessionOwn, m.possessionOpp);
    case 18: return above(m.shotsOwn, m.shotsOpp, x);
    case 19: return above(m.targetOwn, m.targetOpp, x);
    case 20: return above(m.cornersOwn, m.cornersOpp, x);
    case 21: return above(m.possessionOwn, m.possessionOpp, x);
    default: return 0;
  }
}

const LastFive::Fields& LastFive::fieldsOf(const Table& m) {
  // The handles are kept per schema address. A table with another schema replaces them, which ends
  // the life of a reference returned earlier.
  if (!fields_ || fieldsFor_ != &m.schema()) {
    fields_.emplace(m);
    fieldsFor_ = &m.schema();
  }
  return *fields_;
}

MatchFigures LastFive::figures(const Table& m, int rec, bool atHome, const LastFiveOptions& o) {
  const MatchFields& f = fieldsOf(m).match;
  // Home and away of each statistic by period: full time, first half, second half.
  const std::array<std::array<Field, 3>, 8> stats = {{{f.suth, f.suth1, f.suth2},
                                                      {f.suta, f.suta1, f.suta2},
                                                      {f.sutht, f.sutht1, f.sutht2},
                                                      {f.sutat, f.sutat1, f.sutat2},
                                                      {f.corh, f.corh1, f.corh2},
                                                      {f.cora, f.cora1, f.cora2},
                                                      {f.ballph, f.ballph1, f.ballph2},
                                                      {f.ballpa, f.ballpa1, f.ballpa2}}};
  // Periods 3 and 4 both take column 0, so a minute window narrows the goals but leaves the other
  // statistics at full time.
  const size_t period = o.period == 1 ? 1 : o.period == 2 ? 2 : 0;
  std::array<double, 8> v{};
  for (size_t i = 0; i < 8; ++i) v[i] = m.num(stats[i][period], rec);
  std::array<double, 2> goals = {m.num(f.scor1, rec), m.num(f.scor2, rec)};
  // Second-half goals are full time minus half time: 3-1 after 1-0 at the break gives 2-1.
  if (o.period == 1) goals = {m.num(f.scorp1, rec), m.num(f.scorp2, rec)};
  else if (o.period == 2) goals = {goals[0] - m.num(f.scorp1, rec), goals[1] - m.num(f.scorp2, rec)};
  else if (o.period == 4)
    goals = {double(minuteGoals(m.raw(f.mgolh, rec), o.minute1, o.minute2)),
             double(minuteGoals(m.raw(f.mgola, rec), o.minute1, o.minute2))};
  // Each statistic takes two neighbouring places in v, home then away. For a team playing away own
  // is 1, so its corners are v[5] and the opponent's v[4].
  const size_t own = atHome ? 0 : 1, opp = 1 - own;
  MatchFigures out;
  out.goalsOwn = goals[own];
  out.goalsOpp = goals[opp];
  out.shotsOwn = v[own], out.shotsOpp = v[opp];
  out.targetOwn = v[2 + own], out.targetOpp = v[2 + opp];
  out.cornersOwn = v[4 + own], out.cornersOpp = v[4 + opp];
  out.possessionOwn = v[6 + own], out.possessionOpp = v[6 + opp];
  return out;
}

// The three conditions of the team's side on a converted copy of the
// match; -1 when one could not be judged.
int LastFive::customCode(const Table& m, int rec, bool atHome, const LastFiveOptions& o) {
  const size_t base = atHome ? 0 : 3;  // first (1), draw (3), second (2)
  // compiledOk_ covers all six texts, so one that fails to compile blocks the home and the away
  // conditions alike.
  if (!compiledOk_ || !programs_[base] || !programs_[base + 1] || !programs_[base + 2]) return -1;
  // The structure is copied once, from the table of the first call; later matches reuse it with
  // fresh contents.
  if (!scratch_) scratch_.emplace(m.emptyCopy("tempwdl"));
  Table& t = *scratch_;
  t.zap();
  const int r = t.appendRecord(m, rec);
  const MatchFigures f = figures(m, rec, true, o);  // home-side order: own = home
  // Conditions read fields by home and away, not by team. For an away match the team's own goals
  // are therefore in scor2, and a win in a 0-2 match means scor2 above scor1.
  t.setNum(t.field("scor1"), r, f.goalsOwn);
  t.setNum(t.field("scor2"), r, f.goalsOpp);
  const std::array<double, 8> stats = {f.shotsOwn, f.shotsOpp, f.targetOwn, f.targetOpp,
                                       f.cornersOwn, f.cornersOpp, f.possessionOwn, f.possessionOpp};
  // Only the two scores and these eight fields take converted figures; a condition that names
  // another field does not follow the chosen period.
  for (size_t i = 0; i < kStatistics.size(); ++i) t.setNum(t.field(kStatistics[i]), r, stats[i]);
  std::array<std::optional<bool>, 3> holds;
  for (size_t i = 0; i < 3; ++i) holds[i] = programs_[base + i]->evalBool(t, r);
  // All three must be judged, even when the first already holds.
  if (!holds[0] || !holds[1] || !holds[2]) return -1;
  if (*holds[0]) return 1;
  // The order matters only when the loss and draw conditions both hold: venue 2 then gives 2, the
  // other venues 3.
  if (o.venue == 2) return *holds[2] ? 2 : *holds[1] ? 3 : 0;
  return *holds[1] ? 3 : *holds[2] ? 2 : 0;
}

std::array<int, 5> LastFive::teamCodes(const Table& m, std::string_view team, Date before, bool homeTeam,
                                       const LastFiveOptions& o) {
  const std::string code(text::trim(team));
  const MatchFields& f = fieldsOf(m).match;
  const Field stare = f.stare, home = f.codechipa1, datameci = f.datameci;
  // The side the team must have played: 0 either.
  const int side = o.venue == 2 ? 0 : (o.venue == 1) == homeTeam ? 1 : 2;
  std::vector<int> codes;  // latest first
  int kept = 0;
  // The loop counts on the index giving the newest games first. Games that fail a filter do not
  // use up one of the five places.
  for (int r : index_.games(m, code)) {
    if (kept == 5) break;
    if (!football::isPlayed(m.raw(stare, r)) || !(m.date(datameci, r) < before)) continue;
    const bool atHome = text::trim(m.raw(home, r)) == code;
    if ((side == 1 && !atHome) || (side == 2 && atHome)) continue;
    ++kept;
    if (o.kind == kLastFiveCustom) {
      const int c = customCode(m, r, atHome, o);
      // A condition that cannot be judged leaves its place empty; the
      // other matches keep their places.
      if (c < 0) ++failures_;
      codes.push_back(std::max(c, 0));
    } else {
      codes.push_back(kindCode(o.kind, figures(m, r, atHome, o), o.threshold));
    }
  }
  std::array<int, 5> out{};
  // Fills from the back, so that the latest game lands in the last place: codes 1, 2, 3 become 0,
  // 0, 3, 2, 1.
  for (size_t i = 0; i < codes.size() && i < 5; ++i) out[4 - i] = codes[i];
  return out;
}

LastFiveRun LastFive::compute(Table& list, std::span<const int> rows, const Table& m, const LastFiveOptions& o,
                              Prompter& prompter, Progress& progress) {
  std::array<Field, 5> h, a;
  for (int i = 0; i < 5; ++i) {
    h[size_t(i)] = list.field("wdlh" + std::to_string(i + 1));
    a[size_t(i)] = list.field("wdla" + std::to_string(i + 1));
  }
  const Field home = list.field("codechipa1"), away = list.field("codechipa2"), datameci = list.field("datameci");
  failures_ = 0;
  compiledOk_ = true;
  // Rebuilt on each run without asking fieldsOf, which compares addresses only and would keep old
  // handles for a new schema at the same address.
  fields_.emplace(m);
  fieldsFor_ = &m.schema();
  if (o.kind == kLastFiveCustom) {
    const expr::TableNames names(m);
    const std::array<const std::string*, 6> texts = {&o.custom.home1, &o.custom.homeDraw, &o.custom.home2,
                                                     &o.custom.away1, &o.custom.awayDraw, &o.custom.away2};
    for (size_t i = 0; i < 6; ++i) {
      const std::string t(text::trim(*texts[i]));
      // A blank condition is compiled as false, so it never holds but still counts as judged.
      expr::Compiled c = expr::compile(t.empty() ? ".F." : t, names, expr::Type::Logical);
      // A text that fails leaves the program of an earlier run in its slot; compiledOk_ keeps
      // customCode from using it.
      if (c) programs_[i] = std::move(*c.program);
      else compiledOk_ = false;
    }
  }
  for (int rec : rows)
    for (int i = 0; i < 5; ++i) {
      list.setNum(h[size_t(i)], rec, 0);
      list.setNum(a[size_t(i)], rec, 0);
    }
  LastFiveRun run;
  {
    // The bar ends before a message about the conditions is shown.
    ProgressRun bar(progress, int(rows.size()) + 1);
    int step = 0;
    for (int rec : rows) {
      progress.step(++step);
      const Date day = list.date(datameci, rec);
      const auto hc = teamCodes(m, list.raw(home, rec), day, true, o);
      const auto ac = teamCodes(m, list.raw(away, rec), day, false, o);
      for (size_t i = 0; i < 5; ++i) {
        // The fields were zeroed above, so a code of 0 needs no write.
        if (hc[i]) list.setNum(h[i], rec, hc[i]);
        if (ac[i]) list.setNum(a[i], rec, ac[i]);
      }
      ++run.rows;
    }
    progress.step(0);
  }
  // Counts matches, not conditions, so one row can add up to ten. Texts that do not compile show
  // up here too, because customCode then returns -1 for each match kept.
  run.conditionFailures = failures_;
  if (failures_ > 0) prompter.tell(Icon::Stop, "Error.", kLastFiveConditionFailed);
  return run;
}

}  // namespace zelkor::upcoming

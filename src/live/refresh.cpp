/*
 * Carries out one refresh of the live list: LiveRefresh gathers the inputs, works out each row,
 * then sorts and collects, while the free functions read the score, time and odds files. begin()
 * fixes the mode, the red-card switches and the map from code to odds record, so it has to run
 * before compute(). Scores reach refreshRow() as one map by game code, whether downloaded or made
 * by listScores(). Within a row the ratings come before the figures and the figures before the
 * value flags, as each step uses the one before. A score, time or odds file that does not read
 * gives no data rather than an exception.
 */
#include "live/refresh.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "data/coretables.h"
#include "data/livestate.h"
#include "data/shippedtables.h"
#include "data/numfmt.h"
#include "data/storednumber.h"
#include "football/goalminutes.h"
#include "football/score.h"
#include "platform/csv.h"
#include "platform/text.h"

namespace zelkor::live {

namespace {

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// Right-aligned in `width`, a minus sign in the first place.
std::string aligned(int v, int width) { return numfmt::str(v, width); }

// A single character cannot hold a count of 10 or more, so 10 gives '*'.
char oneDigit(int n) { return n >= 0 && n <= 9 ? char('0' + n) : '*'; }

// A price or a count of the odds file: a plain decimal number and nothing
// else around it but blanks.
std::optional<double> strictNumber(std::string_view s) {
  s = text::trim(s);
  if (s.empty()) return std::nullopt;
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also accepts "inf" and "nan", which the isfinite test refuses; the end check
  // refuses text such as "2.5x".
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v) || v < 0) return std::nullopt;
  return v;
}

}  // namespace

bool openLive(Context& ctx) {
  // Reset before the tables open, so the variables are at their start values even when the open
  // fails.
  resetLiveVariables(ctx);
  try {
    openLiveTables(ctx.tables());
    return true;
  } catch (const std::exception&) {
    ctx.prompter().tell(Icon::Information, "Info", kLiveNotLoaded);
    return false;
  }
}

// ---- live scores ----

LiveScoresRead readLiveScores(Files& files, const Path& file) {
  LiveScoresRead read;
  try {
    if (!files.exists(file)) return read;
    const LiveScoreTable live = readLiveScoreTable(files, file);
    const Table& t = live.table;
    const Field code = t.field("codmeci"), state = t.field("state"), s1 = t.field("scor1"), s2 = t.field("scor2");
    const std::optional<Field> p1 = t.findField("scorp1"), p2 = t.findField("scorp2");
    // A missing half-time field gives 0. A text field gives its number with no range check here,
    // so refreshRow() checks 0-99 again before it writes anything.
    auto number = [&](const std::optional<Field>& f, int r) {
      if (!f) return 0;
      if (t.def(*f).type == FieldType::Character) return numfmt::integerOf(t.raw(*f, r));
      return storedInt(t, *f, r, WholeRange{0, 99}, kNoScore);
    };
    LiveScores out;
    out.reserve(size_t(t.count()));
    t.forEach([&](int r) {
      LiveScore s;
      s.state = trimmed(t.raw(state, r));
      s.s1 = number(s1, r);
      s.s2 = number(s2, r);
      s.p1 = number(p1, r);
      s.p2 = number(p2, r);
      // When a code occurs twice, emplace keeps the first row's scores.
      out.emplace(trimmed(t.raw(code, r)), std::move(s));
    });
    read.scores = std::move(out);
    read.cut = live.cut;
  } catch (const std::exception&) {
    // The scores are gathered in a local map, so a failure at any row gives none at all, not the
    // rows read up to there.
    read = {};
  }
  return read;
}

Path liveScoresTimeFile(const Path& file) { return Path(file).replace_extension(".time"); }

void noteLiveScoresTime(Files& files, const Path& file, DateTime when) {
  // Eight date digits, a blank and hh:mm:ss make the 17 characters that liveScoresTime() asks for
  // once the line break is dropped.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s %02d:%02d:%02d\n", when.date.toDbf().c_str(), when.hour(), when.minute(),
                when.second());
  files.writeAll(liveScoresTimeFile(file), buf);
}

std::optional<DateTime> liveScoresTime(Files& files, const Path& file) {
  try {
    const Path at = liveScoresTimeFile(file);
    if (!files.exists(at) || files.open(at, Access::Read)->size() > 64) return std::nullopt;
    std::string line = files.readAll(at);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
    int h = 0, m = 0, sec = 0;
    char tail = 0;
    // The %c is there to catch text after the seconds: sscanf then returns 4 instead of 3 and the
    // line is refused.
    if (line.size() != 17 || line[8] != ' ' ||
        std::sscanf(line.c_str() + 9, "%2d:%2d:%2d%c", &h, &m, &sec, &tail) != 3 || h > 23 || m > 59 || sec > 59 ||
        h < 0 || m < 0 || sec < 0)
      return std::nullopt;
    const Date d = Date::fromDbf(line.substr(0, 8));
    if (d.empty()) return std::nullopt;
    // The time is milliseconds since midnight: 01:02:03 gives 3,723 seconds, so 3,723,000.
    return DateTime{d, ((h * 60 + m) * 60 + sec) * 1000};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string notUpdatedText(const std::optional<DateTime>& since, Date today) {
  std::string out(kLiveNotUpdated);
  if (!since) return out;
  char hhmm[8];
  std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", since->hour() % 24, since->minute());
  out += " since ";
  // A time of today, or of a later date, is shown as the hour and minute alone.
  if (since->date < today) out += since->date.toDmy() + " ";
  return out + hhmm;
}

LiveScores listScores(const Table& games, int mode, int minute, int score1, int score2) {
  const LiveFields f(games);
  LiveScores out;
  const std::string state = aligned(minute, 2);
  games.forEach([&](int r) {
    LiveScore s;
    s.state = state;
    // A replay at minute 60 counts goals of minutes 1-60 for the score and 1-45 for half time; at
    // minute 30 both windows end at 30. In the other branch p1 and p2 keep their 0.
    if (mode < 0) {
      const std::string_view h = games.raw(f.mgolh, r), a = games.raw(f.mgola, r);
      s.s1 = football::goalsInWindow(h, 1, minute);
      s.s2 = football::goalsInWindow(a, 1, minute);
      const int half = minute <= 45 ? minute : 45;
      s.p1 = football::goalsInWindow(h, 1, half);
      s.p2 = football::goalsInWindow(a, 1, half);
    } else {
      s.s1 = score1;
      s.s2 = score2;
    }
    out.emplace(trimmed(games.raw(f.codmeci, r)), std::move(s));
  });
  return out;
}

// ---- live odds ----

int loadOddsLive(Files& files, const Path& csv, Table& oddslive) {
  oddslive.zap();
  try {
    if (!files.exists(csv)) return 0;
    // The size is checked before readCsv(), so an oversized file is not parsed at all.
    if (files.open(csv, Access::Read)->size() > kOddsLiveLimit) return 0;
    const std::vector<std::vector<std::string>> lines = readCsv(files, csv);
    const Field code = oddslive.field("codmeci");
    const std::array<Field, 5> values = {oddslive.field("oddhome"), oddslive.field("odddraw"),
                                         oddslive.field("oddaway"), oddslive.field("redhome"),
                                         oddslive.field("redaway")};
    int kept = 0;
    for (const std::vector<std::string>& line : lines) {
      if (line.size() < 6) continue;
      const std::string c = trimmed(line[0]);
      if (c.empty() || c.size() > 10) continue;
      std::array<double, 5> v{};
      bool ok = true;
      for (size_t i = 0; i < 5 && ok; ++i) {
        const std::optional<double> n = strictNumber(line[i + 1]);
        // The first three values are odds and have to be below 10000; the last two are red cards,
        // whole and below 100. One bad value, 1.5 cards for example, drops the whole line.
        ok = n && (i < 3 ? *n < 10000 : (*n == std::floor(*n) && *n < 100));
        if (ok) v[i] = *n;
      }
      if (!ok) continue;  // a header or a malformed line
      // The row is appended after all five values have passed, so a refused line leaves no partly
      // filled record.
      const int r = oddslive.append();
      oddslive.setStr(code, r, c);
      for (size_t i = 0; i < 5; ++i) oddslive.setNum(values[i], r, v[i]);
      ++kept;
    }
    return kept;
  } catch (const std::exception&) {
    // Empties the rows appended before the failure too, so that the table agrees with the 0
    // returned.
    oddslive.zap();
    return 0;
  }
}

// ---- captions ----

LiveCaptions captionsOf(const LivePanel& p) {
  LiveCaptions c;
  const std::string m = aligned(p.spnminute, 2);
  switch (p.optstats) {
    case 2: c.infoTop = " The percent/odds calculated for full time after home team scores in the next " + m + " minutes."; break;
    case 3: c.infoTop = " The percent/odds calculated for full time after away team scores in the next " + m + " minutes."; break;
    case 4: c.infoTop = " The percent/odds calculated after " + m + " minutes starting from now."; break;
    case 5: c.infoTop = " The percent/odds calculated for exactly " + m + " minute."; break;
    default: c.infoTop = " The percent/odds calculated for full time considering current score and minute."; break;
  }
  // Entries outside this range stand for no handicap. handicapOf() moves one side at most, so no
  // more than one of the two sentences is added.
  if (p.cmbhandicap >= 2 && p.cmbhandicap <= 17) {
    const Handicap h = handicapOf(p.cmbhandicap);
    if (h.home != 0) c.infoTop += " Home teams have " + aligned(h.home, 2) + " goals handicap.";
    if (h.away != 0) c.infoTop += " Away teams have " + aligned(h.away, 2) + " goals handicap.";
  }
  c.overUnderInfo = "To score next " + aligned(p.spnnextmin, 2) + " minutes.";
  switch (p.opttypestats) {
    case 1: c.headers = {"Home percent", "Draw percent", "Away percent", "Over percent", "Under percent"}; break;
    case 3: c.headers = {"Home win games", "Draw games", "Away win games", "Over games", "Under games"}; break;
    default:
      c.headers = {"Home Calculated Odds", "Draw Calculated Odds", "Away Calculated Odds", "Over Calculated Odds",
                   "Under Calculated Odds"};
  }
  return c;
}

void writeTeamTexts(Table& games, const LiveFields& f, bool place, bool elo) {
  games.forEach([&](int r) {
    auto side = [&](Field name, Field total, Field venue, Field rating) {
      std::string t = trimmed(games.raw(name, r));
      if (place) t += "  " + games.str(total, r) + "(" + games.str(venue, r) + ")  ";
      // The place text already ends in two blanks, so the rating brings its own two when the place
      // is switched off.
      if (elo) t += (place ? "" : "  ") + numfmt::str(games.num(rating, r), 4);
      return t;
    };
    games.setStr(f.txthome, r, side(f.txtechipa1, f.place1, f.place1a, f.elohomeo));
    games.setStr(f.txtaway, r, side(f.txtechipa2, f.place2, f.place2d, f.eloawayo));
  });
}

// ---- value ----

int valueFlag(double live, double calculated, int p1, int p2) {
  // The odds are rounded to whole hundredths so that the band edges compare exactly in integers.
  // With calculated odds 2.00 and a band of 10 to 20, live 2.30 gives 23000, between 22000 and
  // 24000, so 1; live 1.70 gives 17000, below 18000, so 2; live 1.95 and 2.50 give 0. Missing odds
  // stand as 0 and give 0.
  const long o = std::lround(live * 100), c = std::lround(calculated * 100);
  if (o <= 100 || c <= 100) return 0;
  // Both sides times 100: o·100 against c·(100 ± P).
  const long lo = o * 100;
  if (lo >= c * (100 + p1) && lo <= c * (100 + p2)) return 1;
  if (lo < c * (100 - p1)) return 2;
  return 0;
}

double valuePercent(double live, double calculated) {
  // Written as a negated test so that a NaN also gives -1000.
  if (!(calculated > 0)) return -1000;
  // Live 2.30 against 2.00 gives 1500 before the last division, so 15 percent. A game without live
  // odds has 0 there and comes out at -100, still above the -1000 of a game without calculated
  // odds.
  return std::round(10000 * (live - calculated) / calculated) / 100;
}

// ---- the refresh ----

LiveRefresh::LiveRefresh(Context& ctx, LiveEngine& engine, const LivePanel& panel, bool beepOnGoal)
    : ctx_(ctx), engine_(engine), panel_(panel), stats_(panel.stats()), beep_(beepOnGoal) {}

bool LiveRefresh::buildList() {
  ProgramState::Live& v = ctx_.state().live;
  // When no rebuild is asked for, the list as it stands counts as listed.
  bool listed = true;
  if (v.vpgamestoday) listed = engine_.buildTodayList(ctx_, LiveListOptions::of(ctx_, panel_.cmbtara, v.vpdate)).built;
  // The history is brought up to date even when the list could not be built.
  engine_.history().update(ctx_.tables().at(zelkor::slot::meciuri));
  // Kept so that begin() does not build the list a second time.
  listed_ = listed;
  return listed;
}

bool LiveRefresh::begin() {
  const bool listed = listed_ ? *listed_ : buildList();
  ProgramState::Live& v = ctx_.state().live;
  // Reduces the stored value to its sign: -1 replay, 0 current date, 1 what-if.
  mode_ = v.vpcurrentdate < 0 ? -1 : v.vpcurrentdate > 0 ? 1 : 0;
  zone_ = ctx_.state().display.vptimezone;
  Table& games = ctx_.tables().at(slot::meciurilive);
  // Without stored rules both switches keep their false and red cards change neither rating nor
  // form.
  if (const std::optional<LiveFormRules> rules = storedFormRules(ctx_.settings())) {
    redHome_ = rules->home.redCards == 1;
    redAway_ = rules->away.redCards == 1;
  }
  odds_.clear();
  Table& oddslive = ctx_.tables().at(slot::oddslive);
  loadOddsLive(ctx_.files(), ctx_.folders().baze / std::string(kOddsLiveFile), oddslive);
  const Field oc = oddslive.field("codmeci");
  // The map holds record numbers, not values, so it is valid as long as `oddslive` is not
  // refilled. The first record of a repeated code is the one used.
  oddslive.forEach([&](int r) { odds_.emplace(trimmed(oddslive.raw(oc, r)), r); });
  captions_ = captionsOf(panel_);
  // For the current date scores_ is left alone and waits for useScores(). For another date a later
  // useScores() would replace the scores made here.
  if (mode_ != 0) scores_ = listScores(games, mode_, panel_.spnmindate, panel_.spnscor1date, panel_.spnscor2date);
  counts_ = {};
  return listed;
}

LiveRefreshCounts LiveRefresh::compute(const std::function<bool()>& stop, const std::function<void(int)>& bar) {
  Table& games = ctx_.tables().at(slot::meciurilive);
  const LiveFields f(games);
  // Done for the whole list before the loop, so a row that is not reached, or has no live score,
  // does not keep the goal colour of the last refresh.
  games.forEach([&](int r) { games.setNum(f.goal, r, 0); });
  writeTeamTexts(games, f, panel_.chklocul == 1, panel_.chkelo == 1);
  // The records are listed up front, so the writes of refreshRow() cannot change which rows the
  // loop visits.
  const std::vector<int> rows = games.rows();
  counts_.rows = int(rows.size());
  for (int r : rows) {
    // Asked between rows, so a stop does not cut a row short; the row about to start is left out
    // of `done`.
    if (stop && stop()) {
      counts_.stopped = true;
      break;
    }
    refreshRow(r);
    if (bar) bar(r);
  }
  return counts_;
}

void LiveRefresh::refreshRow(int rec) {
  Table& games = ctx_.tables().at(slot::meciurilive);
  const LiveFields f(games);
  const std::string code = trimmed(games.raw(f.codmeci, rec));
  const int formHome = numfmt::integerOf(games.raw(f.formhome, rec));
  const int formAway = numfmt::integerOf(games.raw(f.formaway, rec));
  const int appliedHome = numfmt::integerOf(games.raw(f.r1m, rec));
  const int appliedAway = numfmt::integerOf(games.raw(f.r2m, rec));
  const bool marked = games.flag(f.beepAlert, rec);
  // Counted before the early returns below, so a game without a usable live score is in `done` but
  // not in `recomputed`.
  ++counts_.done;

  // Live odds and red cards: the current day only.
  std::array<double, 5> live{};
  // For another date, or a game without an odds line, the odds and cards stay 0.
  int redHome = 0, redAway = 0;
  bool hasOdds = false;
  if (mode_ == 0) {
    if (const auto it = odds_.find(code); it != odds_.end()) {
      const Table& o = ctx_.tables().at(slot::oddslive);
      live[0] = o.num(o.field("oddhome"), it->second);
      live[1] = o.num(o.field("odddraw"), it->second);
      live[2] = o.num(o.field("oddaway"), it->second);
      redHome = storedInt(o, o.field("redhome"), it->second);
      redAway = storedInt(o, o.field("redaway"), it->second);
      hasOdds = true;
    }
  }

  // A form of 100 is neutral: 104 adds 20 rating points and 90 takes 50 away.
  double homeElo = games.num(f.elohomeo, rec) + 5.0 * (formHome - 100);
  double awayElo = games.num(f.eloawayo, rec) + 5.0 * (formAway - 100);
  // The applied field holds the cards already taken into the form, so a card is charged once. From
  // form 100, one new card takes 50 off the rating now and stores form 90 with 1 applied; at the
  // next refresh the difference is 0 and the form of 90 takes the same 50 off. A count that goes
  // down gives points back, which is why the form is capped at 150.
  auto redCards = [&](bool on, int cards, int applied, int form, double& elo, Field formF, Field markF, Field appliedF) {
    if (!on) return;
    elo -= 50.0 * (cards - applied);
    int next = form - 10 * (cards - applied);
    if (next > 150) next = 150;
    games.setStr(formF, rec, formText(next));
    games.setNum(markF, rec, formMark(next));
    games.setStr(appliedF, rec, std::string(1, oneDigit(cards)));
  };
  redCards(redHome_, redHome, appliedHome, formHome, homeElo, f.formhome, f.formhomev, f.r1m);
  redCards(redAway_, redAway, appliedAway, formAway, awayElo, f.formaway, f.formawayv, f.r2m);
  // Set before the early returns, so a game without a live score stays selected and collectRows()
  // takes it as well.
  games.setFlag(f.selectat1, rec, true);
  games.setFlag(f.selectat2, rec, false);

  if (!scores_) return;
  const auto it = scores_->find(code);
  if (it == scores_->end()) return;  // keeps its earlier values
  const LiveScore& s = it->second;
  const LiveRefreshState st = liveRefreshState(s.state, zone_, panel_.cmbrefreshgames);
  // The live state gives the minute on the current date; for another date it is the minute chosen
  // in the panel.
  const int minute = mode_ == 0 ? st.minute : panel_.spnmindate;
  // The row's live scores, checked and written as one: a score outside
  // 0-99, or a state, minute or key too wide for its field, leaves the game
  // as a game missing from the file is left, and the rest of the refresh
  // goes on.
  auto isScore = [](int v) { return v >= 0 && v <= 99; };
  if (!isScore(s.s1) || !isScore(s.s2) || !isScore(s.p1) || !isScore(s.p2)) return;
  // A goal the same state reported before is a game in play: no green row,
  // no beep.
  const bool goalState = st.goal == 1;
  // Has to be asked before noteReading() below, which stores this same score and would turn the
  // answer to false.
  const bool goal = engine_.newGoal(code, goalState, s.s1, s.s2);
  try {
    games.updateRecord(rec, [&](Table& row, int r) {
      row.setStr(f.state, r, st.shown);
      row.setNum(f.minut, r, minute);
      row.setNum(f.sortgames, r, st.key);
      // 2 marks a goal state whose score was already noted; a new goal keeps the 1 of the state
      // table.
      row.setNum(f.goal, r, goalState && !goal ? 2 : st.goal);
      row.setNum(f.scor1, r, s.s1);
      row.setNum(f.scor2, r, s.s2);
      row.setNum(f.scorp1, r, s.p1);
      row.setNum(f.scorp2, r, s.p2);
      // The text has one character a side, so 10-0 shows as "*-0" while the score fields hold the
      // full numbers.
      row.setStr(f.result, r, std::string{oneDigit(s.s1), '-', oneDigit(s.s2)});
    });
  } catch (const Failure&) {
    // Leaving here skips noteReading(), so a goal on a row that refused the write still counts as
    // new at the next refresh.
    return;
  }
  // States without a goal are noted too: a game that leaves the goal state and comes back to it
  // with the same score counts as a new goal.
  engine_.noteReading(code, goalState, s.s1, s.s2);
  if (goal && beep_) ctx_.sound().beep(kGoalTone, kGoalToneMs);
  // Narrows the selection made above: a game whose state asks for no new figures is not collected.
  games.setFlag(f.selectat1, rec, st.recomputed);

  LiveGameFigures figures;
  if (st.recomputed) {
    LiveGameInput in;
    in.code = code;
    in.homeElo = homeElo;
    in.awayElo = awayElo;
    in.s1 = s.s1;
    in.s2 = s.s2;
    in.minute = minute;
    in.day = games.date(f.datameci, rec);
    figures = gameFigures(engine_.history(), in, stats_);
    ++counts_.recomputed;
  } else {
    // A game that is not recomputed gets zero figures, so those of an earlier minute do not stay
    // beside the new state.
    figures = zeroFigures();
  }

  // Home, draw, away, over, under: the order of `live` and of the first five markets, which the
  // loops below pair by index. The odds file has no over or under, so those two stay 0 and their
  // flags come out 0.
  const std::array<Field, 5> liveF = {f.cotaap, f.cotaep, f.cotadp, f.cotaop, f.cotaup};
  for (size_t i = 0; i < 5; ++i) games.setNum(liveF[i], rec, live[i]);
  games.setStr(f.livestats, rec, hasOdds ? "D" : "");
  writeFigures(games, f, rec, figures);
  if (redHome > 0) games.setStr(f.r1, rec, std::string(1, oneDigit(redHome)));
  if (redAway > 0) games.setStr(f.r2, rec, std::string(1, oneDigit(redAway)));

  // Value flags: the old five kept, the new ones only with a sample.
  const std::array<Field, 5> flagF = {f.valhome, f.valdraw, f.valaway, f.valover, f.valunder};
  std::array<int, 5> before{}, after{};
  // The old flags have to be read before the loop below overwrites them, or a turn could not be
  // seen.
  for (size_t i = 0; i < 5; ++i) before[i] = storedInt(games, flagF[i], rec);
  // The sample has to be larger than the setting: with 20 set, 20 games give no flag and 21 may.
  if (panel_.chkhighlighted == 1 && figures.games1 > panel_.spnhighlighted)
    for (size_t i = 0; i < 5; ++i)
      after[i] = valueFlag(live[i], figures.markets[i].odds, panel_.spnhighlightpercent, panel_.spnhighlightpercent2);
  for (size_t i = 0; i < 5; ++i) games.setNum(flagF[i], rec, after[i]);
  const std::array<Field, 3> percentF = {f.homeval, f.drawval, f.awayval};
  // The percents do not depend on the highlight setting or the sample size, unlike the flags.
  for (size_t i = 0; i < 3; ++i) games.setNum(percentF[i], rec, valuePercent(live[i], figures.markets[i].odds));

  bool turned = false;
  // A flag going from 0 to 1 or 2 counts; a change between 1 and 2 does not. Several flags turning
  // on one row still sound the alert once.
  for (size_t i = 0; i < 5; ++i) turned = turned || (before[i] == 0 && after[i] > 0);
  if (marked && turned)
    for (int tone : kAlertTones) ctx_.sound().beep(tone, kAlertToneMs);
}

void LiveRefresh::finish() {
  Table& games = ctx_.tables().at(slot::meciurilive);
  const LiveFields f(games);
  // Covers the whole list, including rows that a stopped compute() did not reach. With equal keys,
  // a sort by `sortgames` leaves the order as it is.
  if (mode_ != 0) {
    const std::string state = aligned(panel_.spnmindate, 2);
    games.forEach([&](int r) {
      games.setStr(f.state, r, state);
      games.setNum(f.sortgames, r, 0);
    });
  }
  try {
    sortLiveGames(games, ctx_.state().live.vpsortmeciurilive);
  } catch (const std::exception&) {
    // The order stays as it was; the refresh goes on.
  }
  // Comes after the rows are computed because it reads the `selectat1` flags that refreshRow()
  // leaves.
  if (panel_.chkautosave == 1) {
    try {
      collectRows(ctx_);
    } catch (const std::exception&) {
      // Nothing is reported: the refresh completes.
    }
  }
}

void sortLiveGames(Table& games, int order) {
  // The first name fills index 0 so that `order` can be used as the index directly.
  static constexpr std::array<std::string_view, 8> kFields = {"sortgames", "sortgames", "codsteag", "games0",
                                                              "games1",    "homeval",   "drawval",  "awayval"};
  if (order < 1 || order > 7) order = 1;
  // 1 and 2 sort ascending, 3 to 7 descending, so the largest sample or best percent comes first.
  games.sort({SortKey{games.field(kFields[size_t(order)]), order >= 3}});
}

int collectRows(Context& ctx) {
  Table& games = ctx.tables().at(slot::meciurilive);
  Table& saved = ctx.tables().at(slot::meciuriliveexp);
  const Field selected = games.field("selectat1");
  const std::vector<int> rows = games.select([&](int r) { return games.flag(selected, r); });
  // Cleared before the empty check, so it is 0 even when nothing is collected.
  ctx.state().live.vpexportsaved = 0;
  if (rows.empty()) return 0;
  // Read once, so the rows of one collection share the same time.
  const DateTime now = ctx.clock().now();
  // Taken before the append: with 40 records and 3 rows, the new ones are 41 to 43, which the loop
  // below stamps.
  const int first = saved.recordCount() + 1;
  saved.appendRecords(games, rows);
  const Field time = saved.field("time");
  for (int r = first; r < first + int(rows.size()); ++r) saved.setDateTime(time, r, now);
  return int(rows.size());
}

int64_t nextInterval(int64_t startMs, int64_t endMs, bool autoRefresh, bool stopped) {
  if (!autoRefresh || stopped) return 0;
  // An end not after the start counts as no time, leaving the bare pause. A refresh of 5,000 ms
  // gives 8,000.
  const int64_t took = endMs > startMs ? endMs - startMs : 0;
  return took + kRefreshPauseMs;
}

}  // namespace zelkor::live

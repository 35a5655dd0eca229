// The drill-down of a press on a band cell: the goals after the first
// goal of the pressed band, into `goalsnextpage1`.

#include <cstdio>

#include "data/coretables.h"
#include "goaltiming/engine.h"
#include "platform/text.h"

namespace zelkor::goaltiming {

using football::kBands;
using football::Side;

std::optional<BandPress> pressAt(const Table& bands, int interval, int shownRow, int bandColumn) {
  const std::optional<football::MinuteRange> minutes = football::intervalMinutes(interval, bandColumn);
  if (!minutes || shownRow < 1) return std::nullopt;
  // The shown rows are the records of one kind in record order (every
  // third record) or all of them, so the r-th shown row is the record the
  // grid's rule names.
  const std::vector<int> shown = shownRecords(bands);
  if (size_t(shownRow) > shown.size()) return std::nullopt;
  return BandPress{shown[size_t(shownRow - 1)], minutes->first, minutes->last};
}

std::string explanationText(std::string_view tip, std::string_view name, int firstMinute, int lastMinute) {
  const std::string_view phrase = tip == kScored     ? "scored first goal"
                                  : tip == kConceded ? "conceded first goal"
                                                     : "scored or conceded first goal";
  char minutes[32];
  std::snprintf(minutes, sizeof minutes, "%2d-%2d", firstMinute, lastMinute);
  return "Goals scored and conceded by " + std::string(name) + " after " + std::string(phrase) + " between " +
         minutes + " minutes";
}

namespace {

// The rating of the first team record with the code; 0 when none.
double currentRating(Context& ctx, std::string_view code) {
  const Table& e = ctx.tables().at(zelkor::slot::echipe);
  const TeamFields f(e);
  const int r = e.locate([&](int rec) { return text::trim(e.raw(f.codechipa, rec)) == code; });
  return r ? e.num(f.rating, r) : 0;
}

bool within(int minute, int first, int last) { return minute != 0 && minute >= first && minute <= last; }

}  // namespace

NextGoalsRun GoalTimingEngine::nextGoalsAfterFirst(Context& ctx, const GoalTimingResult& result, const BandPress& press,
                                                   const GoalTimingOptions& controls,
                                                   const std::function<void(const NextGoalsRun&)>& rowsWritten) {
  NextGoalsRun out;
  const Table& bands = bandTable(ctx);
  if (press.record < 1 || press.record > bands.recordCount() || bands.isDeleted(press.record)) return out;
  const BandFields bf(bands);
  const std::string tip(text::trim(bands.raw(bf.tip, press.record)));
  const std::string name(text::trim(bands.str(bf.league, press.record)));
  const std::string country(text::trim(bands.raw(bf.codsteag, press.record)));
  const std::string team(text::trim(bands.raw(bf.codechipa, press.record)));
  const double rating = currentRating(ctx, team);

  // The two rows at zero, and the explanation, stand before anything is
  // counted, so they stay when the drill-down refuses.
  Table& next = nextGoalsTable(ctx);
  next.zap();
  const BandFields nf(next);
  const int first = next.appendBlank(2);
  for (int k = 0; k < 2; ++k) {
    next.setStr(nf.codsteag, first + k, next.fit(nf.codsteag, country));
    next.setStr(nf.league, first + k, next.fit(nf.league, name));
    next.setStr(nf.tip, first + k, k == 0 ? kScored : kConceded);
  }
  out.explanation = explanationText(tip, name, press.firstMinute, press.lastMinute);
  if (rowsWritten) rowsWritten(out);
  if (controls.level == Level::Leagues) {
    ctx.prompter().info("Under construction.");
    out.outcome = NextGoalsRun::Outcome::UnderConstruction;
    return out;
  }
  if (controls.venue != Venue::Home) {
    ctx.prompter().info("Will be available soon");
    out.outcome = NextGoalsRun::Outcome::HomeOnly;
    return out;
  }

  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  data_.update(m);
  const football::GoalSummary& s = data_.summary;
  const GameSides sides(m, data_.index);
  const SideConditions cond(controls);
  const int teamId = data_.index.teamOf(team);
  std::array<int, kBands> scored{}, conceded{};
  const int b1 = press.firstMinute, b2 = press.lastMinute;
  for (const int rec : result.selection.records) {
    if (rec > s.records() || m.isDeleted(rec)) continue;
    if (!cond.counts(sides.of(rec, Side::Home), teamId, rating)) continue;
    const int home = s.firstGoal(rec, Side::Home), away = s.firstGoal(rec, Side::Away);
    if (home == 0 && away == 0) continue;
    bool inBand = false;
    if (tip == kScored)
      inBand = within(home, b1, b2);
    else if (tip == kConceded)
      inBand = within(away, b1, b2);
    else
      inBand = within(home == 0 ? away : away == 0 ? home : std::min(home, away), b1, b2);
    if (!inBand) continue;
    // Only the minutes after the band: a second goal inside it, or in the
    // first goal's own minute, is not the next goal.
    const int nh = s.nextGoal(rec, Side::Home, b2), na = s.nextGoal(rec, Side::Away, b2);
    if (nh == 0 && na == 0) continue;
    if (nh != 0 && (na == 0 || nh <= na))
      ++scored[size_t(football::bandOfMinute(nh) - 1)];
    else
      ++conceded[size_t(football::bandOfMinute(na) - 1)];
  }

  for (int k = 0; k < 2; ++k) {
    const std::array<int, kBands>& raw = k == 0 ? scored : conceded;
    int total = 0;
    for (int v : raw) total += v;
    const std::array<int, kBands> shown = football::regroupBands(raw, 5, controls.display.percent, total);
    next.setNum(nf.totalgoals, first + k, total);
    for (size_t b = 0; b < size_t(kBands); ++b) {
      next.setNum(nf.raw[b], first + k, raw[b]);
      next.setNum(nf.shown[b], first + k, shown[b]);
    }
  }
  out.outcome = NextGoalsRun::Outcome::Counted;
  return out;
}

}  // namespace zelkor::goaltiming

/*
 * Judges one condition for one team from its games before a given day. evaluate() reads the code,
 * picks the current-season copy or the full match table, selects the team's last games there,
 * counts those where the variant holds and compares the count or percentage with the value range.
 * Selections are kept between calls, because the conditions of one match mostly ask for the same
 * games again. Too little or unchecked data gives a result of its own, apart from a condition that
 * is not met.
 */
#include "alerts/evaluation.h"

#include <optional>
#include <string>

#include "alerts/condition.h"
#include "data/coretables.h"
#include "data/storednumber.h"
#include "football/goalsummary.h"
#include "football/history.h"
#include "football/markets.h"
#include "football/matchindex.h"
#include "platform/text.h"

namespace zelkor::alerts {

namespace {

// "Every game of the season so far": cut like any N, with no minimum.
constexpr int kWholeSeason = 50;

}  // namespace

// One match table with what the evaluation keeps of it.
struct AlertEvaluator::Source {
  explicit Source(int slot) : slot(slot) {}

  // The table of the slot now, the index and the summary brought up to
  // its version (nothing is built while it stands).
  const Table& bind(TableStore& store) {
    const Table& t = store.at(slot);
    // The slot can hold another Table object than last time; the sampler and the field handles
    // belong to one table and are renewed with it. The summary is updated on every call, since the
    // rows of the same table may have changed.
    if (&t != table) {
      table = &t;
      sampler.emplace(index, t);
      scor1 = t.field("scor1");
      scor2 = t.field("scor2");
      home = t.field("codechipa1");
    }
    summary.update(t);
    return t;
  }

  int slot;
  const Table* table = nullptr;
  football::MatchIndex index;
  football::GoalSummary summary;
  std::optional<football::HistorySampler> sampler;
  Field scor1, scor2, home;
};

// A team's selected games, kept for the conditions of one game.
struct AlertEvaluator::Selection {
  const Source* source = nullptr;
  uint64_t version = 0;
  std::string team, season;
  Date day;
  int venue = 0, last = 0;
  std::vector<int> rows;
};

// Neither source touches its table here; each is bound on first use, so under CurrentSeasonCopy
// the full match table is never looked up.
AlertEvaluator::AlertEvaluator(TableStore& store, Release release, SourceRule rule)
    : store_(store),
      release_(std::move(release)),
      rule_(rule),
      current_(std::make_unique<Source>(zelkor::slot::meciuricrt)),
      all_(std::make_unique<Source>(zelkor::slot::meciuri)) {}

// Defined here, where Source and Selection are complete types, as the owning members need for
// their destruction.
AlertEvaluator::~AlertEvaluator() = default;

AlertEvaluator::Source& AlertEvaluator::sourceFor(std::string_view gameCode, std::string_view season) {
  if (rule_ == SourceRule::CurrentSeasonCopy) return *current_;
  return text::trimRight(season) == text::trimRight(currentSeasonOf(release_, gameCode)) ? *current_ : *all_;
}

// The returned reference holds only until the next call, which may clear the kept selections or
// move them as the vector grows.
const std::vector<int>& AlertEvaluator::select(Source& s, std::string_view team, std::string_view season, Date day,
                                               int venue, int last) {
  const Table& t = s.bind(store_);
  for (const Selection& k : kept_)
    if (k.source == &s && k.version == t.version() && k.team == team && k.season == season && k.day == day &&
        k.venue == venue && k.last == last)
      return k.rows;
  // A new game: the selections of the one before are of no more use.
  if (!kept_.empty()) {
    // The first entry can speak for all: a change of source, table version, day or season clears
    // the list, so the entries differ only in team, venue and game count. The cap of 16 bounds the
    // search.
    const Selection& k = kept_.front();
    if (k.source != &s || k.version != t.version() || k.day != day || k.season != season || kept_.size() >= 16)
      kept_.clear();
  }
  football::HistoryQuery q;
  q.team = std::string(team);
  q.venue = venue == 2 ? football::Venue::Home : venue == 3 ? football::Venue::Away : football::Venue::All;
  q.seasons = std::vector<std::string>{std::string(season)};
  q.before = day;
  q.last = football::LastCut::Games;
  q.lastCount = last;
  Selection k{&s, t.version(), std::string(team), std::string(season), day, venue, last, s.sampler->sample(q)};
  kept_.push_back(std::move(k));
  return kept_.back().rows;
}

ConditionResult AlertEvaluator::evaluate(int number, std::string_view code, std::string_view gameCode,
                                         std::string_view team, std::string_view season, Date day) {
  const AlertCondition c = AlertCondition::read(code);
  // Tested before anything else, so a code with a bad venue is noted even when the team or day is
  // blank. A blank code has venue 0 and ends here too.
  if (c.venue < 1 || c.venue > 3) {
    badVenue_ = true;
    return ConditionResult::NotEnoughData;
  }
  team = text::trim(team);
  season = text::trimRight(season);
  // No count of games, no team or no day selects nothing.
  if (c.lastGames <= 0 || team.empty() || day.empty()) return ConditionResult::NotEnoughData;

  Source& s = sourceFor(gameCode, season);
  const std::vector<int>& rows = select(s, team, season, day, c.venue, c.lastGames);
  const int n = int(rows.size());
  // With N = 10, seven games are too few; with N = 50 the same seven are enough.
  if (c.lastGames != kWholeSeason && n < c.lastGames) return ConditionResult::NotEnoughData;
  for (int r : rows)
    if (!s.summary.checked(r)) return ConditionResult::NotEnoughData;
  // Only the whole-season count can arrive here with no games, and the percentage below divides by
  // n.
  if (n == 0) return ConditionResult::NotEnoughData;

  const Table& t = *s.table;
  int counted = 0;
  for (int r : rows) {
    int home, away;
    if (c.wholeMatch()) {
      home = storedInt(t, s.scor1, r, kStoredGoals);
      away = storedInt(t, s.scor2, r, kStoredGoals);
    } else {
      home = s.summary.goalsInWindow(r, football::Side::Home, c.minuteFrom, c.minuteTo);
      away = s.summary.goalsInWindow(r, football::Side::Away, c.minuteFrom, c.minuteTo);
    }
    // A selected game without the team at home counts as its away game: in a 1-2 the away team has
    // scored 2 and conceded 1.
    const bool atHome = text::trimRight(t.raw(s.home, r)) == team;
    counted += football::alertVariantHolds(number, c.variant, atHome ? home : away, atHome ? away : home);
  }
  // Integer division cuts the percentage down: 2 of 3 games give 66, which misses a lower bound of
  // 67. Both bounds belong to the range.
  const int value = c.percent() ? 100 * counted / n : counted;
  return value >= c.valueFrom && value <= c.valueTo ? ConditionResult::Met : ConditionResult::NotMet;
}

}  // namespace zelkor::alerts

/*
 * Keeps the goal-timing figures as a table with three rows per group of matches (total, scored,
 * conceded) and a second table of the same layout for the next-goals grid. Raw counts per band are
 * written once by appendGroups; regroup then derives the displayed values from them, and two more
 * fields hold the highlight threshold and whether a row is shown. After appending, finishDisplay
 * must run to fill these derived fields. Later option changes go through changeDisplay, which
 * redoes just the steps that the changed control affects.
 */
#include "goaltiming/bandtable.h"
#include "data/storednumber.h"

#include <span>

namespace zelkor::goaltiming {

using football::kBands;

// The band fields come in two sets of equal size: raw counts, which stay as loaded, and display
// values, which are overwritten at each regrouping. valrows is a 0/1 flag and valhigh has two
// digits, so a threshold above 99 would not fit its declared width.
Schema goalBandSchema() {
  Schema s = {C("codsteag", 2), C("league", 60), C("codechipa", 5), C("codleague", 4), C("tip", 2),
              // All leagues over sixteen seasons stays far below eight digits.
              N("totalgames", 8), N("totalgoals", 8)};
  for (std::string_view f : football::kBandCountFields) s.push_back(N(std::string(f), 8));
  for (std::string_view f : football::kBandValueFields) s.push_back(N(std::string(f), 8));
  s.push_back(N("valrows", 1));
  s.push_back(N("valhigh", 2));
  return s;
}

void registerGoalTimingLayouts(LayoutRegistry& registry) {
  // `goalsnextpage1` ships as a file of the data folder that nothing
  // creates; its only reader is the next-goals grid, so a memory table of
  // the same fields serves.
  registry.add(std::string(tbl::goalspage1g), goalBandSchema(), true);
  registry.add(std::string(tbl::goalsnextpage1), goalBandSchema(), true);
}

void openGoalTimingTables(TableStore& store) {
  store.open(slot::goalspage1g, tbl::goalspage1g, true);
  store.open(slot::goalsnextpage1, tbl::goalsnextpage1);
}

namespace {

// Reuses the table already in the slot and opens it by name only when the slot is empty, so the
// accessors below work even if openGoalTimingTables has not run.
Table& openedIn(Context& ctx, int slotNumber, std::string_view name) {
  TableStore& store = ctx.tables();
  if (Table* t = store.find(slotNumber)) return *t;
  return store.open(slotNumber, name);
}

}  // namespace

Table& bandTable(Context& ctx) { return openedIn(ctx, slot::goalspage1g, tbl::goalspage1g); }
Table& nextGoalsTable(Context& ctx) { return openedIn(ctx, slot::goalsnextpage1, tbl::goalsnextpage1); }

// Resolves the field names once so that the row loops don't look them up again. Any table built
// from goalBandSchema fits.
BandFields::BandFields(const Table& t)
    : codsteag(t.field("codsteag")), league(t.field("league")), codechipa(t.field("codechipa")),
      codleague(t.field("codleague")), tip(t.field("tip")), totalgames(t.field("totalgames")),
      totalgoals(t.field("totalgoals")), valrows(t.field("valrows")), valhigh(t.field("valhigh")) {
  for (size_t b = 0; b < size_t(kBands); ++b) {
    raw[b] = t.field(football::kBandCountFields[b]);
    shown[b] = t.field(football::kBandValueFields[b]);
  }
}

// Appends three consecutive rows per group, in the order total, scored, conceded. Display values,
// valhigh and valrows are not set here. An empty list leaves the table untouched.
void appendGroups(Table& t, const std::vector<BandGroup>& groups) {
  if (groups.empty()) return;
  const BandFields f(t);
  const int first = t.appendBlank(int(groups.size()) * 3);
  // Games, goals and the eighteen raw counts of every new row, written a
  // field at a time.
  std::vector<int> recs;
  // Column 0 is games, column 1 goals and column 2 + b band b. The field list passed to setNums
  // below must keep this same order, or counts land in the wrong fields.
  std::vector<std::vector<double>> columns(2 + kBands);
  for (auto& c : columns) c.reserve(groups.size() * 3);
  for (size_t g = 0; g < groups.size(); ++g) {
    const BandGroup& group = groups[g];
    for (int kind = 0; kind < 3; ++kind) {
      // With first = 10, the scored row (kind 1) of the third group (g = 2) is record 10 + 6 + 1 =
      // 17.
      const int r = first + int(g) * 3 + kind;
      recs.push_back(r);
      t.setStr(f.codsteag, r, t.fit(f.codsteag, group.codsteag));
      t.setStr(f.league, r, t.fit(f.league, group.league));
      t.setStr(f.codechipa, r, t.fit(f.codechipa, group.codechipa));
      t.setStr(f.codleague, r, t.fit(f.codleague, group.codleague));
      t.setStr(f.tip, r, kind == 0 ? kTotal : kind == 1 ? kScored : kConceded);
      int total = 0;
      for (size_t b = 0; b < size_t(kBands); ++b) {
        // A band with 3 scored and 2 conceded gives 5, 3 and 2 in the three rows. The goals total
        // is summed per row from these values, so it always agrees with its bands.
        const int v = kind == 0 ? group.scored[b] + group.conceded[b] : kind == 1 ? group.scored[b] : group.conceded[b];
        columns[2 + b].push_back(v);
        total += v;
      }
      columns[0].push_back(group.games);
      columns[1].push_back(total);
    }
  }
  std::vector<Field> fields = {f.totalgames, f.totalgoals};
  fields.insert(fields.end(), f.raw.begin(), f.raw.end());
  // The spans only point into the columns, which must stay alive and unresized until setNums
  // returns.
  std::vector<std::span<const double>> spans(columns.begin(), columns.end());
  t.setNums(fields, recs, spans);
}

// Recomputes the display values of the table's rows from the raw counts and returns the band
// captions for the interval. As the raw counts are never changed, switching interval or unit back
// and forth loses nothing.
std::array<std::string, kBands> regroup(Table& t, int interval, bool percent) {
  const BandFields f(t);
  const std::vector<int> recs = t.rows();
  std::vector<std::vector<double>> columns(kBands, std::vector<double>(recs.size()));
  const double* total = t.numbers(f.totalgoals);
  std::array<const double*, kBands> raw{};
  for (size_t b = 0; b < size_t(kBands); ++b) raw[b] = t.numbers(f.raw[b]);
  for (size_t i = 0; i < recs.size(); ++i) {
    // Record numbers start at 1 while the number arrays start at 0.
    const size_t r = size_t(recs[i] - 1);
    std::array<int, kBands> counts{};
    for (size_t b = 0; b < size_t(kBands); ++b) counts[b] = int(raw[b][r]);
    const std::array<int, kBands> shown = football::regroupBands(counts, interval, percent, wholeIn(total[r]));
    for (size_t b = 0; b < size_t(kBands); ++b) columns[b][i] = shown[b];
  }
  std::vector<std::span<const double>> spans(columns.begin(), columns.end());
  t.setNums(std::vector<Field>(f.shown.begin(), f.shown.end()), recs, spans);
  return football::intervalCaptions(interval);
}

void setThreshold(Table& t, int value) {
  const Field valhigh = t.field("valhigh");
  const std::vector<int> recs = t.rows();
  t.setNums(valhigh, recs, std::vector<double>(recs.size(), double(value)));
}

void setShownRows(Table& t, RowsChoice rows) {
  const Field tip = t.field("tip"), valrows = t.field("valrows");
  // Any choice other than these three leaves the kind empty, which marks every row as shown.
  const std::string_view kind = rows == RowsChoice::Scored     ? kScored
                                : rows == RowsChoice::Conceded ? kConceded
                                : rows == RowsChoice::Total    ? kTotal
                                                               : std::string_view();
  const std::vector<int> recs = t.rows();
  std::vector<double> values(recs.size());
  for (size_t i = 0; i < recs.size(); ++i)
    values[i] = kind.empty() || t.raw(tip, recs[i]) == kind ? 1 : 0;
  t.setNums(valrows, recs, values);
}

std::vector<int> shownRecords(const Table& t) {
  const Field valrows = t.field("valrows");
  return t.select([&](int r) { return t.num(valrows, r) == 1; });
}

// Run after the band table is filled. It sets all derived fields, and empties the next-goals table
// so that it keeps no rows from the previous result.
std::array<std::string, kBands> finishDisplay(Context& ctx, const DisplayOptions& d) {
  Table& bands = bandTable(ctx);
  std::array<std::string, kBands> captions = regroup(bands, d.interval, d.percent);
  setThreshold(bands, d.threshold);
  setShownRows(bands, d.rows);
  nextGoalsTable(ctx).zap();
  return captions;
}

std::array<std::string, kBands> changeDisplay(Context& ctx, const DisplayOptions& d, DisplayControl changed) {
  Table& bands = bandTable(ctx);
  switch (changed) {
    // The threshold alters neither counts nor captions, so this case returns early and keeps the
    // next-goals rows; the other controls fall through to a regroup and empty that table.
    case DisplayControl::Threshold:
      setThreshold(bands, d.threshold);
      return football::intervalCaptions(d.interval);
    case DisplayControl::Rows: setShownRows(bands, d.rows); break;
    case DisplayControl::Interval:
    case DisplayControl::ValueKind: break;
  }
  std::array<std::string, kBands> captions = regroup(bands, d.interval, d.percent);
  nextGoalsTable(ctx).zap();
  return captions;
}

}  // namespace zelkor::goaltiming

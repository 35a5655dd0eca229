/*
 * Fills the memory table `nappel` with goal minutes, scorer flags and gaps per game, and with four
 * summary rows over the played games. The build empties the table, appends the summary records and
 * then the games, and reads the goal strings from those copied records. Values collect in column
 * buffers and are written field by field at the end, because the summary figures are known after
 * the last game. Showing another count copies one of the three stored blocks into the shown fields
 * without reading the goal strings again. Both the build and the date sort rely on the summary
 * records standing first.
 */
#include "advancedgoals/goalsequence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <optional>
#include <string>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "data/storednumber.h"
#include "football/goalminutes.h"
#include "football/matchstate.h"
#include "football/score.h"
#include "platform/text.h"

namespace zelkor::advancedgoals {

namespace {

constexpr int kGoals = 10;
// The position in this array is the count's number throughout: 0 both teams, 1 home, 2 away. The
// same 1 and 2 are stored as scorer flags and accepted by showGoalCount, so kGaps and this array
// must keep the same order.
constexpr const char* kCounts[3] = {"tg", "hg", "ag"};
constexpr const char* kGaps[3] = {"tdiff", "hdiff", "adiff"};
// "01" runs from minute 0 to the first goal, "12" from the first to the second. Goals at 5 and 30
// give 5 and 25.
constexpr const char* kGapNames[4] = {"01", "12", "23", "34"};
// The order must match Stat::row, which picks the figure by the same row number.
constexpr const char* kSummaryLabels[kSummaryRows] = {"Minimum", "Maximum", "Average", "Standard Dev."};

// The fields of one count: ten minutes, ten flags, four gaps.
struct CountFields {
  std::array<Field, kGoals> minute, flag;
  std::array<Field, 4> gap;
};

// Index k is zero-based while field names count from 1: for count 1, k = 0 resolves "hg1" and
// "hg1h", and d = 0 resolves "hdiff01". The names must stay in step with those nappelSchema
// generates.
CountFields countFields(const Table& t, int count) {
  CountFields c;
  for (int k = 0; k < kGoals; ++k) {
    const std::string n = std::string(kCounts[count]) + std::to_string(k + 1);
    c.minute[size_t(k)] = t.field(n);
    c.flag[size_t(k)] = t.field(n + "h");
  }
  for (int d = 0; d < 4; ++d) c.gap[size_t(d)] = t.field(std::string(kGaps[count]) + kGapNames[d]);
  return c;
}

CountFields shownFields(const Table& t) {
  CountFields c;
  for (int k = 0; k < kGoals; ++k) {
    c.minute[size_t(k)] = t.field("g" + std::to_string(k + 1));
    c.flag[size_t(k)] = t.field("g" + std::to_string(k + 1) + "h");
  }
  for (int d = 0; d < 4; ++d) c.gap[size_t(d)] = t.field(std::string("diff") + kGapNames[d]);
  return c;
}

// min, max, mean and population deviation of a column's values.
struct Stat {
  int n = 0;
  double sum = 0, sumSq = 0, min = 0, max = 0;
  void add(double v) {
    // The n == 0 test makes the first value both minimum and maximum. Without it the initial 0
    // would remain the minimum of a column of positive minutes.
    if (n == 0 || v < min) min = v;
    if (n == 0 || v > max) max = v;
    ++n;
    sum += v;
    sumSq += v * v;
  }
  double mean() const { return n ? sum / n : 0; }
  // Takes the mean of the squares minus the square of the mean. For 10 and 20 that is 500 / 2 - 15
  // * 15 = 25, so 5. Rounding can push the difference slightly below zero when the values are
  // equal, and the max keeps sqrt from returning NaN.
  double deviation() const {
    if (n < 2) return 0;
    const double m = mean();
    return std::sqrt(std::max(0.0, sumSq / n - m * m));
  }
  double row(int r) const { return r == 0 ? min : r == 1 ? max : r == 2 ? mean() : deviation(); }
};

std::string twoDigits(int m) {
  char b[12];  // room for any int
  std::snprintf(b, sizeof b, "%02d", m);
  return b;
}

// The width in each format right-aligns the figure: 6.25 with a decimal becomes " 6.3", and 7
// without one becomes " 7".
std::string summaryText(double v, bool oneDecimal) {
  char b[16];
  // Rounded half away from zero before printf, which alone would round
  // an average of 6.25 to 6.2.
  if (oneDecimal) std::snprintf(b, sizeof b, "%4.1f", numfmt::roundTo(v, 1));
  else std::snprintf(b, sizeof b, "%2ld", std::lround(numfmt::roundTo(v, 0)));
  return b;
}

}  // namespace

Schema nappelSchema() {
  Schema s = {C("codmeci", 10), C("league", 60), C("codsteag", 2)};
  for (const char* f : {"sezonul", "datameci", "orameci", "etapa", "txtechipa1", "txtechipa2", "stare", "scor1", "scor2",
                        "scorp1", "scorp2"})
    s.push_back(matchField(f));
  s.push_back(C("result", 9));
  s.push_back(matchField("mgolh"));
  s.push_back(matchField("mgola"));
  // For each count the ten minutes come first, then the ten flags. Minutes are text of width 4,
  // the same width as `g1` to `g10`, which lets whole columns be copied between them as raw bytes.
  for (const char* count : kCounts) {
    for (int k = 1; k <= kGoals; ++k) s.push_back(C(count + std::to_string(k), 4));
    for (int k = 1; k <= kGoals; ++k) s.push_back(N(count + std::to_string(k) + "h", 1));
  }
  // Two decimals are enough for the gap averages and deviations, which buildGoalSequence rounds to
  // hundredths before storing.
  for (const char* gap : kGaps)
    for (const char* d : kGapNames) s.push_back(N(std::string(gap) + d, 6, 2));
  for (int k = 1; k <= kGoals; ++k) s.push_back(C("g" + std::to_string(k), 4));
  for (int k = 1; k <= kGoals; ++k) s.push_back(N("g" + std::to_string(k) + "h", 1));
  for (const char* d : kGapNames) s.push_back(N(std::string("diff") + d, 6, 2));
  return s;
}

// A text column of every record built in memory and written at once.
struct TextColumn {
  // The buffer starts as spaces and holds record r at (r - 1) * width. A record that gets no put
  // is therefore written as blank, replacing what the field held.
  TextColumn(const Table& t, Field f, int n) : field(f), width(size_t(t.def(f).width)), bytes(size_t(n) * width, ' ') {}
  // Replaces exactly as many bytes as it writes, cutting a long value to the width, so the records
  // behind it do not shift.
  void put(int rec, std::string_view v) { bytes.replace(size_t(rec - 1) * width, std::min(v.size(), width), v.substr(0, width)); }
  Field field;
  size_t width;
  std::string bytes;
};

// The values of one field that are not blank, for a table whose new rows
// start blank: only a game's goals are written.
struct SparseText {
  SparseText(const Table& t, Field f) : field(f), width(size_t(t.def(f).width)) {}
  void put(int rec, std::string_view v) {
    recs.push_back(rec);
    v = v.substr(0, width);
    bytes.append(v);
    // Padding to the full width keeps value i at i * width, in step with entry i of `recs`.
    bytes.append(width - v.size(), ' ');
  }
  // The target field is a parameter so that one buffer can fill both a count's field and the shown
  // field. Both must have the width the buffer was built with.
  void write(Table& t, Field f) const {
    if (!recs.empty()) t.setTexts(f, recs, bytes);
  }
  Field field;
  size_t width;
  std::vector<int> recs;
  std::string bytes;
};
struct SparseNumber {
  void put(int rec, double v) {
    // A zero is left out and the record keeps its blank number. This suits freshly appended rows;
    // over older values the previous number would survive.
    if (v == 0) return;
    recs.push_back(rec);
    values.push_back(v);
  }
  void write(Table& t, Field f) const {
    if (!recs.empty()) t.setNums(f, recs, values);
  }
  std::vector<int> recs;
  std::vector<double> values;
};

// Without a games table the result is the four summary rows with zero figures. The source table
// affects kick-off times alone.
void buildGoalSequence(const GoalSequenceInput& in, Table& nappel) {
  nappel.zap();
  const Field league = nappel.field("league"), codsteag = nappel.field("codsteag"), codmeci = nappel.field("codmeci");
  const Field stare = nappel.field("stare"), result = nappel.field("result"), orameci = nappel.field("orameci");
  const Field mgolh = nappel.field("mgolh"), mgola = nappel.field("mgola");
  const int first = nappel.appendBlank(kSummaryRows);
  std::vector<int> games;
  if (in.games) {
    games = in.games->rows();
    // The games are copied in the order of `games`, so game i becomes record first + kSummaryRows
    // + i. The loop below uses that to get back to the record in `in.games`.
    if (!games.empty()) nappel.appendRecords(*in.games, games);
  }
  const int n = nappel.recordCount();
  std::vector<int> recs(static_cast<size_t>(n));
  std::iota(recs.begin(), recs.end(), 1);

  // The row texts: labels, flags, results, kick-off times.
  TextColumn flags(nappel, codsteag, n), results(nappel, result, n), times(nappel, orameci, n);
  // The whole `result` column is written back below, so it is loaded with the present texts first;
  // otherwise games that are not played would lose theirs. `times` is not preloaded: a row without
  // a usable source record ends up blank.
  for (int r = 1; r <= n; ++r) results.put(r, nappel.raw(result, r));
  for (int r = 0; r < kSummaryRows; ++r) {
    nappel.setStr(league, first + r, kSummaryLabels[r]);
    flags.put(first + r, "90");
  }
  const NumberColumn s1 = nappel.numberColumn(nappel.field("scor1")), s2 = nappel.numberColumn(nappel.field("scor2"));
  const NumberColumn p1 = nappel.numberColumn(nappel.field("scorp1")), p2 = nappel.numberColumn(nappel.field("scorp2"));
  std::optional<Field> recsource, sourceTime;
  if (in.games) recsource = in.games->findField("recsource");
  if (in.source) sourceTime = in.source->findField("orameci");
  for (size_t i = 0; i < games.size(); ++i) {
    const int r = first + kSummaryRows + int(i);
    const std::string_view flag = text::trim(nappel.raw(codsteag, r));
    // An empty flag falls back on the first two characters of the game code.
    flags.put(r, flag.empty() ? nappel.raw(codmeci, r).substr(0, 2) : flag);
    if (football::isPlayed(nappel.raw(stare, r))) {
      // Number columns count from 0 and records from 1, hence r - 1.
      const size_t k = size_t(r - 1);
      results.put(r, football::resultText(wholeIn(s1[k], kStoredGoals), wholeIn(s2[k], kStoredGoals),
                                          wholeIn(p1[k], kStoredGoals), wholeIn(p2[k], kStoredGoals)));
    }
    if (recsource && sourceTime) {
      // `recsource` holds a record number of the source table, read from the original games table.
      // A number outside 1 to the record count is skipped.
      const int rec = storedInt(*in.games, *recsource, games[i]);
      if (rec >= 1 && rec <= in.source->recordCount()) times.put(r, in.source->raw(*sourceTime, rec));
    }
  }
  for (const TextColumn* c : {&flags, &results, &times}) nappel.setTexts(c->field, recs, c->bytes);

  // The numbering and the gaps, row by row, into columns of every record;
  // the statistics over the played rows.
  const std::array<CountFields, 3> counts = {countFields(nappel, 0), countFields(nappel, 1), countFields(nappel, 2)};
  std::vector<SparseText> minuteText;
  std::vector<SparseNumber> flagNum(3 * kGoals), gapNum(3 * 4);
  // The nesting must match minuteOf's index c * 10 + k: the home team's third goal is 1 * 10 + 2 =
  // 12.
  for (size_t c = 0; c < 3; ++c)
    for (int k = 0; k < kGoals; ++k) minuteText.emplace_back(nappel, counts[c].minute[size_t(k)]);
  auto minuteOf = [&](size_t c, int k) -> SparseText& { return minuteText[c * kGoals + size_t(k)]; };
  auto flagOf = [&](size_t c, int k) -> SparseNumber& { return flagNum[c * kGoals + size_t(k)]; };
  auto gapOf = [&](size_t c, int d) -> SparseNumber& { return gapNum[c * 4 + size_t(d)]; };
  std::array<std::array<Stat, kGoals>, 3> minuteStats{};
  std::array<std::array<Stat, 4>, 3> gapStats{};
  // With `stringsFrom` 46 the offset is 45, so position 5 of a string becomes minute 50.
  const int offset = in.stringsFrom - 1;
  for (int r = first + kSummaryRows; r <= n; ++r) {
    std::array<std::array<int, kGoals>, 3> minutes{};
    std::array<int, 3> count{};
    football::forEachGoalInOrder(nappel.raw(mgolh, r), nappel.raw(mgola, r), [&](int m, bool home) {
      // The return leaves one callback, not the walk, so later goals arrive and are ignored here.
      // A side's count can't exceed count[0], so this one test also bounds the home and away
      // arrays.
      if (count[0] == kGoals) return;  // the tenth goal ends the row
      const int minute = offset + m;
      const size_t side = home ? 1 : 2;
      const std::string text = twoDigits(minute);
      // Each goal is filed twice, under both teams and under its own side. Home at 5 and away at
      // 30 give tg1 "05", tg2 "30", hg1 "05" and ag1 "30".
      for (size_t c : {size_t(0), side}) {
        minuteOf(c, count[c]).put(r, text);
        flagOf(c, count[c]).put(r, double(side));
        // The increment has to come last, since the two puts above use the old count as their
        // index.
        minutes[c][size_t(count[c]++)] = minute;
      }
    });
    const bool played = football::isPlayed(nappel.raw(stare, r));
    for (size_t c = 0; c < 3; ++c) {
      // Goals at 5, 30 and 30 give gaps 5, 25 and 0. The 0 is neither stored nor counted in the
      // statistics, and gap "34" is not reached with three goals.
      for (int d = 0; d < 4 && d < count[c]; ++d) {
        const int gap = minutes[c][size_t(d)] - (d == 0 ? 0 : minutes[c][size_t(d - 1)]);
        gapOf(c, d).put(r, gap);
        if (played && gap > 0) gapStats[c][size_t(d)].add(gap);
      }
      if (played)
        for (int k = 0; k < count[c]; ++k) minuteStats[c][size_t(k)].add(minutes[c][size_t(k)]);
    }
  }
  // Has to follow the game loop, which completes the statistics. The summary records thus come
  // last in the sparse buffers, whose record lists are not ascending.
  for (int row = 0; row < kSummaryRows; ++row) {
    const int r = first + row;
    for (size_t c = 0; c < 3; ++c) {
      for (int k = 0; k < kGoals; ++k)
        minuteOf(c, k).put(r, summaryText(minuteStats[c][size_t(k)].row(row), c == 0 && row >= 2));
      for (int d = 0; d < 4; ++d) gapOf(c, d).put(r, std::round(gapStats[c][size_t(d)].row(row) * 100) / 100);
    }
  }
  // Every count, and the both-teams count into the shown fields.
  const CountFields shown = shownFields(nappel);
  for (size_t c = 0; c < 3; ++c) {
    for (int k = 0; k < kGoals; ++k) {
      minuteOf(c, k).write(nappel, counts[c].minute[size_t(k)]);
      flagOf(c, k).write(nappel, counts[c].flag[size_t(k)]);
      // The shown fields start with the both-teams count, so no showGoalCount call is needed after
      // a build.
      if (c == 0) {
        minuteOf(c, k).write(nappel, shown.minute[size_t(k)]);
        flagOf(c, k).write(nappel, shown.flag[size_t(k)]);
      }
    }
    for (int d = 0; d < 4; ++d) {
      gapOf(c, d).write(nappel, counts[c].gap[size_t(d)]);
      if (c == 0) gapOf(c, d).write(nappel, shown.gap[size_t(d)]);
    }
  }
}

void showGoalCount(Table& nappel, int vpgoalsdiff) {
  // Out-of-range choices fall to the nearest count: -1 shows both teams, 5 shows the away team.
  const int count = std::clamp(vpgoalsdiff, 0, 2);
  const CountFields from = countFields(nappel, count), to = shownFields(nappel);
  const int n = nappel.recordCount();
  std::vector<int> recs(static_cast<size_t>(n));
  std::iota(recs.begin(), recs.end(), 1);
  // Copies the column into its own vector before setNums writes to the same table. Zeros are
  // included, so a value of the previously shown count is overwritten where the new count has
  // none.
  auto numbers = [&](Field f) {
    const NumberColumn c = nappel.numberColumn(f);
    std::vector<double> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[size_t(i)] = c[size_t(i)];
    return v;
  };
  for (int k = 0; k < kGoals; ++k) {
    // The bytes of all records lie in one block of n * width; the string takes a copy before the
    // table is changed.
    const std::string bytes(nappel.chars(from.minute[size_t(k)]), size_t(n) * size_t(nappel.def(from.minute[size_t(k)]).width));
    nappel.setTexts(to.minute[size_t(k)], recs, bytes);
    nappel.setNums(to.flag[size_t(k)], recs, numbers(from.flag[size_t(k)]));
  }
  for (int d = 0; d < 4; ++d) nappel.setNums(to.gap[size_t(d)], recs, numbers(from.gap[size_t(d)]));
}

void sortGoalSequenceByDate(Table& nappel, bool ascending) {
  const int n = nappel.recordCount();
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  // With no game rows there is nothing to sort, and with fewer than four records begin() +
  // kSummaryRows would pass the end.
  if (n <= kSummaryRows) return;
  const int32_t* days = nappel.days(nappel.field("datameci"));
  const Field time = nappel.field("orameci");
  auto before = [&](int a, int b) {
    if (days[a - 1] != days[b - 1]) return days[a - 1] < days[b - 1];
    // On equal dates the kick-off is compared as stored text, character by character.
    return nappel.raw(time, a) < nappel.raw(time, b);
  };
  // Descending swaps the arguments instead of negating the result. The comparison stays a strict
  // order, and games with equal date and time keep their present order either way.
  std::stable_sort(order.begin() + kSummaryRows, order.end(),
                   [&](int a, int b) { return ascending ? before(a, b) : before(b, a); });
  nappel.reorder(order);
}

}  // namespace zelkor::advancedgoals

#include "advancedgoals/goalsequence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <optional>
#include <string>

#include "advancedgoals/tallies.h"
#include "data/coretables.h"
#include "football/score.h"
#include "platform/text.h"

namespace zelkor::advancedgoals {

namespace {

constexpr int kGoals = 10;
constexpr const char* kCounts[3] = {"tg", "hg", "ag"};
constexpr const char* kGaps[3] = {"tdiff", "hdiff", "adiff"};
constexpr const char* kGapNames[4] = {"01", "12", "23", "34"};
constexpr const char* kSummaryLabels[kSummaryRows] = {"Minimum", "Maximum", "Average", "Standard Dev."};

// The fields of one count: ten minutes, ten flags, four gaps.
struct CountFields {
  std::array<Field, kGoals> minute, flag;
  std::array<Field, 4> gap;
};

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
    if (n == 0 || v < min) min = v;
    if (n == 0 || v > max) max = v;
    ++n;
    sum += v;
    sumSq += v * v;
  }
  double mean() const { return n ? sum / n : 0; }
  double deviation() const {
    if (n < 2) return 0;
    const double m = mean();
    return std::sqrt(std::max(0.0, sumSq / n - m * m));
  }
  double row(int r) const { return r == 0 ? min : r == 1 ? max : r == 2 ? mean() : deviation(); }
};

std::string twoDigits(int m) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", m);
  return b;
}

std::string summaryText(double v, bool oneDecimal) {
  char b[16];
  if (oneDecimal) std::snprintf(b, sizeof b, "%4.1f", v);
  else std::snprintf(b, sizeof b, "%2ld", std::lround(v));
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
  for (const char* count : kCounts) {
    for (int k = 1; k <= kGoals; ++k) s.push_back(C(count + std::to_string(k), 4));
    for (int k = 1; k <= kGoals; ++k) s.push_back(N(count + std::to_string(k) + "h", 1));
  }
  for (const char* gap : kGaps)
    for (const char* d : kGapNames) s.push_back(N(std::string(gap) + d, 6, 2));
  for (int k = 1; k <= kGoals; ++k) s.push_back(C("g" + std::to_string(k), 4));
  for (int k = 1; k <= kGoals; ++k) s.push_back(N("g" + std::to_string(k) + "h", 1));
  for (const char* d : kGapNames) s.push_back(N(std::string("diff") + d, 6, 2));
  return s;
}

void buildGoalSequence(const GoalSequenceInput& in, Table& nappel) {
  nappel.zap();
  const Field league = nappel.field("league"), codsteag = nappel.field("codsteag"), codmeci = nappel.field("codmeci");
  const Field stare = nappel.field("stare"), result = nappel.field("result"), orameci = nappel.field("orameci");
  const Field scor1 = nappel.field("scor1"), scor2 = nappel.field("scor2");
  const Field scorp1 = nappel.field("scorp1"), scorp2 = nappel.field("scorp2");
  const Field mgolh = nappel.field("mgolh"), mgola = nappel.field("mgola");
  const int first = nappel.appendBlank(kSummaryRows);
  for (int r = 0; r < kSummaryRows; ++r) {
    nappel.setStr(league, first + r, kSummaryLabels[r]);
    nappel.setStr(codsteag, first + r, "90");
  }
  if (in.games) {
    const std::vector<int> games = in.games->rows();
    const int from = nappel.recordCount() + 1;
    if (!games.empty()) nappel.appendRecords(*in.games, games);
    // The kick-off times come from the game's own record.
    std::optional<Field> recsource = in.games->findField("recsource");
    std::optional<Field> sourceTime;
    if (in.source) sourceTime = in.source->findField("orameci");
    for (size_t i = 0; i < games.size(); ++i) {
      const int r = from + int(i);
      if (text::trim(nappel.raw(codsteag, r)).empty()) nappel.setStr(codsteag, r, nappel.str(codmeci, r).substr(0, 2));
      if (nappel.raw(stare, r)[0] == 'J')
        nappel.setStr(result, r,
                      football::resultText(int(nappel.num(scor1, r)), int(nappel.num(scor2, r)),
                                           int(nappel.num(scorp1, r)), int(nappel.num(scorp2, r))));
      if (recsource && sourceTime) {
        const int rec = int(in.games->num(*recsource, games[i]));
        if (rec >= 1 && rec <= in.source->recordCount()) nappel.setStr(orameci, r, in.source->raw(*sourceTime, rec));
      }
    }
  }

  // The numbering and the gaps, row by row; the statistics over the
  // played rows.
  const std::array<CountFields, 3> counts = {countFields(nappel, 0), countFields(nappel, 1), countFields(nappel, 2)};
  std::array<std::array<Stat, kGoals>, 3> minuteStats{};
  std::array<std::array<Stat, 4>, 3> gapStats{};
  const int offset = in.stringsFrom - 1;
  for (int r = first + kSummaryRows; r <= nappel.recordCount(); ++r) {
    std::array<std::array<int, kGoals>, 3> minutes{};
    std::array<int, 3> n{};
    forEachGoalInOrder(nappel.raw(mgolh, r), nappel.raw(mgola, r), [&](int m, bool home) {
      if (n[0] == kGoals) return;  // the tenth goal ends the row
      const int minute = offset + m;
      const int side = home ? 1 : 2;
      nappel.setStr(counts[0].minute[size_t(n[0])], r, twoDigits(minute));
      nappel.setNum(counts[0].flag[size_t(n[0])], r, side);
      minutes[0][size_t(n[0]++)] = minute;
      nappel.setStr(counts[size_t(side)].minute[size_t(n[size_t(side)])], r, twoDigits(minute));
      nappel.setNum(counts[size_t(side)].flag[size_t(n[size_t(side)])], r, side);
      minutes[size_t(side)][size_t(n[size_t(side)]++)] = minute;
    });
    const bool played = nappel.raw(stare, r)[0] == 'J';
    for (size_t c = 0; c < 3; ++c) {
      for (int d = 0; d < 4; ++d) {
        if (n[c] <= d) break;
        const int gap = minutes[c][size_t(d)] - (d == 0 ? 0 : minutes[c][size_t(d - 1)]);
        nappel.setNum(counts[c].gap[size_t(d)], r, gap);
        if (played && gap > 0) gapStats[c][size_t(d)].add(gap);
      }
      if (played)
        for (int k = 0; k < n[c]; ++k) minuteStats[c][size_t(k)].add(minutes[c][size_t(k)]);
    }
  }
  for (int row = 0; row < kSummaryRows; ++row) {
    const int r = first + row;
    for (size_t c = 0; c < 3; ++c) {
      for (int k = 0; k < kGoals; ++k)
        nappel.setStr(counts[c].minute[size_t(k)], r,
                      summaryText(minuteStats[c][size_t(k)].row(row), c == 0 && row >= 2));
      for (int d = 0; d < 4; ++d) nappel.setNum(counts[c].gap[size_t(d)], r, gapStats[c][size_t(d)].row(row));
    }
  }
  showGoalCount(nappel, 0);
}

void showGoalCount(Table& nappel, int vpgoalsdiff) {
  const int count = std::clamp(vpgoalsdiff, 0, 2);
  const CountFields from = countFields(nappel, count), to = shownFields(nappel);
  const int n = nappel.recordCount();
  for (int k = 0; k < kGoals; ++k) {
    for (int r = 1; r <= n; ++r) {
      nappel.setStr(to.minute[size_t(k)], r, nappel.raw(from.minute[size_t(k)], r));
      nappel.setNum(to.flag[size_t(k)], r, nappel.num(from.flag[size_t(k)], r));
    }
  }
  for (int d = 0; d < 4; ++d)
    for (int r = 1; r <= n; ++r) nappel.setNum(to.gap[size_t(d)], r, nappel.num(from.gap[size_t(d)], r));
}

void sortGoalSequenceByDate(Table& nappel, bool ascending) {
  const int n = nappel.recordCount();
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  if (n <= kSummaryRows) return;
  const int32_t* days = nappel.days(nappel.field("datameci"));
  const Field time = nappel.field("orameci");
  auto before = [&](int a, int b) {
    if (days[a - 1] != days[b - 1]) return days[a - 1] < days[b - 1];
    return nappel.raw(time, a) < nappel.raw(time, b);
  };
  std::stable_sort(order.begin() + kSummaryRows, order.end(),
                   [&](int a, int b) { return ascending ? before(a, b) : before(b, a); });
  nappel.reorder(order);
}

}  // namespace zelkor::advancedgoals

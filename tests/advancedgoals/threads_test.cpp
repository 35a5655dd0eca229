// The run's fast paths against the plain ones: a run whose per-game work
// is shared out in small chunks over several threads leaves the very
// tables, counts and captions of a run on one thread; a run whose games
// keep their texts compact leaves the tables and the games export of one
// that keeps them at fixed width; and the goal-minute scan that passes
// over eight minutes at once finds what a walk of every minute finds, and
// so does the goal order built on it.

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <random>

#include "advancedgoals/engine.h"
#include "advancedgoals/exportcolumns.h"
#include "advancedgoals/rules.h"
#include "advancedgoals/tables.h"
#include "advancedgoals/tallies.h"
#include "agsfixture.h"
#include "export/service.h"
#include "football/goalminutes.h"
#include "support/tempdir.h"

namespace zelkor::advancedgoals::testing {
namespace {

// Every value of every record, bit for bit.
void expectSameTable(const Table& want, const Table& got) {
  ASSERT_EQ(got.recordCount(), want.recordCount()) << want.name();
  ASSERT_EQ(got.fieldCount(), want.fieldCount()) << want.name();
  for (int i = 0; i < want.fieldCount(); ++i) {
    const Field f{i};
    const FieldDef& d = want.schema()[size_t(i)];
    for (int r = 1; r <= want.recordCount(); ++r) {
      if (d.type == FieldType::Character) {
        ASSERT_EQ(got.raw(f, r), want.raw(f, r)) << want.name() << "." << d.name << " record " << r;
      } else if (d.type == FieldType::Numeric || d.type == FieldType::Float) {
        ASSERT_EQ(std::bit_cast<uint64_t>(got.num(f, r)), std::bit_cast<uint64_t>(want.num(f, r)))
            << want.name() << "." << d.name << " record " << r;
      } else {
        ASSERT_EQ(got.text(f, r), want.text(f, r)) << want.name() << "." << d.name << " record " << r;
      }
    }
  }
}

struct Ran {
  AgsRunResult result;
  std::vector<Table> tables;
};

Ran runWith(SmallFolderContext& f, const AgsOptions& o, AgsEngine::Tuning tuning) {
  AgsEngine engine;
  engine.setTuning(tuning);
  AgsHost host;
  AgsState state = f.state;
  Ran out;
  out.result = engine.calculate(f.ctx(), state, o, host);
  for (int slot : {slot::goalspage3, slot::goalsintervalpage3, slot::goalspage7})
    out.tables.push_back(f.ctx().tables().at(slot).clone("copy"));
  return out;
}

struct RunCase {
  const char* name;
  std::function<void(AgsOptions&)> set;
};

// Runs of every kind of working text: the whole strings kept, the strings
// cut to a window (copied texts rewritten), minutes only.
std::vector<RunCase> runCases() {
  return {
      {"every season, six anytime conditions by OR, minutes 1-90",
       [](AgsOptions& o) {
         o.source.source = 1;
         o.source.seasonFrom = 1;
         o.source.seasonTo = 30;
         const int positions[6] = {46, 14, 57, 1, 59, 48};
         for (int k = 0; k < 6; ++k) o.results[size_t(k)] = resultCondition(positions[k], 1 + 5 * k, 60 + 5 * k, true);
         o.combination = Combination::Or;
         o.firstMinute = 1;
         o.lastMinute = 90;
       }},
      {"all leagues, an initial state and a goal condition, window 46-90",
       [](AgsOptions& o) {
         o.source.source = 1;
         o.initialPosition = initialStatePosition("1-0");
         o.initialText = "1-0";
         o.initialMinute = 30;
         o.goals[0] = goalBetween(31, 60);
         o.results[0] = resultCondition(1, 1, 60, false);
         o.windowFrom = 46;
         o.windowTo = 90;
       }},
      {"custom with statistics, letters left out, minutes 40-50",
       [](AgsOptions& o) {
         o.source.source = 1;
         o.source.statistics[0] = {17, 15, 40};
         o.results[0] = resultCondition(1, 1, 70, false);
         o.results[1] = resultCondition(57, 1, 90, true);
         o.combination = Combination::Custom;
         o.customText = "c1 OR c2 OR !s1";
         o.onlyMinutes = true;
         o.firstMinute = 40;
         o.lastMinute = 50;
       }},
  };
}

TEST(AgsRunThreads, SmallChunksOnSeveralThreadsLeaveWhatOneThreadLeaves) {
  SmallFolderContext f;
  for (const RunCase& c : runCases()) {
    SCOPED_TRACE(c.name);
    AgsOptions o;
    c.set(o);
    const Ran plain = runWith(f, o, {1 << 30, 1});
    const Ran shared = runWith(f, o, {37, 4});
    ASSERT_TRUE(plain.result.ran);
    ASSERT_GT(plain.result.counts.searched, 4 * 37) << "too few games for several chunks";
    EXPECT_EQ(shared.result.counts.searched, plain.result.counts.searched);
    EXPECT_EQ(shared.result.counts.inInitialState, plain.result.counts.inInitialState);
    EXPECT_EQ(shared.result.counts.afterGoals, plain.result.counts.afterGoals);
    EXPECT_EQ(shared.result.counts.afterResults, plain.result.counts.afterResults);
    EXPECT_EQ(shared.result.counts.holds, plain.result.counts.holds);
    EXPECT_EQ(shared.result.counts.holdsThrough, plain.result.counts.holdsThrough);
    EXPECT_EQ(shared.result.lbltotalgames, plain.result.lbltotalgames);
    EXPECT_EQ(shared.result.lblcond, plain.result.lblcond);
    for (size_t k = 0; k < plain.tables.size(); ++k) expectSameTable(plain.tables[k], shared.tables[k]);
  }
}

// The games view's export of the run's `goalspage3`, as the window writes
// it (an Excel 2.0 sheet of the stored fields).
std::string gamesExport(SmallFolderContext& f, const Path& file) {
  const Table& games = f.ctx().tables().at(slot::goalspage3);
  std::vector<std::string> fields;
  for (const char* name : gamesExportFields()) fields.emplace_back(name);
  const std::vector<int> recs = games.rows();
  exporting::ExportJob job;
  job.xlsFormat = XlsFormat::Excel2;
  job.rows = int(recs.size());
  job.columns = int(fields.size());
  job.write = [&](exporting::Sheet& sheet) {
    sheet.header(fields);
    std::vector<exporting::SheetColumn> columns;
    for (const std::string& name : fields) columns.push_back({exporting::StoredField(games, games.field(name)), {}, {}});
    sheet.records(columns, recs);
  };
  exporting::writeJob(f.ctx().files(), job, file);
  return f.ctx().files().readAll(file);
}

TEST(AgsRunStorage, CompactTextsLeaveTheTablesAndTheExportOfFixedWidthTexts) {
  SmallFolderContext f;
  zelkor::testing::TempDir dir;
  for (const RunCase& c : runCases()) {
    SCOPED_TRACE(c.name);
    AgsOptions o;
    c.set(o);
    AgsEngine::Tuning fixedTexts, compactTexts;
    fixedTexts.texts = TextStorage::Fixed;
    compactTexts.texts = TextStorage::Compact;
    const Ran fixed = runWith(f, o, fixedTexts);
    const size_t fixedBytes = f.ctx().tables().at(slot::goalspage3).bytesHeld();
    const std::string fixedSheet = gamesExport(f, dir.path() / "fixed.xls");
    const Ran compact = runWith(f, o, compactTexts);
    const size_t compactBytes = f.ctx().tables().at(slot::goalspage3).bytesHeld();
    const std::string compactSheet = gamesExport(f, dir.path() / "compact.xls");
    ASSERT_TRUE(fixed.result.ran);
    ASSERT_GT(fixed.tables[0].recordCount(), 100) << "too few games to tell";
    EXPECT_LT(compactBytes, fixedBytes) << "the compact run kept its texts compact";
    for (size_t k = 0; k < fixed.tables.size(); ++k) expectSameTable(fixed.tables[k], compact.tables[k]);
    EXPECT_EQ(compactSheet, fixedSheet);
  }
}

// The goal minutes of a string as a walk of every minute finds them.
std::vector<std::pair<int, int>> walkedGoals(std::string_view s, int from, int to) {
  std::vector<std::pair<int, int>> out;
  for (int m = std::max(from, 1); m <= to && size_t(m) <= s.size(); ++m) {
    const char c = s[size_t(m - 1)];
    if (c == '1' || c == 'D') out.emplace_back(m, c == 'D' ? 2 : 1);
  }
  return out;
}

TEST(ForEachGoalMinute, FindsWhatAWalkOfEveryMinuteFinds) {
  std::mt19937 rng(63);
  const char alphabet[] = {'0', '0', '0', '0', '0', '0', '0', '1', 'D', ' ', '2'};
  std::vector<std::string> strings = {"", "1", "D", std::string(90, '0'), std::string(90, '1'),
                                      std::string(8, '0') + "1" + std::string(81, '0'), std::string(89, '0') + "D",
                                      std::string(7, '0') + "D", std::string(95, '0') + "1"};
  for (int k = 0; k < 300; ++k) {
    std::string s(size_t(rng() % 96), '0');
    for (char& c : s)
      if (rng() % 6 == 0) c = alphabet[rng() % sizeof alphabet];
    strings.push_back(s);
  }
  const std::pair<int, int> ranges[] = {{1, 90}, {0, 90}, {1, 45}, {46, 90}, {9, 9}, {17, 80}, {60, 100}, {50, 40}};
  for (const std::string& s : strings)
    for (const auto& [from, to] : ranges) {
      std::vector<std::pair<int, int>> got;
      forEachGoalMinute(s, from, to, [&](int m, int n) { got.emplace_back(m, n); });
      ASSERT_EQ(got, walkedGoals(s, from, to)) << "'" << s << "' " << from << "-" << to;
    }
  // The goal order of two of them, home and away, as "1" and "2".
  for (size_t k = 0; k + 1 < strings.size(); ++k) {
    std::string want;
    for (const football::GoalEvent& e : football::goalOrder(strings[k], strings[k + 1]))
      want += e.side == football::Side::Home ? '1' : '2';
    ASSERT_EQ(goalSequence(strings[k], strings[k + 1]), want) << "'" << strings[k] << "' '" << strings[k + 1] << "'";
  }
}

}  // namespace
}  // namespace zelkor::advancedgoals::testing

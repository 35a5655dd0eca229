/*
 * Runs one alert over the games of a period and prepares the outcome for sorting and export.
 * AlertTester::run picks records through the kept date lists, builds the rows in a working copy,
 * swaps that into the test table, shows it, and then has the evaluator judge the enabled
 * conditions row by row. The sort and export helpers work later on the table it leaves behind. The
 * table store is shared, so a new run discards the rows of the one before.
 */
#include "alerts/testrun.h"

#include <algorithm>

#include "alerts/check.h"
#include "alerts/evaluation.h"
#include "alerts/scope.h"
#include "data/catalogue.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/storednumber.h"
#include "football/matchindex.h"
#include "football/matchstate.h"
#include "football/score.h"
#include "platform/text.h"

namespace zelkor::alerts {

// Negative days count as 0, which leaves a period of today alone.
TestPeriod defaultPeriod(Date today, int days) { return {today, today.addDays(std::max(days, 0))}; }

// The limit is on the difference of the two days, so with both ends included a period may span 91
// dates. The order is tested first; a reversed period would otherwise give a negative difference
// and pass the length test.
PeriodCheck checkPeriod(Date first, Date last) {
  if (first > last) return PeriodCheck::Reversed;
  if (last.julian() - first.julian() > kMaxTestDays) return PeriodCheck::TooLong;
  return PeriodCheck::Fine;
}

// The date lists of `meciuri`, kept while the table's version stands.
struct AlertTester::Dated {
  football::DatedRecords records;
};

AlertTester::AlertTester(TableStore& store, Release release)
    : store_(store),
      evaluator_(std::make_unique<AlertEvaluator>(store, release, SourceRule::BySeason)),
      dated_(std::make_unique<Dated>()) {}

// Defined here because the unique_ptr members need the complete types Dated and AlertEvaluator to
// delete them.
AlertTester::~AlertTester() = default;

namespace {

// Field handles looked up by name once per table, so the row loops do no name lookups. A set of
// handles is used with the table it was made from.
struct TestFields {
  explicit TestFields(const Table& t)
      : codmeci(t.field("codmeci")),
        codechipa1(t.field("codechipa1")),
        codechipa2(t.field("codechipa2")),
        datameci(t.field("datameci")),
        orameci(t.field("orameci")),
        sezonul(t.field("sezonul")),
        stare(t.field("stare")),
        scor1(t.field("scor1")),
        scor2(t.field("scor2")),
        scorp1(t.field("scorp1")),
        scorp2(t.field("scorp2")),
        codsteag(t.field("codsteag")),
        league(t.field("league")),
        datamecic(t.field("datamecic")),
        result(t.field("result")),
        notruehome(t.field("notruehome")),
        notrueaway(t.field("notrueaway")),
        notrue(t.field("notrue")) {
    // Index k is the alert's code index, the same one that alert.codes and the result filter use.
    for (int k = 0; k < kAlertCodes; ++k) results[size_t(k)] = t.field(resultField(k));
  }
  Field codmeci, codechipa1, codechipa2, datameci, orameci, sezonul, stare, scor1, scor2, scorp1, scorp2, codsteag,
      league, datamecic, result, notruehome, notrueaway, notrue;
  std::array<Field, kAlertCodes> results;
};

// The games of the period in the scope's leagues, in record order.
std::vector<int> candidates(const football::DatedRecords& dated, TestPeriod period,
                            const LeagueScope& scope) {
  std::vector<int> recs;
  auto take = [&](const football::DatedRecords::List& list) {
    for (int r : list.between(period.first, period.last)) recs.push_back(r);
  };
  if (scope.all()) {
    take(dated.all());
  } else {
    // Windows cut across a marker or a colon, such as "1L01" or "101:", are no league codes. They
    // are dropped here because codes::value is meant for digits, and a game code of digits could
    // not match them anyway.
    for (const std::string& w : scope.windows())
      if (w.size() == 4 && std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; }))
        take(dated.league(codes::value(w)));
  }
  // The league lists are appended one after another, so their records are not in order overall.
  // Sorting restores record order, which the later sort by date and kick-off keeps for ties, and
  // it lets unique drop a record taken twice.
  std::sort(recs.begin(), recs.end());
  recs.erase(std::unique(recs.begin(), recs.end()), recs.end());
  return recs;
}

void prepareRow(Table& t, const TestFields& f, int r, const TestDisplay& display) {
  // The result text is written for played games alone; for others the field keeps the blank it got
  // from the empty copy.
  if (football::isPlayed(t.raw(f.stare, r)))
    t.setStr(f.result, r,
             football::resultText(storedInt(t, f.scor1, r, kStoredGoals), storedInt(t, f.scor2, r, kStoredGoals),
                                  storedInt(t, f.scorp1, r, kStoredGoals), storedInt(t, f.scorp2, r, kStoredGoals)));
  const std::string code(text::trim(t.raw(f.codmeci, r)));
  t.setStr(f.datamecic, r, shownKickOff(t.date(f.datameci, r), t.raw(f.orameci, r), display.vptimezone));
  t.setStr(f.codsteag, r, codes::countryOf(code));
  // A code too short to hold a country gives -1, which the range test below rejects, leaving the
  // league name empty.
  const int country = code.size() >= 2 ? codes::value(code.substr(0, 2)) : -1;
  if (country >= 1 && country <= codes::kCountryCount) {
    const LeagueNameTables& names = leagueNameTables();
    const auto& grid = countryNStyle(display.vpleaguestype) ? names.vpleagues1 : names.vpleagues;
    // Cut to the field's width by fit before it is stored.
    t.setStr(f.league, r, t.fit(f.league, names.name(grid, country, codes::divisionOf(code))));
  }
}

}  // namespace

TestRunResult AlertTester::run(const AlertRecord& alert, const TestRunOptions& options, Progress& progress) {
  // A refused scope leaves the last run's table as it was.
  const LeagueScope scope(alert.leagues, alert.name);
  Table& test = store_.at(slot::earlyalertsgrd);
  test.zap();
  const Table& meciuri = store_.at(zelkor::slot::meciuri);
  // Rebuilding the date lists means reading the whole match table, so it is done when that table
  // has changed since the last run and skipped otherwise.
  if (!dated_->records.current(meciuri))
    dated_->records.update(meciuri, meciuri.field("codmeci"), meciuri.field("sezonul"), meciuri.field("datameci"));

  // Rows are filled, decorated and sorted in a separate table, and the test table receives them in
  // one step in their final order.
  Table work = test.emptyCopy(std::string(tbl::earlyalertsgrd));
  work.appendRecords(meciuri, candidates(dated_->records, options.period, scope));
  const TestFields f(work);
  work.forEach([&](int r) { prepareRow(work, f, r, options.display); });
  work.reorder(work.sortedRows({{f.datameci}, {f.orameci}}));
  test.replaceContent(std::move(work));

  TestRunResult result;
  result.rows = test.count();
  // Called before any condition is judged, so the grid can show the games while the slow part
  // runs. The result columns still hold nothing at this point.
  if (options.show) options.show(test);

  std::vector<int> enabled;
  for (int k = 0; k < kAlertCodes; ++k)
    if (codeEnabled(alert.codes[size_t(k)])) enabled.push_back(k);
  // The evaluator outlives the run, so a bad venue noted by an earlier alert would otherwise be
  // reported for this one.
  evaluator_->clearBadVenue();
  {
    // One step for the shown table and one per row: 20 rows give 21 steps. With no rows the count
    // is 2.
    ProgressRun run(progress, std::max(result.rows, 1) + 1);
    progress.step(1);
    const TestFields g(test);
    for (int r = 1; r <= test.recordCount(); ++r) {
      // Asked between rows, so a stop leaves a row either fully judged or untouched, never with
      // part of its conditions.
      if (!progress.keepGoing()) {
        result.stopped = true;
        break;
      }
      const std::string code(text::trim(test.raw(g.codmeci, r)));
      const std::string season(test.raw(g.sezonul, r));
      // The evaluator looks at games strictly before this day, so a game in the period is judged
      // as things stood then and its own score plays no part.
      const Date day = test.date(g.datameci, r);
      int home = 0, away = 0;
      for (int k : enabled) {
        // Both sides' conditions go to the same evaluator; the code index decides which team's
        // history is read.
        const Field team = awayCode(k) ? g.codechipa2 : g.codechipa1;
        const ConditionResult c =
            evaluator_->evaluate(conditionOfCode(k), alert.codes[size_t(k)], code, test.raw(team, r), season, day);
        test.setNum(g.results[size_t(k)], r, stored(c));
        // Not met and not enough data are stored apart but count alike here: neither adds to the
        // met totals.
        if (c == ConditionResult::Met) ++(awayCode(k) ? away : home);
      }
      test.setNum(g.notruehome, r, home);
      test.setNum(g.notrueaway, r, away);
      test.setNum(g.notrue, r, home + away);
      ++result.evaluated;
      // Step 1 was the shown table, so row r ends on step r + 1 and the last row reaches the run's
      // full length.
      progress.step(r + 1);
    }
  }
  result.badVenue = evaluator_->badVenueSeen();
  return result;
}

void sortAlertTest(Table& test, TestSort order) {
  auto f = [&](const char* name) { return test.field(name); };
  std::vector<SortKey> keys;
  switch (order) {
    case TestSort::Date: keys = {{f("datameci")}, {f("orameci")}}; break;
    case TestSort::League: keys = {{f("codmeci")}}; break;
    case TestSort::AllConditions:
      // `true` makes a key descending. The total leads, and the home count splits rows with equal
      // totals: 5 with 3 home stands before 5 with 2 home.
      keys = {{f("notrue"), true}, {f("notruehome"), true}, {f("notrueaway"), true}};
      break;
    case TestSort::HomeConditions: keys = {{f("notruehome"), true}, {f("notrueaway"), true}}; break;
    case TestSort::AwayConditions: keys = {{f("notrueaway"), true}, {f("notruehome"), true}}; break;
    case TestSort::HomeName: keys = {{f("txtechipa1")}}; break;
    case TestSort::AwayName: keys = {{f("txtechipa2")}}; break;
  }
  test.reorder(test.sortedRows(keys));
}

void prepareAlertExport(Table& test, const Table& campionate) {
  const Field cod = campionate.field("cod"), tara = campionate.field("tara");
  const Field codsteag = test.field("codsteag"), country = test.field("country");
  const Field scor1 = test.field("scor1"), scor2 = test.field("scor2");
  const Field scorp1 = test.field("scorp1"), scorp2 = test.field("scorp2");
  const Field totalft = test.field("totalft"), totalht = test.field("totalht");
  test.forEach([&](int r) {
    const std::string flag(text::trim(test.raw(codsteag, r)));
    std::string name;
    // Every code starts with an empty text, so without this test a row without a flag would get
    // the country of the first league.
    if (!flag.empty()) {
      const int at = campionate.locate([&](int c) { return text::trim(campionate.raw(cod, c)).starts_with(flag); });
      if (at > 0) name = text::trim(campionate.str(tara, at));
    }
    test.setStr(country, r, test.fit(country, name));
    test.setNum(totalft, r, test.num(scor1, r) + test.num(scor2, r));
    test.setNum(totalht, r, test.num(scorp1, r) + test.num(scorp2, r));
  });
}

std::span<const std::string_view> alertExportFields() {
  // Static, because the returned span points into it. `country`, `totalft` and `totalht` hold
  // values once prepareAlertExport has run on the table.
  static constexpr std::array<std::string_view, 46> kFields = {
      "league", "datamecic", "etapa",  "txtechipa1", "whh",    "dhh",    "lhh",        "ohh",        "uhh",
      "shh",    "chh",       "ghh",    "nhh",        "txtechipa2", "wah", "dah",        "lah",        "oah",
      "uah",    "sah",       "cah",    "gah",        "nah",    "cotaa",  "cotae",      "cotad",      "cotao0",
      "cotau0", "cotao1",    "cotau1", "cotao",      "cotau",  "cotao3", "cotau3",     "cotao4",     "cotau4",
      "gg",     "ng",        "result", "codechipa1", "codechipa2", "country", "datameci", "orameci", "totalft",
      "totalht"};
  return kFields;
}

}  // namespace zelkor::alerts

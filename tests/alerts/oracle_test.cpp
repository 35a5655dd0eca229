// The evaluator against the literal steps (support/alertreference.h), over
// 30 days of the small generated folder with its cups and calendar-year
// leagues, after a few faults are written into its matches: minutes with
// two goals, goal strings that disagree with the score, second games of a
// team on one day. Every condition of generated alerts, both sides, both
// source rules and two releases (the calendar-year season the same as the
// other one, and one behind it): every result equal.

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "alerts/condition.h"
#include "alerts/evaluation.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "support/alertreference.h"
#include "support/demotemplate.h"
#include "support/testcontext.h"

namespace zelkor::alerts {
namespace {

// Faults of the kinds the data hold, at seeded places of the played games.
void writeFaults(Table& m, std::mt19937& rng) {
  const MatchFields f(m);
  std::vector<int> played;
  m.forEach([&](int r) {
    if (m.str(f.stare, r) == "J") played.push_back(r);
  });
  auto any = [&] { return played[rng() % played.size()]; };
  for (int i = 0; i < 60; ++i) {  // two goals in one minute, the string still adding up
    const int r = any();
    const int goals = int(m.num(f.scor1, r));
    if (goals < 2) continue;
    std::string s(90, '0');
    s[size_t(rng() % 90)] = 'D';
    for (int g = 2; g < goals; ++g) {
      size_t k = rng() % 90;
      while (s[k] != '0') k = (k + 1) % 90;
      s[k] = '1';
    }
    m.setStr(f.mgolh, r, s);
  }
  for (int i = 0; i < 40; ++i) {  // a string that disagrees with the score
    const int r = any();
    std::string s = m.str(f.mgola, r);
    s.resize(90, '0');
    s[size_t(rng() % 90)] = s[0] == '1' ? '0' : '1';
    m.setStr(f.mgola, r, s);
  }
  const Table before = m.clone("before");
  for (int i = 0; i < 80; ++i) {  // a second game of the same teams on the same day
    const int r = any();
    const int copy = m.appendRecord(before, r);
    std::string code = m.str(f.codmeci, r);
    code[9] = char('A' + i % 26);
    m.setStr(f.codmeci, copy, code);
    m.setNum(f.scor1, copy, m.num(f.scor2, r));
    m.setNum(f.scor2, copy, m.num(f.scor1, r));
    m.setStr(f.mgolh, copy, m.str(f.mgola, r));
    m.setStr(f.mgola, copy, m.str(f.mgolh, r));
  }
}

// A code such as an alert may hold: mostly what the pages write, at times
// a digit outside the lists, a window or range the wrong way round, a
// venue outside 1-3, last games 0, a character that is no digit.
std::string generatedCode(std::mt19937& rng) {
  auto pick = [&](int n) { return int(rng() % unsigned(n)); };
  AlertCondition c;
  c.enabled = true;
  c.variant = pick(8) == 0 ? pick(10) : 1 + pick(9);
  c.venue = pick(20) == 0 ? pick(10) : 1 + pick(3);
  if (pick(3) > 0) {
    c.minuteFrom = 1;
    c.minuteTo = 90;
  } else {
    c.minuteFrom = pick(96);
    c.minuteTo = pick(96);
  }
  c.valueFrom = pick(101);
  c.valueTo = pick(4) == 0 ? pick(101) : c.valueFrom + pick(101 - c.valueFrom);
  c.countMode = pick(10) == 0 ? pick(10) : 1 + pick(2);
  c.lastGames = pick(4) == 0 ? 50 : pick(30) == 0 ? 0 : 1 + pick(20);
  std::string code = *c.code();
  if (pick(15) == 0) code[size_t(1 + pick(15))] = " x-"[pick(3)];
  return code;
}

std::map<std::string, std::vector<int>> gamesByTeam(const Table& t) {
  const MatchFields f(t);
  std::map<std::string, std::vector<int>> out;
  t.forEach([&](int r) {
    const std::string h = t.str(f.codechipa1, r), a = t.str(f.codechipa2, r);
    out[h].push_back(r);
    if (a != h) out[a].push_back(r);
  });
  return out;
}

TEST(AlertEvaluationOracle, EveryResultEqual) {
  zelkor::testing::TestContext tc("zk-alerts-oracle", zelkor::testing::FixedClock(Date::fromYmd(2025, 3, 1)));
  Context& ctx = tc.open();
  registerCoreLayouts(ctx.layouts());
  std::mt19937 rng(20250301);
  Table matches = zelkor::testing::smallDemoMatches();
  writeFaults(matches, rng);
  const MatchFields f(matches);
  const Date first = Date::fromYmd(2025, 2, 1), last = Date::fromYmd(2025, 3, 2);
  const std::vector<int> judged = matches.select([&](int r) {
    const Date d = matches.date(f.datameci, r);
    return d >= first && d <= last;
  });
  ASSERT_GT(judged.size(), 100u);

  int compared = 0, met = 0, notMet = 0, noData = 0;
  for (const Release& release : {Release::of(25, 25, 1), Release::of(25, 24, 1)}) {
    TableStore& store = ctx.tables();
    const Table& all = store.put(zelkor::slot::meciuri, matches.clone("meciuri"));
    const Table& crt =
        store.put(zelkor::slot::meciuricrt, all.copyRows("meciuricrt", matches::currentSeasonRows(all, release)));
    const auto allGames = gamesByTeam(all), crtGames = gamesByTeam(crt);
    for (const SourceRule rule : {SourceRule::BySeason, SourceRule::CurrentSeasonCopy}) {
      AlertEvaluator evaluator(store, release, rule);
      for (int r : judged) {
        const std::string game = all.str(f.codmeci, r), season = all.str(f.sezonul, r);
        const Date day = all.date(f.datameci, r);
        for (int k = 0; k < kAlertCodes; ++k) {
          const std::string team = all.str(awayCode(k) ? f.codechipa2 : f.codechipa1, r);
          const std::string code = generatedCode(rng);
          static const std::vector<int> none;
          auto of = [&](const std::map<std::string, std::vector<int>>& m) -> const std::vector<int>& {
            auto it = m.find(team);
            return it == m.end() ? none : it->second;
          };
          const zelkor::testing::AlertTables tables{&crt, &all, of(crtGames), of(allGames)};
          const int expected = zelkor::testing::literalAlertCondition(
              tables, release, rule == SourceRule::CurrentSeasonCopy, conditionOfCode(k), code, game, team, season, day);
          const int got = stored(evaluator.evaluate(conditionOfCode(k), code, game, team, season, day));
          ASSERT_EQ(got, expected) << "code " << code << " condition " << conditionOfCode(k) << " team " << team
                                   << " game " << game << " season " << season << " day " << day.toIso();
          ++compared;
          met += expected == 1;
          notMet += expected == 2;
          noData += expected == 3;
        }
      }
    }
  }
  // Every kind of result came up.
  EXPECT_GT(met, compared / 50);
  EXPECT_GT(notMet, compared / 50);
  EXPECT_GT(noData, compared / 50);
}

}  // namespace
}  // namespace zelkor::alerts

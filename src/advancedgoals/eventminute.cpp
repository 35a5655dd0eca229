#include "advancedgoals/eventminute.h"

#include <algorithm>
#include <deque>

#include "advancedgoals/gamerules.h"
#include "advancedgoals/rules.h"
#include "advancedgoals/tallies.h"
#include "football/goalminutes.h"
#include "football/instate.h"

namespace zelkor::advancedgoals {

namespace {

using football::InPlayItem;
using football::InPlayTest;

int goalsAt(std::string_view s, int m) {
  if (m < 1 || size_t(m) > s.size()) return 0;
  const char c = s[size_t(m - 1)];
  return c == '1' ? 1 : c == 'D' ? 2 : 0;
}

// The item's test at one minute, over h and a of s..m and the first
// scorer of s..m (0 none or both in one minute, 1 home, 2 away).
bool holdsAt(const InPlayItem& item, int h, int a, int first) {
  if (item.test == InPlayTest::HomeScoredFirst) return first == 1;
  if (item.test == InPlayTest::AwayScoredFirst) return first == 2;
  return football::scoreItemHolds(item, h, a);
}

}  // namespace

bool eventCanStart(int position) {
  const auto list = football::resultConditionList();
  if (position < 1 || position > int(list.size())) return false;
  const InPlayItem& item = list[size_t(position - 1)];
  if (item.separator) return false;
  switch (item.test) {
    case InPlayTest::RedCards:
    case InPlayTest::HomeSince:
    case InPlayTest::AwaySince:
    case InPlayTest::TotalSince:
    case InPlayTest::HomeSinceAtLeast:
    case InPlayTest::AwaySinceAtLeast:
    case InPlayTest::TotalSinceAtLeast: return false;
    default: return true;
  }
}

int eventMinuteOf(int position, int s, int t, std::string_view mgolh, std::string_view mgola) {
  if (!eventCanStart(position) || s > t) return 0;
  const InPlayItem& item = football::resultConditionList()[size_t(position - 1)];
  int h = 0, a = 0, first = -1;  // -1: no goal yet
  for (int m = s; m <= t; ++m) {
    const int gh = goalsAt(mgolh, m), ga = goalsAt(mgola, m);
    if (first < 0 && (gh || ga)) first = gh && ga ? 0 : gh ? 1 : 2;
    h += gh;
    a += ga;
    // The state changes only at s and at a goal.
    if ((m == s || gh || ga) && holdsAt(item, h, a, first < 0 ? 0 : first)) return m;
  }
  return 0;
}

EventWindow eventWindowOf(int minevent, int x, std::string_view mgolh, std::string_view mgola) {
  EventWindow w;
  w.minevent = minevent;
  const int from = minevent + 1, to = std::min(minevent + x, 90);
  for (int m = from; m <= to; ++m) {
    const char ch = size_t(m) <= mgolh.size() ? mgolh[size_t(m - 1)] : ' ';
    const char ca = size_t(m) <= mgola.size() ? mgola[size_t(m - 1)] : ' ';
    w.mgolhe += ch;
    w.mgolae += ca;
    const int gh = goalsAt(mgolh, m), ga = goalsAt(mgola, m);
    w.scor1e += gh;
    w.scor2e += ga;
    w.sequencee.append(size_t(gh), '1');
    w.sequencee.append(size_t(ga), '2');
  }
  return w;
}

std::string eventMinute(Table& games, std::span<const std::string_view> mgolh, std::span<const std::string_view> mgola,
                        Table& market, const EventSearch& search) {
  const int n = games.recordCount();
  const bool known = eventCanStart(search.position);
  const Field fMinevent = games.field("minevent"), fS1 = games.field("scor1e"), fS2 = games.field("scor2e"),
              fH = games.field("mgolhe"), fA = games.field("mgolae"), fSeq = games.field("sequencee"),
              fResults = games.field("resultse");
  std::vector<int> rows(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) rows[size_t(i)] = i + 1;
  if (known && n > 0) {
    std::vector<double> minevent(static_cast<size_t>(n)), s1(static_cast<size_t>(n)), s2(static_cast<size_t>(n));
    const size_t wH = size_t(games.def(fH).width), wSeq = size_t(games.def(fSeq).width);
    std::string hBytes, aBytes, seqBytes;
    hBytes.reserve(size_t(n) * wH);
    aBytes.reserve(size_t(n) * wH);
    seqBytes.reserve(size_t(n) * wSeq);
    auto push = [](std::string& bytes, const std::string& s, size_t width) {
      const size_t k = std::min(s.size(), width);
      bytes.append(s, 0, k);
      bytes.append(width - k, ' ');
    };
    for (int i = 0; i < n; ++i) {
      const std::string_view h = mgolh[size_t(i)], a = mgola[size_t(i)];
      const int e = eventMinuteOf(search.position, search.s, search.t, h, a);
      const EventWindow w = eventWindowOf(e, search.x, h, a);
      minevent[size_t(i)] = e;
      s1[size_t(i)] = w.scor1e;
      s2[size_t(i)] = w.scor2e;
      push(hBytes, w.mgolhe, wH);
      push(aBytes, w.mgolae, wH);
      push(seqBytes, w.sequencee, wSeq);
    }
    games.setNums(fMinevent, rows, minevent);
    games.setNums(fS1, rows, s1);
    games.setNums(fS2, rows, s2);
    games.setTexts(fH, rows, hBytes);
    games.setTexts(fA, rows, aBytes);
    games.setTexts(fSeq, rows, seqBytes);
  }

  // The full-time rows in table order, each judged on every game.
  const Field fShowhtft = market.field("showhtft"), fFiltrue = market.field("filtrue"), fWon = market.field("won"),
              fWonpr = market.field("wonpr"), fOdds = market.field("odds");
  std::vector<int> ft;
  market.forEach([&](int r) {
    if (int(market.num(fShowhtft, r)) == 1) ft.push_back(r);
  });
  std::deque<GameRule> rules;
  GameRuleCounter counter;
  counter.attach(games);
  const size_t flagged = std::min(ft.size(), size_t(kResultseRows));
  const size_t wRes = size_t(games.def(fResults).width);
  std::string flags(size_t(n) * wRes, ' ');
  for (int i = 0; i < n; ++i) std::fill_n(flags.begin() + std::ptrdiff_t(size_t(i) * wRes), std::min(wRes, size_t(kResultseRows)), '0');
  for (size_t k = 0; k < ft.size(); ++k) {
    const int r = ft[k];
    int won = 0;
    if (known) {
      rules.push_back(compileGameRule(market.raw(fFiltrue, r), RuleForm::Event));
      const GameRule& rule = rules.back();
      if (!rule.selectsNone()) {
        const GameRuleCounter::Verdicts v = counter.verdicts(rule);
        for (int g = 0; g < v.index->groups(); ++g)
          if ((*v.pass)[size_t(g)]) won += v.index->size[size_t(g)];
        if (k < flagged && k < wRes)
          for (int i = 0; i < n; ++i)
            if ((*v.pass)[v.index->id[size_t(i)]]) flags[size_t(i) * wRes + k] = '1';
      }
    }
    const double p = n > 0 ? 100.0 * won / n : 0.0;
    market.setNum(fWon, r, won);
    market.setNum(fWonpr, r, p);
    market.setNum(fOdds, r, fairOdds(p));
  }
  if (n > 0) games.setTexts(fResults, rows, flags);
  if (known) return {};
  return "The condition of row c" + std::to_string(search.condition) + " cannot start the next " +
         std::to_string(search.x) + " minutes.";
}

}  // namespace zelkor::advancedgoals

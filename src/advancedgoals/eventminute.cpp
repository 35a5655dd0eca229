/*
 * Finds for each game the first minute at which a condition item holds, cuts the goal strings to
 * the minutes after it, and counts how many games pass each full-time rule over that window.
 * eventMinute first fills buffers game by game through eventMinuteOf and writeWindow and stores
 * them as whole columns. It then compiles the market rows' rules and lets one GameRuleCounter
 * judge them. The columns have to be stored first, because the rules read the window from the
 * fields of `games`.
 */
#include "advancedgoals/eventminute.h"

#include <algorithm>
#include <deque>

#include "advancedgoals/gamerules.h"
#include "advancedgoals/rules.h"
#include "advancedgoals/tallies.h"
#include "data/storednumber.h"
#include "football/goalminutes.h"
#include "football/instate.h"

namespace zelkor::advancedgoals {

namespace {

using football::InPlayItem;
using football::InPlayTest;

// Minutes count from 1, so minute m is character m - 1. A minute outside the string, or any
// character but '1' and 'D', is no goal, which lets callers run past the end of a short string.
int goalsAt(std::string_view s, int m) {
  if (m < 1 || size_t(m) > s.size()) return 0;
  const char c = s[size_t(m - 1)];
  return c == '1' ? 1 : c == 'D' ? 2 : 0;
}

// The item's test at one minute, over h and a of s..m and the first
// scorer of s..m (0 none or both in one minute, 1 home, 2 away).
bool holdsAt(const InPlayItem& item, int h, int a, int first) {
  // The totals can't tell who scored first: 1-1 is reached from either side, so these two items
  // use `first` alone.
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
  // -1 is kept apart from 0 so that a first minute with goals on both sides is final: a home goal
  // later must not turn it into 1.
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

namespace {

// The window of event minute e into buffers of the fields' widths: its
// characters (blank beyond a string's end), its goals and its order; the
// length of the order written.
size_t writeWindow(int e, int x, std::string_view h, std::string_view a, char* wh, char* wa, size_t width, char* ws,
                   size_t seqWidth, int& gh, int& ga) {
  // With e = 85 and x = 10 this is minutes 86 to 90; with e = 90 it starts at 91 and the loop does
  // not run.
  const int from = e + 1, to = std::min(e + x, 90);
  gh = ga = 0;
  size_t q = 0;
  for (int m = from; m <= to; ++m) {
    const size_t j = size_t(m - from);
    // The width limits only the characters; goals beyond it still enter the totals and the order.
    if (j < width) {
      wh[j] = size_t(m) <= h.size() ? h[size_t(m - 1)] : ' ';
      wa[j] = size_t(m) <= a.size() ? a[size_t(m - 1)] : ' ';
    }
    const int gx = goalsAt(h, m), gy = goalsAt(a, m);
    gh += gx;
    ga += gy;
    // 'D' for home and '1' for away in one minute give "112".
    for (int k = 0; k < gx && q < seqWidth; ++k) ws[q++] = '1';
    for (int k = 0; k < gy && q < seqWidth; ++k) ws[q++] = '2';
  }
  return q;
}

}  // namespace

EventWindow eventWindowOf(int minevent, int x, std::string_view mgolh, std::string_view mgola) {
  EventWindow w;
  w.minevent = minevent;
  // The same cut as in writeWindow: 85 and 10 give 5 characters, 90 gives 0, and a negative length
  // is raised to 0 before it becomes a size.
  const size_t width = size_t(std::max(0, std::min(minevent + x, 90) - minevent));
  w.mgolhe.assign(width, ' ');
  w.mgolae.assign(width, ' ');
  w.sequencee.assign(180, ' ');
  const size_t q = writeWindow(minevent, x, mgolh, mgola, w.mgolhe.data(), w.mgolae.data(), width, w.sequencee.data(),
                               w.sequencee.size(), w.scor1e, w.scor2e);
  w.sequencee.resize(q);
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
    // One flat buffer per field, with game i at offset i times the width. `wH` is the width of
    // `mgolhe` and serves `mgolae` as well, so the two fields must be equally wide.
    hBytes.assign(size_t(n) * wH, ' ');
    aBytes.assign(size_t(n) * wH, ' ');
    seqBytes.assign(size_t(n) * wSeq, ' ');
    for (int i = 0; i < n; ++i) {
      const std::string_view h = mgolh[size_t(i)], a = mgola[size_t(i)];
      const int e = eventMinuteOf(search.position, search.s, search.t, h, a);
      int gh = 0, ga = 0;
      writeWindow(e, search.x, h, a, hBytes.data() + size_t(i) * wH, aBytes.data() + size_t(i) * wH, wH,
                  seqBytes.data() + size_t(i) * wSeq, wSeq, gh, ga);
      minevent[size_t(i)] = e;
      s1[size_t(i)] = gh;
      s2[size_t(i)] = ga;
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
    if (storedInt(market, fShowhtft, r) == 1) ft.push_back(r);
  });
  std::deque<GameRule> rules;
  GameRuleCounter counter;
  counter.attach(games);
  const size_t wRes = size_t(games.def(fResults).width);
  const size_t flagged = std::min({ft.size(), size_t(kResultseRows), wRes});
  // The verdicts of the flagged rows, read game by game below.
  struct Flag {
    size_t at;
    const std::vector<uint32_t>* id;
    const std::vector<uint8_t>* pass;
  };
  // These point into the counter's entries, so no field of `games` that a rule reads may be
  // written before the flags are built; `resultse` itself is stored last.
  std::vector<Flag> flagRows;
  for (size_t k = 0; k < ft.size(); ++k) {
    const int r = ft[k];
    int won = 0;
    if (known) {
      rules.push_back(compileGameRule(market.raw(fFiltrue, r), RuleForm::Event));
      const GameRule& rule = rules.back();
      if (!rule.selectsNone()) {
        const GameRuleCounter::Verdicts v = counter.verdicts(rule);
        // A group's games have equal values in the fields the rule reads, so one verdict adds the
        // whole group.
        for (int g = 0; g < v.index->groups(); ++g)
          if ((*v.pass)[size_t(g)]) won += v.index->size[size_t(g)];
        if (k < flagged) flagRows.push_back({k, &v.index->id, v.pass});
      }
    }
    // 40 of 160 games give 25; without games the division is skipped and the rate is 0.
    const double p = n > 0 ? 100.0 * won / n : 0.0;
    market.setNum(fWon, r, won);
    market.setNum(fWonpr, r, p);
    market.setNum(fOdds, r, fairOdds(p));
  }
  std::string flags(static_cast<size_t>(n) * wRes, ' ');
  for (int i = 0; i < n; ++i) {
    char* at = flags.data() + size_t(i) * wRes;
    // Places without a flag row keep '0'; characters past kResultseRows stay blank.
    std::fill_n(at, std::min(wRes, size_t(kResultseRows)), '0');
    for (const Flag& f : flagRows)
      if ((*f.pass)[(*f.id)[size_t(i)]]) at[f.at] = '1';
  }
  if (n > 0) games.setTexts(fResults, rows, flags);
  if (known) return {};
  return "The condition of row c" + std::to_string(search.condition) + " cannot start the next " +
         std::to_string(search.x) + " minutes.";
}

}  // namespace zelkor::advancedgoals

/*
 * Finishes a run on tables the tallies have already filled. One long method works on the market
 * table in a fixed order: it searches event minutes, completes the goal counts, renames rows,
 * clears yields that no longer apply, then marks and filters, so later steps read what earlier
 * ones left. The rule figures follow, and the run's state is reset last because the steps before
 * still read it. Results for the window go back in one struct, while small helpers handle the
 * remembered texts and the row names.
 */
#include "advancedgoals/closeout.h"

#include <algorithm>
#include <cstdio>

#include "advancedgoals/customexpression.h"
#include "advancedgoals/engine.h"
#include "advancedgoals/eventminute.h"
#include "advancedgoals/marketcatalogue.h"
#include "advancedgoals/marketpanel.h"
#include "advancedgoals/tables.h"
#include "data/coretables.h"
#include "data/settings.h"
#include "data/storednumber.h"
#include "platform/text.h"

namespace zelkor::advancedgoals {

namespace {

constexpr size_t kSlot = 50;
constexpr std::string_view kDefaultCustom = "c1 AND c2 AND c3 AND c4 AND c5 AND c6";

}  // namespace

// The checks come before the list is touched, so a refusal leaves it as it was. A null reason is
// allowed. A text already in the list is added again and takes a second slot.
bool rememberCustomText(std::array<std::string, 5>& list, std::string_view text, std::string* reason) {
  std::string t(text::trim(text));
  if (t.empty()) t = kDefaultCustom;
  if (t.size() > kSlot) {
    if (reason) *reason = "The custom expression is longer than 50 characters and was not remembered.";
    return false;
  }
  if (auto fault = checkCustomExpression(t)) {
    if (reason) *reason = "The custom expression was not remembered: " + fault->text();
    return false;
  }
  // Turns a, b, c, d, e into e, a, b, c, d; the oldest text, now in front, is then overwritten.
  std::rotate(list.rbegin(), list.rbegin() + 1, list.rend());
  list[0] = t;
  return true;
}

std::string customTextsValue(const std::array<std::string, 5>& list) {
  std::string value;
  for (const std::string& s : list) {
    std::string t(text::trim(s));
    // Pads to the full slot, so text k, counted from 0, starts at offset 50 x k and an unused one
    // is fifty blanks.
    t.resize(kSlot, ' ');
    value += t;
  }
  return value;
}

// Only the two letters go, so "FT Draw" with "46-90" becomes "46-90 Draw". A name that does not
// start with "FT" comes back trimmed and otherwise unchanged.
std::string windowName(std::string_view market0, std::string_view window) {
  const std::string_view name = text::trim(market0);
  if (window.empty() || name.substr(0, 2) != "FT") return std::string(name);
  return std::string(window) + std::string(name.substr(2));
}

AgsCloseOut AgsEngine::closeOut(Context& ctx, AgsState& st, const AgsOptions& o, const AgsRunResult& run) {
  AgsCloseOut out;
  out.ran = true;
  TableStore& store = ctx.tables();
  Table& games = store.at(slot::goalspage3);
  Table& market = openMarketTable(ctx, slot::goalspage7, tbl::goalspage7);
  const Table& source = builder_.baseSet().table(store);
  const int n = games.recordCount();

  // The event search of a next-X-minutes run with a latest event, on the
  // whole strings.
  if (run.eventSearchPending && st.vpchkresultmax >= 1 && st.vpchkresultmax <= 6) {
    const ResultConditionOptions& c = o.results[size_t(st.vpchkresultmax - 1)];
    // These are views, not copies, kept in step with the game records: a game without a valid
    // source record leaves an empty view at its place instead of shifting the rest.
    std::vector<std::string_view> h(static_cast<size_t>(n)), a(static_cast<size_t>(n));
    const Field fRec = games.field("recsource");
    const Field sh = source.field("mgolh"), sa = source.field("mgola");
    for (int r = 1; r <= n; ++r) {
      const int src = storedInt(games, fRec, r);
      if (src < 1 || src > source.recordCount()) continue;
      h[size_t(r - 1)] = source.raw(sh, src);
      a[size_t(r - 1)] = source.raw(sa, src);
    }
    out.eventMessage = eventMinute(games, h, a, market,
                                   EventSearch{c.position, st.vpchkresultmax, c.start, c.end, o.windowTo});
    if (!out.eventMessage.empty()) ctx.prompter().tell(Icon::Information, "Info.", out.eventMessage);
  }

  // 1. The custom text remembered.
  if (o.combination == Combination::Custom) {
    std::string reason;
    if (rememberCustomText(st.vpcustomqueryavg, o.customText, &reason)) {
      // The list in the state has already changed by now; without a settings table it is just not
      // stored.
      if (store.find(zelkor::slot::settings)) ctx.settings().settingswrite("customqueryavg", customTextsValue(st.vpcustomqueryavg));
    } else {
      out.status = reason;
    }
  }

  // 2. The goal-count markets.
  if (o.calculation == CalculationType::Between) goalCountMarkets(market, games, n);

  // 4. The names, and the yields of figures that are not the whole match.
  const bool both90 = o.firstMinute == 90 && o.lastMinute == 90;
  std::string window;
  if (o.calculation == CalculationType::NextMinutes) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "X+%2d", o.windowTo);
    window = buf;
  } else if (!both90) {
    // A range from minute 10 to 35 is named from minute 1, giving 1-35; one that ends at 90 leaves
    // the window empty, so the names and yields stay those of the whole match.
    if (o.lastMinute < 90) window = intervalText(1, o.lastMinute);
  } else if (!(run.windowFrom == 1 && run.windowTo == 90)) {
    window = intervalText(run.windowFrom, run.windowTo);
  }
  {
    const Field fMarket = market.field("market"), fMarket0 = market.field("market0");
    const std::vector<int> all = market.rows();
    // Built from market0 instead of market, so a name replaced by an earlier run is not replaced a
    // second time.
    for (int r : all) market.setStr(fMarket, r, windowName(market.str(fMarket0, r), window));
    if (!window.empty()) {
      const std::vector<double> zero(all.size(), 0.0);
      market.setNums(market.field("yield"), all, zero);
      market.setNums(market.field("yield_h"), all, zero);
    }
  }

  // 3 and 12. The marks, each under its own box, from the figures as they
  // now stand (zeroed yields included).
  applyMarks(market, MarkKind::WonPr, o.wonprMark.on, o.wonprMark.low, o.wonprMark.high);
  applyMarks(market, MarkKind::Odds, o.oddsMark.on, o.oddsMark.low, o.oddsMark.high);
  applyMarks(market, MarkKind::Yield, o.yieldMark.on, o.yieldMark.low, o.yieldMark.high);

  // 5. The display filter; 6. the bands over every kept game.
  out.markets = marketView(market, st.vpshow, st.vpshowhtft);
  // The run stored the goals of 1..S-1 before the window (none in a
  // per-minute range).
  markets_.afterRun(&source, 1, both90 ? run.windowFrom - 1 : 0, {o.onlyMinutes, o.onlyFirst});
  out.bands = markets_.bands(games, o.bands);

  // 8. The rule figures.
  const Field fWonpr = market.field("wonpr");
  if (st.vpcalculatetype == mode::kNone) {
    const std::vector<int> all = market.rows();
    std::vector<double> values;
    for (int r : all) values.push_back(market.num(fWonpr, r));
    market.setNums(market.field("wonpr2"), all, values);
  } else if (st.vpcalculatetype == mode::kCurrentRule) {
    Table* rules = store.find(slot::agsexcluded);
    const int rec = st.vpagsexcludedrecord;
    if (rules && rec >= 1 && rec <= rules->recordCount()) {
      const Field fMarket0 = market.field("market0");
      const std::string check(text::trim(st.vpmarketcheck));
      // Compared by market0, since market may now carry the window. Without a match the new figure
      // is 0, so a marketinit of 52 gives a difference of -52.
      const int at = market.locate([&](int r) { return text::trim(market.raw(fMarket0, r)) == check; });
      const double now = at ? market.num(fWonpr, at) : 0.0;
      const double init = rules->num(rules->field("marketinit"), rec);
      rules->updateRecord(rec, [&](Table& t, int r) {
        t.setNum(t.field("marketnew"), r, now);
        t.setNum(t.field("marketdiff"), r, now - init);
      });
    }
  }

  // 9-11. The resets.
  st.vptxtselected.clear();
  // Must follow the rule figures, which read the mode and the rule's record.
  resetRule(st);
  st.vpagsexcludedrecord = 0;
  // Has to be read before the next line clears the selection.
  out.resetPlayedPrompt = st.vpselectplayed == 0;
  st.vpselectplayed = 0;
  st.vpgoalsdiff = 0;
  return out;
}

}  // namespace zelkor::advancedgoals

/*
 * Counts, over one side's game list, the games whose opening goal went the chosen way, sorts them
 * by how they went on, and formats the numbers for display. runFirstGoal drives this: it picks the
 * list of the side, has countFirstGoals fill the figures and hands them to firstGoalCaptions. The
 * slots of the tally carry the item numbers of the two text lists, which is what ties texts,
 * counting and captions together.
 */
#include "headtohead/firstgoal.h"

#include <optional>
#include <vector>

#include "data/numfmt.h"
#include "football/goalminutes.h"
#include "headtohead/gamelist.h"
#include "platform/text.h"

namespace zelkor::headtohead {

using football::Side;

const char* firstGoalItem(FirstGoal kind, int position) {
  static const char* const scored[kFirstGoalItems] = {
      "Please select",
      "Scored first",
      "Scored first then 2-0",
      "Scored first then 1-1",
      "Scored first then no goals",
      "Scored first then won",
      "Scored first then draw",
      "Scored first then lost",
      "Scored first then over 1.5 goals",
      "Scored first then over 2.5 goals",
      "Scored first then over 3.5 goals",
      "Scored first then over 4.5 goals",
      "Scored first then under 1.5 goals",
      "Scored first then under 2.5 goals",
      "Scored first then under 3.5 goals",
      "Scored first then under 4.5 goals",
  };
  static const char* const conceded[kFirstGoalItems] = {
      "Please select",
      "Conceded first",
      "Conceded first then 0-2",
      "Conceded first then 1-1",
      "Conceded first then no goals",
      "Conceded first then won",
      "Conceded first then draw",
      "Conceded first then lost",
      "Conceded first then over 1.5 goals",
      "Conceded first then over 2.5 goals",
      "Conceded first then over 3.5 goals",
      "Conceded first then over 4.5 goals",
      "Conceded first then under 1.5 goals",
      "Conceded first then under 2.5 goals",
      "Conceded first then under 3.5 goals",
      "Conceded first then under 4.5 goals",
  };
  // Positions start at 1 and the arrays at 0, so 3 reads index 2, "Scored first then 2-0"; a
  // position outside 1 to 16 gives an empty text.
  if (position < 1 || position > kFirstGoalItems) return "";
  return (kind == FirstGoal::Scored ? scored : conceded)[position - 1];
}

FirstGoalFigures countFirstGoals(const Table& list, Side side, const FirstGoalInput& in, Progress* progress) {
  FirstGoalFigures f;
  const std::vector<int> rows = list.rows();
  f.listed = int(rows.size());
  // Item 1 is the prompt and asks for no count. Leaving here keeps scanned false, which also
  // spares firstGoalCaptions a division by zero listed games.
  if (in.item == 1 || f.listed == 0) return f;
  f.scanned = true;
  const GameListFields g(list);
  // Which games take part: every game in the Total view (and the away
  // side's meetings in the History view), else those at the side's venue.
  const bool anyVenue = in.view == View::Total || (in.view == View::History && side == Side::Away);
  std::optional<ProgressRun> bar;
  if (progress) bar.emplace(*progress, f.listed);
  int position = 0;
  for (int rec : rows) {
    ++position;
    const std::string_view mgolh = list.raw(g.mgolh, rec), mgola = list.raw(g.mgola, rec);
    // Two goals are enough: the first decides whether the game counts, the second whether it went
    // to two for one side or to 1-1.
    football::GoalEvent order[2];
    const size_t events = football::openingGoals(mgolh, mgola, order, 2);
    if (events == 0) continue;
    if (!football::goalStringCheck(mgolh, mgola, list.num(g.scorft1, rec), list.num(g.scorft2, rec))) continue;
    const bool hosts = text::trim(list.raw(g.codechipa1, rec)) == in.team;
    const bool visits = !hosts && text::trim(list.raw(g.codechipa2, rec)) == in.team;
    if (!anyVenue && !(side == Side::Home ? hosts : visits)) continue;
    const Side own = hosts ? Side::Home : Side::Away;
    const bool ownFirst = order[0].side == own;
    if (ownFirst != (in.kind == FirstGoal::Scored)) continue;
    ++f.firstGoal;
    // Tally 5 is a first goal that stayed alone; a second goal by the same side is item 3, by the
    // other side item 4.
    if (events == 1) ++f.tally[5];
    else ++f.tally[order[1].side == order[0].side ? 3 : 4];
    // These are the goals of the list's minute window, whereas the check above used the full-time
    // goals.
    const double forGoals = list.num(own == Side::Home ? g.scor1 : g.scor2, rec);
    const double against = list.num(own == Side::Home ? g.scor2 : g.scor1, rec);
    ++f.tally[forGoals > against ? 6 : forGoals == against ? 7 : 8];
    const double total = forGoals + against;
    // Items 9 to 12 are over 1.5 to 4.5, items 13 to 16 under the same lines. A total of 3 adds to
    // 9 and 10, then to 15 and 16.
    for (int i = 0; i < 4; ++i) {
      const double line = 1.5 + i;
      if (total > line) ++f.tally[9 + i];
      else ++f.tally[13 + i];  // a total of 0 (a narrow minute window) is under every line
    }
    if (progress) progress->step(position);
  }
  return f;
}

FirstGoalCaptions clearedFirstGoalCaptions() { return {"  0", "  0", "  0%"}; }

FirstGoalCaptions firstGoalCaptions(const FirstGoalFigures& f, int item) {
  FirstGoalCaptions c;
  if (!f.scanned) return c;
  auto count = [](int n) { return numfmt::str(n, 3); };
  // Item 2 is measured against the whole list: 12 first goals in 20 games give 60.00%.
  if (item == 2) {
    c = {count(f.firstGoal), count(0), numfmt::str(100.0 * f.firstGoal / f.listed, 6, 2) + "%"};
  } else if (item >= 3 && item <= kFirstGoalItems && f.firstGoal > 0) {
    // The later items are a share of the first-goal games, so 3 of 12 give 25.00%; with no such
    // game the default captions stay.
    c = {count(f.firstGoal), count(f.tally[item]), numfmt::str(100.0 * f.tally[item] / f.firstGoal, 6, 2) + "%"};
  }
  return c;
}

FirstGoalCaptions runFirstGoal(Context& ctx, Side side, const FirstGoalInput& in) {
  if (in.view == View::History) ctx.prompter().tell(Icon::Information, "Info.", kHistoryWarning);
  const FirstGoalFigures f = countFirstGoals(ctx.tables().at(listSlot(side)), side, in, &ctx.progress());
  return firstGoalCaptions(f, in.item);
}

}  // namespace zelkor::headtohead

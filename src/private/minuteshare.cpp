/*
 * Rates listed games by how often each side's past games met a goal condition inside a window of
 * minutes. The period, scope and odds filters choose the games, which become consecutive rows; a
 * second pass counts each side's history, writes the shares and may remove rows that miss a
 * minimum. The history is either the match table by season or a second table limited to earlier
 * days. Row numbers tie the passes together, so the table is packed only at the end.
 */
#include "private/minuteshare.h"

#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/coretables.h"
#include "football/goalminutes.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/teamgames.h"
#include "platform/text.h"
#include "private/gamerow.h"
#include "private/periods.h"

namespace zelkor::privatescreens {

namespace {

// The match fields after the first 25, copied by name.
constexpr std::string_view kCopiedAfter[] = {"codmeci", "datameci", "orameci", "codechipa1", "codechipa2",
                                             "stare",   "scor1",    "scor2",   "scorp1",     "scorp2",
                                             "place1a", "place2d",  "mgolh",   "mgola"};

// A bound's hair: prices are stored to two or three decimals.
constexpr double kPriceEps = 1e-9;

// What one run reads of a history table: the fields once, the goal check
// and each window's goals of a record counted on first use.
class HistorySource {
 public:
  // The caches start at -1, meaning not yet worked out, with one slot per record; records count
  // from 1, so each access uses r - 1. The table is held by reference and must outlive this
  // object.
  HistorySource(const Table& t, int windows)
      : t_(t), code_(t.field("codmeci")), season_(t.field("sezonul")), state_(t.field("stare")),
        home_(t.field("codechipa1")), away_(t.field("codechipa2")), date_(t.field("datameci")),
        mgolh_(t.field("mgolh")), mgola_(t.field("mgola")), mgol_(t.field("mgol")),
        s1_(t.numberColumn(t.field("scor1"))), s2_(t.numberColumn(t.field("scor2"))),
        checked_(size_t(t.recordCount()), -1), goals_(size_t(windows), std::vector<int16_t>(size_t(t.recordCount()), -1)) {}

  const Table& table() const { return t_; }
  bool played(int r) const { return football::isPlayed(t_.raw(state_, r)); }
  std::string_view league(int r) const { return text::trim(t_.raw(code_, r)).substr(0, 4); }
  std::string_view season(int r) const { return text::trim(t_.raw(season_, r)); }
  std::string_view home(int r) const { return text::trim(t_.raw(home_, r)); }
  std::string_view away(int r) const { return text::trim(t_.raw(away_, r)); }
  Date day(int r) const { return t_.date(date_, r); }
  // The goal strings hold minute data and add up to the score.
  bool checked(int r) {
    // Holds -1 until asked, then 0 or 1, so a record met in the histories of both its teams has
    // its goal strings parsed once.
    int8_t& c = checked_[size_t(r - 1)];
    if (c < 0)
      c = football::hasMinuteData(text::trim(t_.raw(mgol_, r))) &&
          football::goalStringCheck(t_.raw(mgolh_, r), t_.raw(mgola_, r), s1_[r - 1], s2_[r - 1]);
    return c != 0;
  }
  // Both sides' goals in minutes a..b (none when b < a).
  int goals(int window, int r, int a, int b) {
    // The cache is keyed by window and record, not by a and b: a window number must keep the same
    // minutes for the life of the object, or the goals of the earlier range would be returned.
    int16_t& g = goals_[size_t(window)][size_t(r - 1)];
    if (g < 0)
      g = int16_t(b < a ? 0 : football::goalsInWindow(t_.raw(mgolh_, r), a, b) + football::goalsInWindow(t_.raw(mgola_, r), a, b));
    return g;
  }

 private:
  const Table& t_;
  Field code_, season_, state_, home_, away_, date_, mgolh_, mgola_, mgol_;
  NumberColumn s1_, s2_;
  std::vector<int8_t> checked_;
  std::vector<std::vector<int16_t>> goals_;
};

}  // namespace

// The first 25 columns are laid out one by one and the copied match fields follow, so a column
// inserted among the first shifts the positions of those after it.
Schema juvetSchema() {
  Schema s = {C("codsteag", 2),     screenfield::league(), C("datamecic", 14), matchField("etapa"),
              matchField("txtechipa1"), matchField("txtechipa2"), matchField("elohomeo"), matchField("eloawayo"),
              matchField("cotaa"),  matchField("cotae"), matchField("cotad"), matchField("cotao"),
              matchField("cotau"),  C("result", 9),      matchField("formah"), matchField("formaa"),
              N("formadif", 6),     N("elodiff", 7),     C("place1", 9),       C("place2", 9),
              matchField("sezonul"), screenfield::percent("percenth"), screenfield::percent("percenta"),
              screenfield::goalList("goalsh"), screenfield::goalList("goalsa")};
  for (std::string_view f : kCopiedAfter) s.push_back(matchField(f));
  return s;
}

// Under 2.5 goals in minutes 1 to 80, both sides' goals together: a game with two such goals
// counts as good, one with three does not. The home side needs a share of 75, the away side 70.
MinuteShareOptions MinuteShareOptions::screen() {
  MinuteShareOptions o;
  o.home = {true, GoalComparison::LessThan, 2.5, 1, 80, 75};
  o.away = {true, GoalComparison::LessThan, 2.5, 1, 80, 70};
  return o;
}

// Unlike the screen's settings, the window runs to minute 90, games that miss a minimum are
// removed, and the history is the games of the `current` table before each game's day.
MinuteShareOptions MinuteShareOptions::example() {
  MinuteShareOptions o;
  o.home = {true, GoalComparison::LessThan, 2.5, 1, 90, 75};
  o.away = {true, GoalComparison::LessThan, 2.5, 1, 90, 70};
  o.keepOnly = true;
  o.history = ShareHistory::CurrentCopyBefore;
  o.exampleRows = true;
  return o;
}

// `matches` supplies the games listed and, unless the history comes from the copy, their past
// games as well; `current` is read only in the copy mode. A run stopped by `poll` still settles
// its rows and packs the table.
MinuteShareRun minuteShare(football::MatchIndex& index, const Table& matches, const Table& current,
                           const Table& leagues, const MinuteShareOptions& options, CustomerRows& rows,
                           const RowPoll& poll) {
  MinuteShareRun run;
  const Field code = matches.field("codmeci"), home = matches.field("codechipa1"), away = matches.field("codechipa2"),
              datameci = matches.field("datameci"), orameci = matches.field("orameci"),
              place1 = matches.field("place1"), place1a = matches.field("place1a"), place2 = matches.field("place2"),
              place2d = matches.field("place2d"), mgolh = matches.field("mgolh"), mgola = matches.field("mgola");
  auto codeOf = [&](int r) { return text::trim(matches.raw(code, r)); };

  std::vector<int> games =
      periodGames(index, matches, {options.from, options.to}, options.scope, {.keepCups = true, .recordOrder = true});
  // An empty field name means that no odds filter was chosen, and all games of the period stay.
  if (const std::string_view f = football::oddsFilterField(options.oddsPosition); !f.empty()) {
    const NumberColumn price = matches.numberColumn(matches.field(f));
    std::erase_if(games, [&](int r) {
      // The hair on both bounds keeps prices that equal a bound: with a range of 1.50 to 2.00, a
      // price of 2.00 stays even if its stored value is off in the last binary digits.
      const double p = price[r - 1];
      // No price (0 or 1) is no match for any range.
      return p <= 1 + kPriceEps || p < options.oddsLow - kPriceEps || p > options.oddsHigh + kPriceEps;
    });
  }
  // Taken after the odds filter, so games it dropped are not counted as listed.
  run.listed = int(games.size());

  Table& t = rows.table();
  const Field datamecic = t.field("datamecic"), league = t.field("league"), rplace1 = t.field("place1"),
              rplace2 = t.field("place2"), percenth = t.field("percenth"), percenta = t.field("percenta"),
              goalsh = t.field("goalsh"), goalsa = t.field("goalsa");
  // Game i sits in row first + i. All later loops rely on this, so `games` must not be reordered
  // or shortened from here on, and no row may be renumbered before the final pack.
  const int first = rows.addMatches(matches, games);
  const GameRowWriter writer(matches, t);
  for (size_t i = 0; i < games.size(); ++i) {
    const int rec = games[i], r = first + int(i);
    writer.write(rows, r, rec);
    // A game without a kick-off time keeps whatever the row writer left in this cell.
    if (options.exampleRows)
      if (const std::string_view k = text::trim(matches.raw(orameci, rec)); !k.empty())
        rows.setText(datamecic, r, matches.date(datameci, rec).toDmyShort() + " " + std::string(k));
    if (options.exampleRows) {
      // Joins two places as text: "3" and "5" give "3(5)".
      auto bracketed = [&](Field total, Field own) {
        return std::string(text::trim(matches.raw(total, rec))) + "(" + std::string(text::trim(matches.raw(own, rec))) +
               ")";
      };
      rows.setText(rplace1, r, bracketed(place1, place1a));
      rows.setText(rplace2, r, bracketed(place2, place2d));
    }
  }

  const bool fromCopy = options.history == ShareHistory::CurrentCopyBefore;
  // Two windows, one for each side, numbered as in `rules`; each side's minutes stay fixed for the
  // run, as the goal cache requires.
  HistorySource source(fromCopy ? current : matches, 2);
  // The copy needs an index of its own, because record numbers found in `matches` mean nothing in
  // `current`.
  football::TeamIndex copyTeams;
  auto teamGames = [&](std::string_view team) {
    return fromCopy ? copyTeams.games(current, team) : index.teams().games(matches, team);
  };
  const SideRule* rules[2] = {&options.home, &options.away};
  std::unordered_map<std::string, ShareCount> memo;
  // One side's count: `side` 0 home, 1 away.
  auto sideCount = [&](int side, std::string_view leagueCode, std::string_view season, Date day,
                       std::string_view team) -> ShareCount {
    const bool own = options.venue == ShareVenue::OwnVenue;
    // The key holds what varies between calls; venue and rules are constant for the run. In season
    // mode the day is the same blank date for every game, so a team's games in one league and
    // season share a single count.
    std::string key = std::to_string(side) + std::string(leagueCode) + std::string(season) + day.toIso() +
                      std::string(team);
    if (auto it = memo.find(key); it != memo.end()) return it->second;
    const SideRule& rule = *rules[side];
    ShareCount c;
    for (int x : teamGames(team)) {
      if (!source.played(x) || source.league(x) != leagueCode) continue;
      // The copy mode takes games strictly before the day, of any season, so the rated game and
      // others of its day stay out. The season mode has no date limit and takes the whole season.
      if (fromCopy ? !(source.day(x) < day) : source.season(x) != season) continue;
      if (own && (side == 0 ? source.home(x) : source.away(x)) != team) continue;
      // A game whose goal strings fail the check is left out of both counts, so it neither raises
      // nor lowers the share.
      if (!source.checked(x)) continue;
      ++c.games;
      // Adds 1 for a good game and 0 otherwise: three good games of four counted make the share
      // 75, which just meets a minimum of 75.
      c.good += goodGame(source.goals(side, x, rule.first, rule.last), rule.comparison, rule.line);
    }
    memo.emplace(std::move(key), c);
    return c;
  };

  const LeagueNames names(leagues);
  for (size_t i = 0; i < games.size(); ++i) {
    // Asked before each game with its position from 1 and the total; a refusal leaves that game
    // unrated, so `run.rated` is the number of games finished.
    if (poll && !poll(int(i) + 1, int(games.size()))) {
      run.stopped = true;
      break;
    }
    const int rec = games[i], r = first + int(i);
    ++run.rated;
    const std::string_view c = codeOf(rec), leagueCode = c.substr(0, std::min<size_t>(4, c.size()));
    rows.setText(league, r, names.of(leagueCode));
    // Only one of season and day is filled, according to the history mode; the other stays blank
    // and is not looked at by the count.
    const std::string_view season = fromCopy ? std::string_view() : std::string_view(options.seasons.of(c));
    const Date day = fromCopy ? matches.date(datameci, rec) : Date();
    const std::string_view teams[2] = {text::trim(matches.raw(home, rec)), text::trim(matches.raw(away, rec))};
    const Field shares[2] = {percenth, percenta};
    bool pass = true;
    for (int side = 0; side < 2; ++side) {
      // A side switched off writes no share and cannot fail the game; with both off every game
      // passes.
      if (!rules[side]->on) continue;
      const double share = sideCount(side, leagueCode, season, day, teams[side]).share();
      rows.setNum(shares[side], r, share);
      // There is no early exit when the first side fails, so the second share is still written for
      // rows that are kept.
      pass = pass && share >= rules[side]->minimumShare;
    }
    // The row is only marked here; the rows after it must keep their numbers until the pack.
    if (!pass && options.keepOnly) t.remove(r);
  }
  std::vector<int> loopRows(games.size());
  std::iota(loopRows.begin(), loopRows.end(), first);
  // Rows the loop did not reach have no shares to judge. If a run of 10 games stops after 6, the
  // last 4 rows go when only passing games are wanted, and stay otherwise.
  settleUnreachedRows(t, loopRows, size_t(run.rated), options.keepOnly ? UnreachedRows::Drop : UnreachedRows::Keep);
  // Runs over all listed games, including removed and unreached rows, which is possible only while
  // first + i still holds.
  if (options.exampleRows)
    for (size_t i = 0; i < games.size(); ++i) {
      const int rec = games[i], r = first + int(i);
      rows.setText(goalsh, r, football::zeroPaddedGoalMinuteList(matches.raw(mgolh, rec)));
      rows.setText(goalsa, r, football::zeroPaddedGoalMinuteList(matches.raw(mgola, rec)));
    }
  // Packing closes the gaps of removed rows and renumbers the rest, so it has to follow the last
  // use of first + i.
  t.pack();
  return run;
}

// Runs on working rows made from `juvet` and puts the result into it afterwards, also when the run
// was stopped.
MinuteShareRun minuteShare(football::MatchIndex& index, const Table& matches, const Table& current,
                           const Table& leagues, const MinuteShareOptions& options, Table& juvet,
                           const RowPoll& poll) {
  CustomerRows rows(juvet);
  const MinuteShareRun run = minuteShare(index, matches, current, leagues, options, rows, poll);
  rows.putInto(juvet);
  return run;
}

// `newestFirst` turns the dates only; within one day the earlier kick-off comes first in both
// orders.
void sortJuvetByDate(Table& juvet, bool newestFirst) {
  juvet.sort({{juvet.field("datameci"), newestFirst}, {juvet.field("orameci"), false}});
}

}  // namespace zelkor::privatescreens

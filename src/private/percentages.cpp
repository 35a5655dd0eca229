/*
 * Builds the percentage table: one row per selected game, with shares counted from the season
 * games of its home and away teams. The selected games are first written as rows from their match
 * records, then a second pass adds league, history counts and percentages, so a stopped run still
 * holds rows it has not rated. Both passes address a row by the game's place in the list. Rows
 * failing the optional half-goal filter are marked for removal, and the table is packed once at
 * the end, because earlier packing would shift the row numbers.
 */
#include "private/percentages.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <unordered_map>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/storednumber.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/score.h"
#include "football/teamgames.h"
#include "platform/text.h"
#include "private/customertable.h"
#include "private/periods.h"
#include "private/exportskeleton.h"

namespace zelkor::privatescreens {

namespace {

constexpr std::array<std::string_view, 15> kCopied = {
    "codmeci", "datameci", "stare",  "codechipa1", "codechipa2", "txtechipa1", "txtechipa2", "scor1",
    "scor2",   "scorp1",   "scorp2", "place1",     "place2",     "place1a",    "place2d"};

// The twelve stored figures of a side, in the table's order (each name
// takes "h" or "a").
constexpr std::array<std::string_view, 12> kFigures = {"per00ht", "per00ft", "pero15", "pero25",
                                                       "pero35",  "perscored", "perrec", "perbtts",
                                                       "per1fh",  "per2fh",  "per1sh", "per2sh"};

// The pool keeps seasons whose code, as a number, is above this.
constexpr int kFirstPoolSeason = 18;
// The filters' bar on the two sides' shares summed.
constexpr double kFilterSum = 180;

// A side's history counted: games, the twelve figures' counts, then the
// games with a first-half and with a second-half goal.
struct SideCounts {
  int games = 0;
  // Same order as kFigures: index f here is the figure written to the fields named kFigures[f]
  // plus "h" or "a".
  std::array<int, 12> figures{};
  // These feed the half-goal filter and have no field in the table.
  int firstHalf = 0, secondHalf = 0;
};

double share(int count, int games) { return percentOf(count, games); }

}  // namespace

Schema kemroSchema() {
  Schema s;
  for (std::string_view f : kCopied) s.push_back(matchField(f));
  s.insert(s.end(), {C("codsteag", 2), C("datamecic", 8), C("result", 9), C("league", 51), N("gamesh", 4),
                     N("gamesa", 4)});
  // The side runs fastest, giving per00hth, per00hta, per00fth, per00fta and so on; percentages()
  // rebuilds these names to find the fields.
  for (std::string_view f : kFigures)
    for (const char* side : {"h", "a"}) s.push_back(N(std::string(f) + side, 10, 4));
  return s;
}

// `rows` must come in empty, since the rating pass takes game i to be row i + 1. `run.listed`
// counts the selected games, `run.rated` those the second pass reached before a stop, including
// games the filter then drops.
PercentagesRun percentages(football::MatchIndex& index, const Table& matches, const Table& leagues,
                           const PercentagesOptions& options, CustomerRows& rows, const RowPoll& poll) {
  PercentagesRun run;
  const Field code = matches.field("codmeci"), season = matches.field("sezonul"), state = matches.field("stare"),
              home = matches.field("codechipa1"), away = matches.field("codechipa2"),
              datameci = matches.field("datameci");
  // Record numbers start at 1 and these columns at 0, hence the `- 1` at every read.
  const NumberColumn s1 = matches.numberColumn(matches.field("scor1")),
                     s2 = matches.numberColumn(matches.field("scor2")),
                     p1 = matches.numberColumn(matches.field("scorp1")),
                     p2 = matches.numberColumn(matches.field("scorp2"));
  auto codeOf = [&](int r) { return text::trim(matches.raw(code, r)); };
  auto seasonOf = [&](int r) { return football::seasonNumber(matches.raw(season, r)); };
  auto played = [&](int r) { return football::isPlayed(matches.raw(state, r)); };
  // The history season of a game's country, as a number.
  const int ordinarySeason = football::seasonNumber(options.seasons.ordinary()),
            calendarSeason = football::seasonNumber(options.seasons.calendarYear());
  // The country decides which of the two configured seasons applies, so one run can mix leagues on
  // either calendar.
  auto historySeasonOf = [&](std::string_view c) {
    return codes::isCalendarYearLeague(c) ? calendarSeason : ordinarySeason;
  };

  std::vector<int> games;
  // The season choice takes games of any state, played or not, in record order; the period choice
  // asks for record order too.
  if (options.allCurrentSeason) {
    matches.forEach([&](int r) {
      const std::string_view c = codeOf(r), country = c.substr(0, std::min<size_t>(2, c.size()));
      if (country == "90" || country == "95" || !options.scope.keepsGame(c)) return;
      if (seasonOf(r) == historySeasonOf(c)) games.push_back(r);
    });
  } else {
    games = periodGames(index, matches, {options.from, options.to}, options.scope, {.recordOrder = true});
  }
  run.listed = int(games.size());

  Table& t = rows.table();
  const Field codsteag = t.field("codsteag"), datamecic = t.field("datamecic"), result = t.field("result"),
              league = t.field("league"), gamesh = t.field("gamesh"), gamesa = t.field("gamesa");
  std::array<std::array<Field, 12>, 2> figure;
  for (size_t i = 0; i < kFigures.size(); ++i) {
    figure[0][i] = t.field(std::string(kFigures[i]) + "h");
    figure[1][i] = t.field(std::string(kFigures[i]) + "a");
  }
  for (int rec : games) {
    const int r = rows.addMatch(matches, rec);
    rows.setText(codsteag, r, codeOf(rec).substr(0, 2));
    rows.setText(datamecic, r, matches.date(datameci, rec).toDmyShort());
    // An unplayed game keeps its result blank, so stored score fields are not shown as a real 0-0.
    if (played(rec))
      rows.setText(result, r,
                   football::resultText(wholeIn(s1[rec - 1], kStoredGoals), wholeIn(s2[rec - 1], kStoredGoals),
                                        wholeIn(p1[rec - 1], kStoredGoals), wholeIn(p2[rec - 1], kStoredGoals)));
  }

  const LeagueNames names(leagues);
  football::TeamIndex& teams = index.teams();
  std::unordered_map<std::string, SideCounts> memo;  // league code and team code
  // Counts a team's played games, home and away together, in one league and season. The date of
  // the game being rated plays no part, so the counts can be shared by all of the team's games in
  // that league.
  auto history = [&](std::string_view leagueCode, int historySeason, std::string_view team) -> const SideCounts& {
    std::string key = std::string(leagueCode) + std::string(team);
    if (auto it = memo.find(key); it != memo.end()) return it->second;
    SideCounts c;
    if (historySeason >= kFirstPoolSeason)
      for (int x : teams.games(matches, team)) {
        if (!played(x) || seasonOf(x) != historySeason || codeOf(x).substr(0, 4) != leagueCode) continue;
        const bool atHome = text::trim(matches.raw(home, x)) == team;
        const int h = wholeIn(s1[x - 1], kStoredGoals), a = wholeIn(s2[x - 1], kStoredGoals),
                  hh = wholeIn(p1[x - 1], kStoredGoals), ha = wholeIn(p2[x - 1], kStoredGoals);
        const int own = atHome ? h : a, other = atHome ? a : h;
        // A team away in a 3-1 game that stood 1-0 at half-time has own 1, other 3, total 4, first
        // 1 and second 3. It counts for over 1.5, 2.5 and 3.5, scored, conceded, both scored, and
        // second half over 1.5 and 2.5, but not for first half over 1.5.
        const int total = h + a, first = hh + ha, second = total - first;
        ++c.games;
        // Must stay in the order of kFigures; a swapped entry would silently land under another
        // figure's name.
        const bool counts[12] = {hh == 0 && ha == 0, h == 0 && a == 0, football::isOver(total, 1.5), football::isOver(total, 2.5),
                                 football::isOver(total, 3.5),          own > 0,          other > 0,  football::bothScored(h, a),
                                 football::isOver(first, 1.5), football::isOver(first, 2.5),
                                 football::isOver(second, 1.5), football::isOver(second, 2.5)};
        for (size_t i = 0; i < 12; ++i) c.figures[i] += counts[i];
        c.firstHalf += football::isOver(first, 0.5);
        c.secondHalf += football::isOver(second, 0.5);
      }
    // A team without matching games is stored too, with zero counts, so its games are not walked
    // again.
    return memo.emplace(std::move(key), c).first->second;
  };

  for (size_t i = 0; i < games.size(); ++i) {
    // Polled before the game is counted: a refusal at game 4 leaves `rated` at 3 and rows 4 onward
    // unrated.
    if (poll && !poll(int(i) + 1, int(games.size()))) {
      run.stopped = true;
      break;
    }
    const int rec = games[i], r = int(i) + 1;
    ++run.rated;
    const std::string_view c = codeOf(rec), leagueCode = c.substr(0, 4);
    rows.setText(league, r, names.of(leagueCode));
    const int s = historySeasonOf(c);
    const SideCounts sides[2] = {history(leagueCode, s, text::trim(matches.raw(home, rec))),
                                 history(leagueCode, s, text::trim(matches.raw(away, rec)))};
    rows.setNum(gamesh, r, sides[0].games);
    rows.setNum(gamesa, r, sides[1].games);
    for (size_t side = 0; side < 2; ++side)
      for (size_t f = 0; f < 12; ++f) rows.setNum(figure[side][f], r, share(sides[side].figures[f], sides[side].games));
    if (options.filter != HalfGoalFilter::None) {
      const bool first = options.filter == HalfGoalFilter::FirstHalf;
      double sum = 0;
      // The shares are added, not tested apart: 80 and 100 pass, as do 90 and 90, while 85 and 90
      // make 175 and the row goes.
      for (const SideCounts& sc : sides) sum += share(first ? sc.firstHalf : sc.secondHalf, sc.games);
      // Exactly 180 stays: two shares meant to sum to it may land a hair below.
      if (sum < kFilterSum - 1e-9) t.remove(r);
    }
  }
  // A filter keeps only the rows that pass it: the rows a stop left
  // unreached never met it, so they go with it; without one they stay.
  std::vector<int> loopRows(games.size());
  std::iota(loopRows.begin(), loopRows.end(), 1);
  // The first `rated` entries of loopRows are the rows already dealt with; the rest are kept or
  // dropped as a block.
  settleUnreachedRows(t, loopRows, size_t(run.rated),
                      options.filter == HalfGoalFilter::None ? UnreachedRows::Keep : UnreachedRows::Drop);
  t.pack();
  return run;
}

PercentagesRun percentages(football::MatchIndex& index, const Table& matches, const Table& leagues,
                           const PercentagesOptions& options, Table& kemro, const RowPoll& poll) {
  // Works on a separate row set and hands it to `kemro` at the end, after a stopped run as well.
  CustomerRows rows(kemro);
  const PercentagesRun run = percentages(index, matches, leagues, options, rows, poll);
  rows.putInto(kemro);
  return run;
}

}  // namespace zelkor::privatescreens

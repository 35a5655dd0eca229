/*
 * Narrows a list of match record numbers filter by filter, then tallies and stores what is left.
 * The match index proposes league seasons, two erase passes drop games by rank, scope, team and
 * state, and one loop tests the goal minutes. That loop fills the counts and the list of kept
 * records together, and rows are written only after it ends. Figures, labels and correct scores
 * are tied by position alone, so the order of `FirstGoalFigure`, `kLabels` and `kScores` must
 * change together.
 */
#include "private/firstgoal.h"

#include <cctype>
#include <string>
#include <vector>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "data/storednumber.h"
#include "football/goalminutes.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/score.h"
#include "football/teamgames.h"
#include "platform/text.h"
#include "private/exportskeleton.h"
#include "private/gamerow.h"
#include "private/progresscaptions.h"
#include "private/screencommon.h"

namespace zelkor::privatescreens {

namespace {

// The order here is the order of the leading fields in `quilpSchema`, which passes each name
// through `matchField`.
constexpr std::string_view kCopied[] = {"codmeci", "sezonul", "etapa",      "datameci",   "codechipa1", "codechipa2",
                                        "txtechipa1", "txtechipa2", "scor1", "scor2",     "scorp1",     "scorp2",
                                        "mgolh",   "mgola",   "elohomeo",   "eloawayo",   "formah",     "formaa",
                                        "place1",  "place2",  "cotaa",      "cotae",      "cotad",      "cotao",
                                        "cotau"};

// The season windows: the first two divisions of the countries "01" to
// "05" from season 5, every other league from 10; nothing from 20 on.
constexpr int kTopCountriesBelow = 6, kTopDivisionsBelow = 3;
// The season limits are inclusive, so season 19 is kept and 20 is not. The two limits above are
// exclusive: country 5 and division 2 are the last that pass as top.
constexpr int kTopFirstSeason = 5, kOtherFirstSeason = 10, kLastSeason = 19;
// A game without a goal of the side: the minute after every minute.
constexpr int kNoGoal = 100;
// The game caption is written every so many games, and for the last.
constexpr int kCaptionEvery = 256;

// Indexed by the value of `FirstGoalFigure`, so entry n must describe enumerator n. The size is
// fixed: an extra entry does not compile, but a missing one leaves an empty label at the end
// without any error.
constexpr FirstGoalLabel kLabels[kFirstGoalFigures] = {
    {"lblhome", "Home win: ", "Home win:  999 (100%)"},
    {"lbldraw", "Draw    : ", "Draw:  999 (100%)"},
    {"lblaway", "Away win: ", "Away win:  999 (100%)"},
    {"lblhomeht", "Home win: ", "Home win:  999 (100%)"},
    {"lbldrawht", "Draw    : ", "Draw:  999 (100%)"},
    {"lblawayht", "Away win: ", "Away win:  999 (100%)"},
    {"lblunder05", "0.5: ", "0.5 :  999 (100%)"},
    {"lblunder15", "1.5: ", "1.5 :  999 (100%)"},
    {"lblunder25", "2.5: ", "2.5 :  999 (100%)"},
    {"lblunder35", "3.5: ", "3.5 :  999 (100%)"},
    {"lblunder45", "4.5: ", "4.5 :  999 (100%)"},
    {"lblover05", "0.5: ", "0.5 :  999 (100%)"},
    {"lblover15", "1.5: ", "1.5 :  999 (100%)"},
    {"lblover25", "2.5: ", "2.5 :  999 (100%)"},
    {"lblover35", "3.5: ", "3.5 :  999 (100%)"},
    {"lblover45", "4.5: ", "4.5 :  999 (100%)"},
    {"lblunder15ht", "1.5 ht: ", "1.5 ht :  999 (100%)"},
    {"lblunder25ht", "2.5 ht: ", "2.5 ht :  999 (100%)"},
    {"lblover15ht", "1.5 ht: ", "1.5 ht :  999 (100%)"},
    {"lblover25ht", "2.5 ht: ", "2.5 ht :  999 (100%)"},
    {"lblcs10", "1-0: ", "1-0 :  999 (100%)"},
    {"lblcs20", "2-0: ", "2-0 :  999 (100%)"},
    {"lblcs21", "2-1: ", "2-1 :  999 (100%)"},
    {"lblcs30", "3-0: ", "3-0 :  999 (100%)"},
    {"lblcs31", "3-1: ", "3-1 :  999 (100%)"},
    {"lblcs32", "3-2: ", "3-2 :  999 (100%)"},
    {"lblcs01", "0-1: ", "0-1 :  999 (100%)"},
    {"lblcs02", "0-2: ", "0-2 :  999 (100%)"},
    {"lblcs12", "1-2: ", "1-2 :  999 (100%)"},
    {"lblcs03", "0-3: ", "0-3 :  999 (100%)"},
    {"lblcs13", "1-3: ", "1-3 :  999 (100%)"},
    {"lblcs23", "2-3: ", "2-3 :  999 (100%)"},
    {"lblcs00", "0-0: ", "0-0 :  999 (100%)"},
    {"lblcs11", "1-1: ", "1-1 :  999 (100%)"},
    {"lblcs22", "2-2: ", "2-2 :  999 (100%)"},
    {"lblcs33", "3-3: ", "3-3 :  999 (100%)"},
    {"lblcsoth", "Oth: ", "Oth. :  999 (100%)"},
    {"lblbtts", "BTTS: ", "BTTS :  999 (100%)"},
    {"lblnextH", "Home team: ", "Home team:  999 (100%)"},
    {"lblnextA", "Away team: ", "Away team :  999 (100%)"},
};

// The sixteen correct scores in the panel's order.
constexpr int kScores[16][2] = {{1, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {3, 2}, {0, 1}, {0, 2},
                                {1, 2}, {0, 3}, {1, 3}, {2, 3}, {0, 0}, {1, 1}, {2, 2}, {3, 3}};

// A place text as a number: its leading digits after blanks, 0 for none.
int placeValue(std::string_view s) {
  // Trimming first lets a right-aligned place such as " 12" read as 12. A text that starts with
  // anything but a digit, "-3" for example, gives 0.
  s = text::trim(s);
  int v = 0;
  for (char c : s) {
    // The cast matters because `isdigit` is undefined for a negative `char`, which a byte above
    // 127 can be.
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    v = v * 10 + (c - '0');
  }
  return v;
}

// The first minute from `from` of a side's goal, kNoGoal for none.
int firstMinute(std::string_view goals, int from = 1) {
  // `firstGoalMinute` answers 0 when there is no goal. Mapped to 100, a side without a goal
  // compares as later than one that scored, so plain `<` and `std::min` work; with 0 it would look
  // like the earliest.
  const int m = football::firstGoalMinute(goals, from);
  return m == 0 ? kNoGoal : m;
}

// Adds one game to every figure it satisfies, from the full-time score `h`-`a` and the half-time
// score `hh`-`ha`. The two next-goal figures and `total` are left to the caller, since they need
// the goal minutes and the kept list.
void countGame(FirstGoalFigures& f, int h, int a, int hh, int ha) {
  // The bool adds 1 or 0, so each test below can be written as one unconditional call.
  auto add = [&](FirstGoalFigure x, bool yes) { f.counts[size_t(x)] += yes; };
  using F = FirstGoalFigure;
  using football::Sign;
  const int total = h + a, half = hh + ha;
  const Sign full = football::resultSign(h, a), atHalf = football::resultSign(hh, ha);
  add(F::Home, full == Sign::Home);
  add(F::Draw, full == Sign::Draw);
  add(F::Away, full == Sign::Away);
  add(F::HomeHt, atHalf == Sign::Home);
  add(F::DrawHt, atHalf == Sign::Draw);
  add(F::AwayHt, atHalf == Sign::Away);
  // Relies on the five Under and the five Over enumerators being consecutive and ascending. A 2-1
  // game has total 3: it counts as over for 0.5, 1.5 and 2.5, and as under for 3.5 and 4.5.
  for (int k = 0; k < 5; ++k) {  // the lines 0.5 to 4.5
    add(FirstGoalFigure(int(F::Under05) + k), football::isUnder(total, k + 0.5));
    add(FirstGoalFigure(int(F::Over05) + k), football::isOver(total, k + 0.5));
  }
  add(F::Under15Ht, football::isUnder(half, 1.5));
  add(F::Under25Ht, football::isUnder(half, 2.5));
  add(F::Over15Ht, football::isOver(half, 1.5));
  add(F::Over25Ht, football::isOver(half, 2.5));
  bool listed = false;
  // `Cs10` + k works because the enumerators from `Cs10` to `Cs33` follow the order of `kScores`.
  // The pairs are distinct, so a game matches at most one; 4-1 matches none and goes to `CsOther`.
  for (int k = 0; k < 16; ++k)
    if (h == kScores[k][0] && a == kScores[k][1]) {
      add(FirstGoalFigure(int(F::Cs10) + k), true);
      listed = true;
    }
  add(F::CsOther, !listed);
  add(F::BothScore, football::bothScored(h, a));
}

}  // namespace

Schema quilpSchema() {
  Schema s;
  for (std::string_view f : kCopied) s.push_back(matchField(f));
  // `GameRowWriter` fills the first five of these and `firstGoalWindow` fills the league name, so
  // these names must stay in step with both.
  s.insert(s.end(), {C("codsteag", 2), C("datamecic", 8), N("elodiff", 7), N("formadif", 6), C("result", 9),
                     screenfield::league()});
  return s;
}

const FirstGoalLabel& firstGoalLabel(FirstGoalFigure f) { return kLabels[size_t(f)]; }

// With 3 home wins in 8 games the caption is "Home win:     3 (37.50%)".
std::string firstGoalCaption(FirstGoalFigure f, const FirstGoalFigures& figures) {
  const int c = figures.count(f);
  // A count too wide for five characters is written whole, not as "*****".
  const std::string count = c >= 100000 ? std::to_string(c) : numfmt::str(c, 5);
  return std::string(firstGoalLabel(f).text) + count + " (" + numfmt::str(figures.percent(f), 5, 2) + "%)";
}

std::string totalGamesCaption(int total) {
  return "Statistics: " + (total >= 100000 ? std::to_string(total) : numfmt::str(total, 5)) + " games.";
}

FirstGoalRun firstGoalWindow(football::MatchIndex& index, const Table& matches, const Table& leagues,
                             const FirstGoalOptions& options, CustomerRows& rows, const StatusSink& status) {
  // An empty `std::function` throws when called, and the sink is optional, so each caption goes
  // through this test.
  auto say = [&](std::string_view s) {
    if (status) status(std::string(s));
  };
  FirstGoalRun run;
  say(caption::kCreateDatabase);
  const Field code = matches.field("codmeci"), state = matches.field("stare"), home = matches.field("codechipa1"),
              away = matches.field("codechipa2"), place1 = matches.field("place1"), place2 = matches.field("place2"),
              mgolh = matches.field("mgolh"), mgola = matches.field("mgola");
  // These columns are indexed from 0 while records count from 1, hence `[r - 1]` wherever they are
  // read.
  const NumberColumn s1 = matches.numberColumn(matches.field("scor1")),
                     s2 = matches.numberColumn(matches.field("scor2")),
                     p1 = matches.numberColumn(matches.field("scorp1")),
                     p2 = matches.numberColumn(matches.field("scorp2"));
  // The index has to catch up with the table before `games()` is asked, or the record numbers
  // could belong to an older state.
  index.update(matches);
  std::vector<int> games = index.games().select([](int league, std::string_view season) {
    const int s = football::seasonNumber(season);
    // The league key holds the country in the hundreds and the division below: 502 is country 5,
    // division 2, and starts at season 5, while 503 fails the division test and starts at 10.
    const bool top = league / 100 < kTopCountriesBelow && league % 100 < kTopDivisionsBelow;
    return s >= (top ? kTopFirstSeason : kOtherFirstSeason) && s <= kLastSeason;
  });
  if (options.ranks)
    std::erase_if(games, [&](int r) {
      // An empty place counts as 0, so a lower limit of 1 also drops games without a stored place.
      const int h = placeValue(matches.raw(place1, r)), a = placeValue(matches.raw(place2, r));
      return h < options.homeRankFrom || h > options.homeRankTo || a < options.awayRankFrom || a > options.awayRankTo;
    });

  say(caption::kDeleteGames);
  std::erase_if(games, [&](int r) {
    const std::string_view c = text::trim(matches.raw(code, r));
    if (!options.scope.keepsGame(c)) return true;
    // The team may be on either side; the game goes only when both codes differ from it.
    if (!options.team.empty() && text::trim(matches.raw(home, r)) != options.team &&
        text::trim(matches.raw(away, r)) != options.team)
      return true;
    if (!football::isPlayed(matches.raw(state, r))) return true;
    const std::string_view country = c.substr(0, std::min<size_t>(2, c.size()));
    if (country == "90" || country == "95") return true;
    // The window is judged by the goal minutes but the figures by the stored score, so a game
    // where the two disagree would be counted inconsistently.
    return !football::goalStringCheck(matches.raw(mgolh, r), matches.raw(mgola, r), s1[r - 1], s2[r - 1]);
  });
  run.candidates = int(games.size());

  say(caption::kProcessing);
  std::vector<int> kept;
  FirstGoalFigures& f = run.figures;
  for (size_t i = 0; i < games.size(); ++i) {
    // For 300 games the captions read 1, 257 and 300.
    if (i % kCaptionEvery == 0 || i + 1 == games.size()) say(numberedGameCaption(int(i) + 1));
    const int r = games[i];
    const std::string_view gh = matches.raw(mgolh, r), ga = matches.raw(mgola, r);
    const int h1 = firstMinute(gh), a1 = firstMinute(ga);
    int first = kNoGoal;
    // On equal minutes both named sides qualify: with 12 and 12, `Home` and `Away` each take 12.
    // With 12 and 30, `Away` stays at 100 and the game is dropped.
    switch (options.scorer) {
      case FirstScorer::Either: first = std::min(h1, a1); break;
      case FirstScorer::Home: first = h1 <= a1 ? h1 : kNoGoal; break;
      case FirstScorer::Away: first = a1 <= h1 ? a1 : kNoGoal; break;
    }
    // The separate test for 100 keeps a goalless game out even when `options.last` is 100 or more.
    if (first == kNoGoal || first < options.first || first > options.last) continue;
    int from = first;
    if (options.scoreAt) {
      // The score minute replaces the first goal as the start for the next one, and may lie before
      // it. With a first goal at 10 and score minute 5, only 0-0 can match, and the goal at 10
      // then counts as the next.
      from = options.scoreMinute;
      if (football::goalsInWindow(gh, 1, from) != options.score1 || football::goalsInWindow(ga, 1, from) != options.score2)
        continue;
    }
    kept.push_back(r);
    // The search starts a minute after `from`; from the last minute on nothing remains to search.
    const int hn = from >= football::kMinutes ? kNoGoal : firstMinute(gh, from + 1),
              an = from >= football::kMinutes ? kNoGoal : firstMinute(ga, from + 1);
    // When both sides score next in the same minute, `hn < an` is false and the game counts for
    // the away side. Games without a further goal count for neither, so the two figures can add up
    // to less than the total.
    if (hn != kNoGoal || an != kNoGoal) ++f.counts[size_t(hn < an ? FirstGoalFigure::NextHome : FirstGoalFigure::NextAway)];
    countGame(f, wholeIn(s1[r - 1], kStoredGoals), wholeIn(s2[r - 1], kStoredGoals), wholeIn(p1[r - 1], kStoredGoals),
              wholeIn(p2[r - 1], kStoredGoals));
  }
  // The denominator of every percentage; while it is 0, `percent` returns 0.
  f.total = int(kept.size());

  const Field league = rows.table().field("league");
  // Kept game i lands in row `firstRow` + i, which the loop below depends on to pair rows with
  // match records.
  const int firstRow = rows.addMatches(matches, kept);
  const GameRowWriter writer(matches, rows.table());
  const LeagueNames names(leagues);
  for (size_t i = 0; i < kept.size(); ++i) {
    const int rec = kept[i], r = firstRow + int(i);
    writer.write(rows, r, rec);
    const std::string_view c = text::trim(matches.raw(code, rec));
    // The first four characters of the game code are its league code.
    rows.setText(league, r, names.of(c.substr(0, std::min<size_t>(4, c.size()))));
  }
  return run;
}

// Runs the filter into memory rows first and puts them into `quilp` at the end, so the table is
// replaced after the figures are complete.
FirstGoalRun firstGoalWindow(football::MatchIndex& index, const Table& matches, const Table& leagues,
                             const FirstGoalOptions& options, Table& quilp, const StatusSink& status) {
  CustomerRows rows(quilp);
  const FirstGoalRun run = firstGoalWindow(index, matches, leagues, options, rows, status);
  rows.putInto(quilp);
  return run;
}

std::vector<TeamChoice> firstGoalTeams(const Table& teams, std::string_view cod) {
  std::vector<TeamChoice> out;
  cod = text::trim(cod);
  // A code shorter than four characters names no league, and the list stays empty.
  if (cod.size() < 4) return out;
  const std::string_view country = cod.substr(0, 2);
  const char division = cod.back();
  // Position 19 of `sezoane`: the division the club played in season "19".
  constexpr size_t kSeasonPosition = 19;
  const Field codechipa = teams.field("codechipa"), nume = teams.field("nume"), sezoane = teams.field("sezoane");
  teams.forEach([&](int r) {
    const std::string_view c = text::trim(teams.raw(codechipa, r)), s = teams.raw(sezoane, r);
    // `sezoane` is read untrimmed because the position carries the season. The length test must
    // come before the index, as a short text has no character there.
    if (c.substr(0, 2) != country || s.size() < kSeasonPosition || s[kSeasonPosition - 1] != division) return;
    out.push_back({std::string(c), std::string(text::trim(teams.raw(nume, r)))});
  });
  return out;
}

}  // namespace zelkor::privatescreens

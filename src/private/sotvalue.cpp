/*
 * Prices the listed games from goals and shots on target of earlier games and compares the result
 * with the offered prices. sotValues() picks the games, fills the display fields of every row,
 * then takes them one by one: a sampler gathers sums of earlier games, storeFigures() turns these
 * into expected goals, and sotPrices(), sotValue() and sotMarker() give price, value and marker.
 * LiteralSamples and IndexedSamples apply the same sample conditions, one by passes over the pool,
 * the other through the match index and cached sums, so a changed condition belongs in both. Each
 * figure is rounded to its field when it is stored, and several later steps work with the rounded
 * number.
 */
#include "private/sotvalue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <string>

#include "data/catalogue.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "data/numfmt.h"
#include "data/storednumber.h"
#include "football/matchstate.h"
#include "football/poisson.h"
#include "football/score.h"
#include "platform/text.h"
#include "private/screencommon.h"

namespace zelkor::privatescreens {

namespace {

// ulbrotSchema() takes the definitions of these fields from the match table, so a copied value
// meets a field of the same kind.
constexpr std::array<std::string_view, 27> kCopied = {
    "codmeci",  "sezonul",  "datameci", "orameci", "etapa",   "txtechipa1", "txtechipa2", "codechipa1", "codechipa2",
    "stare",    "scor1",    "scor2",    "scorp1",  "scorp2",  "place1",     "place1a",    "place2",     "place2d",
    "elohomeo", "eloawayo", "formah",   "formaa",  "cotaa",   "cotae",      "cotad",      "cotao",      "cotau"};

// The fourteen figures of a period, each stored as <name><k>.
constexpr std::array<std::string_view, 14> kPeriodFigures = {
    "hxgsotg", "havgsco", "hatt",     "hxgsotrg", "havgrec", "hdef", "hxg",
    "axgsotg", "aavgsco", "aatt",     "axgsotrg", "aavgrec", "adef", "axg"};
// The order must match the `conversion` array in storeFigures(), which is written by index: five
// home figures, then the same five for the away side.
constexpr std::array<std::string_view, 10> kConversion = {"soth", "gamesh", "goalsh", "gsoth", "sotgh",
                                                          "sota", "gamesa", "goalsa", "gsota", "sotga"};
// These four lists are indexed by SotMarket, as are the prices and the highlights.
constexpr std::array<std::string_view, kSotMarkets> kOffered = {"cotaa", "cotae", "cotad", "cotao", "cotau"};
constexpr std::array<std::string_view, kSotMarkets> kCalculated = {"cotaac", "cotaec", "cotadc", "cotaoc", "cotauc"};
constexpr std::array<std::string_view, kSotMarkets> kValues = {"cotaav", "cotaev", "cotadv", "cotaov", "cotauv"};
constexpr std::array<std::string_view, kSotMarkets> kMarkers = {"highh", "highd", "higha", "higho", "highu"};

// The leagues whose name the grid shows on green (`stats`).
constexpr std::array<std::string_view, 37> kStatsLeagues = {
    "0101", "0102", "0201", "0202", "0301", "0302", "0401", "0501", "0502", "0601", "0602", "0701", "1001",
    "1101", "1201", "1401", "1501", "1601", "1701", "1801", "1901", "2001", "2101", "2201", "2401", "2501",
    "2601", "2701", "2801", "3001", "3101", "3201", "3301", "3401", "3501", "3701", "3801"};

// The figures' field: N(10,3). The largest value it holds.
constexpr double kFigureMax = 999999.999;
FieldDef figure(std::string name) { return N(std::move(name), 10, 3); }
// Keeps an extreme quotient within what the field can hold.
double fitted(double v) { return std::clamp(v, -kFigureMax, kFigureMax); }
// Clamps first, then rounds to the three decimals of the field, which gives the number a later
// read of the table finds.
double stored(double v) { return numfmt::roundTo(fitted(v), 3); }
// A divisor of 0 gives 0, so a team without games or shots yields zeros that carry through the
// later products instead of an infinite or undefined number.
double quotient(double a, double b) { return b == 0 ? 0 : a / b; }

// Gives 0 unless the text is two characters that are read as a number to the end: "07" gives 7,
// "7" and "0a" give 0.
int twoDigits(std::string_view s) {
  int v = 0;
  if (s.size() != 2 || std::from_chars(s.data(), s.data() + 2, v).ptr != s.data() + 2) return 0;
  return v;
}

// Goals and shots on target of a set of played games: home side (1) and
// away side (2).
struct Sums {
  // Side 1 and side 2 are the home and away side of each game, not a fixed team. For an away team
  // its own goals and shots are therefore g2 and s2, and what it concedes is g1 and s1.
  int games = 0;
  double g1 = 0, g2 = 0, s1 = 0, s2 = 0;
  void add(double goals1, double goals2, double sot1, double sot2) {
    ++games;
    g1 += goals1;
    g2 += goals2;
    s1 += sot1;
    s2 += sot2;
  }
};

// Every sample one game's figures come from.
struct GameSamples {
  Sums league;  // the league conversion sample
  // Both flags start true and are cleared by a game of another season in the league sample in
  // which the team played at the same venue. True therefore means that no such game was found.
  bool changeh = true, changea = true;
  Sums home, away;  // the teams' conversion samples
  // One entry per period: all games of the league, the home team's home games and the away team's
  // away games. The entries of a period that is switched off stay zero.
  std::array<Sums, 4> period{}, homeInPeriod{}, awayInPeriod{};
};

// What the samples read of the match table.
struct Columns {
  // Holds a reference, and the text getters return views, so the table must stay alive and
  // unchanged while a Columns is in use.
  const Table& m;
  Field code, season, state, home, away, date;
  NumberColumn s1, s2, sh, sa;
  explicit Columns(const Table& t)
      : m(t),
        code(t.field("codmeci")),
        season(t.field("sezonul")),
        state(t.field("stare")),
        home(t.field("codechipa1")),
        away(t.field("codechipa2")),
        date(t.field("datameci")),
        s1(t.numberColumn(t.field("scor1"))),
        s2(t.numberColumn(t.field("scor2"))),
        sh(t.numberColumn(t.field("sutht"))),
        sa(t.numberColumn(t.field("sutat"))) {}
  std::string_view codeOf(int r) const { return text::trim(m.raw(code, r)); }
  std::string_view seasonOf(int r) const { return text::trim(m.raw(season, r)); }
  bool played(int r) const { return football::isPlayed(m.raw(state, r)); }
  std::string_view homeOf(int r) const { return text::trim(m.raw(home, r)); }
  std::string_view awayOf(int r) const { return text::trim(m.raw(away, r)); }
  Date day(int r) const { return m.date(date, r); }
  // Records count from 1 but number columns from 0, hence r - 1.
  void add(Sums& s, int r) const { s.add(s1[r - 1], s2[r - 1], sh[r - 1], sa[r - 1]); }
};

// The game a row is for.
struct Game {
  // The row's identity, taken once. `league` is the first four characters of the game code and
  // `division` the third and fourth; a code too short for them leaves `division` empty.
  int rec = 0;
  Date day;
  std::string league, division, season, home, away;
};

// A scope of one league is widened to its first two characters: with "0102" selected, games of
// "0101" are in the pool too. The teams' conversion samples need this, since with CurrentSeason
// they take a team's games whatever the division.
bool inPool(const LeagueScope& scope, std::string_view code) {
  if (scope.kind() == LeagueScope::Kind::OneLeague) return code.substr(0, 2) == std::string_view(scope.league()).substr(0, 2);
  return scope.keepsGame(code);
}

Date monthsBefore(Date d, int months) { return d.addMonths(-months); }

// ---- the literal passes over the pool ----
class LiteralSamples {
 public:
  // Collects the undeleted records of the pool once, in record order. of() then runs through that
  // list for each sample, so the cost of a row grows with the size of the pool.
  LiteralSamples(const Columns& c, const LeagueScope& scope) : c_(c) {
    const int n = c.m.recordCount();
    for (int r = 1; r <= n; ++r)
      if (!c.m.isDeleted(r) && inPool(scope, c.codeOf(r))) pool_.push_back(r);
  }

  GameSamples of(const Game& g, const SotOptions& o) const {
    GameSamples s;
    // Every sample ends the day before the game, so neither the game itself nor others of the same
    // day feed its figures.
    const Date last = g.day.addDays(-1);
    // First day of the league conversion sample. It is known now for LastMonths, follows from the
    // chosen games for LastGames and stays empty for CurrentSeason.
    std::optional<Date> leagueFrom;
    if (o.basis == ConversionBasis::LastMonths) leagueFrom = monthsBefore(g.day, o.months);
    // The teams' conversion samples.
    Date firstDay;
    for (const bool home : {true, false}) {
      Sums& sums = home ? s.home : s.away;
      std::vector<int> chosen;
      for (int r : pool_) {
        // Only the same venue counts: the home team's home games and the away team's away games.
        if (!c_.played(r) || (home ? c_.homeOf(r) != g.home : c_.awayOf(r) != g.away)) continue;
        const Date d = c_.day(r);
        const std::string_view code = c_.codeOf(r);
        switch (o.basis) {
          case ConversionBasis::LastMonths:
            // Both ends are included. For a game on 15 May and 12 months the window runs from 15
            // May of the year before to 14 May. The division is compared without the first two
            // characters of the code.
            if (d >= *leagueFrom && d <= last && code.substr(2, 2) == g.division) chosen.push_back(r);
            break;
          case ConversionBasis::LastGames:
            if (d < g.day && code.substr(2, 2) == g.division) chosen.push_back(r);
            break;
          case ConversionBasis::CurrentSeason:
            if (d < g.day && c_.seasonOf(r) == g.season) chosen.push_back(r);
            break;
        }
      }
      if (o.basis == ConversionBasis::LastGames) {
        // The latest N; of one day the later record first.
        std::stable_sort(chosen.begin(), chosen.end(), [&](int a, int b) {
          // The tie rule decides which games survive the cut below when several share a day.
          // IndexedSamples gets the same order by walking back through its (day, record) lists.
          return c_.day(a) != c_.day(b) ? c_.day(b) < c_.day(a) : b < a;
        });
        // A team with fewer than N games keeps them all.
        if (chosen.size() > size_t(o.games)) chosen.resize(size_t(o.games));
        // `firstDay` is declared outside the loop over the sides, so it ends as the earliest day
        // among the chosen games of both teams.
        for (int r : chosen)
          if (firstDay.empty() || c_.day(r) < firstDay) firstDay = c_.day(r);
      }
      for (int r : chosen) c_.add(sums, r);
    }
    // The league sample reaches back as far as the older of the two team samples. If neither team
    // has a game there is no start day, and the league sample stays empty.
    if (o.basis == ConversionBasis::LastGames && !firstDay.empty()) leagueFrom = firstDay;
    // The league conversion sample and the change flags.
    if (o.basis == ConversionBasis::CurrentSeason || leagueFrom) {
      for (int r : pool_) {
        if (!c_.played(r) || c_.codeOf(r).substr(0, 4) != g.league) continue;
        const Date d = c_.day(r);
        if (o.basis == ConversionBasis::CurrentSeason ? !(c_.seasonOf(r) == g.season && d < g.day)
                                                      : !(d >= *leagueFrom && d <= last))
          continue;
        c_.add(s.league, r);
        // With CurrentSeason every game that gets here has the row's season, so the flags can only
        // be cleared under the other two choices.
        if (c_.seasonOf(r) != g.season) {
          if (c_.homeOf(r) == g.home) s.changeh = false;
          if (c_.awayOf(r) == g.away) s.changea = false;
        }
      }
    }
    // The periods.
    for (size_t k = 0; k < 4; ++k) {
      if (!o.periods[k].on) continue;
      // With 30 days and a game on 31 May the period runs from 1 May to 30 May. All periods end on
      // the same day, so a shorter one lies inside a longer one and recent games count in several.
      const Date from = g.day.addDays(-o.periods[k].days);
      for (int r : pool_) {
        if (!c_.played(r) || c_.codeOf(r).substr(0, 4) != g.league) continue;
        const Date d = c_.day(r);
        if (d < from || d > last) continue;
        c_.add(s.period[k], r);
        if (c_.homeOf(r) == g.home) c_.add(s.homeInPeriod[k], r);
        if (c_.awayOf(r) == g.away) c_.add(s.awayInPeriod[k], r);
      }
    }
    return s;
  }

 private:
  const Columns& c_;
  std::vector<int> pool_;
};

// ---- the indexed samples ----
// A list of played games by (day, record) with running sums: a window of
// days is two binary searches.
class SumsByDay {
 public:
  SumsByDay() = default;
  template <class Records> SumsByDay(const Columns& c, const Records& records) {
    // sums_[i] holds the totals of the first i games, which is why it starts with an empty entry
    // and is one longer than days_. The records must come in ascending order of day, or the binary
    // searches in between() go wrong.
    sums_.push_back({});
    for (int r : records) {
      if (!c.played(r)) continue;
      days_.push_back(c.day(r).julian());
      Sums s = sums_.back();
      c.add(s, r);
      sums_.push_back(s);
    }
  }
  // The games dated from `from` to `last`, both included.
  Sums between(Date from, Date last) const {
    // With games on days 10, 20 and 30, a window from 15 to 30 gives a = 1 and b = 3, and sums_[3]
    // - sums_[1] leaves the last two games.
    const auto a = std::lower_bound(days_.begin(), days_.end(), from.julian()) - days_.begin();
    const auto b = std::upper_bound(days_.begin(), days_.end(), last.julian()) - days_.begin();
    // An empty or reversed window ends here. So does a default-constructed list, whose sums_ has
    // no entry to read.
    if (b <= a) return {};
    const Sums& x = sums_[size_t(a)];
    const Sums& y = sums_[size_t(b)];
    return Sums{int(y.games - x.games), y.g1 - x.g1, y.g2 - x.g2, y.s1 - x.s1, y.s2 - x.s2};
  }

 private:
  std::vector<int64_t> days_;
  std::vector<Sums> sums_;
};

// One team's played games at one venue in the pool, by (day, record).
struct TeamGame {
  // `code` and `season` are views into the match table's text, so a cached list is valid only
  // while that table does not change.
  int rec;
  int64_t day;
  std::string_view code, season;
};

class IndexedSamples {
 public:
  IndexedSamples(football::MatchIndex& index, const Columns& c, const LeagueScope& scope)
      : index_(index), c_(c), scope_(scope) {
    // Brings the index's dated lists up to date with the table before leagueSums() and
    // leagueSeason() build on them.
    index_.updateDated(c.m);
  }

  // Gathers the samples under the conditions of LiteralSamples::of(), but from lists sorted by
  // day. It is not const because the lists and sums it needs are built on first use and kept for
  // later rows.
  GameSamples of(const Game& g, const SotOptions& o) {
    GameSamples s;
    const Date last = g.day.addDays(-1);
    const int64_t lastDay = last.julian();
    // The references remain good while more teams are cached, as a std::map does not move its
    // entries.
    const std::vector<TeamGame>& home = teamGames(g.home, true);
    const std::vector<TeamGame>& away = teamGames(g.away, false);
    // The teams' conversion samples.
    int64_t firstDay = 0;
    // Tells whether `firstDay` has been set, since no day number is set aside for "none".
    bool anyFirst = false;
    std::optional<Date> leagueFrom;
    if (o.basis == ConversionBasis::LastMonths) leagueFrom = monthsBefore(g.day, o.months);
    for (const bool isHome : {true, false}) {
      const std::vector<TeamGame>& games = isHome ? home : away;
      Sums& sums = isHome ? s.home : s.away;
      const auto end = upTo(games, lastDay);
      if (o.basis == ConversionBasis::LastMonths) {
        const int64_t from = leagueFrom->julian();
        // Walks back from the newest game allowed. The list is sorted by day, so the first game
        // before the window ends the search.
        for (auto it = end; it != games.begin();) {
          --it;
          if (it->day < from) break;
          if (it->code.substr(2, 2) == g.division) c_.add(sums, it->rec);
        }
      } else if (o.basis == ConversionBasis::LastGames) {
        int taken = 0;
        for (auto it = end; it != games.begin() && taken < o.games;) {
          --it;
          // A game of another division is passed over without using up one of the N.
          if (it->code.substr(2, 2) != g.division) continue;
          c_.add(sums, it->rec);
          ++taken;
          // As in the literal passes, the earliest day is taken over both teams.
          if (!anyFirst || it->day < firstDay) firstDay = it->day, anyFirst = true;
        }
      } else {
        // The season's games are picked by their text from the whole list up to the last day, with
        // no test of the division.
        for (auto it = games.begin(); it != end; ++it)
          if (it->season == g.season) c_.add(sums, it->rec);
      }
    }
    if (o.basis == ConversionBasis::LastGames && anyFirst) leagueFrom = Date::fromJulian(firstDay);
    // The league conversion sample and the change flags.
    const int league = football::leagueKey(g.league);
    if (o.basis == ConversionBasis::CurrentSeason) {
      // Day 0 serves as an open start, because the list already holds one season only. The change
      // flags need no look here: no game of another season can be in the sample.
      s.league = leagueSeason(league, g.season).between(Date::fromJulian(0), last);
    } else if (leagueFrom) {
      s.league = leagueSums(league).between(*leagueFrom, last);
      const int64_t from = leagueFrom->julian();
      auto otherSeason = [&](const std::vector<TeamGame>& games) {
        // Jumps to the first game of the window and looks for one in the row's league with a
        // different season. The lists are already split by venue, so this is the test the literal
        // pass makes for each league game.
        for (auto it = std::lower_bound(games.begin(), games.end(), from,
                                        [](const TeamGame& t, int64_t d) { return t.day < d; });
             it != games.end() && it->day <= lastDay; ++it)
          if (it->code.substr(0, 4) == g.league && it->season != g.season) return true;
        return false;
      };
      if (otherSeason(home)) s.changeh = false;
      if (otherSeason(away)) s.changea = false;
    }
    // The periods: the league's window and the teams' part of it.
    for (size_t k = 0; k < 4; ++k) {
      if (!o.periods[k].on) continue;
      const Date from = g.day.addDays(-o.periods[k].days);
      // The league's part comes from running sums shared by all rows of that league, so a period
      // costs two binary searches.
      s.period[k] = leagueSums(league).between(from, last);
      const int64_t f = from.julian();
      for (const bool isHome : {true, false}) {
        const std::vector<TeamGame>& games = isHome ? home : away;
        Sums& sums = isHome ? s.homeInPeriod[k] : s.awayInPeriod[k];
        // The team's part is added up game by game, from the newest back to the start of the
        // period.
        for (auto it = upTo(games, lastDay); it != games.begin();) {
          --it;
          if (it->day < f) break;
          if (it->code.substr(0, 4) == g.league) c_.add(sums, it->rec);
        }
      }
    }
    return s;
  }

 private:
  static std::vector<TeamGame>::const_iterator upTo(const std::vector<TeamGame>& games, int64_t lastDay) {
    // Returns the position after the last game dated `lastDay` or earlier, so games on that day
    // are included.
    return std::upper_bound(games.begin(), games.end(), lastDay,
                            [](int64_t d, const TeamGame& t) { return d < t.day; });
  }

  const SumsByDay& leagueSums(int league) {
    // Built when a league is first asked for and reused for the rest of the run. A SumsByDay does
    // not follow later changes of the table.
    auto it = leagues_.find(league);
    if (it == leagues_.end()) it = leagues_.emplace(league, SumsByDay(c_, index_.dated().league(league))).first;
    return it->second;
  }
  const SumsByDay& leagueSeason(int league, const std::string& season) {
    // The season belongs in the key, as each pair of league and season has its own list.
    const auto key = std::make_pair(league, season);
    auto it = seasons_.find(key);
    if (it == seasons_.end())
      it = seasons_.emplace(key, SumsByDay(c_, index_.dated().leagueSeason(league, season))).first;
    return it->second;
  }
  // Returns a team's played games in the pool at one venue, oldest first. Home and away lists have
  // separate caches, because the same team can be needed on either side in different rows.
  const std::vector<TeamGame>& teamGames(const std::string& team, bool home) {
    std::map<std::string, std::vector<TeamGame>>& cache = home ? homeGames_ : awayGames_;
    auto it = cache.find(team);
    if (it != cache.end()) return it->second;
    std::vector<TeamGame> games;
    for (int r : index_.teamGames(c_.m, team)) {
      // The index is asked by team alone, so the venue is tested here.
      if (!c_.played(r) || (home ? c_.homeOf(r) : c_.awayOf(r)) != team) continue;
      const std::string_view code = c_.codeOf(r);
      if (!inPool(scope_, code)) continue;
      games.push_back({r, c_.day(r).julian(), code, c_.seasonOf(r)});
    }
    // Newest first from the index: oldest first here, of one day the
    // earlier record first.
    std::sort(games.begin(), games.end(),
              [](const TeamGame& a, const TeamGame& b) { return a.day != b.day ? a.day < b.day : a.rec < b.rec; });
    return cache.emplace(team, std::move(games)).first->second;
  }

  football::MatchIndex& index_;
  const Columns& c_;
  const LeagueScope& scope_;
  std::map<int, SumsByDay> leagues_;
  std::map<std::pair<int, std::string>, SumsByDay> seasons_;
  std::map<std::string, std::vector<TeamGame>> homeGames_, awayGames_;
};

// The row's fields, resolved once.
struct RowFields {
  // Looking fields up by name for each row would repeat the same searches, so the handles are
  // taken once from the table that receives the rows. The names must exist in ulbrotSchema().
  Field codsteag, league, datamecic, place1c, place2c, homexg, awayxg, stats, changeh, changea, result;
  std::array<Field, 10> conversion;
  Field leagueavg;
  std::array<std::array<Field, 4>, 14> period;
  std::array<Field, kSotMarkets> calculated, value, marker, offered;
  explicit RowFields(const Table& t)
      : codsteag(t.field("codsteag")),
        league(t.field("league")),
        datamecic(t.field("datamecic")),
        place1c(t.field("place1c")),
        place2c(t.field("place2c")),
        homexg(t.field("homexg")),
        awayxg(t.field("awayxg")),
        stats(t.field("stats")),
        changeh(t.field("changeh")),
        changea(t.field("changea")),
        result(t.field("result")),
        leagueavg(t.field("leagueavg")) {
    // The positions follow the name lists, and storeFigures() writes its arrays by the same
    // positions. Period fields are numbered from 1: figure "hxg" of the first period is `hxg1`.
    for (size_t i = 0; i < kConversion.size(); ++i) conversion[i] = t.field(kConversion[i]);
    for (size_t f = 0; f < kPeriodFigures.size(); ++f)
      for (int k = 0; k < 4; ++k) period[f][size_t(k)] = t.field(std::string(kPeriodFigures[f]) + char('1' + k));
    for (size_t m = 0; m < kSotMarkets; ++m) {
      calculated[m] = t.field(kCalculated[m]);
      value[m] = t.field(kValues[m]);
      marker[m] = t.field(kMarkers[m]);
      offered[m] = t.field(kOffered[m]);
    }
  }
};

// Every figure of one row from its samples, each stored as its field
// holds it.
void storeFigures(CustomerRows& rows, const RowFields& f, int r, const GameSamples& s, const SotOptions& o) {
  Table& t = rows.table();
  // Returns the number as the field keeps it, so a caller can go on with the rounded figure
  // instead of the exact one.
  auto put = [&](Field field, double v) {
    const double x = stored(v);
    t.setNum(field, r, x);
    return x;
  };
  // Goals per shot on target of each team at its own venue: 20 goals from 50 shots give 0.4. The
  // exact quotients, not the stored ones, enter the period figures below.
  const double gsoth = quotient(s.home.g1, s.home.s1), gsota = quotient(s.away.g2, s.away.s2);
  const double conversion[10] = {s.home.s1, double(s.home.games), s.home.g1, gsoth, quotient(s.home.s1, s.home.games),
                                 s.away.s2, double(s.away.games), s.away.g2, gsota, quotient(s.away.s2, s.away.games)};
  for (size_t i = 0; i < 10; ++i) put(f.conversion[i], conversion[i]);
  // Goals of both sides over shots on target of both sides, the league's common conversion rate.
  // It rates the shots a team concedes.
  const double leagueavg = quotient(s.league.g1 + s.league.g2, s.league.s1 + s.league.s2);
  put(f.leagueavg, leagueavg);
  t.setNum(f.changeh, r, s.changeh ? 1 : 0);
  t.setNum(f.changea, r, s.changea ? 1 : 0);

  double homexg = 0, awayxg = 0;
  for (size_t k = 0; k < 4; ++k) {
    // A period that is switched off gets no figures and adds nothing to the expected goals.
    if (!o.periods[k].on) continue;
    const Sums& p = s.period[k];
    const double havgsco = quotient(p.g1, p.games), havgrec = quotient(p.g2, p.games);
    // What home sides score on average is what away sides concede, so the away averages are the
    // home ones swapped.
    const double aavgsco = havgrec, aavgrec = havgsco;
    const Sums& h = s.homeInPeriod[k];
    const Sums& a = s.awayInPeriod[k];
    // Own shots per game are multiplied by the team's own conversion, conceded shots by the
    // league's. 5 shots a game at 0.4 give 2.0 goals.
    const double hxgsotg = quotient(h.s1, h.games) * gsoth, hxgsotrg = quotient(h.s2, h.games) * leagueavg;
    // Strength relative to the league, with 1 as the average: 2.0 goals against a league average
    // of 1.6 give an attack of 1.25. For defence a figure below 1 means fewer goals conceded than
    // average.
    const double hatt = quotient(hxgsotg, havgsco), hdef = quotient(hxgsotrg, havgrec);
    const double axgsotg = quotient(a.s2, a.games) * gsota, axgsotrg = quotient(a.s1, a.games) * leagueavg;
    const double aatt = quotient(axgsotg, aavgsco), adef = quotient(axgsotrg, aavgrec);
    // The order is that of kPeriodFigures. The seventh and last entries are the expected goals: a
    // side's own rate times the opponent's defence figure, such as 2.0 x 0.9 = 1.8.
    const double values[14] = {hxgsotg, havgsco, hatt, hxgsotrg, havgrec, hdef, hxgsotg * adef,
                               axgsotg, aavgsco, aatt, axgsotrg, aavgrec, adef, axgsotg * hdef};
    double kept[14];
    for (size_t i = 0; i < 14; ++i) kept[i] = put(f.period[i][k], values[i]);
    // The weighted sum reads the period's figures as stored.
    homexg += o.periods[k].weight * kept[6];
    awayxg += o.periods[k].weight * kept[13];
  }
  // Weights are percentages, hence the division by 100. They are not scaled to a total of 100: if
  // only a period of weight 50 is on, its 1.8 goals become 0.9. The prices start from the stored
  // results.
  const double lambdaHome = put(f.homexg, homexg / 100), lambdaAway = put(f.awayxg, awayxg / 100);
  const std::array<double, kSotMarkets> prices = sotPrices(lambdaHome, lambdaAway);
  for (size_t m = 0; m < kSotMarkets; ++m) {
    // The value is worked out from the rounded price. remarkGames() later reads that same stored
    // price, so unchanged highlights give unchanged markers.
    const double calculated = put(f.calculated[m], prices[m]);
    const std::optional<double> v = sotValue(t.num(f.offered[m], r), calculated, o.highlights[m].on);
    // The field cannot tell "no value" from a value of 0; both are stored as 0. The marker still
    // gets the optional and can tell them apart.
    put(f.value[m], v.value_or(0));
    t.setNum(f.marker[m], r, sotMarker(v, o.highlights[m]));
  }
}

}  // namespace

// Builds the layout of the result table: copied match fields, display fields, then the figures,
// prices, values and markers. RowFields finds the fields by name, so a renamed figure has to
// change in the shared name lists.
Schema ulbrotSchema() {
  Schema s;
  for (std::string_view f : kCopied) s.push_back(matchField(f));
  s.insert(s.end(), {C("codsteag", 2), screenfield::league(), C("datamecic", 14), C("place1c", 12), C("place2c", 12)});
  for (std::string_view f : kConversion) s.push_back(figure(std::string(f)));
  s.push_back(figure("leagueavg"));
  // Gives each period figure four fields, `hxgsotg1` to `hxgsotg4` for the first one; the suffix
  // is the period's index plus 1.
  for (std::string_view f : kPeriodFigures)
    for (int k = 1; k <= 4; ++k) s.push_back(figure(std::string(f) + char('0' + k)));
  s.push_back(figure("homexg"));
  s.push_back(figure("awayxg"));
  for (std::string_view f : kCalculated) s.push_back(figure(std::string(f)));
  for (std::string_view f : kValues) s.push_back(figure(std::string(f)));
  for (std::string_view f : kMarkers) s.push_back(N(std::string(f), 1));
  for (const char* f : {"stats", "changeh", "changea"}) s.push_back(N(f, 1));
  s.push_back(C("result", 9));
  return s;
}

void registerSotLayouts(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::ulbrot), ulbrotSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::ulbrotm),
                      {C("market", 10), figure("games"), figure("gamesv"), figure("won"), figure("yield")},
                      freeFormat(),
                      false});
  // The width of `value` must equal the length of the slot codec in sotslots.cpp, or saved strings
  // would no longer fit or read back.
  registry.add(Layout{std::string(tbl::ulbrots), {N("free", 1), C("name", 30), C("value", 71)}, freeFormat(), false});
}

// These names are also the keys by which the market rows are found. A changed name would no longer
// match an existing row, and it must fit the ten characters of `market`.
std::string_view sotMarketName(SotMarket m) {
  constexpr std::array<std::string_view, kSotMarkets> names = {"Home", "Draw", "Away", "Over 2.5", "Under 2.5"};
  return names[size_t(m)];
}

// Turns two expected goal numbers into five fair prices, treating the goals of the two sides as
// independent. Each side is taken from 0 to 9 goals, which gives a grid of 100 scores.
std::array<double, kSotMarkets> sotPrices(double homeXg, double awayXg) {
  std::array<double, kSotMarkets> out{};
  // Negative input is raised to 0. One side at 0 is still priced as long as the other is above it.
  homeXg = std::max(0.0, homeXg);
  awayXg = std::max(0.0, awayXg);
  // No data for either side: no price at all (the model would price the
  // draw and under 2.5 at 1.00).
  if (homeXg == 0 && awayXg == 0) return out;
  const std::vector<double> ph = football::poisson::goalChances(homeXg, 9, football::poisson::kExportTail);
  const std::vector<double> pa = football::poisson::goalChances(awayXg, 9, football::poisson::kExportTail);
  double home = 0, draw = 0, away = 0, under = 0;
  for (int i = 0; i <= 9; ++i)
    for (int j = 0; j <= 9; ++j) {
      const double p = ph[size_t(i)] * pa[size_t(j)];
      if (i > j) home += p;
      else if (i == j) draw += p;
      else away += p;
      // Under 2.5 covers totals of 0, 1 and 2, across all three results, so it is summed apart
      // from them.
      if (i + j <= 2) under += p;
    }
  // Over is the complement of under, so the two chances add up to 1.
  const double chances[kSotMarkets] = {home, draw, away, 1 - under, under};
  // A chance of 0.4 gives a price of 2.5. A chance of 0 gives 0, meaning no price, and a tiny one
  // is capped at what the field holds.
  for (size_t m = 0; m < kSotMarkets; ++m) out[m] = chances[m] > 0 ? std::min(1 / chances[m], kFigureMax) : 0;
  return out;
}

// Gives the percentage by which the offered price exceeds the calculated one: 2.40 against 2.00 is
// 20, 1.80 against 2.00 is -10. A market that is off or lacks either price has no value, which
// also rules out a division by 0.
std::optional<double> sotValue(double offered, double calculated, bool on) {
  if (!on || calculated <= 0 || offered <= 1) return std::nullopt;
  return 100 * (offered - calculated) / calculated;
}

// With bounds 10 and 50, a value of 20 gives 1, -20 gives 2 and 5 gives 0; the bounds themselves
// count. The positive range is tested first, so with a lower bound of 0 a value of exactly 0 gives
// 1.
int sotMarker(std::optional<double> value, const MarketHighlight& h) {
  if (!value) return 0;
  const double v = *value;
  if (h.low <= v && v <= h.high) return 1;
  if (-h.high <= v && v <= -h.low) return 2;
  return 0;
}

// Runs the whole calculation and reports how many games were listed, how many rows were computed
// and whether it was stopped. Rows are computed in list order, so the finished ones come first.
SotRun sotValues(football::MatchIndex& index, const Table& matches, const SotOptions& options, CustomerRows& rows,
                 const RowPoll& poll, const std::function<void()>& live) {
  SotRun run;
  const Columns c(matches);
  std::vector<int> list = periodGames(index, matches, options.window, options.scope, {.recordOrder = true});
  // Games whose state begins with P are removed before the cap below, so they do not use up any of
  // its places. The test for empty text protects the access to the first character.
  std::erase_if(list, [&](int r) { return !matches.raw(c.state, r).empty() && matches.raw(c.state, r)[0] == 'P'; });
  // A limit of 0 or less means no limit.
  if (options.firstGames > 0 && list.size() > size_t(options.firstGames)) list.resize(size_t(options.firstGames));
  run.listed = int(list.size());
  if (list.empty()) return run;

  // The display fields of every row first: a stop leaves them with zeros.
  const int first = rows.addMatches(matches, list);
  // Row i of the list sits at record first + i; both loops below depend on this.
  const RowFields f(rows.table());
  const Field orameci = matches.field("orameci"), place1 = matches.field("place1"), place1a = matches.field("place1a"),
              place2 = matches.field("place2"), place2d = matches.field("place2d"), p1 = matches.field("scorp1"),
              p2 = matches.field("scorp2");
  const LeagueNameTables& names = leagueNameTables();
  std::vector<Game> games;
  games.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const int rec = list[i], r = first + int(i);
    const std::string code(c.codeOf(rec));
    rows.setText(f.codsteag, r, std::string_view(code).substr(0, 2));
    rows.setText(f.league, r,
                 names.name(names.vpleagues, twoDigits(std::string_view(code).substr(0, 2)),
                            twoDigits(code.size() >= 4 ? std::string_view(code).substr(2, 2) : "")));
    // The stored GMT kick-off: 13 is the time zone that shifts nothing.
    const matches::KickOff k = matches::kickOff(c.day(rec), matches.raw(orameci, rec), 13);
    // Without a valid kick-off time the date stands alone.
    rows.setText(f.datamecic, r, k.valid ? k.date.toDmyShort() + " " + k.hhmm() : c.day(rec).toDmyShort());
    // Joins the two places as text, so "3" and "1" become "3 (1)".
    auto place = [&](Field total, Field venue) {
      return std::string(text::trim(matches.raw(total, rec))) + " (" + std::string(text::trim(matches.raw(venue, rec))) +
             ")";
    };
    rows.setText(f.place1c, r, place(place1, place1a));
    rows.setText(f.place2c, r, place(place2, place2d));
    // The texts are copied into the Game, so the second loop needs no further look at the code.
    games.push_back({rec, c.day(rec), code.substr(0, 4), code.size() >= 4 ? code.substr(2, 2) : "",
                     std::string(c.seasonOf(rec)), std::string(c.homeOf(rec)), std::string(c.awayOf(rec))});
  }

  // Only one of the two samplers is built. Both keep references to `c` and the scope, so these
  // have to outlive them.
  std::optional<LiteralSamples> literal;
  std::optional<IndexedSamples> indexed;
  if (options.literalPasses) literal.emplace(c, options.scope);
  else indexed.emplace(index, c, options.scope);
  for (size_t i = 0; i < games.size(); ++i) {
    // The poll gets the number of the row about to be computed, counted from 1, and the total. A
    // refusal stops before that row; the rows already computed stay.
    if (poll && !poll(int(i) + 1, int(games.size()))) {
      run.stopped = true;
      break;
    }
    const GameSamples s = literal ? literal->of(games[i], options) : indexed->of(games[i], options);
    const int r = first + int(i), rec = games[i].rec;
    storeFigures(rows, f, r, s, options);
    // `stats` and the result belong to the computed row: a stop leaves
    // them 0 and blank.
    rows.setNum(f.stats, r, std::ranges::find(kStatsLeagues, games[i].league) != kStatsLeagues.end() ? 1 : 0);
    // An unplayed game keeps a blank result, whatever its score fields hold.
    if (c.played(rec))
      rows.setText(f.result, r,
                   football::resultText(wholeIn(c.s1[rec - 1], kStoredGoals), wholeIn(c.s2[rec - 1], kStoredGoals),
                                        storedInt(matches, p1, rec, kStoredGoals),
                                        storedInt(matches, p2, rec, kStoredGoals)));
    run.computed = int(i) + 1;
    // Called once the row is complete, so a display refreshed here does not show it half filled.
    if (live) live();
  }
  return run;
}

}  // namespace zelkor::privatescreens

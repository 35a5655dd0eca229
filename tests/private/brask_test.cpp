// The export skeleton and the four pages of `frmbrask` on tiny worlds:
// the history set (seasons, played games, the cups, the order of one
// day), HistoryByTeam's newest, before and meetings, the coming games'
// window and options, the customer rows (rounding, cut texts, one
// rewrite, a failed rewrite), the fixed code lists, and the golden cases
// of each page.
#include <gtest/gtest.h>

#include "data/coretables.h"
#include "private/brask.h"
#include "private/datedgames.h"
#include "private/fixture.h"
#include "private/leaguecodes.h"
#include "private/screentables.h"
#include "support/faultyfiles.h"

namespace zelkor::privatescreens {
namespace {

using football::Half;
using testing::Fixture;
using Side = HistoryByTeam::Side;

// A fixture with half-time scores and the export's indexes.
struct World : Fixture {
  GameCodeIndex codes;

  World() {
    league("0101", "England", "Premier League");
    league("1601", "Sweden", "Allsvenskan");
  }
  // A played game with its half-time score.
  int played(const std::string& label, const std::string& season, const std::string& day, const std::string& home,
             const std::string& away, int h, int a, int hh = 0, int ha = 0, const std::string& lg = "0101") {
    // hh and ha default to 0, so unless a test gives them, every goal of the game falls in the
    // second half.
    const int r = game({label, lg, season, day, home, away, h, a});
    matches().setNum(matches().field("scorp1"), r, hh);
    matches().setNum(matches().field("scorp2"), r, ha);
    return r;
  }
  ExportIndexes ix() { return {index, codes}; }

  // The rows of a page in a memory table of its layout.
  Table halfGoals(Half half, const ExportChoices& c, const BraskParams& p = {}) {
    // layout is an empty table that lends its columns. CustomerRows collects the page in memory
    // and its table is moved out, so these tests see the rows without putInto() or a file; the
    // rewrite has its own tests below.
    const Table layout("brask", braskSchema());
    CustomerRows rows(layout);
    braskHalfGoals(ctx(), ix(), c, half, rows, p);
    return std::move(rows.table());
  }
  Table coming(const ExportChoices& c, const BraskParams& p = {}) {
    const Table layout("brask1", brask1Schema());
    CustomerRows rows(layout);
    braskComingGames(ctx(), ix(), c, rows, p);
    return std::move(rows.table());
  }
  Table teamRates(const ExportChoices& c, const BraskParams& p = {}) {
    const Table layout("brask3", brask3Schema());
    CustomerRows rows(layout);
    braskTeamRates(ctx(), ix(), c, rows, p);
    return std::move(rows.table());
  }
};

// A field of the row whose `team` is the name.
double valueOf(const Table& t, const std::string& team, const char* field) {
  const Field name = t.field("team");
  // locate() gives the first matching record, or 0 for none, as records count from 1. A missing
  // team is reported here and gives -1, a value no test expects, so the caller's check fails as
  // well.
  const int r = t.locate([&](int rec) { return t.str(name, rec) == team; });
  EXPECT_NE(r, 0) << team;
  return r ? t.num(t.field(field), r) : -1;
}

// Day 0 is 1 January 2023, so day(5) is 2023-01-06. A game's season is given apart from its date:
// games of season 22 may lie on these days too.
std::string day(int d) { return Date::fromYmd(2023, 1, 1).addDays(d).toIso(); }

// ---- history ----

TEST(PrivateHistory, SeasonItemsCountBackFromS) {
  struct Case {
    SeasonChoice range;
    std::vector<std::string> kept, dropped;
  };
  // S is 23. The bounded items take a span that ends at S, so 24 is dropped although it is newer.
  // Current also drops an empty season and "x1", while All keeps even those.
  const Case cases[] = {
      {SeasonChoice::Current, {"23"}, {"22", "24", "", "x1"}},
      {SeasonChoice::LastTwo, {"23", "22"}, {"21", "24"}},
      {SeasonChoice::LastThree, {"23", "22", "21"}, {"20"}},
      {SeasonChoice::All, {"23", "05", "", "x1"}, {}},
  };
  for (const Case& c : cases) {
    const SeasonSet s = SeasonSet::of(c.range, 23);
    for (const std::string& k : c.kept) EXPECT_TRUE(s.keeps(k)) << int(c.range) << " " << k;
    for (const std::string& d : c.dropped) EXPECT_FALSE(s.keeps(d)) << int(c.range) << " " << d;
  }
}

TEST(PrivateHistory, PlayedGamesOfTheSeasonsInScopeAndTheirOrder) {
  World w;
  w.league("9001", "Europe", "Cup");
  const int a = w.played("a", "23", day(5), "01001", "01002", 1, 0);
  const int b = w.played("b", "23", day(9), "01002", "01001", 1, 0);
  const int c = w.played("c", "23", day(5), "01003", "01001", 2, 0);  // the same day as a, a later record
  w.game({"scheduled", "0101", "23", day(20), "01001", "01003", 0, 0, 'S'});
  w.game({"postponed", "0101", "23", day(21), "01001", "01003", 0, 0, 'P'});
  const int cup = w.played("cup", "23", day(7), "01001", "16001", 3, 3, 0, 0, "9001");
  const int old = w.played("old", "22", day(1), "01001", "01002", 1, 1);
  const int sweden = w.played("se", "23", day(2), "16001", "16002", 1, 1, 0, 0, "1601");
  const Table& m = w.matches();
  const LeagueScope all = LeagueScope::allLeagues();

  // Only the seasons are given, so the other options keep their defaults: no cups, and record
  // order. That is why b of day 9 stands before c of day 5.
  HistoryOptions o{SeasonSet::of(SeasonChoice::Current, 23)};
  EXPECT_EQ(historyGames(w.index, m, all, o), (std::vector<int>{a, b, c, sweden}));
  o.keepCups = true;
  // The cup game comes in at the place of its record, between c and sweden. The scheduled and the
  // postponed game stay out under every option tried here.
  EXPECT_EQ(historyGames(w.index, m, all, o), (std::vector<int>{a, b, c, cup, sweden}));
  o.keepCups = false;
  o.order = HistoryOrder::NewestFirst;
  EXPECT_EQ(historyGames(w.index, m, all, o), (std::vector<int>{b, c, a, sweden})) << "of one day the later record first";
  o.seasons = SeasonSet::of(SeasonChoice::All, 23);
  // All brings in the game of season 22. Its day 1 is the oldest, so it goes last, though its
  // record stands before that of sweden.
  EXPECT_EQ(historyGames(w.index, m, all, o), (std::vector<int>{b, c, a, sweden, old}));
  o.order = HistoryOrder::RecordOrder;
  EXPECT_EQ(historyGames(w.index, m, LeagueScope::oneLeague("1601"), o), (std::vector<int>{sweden}));
}

TEST(PrivateHistory, ByTeamNewestBeforeAndMeetings) {
  World w;
  std::vector<int> all;
  // 01001 against 01002 and 01003, alternating venues, two games on day 10.
  for (int i = 0; i < 8; ++i) {
    // Even games are at home and every third is against 01002, so 01001 receives 01002 in games 0
    // and 6 and visits it in game 3. Games 0 and 1 share day 10; from game 2 on the day is 10 + i.
    const bool home = i % 2 == 0;
    const std::string other = i % 3 == 0 ? "01002" : "01003";
    all.push_back(w.played("g" + std::to_string(i), "23", day(i < 2 ? 10 : 10 + i), home ? "01001" : other,
                           home ? other : "01001", 1, 1));
  }
  // The same checks run on a set in record order, which is oldest first here, and on one sorted
  // newest first; the flag given to HistoryByTeam has to match the order of the set it gets.
  for (bool newestFirst : {false, true}) {
    std::vector<int> set = all;
    if (newestFirst) set = historyGames(w.index, w.matches(), LeagueScope::allLeagues(),
                                        {SeasonSet::of(SeasonChoice::Current, 23), HistoryOrder::NewestFirst});
    const HistoryByTeam by(w.matches(), set, newestFirst);
    // Against a plain scan of the set.
    auto scan = [&](auto keep) {
      // The scan walks the set in its own order, so the comparisons check the order of the lists
      // as well as what they hold.
      std::vector<int> out;
      for (int r : set)
        if (keep(r)) out.push_back(r);
      return out;
    };
    const Field h = w.matches().field("codechipa1"), a = w.matches().field("codechipa2");
    auto is = [&](Field f, int r, const char* code) { return w.matches().str(f, r) == code; };
    EXPECT_EQ(std::vector<int>(by.games("01001", Side::Home).begin(), by.games("01001", Side::Home).end()),
              scan([&](int r) { return is(h, r, "01001"); }));
    EXPECT_EQ(std::vector<int>(by.games("01003", Side::Either).begin(), by.games("01003", Side::Either).end()),
              scan([&](int r) { return is(h, r, "01003") || is(a, r, "01003"); }));
    // Venue counts: of the three games between the two teams, game 3 has 01002 at home and is left
    // out, which leaves games 0 and 6.
    EXPECT_EQ(by.meetings("01001", "01002"), scan([&](int r) { return is(h, r, "01001") && is(a, r, "01002"); }));
    EXPECT_TRUE(by.games("09999", Side::Either).empty());
    // The newest three: days 17, 16, 15; of day 10 the later record first.
    EXPECT_EQ(by.newest("01001", Side::Either, 3), (std::vector<int>{all[7], all[6], all[5]}));
    EXPECT_EQ(by.newest("01001", Side::Either, 100).size(), 8u);
    // The day itself is left out: game 3 is of day 13, so games 2, 1 and 0 remain. Like newest(),
    // before() gives them newest first whichever order the set had.
    EXPECT_EQ(by.before("01001", Side::Either, Date::parseIso(day(13)).value()),
              (std::vector<int>{all[2], all[1], all[0]}))
        << newestFirst;
  }
}

TEST(PrivateHistory, ComingGamesWindowAndOptions) {
  World w;
  w.league("9001", "Europe", "Cup");
  const Date today = w.clock.now().date;
  auto at = [&](int d) { return today.addDays(d).toIso(); };
  const int yesterday = w.game({"y", "0101", "25", at(-1), "01001", "01002", 0, 0, 'J'});
  const int playedToday = w.game({"t", "0101", "25", at(0), "01001", "01002", 2, 1, 'J'});
  const int postponed = w.game({"p", "0101", "25", at(3), "01003", "01004", 0, 0, 'P'});
  const int cup = w.game({"c", "9001", "25", at(2), "01001", "16001", 0, 0, 'S'});
  const int last = w.game({"l", "0101", "25", at(7), "01002", "01001", 0, 0, 'S'});
  const int beyond = w.game({"b", "0101", "25", at(8), "01002", "01001", 0, 0, 'S'});
  (void)yesterday, (void)beyond;
  const Table& m = w.matches();
  const LeagueScope all = LeagueScope::allLeagues();
  EXPECT_EQ(datedGames(w.index, m, today, today, all), (std::vector<int>{playedToday}));
  // Both ends of the window count: the game 7 days ahead is in, while the one 8 days ahead and
  // yesterday's are out. By default a game already played and a postponed one are listed, and cups
  // are not.
  EXPECT_EQ(datedGames(w.index, m, today, today.addDays(7), all), (std::vector<int>{playedToday, postponed, last}));
  DatedGamesOptions o;
  o.withoutPostponed = true;
  EXPECT_EQ(datedGames(w.index, m, today, today.addDays(7), all, o), (std::vector<int>{playedToday, last}));
  o.keepCups = true;
  EXPECT_EQ(datedGames(w.index, m, today, today.addDays(7), all, o), (std::vector<int>{playedToday, cup, last}));
}

TEST(PrivateHistory, GameCodeIndexFindsTheFirstVisibleRecord) {
  World w;
  Table& m = w.matches();
  const Field code = m.field("codmeci");
  const int a = w.played("a", "23", day(1), "01001", "01002", 1, 0);
  const int b = w.played("b", "23", day(2), "01001", "01002", 1, 0);
  const int c = w.played("c", "23", day(3), "01001", "01002", 1, 0);
  m.setStr(code, b, m.str(code, a));   // a second record of a's code
  m.setStr(code, c, "01X");
  EXPECT_EQ(w.codes.find(m, m.str(code, a)), a);
  // The spaces around the sought code are ignored; a result of 0 means that no record has the
  // code.
  EXPECT_EQ(w.codes.find(m, " 01X "), c);
  EXPECT_EQ(w.codes.find(m, "0101999999"), 0);
  EXPECT_EQ(w.codes.find(m, "101000001"), 0) << "leading zeros count";
  m.remove(a);  // the table moved: built again
  // With a removed, b is the first record left with that code; an index kept from before the
  // removal would still give a.
  EXPECT_EQ(w.codes.find(m, m.str(code, b)), b);
}

// ---- code lists ----

TEST(PrivateCodeLists, PositionsOfTheFixedLists) {
  // Positions count from 1. This list ends at 61, and the position after the end gives an empty
  // code instead of reading on.
  EXPECT_EQ(fixedCodeAt(kExportLeagueCodes, 1), "9999");
  EXPECT_EQ(fixedCodeAt(kExportLeagueCodes, 2), "1111");
  EXPECT_EQ(fixedCodeAt(kExportLeagueCodes, 3), "0101");
  EXPECT_EQ(fixedCodeAt(kExportLeagueCodes, 10), "0301");
  EXPECT_EQ(fixedCodeAt(kExportLeagueCodes, 61), "2901");
  EXPECT_EQ(fixedCodeAt(kExportLeagueCodes, 62), "");
  EXPECT_EQ(fixedCodeAt(kPirolLeagueCodes, 10), "0203");
  EXPECT_EQ(fixedCodeAt(kPirolLeagueCodes, 76), "2901");
  EXPECT_EQ(fixedCodeAt(kPirolLeagueCodes, 77), "");
}

TEST(PrivateCodeLists, MyLeaguesWithNothingFlaggedGivesNoRow) {
  World w;
  w.team("01001", "Alder", {{18, '1'}});
  w.played("a", "23", day(1), "01001", "01002", 1, 0);
  // A reference to the context's own state, so each change made through it holds for the page
  // calls that follow.
  auto& state = w.ctx().state();
  // Each league takes four characters, and the third of them serves as its flag: position 2 for
  // 0101 and position 6 for 1601. Both codes have a 0 there, which reads as not flagged.
  state.lists.vpmyleagues[0] = "0101" "1601";
  state.lists.vpmyleagues[0][2] = '0';
  state.lists.vpmyleagues[0][6] = '0';
  state.selection.vpnrcampionate = 2;
  ExportChoices c;
  // This code stands for no single league: it makes the pages take the flagged leagues of the list
  // above.
  c.leagueCode = "1111";
  EXPECT_EQ(w.halfGoals(Half::First, c).count(), 0);
  EXPECT_EQ(w.teamRates(c).count(), 0);
  // The list now reads 01T11601: league 0101 is flagged, and Alder, the one team set up for it,
  // gives the one row.
  state.lists.vpmyleagues[0][2] = 'T';
  EXPECT_EQ(w.halfGoals(Half::First, c).count(), 1);
}

// ---- customer rows ----

TEST(CustomerTable, RoundedValuesCutTextsAndOneRewrite) {
  World w;
  const ScreenTable brask(w.ctx().tables(), tbl::brask);
  EXPECT_TRUE(w.realFiles().exists(w.ctx().folders().baze / "brask.dbf")) << "created from its layout";
  // An old row, replaced whole.
  brask->append();
  CustomerRows rows(*brask);
  const int r = rows.add();
  // The column holds 51 characters, so the last nine of the 60 are cut without an error.
  rows.setText(rows.field("league"), r, std::string(60, 'x'));
  // 1 of 3 is 33.333..., kept to two decimals. 1 of 0 is written as 0, so a team without games
  // needs no check before the call.
  rows.setPercent(rows.field("home_s1_p"), r, 1, 3);
  rows.setPercent(rows.field("home_c1_p"), r, 1, 0);
  EXPECT_EQ(brask->count(), 1) << "nothing reaches the table before the rewrite";
  const uint64_t before = brask->version();
  rows.putInto(*brask);
  EXPECT_GT(brask->version(), before);
  ASSERT_EQ(brask->count(), 1);
  EXPECT_EQ(brask->str(brask->field("league"), 1), std::string(51, 'x'));
  EXPECT_DOUBLE_EQ(brask->num(brask->field("home_s1_p"), 1), 33.33);
  EXPECT_DOUBLE_EQ(brask->num(brask->field("home_c1_p"), 1), 0);
  // Reopened from its file, as written.
  const Table back = Table::open(w.realFiles(), w.ctx().folders().baze / "brask.dbf");
  EXPECT_EQ(back.count(), 1);
  EXPECT_DOUBLE_EQ(back.num(back.field("home_s1_p"), 1), 33.33);
}

TEST(CustomerTable, AFailedRewriteLeavesTheOldTableWhole) {
  World w;
  const Path file = w.ctx().folders().baze / "brask.dbf";
  {
    const ScreenTable brask(w.ctx().tables(), tbl::brask);
    // Records count from 1 and these texts from 0, so record 3 holds "old 2". The block ends this
    // use of the table before the file is opened again.
    for (int i = 0; i < 3; ++i) brask->setStr(brask->field("team"), brask->append(), "old " + std::to_string(i));
  }
  zelkor::testing::FaultyFiles faulty(w.realFiles());
  // Opened through the faulty files so that the rewrite goes through them. The fault is set after
  // the open, right before putInto(), and so strikes the rewrite's rename.
  Table brask = Table::open(faulty, file);
  CustomerRows rows(brask);
  rows.setText(rows.field("team"), rows.add(), "new");
  faulty.failRename(1);
  EXPECT_THROW(rows.putInto(brask), Failure);
  const Table back = Table::open(w.realFiles(), file);
  ASSERT_EQ(back.count(), 3);
  EXPECT_EQ(back.str(back.field("team"), 3), "old 2");
}

// ---- FHG and SHG ----

TEST(BraskExport, AGoalAfterTheBreakOnBothHalfPages) {
  World w;
  w.team("01001", "Alder", {{18, '1'}});
  w.team("01002", "Birch", {{18, '1'}});
  // 0-0 at the break and 1-0 at the end: the goal must be missing from the first page, and on the
  // second it counts in home_s1 for Alder and in away_c1 for Birch.
  w.played("a", "23", day(1), "01001", "01002", 1, 0, 0, 0);
  const Table fhg = w.halfGoals(Half::First, {});
  EXPECT_EQ(w.progress.texts.back(), "England-Premier League.   Processing team no 2 out of 2");
  const Table shg = w.halfGoals(Half::Second, {});
  struct Case {
    const Table& t;
    const char* team;
    const char* field;
    double value;
  };
  // A percentage is taken of the games at that venue: Birch's one away game with a goal gives 100,
  // and its home side, without a game, gives 0.
  const Case cases[] = {
      {fhg, "Alder", "home_tg", 1},    {fhg, "Alder", "home_s1", 0},     {fhg, "Alder", "home_g1", 0},
      {fhg, "Birch", "away_c1", 0},    {fhg, "Birch", "total_g1_p", 0},  {shg, "Alder", "home_s1", 1},
      {shg, "Alder", "home_s1_p", 100}, {shg, "Alder", "home_c1", 0},    {shg, "Alder", "home_g1", 1},
      {shg, "Alder", "total_s1", 1},   {shg, "Alder", "away_tg", 0},     {shg, "Birch", "away_c1", 1},
      {shg, "Birch", "away_s1", 0},    {shg, "Birch", "away_g1_p", 100}, {shg, "Birch", "total_c1_p", 100},
      {shg, "Birch", "home_c1_p", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(valueOf(c.t, c.team, c.field), c.value) << c.team << " " << c.field;
  EXPECT_EQ(fhg.str(fhg.field("league"), 1), "England-Premier League");
}

TEST(BraskExport, TheLastGamesCut) {
  World w;
  w.team("01001", "Alder", {{18, '1'}});  // 14 games: 4 old home games, then 10 away
  w.team("01002", "Birch", {{18, '1'}});  // 6 games
  w.team("01003", "Cedar", {{18, '1'}});  // no game at all
  for (int i = 0; i < 4; ++i) w.played("h" + std::to_string(i), "23", day(i), "01001", "01009", 1, 0, 1, 0);
  for (int i = 0; i < 10; ++i) w.played("a" + std::to_string(i), "23", day(10 + i), "01009", "01001", 0, 2, 0, 1);
  for (int i = 0; i < 6; ++i) w.played("b" + std::to_string(i), "22", day(i), "01002", "01009", 1, 1);
  for (int i = 0; i < 6; ++i) w.played("c" + std::to_string(i), "23", day(30 + i), "01002", "01009", 1, 1);
  ExportChoices c;
  c.lastGames = true;
  c.lastCount = 3;
  // The cut is made over both venues together and then split: Alder's last three games are all
  // away, so the home columns stay at 0. Each of them ended 0-2 after 0-1 at the break, one Alder
  // goal in each half, so both pages show 100.
  for (Half half : {Half::First, Half::Second}) {
    const Table t = w.halfGoals(half, c);
    EXPECT_EQ(valueOf(t, "Alder", "home_tg"), 0);
    EXPECT_EQ(valueOf(t, "Alder", "home_s1_p"), 0);
    EXPECT_EQ(valueOf(t, "Alder", "away_tg"), 3);
    EXPECT_EQ(valueOf(t, "Alder", "total_tg"), 3);
    EXPECT_EQ(valueOf(t, "Alder", "away_s1_p"), 100);
    EXPECT_EQ(valueOf(t, "Alder", "total_c1"), 0);
  }
  c.lastCount = 10;
  Table t = w.halfGoals(Half::First, c);
  EXPECT_EQ(valueOf(t, "Alder", "total_tg"), 10);
  EXPECT_EQ(valueOf(t, "Alder", "home_tg"), 0);
  EXPECT_EQ(valueOf(t, "Birch", "total_tg"), 6) << "season 23 only, kept whole";
  EXPECT_EQ(valueOf(t, "Cedar", "total_tg"), 0);
  EXPECT_EQ(valueOf(t, "Cedar", "total_g1_p"), 0);
  // Under another season item the ticked box does nothing.
  c.season = SeasonChoice::LastTwo;
  // The choices still ask for the last ten games, yet Alder has all its 14, and Birch has 12: six
  // of season 22 and six of season 23.
  t = w.halfGoals(Half::First, c);
  EXPECT_EQ(valueOf(t, "Alder", "total_tg"), 14);
  EXPECT_EQ(valueOf(t, "Birch", "total_tg"), 12);
  c.season = SeasonChoice::All;
  EXPECT_EQ(valueOf(w.halfGoals(Half::First, c), "Alder", "home_tg"), 4);
}

TEST(BraskExport, TeamsByTheTeamListSeason) {
  World w;
  // By default the England teams are read at position 18 and the Sweden teams at position 17, and
  // a '1' there gives the row. Birch has a '2' at its position, and Malmo has its '1' at the wrong
  // one.
  w.team("01001", "Alder", {{18, '1'}, {17, '0'}});
  w.team("01002", "Birch", {{18, '2'}});
  w.team("16001", "Malmo", {{18, '1'}, {17, '0'}});  // calendar-year: position 17
  w.team("16002", "Lund", {{17, '1'}});
  ExportChoices c;
  const Table t = w.halfGoals(Half::First, c);
  std::vector<std::string> teams;
  t.forEach([&](int r) { teams.push_back(t.str(t.field("league"), r) + "/" + t.str(t.field("team"), r)); });
  EXPECT_EQ(teams, (std::vector<std::string>{"England-Premier League/Alder", "Sweden-Allsvenskan/Lund"}));
  // The team-list season moved.
  BraskParams p;
  p.teamList.season = 23;
  p.teamList.otherSeason = 23;
  w.team("01003", "Cedar", {{23, '1'}});
  EXPECT_EQ(w.halfGoals(Half::First, c, p).count(), 1);
}

// ---- Morvane 1 and 2 ----

TEST(BraskExport, ComingGamesCountBothSidesAndTheirMeeting) {
  World w;
  const Date today = w.clock.now().date;
  // The coming game 01001 - 01002, and one of a league without a record.
  const int g = w.game({"coming", "0101", "25", today.addDays(1).toIso(), "01001", "01002", 0, 0, 'S'});
  w.matches().setStr(w.matches().field("txtechipa1"), g, "  Alder ");
  w.matches().setStr(w.matches().field("txtechipa2"), g, "Birch");
  w.matches().setStr(w.matches().field("etapa"), g, " 7");
  w.matches().setStr(w.matches().field("orameci"), g, "1945");
  // League 0199 has no record here, yet the game keeps its row: the league reads "-" and the
  // counts are 0.
  w.game({"nowhere", "0199", "25", today.addDays(2).toIso(), "01098", "01099", 0, 0, 'S'});
  // Season 23: their meeting 2-1 (in H and A), 01001 at home 0-0, 01002 away 4-0.
  w.played("meet", "23", day(1), "01001", "01002", 2, 1);
  // Two games a side: 01001 at home saw 3 and 0 goals, 01002 away saw 3 and 4. More than 2 goals
  // makes 1 and 2 games, more than 3 makes 0 and 1. The totals add both sides, so the meeting
  // counts twice: 3 of 4 games gives 75.
  w.played("h", "23", day(2), "01001", "01009", 0, 0);
  w.played("a", "23", day(3), "01009", "01002", 4, 0);
  w.played("other season", "24", day(4), "01001", "01009", 5, 5);
  w.played("away of the home team", "23", day(5), "01009", "01001", 5, 5);
  ExportChoices c;
  const Table t = w.coming(c);
  ASSERT_EQ(t.count(), 2);
  auto num = [&](int r, const char* f) { return t.num(t.field(f), r); };
  auto str = [&](int r, const char* f) { return t.text(t.field(f), r); };
  EXPECT_EQ(str(1, "league"), "England-Premier League");
  EXPECT_EQ(str(1, "home_team"), "Alder");
  EXPECT_EQ(str(1, "round"), "7");
  EXPECT_EQ(str(1, "time_fix"), "1945");
  EXPECT_EQ(t.date(t.field("date_fix"), 1), today.addDays(1));
  EXPECT_EQ(str(1, "codechipa2"), "01002");
  const std::pair<const char*, double> expected[] = {
      {"g_home", 2},         {"g_away", 2},      {"g_home_25", 1},     {"g_home_35", 0},   {"g_home_bs", 1},
      {"g_home_25p", 50},    {"g_away_25", 2},   {"g_away_35", 1},     {"g_away_bs", 1},   {"g_away_35p", 50},
      {"g_total", 4},        {"g_total25", 3},   {"g_total35", 1},     {"g_totalbs", 2},   {"g_total25p", 75},
      {"g_totalbsp", 50},
  };
  for (auto [f, v] : expected) EXPECT_EQ(num(1, f), v) << f;
  // The whole list is compared, so this check has to stay ahead of the second call of coming()
  // below.
  EXPECT_EQ(w.progress.texts,
            (std::vector<std::string>{"Processing...create the database", "Processing...delete the unnecessary games.",
                                      "Processing...", "Processing game no 1 out of 2", "Processing game no 2 out of 2"}));
  EXPECT_EQ(str(2, "league"), "-");
  EXPECT_EQ(num(2, "g_total"), 0);
  EXPECT_EQ(num(2, "g_totalbsp"), 0);
  // N = 0 takes today's games only: none here.
  c.nextDays = 0;
  EXPECT_EQ(w.coming(c).count(), 0);
}

TEST(BraskExport, TeamRatesCutEachPassOnItsOwn) {
  World w;
  w.team("01001", "Alder", {{18, '1'}});
  // Home games fall on the even days 0 to 16 and away games on the odd days 1 to 15, so the venues
  // alternate by date.
  for (int i = 0; i < 9; ++i) w.played("h" + std::to_string(i), "23", day(2 * i), "01001", "01009", 2, 1);
  for (int i = 0; i < 8; ++i) w.played("a" + std::to_string(i), "23", day(2 * i + 1), "01009", "01001", 1, 0);
  ExportChoices c;
  c.lastGames = true;
  c.lastCount = 5;
  Table t = w.teamRates(c);
  // Each pass takes its own newest five, at home, away and over both, so game_ha is 5 and not the
  // sum of the other two.
  EXPECT_EQ(valueOf(t, "Alder", "game_h"), 5);
  EXPECT_EQ(valueOf(t, "Alder", "game_a"), 5);
  EXPECT_EQ(valueOf(t, "Alder", "game_ha"), 5);
  EXPECT_EQ(valueOf(t, "Alder", "game_h25"), 5) << "2-1 over 2";
  EXPECT_EQ(valueOf(t, "Alder", "game_h35"), 0) << "2-1 not over 3";
  EXPECT_EQ(valueOf(t, "Alder", "game_hbs"), 5) << "2-1 both scored";
  EXPECT_EQ(valueOf(t, "Alder", "game_abs"), 0);
  // The newest five of either venue: days 16, 15, 14, 13, 12: three home games.
  EXPECT_EQ(valueOf(t, "Alder", "game_ha25"), 3);
  EXPECT_EQ(valueOf(t, "Alder", "game_ha25p"), 60);
  c.season = SeasonChoice::LastTwo;
  t = w.teamRates(c);
  EXPECT_EQ(valueOf(t, "Alder", "game_h"), 9);
  // Without the cut the venues add up: 9 + 8 = 17. The 9 home games are the ones over 2 goals, and
  // 9 of 17 is 52.941..., rounded to 52.94.
  EXPECT_EQ(valueOf(t, "Alder", "game_ha"), 17);
  EXPECT_EQ(valueOf(t, "Alder", "game_ha25p"), 52.94);
}

}  // namespace
}  // namespace zelkor::privatescreens

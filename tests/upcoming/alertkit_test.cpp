// The two alert tables (layouts, padding, the old codes), the mapping
// between the editor and a definition, the writer's order, and the alert
// statistics over the upcoming list.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/upcominglist.h"
#include "platform/failure.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"
#include "upcoming/alerts/alerts.h"
#include "upcoming/alerts/alertstats.h"

namespace zelkor::upcoming {
namespace {

using football::AlertDefinition;

// Reads the whole file in binary mode, so two calls can be compared byte for byte. A file that
// cannot be opened gives an empty string, not an error.
std::string bytesOf(const Path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Both tables on disk in `dir`, padded to ten free records.
struct DiskAlerts {
  // Both tables are created by the initialisers before the body pads them, so a test can write to
  // slot 2 or 4 at once without appending records.
  explicit DiskAlerts(Files& files, const Path& dir)
      : alerts(Table::create(files, dir / "alerts.dbf", alertsLayout().schema, alertsLayout().format)),
        prices(Table::create(files, dir / "alerts1.dbf", alertPricesLayout().schema, alertPricesLayout().format)) {
    padAlertTables(tables());
  }
  // The result refers to the two members rather than copying them: what a writer does through it
  // lands in `alerts` and `prices`, and it must not outlive this object.
  AlertTables tables() { return AlertTables{alerts, prices}; }
  Table alerts, prices;
};

// The codes follow the editor's mapping: 22 is choice 2 with FT/HT value 2, and 330 is the range 3
// to 30 as 3 * 100 + 30. Both sides end in the same FT/HT digit (22 and 12), as the editor has one
// such value for the two. The comment is 700 + 4 = 704 characters long.
AlertDefinition sample() {
  AlertDefinition d;
  d.active = true;
  d.home = {true, 22, 1, 1, 330};
  d.away = {true, 12, 6, 3, 705};
  d.prices[0] = {true, 3, 1.5, 2.25};
  d.prices[3] = {true, 2, 1.8, 2.5};
  d.oddsMissingShown = false;
  d.comments = std::string(700, 'x') + "-end";  // past a memo block
  return d;
}

TEST(AlertTables, LayoutsAndPadding) {
  const Layout a = alertsLayout(), p = alertPricesLayout();
  EXPECT_FALSE(a.format.backlink.empty()) << "alerts is a member of the container";
  EXPECT_TRUE(p.format.backlink.empty());
  // Gives "width.decimals", or "none" for a field the layout lacks, so a missing field shows up as
  // a plain mismatch in the expectation.
  auto width = [](const Layout& l, const char* name) {
    for (const FieldDef& f : l.schema)
      if (f.name == name) return std::to_string(f.width) + "." + std::to_string(f.decimals);
    return std::string("none");
  };
  EXPECT_EQ(width(a, "h_yesnot"), "2.0");
  // Four digits hold the largest range of two two-digit bounds: 99 * 100 + 99 = 9999.
  EXPECT_EQ(width(a, "a_value"), "4.0");
  EXPECT_EQ(width(a, "h_won"), "1.0");
  EXPECT_EQ(width(p, "under_val2"), "5.2");
  EXPECT_EQ(width(p, "odds0"), "1.0");
  EXPECT_EQ(a.schema.size(), 12u);
  EXPECT_EQ(p.schema.size(), 21u);

  // A short table is padded with free slots; a long one is never shortened.
  Table shortA("alerts", a.schema, a.format), longP("alerts1", p.schema, p.format);
  for (int i = 0; i < 3; ++i) shortA.setFlag(shortA.field("activ"), shortA.append(), true);
  for (int i = 0; i < 12; ++i) longP.append();
  // Seven is 10 - 3 for the short table and nothing for the one that already has 12. Padding again
  // below adds none.
  EXPECT_EQ(padAlertTables(AlertTables{shortA, longP}), 7);
  EXPECT_EQ(shortA.recordCount(), 10);
  EXPECT_EQ(longP.recordCount(), 12);
  EXPECT_TRUE(alertDefined(shortA, 3));
  EXPECT_FALSE(alertDefined(shortA, 4));
  // Record 11 is past the end of the ten; the question is answered with false, not with a failure.
  EXPECT_FALSE(alertDefined(shortA, 11));
  EXPECT_EQ(padAlertTables(AlertTables{shortA, longP}), 0);
}

TEST(AlertTables, OldCodesConvertOnceAndOnlyThem) {
  testing::TempDir dir("alertcodes");
  auto files = makeRealFiles();
  {
    DiskAlerts t(*files, dir.path());
    // Old codes are the single digits 1 and 2, which become 11 and 21, that is, the same choice
    // with FT/HT value 1. Zero, the two-digit codes and a stray 3 stay as they are.
    const double h[] = {1, 2, 0, 22, 11}, a[] = {2, 0, 1, 21, 3};
    for (int r = 1; r <= 5; ++r) {
      t.alerts.setNum(t.alerts.field("h_yesnot"), r, h[r - 1]);
      t.alerts.setNum(t.alerts.field("a_yesnot"), r, a[r - 1]);
    }
    // The count is of records, not of values: four values change, but record 1 has two of them, so
    // the answer is 3.
    EXPECT_EQ(convertOldAlertCodes(t.alerts), 3);
    const double hh[] = {11, 21, 0, 22, 11}, aa[] = {21, 0, 11, 21, 3};
    for (int r = 1; r <= 5; ++r) {
      EXPECT_EQ(t.alerts.num(t.alerts.field("h_yesnot"), r), hh[r - 1]) << r;
      EXPECT_EQ(t.alerts.num(t.alerts.field("a_yesnot"), r), aa[r - 1]) << r;
    }
  }
  // Taken after the block above has ended and its tables are gone. The second conversion must find
  // nothing to do and leave the file the same to the last byte.
  const std::string before = bytesOf(dir / "alerts.dbf");
  Table again = Table::open(*files, dir / "alerts.dbf");
  EXPECT_EQ(convertOldAlertCodes(again), 0);
  EXPECT_EQ(bytesOf(dir / "alerts.dbf"), before);
}

TEST(AlertTables, APythonReaderSeesWhatWasWritten) {
  testing::TempDir dir("alertsread");
  auto files = makeRealFiles();
  {
    DiskAlerts t(*files, dir.path());
    // Slot 2 is the second record, hence index 1 in the script's zero-based lists; index 0 is a
    // padded slot and must read as not active.
    writeAlert(t.tables(), 2, sample());
  }
  const std::string script = "import dbfread,sys\n"
                             "d=sys.argv[1]\n"
                             "a=list(dbfread.DBF(d+'/alerts.dbf',lowernames=True))\n"
                             "p=list(dbfread.DBF(d+'/alerts1.dbf',lowernames=True))\n"
                             "r=a[1];q=p[1]\n"
                             "print(len(a),len(p),r['activ'],a[0]['activ'],r['h_yesnot'],r['h_value'],r['a_value'],"
                             "len(r['comments']),r['comments'][-4:],q['home_acti'],q['home_cond'],q['home_val2'],"
                             "q['over_val1'],q['odds0'])\n";
  // The temporary stream closes at the end of this statement, so the script is fully on disk
  // before Python starts.
  std::ofstream(dir / "read.py") << script;
  int status = 0;
  // Error output is joined to normal output, so a Python traceback appears in the message when the
  // status is not 0. The test needs python3 with dbfread installed and fails without them.
  const std::string out = testing::runOutput("/usr/bin/python3 " + (dir / "read.py").string() + " " +
                                                 dir.path().string() + " 2>&1",
                                             &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out, "10 10 True False 22 330 705 704 -end 1 3 2.25 1.8 0\n");
}

// ---- the editor's mapping ----

TEST(AlertsEditor, TheSaveAndTheLoadShareOneMapping) {
  AlertEditorState e;
  e.home = {true, 2, 1, 1, 3, 30};  // "not", "won", "home", 3 to 30
  e.htft = 2;
  e.comments = "  a note  ";
  // The code is choice * 10 + FT/HT value, 2 * 10 + 2 = 22, and the range is lowest * 100 +
  // highest, 3 * 100 + 30 = 330. The comment loses its outer blanks.
  const AlertDefinition d = storedAlert(e, AlertDefinition{});
  EXPECT_TRUE(d.active);
  EXPECT_EQ(d.home, (football::AlertRunCondition{true, 22, 1, 1, 330}));
  EXPECT_FALSE(d.away.on);
  EXPECT_EQ(d.comments, "a note");
  // Loading into a fresh editor and storing again must give an equal definition; a field handled
  // in only one direction would break this.
  EXPECT_EQ(storedAlert(loadedAlert(d, AlertEditorState{}), AlertDefinition{}), d);

  struct Case {
    const char* what;
    AlertEditorSide home, away;
    int htft;
    football::AlertRunCondition storedHome, storedAway;
  };
  // The definition held before the save. A side that is off in the editor keeps these values and
  // only loses its `on` mark, as the first case shows. In the second, 7 to 5 is stored as 705,
  // with the bounds not swapped.
  const football::AlertRunCondition old{true, 12, 3, 2, 505};
  const Case cases[] = {
      {"only the away side keeps the home values", {false, 1, 7, 3, 9, 9}, {true, 1, 4, 2, 1, 2}, 1,
       {false, 12, 3, 2, 505}, {true, 11, 4, 2, 102}},
      {"a lowest above the highest as typed", {true, 1, 1, 3, 7, 5}, {true, 2, 2, 1, 5, 3}, 1,
       {true, 11, 1, 3, 705}, {true, 21, 2, 1, 503}},
      {"one FT/HT value for both sides", {true, 1, 1, 3, 1, 30}, {true, 1, 1, 3, 1, 30}, 2,
       {true, 12, 1, 3, 130}, {true, 12, 1, 3, 130}},
  };
  for (const Case& c : cases) {
    AlertEditorState s;
    s.home = c.home;
    s.away = c.away;
    s.htft = c.htft;
    AlertDefinition before;
    before.home = before.away = old;
    const AlertDefinition got = storedAlert(s, before);
    EXPECT_EQ(got.home, c.storedHome) << c.what;
    EXPECT_EQ(got.away, c.storedAway) << c.what;
  }
}

TEST(AlertsEditor, TheLoadSetsOnlyWhatIsOn) {
  AlertEditorState current;
  current.home = {false, 2, 5, 1, 9, 8};
  current.prices[1] = {false, 3, 4.0, 5.0};
  AlertDefinition d;
  d.active = true;
  // The value 7 has no hundreds part, so it loads as both bounds, 7 to 7.
  d.away = {true, 22, 2, 2, 7};  // an old range of 100 or less
  d.home = {false, 11, 1, 3, 305};
  d.prices[1] = {false, 1, 2.0, 3.0};
  d.prices[2] = {true, 3, 1.5, 2.0};
  d.oddsMissingShown = false;
  const AlertEditorState got = loadedAlert(d, current);
  EXPECT_EQ(got.home, (AlertEditorSide{false, 2, 5, 1, 9, 8})) << "an off side keeps its controls";
  EXPECT_EQ(got.away, (AlertEditorSide{true, 2, 2, 2, 7, 7}));
  // The home code 11 would have given 1, but that side is off, so the last digit of the away code
  // 22 decides.
  EXPECT_EQ(got.htft, 2) << "from the away code when the home side is off";
  EXPECT_EQ(got.prices[1], (AlertEditorPrice{false, 3, 4.0, 5.0}));
  EXPECT_EQ(got.prices[2], (AlertEditorPrice{true, 3, 1.5, 2.0}));
  EXPECT_FALSE(got.oddsMissingShown);
  // Stored again, 7 becomes 707.
  EXPECT_EQ(storedAlert(got, d).away.value, 707);
  // Neither side on: full time.
  d.away.on = false;
  EXPECT_EQ(loadedAlert(d, current).htft, 1);
}

// ---- the writer ----

TEST(AlertSlots, AFailedWriteLeavesTheSlotFree) {
  testing::TempDir dir("alertwrite");
  auto real = makeRealFiles();
  bool succeeded = false;
  // Each round fails a later write, in a directory of its own, until a round gets through without
  // reaching the failing write. That covers every write of the operation without knowing how many
  // there are.
  for (int nth = 1; nth < 40 && !succeeded; ++nth) {
    const Path at = dir / std::to_string(nth);
    real->createDirectories(at);
    testing::FaultyFiles faulty(*real);
    DiskAlerts t(faulty, at);
    // Differs from sample() only in its comment, so the comment tells the old definition from the
    // new one.
    AlertDefinition was = sample();
    was.comments = "old";
    writeAlert(t.tables(), 4, was);  // Modify sets `activ` false first
    faulty.failWrite(nth);
    try {
      writeAlert(t.tables(), 4, sample());
      // No exception is not enough: the round ends the loop only if the planned failure never
      // happened.
      succeeded = !faulty.failed();
      EXPECT_EQ(readAlert(t.tables(), 4), sample()) << nth;
    } catch (const Failure& f) {
      const std::string msg = f.message();
      EXPECT_NE(msg.find("alerts"), std::string::npos) << msg;
      // On disk: free, or the old definition whole.
      const Table a = Table::open(*real, at / "alerts.dbf");
      const Table p = Table::open(*real, at / "alerts1.dbf");
      const AlertDefinition onDisk = readAlert(AlertTables{const_cast<Table&>(a), const_cast<Table&>(p)}, 4);
      // An active slot must equal the old definition in full; any mixture of old and new has to be
      // marked inactive.
      EXPECT_TRUE(!onDisk.active || onDisk == was) << nth << ": " << msg;
    }
  }
  // Fails if the limit of 40 rounds ran out before a whole write went through.
  EXPECT_TRUE(succeeded);
}

TEST(AlertSlots, AMissingOrDamagedTableIsAFailureNamingIt) {
  testing::TempDir dir("alertstore");
  auto files = makeRealFiles();
  LayoutRegistry layouts;
  TableStore store(*files, dir.path(), dir.path(), layouts);
  EXPECT_THROW(alertTables(store), Failure);
  // This table has only `activ`, so the failure must name the table and a field it lacks,
  // `home_activ`. The prices table has its full schema.
  store.put(kAlertsSlot, Table("alerts", {L("activ")}));
  store.put(kAlertPricesSlot, Table("alerts1", alertPricesLayout().schema));
  try {
    alertTables(store);
    FAIL();
  } catch (const Failure& f) {
    EXPECT_NE(f.message().find("alerts"), std::string::npos);
    EXPECT_NE(f.message().find("home_activ"), std::string::npos);
  }
}

// ---- the statistics ----

struct Game {
  // The first four digits of the code are the league, which the league filter below relies on.
  const char* code;
  const char* stare;
  int h, a;
  double prices[5];
  const char* alert;
};

Table listOf(const std::vector<Game>& games) {
  Table t("meciuriupcoming", meciuriupcomingSchema());
  for (const Game& g : games) {
    const int r = t.append();
    t.setStr(t.field("codmeci"), r, g.code);
    t.setStr(t.field("stare"), r, g.stare);
    t.setNum(t.field("scor1"), r, g.h);
    t.setNum(t.field("scor2"), r, g.a);
    // The order fixes the market numbers: `prices[m]` here is market m in the captions, with 0 the
    // home win, 1 the draw and 2 the away win.
    const char* names[] = {"cotaa", "cotae", "cotad", "cotao", "cotau"};
    for (int m = 0; m < 5; ++m) t.setNum(t.field(names[m]), r, g.prices[m]);
    t.setStr(t.field("alert"), r, g.alert);
  }
  return t;
}

// Record numbers start at 1. The view points at `t`, so the table must outlive it.
TableView all(const Table& t) {
  TableView v{&t, {}};
  for (int r = 1; r <= t.recordCount(); ++r) v.rows.push_back(r);
  return v;
}

TEST(AlertStatistics, TheCountsAndCaptions) {
  // 12 played games with alerts, 5 home wins at 2.10 (10.50 in all).
  std::vector<Game> g;
  for (int i = 0; i < 12; ++i)
    g.push_back(Game{"0101000001", "J", i < 5 ? 2 : 0, i < 5 ? 1 : (i < 8 ? 0 : 3), {2.1, 3, 3, 2, 2}, "1"});
  g.push_back(Game{"0101000002", "S", 0, 0, {2, 2, 2, 2, 2}, "1"});  // scheduled
  g.push_back(Game{"0101000003", "J", 1, 0, {2, 2, 2, 2, 2}, ""});   // no alert
  const Table t = listOf(g);
  const AlertStats s = countAlertStats(t, all(t), {});
  EXPECT_EQ(s.games, 12);
  const AlertStatsCaptions c = alertStatsCaptions(s);
  EXPECT_EQ(c.games, "  12");
  // 5 of 12 is 41.67%. Twelve stakes of 1 bring back 5 * 2.10 = 10.50, and 10.50 / 12 - 1 is
  // -12.5%.
  EXPECT_EQ(c.markets[0], "   5, (41.67%),     -12.5% profit");
  EXPECT_EQ(c.markets[1], "   3, (25.00%),     -25.0% profit");
  EXPECT_NEAR(s.rate(0) + s.rate(1) + s.rate(2), 100, 1e-9);
  EXPECT_NEAR(s.rate(3) + s.rate(4), 100, 1e-9);
  // No game: zeros everywhere.
  const AlertStatsCaptions none = alertStatsCaptions(countAlertStats(t, TableView{&t, {}}, {}));
  EXPECT_EQ(none.games, "   0");
  EXPECT_EQ(none.markets[2], "   0, ( 0.00%),      0.00% profit");
  // A season of alerted games: the count whole, never asterisks.
  AlertStats big;
  big.games = 26470;
  big.hits[0] = 12000;
  EXPECT_EQ(alertStatsCaptions(big).games, "26470");
  // Counts are padded to four places but may grow past them, as 12000 does here.
  EXPECT_EQ(alertStatsCaptions(big).markets[0].substr(0, 9), "12000, (4");
}

TEST(AlertStatistics, WhichGamesCount) {
  const Table t = listOf({
      {"0101000001", "J", 1, 0, {2, 0, 0, 0, 0}, "1;10"},
      {"0101000002", "J", 1, 0, {2, 0, 0, 0, 0}, "10"},
      {"0102000003", "J", 0, 1, {1, 0, 0, 0, 0}, "2;3"},
      {"0102000004", "J", 0, 1, {0, 0, 0, 0, 0}, "7"},      // an early alert's name that is a number
      {"0102000005", "J", 0, 1, {0, 0, 0, 0, 0}, "Early"},  // an early alert's name
      {"0101000006", "S", 1, 0, {2, 0, 0, 0, 0}, "1"},
  });
  struct Case {
    const char* league;
    int alert;
    int games, homeHits;
    const char* home;
  };
  // Alert 0 takes games with any alert and an empty league takes all leagues. The rate divides by
  // all counted games (2 of 5 is 40%), the profit only by the priced ones. The sixth game is still
  // scheduled and never counts.
  const Case cases[] = {
      {"", 0, 5, 2, "   2, (40.00%),     100.0% profit"},  // two stakes at 2.00, both won
      {"", 1, 1, 1, "   1, (100.0%),     100.0% profit"},
      {"", 10, 2, 2, "   2, (100.0%),     100.0% profit"},
      {"", 7, 1, 0, "   0, ( 0.00%),      0.00% profit"},  // no priced game
      {"", 4, 0, 0, "   0, ( 0.00%),      0.00% profit"},
      {"0102", 0, 3, 0, "   0, ( 0.00%),      0.00% profit"},
      {"0101", 0, 2, 2, "   2, (100.0%),     100.0% profit"},
  };
  for (const Case& c : cases) {
    const AlertStats s = countAlertStats(t, all(t), AlertStatsChoice{c.league, c.alert});
    EXPECT_EQ(s.games, c.games) << c.league << " " << c.alert;
    EXPECT_EQ(s.hits[0], c.homeHits) << c.league << " " << c.alert;
    EXPECT_EQ(alertStatsCaptions(s).markets[0], c.home) << c.league << " " << c.alert;
  }
  // A filtered list counts only the rows it shows.
  EXPECT_EQ(countAlertStats(t, TableView{&t, {2, 3}}, {}).games, 2);
}

TEST(AlertStatistics, ProfitsOfPricedGamesOnly) {
  // All priced bets lost: -100; a winner without a price is no stake.
  const Table t = listOf({
      {"0101000001", "J", 0, 1, {2.5, 3, 2, 2, 2}, "1"},
      {"0101000002", "J", 0, 2, {2.5, 3, 2, 2, 2}, "1"},
      {"0101000003", "J", 1, 0, {0, 1, 0, 0, 0}, "1"},
  });
  const AlertStatsCaptions c = alertStatsCaptions(countAlertStats(t, all(t), {}));
  // The one home win has no price, so it counts in the rate (1 of 3) but not in the profit, where
  // both priced bets lost.
  EXPECT_EQ(c.markets[0], "   1, (33.33%),      -100% profit");
  EXPECT_EQ(c.markets[1], "   0, ( 0.00%),      -100% profit");
  EXPECT_EQ(c.markets[2], "   2, (66.67%),     100.0% profit");
  EXPECT_EQ(c.markets[4], "   3, (100.0%),     100.0% profit");

  // 5 of 10 at 2.00: a rate of 50.00 and no profit.
  std::vector<Game> g;
  for (int i = 0; i < 10; ++i) g.push_back(Game{"0101000001", "J", i < 5 ? 1 : 0, i < 5 ? 0 : 1, {2, 2, 2, 2, 2}, "3"});
  const Table ten = listOf(g);
  EXPECT_EQ(alertStatsCaptions(countAlertStats(ten, all(ten), {})).markets[0], "   5, (50.00%),      0.00% profit");
}

TEST(AlertStatistics, AlertNumbersAreWholeNumbers) {
  struct Case {
    const char* alert;
    int n;
    bool selects;
  };
  // With 0, any text that is not blank selects. Another number must match a whole entry between
  // semicolons, so 1 is not found in "10" nor 3 in "13".
  const Case cases[] = {{"1;10", 1, true}, {"10", 1, false}, {"1;10", 10, true}, {"2;7;10", 7, true},
                        {"", 0, false},    {"  ", 0, false}, {"Early", 0, true}, {"Early", 1, false},
                        {"3", 3, true},    {"13", 3, false}, {"     7  ", 0, true}};
  for (const Case& c : cases) EXPECT_EQ(alertSelects(c.alert, c.n), c.selects) << c.alert << " " << c.n;
  // The padding of a wide field, blanks or NUL bytes, is no alert.
  using namespace std::string_view_literals;
  // The `sv` suffix keeps the full length; as a plain C string the text would end at the first
  // NUL. The next line needs that too, as its one letter stands after the NULs.
  EXPECT_FALSE(alertSelects(" \0 \0      "sv, 0));
  EXPECT_TRUE(alertSelects("\0 \0     E"sv, 0));
}

}  // namespace
}  // namespace zelkor::upcoming

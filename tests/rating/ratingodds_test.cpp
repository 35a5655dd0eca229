// The odds refresh's table work: the newest price across bookmakers, only
// totals at 2.5, a price of 1 skipped and 0 written, the four-day window,
// the odds option 1, the bar over 0..n + 1 with the status put back, the
// history's stable newest-first order, and a waiting update list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/coretables.h"
#include "data/odds.h"
#include "rating/ratingodds.h"
#include "support/fakes.h"
#include "support/tempdir.h"

namespace zelkor::rating {
namespace {

// Records the bar and the status line as the refresh drives them.
struct Recorder : public zelkor::testing::EscProgress {
  // The base call keeps EscProgress's own handling running. The log entry only adds the order in
  // which the calls arrived.
  void begin(int maximum) override {
    EscProgress::begin(maximum);
    events.push_back("begin " + std::to_string(maximum));
  }
  void step(int value) override { events.push_back("step " + std::to_string(value)); }
  // The weight is passed on but not logged, so two statuses that differ only in bold look the same
  // in events.
  void status(std::string_view text, bool bold) override {
    EscProgress::status(text, bold);
    events.push_back("status " + std::string(text));
  }
  void end() override {
    EscProgress::end();
    events.push_back("end");
  }
  std::vector<std::string> events;
};

// The field sets are built from the tables, and members are initialised in declaration order, so
// meciuri and odds must stay above m and o.
struct Tables {
  Table meciuri{"meciuri", meciuriSchema()};
  Table odds{"odds", oddsSchema()};
  MatchFields m{meciuri};
  OddsFields o{odds};

  // A game on `day` with every price at 1.11.
  int game(const std::string& code, Date day) {
    const int r = meciuri.append();
    meciuri.setStr(m.codmeci, r, code);
    meciuri.setDate(m.datameci, r, day);
    // No price row in these tests uses 1.11, so a column still reading 1.11 after a refresh was
    // left alone.
    for (Field f : {m.cotaa, m.cotae, m.cotad, m.cotao, m.cotau}) meciuri.setNum(f, r, 1.11);
    return r;
  }
  // A totals row uses the same three columns differently: draw holds the line, home the over price
  // and away the under price. The time is a plain number of year, month, day, hour, minute and
  // second; its 14 digits fit a double exactly.
  void price(const std::string& code, const char* type, double home, double draw, double away, double when,
             const char* bookie = "365") {
    const int r = odds.append();
    odds.setStr(o.codmeci, r, code);
    odds.setStr(o.bettype, r, type);
    odds.setNum(o.oddhome, r, home);
    odds.setNum(o.odddraw, r, draw);
    odds.setNum(o.oddaway, r, away);
    odds.setNum(o.lastchange, r, when);
    odds.setStr(o.bookie, r, bookie);
  }
  // The order is home, draw, away, over, under, and the expected lists below follow it.
  std::vector<double> prices(int rec) {
    std::vector<double> out;
    for (Field f : {m.cotaa, m.cotae, m.cotad, m.cotao, m.cotau}) out.push_back(meciuri.num(f, rec));
    return out;
  }
};

const Date kToday = Date::fromYmd(2025, 3, 1);

TEST(RatingOddsRefresh, TheNewestPriceWinsAndOnlyTotalsAt25Count) {
  Tables t;
  const int g = t.game("0101250001", kToday);
  t.price("0101250001", "line", 2.0, 3.0, 4.0, 20250227100000, "365");
  t.price("0101250001", "line", 2.1, 3.1, 4.1, 20250228100000, "pin");  // newer, another bookmaker
  // This row is newer than the 2.5 one below, so taking the newest total without checking its line
  // would give 1.5 and 2.6 instead of 1.8 and 2.0.
  t.price("0101250001", "totals", 1.5, 3.5, 2.6, 20250228120000);        // line 3.5
  t.price("0101250001", "totals", 1.8, 2.5, 2.0, 20250227120000);        // line 2.5
  // The newest row of the game: a refresh that ignored the bet type would show its 9.0.
  t.price("0101250001", "spreads", 9.0, 0.5, 9.0, 20250228130000);
  const int lone = t.game("0101250002", kToday);
  t.price("0101250002", "totals", 1.9, 1.5, 1.9, 20250228120000);  // only line 1.5: nothing to take
  const int edge = t.game("0101250003", kToday);
  t.price("0101250003", "line", 1.0, 0.0, 5.0, 20250228100000);  // 1 skipped, 0 written

  // The sort comes before the index, which is built over the table as it then stands.
  orderOddsNewestFirst(t.odds);
  const odds::OddsIndex index(t.odds);
  Recorder p;
  // The count is 3 although the second game gets no price at all: it counts the games gone
  // through, not the games changed.
  EXPECT_EQ(refreshMatchOdds(t.meciuri, t.odds, index, kToday, true, p), 3);
  EXPECT_EQ(t.prices(g), (std::vector<double>{2.1, 3.1, 4.1, 1.8, 2.0}));
  EXPECT_EQ(t.prices(lone), (std::vector<double>{1.11, 1.11, 1.11, 1.11, 1.11}));
  EXPECT_EQ(t.prices(edge), (std::vector<double>{1.11, 0.0, 5.0, 1.11, 1.11}));
}

TEST(RatingOddsRefresh, FourDaysFromTodayTheBarAndTheStatusLine) {
  struct Case {
    int days;
    // The window takes in today and the three days after it; yesterday and the fourth day fall
    // outside.
    bool touched;
  } cases[] = {{-1, false}, {0, true}, {3, true}, {4, false}};
  Tables t;
  std::vector<int> games;
  for (const Case& c : cases) {
    const std::string code = "01012500" + std::to_string(10 + c.days);
    games.push_back(t.game(code, kToday.addDays(c.days)));
    t.price(code, "line", 2.5, 3.5, 2.8, 20250228100000);
  }
  // Each game has a single price row here, so the table needs no sorting first.
  const odds::OddsIndex index(t.odds);
  Recorder p;
  // The qualified call goes past the Recorder's log and plants the text that the refresh must put
  // back. It comes back without its trailing blank.
  p.EscProgress::status("Kept text ", false);
  p.events.clear();
  EXPECT_EQ(refreshMatchOdds(t.meciuri, t.odds, index, kToday, true, p), 2);
  for (size_t i = 0; i < games.size(); ++i)
    EXPECT_EQ(t.meciuri.num(t.m.cotaa, games[i]), cases[i].touched ? 2.5 : 1.11) << cases[i].days;
  // Two games give a bar to 3, one beyond the last step. The status texts are compared letter for
  // letter, odd spelling included.
  EXPECT_EQ(p.events, (std::vector<std::string>{"begin 3", "status Updatating game no 1 out of 2", "step 1",
                                                "status Updatating game no 2 out of 2", "step 2", "end",
                                                "status Kept text"}));

  // The odds option 1: no game, the bar over 0..1, the status untouched.
  Tables quiet;
  const int g = quiet.game("0101250001", kToday);
  quiet.price("0101250001", "line", 2.5, 3.5, 2.8, 20250228100000);
  Recorder q;
  EXPECT_EQ(refreshMatchOdds(quiet.meciuri, quiet.odds, odds::OddsIndex(quiet.odds), kToday, false, q), 0);
  EXPECT_EQ(quiet.meciuri.num(quiet.m.cotaa, g), 1.11);
  // The bar's maximum is again the number of games plus one, here 0 + 1, and no status appears
  // because there is no game to name.
  EXPECT_EQ(q.events, (std::vector<std::string>{"begin 1", "end"}));
}

TEST(RatingOddsRefresh, TheHistoryIsOrderedNewestFirstWithTiesInRecordOrder) {
  Tables t;
  // Codes end in 10 + i, so the March pair is 11 and 13, February is 12 and the January pair is 10
  // and 14. A sort that is not stable could swap either pair.
  const double times[] = {20250101000000, 20250301000000, 20250201000000, 20250301000000, 20250101000000};
  for (int i = 0; i < 5; ++i) t.price("01012500" + std::to_string(10 + i), "line", 2, 3, 4, times[i]);
  orderOddsNewestFirst(t.odds);
  std::vector<std::string> codes;
  t.odds.forEach([&](int r) { codes.push_back(t.odds.str(t.o.codmeci, r)); });
  EXPECT_EQ(codes, (std::vector<std::string>{"0101250011", "0101250013", "0101250012", "0101250010", "0101250014"}));
}

TEST(RatingOddsRefresh, AListLeftByTheUpdateCheckWaits) {
  zelkor::testing::TempDir dir("ratingodds");
  std::unique_ptr<Files> files = makeRealFiles();
  const Path manifest = dir / "fupdateu.dbf";
  // The file does not exist yet, which counts as no list and not as an error.
  EXPECT_FALSE(updateListWaits(*files, manifest));
  Table m("fupdateu", {C("fsursa", 40), N("fversion", 10, 2)});
  m.saveAs(*files, manifest);
  EXPECT_FALSE(updateListWaits(*files, manifest));  // an empty list
  m.setStr(m.field("fsursa"), m.append(), "meciuri.dbf");
  m.saveAs(*files, manifest);
  EXPECT_TRUE(updateListWaits(*files, manifest));
  // The good list is overwritten with bytes that are no table; the check must answer false and not
  // throw.
  files->writeAll(manifest, "damaged");
  EXPECT_FALSE(updateListWaits(*files, manifest));
}

}  // namespace
}  // namespace zelkor::rating

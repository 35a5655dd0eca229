// Pages 1 and 2 of the rating-and-yield screen over the small generated
// folder of 1 March 2024 (seasons 22 to 24): for a dozen option sets,
// also with the current-season number moved to 24, the engine's rows
// equal the literal steps' (tests/support/ratingyieldreference.h) bit for
// bit, and their stored values equal those of an independent count
// (tests/private/ratingyield_oracle.py, over python3-dbfread).

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "private/ratingyieldparams.h"
#include "private/ratingyieldratings.h"
#include "private/ratingyieldtables.h"
#include "private/ratingyieldyields.h"
#include "support/demotemplate.h"
#include "support/fakes.h"
#include "support/ratingyieldreference.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::testing {
namespace {

namespace ref = zelkor::testing::ratingyield;

const Path& folder() {
  demodata::Options d;
  d.today = Date::fromYmd(2024, 3, 1);
  d.pictures = false;
  return zelkor::testing::smallDemoTemplate(d);
}

struct Case {
  std::string page;  // "yield" or "rating"
  int c, entry;
  std::string league;
  int venue = 0, last = 0, market = 1;
  double low = 1, high = 25, yieldAtLeast = -100;
  int gamesAbove = 1;
};

class Oracle : public ::testing::Test {
 protected:
  Oracle() : files(makeRealFiles()) {
    Services s;
    s.files = files.get();
    s.clock = &clock;
    s.prompter = &prompter;
    s.progress = &progress;
    ctx = std::make_unique<Context>(Folders::under(folder()), s);
    registerCoreLayouts(ctx->layouts());
    OpenOptions readOnly;
    readOnly.readOnly = true;
    for (auto [n, name] : {std::pair{slot::meciuri, "meciuri"}, {slot::echipe, "echipe"}, {slot::campionate, "campionate"}})
      ctx->tables().open(n, name, false, readOnly);
    // My leagues 1: England 1 and Sweden's first league (a calendar-year
    // country) flagged, every other league listed unflagged; My teams 1:
    // the first two English and the first Swedish club.
    const Table& l = ctx->tables().at(slot::campionate);
    const LeagueFields lf(l);
    l.forEach([&](int r) {
      const std::string cod = l.str(lf.cod, r);
      myLeagues += cod.substr(0, 2) + (cod == "0101" || cod == "1601" ? "T" : "0") + cod.substr(3, 1);
    });
    const Table& t = ctx->tables().at(slot::echipe);
    const TeamFields tf(t);
    int english = 0, swedish = 0;
    t.forEach([&](int r) {
      const std::string code = t.str(tf.codechipa, r);
      if ((code.substr(0, 2) == "01" && english++ < 2) || (code.substr(0, 2) == "16" && swedish++ < 1)) myTeams += code;
    });
    ctx->state().lists.vpmyleagues[0] = myLeagues;
    ctx->state().lists.vpmyteams[0] = myTeams;
  }

  SelectionChoice choiceOf(const Case& c) const {
    ScreenParams p = marvokParams();
    p.fixedSeason = c.c;
    SelectionChoice s =
        privatescreens::choiceOf(p, seasonPlan(p, c.c, c.page == "rating" ? Roster::EntrySeason : Roster::CurrentSeason), c.entry);
    s.leagueCode = c.league;
    s.venue = c.venue == 1 ? football::Venue::Home : c.venue == 2 ? football::Venue::Away : football::Venue::All;
    s.lastOnly = c.last > 0;
    s.lastN = c.last;
    return s;
  }
  ref::LiteralChoice literalOf(const Case& c) const {
    ref::LiteralChoice l;
    l.currentSeason = c.c;
    l.entry = c.entry;
    l.rosterOfEntry = c.page == "rating";
    l.leagueCode = c.league;
    l.lastOnly = c.last > 0;
    l.lastN = c.last;
    l.venue = c.venue;
    return l;
  }

  std::unique_ptr<Files> files;
  zelkor::testing::FixedClock clock{Date::fromYmd(2024, 3, 1)};
  zelkor::testing::ScriptedPrompter prompter;
  QuietProgress progress;
  std::unique_ptr<Context> ctx;
  football::MatchIndex index;
  std::string myLeagues, myTeams;
};

std::string line(const Table& t, int r) {
  std::string out;
  for (int f = 0; f < t.fieldCount(); ++f) {
    if (t.def(Field{f}).name == "yield" && t.fieldCount() > 5) continue;  // page 2's is another page's
    out += (out.empty() ? "" : "|") + t.text(Field{f}, r);
  }
  return out;
}

TEST_F(Oracle, BothPagesAgreeWithTheLiteralStepsAndAnIndependentCount) {
  const std::vector<Case> cases = {
      {"yield", 23, 1, "9999"},
      {"yield", 23, 1, "0101", 1, 0, 2, 2.5, 4.0, 0, 2},
      {"yield", 24, 1, "9999", 2, 5, 4, 1.5, 3.0, -100, 1},
      {"yield", 24, 2, "9999", 0, 0, 5, 1, 25, -100, 3},
      {"yield", 24, 1, "1111", 0, 0, 3},
      {"yield", 24, 1, "4444", 0, 10, 1},
      {"yield", 23, 2, "1601", 0, 0, 1},
      {"rating", 23, 1, "9999"},
      {"rating", 23, 2, "9999"},
      {"rating", 24, 1, "9999", 0, 10},
      {"rating", 24, 2, "0201", 1},
      {"rating", 24, 3, "9999", 2},
      {"rating", 24, 1, "1111"},
      {"rating", 24, 2, "4444", 0, 3},
  };
  zelkor::testing::TempDir dir("zk-ratingyield-oracle");
  std::vector<std::vector<std::string>> ours;
  size_t rows = 0, withGames = 0;
  {
    std::ofstream list(dir.path() / "cases.txt");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.page + " " + std::to_string(c.c) + " " + std::to_string(c.entry) + " " + c.league);
      list << c.page << ' ' << c.c << ' ' << c.entry << ' ' << c.league << ' ' << c.venue << ' ' << c.last << ' '
           << c.market << ' ' << c.low << ' ' << c.high << ' ' << c.yieldAtLeast << ' ' << c.gamesAbove << ' '
           << myLeagues << ' ' << myTeams << '\n';
      const Table &m = ctx->tables().at(slot::meciuri), &e = ctx->tables().at(slot::echipe),
                  &l = ctx->tables().at(slot::campionate);
      std::vector<std::string> lines;
      if (c.page == "yield") {
        MyYieldOptions o;
        o.selection = choiceOf(c);
        o.market = football::StandardMarket(c.market);
        o.oddsLow = c.low, o.oddsHigh = c.high, o.yieldAtLeast = c.yieldAtLeast, o.gamesAbove = c.gamesAbove;
        const std::vector<YieldRow> got = computeMyYield(*ctx, o, index);
        const std::vector<YieldRow> want =
            ref::literalMyYield(m, e, l, ctx->state(), literalOf(c), c.market, c.low, c.high, c.yieldAtLeast, c.gamesAbove);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
          EXPECT_EQ(got[i].team, want[i].team);
          EXPECT_EQ(got[i].league, want[i].league);
          EXPECT_EQ(got[i].games, want[i].games);
          EXPECT_EQ(got[i].yield, want[i].yield) << got[i].team;  // bit for bit
        }
        Table t("marvok", yieldTableSchema());
        writeYieldTable(t, got);
        t.forEach([&](int r) { lines.push_back(line(t, r)); });
        for (const YieldRow& r : got) withGames += r.games > 0;
      } else {
        const std::vector<RatingRow> got = computeMyRatings(*ctx, choiceOf(c), index);
        const std::vector<RatingRow> want = ref::literalMyRatings(m, e, l, ctx->state(), literalOf(c));
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
          EXPECT_EQ(got[i].team, want[i].team);
          EXPECT_EQ(got[i].games, want[i].games);
          const football::TeamRatios &a = got[i].ratios, &b = want[i].ratios;
          EXPECT_TRUE(a.tsr == b.tsr && a.tsotr == b.tsotr && a.tgr == b.tgr && a.possession == b.possession &&
                      a.pdo == b.pdo && a.xtgr == b.xtgr && a.lb == b.lb)
              << got[i].team;
        }
        Table t("marvok0", ratingTableSchema());
        writeRatingTable(t, got);
        t.forEach([&](int r) { lines.push_back(line(t, r)); });
        for (const RatingRow& r : got) withGames += r.games > 0;
      }
      rows += lines.size();
      ours.push_back(std::move(lines));
    }
  }
  EXPECT_GT(rows, 400u);
  EXPECT_GT(withGames, 300u);

  int status = 0;
  const std::string theirs = zelkor::testing::runOutput("/usr/bin/python3 " ZK_TEST_SOURCE_DIR
                                                        "/tests/private/ratingyield_oracle.py " +
                                                            folder().string() + " " +
                                                            (dir.path() / "cases.txt").string() + " 2>&1",
                                                        &status);
  ASSERT_EQ(status, 0) << theirs;
  // The count's unrounded figures, stored as the tables store them.
  std::istringstream in(theirs);
  std::string text;
  size_t k = 0;
  std::vector<std::string> counted;
  auto compare = [&] {
    if (k == 0) return;
    SCOPED_TRACE("case " + std::to_string(k));
    EXPECT_EQ(counted, ours[k - 1]);
  };
  while (std::getline(in, text)) {
    if (text.rfind("case ", 0) == 0) {
      compare();
      ++k;
      counted.clear();
      continue;
    }
    std::vector<std::string> w;
    std::stringstream cells(text);
    for (std::string cell; std::getline(cells, cell, '|');) w.push_back(cell);
    const bool yield = cases[k - 1].page == "yield";
    Table t("count", yield ? yieldTableSchema() : ratingTableSchema());
    const int r = t.append();
    t.setNum(t.field("pl"), r, std::stod(w.at(0)));
    t.setStr(t.field("team"), r, w.at(1));
    t.setStr(t.field("league"), r, w.at(2));
    t.setNum(t.field("games"), r, std::stod(w.at(3)));
    const std::vector<const char*> figures =
        yield ? std::vector<const char*>{"yield"}
              : std::vector<const char*>{"tsr", "tsotr", "tgr", "pdo", "bposs", "xtgr", "lb"};
    for (size_t i = 0; i < figures.size(); ++i) t.setNum(t.field(figures[i]), r, std::strtod(w.at(4 + i).c_str(), nullptr));
    counted.push_back(line(t, r));
  }
  compare();
  EXPECT_EQ(k, cases.size());
}

TEST_F(Oracle, TheHeadToHeadTableShipsItsSixRows) {
  OpenOptions readOnly;
  readOnly.readOnly = true;
  const Table t = Table::open(*files, Folders::under(folder()).baze / "marvok2.dbf", readOnly);
  std::vector<std::string> captions;
  t.forEach([&](int r) { captions.push_back(t.str(t.field("season"), r)); });
  EXPECT_EQ(captions, (std::vector<std::string>{"Season 2018/2019", "Season 2017/2018", "Season 2016/2017",
                                                "Season 2015/2016", "H2H last games", "League last games"}));
  for (const char* name : {"marvok", "marvok0", "marvok1"})
    EXPECT_TRUE(files->exists(Folders::under(folder()).baze / (std::string(name) + ".dbf"))) << name;
}

}  // namespace
}  // namespace zelkor::privatescreens::testing

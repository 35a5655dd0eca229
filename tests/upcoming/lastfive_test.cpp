// The last-five-results codes: each team's five latest earlier matches at
// the venue, judged by the chosen kind after the period conversion, the
// oldest in field 1; and the index against a plain scan of the season copy.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "data/coretables.h"
#include "data/upcominglist.h"
#include "fixture.h"
#include "support/fakes.h"
#include "upcoming/panels/lastfive.h"

namespace zelkor::upcoming {
namespace {

struct Past {
  const char* home;
  const char* away;
  int day;  // of February 2025
  int scor1 = 0, scor2 = 0;
  int scorp1 = 0, scorp2 = 0;
  int shotsHome = 0, shotsAway = 0;
  const char* mgolh = "";
  const char* stare = "J";
};

class LastFiveResults : public ::testing::Test {
 protected:
  int past(const Past& p) {
    return crt_.appendFilled([&](Table& t, int r) {
      t.setStr(t.field("codmeci"), r, "010100" + std::to_string(1000 + r));
      t.setStr(t.field("codechipa1"), r, p.home);
      t.setStr(t.field("codechipa2"), r, p.away);
      t.setStr(t.field("stare"), r, p.stare);
      t.setDate(t.field("datameci"), r, Date::fromYmd(2025, 2, p.day));
      t.setNum(t.field("scor1"), r, p.scor1);
      t.setNum(t.field("scor2"), r, p.scor2);
      t.setNum(t.field("scorp1"), r, p.scorp1);
      t.setNum(t.field("scorp2"), r, p.scorp2);
      t.setNum(t.field("suth"), r, p.shotsHome);
      t.setNum(t.field("suta"), r, p.shotsAway);
      t.setStr(t.field("mgolh"), r, p.mgolh);
    });
  }
  int coming(const char* home, const char* away, int day = 20) {
    return list_.appendFilled([&](Table& t, int r) {
      t.setStr(t.field("codechipa1"), r, home);
      t.setStr(t.field("codechipa2"), r, away);
      t.setDate(t.field("datameci"), r, Date::fromYmd(2025, 2, day));
    });
  }
  std::array<int, 5> codes(const char* team, bool home, const LastFiveOptions& o, int day = 20) {
    return five_.teamCodes(crt_, team, Date::fromYmd(2025, 2, day), home, o);
  }
  std::array<int, 5> field(int rec, bool home) {
    std::array<int, 5> out{};
    for (int i = 0; i < 5; ++i)
      out[size_t(i)] = int(list_.num(list_.field((home ? "wdlh" : "wdla") + std::to_string(i + 1)), rec));
    return out;
  }
  LastFiveRun compute(const LastFiveOptions& o, std::vector<int> rows = {}) {
    if (rows.empty()) rows = list_.rows();
    return five_.compute(list_, rows, crt_, o, prompter_, progress_);
  }

  Table crt_{"meciuricrt", meciuriSchema()};
  Table list_{"meciuriupcoming", meciuriupcomingSchema()};
  LastFive five_;
  zelkor::testing::ScriptedPrompter prompter_;
  testing::RecordingProgress progress_;
};

using Five = std::array<int, 5>;

TEST_F(LastFiveResults, TheLatestMatchesBeforeTheDayAtTheVenueOldestFirst) {
  past({"01001", "01009", 1, 2, 0});
  past({"01001", "01009", 3, 0, 0});
  past({"01008", "01001", 4, 3, 0});  // away: not under "H vs A"
  past({"01001", "01009", 5, 0, 1});
  past({"01001", "01009", 20, 5, 0});          // the same date
  past({"01001", "01009", 6, 5, 0, 0, 0, 0, 0, "", "S"});  // not played
  LastFiveOptions o;  // W/D/L, "H vs A", full time
  EXPECT_EQ(codes("01001", true, o), (Five{0, 0, 1, 3, 2}));
  o.venue = 2;  // "H + A": the 0-3 away defeat counts
  EXPECT_EQ(codes("01001", true, o), (Five{0, 1, 3, 2, 2}));
  o.venue = 3;  // "A vs H": the home team's away matches
  EXPECT_EQ(codes("01001", true, o), (Five{0, 0, 0, 0, 2}));

  past({"01008", "01001", 7, 1, 2});  // an away win 1-2
  o.venue = 2;
  EXPECT_EQ(codes("01001", true, o)[4], 1);
  o.venue = 1;
  EXPECT_EQ(codes("01001", false, o), (Five{0, 0, 0, 2, 1}));  // as the away team: its away matches
}

TEST_F(LastFiveResults, PeriodsAndKinds) {
  const std::string goals = "1000D" + std::string(85, '0');  // a goal in minute 1, two in minute 5
  past({"01001", "01009", 1, 3, 1, 1, 1, 10, 10, goals.c_str()});
  LastFiveOptions o;
  struct Case {
    int kind, period, minute1, minute2, threshold, code;
  } cases[] = {
      {3, 3, 1, 90, 0, 1},     // 3-1
      {3, 1, 1, 90, 0, 3},     // 1-1 at half time
      {3, 2, 1, 90, 0, 1},     // 2-0 in the second half
      {6, 3, 1, 90, 0, 1},     // four goals, over 2.5
      {8, 3, 1, 90, 0, 2},
      {9, 3, 1, 90, 0, 1},
      {11, 1, 1, 90, 0, 1},
      {13, 3, 1, 90, 0, 3},    // 10 shots against 10
      {13, 4, 1, 90, 0, 3},    // "min" keeps the full-time statistics
      {13, 1, 1, 90, 0, 0},    // no first-half statistics
      {18, 1, 1, 90, -1, 1},   // the threshold first
      {18, 3, 1, 90, 10, 2},
      {18, 3, 1, 90, 9, 1},
  };
  for (const Case& c : cases) {
    o.kind = c.kind;
    o.period = c.period;
    o.minute1 = c.minute1;
    o.minute2 = c.minute2;
    o.threshold = c.threshold;
    EXPECT_EQ(codes("01001", true, o)[4], c.code) << c.kind << "/" << c.period;
  }
  EXPECT_EQ(minuteGoals("1000D", 1, 45), 3);
  EXPECT_EQ(minuteGoals("1000D", 2, 4), 0);
  EXPECT_EQ(minuteGoals("D", 1, 90), 2);
}

TEST_F(LastFiveResults, CustomConditionsByVenueOrderAndAFailure) {
  past({"01001", "01009", 1, 2, 2});
  LastFiveOptions o;
  o.kind = kLastFiveCustom;
  o.custom.homeDraw = "scor1 = scor2";
  o.custom.home2 = "scor1 + scor2 > 3";
  o.venue = 1;
  EXPECT_EQ(codes("01001", true, o)[4], 0);  // not compiled for this call: the run compiles
  const int rec = coming("01001", "01002");
  compute(o);
  EXPECT_EQ(field(rec, true)[4], 3);
  o.venue = 2;
  compute(o);
  EXPECT_EQ(field(rec, true)[4], 2);

  // A condition that fails on a match: its place 0, one message in the run.
  past({"01001", "01009", 2, 1, 0});
  o.custom.home1 = "scor1 / scor2 > 1";
  prompter_.clear();
  const LastFiveRun run = compute(o);
  EXPECT_EQ(run.conditionFailures, 1);
  EXPECT_EQ(field(rec, true), (Five{0, 0, 0, 2, 0}));
  EXPECT_EQ(prompter_.toldLines(), std::vector<std::string>{"Error.: Something went wrong.Please check and retry!"});
}

TEST_F(LastFiveResults, OnlyTheGivenRowsAreZeroedAndWritten) {
  past({"01001", "01009", 1, 2, 0});
  const int shown = coming("01001", "01002");
  const int hidden = coming("01001", "01002");
  list_.setNum(list_.field("wdlh1"), hidden, 3);
  list_.setNum(list_.field("wdlh2"), shown, 3);
  LastFiveOptions o;
  compute(o, {shown});
  EXPECT_EQ(field(shown, true), (Five{0, 0, 0, 0, 1}));
  EXPECT_EQ(field(hidden, true), (Five{3, 0, 0, 0, 0}));
  EXPECT_EQ(progress_.begins, std::vector<int>{2});
}

// The index finds what a scan of the season copy finds.
TEST_F(LastFiveResults, IndexAgreesWithAScan) {
  std::mt19937 rng(7);
  const char* teams[] = {"01001", "01002", "01003", "01004", "01005", "01006"};
  for (int i = 0; i < 400; ++i) {
    const int h = int(rng() % 6);
    const int a = (h + 1 + int(rng() % 5)) % 6;
    past({teams[h], teams[a], 1 + int(rng() % 27), int(rng() % 4), int(rng() % 4), 0, 0, 0, 0, "",
          rng() % 5 ? "J" : "S"});
  }
  for (int venue = 1; venue <= 3; ++venue)
    for (const char* team : teams)
      for (bool home : {true, false})
        for (int day : {5, 15, 28}) {
          LastFiveOptions o;
          o.venue = venue;
          // The scan: played, strictly before, at the venue, latest first
          // (of one day the later record first).
          std::vector<int> recs;
          const Date before = Date::fromYmd(2025, 2, day);
          for (int r = crt_.recordCount(); r >= 1; --r) {
            const bool atHome = crt_.str(crt_.field("codechipa1"), r) == team;
            const bool atAway = crt_.str(crt_.field("codechipa2"), r) == team;
            if (!(atHome || atAway) || crt_.str(crt_.field("stare"), r) != "J") continue;
            if (!(crt_.date(crt_.field("datameci"), r) < before)) continue;
            const bool needHome = venue == 1 ? home : !home;
            if (venue != 2 && atHome != needHome) continue;
            recs.push_back(r);
          }
          std::stable_sort(recs.begin(), recs.end(), [&](int x, int y) {
            return crt_.date(crt_.field("datameci"), x) > crt_.date(crt_.field("datameci"), y);
          });
          Five expected{};
          for (size_t i = 0; i < recs.size() && i < 5; ++i) {
            const int r = recs[i];
            const bool atHome = crt_.str(crt_.field("codechipa1"), r) == team;
            const double own = crt_.num(crt_.field(atHome ? "scor1" : "scor2"), r);
            const double opp = crt_.num(crt_.field(atHome ? "scor2" : "scor1"), r);
            expected[4 - i] = own > opp ? 1 : own < opp ? 2 : 3;
          }
          EXPECT_EQ(codes(team, home, o, day), expected) << team << " " << venue << " " << day;
        }
}

}  // namespace
}  // namespace zelkor::upcoming

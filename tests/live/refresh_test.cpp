// One refresh of the live list over a small league: value flags and their
// alert, a game missing from the live scores, the scope of "Refresh only
// live games", red cards through rating and form, replay and what-if, the
// live odds file, the sort and the collection.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/shippedtables.h"
#include "fixture.h"
#include "live/refresh.h"
#include "support/livefile.h"
#include "support/tempdir.h"

namespace zelkor::live::testing {
namespace {

using Tones = std::vector<std::pair<int, int>>;
// One value alert is these five tones. The sound recorder adds up over a test, so a second alert
// shows as ten.
const Tones kAlert = {{1500, 100}, {800, 100}, {1500, 100}, {800, 100}, {1500, 100}};

// The arguments are the offered price, the calculated price and the two percents. Against 2.00, 10
// percent puts the edges at 1.80 and 2.20, and 50 percent ends the upper band at 3.00. Flag 2
// needs a price under 1.80, while flag 1 includes both of its ends. A price of 1.00 counts as
// none, so it gets no flag although it is far below.
TEST(LiveValueFlags, TheBandInHundredths) {
  const std::vector<std::pair<double, int>> cases = {{1.79, 2}, {1.80, 0}, {2.19, 0}, {2.20, 1}, {2.50, 1},
                                                     {3.00, 1}, {3.01, 0}, {1.00, 0}, {0, 0}};
  for (const auto& [o, flag] : cases) EXPECT_EQ(valueFlag(o, 2.00, 10, 50), flag) << o;
  EXPECT_EQ(valueFlag(2.5, 1.00, 10, 50), 0);  // no calculated price
  EXPECT_EQ(valueFlag(2.5, 2.00, 50, 10), 0);  // P2 below P1: no 1
  EXPECT_EQ(valueFlag(1.0001, 0.5, 10, 50), 0);
  // The percent is offered / calculated - 1, so 2.50 against 2.00 gives 25 and a missing offer
  // gives -100. Without a calculated price the result is -1000, which no offer of 0 or more could
  // produce.
  EXPECT_DOUBLE_EQ(valuePercent(2.50, 2.00), 25);
  EXPECT_DOUBLE_EQ(valuePercent(0, 2.00), -100);
  EXPECT_DOUBLE_EQ(valuePercent(2.50, 0), -1000);
}

TEST(LiveScoresTime, KeptBesideTheFileAndToldInTheLabel) {
  zelkor::testing::TempDir dir("zk-live-time");
  std::unique_ptr<Files> files = makeRealFiles();
  const Path file = dir.path() / "liveupdate.dbf";
  EXPECT_EQ(liveScoresTimeFile(file), dir.path() / "liveupdate.time");
  EXPECT_FALSE(liveScoresTime(*files, file));
  const Date today = Date::fromYmd(2025, 3, 1);
  // The time is in milliseconds from midnight: 32,707 seconds, or 09:05:07. The seconds must
  // survive the file, though the label leaves them out.
  const DateTime at{today, (9 * 3600 + 5 * 60 + 7) * 1000};
  noteLiveScoresTime(*files, file, at);
  EXPECT_EQ(liveScoresTime(*files, file), at);
  EXPECT_EQ(notUpdatedText(at, today), "Live scores not updated since 09:05");
  // On another day the label needs the date as well, or 09:05 would pass for this morning.
  EXPECT_EQ(notUpdatedText(at, today.addDays(1)), "Live scores not updated since 01/03/2025 09:05");
  EXPECT_EQ(notUpdatedText(std::nullopt, today), "Live scores not updated");
  // In turn: empty, no time, hour 24, 31 February, a trailing character, a date of seven digits,
  // and a word. Each gives no time instead of a partly read one.
  for (const char* odd : {"", "20250301", "20250301 24:00:00", "20250231 10:00:00", "20250301 10:00:00x",
                          "2025030 10:00:00", "noon"}) {
    SCOPED_TRACE(odd);
    files->writeAll(liveScoresTimeFile(file), odd);
    EXPECT_FALSE(liveScoresTime(*files, file));
  }
}

TEST(LiveReadings, KeptBesideTheFileForTheGamesAskedAndNeverOverOwnReadings) {
  zelkor::testing::TempDir dir("zk-live-readings");
  std::unique_ptr<Files> files = makeRealFiles();
  const Path file = dir.path() / "liveupdate.dbf";
  EXPECT_EQ(liveReadingsFile(file), dir.path() / "liveupdate.readings");
  LiveEngine told;
  // A reading is the game code, whether its state said goal, and the two scores.
  told.noteReading("1000000001", true, 1, 0);
  told.noteReading("1000000002", true, 2, 1);  // not in the file downloaded
  told.noteReading("1000000003", false, 0, 0);
  // The predicate picks the games worth keeping; the second is left out and so has no line in the
  // file.
  told.saveReadings(*files, file, [](const std::string& code) { return code != "1000000002"; });
  EXPECT_EQ(files->readAll(liveReadingsFile(file)), "1000000001\t1\t1\t0\n1000000003\t0\t0\t0\n");

  LiveEngine opened;
  opened.noteReading("1000000003", true, 0, 0);  // read since: its own stands
  opened.loadReadings(*files, file);
  // The same goal at the same score was told before the restart, so it is not new; at 2-0 it is.
  // The game left out of the file has no earlier reading, so its goal counts as new.
  EXPECT_FALSE(opened.newGoal("1000000001", true, 1, 0));
  EXPECT_TRUE(opened.newGoal("1000000001", true, 2, 0));
  EXPECT_TRUE(opened.newGoal("1000000002", true, 2, 1));
  // Had the file's line replaced the engine's own reading, the stored "no goal" would make this
  // goal look new.
  EXPECT_FALSE(opened.newGoal("1000000003", true, 0, 0));
}

TEST(LiveReadings, ADamagedOrPlantedFileReadsWhatItCanOrNothing) {
  zelkor::testing::TempDir dir("zk-live-readings");
  std::unique_ptr<Files> files = makeRealFiles();
  const Path file = dir.path() / "liveupdate.dbf";
  const std::string good = "1000000001\t1\t1\t0\n";
  // Each case's line as it would read were it taken: its game's goal at
  // that score is then known.
  struct Case {
    const char* name;
    std::string bytes;
    bool read;
    // The score and code the test asks about. Cases with a readable but refused value repeat it
    // here, since asking about 1-0 would not reveal that 100-0 had been accepted.
    int s1 = 1, s2 = 0;
    std::string code = "1000000001";
  } cases[] = {
      {"whole", good, true},
      {"no last line end, CR LF", "1000000001\t1\t1\t0\r", true},
      {"among odd lines", "x\n\n1000000009\t1\t1e300\t0\n" + good + "\t1\t1\t0\n", true},
      {"empty", "", false},
      {"bytes of no text", std::string("\0\xff\t\x80\n", 5), false},
      {"a score past an int", "1000000001\t1\t2147483648\t0\n", false},
      {"a score below 0", "1000000001\t1\t-1\t0\n", false, -1},
      {"a score past 99", "1000000001\t1\t100\t0\n", false, 100},
      {"a score of a fraction", "1000000001\t1\t1.5\t0\n", false},
      {"a score with a blank", "1000000001\t1\t 1\t0\n", false},
      {"a goal state of 2", "1000000001\t2\t1\t0\n", false},
      {"a fifth field", "1000000001\t1\t1\t0\t7\n", false},
      {"three fields", "1000000001\t1\t1\n", false},
      {"a code past its width", "10000000011\t1\t1\t0\n", false, 1, 0, "10000000011"},
      {"larger than any list", good + std::string(4 * 1024 * 1024, '\n'), false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    files->writeAll(liveReadingsFile(file), k.bytes);
    // A new engine per case, so a reading taken from one file cannot answer for the next.
    LiveEngine e;
    e.loadReadings(*files, file);
    // A line that was taken makes its goal known, so newGoal turns false; a refused line leaves
    // the goal new. In the last case the padding makes the whole file refused, its good first line
    // included.
    EXPECT_EQ(e.newGoal(k.code, true, k.s1, k.s2), !k.read);
  }
  // A folder where the file would be: no readings, no failure.
  std::filesystem::remove(liveReadingsFile(file));
  std::filesystem::create_directories(liveReadingsFile(file));
  LiveEngine e;
  EXPECT_NO_THROW(e.loadReadings(*files, file));
  EXPECT_TRUE(e.newGoal("1000000001", true, 1, 0));
}

// A league of ten old games and one game today, refreshed through refresh(). The engine, panel,
// scores and beep switch outlive a single refresh, so a test changes one of them and refreshes
// again to see the effect of that change.
class LiveRefreshEngine : public ::testing::Test, public Fixture {
 protected:
  LiveRefreshEngine() {
    // odds() writes into this folder, and opening a file for writing does not create its folder.
    std::filesystem::create_directories(ctx().folders().baze);
    // Ten similar games exceed this limit of 5, so value flags can appear; a test raises it to 10
    // to switch them off.
    panel.spnhighlighted = 5;
    panel.spnELO = 100;
    // Ten games of 0101: five home wins, five draws.
    for (int i = 0; i < 5; ++i) history({"h=10 a=-", "h=- a=-"});
    code = gameCode(game("0101 2025-03-01 S elo=1500-1500"));
  }
  std::string gameCode(int rec) { return matches().str(matches().field("codmeci"), rec); }
  // Follows one run in its order: begin() prepares the list, the scores are laid on it, compute()
  // works out the figures and finish() closes the run. A new LiveRefresh is made each time, so
  // whatever carries over is held by the engine, the context or the tables.
  LiveRefreshCounts refresh() {
    LiveRefresh r(ctx(), engine, panel, beep);
    r.begin();
    // Live scores belong to the current day alone; on another date the score comes from goal
    // minutes or the panel.
    if (r.currentDate()) r.useScores(scores);
    const LiveRefreshCounts c = r.compute({}, {});
    r.finish();
    return c;
  }
  // Replaces the whole file. The stream is a temporary, so the text is flushed and the file closed
  // when the statement ends, before a refresh reads it.
  void odds(const std::string& text) { std::ofstream(ctx().folders().baze / "oddslive.csv") << text; }
  // Records follow the list's order, so after a sort record 1 is the game now at the top.
  std::string cell(const std::string& field, int rec = 1) { return games().text(games().field(field), rec); }
  double num(const std::string& field, int rec = 1) { return games().num(games().field(field), rec); }

  LivePanel panel;
  bool beep = false;
  LiveScores scores;
  std::string code;
};

// At 0-0 after 5 minutes the ten old games still count: five home wins and five draws price both
// results at 10 / 5 = 2.00, and with no away win there is no away price.
TEST_F(LiveRefreshEngine, AFlagHeldBeepsOnceAndAgainAfterAZero) {
  scores[code] = {"5'", 0, 0, 0, 0};
  odds("code,home,draw,away,rh,ra\n" + code + ",2.50,1.90,9.00,0,0\n");
  refresh();
  EXPECT_TRUE(sound.tones.empty());  // not marked
  // 2.50 is 25 percent above 2.00, inside the panel's band of 10 to 50. The draw at 1.90 is 5
  // percent below, too little for a flag.
  EXPECT_EQ(num("valhome"), 1);
  EXPECT_EQ(num("valdraw"), 0);
  EXPECT_DOUBLE_EQ(num("cotaac"), 2.00);
  EXPECT_DOUBLE_EQ(num("homeval"), 25);
  EXPECT_DOUBLE_EQ(num("awayval"), -1000);  // no calculated away price
  EXPECT_EQ(cell("livestats"), "D");
  games().setFlag(games().field("beep_alert"), 1, true);
  // The alert sounds when a flag leaves 0 on a marked game. The first refresh already set the
  // flag, so it is put back to 0 to let the change happen again.
  games().setNum(games().field("valhome"), 1, 0);
  refresh();
  EXPECT_EQ(sound.tones, kAlert);
  refresh();
  refresh();
  EXPECT_EQ(sound.tones, kAlert);  // held: no more
  // An offer equal to the calculated price clears the flag, which makes the next flag count as a
  // new one.
  odds(code + ",2.00,2.00,9.00,0,0\n");
  refresh();
  EXPECT_EQ(num("valhome"), 0);
  odds(code + ",1.50,2.00,9.00,0,0\n");  // flag 2, from 0
  refresh();
  EXPECT_EQ(num("valhome"), 2);
  // Two alerts of five tones: a flag of 2 sounds like a flag of 1.
  EXPECT_EQ(sound.tones.size(), 10u);
  // Too small a sample: every flag 0.
  panel.spnhighlighted = 10;
  // The sample of ten must exceed the limit, not just reach it.
  refresh();
  EXPECT_EQ(num("valhome"), 0);
}

TEST_F(LiveRefreshEngine, AGameMissingFromTheFileKeepsItsValues) {
  scores[code] = {"35 Goal", 1, 0, 0, 0};
  beep = true;
  refresh();
  EXPECT_EQ(num("goal"), 1);
  EXPECT_EQ(cell("state"), "35 Goal");
  EXPECT_EQ(num("sortgames"), 350);
  EXPECT_EQ(cell("result"), "1-0");
  // A goal is a single longer tone, so it cannot be mistaken for the value alert.
  EXPECT_EQ(sound.tones, Tones({{1500, 300}}));
  const std::string home = cell("home");
  // The game stays on the list but has no row in the scores any more. Its goal mark drops to 0 and
  // no tone follows, while state and figures stay, and "T" keeps it marked for recalculation.
  scores.clear();
  refresh();
  EXPECT_EQ(num("goal"), 0);
  EXPECT_EQ(cell("state"), "35 Goal");
  EXPECT_EQ(cell("home"), home);
  EXPECT_EQ(cell("selectat1"), "T");
  EXPECT_EQ(sound.tones.size(), 1u);
}

// The engine compares a goal state with the game's previous reading. It is new if the score has
// changed or the last state was not a goal, so a file read twice or a minute moved on stays
// silent.
TEST_F(LiveRefreshEngine, AGoalIsToldOnceThoughTheSameStateIsReadAgain) {
  beep = true;
  struct Step {
    const char* name;
    LiveScore read;
    bool rebuild;
    // 1 for a new goal, 2 for a reading without one.
    int goal;  // the row's mark
    // The total since the test began, not the beeps of this step.
    size_t beeps;
  };
  const std::vector<Step> steps = {
      {"in play", {"30'", 0, 0, 0, 0}, true, 2, 0},
      {"the goal", {"35 Goal", 1, 0, 0, 0}, false, 1, 1},
      {"the same file again", {"35 Goal", 1, 0, 0, 0}, false, 2, 1},
      {"again after the list's rebuild", {"35 Goal", 1, 0, 0, 0}, true, 2, 1},
      {"the state kept a minute on", {"36 Goal", 1, 0, 0, 0}, false, 2, 1},
      {"a second goal under it", {"36 Goal", 2, 0, 1, 0}, false, 1, 2},
      {"in play", {"40'", 2, 0, 1, 0}, false, 2, 2},
      {"a goal at the same score", {"41 Goal", 2, 0, 1, 0}, false, 1, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    scores[code] = step.read;
    // Asks for the list to be built again. The new rows hold no trace of the told goal, so the
    // engine's memory has to prevent a second beep.
    ctx().state().live.vpgamestoday = step.rebuild;
    refresh();
    EXPECT_EQ(cell("state"), step.read.state);
    EXPECT_EQ(num("goal"), step.goal);
    EXPECT_EQ(sound.tones.size(), step.beeps);
  }
}

// A row with a value its column cannot hold is refused as a whole. No part of it may reach the
// list, and the run must go on to the games after it.
TEST_F(LiveRefreshEngine, AnOddRowOfTheFileLeavesItsGameAsItWasAndEveryOtherIsRefreshed) {
  using zelkor::testing::LiveLine;
  // Each row the list cannot take, between good ones, in the list's order.
  const std::vector<LiveLine> odd = {
      {"", "35'", "1000", "0"},                     // full-time score past 99
      {"", "35'", "0", "100"},                      // within scor2's N(3), not a score
      {"", "60'", "1", "0", "-100", "0"},           // half time below 0
      {"", "Second half, extra time", "1", "0"},    // 23 characters for state C(20)
      {"", "19:30 delayed", "0", "0"},              // fits state; "Scheduled 19:30 delayed" does not
      {"", "99999'", "1", "0"},                     // sort key 499,995 for sortgames N(5)
      {"", "2147483648'", "1", "0"},                // past an int
      {"", "1234 Goal", "1", "0"},                  // minute 1234 for minut N(3)
  };
  std::vector<std::string> codes = {code};
  // With eight odd rows this makes 17 games: a good one first and last, and a good one between any
  // two odd ones.
  for (size_t i = 0; i < 2 * odd.size(); ++i) codes.push_back(gameCode(game("0101 2025-03-01 S")));
  const Path file = ctx().folders().baze / "liveupdate.dbf";
  std::vector<LiveLine> lines;
  // The first file gives every game the same plain reading, so a refused row can later be told by
  // its old values.
  for (const std::string& c : codes) lines.push_back({c, "10'", "0", "0", "0", "0"});
  zelkor::testing::writeLiveFile(realFiles(), file, lines);
  scores = *readLiveScores(realFiles(), file).scores;
  refresh();
  ASSERT_EQ(column("codmeci"), codes);  // one key: the list's order
  const std::vector<std::string> states = column("state");
  ASSERT_EQ(states, std::vector<std::string>(codes.size(), "10'"));

  // Good games at even places, an odd row at every odd one; one country,
  // so the sort keeps the list's order.
  ctx().state().live.vpsortmeciurilive = 2;
  lines.clear();
  for (size_t i = 0; i < codes.size(); ++i) {
    // Integer division pairs places 1, 3, 5 with odd rows 0, 1, 2. The code is filled in
    // afterwards, since the literals leave it blank.
    LiveLine l = i % 2 ? odd[i / 2] : LiveLine{"", "20'", "2", "1", "1", "0"};
    l.code = codes[i];
    lines.push_back(l);
  }
  zelkor::testing::writeLiveFile(realFiles(), file, lines);
  scores = *readLiveScores(realFiles(), file).scores;
  // With the beep on, the odd row "1234 Goal" would sound if its state were used before its minute
  // was checked.
  beep = true;
  const LiveRefreshCounts c = refresh();
  // Refused rows count as done too: the run passed over them without stopping.
  EXPECT_EQ(c.done, int(codes.size()));
  EXPECT_TRUE(prompter.prompts.empty());
  EXPECT_TRUE(sound.tones.empty()) << "no goal was taken";
  for (size_t i = 0; i < codes.size(); ++i) {
    const int rec = int(i) + 1;
    SCOPED_TRACE(i % 2 ? "odd: " + odd[i / 2].state + " " + odd[i / 2].s1 + "-" + odd[i / 2].s2 : "good " + codes[i]);
    ASSERT_EQ(cell("codmeci", rec), codes[i]);
    // State, minute, sort key and both scores are checked together, because a half-applied row
    // would mix two readings. The sort keys are five times the minute: 50 for the old 10' and 100
    // for the new 20'.
    EXPECT_EQ(cell("state", rec), i % 2 ? "10'" : "20'");
    EXPECT_EQ(num("minut", rec), i % 2 ? 10 : 20);
    EXPECT_EQ(num("sortgames", rec), i % 2 ? 50 : 100);
    EXPECT_EQ(cell("result", rec), i % 2 ? "0-0" : "2-1");
    EXPECT_EQ(num("scorp1", rec), i % 2 ? 0 : 1);
    // A refused row leaves the mark at 0, like a game missing from the file; a good row without a
    // goal gives 2.
    EXPECT_EQ(num("goal", rec), i % 2 ? 0 : 2);
    EXPECT_EQ(cell("selectat1", rec), "T") << "marked for recalculation, as a missing game";
  }
}

TEST_F(LiveRefreshEngine, TheFileIsReadToItsTwentyThousandthGame) {
  using zelkor::testing::LiveLine;
  const Path file = ctx().folders().baze / "liveupdate.dbf";
  std::vector<LiveLine> lines(size_t(kLiveScoreRows), LiveLine{"", "10'", "0", "0"});
  // Codes must differ, as the scores are keyed by code and repeated ones would make the map
  // smaller than the file.
  for (size_t i = 0; i < lines.size(); ++i) lines[i].code = std::to_string(1000000000 + i);
  zelkor::testing::writeLiveFile(realFiles(), file, lines);
  LiveScoresRead read = readLiveScores(realFiles(), file);
  ASSERT_TRUE(read.scores);
  EXPECT_EQ(read.scores->size(), lines.size());
  // A file that ends exactly at the bound is complete, so it must not be reported as cut.
  EXPECT_FALSE(read.cut);
  lines.push_back({code, "35'", "1", "0"});  // one game past the bound
  zelkor::testing::writeLiveFile(realFiles(), file, lines);
  read = readLiveScores(realFiles(), file);
  ASSERT_TRUE(read.scores);
  // The extra row is dropped from the end and the earlier ones are kept, so a long file still
  // gives scores, with the cut flag to tell of it.
  EXPECT_EQ(read.scores->size(), lines.size() - 1);
  EXPECT_TRUE(read.cut);
  EXPECT_FALSE(read.scores->count(code));
  EXPECT_EQ(read.scores->at(lines[0].code).state, "10'");
  // Every other reader of the file shares the bound.
  const std::optional<Table> t = openLiveScoreFile(realFiles(), file);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->count(), kLiveScoreRows);
}

TEST_F(LiveRefreshEngine, AFinishedGameUnderLiveOnlyGetsZeroTexts) {
  scores[code] = {"60'", 1, 0, 1, 0};
  odds(code + ",2.50,3.00,9.00,0,0\n");
  refresh();
  // Shows that there were figures to clear, without which the zeros below would prove nothing.
  EXPECT_GT(num("games1"), 0);
  scores[code] = {"Finished", 1, 0, 1, 0};
  const LiveRefreshCounts c = refresh();
  // With the panel's start setting a finished game is not recalculated. Its old figures are set to
  // zero, since those of minute 60 would no longer fit the result.
  EXPECT_EQ(c.recomputed, 0);
  EXPECT_EQ(num("games0"), 0);
  EXPECT_EQ(num("games1"), 0);
  EXPECT_EQ(cell("home"), "  0.00");
  EXPECT_EQ(num("cotaac"), 0);
  EXPECT_EQ(num("valhome"), 0);
  // 91 is the minute of a finished game, one past the last playable one.
  EXPECT_EQ(num("minut"), 91);
  EXPECT_EQ(cell("selectat1"), "F");
  // Under this setting the finished game is recalculated as well.
  panel.cmbrefreshgames = 3;
  EXPECT_EQ(refresh().recomputed, 1);
}

// No condition in these digits is switched on. The home half ends in 1 and the away half in 0, so
// red cards move the home form and nothing else does.
TEST_F(LiveRefreshEngine, RedCardsCostRatingThenForm) {
  setting("liveform", "01013401013401013410101340101340101340");
  // A band narrower than the 50 points a red card costs, so that one card moves the game away from
  // all ten old games.
  panel.spnELO = 30;
  scores[code] = {"20'", 0, 0, 0, 0};
  refresh();
  EXPECT_EQ(num("games0"), 10);
  odds(code + ",2.50,3.00,4.00,1,0\n");  // a first red card for the home side
  refresh();
  EXPECT_EQ(num("games0"), 0);  // 1450 lies outside 1500 ± 30
  // Ten percent of form equals 50 rating points: 1500 + (90 - 100) * 5 = 1450. The first refresh
  // takes the card from the rating and lowers the form for later ones; taking both at once would
  // give 1400.
  EXPECT_EQ(cell("formhome"), " 90%");
  EXPECT_EQ(num("formhomev"), 2);
  EXPECT_EQ(cell("r1m"), "1");
  EXPECT_EQ(cell("r1"), "1");
  refresh();  // the same card, now through the form: still 1450
  EXPECT_EQ(num("games0"), 0);
  EXPECT_EQ(cell("formhome"), " 90%");
  odds(code + ",2.50,3.00,4.00,0,0\n");  // the card gone: undone the same way
  refresh();
  EXPECT_EQ(cell("formhome"), "100%");
  EXPECT_EQ(num("games0"), 10);
  // A form above 150 comes down to it at the first refresh with the check.
  games().setStr(games().field("formhome"), 1, "170%");
  refresh();
  EXPECT_EQ(cell("formhome"), "150%");
  EXPECT_EQ(cell("formaway"), "100%");  // the away check is off
}

TEST_F(LiveRefreshEngine, ReplayAndWhatIf) {
  // Home goals at 10 and 50, an away goal at 35. At minute 30 that replays as 1-0, and at 60 as
  // 2-1 with 1-1 at half time.
  const int rec = game("0101 2025-02-20 J h=10,50 a=35");
  const std::string replayed = gameCode(rec);
  ctx().state().live.vpdate = Date::fromYmd(2025, 2, 20);
  // -1 stands for a past date and 1 for a later one. The next line asks for a rebuild, without
  // which the list would still hold the games of 1 March.
  ctx().state().live.vpcurrentdate = -1;
  ctx().state().live.vpgamestoday = true;
  panel.spnmindate = 30;
  odds(replayed + ",2.50,3.00,4.00,2,2\n");  // never read for another date
  refresh();
  ASSERT_EQ(games().count(), 1);
  EXPECT_EQ(cell("codmeci"), replayed);
  EXPECT_EQ(cell("result"), "1-0");
  EXPECT_EQ(num("scorp1"), 1);
  EXPECT_EQ(num("scorp2"), 0);
  EXPECT_EQ(cell("state"), "30");
  EXPECT_EQ(num("sortgames"), 0);
  EXPECT_EQ(num("minut"), 30);
  EXPECT_EQ(cell("livestats"), "");
  // The odds file does name this game, so a zero here proves it was not used.
  EXPECT_EQ(num("cotaap"), 0);
  panel.spnmindate = 60;
  refresh();
  EXPECT_EQ(cell("result"), "2-1");
  EXPECT_EQ(num("scorp1"), 1);
  EXPECT_EQ(num("scorp2"), 1);

  ctx().state().live.vpdate = Date::fromYmd(2025, 3, 8);
  ctx().state().live.vpcurrentdate = 1;
  ctx().state().live.vpgamestoday = true;
  game("0101 2025-03-08 S");
  panel.spnmindate = 70;
  // A later game has no goal minutes to replay, so the score and the minute come from the panel.
  panel.spnscor1date = 1;
  panel.spnscor2date = 0;
  refresh();
  ASSERT_EQ(games().count(), 1);
  EXPECT_EQ(cell("result"), "1-0");
  // A score typed in the panel says nothing about half time, so both half-time scores stay 0.
  EXPECT_EQ(num("scorp1") + num("scorp2"), 0);
  EXPECT_EQ(cell("state"), "70");
  EXPECT_EQ(num("minut"), 70);
}

TEST_F(LiveRefreshEngine, TheOddsFileIsTheUsersOwn) {
  game("0101 2025-03-01 S");
  refresh();
  const std::string second = cell("codmeci", 2);
  // Just the quoted row counts. The header and the garbage have no usable code and numbers, "abc"
  // is not a price, and the last row is short; such lines are skipped without losing the good one.
  odds("codmeci,oddhome,odddraw,oddaway,redhome,redaway\n"
       "\"" + code + "\",\"2.10\",3.20,3.50,0,1\n"
       "garbage line\n" +
       second + ",abc,1,1,0,0\n" + second + ",2,3\n");
  Table& o = ctx().tables().at(slot::oddslive);
  EXPECT_EQ(loadOddsLive(ctx().files(), ctx().folders().baze / "oddslive.csv", o), 1);
  EXPECT_DOUBLE_EQ(o.num(o.field("oddhome"), 1), 2.10);
  EXPECT_EQ(o.num(o.field("redaway"), 1), 1);
  // Above 1 MB: no live odds at all.
  std::string big = code + ",2.10,3.20,3.50,0,1\n";
  // The first line is still valid, so it is the size that makes the file refused.
  big += std::string(1024 * 1024, ' ');
  odds(big);
  EXPECT_EQ(loadOddsLive(ctx().files(), ctx().folders().baze / "oddslive.csv", o), 0);
  // The row loaded before is gone too: a refused file must not leave old odds in force.
  EXPECT_EQ(o.count(), 0);
}

TEST_F(LiveRefreshEngine, TheSortIsStableAndAnyOtherOrderIsOne) {
  game("0101 2025-03-01 S");
  game("0101 2025-03-01 S");
  refresh();
  const std::vector<std::string> codes = column("codmeci");
  scores[codes[0]] = {"80'", 0, 0, 0, 0};
  scores[codes[1]] = {"19:30", 0, 0, 0, 0};
  scores[codes[2]] = {"10'", 0, 0, 0, 0};
  // 9 is no listed order and falls back to the sort by sortgames: 10' gives 50, 80' gives 400, and
  // the kick-off time 19:30 becomes 1930, which puts games not started behind those in play.
  ctx().state().live.vpsortmeciurilive = 9;
  refresh();
  EXPECT_EQ(column("codmeci"), std::vector<std::string>({codes[2], codes[0], codes[1]}));
  EXPECT_EQ(column("sortgames"), std::vector<std::string>({"50", "400", "1930"}));
  ctx().state().live.vpsortmeciurilive = 2;  // one country: the order stays
  refresh();
  EXPECT_EQ(column("codmeci"), std::vector<std::string>({codes[2], codes[0], codes[1]}));
}

TEST_F(LiveRefreshEngine, LiveCollectKeepsBothRefreshesWithTheirTimes) {
  game("0101 2025-03-01 S");
  panel.chkautosave = 1;
  refresh();
  const DateTime first = clock.at;
  // Moves the clock on by one minute, so the two collected refreshes can be told apart by their
  // time.
  clock.at.ms += 60000;
  const DateTime second = clock.at;
  games().setFlag(games().field("beep_alert"), 1, true);
  // Set beforehand to show that a refresh clears it.
  ctx().state().live.vpexportsaved = 1;
  refresh();
  EXPECT_EQ(ctx().state().live.vpexportsaved, 0);
  const Table& saved = ctx().tables().at(slot::meciuriliveexp);
  // Two games in two refreshes: the second adds its rows after those of the first and replaces
  // none.
  ASSERT_EQ(saved.count(), 4);
  const Field time = saved.field("time");
  EXPECT_EQ(saved.dateTime(time, 1), first);
  EXPECT_EQ(saved.dateTime(time, 2), first);
  EXPECT_EQ(saved.dateTime(time, 3), second);
  EXPECT_EQ(saved.dateTime(time, 4), second);
  EXPECT_EQ(saved.str(saved.field("formhome"), 1), "100%");
  EXPECT_EQ(nextInterval(1000, 8000, true, false), 10000);
  // 0 means that no interval is set: it comes with the third argument off, and also with the
  // fourth one on.
  EXPECT_EQ(nextInterval(1000, 8000, false, false), 0);
  EXPECT_EQ(nextInterval(1000, 8000, true, true), 0);
}

TEST_F(LiveRefreshEngine, CaptionsAndTeamTexts) {
  panel.optstats = 2;
  panel.spnminute = 5;
  panel.cmbhandicap = 3;  // H -2
  panel.spnnextmin = 10;
  panel.opttypestats = 1;
  // begin() is needed for the captions and also builds the list whose record 1 is edited below.
  LiveRefresh r(ctx(), engine, panel, false);
  r.begin();
  // The minutes are padded to two characters, hence the two blanks before the 5.
  EXPECT_EQ(r.captions().infoTop,
            " The percent/odds calculated for full time after home team scores in the next  5 minutes. Home teams have "
            "-2 goals handicap.");
  EXPECT_EQ(r.captions().overUnderInfo, "To score next 10 minutes.");
  EXPECT_EQ(r.captions().headers[0], "Home percent");
  panel.cmbhandicap = 15;  // A +2
  const std::string top = captionsOf(panel).infoTop;
  // The goals are padded to the width of a sign and a digit, so +2 shows as a blank and 2.
  EXPECT_EQ(top.substr(top.find(" Away")), " Away teams have  2 goals handicap.");
  Table& g = games();
  const LiveFields f(g);
  g.setStr(f.place1, 1, " 3");
  g.setStr(f.place1a, 1, "1");
  g.setStr(f.place2, 1, "12");
  g.setStr(f.place2d, 1, "7");
  // A rating of three digits shows the padding to four.
  g.setNum(f.eloawayo, 1, 987);
  // The plain names are read before the first write, and the expected texts are built from them.
  const std::string home = g.str(f.txtechipa1, 1), away = g.str(f.txtechipa2, 1);
  writeTeamTexts(g, f, true, true);
  // The two switches add places and ratings. Places follow two blanks, as the overall place and
  // the home or away place in brackets; the rating follows two more blanks. Repeated calls start
  // from the plain name, so a part switched off disappears again.
  EXPECT_EQ(g.str(f.txthome, 1), home + "   3(1)  1500");
  EXPECT_EQ(g.str(f.txtaway, 1), away + "  12(7)   987");
  writeTeamTexts(g, f, true, false);
  EXPECT_EQ(g.str(f.txthome, 1), home + "   3(1)");
  writeTeamTexts(g, f, false, true);
  EXPECT_EQ(g.str(f.txtaway, 1), away + "   987");
  writeTeamTexts(g, f, false, false);
  EXPECT_EQ(g.str(f.txtaway, 1), away);
}

}  // namespace
}  // namespace zelkor::live::testing

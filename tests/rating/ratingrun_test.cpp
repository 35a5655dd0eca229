// The rating page's engine over the context: the refill and its
// hand-over, the calculation's status line, stop and beep, the highlight
// and settlement after it, the factory-settings check against the
// settings store and the players-tab box.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "data/coretables.h"
#include "data/settings.h"
#include "platform/text.h"
#include "rating/ratingfilter.h"
#include "rating/ratinglist.h"
#include "rating/ratingrun.h"
#include "support/gamesfixture.h"

namespace zelkor::rating {
namespace {

using testing::Game;

// Keeps every status text with its weight and every bar position; stops
// from pass `stopAt` on (1-based; never when 0).
class RecordingProgress : public zelkor::testing::RecordingProgress {
 public:
  void status(std::string_view text, bool bold) override {
    statuses.emplace_back(std::string(text), bold);
    zelkor::testing::RecordingProgress::status(text, bold);
  }
  bool keepGoing() override { return stopAt == 0 || ++passes < stopAt; }
  int stopAt = 0, passes = 0;
  std::vector<std::pair<std::string, bool>> statuses;
};

class RatingRun : public ::testing::Test {
 protected:
  RatingRun() {
    Context& c = fx.ctx();
    c.services().progress = &progress;
    c.services().sound = &sound;
    c.state().options.vpbeep = 1;
    c.state().rating.vpdiferentarating = 50;
    c.state().rating.vpnrminmeciurirating = 10;
    c.state().rating.vpsezoaneback = 1;
    c.state().rating.vpmeciuriback = 10;
    c.state().rating.vpratingprocent1 = 0.75;
    c.state().rating.vpratingprocent2 = 0.25;
    c.tables().put(slot::meciurirating, Table("meciurirating", ratingListSchema()));
    c.tables().put(slot::ratingarchive, Table("ratingarchive", ratingArchiveSchema()));
    c.tables().put(slot::filterrating, Table("filterrating", filterratingSchema()));
    // A played history and three games tomorrow (the clock stands on
    // 15 January 2025).
    for (int d = 1; d <= 9; ++d) {
      Game g;
      g.date = "2025-01-0" + std::to_string(d);
      g.home = d % 2 ? "01001" : "01002";
      g.away = d % 2 ? "01002" : "01001";
      g.ft1 = d % 3;
      g.ft2 = 1;
      fx.game(g);
    }
    for (const char* time : {"1300", "1500", "1700"}) {
      Game g;
      g.date = "2025-01-16";
      g.time = time;
      g.state = "S";
      g.h = 2.2, g.d = 3.4, g.a = 3.1;
      fx.game(g);
    }
  }
  Table& list() { return fx.ctx().tables().at(slot::meciurirating); }
  RatingChoice tomorrow() { return ratingChoiceOf(fx.ctx(), kTomorrow, "", false); }

  testing::Fixture fx;
  RecordingProgress progress;
  zelkor::testing::RecordingSound sound;
  RatingEngine engine{fx.ctx()};
};

TEST_F(RatingRun, PricesEveryRowWithABoldStatusThenBeepsAndHighlights) {
  RatingControls c;
  c.period = kTomorrow;
  c.value = true;
  c.valueLow = 0;
  c.valueHigh = 1000;
  c.show = kShowOdds;
  const RatingOutcome out = engine.refresh(tomorrow(), c);
  EXPECT_TRUE(out.load.formMarks);
  EXPECT_TRUE(fx.ctx().state().rating.vpcalculforma);
  EXPECT_EQ(out.worked, 3);
  EXPECT_FALSE(out.stopped);
  EXPECT_FALSE(out.record);  // no bet type: nothing settled
  ASSERT_EQ(progress.statuses.size(), 4u);
  EXPECT_EQ(progress.statuses[0],
            std::make_pair(std::string("Record no 1 out of 3 . Press ESC key to cancel the procedure!"), true));
  EXPECT_EQ(progress.statuses[2].first, "Record no 3 out of 3 . Press ESC key to cancel the procedure!");
  EXPECT_EQ(progress.statuses.back(), std::make_pair(std::string(), false));
  EXPECT_EQ(progress.begins, std::vector<int>{3});
  EXPECT_EQ(progress.steps, (std::vector<int>{0, 1, 2, 3, 0}));
  EXPECT_EQ(sound.tones.size(), 4u);
  const RatingListFields f(list());
  for (int rec = 1; rec <= 3; ++rec) {
    EXPECT_NEAR(list().num(f.p1, rec) + list().num(f.px, rec) + list().num(f.p2, rec), 100, 1e-6);
    EXPECT_GT(list().num(f.p1, rec), 0);
  }
  // The highlight ran after the calculation: some price beats its chance.
  std::vector<int> flagged;
  for (int rec = 1; rec <= 3; ++rec) {
    int any = 0;
    for (const Field& m : f.mcota) any += int(list().num(m, rec));
    if (any) flagged.push_back(rec);
  }
  EXPECT_FALSE(flagged.empty());
  // A coming period keeps the Show item's filter.
  EXPECT_EQ(out.shown, flagged);
}

TEST_F(RatingRun, AStopKeepsWhatWasPricedAndStillBeepsAndHighlights) {
  progress.stopAt = 2;
  RatingControls c;
  c.period = kTomorrow;
  const RatingOutcome out = engine.refresh(tomorrow(), c);
  EXPECT_TRUE(out.stopped);
  EXPECT_EQ(out.worked, 1);
  const RatingListFields f(list());
  EXPECT_GT(list().num(f.p1, 1), 0);
  EXPECT_EQ(list().num(f.p1, 2), 0);
  EXPECT_EQ(sound.tones.size(), 4u);
  EXPECT_EQ(progress.statuses.back(), std::make_pair(std::string(), false));
  EXPECT_EQ(progress.steps.back(), 0);
}

TEST_F(RatingRun, ArchivedRowsAreSkippedButCounted) {
  engine.refresh(tomorrow(), {});
  const RatingListFields f(list());
  list().setStr(f.country, 1, "1");
  list().setNum(f.p1, 1, 12.5);
  progress.statuses.clear();
  const RatingOutcome out = engine.calculate({});
  EXPECT_EQ(out.worked, 2);
  EXPECT_EQ(list().num(f.p1, 1), 12.5);
  EXPECT_EQ(progress.statuses[0].first, "Record no 2 out of 3 . Press ESC key to cancel the procedure!");
}

TEST_F(RatingRun, AnEmptyListNeitherBeepsNorTouchesTheStatus) {
  const RatingOutcome out = engine.refresh(ratingChoiceOf(fx.ctx(), kToday, "", false), {});
  EXPECT_EQ(list().count(), 0);
  EXPECT_EQ(out.worked, 0);
  EXPECT_TRUE(sound.tones.empty());
  EXPECT_TRUE(progress.statuses.empty());
  EXPECT_TRUE(progress.begins.empty());
}

TEST_F(RatingRun, NoBeepWhenTheOptionIsOff) {
  fx.ctx().state().options.vpbeep = 0;
  engine.refresh(tomorrow(), {});
  EXPECT_TRUE(sound.tones.empty());
}

TEST_F(RatingRun, PlayedPeriodsSettleTheChosenBetType) {
  // A home price on every played game: each is a home bet.
  for (int rec = 1; rec <= 9; ++rec) fx.matches().setNum(MatchFields(fx.matches()).cotaa, rec, 1.5);
  RatingControls c;
  c.period = kPlayedLast30Days;
  c.betType = 2;  // home
  c.betLow = 0;
  c.betHigh = 100;
  const RatingOutcome out = engine.refresh(ratingChoiceOf(fx.ctx(), kPlayedLast30Days, "", false), c);
  ASSERT_TRUE(out.record);
  EXPECT_EQ(out.record->bets, 9);
  EXPECT_EQ(out.record->won, 3);  // d % 3 goals against 1: the home side wins on days 2, 5 and 8
  // The settlement's filter replaces the Show item's: every row, or the bets.
  EXPECT_EQ(out.shown.size(), 9u);
  list().setNum(RatingListFields(list()).cotaa, 1, 0);  // no price: no bet
  c.show = kShowProbabilities;
  c.onlySelected = true;
  const RatingOutcome selected = engine.highlight(c);
  EXPECT_EQ(selected.shown.size(), 8u);
  EXPECT_EQ(selected.shown.front(), 2);
}

TEST_F(RatingRun, MyFiltersReadTheSavedFiltersThenShowTheirRows) {
  Table& saved = fx.ctx().tables().at(slot::filterrating);
  const int r = saved.append();
  saved.setFlag(saved.field("activ"), r, true);
  saved.setStr(saved.field("codleague"), r, "9999");
  saved.setStr(saved.field("bet"), r, "Home team win");
  saved.setNum(saved.field("probabili2"), r, 100);
  saved.setNum(saved.field("odds"), r, 1);
  saved.setNum(saved.field("odds2"), r, 10);
  saved.setStr(saved.field("gametype"), r, "All games");
  RatingControls c;
  c.period = kTomorrow;
  c.show = kShowMyFilters;
  EXPECT_TRUE(engine.refresh(tomorrow(), c).shown.empty());  // not applied yet
  EXPECT_EQ(engine.applyMyFilters(true), 3);
  EXPECT_EQ(engine.highlight(c).shown, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(engine.applyMyFilters(false), 0);
  EXPECT_TRUE(engine.highlight(c).shown.empty());
}

TEST_F(RatingRun, FactorySettingsCompareAsNumbers) {
  SettingsStore& s = fx.ctx().settings();
  const char* keys[] = {"DiferentaRating", "NrMinMeciuriRating", "SezoaneBack",
                        "MeciuriBack",     "RatingProcent1",     "RatingProcent2"};
  const char* values[] = {"50", "10", "1", "10", "75", "25"};
  for (int i = 0; i < 6; ++i) {
    s.settingswrite(keys[i], values[i]);
    s.settingswrite(std::string(keys[i]) + "D", values[i]);
  }
  EXPECT_TRUE(checkFactorySettings(fx.ctx()));
  struct Case {
    const char* key;
    const char* value;
    bool factory;
  } cases[] = {
      {"MeciuriBack", "10.00", true},   // the same number written otherwise
      {"MeciuriBack", "11", false},
      {"RatingProcent2D", "26", false},  // a changed twin differs too
      {"SezoaneBack", "", false},        // an empty value reads 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + std::string("=") + c.value);
    const std::string before = s.settingsread(c.key).value;
    s.settingswrite(c.key, c.value);
    fx.ctx().state().rating.vpsettingsdefault = !c.factory;
    EXPECT_EQ(checkFactorySettings(fx.ctx()), c.factory);
    EXPECT_EQ(fx.ctx().state().rating.vpsettingsdefault, c.factory);
    s.settingswrite(c.key, before);
  }
  // A missing pair reads 0 on both sides.
  s.settingsdelete("SezoaneBack");
  s.settingsdelete("SezoaneBackD");
  EXPECT_TRUE(checkFactorySettings(fx.ctx()));
}

TEST_F(RatingRun, ASettingIsWrittenWithItsTwinOrNotAtAllAndRestoreKeepsAKeyWithoutFactory) {
  SettingsStore& s = fx.ctx().settings();
  const char* keys[] = {"DiferentaRating", "NrMinMeciuriRating", "SezoaneBack",
                        "MeciuriBack",     "RatingProcent1",     "RatingProcent2"};
  const char* values[] = {"50", "10", "1", "10", "60", "40"};
  for (int i = 0; i < 6; ++i) {
    s.settingswrite(keys[i], values[i]);
    s.settingswrite(std::string(keys[i]) + "D", values[i]);
  }
  auto& r = fx.ctx().state().rating;
  // The influence pair: v and 100 - v, both variables, and the check.
  EXPECT_TRUE(writeRatingSetting(fx.ctx(), kFormInfluence, 35));
  EXPECT_EQ(s.settingsread("RatingProcent2").value, "35");
  EXPECT_EQ(s.settingsread("RatingProcent1").value, "65");
  EXPECT_DOUBLE_EQ(r.vpratingprocent1, 0.65);
  EXPECT_DOUBLE_EQ(r.vpratingprocent2, 0.35);
  EXPECT_FALSE(r.vpsettingsdefault);
  EXPECT_EQ(storedRatingSettings(fx.ctx())[kEloInfluence], 65);
  EXPECT_TRUE(writeRatingSetting(fx.ctx(), kGamesBack, 12));
  EXPECT_EQ(r.vpmeciuriback, 12);

  // A missing row: nothing written, not even the twin, and the check runs.
  s.settingsdelete("RatingProcent2");
  r.vpsettingsdefault = true;
  EXPECT_FALSE(writeRatingSetting(fx.ctx(), kEloInfluence, 80));
  EXPECT_EQ(s.settingsread("RatingProcent1").value, "65");
  EXPECT_FALSE(s.settingsread("RatingProcent2").found);
  EXPECT_FALSE(r.vpsettingsdefault);

  // Restore: the factory texts back; a key without its factory row keeps
  // its value, and the check says the settings are not the factory's.
  s.settingswrite("RatingProcent2", "35");
  s.settingsdelete("MeciuriBackD");
  restoreRatingSettings(fx.ctx());
  EXPECT_EQ(s.settingsread("RatingProcent1").value, "60");
  EXPECT_EQ(s.settingsread("RatingProcent2").value, "40");
  EXPECT_DOUBLE_EQ(r.vpratingprocent1, 0.6);
  EXPECT_EQ(s.settingsread("MeciuriBack").value, "12");
  EXPECT_FALSE(r.vpsettingsdefault);
  s.settingswrite("MeciuriBackD", "10");
  restoreRatingSettings(fx.ctx());
  EXPECT_EQ(r.vpmeciuriback, 10);
  EXPECT_TRUE(r.vpsettingsdefault);
}

// A settings table planted or damaged with rating settings far outside
// their spinners' ranges: every read holds each to its range before it
// becomes an int, so a refresh is what it is with sound settings, never
// hours of seasons counted back.
TEST_F(RatingRun, StoredSettingsOutOfRangeAreHeldToTheSpinnersRanges) {
  SettingsStore& s = fx.ctx().settings();
  auto& r = fx.ctx().state().rating;
  auto inForce = [&](int setting) {
    const RatingSettings in = ratingSettingsOf(r);
    switch (setting) {
      case kEloInterval: return in.band;
      case kMinSimilar: return double(in.minSimilar);
      case kSeasonsBack: return double(in.seasonsBack);
      case kGamesBack: return double(in.gamesBack);
      case kEloInfluence: return in.eloWeight * 100;
      default: return in.formWeight * 100;
    }
  };
  const struct {
    const char* text;
    bool high;  // held to the top of the range, else to its bottom
  } hostile[] = {{"2147483647", true}, {"100000000000000000000", true}, {"-2147483648", false}, {"-5", false}};
  for (int k = 0; k < 6; ++k)
    for (const auto& h : hostile) {
      SCOPED_TRACE(std::string(ratingSettingKey(k)) + " = " + h.text);
      const SettingRange range = kRatingSettingRanges[size_t(k)];
      const int held = h.high ? range.high : range.low;
      s.settingswrite(ratingSettingKey(k), h.text);
      s.settingswrite(std::string(ratingSettingKey(k)) + "D", h.text);
      EXPECT_EQ(storedRatingSettings(fx.ctx())[size_t(k)], held);
      restoreRatingSettings(fx.ctx());
      EXPECT_EQ(inForce(k), held);
      s.settingswrite(ratingSettingKey(k), "1");
      s.settingswrite(std::string(ratingSettingKey(k)) + "D", "1");
    }
  // Variables set some other way are held too when the calculation reads
  // them.
  r.vpsezoaneback = INT_MAX;
  r.vpmeciuriback = INT_MIN;
  r.vpratingprocent1 = 1e20;
  const RatingSettings in = ratingSettingsOf(r);
  EXPECT_EQ(in.seasonsBack, 2);
  EXPECT_EQ(in.gamesBack, 5);
  EXPECT_EQ(in.eloWeight, 1.0);
}

TEST_F(RatingRun, PlayersTabBoxFollowsTheSetting) {
  SettingsStore& s = fx.ctx().settings();
  EXPECT_FALSE(playersTabDisabled(fx.ctx()));  // missing
  for (auto [value, ticked] : {std::pair{"NO", true}, {" NO ", true}, {"YES", false}, {"no", false}}) {
    SCOPED_TRACE(value);
    s.settingswrite("OptionH2hPlayers", value);
    EXPECT_EQ(playersTabDisabled(fx.ctx()), ticked);
  }
}

}  // namespace
}  // namespace zelkor::rating

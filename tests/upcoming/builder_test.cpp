// The value-column builders without widgets: the records and their ranges,
// the slots and side switches, the option change and its detail controls,
// the correct-score sets, the Range and Odds tabs with the toggle, and the
// period controls with the season list.

#include <gtest/gtest.h>

#include <map>

#include "data/coretables.h"
#include "data/settings.h"
#include "data/store.h"
#include "platform/failure.h"
#include "support/fakes.h"
#include "support/tempdir.h"
#include "upcoming/builders/builder.h"
#include "upcoming/builders/seasonlist.h"

namespace zelkor::upcoming {
namespace {

using zelkor::testing::ScriptedPrompter;

// Records what the builders ask of the grid and the tabs.
struct RecordingHost : BuilderHost {
  // Keyed by side and column, so a later caption replaces the earlier one and a test reads the
  // header as last set.
  void headerNotComputed(bool home, int column, const std::string& caption) override {
    headers[{home, column}] = caption;
  }
  // Appended and not replaced: tests count the entries, or clear the list first, to see whether
  // one action zeroed a column.
  void zeroColumn(bool home, int column) override { zeroed.push_back({home, column}); }
  void highlightOff(bool home, int column) override { highlightsOff.push_back({home, column}); }
  void refreshHighlightFilter() override { ++filterRefreshes; }
  void reloadValueLists(bool, int, ValueScale s) override { scales.push_back(s); }
  void showHighlightTab(int page) override { tab = page; }
  bool customColumnsOn() override { return customOn; }
  void customColumnsOff(bool hide) override {
    ++customZeroes;
    customHidden = hide;
  }
  void chosenMatch() override { ++chosen; }
  void lastFiveRecompute() override { ++lastFive; }
  // The answer decides whether an option change may zero the column's values; true keeps them.
  bool saveTable() override { return keepValues; }

  std::map<std::pair<bool, int>, std::string> headers;
  std::vector<std::pair<bool, int>> zeroed, highlightsOff;
  std::vector<ValueScale> scales;
  int filterRefreshes = 0, tab = -1, customZeroes = 0, chosen = 0, lastFive = 0;
  bool customHidden = false, customOn = false, keepValues = false;
};

class BuilderFixture : public ::testing::Test {
 protected:
  // Directories and layouts come before the store that uses them, and the settings table is opened
  // before SettingsStore is built on the store. The records and the current season, 25, are in the
  // state before the Builder is made over it.
  BuilderFixture() {
    real->createDirectories(dir / "baze");
    registerCoreLayouts(layouts);
    store = std::make_unique<TableStore>(*real, dir.path(), dir / "baze", layouts);
    store->open(zelkor::slot::settings, "settings");
    settings = std::make_unique<SettingsStore>(*store);
    for (auto& r : state.upcomingColumns.vpvaluesh) r = kValueRecordStart;
    for (auto& r : state.upcomingColumns.vpvaluesa) r = kValueRecordStart;
    state.selection.vpsezoncurentnr = 25;
    builder = std::make_unique<Builder>(state, *settings, prompter, host);
  }
  // Columns count from 1 but the fields inside a record from 0, so rec(true, 1)[0] is the option
  // of the first home column. The state's own array counts from 0: column 4 is vpvaluesh[3].
  const ValueRecord& rec(bool home, int k) { return builder->side(home).columns.record(k); }
  BuilderSide& home() { return builder->side(true); }
  BuilderSide& away() { return builder->side(false); }
  // Switches the home side on and adds columns 2..n.
  void homeColumns(int n) {
    // Switching on already creates column 1, so the loop starts at 2. Plus/minus is one button, so
    // this must start from a side that is off: on a column that exists the click would remove it.
    // The slot is left on n.
    builder->switchChanged(true, true);
    for (int k = 2; k <= n; ++k) {
      builder->slotChanged(true, k);
      builder->plusMinusClicked(true);
    }
  }

  // Members are destroyed in reverse order, so the builder goes before the settings, prompter and
  // host it refers to, and the store before the files and directory under it. Keep this order when
  // adding members.
  zelkor::testing::TempDir dir;
  std::unique_ptr<Files> real = makeRealFiles();
  LayoutRegistry layouts;
  std::unique_ptr<TableStore> store;
  std::unique_ptr<SettingsStore> settings;
  ScriptedPrompter prompter;
  ProgramState state;
  RecordingHost host;
  std::unique_ptr<Builder> builder;
};

class ValueColumnBuilder : public BuilderFixture {};
class ScoreSelectionSets : public BuilderFixture {};
class RangeLimits : public BuilderFixture {};

// ---------------------------------------------------------------- records

TEST_F(ValueColumnBuilder, SetterRefusesOutOfRangeAndKeepsTheRecord) {
  ValueColumns cols(state, true);
  struct Case {
    ValueField f;
    int bad, good;
  };
  for (const Case& c : {Case{ValueField::Option, 30, 29}, Case{ValueField::EloTolerance, 101, 100}, Case{ValueField::GoalLine, 0, 14},
                        Case{ValueField::LastGames, 91, 90}, Case{ValueField::GoalsCounted, 0, 3}, Case{ValueField::MinuteTo, 91, 1}}) {
    SCOPED_TRACE(std::string(fieldRange(c.f).name));
    // Copied before the bad write, so the comparison below shows that a refused value left the
    // whole record as it was.
    const ValueRecord before = cols.record(2);
    EXPECT_THROW(cols.set(2, c.f, c.bad), Failure);
    EXPECT_EQ(cols.record(2), before);
    cols.set(2, c.f, c.good);
    EXPECT_EQ(cols.get(2, c.f), c.good);
  }
  // A side has five columns; a sixth is refused like a value out of range.
  EXPECT_THROW(cols.set(6, ValueField::Option, 1), Failure);
}

TEST_F(ValueColumnBuilder, SwitchOffResetsFieldsOneToTenAndKeepsTheRest) {
  EXPECT_EQ(rec(true, 1)[8], 1);  // pair 1/1 at start
  EXPECT_EQ(rec(true, 1)[9], 1);
  homeColumns(2);
  // Goes to column 2, since homeColumns(2) left the slot there. The option, pair and venue below
  // go to column 1 after the slot change.
  builder->lastGamesChanged(true, 12);
  builder->slotChanged(true, 1);
  builder->optionClicked(true, 21);
  builder->pairChanged(true, 1, 3);
  builder->venueChanged(true, 2);
  builder->switchChanged(true, false);
  // All five records are reset, including columns 3 to 5, which were never added.
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(rec(true, k)[i], kSideReset[i]);
  }
  // The reset covers indexes 0 to 9. The venue at 14 and the count of games at 12 lie beyond it
  // and must outlive the switch.
  EXPECT_EQ(rec(true, 1)[14], 2);  // venue survives
  EXPECT_EQ(rec(true, 2)[12], 12);
  EXPECT_EQ(state.upcomingColumns.vpcolumnsh, "00000");
  EXPECT_EQ(home().slot.value, 1);
  EXPECT_FALSE(home().slot.enabled);
  EXPECT_EQ(home().plusMinus.caption, "");
  // Switching on again writes record 1 only; "Custom" then starts at 17 / 7.
  builder->switchChanged(true, true);
  builder->optionClicked(true, 21);
  EXPECT_EQ(home().pair1.value, 17);
  EXPECT_EQ(home().pair2.value, 7);
}

TEST_F(ValueColumnBuilder, SlotSpinnerClampsRestoresAndMarksEmptySlots) {
  homeColumns(1);
  // The spinner is held to 1 to 5, so 9 becomes 5 and -3 becomes 1.
  builder->slotChanged(true, 9);
  EXPECT_EQ(home().slot.value, 5);
  builder->slotChanged(true, -3);
  EXPECT_EQ(home().slot.value, 1);

  // An empty slot writes seasons 1 and matchPart 3 only.
  state.upcomingColumns.vpvaluesh[3] = {7, 2, 9, 2, 50, 1, 3, 4, 5, 6, 4, 3, 12, 1, 3, 4, 20, 70, 1, 1, 2};
  builder->slotChanged(true, 4);
  // Only indexes 10 and 15 differ from the record set above, 4 becoming 1 and 4 becoming 3. Every
  // other value must come through a visit to an empty slot unchanged.
  const ValueRecord after = {7, 2, 9, 2, 50, 1, 3, 4, 5, 6, 1, 3, 12, 1, 3, 3, 20, 70, 1, 1, 2};
  EXPECT_EQ(rec(true, 4), after);
  EXPECT_EQ(home().plusMinus.caption, "+");
  EXPECT_FALSE(home().options[0].enabled);

  // A column with matchPart 4 enables the minute spinners; restore keeps the values.
  builder->plusMinusClicked(true);
  // Match part 4 is the one with a free minute window. The spinners' enabled state belongs to the
  // column shown, so it goes off on slot 1 and returns with slot 4.
  builder->periodChanged(true, 4);
  builder->minuteFromChanged(true, 30);
  builder->slotChanged(true, 1);
  EXPECT_FALSE(home().minuteFrom.enabled);
  // Drops what the earlier steps recorded, so the check after the restore sees just the restore.
  host.zeroed.clear();
  builder->slotChanged(true, 4);
  EXPECT_TRUE(home().minuteFrom.enabled);
  EXPECT_EQ(home().minuteFrom.value, 30);
  EXPECT_TRUE(host.zeroed.empty()) << "a restore never zeroes a column";
  EXPECT_EQ(home().plusMinus.caption, "-");
}

TEST_F(ValueColumnBuilder, PlusTitlesTheColumnAndRemovingTheLastSwitchesOff) {
  homeColumns(3);
  // One character for each of the five columns, 1 where the column exists.
  EXPECT_EQ(state.upcomingColumns.vpcolumnsh, "11100");
  EXPECT_EQ(host.headers[std::make_pair(true, 3)], "3. W");
  // The click acts on column 3, where homeColumns left the slot, and the header follows the option
  // at once. "3. Total " ends in a space because the header is cut at nine characters.
  builder->optionClicked(true, 14);
  EXPECT_EQ(host.headers[std::make_pair(true, 3)], "3. Total ");
  // Removes the columns from the last to the first. Taking away column 1 turns the side's switch
  // off too, as if the user had done so, and hides the custom columns.
  for (int k : {3, 2, 1}) {
    builder->slotChanged(true, k);
    builder->plusMinusClicked(true);
  }
  EXPECT_EQ(home().valueSwitch.value, 0);
  EXPECT_FALSE(home().plusMinus.enabled);
  EXPECT_TRUE(host.customHidden);
}

TEST_F(ValueColumnBuilder, HeadersOfAllOptions) {
  for (int o = 1; o <= kOptionCount; ++o) {
    const std::string h = columnHeader(2, o);
    // The limit includes the "2. " in front, which leaves six characters for the option's own
    // name.
    EXPECT_LE(h.size(), 9u) << o;
    EXPECT_EQ(h.substr(0, 3), "2. ");
  }
  // Options 26 and 27 share a header, so the caption alone does not tell which option a column
  // holds.
  EXPECT_EQ(columnHeader(1, 26), "1. ELOavg");
  EXPECT_EQ(columnHeader(1, 27), "1. ELOavg");
  EXPECT_EQ(columnHeader(1, 24), "1. 1st/2n");
  EXPECT_EQ(columnHeader(1, 5), "1. Conced");
}

TEST_F(ValueColumnBuilder, DetailControlsFollowTheOption) {
  homeColumns(1);
  struct Case {
    int option;
    bool handicap, line, labels, scores, pairs, yield;
  };
  const Case cases[] = {
      {1, true, false, false, false, false, false},   {4, false, false, true, false, false, false},
      {7, false, true, false, false, false, false},   {15, false, false, false, true, false, false},
      {21, false, true, false, false, true, false},   {22, false, false, false, false, false, true},
      {23, false, false, false, false, true, false},  {26, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    // All the options are clicked in the same column, so each row also proves that the controls of
    // the row before were put away: 21 must hide the score label that 15 showed.
    builder->optionClicked(true, c.option);
    EXPECT_EQ(home().handicap.enabled, c.handicap);
    EXPECT_EQ(home().goalLine.enabled, c.line);
    EXPECT_EQ(home().teamBox.enabled, c.line);
    EXPECT_EQ(home().scoredLabels[0].enabled, c.labels);
    EXPECT_EQ(home().scoreLabel.visible, c.scores);
    EXPECT_EQ(home().pair1.visible, c.pairs);
    EXPECT_EQ(home().yield.visible, c.yield);
    EXPECT_EQ(home().scoreLabel.caption, "Select score(s)");
    // Options count from 1 and their labels from 0, so option 7 is options[6].
    EXPECT_TRUE(home().options[size_t(c.option - 1)].bold);
    EXPECT_EQ(rec(true, 1)[0], c.option);
    // For column 1 the option is also mirrored in the filter array, and the two must agree.
    EXPECT_EQ(state.upcoming.vpfiltruupcoming[1], c.option);
  }
}

TEST_F(ValueColumnBuilder, PairPositionsBeyondTheSetReadOneAndTheRecordKeepsThem) {
  homeColumns(1);
  builder->optionClicked(true, 21);
  EXPECT_FALSE(builder->pairChanged(true, 1, 20)) << "a separator cannot be chosen";
  EXPECT_TRUE(builder->pairChanged(true, 1, 17));
  EXPECT_TRUE(builder->pairChanged(true, 2, 3));
  builder->optionClicked(true, 23);
  // Position 17 is outside option 23's set, so both spinners fall back to 1, even the second,
  // whose 3 would fit. The record keeps 17 and 3, and the fallback is for display only.
  EXPECT_EQ(home().pair1.value, 1);
  EXPECT_EQ(home().pair2.value, 1);
  EXPECT_EQ(rec(true, 1)[8], 17);
  builder->optionClicked(true, 24);  // 17 > 16 as well
  EXPECT_EQ(home().pair1.value, 1);
  builder->pairChanged(true, 1, 5);
  builder->optionClicked(true, 23);
  EXPECT_EQ(home().pair1.value, 5);
  // With 5 in the first place both positions fit again, and the second shows the 3 that stayed in
  // the record all along.
  EXPECT_EQ(home().pair2.value, 3);
}

TEST_F(ValueColumnBuilder, ScaleOfTheHighlightListsWithFt) {
  homeColumns(1);
  builder->optionClicked(true, 4);
  // Looks at the latest scale only, since each change of option or label may add more than one
  // entry.
  EXPECT_EQ(host.scales.back(), ValueScale::Decimal);
  builder->scoredLabelClicked(true, 2);  // games: a percentage, column zeroed again
  EXPECT_EQ(host.scales.back(), ValueScale::Percent);
  EXPECT_EQ(home().scoredLabels[1].colour, (Rgb{0, 0, 0}));
  EXPECT_EQ(home().scoredLabels[0].colour, kGreyLabel);
  builder->scoredLabelClicked(true, 1);
  // Period 1 makes the FT box available, so it has to be chosen before the box is ticked. Ticking
  // turns the same option from decimals to a percentage.
  builder->periodChanged(true, 1);
  EXPECT_TRUE(home().ftBox.enabled);
  builder->ftBoxChanged(true, true);
  EXPECT_EQ(host.scales.back(), ValueScale::Percent);
  builder->optionClicked(true, 6);
  // The new option decides the scale afresh: the ticked FT box does not carry its percentage over
  // to option 6.
  EXPECT_EQ(host.scales.back(), ValueScale::Decimal);
  builder->optionClicked(true, 18);
  EXPECT_EQ(host.scales.back(), ValueScale::Percent);
}

TEST_F(ValueColumnBuilder, OptionChangeZeroesUnlessTheTableIsSavedAndTeamBoxStoresGameOrTeam) {
  homeColumns(1);
  host.zeroed.clear();
  builder->optionClicked(true, 7);
  EXPECT_EQ(host.zeroed.size(), 1u);
  host.keepValues = true;
  // Still one entry: with the table saved the values stay, but the header must change to the new
  // option all the same.
  builder->optionClicked(true, 8);
  EXPECT_EQ(host.zeroed.size(), 1u);
  EXPECT_EQ(host.headers[std::make_pair(true, 1)], "1. U");
  builder->teamBoxChanged(true, true);
  // The box is stored as 2 when ticked and 1 when not, so 0 does not occur here. The filter array
  // carries the same number.
  EXPECT_EQ(rec(true, 1)[20], 2);
  EXPECT_EQ(state.upcoming.vpfiltruupcoming[30], 2);
  builder->teamBoxChanged(true, false);
  EXPECT_EQ(rec(true, 1)[20], 1);
  // Goals counted and the team box move together: 2 ticks the box and 3 clears it.
  builder->goalsCountedChanged(true, 2);
  EXPECT_EQ(home().teamBox.value, 1);
  builder->goalsCountedChanged(true, 3);
  EXPECT_EQ(home().teamBox.value, 0);
  // Both sides refresh the highlight filter after a change of option.
  builder->switchChanged(false, true);
  // Taken after the away side is switched on, so refreshes caused by the switch are not counted.
  // The option click must add exactly one.
  const int before = host.filterRefreshes;
  builder->optionClicked(false, 2);
  EXPECT_EQ(host.filterRefreshes, before + 1);
  // The comma makes the click happen while the condition is evaluated, and only if option 22's
  // label is not bold. The label of option 20 is read after that click and must be plain.
  EXPECT_FALSE(away().options[21].bold || (builder->optionClicked(false, 20), away().options[19].bold));
}

// ---------------------------------------------------------------- scores

TEST(ScoreSelection, AddRemoveAndTheEightScoreCap) {
  ScoreSelection s;
  EXPECT_EQ(s.text(), "Select score(s)");
  EXPECT_EQ(s.add("1-0"), ScoreSelection::Added::Added);
  EXPECT_EQ(s.add("1-0"), ScoreSelection::Added::AlreadyIn);
  EXPECT_EQ(s.add("2-1"), ScoreSelection::Added::Added);
  // text() ends each score with a space, while stored() drops the last one. The label shows the
  // first form and the settings keep the second.
  EXPECT_EQ(s.text(), "1-0 2-1 ");
  EXPECT_EQ(s.stored(), "1-0 2-1");
  for (const char* sc : {"0-0", "1-1", "0-1", "2-0", "2-2", "1-2"}) s.add(sc);
  // Two scores and the six from the loop make eight, the limit. The ninth is refused and the set
  // stays as it was.
  EXPECT_EQ(s.add("0-2"), ScoreSelection::Added::Full);
  EXPECT_EQ(s.scores().size(), 8u);
  EXPECT_EQ(engineScores(s.text()).size(), 8u);
  // The engine's form has no dash: "2-1" becomes "21".
  EXPECT_EQ(engineScores(s.text())[1], "21");
  // The result tells whether the set became empty, not whether a score was removed: false with
  // seven left, true when the only one goes.
  EXPECT_FALSE(s.removeLast());
  ScoreSelection one;
  one.add("1-0");
  EXPECT_TRUE(one.removeLast());
  EXPECT_EQ(one.text(), "Select score(s)");
}

TEST(ScoreSelection, StoredTextsChecked) {
  EXPECT_TRUE(ScoreSelection::parse("")->empty());
  EXPECT_TRUE(ScoreSelection::parse("Select score(s)")->empty());
  // Spaces at the ends are forgiven, but a double space between scores is refused below, as are a
  // repeated score, one not on offer and a ninth.
  EXPECT_EQ(ScoreSelection::parse(" 1-0 2-1 ")->text(), "1-0 2-1 ");
  for (const char* bad : {"1-0 1-0", "5-0", "1-0  2-1", "1-0 2-1 0-0 1-1 0-1 2-0 2-2 1-2 0-2", "abc"})
    EXPECT_FALSE(ScoreSelection::parse(bad).has_value()) << bad;
}

TEST_F(ScoreSelectionSets, ScoreSetsSaveLoadAndMissingRows) {
  homeColumns(1);
  builder->optionClicked(true, 15);
  builder->scoreChosen(true, 3);  // "1-0"
  builder->scoreChosen(true, 7);  // "2-1"
  EXPECT_EQ(home().scoreLabel.caption, "1-0 2-1 ");
  // The number becomes part of the button's caption and of the settings key, so set 3 of the home
  // side is saved as scoresh3.
  builder->scoreSlotChanged(true, 3);
  EXPECT_EQ(home().saveScores.caption, "S 3");
  builder->saveScores(true);
  EXPECT_EQ(settings->settingsread("scoresh3").value, "1-0 2-1");
  // Each click takes off the last score, so two clicks empty the set and bring the prompt back.
  // The saved row is not touched, which lets the load restore both.
  builder->scoreLabelClicked(true);
  builder->scoreLabelClicked(true);
  EXPECT_EQ(home().scoreLabel.caption, "Select score(s)");
  EXPECT_EQ(home().scoreList.value, 1);
  builder->loadScores(true);
  EXPECT_EQ(home().scoreLabel.caption, "1-0 2-1 ");

  // A set never saved: a message and its row; the second load says nothing.
  builder->scoreSlotChanged(true, 5);
  // The first load tells the user and creates the row; the second finds the row and stays silent.
  // The comparison with a single line proves that only one message came.
  builder->loadScores(true);
  builder->loadScores(true);
  EXPECT_EQ(prompter.toldLines(), std::vector<std::string>{"Info.: Nothing here!"});
  EXPECT_TRUE(settings->settingsread("scoresh5").found);
  EXPECT_EQ(home().scoreLabel.caption, " ");

  // A damaged set warns by its key and writes nothing.
  settings->settingswrite("scoresh6", "1-0 9-9");
  builder->scoreSlotChanged(true, 6);
  builder->loadScores(true);
  EXPECT_NE(prompter.toldLines().back().find("scoresh6"), std::string::npos);
  EXPECT_EQ(settings->settingsread("scoresh6").value, "1-0 9-9");
  EXPECT_TRUE(home().scores.empty());

  // A ninth score.
  for (int p = 2; p <= 10; ++p) builder->scoreChosen(true, p);
  EXPECT_EQ(prompter.toldLines().back(), "Info.: No more scores on this selection!");
  PageControls pc;
  builder->writeControls(pc);
  EXPECT_EQ(engineScores(pc.home.scores).size(), 8u);
}

// ---------------------------------------------------------------- range and odds

TEST_F(RangeLimits, RangeMendsAndElementsFromEitherPage) {
  homeColumns(1);
  builder->switchChanged(false, true);
  // Count spinners show the stored N after a scope change.
  builder->scopeChanged(true, 4);
  builder->lastGamesChanged(true, 12);
  builder->scopeChanged(true, 1);
  builder->scopeChanged(true, 4);
  EXPECT_EQ(home().lastGames.value, 12);
  EXPECT_TRUE(home().lastUnit.enabled);
  EXPECT_EQ(state.upcoming.vpfiltruupcoming[29], 12);
  // Page 1's venue reaches the away column only under "H  = A".
  builder->venueChanged(true, 2);
  EXPECT_EQ(rec(false, 1)[14], 2);
  // From here each side keeps its own venue: the away side's 3 stays when the home page changes to
  // 1.
  builder->toggleChanged(2);
  builder->venueChanged(false, 3);
  builder->venueChanged(true, 1);
  EXPECT_EQ(rec(false, 1)[14], 3);
  EXPECT_EQ(state.upcoming.vpfiltruupcoming[6], 1);
  // Page 3's scope 4 resets both opponents lists and their records.
  builder->opponentsChanged(true, 2);
  builder->scopeChanged(true, 1);
  builder->opponentsChanged(false, 3);
  // The two pages share this rule: choosing scope 4 on the away page also clears the home side's
  // opponents, both the list and index 3 of the record.
  builder->scopeChanged(false, 4);
  EXPECT_EQ(home().opponents.value, 1);
  EXPECT_EQ(rec(true, 1)[3], 1);
  EXPECT_EQ(rec(false, 1)[3], 1);
  EXPECT_EQ(state.upcoming.vpfiltruupcoming[5], 4);
  EXPECT_TRUE(away().lastGames.enabled);
  EXPECT_FALSE(away().lastUnit.enabled) << "the away side counts games";
  // Counting from here separates the two pages: the away period leaves the number as it is, and
  // the home period raises it by one.
  const int refills = host.lastFive;
  builder->periodChanged(false, 2);
  EXPECT_EQ(state.upcoming.vpfiltruupcoming[14], 2);
  EXPECT_EQ(host.lastFive, refills) << "page 3 never refills the last five";
  builder->periodChanged(true, 2);
  EXPECT_EQ(host.lastFive, refills + 1);
  // The away count spinner offers 1-25.
  builder->lastGamesChanged(false, 40);
  EXPECT_EQ(rec(false, 1)[12], 25);
}

TEST_F(RangeLimits, MinuteWindowPushesAndOpponentsMoveScopeFourToOne) {
  homeColumns(1);
  // The window may not turn round. With the end at 45, a start of 60 pushes the end to 60; an end
  // of 10 then pulls the start down to 10.
  builder->minuteToChanged(true, 45);
  builder->minuteFromChanged(true, 60);
  EXPECT_EQ(rec(true, 1)[16], 60);
  EXPECT_EQ(rec(true, 1)[17], 60);
  builder->minuteToChanged(true, 10);
  EXPECT_EQ(rec(true, 1)[16], 10);
  builder->switchChanged(false, true);
  builder->scopeChanged(true, 4);
  // Opponents and scope 4 exclude each other across the sides: an opponents choice on the away
  // page moves the home scope from 4 back to 1, in the control and in the record.
  builder->opponentsChanged(false, 2);
  EXPECT_EQ(home().scope.value, 1);
  EXPECT_EQ(rec(true, 1)[10], 1);
  builder->eloChanged(true, 40);
  // An exact count: the scope, opponents and minute changes before it must not have asked for the
  // chosen match.
  EXPECT_EQ(host.chosen, 1);
}

TEST_F(RangeLimits, OddsChoosersAndToggleColours) {
  struct Case {
    int position;
    bool margin, bounds;
  };
  // Position 1 needs no extra input, 3 a margin and 6 a lower and an upper bound. Going through
  // them in order checks that each choice also turns off what the last one needed.
  for (const Case& c : {Case{1, false, false}, Case{3, true, false}, Case{6, false, true}}) {
    builder->odds1x2Chosen(true, c.position);
    EXPECT_EQ(home().odds1x2Margin.enabled, c.margin) << c.position;
    EXPECT_EQ(home().odds1x2Label.enabled, c.margin);
    EXPECT_EQ(home().odds1x2From.enabled, c.bounds);
  }
  builder->oddsOuChosen(false, 4);
  EXPECT_TRUE(away().oddsOuTo.enabled);
  builder->oddsValue(false, 5, 2.4);
  // Odds can be set for the away side while its tabs are off; the values are kept, as the written
  // controls show at the end.
  EXPECT_FALSE(away().rangeTab.enabled);
  builder->toggleChanged(2);
  EXPECT_TRUE(away().oddsTab.enabled);
  EXPECT_EQ(home().rangeTab.colour, kTabHome);
  EXPECT_EQ(away().rangeTab.colour, kTabAway);
  // Back at the first position the away tabs go grey and off, though the choices made on them
  // stay.
  builder->toggleChanged(1);
  EXPECT_EQ(away().rangeTab.colour, kTabGrey);
  EXPECT_FALSE(away().rangeTab.enabled);
  PageControls pc;
  builder->writeControls(pc);
  // The last position of the loop above, so the written value is the current one and not the
  // first.
  EXPECT_EQ(pc.home.odds1x2, 6);
  EXPECT_EQ(pc.away.oddsOu, 4);
  EXPECT_DOUBLE_EQ(pc.away.oddsOuTo, 2.4);
  EXPECT_EQ(pc.settingsChoice, 1);
}

TEST_F(ValueColumnBuilder, AutomaticRunsAreWantedOncePerAction) {
  homeColumns(1);
  EXPECT_FALSE(builder->takeRun()) << "manual mode never runs";
  state.upcoming.vpupcomingrefresh = 1;
  for (int option : {7, 8, 21, 25, 3}) {
    // Taking the run also clears the wish, so the second call must be false. Without that one
    // click would start run after run.
    builder->optionClicked(true, option);
    EXPECT_TRUE(builder->takeRun());
    EXPECT_FALSE(builder->takeRun());
  }
  // These three changes ask for no run of their own even in automatic mode.
  builder->minuteFromChanged(true, 3);
  builder->addLastSeasonChanged(true, true);
  builder->odds1x2Chosen(true, 2);
  EXPECT_FALSE(builder->takeRun());
}

// ---------------------------------------------------------------- date range

TEST(DateRange, SeasonListGrammar) {
  // A range is spelled out and each season ends with a colon, so 21-23 gives 21:22:23:. The second
  // argument is the highest season allowed: 26 fails with 25, while 27 passes with 27.
  EXPECT_EQ(parseSeasonList("19,21-23,25", 25), "19:21:22:23:25:");
  EXPECT_EQ(parseSeasonList("08,11-13,15,17", 25), "08:11:12:13:15:17:");
  EXPECT_EQ(parseSeasonList(" 19,21, ", 25), "19:21:");
  EXPECT_EQ(parseSeasonList("27", 27), "27:");
  // Refused are single digits, a season too low or too high, a range that runs backwards or has no
  // end, an empty item and a space after an inner comma.
  for (const char* bad : {"", "4", "04", "26", "21-19", ",,", ",19", "19, 21", "1-3", "19,,21", "19-"})
    EXPECT_FALSE(parseSeasonList(bad, 25).has_value()) << bad;
  std::string twenty, more;
  for (int i = 0; i < 20; ++i) twenty += "10,";
  // Twenty items of three characters, "10:", give 60. Repeated seasons are kept, and the invalid
  // "xx" does no harm because reading has stopped.
  EXPECT_EQ(parseSeasonList(twenty + "xx", 25)->size(), 60u) << "text after the twentieth item is not read";
}

TEST(DateRange, HandlerEffects) {
  ProgramState state;
  state.selection.vpsezoncurentnr = 25;
  state.upcomingColumns.vpsezoanetxt = "19:21:22:23:25:";
  PageControls pc;
  DateRange r(state, pc);
  state.upcoming.vpdatechanged = 0;
  // False because the refresh is still manual; the option is stored and the change flag set even
  // so.
  EXPECT_FALSE(r.chooseOption(1));
  EXPECT_EQ(state.upcoming.vpfiltruupcoming[0], 1);
  EXPECT_EQ(state.upcoming.vpdatechanged, 1);
  r.fromDate(Date::fromYmd(2025, 3, 2));
  EXPECT_EQ(r.shownOption(), 4);
  EXPECT_EQ(r.option(), 1) << "date1 only marks option 4";
  // The dates take effect here. Until then the shown option and the one in force differ, 4 against
  // 1.
  r.apply();
  EXPECT_EQ(r.option(), 4);
  EXPECT_EQ(r.boldOption(), 0);
  state.upcoming.vpupcomingrefresh = 1;
  // A day needs no apply: it switches to option 3 at once, and in automatic mode the result asks
  // for a run.
  EXPECT_TRUE(r.day(Date::fromYmd(2025, 3, 5)));
  EXPECT_EQ(r.option(), 3);
  EXPECT_EQ(r.boldOption(), 3);
  // Seasons are held between 5 and the current one, so 40 becomes 25 and the 2 given below becomes
  // 5.
  EXPECT_TRUE(r.season1(40));
  EXPECT_EQ(pc.season1, 25);
  r.season2(2);
  EXPECT_EQ(pc.season2, 5);
  EXPECT_EQ(r.option(), 5);
  state.upcoming.vpdatechanged = 0;
  // "19,2" is what stands in the box halfway through typing "19,20". It is refused and the last
  // valid list stays in force.
  EXPECT_FALSE(r.seasonText("19,2"));
  EXPECT_EQ(state.upcomingColumns.vpsezoanetxt, "19:21:22:23:25:");
  EXPECT_TRUE(r.seasonText("19,20"));
  EXPECT_EQ(state.upcomingColumns.vpsezoanetxt, "19:20:");
  // A new list by itself does not raise the change flag, which was cleared just above.
  EXPECT_EQ(state.upcoming.vpdatechanged, 0);
  r.chooseOption(6);
  EXPECT_TRUE(r.seasonTextShown());
}

}  // namespace
}  // namespace zelkor::upcoming

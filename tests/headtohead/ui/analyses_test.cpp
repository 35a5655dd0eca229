// The head-to-head analyses in the real main window: the view bar, the
// panels with their synchronisation and saved defaults, the scored-first
// lists, the scenario containers with their slots, the date and the help.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "data/coretables.h"
#include "headtohead/gamelist.h"
#include "headtohead/ui/teamcombo.h"
#include "pagefixture.h"

namespace zelkor::headtohead::uitest {
namespace {

using headtohead::ui::FilterPanel;
using headtohead::ui::ScenarioPanel;

// A user's pick in a list, and a user's value in a spinner.
void pick(QComboBox* c, int position) {
  // Positions count from 1 as in the program's lists, Qt's indexes from 0. Setting the index from
  // code doesn't emit activated, which Qt reserves for user choices, so the signal is sent by
  // hand.
  c->setCurrentIndex(position - 1);
  emit c->activated(position - 1);
  QApplication::processEvents();
}

// These tests act on the page as a user would and judge the outcome by the widgets, the shared
// state, the saved settings and the prompter's record. To tell whether a side's list was reloaded,
// mark() plants a value in its first row and rebuilt() checks whether it has gone.
class Analyses : public HeadToHeadPageTest {
 protected:
  // A jump to a played game of league 0101: both sides loaded.
  void jumpIn() {
    clickNode("01_1_25");
    app::headToHeadJump(state(), someGame("0101"));
    compare();
    // A fatal assertion in a helper only leaves the helper, so the test itself carries on after a
    // failure here.
    ASSERT_GT(rows(Side::Home), 0);
  }
  FilterPanel& home() { return page().panel(Side::Home); }
  FilterPanel& away() { return page().panel(Side::Away); }
  // A marker in the first row of a list: gone once the side is rebuilt.
  void mark(Side side) {
    Table& list = ctx().tables().at(listSlot(side));
    // The list must have a row. 9 serves as the marker, and a rebuild replaces it along with the
    // row's other contents.
    list.setNum(list.field("rezultat"), list.rows().front(), 9);
  }
  bool rebuilt(Side side) {
    const Table& list = ctx().tables().at(listSlot(side));
    // An emptied list counts as rebuilt, since mark() needed at least one row to begin with.
    return list.count() == 0 || list.num(list.field("rezultat"), list.rows().front()) != 9;
  }
};

TEST_F(Analyses, ViewButtonsSetBothRangesAndClearTheAnalyses) {
  jumpIn();
  FilterPanel::setQuietly(home().cmbrange, 3);
  pick(home().cmbscored, 2);
  mark(Side::Home);
  // Both panels hold non-default choices by now, so a click on the active view that did any work
  // would reset them or remove the marker.
  QTest::mouseClick(page().viewButton(View::Total), Qt::LeftButton);  // in force: nothing
  EXPECT_FALSE(rebuilt(Side::Home));
  EXPECT_EQ(home().cmbrange->currentIndex(), 2);
  EXPECT_EQ(home().cmbscored->currentIndex(), 1);

  // Cleared so that the later check shows the switch to History gave no warning of its own; the
  // analyses are reset without being run.
  prompter.prompts.clear();
  QTest::mouseClick(page().viewButton(View::History), Qt::LeftButton);
  EXPECT_EQ(state().h2h.vph2hoption, 3);
  for (FilterPanel* p : {&home(), &away()}) {
    EXPECT_EQ(p->cmbrange->currentIndex(), 6);
    EXPECT_EQ(p->cmbscored->currentIndex(), 0);
    EXPECT_EQ(p->lblscoredfirst->text(), "  0");
    EXPECT_EQ(p->lblscoredfirstpr->text(), "  0%");
  }
  EXPECT_TRUE(rebuilt(Side::Home));
  EXPECT_TRUE(prompter.prompts.empty());
  // The first colour marks the view in force, the second a button that is not.
  EXPECT_EQ(page().viewButton(View::History)->palette().color(QPalette::Button), QColor(80, 143, 130));
  EXPECT_EQ(page().viewButton(View::Total)->palette().color(QPalette::Button), QColor(205, 200, 190));
  QTest::mouseClick(page().viewButton(View::Total), Qt::LeftButton);
  EXPECT_EQ(away().cmbrange->currentIndex(), 0);
}

TEST_F(Analyses, HomeChangesReachTheAwayPanelOnly) {
  jumpIn();
  // Marking both lists before each action tells a change that rebuilds a side from one that is
  // merely copied to its widgets.
  mark(Side::Home);
  mark(Side::Away);
  pick(home().cmbrange, 7);  // clear and rebuild on both sides
  EXPECT_TRUE(rebuilt(Side::Home));
  EXPECT_TRUE(rebuilt(Side::Away));
  EXPECT_EQ(away().cmbrange->currentIndex(), 6);

  home().spnodd1->setValue(1.5);  // copied, but nothing rebuilt
  EXPECT_EQ(away().spnodd1->value(), 1.5);
  // The range pick has already rebuilt the away list, so it needs a fresh marker before the
  // spinner changes.
  mark(Side::Away);
  home().spnmin2->setValue(45);
  // The first minute passes the last, so the last is pulled from 45 to 60, and both new values
  // must reach the away panel, still without a rebuild.
  home().spnmin1->setValue(60);
  EXPECT_EQ(home().spnmin2->value(), 60);
  EXPECT_EQ(away().spnmin1->value(), 60);
  EXPECT_EQ(away().spnmin2->value(), 60);
  EXPECT_FALSE(rebuilt(Side::Away));
  EXPECT_EQ(home().spnelohome->value(), 75);
  EXPECT_EQ(home().spnelohome->singleStep(), 10);

  // Copying runs one way: the away panel may differ until the home control changes again.
  pick(away().cmbfor, 3);  // never copied back
  EXPECT_EQ(home().cmbfor->currentIndex(), 0);
  // With synchronising off, a home pick stays on the home side.
  page().synchronise()->setChecked(false);
  pick(home().cmbonly, 4);
  EXPECT_EQ(away().cmbonly->currentIndex(), 0);
  // "Refresh H" copies nothing either.
  page().synchronise()->setChecked(true);
  mark(Side::Away);
  // Even with synchronising back on, this button acts on its own side, so the away marker
  // survives.
  QTest::mouseClick(home().cmdrefreshh, Qt::LeftButton);
  EXPECT_FALSE(rebuilt(Side::Away));
}

TEST_F(Analyses, ScoredFirstRunsAndFollowsOnTheAwaySide) {
  jumpIn();
  pick(home().cmbscored, 2);
  // A finished run shows a percentage on both sides, because the home pick carries over and starts
  // the away analysis too.
  EXPECT_NE(home().lblscoredfirstpr->text(), "  0.00");
  EXPECT_TRUE(home().lblscoredfirstpr->text().endsWith("%"));
  EXPECT_EQ(away().cmbscored->currentIndex(), 1);
  EXPECT_TRUE(away().lblscoredfirstpr->text().endsWith("%"));
  // In the History view each run warns first: the home run and the away
  // run it starts.
  QTest::mouseClick(page().viewButton(View::History), Qt::LeftButton);
  ASSERT_GT(rows(Side::Home), 0);
  // Empties the record so that only the warnings of the next pick are counted.
  prompter.prompts.clear();
  // Two identical warnings are expected, one for the home run and one for the away run it
  // triggers.
  pick(home().cmbscored, 4);
  EXPECT_EQ(prompter.toldLines(), std::vector<std::string>(2, std::string("Info.: ") + kHistoryWarning));
  prompter.prompts.clear();
  pick(home().cmbscored, 1);  // item 1 warns but starts no away run
  EXPECT_EQ(prompter.toldLines().size(), 1u);
  // The page's Refresh clears both displays.
  QTest::mouseClick(page().refreshButton(), Qt::LeftButton);
  EXPECT_EQ(away().cmbscored->currentIndex(), 0);
  EXPECT_EQ(home().lblscoredfirst->text(), "  0");
}

TEST_F(Analyses, SavedDefaultsComeBackByLoadAndTheResultListAtOnce) {
  jumpIn();
  // Answers yes to the question that cmdsave asks; without a yes the values below would not be
  // stored.
  prompter.answer = true;
  QTest::mouseClick(away().cmdload, Qt::LeftButton);  // nothing saved yet
  EXPECT_EQ(prompter.toldLines().back(), "Info.: You did not save a default value!");
  FilterPanel::setQuietly(home().cmbfor, 15);
  FilterPanel::setQuietly(home().cmbonly, 3);
  // The analysis choice is saved as well, although a starting window ignores it; only an explicit
  // load brings it back.
  FilterPanel::setQuietly(home().cmbscored, 16);
  FilterPanel::setQuietly(home().spnodd1, 1.25);
  QTest::mouseClick(home().cmdsave, Qt::LeftButton);
  EXPECT_EQ(prompter.askedLines().back(), "Save default values: Do you want to save current values as default?");
  EXPECT_EQ(ctx().settings().settingsread("h2hhcmbfor").value, "15");
  EXPECT_EQ(ctx().settings().settingsread("h2hhspnodd1").value, "1.250");

  // A new selection puts odds, market, range and profit back; cmbonly stays.
  clickNode("01_1_25");
  compare();
  EXPECT_EQ(home().cmbfor->currentIndex(), 0);
  EXPECT_EQ(home().cmbonly->currentIndex(), 2);
  // Planted just before the load, so its disappearance shows that loading also refreshes the list.
  mark(Side::Home);
  QTest::mouseClick(home().cmdload, Qt::LeftButton);
  EXPECT_EQ(home().cmbfor->currentIndex(), 14);
  EXPECT_EQ(home().spnodd1->value(), 1.25);
  EXPECT_EQ(home().cmbscored->currentIndex(), 15);
  EXPECT_TRUE(rebuilt(Side::Home));

  // A broken key: nothing changes.
  ctx().settings().settingswrite("h2hhcmbrange", "9");
  // The stored market is 15. Choosing 2 first would reveal a load that applied some keys before
  // meeting the bad one.
  FilterPanel::setQuietly(home().cmbfor, 2);
  QTest::mouseClick(home().cmdload, Qt::LeftButton);
  EXPECT_EQ(home().cmbfor->currentIndex(), 1);
  EXPECT_EQ(prompter.toldLines().back(), "Info.: You did not save a default value!");
}

TEST_F(Analyses, ScenarioContainersComputeOnRefreshAndKeepTheirSlots) {
  jumpIn();
  // Kept to show that computing the away scenario leaves the selected home team as it was.
  const std::string homeCode = state().selection.vph2hhometeam;
  page().innerFrame()->setCurrentIndex(1);
  QApplication::processEvents();
  for (Side side : {Side::Home, Side::Away}) {
    ScenarioPanel& s = page().scenario(side);
    // Opening the tab computes nothing; figures appear only after Refresh.
    EXPECT_EQ(s.lblscoreresults->text(), "No results");
    QTest::mouseClick(s.cmdrefresh, Qt::LeftButton);
    EXPECT_TRUE(s.lblscoreresults->text().contains(" games out of ")) << s.lblscoreresults->text().toStdString();
    EXPECT_EQ(s.lblteam->text(), page().combo(side)->currentText().trimmed());
  }
  EXPECT_EQ(state().selection.vph2hhometeam, homeCode);
  EXPECT_EQ(page().scenario(Side::Away).edtfiltersu->text(), "Nothing here");
  {
    // The demo folder ships a row per savable control and 30 unnamed slots.
    Table values = Table::open(ctx().files(), ctx().tables().pathFor("filtersh2h"));
    EXPECT_EQ(values.count(), 17);
    Table names = Table::open(ctx().files(), ctx().tables().pathFor("filtersh2hname"));
    EXPECT_EQ(names.count(), 30);
  }

  // Away slot 3 under a name, then loaded back after a change.
  ScenarioPanel& a = page().scenario(Side::Away);
  // control() returns a general widget type and the cast is unchecked, so it must name a control
  // that really is a spin box.
  auto* minute = static_cast<QSpinBox*>(a.control(ScenarioOptions::ScoreMinute1));
  minute->setValue(33);
  a.spnsave->setValue(3);
  a.edtfiltersu->setText("Early lead");
  QTest::mouseClick(a.cmdsave, Qt::LeftButton);
  EXPECT_EQ(prompter.toldLines().back(), "Save filter.: The filter has been saved.");
  // This caption was computed before the minute was changed to 33, and it must survive the load
  // unchanged.
  const QString before = a.lblscoreresults->text();
  // Moves the control away from the saved 33 so that the load has something to restore.
  minute->setValue(5);
  // Stepping the load spinner already shows the slot's name; the controls change only with the
  // button.
  a.spnload->setValue(3);
  EXPECT_EQ(a.edtfiltersu->text(), "Early lead");
  QTest::mouseClick(a.cmdload, Qt::LeftButton);
  EXPECT_EQ(minute->value(), 33);
  EXPECT_EQ(a.lblscoreresults->text(), before);  // nothing computed until Refresh
  a.spnsave->setValue(4);
  a.edtfiltersu->setText("  ");
  QTest::mouseClick(a.cmdsave, Qt::LeftButton);
  EXPECT_EQ(prompter.toldLines().back(), "Saving: Please give a name to this filter.");
  // The home container has its own slots and name box, which the away saves must not touch.
  EXPECT_EQ(page().scenario(Side::Home).edtfiltersu->text(), "Nothing here");
}

TEST_F(Analyses, TodayHelpAndTheUpcomingDate) {
  jumpIn();
  const QString label = page().dateLabel()->text();
  // The selection takes the new date at once, while the label keeps its old text.
  page().setStatisticsDate(Date::fromYmd(2024, 10, 1), "25");  // the label waits for the next reset
  EXPECT_EQ(page().dateLabel()->text(), label);
  EXPECT_EQ(state().selection.vpupcomingselectdate, Date::fromYmd(2024, 10, 1));
  mark(Side::Home);
  // Today moves date, season and label together and reloads the list, since the date limits which
  // games are listed.
  QTest::mouseClick(page().todayButton(), Qt::LeftButton);
  EXPECT_EQ(state().selection.vpupcomingselectdate, clock.today());
  EXPECT_EQ(page().dateLabel()->text().toStdString(), clock.today().toDmy());
  EXPECT_EQ(state().selection.vpupcomingselectseason, state().selection.vpsezoncurent);
  EXPECT_TRUE(rebuilt(Side::Home));
  // The bound is strict: no listed game on the day itself.
  const Table& list = ctx().tables().at(listSlot(Side::Home));
  for (int r : list.rows()) EXPECT_LT(list.date(list.field("datameci"), r), clock.today());

  QTest::mouseClick(page().helpButton(), Qt::LeftButton);
  EXPECT_EQ(prompter.toldLines().back(),
            "Info.: Please note!\n\nCheck this button if you want to synchronize settings for home and away "
            "teams.\n\n\nIf you set a button for the home team, the similar button for the away team is set to the "
            "same value.\n\n\nIf you set a button for the away team the home team's settings are not changed!");
}

TEST_F(Analyses, ExtraDataSurvivesARestart) {
  jumpIn();
  pick(page().extraDataList(), 4);
  // The choice is stored as soon as it is picked, counted from 1, so no orderly shutdown is needed
  // to keep it.
  EXPECT_EQ(ctx().settings().settingsread("showpoz").value, "4");
  // Builds the window again, so the text below can only come from the setting.
  start();
  EXPECT_EQ(page().extraDataList()->currentText(), "Corners");
}

TEST_F(Analyses, LooksRightAtBothScreenSizes) {
  jumpIn();
  pick(home().cmbscored, 2);
  for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    window->resize(size);
    QApplication::processEvents();
    for (int tab : {0, 1}) {
      page().innerFrame()->setCurrentIndex(tab);
      // Scenario results are empty until asked for; refreshing first puts figures in the
      // screenshot.
      if (tab == 1)
        for (Side side : {Side::Home, Side::Away}) QTest::mouseClick(page().scenario(side).cmdrefresh, Qt::LeftButton);
      QApplication::processEvents();
      // A widget cut off by its surroundings has a visible region narrower than itself. One pixel
      // of tolerance is allowed, and the check is limited to the first tab because a widget on a
      // hidden tab has an empty region.
      for (QWidget* w : std::initializer_list<QWidget*>{home().cmdsave, away().lblreceivedfirstpr, page().todayButton(),
                                                        page().viewButton(View::Fixtures), page().extraDataList()})
        if (tab == 0) {
          EXPECT_GE(w->visibleRegion().boundingRect().width(), w->width() - 1) << w->objectName().toStdString();
        }
      keepShot("analyses-" + std::to_string(size.width()) + "-" + std::to_string(tab));
    }
  }
}

}  // namespace
}  // namespace zelkor::headtohead::uitest

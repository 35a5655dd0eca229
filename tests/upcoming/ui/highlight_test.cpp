// The highlight frame, the typed filter and the custom columns in the real
// main window: a run, a criterion ticked and its colours, the Filters
// tab's boxes, all/none and minimums, the custom tabs, the typed filter
// with its history, the custom-columns switch and window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/upcominglist.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "ui/spinbox.h"
#include "upcoming/highlight/highlight.h"
#include "upcoming/ui/filters/filterbox.h"
#include "upcoming/ui/highlight/customcolumns.h"
#include "upcoming/ui/highlight/highlightframe.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_upcoming_ui"));

using upcoming::ui::HighlightFrame;
using upcoming::ui::UpcomingPage;

class HighlightPage : public ::testing::Test {
 protected:
  HighlightPage() : program("zk-hl", QSize(1366, 768)) {
    ProgramState& s = state();
    s.upcoming.vpupcomingstart = 0;
    window().navigation().navigation().cmdPreview();
    QApplication::processEvents();
    // Home and away column 1 on "W", switched on through the controls.
    s.upcomingColumns.vpcolumnsh = s.upcomingColumns.vpcolumnsa = "10000";
    // The builders write their controls at the start of a run; both value
    // switches are on after them.
    auto builders = page().beforeRun;
    page().beforeRun = [builders](PageControls& pc) {
      if (builders) builders(pc);
      pc.home.value = pc.away.value = true;
    };
    page().zz_upcoming_alerts = [this] { ++alertRuns; };
    page().run(0);
    QApplication::processEvents();
  }
  app::MainWindow& window() { return *program.window; }
  ProgramState& state() { return window().context().state(); }
  UpcomingPage& page() { return *static_cast<UpcomingPage*>(window().pgfMain()->page(app::PageFrame::Upcoming)); }
  HighlightFrame& frame() { return *page().highlightFrame(); }
  Table& list() { return window().context().tables().at(slot::meciuriupcoming); }
  UpcomingFields fields() { return UpcomingFields(list()); }
  std::vector<int> shown() { return page().filter().view().rows; }
  std::vector<int> scan(const std::function<bool(int)>& keep) {
    std::vector<int> out;
    for (int r : list().rows())
      if (keep(r)) out.push_back(r);
    return out;
  }
  // Home column 1 "more than" the list's position p, ticked by the user.
  void tickHome(int k, int comparison, int p, int p2 = 1) {
    auto& s = frame().side(true, k);
    s.cmbmore->setCurrentIndex(comparison - 1);
    s.cmbvalue->setCurrentIndex(p - 1);
    s.cmbvalue2->setCurrentIndex(p2 - 1);
    if (!s.chk->isChecked()) s.chk->click();
    else frame().applyCriterion(true, k);
  }

  zelkor::testing::ProgramWindow program;
  int alertRuns = 0;
};

TEST_F(HighlightPage, ARunEnablesItsSwitchesAndATickColoursTheCells) {
  ASSERT_GT(list().count(), 5);
  auto& home = frame().side(true, 1);
  EXPECT_TRUE(home.chk->isEnabled());
  EXPECT_FALSE(home.chk->isChecked());
  EXPECT_TRUE(frame().box(0)->isEnabled());
  EXPECT_FALSE(frame().side(true, 2).chk->isEnabled());
  EXPECT_TRUE(home.cmbvalue2->isHidden());
  const int before = alertRuns;
  tickHome(1, 1, 10);  // "more than" 50%
  EXPECT_EQ(alertRuns, before + 1);
  EXPECT_EQ(state().upcomingColumns.vphighcolh[0].on, 1);
  EXPECT_TRUE(home.cmbmore->isEnabled());
  const UpcomingFields f = fields();
  const auto flagged = scan([&](int r) { return list().flag(f.selectat[0], r); });
  EXPECT_EQ(flagged, scan([&](int r) { return hundredths(list().num(f.homeValue[0], r)) >= 5000; }));
  ASSERT_FALSE(flagged.empty());
  const auto unflagged = scan([&](int r) { return !list().flag(f.selectat[0], r); });
  ASSERT_FALSE(unflagged.empty());
  // Nothing is filtered yet: the cells of column 7 colour by the flag.
  auto& model = page().grid()->tableModel();
  auto back = [&](int rec) { return model.data(model.index(model.rowOf(rec), 6), Qt::BackgroundRole).value<QColor>(); };
  EXPECT_NE(back(flagged.front()), back(unflagged.front()));
  EXPECT_EQ(shown().size(), size_t(list().count()));

  // The Filters box of column 1 keeps the flagged games.
  frame().box(0)->click();
  EXPECT_EQ(state().upcomingColumns.vpfiltruhighlight, "selectat1");
  EXPECT_EQ(shown(), flagged);
  EXPECT_EQ(page().totalGames()->text().toStdString(), page().filter().totalText());
  // A run unticks the switch and clears the flags of the column it computed.
  page().run(0);
  EXPECT_FALSE(home.chk->isChecked());
  EXPECT_TRUE(scan([&](int r) { return list().flag(fields().selectat[0], r); }).empty());
  EXPECT_EQ(state().upcomingColumns.vpfiltruhighlight, ".t.");
}

TEST_F(HighlightPage, TheSecondListAndTheLoadScope) {
  auto& home = frame().side(true, 1);
  home.chk->click();
  home.cmbmore->setCurrentIndex(2);
  emit home.cmbmore->activated(2);  // "between"
  EXPECT_FALSE(home.cmbvalue2->isHidden());
  home.cmbvalue2->setCurrentIndex(7);
  emit home.cmbmore->activated(0);
  EXPECT_TRUE(home.cmbvalue2->isHidden());
  EXPECT_EQ(home.cmbvalue2->currentIndex(), 7);
  EXPECT_EQ(state().upcomingColumns.vphighcolh[0].moreLess, 1);
  // Before any load the refresh runs; during one it waits for the load.
  frame().box(0)->click();
  EXPECT_EQ(state().upcomingColumns.vpfiltruhighlight, "selectat1");
  {
    CmdExecuteScope load(state());
    home.chk->click();  // unticked
    EXPECT_EQ(state().upcomingColumns.vpfiltruhighlight, "selectat1");
  }
  home.chk->click();
  EXPECT_EQ(state().upcomingColumns.vpfiltruhighlight, "selectat1");
}

// The value lists follow the scale asked at every reload, also after a
// reload onto the scale they already hold, which moves only the positions.
TEST_F(HighlightPage, ValueListsFollowTheScaleOfEachReload) {
  auto& home = frame().side(true, 2);
  auto items = [](QComboBox* c) {
    std::vector<std::string> out;
    for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i).toStdString());
    return out;
  };
  struct Case {
    ValueScale scale;
    int lower, upper, shownLower, shownUpper;  // stored and shown positions
  };
  const Case cases[] = {
      {ValueScale::Decimal, 30, 5, 30, 5},
      {ValueScale::Percent, 30, 5, 1, 5},  // above 20 reads 1 on the percent scale
      {ValueScale::Percent, 7, 12, 7, 12},
      {ValueScale::Decimal, 40, 12, 40, 12},
  };
  HighlightColumn& row = state().upcomingColumns.vphighcolh[1];
  for (const Case& c : cases) {
    row.lowerStep = c.lower;
    row.upperStep = c.upper;
    frame().reloadValueLists(true, 2, c.scale);
    EXPECT_EQ(items(home.cmbvalue), valueListItems(c.scale)) << c.lower;
    EXPECT_EQ(items(home.cmbvalue2), valueListItems(c.scale)) << c.lower;
    EXPECT_EQ(home.cmbvalue->currentIndex(), c.shownLower - 1) << c.lower;
    EXPECT_EQ(home.cmbvalue2->currentIndex(), c.shownUpper - 1) << c.lower;
  }
}

TEST_F(HighlightPage, AllNoneAndMinimums) {
  tickHome(1, 1, 1);  // every game with at least 5%
  auto& away = frame().side(false, 1);
  away.chk->click();  // "more than" 5%
  const UpcomingFields f = fields();
  const auto both = scan([&](int r) { return list().flag(f.selectat[0], r) && list().flag(f.selectat[1], r); });
  const auto either = scan([&](int r) { return list().flag(f.selectat[0], r) || list().flag(f.selectat[1], r); });
  frame().box(0)->click();
  frame().allNone()->setCurrentIndex(1);
  emit frame().allNone()->activated(1);
  EXPECT_FALSE(frame().box(0)->isChecked());
  EXPECT_EQ(shown(), both);
  emit frame().allNone()->activated(2);
  EXPECT_EQ(shown(), either);
  emit frame().allNone()->activated(0);  // "Select": no filter at all
  EXPECT_EQ(shown().size(), size_t(list().count()));
  frame().box(5)->click();  // a box shows "Select" and the combined filter again
  EXPECT_EQ(frame().allNone()->currentIndex(), 0);
  EXPECT_EQ(state().upcomingColumns.vpfiltruhighlight, "selectat2");

  // Minimums held to 0-50; each runs the five applies of its side, the
  // switched-off tabs clearing their flags, the custom flags untouched.
  list().setFlag(f.selectat[2], list().rows().front(), true);  // home column 2, switch off
  list().setFlag(f.selectatc[0], list().rows().front(), true);
  const int before = alertRuns;
  zelkor::ui::SpinBox* spn = frame().minimum(true);
  spn->findChild<QLineEdit*>()->setText("75");
  spn->interpretText();
  EXPECT_EQ(spn->value(), 50);
  EXPECT_EQ(alertRuns, before + 1);
  EXPECT_FALSE(list().flag(f.selectat[2], list().rows().front()));
  EXPECT_TRUE(list().flag(f.selectatc[0], list().rows().front()));
  EXPECT_EQ(scan([&](int r) { return list().flag(f.selectat[0], r); }),
            scan([&](int r) { return list().num(f.homeGames[0], r) >= 50; }));
  spn->findChild<QLineEdit*>()->setText("-3");
  spn->interpretText();
  EXPECT_EQ(spn->value(), 0);
}

TEST_F(HighlightPage, CustomTabsCompareInHundredthsWithTheSidesMinimum) {
  page().setCustomColumns(true);
  const UpcomingFields f = fields();
  const auto rows = list().rows();
  ASSERT_GE(rows.size(), 4u);
  const double values[] = {1.0, 0.99, 1.5, 2.0};
  for (size_t i = 0; i < 4; ++i) list().setNum(f.customh, rows[i], values[i]);
  auto& row = frame().custom(1);
  EXPECT_TRUE(row.chk->isEnabled());
  auto flagged = [&] { return scan([&](int r) { return list().flag(f.selectatc[0], r); }); };
  auto choose = [&](int i) {
    row.cmbmore->setCurrentIndex(i);
    emit row.cmbmore->activated(i);
  };
  const int before = alertRuns;
  row.chk->click();  // "more than" 1.00
  EXPECT_EQ(alertRuns, before);  // no alert statistics here
  auto has = [&](int rec) {
    const auto v = flagged();
    return std::find(v.begin(), v.end(), rec) != v.end();
  };
  EXPECT_TRUE(has(rows[0]));
  EXPECT_FALSE(has(rows[1]));
  choose(1);  // "less than"
  EXPECT_FALSE(has(rows[0]));
  EXPECT_TRUE(has(rows[1]));
  // "between" 2.00 and 1.00 (the hidden upper limit's value): none.
  row.lower->setValue(2.0);
  choose(2);
  EXPECT_FALSE(row.upper->isHidden());
  EXPECT_TRUE(flagged().empty());
  choose(3);  // "not between": every game
  EXPECT_EQ(flagged().size(), size_t(list().count()));
  // Typed limits are held to the range.
  row.lower->findChild<QLineEdit*>()->setText("2500");
  row.lower->interpretText();
  EXPECT_DOUBLE_EQ(row.lower->value(), 1000.0);
  row.lower->findChild<QLineEdit*>()->setText("-2500");
  row.lower->interpretText();
  EXPECT_DOUBLE_EQ(row.lower->value(), -1000.0);
  EXPECT_DOUBLE_EQ(state().upcomingColumns.vphighcolc[0].lower, -1000.0);
  // The side's minimum: games short of it carry no flag.
  {
    QSignalBlocker b(frame().minimum(true));
    frame().minimum(true)->setValue(50);
  }
  frame().applyCustom(1);
  EXPECT_EQ(flagged(), scan([&](int r) { return list().num(f.homeGames[0], r) >= 50; }));
  // The refresh runs also during a load.
  frame().box(10)->click();
  {
    CmdExecuteScope load(state());
    row.chk->click();
  }
  EXPECT_EQ(state().upcomingColumns.vpfiltruhighlight, ".t.");
}

TEST_F(HighlightPage, TypedFilterChecksAppliesAndKeepsItsHistory) {
  auto* box = page().filterBox();
  EXPECT_EQ(box->edit()->text(), ".T.");
  EXPECT_TRUE(box->applyButton()->isEnabled());
  const int current = page().grid()->currentRecord();
  box->edit()->setText("odd1>2 and elo1>elo2");
  EXPECT_TRUE(box->edit()->palette().color(QPalette::Base) == QColor(225, 255, 196));
  EXPECT_EQ(page().grid()->currentRecord(), current);  // the check moves nothing
  box->applyButton()->click();
  const UpcomingFields f = fields();
  const auto expected = scan([&](int r) {
    return list().num(f.cotaa, r) > 2 && list().num(f.elohomeo, r) > list().num(f.eloawayo, r);
  });
  EXPECT_EQ(shown(), expected);
  char counter[48];
  std::snprintf(counter, sizeof counter, "Total games: %5d/%5d", int(expected.size()), list().count());
  EXPECT_EQ(page().totalGames()->text().toStdString(), counter);
  box->edit()->setText("1>0");
  EXPECT_TRUE(box->edit()->palette().color(QPalette::Base) == QColor(255, 225, 225));
  EXPECT_FALSE(box->applyButton()->isEnabled());

  // Over 200 while typing: one message, colour and state kept; 151-200
  // can show green but Apply refuses it.
  program.prompter.clear();
  box->edit()->setText("odd1>2 and " + QString(200, ' ') + "x");
  box->edit()->setText(box->edit()->text() + "y");
  EXPECT_EQ(program.prompter.toldLines(), std::vector<std::string>{"Info.: You can use maximum 200 characters!"});
  EXPECT_FALSE(box->applyButton()->isEnabled());
  const QString long160 = "odd1>0" + QString(" and odd1>0").repeated(14);
  ASSERT_GT(long160.size(), 150);
  box->edit()->setText(long160);
  EXPECT_TRUE(box->applyButton()->isEnabled());
  program.prompter.clear();
  box->apply();
  EXPECT_EQ(program.prompter.toldLines(), std::vector<std::string>{"Info.: You can use maximum 150 characters!"});
  EXPECT_EQ(shown(), expected);

  // An empty box is ".T."; the history walks newest first.
  box->edit()->setText("");
  box->apply();
  EXPECT_EQ(shown().size(), size_t(list().count()));
  Table& history = window().context().tables().at(slot::upcomingfilters);
  ASSERT_EQ(history.recordCount(), 2);
  EXPECT_EQ(history.str(history.field("value"), 1), ".T.");
  box->older();
  EXPECT_EQ(box->edit()->text(), "odd1>2 and elo1>elo2");
  box->older();
  EXPECT_EQ(box->edit()->text(), "");
  box->older();
  EXPECT_EQ(box->edit()->text(), ".T.");
  box->newer();
  EXPECT_EQ(box->edit()->text(), ".T.");
  box->newer();
  EXPECT_EQ(box->edit()->text(), "odd1>2 and elo1>elo2");
  EXPECT_EQ(shown().size(), size_t(list().count()));  // nothing applied
}

TEST_F(HighlightPage, CustomColumnsSwitchAndWindow) {
  const UpcomingFields f = fields();
  EXPECT_TRUE(page().customButton()->isEnabled());
  EXPECT_FALSE(page().customSwitch()->isChecked());
  // Filtered to one game: the switch clears the hidden rows too.
  for (int r : list().rows()) {
    list().setNum(f.customa, r, 3);
    list().setFlag(f.selectatc[1], r, true);
  }
  page().filter().install([](const Table&, int rec) { return rec == 1; });
  page().customSwitch()->click();
  EXPECT_TRUE(page().customButton()->isEnabled());
  EXPECT_TRUE(frame().box(12)->isEnabled());
  EXPECT_FALSE(frame().box(12)->isChecked());
  EXPECT_TRUE(frame().custom(4).chk->isEnabled());
  EXPECT_FALSE(page().grid()->isColumnHidden(69));
  EXPECT_TRUE(scan([&](int r) { return list().num(f.customa, r) != 0 || list().flag(f.selectatc[1], r); }).empty());
  // Nothing shown: "No games".
  page().filter().install([](const Table&, int) { return false; });
  program.prompter.clear();
  page().cmdcustomClick();
  EXPECT_EQ(program.prompter.toldLines(), std::vector<std::string>{"No games: There are no games in the Upcoming table."});
  page().filter().clear();

  // The window: its checks, then OK fills the columns.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<upcoming::ui::CustomColumnsDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->definition(1)->setText("custom2+1");
    EXPECT_TRUE(dialog->definition(1)->palette().color(QPalette::Base) == QColor(255, 225, 225));
    dialog->definition(1)->setText("odd1*2");
    EXPECT_TRUE(dialog->definition(1)->palette().color(QPalette::Base) == QColor(225, 255, 196));
    dialog->definition(2)->setText("10/(goalshf-goalshf)");  // a row error on every game
    dialog->okButton()->click();
  });
  program.prompter.clear();
  page().cmdcustomClick();
  const int rec = list().rows().front();
  EXPECT_DOUBLE_EQ(list().num(f.customh, rec), list().num(f.cotaa, rec) * 2);
  EXPECT_EQ(list().num(f.customa, rec), 0);
  EXPECT_EQ(state().upcomingColumns.vpcustomcrth, "odd1*2");
  ASSERT_EQ(program.prompter.told().size(), 1u);
  EXPECT_NE(program.prompter.toldLines()[0].find(std::to_string(list().count()) + " custom values"), std::string::npos);

  // Switched off: hidden, zeroed, boxes disabled and unticked by code.
  page().setCustomColumns(false);
  EXPECT_FALSE(page().customButton()->isEnabled());
  EXPECT_TRUE(page().grid()->isColumnHidden(69));
  EXPECT_FALSE(frame().box(10)->isEnabled());
  EXPECT_EQ(list().num(f.customh, rec), 0);
}

}  // namespace
}  // namespace zelkor::upcoming::uitest

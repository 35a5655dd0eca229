// The condition controls of the advanced goals window: the goal pages'
// tick chain, the rows' enabling, the Min&Goals codes, the remembered
// texts browsed, the odds join switched by a typed token, the selected
// part kept on leaving the box, and the statistics minutes kept in order.

#include <QPushButton>
#include <QTabWidget>

#include "advancedgoals/mingoals.h"
#include "advancedgoals/ui/conditionrows.h"
#include "advancedgoals/ui/goalpages.h"
#include "football/instate.h"
#include "advancedgoals/ui/controls.h"
#include "windowfixture.h"

namespace zelkor::advancedgoals::uitest {
namespace {

class AgsConditionControls : public WindowFixture {};

QColor pageColour(ui::GoalPages& p, int n) { return p.goalPage(n)->palette().color(QPalette::Window); }
QCheckBox* goalBox(ui::GoalPages& p, int n) { return p.goalPage(n)->findChild<QCheckBox*>("chkgoal"); }

TEST_F(AgsConditionControls, GoalsAreSetInOrder) {
  auto w = open();
  ui::GoalPages& p = w->goalPages();
  const QColor ticked(177, 171, 156), normal(212, 208, 200);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(pageColour(p, n), normal) << n;

  // Goal 4 without goal 3: refused, nothing changes colour.
  pw.prompter.clear();
  goalBox(p, 4)->click();
  EXPECT_EQ(pw.prompter.toldLines(), (std::vector<std::string>{"Error.: Set the 3rd goal!"}));
  EXPECT_EQ(pw.prompter.told()[0].icon, Icon::Error);
  EXPECT_FALSE(p.ticked(4));
  EXPECT_EQ(pageColour(p, 4), normal);

  // Goal 2 alone is allowed; 1 to 3 in order.
  goalBox(p, 2)->click();
  EXPECT_TRUE(p.ticked(2));
  goalBox(p, 1)->click();  // ticking goal 1 unticks the later ones
  EXPECT_TRUE(p.ticked(1));
  EXPECT_FALSE(p.ticked(2));
  goalBox(p, 2)->click();
  goalBox(p, 3)->click();
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(pageColour(p, n), ticked) << n;
  // Unticking 2 unticks 3 and repaints both.
  goalBox(p, 2)->click();
  EXPECT_TRUE(p.ticked(1));
  EXPECT_FALSE(p.ticked(2));
  EXPECT_FALSE(p.ticked(3));
  EXPECT_EQ(pageColour(p, 2), normal);
  EXPECT_EQ(pageColour(p, 3), normal);
  pw.prompter.clear();
  goalBox(p, 5)->click();
  EXPECT_EQ(pw.prompter.toldLines(), (std::vector<std::string>{"Error.: Set the 4th goal!"}));

  // "After .... minutes" shows its own pair; the run reads both pairs.
  QWidget* page1 = p.goalPage(1);
  page1->findChild<QRadioButton*>("optnextgoal_2")->click();
  EXPECT_FALSE(page1->findChild<QSpinBox*>("spnmin1")->isVisibleTo(page1));
  EXPECT_TRUE(page1->findChild<QSpinBox*>("spnmin3")->isVisibleTo(page1));
  const auto o = w->gatherOptions();
  EXPECT_TRUE(o.goals[0].on);
  EXPECT_EQ(o.goals[0].window, GoalConditionOptions::Window::After);
  EXPECT_EQ(o.goals[0].between2, 15);
  EXPECT_EQ(o.goals[0].after2, 5);

  // The favourite's bound is held to 1-30.
  auto* odds = p.findChild<QWidget*>("Page6")->findChild<QDoubleSpinBox*>("spnodds1");
  odds->setFocus();
  odds->selectAll();
  QTest::keyClicks(odds, "45");
  QTest::keyClick(odds, Qt::Key_Return);
  EXPECT_EQ(w->state().vpfavodds2, 30.0);
}

TEST_F(AgsConditionControls, RowsEnableTheirControlsAndListTheEntries) {
  auto w = open();
  auto* box = child<QComboBox>(w.get(), "cmbresult3");
  ASSERT_EQ(box->count(), 125);
  EXPECT_EQ(box->itemText(0), "H leads");
  EXPECT_FALSE(ui::entryEnabled(box, 12));  // a separator
  EXPECT_FALSE(ui::entryEnabled(box, 60));  // a greyed red-card entry
  EXPECT_FALSE(ui::entryEnabled(box, 68));
  EXPECT_TRUE(ui::entryEnabled(box, 70));
  auto* initial = child<QComboBox>(w.get(), "cmbinitialstate");
  EXPECT_EQ(initial->count(), 90);
  EXPECT_EQ(initial->currentText(), "0-0");
  const char* rowControls[] = {"cmbresult3", "spnresult30", "spnresult3", "chkbeforemin3"};
  for (const char* c : rowControls) EXPECT_FALSE(child<QWidget>(w.get(), c)->isEnabled()) << c;
  child<QCheckBox>(w.get(), "chkresult3")->click();
  for (const char* c : rowControls) EXPECT_TRUE(child<QWidget>(w.get(), c)->isEnabled()) << c;
  choose(w.get(), "cmbresult3", 5);
  child<QCheckBox>(w.get(), "chkresult3")->click();
  for (const char* c : rowControls) EXPECT_FALSE(child<QWidget>(w.get(), c)->isEnabled()) << c;
  EXPECT_EQ(position(w.get(), "cmbresult3"), 5);  // values stay
  const auto o = w->gatherOptions();
  EXPECT_EQ(o.results[2].position, 5);
  EXPECT_EQ(o.results[2].text, "3-0");
  EXPECT_FALSE(o.results[2].on);
}

struct MinGoalsCase {
  const char* code;
  bool ok;
  // ticked rows: entry, anytime, start, end
  std::vector<MinGoalsRow> rows;
};

TEST_F(AgsConditionControls, MinAndGoalsCodesSetTheRows) {
  const std::vector<MinGoalsCase> cases = {
      {"3", false, {}},
      {"95", false, {}},
      {"30", true, {{true, "0-0", false, 1, 30}}},
      {"301", true, {{true, "1-0", true, 1, 30}}},
      {"3013", false, {}},
      {"3012M20", false, {}},
      {"3012M2035I2", true, {{true, "H scored 1", true, 18, 22}, {true, "A scored 1", true, 33, 37}}},
      {"4511212211", true,
       {{true, "1-0", true, 1, 45}, {true, "2-0", true, 1, 45}, {true, "2-1", true, 1, 45},
        {true, "3-1", true, 1, 45}, {true, "3-2", true, 1, 45}, {true, "3-3", true, 1, 45}}},
      {"0212M0188I5", true, {{true, "H scored 1", true, 1, 6}, {true, "A scored 1", true, 83, 90}}},
  };
  auto w = open();
  option(w.get(), "Optandor", 4);
  auto* box = child<QLineEdit>(w.get(), "txtandor");
  EXPECT_TRUE(box->isEnabled());
  EXPECT_TRUE(box->text().isEmpty());
  for (const MinGoalsCase& c : cases) {
    SCOPED_TRACE(c.code);
    // Rows left from the case before are reset by every change.
    box->setText(c.code);
    EXPECT_EQ(box->property("faulty").toBool(), !c.ok);
    const auto o = w->gatherOptions();
    for (size_t n = 0; n < 6; ++n) {
      SCOPED_TRACE(n + 1);
      const ResultConditionOptions& r = o.results[n];
      if (n < c.rows.size()) {
        EXPECT_TRUE(r.on);
        EXPECT_EQ(r.text, c.rows[n].entry);
        EXPECT_EQ(r.anytime, c.rows[n].anytime);
        EXPECT_EQ(r.start, c.rows[n].start);
        EXPECT_EQ(r.end, c.rows[n].end);
        EXPECT_TRUE(child<QWidget>(w.get(), ("cmbresult" + std::to_string(n + 1)).c_str())->isEnabled());
      } else {
        EXPECT_FALSE(r.on);
        EXPECT_EQ(r.text, "0-0");
        EXPECT_EQ(r.start, 1);
        EXPECT_EQ(r.end, 90);
        EXPECT_FALSE(r.anytime);
      }
    }
  }
}

TEST_F(AgsConditionControls, RememberedTextsBrowseAndTheBoxChecksItsText) {
  auto w = open();
  for (int k = 0; k < 5; ++k) w->state().vpcustomqueryavg[size_t(k)] = "c" + std::to_string(k + 1);
  w->state().vpcustomqueryavg[4] = "";
  option(w.get(), "Optandor", 3);
  auto* box = child<QLineEdit>(w.get(), "txtandor");
  EXPECT_EQ(box->text(), "c1");
  EXPECT_EQ(text(w.get(), "lblsel"), "1");
  EXPECT_TRUE(child<QPushButton>(w.get(), "cmdsel1")->isVisible());
  // From slot 1 back to 5 (empty: faulty), on to 4 .. 1.
  click(w.get(), "cmdsel1");
  EXPECT_EQ(text(w.get(), "lblsel"), "5");
  EXPECT_EQ(box->text(), "");
  EXPECT_TRUE(box->property("faulty").toBool());
  for (int k = 4; k >= 1; --k) {
    click(w.get(), "cmdsel1");
    EXPECT_EQ(text(w.get(), "lblsel"), QString::number(k));
    EXPECT_EQ(box->text(), QString("c%1").arg(k));
    EXPECT_FALSE(box->property("faulty").toBool());
  }
  click(w.get(), "cmdsel2");
  EXPECT_EQ(w->state().vpquerycrt, 2);

  // A faulty text gives way to the modes' own texts, and its colour goes
  // with it; "Custom" again colours the text it recalls.
  for (int mode : {1, 3, 2, 4}) {
    SCOPED_TRACE(mode);
    option(w.get(), "Optandor", 3);
    box->setText("C1 AND");
    ASSERT_TRUE(box->property("faulty").toBool());
    option(w.get(), "Optandor", mode);
    EXPECT_FALSE(box->property("faulty").toBool()) << box->text().toStdString();
  }
  w->state().vpcustomqueryavg[0] = "c1 AND (";
  option(w.get(), "Optandor", 1);
  option(w.get(), "Optandor", 3);
  EXPECT_TRUE(box->property("faulty").toBool());
  w->state().vpcustomqueryavg[0] = "c1";
  option(w.get(), "Optandor", 1);
  option(w.get(), "Optandor", 3);

  // "o1" typed into a faulty text switches the odds join to "Or".
  EXPECT_TRUE(child<QRadioButton>(w.get(), "optandorodds_1")->isChecked());
  box->setText("C1 AND o1");
  EXPECT_TRUE(box->property("faulty").toBool());
  EXPECT_TRUE(child<QRadioButton>(w.get(), "optandorodds_2")->isChecked());
  box->setText("c1 and not (c2 or o1)");
  EXPECT_FALSE(box->property("faulty").toBool());

  // The part selected when the box loses the focus is kept.
  box->setText("c1 OR c2");
  box->setFocus();
  box->setSelection(6, 2);
  child<QPushButton>(w.get(), "cmdCalculate")->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(w->state().vptxtselected, "c2");
  // A change clears it.
  box->setText("c1 OR c3");
  EXPECT_EQ(w->state().vptxtselected, "");
  // The box takes no more than the expression may hold.
  box->setText(QString("c1") + QString(" OR c2").repeated(400));
  EXPECT_EQ(box->text().size(), 1000);

  // "AND" puts its fixed text back, disabled, without the browse buttons.
  option(w.get(), "Optandor", 1);
  EXPECT_EQ(box->text(), "c1 AND c2 AND c3 AND c4 AND c5 AND c6");
  EXPECT_FALSE(box->isEnabled());
  EXPECT_FALSE(child<QPushButton>(w.get(), "cmdsel1")->isVisible());
}

TEST_F(AgsConditionControls, StatisticsMinutesStayInOrder) {
  auto w = open();
  auto* last = child<QSpinBox>(w.get(), "spnlastminute");
  auto* first = child<QSpinBox>(w.get(), "spnlastminute0");
  last->setValue(60);
  first->setValue(45);
  EXPECT_EQ(last->value(), 60);
  last->setValue(30);  // below the first: the first follows
  EXPECT_EQ(first->value(), 30);
  first->setValue(50);  // above the last: the last follows
  EXPECT_EQ(last->value(), 50);
  const auto o = w->gatherOptions();
  EXPECT_EQ(o.firstMinute, 50);
  EXPECT_EQ(o.lastMinute, 50);
}

}  // namespace
}  // namespace zelkor::advancedgoals::uitest

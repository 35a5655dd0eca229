// The games grid's right-click on the real main window over the small
// folder: a rule recalculated at once and stored, the head-to-head jump,
// My bets inside its tables, and the menu's stored rules marked and
// deleted.

#include <QApplication>
#include <QTableWidget>
#include <QTimer>

#include "advancedgoals/ui/gamesgrid.h"
#include "advancedgoals/ui/configurationrow.h"
#include "advancedgoals/ui/filtercontrols.h"
#include "advancedgoals/ui/gamesmenu.h"
#include "advancedgoals/ui/goalpages.h"
#include "app/ui/pageframe.h"
#include "app/ui/mainwindow.h"
#include "betting/store.h"
#include "windowfixture.h"

namespace zelkor::advancedgoals::uitest {
namespace {

class AgsActionsWindow : public WindowFixture {
 protected:
  // The current game's field.
  std::string current(ui::AgsWindow& w, const char* field) {
    return std::string(text::trim(games().raw(games().field(field), w.gamesGrid().currentRecord())));
  }
  int gamesWith(const std::string& team) {
    int n = 0;
    games().forEach([&](int r) {
      n += text::trim(games().raw(games().field("codechipa1"), r)) == team ||
           text::trim(games().raw(games().field("codechipa2"), r)) == team;
    });
    return n;
  }
  Table& rules() { return ctx().tables().at(slot::agsexcluded); }
};

TEST_F(AgsActionsWindow, ExcludeTheHomeTeamRecalculatesAndStores) {
  auto w = calculated(50);
  w->gamesGrid().setCurrentRecord(w->gamesGrid().tableModel().recordAt(3));
  const std::string team = current(*w, "codechipa1"), code = current(*w, "codmeci");
  const int before = w->gamesGrid().model()->rowCount();
  ASSERT_GT(gamesWith(team), 1);
  const int rows = rules().count();
  int seen = -1;
  w->gamesMenu().script = [&](ui::GameMenuDialog& menu) {
    seen = menu.rulesGrid()->rowCount();
    return 15;
  };
  ASSERT_TRUE(w->gamesMenu().rightClick());
  EXPECT_EQ(seen, rows);
  EXPECT_EQ(gamesWith(team), 0);
  EXPECT_LT(w->gamesGrid().model()->rowCount(), before);
  ASSERT_EQ(rules().count(), rows + 1);
  const int rec = rules().recordCount();
  EXPECT_EQ(rules().num(rules().field("noexcluded"), rec), 15);
  EXPECT_EQ(rules().str(rules().field("codeteamh"), rec), team);
  EXPECT_EQ(rules().str(rules().field("marketname"), rec), "FT Home win");
  EXPECT_GT(rules().num(rules().field("marketinit"), rec), 0);  // the plain run's baseline
  EXPECT_EQ(ctx().state().upcoming.vpcodmeciupcomingrc, code);
  EXPECT_EQ(w->state().vpcalculatetype, 0);
  // A cancelled menu changes nothing but the remembered game.
  w->gamesMenu().script = [](ui::GameMenuDialog&) { return 0; };
  const int shown = w->gamesGrid().model()->rowCount();
  ASSERT_TRUE(w->gamesMenu().rightClick());
  EXPECT_EQ(w->gamesGrid().model()->rowCount(), shown);
  EXPECT_EQ(rules().count(), rows + 1);
  EXPECT_EQ(w->state().vpcalculatetype, 0);
  // The plain Calculate brings the team back.
  ASSERT_TRUE(w->calculate());
  EXPECT_GT(gamesWith(team), 1);
}

TEST_F(AgsActionsWindow, HeadToHeadLeavesTheWindowMinimised) {
  auto w = calculated(50);
  // As the registry runs it: modal.
  w->hide();
  w->setWindowModality(Qt::ApplicationModal);
  w->show();
  // A game of an earlier season: the page opens the league's current one.
  const auto& sel = ctx().state().selection;
  const Field season = games().field("sezonul");
  const int earlier = games().locate([&](int r) { return text::trim(games().raw(season, r)) != sel.vpsezoncurent; });
  ASSERT_GT(earlier, 0);
  w->gamesGrid().setCurrentRecord(earlier);
  ASSERT_EQ(w->gamesGrid().currentRecord(), earlier);
  const std::string home = current(*w, "codechipa1"), away = current(*w, "codechipa2");
  w->gamesMenu().script = [](ui::GameMenuDialog&) { return 1; };
  ASSERT_TRUE(w->gamesMenu().rightClick());
  QApplication::processEvents();
  EXPECT_TRUE(w->isMinimized());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(sel.vph2hhometeam, home);
  EXPECT_EQ(sel.vpsezon, sel.vpsezoncurent);  // an English league: not a calendar-year one
  EXPECT_TRUE(sel.vpcomparerefresh);
  EXPECT_EQ(sel.vph2hawayteam, away);
  EXPECT_EQ(pw.window->pgfMain()->activePage(), int(app::PageFrame::H2h));
  EXPECT_EQ(w->windowModality(), Qt::NonModal);  // the page can be used meanwhile
  // A restore brings the modality back.
  w->showNormal();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_FALSE(w->isMinimized());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
}

TEST_F(AgsActionsWindow, TheModalLoopOutlivesTheJump) {
  auto w = calculated(50);
  w->hide();
  w->gamesMenu().script = [](ui::GameMenuDialog&) { return 1; };
  bool returned = false, runningWhileMinimised = false, blocking = true;
  QTimer::singleShot(0, [&] {
    w->gamesMenu().rightClick();
    QApplication::processEvents();
    runningWhileMinimised = !returned && w->isMinimized();
    blocking = QApplication::activeModalWidget() == w.get();
    w->showNormal();
    QTimer::singleShot(50, [&] { w->done(0); });
  });
  w->exec();
  returned = true;
  EXPECT_TRUE(runningWhileMinimised);
  EXPECT_FALSE(blocking);
}

TEST_F(AgsActionsWindow, MyBetsOpensItsTablesAroundIt) {
  auto w = calculated(50);
  bool open = false;
  QTimer::singleShot(0, [&] {
    open = ctx().tables().isOpen(betting::slot::mybets) && ctx().tables().isOpen(betting::slot::accounts);
    if (QWidget* m = QApplication::activeModalWidget()) m->close();
  });
  w->gamesMenu().script = [](ui::GameMenuDialog&) { return 3; };
  ASSERT_TRUE(w->gamesMenu().rightClick());
  EXPECT_TRUE(open);
  for (int s : {betting::slot::mybets, betting::slot::mybets0, betting::slot::markets, betting::slot::accounts})
    EXPECT_FALSE(ctx().tables().isOpen(s)) << s;
}

TEST_F(AgsActionsWindow, MenuMarksAndDeletesRules) {
  auto w = calculated(50);
  // Two rules from the menu, then option 24 with the second marked.
  for (int option : {13, 14}) {
    w->gamesMenu().script = [option](ui::GameMenuDialog&) { return option; };
    ASSERT_TRUE(w->gamesMenu().rightClick());
  }
  const int n = rules().count();
  ASSERT_GE(n, 2);
  ASSERT_TRUE(w->calculate());  // the league back
  w->gamesMenu().script = [&](ui::GameMenuDialog& menu) {
    menu.setMarked(n - 1, true);  // the league rule
    return 24;
  };
  ASSERT_TRUE(w->gamesMenu().rightClick());
  EXPECT_EQ(rules().num(rules().field("marked"), rules().recordCount()), 1);
  EXPECT_EQ(w->gamesGrid().model()->rowCount(), 0);  // a one-league run without its league
  // Delete asks first; No keeps the rows, Yes deletes the selected ones.
  ASSERT_TRUE(w->calculate());
  pw.prompter.answers = {false, true};
  w->gamesMenu().script = [&](ui::GameMenuDialog& menu) {
    menu.rulesGrid()->selectRow(n - 2);
    EXPECT_FALSE(menu.deleteSelected());
    EXPECT_EQ(menu.rulesGrid()->rowCount(), n);
    EXPECT_TRUE(menu.deleteSelected());
    EXPECT_EQ(menu.rulesGrid()->rowCount(), n - 1);
    return 0;
  };
  ASSERT_TRUE(w->gamesMenu().rightClick());
  EXPECT_EQ(rules().count(), n - 1);
  EXPECT_EQ(rules().num(rules().field("noexcluded"), rules().recordCount()), 14);
}

TEST_F(AgsActionsWindow, OutcomeInputsAndAnEmptyGrid) {
  auto w = open();
  // No run yet: no current game, no menu.
  bool asked = false;
  w->gamesMenu().script = [&](ui::GameMenuDialog&) {
    asked = true;
    return 0;
  };
  EXPECT_FALSE(w->gamesMenu().rightClick());
  EXPECT_FALSE(asked);
  ASSERT_TRUE(w->calculate());
  // The minutes hold first <= last; the market goes in only with an
  // outcome option.
  w->gamesMenu().script = [&](ui::GameMenuDialog& menu) {
    menu.setMinutes(60, 30);
    EXPECT_EQ(menu.firstMinute(), 30);
    EXPECT_EQ(menu.lastMinute(), 30);
    menu.setMinutes(1, 90);
    menu.setMarket(5);
    return 27;
  };
  const int before = w->gamesGrid().model()->rowCount();
  const int rows = rules().count();
  ASSERT_TRUE(w->gamesMenu().rightClick());
  EXPECT_LT(w->gamesGrid().model()->rowCount(), before);
  EXPECT_GT(w->gamesGrid().model()->rowCount(), 0);
  EXPECT_EQ(rules().count(), rows);  // keep-only stores nothing
}

TEST_F(AgsActionsWindow, AConfigurationOutlivesAResetAndARestart) {
  auto w = open();
  auto* slot = child<QSpinBox>(w.get(), "spnsave");
  slot->setValue(4);
  child<QSpinBox>(&w->filters(), "spnseason1")->setValue(2016);
  w->goalPages().setTicked(1, true);
  choose(w.get(), "cmbresult1", 5);
  child<QCheckBox>(w.get(), "chkresult1")->click();
  child<QLineEdit>(w.get(), "txtsave")->setText("Before reset");
  click(w.get(), "cmdsave");
  const std::vector<double> saved = w->configurations().controlValues();
  // "Reset AGM": the window ends with 1 and opens again on its defaults.
  click(w.get(), "Command2");
  EXPECT_EQ(w->property("closeValue").toInt(), 1);
  w.reset();
  for (int restart = 0; restart < 2; ++restart) {
    if (restart) pw.restart();  // and after the program starts again
    w = open();
    EXPECT_EQ(child<QSpinBox>(&w->filters(), "spnseason1")->value(), 2019);
    EXPECT_FALSE(child<QCheckBox>(w.get(), "chkresult1")->isChecked());
    child<QSpinBox>(w.get(), "spnsave")->setValue(4);
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtsave")->text(), "Before reset");
    EXPECT_EQ(child<QSpinBox>(&w->filters(), "spnseason1")->value(), 2016);
    EXPECT_TRUE(w->goalPages().ticked(1));
    EXPECT_TRUE(child<QCheckBox>(w.get(), "chkresult1")->isChecked());
    EXPECT_EQ(position(w.get(), "cmbresult1"), 5);
    EXPECT_EQ(w->configurations().controlValues(), saved);
    // The loaded configuration calculates as the controls say.
    EXPECT_TRUE(w->calculate());
    w.reset();
  }
}

}  // namespace
}  // namespace zelkor::advancedgoals::uitest

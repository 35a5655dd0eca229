// The alerts editor, its ten slots and the Alerts tab's figures in the real
// main window over the small generated folder: the start states and the
// enabling rules, the questions of Modify, Clear and Clear all, the save
// and the load of a slot, and one alert from the editor to the list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

#include <fstream>
#include <memory>
#include <sstream>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/numfmt.h"
#include "data/upcominglist.h"
#include "football/alerts.h"
#include "support/pictures.h"
#include "support/programwindow.h"
#include "upcoming/alerts/alerts.h"
#include "upcoming/ui/alerts/alertspanel.h"
#include "upcoming/ui/alerts/alertstab.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::uitest {
namespace {

using upcoming::ui::AlertsTab;
using upcoming::ui::UpcomingPage;

// Reads in binary so that two results can be compared byte for byte. A file that can't be opened
// gives an empty string, not an error.
std::string bytesOf(const Path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The real main window with scripted answers to its questions. The helpers look up the tab, page
// and tables at each call, so they still work after a restart. A reference kept in a test from
// before a restart must not be used after it.
class AlertsWindow : public ::testing::Test {
 protected:
  AlertsWindow() : program("zk-upalerts", QSize(1366, 768)), prompter(program.prompter) {}
  Context& ctx() { return program.window->context(); }
  AlertsTab& tab() { return *program.window->findChild<AlertsTab*>(); }
  UpcomingPage& page() {
    // The cast is unchecked: the enum value must be the one under which the frame keeps the
    // Upcoming page.
    return *static_cast<UpcomingPage*>(program.window->pgfMain()->page(app::PageFrame::Upcoming));
  }
  Table& alerts() { return ctx().tables().at(kAlertsSlot); }
  Table& prices() { return ctx().tables().at(kAlertPricesSlot); }
  // The three alert files joined into one string. Taken before and after an action, equal strings
  // show that it wrote nothing to the alerts, their comments or their prices.
  std::string files() {
    const Path baze = ctx().folders().baze;
    return bytesOf(baze / "alerts.dbf") + bytesOf(baze / "alerts.fpt") + bytesOf(baze / "alerts1.dbf");
  }
  void openTab() {
    program.window->navigation().navigation().cmdSettings("");
    program.window->findChild<QTabWidget*>("pgfsettings")->setCurrentIndex(3);
    // Lets the events queued by the page change run before a test reads the widgets.
    QApplication::processEvents();
  }
  // The home row ticked with "not", "won", "home", 3 to 30.
  void composeHome() {
    const AlertsTab::SideRow& h = tab().side(true);
    h.box->click();
    h.yes->setCurrentIndex(1);
    h.won->setCurrentIndex(0);
    h.venue->setCurrentIndex(0);
    h.lowest->setValue(3);
    h.highest->setValue(30);
  }

  // Must stay declared before prompter, which the constructor binds to this object's member.
  zelkor::testing::ProgramWindow program;
  zelkor::testing::ScriptedPrompter& prompter;
};

TEST_F(AlertsWindow, StartStatesEnablingRulesHelpAndWaysOut) {
  openTab();
  AlertsTab& t = tab();
  EXPECT_EQ(t.alertName()->text(), " No alert selected");
  EXPECT_FALSE(t.modifyButton()->isEnabled());
  EXPECT_FALSE(t.clearButton()->isEnabled());
  EXPECT_TRUE(t.clearAllButton()->isEnabled());
  EXPECT_TRUE(t.oddsMissing()->isChecked());
  EXPECT_TRUE(t.fullTime()->isChecked());
  for (bool home : {true, false}) {
    const AlertsTab::SideRow& s = t.side(home);
    EXPECT_FALSE(s.box->isChecked());
    EXPECT_EQ(s.venue->currentText(), "home&away");
    EXPECT_EQ(s.lowest->value(), 3);
    EXPECT_FALSE(s.yes->isEnabled());
  }
  for (int m = 0; m < 5; ++m) {
    EXPECT_DOUBLE_EQ(t.price(m).bound1->value(), 2.5);
    EXPECT_FALSE(t.price(m).kind->isEnabled());
    EXPECT_TRUE(t.price(m).box->isEnabled());
  }
  // This grey marks a slot without an alert; the green (128, 255, 128) below marks one that holds
  // an alert.
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(t.slotButton(n)->background(), QColor(212, 208, 200)) << n;
  zelkor::testing::keepPicture(program.window->grab(), "alerts-tab-1366.png");

  // 1: a team row follows its box.
  t.side(false).box->click();
  EXPECT_TRUE(t.side(false).venue->isEnabled());
  EXPECT_TRUE(t.side(false).highest->isEnabled());
  t.side(false).box->click();
  EXPECT_FALSE(t.side(false).lowest->isEnabled());
  // 2-3: a price row; its second bound only for "between".
  const AlertsTab::PriceRow& draw = t.price(1);
  draw.box->click();
  EXPECT_TRUE(draw.kind->isEnabled());
  EXPECT_TRUE(draw.bound1->isEnabled());
  EXPECT_FALSE(draw.bound2->isEnabled());
  draw.kind->setCurrentIndex(2);
  // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
  // sends it by hand to make the row react.
  emit draw.kind->activated(2);
  EXPECT_TRUE(draw.bound2->isEnabled());
  draw.box->click();
  // The list still stands on "between" here, so the box alone must be enough to disable the second
  // bound.
  EXPECT_FALSE(draw.bound2->isEnabled());
  // 4: "HT" then "FT ".
  draw.box->click();
  t.firstHalf()->click();
  EXPECT_EQ(prompter.take(), std::vector<std::string>{"Info.: For this selection the odds will not be available."});
  // The draw row was ticked just before, so this shows that choosing the first half also removes
  // ticks, besides disabling the boxes.
  for (int m = 0; m < 5; ++m) {
    EXPECT_FALSE(t.price(m).box->isChecked()) << m;
    EXPECT_FALSE(t.price(m).box->isEnabled()) << m;
  }
  EXPECT_FALSE(draw.kind->isEnabled());
  // Going back to full time enables the boxes but doesn't bring back the draw row's tick.
  t.fullTime()->click();
  for (int m = 0; m < 5; ++m) {
    EXPECT_FALSE(t.price(m).box->isChecked()) << m;
    EXPECT_TRUE(t.price(m).box->isEnabled()) << m;
  }
  EXPECT_TRUE(prompter.take().empty());

  // The box is the missing-price rule of the next runs.
  t.oddsMissing()->click();
  EXPECT_EQ(ctx().state().upcoming.vloddsalert, 0);
  t.oddsMissing()->click();
  EXPECT_EQ(ctx().state().upcoming.vloddsalert, 1);

  // The "?" help, shown only with the help buttons on.
  EXPECT_TRUE(t.helpButton()->isVisible());
  prompter.clear();
  t.helpButton()->click();
  const auto told = prompter.told();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].title, "Info.");
  // The help is one text with line breaks. It is split so that the number of lines and the exact
  // place of some of them can be checked.
  std::istringstream lines(told[0].text);
  std::vector<std::string> got;
  for (std::string l; std::getline(lines, l);) got.push_back(l);
  ASSERT_EQ(got.size(), 8u);
  EXPECT_EQ(got[0], "Please note!");
  EXPECT_EQ(got[1], "");
  EXPECT_EQ(got[4], "Examples:");
  EXPECT_EQ(got[7], "3. If you want to see alerts when the number of games in a row were AT LEAST 5, I recommend to set 5-30.");
  ctx().state().options.vphelpbutton = 0;
  // The tab is hidden and shown again after the option changes, so that the button's visibility is
  // tested on a fresh showing.
  t.hide();
  t.show();
  EXPECT_FALSE(t.helpButton()->isVisible());

  // "infomessages": shown and written, acted on by nothing.
  auto* info = program.window->findChild<QCheckBox*>("chkinfomessages");
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->isChecked());
  info->click();
  EXPECT_EQ(ctx().settings().settingsread("infomessages").value, "1");
  EXPECT_EQ(ctx().state().options.vpinfomessages, 1);

  // The ways out.
  openTab();
  // This leaves the settings, so the tab has to be opened again before its other way out can be
  // tried.
  t.ratingVButton()->click();
  EXPECT_EQ(program.window->pgfMain()->activePage(), app::PageFrame::RatingV);
  openTab();
  t.upcomingButton()->click();
  EXPECT_EQ(program.window->pgfMain()->activePage(), app::PageFrame::Upcoming);
}

TEST_F(AlertsWindow, SaveCancelLoadAndCopy) {
  openTab();
  AlertsTab& t = tab();
  composeHome();
  t.firstHalf()->click();
  t.comments()->setPlainText("  home side on a losing run  ");
  // Drops the message that choosing the first half has just raised, so that the next take()
  // returns only what the slot button asks.
  prompter.clear();

  // Cancel changes nothing, the selection included; asked also with
  // confirmations off.
  ctx().state().options.vphelpconfirm = 1;
  const std::string before = files();
  prompter.answers = {false};
  // A click on an empty slot offers to save the editor into it, while a click on a filled slot
  // loads that alert. The same button therefore does different things before and after the save
  // below.
  t.slotButton(1)->click();
  EXPECT_EQ(prompter.take(), std::vector<std::string>{"Save alert: Do you want to save this alert on ALERT 1 box?"});
  EXPECT_EQ(files(), before);
  EXPECT_EQ(t.selected(), 0);
  EXPECT_EQ(t.alertName()->text(), " No alert selected");
  EXPECT_EQ(t.slotButton(1)->background(), QColor(212, 208, 200));

  prompter.answers = {true};
  t.slotButton(1)->click();
  EXPECT_EQ(prompter.take(), (std::vector<std::string>{"Save alert: Do you want to save this alert on ALERT 1 box?",
                                                       "Info: The current alert has been saved on ALERT 1 box."}));
  EXPECT_EQ(t.slotButton(1)->background(), QColor(128, 255, 128));
  EXPECT_EQ(t.alertName()->text(), "ALERT 1 selected.");
  EXPECT_TRUE(t.modifyButton()->isEnabled());
  const Field f = alerts().field("h_yesnot");
  EXPECT_EQ(alerts().num(f, 1), 22);
  // The two limits share one number, the lowest times 100 plus the highest: 3 and 30 give 330.
  EXPECT_EQ(alerts().num(alerts().field("h_value"), 1), 330);
  EXPECT_EQ(alerts().num(alerts().field("h_venue"), 1), 1);
  EXPECT_FALSE(alerts().flag(alerts().field("away_activ"), 1));
  // The spaces typed around the comment are not in the stored text.
  EXPECT_EQ(alerts().str(alerts().field("comments"), 1), "home side on a losing run");

  // The editor changed, then slot 1 loaded: no question, no message, no write.
  t.side(true).box->click();
  t.fullTime()->click();
  t.comments()->clear();
  prompter.clear();
  const std::string saved = files();
  t.slotButton(1)->click();
  EXPECT_TRUE(prompter.prompts.empty());
  EXPECT_EQ(files(), saved);
  EXPECT_TRUE(t.side(true).box->isChecked());
  EXPECT_TRUE(t.side(true).yes->isEnabled());
  EXPECT_EQ(t.side(true).yes->currentText(), "not");
  EXPECT_EQ(t.side(true).highest->value(), 30);
  EXPECT_TRUE(t.firstHalf()->isChecked());
  EXPECT_FALSE(t.price(0).box->isEnabled());
  EXPECT_EQ(t.comments()->toPlainText(), "home side on a losing run");

  // A copy into slot 10, with its two-digit number in every text.
  prompter.answers = {true};
  t.slotButton(10)->click();
  EXPECT_EQ(prompter.take(), (std::vector<std::string>{"Save alert: Do you want to save this alert on ALERT 10 box?",
                                                       "Info: The current alert has been saved on ALERT 10 box."}));
  EXPECT_EQ(t.alertName()->text(), "ALERT 10 selected.");
  const auto defs = football::readAlerts(alerts(), prices());
  // The definitions count from 0 and the slots from 1, so index 9 is slot 10 and index 0 is slot
  // 1.
  EXPECT_EQ(defs[9], defs[0]);

  // A first-half alert with a price flag of 1: ticked but disabled, its
  // list and spinners enabled.
  football::AlertDefinition ht = defs[0];
  ht.prices[2] = {true, 3, 1.5, 4.0};
  // Written straight to the tables, because the editor can't make this state by clicks: choosing
  // the first half unticks every price row. The tab doesn't know of the write, so init() must run
  // before the button can show green.
  writeAlert(alertTables(ctx().tables()), 5, ht);
  t.init();
  EXPECT_EQ(t.slotButton(5)->background(), QColor(128, 255, 128));
  t.slotButton(5)->click();
  const AlertsTab::PriceRow& away = t.price(2);
  EXPECT_TRUE(away.box->isChecked());
  EXPECT_FALSE(away.box->isEnabled());
  EXPECT_TRUE(away.kind->isEnabled());
  EXPECT_TRUE(away.bound2->isEnabled());
  EXPECT_DOUBLE_EQ(away.bound2->value(), 4.0);
  EXPECT_EQ(t.alertName()->text(), "ALERT 5 selected.");
}

TEST_F(AlertsWindow, ModifyClearAndClearAll) {
  openTab();
  AlertsTab& t = tab();
  // Nothing selected: the warning after the question.
  prompter.answers = {true};
  // Called directly, since the button is disabled while no alert is selected and a click on it
  // would do nothing.
  t.modify();
  EXPECT_EQ(prompter.take(),
            (std::vector<std::string>{"Modify alert.: This action will modify current alert.Are you sure?",
                                      "Info.: Something is wrong here, please select an alert!"}));
  composeHome();
  prompter.answers = {true};
  t.slotButton(2)->click();
  prompter.clear();

  // No: nothing changes.
  t.side(true).highest->setValue(12);
  const std::string before = files();
  for (auto action : {&AlertsTab::modify, &AlertsTab::clear, &AlertsTab::clearAll}) {
    // Each action asks one question, so the answer is set again on every pass. The questions pile
    // up and are read together after the loop.
    prompter.answers = {false};
    (t.*action)();
    EXPECT_EQ(files(), before);
    EXPECT_EQ(t.selected(), 2);
  }
  EXPECT_EQ(prompter.take(),
            (std::vector<std::string>{"Modify alert.: This action will modify current alert.Are you sure?",
                                      "Clear alert.: This action will clear current alert.Are you sure?",
                                      "Clear all alerts.: This action will clear all alerts in database.Are you sure?"}));

  prompter.answers = {true};
  t.modifyButton()->click();
  EXPECT_EQ(prompter.take(),
            (std::vector<std::string>{"Modify alert.: This action will modify current alert.Are you sure?",
                                      "Info: The current alert has been modified."}));
  // The edited highest limit is now stored: 3 times 100 plus 12 is 312.
  EXPECT_EQ(alerts().num(alerts().field("h_value"), 2), 312);
  EXPECT_TRUE(alerts().flag(alerts().field("activ"), 2));
  EXPECT_EQ(t.slotButton(2)->background(), QColor(128, 255, 128));

  // Clear with confirmations off: at once; the price rows, FT/HT and the
  // box keep their state.
  ctx().state().options.vphelpconfirm = 1;
  // This tick and the next click set up state that Clear must leave alone; both are checked after
  // it.
  t.price(3).box->click();
  t.oddsMissing()->click();
  t.clearButton()->click();
  EXPECT_TRUE(prompter.take().empty());
  EXPECT_FALSE(alerts().flag(alerts().field("activ"), 2));
  EXPECT_EQ(alerts().num(alerts().field("h_value"), 2), 312) << "clearing changes nothing else";
  EXPECT_EQ(t.slotButton(2)->background(), QColor(212, 208, 200));
  // Unlike the text at the start, this one has no leading space, and the comparison is exact.
  EXPECT_EQ(t.alertName()->text(), "No alert selected");
  EXPECT_FALSE(t.side(true).box->isChecked());
  EXPECT_FALSE(t.side(true).won->isEnabled());
  EXPECT_FALSE(t.modifyButton()->isEnabled());
  EXPECT_TRUE(t.price(3).box->isChecked());
  EXPECT_FALSE(t.oddsMissing()->isChecked());

  // Saved right away, the price rows go with the new alert.
  prompter.answers = {true};
  t.slotButton(3)->click();
  t.slotButton(4)->click();
  // The row ticked before the clear, index 3 in the editor, is the "over" price in the table. The
  // missing-price box was unticked, so odds0 is 0.
  EXPECT_EQ(prices().num(prices().field("over_acti"), 3), 1);
  EXPECT_EQ(prices().num(prices().field("odds0"), 3), 0);
  ctx().state().options.vphelpconfirm = 0;
  prompter.clear();
  prompter.answers = {true};
  t.clearAllButton()->click();
  // Clear all asks but reports nothing afterwards, unlike Modify.
  EXPECT_EQ(prompter.take(),
            std::vector<std::string>{"Clear all alerts.: This action will clear all alerts in database.Are you sure?"});
  for (int n = 1; n <= 10; ++n) {
    EXPECT_FALSE(alertDefined(alerts(), n)) << n;
    EXPECT_EQ(t.slotButton(n)->background(), QColor(212, 208, 200)) << n;
  }
  EXPECT_EQ(t.selected(), 0);
}

TEST_F(AlertsWindow, AnAlertFromTheEditorToTheListAndBack) {
  // 1. Defined in the editor: the home team has won its last 1 to 30 games.
  openTab();
  AlertsTab& t = tab();
  t.side(true).box->click();
  t.side(true).lowest->setValue(1);
  t.side(true).highest->setValue(30);
  prompter.answers = {true};
  t.slotButton(1)->click();
  ASSERT_TRUE(alertDefined(alerts(), 1));

  // 2. A past period, with alerts only.
  program.window->navigation().navigation().cmdPreview();
  QApplication::processEvents();
  PageControls& c = page().controls();
  // The period is set in the state and the page's controls rather than through widgets, and all of
  // it must be in place before run(0) reads it.
  ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::Dates);
  c.date1 = Date::fromYmd(2025, 2, 1);
  c.date2 = Date::fromYmd(2025, 2, 28);
  c.myAlerts = 1;
  page().run(0);

  // 3. Every kept game meets it, by an evaluation of its own.
  Table& list = ctx().tables().at(slot::meciuriupcoming);
  const UpcomingFields f(list);
  const Field streak = list.field("alertyht");
  int games = 0, homeWins = 0, played = 0;
  for (int rec : list.rows()) {
    ++games;
    const std::string s = list.str(streak, rec);
    // The run's length is in the first two characters of the text. A shorter text counts as 0,
    // which fails the range check below, so a game without a run can't slip through.
    const int run = s.size() >= 2 ? std::atoi(s.substr(0, 2).c_str()) : 0;
    EXPECT_TRUE(run >= 1 && run <= 30) << rec << " " << s;
    EXPECT_EQ(list.str(f.alert, rec), "1") << rec;
    // Games not yet played must meet the alert too, but only played ones count towards the wins
    // and the panel's total.
    if (list.str(f.stare, rec) == "J") {
      ++played;
      if (list.num(f.scor1, rec) > list.num(f.scor2, rec)) ++homeWins;
    }
  }
  // Also guards the percentage below, which divides by played.
  ASSERT_GT(played, 0);
  ASSERT_GT(games, 0);
  const auto& model = page().grid()->tableModel();
  // At most the first 20 rows are checked, fewer when the list is shorter.
  for (int row = 0; row < std::min(model.rowCount(), 20); ++row)
    EXPECT_EQ(model.data(model.index(row, 20), Qt::BackgroundRole).value<QColor>(), QColor(128, 255, 128)) << row;
  ui::AlertsPanel& panel = *page().alertsPanel();
  EXPECT_EQ(panel.totalGames()->text().toStdString(), numfmt::str(played, 4));
  // Seven characters are the count in four places and then ", (": 12 wins would read "  12, (".
  EXPECT_EQ(panel.market(0)->text().toStdString().substr(0, 7),
            numfmt::str(homeWins, 4) + ", (");
  // The share is of played games, with two decimals: 12 wins in 16 games would give "75.00%)".
  EXPECT_NE(panel.market(0)->text().toStdString().find(numfmt::str(100.0 * homeWins / played, 5, 2) + "%)"),
            std::string::npos);
  // "Only alert no." 2: none.
  panel.alertNumber()->setValue(2);
  EXPECT_TRUE(panel.onlyAlert()->isChecked());
  EXPECT_EQ(panel.totalGames()->text(), "   0");
  // The tab's enabling belongs to "Show only my alerts": shown here for the picture.
  page().pgf2()->setTabEnabled(1, true);
  page().pgf2()->setCurrentIndex(1);
  QApplication::processEvents();
  zelkor::testing::keepPicture(program.window->grab(), "upcoming-alerts-1366.png");

  // 4. A restart on the folder: slot 1 green, the same definition loaded.
  const auto defined = football::readAlerts(alerts(), prices())[0];
  program.restart();
  openTab();
  EXPECT_EQ(tab().slotButton(1)->background(), QColor(128, 255, 128));
  prompter.clear();
  tab().slotButton(1)->click();
  EXPECT_TRUE(prompter.prompts.empty());
  // The editor's state is turned back into a stored definition, so the whole alert is compared and
  // not just the fields on view.
  EXPECT_EQ(storedAlert(tab().editorState(), defined), defined);
  EXPECT_TRUE(tab().side(true).box->isChecked());
  EXPECT_EQ(tab().side(true).lowest->value(), 1);
}

}  // namespace
}  // namespace zelkor::upcoming::uitest

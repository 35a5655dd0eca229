// The Team rating page in the program's main window over a small generated
// folder, driven as a user drives it: the first visit's notice, Refresh
// table for coming and played periods, the highlight spinners, the rating
// settings and Restore default, the colours and fonts of flagged cells, the
// header sorts, Head to head and the right-click. Pictures at both screen
// sizes go under $ZK_GRAB_DIR.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QDialog>

#include <algorithm>
#include <set>

#include "app/morebuttons.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/coretables.h"
#include "rating/ratinglist.h"
#include "rating/ui/ratinggrid.h"
#include "rating/ui/ratingpage.h"
#include "support/pictures.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::rating::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_rating_ui"));

using zelkor::ui::SpinBox;
namespace colour = ui::ratingcolour;

// Works the page through its own controls and then checks both what the grid shows and what the
// list table holds. Each test starts with enter(), and refresh() then chooses period and league
// and presses the button that fills the list. The grid's model shows that table through sorting
// and filters, so recordAt() turns a visible row into the record number needed to read or change
// the table. Messages collect in the scripted prompter, which a test clears before the step whose
// messages it counts.
class RatingPage : public ::testing::Test {
 protected:
  // `prompter` and `window` are references into `program`, which therefore has to be declared
  // before them.
  explicit RatingPage(QSize size = {1366, 768})
      : program("zk-ratingui", size), prompter(program.prompter), window(program.window) {}

  ui::RatingPage& page() { return *static_cast<ui::RatingPage*>(window->pgfMain()->page(app::PageFrame::Rating)); }
  template <class W> W* find(const char* name, const char* container = nullptr) {
    // The saved-filters panel holds controls of the same names.
    QObject* parent = page().findChild<QWidget*>(container ? container : "ratingview");
    // A missing container and a missing control both end in the exception, so the test fails with
    // the control's name instead of on a null pointer.
    W* w = parent ? parent->findChild<W*>(name) : nullptr;
    if (!w) throw std::runtime_error(std::string("no control ") + name);
    return w;
  }
  void enter() {
    window->navigation().more().cmdRating();
    QApplication::processEvents();
  }
  // `period` is one of the constants counting from 1, while `league` is the item's index in the
  // box, where 0 means all leagues.
  void refresh(int period, int league = 0) {
    find<QComboBox>("cmbseason")->setCurrentIndex(period - 1);
    find<QComboBox>("cmbleague")->setCurrentIndex(league);
    find<QPushButton>("cmdrefres")->click();
    QApplication::processEvents();
  }
  // A spinner's typed value, as the end of its editing hands it over.
  void type(SpinBox* s, int v) {
    s->setValue(std::clamp(v, s->minimum(), s->maximum()));
    QApplication::processEvents();
  }
  Table& list() { return window->context().tables().at(slot::meciurirating); }
  QAbstractItemModel& model() { return *page().grid()->model(); }
  int rows() { return model().rowCount(); }
  QVariant cell(int row, int column, int role) { return model().data(model().index(row, column), role); }
  // Row numbers change with every sort and filter; the record number keeps naming the same game in
  // the table.
  int recordAt(int row) { return cell(row, 0, zelkor::ui::TableModel::RecordRole).toInt(); }
  // Gives the stored text, so percentages compare as "70" and not as numbers.
  std::string setting(const char* key) { return window->context().settings().settingsread(key).value; }

  zelkor::testing::ProgramWindow program;
  zelkor::testing::ScriptedPrompter& prompter;
  std::unique_ptr<app::MainWindow>& window;
};

// The page is entered twice and the prompts are never cleared, so a caution shown on each visit
// would count 2.
TEST_F(RatingPage, TheFirstVisitAsksForFiltersAndCautionsOnce) {
  enter();
  EXPECT_EQ(window->pgfMain()->activePage(), app::PageFrame::Rating);
  enter();
  int cautions = 0;
  for (const auto& p : prompter.told()) cautions += p.title == "Attention!";
  EXPECT_EQ(cautions, 1);
  EXPECT_EQ(rows(), 0);  // entering computes nothing
  auto* league = find<QComboBox>("cmbleague");
  ASSERT_GT(league->count(), 3);
  EXPECT_EQ(league->itemText(0), "All leagues");
  EXPECT_EQ(league->currentIndex(), 0);
  EXPECT_EQ(find<QComboBox>("cmbseason")->itemText(8), "2023/2024");
}

TEST_F(RatingPage, AComingPeriodRatesTheGamesAndKeepsTheResultsPanelShut) {
  enter();
  refresh(kNext7Days);
  ASSERT_GT(rows(), 0);
  EXPECT_FALSE(find<QWidget>("cntprofit")->isEnabled());
  EXPECT_EQ(find<QLabel>("lblreturn")->text(), "0%");
  // Every row shown is rated: its chances of 1, X, 2 sum to 100.
  const RatingListFields f(list());
  // The first 20 rows are enough as a sample; a shorter list is checked whole.
  for (int r = 0; r < std::min(rows(), 20); ++r) {
    const int rec = recordAt(r);
    EXPECT_NEAR(list().num(f.p1, rec) + list().num(f.px, rec) + list().num(f.p2, rec), 100, 1e-6);
  }
}

TEST_F(RatingPage, ADayWithoutGamesSaysSoAndResetsTheResultsPanel) {
  enter();
  // A league without a game tomorrow.
  const Table& meciuri = window->context().tables().at(zelkor::slot::meciuri);
  const MatchFields mf(meciuri);
  const Date tomorrow = Date::fromYmd(2025, 3, 2);
  std::set<std::string> playing;
  // The first four characters of a match code are its league, the same code the league box keeps
  // as item data. The set ends up with the leagues that play tomorrow.
  meciuri.forEach([&](int rec) {
    if (meciuri.date(mf.datameci, rec) == tomorrow) playing.insert(meciuri.str(mf.codmeci, rec).substr(0, 4));
  });
  auto* league = find<QComboBox>("cmbleague");
  int item = -1;
  // Single leagues start at item 3, after the general entries; the search stops at the first one
  // missing from the set.
  for (int i = 3; i < league->count() && item < 0; ++i)
    if (!playing.count(league->itemData(i).toString().toStdString())) item = i;
  ASSERT_GE(item, 0);
  // Moved off item 0 beforehand, otherwise the reset checked at the end could not be seen.
  find<QComboBox>("cmbtype")->setCurrentIndex(2);
  prompter.clear();
  refresh(kTomorrow, item);
  EXPECT_EQ(rows(), 0);
  ASSERT_EQ(prompter.toldLines(), std::vector<std::string>{"Info: No games for selected filter!"});
  EXPECT_FALSE(find<QWidget>("cntprofit")->isEnabled());
  EXPECT_EQ(find<QComboBox>("cmbtype")->currentIndex(), 0);
}

TEST_F(RatingPage, APastSeasonOpensTheBetTypeAndItsChoiceTheRest) {
  enter();
  // With the factory settings the season comes rated from the archive.
  refresh(kSeasonBack1);
  ASSERT_GT(rows(), 0);
  EXPECT_TRUE(find<QComboBox>("cmbtype")->isEnabled());
  EXPECT_FALSE(find<QCheckBox>("chkodds")->isEnabled());
  // Choosing a bet type does two things checked below: it opens the remaining controls and
  // computes the record whose counts the labels show.
  find<QComboBox>("cmbtype")->setCurrentIndex(1);  // "Home win"
  QApplication::processEvents();
  EXPECT_TRUE(find<QCheckBox>("chkodds")->isEnabled());
  const RatingRecord& r = *page().lastRun().record;
  EXPECT_EQ(find<QLabel>("lbltotalnr")->text().trimmed().toInt(), r.bets);
  EXPECT_EQ(find<QLabel>("lblwonnr")->text().trimmed().toInt(), r.won);
  // "Show only selected" shows the bets alone; unticked, every row.
  EXPECT_EQ(rows(), r.bets);
  // The filter was still ticked above, where the grid held the bets alone; now it has to match the
  // full list.
  find<QCheckBox>("chkselected")->setChecked(false);
  EXPECT_EQ(rows(), list().count());
}

// The bound typed last wins and pushes the other along. With high at 70, typing 80 as low lifts
// high to 80; typing 50 as high then pulls low down to 50.
TEST_F(RatingPage, TheHighlightBoundsKeepTheirOrderAndAReversedValueWindowMarksNothing) {
  enter();
  refresh(kNext7Days);
  auto* low = find<SpinBox>("spnprobabilities", "cntfilter");
  auto* high = find<SpinBox>("spnprobabilities2", "cntfilter");
  type(high, 70);
  type(low, 80);
  EXPECT_EQ(high->value(), 80);
  type(high, 50);
  EXPECT_EQ(low->value(), 50);
  // The value window has no such coupling: from 30 up to 20 it stays reversed, no value lies in
  // it, and so every price flag must be 0.
  type(find<SpinBox>("Spnvalue1"), 30);
  type(find<SpinBox>("Spnvalue"), 20);
  const RatingListFields f(list());
  for (int rec : list().rows())
    for (Field m : f.mcota) EXPECT_EQ(list().num(m, rec), 0) << rec;
  // Lifted, the same list has value flags again (the folder's prices
  // offer some value).
  type(find<SpinBox>("Spnvalue1"), 0);
  type(find<SpinBox>("Spnvalue"), 100);
  find<QCheckBox>("chktrust")->setChecked(false);
  int flagged = 0;
  for (int rec : list().rows())
    for (Field m : f.mcota) flagged += list().num(m, rec) == 1;
  EXPECT_GT(flagged, 0);
}

TEST_F(RatingPage, SettingsAreStoredAtOnceAndTheLeagueListFollowsTheFactoryCheck) {
  enter();
  auto* league = find<QComboBox>("cmbleague");
  auto* elo = find<SpinBox>("spneloinfluence");
  auto* form = find<SpinBox>("spnforminfluence");
  // The folder's factory influence is 60: 70 moves away from it.
  type(elo, 70);
  EXPECT_EQ(setting("RatingProcent1"), "70");
  EXPECT_EQ(setting("RatingProcent2"), "30");
  EXPECT_EQ(form->value(), 30);
  // A reference to the live state, so the checks after the restore read the new values through it.
  const auto& r = window->context().state().rating;
  EXPECT_DOUBLE_EQ(r.vpratingprocent1, 0.7);
  EXPECT_DOUBLE_EQ(r.vpratingprocent2, 0.3);
  EXPECT_FALSE(r.vpsettingsdefault);
  // Leaving the factory settings moves the choice from all leagues to the first single league; the
  // restore below brings it back to item 0.
  EXPECT_EQ(league->currentIndex(), 3);  // the first league

  auto* seasons = find<SpinBox>("spnpreviousseasons");
  seasons->setFocus();
  seasons->selectAll();
  // Real key strokes, because type() would clamp the 5 before the control saw it. The control
  // itself has to bring it down to 2, and 2 is what gets stored.
  QTest::keyClicks(seasons, "5");
  QTest::keyClick(seasons, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(seasons->value(), 2);
  EXPECT_EQ(setting("SezoaneBack"), "2");

  find<QPushButton>("cmdrestore")->click();
  EXPECT_TRUE(r.vpsettingsdefault);
  EXPECT_EQ(league->currentIndex(), 0);
  // Keys ending in D hold the factory values that the restore copies back.
  EXPECT_EQ(elo->value(), int(window->context().settings().number("RatingProcent1D")));
  EXPECT_EQ(setting("SezoaneBack"), setting("SezoaneBackD"));
}

TEST_F(RatingPage, FlaggedCellsTakeTheirColoursAndFonts) {
  enter();
  refresh(kNext7Days);
  ASSERT_GT(rows(), 0);
  const RatingListFields f(list());
  // One row with every flag of the home win set by hand, one with none.
  const int hot = recordAt(0);
  // The flags go straight into the table and the cells are asked again without a refresh, so the
  // model has to compute fonts and colours from the current record. All are set on one row to show
  // which colour wins where they compete: the chance in column 6 turns light yellow although
  // column 4 is light green.
  list().setNum(f.mp[kHome], hot, 1);
  list().setNum(f.mcota[kHome], hot, 1);
  list().setNum(f.hp[kHome], hot, 1);
  list().setNum(f.filtru[kHome], hot, 1);
  // A price of 0 means there is none, and its text is drawn in white.
  list().setNum(f.cotae, hot, 0);
  // Form marks 1, 4 and 7 stand for three colour steps, expected in columns 17 to 19 as dark
  // green, light yellow and orange red; a mark of 0 stays white.
  list().setNum(f.mhr[4], hot, 1);
  list().setNum(f.mhr[3], hot, 4);
  list().setNum(f.mhr[2], hot, 7);
  QFont chance = cell(0, 6, Qt::FontRole).value<QFont>();
  EXPECT_EQ(chance.pointSize(), 9);
  EXPECT_TRUE(chance.bold());
  EXPECT_EQ(cell(0, 6, Qt::ForegroundRole).value<QColor>(), colour::blue);
  EXPECT_EQ(cell(0, 6, Qt::BackgroundRole).value<QColor>(), colour::lightYellow);  // not light green
  EXPECT_EQ(cell(0, 4, Qt::BackgroundRole).value<QColor>(), colour::lightGreen);
  QFont price = cell(0, 11, Qt::FontRole).value<QFont>();
  EXPECT_TRUE(price.bold() && price.italic());
  EXPECT_EQ(cell(0, 11, Qt::BackgroundRole).value<QColor>(), colour::paleYellow);
  EXPECT_EQ(cell(0, 12, Qt::ForegroundRole).value<QColor>(), colour::white);  // no draw price
  EXPECT_EQ(cell(0, 17, Qt::BackgroundRole).value<QColor>(), colour::darkGreen);
  EXPECT_EQ(cell(0, 18, Qt::BackgroundRole).value<QColor>(), colour::lightYellow);
  EXPECT_EQ(cell(0, 19, Qt::BackgroundRole).value<QColor>(), colour::orangeRed);

  const int plain = recordAt(rows() - 1);
  // Every flag of all outcomes is cleared, since the last row may have earned some from the
  // refresh.
  for (auto* flags : {&f.mp, &f.mcota, &f.hp, &f.filtru})
    for (Field x : *flags) list().setNum(x, plain, 0);
  const int last = rows() - 1;
  chance = cell(last, 7, Qt::FontRole).value<QFont>();
  EXPECT_EQ(chance.pointSize(), 8);
  EXPECT_FALSE(chance.bold());
  EXPECT_EQ(cell(last, 7, Qt::BackgroundRole).value<QColor>(), colour::white);
  EXPECT_EQ(cell(last, 2, Qt::BackgroundRole).value<QColor>(), colour::white);
  EXPECT_EQ(ui::formMarkColour(0), colour::white);
}

TEST_F(RatingPage, SortsOrderEveryRowAndKeepTheShowFilter) {
  enter();
  refresh(kNext7Days);
  ASSERT_GT(rows(), 2);
  const int all = list().count();
  const RatingListFields f(list());
  // Narrows the grid before sorting; `all` counts the table and `shown` the grid, and a sort may
  // change neither.
  find<QComboBox>("cmbshow")->setCurrentIndex(kShowProbabilities - 1);
  QApplication::processEvents();
  const int shown = rows();
  page().sortBy(15);  // "U" over the odds: the highest first
  EXPECT_EQ(list().count(), all);  // the hidden rows stay in the list
  EXPECT_EQ(rows(), shown);
  std::vector<double> under;
  for (int rec : list().rows()) under.push_back(list().num(f.cotau, rec));
  // Read backwards the prices must rise, which means they fall from the top; equal prices are
  // allowed.
  EXPECT_TRUE(std::is_sorted(under.rbegin(), under.rend()));
  const std::vector<int> before = list().rows();
  page().sortBy(15);  // no toggle
  std::vector<double> again;
  for (int rec : list().rows()) again.push_back(list().num(f.cotau, rec));
  // Compares prices and not record numbers, so games with the same price may change places.
  EXPECT_EQ(again, under);
  page().sortBy(1);  // "League": by country code
  std::vector<std::string> codes;
  for (int rec : list().rows()) codes.push_back(list().str(f.codsteag, rec));
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
}

// The first click meets an empty list and only gives the message. After the refresh no row is
// picked by the test, so the first row has to be the current one already for its two teams to be
// handed over.
TEST_F(RatingPage, HeadToHeadOpensThePairAndAskForAGameWithoutOne) {
  enter();
  prompter.clear();
  find<QPushButton>("cmdh2h")->click();
  EXPECT_EQ(prompter.toldLines(), std::vector<std::string>{"Info: Please select a game!"});
  refresh(kNext7Days);
  ASSERT_GT(rows(), 0);
  const RatingListFields f(list());
  // Read before the click, which switches to another page.
  const int rec = recordAt(0);
  find<QPushButton>("cmdh2h")->click();
  QApplication::processEvents();
  EXPECT_EQ(window->pgfMain()->activePage(), app::PageFrame::H2h);
  const auto& s = window->context().state();
  EXPECT_EQ(s.selection.vph2hhometeam, list().str(f.codechipa1, rec));
  EXPECT_EQ(s.selection.vph2hawayteam, list().str(f.codechipa2, rec));
}

TEST_F(RatingPage, ARightClickOpensTheChosenDialogAndNothingOnAnEmptyList) {
  enter();
  prompter.clear();
  page().rightClick(1);  // the list is empty
  EXPECT_TRUE(prompter.told().empty());
  refresh(kNext7Days);
  ASSERT_GT(rows(), 1);
  prompter.clear();
  // My games opens for the game.
  bool myGames = false;
  // The dialog is modal and rightClick() does not return until it closes. The timer therefore has
  // to run beforehand: it ticks inside the dialog's own event loop, finds the dialog by name and
  // rejects it. Any other modal window is left alone and tried again 10 ms later.
  auto* closer = new QTimer(&page());
  closer->setInterval(10);
  QObject::connect(closer, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || d->objectName() != "frmmygames") return;
    closer->stop();
    myGames = true;
    d->reject();
  });
  closer->start();
  // Takes a record number, not a row, and also makes that game the current one in the grid.
  page().rightClick(recordAt(1));
  EXPECT_TRUE(myGames);
  EXPECT_EQ(page().grid()->currentRecord(), recordAt(1));
  // My bets opens preset to the game, its tables open only meanwhile.
  find<QRadioButton>("optrightclick2")->setChecked(true);
  const std::string game = list().str(RatingListFields(list()).codmeci, recordAt(0));
  bool seen = false;
  auto* timer = new QTimer(&page());
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || d->objectName() != "frmmybets") return;
    timer->stop();
    seen = true;
    // These checks run inside the timer, the only time the dialog exists; `seen` proves that they
    // ran at all.
    EXPECT_EQ(d->findChild<QComboBox*>("cmbgames")->currentData().toString().toStdString(), game);
    EXPECT_DOUBLE_EQ(d->findChild<QDoubleSpinBox*>("spnodd")->value(), 1.0);
    EXPECT_DOUBLE_EQ(d->findChild<QDoubleSpinBox*>("spnstake")->value(), 1.0);
    EXPECT_TRUE(window->context().tables().isOpen(502));
    d->reject();
  });
  timer->start();
  page().rightClick(recordAt(0));
  EXPECT_TRUE(seen);
  // Inside the dialog the same table was open, so this shows that closing the dialog closes it
  // again.
  EXPECT_FALSE(window->context().tables().isOpen(502));
}

// Same helpers and page, with only the window size changed.
class RatingPageLarge : public RatingPage {
 protected:
  RatingPageLarge() : RatingPage({1920, 1080}) {}
};

// Keeps a picture for the eye and checks the layout by numbers: each panel's rectangle must lie
// wholly within the page, so one cut off at the smaller size fails with its name.
void lookAt(app::MainWindow& w, ui::RatingPage& p, const std::string& name) {
  QApplication::processEvents();
  zelkor::testing::keepPicture(w.grab(), name);
  for (const char* c : {"cntfilter", "cntsettings", "cntprofit", "cntrightclick", "grdrating"}) {
    auto* widget = p.findChild<QWidget*>(c);
    ASSERT_TRUE(widget) << c;
    // A panel may sit inside other widgets, so its corner is mapped to page coordinates before the
    // comparison.
    const QRect r(widget->mapTo(&p, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(p.rect().contains(r)) << c;
  }
}

TEST_F(RatingPage, PictureAt1366) {
  enter();
  // A played period with a bet type chosen, so the results panel is open in the picture; the large
  // picture shows a coming period, where it is shut.
  refresh(kPlayedLast30Days);
  find<QComboBox>("cmbtype")->setCurrentIndex(1);
  lookAt(*window, page(), "rating-1366.png");
}

TEST_F(RatingPageLarge, PictureAt1920) {
  enter();
  refresh(kNext7Days);
  lookAt(*window, page(), "rating-1920.png");
}

}  // namespace
}  // namespace zelkor::rating::uitest

// The Statistics page in the program's main window over a small generated
// folder, driven as a user drives it: the first visit, the level changes,
// the lists, Refresh, the header sorts and the double-click that opens the
// head-to-head page. Pictures at both screen sizes go under $ZK_GRAB_DIR.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <set>

#include "app/ui/mainwindow.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "statistics/ui/statisticsgrid.h"
#include "statistics/ui/statisticspage.h"
#include "support/fakes.h"
#include "support/pictures.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "ui/gridview.h"

namespace zelkor::statistics::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_statistics_ui"));

// The names and times of the files of the program folder.
std::set<std::string> folderState(const Path& root) {
  // Each entry joins a file's path with the raw tick count of its write time, so an added, removed
  // or re-timed file makes two snapshots differ. Directories themselves are left out.
  std::set<std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root))
    if (e.is_regular_file())
      out.insert(e.path().string() + " " + std::to_string(e.last_write_time().time_since_epoch().count()));
  return out;
}

class StatisticsPage : public ::testing::Test {
 protected:
  // The window size is settled here, when the program window is built, so a test at another size
  // needs its own fixture class rather than a call inside the test body.
  explicit StatisticsPage(QSize size = {1366, 768})
      : program("zk-statui", size), folder(program.folder), prompter(program.prompter), window(program.window) {}

  // The cast is unchecked, so it relies on the Stat slot of the page frame holding exactly this
  // page type. The page is looked up again on every call, and none is kept in the fixture.
  ui::StatisticsPage& page() {
    return *static_cast<ui::StatisticsPage*>(window->pgfMain()->page(app::PageFrame::Stat));
  }
  // Throws instead of returning null, so that the chained calls in the tests fail with the
  // control's name rather than on a null pointer. The lookup also filters by type: a control of
  // the right name but another class counts as absent.
  template <class W> W* find(const char* name) {
    W* w = page().findChild<W*>(name);
    if (!w) throw std::runtime_error(std::string("no control ") + name);
    return w;
  }
  // QAbstractButton covers the push buttons and the radio buttons alike. Qt ignores click() on a
  // disabled button, so a test that clicks one sees no change. Pending events are run afterwards
  // so that queued work is done before the next check.
  void click(const char* name) {
    find<QAbstractButton>(name)->click();
    QApplication::processEvents();
  }
  // Searches the whole window, because the toolbar lies outside the page that find() looks in. The
  // fatal assertion needs a void function and leaves only this helper; the calling test goes on
  // with the failure recorded.
  void clickToolbar(const char* name) {
    auto* b = window->findChild<app::PictureButton*>(name);
    ASSERT_TRUE(b) << name;
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  }
  int selectedCount(const char* list) {
    auto* l = find<QListWidget>(list);
    int n = 0;
    for (int i = 0; i < l->count(); ++i) n += l->item(i)->isSelected();
    return n;
  }
  Table& result() { return window->context().tables().at(statistics::slot::tablestatistics); }
  // Values come in the order of the table's rows(), not by record number, so the sort checks below
  // judge the order that a header click produced.
  std::vector<double> column(const char* field) {
    std::vector<double> out;
    const Field f = result().field(field);
    for (int r : result().rows()) out.push_back(result().num(f, r));
    return out;
  }
  // Takes a column number, as caption() does, and turns it into the grid place that the headers
  // and the model count by.
  void clickHeader(int columnNumber) {
    zelkor::ui::GridView* g = page().grid();
    const int place = ui::placeOf(columnNumber);
    // The frozen columns' headers are those of the overlay.
    QHeaderView* h = place < 4 ? g->frozenView()->horizontalHeader() : g->horizontalHeader();
    // Emitting the signal runs the connected sort directly, so the column need not be scrolled
    // into view and no pixel position has to be worked out.
    emit h->sectionClicked(place);
    QApplication::processEvents();
  }
  std::string caption(int columnNumber) {
    return page().grid()->model()->headerData(ui::placeOf(columnNumber), Qt::Horizontal).toString().toStdString();
  }
  std::string selected(const char* list) {
    auto* l = find<QListWidget>(list);
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->isSelected()) return l->item(i)->text().toStdString();
    return {};
  }

  // Must stay the first member: the three references below are bound to its parts, and members are
  // initialised in the order of declaration.
  zelkor::testing::ProgramWindow program;
  zelkor::testing::FolderCopy& folder;
  zelkor::testing::ScriptedPrompter& prompter;
  std::unique_ptr<app::MainWindow>& window;
};

// Element 0 of the filter array is the level, 1 for leagues and 2 for teams. It stands at 1 before
// the first visit, and the visit itself has to move it to 2, fill the team list and select every
// team in it.
TEST_F(StatisticsPage, FirstVisitEndsAtTeamLevelAndLaterVisitsRunNothing) {
  auto& st = window->context().state();
  EXPECT_EQ(st.statistics.vpfiltrustatistica[0], 1);
  EXPECT_EQ(caption(3), "League");
  clickToolbar("cmdStatistics");
  EXPECT_EQ(window->pgfMain()->activePage(), app::PageFrame::Stat);
  EXPECT_EQ(st.statistics.vpfiltrustatistica[0], 2);
  EXPECT_TRUE(find<QRadioButton>("optlevel2")->font().bold());
  EXPECT_EQ(caption(3), "Teams");
  EXPECT_EQ(caption(5), "Won");
  EXPECT_EQ(selectedCount("lstleagues"), 1);
  const int teams = find<QListWidget>("lstteams")->count();
  EXPECT_GT(teams, 0);
  EXPECT_EQ(selectedCount("lstteams"), teams);
  // A second visit keeps what the user changed.
  click("cmddesteams");
  clickToolbar("cmdHome");
  clickToolbar("cmdStatistics");
  EXPECT_EQ(selectedCount("lstteams"), 0);
  // The list is still full while nothing in it is selected. Had the second visit run the
  // first-visit steps again, all teams would be selected once more.
  EXPECT_EQ(find<QListWidget>("lstteams")->count(), teams);
}

// The recording service is put in place before the click, so the address ends up in urls.opened,
// where it can be examined.
TEST_F(StatisticsPage, TheForumLinkOfTheCustomColumnsOpensTheForum) {
  zelkor::testing::RecordingUrls urls;
  window->context().services().urls = &urls;
  clickToolbar("cmdStatistics");
  auto* link = find<QPushButton>("_hlinktutorials");
  EXPECT_EQ(link->text(), "? Forum");
  EXPECT_TRUE(link->isVisible());
  EXPECT_TRUE(link->isEnabled());
  EXPECT_EQ(link->parentWidget()->objectName(), "cntcustom");
  click("_hlinktutorials");
  // Fatal, because the following checks index the first recorded address.
  ASSERT_EQ(urls.opened.size(), 1u);
  EXPECT_TRUE(urls.opened[0].starts_with("https://")) << urls.opened[0];
  EXPECT_NE(urls.opened[0].find("forum"), std::string::npos) << urls.opened[0];
}

TEST_F(StatisticsPage, LevelChangesResetTheFilters) {
  clickToolbar("cmdStatistics");
  // Both settings are moved off their starting values first, so that the level change can show
  // which one it restores and which one it leaves alone.
  find<QComboBox>("cmbline")->setCurrentIndex(0);
  find<QCheckBox>("chkgames")->setChecked(false);
  click("optlevel1");
  auto& e = window->context().state().statistics.vpfiltrustatistica;
  EXPECT_EQ(e[0], 1);
  EXPECT_EQ(e[3], 3);  // the goal line back to 2.5
  EXPECT_EQ(e[9], 0);  // the games column kept
  EXPECT_EQ(find<QComboBox>("cmbline")->currentText(), "2.5");
  // At league level the team list is emptied and disabled as well. Clearing the leagues at team
  // level, as ListButtons does, empties it but leaves it enabled.
  EXPECT_EQ(find<QListWidget>("lstteams")->count(), 0);
  EXPECT_FALSE(find<QListWidget>("lstteams")->isEnabled());
  EXPECT_FALSE(find<QPushButton>("cmdmyteams")->isEnabled());
  EXPECT_EQ(caption(3), "Leagues");
  // Columns 5 and 7 are shared by both levels and only change their captions: "Home" and "Away"
  // for leagues, "Won" and "Lost" for teams.
  EXPECT_EQ(caption(5), "Home");
  EXPECT_EQ(caption(7), "Away");
  click("optlevel2");
  EXPECT_GT(find<QListWidget>("lstteams")->count(), 0);
  EXPECT_EQ(caption(7), "Lost");
}

TEST_F(StatisticsPage, ListButtons) {
  clickToolbar("cmdStatistics");
  click("cmddesleagueas");
  EXPECT_EQ(find<QListWidget>("lstteams")->count(), 0);
  EXPECT_TRUE(find<QListWidget>("lstteams")->isEnabled());
  click("cmdselleagues");
  const int all = find<QListWidget>("lstteams")->count();
  EXPECT_EQ(selectedCount("lstteams"), all);
  // Range 4 in the future lists the teams with scheduled games then; a
  // change of the period alone rebuilds nothing.
  find<QDateEdit>("date1")->setDate(QDate(2025, 3, 2));
  find<QDateEdit>("date2")->setDate(QDate(2025, 3, 20));
  // Nothing clicked this radio button; editing the dates has to switch the range to it.
  EXPECT_TRUE(find<QRadioButton>("optzile4")->isChecked());
  EXPECT_EQ(find<QListWidget>("lstteams")->count(), all);
  click("cmddesleagueas");
  auto* leagues = find<QListWidget>("lstleagues");
  // Clearing and then selecting a league is what makes the team list rebuild, and only now does
  // the new period take effect on it.
  leagues->item(0)->setSelected(true);
  QApplication::processEvents();
  const int coming = find<QListWidget>("lstteams")->count();
  EXPECT_GT(coming, 0);
  EXPECT_LE(coming, 24);
  click("cmddescolumns");
  // The listed columns lie side by side from kFirstListedPlace, so place and list position differ
  // by a constant. Column 3, the name, is not among them and stays visible when all of them are
  // switched off.
  for (int k = 0; k < ui::kListedColumns; ++k) EXPECT_TRUE(page().grid()->isColumnHidden(ui::kFirstListedPlace + k));
  EXPECT_FALSE(page().grid()->isColumnHidden(ui::placeOf(3)));
  click("cmdselcolumns");
  EXPECT_FALSE(page().grid()->isColumnHidden(ui::placeOf(5)));
  // "Won" may be dragged elsewhere, "GG" may not.
  QHeaderView* h = page().grid()->horizontalHeader();
  // moveSection() takes visual positions while placeOf() gives logical ones, hence the conversion
  // through visualIndex(). The next check may compare with a logical place because the columns
  // have not been moved before.
  h->moveSection(h->visualIndex(ui::placeOf(5)), h->visualIndex(ui::placeOf(8)));
  EXPECT_EQ(h->visualIndex(ui::placeOf(5)), ui::placeOf(8));
  const int gg = h->visualIndex(ui::placeOf(26));
  // The move is asked for like any other, and the section must be found back at its old visual
  // position afterwards.
  h->moveSection(gg, gg + 2);
  EXPECT_EQ(h->visualIndex(ui::placeOf(26)), gg);
}

// A match-statistic mean of 0 is none: the cell has no text, so that the
// highlighted row shows nothing there either; a share of 0 still shows.
TEST_F(StatisticsPage, AZeroMatchStatisticShowsNothing) {
  clickToolbar("cmdStatistics");
  click("cmdrefresh");
  zelkor::ui::GridView* g = page().grid();
  ASSERT_GT(g->model()->rowCount(), 0);
  // Row numbers of the view and record numbers of the table are different things; the table is
  // written by record, the view is read by row.
  const int rec = g->tableModel().recordAt(0);
  const int won = ui::placeOf(5), shots = 24;
  // Guards the literal place 24: if the column layout shifts, the test stops here instead of
  // writing into the wrong fields.
  ASSERT_EQ(caption(ui::kColumnAtPlace[size_t(shots)]), "ShotH");
  // Place 25 gets 4.5 and every other place from 24 to the last gets 0, so a filled cell and blank
  // ones are compared within the same row.
  for (int place = shots; place < ui::kStatisticsGridColumns; ++place)
    result().setNum(g->tableModel().fieldOf(place), rec, place == shots + 1 ? 4.5 : 0);
  result().setNum(g->tableModel().fieldOf(won), rec, 0);
  // The values were written straight into the table, so the model has to be told that the record
  // changed.
  g->tableModel().recordChanged(rec);
  g->setCurrentRecord(rec);
  auto shown = [&](int place) { return g->model()->index(0, place).data().toString().toStdString(); };
  for (int place = shots; place < ui::kStatisticsGridColumns; ++place)
    EXPECT_EQ(shown(place), place == shots + 1 ? "4.50" : "") << place;
  EXPECT_EQ(shown(won), "0.00");
}

TEST_F(StatisticsPage, RefreshSortsAndTheJump) {
  // Taken before the first visit and compared at the very end, so that visiting, computing,
  // sorting and jumping together must leave the files of the folder untouched.
  const auto before = folderState(folder.work());
  clickToolbar("cmdStatistics");
  click("optlevel1");
  auto* leagues = find<QListWidget>("lstleagues");
  // A second league joins the selection, and a league-level result has one row for each, hence the
  // count of 2.
  leagues->item(1)->setSelected(true);
  click("cmdrefresh");
  ASSERT_EQ(result().count(), 2);
  EXPECT_EQ(page().grid()->model()->rowCount(), 2);
  // A league row has no next game.
  prompter.clear();
  // Stands for the double-click. At league level it must end in a message and not in a change of
  // page.
  emit page().grid()->recordActivated(result().rows().front());
  EXPECT_EQ(prompter.toldLines(),
            (std::vector<std::string>{"Info.: It is not possible this action at league level! Please select team level"}));

  click("optlevel2");
  click("cmdrefresh");
  ASSERT_GT(result().count(), 2);
  const auto won = column("home_val");
  // Reading from the back and finding ascending values means the rows run from largest to
  // smallest. A new result has to come out ordered by this column without a header click.
  EXPECT_TRUE(std::is_sorted(won.rbegin(), won.rend()));
  const auto numbers = column("no");
  clickHeader(6);  // "Draw": largest first, `no` kept
  auto draw = column("draw_val");
  EXPECT_TRUE(std::is_sorted(draw.rbegin(), draw.rend()));
  // The numbers travel with their rows here, so sorting by another column leaves them in a
  // different order from before.
  EXPECT_NE(column("no"), numbers);
  clickHeader(6);
  draw = column("draw_val");
  EXPECT_TRUE(std::is_sorted(draw.begin(), draw.end()));
  clickHeader(12);  // "ShotH": largest first, renumbered, twice the same
  clickHeader(12);
  const auto shots = column("suth_val");
  EXPECT_TRUE(std::is_sorted(shots.rbegin(), shots.rend()));
  const auto renumbered = column("no");
  for (size_t i = 0; i < renumbered.size(); ++i) EXPECT_EQ(renumbered[i], double(i + 1));
  clickHeader(3);  // names Z to A
  const Field name = result().field("league");
  EXPECT_GE(result().str(name, result().rows().front()), result().str(name, result().rows().back()));
  // "Draw" keeps its direction through a new computation.
  click("cmdrefresh");
  // The last click on this header left it smallest first, so the next one has to turn it to
  // largest first.
  clickHeader(6);
  draw = column("draw_val");
  EXPECT_TRUE(std::is_sorted(draw.rbegin(), draw.rend()));

  // The double-click of a team with a next game opens the head-to-head page.
  const Table& t = result();
  // Looks for a row with a next game, since only such a row can lead to the head-to-head page.
  // Without one the test stops before reading the record's fields.
  const int rec = t.locate([&](int r) { return !t.str(t.field("codmecinex"), r).empty(); });
  ASSERT_GT(rec, 0);
  const std::string team = t.str(t.field("codechipa1"), rec), opponent = t.str(t.field("codechipa2"), rec);
  // The row's team is not necessarily at home in its next game. With any venue other than "H" the
  // opponent must arrive as the home team and the row's team as the away team.
  const bool home = t.str(t.field("venuenext"), rec) == "H";
  const std::string liga = window->context().state().selection.vpliga;
  emit page().grid()->recordActivated(rec);
  QApplication::processEvents();
  const auto& sel = window->context().state().selection;
  EXPECT_EQ(sel.vph2hhometeam, home ? team : opponent);
  EXPECT_EQ(sel.vph2hawayteam, home ? opponent : team);
  EXPECT_EQ(sel.vpliga, liga);
  EXPECT_EQ(window->pgfMain()->activePage(), app::PageFrame::H2h);
  EXPECT_EQ(folderState(folder.work()), before);
}

// The tick box drives two things at once, the visibility of column 28 and whether its settings
// button can be used, and both must return when it is unticked.
TEST_F(StatisticsPage, CustomColumns) {
  clickToolbar("cmdStatistics");
  const int custom = ui::placeOf(28);
  EXPECT_TRUE(page().grid()->isColumnHidden(custom));
  find<QCheckBox>("chkcustom")->setChecked(true);
  EXPECT_FALSE(page().grid()->isColumnHidden(custom));
  EXPECT_TRUE(find<QPushButton>("cmdcustom")->isEnabled());
  prompter.clear();
  click("cmdcustom");
  EXPECT_EQ(prompter.told().size(), 1u);  // not part of the program
  find<QCheckBox>("chkcustom")->setChecked(false);
  EXPECT_TRUE(page().grid()->isColumnHidden(custom));
  EXPECT_FALSE(find<QPushButton>("cmdcustom")->isEnabled());
}

class StatisticsPageLarge : public StatisticsPage {
 protected:
  StatisticsPageLarge() : StatisticsPage({1920, 1080}) {}
};

// Saves a picture for the eye and checks the layout by numbers, so a control cut off at this
// window size fails the test even if nobody looks at the picture.
void lookAt(StatisticsPage& t, app::MainWindow& w, ui::StatisticsPage& p, const std::string& name) {
  (void)t;
  QApplication::processEvents();
  zelkor::testing::keepPicture(w.grab(), name);
  // Refresh and the grid stand whole inside the page.
  for (QWidget* c : {static_cast<QWidget*>(p.findChild<QPushButton*>("cmdrefresh")), static_cast<QWidget*>(p.grid())}) {
    // The rectangle is mapped into the page's coordinates first, because a control's own position
    // is relative to its direct parent.
    const QRect r(c->mapTo(&p, QPoint(0, 0)), c->size());
    EXPECT_TRUE(p.rect().contains(r)) << c->objectName().toStdString();
  }
}

// Refresh is pressed before the picture so that the grid shows computed rows.
TEST_F(StatisticsPage, PictureAt1366) {
  clickToolbar("cmdStatistics");
  click("cmdrefresh");
  lookAt(*this, *window, page(), "statistics-1366.png");
}

TEST_F(StatisticsPageLarge, PictureAt1920) {
  clickToolbar("cmdStatistics");
  click("cmdrefresh");
  lookAt(*this, *window, page(), "statistics-1920.png");
}

}  // namespace
}  // namespace zelkor::statistics::uitest

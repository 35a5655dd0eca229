// The chosen match in the real main window: a row made current fills the
// Statistics tab and the sample-size captions, a window change recomputes,
// the no-window warning ticks "Home team ELO" again, a refresh of the list
// puts the figures back to their rest pattern, and header sorts clicked
// with the mouse choose the first row's game.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/upcominglist.h"
#include "platform/text.h"
#include "support/paintcounter.h"
#include "support/pictures.h"
#include "support/programwindow.h"
#include "upcoming/panels/chosenmatch.h"
#include "upcoming/ui/panels/selectedpanel.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::uitest {
namespace {

using upcoming::ui::UpcomingPage;

class ChosenMatchPanel : public ::testing::Test {
 protected:
  ChosenMatchPanel() : program("zk-upchosen", QSize(1366, 768)), window(program.window), prompter(program.prompter) {
    window->navigation().navigation().cmdPreview();
    QApplication::processEvents();
  }
  UpcomingPage& page() { return *static_cast<UpcomingPage*>(window->pgfMain()->page(app::PageFrame::Upcoming)); }
  upcoming::ui::SelectedPanel& panel() { return *page().selectedPanel(); }
  Table& list() { return window->context().tables().at(slot::meciuriupcoming); }
  Table& matches() { return window->context().tables().at(zelkor::slot::meciuri); }

  // A shown row whose match has both ratings.
  int ratedRow() {
    const UpcomingFields f(list());
    for (int rec : list().rows())
      if (list().num(f.elohomeo, rec) > 0 && list().num(f.eloawayo, rec) > 0) return rec;
    return 0;
  }
  ChosenMatchLabels expected(int rec) {
    const UpcomingFields f(list());
    const ChosenMatch m{list().str(f.codmeci, rec), list().date(f.datameci, rec), list().num(f.elohomeo, rec),
                        list().num(f.eloawayo, rec), list().num(f.formah, rec), list().num(f.formaa, rec)};
    SimilarSample sample;
    return labelsOf(m, sample.figures(matches(), m, panel().windows()));
  }
  void expectShown(const ChosenMatchLabels& l) {
    EXPECT_EQ(panel().elo()->text().toStdString(), l.elo);
    EXPECT_EQ(panel().form()->text().toStdString(), l.form);
    EXPECT_EQ(panel().totalGames()->text().toStdString(), l.totalGames);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(panel().market(k)->text().toStdString(), l.markets[size_t(k)].text) << k;
      EXPECT_EQ(panel().market(k)->font().bold(), l.markets[size_t(k)].bold) << k;
    }
  }

  zelkor::testing::ProgramWindow program;
  std::unique_ptr<app::MainWindow>& window;
  zelkor::testing::ScriptedPrompter& prompter;
};

TEST_F(ChosenMatchPanel, ARowFillsTheTabAndAWindowChangeRecomputes) {
  const int rec = ratedRow();
  ASSERT_GT(rec, 0);
  page().grid()->setCurrentRecord(rec);
  QApplication::processEvents();
  const UpcomingFields f(list());
  EXPECT_EQ(page().homeGames()->text().toStdString(), sampleSizeCaption('H', list().num(f.homeGames[0], rec)));
  EXPECT_EQ(window->context().state().goals.vpgoalsliga, list().str(f.codmeci, rec).substr(0, 4));
  const ChosenMatchLabels narrow = expected(rec);
  expectShown(narrow);

  panel().onlyLeague()->click();
  panel().eloBand()->setValue(100);
  QApplication::processEvents();
  const ChosenMatchLabels wide = expected(rec);
  expectShown(wide);
  EXPECT_NE(wide.totalGames, narrow.totalGames);
  zelkor::testing::keepPicture(window->grab(), "upcoming-chosen-1366.png");
  window->resize(1920, 1080);
  QApplication::processEvents();
  zelkor::testing::keepPicture(window->grab(), "upcoming-chosen-1920.png");
  EXPECT_TRUE(prompter.prompts.empty());
}

// Another row whose figures take as many characters (a fixed-pitch font)
// repaints the figures and leaves the tab's scroll area and bars alone:
// each click on the list would repaint the whole tab.
TEST_F(ChosenMatchPanel, FiguresOfTheSameSizeRepaintOnlyTheirLabels) {
  auto sameSize = [](const ChosenMatchLabels& a, const ChosenMatchLabels& b) {
    bool same = a.elo.size() == b.elo.size() && a.form.size() == b.form.size() &&
                a.totalGames.size() == b.totalGames.size();
    for (size_t k = 0; k < 5; ++k)
      same = same && a.markets[k].text.size() == b.markets[k].text.size() && a.markets[k].bold == b.markets[k].bold;
    return same && a.elo != b.elo;
  };
  const UpcomingFields f(list());
  std::vector<int> rated;
  for (int rec : list().rows())
    if (list().num(f.elohomeo, rec) > 0 && list().num(f.eloawayo, rec) > 0) rated.push_back(rec);
  ASSERT_GE(rated.size(), 2u);
  int first = rated[0], second = 0;
  for (size_t k = 1; k < rated.size() && !second; ++k)
    if (sameSize(expected(first), expected(rated[k]))) second = rated[k];
  ASSERT_GT(second, 0);
  // A layout request climbs one widget per pass of the event loop.
  auto settle = [] {
    for (int pass = 0; pass < 6; ++pass) QApplication::processEvents();
  };
  page().grid()->setCurrentRecord(first);
  settle();
  QWidget* area = panel().parentWidget();
  while (area && !qobject_cast<QScrollArea*>(area)) area = area->parentWidget();
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(area->isVisible());
  auto* scroll = static_cast<QScrollArea*>(area);
  zelkor::testing::PaintCounter elo(panel().elo()), frame(scroll), across(scroll->horizontalScrollBar()),
      down(scroll->verticalScrollBar());
  page().grid()->setCurrentRecord(second);
  settle();
  expectShown(expected(second));
  EXPECT_GE(elo.count, 1);
  EXPECT_EQ(frame.count, 0);
  EXPECT_EQ(across.count, 0);
  EXPECT_EQ(down.count, 0);

  // After the window changed size, the same again.
  window->resize(window->width() - 60, window->height() - 40);
  settle();
  zelkor::testing::PaintCounter elo2(panel().elo()), frame2(scroll), across2(scroll->horizontalScrollBar()),
      down2(scroll->verticalScrollBar());
  page().grid()->setCurrentRecord(first);
  settle();
  expectShown(expected(first));
  if (!panel().elo()->visibleRegion().isEmpty()) {
    EXPECT_GE(elo2.count, 1);
  }
  EXPECT_EQ(frame2.count, 0);
  EXPECT_EQ(across2.count, 0);
  EXPECT_EQ(down2.count, 0);
}

TEST_F(ChosenMatchPanel, NoWindowWarnsAndTicksHomeEloAgainARefreshClears) {
  const int rec = ratedRow();
  ASSERT_GT(rec, 0);
  page().grid()->setCurrentRecord(rec);
  QApplication::processEvents();
  const std::string shown = panel().totalGames()->text().toStdString();
  panel().awayElo()->click();
  panel().homeForm()->click();
  panel().awayForm()->click();
  prompter.clear();
  panel().homeElo()->click();
  EXPECT_EQ(prompter.toldLines(), std::vector<std::string>{"Info: Please select at least one button!"});
  EXPECT_TRUE(panel().homeElo()->isChecked());
  EXPECT_FALSE(panel().awayElo()->isChecked());

  page().run(0);
  expectShown(restLabels());
}

// Rows and headers clicked with the mouse, as a user plays them: after
// every step the highlighted row is the current one and every panel shows
// its game. A sort makes the first row of the new order the chosen match
// (also when the first row was chosen before, now another game); a header
// that sorts nothing leaves the chosen match as it stands, computing
// nothing again.
TEST_F(ChosenMatchPanel, AfterEachHeaderSortEveryPanelShowsTheHighlightedGame) {
  zelkor::ui::GridView* g = page().grid();
  ASSERT_GT(g->model()->rowCount(), 5);
  QHeaderView* main = g->horizontalHeader();
  QHeaderView* frozen = g->frozenView()->horizontalHeader();
  // Scrolled sideways until the column's header stands whole beside the
  // frozen part, then clicked there; a frozen column's on the overlay.
  auto clickHeader = [&](int number) {
    const int logical = number - 1;
    QHeaderView* h = main->visualIndex(logical) < g->frozenShown() ? frozen : main;
    QScrollBar* across = g->horizontalScrollBar();
    for (int v = across->minimum(); h == main && v <= across->maximum(); ++v) {
      across->setValue(v);
      const int left = main->sectionViewportPosition(logical);
      if (left >= g->frozenView()->width() && left + main->sectionSize(logical) <= main->viewport()->width()) break;
    }
    const int x = h->sectionViewportPosition(logical) + h->sectionSize(logical) / 2;
    ASSERT_TRUE(h->viewport()->rect().contains(x, h->height() / 2)) << number;
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
  };
  auto clickRow = [&](int row) {
    const QPoint at(g->frozenView()->width() + 12, g->rowViewportPosition(row) + g->rowHeight(row) / 2);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
  };
  int chosen = 0;
  QObject::connect(g, &zelkor::ui::GridView::currentRecordChanged, g, [&](int) { ++chosen; });
  const UpcomingFields f(list());
  auto trimmed = [&](Field field, int rec) { return std::string(text::trim(list().str(field, rec))); };
  std::set<std::string> firstGames;
  struct Step {
    const char* what;
    std::function<void()> act;
    int row;  // highlighted after it
    int choices;
  };
  const std::vector<Step> steps = {
      {"the first row chosen", [&] { clickRow(0); }, 0, 1},
      {"by the home price", [&] { clickHeader(9); }, 0, 1},
      {"the other way", [&] { clickHeader(9); }, 0, 1},
      {"another row chosen", [&] { clickRow(4); }, 4, 1},
      {"by date and kick-off", [&] { clickHeader(3); }, 0, 1},
      {"a row chosen again", [&] { clickRow(2); }, 2, 1},
      {"a header that sorts nothing", [&] { clickHeader(5); }, 2, 0},
      {"by the draw price", [&] { clickHeader(10); }, 0, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    chosen = 0;
    step.act();
    QApplication::processEvents();
    EXPECT_EQ(chosen, step.choices);
    const QModelIndexList lit = g->selectionModel()->selectedRows();
    ASSERT_EQ(lit.size(), 1);
    ASSERT_EQ(lit.front().row(), step.row);
    const int rec = g->tableModel().recordAt(step.row);
    ASSERT_EQ(g->currentRecord(), rec);
    expectShown(expected(rec));
    EXPECT_EQ(page().homeGames()->text().toStdString(), sampleSizeCaption('H', list().num(f.homeGames[0], rec)));
    EXPECT_EQ(page().awayGames()->text().toStdString(), sampleSizeCaption('A', list().num(f.awayGames[0], rec)));
    const auto& goals = window->context().state().goals;
    EXPECT_EQ(goals.vpgoalsteam1txt, trimmed(f.txtechipa1, rec));
    EXPECT_EQ(goals.vpgoalsteam2txt, trimmed(f.txtechipa2, rec));
    if (step.row == 0) firstGames.insert(trimmed(f.codmeci, rec));
  }
  EXPECT_GE(firstGames.size(), 3u) << "the sorts put other games first";
  EXPECT_TRUE(prompter.prompts.empty());
}

}  // namespace
}  // namespace zelkor::upcoming::uitest

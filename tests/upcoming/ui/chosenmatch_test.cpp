// The chosen match in the real main window: a row made current fills the
// Statistics tab and the sample-size captions, a window change recomputes,
// the no-window warning ticks "Home team ELO" again, and a refresh of the
// list puts the figures back to their rest pattern.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/upcominglist.h"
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

}  // namespace
}  // namespace zelkor::upcoming::uitest

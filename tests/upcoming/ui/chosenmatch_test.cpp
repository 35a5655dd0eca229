// The chosen match in the real main window: a row made current fills the
// Statistics tab and the sample-size captions, a window change recomputes,
// the no-window warning ticks "Home team ELO" again, and a refresh of the
// list puts the figures back to their rest pattern.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <memory>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/upcominglist.h"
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

// The upsets and pattern-filters pages in the real main window over the
// small generated folder: reached through the More popup, computing with
// the controls as they stand, their lists, colours and captions, and how
// they look at both screen sizes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

#include "app/layouts.h"
#include "app/morebuttons.h"
#include "app/ui/application.h"
#include "app/ui/mainwindow.h"
#include "app/ui/morepopup.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/coretables.h"
#include "data/gamelists.h"
#include "data/programstate.h"
#include "demodata/demodata.h"
#include "support/demotemplate.h"
#include "support/fakes.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "ui/gridview.h"
#include "upsets/ui/patternfilterspage.h"
#include "upsets/ui/upsetspage.h"
#include "upsets/upsetsdefault.h"

namespace zelkor::upsets::ui {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_upsets_ui"));

class InWindow : public zelkor::testing::ProgramWindow {
 public:
  explicit InWindow(QSize size = {1366, 768}) : ProgramWindow("zk-pagesui", size) {}
  app::MainWindow& window() { return *ProgramWindow::window; }
  Context& ctx() { return window().context(); }
  void more(const char* name) {
    emit window().navigation().popup()->clicked(name);
    QApplication::processEvents();
  }
  UpsetsPage& upsets() { return *static_cast<UpsetsPage*>(window().pgfMain()->page(app::PageFrame::Upsets)); }
  PatternFiltersPage& filters() {
    return *static_cast<PatternFiltersPage*>(window().pgfMain()->page(app::PageFrame::Filters));
  }
  template <class W> W* find(QWidget* root, const char* name) {
    W* w = root->findChild<W*>(name);
    if (!w) throw std::runtime_error(std::string("no control ") + name);
    return w;
  }
  void click(QWidget* root, const char* name) {
    find<QPushButton>(root, name)->click();
    QApplication::processEvents();
  }
};

int rows(const zelkor::ui::GridView* g) { return g->model()->rowCount(); }
QColor background(const zelkor::ui::GridView* g, int row, int column) {
  const QVariant v = g->model()->index(row, column).data(Qt::BackgroundRole);
  return v.isValid() ? v.value<QColor>() : QColor(Qt::white);
}

// The colour painted near the left edge of a cell, as the user sees it
// (the frozen part included: the whole grid is grabbed).
QColor painted(zelkor::ui::GridView* g, int row, int column) {
  QApplication::processEvents();
  const QRect cell = g->visualRect(g->model()->index(row, column));
  const QPoint at = g->viewport()->mapTo(g, QPoint(cell.left() + 1, cell.center().y()));
  return g->grab().toImage().pixelColor(at);
}

TEST(UpsetsPage, TheMorePopupComputesWithTheControlsAsTheyStand) {
  InWindow w;
  UpsetsPage& p = w.upsets();
  w.more("cmdupsets");
  EXPECT_EQ(w.window().pgfMain()->activePage(), int(app::PageFrame::Upsets));
  EXPECT_EQ(w.ctx().state().pages.vpbutonactiv, "Upsets");
  EXPECT_TRUE(w.ctx().state().pages.vpupsets);
  // The first visit runs with the initial values, not the saved default.
  EXPECT_EQ(p.options(), UpsetsOptions{});
  const int first = rows(p.grid());
  EXPECT_GT(first, 0);
  EXPECT_EQ(first, w.ctx().tables().at(slot::upsetsgrid).count());

  // A changed control does nothing until the next click.
  w.find<QCheckBox>(&p, "chkodds")->setChecked(false);
  EXPECT_EQ(rows(p.grid()), first);
  const std::string games = w.find<QLabel>(&p, "lbltotal")->text().toStdString();
  const int possible = p.lastRun().possible;
  w.more("cmdupsets");
  EXPECT_GT(p.lastRun().possible, possible);  // without the odds window, every priced match
  EXPECT_EQ(w.find<QLabel>(&p, "lbltotal")->text().toStdString(), games);  // the same matches

  // The first nine columns by flag, the others as the grid has them.
  const Table& list = w.ctx().tables().at(slot::upsetsgrid);
  const Field flag = list.field("flag");
  const QColor expected[] = {QColor(255, 255, 255), QColor(255, 130, 130), QColor(182, 250, 131),
                             QColor(255, 255, 80)};
  bool seen[4] = {};
  for (int r = 0; r < rows(p.grid()); ++r) {
    const int f = int(list.num(flag, p.grid()->tableModel().recordAt(r)));
    seen[f] = true;
    ASSERT_EQ(background(p.grid(), r, 0), expected[f]) << r;
    ASSERT_EQ(background(p.grid(), r, 8), expected[f]) << r;
  }
  EXPECT_TRUE(seen[1] && seen[3]);
  EXPECT_EQ(w.find<QLabel>(&p, "lblupsets")->text().toStdString(), p.lastRun().captions.upsets);
  EXPECT_EQ(w.find<QLabel>(&p, "lblroiunder")->text().toStdString(), p.lastRun().captions.markets[4].roi);

  // The current row is painted in its flag's colour, not in a highlight.
  auto currentRowPainted = [&](int row) {
    p.grid()->setCurrentRecord(p.grid()->tableModel().recordAt(row));
    ASSERT_EQ(p.grid()->currentIndex().row(), row);
    const int f = int(list.num(flag, p.grid()->tableModel().recordAt(row)));
    EXPECT_EQ(painted(p.grid(), row, 8), expected[f]) << "row " << row << ", flag " << f;
    EXPECT_EQ(painted(p.grid(), row, 0), expected[f]) << "row " << row << ", flag " << f;
  };
  // A row of each colour but white, made current.
  for (int want : {1, 2, 3})
    for (int r = 0; r < rows(p.grid()); ++r)
      if (int(list.num(flag, p.grid()->tableModel().recordAt(r))) == want) {
        currentRowPainted(r);
        break;
      }

  // Sorting keeps flags 1 then 3.
  w.click(&p, "cmdsort");
  EXPECT_EQ(rows(p.grid()), p.lastRun().possible);
  EXPECT_EQ(background(p.grid(), 0, 0), expected[1]);
  currentRowPainted(0);
}

TEST(UpsetsPage, KindAndDefaults) {
  InWindow w;
  UpsetsPage& p = w.upsets();
  w.more("cmdupsets");
  auto* kind = w.find<QComboBox>(&p, "cmbupset");
  kind->setCurrentIndex(1);
  emit kind->activated(1);
  EXPECT_EQ(p.options().odds, (ValueWindow{true, 4.00, 10.00}));
  EXPECT_EQ(w.find<QCheckBox>(&p, "chkodds")->text(), "  the odds for underdog between");
  kind->setCurrentIndex(3);
  emit kind->activated(3);
  EXPECT_EQ(p.options().odds, (ValueWindow{true, 1.00, 1.50}));

  // Save, change, load: every control back and one run.
  w.find<QDoubleSpinBox>(&p, "spnodds2")->setValue(9.95);
  w.find<QCheckBox>(&p, "chkshow")->setChecked(true);
  const UpsetsOptions saved = p.options();
  w.prompter.clear();
  w.click(&p, "cmdsavedefault");
  EXPECT_EQ(w.prompter.take(), (std::vector<std::string>{
                                   "Save default values: Are you sure you want to save as default values?",
                                   "Default values: Default values saved."}));
  EXPECT_EQ(w.ctx().settings().settingsread(kUpsetsDefaultKey).value, encodeUpsetsDefault(saved));
  p.setOptions(UpsetsOptions{});
  int runs = 0;
  QObject::connect(&p, &zelkor::ui::Page::computed, [&] { ++runs; });
  w.click(&p, "cmdloaddefault");
  EXPECT_EQ(w.prompter.take(),
            std::vector<std::string>{"Load default values: Are you sure you want to load the default values?"});
  EXPECT_EQ(p.options(), saved);
  EXPECT_EQ(runs, 1);
  // Confirmations off: both act at once, the save still tells.
  w.ctx().state().options.vphelpconfirm = 1;
  w.click(&p, "cmdsavedefault");
  EXPECT_EQ(w.prompter.take(), std::vector<std::string>{"Default values: Default values saved."});
  w.click(&p, "cmdloaddefault");
  EXPECT_TRUE(w.prompter.take().empty());
  EXPECT_EQ(runs, 2);
}

TEST(PatternFiltersPage, ListsChoicesAndRuns) {
  InWindow w;
  PatternFiltersPage& p = w.filters();
  w.more("cmdfilters");
  EXPECT_EQ(w.window().pgfMain()->activePage(), int(app::PageFrame::Filters));
  EXPECT_EQ(w.ctx().state().pages.vpbutonactiv, "Filters");
  EXPECT_EQ(rows(p.grid()), 0);  // showing runs nothing
  // The highlighted filter shows its author and description at once, as
  // choosing it again shows them.
  const QString author = w.find<QLabel>(&p, "lblautor")->text();
  const QString description = w.find<QLabel>(&p, "edtdescriere")->text();
  EXPECT_NE(author.trimmed(), "Author:");
  EXPECT_FALSE(description.trimmed().isEmpty());
  {
    auto* list = w.find<QListWidget>(&p, "cmbupset");
    ASSERT_EQ(list->currentRow(), 0);
    list->setCurrentRow(1);
    list->setCurrentRow(0);
    EXPECT_EQ(w.find<QLabel>(&p, "lblautor")->text(), author);
    EXPECT_EQ(w.find<QLabel>(&p, "edtdescriere")->text(), description);
  }
  auto* lblgamesfound = w.find<QLabel>(&p, "lblgamesfound");
  EXPECT_EQ(lblgamesfound->text(), "Total no of games found:");

  auto* authors = w.find<QComboBox>(&p, "cmbauthors");
  auto* filters = w.find<QListWidget>(&p, "cmbupset");
  auto* leagues = w.find<QComboBox>(&p, "cmb01leagues");
  auto* seasons = w.find<QComboBox>(&p, "cmb02season");
  // Every author, compared whole (one name begins another's).
  ASSERT_EQ(authors->count(), 4);
  EXPECT_EQ(authors->itemText(0), "All authors");
  EXPECT_EQ(filters->count(), 11);
  EXPECT_FALSE(leagues->isEnabled());
  EXPECT_FALSE(seasons->isEnabled());
  EXPECT_EQ(leagues->itemText(0), "All leagues");
  EXPECT_EQ(leagues->count(), w.ctx().tables().at(slot::campionate).count() + 1);

  for (int a = 1; a < authors->count(); ++a) {
    authors->setCurrentIndex(a);
    emit authors->activated(a);
    const std::string author = authors->itemText(a).toStdString();
    for (int i = 0; i < filters->count(); ++i) {
      filters->setCurrentRow(i);
      EXPECT_EQ(w.find<QLabel>(&p, "lblautor")->text().toStdString(), " Author: " + author);
    }
  }

  // Filter 1, a run, then 5 and 11: the list empties, the label stays.
  authors->setCurrentIndex(0);
  emit authors->activated(0);
  filters->setCurrentRow(1);
  filters->setCurrentRow(0);
  w.click(&p, "cmdapply");
  EXPECT_GT(rows(p.grid()), 0);
  const QString count = lblgamesfound->text();
  EXPECT_TRUE(count.startsWith("Total no of played games found: "));
  EXPECT_TRUE(leagues->isEnabled());
  EXPECT_TRUE(seasons->isEnabled());
  leagues->setCurrentIndex(5);
  filters->setCurrentRow(4);
  filters->setCurrentRow(10);
  EXPECT_EQ(rows(p.grid()), 0);
  EXPECT_EQ(lblgamesfound->text(), count);
  EXPECT_EQ(leagues->currentIndex(), 1);
  EXPECT_TRUE(leagues->isEnabled());
  EXPECT_EQ(seasons->currentText(), "Current season");
  EXPECT_FALSE(seasons->isEnabled());
  EXPECT_TRUE(w.find<QWidget>(&p, "cnt11")->isVisible());
  EXPECT_FALSE(w.find<QLabel>(&p, "edtdescriere")->text().isEmpty());
  w.click(&p, "cmdapply");
  // Reset: all authors, the first filter, an empty list, the label kept.
  const QString after = lblgamesfound->text();
  w.click(&p, "cmdreset");
  EXPECT_EQ(authors->currentIndex(), 0);
  EXPECT_EQ(filters->currentRow(), 0);
  EXPECT_EQ(rows(p.grid()), 0);
  EXPECT_EQ(lblgamesfound->text(), after);
  EXPECT_FALSE(w.find<QWidget>(&p, "cnt11")->isVisible());
}

// Both pages at both sizes, saved for a look (ZK_SCREENSHOTS names the folder).
TEST(PatternFiltersPage, BothPagesFitTheScreen) {
  for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    InWindow w(size);
    w.more("cmdupsets");
    w.more("cmdfilters");
    PatternFiltersPage& p = w.filters();
    w.find<QListWidget>(&p, "cmbupset")->setCurrentRow(10);
    w.click(&p, "cmdapply");
    for (QWidget* page : {static_cast<QWidget*>(&w.upsets()), static_cast<QWidget*>(&p)}) {
      w.window().pgfMain()->setActivePage(page == &p ? app::PageFrame::Filters : app::PageFrame::Upsets);
      QApplication::processEvents();
      for (QWidget* c : page->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->objectName().isEmpty() || c->objectName().startsWith("qt_")) continue;
        const QRect r(c->mapTo(&w.window(), QPoint(0, 0)), c->size());
        EXPECT_TRUE(w.window().rect().contains(r)) << c->objectName().toStdString() << " at " << size.width();
        if (qobject_cast<QPushButton*>(c) || qobject_cast<QCheckBox*>(c)) {
          EXPECT_GE(c->width(), c->minimumSizeHint().width()) << c->objectName().toStdString();
        }
      }
      if (const char* dir = std::getenv("ZK_SCREENSHOTS"))
        w.window().grab().save(QString("%1/%2-%3.png").arg(dir, page->objectName()).arg(size.width()));
    }
  }
}

}  // namespace
}  // namespace zelkor::upsets::ui

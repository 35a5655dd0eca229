// The saved configurations on the real main window over the small
// generated folder: a configuration set on both sides, saved, exported,
// the page reset, imported into another slot and loaded and run there,
// gives the same controls and the same computed list as the first.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/upcominglist.h"
#include "platform/text.h"
#include "support/pictures.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "ui/spinbox.h"
#include "upcoming/configurations/configurationload.h"
#include "upcoming/configurations/configurationslots.h"
#include "upcoming/ui/builders/valuebuilders.h"
#include "upcoming/ui/configurationbar.h"
#include "upcoming/ui/filters/sidepanels.h"
#include "upcoming/ui/highlight/highlightframe.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_upcoming_ui"));

using upcoming::ui::ConfigurationBar;
using upcoming::ui::HighlightFrame;
using upcoming::ui::UpcomingPage;

class ConfigurationsDrive : public ::testing::Test {
 protected:
  ConfigurationsDrive() : program("zk-conf", QSize(1366, 768)) {
    state().upcoming.vpupcomingstart = 0;
    program.window->navigation().navigation().cmdPreview();
    QApplication::processEvents();
    program.prompter.answer = true;
  }
  UpcomingPage& page() {
    return *static_cast<UpcomingPage*>(program.window->pgfMain()->page(app::PageFrame::Upcoming));
  }
  ConfigurationBar& bar() { return *page().configurations(); }
  ProgramState& state() { return program.window->context().state(); }
  Table& list() { return program.window->context().tables().at(slot::meciuriupcoming); }
  Builder& model() { return page().builders()->model(); }
  void click(const char* name) {
    QPushButton* b = bar().button(name);
    ASSERT_TRUE(b) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    b->click();
    QApplication::processEvents();
  }
  // The home value columns 1 and 2 and the away value column 1 of every
  // game, by game code.
  std::map<std::string, std::array<double, 3>> values() {
    const Field code = list().field("codmeci"), h1 = list().field("home_val"), h2 = list().field("home_val_2"),
                a1 = list().field("away_val");
    std::map<std::string, std::array<double, 3>> out;
    for (int r : list().rows()) out[std::string(list().raw(code, r))] = {list().num(h1, r), list().num(h2, r), list().num(a1, r)};
    return out;
  }
  // Both sides, "H <> A", a highlight, the Filters tab's choice and the
  // custom columns, set through the page's own handlers.
  void setUp() {
    Builder& m = model();
    m.toggleChanged(2);
    m.switchChanged(true, true);
    m.optionClicked(true, 7);
    m.slotChanged(true, 2);
    m.plusMinusClicked(true);
    m.optionClicked(true, 3);
    m.switchChanged(false, true);
    m.optionClicked(false, 9);
    m.scopeChanged(false, 3);
    m.odds1x2Chosen(false, 2);
    m.oddsValue(false, 3, 0.35);
    page().builders()->finish();
    page().highlightFrame()->setCriterion(true, 1, {1, 3, 10, 40});
    {
      QSignalBlocker b(page().highlightFrame()->allNone());
      page().highlightFrame()->allNone()->setCurrentIndex(2);
    }
    page().setCustomColumns(true);
    state().upcomingColumns.vpcustomcrth = "H1 - A1";
  }
  PageConfiguration shown() {
    PageConfiguration c = gatherConfiguration(state(), model(), page().controls(), {}, "");
    return c;
  }

  zelkor::testing::ProgramWindow program;
};

TEST_F(ConfigurationsDrive, SaveExportResetImportAndLoadAndRun) {
  // The slot controls stay off at slot 0, where the name box searches.
  EXPECT_FALSE(bar().button("cmdsave")->isEnabled());
  EXPECT_EQ(bar().nameBox()->text(), "Search for a team");

  setUp();
  const PageConfiguration first = shown();
  // What a direct run of the first configuration computes: every column
  // number switched on, both selectors on it.
  for (int k = 1; k <= 5; ++k) {
    if (!model().side(true).columns.exists(k) && !model().side(false).columns.exists(k)) continue;
    model().slotChanged(true, k);
    model().slotChanged(false, k);
    model().dropRun();
    page().builders()->sync();
    page().run(0);
  }
  const auto direct = values();
  bar().setSlot(5);
  EXPECT_EQ(bar().nameBox()->text(), "Default");
  bar().nameBox()->setText("Both sides");
  click("cmdsave");
  EXPECT_EQ(program.prompter.toldLines().back(), "Default values: The current values were saved!");
  EXPECT_EQ(slotName(program.window->context().settings(), 5), "Both sides");

  const Path file = program.folder.work() / "slot5.csv";
  program.prompter.saves = {file.string()};
  click("cmdexp");
  EXPECT_EQ(program.prompter.toldLines().back(), "Export: Export done!");

  click("cmdresetupcoming");
  EXPECT_EQ(bar().slot(), 0);
  EXPECT_EQ(state().upcomingColumns.vpcolumnsh, "00000");
  EXPECT_EQ(state().upcomingColumns.vpcolumnsa, "00000");
  EXPECT_EQ(model().toggle(), 1);

  bar().setSlot(6);
  program.prompter.opens = {file.string()};
  click("cmdimp");
  EXPECT_EQ(program.prompter.toldLines().back(), "All OK!: The file was imported!");
  EXPECT_EQ(bar().nameBox()->text(), "Both sides");
  // Yes to the load, No to the private export that REFRESH! offers.
  program.prompter.answers = {true, false};
  click("cmdexecute");
  // Equal rows, but the Range tab as shown (positions 3-18 of rows 1 and
  // 2), which the column computed last decides; a load reads column 1.
  auto a = encodeConfiguration(shown()).rows, b = encodeConfiguration(first).rows;
  for (size_t r = 0; r < 9; ++r) {
    if (r < 2) a[r].replace(2, 16, 16, ' '), b[r].replace(2, 16, 16, ' ');
    EXPECT_EQ(a[r], b[r]) << r;
  }
  EXPECT_EQ(values(), direct);
  EXPECT_EQ(state().upcomingColumns.vpcmdexecute, 0);

  zelkor::testing::keepPicture(program.window->grab(), "upcoming-configurations-1366x768.png");
  program.window->resize(1920, 1080);
  QApplication::processEvents();
  zelkor::testing::keepPicture(program.window->grab(), "upcoming-configurations-1920x1080.png");
}

TEST_F(ConfigurationsDrive, AnEmptySlotOrADamagedOneChangesNothing) {
  setUp();
  const PageConfiguration before = shown();
  bar().setSlot(9);
  click("cmdload");
  EXPECT_EQ(program.prompter.toldLines().back(), "Info: Nothing found here!");
  PageConfiguration c = resetConfiguration();
  auto rows = encodeConfiguration(c).rows;
  rows[0][24] = '#';
  writeSlot(program.window->context().settings(), 9, rows);
  click("cmdload");
  EXPECT_NE(program.prompter.toldLines().back().find("This configuration is damaged and can not be loaded."),
            std::string::npos);
  EXPECT_TRUE(shown() == before);

  // "Default" is refused; a 26th character is cut.
  bar().nameBox()->setText("Default");
  click("cmdsave");
  EXPECT_EQ(program.prompter.toldLines().back(), "Wrong name: The name can not be Default!");
  bar().nameBox()->setText(QString(25, 'n'));
  bar().nameBox()->end(false);
  QTest::keyClicks(bar().nameBox(), "m");
  EXPECT_EQ(bar().nameBox()->text(), QString(25, 'n'));
  EXPECT_EQ(program.prompter.toldLines().back(), "Maximum 25 char.!: Maximum 25 characters allowed!");
}

TEST_F(ConfigurationsDrive, TheNameBoxSearchesATeamAtSlotZero) {
  page().run(0);
  QApplication::processEvents();
  ASSERT_GT(list().count(), 0);
  const Field home = list().field("txtechipa1");
  const std::string team(text::trim(list().raw(home, list().rows().front())));
  QFocusEvent focus(QEvent::FocusIn);
  QApplication::sendEvent(bar().nameBox(), &focus);
  EXPECT_EQ(bar().nameBox()->text(), "");
  QTest::keyClicks(bar().nameBox(), QString::fromStdString(text::lower(team) + " home"));
  for (int r : page().filter().view().rows)
    EXPECT_NE(text::lower(list().raw(home, r)).find(text::lower(team)), std::string::npos);
  EXPECT_FALSE(page().filter().view().rows.empty());
  QTest::keyClick(bar().nameBox(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(bar().nameBox(), Qt::Key_Backspace);
  EXPECT_EQ(page().filter().view().size(), list().count());
}

// Steps 4 and 5 of a load: what the list computed and the last-N filters
// go, whatever the page showed; the league selector follows the slot.
TEST_F(ConfigurationsDrive, ALoadClearsWhatTheListComputedAndShowsTheFiltersOff) {
  page().run(0);
  ASSERT_GT(list().count(), 0);
  QPushButton* marketCopy = page().findChild<QWidget*>("cntmarket")->findChild<QPushButton*>("cmdapplyaway");
  ASSERT_TRUE(marketCopy);
  marketCopy->click();
  EXPECT_EQ(marketCopy->text(), "Remove filter");
  EXPECT_EQ(page().advancedPanel()->row(false).apply->text(), "Remove filter");
  const UpcomingFields f(list());
  for (int r : list().rows()) {
    list().setFlag(f.selectat[0], r, true);
    list().setFlag(f.selectat[9], r, true);
    list().setNum(f.jucatori1, r, 1);
    list().setNum(f.jucatori2, r, 1);
  }
  page().formOrElo(2);
  ASSERT_GE(page().scopePanel()->scope()->count(), 2);
  PageConfiguration c = resetConfiguration();
  c.name = "Second scope";
  c.leagueSelector = 2;
  writeSlot(program.window->context().settings(), 3, encodeConfiguration(c).rows);
  bar().setSlot(3);
  click("cmdload");

  for (int r : list().rows()) {
    for (Field s : f.selectat) EXPECT_FALSE(list().flag(s, r));
    EXPECT_EQ(list().num(f.jucatori1, r) + list().num(f.jucatori2, r), 0);
    // "ELO" stays chosen: the pair is the ratings before the match.
    EXPECT_EQ(list().num(f.formaeloh, r), list().num(list().field("elohomeo"), r));
  }
  const auto& columns = page().grid()->tableModel().columns();
  EXPECT_EQ(columns[14].caption, "EL");
  EXPECT_EQ(columns[6].headerBackground, QColor(255, 205, 155));
  EXPECT_EQ(columns[7].headerBackground, QColor(155, 222, 255));
  for (QPushButton* b : {marketCopy, page().advancedPanel()->row(true).apply, page().advancedPanel()->row(false).apply})
    EXPECT_EQ(b->text(), "Apply filter");
  EXPECT_EQ(page().advancedPanel()->showList()->currentIndex(), 0);
  const auto& up = state().upcoming;
  EXPECT_EQ(up.vpfiltruupcoming[26], 1);
  EXPECT_EQ(up.vpupcomingfilteraway, 0);
  EXPECT_EQ(page().scopePanel()->scope()->currentIndex(), 1);
  EXPECT_EQ(up.vpfiltruupcoming[24], 2);
  EXPECT_EQ(page().controls().leagueSelector, 2);

  // The reset goes back to "Form".
  click("cmdresetupcoming");
  EXPECT_EQ(page().findChild<QComboBox*>("cmbeloform")->currentIndex(), 0);
  EXPECT_EQ(page().grid()->tableModel().columns()[14].caption, "Fo");
}

// L&R with every engine run counted, with the two column selectors it ran with.
class LoadAndRun : public ConfigurationsDrive {
 protected:
  LoadAndRun() {
    state().options.vphelpconfirm = 1;  // REFRESH! then offers no private export
    page().afterRun.push_back([this](const RunOutcome&) {
      runs.emplace_back(model().side(true).current(), model().side(false).current());
    });
  }
  // Slot n: the reset state with these columns and the Filters tab's entry.
  void store(int n, const std::string& home, const std::string& away, int entry = 1) {
    PageConfiguration c = resetConfiguration();
    c.name = "Run " + std::to_string(n);
    c.home.columns = home;
    c.away.columns = away;
    c.home.filterAll = c.away.filterAll = entry;
    c.home.highlight[0] = c.away.highlight[0] = {1, 1, 1, 1};  // column 1 "more than" the first limit
    c.home.filterTicks[0] = 1;
    writeSlot(program.window->context().settings(), n, encodeConfiguration(c).rows);
  }
  void loadAndRun(int n, bool yes = true) {
    bar().setSlot(n);
    runs.clear();
    program.prompter.answers = {yes};
    click("cmdexecute");
  }
  std::vector<std::pair<int, int>> runs;
};

TEST_F(LoadAndRun, EachColumnNumberEitherSideHasRunsOnceWithBothSelectorsOnIt) {
  bar().setSlot(0);
  EXPECT_FALSE(bar().button("cmdexecute")->isEnabled());
  struct Case {
    const char *name, *home, *away;
    std::vector<std::pair<int, int>> runs;
  };
  const Case cases[] = {
      {"home 2, away 4", "01000", "00010", {{2, 2}, {4, 4}}},
      {"none", "00000", "00000", {}},
      {"both on 1 and 3", "10100", "00100", {{1, 1}, {3, 3}}},
  };
  int n = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store(++n, c.home, c.away);
    loadAndRun(n);
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(state().upcomingColumns.vpcolumnsh, c.home);
    EXPECT_TRUE(page().keepTable()->isChecked());
    EXPECT_EQ(state().upcomingColumns.vpcmdexecute, 0);
  }
}

TEST_F(LoadAndRun, NoOrAnEmptySlotStillComputesThePageAsItIs) {
  Builder& m = model();
  m.switchChanged(true, true);
  page().builders()->finish();
  ASSERT_EQ(state().upcomingColumns.vpcolumnsh, "10000");
  store(7, "00010", "00010");
  loadAndRun(7, false);
  EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_EQ(state().upcomingColumns.vpcolumnsh, "10000");
  loadAndRun(8);
  EXPECT_EQ(program.prompter.toldLines().back(), "Info: Nothing found here!");
  EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_F(LoadAndRun, TheFiltersTabsEntryFiltersTheComputedListAndSelectKeepsTheTicks) {
  // "Select": step 4 is skipped, so the stored tick stays and its filter
  // is built over the new flags.
  store(11, "10000", "10000", 1);
  loadAndRun(11);
  ASSERT_EQ(runs.size(), 1u);
  HighlightFrame& h = *page().highlightFrame();
  EXPECT_TRUE(h.box(0)->isChecked());
  EXPECT_EQ(h.allNone()->currentIndex(), 0);
  const UpcomingFields f(list());
  EXPECT_FALSE(page().filter().view().rows.empty());
  for (int r : page().filter().view().rows) EXPECT_TRUE(list().flag(f.selectat[0], r));

  // "At least 1H AND 1A": the ticks cleared, the entry and its filter stay.
  store(12, "10000", "10000", 2);
  loadAndRun(12);
  EXPECT_FALSE(h.box(0)->isChecked());
  EXPECT_EQ(h.allNone()->currentIndex(), 1);
  int flagged = 0;
  for (int r : list().rows()) flagged += list().flag(f.selectat[0], r) && list().flag(f.selectat[1], r);
  EXPECT_GT(flagged, 0);
  EXPECT_EQ(int(page().filter().view().rows.size()), flagged);
}

}  // namespace
}  // namespace zelkor::upcoming::uitest

// The upcoming page's actions on the list as it is, in the real main
// window: the views and their highlight, the streak views, the selection
// box under a filter, the marks rebuild, the jumps of the current row,
// the away games-in-a-row copy, Form or ELO, the early-alert highlight,
// the Goals and Poisson actions and the private export.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>

#include <memory>
#include <set>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "betting/store.h"
#include "data/coretables.h"
#include "data/upcominglist.h"
#include "support/programwindow.h"
#include "upcoming/grid/columns.h"
#include "upcoming/ui/panels/gridactions.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::uitest {
namespace {

using upcoming::ui::UpcomingPage;

// Each test starts on the upcoming page of a real main window, changes the list or the filter
// directly, then clicks a button or calls the page and reads back the list fields, the grid's
// model and the shared program state. The list, the filter's view and the grid are separate, so
// the helpers keep them in step: `showOnly` changes which records pass and binds the grid again,
// and `current` chooses the row the actions work on. Messages and opened windows are recorded
// instead of shown, which lets a test check that an action did nothing.
class UpcomingViewsPage : public ::testing::Test {
 protected:
  // `window` and `prompter` are references into `program`, so `program` has to stay declared
  // before them. The page is brought up and its events are processed before the body replaces the
  // page's `openWindow` hook. The hook captures `this` and answers with a success reply, so an
  // action carries on as if its window had opened.
  UpcomingViewsPage() : program("zk-upviews", QSize(1366, 768)), window(program.window), prompter(program.prompter) {
    window->navigation().navigation().cmdPreview();
    QApplication::processEvents();
    // The windows the actions open, recorded.
    page().gridActions().host().openWindow = [this](std::string_view name, const std::vector<Value>& args) {
      opened.push_back({std::string(name), args});
      return upcoming::ui::WindowReply{true, {}};
    };
  }
  UpcomingPage& page() { return *static_cast<UpcomingPage*>(window->pgfMain()->page(app::PageFrame::Upcoming)); }
  Context& ctx() { return window->context(); }
  Table& list() { return ctx().tables().at(slot::meciuriupcoming); }
  std::string text(int rec, const char* field) { return list().str(list().field(field), rec); }
  // This reads the filter's present view, so the contents differ after `showOnly`. A test that
  // still needs the earlier rows takes their record numbers, or a copy of the vector, before it
  // installs a filter.
  const std::vector<int>& shown() { return page().filter().view().rows; }
  // The grid reports logical columns counted from 0, while the expected orders use column numbers
  // from 1; logical 33 becomes column 34. The same shift explains the `column - 1` and
  // `headerData(47, ...)` forms further down.
  std::vector<int> order() {
    std::vector<int> out;
    for (int logical : page().grid()->displayOrder()) out.push_back(logical + 1);
    return out;
  }
  template <size_t N>
  static std::vector<int> asVector(const std::array<int, N>& a) {
    return std::vector<int>(a.begin(), a.end());
  }
  void click(UpcomingView v) {
    page().viewButton(v)->click();
    QApplication::processEvents();
  }
  // The highlight is recognised by the exact text of the colour in the button's style sheet. The
  // same colour written with spaces or in hex would read as not highlighted.
  bool highlighted(UpcomingView v) { return page().viewButton(v)->styleSheet().contains("rgb(80,143,130)"); }
  // The prompter is cleared last, after the events of the row change have run, so a message caused
  // by the selection itself cannot count in a later check of `toldLines`.
  void current(int rec) {
    page().grid()->setCurrentRecord(rec);
    QApplication::processEvents();
    prompter.clear();
  }
  // Installs a filter showing only `keep` records.
  void showOnly(std::set<int> keep) {
    // The predicate holds its own copy of the set because the filter may call it after this
    // function has returned. An empty set lets no record through, which is how tests get a page
    // without a current row.
    page().filter().install([keep](const Table&, int rec) { return keep.count(rec) > 0; });
    page().grid()->unbind();
    page().grid()->bind(page().filter().view());
  }

  struct Opened {
    std::string name;
    std::vector<Value> args;
  };
  zelkor::testing::ProgramWindow program;
  std::unique_ptr<app::MainWindow>& window;
  zelkor::testing::ScriptedPrompter& prompter;
  std::vector<Opened> opened;
};

// Hidden flags and captions are stored by logical column before the first click. A view may
// therefore move columns about, but a column that changed its visibility or caption along the way
// would fail the comparison.
TEST_F(UpcomingViewsPage, ViewsKeepTheOrderOfBlocksHiddenColumnsAndTheCurrentRow) {
  ASSERT_GE(shown().size(), 3u);
  const int rec = shown()[2];
  current(rec);
  std::vector<bool> hidden;
  std::vector<QString> captions;
  for (int k = 0; k < kColumns; ++k) {
    hidden.push_back(page().grid()->isColumnHidden(k));
    captions.push_back(page().grid()->model()->headerData(k, Qt::Horizontal).toString());
  }
  for (UpcomingView v : {UpcomingView::Statistics, UpcomingView::PositiveStreaks, UpcomingView::Normal}) {
    click(v);
    EXPECT_EQ(order(), asVector(viewOrder(v))) << int(v);
    EXPECT_EQ(page().grid()->currentRecord(), rec);
    // Exactly one of the four buttons may carry the highlight. The negative streaks view is not
    // clicked in this test, only checked as unlit.
    for (UpcomingView other : {UpcomingView::Normal, UpcomingView::Statistics, UpcomingView::PositiveStreaks,
                               UpcomingView::NegativeStreaks})
      EXPECT_EQ(highlighted(other), other == v);
    for (int k = 0; k < kColumns; ++k) {
      EXPECT_EQ(page().grid()->isColumnHidden(k), hidden[size_t(k)]) << k + 1;
      EXPECT_EQ(page().grid()->model()->headerData(k, Qt::Horizontal).toString(), captions[size_t(k)]) << k + 1;
    }
  }
  // The normal view is the standard order.
  EXPECT_EQ(order(), asVector(standardOrder()));

  // The current row hidden by a filter: the first shown row becomes current.
  click(UpcomingView::Statistics);
  // The current record was the third shown row, so keeping only the first two hides it. Both
  // arguments are evaluated before the new filter goes in, so they still refer to the old view.
  showOnly({shown()[0], shown()[1]});
  const int first = shown()[0];
  click(UpcomingView::Normal);
  EXPECT_EQ(page().grid()->currentRecord(), first);

  // No row passes: only the odds panel closes; order and highlight stay.
  showOnly({});
  click(UpcomingView::PositiveStreaks);
  // The last view that took effect was Normal, so its order is the one that has to survive the
  // click made with no rows shown.
  EXPECT_EQ(order(), asVector(viewOrder(UpcomingView::Normal)));
  EXPECT_TRUE(highlighted(UpcomingView::Normal));
}

TEST_F(UpcomingViewsPage, StreakViewsFillTheShownRowsAndColourAtTheThreshold) {
  ASSERT_GE(shown().size(), 2u);
  const int a = shown()[0], b = shown()[1];
  // Home team's home run (venue "H vs A" at start): won 5, draw 12, lost 4.
  const std::string ft = "05120400000000", firstHalf(14, '0');
  for (int rec : {a, b}) {
    // Counts are stored as two digits: 05, 12 and 04 followed by four pairs of 00 make 14
    // characters, and the 14 zeros appended to them bring the field to 28.
    list().setStr(list().field("alertyhh"), rec, ft + firstHalf);
    list().setStr(list().field("alertnhh"), rec, std::string(28, '0'));
  }
  // A value no streak string here would produce. If the view filled rows outside the filter, the 9
  // would be replaced by the 5 held in this record's own string.
  list().setStr(list().field("swinh"), b, "9");
  showOnly({a});
  // The colours checked below depend on this threshold, so a different default stops the test here
  // instead of failing later with a puzzling colour.
  ASSERT_EQ(ctx().state().upcoming.vpupcomingstreaks, 5);
  click(UpcomingView::PositiveStreaks);
  EXPECT_EQ(text(a, "swinh"), "5");
  EXPECT_EQ(text(a, "sdrawh"), "12");
  EXPECT_EQ(text(b, "swinh"), "9");  // hidden by the filter
  EXPECT_TRUE(highlighted(UpcomingView::PositiveStreaks));
  auto back = [&](int column) {
    const auto& m = page().grid()->tableModel();
    return m.data(m.index(m.rowOf(a), column - 1), Qt::BackgroundRole).value<QColor>();
  };
  // The test is inclusive: 5 equals the threshold and turns green, 12 lies above it, and the 4 in
  // the next column stays white.
  EXPECT_EQ(back(34), QColor(0, 255, 0));
  EXPECT_EQ(back(35), QColor(0, 255, 0));
  EXPECT_EQ(back(36), QColor(255, 255, 255));
  // "- S" reads the other strings: empty here.
  click(UpcomingView::NegativeStreaks);
  // A count of 00 is written as empty text, not as "0", and it replaces the 5 left by the previous
  // view.
  EXPECT_EQ(text(a, "swinh"), "");
}

TEST_F(UpcomingViewsPage, SelectionActsOnTheFilteredRows) {
  ASSERT_GE(shown().size(), 4u);
  emit page().grid()->headerClicked(50);  // "M": multi-selection on
  ASSERT_TRUE(page().findChild<QPushButton*>("cmdall")->isEnabled());
  // A copy is needed here, since `flags` goes on reading the hidden records after the filter has
  // narrowed the view.
  const std::vector<int> all = shown();
  showOnly({all[0], all[2]});
  auto flags = [&] {
    std::string out;
    for (int rec : all) out += list().flag(list().field("lineselect"), rec) ? '1' : '0';
    return out.substr(0, 4);
  };
  // The second record is hidden but marked, and the buttons must leave it so. All gives 1110 and
  // None gives 0100; marking the first record by hand makes 1100, which Invert turns into 0110 and
  // a second Invert back into 1100. The fourth record is hidden and unmarked throughout.
  list().setFlag(list().field("lineselect"), all[1], true);
  page().findChild<QPushButton*>("cmdall")->click();
  EXPECT_EQ(flags(), "1110");
  page().findChild<QPushButton*>("cmdnone")->click();
  EXPECT_EQ(flags(), "0100");
  list().setFlag(list().field("lineselect"), all[0], true);
  page().findChild<QPushButton*>("cmdinv")->click();
  EXPECT_EQ(flags(), "0110");
  page().findChild<QPushButton*>("cmdinv")->click();
  EXPECT_EQ(flags(), "1100");
}

TEST_F(UpcomingViewsPage, MarksRebuildByTheRightClickOption) {
  ASSERT_GE(shown().size(), 2u);
  const int a = shown()[0], b = shown()[1];
  const std::string ca(text(a, "codmeci")), cb(text(b, "codmeci"));
  // The My games window's table (its owner is not built yet).
  Table& mygames = ctx().tables().put(128, Table("mygames", {C("codmeci", 10), C("verif", 12)}));
  mygames.appendFilled([&](Table& t, int r) {
    t.setStr(t.field("codmeci"), r, ca);
    t.setStr(t.field("verif"), r, " 1X* ");
  });
  {
    // The bets table is filled while the session object lives, and the block ends the session
    // before the page rebuilds its marks.
    const betting::BetsSession session(ctx().tables());
    Table& bets = ctx().tables().at(betting::slot::mybets);
    for (const char* market : {"Over 2.5", "BTTS"})
      bets.appendFilled([&](Table& t, int r) {
        t.setStr(t.field("codmeci"), r, ca);
        t.setStr(t.field("marketd"), r, market);
      });
  }
  // The second game has no row in either source, so this leftover text shows whether a rebuild
  // also clears games without marks. Making that game current lets the later check see the rebuild
  // move to the first shown row.
  list().setStr(list().field("verif"), b, "old");
  auto header = [&] { return page().grid()->model()->headerData(47, Qt::Horizontal).toString(); };
  current(b);
  page().setRightClickOption(MarksSource::MyGames);
  EXPECT_EQ(text(a, "verif"), "1X*");
  EXPECT_EQ(text(b, "verif"), "");
  EXPECT_EQ(header(), "My Games");
  EXPECT_EQ(page().grid()->currentRecord(), shown().front());
  page().setRightClickOption(MarksSource::MyBets);
  EXPECT_EQ(text(a, "verif"), "Over 2.5, BTTS");  // only the bets, in their order
  EXPECT_EQ(header(), "My Bets");
  // This option empties the marks but leaves the column caption as the previous option set it.
  page().setRightClickOption(MarksSource::SimilarOdds);
  EXPECT_EQ(text(a, "verif"), "");
  EXPECT_EQ(header(), "My Bets");
}

TEST_F(UpcomingViewsPage, TheJumpAndTheTrendChartOfTheCurrentRow) {
  auto& sel = ctx().state().selection;
  int rec = 0;
  // The loop does not stop at a match, so the last suitable game is used; 0 stands for none found.
  for (int r : shown())
    if (text(r, "codmeci").substr(0, 2) != "38") rec = r;
  ASSERT_GT(rec, 0);
  current(rec);
  const std::string before = sel.vptara;
  // The trend chart keeps the selection (its panel takes the pair).
  page().gridActions().host().click("cmdform");
  EXPECT_EQ(sel.vptara, before);
  page().gridActions().host().click("cmdh2h");
  const std::string code = text(rec, "codmeci");
  // The game code is cut by position: for a code such as 0101000003 the expected values are "01"
  // and "0101".
  EXPECT_EQ(sel.vptara, code.substr(0, 2));
  EXPECT_EQ(sel.vpliga, code.substr(0, 4));
  EXPECT_EQ(sel.vph2hhometeam, text(rec, "codechipa1"));
  EXPECT_EQ(sel.vpsezon, sel.vpsezoncurent);
  EXPECT_EQ(window->pgfMain()->activePage(), app::PageFrame::H2h);

  // No current row: neither does anything.
  window->navigation().navigation().cmdPreview();
  showOnly({});
  prompter.clear();
  // A made-up value that either action would overwrite if it went on without a current row.
  sel.vptara = "77";
  page().gridActions().host().click("cmdh2h");
  page().gridActions().host().click("cmdform");
  EXPECT_EQ(sel.vptara, "77");
  EXPECT_EQ(window->pgfMain()->activePage(), app::PageFrame::Upcoming);
  EXPECT_TRUE(prompter.toldLines().empty()) << ::testing::PrintToString(prompter.toldLines());
}

TEST_F(UpcomingViewsPage, TheAwayCopyIsTheAwayFiltersRow) {
  auto& up = ctx().state().upcoming;
  auto* spin = page().findChild<QSpinBox*>("spnaway");
  auto* button = page().findChild<QPushButton*>("cmdapplyaway");
  ASSERT_TRUE(spin && button);
  EXPECT_TRUE(spin->isVisible());
  const int rec = shown().front();
  up.vpupcomingrefresh = 2;
  button->click();
  EXPECT_EQ(button->text(), "Remove filter");
  EXPECT_EQ(up.vpupcomingfilteraway, 1);
  EXPECT_EQ(up.vpfiltruupcoming[26], 2);
  // A nonzero result is planted so that the clearing can be seen. Changing the number while the
  // filter is applied stores 7 in both places and also withdraws the filter: entry 26 goes from 2
  // back to 1 and the button offers to apply again.
  list().setNum(list().field("jucatori2"), rec, 1);
  spin->setValue(7);
  EXPECT_EQ(up.vpfiltruupcoming[22], 7);
  EXPECT_EQ(page().controls().away.games, 7);
  EXPECT_EQ(button->text(), "Apply filter");
  EXPECT_EQ(up.vpfiltruupcoming[26], 1);
  EXPECT_EQ(up.vpupcomingfilteraway, 0);
  EXPECT_EQ(list().num(list().field("jucatori2"), rec), 0);
  // Removing clears the results and the state.
  button->click();
  // Planted after the click that applies the filter, so the value is certainly there when the next
  // click removes it.
  list().setNum(list().field("jucatori2"), rec, 1);
  button->click();
  EXPECT_EQ(button->text(), "Apply filter");
  EXPECT_EQ(up.vpupcomingfilteraway, 0);
  EXPECT_EQ(list().num(list().field("jucatori2"), rec), 0);
}

TEST_F(UpcomingViewsPage, FormOrEloFillsThePairAndTheHeaders) {
  const int rec = shown().front();
  auto pair = [&] {
    return std::vector<double>{list().num(list().field("formaeloh"), rec), list().num(list().field("formaeloa"), rec),
                               list().num(list().field("formadif"), rec)};
  };
  const std::vector<double> form = pair();
  auto* combo = page().findChild<QComboBox*>("cmbeloform");
  combo->setCurrentIndex(1);
  // In Qt `setCurrentIndex` does not emit `activated`, which is reserved for a user's choice, so
  // the test emits it to reach the page's handler.
  emit combo->activated(1);
  const double h = list().num(list().field("elohomeo"), rec), a = list().num(list().field("eloawayo"), rec);
  EXPECT_EQ(pair(), (std::vector<double>{h, a, h - a}));
  EXPECT_EQ(page().grid()->model()->headerData(14, Qt::Horizontal).toString(), "EL");
  EXPECT_EQ(page().grid()->model()->headerData(15, Qt::Horizontal).toString(), "O");
  EXPECT_EQ(page().controls().formElo, 2);
  combo->setCurrentIndex(0);
  emit combo->activated(0);
  EXPECT_EQ(pair(), form);
  EXPECT_EQ(page().grid()->model()->headerData(14, Qt::Horizontal).toString(), "Fo");
}

TEST_F(UpcomingViewsPage, EarlyAlertNamesGoToTheShownGames) {
  ASSERT_GE(shown().size(), 2u);
  const int a = shown()[0], b = shown()[1];
  const std::string ca(text(a, "codmeci")), cb(text(b, "codmeci"));
  list().setStr(list().field("alert"), b, "3");
  {
    Table t = Table::create(ctx().files(), ctx().tables().pathFor("earlyalertsgrdcheck"),
                            {C("codmeci", 10), C("result", 40)});
    // The first game gets three names, of which record 2 is then removed. " First " and "Second"
    // remain and the later one is expected in the list, while the name for the filtered-out game
    // must not replace its "3".
    for (auto [code, name] : {std::pair{ca, " First "}, {ca, "Deleted"}, {ca, "Second"}, {cb, "Hidden"}})
      t.appendFilled([&, code = code, name = name](Table& w, int r) {
        w.setStr(w.field("codmeci"), r, code);
        w.setStr(w.field("result"), r, name);
      });
    t.remove(2);
  }
  showOnly({a});
  page().findChild<QPushButton*>("cmdearlyalerts")->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].name, "frmearlyalertcheck");
  EXPECT_EQ(opened[0].args, (std::vector<Value>{Value(2.0)}));
  EXPECT_EQ(text(a, "alert"), "Second");
  EXPECT_EQ(text(b, "alert"), "3");
}

TEST_F(UpcomingViewsPage, GoalsAction) {
  auto& goals = ctx().state().goals;
  // The goals state is reset so that no earlier choice remains and the action has to ask for a
  // game.
  goals = ProgramState::Goals{};
  page().goalsAction();
  EXPECT_EQ(prompter.toldLines(), (std::vector<std::string>{"Info.: Please select a game, liga"}));
  int rec = 0;
  // Both prefixes are accepted because the expected season depends on them: codes starting with 33
  // use `vpsezoncurentv`, the others `vpsezoncurent`.
  for (int r : shown())
    if (text(r, "codmeci").substr(0, 2) == "33" || text(r, "codmeci").substr(0, 2) == "01") rec = r;
  ASSERT_GT(rec, 0);
  current(rec);  // the choice sets the Goals page's selected game
  page().gridActions().host().click("cmdgoals");
  const auto& sel = ctx().state().selection;
  const std::string code = text(rec, "codmeci");
  EXPECT_EQ(sel.vptara, code.substr(0, 2));
  EXPECT_EQ(sel.vpcampionat, code.substr(2, 2));
  EXPECT_EQ(sel.vpsezon, code.substr(0, 2) == "33" ? sel.vpsezoncurentv : sel.vpsezoncurent);
  EXPECT_EQ(sel.vph2hawayteam, text(rec, "codechipa2"));
  EXPECT_TRUE(sel.vpalegerecorecta);
  EXPECT_EQ(window->pgfMain()->activePage(), app::PageFrame::Goals);
}

TEST_F(UpcomingViewsPage, PoissonActionByItsInput) {
  const int rec = shown().front();
  current(rec);
  list().setNum(list().field("customh"), rec, 1.4);
  list().setNum(list().field("customa"), rec, 0.9);
  auto* from = page().poissonFrom();
  from->setCurrentIndex(1);  // "Custom 1,2"
  page().gridActions().host().click("cmdpoisson");
  ASSERT_EQ(prompter.toldLines().size(), 1u);
  // `rfind` with position 0 can only match at the start, so this checks the beginning of the
  // message and leaves its remaining text open.
  EXPECT_EQ(prompter.toldLines()[0].rfind("Info.: The Poisson calculator will consider the custom columns", 0), 0u);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].name, "frmpoisson");
  EXPECT_EQ(opened[0].args, (std::vector<Value>{Value(std::string(text(rec, "codmeci"))),
                                                Value(std::string(text(rec, "txtechipa1"))),
                                                Value(std::string(text(rec, "txtechipa2"))), Value(1.4), Value(0.9)}));
  // "Match screen": the customer's screen with the two team codes.
  from->setCurrentIndex(3);
  page().gridActions().host().click("cmdpoisson");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].name, "frmdrevan2");
  EXPECT_EQ(opened[1].args[3], Value(std::string(text(rec, "codechipa1"))));
  // Season goals without a current row: no window, no message.
  from->setCurrentIndex(0);
  showOnly({});
  prompter.clear();
  page().gridActions().host().click("cmdpoisson");
  // The count stays at the two windows opened earlier, since `opened` is not cleared between the
  // steps.
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_TRUE(prompter.toldLines().empty());
}

TEST_F(UpcomingViewsPage, PrivateExportRunsEightTimesAndWritesBothFiles) {
  const Path dir = program.folder.work();
  // One Yes is scripted for the offer, along with two file names for the two save questions. The
  // run counter is read before the call, so the eight runs are measured on top of those made when
  // the page opened.
  prompter.answers = {true};
  prompter.saves = {(dir / "a.xls").string(), (dir / "b.xls").string()};
  const int runs = page().startRuns();
  EXPECT_TRUE(page().offerPrivateExport(true));
  EXPECT_EQ(page().startRuns(), runs + 8);
  EXPECT_EQ(ctx().state().upcoming.vpexportwessa, 0);
  EXPECT_TRUE(ctx().files().exists(dir / "a.xls"));
  EXPECT_TRUE(ctx().files().exists(dir / "b.xls"));
  EXPECT_EQ(prompter.toldLines().back(), "Private export.: Hi Wessa!\n\nExport finished! Please check your files.");
  // No: the caller goes on with its own refresh.
  prompter.answers = {false};
  EXPECT_FALSE(page().offerPrivateExport(true));
}

}  // namespace
}  // namespace zelkor::upcoming::uitest

// The shots-on-target value screen `frmulbrot` in the real main window over
// the small generated folder, opened from the home page's chooser (its row
// and Yes): modeless beside the main window, its controls and their
// reactions ("Weight", the period captions and columns, the dates), a
// Calculate with the re-marking and the market grid, the game actions
// (My games, My bets, the rating maker refused while one is open, head to
// head, the Poisson calculator), the away filter, the slots across a
// reopening, and the Excel 2.0 export read back by python3-xlrd.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QRadioButton>

#include <QTimer>

#include <fstream>
#include <map>
#include <QLineEdit>
#include <QSpinBox>

#include "app/ui/pageframe.h"
#include "data/numfmt.h"
#include "platform/text.h"
#include "valuerating/ui/valueratingpage.h"
#include "private/sotslots.h"
#include "private/ui/pageparts.h"
#include "private/ui/screentest.h"
#include "private/ui/sotscreen.h"
#include "support/programapplication.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

class SotScreenTest : public ::testing::Test {
 protected:
  SotScreenTest() : program("zk-ulbrot", {1366, 768}) {}
  Context& ctx() { return program.window->context(); }

  // From the home page's custom-export button and the chooser's row.
  ui::SotScreen& open() {
    zelkor::ui::WindowRegistry& windows = program.window->windows();
    zelkor::testing::whenOpen(windows, "frmscreenchooser", [](QWidget* w) {
      auto* chooser = qobject_cast<app::ScreenChooser*>(w);
      ASSERT_TRUE(chooser);
      for (int i = 0; i < chooser->list()->count(); ++i)
        if (chooser->list()->item(i)->text() == "frmulbrot") chooser->choose(i + 1);
    });
    QTest::mouseClick(program.window->findChild<QWidget*>("cmdHome"), Qt::LeftButton);
    qobject_cast<QAbstractButton*>(program.window->navigation().home()->control("cmdexport"))->click();
    QApplication::processEvents();
    auto* w = qobject_cast<ui::SotScreen*>(windows.find("frmulbrot"));
    if (!w) throw std::runtime_error("frmulbrot did not open");
    return *w;
  }
  static QSpinBox* spin(ui::SotScreen& w, const char* name) { return child<QSpinBox>(w.firstPage(), name); }
  static QCheckBox* box(ui::SotScreen& w, const char* name) { return child<QCheckBox>(w.firstPage(), name); }
  static bool weightRed(ui::SotScreen& w) { return child<QLabel>(w.firstPage(), "lblweight")->font().bold(); }
  static void choose(QComboBox* b, const char* item) { b->setCurrentIndex(b->findText(item)); }
  static int markers(const Table& t) {
    int n = 0;
    t.forEach([&](int r) {
      for (const char* f : {"highh", "highd", "higha", "higho", "highu"}) n += t.num(t.field(f), r) != 0;
    });
    return n;
  }

  zelkor::testing::ProgramWindow program;
};

TEST_F(SotScreenTest, OpensModelessAndItsControlsReact) {
  ui::SotScreen& w = open();
  EXPECT_FALSE(w.isModal());
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(w.windowTitle().toStdString(), "Hi, this is your private feature!  ");
  EXPECT_EQ(w.pgf()->tabText(0).toStdString(), "My filters");
  EXPECT_EQ(w.periodBox()->currentText(), "Select");
  EXPECT_EQ(w.firstDate()->date(), ui::toQDate(ctx().clock().today()));
  EXPECT_EQ(w.table()->count(), 0);
  EXPECT_EQ(w.marketTable()->count(), 5);
  EXPECT_EQ(w.slotTable()->count(), 10);
  EXPECT_EQ(w.grid()->tableModel().columns().size(), 62u);
  EXPECT_EQ(w.grid()->frozenColumns(), 10);
  EXPECT_EQ(child<QPushButton>(w.firstPage(), "cmdsave")->text(), "Save 0");
  EXPECT_EQ(child<QLineEdit>(w.firstPage(), "edtsave")->text(), "Nothing saved here");
  // The main window stays usable beside it.
  EXPECT_FALSE(QApplication::activeModalWidget());

  // "Weight": 100, then 95 with period 4 off, then 100 with weight 1 at 55.
  EXPECT_FALSE(weightRed(w));
  box(w, "chkv4")->setChecked(false);
  EXPECT_TRUE(weightRed(w));
  EXPECT_FALSE(spin(w, "spnperiod4")->isEnabled());
  EXPECT_TRUE(w.grid()->isColumnHidden(w.grid()->tableModel().columnOf("hxg4")));
  spin(w, "spnweight1")->setValue(55);
  EXPECT_FALSE(weightRed(w));
  // The captions follow every period spinner, right-aligned in three.
  spin(w, "spnperiod1")->setValue(7);
  const auto& model = w.grid()->tableModel();
  EXPECT_EQ(model.columns()[size_t(model.columnOf("hxg1"))].caption, "Home xG   7 days");
  EXPECT_EQ(model.columns()[size_t(model.columnOf("hxg4"))].caption, "Home xG  60 days");
  // "Today" hides the dates, "Select" shows them.
  choose(w.periodBox(), "Today");
  EXPECT_FALSE(w.firstDate()->isVisible());
  choose(w.periodBox(), "Select");
  EXPECT_TRUE(w.firstDate()->isVisible());
  box(w, "chkshowvalue")->setChecked(false);
  EXPECT_TRUE(w.grid()->isColumnHidden(model.columnOf("cotaav")));

  // The away filter twice, then the spinner while "Remove filter" shows.
  QPushButton* away = child<QPushButton>(w.firstPage(), "cmdapplyaway");
  away->click();
  EXPECT_EQ(away->text(), "Remove filter");
  EXPECT_EQ(ctx().state().upcoming.vpupcomingfilteraway, 1);
  away->click();
  EXPECT_EQ(away->text(), "Apply filter");
  EXPECT_EQ(ctx().state().upcoming.vpupcomingfilteraway, 0);
  away->click();
  child<QWidget>(w.firstPage(), "cntrightclick")->findChild<QSpinBox*>("spnaway")->setValue(5);
  EXPECT_EQ(away->text(), "Apply filter");
  EXPECT_EQ(ctx().state().upcoming.vpupcomingfilteraway, 0);
  // A modal screen opened and closed beside it leaves its tables alone.
  zelkor::testing::whenOpen(program.window->windows(), "frmkemro",
                            [](QWidget* k) { click(k->findChild<QWidget*>("Page1"), "cmdcancel"); });
  program.window->windows().open("frmkemro");
  EXPECT_EQ(ctx().tables().find(slotOf("ulbrot")), w.table());
  EXPECT_EQ(ctx().tables().find(slotOf("ulbrots")), w.slotTable());
  EXPECT_EQ(ctx().tables().find(slotOf("ulbrotm")), w.marketTable());
  w.returnButton()->click();
  EXPECT_FALSE(ctx().tables().find(slotOf("ulbrot")));
  EXPECT_FALSE(ctx().tables().find(slotOf("ulbrotm")));
}

TEST_F(SotScreenTest, CalculateRemarkTheActionsAndTheExport) {
  zelkor::testing::TempDir out("zk-ulbrot-export");
  ui::SotScreen& w = open();
  // The folder's last played days and the coming ones.
  const Date today = ctx().clock().today();
  w.firstDate()->setDate(ui::toQDate(today.addDays(-10)));
  w.lastDate()->setDate(ui::toQDate(today.addDays(3)));
  w.calculateButton()->click();
  const Table& t = *w.table();
  ASSERT_GT(t.count(), 20);
  EXPECT_EQ(w.grid()->tableModel().rowCount(), t.count());
  const int marked = markers(t);
  EXPECT_GT(marked, 0);
  // A wider bound marks more; the market grid recounts the played games.
  child<QWidget>(w.firstPage(), "cnthighlight")->findChild<QSpinBox*>("spnhome2")->setValue(200);
  EXPECT_GE(markers(t), marked);
  const Table& m = *w.marketTable();
  EXPECT_GT(m.num(m.field("games"), 1), 0);

  // The dialogs the game actions open, recorded with their arguments.
  std::map<std::string, std::vector<QVariantList>> opened;
  bool betsOpen = false;
  auto record = [&](const char* name, std::function<void()> during) {
    program.window->windows().add(
        name,
        [&opened, name, during](QWidget* parent, const zelkor::ui::WindowArgs& args) -> QWidget* {
          opened[name].push_back(args);
          auto* d = new QDialog(parent);
          d->setObjectName(name);
          QTimer::singleShot(0, d, [d, during] {
            if (during) during();
            d->reject();
          });
          return d;
        },
        zelkor::ui::WindowOptions{true, true, false, true});
  };
  record("frmmygames", {});
  record("frmmybets", [&] { betsOpen = ctx().tables().find(500) != nullptr; });
  record("frmrating", [&] { w.ratingMaker(); });

  // The right click: the row under the pointer, My games with the eleven
  // texts, then My bets with its fixed values inside the bets tables.
  const Field code = t.field("codmeci");
  const std::string second(text::trim(t.raw(code, 2)));
  w.rightClick(2);
  EXPECT_EQ(w.grid()->currentRecord(), 2);
  ASSERT_EQ(opened["frmmygames"].size(), 1u);
  const QVariantList g = opened["frmmygames"][0];
  ASSERT_EQ(g.size(), 11);
  EXPECT_EQ(g[0].toString().toStdString(), second);
  EXPECT_EQ(g[6].toString().size(), 6);
  EXPECT_EQ(g[6].toString().toStdString(), numfmt::str(t.num(t.field("cotaa"), 2), 6, 3));
  child<QWidget>(w.firstPage(), "cntrightclick")->findChild<QRadioButton*>("Option2")->setChecked(true);
  w.rightClick(3);
  ASSERT_EQ(opened["frmmybets"].size(), 1u);
  const QVariantList b = opened["frmmybets"][0];
  ASSERT_EQ(b.size(), 8);
  EXPECT_EQ(b[0].toInt(), 3);
  EXPECT_EQ(b[2].toString().toStdString(), std::string(text::trim(t.raw(code, 3))));
  EXPECT_EQ(b[5].toDouble(), 1.0);
  EXPECT_EQ(b[6].toDouble(), 1.0);
  EXPECT_TRUE(betsOpen);
  EXPECT_FALSE(ctx().tables().find(500));
  EXPECT_EQ(w.grid()->currentRecord(), 3);

  // The rating maker with the value-rating page's current choices, and a
  // second one refused while it stands.
  auto* ratingv = static_cast<valuerating::ui::ValueRatingPage*>(program.window->pgfMain()->page(app::PageFrame::RatingV));
  valuerating::RatingvOptions vo = ratingv->options();
  vo.spnLast = 7;
  vo.cmbseason = 2;
  vo.opthomeelo = false;
  vo.spndifferenceelo = 35;
  vo.optftht = 1;
  ratingv->setOptions(vo);
  child<QPushButton>(w.firstPage(), "cmdadvanced")->click();
  ASSERT_EQ(opened["frmrating"].size(), 1u);
  const QVariantList r = opened["frmrating"][0];
  ASSERT_EQ(r.size(), 23);
  EXPECT_EQ(r[0].toString().toStdString(), std::string(text::trim(t.raw(code, 3))));
  const int choices[] = {7, 2, 0, 1, 35, 1, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(r[16 + i].toInt(), choices[i]) << i;
  EXPECT_EQ(program.prompter.told().back().line(), "Error: The RatingM window is already open!");

  // The Poisson calculator, a new one each click.
  const int before = program.window->windows().openCount("frmpoisson");
  child<QPushButton>(w.firstPage(), "cmdpoisson")->click();
  child<QPushButton>(w.firstPage(), "cmdpoisson")->click();
  EXPECT_EQ(program.window->windows().openCount("frmpoisson"), before + 2);
  program.window->windows().close("frmpoisson");

  // The export: an Excel 2.0 sheet of the 92 columns.
  const Path file = out.path() / "ulbrot.xls";
  program.prompter.saves.push_back(file.string());
  w.exportButton()->click();
  const std::vector<std::string> rows = sheetRows(file);
  ASSERT_EQ(rows.size(), size_t(t.count()) + 1);
  EXPECT_EQ(rows[0].substr(0, 33), "league|sezonul|datamecic|etapa|tx");
  {
    std::ifstream in(file, std::ios::binary);
    char head[2] = {};
    in.read(head, 2);
    EXPECT_EQ(int(uint8_t(head[0])), 0x09);  // a BIFF2 BOF record, not an OLE2 file
  }

  // Head to head: the pair selected, the screen minimised and still open.
  const int rec = w.grid()->currentRecord();
  const std::string game(text::trim(t.raw(code, rec)));
  child<QPushButton>(w.firstPage(), "cmdh2h")->click();
  const auto& sel = ctx().state().selection;
  EXPECT_EQ(sel.vph2hhometeam, std::string(text::trim(t.raw(t.field("codechipa1"), rec))));
  EXPECT_EQ(sel.vph2hawayteam, std::string(text::trim(t.raw(t.field("codechipa2"), rec))));
  EXPECT_EQ(sel.vptara, game.substr(0, 2));
  EXPECT_EQ(program.window->pgfMain()->activePage(), app::PageFrame::H2h);
  EXPECT_TRUE(w.isMinimized());
  EXPECT_TRUE(program.window->windows().isOpen("frmulbrot"));
  w.returnButton()->click();
}

TEST_F(SotScreenTest, SlotsAcrossAReopening) {
  {
    ui::SotScreen& w = open();
    QLineEdit* name = child<QLineEdit>(w.firstPage(), "edtsave");
    w.saveSlot();
    EXPECT_EQ(program.prompter.told().back().line(), "No name: Please give it a name!");
    spin(w, "spnsavedefault")->setValue(9);
    EXPECT_EQ(child<QLabel>(w.firstPage(), "lblsave")->text(), "Name 9");
    name->setText("My nine");
    box(w, "chkv4")->setChecked(false);
    choose(w.periodBox(), "Next 7 days");
    child<QWidget>(w.firstPage(), "cnthighlight")->findChild<QSpinBox*>("spndraw")->setValue(0);
    child<QPushButton>(w.firstPage(), "cmdsave")->click();
    EXPECT_EQ(program.prompter.told().back().line(), "Default values: The current values were saved!");
    w.returnButton()->click();
  }
  QApplication::processEvents();
  ui::SotScreen& w = open();
  EXPECT_TRUE(box(w, "chkv4")->isChecked());
  w.calculateButton()->click();
  const Table& t = *w.table();
  ASSERT_GT(t.count(), 0);
  std::vector<double> draw;
  t.forEach([&](int r) { draw.push_back(t.num(t.field("highd"), r)); });
  spin(w, "spnloaddefault")->setValue(9);
  EXPECT_EQ(child<QLineEdit>(w.firstPage(), "edtsave")->text(), "My nine");
  EXPECT_FALSE(box(w, "chkv4")->isChecked());
  // The displays follow the loaded values.
  EXPECT_FALSE(spin(w, "spnperiod4")->isEnabled());
  EXPECT_TRUE(weightRed(w));
  EXPECT_EQ(w.periodBox()->currentText(), "Next 7 days");
  EXPECT_FALSE(w.firstDate()->isVisible());
  // A load re-marks nothing: the draw's lower bound 0 takes effect at the
  // user's next highlight change.
  QSpinBox* drawLow = child<QWidget>(w.firstPage(), "cnthighlight")->findChild<QSpinBox*>("spndraw");
  EXPECT_EQ(drawLow->value(), 0);
  std::vector<double> after;
  t.forEach([&](int r) { after.push_back(t.num(t.field("highd"), r)); });
  EXPECT_EQ(after, draw);
  child<QWidget>(w.firstPage(), "cnthighlight")->findChild<QSpinBox*>("spndraw2")->setValue(55);
  int markedNow = 0, markedBefore = 0;
  t.forEach([&](int r) { markedNow += t.num(t.field("highd"), r) != 0; });
  for (double d : draw) markedBefore += d != 0;
  EXPECT_GE(markedNow, markedBefore);
  // Load 9 then "Save 0" writes slot 0 under the shown name.
  child<QPushButton>(w.firstPage(), "cmdsave")->click();
  EXPECT_EQ(readSlot(*w.slotTable(), 0).name, "My nine");
  // A corrupt string loads nothing and says so.
  writeSlot(*w.slotTable(), 3, "Bad", "123");
  spin(w, "spnloaddefault")->setValue(3);
  EXPECT_EQ(program.prompter.told().back().line(), "Default values: The values saved in slot 3 cannot be read.");
  EXPECT_FALSE(box(w, "chkv4")->isChecked());
  w.returnButton()->click();
}

TEST_F(SotScreenTest, LookAt1366And1920) {
  ui::SotScreen& w = open();
  w.calculateButton()->click();
  look(&w, w.firstPage(), "frmulbrot");
  w.returnButton()->click();
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest

// Page 1's editing half in the real main window over the small generated
// folder, opened from the home page's button: the strength buttons and
// their captions, "Reset to Default", both dialogs from their buttons, an
// Apply of a Ctrl-selection and the Export, played as one sitting.
// Pictures at both screen sizes go under $ZK_GRAB_DIR.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>

#include "app/ui/homepage.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "betting/ui/whenopen.h"
#include "ratingmaker/ratingmaker.h"
#include "ratingmaker/ui/adjustpanel.h"
#include "ratingmaker/ui/distributionpanel.h"
#include "ratingmaker/ui/eventsdialog.h"
#include "ratingmaker/ui/presetpanel.h"
#include "ratingmaker/ui/ratingwindow.h"
#include "ratingmaker/ui/strengthdialog.h"
#include "support/pictures.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "ui/spinbox.h"
#include "ui/windowregistry.h"
#include "windowtest.h"

namespace zelkor::ratingmaker::uitest {
namespace {

using zelkor::testing::ProgramWindow;
using zelkor::testing::whenOpen;

// Runs `act` in the modal dialog `name` that `open` shows, and closes the
// dialog if `act` left it open (a test failure then).
template <class D> void inDialog(const char* name, const std::function<void()>& open, const std::function<void(D&)>& act,
                                 bool mayStay = false) {
  // Set before `act` runs, so an assertion that makes `act` return early is still reported as
  // itself and not also as a dialog that never appeared.
  bool ran = false;
  // A modal dialog holds up the click that opens it, so nothing written after `open()` can work in
  // it. The timer fires in the dialog's own event loop and does the work from there.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [&, timer] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<D*>(w);
      // The class, the object name and visibility must all match: a dialog that is closed but not
      // yet deleted can still be among the top-level widgets. Until a match turns up, the next
      // tick looks again.
      if (!d || d->objectName() != name || !d->isVisible()) continue;
      // Stopped before `act`, because `act` may itself process events (the picture steps do), and
      // a further tick would then find the same dialog and start `act` a second time.
      timer->stop();
      // The timer is still emitting the signal that runs this lambda, so it is deleted later, from
      // the event loop, and not here.
      timer->deleteLater();
      ran = true;
      EXPECT_TRUE(d->isModal());
      act(*d);
      if (d->isVisible()) {
        if (!mayStay) ADD_FAILURE() << name << " stayed open";
        // Without this the dialog's loop would go on running, `open()` would not return and the
        // test would hang instead of failing.
        d->reject();
      }
      return;
    }
  });
  timer->start();
  // Has to block until the dialog is closed: `ran` is checked on the very next line, and the
  // lambda above uses this function's locals by reference.
  open();
  EXPECT_TRUE(ran) << name;
}

class RatingMakerPageOneWindow : public ::testing::Test {
 protected:
  RatingMakerPageOneWindow() : program("zk-rmpage1", {1366, 768}) {}
  app::MainWindow& window() { return *program.window; }
  Context& ctx() { return window().context(); }
  // Opens the window by the home button and runs `act` inside it. The callback is registered
  // before the click, and the check of `ran` straight after the click relies on the window having
  // come and gone by then. `act` must therefore close the window itself, as the test does with its
  // last click on `cmdReturn`.
  void openFromHome(std::function<void(ui::RatingMakerWindow&)> act) {
    bool ran = false;
    whenOpen(window().windows(), "frmrating", [&](QWidget* w) {
      auto* rm = qobject_cast<ui::RatingMakerWindow*>(w);
      // Ends this lambda alone, not the test; `ran` then stays false and the check after the click
      // fails as well.
      ASSERT_TRUE(rm);
      ran = true;
      act(*rm);
    });
    auto* b = qobject_cast<QAbstractButton*>(window().navigation().home()->control("cmdratingmaker"));
    if (!b) throw std::runtime_error("no home button");
    b->click();
    EXPECT_TRUE(ran);
  }
  std::string caption(ui::RatingMakerWindow& w, const char* name) { return child<QLabel>(&w, name)->text().toStdString(); }
  ProgramWindow program;
};

// The steps build on each other: the sample taken at the start is what the reset must restore, the
// events added in the dialog are the ones applied, and the vector saved later drives the last
// step. Moving a block means checking what the later ones expect to find.
TEST_F(RatingMakerPageOneWindow, StepsResetDialogsApplyAndExportInOneSitting) {
  const Path sheet = Path(program.folder.work()) / "customer.xls";
  openFromHome([&](ui::RatingMakerWindow& w) {
    // A reference, so it shows the live state after each click; `sample`, `atLimit` and
    // `beforeStep` below are copies to compare it with.
    RatingMakerState& s = w.state();
    ui::AdjustPanel* adjust = w.adjustPanel();
    const Table& rating = ctx().tables().at(slot::rating);
    // The reset's captions, yellow bars at half length.
    EXPECT_EQ(caption(w, "lblHomeAttack"), "Home team attack  - Normal");
    EXPECT_EQ(caption(w, "lblAwayDefence"), "Away team defence  - Normal");
    auto* bar = child<QFrame>(&w, "cntHomeAttackLeft");
    auto* frame = child<QFrame>(&w, "cntHomeAttackRight");
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(255, 255, 128));
    // Level 50 of 100 fills half the frame; one pixel is allowed for rounding.
    EXPECT_NEAR(bar->width(), frame->contentsRect().width() / 2, 1);
    const Goals sample = s.vpgoals;

    // One Plus: the home row moves by the vector, its spinners follow.
    child<QPushButton>(&w, "cmdHomeAttackPlus")->click();
    EXPECT_EQ(caption(w, "lblHomeAttack"), "Home team attack +  5%");
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(128, 255, 128));
    // Cells and vector are both in tenths of a percent, so 1000 is 100 %. Each cell is held within
    // 0 to 1000: a cell of 20 with an entry of -3.0 (-30 tenths) would come to -10 and stays at 0.
    const std::array<int, 10> expected = [&] {
      std::array<int, 10> row = sample[0];
      const Tenths v = vectorTenths(s.vectors[kHap]);
      for (size_t k = 0; k < 10; ++k) row[k] = std::clamp(row[k] + v[k], 0, 1000);
      return row;
    }();
    EXPECT_EQ(s.vpgoals[0], expected);
    EXPECT_EQ(s.vpgoals[1], sample[1]);
    auto* home1 = child<zelkor::ui::DoubleSpinBox>(&w, "spnHome1");
    // The spinner shows percent and the state holds tenths, so 125 in the state reads 12.5.
    EXPECT_DOUBLE_EQ(home1->value(), expected[1] / 10.0);
    child<QPushButton>(&w, "cmdHomeAttackMinus")->click();
    // One space before the dash here, two in the caption after a reset: the texts differ, and both
    // are checked exactly.
    EXPECT_EQ(caption(w, "lblHomeAttack"), "Home team attack - Normal");
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(255, 255, 128));

    // Ten Minus presses: -50 %, an empty red bar; an eleventh writes nothing.
    for (int i = 0; i < 10; ++i) child<QPushButton>(&w, "cmdHomeDefenceMinus")->click();
    EXPECT_EQ(caption(w, "lblHomeDefence"), "Home team defence -50%");
    EXPECT_EQ(child<QFrame>(&w, "cntHomeDefenceLeft")->width(), 0);
    EXPECT_EQ(child<QFrame>(&w, "cntHomeDefenceLeft")->palette().color(QPalette::Window), QColor(255, 128, 128));
    // Taken after the tenth press, so an equal version after the eleventh shows that the rating
    // table was not written at all, not even with the same numbers.
    const uint64_t version = rating.version();
    const Goals atLimit = s.vpgoals;
    child<QPushButton>(&w, "cmdHomeDefenceMinus")->click();
    EXPECT_EQ(rating.version(), version);
    EXPECT_EQ(s.vpgoals, atLimit);

    // "Reset to Default": the sample again, normal levels, two blanks.
    child<QPushButton>(&w, "cmdreset")->click();
    EXPECT_EQ(s.vpgoals, sample);
    EXPECT_EQ(s.levels, (std::array<int, 4>{50, 50, 50, 50}));
    EXPECT_EQ(caption(w, "lblHomeDefence"), "Home team defence  - Normal");
    EXPECT_EQ(child<QLabel>(&w, "lblHomeTotal")->text(), "100.00");

    // The events dialog: two events added through its editors.
    auto* presets = child<QListWidget>(&w, "lstPreset");
    EXPECT_EQ(presets->toolTip(), "Apply multiple selection with CTRL+click");
    // The folder may already hold events, so everything below counts from here. With 3 present,
    // the new ones are rows 3 and 4 of the list, and positions 4 and 5 where the code counts from
    // 1.
    const int before = presets->count();
    inDialog<ui::EventsDialog>(
        "frmsetrating2", [&] { child<QPushButton>(&w, "cmdManage")->click(); },
        [&](ui::EventsDialog& d) {
          EXPECT_EQ(d.windowTitle(), " Manage events");
          EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
          EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
          // Sets all four strengths each time, zeros included, so that nothing shown for the event
          // before is carried into the next one.
          auto add = [&](const char* name, int homeAttack, int awayDefence) {
            child<QLineEdit>(&d, "txtEvent")->setText(name);
            child<QPlainTextEdit>(&d, "Edtcomments")->setPlainText("by the test");
            child<QSpinBox>(&d, "spnhomeattack")->setValue(homeAttack);
            child<QSpinBox>(&d, "spnhomedefence")->setValue(0);
            child<QSpinBox>(&d, "spnawayattack")->setValue(0);
            child<QSpinBox>(&d, "spnawaydefence")->setValue(awayDefence);
            child<QPushButton>(&d, "cmdadd")->click();
          };
          add("Key striker back", 10, 0);
          add("Keeper injured", 15, -10);
          auto* list = child<QListWidget>(&d, "lstevent");
          EXPECT_EQ(list->count(), before + 2);
          // The list's row counts from 0 and `current()` from 1, so both lines name the event
          // added last.
          EXPECT_EQ(list->currentRow(), before + 1);
          EXPECT_EQ(d.current(), before + 2);
          // Choosing an item shows it.
          list->setCurrentRow(before);
          EXPECT_EQ(child<QLineEdit>(&d, "txtEvent")->text(), "Key striker back");
          EXPECT_EQ(child<QSpinBox>(&d, "spnhomeattack")->value(), 10);
          child<QPushButton>(&d, "cmdreturn")->click();
        });
    // Must stop the test on failure: the steps below use the items at `before` and `before + 1`,
    // which would be null in a shorter list.
    ASSERT_EQ(presets->count(), before + 2);
    EXPECT_EQ(presets->currentRow(), 0);

    // Apply of a Ctrl-selection of the two: home attack +25 (five steps),
    // away defence -10 (two).
    presets->clearSelection();
    const QRect first = presets->visualItemRect(presets->item(before));
    const QRect second = presets->visualItemRect(presets->item(before + 1));
    // An item's rectangle is relative to the viewport and moves with scrolling, so each click
    // scrolls first and then asks for the rectangle afresh.
    presets->scrollToItem(presets->item(before));
    QTest::mouseClick(presets->viewport(), Qt::LeftButton, {}, presets->visualItemRect(presets->item(before)).center());
    presets->scrollToItem(presets->item(before + 1));
    QTest::mouseClick(presets->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      presets->visualItemRect(presets->item(before + 1)).center());
    (void)first, (void)second;
    EXPECT_EQ(w.presetPanel()->selectedPositions(), (std::vector<int>{before + 1, before + 2}));
    child<QPushButton>(&w, "cmdApply")->click();
    // The effects of the selected events add up before they are applied: home attack 50 + 10 + 15
    // = 75, away defence 50 + 0 - 10 = 40.
    EXPECT_EQ(s.levels, (std::array<int, 4>{75, 50, 50, 40}));
    EXPECT_EQ(caption(w, "lblHomeAttack"), "Home team attack + 25%");
    EXPECT_EQ(caption(w, "lblAwayDefence"), "Away team defence -10%");
    EXPECT_EQ(caption(w, "lblHomeDefence"), "Home team defence  - Normal");

    // The strength-effect dialog: an unbalanced column refuses the save
    // and keeps the dialog; Cancel writes nothing.
    const std::string storedHap = ctx().settings().settingsread("Ratinghap").value;
    inDialog<ui::StrengthDialog>(
        "frmsetrating1", [&] { adjust->findChild<QPushButton*>("cmdManage1")->click(); },
        [&](ui::StrengthDialog& d) {
          EXPECT_EQ(d.windowTitle(), " Manage");
          EXPECT_EQ(child<QLabel>(&d, "lblhap")->text(), "0");
          auto* hap5 = child<zelkor::ui::DoubleSpinBox>(&d, "hap5");
          EXPECT_EQ(hap5->minimum(), -9.0);
          // One step is 0.1. The column summed to 0 before, so the label now shows the step
          // itself, on red because the sum is no longer zero.
          hap5->stepBy(1);
          EXPECT_EQ(child<QLabel>(&d, "lblhap")->text(), " 0.1");
          EXPECT_EQ(child<QLabel>(&d, "lblhap")->palette().color(QPalette::Window), QColor(255, 0, 0));
          // Emptied so that the lines compared below come from this save alone.
          program.prompter.clear();
          child<QPushButton>(&d, "cmdsave")->click();
          EXPECT_EQ(program.prompter.toldLines(),
                    std::vector<std::string>{"Error: Something is wrong.\nThe sum of the column must be 0."});
          EXPECT_EQ(program.prompter.prompts.back().icon, Icon::Stop);
          EXPECT_TRUE(d.isVisible());
          // A second typed decimal rounds at once: the check sees 0.2.
          hap5->selectAll();
          QTest::keyClicks(hap5, "0.15");
          QTest::keyClick(hap5, Qt::Key_Return);
          EXPECT_EQ(hap5->value(), 0.2);
          EXPECT_EQ(child<QLabel>(&d, "lblhap")->text(), " 0.2");
          child<QPushButton>(&d, "cmdcancel")->click();
        });
    EXPECT_EQ(ctx().settings().settingsread("Ratinghap").value, storedHap);

    // Saved from the dialog: the next step uses it, nothing recomputed at
    // the close.
    const uint64_t beforeSave = rating.version();
    inDialog<ui::StrengthDialog>(
        "frmsetrating1", [&] { adjust->findChild<QPushButton*>("cmdManage1")->click(); },
        [&](ui::StrengthDialog& d) {
          // A column of ten zeros: hap0 up by 3.0 to 0, hap1 down by 2.0 ...
          auto* hap0 = child<zelkor::ui::DoubleSpinBox>(&d, "hap0");
          auto* hap1 = child<zelkor::ui::DoubleSpinBox>(&d, "hap1");
          auto* hap2 = child<zelkor::ui::DoubleSpinBox>(&d, "hap2");
          // The three changes are +4.0, -3.0 and -1.0, which cancel out, so the column still sums
          // to 0 and can be saved.
          hap0->stepBy(40);  // -3.0 to +1.0
          hap1->stepBy(-30); // +2.0 to -1.0
          hap2->stepBy(-10); // +1.0 to 0.0
          // -0.04 typed is 0, saved "+0.0".
          auto* hap3 = child<zelkor::ui::DoubleSpinBox>(&d, "hap3");
          hap3->selectAll();
          QTest::keyClicks(hap3, "-0.04");
          QTest::keyClick(hap3, Qt::Key_Return);
          EXPECT_EQ(hap3->value(), 0.0);
          EXPECT_EQ(child<QLabel>(&d, "lblhap")->text(), " 0.0");
          EXPECT_EQ(child<QLabel>(&d, "lblhap")->palette().color(QPalette::Window), QColor(0, 255, 0));
          // A sum of -10 or less shows whole units.
          auto* ham = child<zelkor::ui::DoubleSpinBox>(&d, "ham5");
          auto* ham6 = child<zelkor::ui::DoubleSpinBox>(&d, "ham6");
          // 95 steps down would be -9.5, but the spinner stops at its minimum. The other entries
          // cancel out, so the label shows the same -9.0; one more unit off `ham6` makes it -10.
          ham->stepBy(-95);  // held at -9.0
          EXPECT_EQ(ham->value(), -9.0);
          EXPECT_EQ(child<QLabel>(&d, "lblham")->text(), "-9.0");
          ham6->stepBy(-10);
          EXPECT_EQ(child<QLabel>(&d, "lblham")->text(), " -10");
          // Both entries go back to where they were: a column left at -10 would make the save
          // below refuse.
          ham->stepBy(90);
          ham6->stepBy(10);
          EXPECT_EQ(child<QLabel>(&d, "lblham")->text(), " 0.0");
          // True means the save was accepted. It must also close the dialog, since `inDialog`
          // reports one left open as a failure.
          EXPECT_TRUE(d.save());
        });
    EXPECT_EQ(rating.version(), beforeSave);
    // Ten entries of a sign and one decimal. The sixth is +0.0, so the 0.2 typed before Cancel did
    // not survive into this opening.
    EXPECT_EQ(s.vectors[kHap], "+1.0-1.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0+0.0");
    EXPECT_EQ(ctx().settings().settingsread("Ratinghap").value, s.vectors[kHap]);
    const Goals beforeStep = s.vpgoals;
    child<QPushButton>(&w, "cmdHomeAttackPlus")->click();
    // +1.0 in the saved vector is 10 tenths, and -1.0 takes 10 from the next cell; the limits are
    // those of the first step, so a cell of 4 would end at 0.
    EXPECT_EQ(s.vpgoals[0][0], std::min(1000, beforeStep[0][0] + 10));
    EXPECT_EQ(s.vpgoals[0][1], std::max(0, beforeStep[0][1] - 10));

    // Export: "Delete all previous records" unticked, the pair written.
    EXPECT_FALSE(child<QCheckBox>(&w, "chkexport")->isChecked());
    program.prompter.clear();
    // The file name handed back when the export asks where to save.
    program.prompter.saves = {sheet.string()};
    // Looked up inside its own container because the toolbar has a button of the same name.
    child<QPushButton>(child<QWidget>(&w, "cntselected"), "cmdExport")->click();
    EXPECT_EQ(program.prompter.toldLines(), std::vector<std::string>{"Info.: Seems to be OK !"});
    EXPECT_TRUE(ctx().files().exists(sheet));
    // The export must not leave this table open behind it.
    EXPECT_FALSE(ctx().tables().isOpen(slot::imbrek));

    grab(&w, "frmrating_page1");
    inDialog<ui::StrengthDialog>(
        "frmsetrating1", [&] { adjust->findChild<QPushButton*>("cmdManage1")->click(); },
        [&](ui::StrengthDialog& d) {
          // Lets the pending layout and paint events run, so that the size and the picture are
          // those of the finished dialog.
          QApplication::processEvents();
          EXPECT_LE(d.sizeHint().width(), 1366);
          EXPECT_LE(d.sizeHint().height(), 728);
          zelkor::testing::keepPicture(d.grab(), "frmsetrating1.png");
          d.reject();
        });
    inDialog<ui::EventsDialog>(
        "frmsetrating2", [&] { child<QPushButton>(&w, "cmdManage")->click(); },
        [&](ui::EventsDialog& d) {
          QApplication::processEvents();
          zelkor::testing::keepPicture(d.grab(), "frmsetrating2.png");
          d.reject();
        });
    // Closes the window, which lets the home button's click in `openFromHome` return.
    child<QPushButton>(child<QWidget>(&w, "cnttoolbar"), "cmdReturn")->click();
  });
  EXPECT_FALSE(window().windows().isOpen("frmrating"));
  // The events stay in their table for the next opening.
  Table ev = Table::open(ctx().files(), ctx().folders().baze / "ratingev.dbf");
  // At least the two added above; events that were there before may add to them.
  EXPECT_GE(ev.count(), 2);
}

}  // namespace
}  // namespace zelkor::ratingmaker::uitest

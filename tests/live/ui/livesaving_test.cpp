// The live window's team's form dialog and its three ways of writing what
// it shows (Export, Save, the timed save), in the real main window over the
// small generated folder (1 March 2025), with the test's clock and the
// file seam; files are read back by Python's csv module, python3-xlrd and
// python3-dbfread.

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ui/morepopup.h"
#include "app/ui/navigationui.h"
#include "app/ui/picturebutton.h"
#include "export/service.h"
#include "live/export.h"
#include "live/livetables.h"
#include "live/panel.h"
#include "live/ui/formdialog.h"
#include "live/ui/livecontrols.h"
#include "live/ui/livesaving.h"
#include "live/ui/livewindow.h"
#include "platform/text.h"
#include "support/faultyfiles.h"
#include "support/programwindow.h"
#include "support/tempdir.h"
#include "ui/flashbutton.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::live::uitest {
namespace {

using zelkor::testing::waitFor;

constexpr const char* kGreen = "#00ff00";
constexpr const char* kRed = "#ff0000";

// Python's reading of a written file: one line per row, cells joined by
// "|", each stripped; numbers of a sheet as Python writes whole numbers.
std::vector<std::string> peerRows(const Path& file, bool xls) {
  const std::string script =
      xls ? "import xlrd,sys; s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
            "def t(v):\n    return str(int(v)) if isinstance(v, float) and v == int(v) else str(v).strip()\n"
            "for i in range(s.nrows): print('|'.join(t(c.value) for c in s.row(i)))"
          : "import csv,sys\nfor r in csv.reader(open(sys.argv[1], newline='', encoding='cp1252')): "
            "print('|'.join(c.strip() for c in r))";
  const Path py = file.parent_path() / "peer.py";
  std::ofstream(py) << script << "\n";
  const std::string out = zelkor::testing::runOutput("/usr/bin/python3 " + py.string() + " " + file.string() + " 2>&1");
  std::filesystem::remove(py);
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::string headerLine() {
  std::string h;
  for (std::string_view f : liveExportColumns()) h += (h.empty() ? "" : "|") + std::string(f);
  return h;
}

// A record of the live table or the collection as the peer reads it back.
std::string expectedRow(const Table& t, int rec) {
  std::string row;
  bool first = true;
  for (std::string_view name : liveExportColumns()) {
    const Field f = t.field(name);
    std::string v = t.schema()[size_t(f.index)].type == FieldType::Character
                        ? std::string(text::trim(t.raw(f, rec)))
                        : std::to_string(int64_t(t.num(f, rec)));
    row += (first ? "" : "|") + v;
    first = false;
  }
  return row;
}

class LiveSaveFixture : public ::testing::Test {
 protected:
  LiveSaveFixture() : pw("zk-live-save", QSize(1366, 768)), dir("zk-live-save-out") {}
  ~LiveSaveFixture() override {
    if (ui::LiveWindow* w = window()) {
      pw.prompter.answers.push_front(true);
      w->close();
      QApplication::processEvents();
    }
  }

  Context& ctx() { return pw.window->context(); }
  ui::LiveWindow* window() { return qobject_cast<ui::LiveWindow*>(pw.window->windows().find("frmlivestats")); }
  ui::LiveWindow* open() {
    pw.window->navigation().popup()->button("cmdlive")->click();
    QApplication::processEvents();
    ui::LiveWindow* w = window();
    EXPECT_TRUE(w);
    if (!w) return nullptr;
    EXPECT_TRUE(waitFor([&] { return w->activations() >= 1 && !w->busy(); }));
    return w;
  }
  ui::LiveControls* c() { return window()->controls(); }
  Table& games() { return liveGames(ctx().tables()); }
  Table& collection() { return ctx().tables().at(slot::meciuriliveexp); }
  zelkor::ui::TableModel& model() { return window()->grid()->tableModel(); }
  void refresh() {
    ASSERT_TRUE(window()->refreshNow());
    ASSERT_TRUE(waitFor([&] { return !window()->busy(); }));
  }
  void chooseXls(bool xls) { c()->optexport->button(xls ? 2 : 1)->click(); }
  std::vector<std::string> savedFiles() {
    std::vector<std::string> out;
    const Path& folder = ctx().folders().exports;
    if (std::filesystem::is_directory(folder))
      for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  void clearExports() { std::filesystem::remove_all(ctx().folders().exports); }
  std::string face(QAbstractButton* b) { return zelkor::ui::flashFace(b).toStdString(); }

  // Runs `act` on the team's form dialog that "Team's form" opens; the
  // dialog is cancelled when `act` leaves it standing.
  void withFormDialog(const std::function<void(ui::LiveFormDialog*)>& act) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<ui::LiveFormDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      ran = true;
      act(d);
      if (d->isVisible()) d->reject();
    });
    c()->cmdform->click();
    EXPECT_TRUE(ran) << "no team's form dialog";
    ASSERT_TRUE(waitFor([&] { return !window()->busy(); }));
  }

  zelkor::testing::ProgramWindow pw;
  zelkor::testing::TempDir dir;
};

class LiveFormDialog : public LiveSaveFixture {};
class LiveExport : public LiveSaveFixture {};
class LiveAutoSave : public LiveSaveFixture {};

// ---- LiveFormDialog ----

TEST_F(LiveFormDialog, InitialValuesSaveTheGoldenTwiceAndAPeerReadsTheRow) {
  ASSERT_TRUE(open());
  ASSERT_FALSE(ctx().settings().settingsread("liveform").found);
  pw.prompter.clear();
  withFormDialog([&](ui::LiveFormDialog* d) {
    EXPECT_EQ(d->objectName(), "frmlivestatsform");
    EXPECT_EQ(d->windowTitle(), "Live games ");
    EXPECT_TRUE(d->isModal());
    EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(d->findChild<QLabel*>("lblinfo")->text(),
              "This numbers will be considered when calculate the team's form in Live Stats");
    for (ui::LiveFormSide* side : {d->cnthome, d->cntaway}) {
      SCOPED_TRACE(side->objectName().toStdString());
      // Without the key the red-card box shows on, every row off.
      EXPECT_TRUE(side->chk4->isChecked());
      EXPECT_TRUE(side->redCaption->isEnabled());
      for (const ui::LiveFormSide::Row& r : side->rows) {
        EXPECT_FALSE(r.chk->isChecked());
        EXPECT_EQ(r.cmbvenue->currentText(), "Home");
        EXPECT_EQ(r.cmbmarket->currentText(), "Won");
        EXPECT_EQ(r.cmbmarket->count(), 14);
        EXPECT_EQ(r.spngames->value(), 3);
        EXPECT_EQ(r.cmbvalue->currentText(), "0%");
        EXPECT_FALSE(r.cmbvenue->isEnabled());
        EXPECT_FALSE(r.atLeast->isEnabled());
      }
    }
    EXPECT_EQ(d->cnthome->title(), " Home teams  ");
    EXPECT_EQ(d->cntaway->title(), " Away teams  ");
    d->cmdsave->click();
  });
  EXPECT_EQ(pw.prompter.toldLines(),
            std::vector<std::string>{"Save default settings: Current settings have been saved!"});
  EXPECT_EQ(ctx().settings().settingsread("liveform").value, "01013401013401013410101340101340101341");

  const Path file = *ctx().tables().locate("settings");
  const std::string out = zelkor::testing::runOutput(
      "/usr/bin/python3 -c \"import dbfread,sys; "
      "[print(r['NUME'].strip(), r['VALOARE'].strip()) for r in dbfread.DBF(sys.argv[1]) if r['NUME'].strip() == 'liveform']\" " +
      file.string() + " 2>&1");
  EXPECT_EQ(out, "liveform 01013401013401013410101340101340101341\n");
}

TEST_F(LiveFormDialog, AStoredValueLoadsEveryControlARowOffKeepsItsChoicesAndCancelStoresNothing) {
  // Home: row 1 on (Away, "Conceded", 4, "+20%"), row 2 off with its
  // choices, row 3 off with nothing chosen, red cards off. Away: row 3 on.
  const std::string stored = "120546" "031132" "000010" "0" "011147" "021147" "131441" "1";
  ASSERT_EQ(stored.size(), 38u);
  ctx().settings().settingswrite("liveform", stored);
  ASSERT_TRUE(open());
  withFormDialog([&](ui::LiveFormDialog* d) {
    const auto& h = d->cnthome->rows;
    EXPECT_TRUE(h[0].chk->isChecked());
    EXPECT_EQ(h[0].cmbvenue->currentText(), "Away");
    EXPECT_EQ(h[0].cmbmarket->currentText(), "Conceded");
    EXPECT_EQ(h[0].spngames->value(), 4);
    EXPECT_EQ(h[0].cmbvalue->currentText(), "+20%");
    EXPECT_TRUE(h[0].cmbvalue->isEnabled());
    EXPECT_FALSE(h[1].chk->isChecked());
    EXPECT_EQ(h[1].cmbvenue->currentText(), "Home & away");
    EXPECT_EQ(h[1].cmbmarket->currentText(), "Not scored");
    EXPECT_EQ(h[1].cmbvalue->currentText(), "-20%");
    EXPECT_FALSE(h[1].cmbmarket->isEnabled());
    EXPECT_FALSE(h[1].inARow->isEnabled());
    EXPECT_EQ(h[2].cmbvenue->currentIndex(), -1);
    EXPECT_EQ(h[2].cmbmarket->currentIndex(), -1);
    EXPECT_FALSE(d->cnthome->chk4->isChecked());
    EXPECT_FALSE(d->cnthome->redCaption->isEnabled());
    EXPECT_TRUE(d->cntaway->rows[2].chk->isChecked());
    EXPECT_EQ(d->cntaway->rows[2].cmbmarket->currentText(), "Not under 2.5");
    // A row switched on enables its controls at once.
    h[1].chk->click();
    EXPECT_TRUE(h[1].cmbmarket->isEnabled());
    EXPECT_TRUE(h[1].atLeast->isEnabled());
    h[1].chk->click();
    d->cmdsave->click();
  });
  // Saved as loaded: rows off keep their choices, nothing chosen is 0.
  EXPECT_EQ(ctx().settings().settingsread("liveform").value, stored);

  // Cancel after changes leaves the key as it was.
  withFormDialog([&](ui::LiveFormDialog* d) {
    d->cnthome->rows[0].chk->click();
    d->cntaway->chk4->click();
    d->cntaway->rows[0].cmbvalue->setCurrentIndex(0);
    d->cmdcancel->click();
  });
  EXPECT_EQ(ctx().settings().settingsread("liveform").value, stored);

  // A value of another length opens at the start values; the first save
  // writes a full value.
  ctx().settings().settingswrite("liveform", "1201");
  withFormDialog([&](ui::LiveFormDialog* d) {
    EXPECT_FALSE(d->cnthome->rows[0].chk->isChecked());
    EXPECT_TRUE(d->cnthome->chk4->isChecked());
    d->cmdsave->click();
  });
  EXPECT_EQ(ctx().settings().settingsread("liveform").value, "01013401013401013410101340101340101341");
}

TEST_F(LiveFormDialog, NoRefreshTickWhileItStandsAndItsClosingReloadsTheWindow) {
  ui::LiveWindow* w = open();
  ASSERT_TRUE(w);
  c()->chkautorefresh->click();
  ASSERT_TRUE(waitFor([&] { return !w->busy(); }));
  ASSERT_GT(w->refreshInterval(), 0);
  auto* timer = w->findChild<QTimer*>("TimerRefresh");
  ASSERT_TRUE(timer->isActive());
  const int before = w->activations();
  int refreshes = 0;
  QObject::connect(&w->runner(), &ui::LiveRefreshRunner::finished, [&] { ++refreshes; });
  withFormDialog([&](ui::LiveFormDialog* d) {
    EXPECT_FALSE(timer->isActive());
    w->tick();  // a tick that falls due starts nothing
    EXPECT_EQ(refreshes, 0);
    d->cmdcancel->click();
  });
  // The activation: defaults loaded (auto refresh off), list, one refresh.
  EXPECT_EQ(w->activations(), before + 1);
  EXPECT_FALSE(c()->chkautorefresh->isChecked());
  EXPECT_EQ(c()->chkautorefresh->text(), "Autorefresh is OFF");
  EXPECT_EQ(w->refreshInterval(), 0);
  EXPECT_FALSE(timer->isActive());
}

TEST_F(LiveFormDialog, ItsClosingRebuildsTheListWithTheNewForms) {
  ASSERT_TRUE(open());
  // The longest run of home wins at home among today's games.
  const Field streak = games().field("alertyhh"), code = games().field("codmeci");
  int best = 0;
  std::string bestGame;
  games().forEach([&](int r) {
    const int run = std::atoi(std::string(games().raw(streak, r).substr(0, 2)).c_str());
    if (run > best && run <= 9) best = run, bestGame = std::string(text::trim(games().raw(code, r)));
  });
  ASSERT_GT(best, 0) << "no home run today";
  withFormDialog([&](ui::LiveFormDialog* d) {
    const auto& r = d->cnthome->rows[0];
    r.chk->click();
    r.cmbvenue->setCurrentIndex(0);   // "Home"
    r.cmbmarket->setCurrentIndex(0);  // "Won"
    r.spngames->setValue(best);
    r.cmbvalue->setCurrentIndex(5);   // "+20%"
    d->cmdsave->click();
  });
  int met = 0, short_ = 0;
  games().forEach([&](int r) {
    const int run = std::atoi(std::string(games().raw(streak, r).substr(0, 2)).c_str());
    const std::string form(games().raw(games().field("formhome"), r));
    if (run >= best) {
      EXPECT_EQ(form, "120%") << text::trim(games().raw(code, r));
      ++met;
    } else {
      EXPECT_EQ(form, "100%");
      ++short_;
    }
  });
  EXPECT_GE(met, 1);
}

// ---- LiveExport ----

TEST_F(LiveExport, AQuickFilterOfThreeExportsThoseInTheGridsOrderAndAutoSaveEveryCollectedRow) {
  ASSERT_TRUE(open());
  ASSERT_GE(games().count(), 4);
  // Three games marked for alerts pass any filter; a minute range no game
  // has shows only them.
  const Field alert = games().field("beep_alert");
  const std::vector<int> all = games().rows();
  for (int i : {0, 2, 3}) games().setFlag(alert, all[size_t(i)], true);
  c()->spnmin1->setValue(50);
  c()->spnmin2->setValue(60);
  ASSERT_EQ(model().rowCount(), 3);
  window()->headerClicked(2);  // a sort of the grid: its order is the file's
  std::vector<std::string> expected{headerLine()};
  for (int row = 0; row < model().rowCount(); ++row) expected.push_back(expectedRow(games(), model().recordAt(row)));

  pw.prompter.clear();
  pw.prompter.answers = {true};
  pw.prompter.saves.push_back((dir.path() / "shown.csv").string());
  c()->cmdexport->click();
  ASSERT_EQ(pw.prompter.okCancelLines(),
            std::vector<std::string>{"Export: This option will export the curent table to a CSV file!"});
  EXPECT_EQ(pw.prompter.prompts[1].title, "CSV file:");
  EXPECT_EQ(pw.prompter.prompts[1].text, "ZelkorLiveStats.csv");
  EXPECT_EQ(peerRows(dir.path() / "shown.csv", false), expected);
  EXPECT_EQ(ctx().state().live.vpexportsaved, 1);
  EXPECT_EQ(face(c()->cmdexport), kGreen);

  // Auto save on: two refreshes collect every recomputed row, whatever the
  // grid shows; Excel this time.
  c()->chkautosave->click();
  refresh();
  refresh();
  EXPECT_EQ(ctx().state().live.vpexportsaved, 0);
  ASSERT_GT(collection().count(), 3);
  expected = {headerLine()};
  for (int rec : collection().rows()) expected.push_back(expectedRow(collection(), rec));
  chooseXls(true);
  pw.prompter.clear();
  pw.prompter.answers = {true};
  pw.prompter.saves.push_back((dir.path() / "saved.xls").string());
  c()->cmdexport->click();
  ASSERT_EQ(pw.prompter.okCancelLines(),
            std::vector<std::string>{"Export: This option will export the data saved to an Excel file!"});
  EXPECT_EQ(pw.prompter.prompts[1].title, "Excel file:");
  EXPECT_EQ(pw.prompter.prompts[1].text, "ZelkorLiveStats.xls");
  EXPECT_EQ(peerRows(dir.path() / "saved.xls", true), expected);
  // The same rows as CSV, read back equal too.
  chooseXls(false);
  pw.prompter.answers = {true};
  pw.prompter.saves.push_back((dir.path() / "saved.csv").string());
  c()->cmdexport->click();
  EXPECT_EQ(peerRows(dir.path() / "saved.csv", false), expected);
  EXPECT_EQ(collection().count(), int(expected.size()) - 1) << "an export never empties the collection";
}

TEST_F(LiveExport, CancelWritesNothingAFailureKeepsTheOlderFileAndNothingIsSaved) {
  ASSERT_TRUE(open());
  const Path file = dir.path() / "live.csv";
  // Cancel on the question, then in the dialog: nothing written, grey.
  for (bool question : {false, true}) {
    SCOPED_TRACE(question ? "dialog" : "question");
    pw.prompter.clear();
    pw.prompter.answers = {question};
    c()->cmdexport->click();
    EXPECT_EQ(pw.prompter.prompts.size(), question ? 2u : 1u);
    EXPECT_TRUE(pw.prompter.toldLines().empty());
    EXPECT_EQ(face(c()->cmdexport), "");
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  EXPECT_EQ(ctx().state().live.vpexportsaved, 0);

  ctx().files().writeAll(file, "an older export");
  zelkor::testing::FaultyFiles faulty(ctx().files());
  Files* real = ctx().services().files;
  ctx().services().files = &faulty;
  faulty.failRename(1);
  pw.prompter.clear();
  pw.prompter.answers = {true};
  pw.prompter.saves.push_back(file.string());
  c()->cmdexport->click();
  ctx().services().files = real;
  ASSERT_TRUE(faulty.failed());
  ASSERT_EQ(pw.prompter.told().size(), 1u);
  EXPECT_EQ(pw.prompter.told()[0].icon, Icon::Error);
  EXPECT_EQ(pw.prompter.toldLines()[0].rfind("Export: Please be sure the file where you want to export is not open!\n", 0), 0u)
      << pw.prompter.toldLines()[0];
  EXPECT_EQ(face(c()->cmdexport), kRed);
  EXPECT_EQ(ctx().state().live.vpexportsaved, 0) << "Return must still warn";
  EXPECT_EQ(ctx().files().readAll(file), "an older export");
  EXPECT_EQ(ctx().files().list(dir.path()).size(), 1u) << "no temporary file left";
}

TEST_F(LiveExport, AnEmptySourceWritesTheHeaderAloneAndAnExportFolderThatCannotBeMadeFails) {
  ASSERT_TRUE(open());
  const Path& folder = ctx().folders().exports;
  clearExports();
  // `Export` is a file: the folder cannot be made, nothing is lost.
  ctx().files().writeAll(folder, "not a folder");
  c()->chkautosave->click();
  pw.prompter.clear();
  c()->cmdinstantsave->click();
  ASSERT_EQ(pw.prompter.told().size(), 1u);
  EXPECT_EQ(pw.prompter.told()[0].icon, Icon::Error);
  EXPECT_EQ(face(c()->cmdinstantsave), kRed);
  EXPECT_EQ(ctx().files().readAll(folder), "not a folder");
  EXPECT_EQ(ctx().state().live.vpexportsaved, 0);
  std::filesystem::remove(folder);

  // Auto save on, nothing collected yet: the header line alone, made in a
  // new `Export`.
  ASSERT_EQ(collection().count(), 0);
  pw.prompter.clear();
  c()->cmdinstantsave->click();
  EXPECT_TRUE(pw.prompter.toldLines().empty());
  ASSERT_EQ(savedFiles().size(), 1u);
  std::string header(headerLine());
  std::replace(header.begin(), header.end(), '|', ',');
  EXPECT_EQ(ctx().files().readAll(folder / savedFiles()[0]), header + "\r\n");
  EXPECT_EQ(face(c()->cmdinstantsave), kGreen);
}

TEST_F(LiveExport, PastASheetTheCollectionIsRefusedAsExcelWithCsvOfferedAndOneRowLessIsWritten) {
  ASSERT_TRUE(open());
  c()->chkautosave->click();
  refresh();
  const int per = collection().count();
  ASSERT_GT(per, 0);
  // 16,384 rows: one more than a sheet holds beside its header row.
  collection().appendRecords(games(), std::vector<int>(size_t(XlsWriter::maxRows - per), games().rows()[0]));
  ASSERT_EQ(collection().count(), 16384);
  chooseXls(true);

  // Export: refused with its count, CSV offered; No writes nothing.
  pw.prompter.clear();
  pw.prompter.answers = {true, false};
  c()->cmdexport->click();
  ASSERT_EQ(pw.prompter.askedLines().size(), 1u);
  // Both counts leave the header row out.
  EXPECT_EQ(pw.prompter.askedLines()[0],
            "Export: An Excel file holds at most 16383 rows below its header and 256 columns; this export has 16384 "
            "rows and 24 columns.\nExport it as a CSV file instead?");
  EXPECT_EQ(face(c()->cmdexport), kRed);
  // Yes: the CSV's dialog, and every row.
  pw.prompter.clear();
  pw.prompter.answers = {true, true};
  pw.prompter.saves.push_back((dir.path() / "big.csv").string());
  c()->cmdexport->click();
  ASSERT_EQ(pw.prompter.prompts.back().kind, "save");
  EXPECT_EQ(pw.prompter.prompts.back().text, "ZelkorLiveStats.csv");
  EXPECT_EQ(peerRows(dir.path() / "big.csv", false).size(), 16385u);

  // Save: the count and the limit in the failure box, nothing written,
  // the collection kept.
  pw.prompter.clear();
  c()->cmdinstantsave->click();
  ASSERT_EQ(pw.prompter.toldLines().size(), 1u);
  EXPECT_NE(pw.prompter.toldLines()[0].find("16384 rows"), std::string::npos) << pw.prompter.toldLines()[0];
  EXPECT_EQ(face(c()->cmdinstantsave), kRed);
  EXPECT_TRUE(savedFiles().empty());
  EXPECT_EQ(collection().count(), 16384);

  // 16,383 rows fit.
  collection().remove(collection().recordCount());
  pw.prompter.clear();
  c()->cmdinstantsave->click();
  EXPECT_TRUE(pw.prompter.toldLines().empty());
  ASSERT_EQ(savedFiles().size(), 1u);
  const std::string out = zelkor::testing::runOutput(
      "/usr/bin/python3 -c \"import xlrd,sys; s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0); print(s.nrows, s.ncols)\" " +
      (ctx().folders().exports / savedFiles()[0]).string() + " 2>&1");
  EXPECT_EQ(out, "16384 24\n");
}

// ---- LiveAutoSave ----

TEST_F(LiveAutoSave, TheBoxTheMinutesAndTheTimer) {
  ui::LiveWindow* w = open();
  ASSERT_TRUE(w);
  auto* timer = w->findChild<QTimer*>("TimerSave");
  EXPECT_FALSE(c()->chkautosave->isChecked());
  EXPECT_FALSE(c()->spnautosave->isEnabled());
  EXPECT_EQ(c()->chkautosave->text(), "Auto save every  .... minutes");

  // Checked: the minutes at 0 and enabled; refreshes collect, nothing is
  // written.
  c()->chkautosave->click();
  EXPECT_TRUE(c()->spnautosave->isEnabled());
  EXPECT_EQ(c()->spnautosave->value(), 0);
  EXPECT_FALSE(timer->isActive());
  refresh();
  refresh();
  EXPECT_GT(collection().count(), 0);
  EXPECT_TRUE(savedFiles().empty());

  // Minutes: N restarts the timer at N minutes, 0 stops it; typed values
  // stay within 0..30.
  c()->spnautosave->setValue(7);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 7 * 60000);
  // A refresh does not start its count again (with auto refresh every few
  // seconds no timed save would ever come).
  QThread::msleep(300);
  refresh();
  EXPECT_TRUE(timer->isActive());
  EXPECT_LT(timer->remainingTime(), 7 * 60000 - 250);
  c()->spnautosave->setValue(0);
  EXPECT_FALSE(timer->isActive());
  c()->spnautosave->setValue(45);
  EXPECT_EQ(c()->spnautosave->value(), 30);
  EXPECT_EQ(timer->interval(), 30 * 60000);

  // Unchecked: the timer stopped, the minutes at 0 and disabled, the rows kept.
  const int kept = collection().count();
  c()->chkautosave->click();
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(c()->spnautosave->value(), 0);
  EXPECT_FALSE(c()->spnautosave->isEnabled());
  EXPECT_EQ(collection().count(), kept);

  // A default load with the box checked: the box on, the minutes enabled,
  // the timer and minutes untouched.
  LivePanel p = c()->panel();
  p.chkautosave = 1;
  ctx().settings().settingswrite(std::string(kLiveDefaultKey), *panelText(p));
  c()->cmdload->click();
  ASSERT_TRUE(waitFor([&] { return !w->busy(); }));
  EXPECT_TRUE(c()->chkautosave->isChecked());
  EXPECT_TRUE(c()->spnautosave->isEnabled());
  EXPECT_EQ(c()->spnautosave->value(), 0);
  EXPECT_FALSE(timer->isActive());
}

TEST_F(LiveAutoSave, FiveMinutesOverTwelveMinutesOfRefreshesGiveTwoFilesOfTheirOwnRows) {
  ui::LiveWindow* w = open();
  ASSERT_TRUE(w);
  c()->chkautosave->click();
  c()->spnautosave->setValue(5);
  const int every = int(w->findChild<QTimer*>("TimerSave")->interval() / 60000);
  ASSERT_EQ(every, 5);
  // One refresh a minute; the test's clock and the timer's ticks move
  // together.
  std::vector<int> collectedBefore;  // the collection's size at each tick
  for (int minute = 1; minute <= 12; ++minute) {
    pw.clock.at.ms += 60000;
    refresh();
    if (minute % every == 0) {
      collectedBefore.push_back(collection().count());
      w->saveTick();
      EXPECT_EQ(collection().count(), 0);
    }
  }
  const int per = collectedBefore[0] / 5;
  ASSERT_GT(per, 0);
  EXPECT_EQ(collectedBefore, (std::vector<int>{5 * per, 5 * per}));
  EXPECT_EQ(collection().count(), 2 * per) << "minutes 11 and 12 wait for the next tick";
  ASSERT_EQ(savedFiles(), (std::vector<std::string>{"250301120500.csv", "250301121000.csv"}));
  for (const std::string& f : savedFiles())
    EXPECT_EQ(peerRows(ctx().folders().exports / f, false).size(), size_t(5 * per + 1)) << f;
  EXPECT_EQ(ctx().state().live.vpexportsaved, 0) << "collected since";
}

TEST_F(LiveAutoSave, PastASheetTheTimedSaveWritesCsvWithoutABoxAndSaysSoBesideTheControls) {
  ui::LiveWindow* w = open();
  ASSERT_TRUE(w);
  QLabel* caption = c()->lbltimedsave;
  ASSERT_TRUE(caption);
  EXPECT_TRUE(caption->isHidden());
  c()->chkautosave->click();
  c()->spnautosave->setValue(5);
  c()->chkautorefresh->click();
  ASSERT_TRUE(waitFor([&] { return !w->busy(); }));
  auto* timerRefresh = w->findChild<QTimer*>("TimerRefresh");
  ASSERT_TRUE(timerRefresh->isActive());
  const int per = collection().count();
  ASSERT_GT(per, 0);
  // 16,384 rows: one past a sheet beside its header row.
  collection().appendRecords(games(), std::vector<int>(size_t(XlsWriter::maxRows - per), games().rows()[0]));
  chooseXls(true);

  pw.prompter.clear();
  w->saveTick();
  EXPECT_TRUE(pw.prompter.prompts.empty()) << "a box would hold the refresh at every tick";
  EXPECT_TRUE(timerRefresh->isActive());
  ASSERT_EQ(savedFiles().size(), 1u);
  const std::string csv = savedFiles()[0];
  EXPECT_EQ(csv, liveSaveName(ctx().clock().now(), false));
  EXPECT_EQ(peerRows(ctx().folders().exports / csv, false).size(), 16385u);
  EXPECT_EQ(collection().count(), 0);
  EXPECT_EQ(caption->text().toStdString(),
            "The last timed save held more rows than a sheet takes: it was written as CSV.");
  EXPECT_FALSE(caption->isHidden());
  EXPECT_EQ(face(c()->cmdinstantsave), kGreen);
  EXPECT_EQ(ctx().state().live.vpexportsaved, 1);

  // The next timed save fits a sheet: Excel, and the caption goes.
  c()->chkautorefresh->click();  // off: the refreshes are the test's own
  pw.clock.at.ms += 5 * 60000;
  refresh();
  ASSERT_GT(collection().count(), 0);
  w->saveTick();
  EXPECT_TRUE(pw.prompter.prompts.empty());
  EXPECT_EQ(savedFiles(), (std::vector<std::string>{csv, liveSaveName(ctx().clock().now(), true)}));
  EXPECT_EQ(collection().count(), 0);
  EXPECT_TRUE(caption->text().isEmpty());
  EXPECT_TRUE(caption->isHidden());
}

TEST_F(LiveAutoSave, SavesInOneSecondKeepBothAFailedTimedSaveKeepsTheRowsAndATickWaitsForABox) {
  ui::LiveWindow* w = open();
  ASSERT_TRUE(w);
  c()->chkautosave->click();
  refresh();
  const int rows = collection().count();
  ASSERT_GT(rows, 0);
  // Save twice in the same second: two files, the collection kept.
  c()->cmdinstantsave->click();
  c()->cmdinstantsave->click();
  EXPECT_EQ(savedFiles(), (std::vector<std::string>{"250301120000-2.csv", "250301120000.csv"}));
  EXPECT_EQ(collection().count(), rows);
  EXPECT_EQ(face(c()->cmdinstantsave), kGreen);
  EXPECT_EQ(ctx().state().live.vpexportsaved, 1);
  clearExports();

  // A timed save whose write fails: the box, red, every row kept.
  zelkor::testing::FaultyFiles faulty(ctx().files());
  Files* real = ctx().services().files;
  ctx().services().files = &faulty;
  faulty.failRename(1);
  ctx().state().live.vpexportsaved = 0;
  pw.prompter.clear();
  w->saveTick();
  ctx().services().files = real;
  ASSERT_EQ(pw.prompter.toldLines().size(), 1u);
  EXPECT_EQ(pw.prompter.toldLines()[0].rfind("Export: Please be sure the file where you want to export is not open!", 0), 0u);
  EXPECT_EQ(face(c()->cmdinstantsave), kRed);
  EXPECT_EQ(collection().count(), rows);
  EXPECT_EQ(ctx().state().live.vpexportsaved, 0);
  EXPECT_TRUE(savedFiles().empty());

  // A tick that falls due while a box of the window stands runs after it.
  bool wroteUnderTheBox = true;
  pw.prompter.whileAsking = [&] {
    w->saveTick();
    wroteUnderTheBox = !savedFiles().empty();
  };
  pw.prompter.answers = {false};
  c()->cmdcancel->click();  // "Are you sure...?" No
  pw.prompter.whileAsking = {};
  EXPECT_FALSE(wroteUnderTheBox);
  ASSERT_TRUE(waitFor([&] { return savedFiles().size() == 1; }));
  EXPECT_EQ(collection().count(), 0);
}

}  // namespace
}  // namespace zelkor::live::uitest

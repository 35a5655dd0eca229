// The advanced database export window `frmexportadv`, reached by name only,
// and its live-file download `refreshlive` against a real FTP server on
// 127.0.0.1: the file installed only when it is a live-score table within
// its size, the old file kept byte for byte otherwise, at most three
// attempts counted on the server, Esc and the close ending a run, and the
// password in no address, log or error text.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/launcher.h"
#include "private/ui/exportadvwindow.h"
#include "private/ui/screentest.h"
#include "support/livefile.h"
#include "support/netfolder.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::uitest {
namespace {

using zelkor::testing::LiveLine;
using zelkor::testing::ProgramWindow;

// ---- the window ----

class AdvancedExportWindow : public ::testing::Test {
 protected:
  AdvancedExportWindow() : program("zk-exportadv", QSize(1366, 768)) {}

  // The pending events are run so that the window is shown and laid out before it is measured. The
  // result is null when the opening failed or gave another type, so callers assert it before use.
  ui::ExportAdvWindow* open() {
    const zelkor::ui::OpenResult r = program.window->windows().open("frmexportadv");
    EXPECT_EQ(r.status, zelkor::ui::OpenResult::Status::Opened);
    QApplication::processEvents();
    return qobject_cast<ui::ExportAdvWindow*>(r.window.data());
  }
  // The "Select " of a row (of the ScrollForm or of the window itself).
  static QPushButton* select(QWidget* in, const char* row) {
    // The rows repeat the same child names, so the button is looked for inside its row and not in
    // the whole window. A missing row is recorded as a failure and gives null.
    QWidget* r = in->findChild<QWidget*>(row);
    EXPECT_TRUE(r) << row;
    return r ? r->findChild<QPushButton*>("cmdfilter") : nullptr;
  }

  ProgramWindow program;
};

TEST_F(AdvancedExportWindow, OpensByNameOnlyWithItsLook) {
  // The window is absent from the list of private screens, so opening it by its name is the way in
  // that is tested here.
  for (const app::PrivateScreen& row : app::privateScreens()) EXPECT_NE(row.window, "frmexportadv");
  ui::ExportAdvWindow* w = open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Zelkor  -- Advanced Database Export");
  EXPECT_FALSE(w->isModal());
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(child<QLabel>(w, "Label1")->text(), "Select the columns, columns' names and the filters. ");
  // The ScrollForm stands in the Guider's place, with its sixteen rows.
  ui::ScrollForm* form = w->oScroll();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->geometry(), child<QWidget>(w, "Guider")->geometry());
  EXPECT_TRUE(form->findChild<QWidget*>("cntcolumn"));
  // These fifteen and `cntcolumn` make up the sixteen rows. The containers count from 1, and all
  // of them still carry the same check box text.
  for (int i = 1; i <= 15; ++i) {
    QWidget* row = form->findChild<QWidget*>(QString("Container%1").arg(i));
    ASSERT_TRUE(row) << i;
    EXPECT_EQ(child<QCheckBox>(row, "Check1")->text(), "League(s)");
    EXPECT_TRUE(row->findChild<QLineEdit*>("txtname"));
    EXPECT_TRUE(row->findChild<QLineEdit*>("txtfilter"));
    EXPECT_EQ(child<QPushButton>(row, "cmdfilter")->text(), "Select ");
  }
  // Twenty empty pages, their tabs hidden, on the first.
  auto* pgf = child<QTabWidget>(w, "pgffilter");
  ASSERT_EQ(pgf->count(), 20);
  // Names and captions count from 1, indexes from 0: index 0 is Page1 and index 19 is Page20.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(pgf->tabText(i), QString("Page%1").arg(i + 1));
    EXPECT_EQ(pgf->widget(i)->objectName(), QString("Page%1").arg(i + 1));
    EXPECT_TRUE(pgf->widget(i)->children().isEmpty());
  }
  EXPECT_FALSE(pgf->tabBar()->isVisible());
  EXPECT_EQ(pgf->currentIndex(), 0);
  EXPECT_EQ(child<QProgressBar>(child<QWidget>(w, "cntprogressbar"), "Oleprogressbar")->value(), 0);
  w->close();
}

TEST_F(AdvancedExportWindow, SaveFollowsTheSpinnerAndOnlyTwoSelectsAnswer) {
  ui::ExportAdvWindow* w = open();
  ASSERT_TRUE(w);
  auto* spin = child<QSpinBox>(w, "spnsavedefault");
  EXPECT_EQ(spin->minimum(), 1);
  EXPECT_EQ(spin->maximum(), 9);
  EXPECT_EQ(spin->value(), 1);
  QPushButton* save = child<QPushButton>(w, "cmdsave");
  QPushButton* load = child<QPushButton>(w, "cmdload");
  EXPECT_EQ(save->text(), "Save 1");
  // Both directions are tried, up and down. Only the Save caption follows the spinner: after 7, 3
  // and 9 the buttons read "Save 9" and "Load 1".
  for (int v : {7, 3, 9}) {
    spin->setValue(v);
    EXPECT_EQ(save->text(), QString("Save %1").arg(v));
    EXPECT_EQ(load->text(), "Load 1");
  }
  // Emptied here, so that the check for no prompts below speaks of these clicks alone.
  program.prompter.clear();
  // Buttons that do nothing, and the rows that show nothing.
  for (const char* name : {"cmdsave", "cmdload", "cmdpreview", "cmdexport", "cmdorder"}) click(w, name);
  QWidget* own = nullptr;
  // Two widgets bear the name `cntcolumn`, one inside the ScrollForm and one on the window itself.
  // The one the form does not contain is the window's own.
  for (QWidget* c : w->findChildren<QWidget*>("cntcolumn"))
    if (!w->oScroll()->isAncestorOf(c)) own = c;
  ASSERT_TRUE(own);
  child<QPushButton>(own, "cmdfilter")->click();
  // Container8 is left out of this list on purpose: it is one of the two rows that answer, and it
  // is clicked further down.
  for (int i : {1, 2, 7, 9, 15}) select(w->oScroll(), ("Container" + std::to_string(i)).c_str())->click();
  EXPECT_TRUE(program.prompter.prompts.empty());
  EXPECT_EQ(save->text(), "Save 9");
  EXPECT_TRUE(w->isVisible());
  // The two that answer "OK".
  select(w->oScroll(), "Container8")->click();
  select(w->oScroll(), "cntcolumn")->click();
  const std::vector<std::string> ok = {"OK: OK", "OK: OK"};
  EXPECT_EQ(program.prompter.toldLines(), ok);
  EXPECT_EQ(program.prompter.told()[0].icon, Icon::Information);
  click(w, "cmdreturn");
  // Events queued by the close run here, before the registry is asked whether the window is still
  // open.
  QApplication::processEvents();
  EXPECT_FALSE(program.window->windows().isOpen("frmexportadv"));
}

TEST_F(AdvancedExportWindow, FitsBothScreens) {
  ui::ExportAdvWindow* w = open();
  ASSERT_TRUE(w);
  for (QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
    // The window opens maximised; it has to return to the normal state first for the size set next
    // to hold.
    w->setWindowState(Qt::WindowNoState);
    w->resize(size);
    QApplication::processEvents();
    EXPECT_EQ(w->oScroll()->geometry(), child<QWidget>(w, "Guider")->geometry());
    // One pixel of rounding is allowed. A button whose caption needs 80 passes at a width of 79
    // and fails at 78, where its text would be cut.
    for (QPushButton* b : w->findChildren<QPushButton*>())
      EXPECT_GE(b->width() + 1, b->minimumSizeHint().width()) << b->objectName().toStdString();
    zelkor::testing::keepPicture(w->grab(), "exportadv_" + std::to_string(size.width()) + ".png");
  }
  w->close();
}

// ---- refreshlive ----

std::string bytesOf(const Path& file) {
  // Binary mode keeps each byte as stored, which the comparisons of whole files need. A file that
  // cannot be opened reads as an empty string.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The members are public because the `arrange` functions of the failure cases reach them through a
// `RefreshLive&`, which protected access would not allow from a derived test.
class RefreshLive : public ::testing::Test {
 public:
  RefreshLive() : logDir("zk-refreshlive-log"), net(true, {.log = logDir.path() / "ftp.log"}) {
    net.useLiveAccount();
    window = std::make_unique<ui::ExportAdvWindow>(net.ctx(), nullptr);
    ui::RefreshLiveOptions& o = window->refreshLiveOptions();
    // A short pause between attempts and tight timeouts keep three failing attempts within the 30
    // seconds that `run` waits.
    o.waitMs = 20;
    o.bounds.timeouts = {2, 2};
    o.bounds.limits.deadlineSeconds = 5;
    target = net.ctx().folders().work / net.ctx().state().server.vpdestinlivegoals;
    // An older file in place.
    zelkor::testing::writeLiveFile(net.files(), target, {{"0101000001", "15:00", "", ""}});
    // The bytes of the older file are the measure for the failure tests: after a failed run the
    // target must equal them exactly.
    old = bytesOf(target);
  }
  // The window works on the context inside `net`, so it has to go first.
  ~RefreshLive() override { window.reset(); }

  void serve(int rows) {
    std::vector<LiveLine> lines;
    // Counting from 10000 keeps the code at ten characters: row 3 gets "0101010003". The state 45'
    // is what the outside reader looks for later.
    for (int i = 0; i < rows; ++i) lines.push_back({"01010" + std::to_string(10000 + i), "45'", "1", "0"});
    zelkor::testing::writeLiveFile(net.files(), net.served() / "liveupdate.dbf", lines);
  }
  RefreshLiveResult run() {
    // The run reports through a callback, so the result stays empty until `waitFor` has seen it
    // arrive. After a timeout a default result is returned, and the failed wait is already
    // recorded.
    std::optional<RefreshLiveResult> result;
    EXPECT_TRUE(window->refreshlive([&](const RefreshLiveResult& r) { result = r; }));
    EXPECT_TRUE(zelkor::testing::waitFor([&] { return result.has_value(); }, 30000));
    return result.value_or(RefreshLiveResult{});
  }
  int connections() {
    std::ifstream in(logDir.path() / "ftp.log");
    int n = 0;
    // The log gains one line reading CONNECT for each connection. A log that does not exist yet
    // counts as 0.
    for (std::string line; std::getline(in, line);) n += line == "CONNECT";
    return n;
  }
  // The password nowhere the program writes or shows.
  void expectNoPassword(const RefreshLiveResult& r) {
    // The account must have a password for this to mean anything: an empty text is found at
    // position 0 of any string, and each check would fail.
    const std::string& pw = net.account().password;
    EXPECT_EQ(r.cause.find(pw), std::string::npos) << r.cause;
    EXPECT_EQ(net.ctx().state().server.vpsursalivegoals.find(pw), std::string::npos);
    EXPECT_EQ(bytesOf(logDir.path() / "ftp.log").find(pw), std::string::npos);
    // Goes through the subfolders as well. The target is left out, as it holds the table under
    // test and not something the program wrote about the account.
    for (const auto& e : std::filesystem::recursive_directory_iterator(net.work()))
      if (e.is_regular_file() && e.path() != target) {
        EXPECT_EQ(bytesOf(e.path()).find(pw), std::string::npos) << e.path();
      }
  }

  // Members are built in this order and destroyed in reverse. `logDir` stands before `net`, whose
  // log path is made from it, and `window` after `net`, whose context it uses.
  zelkor::testing::TempDir logDir;
  zelkor::testing::net::NetFolder net;
  std::unique_ptr<ui::ExportAdvWindow> window;
  Path target;
  std::string old;
};

TEST_F(RefreshLive, AGoodFileIsInstalledAtTheFirstAttempt) {
  serve(25);
  const RefreshLiveResult r = run();
  EXPECT_TRUE(r.installed) << r.cause;
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(r.attempts, 1);
  EXPECT_EQ(connections(), 1);
  EXPECT_EQ(bytesOf(target), bytesOf(net.served() / "liveupdate.dbf"));
  // A peer reads it.
  int status = 0;
  // A reader that shares no code with the program counts the rows and prints the state of the
  // fourth. Its errors go to the same output, so a failure shows the reason.
  const std::string out = zelkor::testing::runOutput(
      "/usr/bin/python3 -c \"import sys, dbfread; t = dbfread.DBF(sys.argv[1]); "
      "print(len(list(t)), list(t)[3]['STATE'].strip())\" '" + target.string() + "' 2>&1",
      &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out, "25 45'\n");
  // No table stays open, and nothing is left beside the file.
  EXPECT_TRUE(net.ctx().tables().openSlots().empty());
  // Counts the names that contain the target's stem. A temporary or backup file left beside it
  // would make this 2.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(target.parent_path()))
    files += e.path().filename().string().find("liveupdategoals") != std::string::npos;
  EXPECT_EQ(files, 1);
  expectNoPassword(r);
}

TEST_F(RefreshLive, AFailureLeavesTheOldFileWholeAfterThreeAttempts) {
  // `reachesServer` is false where no connection can show in the server's log; there the three
  // attempts are known from the result alone.
  struct Case {
    const char* name;
    std::function<void(RefreshLive&)> arrange;
    bool reachesServer;
  };
  const std::vector<Case> cases = {
      {"wrong password", [](RefreshLive& t) {
         t.serve(5);
         t.net.useLiveAccount("not-the-password");
       }, true},
      {"closed port",
       [](RefreshLive& t) {
         t.serve(5);
         t.net.ctx().state().server.vpsursalivegoals = "ftp://127.0.0.1:1/liveupdate.dbf";
       },
       false},
      {"damaged file",
       [](RefreshLive& t) {
         // 700 bytes of x are no DBF at all. The stream is a temporary, so the file is closed
         // before the run starts.
         std::ofstream(t.net.served() / "liveupdate.dbf", std::ios::binary) << std::string(700, 'x');
       },
       true},
      {"not a live-score table",
       [](RefreshLive& t) {
         // A well-formed DBF with a single column: it can be opened, and must be refused for its
         // layout. The table closes when the lambda ends, before the server has to send the file.
         Table x = Table::create(t.net.files(), t.net.served() / "liveupdate.dbf", {C("codmeci", 10)}, freeFormat());
         x.append();
       },
       true},
      {"larger than the cap",
       [](RefreshLive& t) {
         // The ten-character codes and the deletion byte that DBF puts before each record already
         // make 4400 bytes for 400 rows, more than 4 KB.
         t.serve(400);
         t.window->refreshLiveOptions().limitKb = 4;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass starts from a good account and the normal limit, since earlier cases change them.
    // The damaged file comes after the closed port and expects three connections, so the server's
    // address must be back as well.
    net.useLiveAccount();
    window->refreshLiveOptions().limitKb = kLiveGoalsLimitKb;
    // The log grows over all the cases, so each one is judged by the difference.
    const int before = connections();
    c.arrange(*this);
    const RefreshLiveResult r = run();
    EXPECT_FALSE(r.installed);
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.attempts, 3);
    EXPECT_FALSE(r.cause.empty());
    if (c.reachesServer) { EXPECT_EQ(connections() - before, 3); }
    EXPECT_EQ(bytesOf(target), old);
    expectNoPassword(r);
  }
}

TEST_F(RefreshLive, NoAccountTriesNothing) {
  net.ctx().state().server.vpliveuser.clear();
  // The run still starts and reports back, as `run` expects, but it makes no connection and leaves
  // the file alone.
  const RefreshLiveResult r = run();
  EXPECT_FALSE(r.installed);
  EXPECT_EQ(connections(), 0);
  EXPECT_EQ(bytesOf(target), old);
}

TEST_F(RefreshLive, EscOrTheCloseEndsARun) {
  net.useLiveAccount("not-the-password");
  // With the fixture's 20 ms all three attempts could be over before the key arrives. A minute's
  // pause holds the run after its first attempt.
  window->refreshLiveOptions().waitMs = 60000;
  window->show();
  // Esc goes first, while the window is still shown to take the key. The close then has to end a
  // second run started in the same window.
  for (bool byEsc : {true, false}) {
    SCOPED_TRACE(byEsc ? "Esc" : "close");
    std::optional<RefreshLiveResult> result;
    const int before = connections();
    ASSERT_TRUE(window->refreshlive([&](const RefreshLiveResult& r) { result = r; }));
    EXPECT_FALSE(window->refreshlive([](const RefreshLiveResult&) {}));  // one run at a time
    // Wait for the first attempt to fail; the run then waits a minute.
    ASSERT_TRUE(zelkor::testing::waitFor([&] { return connections() > before && !result; }, 20000));
    QApplication::processEvents();
    // CONNECT is logged when the attempt begins, not when it fails. The extra time lets the
    // refused login come back, so that the run is in its pause when it is interrupted.
    QTest::qWait(300);
    ASSERT_FALSE(result);
    if (byEsc) QTest::keyClick(window.get(), Qt::Key_Escape);
    else window->close();
    // Nothing is waited for between the key or the close and this check: the callback must have
    // been called before either of them returns.
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->cancelled);
    EXPECT_FALSE(result->installed);
    EXPECT_EQ(result->attempts, 1);
    EXPECT_FALSE(window->refreshing());
    EXPECT_EQ(bytesOf(target), old);
  }
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest

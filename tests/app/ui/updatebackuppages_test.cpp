// The Update page and the "Backup & Restore " tab in the real main window
// over a generated folder: the backup and the restore through scripted
// questions; the check and the Apply against a loopback FTP server, with
// the event loop's worst gap printed; the restart notice and the exit that
// follows; the manual update through a recording link opener. With
// ZK_SHOT_DIR set, both pages are kept as pictures at both screen sizes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/netfeatures.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "app/ui/toolbarbuttons.h"
#include "app/ui/updateapplier.h"
#include "app/ui/updatechecker.h"
#include "app/ui/updatepanel.h"
#include "app/ui/updatespage.h"
#include "appui.h"
#include "data/manifest.h"
#include "data/table.h"
#include "settings/ui/backuptab.h"
#include "settings/ui/settingspage.h"
#include "support/fakes.h"
#include "support/netfolder.h"

namespace zelkor::app {
namespace {

using zelkor::testing::net::NetFolder;
using zelkor::testing::net::Row;

const zelkor::testing::FtpAccount kAccount{"tester@zelkor.test", "p@ss:w/rd"};

using zelkor::testing::RecordingUrls;

// The longest time the event loop went without running a 5 ms timer.
class LoopWatch {
 public:
  LoopWatch() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { worst_ = std::max(worst_, clock_.restart()); });
    clock_.start();
    timer_.start();
  }
  qint64 worstMs() const { return worst_; }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 worst_ = 0;
};

class UpdateBackupPages : public ::testing::Test {
 protected:
  void SetUp() override {
    Context& ctx = lw.ctx();
    ctx.services().secrets = &secrets;
    ctx.services().urls = &urls;
    ProgramState::Server& s = ctx.state().server;
    s.vpusername = kAccount.login.substr(0, kAccount.login.find('@'));
    s.vpsiteftp = kAccount.login.substr(kAccount.login.find('@'));
    s.vpsiteurl = "127.0.0.1:" + std::to_string(server.ftp()->port());
    secrets.set(kSecretPassword, kAccount.password);
    ctx.settings().settingswrite("Tipupdate", "2");
    net = lw.window().findChild<NetFeatures*>("netfeatures");
    ASSERT_NE(net, nullptr);
    settings::ApplyOptions o;
    o.noticeSeconds = 1;
    net->applier().setOptions(o);
    lw.window().resize(1366, 698);
    lw.window().show();
  }
  void click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
  UpdatesPage* page() { return static_cast<UpdatesPage*>(lw.window().pgfMain()->page(PageFrame::Updates)); }
  settings::ui::SettingsPage* settingsPage() {
    return static_cast<settings::ui::SettingsPage*>(lw.window().pgfMain()->page(PageFrame::Settings));
  }
  // A newer meciuri.dbf on the server, in its archive: the installed one
  // and one game more.
  std::string offerNewMatches() {
    const Path made = server.dir() / "meciuri.dbf";
    lw.ctx().files().copyFile(lw.ctx().folders().baze / "meciuri.dbf", made);
    {
      Table t = Table::open(lw.ctx().files(), made);
      t.setStr(t.field("codmeci"), t.append(), "0909099999");
    }
    const std::string cmd = "cd '" + server.dir().string() + "' && 7z a -bd -y '" +
                            (server.served() / "meciuri.7z").string() + "' meciuri.dbf >/dev/null";
    EXPECT_EQ(zelkor::testing::run(cmd), 0);
    server.writeServerManifest({Row("meciuri.dbf", 29991231, "2", "baze/meciuri.dbf", "meciuri.7z").inArchive()});
    return lw.ctx().files().readAll(made);
  }
  std::vector<std::string> told() {
    std::vector<std::string> out;
    for (const auto& p : lw.prompter.prompts)
      if (p.kind == "tell") out.push_back(p.title + ": " + p.text);
    return out;
  }

  // The server and the services outlive the window and any transfer of it.
  NetFolder server{true, {}, kAccount};
  zelkor::testing::net::MemorySecrets secrets;
  RecordingUrls urls;
  uitest::LoadedWindow lw;
  NetFeatures* net = nullptr;
};

TEST_F(UpdateBackupPages, TheCheckAndTheApplyInstallThenTheNoticeAndTheExit) {
  const std::string newMatches = offerNewMatches();
  click(lw.window().navigation().buttons()->button("cmdUpdate"));
  UpdatePanel* panel = page()->panel();
  ASSERT_TRUE(uitest::waitFor([&] { return panel->cmdApply()->isEnabled(); }, 60000));
  lw.prompter.clear();

  LoopWatch watch;
  bool done = false;
  QObject::connect(&net->applier(), &UpdateApplier::applyDone, [&] { done = true; });
  click(panel->cmdApply());
  // The Apply starts at once, or when a check still under way has ended
  // (the first-activation check may start after the manual one).
  EXPECT_TRUE(uitest::waitFor([&] { return done || panel->lblchecking()->text().startsWith("Downloading"); }, 60000))
      << panel->lblchecking()->text().toStdString();
  ASSERT_TRUE(uitest::waitFor([&] { return done && !lw.quits.empty(); }, 120000));
  std::printf("Apply in the window: the event loop's worst gap %lld ms\n", (long long)watch.worstMs());

  const settings::ApplyResult& r = net->applier().lastResult();
  ASSERT_EQ(r.outcome, settings::ApplyResult::Outcome::Installed) << r.error;
  EXPECT_EQ(panel->lblchecking()->text(), "Everything seems to be OK...");
  // The warning first, then the restart notice that closes by itself.
  const std::vector<std::string> boxes = told();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "Do not interrupt!: Do not interrupt the update procedure!\nThis might take few minutes.");
  EXPECT_EQ(boxes[1].rfind("Please wait!: A software restart is needed!", 0), 0u) << boxes[1];
  EXPECT_EQ(lw.prompter.closedAfter, std::vector<int>{1});
  // The exit ran once, without its question, with the backup of baze.
  EXPECT_EQ(lw.quits, std::vector<int>{0});
  EXPECT_TRUE(lw.prompter.askedLines().empty());
  Files& files = lw.ctx().files();
  EXPECT_EQ(files.readAll(lw.ctx().folders().baze / "meciuri.dbf"), newMatches);
  EXPECT_EQ(files.readAll(lw.ctx().folders().bazeBak / "meciuri.dbf"), newMatches);
  Table settingsTable = Table::open(files, lw.ctx().folders().baze / "settings.dbf");
  std::map<std::string, std::string> values;
  settingsTable.forEach([&](int rec) {
    values[settingsTable.str(settingsTable.field("nume"), rec)] = settingsTable.str(settingsTable.field("valoare"), rec);
  });
  EXPECT_EQ(values["NormalSD"], "1");
  EXPECT_EQ(values["Lastupdate"], "  29991231");
}

// The window's first activation can come after the user's first check (a
// window shown while another had the focus): its check must not take away
// the manifest the Apply reads.
TEST_F(UpdateBackupPages, AFirstActivationAfterTheManualCheckLeavesTheApplyItsManifest) {
  offerNewMatches();
  click(lw.window().navigation().buttons()->button("cmdUpdate"));
  UpdatePanel* panel = page()->panel();
  ASSERT_TRUE(uitest::waitFor([&] { return panel->cmdApply()->isEnabled(); }, 60000));
  lw.ctx().state().options.vphelpconfirm = 1;  // no warning
  lw.ctx().state().display.vpfirsttimefocus = true;
  emit lw.window().firstActivation();
  // A check that runs ends within one event of its transfer's end.
  ASSERT_TRUE(uitest::waitFor([&] { return !net->updates().running(); }, 60000));
  EXPECT_TRUE(lw.ctx().files().exists(serverManifestPath(lw.ctx())));

  lw.prompter.clear();
  bool done = false;
  QObject::connect(&net->applier(), &UpdateApplier::applyDone, [&] { done = true; });
  click(panel->cmdApply());
  ASSERT_TRUE(uitest::waitFor([&] { return done; }, 120000)) << panel->lblchecking()->text().toStdString();
  EXPECT_EQ(net->applier().lastResult().outcome, settings::ApplyResult::Outcome::Installed) << net->applier().lastResult().error;
}

TEST_F(UpdateBackupPages, AFailedApplyGoesHomeAndTheProgramGoesOn) {
  offerNewMatches();
  click(lw.window().navigation().buttons()->button("cmdUpdate"));
  UpdatePanel* panel = page()->panel();
  ASSERT_TRUE(uitest::waitFor([&] { return panel->cmdApply()->isEnabled(); }, 60000));
  lw.ctx().state().options.vphelpconfirm = 1;  // no warning
  lw.prompter.clear();
  server.files().remove(server.served() / "meciuri.7z");
  bool done = false;
  QObject::connect(&net->applier(), &UpdateApplier::applyDone, [&] { done = true; });
  click(panel->cmdApply());
  ASSERT_TRUE(uitest::waitFor([&] { return done; }, 60000));
  EXPECT_EQ(panel->lblchecking()->text(), "There are some problems...please retry later");
  EXPECT_FALSE(panel->lblerror()->isHidden());
  EXPECT_EQ(told(), (std::vector<std::string>{std::string("It is not OK!: ") + std::string(zelkor::updatetext::notOk)}));
  EXPECT_EQ(lw.window().pgfMain()->activePage(), PageFrame::Home);
  EXPECT_TRUE(lw.quits.empty());
  EXPECT_FALSE(lw.ctx().files().exists(lw.ctx().folders().updates / "fupdateu.dbf"));
}

TEST_F(UpdateBackupPages, TheManualUpdateOpensTheDownloadPageAndEndsUnlessCancelled) {
  lw.prompter.answers = {false, true};
  click(page()->cmdmanualupdate());
  EXPECT_TRUE(urls.opened.empty());
  EXPECT_TRUE(lw.quits.empty());
  click(page()->cmdmanualupdate());
  EXPECT_EQ(lw.prompter.okCancelLines().at(1),
            "Please wait!: If you click this button a software restart is needed!\n\nAfter the software's shut-down, "
            "please run the update to apply the new files!");
  EXPECT_EQ(urls.opened, std::vector<std::string>{"https://www.zelkor.example/download/"});
  EXPECT_EQ(lw.quits, std::vector<int>{0});
}

TEST_F(UpdateBackupPages, TheBackupTabSavesAndRestoresThroughItsQuestions) {
  settings::ui::SettingsPage* s = settingsPage();
  lw.window().navigation().navigation().cmdSettings();
  s->setTab(5);
  settings::ui::BackupTab* tab = s->backupTab();
  ASSERT_TRUE(tab->isVisible());
  EXPECT_EQ(s->pgfsettings()->tabText(4), "Backup && Restore ");

  const Path copy = lw.work() / "my copy.7z";
  lw.prompter.saves.push_back(copy.string());
  click(tab->cmdbackup());
  EXPECT_EQ(told(), std::vector<std::string>{"Info.: All seems to be OK!"});
  ASSERT_TRUE(lw.ctx().files().exists(copy));

  // A setting changed after the backup comes back with the restore, into
  // the program's state and the page's controls.
  const std::string before = lw.ctx().settings().settingsread("OptionBeep").value;
  lw.ctx().settings().settingswrite("OptionBeep", before == "YES" ? "NO" : "YES");
  lw.prompter.clear();
  lw.prompter.opens.push_back(copy.string());
  click(tab->cmdrestore());
  ASSERT_EQ(told().size(), 1u);
  EXPECT_EQ(told()[0].rfind("Info.: All seems to be OK!\n\nPlease RESTART", 0), 0u) << told()[0];
  EXPECT_EQ(lw.ctx().settings().settingsread("OptionBeep").value, before);
  EXPECT_EQ(lw.ctx().state().options.vpbeep, before == "NO" ? 0 : 1);
  EXPECT_TRUE(lw.ctx().tables().isOpen(43));
}

TEST_F(UpdateBackupPages, LookAtBothScreenSizes) {
  offerNewMatches();
  click(lw.window().navigation().buttons()->button("cmdUpdate"));
  ASSERT_TRUE(uitest::waitFor([&] { return page()->panel()->cmdApply()->isEnabled(); }, 60000));
  for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    SCOPED_TRACE(size.width());
    lw.window().resize(size.width(), size.height() - 70);
    lw.window().pgfMain()->setActivePage(PageFrame::Updates);
    QApplication::processEvents();
    for (QWidget* w : std::initializer_list<QWidget*>{page()->cmdmanualupdate(), page()->panel()->cmdApply()}) {
      const QRect r(w->mapTo(&lw.window(), QPoint(0, 0)), w->size());
      EXPECT_TRUE(lw.window().rect().contains(r));
      EXPECT_GE(w->width(), w->sizeHint().width());
    }
    uitest::keepShot(lw.window(), "updates-" + std::to_string(size.width()));
    lw.window().navigation().navigation().cmdSettings();
    settingsPage()->setTab(5);
    QApplication::processEvents();
    EXPECT_GE(settingsPage()->backupTab()->cmdrestore()->width(), 120);
    uitest::keepShot(lw.window(), "backup-" + std::to_string(size.width()));
  }
}

}  // namespace
}  // namespace zelkor::app

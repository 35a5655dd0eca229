// The update panel `cntregistered` driven by the update checks against a
// loopback FTP server: its texts while a check downloads, when updates
// wait, when nothing is new and when the download fails; the Apply's
// button; Esc and Cancel stopping a download that hangs, with
// the window's event loop answering throughout; the first-activation
// check handing its notice back without holding the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "app/ui/updatechecker.h"
#include "app/ui/updatepanel.h"
#include "appui.h"
#include "support/netfolder.h"

namespace zelkor::app {
namespace {

using zelkor::testing::net::NetFolder;
using zelkor::testing::net::Row;

// The longest time the event loop went without running a 5 ms timer.
class LoopWatch {
 public:
  LoopWatch() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      worst_ = std::max(worst_, clock_.restart());
      ++ticks_;
    });
    clock_.start();
    since_.start();
    timer_.start();
  }
  qint64 worstMs() const { return worst_; }
  qint64 elapsedMs() const { return since_.elapsed(); }
  int ticks() const { return ticks_; }

 private:
  QTimer timer_;
  QElapsedTimer clock_, since_;
  qint64 worst_ = 0;
  int ticks_ = 0;
};

const std::vector<Row> kInstalled = {{"meciuri.dbf", 20250101, "2", "baze/meciuri.dbf", "meciuri.7z"},
                                     {"zelkor", 20250101, "1", "zelkor", "zelkor.7z"}};

class UpdatePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(QApplication::instance(), nullptr);
    net = std::make_unique<NetFolder>(true, options);
    net->useAccount();
    net->writeLocalManifest(kInstalled);
    panel.show();
  }
  // Runs the manual check to its end, looking at the panel while it
  // downloads.
  void check() {
    done = false;
    checker->zzupdates();
    during = {panel.lblchecking()->text().toStdString(), panel.cmdcancelcheck()->isVisible(),
              panel.cmdApply()->isEnabled()};
    ASSERT_TRUE(uitest::waitFor([&] { return done; }, 10000));
  }
  std::vector<std::string> told() { return net->prompter.toldLines(); }

  zelkor::testing::FtpServerOptions options;
  std::unique_ptr<NetFolder> net;
  UpdatePanel panel;
  std::unique_ptr<UpdateChecker> checker;
  bool done = false;
  struct During {
    std::string checking;
    bool cancelShown = false;
    bool applyEnabled = true;
  } during;

  void makeChecker() {
    checker = std::make_unique<UpdateChecker>(net->ctx(), &panel);
    QObject::connect(checker.get(), &UpdateChecker::manualCheckDone, [this] { done = true; });
  }
};

TEST_F(UpdatePanelTest, StartsHiddenWithTheKindBoxesHiddenAndDisabled) {
  UpdatePanel fresh;
  EXPECT_EQ(fresh.objectName(), "cntregistered");
  EXPECT_TRUE(fresh.isHidden());
  EXPECT_FALSE(fresh.cmdApply()->isEnabled());
  EXPECT_EQ(fresh.cmdApply()->text(), "Download and apply new files");
  for (QCheckBox* c : {fresh.chkSoftware(), fresh.chkDatabase()}) {
    EXPECT_TRUE(c->isHidden());
    EXPECT_FALSE(c->isEnabled());
  }
}

TEST_F(UpdatePanelTest, UpdatesWaiting) {
  makeChecker();
  net->writeServerManifest({{"meciuri.dbf", 20250301, "2", "baze/meciuri.dbf", "meciuri.7z"}});
  check();
  EXPECT_EQ(during.checking, "Checking for updates...");
  EXPECT_TRUE(during.cancelShown);
  EXPECT_FALSE(during.applyEnabled);

  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(panel.lblchecking()->text(), "Connection is OK...");
  EXPECT_TRUE(panel.lblerror()->isHidden());
  EXPECT_TRUE(panel.cmdApply()->isEnabled());
  EXPECT_TRUE(panel.cmdcancelcheck()->isHidden());
  EXPECT_TRUE(panel.oleprogressbar()->isHidden());
  EXPECT_TRUE(panel.lblprogress()->isHidden());
  EXPECT_EQ(net->ctx().state().display.vplastupdatecar, "  20250301");
  EXPECT_TRUE(told().empty());

  // The button runs the Apply the window gives the checker.
  int applied = 0;
  checker->setApply([&] { ++applied; });
  QTest::mouseClick(panel.cmdApply(), Qt::LeftButton);
  EXPECT_EQ(applied, 1);
}

TEST_F(UpdatePanelTest, NothingWaiting) {
  makeChecker();
  net->writeServerManifest(kInstalled);
  check();
  EXPECT_EQ(panel.lblchecking()->text(), "Connection is OK...but nothing new");
  EXPECT_FALSE(panel.cmdApply()->isEnabled());
  EXPECT_TRUE(panel.lblerror()->isHidden());
  EXPECT_TRUE(told().empty());
}

TEST_F(UpdatePanelTest, FailedDownload) {
  makeChecker();
  net->writeServerManifest({{"meciuri.dbf", 20250301}});
  net->useAccount("a wrong password");
  check();
  EXPECT_EQ(panel.lblchecking()->text(), "There are some problems...please retry later");
  EXPECT_TRUE(panel.lblerror()->isVisible());
  EXPECT_FALSE(panel.cmdApply()->isEnabled());
  ASSERT_EQ(net->prompter.told().size(), 1u);
  EXPECT_EQ(net->prompter.told()[0].title, "It is not OK!");
}

TEST_F(UpdatePanelTest, ConfirmationsOffRunTheApplyAtOnce) {
  makeChecker();
  int applied = 0;
  checker->setApply([&] { ++applied; });
  net->ctx().state().options.vphelpconfirm = 1;
  net->writeServerManifest({{"meciuri.dbf", 20250301}});
  check();
  EXPECT_EQ(applied, 1);
}

class HangingServerTest : public UpdatePanelTest {
 protected:
  HangingServerTest() { options.stallAfter = 2000; }
  void SetUp() override {
    UpdatePanelTest::SetUp();
    std::vector<Row> many;
    for (int i = 0; i < 300; ++i) many.push_back({"file" + std::to_string(i) + ".dbf", 20250301});
    net->writeServerManifest(many);
    net->writeServerManifest({{"old.dbf", 20250101}}, net->updates() / "fupdateu.dbf");
    makeChecker();
  }
  // Starts the check, stops it with `stop` after `afterMs`; how many times
  // the window's timer fired meanwhile (the worst pause is printed as a
  // figure: it depends on the machine's load).
  int checkAndStop(const std::function<void()>& stop, int afterMs, qint64* stopMs) {
    LoopWatch watch;
    done = false;
    checker->zzupdates();
    EXPECT_TRUE(checker->running());
    QElapsedTimer stopped;
    QTimer::singleShot(afterMs, [&] {
      stopped.start();
      stop();
    });
    EXPECT_TRUE(uitest::waitFor([&] { return done; }, 10000));
    *stopMs = stopped.isValid() ? stopped.elapsed() : -1;
    std::printf("[ figure ] event loop during a hanging download: worst pause %lld ms over %lld ms (%d ticks); "
                "stopped %lld ms after the request\n",
                (long long)watch.worstMs(), (long long)watch.elapsedMs(), watch.ticks(), (long long)*stopMs);
    return watch.ticks();
  }
};

TEST_F(HangingServerTest, EscStopsTheDownloadAndTheWindowKeepsAnswering) {
  qint64 stopMs = 0;
  const int ticks = checkAndStop([&] { QTest::keyClick(&panel, Qt::Key_Escape); }, 600, &stopMs);
  EXPECT_GT(ticks, 1);  // the window answered while the download hung
  EXPECT_LT(stopMs, 1000);
  EXPECT_EQ(checker->lastResult().outcome, ManualCheckResult::Outcome::Cancelled);
  EXPECT_EQ(panel.lblchecking()->text(), "There are some problems...please retry later");
  EXPECT_TRUE(panel.cmdcancelcheck()->isHidden());
  EXPECT_TRUE(told().empty());  // a stop is the user's own choice: no message
  // The old work list is untouched.
  EXPECT_EQ(net->manifestRows(net->updates() / "fupdateu.dbf").size(), 1u);
}

TEST_F(HangingServerTest, CancelStopsTheDownload) {
  qint64 stopMs = 0;
  checkAndStop([&] { QTest::mouseClick(panel.cmdcancelcheck(), Qt::LeftButton); }, 300, &stopMs);
  EXPECT_LT(stopMs, 1000);
  EXPECT_EQ(checker->lastResult().outcome, ManualCheckResult::Outcome::Cancelled);
}

TEST_F(UpdatePanelTest, FirstActivationDoesNotHoldTheWindow) {
  makeChecker();
  net->writeServerManifest({{"meciuri.dbf", 20250301}});
  std::vector<UpdateNotice> notices;
  checker->firstActivation([&](UpdateNotice n) { notices.push_back(n); });
  EXPECT_TRUE(notices.empty());  // returned before the download ended
  ASSERT_TRUE(uitest::waitFor([&] { return !notices.empty(); }, 10000));
  EXPECT_EQ(notices, (std::vector<UpdateNotice>{UpdateNotice::Show}));
  EXPECT_FALSE(net->files().exists(net->updates() / "fupdateu.dbf"));
  EXPECT_TRUE(panel.lblchecking()->text().isEmpty());  // the panel is the manual check's only

  // The home page's labels.
  QWidget home;
  auto* updating = new QLabel("Updating odds, please wait....", &home);
  auto* settings = new QLabel("Click SETTINGS to set your preferences.", &home);
  updating->hide();
  settings->hide();
  home.show();
  showUpdateNotice(updating, settings, UpdateNotice::Unchanged);
  EXPECT_TRUE(updating->isHidden());
  showUpdateNotice(updating, settings, UpdateNotice::Show);
  EXPECT_EQ(updating->text(), "Updates available. Please click the UPDATE button!");
  EXPECT_TRUE(updating->isVisible());
  EXPECT_TRUE(settings->isVisible());
  showUpdateNotice(updating, settings, UpdateNotice::Hide);
  EXPECT_TRUE(updating->isHidden());
  EXPECT_TRUE(settings->isHidden());

  // Once per run.
  checker->firstActivation([&](UpdateNotice n) { notices.push_back(n); });
  QCoreApplication::processEvents();
  EXPECT_EQ(notices.size(), 1u);
}

TEST_F(UpdatePanelTest, AManualCheckDuringTheFirstActivationFollowsIt) {
  makeChecker();
  net->writeServerManifest({{"meciuri.dbf", 20250301}});
  std::vector<UpdateNotice> notices;
  checker->firstActivation([&](UpdateNotice n) { notices.push_back(n); });
  check();
  ASSERT_EQ(notices.size(), 1u);
  // The manual check's work list survives the first check's clean-up.
  EXPECT_EQ(checker->lastResult().outcome, ManualCheckResult::Outcome::Waiting);
  EXPECT_TRUE(net->files().exists(net->updates() / "fupdateu.dbf"));
}

}  // namespace
}  // namespace zelkor::app

// The suggestions button and "Send data" against a loopback FTP server,
// with their waiting window: the window opens after the four tables came,
// a click without them tells "Sorry, please try again later!", Cancel
// stops the download and opens nothing, the set-up runs in the background;
// the report reaches the server without a password, a failed upload shows
// nothing. While a large file flows, the event loop keeps answering.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "app/errorlog.h"
#include "app/reportupload.h"
#include "app/ui/reportsender.h"
#include "app/ui/suggestionsdownload.h"
#include "app/ui/transferdialog.h"
#include "appui.h"
#include "data/coretables.h"
#include "data/table.h"
#include "support/netfolder.h"

namespace zelkor::app {
namespace {

using zelkor::testing::net::NetFolder;

const char* const kFiles[] = {"sel_today.dbf", "sel_slip_today.dbf", "sel_arhiva.dbf", "sel_slip_arhive.dbf"};

// Clicks Cancel of the waiting window as soon as it stands.
void cancelTheWaitingWindow(int afterMs) {
  QTimer::singleShot(afterMs, [] {
    auto* dlg = qobject_cast<TransferDialog*>(QApplication::activeModalWidget());
    if (dlg) QTest::mouseClick(dlg->cmdcancel(), Qt::LeftButton);
  });
}

class SuggestionsWindowTest : public ::testing::Test {
 protected:
  void start(zelkor::testing::FtpServerOptions options = {}) {
    ASSERT_NE(QApplication::instance(), nullptr);
    net = std::make_unique<NetFolder>(true, options);
    net->useAccount();
    for (const char* f : kFiles) net->writeCodesTable(net->served() / f, {"0000000001"});
    window.show();
    download = std::make_unique<SuggestionsDownload>(net->ctx(), &window, [this] { ++opened; });
  }
  std::unique_ptr<NetFolder> net;
  QWidget window;
  std::unique_ptr<SuggestionsDownload> download;
  int opened = 0;
};

TEST_F(SuggestionsWindowTest, TheWindowOpensAfterTheDownload) {
  start();
  download->click();
  EXPECT_EQ(opened, 1);
  for (const char* f : kFiles) EXPECT_TRUE(net->files().exists(net->baze() / f)) << f;
  EXPECT_TRUE(net->prompter.told().empty());
}

TEST_F(SuggestionsWindowTest, SetUpRunsInTheBackgroundAndAClickFollowsIt) {
  start();
  download->setUp();
  EXPECT_TRUE(download->settingUp());
  bool setUp = false;
  QObject::connect(download.get(), &SuggestionsDownload::setUpDone, [&] { setUp = true; });
  ASSERT_TRUE(uitest::waitFor([&] { return setUp; }, 10000));
  EXPECT_TRUE(net->codesOf(net->baze() / "sel_today.dbf").empty());
  EXPECT_FALSE(net->files().exists(net->baze() / "sel_arhiva.dbf"));

  // A click during the set-up's download waits for it, then fetches all four.
  bool clicked = false;
  QObject::connect(download.get(), &SuggestionsDownload::clickDone, [&](bool) { clicked = true; });
  download->setUp();
  download->click();
  ASSERT_TRUE(uitest::waitFor([&] { return clicked; }, 10000));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(net->codesOf(net->baze() / "sel_today.dbf").size(), 1u);
}

TEST_F(SuggestionsWindowTest, NothingToShow) {
  start();
  net->ftp()->stop();
  download->click();
  EXPECT_EQ(opened, 0);
  ASSERT_EQ(net->prompter.told().size(), 1u);
  EXPECT_EQ(net->prompter.told()[0].title, "Info,");
  EXPECT_EQ(net->prompter.told()[0].text, "Sorry, please try again later!");
}

TEST_F(SuggestionsWindowTest, CancelStopsTheDownloadAndOpensNothing) {
  start({.stallAfter = 100});
  cancelTheWaitingWindow(300);
  QElapsedTimer t;
  t.start();
  download->click();
  EXPECT_LT(t.elapsed(), 3000);
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(download->lastFetch().cancelled);
  EXPECT_TRUE(net->prompter.told().empty());
  EXPECT_TRUE(net->files().list(net->baze()).empty());
}

TEST_F(SuggestionsWindowTest, TheEventLoopAnswersWhileALargeFileFlows) {
  start();
  // An archive of about 10 MB.
  Table big("sel_arhiva", {C("codmeci", 10), C("echipe", 254)});
  const Field code = big.field("codmeci"), teams = big.field("echipe");
  for (int i = 0; i < 40000; ++i) {
    const int r = big.append();
    big.setStr(code, r, std::to_string(i));
    big.setStr(teams, r, std::string(200, char('a' + i % 26)));
  }
  big.saveAs(net->files(), net->served() / "sel_arhiva.dbf", freeFormat());

  QTimer timer;
  QElapsedTimer sinceTick, total;
  qint64 worst = 0;
  int ticks = 0;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    worst = std::max(worst, sinceTick.restart());
    ++ticks;
  });
  sinceTick.start();
  total.start();
  timer.start();
  download->click();
  timer.stop();
  std::printf("[ figure ] event loop while %s flows: worst pause %lld ms over %lld ms (%d ticks)\n", "10 MB",
              (long long)worst, (long long)total.elapsed(), ticks);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(net->codesOf(net->baze() / "sel_arhiva.dbf").size(), 40000u);
  // The window's timer kept firing while the file flowed: the download ran
  // beside the event loop, not in place of it. (How long its pauses were is
  // a figure of the machine's load, printed above, not a pass or a fail.)
  EXPECT_GT(ticks, 1);
}

// ---- Send data ----

size_t occurrencesOf(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

std::array<std::string, 9> reportLines(const std::string& statement) {
  ErrorReport r;
  r.userCode = "4711";
  r.error = {12, "Variable not found", statement, "zzupdates", 3};
  r.version = "ZKR 25.02.19.05 _ Setup";
  r.lastUpdate = "unknown";
  return r.lines();
}

TEST_F(SuggestionsWindowTest, SendDataUploadsTheReportWithoutThePassword) {
  start();
  const std::string password = zelkor::testing::FtpAccount{}.password;
  EXPECT_EQ(sendErrorReport(net->ctx(), &window, reportLines("login with " + password)), ReportSent::Uploaded);
  const std::string sent = net->files().readAll(net->served() / "4711.txt");
  EXPECT_NE(sent.find("1. Your user code: 4711"), std::string::npos);
  EXPECT_EQ(sent.find(password), std::string::npos);
  EXPECT_EQ(net->files().readAll(net->work() / "4711.txt"), sent);
  ASSERT_EQ(net->prompter.told().size(), 1u);
  EXPECT_EQ(net->prompter.told()[0].icon, Icon::Warning);
  EXPECT_EQ(net->prompter.told()[0].title, "Error");
  EXPECT_EQ(net->prompter.told()[0].text,
            "Thank you for your report.The error was sent successfully.\nI will try to fix it as soon as possible "
            "then return to you!\nNow, the software will be closed.");
}

TEST_F(SuggestionsWindowTest, AFailedUploadShowsNothing) {
  start();
  net->useAccount("wrong");
  EXPECT_EQ(sendErrorReport(net->ctx(), &window, reportLines("x")), ReportSent::SavedOnly);
  EXPECT_TRUE(net->prompter.told().empty());
  EXPECT_TRUE(net->files().exists(net->work() / "4711.txt"));

  net->useAccount();
  net->ftp()->stop();
  EXPECT_EQ(sendErrorReport(net->ctx(), &window, reportLines("y")), ReportSent::SavedOnly);
  EXPECT_TRUE(net->prompter.told().empty());

  // Without an account nothing is tried; the user learns where the file is.
  net->ctx().state().server.vpusername.clear();
  EXPECT_EQ(sendErrorReport(net->ctx(), &window, reportLines("z")), ReportSent::SavedOnly);
  ASSERT_EQ(net->prompter.told().size(), 1u);
  EXPECT_NE(net->prompter.told()[0].text.find((net->work() / "4711.txt").string()), std::string::npos);
  EXPECT_EQ(occurrencesOf(net->files().readAll(net->work() / "4711.txt"), "1. Your user code: 4711"), 3u);
}

}  // namespace
}  // namespace zelkor::app

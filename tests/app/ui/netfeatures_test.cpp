// The transfers in the real main window, against a loopback FTP server: the
// Update button's check on the update panel of the Update page, the first
// activation's notice on the home page, and the suggestions button.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/ui/homepage.h"
#include "app/ui/navigationui.h"
#include "app/ui/netfeatures.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "app/ui/toolbarbuttons.h"
#include "app/ui/updatepanel.h"
#include "appui.h"
#include "support/netfolder.h"

namespace zelkor::app {
namespace {

using zelkor::testing::net::NetFolder;
using zelkor::testing::net::Row;

class InTheWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window's own folder; the server serves one of its own.
    Context& ctx = lw.ctx();
    ctx.services().secrets = &secrets;
    ProgramState::Server& s = ctx.state().server;
    const zelkor::testing::FtpAccount account;
    s.vpusername = account.login.substr(0, account.login.find('@'));
    s.vpsiteftp = account.login.substr(account.login.find('@'));
    s.vpsiteurl = "127.0.0.1:" + std::to_string(server.ftp()->port());
    secrets.set(kSecretPassword, account.password);
    net = lw.window().findChild<NetFeatures*>("netfeatures");
    ASSERT_NE(net, nullptr);
    lw.window().show();
  }
  void click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
  std::vector<std::string> tells() {
    std::vector<std::string> out;
    for (const auto& a : lw.prompter.prompts)
      if (a.kind == "tell") out.push_back(a.text);
    return out;
  }

  // The server and the secrets outlive the window and any transfer of it.
  NetFolder server{true};
  zelkor::testing::net::MemorySecrets secrets;
  uitest::LoadedWindow lw;
  NetFeatures* net = nullptr;
};

TEST_F(InTheWindow, TheUpdateButtonChecksOnTheUpdatePage) {
  server.writeServerManifest({{"meciuri.dbf", 29991231, "2", "baze/meciuri.dbf", "meciuri.7z"}});
  click(lw.window().navigation().buttons()->button("cmdUpdate"));
  EXPECT_EQ(lw.window().pgfMain()->activePage(), PageFrame::Updates);
  UpdatePanel* panel = net->panel();
  EXPECT_EQ(panel->parentWidget(), lw.window().pgfMain()->page(PageFrame::Updates));
  ASSERT_TRUE(uitest::waitFor([&] { return panel->lblchecking()->text() == "Connection is OK..."; }));
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(panel->cmdApply()->isEnabled());
  EXPECT_EQ(lw.ctx().state().display.vplastupdatecar, "  29991231");
  EXPECT_TRUE(lw.ctx().files().exists(lw.ctx().folders().updates / "fupdateu.dbf"));
}

TEST_F(InTheWindow, TheFirstActivationShowsTheHomePageNotice) {
  server.writeServerManifest({{"meciuri.dbf", 29991231}});
  lw.ctx().state().display.vpfirsttimefocus = true;
  emit lw.window().firstActivation();
  QLabel* notice = lw.window().navigation().home()->lblupdating();
  ASSERT_TRUE(uitest::waitFor([&] { return notice->isVisible(); }));
  EXPECT_EQ(notice->text(), "Updates available. Please click the UPDATE button!");
  EXPECT_TRUE(lw.window().navigation().home()->lblsettings()->isVisible());
}

TEST_F(InTheWindow, TheSuggestionsButtonFetchesThenOpensTheWindow) {
  for (const char* f : {"sel_today.dbf", "sel_slip_today.dbf", "sel_arhiva.dbf", "sel_slip_arhive.dbf"})
    server.writeCodesTable(server.served() / f, {"0000000001"});
  // The daily suggestions window opens over the fetched copies; it is
  // closed as soon as it shows.
  bool opened = false;
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* w = qobject_cast<QDialog*>(lw.window().windows().find("frmtoday")); w && w->isVisible()) {
      opened = true;
      w->reject();
    }
  });
  closer.start();
  click(lw.window().navigation().home()->cmdtoday());
  ASSERT_TRUE(uitest::waitFor([&] { return opened; }));
  for (const char* f : {"sel_today.dbf", "sel_arhiva.dbf"})
    EXPECT_TRUE(lw.ctx().files().exists(lw.ctx().folders().baze / f)) << f;
}

}  // namespace
}  // namespace zelkor::app

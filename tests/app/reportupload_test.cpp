// "Send data" of the error report against a loopback FTP server: the local
// report file gains one entry per sending and the server receives the
// whole file; neither holds a password or a login, also when the failing
// statement carried one; the upload account of its own settings.

#include <gtest/gtest.h>

#include "app/errorlog.h"
#include "app/reportupload.h"
#include "app/serveraccount.h"
#include "support/netfolder.h"

namespace zelkor::app {
namespace {

using zelkor::testing::net::NetFolder;

// Both come from a default-constructed FtpAccount, so the tests search the reports for the very
// strings the loopback server accepts.
const std::string kPassword = zelkor::testing::FtpAccount{}.password;
const std::string kLogin = zelkor::testing::FtpAccount{}.login;

// Everything except the statement is fixed, so two reports built here differ in that one line and
// a test can tell their entries apart by it.
std::array<std::string, 9> linesFor(const std::string& statement) {
  ErrorReport report;
  report.userCode = "4711";
  report.when = DateTime{Date::fromYmd(2025, 2, 19), 45296000};
  report.error = {1429, "The transfer failed", statement, "zzupdates", 12};
  report.version = "ZKR 25.02.19.05 _ Setup";
  report.lastUpdate = "20250101";
  return report.lines();
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
size_t occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

class ReportUploadTest : public ::testing::Test {
 protected:
  NetFolder net;
  void SetUp() override { net.useAccount(); }
  // The file on the server is named after the user code, so this matches reports with the code
  // 4711, as linesFor sets it.
  Path uploaded() { return net.served() / "4711.txt"; }
};

TEST_F(ReportUploadTest, EachSendingAddsAnEntryAndUploadsTheWholeFile) {
  // Saving comes first and yields the job; the upload then sends the file the job names.
  ReportJob first = saveReport(net.ctx(), linesFor("USE meciuri"), net.clock.now());
  EXPECT_EQ(first.file, net.work() / "4711.txt");
  ASSERT_TRUE(first.upload);
  uploadReport(net.ctx().transfer(), first);
  EXPECT_EQ(net.files().readAll(uploaded()), net.files().readAll(first.file));

  // The second save appends to the same local file, and the upload replaces the server's copy.
  // Were the upload appended instead, the server would hold the first entry twice and the count
  // below would be 3, not 2.
  ReportJob second = saveReport(net.ctx(), linesFor("USE echipe"), net.clock.now());
  uploadReport(net.ctx().transfer(), second);
  const std::string text = net.files().readAll(uploaded());
  EXPECT_EQ(text, net.files().readAll(second.file));
  EXPECT_EQ(occurrences(text, "1. Your user code: 4711"), 2u);
  EXPECT_NE(text.find("USE meciuri"), std::string::npos);
  EXPECT_NE(text.find("USE echipe"), std::string::npos);
  // The file begins with an empty line and a rule: 2 characters of line end plus 27 equals signs.
  EXPECT_EQ(text.substr(0, 2 + 27), "\r\n" + std::string(27, '='));
}

TEST_F(ReportUploadTest, NoPasswordOrLoginInTheFileOrOnTheServer) {
  net.secrets.set(kSecretLivePassword, "live-Secret-77");
  // A report file of an older version that kept an address with the login inside.
  net.files().writeAll(net.work() / "4711.txt",
                       "\r\nold entry ftp://tester+zelkor.test:" + kPassword + "@127.0.0.1/fupdateu.dbf\r\n");
  // The statement carries the secrets in two shapes: as login and password inside an ftp address,
  // and as plain quoted arguments.
  const std::string statement =
      "FTPGet('ftp://tester+zelkor.test:" + kPassword + "@host/x', '" + kLogin + "', 'live-Secret-77')";
  ReportJob job = saveReport(net.ctx(), linesFor(statement), net.clock.now());
  uploadReport(net.ctx().transfer(), job);
  // The local file and the server's copy are both checked. The last two expectations keep the test
  // from passing when whole entries are dropped: the text around a secret has to survive, in the
  // new entry and in the old one.
  for (const Path& p : {job.file, uploaded()}) {
    SCOPED_TRACE(p.string());
    const std::string text = net.files().readAll(p);
    for (const std::string& secret : {kPassword, kLogin, std::string("tester+zelkor.test"), std::string("live-Secret-77")})
      EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    EXPECT_NE(text.find("5. What command caused the error: FTPGet("), std::string::npos);
    EXPECT_NE(text.find("old entry"), std::string::npos);
  }
}

TEST_F(ReportUploadTest, TheUploadAccountOfItsOwnSettingsComesFirst) {
  // The user's own password is wrong; the report account is the server's.
  net.useAccount("not the password");
  // The setting carries the port because the loopback server has its own; a host without one would
  // end up with port 21.
  net.openSettings({{"ReportHost", "127.0.0.1:" + std::to_string(net.ftp()->port())}, {"ReportUser", kLogin}});
  net.secrets.set(kSecretReportPassword, kPassword);
  ReportJob job = saveReport(net.ctx(), linesFor("x"), net.clock.now());
  EXPECT_EQ(job.server.login, kLogin);
  EXPECT_EQ(job.server.port, net.ftp()->port());
  // With a wrong user password in place, this upload can succeed only with the password stored
  // under kSecretReportPassword.
  uploadReport(net.ctx().transfer(), job);
  EXPECT_TRUE(net.files().exists(uploaded()));
}

TEST_F(ReportUploadTest, WithoutAnAccountTheReportIsOnlySaved) {
  // An empty user name leaves the job without an account to upload with. The report is still
  // written locally.
  net.ctx().state().server.vpusername.clear();
  ReportJob job = saveReport(net.ctx(), linesFor("x"), net.clock.now());
  EXPECT_FALSE(job.upload);
  EXPECT_TRUE(net.files().exists(job.file));
  // Uploading such a job throws instead of doing nothing, so a caller has to look at job.upload
  // first.
  EXPECT_THROW(uploadReport(net.ctx().transfer(), job), TransferFailure);
  EXPECT_FALSE(net.files().exists(uploaded()));
}

TEST(ServerAccount, HostSettings) {
  struct Case {
    const char* setting;
    const char* host;
    int port;
  };
  // Spaces, the ftp scheme and a closing slash are dropped. An IPv6 address needs brackets to
  // carry a port, so the bare "::1" is all host. In "host:abc" the part after the colon is no
  // number, so the whole text stays the host with port 21.
  for (const Case& c : {Case{"ftp.zelkor.test", "ftp.zelkor.test", 21}, Case{" 10.0.0.5:2121 ", "10.0.0.5", 2121},
                        Case{"ftp://ftp.zelkor.test:990/", "ftp.zelkor.test", 990}, Case{"[::1]:2121", "::1", 2121},
                        Case{"::1", "::1", 21}, Case{"host:abc", "host:abc", 21}}) {
    SCOPED_TRACE(c.setting);
    FtpServer s;
    setHostAndPort(s, c.setting);
    EXPECT_EQ(s.host, c.host);
    EXPECT_EQ(s.port, c.port);
  }
}

// The report leaves the machine: a path of the program folder is written
// relative to it, one of the home folder from "~", so neither names the
// user's folders.
TEST_F(ReportUploadTest, PathsAreRelativeToTheProgramFolder) {
  const std::string work = net.work().string();
  ErrorReport report;
  report.userCode = "4711";
  // The folder stands in both the message and the statement, so the test covers both fields.
  report.error = {1705, "Access to " + work + "/baze/meciuri.dbf is denied", "USE " + work + "/baze/echipe",
                  "zzafiseazatables", 3};
  ReportJob job = saveReport(net.ctx(), report.lines(), net.clock.now());
  uploadReport(net.ctx().transfer(), job);
  const std::string text = net.files().readAll(uploaded());
  EXPECT_EQ(text.find(work), std::string::npos) << text;
  EXPECT_NE(text.find("4. Error's message: Access to baze/meciuri.dbf is denied"), std::string::npos) << text;
  EXPECT_NE(text.find("USE baze/echipe"), std::string::npos) << text;

  // The program folder lies inside the home folder and has to win, otherwise the first case would
  // give "~/zelkor/baze/x.dbf". The folder on its own, without a closing slash, becomes ".".
  // "/home/ionel" merely begins with the same letters as "/home/ion" and stays as it is.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"/home/ion/zelkor/baze/x.dbf", "baze/x.dbf"},
      {"cd /home/ion/zelkor", "cd ."},
      {"/home/ion/Documents/filters.xls", "~/Documents/filters.xls"},
      {"/home/ionel/x.xls", "/home/ionel/x.xls"},
      {"/tmp/other", "/tmp/other"},
  };
  for (const auto& c : cases) EXPECT_EQ(withRelativePaths(c.in, "/home/ion/zelkor/", "/home/ion"), c.out) << c.in;
}

}  // namespace
}  // namespace zelkor::app

// Transfers against a real FTP server on the loopback address: downloads
// and uploads in both modes, refused logins, missing files, a server that
// dies, hangs, streams without end or trickles, cancel, credentials that
// would smuggle in commands, and what a failure leaves behind.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/failure.h"
#include "platform/transfer.h"
#include "support/faultyfiles.h"
#include "support/ftpserver.h"
#include "support/tempdir.h"

namespace zelkor {
namespace {

using testing::FtpAccount;
using testing::FtpServerOptions;
using testing::LoopbackFtp;
using testing::TempDir;
using Ms = std::chrono::milliseconds;

// The tests run a Transfer against an FTP server that serves one temporary folder, while the
// downloads land in another. That second folder starts with old.dbf, the usual target. A failing
// transfer goes through failureOf, and the test then looks at the kind of the failure, often at
// its words, and at whether old.dbf and the folder's listing are as before. The large served file
// is made by a generator with a fixed start, so a test can compute the expected bytes again
// instead of keeping them.
std::string pattern(size_t n) {
  std::string s(n, '\0');
  uint32_t x = 12345;
  for (char& c : s) {
    x = x * 1103515245u + 12345u;
    // The low byte of this generator repeats after 256 steps; the top byte does not, so a block
    // that is lost, doubled or shifted shows in a comparison.
    c = char(x >> 24);
  }
  return s;
}

class TransferTest : public ::testing::Test {
 protected:
  TempDir dir{"zk-ftp"};
  std::unique_ptr<Files> files = makeRealFiles();
  // Built from dir, as local is, so both must stay declared after it: members are initialised in
  // the order of their declaration.
  Path served = dir / "served";
  Path local = dir / "local";

  void SetUp() override {
    files->createDirectories(served / "sub");
    files->createDirectories(local);
    // The size matters to later tests: 300000 bytes lie above the points where the server is told
    // to die (100000) or stall (65536) and above the 100 KB limits, so those strike before the
    // file is complete.
    files->writeAll(served / "fupdateu.dbf", pattern(300000));
    files->writeAll(served / "sub" / "odds.7z", "small archive");
    files->writeAll(local / "old.dbf", "the old table");
  }

  // Takes the port and the account from the running server; tests that need a wrong password, host
  // or port change the returned copy.
  FtpServer serverOf(const LoopbackFtp& ftp, FtpMode mode = FtpMode::Passive) {
    return FtpServer{"127.0.0.1", ftp.port(), ftp.account().login, ftp.account().password, mode};
  }

  // Short time-outs, in seconds, so that a transfer that gets stuck fails its test soon instead of
  // holding up the run.
  static DownloadOptions quick() {
    DownloadOptions o;
    o.timeouts = {5, 5};
    return o;
  }

  // The failure of `fn`, which must throw a TransferFailure.
  template <class Fn>
  TransferFailure failureOf(Fn fn) {
    // Anything but a TransferFailure passes through and fails the test as an uncaught exception,
    // so a plain Failure from a transfer does not count as the expected one.
    try {
      fn();
    } catch (const TransferFailure& f) {
      return f;
    }
    // ADD_FAILURE and not FAIL, which returns without a value and so cannot stand in a function
    // that returns one. The placeholder below lets the caller go on to its own checks.
    ADD_FAILURE() << "no failure";
    return TransferFailure(TransferError::Other, "none");
  }

  // The local folder holds exactly these names: no temporary file is left.
  void expectLocalFiles(std::vector<std::string> names) {
    // Callers may give the names in any order; the listing is compared as it comes, so it has to
    // be sorted already.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(files->list(local), names);
  }

  static void expectNoSecrets(const TransferFailure& f, const FtpAccount& a) {
    // Both login and password must be non-empty here: find("") returns 0, not npos, and would
    // report a leak in any text.
    for (const std::string& text : {f.message(), f.statement(), std::string(f.what())}) {
      EXPECT_EQ(text.find(a.password), std::string::npos) << text;
      EXPECT_EQ(text.find(a.login), std::string::npos) << text;
    }
  }
};

TEST_F(TransferTest, DownloadsAndUploadsInBothModes) {
  LoopbackFtp ftp(served);
  Transfer transfer(*files);
  for (FtpMode mode : {FtpMode::Passive, FtpMode::Active}) {
    SCOPED_TRACE(mode == FtpMode::Passive ? "passive" : "active");
    std::vector<std::pair<uint64_t, uint64_t>> calls;
    DownloadOptions o = quick();
    o.expectedSize = 300000;
    o.progress = [&](uint64_t soFar, uint64_t total) { calls.emplace_back(soFar, total); };
    Path checked;
    // Keeps the path the check was given, to show below that the check ran on another file than
    // the target.
    o.check = [&](const Path& temp) { checked = temp; };
    EXPECT_EQ(transfer.download(serverOf(ftp, mode), "fupdateu.dbf", local / "old.dbf", o), 300000u);
    EXPECT_EQ(files->readAll(local / "old.dbf"), pattern(300000));
    // The check saw a temporary file beside the target with its extension.
    EXPECT_EQ(checked.parent_path(), local);
    EXPECT_EQ(checked.extension(), ".dbf");
    EXPECT_NE(checked, local / "old.dbf");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), std::make_pair(uint64_t(300000), uint64_t(300000)));
    // The count may stand still between two calls but must not fall, hence LE and not LT.
    for (size_t i = 1; i < calls.size(); ++i) EXPECT_LE(calls[i - 1].first, calls[i].first);

    // A remote path in a folder, into a folder that does not exist yet.
    transfer.download(serverOf(ftp, mode), "sub/odds.7z", local / "new" / "odds.7z", quick());
    EXPECT_EQ(files->readAll(local / "new" / "odds.7z"), "small archive");
    // The listing names folders too, so "new" must be gone before expectLocalFiles at the end of
    // the round.
    files->removeAll(local / "new");

    std::string report = pattern(70000);
    files->writeAll(dir / "report.txt", report);
    transfer.upload(serverOf(ftp, mode), dir / "report.txt", "0042.txt", quick());
    EXPECT_EQ(files->readAll(served / "0042.txt"), report);
    // Removed so that the second mode starts without it; otherwise the first mode's copy would
    // satisfy the comparison even if nothing were sent.
    files->remove(served / "0042.txt");
    expectLocalFiles({"old.dbf"});
  }
}

TEST_F(TransferTest, SeveralWorkerThreadsAtOnce) {
  LoopbackFtp ftp(served);
  // One Transfer, and the one Files under it, is shared by all four threads; only the targets
  // differ.
  Transfer transfer(*files);
  std::vector<std::thread> workers;
  std::atomic<int> done{0};
  // i is captured by value because the loop moves on while the threads run; by reference, two
  // threads could build the same target name.
  for (int i = 0; i < 4; ++i)
    workers.emplace_back([&, i] {
      transfer.download(serverOf(ftp), "fupdateu.dbf", local / ("copy" + std::to_string(i) + ".dbf"), quick());
      ++done;
    });
  for (std::thread& t : workers) t.join();
  EXPECT_EQ(done, 4);
  // A plain true or false, so that a mismatch does not print two strings of 300000 bytes.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(files->readAll(local / ("copy" + std::to_string(i) + ".dbf")) == pattern(300000));
  expectLocalFiles({"copy0.dbf", "copy1.dbf", "copy2.dbf", "copy3.dbf", "old.dbf"});
}

TEST_F(TransferTest, RefusedLoginMissingFileAndNoAccount) {
  LoopbackFtp ftp(served);
  Transfer transfer(*files);

  FtpServer wrong = serverOf(ftp);
  wrong.password = "Not-the-password";
  TransferFailure f = failureOf([&] { transfer.download(wrong, "fupdateu.dbf", local / "old.dbf", quick()); });
  EXPECT_EQ(f.kind(), TransferError::Login);
  EXPECT_EQ(f.number(), err::Network);
  expectNoSecrets(f, ftp.account());
  // Looked for separately, since expectNoSecrets is given the account's right password and not the
  // one that was sent.
  EXPECT_EQ(f.message().find("Not-the-password"), std::string::npos);
  f = failureOf([&] { transfer.upload(wrong, local / "old.dbf", "x.txt", quick()); });
  EXPECT_EQ(f.kind(), TransferError::Login);

  f = failureOf([&] { transfer.download(serverOf(ftp), "nothere.dbf", local / "old.dbf", quick()); });
  EXPECT_EQ(f.kind(), TransferError::Missing);
  EXPECT_NE(f.message().find("nothere.dbf"), std::string::npos);
  expectNoSecrets(f, ftp.account());

  FtpServer anonymous = serverOf(ftp);
  // With no account name ftpLogin returns an empty login, whatever the domain, and that is what
  // makes the server count as not configured.
  anonymous.login = ftpLogin("", "@zelkor.test");
  f = failureOf([&] { transfer.download(anonymous, "fupdateu.dbf", local / "old.dbf", quick()); });
  EXPECT_EQ(f.kind(), TransferError::NotConfigured);
  f = failureOf([&] { transfer.upload(anonymous, local / "old.dbf", "x.txt", quick()); });
  EXPECT_EQ(f.kind(), TransferError::NotConfigured);

  // Names that would leave the server folder, or a host that smuggles in
  // more than a host, are refused before anything is sent.
  for (const char* name : {"../fupdateu.dbf", "/etc/passwd", "sub/../../x", "a\r\nDELE x"}) {
    SCOPED_TRACE(name);
    // The kind tells who refused: NotConfigured comes from the check of the name, while a name the
    // server does not find gives Missing.
    f = failureOf([&] { transfer.download(serverOf(ftp), name, local / "old.dbf", quick()); });
    EXPECT_EQ(f.kind(), TransferError::NotConfigured);
  }
  FtpServer sneaky = serverOf(ftp);
  sneaky.host = "ion:Typed-in-here@127.0.0.1";
  f = failureOf([&] { transfer.download(sneaky, "fupdateu.dbf", local / "old.dbf", quick()); });
  EXPECT_EQ(f.kind(), TransferError::NotConfigured);
  // In a URL the part before '@' would be read as login and password, so the failure must not
  // repeat the refused host either; the account given here is made of those two parts.
  expectNoSecrets(f, FtpAccount{"ion", "Typed-in-here"});
  EXPECT_EQ(files->readAll(local / "old.dbf"), "the old table");
  expectLocalFiles({"old.dbf"});
}

TEST_F(TransferTest, LoginJoinsAccountAndDomain) {
  EXPECT_EQ(ftpLogin("ion", "@zelkor.test"), "ion@zelkor.test");
  // The '@' is put in when the domain lacks it and is not doubled when the domain brings its own.
  EXPECT_EQ(ftpLogin("ion", "zelkor.test"), "ion@zelkor.test");
  EXPECT_EQ(ftpLogin("ion", ""), "ion");
  EXPECT_EQ(ftpLogin("", "@zelkor.test"), "");
}

TEST_F(TransferTest, ServerGoneMidTransferLeavesTheOldFile) {
  // The server goes away after 100000 of the 300000 bytes, so a partial temporary file exists when
  // the download fails.
  LoopbackFtp ftp(served, {}, {.dieAfter = 100000});
  Transfer transfer(*files);
  TransferFailure f = failureOf([&] { transfer.download(serverOf(ftp), "fupdateu.dbf", local / "old.dbf", quick()); });
  EXPECT_EQ(f.kind(), TransferError::Broken) << f.message();
  EXPECT_EQ(files->readAll(local / "old.dbf"), "the old table");
  expectLocalFiles({"old.dbf"});

  // Nobody listens any more.
  ftp.stop();
  // The port is still the one the server had. Nothing accepts there now, so the kind changes from
  // Broken, a connection lost on the way, to Connect, one never made.
  f = failureOf([&] { transfer.download(serverOf(ftp), "fupdateu.dbf", local / "old.dbf", quick()); });
  EXPECT_EQ(f.kind(), TransferError::Connect) << f.message();
  expectLocalFiles({"old.dbf"});
}

TEST_F(TransferTest, HangingServerTimesOutAndCancelStopsAtOnce) {
  LoopbackFtp ftp(served, {}, {.stallAfter = 65536});
  Transfer transfer(*files);
  DownloadOptions o;
  o.timeouts = {2, 1};
  auto start = std::chrono::steady_clock::now();
  TransferFailure f = failureOf([&] { transfer.download(serverOf(ftp), "fupdateu.dbf", local / "old.dbf", o); });
  EXPECT_EQ(f.kind(), TransferError::TimedOut) << f.message();
  // Four seconds leave room above the time-outs of 2 and 1; a download that ignored them would
  // hang on the stalled server.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
  EXPECT_EQ(files->readAll(local / "old.dbf"), "the old table");
  expectLocalFiles({"old.dbf"});

  // A server that accepts the connection and never greets.
  int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, so the system picks a free one at bind; getsockname reads it back below.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // accept is never called: the system completes the handshake for a listening socket by itself,
  // so the client connects and then waits for a greeting that does not come.
  ASSERT_EQ(::listen(sock, 4), 0);
  socklen_t len = sizeof addr;
  ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
  FtpServer silent = serverOf(ftp);
  silent.port = ntohs(addr.sin_port);
  start = std::chrono::steady_clock::now();
  f = failureOf([&] { transfer.download(silent, "fupdateu.dbf", local / "old.dbf", o); });
  EXPECT_EQ(f.kind(), TransferError::TimedOut) << f.message();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));

  // Cancel from another thread while the download waits on the hanging
  // server; the long time-outs would keep it for minutes.
  CancelToken cancel;
  DownloadOptions slow;
  slow.timeouts = {600, 600};
  slow.cancel = &cancel;
  std::thread canceller([&] {
    // Gives the download time to get to the point where the server stalls, so that the cancel
    // meets a waiting transfer and not one about to start.
    std::this_thread::sleep_for(Ms(300));
    cancel.cancel();
  });
  start = std::chrono::steady_clock::now();
  f = failureOf([&] { transfer.download(serverOf(ftp), "fupdateu.dbf", local / "old.dbf", slow); });
  auto took = std::chrono::steady_clock::now() - start;
  // Joined after the time is taken, so the wait for the thread is not counted, and before the
  // thread object goes out of scope, which would end the program if it were still joinable.
  canceller.join();
  ::close(sock);
  EXPECT_EQ(f.kind(), TransferError::Cancelled);
  EXPECT_EQ(f.number(), err::Cancelled);
  // The 300 ms before the cancel are part of this, so the download has about 1.7 seconds to notice
  // it.
  EXPECT_LT(took, Ms(2000));
  EXPECT_EQ(files->readAll(local / "old.dbf"), "the old table");
  expectLocalFiles({"old.dbf"});
}

TEST_F(TransferTest, WrongSizeFailedCheckAndFailedLocalWritesKeepTheOldFile) {
  LoopbackFtp ftp(served);
  Transfer transfer(*files);

  DownloadOptions sized = quick();
  // One byte less than the file has: even the smallest difference must be refused.
  sized.expectedSize = 299999;
  TransferFailure f = failureOf([&] { transfer.download(serverOf(ftp), "fupdateu.dbf", local / "old.dbf", sized); });
  EXPECT_EQ(f.kind(), TransferError::BadFile);

  // The check's words name the file the download would replace, not the
  // hidden temporary it opened.
  DownloadOptions checked = quick();
  checked.check = [](const Path& temp) {
    // Throws a plain Failure, which download has to turn into a TransferFailure for failureOf to
    // catch it. The message holds both the full path and the bare name of the temporary, so both
    // must be replaced.
    throw Failure(err::NotATable, "The table " + temp.string() + " is not a table (" + temp.filename().string() + ")");
  };
  f = failureOf([&] { transfer.download(serverOf(ftp), "fupdateu.dbf", local / "old.dbf", checked); });
  EXPECT_EQ(f.kind(), TransferError::BadFile);
  EXPECT_NE(f.message().find("The table " + (local / "old.dbf").string() + " is not a table (old.dbf)"),
            std::string::npos)
      << f.message();
  EXPECT_EQ(f.message().find(".tmp"), std::string::npos) << f.message();
  EXPECT_EQ(files->readAll(local / "old.dbf"), "the old table");
  expectLocalFiles({"old.dbf"});

  // The disk fails in the middle of the file, or at the rename.
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    // Made anew for each step, so that a failure set for one step cannot strike in the next; the
    // Transfer is bound to its Files and is made anew with it.
    testing::FaultyFiles faulty(*files);
    if (step == 0) faulty.failWrite(3);
    if (step == 1) faulty.failSync(1);
    if (step == 2) faulty.failRename(1);
    Transfer onFaulty(faulty);
    f = failureOf([&] { onFaulty.download(serverOf(ftp), "fupdateu.dbf", local / "old.dbf", quick()); });
    EXPECT_EQ(f.kind(), TransferError::Local) << f.message();
    EXPECT_EQ(files->readAll(local / "old.dbf"), "the old table");
    expectLocalFiles({"old.dbf"});
  }

  // A missing local file for an upload is a local failure.
  f = failureOf([&] { transfer.upload(serverOf(ftp), local / "none.txt", "none.txt", quick()); });
  // Local and not Missing, which stands for a file the server does not have.
  EXPECT_EQ(f.kind(), TransferError::Local);
}

// Servers that never finish: each download ends with a failure that says
// why, the old file stays, no temporary file is left, and the next
// download from the same server works.
TEST_F(TransferTest, EndlessTricklingAndUnannouncedDownloadsAreStopped) {
  files->writeAll(served / "forever.dbf", "seed");
  struct Case {
    const char* name;
    FtpServerOptions server;
    const char* remote;
    // Applied on top of quick(), so a row states just the bounds it is about.
    std::function<void(DownloadOptions&)> set;
    TransferError kind;
    const char* words;
  };
  // The three numbers of limits are the deadline in seconds, the span over which the rate is
  // measured, and the least rate in KB a second. So {60, 1, 1} stops a trickle after a second
  // under 1 KB, while {2, 60, 1} leaves the rate no time to judge and lets the deadline of 2
  // seconds strike.
  const std::vector<Case> cases = {
      {"endless stream, no size known", {.endless = {"forever.dbf"}}, "forever.dbf",
       [](DownloadOptions& o) { o.limitKb = 512; }, TransferError::BadFile, "no file of this kind is larger than 512 KB"},
      {"endless stream past its expected size", {.endless = {"forever.dbf"}}, "forever.dbf",
       [](DownloadOptions& o) { o.expectedSize = 1000; }, TransferError::BadFile, "should have 1000 bytes"},
      {"unannounced size past the limit", {.noSize = true}, "fupdateu.dbf",
       [](DownloadOptions& o) { o.limitKb = 100; }, TransferError::BadFile, "larger than 100 KB"},
      {"announced size past the limit", {}, "fupdateu.dbf", [](DownloadOptions& o) { o.limitKb = 100; },
       TransferError::BadFile, "larger than 100 KB"},
      // Refused on the server's word: the size it stated is told, never as
      // bytes that arrived.
      {"a stated size far past the limit", {.stated = {{"fupdateu.dbf", 1000000000000}}}, "fupdateu.dbf",
       [](DownloadOptions& o) { o.limitKb = 100; }, TransferError::BadFile,
       "the server stated a size of 1000000000000 bytes, but no file of this kind is larger than 100 KB"},
      {"trickle below the minimum rate", {.trickle = 300}, "fupdateu.dbf",
       [](DownloadOptions& o) { o.limits = {60, 1, 1}; }, TransferError::TimedOut, "less than 1 KB a second over 1 seconds"},
      {"steady but past the deadline", {.trickle = 40000}, "fupdateu.dbf",
       [](DownloadOptions& o) { o.limits = {2, 60, 1}; }, TransferError::TimedOut, "did not finish within 2 seconds"},
  };
  Transfer transfer(*files);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own server, since the way it misbehaves is fixed when it is made.
    LoopbackFtp ftp(served, {}, c.server);
    DownloadOptions o = quick();
    c.set(o);
    const auto start = std::chrono::steady_clock::now();
    TransferFailure f = failureOf([&] { transfer.download(serverOf(ftp), c.remote, local / "old.dbf", o); });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(f.kind(), c.kind) << f.message();
    EXPECT_NE(f.message().find(c.words), std::string::npos) << f.message();
    EXPECT_NE(f.message().find(c.remote), std::string::npos) << f.message();
    EXPECT_NE(f.message().find("The file already in place was kept."), std::string::npos) << f.message();
    EXPECT_EQ(files->readAll(local / "old.dbf"), "the old table");
    expectLocalFiles({"old.dbf"});
    // The server serves the next transfer.
    EXPECT_EQ(transfer.download(serverOf(ftp), "sub/odds.7z", local / "odds.7z", quick()), 13u);
    // Removed because the next case expects old.dbf alone in the folder.
    files->remove(local / "odds.7z");
  }

  // Within its bounds an unannounced download arrives whole, and a slow
  // but steady one is not stopped by the rate.
  LoopbackFtp plain(served, {}, {.noSize = true, .trickle = 200000});
  DownloadOptions o = quick();
  // Without a size from the server the limit is held against the bytes that arrive; 300 KB is just
  // enough for the 300000 bytes of the file.
  o.limitKb = 300;
  o.limits = {30, 1, 50};
  EXPECT_EQ(transfer.download(serverOf(plain), "fupdateu.dbf", local / "old.dbf", o), 300000u);
  EXPECT_EQ(files->readAll(local / "old.dbf"), pattern(300000));
}

// Credentials or names with a control character would reach the server as
// commands of their own ("PASS x", CR LF, "DELE fupdateu.dbf"); they are
// refused before any connection.
TEST_F(TransferTest, ControlCharactersAreRefusedBeforeAnyConnection) {
  // Kept outside local, so that it does not appear in expectLocalFiles.
  const Path log = dir / "server.log";
  LoopbackFtp ftp(served, {}, {.log = log});
  Transfer transfer(*files);
  struct Case {
    const char* name;
    std::function<void(FtpServer&)> set;
    // A std::string, unlike the char pointer of the table above: a pointer would end at the NUL
    // and leave the valid name "fupdateu.dbf", and the case would test nothing.
    std::string remote = "fupdateu.dbf";
  };
  const std::vector<Case> cases = {
      {"CR LF in the password", [](FtpServer& s) { s.password += "\r\nDELE fupdateu.dbf"; }},
      {"LF in the login", [](FtpServer& s) { s.login += "\nDELE fupdateu.dbf"; }},
      {"NUL in the password", [](FtpServer& s) { s.password += std::string(1, '\0') + "x"; }},
      {"CR in the host", [](FtpServer& s) { s.host += "\r"; }},
      {"NUL in the remote name", [](FtpServer&) {}, std::string("fupdateu.dbf") + '\0' + "x"},
      {"CR LF in the remote name", [](FtpServer&) {}, "fupdateu.dbf\r\nDELE fupdateu.dbf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FtpServer server = serverOf(ftp);
    c.set(server);
    TransferFailure f = failureOf([&] { transfer.download(server, c.remote, local / "old.dbf", quick()); });
    EXPECT_EQ(f.kind(), TransferError::NotConfigured) << f.message();
    // The changed login and password still begin with the real ones, so a message that repeated
    // them would be caught here.
    expectNoSecrets(f, ftp.account());
    f = failureOf([&] { transfer.upload(server, local / "old.dbf", c.remote, quick()); });
    EXPECT_EQ(f.kind(), TransferError::NotConfigured) << f.message();
  }
  // The log is read just when the check fails, since gtest evaluates the streamed text only then;
  // otherwise this would read a file that does not exist.
  EXPECT_FALSE(files->exists(log)) << files->readAll(log);
  EXPECT_TRUE(files->exists(served / "fupdateu.dbf"));
  EXPECT_EQ(files->readAll(local / "old.dbf"), "the old table");
  expectLocalFiles({"old.dbf"});

  // The same server logs a good transfer, login and all.
  transfer.download(serverOf(ftp), "sub/odds.7z", local / "odds.7z", quick());
  // Shows that the absent log above means no login reached the server, and not that the server
  // writes no log.
  EXPECT_NE(files->readAll(log).find("USER " + ftp.account().login), std::string::npos);
}

}  // namespace
}  // namespace zelkor

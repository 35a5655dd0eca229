// Files that change together: a group over two sets of a folder and the
// line a covered set's marker keeps, the temporaries a marker still needs,
// and the failures of a temporary, which name the file it stands for, also
// past the process's file-size limit. (Tables written through a group, with
// every step failing: tests/data/tablestream_test.cpp.)

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "platform/failure.h"
#include "platform/files.h"
#include "support/tempdir.h"

namespace zelkor {
namespace {

struct Folder {
  testing::TempDir dir{"zk-group"};
  std::unique_ptr<Files> files = makeRealFiles();
  Path at(const std::string& name) const { return dir / name; }
  std::map<std::string, std::string> content() {
    std::map<std::string, std::string> out;
    for (const std::string& n : files->list(dir.path())) out[n] = files->readAll(at(n));
    return out;
  }
};

TEST(AtomicGroup, ACoveredSetsLineStandsOnlyBesideItsGroup) {
  struct Case {
    const char* name;
    const char* via;  // the marker the open finds
    std::map<std::string, std::string> planted;
    bool refused;
    std::map<std::string, std::string> after;  // when taken
  };
  const std::string groupOfB = "R .a.dbf.tmp1-2-3\ta.dbf\nR .b.dbf.tmp1-2-3\tb.dbf\nC b.dbf.swap\n";
  const Case cases[] = {
      {"the group finished: the line alone goes", "b.dbf.swap",
       {{"b.dbf", "b"}, {"b.dbf.swap", "G a.dbf.swap\n"}},
       false,
       {{"b.dbf", "b"}}},
      {"a later marker of the group's set that does not cover it: the line goes, the marker stays", "b.dbf.swap",
       {{"a.dbf", "a"}, {"b.dbf", "b"}, {"a.dbf.swap", "R .a.dbf.tmp1-2-3\ta.dbf\n"}, {"b.dbf.swap", "G a.dbf.swap\n"}},
       false,
       {{"a.dbf", "a"}, {"b.dbf", "b"}, {"a.dbf.swap", "R .a.dbf.tmp1-2-3\ta.dbf\n"}}},
      {"the group from its covered set: both renames, then both markers go", "b.dbf.swap",
       {{"a.dbf", "a"}, {"b.dbf", "b"}, {".a.dbf.tmp1-2-3", "new a"}, {".b.dbf.tmp1-2-3", "new b"},
        {"a.dbf.swap", groupOfB}, {"b.dbf.swap", "G a.dbf.swap\n"}},
       false,
       {{"a.dbf", "new a"}, {"b.dbf", "new b"}}},
      {"a group whose covered set does not name it", "a.dbf.swap",
       {{"b.dbf", "b"}, {".b.dbf.tmp1-2-3", "new b"}, {"a.dbf.swap", groupOfB}, {"b.dbf.swap", "G c.dbf.swap\n"}},
       true,
       {}},
      {"a line naming a group that is no marker", "b.dbf.swap",
       {{"b.dbf", "b"}, {"b.dbf.swap", "G ../a.dbf.swap\n"}},
       true,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder f;
    for (const auto& [name, bytes] : c.planted) f.files->writeAll(f.at(name), bytes);
    const auto before = f.content();
    // Read only: the commit as it would end, nothing changed.
    try {
      const std::optional<AtomicGroup::Pending> p = AtomicGroup::pending(*f.files, f.at(c.via));
      EXPECT_FALSE(c.refused);
      EXPECT_EQ(p.has_value(), c.after.count("a.dbf") && c.after.at("a.dbf") == "new a");
    } catch (const Failure&) {
      EXPECT_TRUE(c.refused);
    }
    EXPECT_EQ(f.content(), before);
    try {
      AtomicGroup::recover(*f.files, f.at(c.via));
      EXPECT_FALSE(c.refused);
      EXPECT_EQ(f.content(), c.after);
    } catch (const Failure& e) {
      EXPECT_TRUE(c.refused) << e.what();
      EXPECT_NE(std::string(e.what()).find("was not used"), std::string::npos) << e.what();
      EXPECT_EQ(f.content(), before);
    }
  }
}

// The start sweeps the temporaries that killed writers left, but not those
// a marker still renames into place.
TEST(AtomicGroup, TheSweepOfStaleTemporariesSparesAMarkers) {
  Folder f;
  for (const char* n : {"t.dbf", ".t.dbf.tmp1-2-3", ".t.fpt.tmp1-2-4", ".u.dbf.tmp1-2-5"}) f.files->writeAll(f.at(n), n);
  f.files->writeAll(f.at("t.dbf.swap"), "R .t.dbf.tmp1-2-3\tt.dbf\nR .t.fpt.tmp1-2-4\tt.fpt\n");
  EXPECT_EQ(removeStaleTemporaries(*f.files, f.dir.path()), 1);
  EXPECT_FALSE(f.files->exists(f.at(".u.dbf.tmp1-2-5")));
  ASSERT_TRUE(AtomicGroup::recover(*f.files, f.at("t.dbf.swap")));
  EXPECT_EQ(f.content(), (std::map<std::string, std::string>{{"t.dbf", ".t.dbf.tmp1-2-3"}, {"t.fpt", ".t.fpt.tmp1-2-4"}}));
}

// Past a file-size limit (ulimit -f) a write ends the process by SIGXFSZ
// unless the start ignores it: in a child under a limit of 64 KB, after
// the start's own call, each writer's failure comes back as a Failure
// naming the file the user knows, never its hidden temporary, and nothing
// is left half-replaced.
TEST(AtomicGroup, AWritePastTheFileSizeLimitFailsNamingItsTarget) {
  Folder f;
  f.files->writeAll(f.at("big"), std::string(200000, 'x'));
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(pipeFds[0]);
    failWritesPastTheSizeLimit();
    const rlimit limit{64 << 10, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string told;
    auto attempt = [&](const std::function<void()>& write) {
      try {
        write();
        told += "written\n";
      } catch (const Failure& e) {
        told += e.message() + "\n";
      }
    };
    attempt([&] { f.files->writeAll(f.at("one.txt"), std::string(100000, 'y')); });
    attempt([&] { f.files->copyFile(f.at("big"), f.at("copy")); });
    attempt([&] {
      AtomicGroup group(*f.files, f.at("t.dbf.swap"));
      group.add(f.at("t.dbf")).write(0, std::string(100000, 'z').data(), 100000);
      group.commit();
    });
    (void)!::write(pipeFds[1], told.data(), told.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string told;
  char buf[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) told.append(buf, size_t(n));
  ::close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  const std::string targets[] = {f.at("one.txt").string(), f.at("copy").string(), f.at("t.dbf").string()};
  size_t line = 0;
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    const size_t end = told.find('\n', line);
    ASSERT_NE(end, std::string::npos) << told;
    const std::string message = told.substr(line, end - line);
    line = end + 1;
    EXPECT_NE(message.find("Cannot write " + target + ":"), std::string::npos) << message;
    EXPECT_EQ(message.find(".tmp"), std::string::npos) << message;
  }
  EXPECT_EQ(f.content(), (std::map<std::string, std::string>{{"big", std::string(200000, 'x')}}));
}

}  // namespace
}  // namespace zelkor

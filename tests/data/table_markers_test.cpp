// The recovery file of a table's rewrite ("t.dbf.swap") is taken only as
// our own writer makes it: a data folder from elsewhere can carry a planted
// one, which must neither touch files outside its table nor follow links.
// (A sound one is finished by the open: table_faults_test.cpp.)

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "data/table.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::TempDir;

namespace {

// Every entry under a folder: name -> content, or "-> target" for a link.
std::map<std::string, std::string> snapshot(Files& files, const Path& root) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    std::string name = std::filesystem::relative(e.path(), root).string();
    if (e.is_symlink()) out[name] = "-> " + std::filesystem::read_symlink(e.path()).string();
    else if (e.is_regular_file()) out[name] = files.readAll(e.path());
  }
  return out;
}

struct Folder {
  TempDir dir;
  std::unique_ptr<Files> files = makeRealFiles();
  Path baze = dir / "baze", outside = dir / "outside";

  Folder() {
    files->createDirectories(baze);
    files->createDirectories(outside);
    Table t = Table::create(*files, baze / "t.dbf", {C("code", 4)});
    t.setStr(Field{0}, t.append(), "a");
    Table::create(*files, baze / "other.dbf", {C("code", 4)});
    files->writeAll(outside / "victim.dbf", "precious");
    files->writeAll(baze / ".t.dbf.tmp1-2-3", "not a table");
    files->writeAll(baze / "t.fpt", "a memo file");
  }
  // The open refuses the marker, naming it, and nothing changes anywhere.
  void expectRefused() {
    auto before = snapshot(*files, dir.path());
    try {
      Table::open(*files, baze / "t.dbf");
      ADD_FAILURE() << "the marker was taken";
    } catch (const Failure& f) {
      EXPECT_NE(f.message().find((baze / "t.dbf.swap").string()), std::string::npos) << f.message();
    }
    EXPECT_EQ(snapshot(*files, dir.path()), before);
  }
};

TEST(Markers, APlantedMarkerChangesNothingAndIsReported) {
  struct Planted {
    const char* name;
    std::string marker;  // "{outside}" stands for the folder beside baze
  };
  const Planted cases[] = {
      {"a rename out of the folder", "R .t.dbf.tmp1-2-3\t../outside/victim.dbf\n"},
      {"a removal out of the folder", "D ../outside/victim.dbf\n"},
      {"a removal by an absolute path", "D {outside}/victim.dbf\n"},
      {"a temporary from out of the folder", "R ../outside/victim.dbf\tt.dbf\n"},
      {"another table's file", "R .other.dbf.tmp1-2-3\tother.dbf\nD other.dbf\n"},
      {"a temporary not named as ours", "R other.dbf\tt.dbf\n"},
      {"a sound line, then a bad one", "R .t.dbf.tmp1-2-3\tt.dbf\nD ../outside/victim.dbf\n"},
      {"a line of another kind", "X t.dbf\n"},
      // Our writers never remove the table the marker stands for: such a
      // line would delete it on any open, reading ones included.
      {"a removal of the table itself", "D t.dbf\n"},
      {"a removal of the table itself in capitals", "R .t.dbf.tmp1-2-3\tt.dbf\nD T.DBF\n"},
      // Our writers remove a memo only as they write its table anew.
      {"a removal of the memo alone", "D t.fpt\n"},
      // Another table's files only where that table's own marker names
      // this one as its group.
      {"another table under a cover that does not name it", "R .other.dbf.tmp1-2-3\tother.dbf\nC other.dbf.swap\n"},
      {"a cover of the marker itself", "C t.dbf.swap\n"},
      {"a group line beside steps", "G other.dbf.swap\nR .t.dbf.tmp1-2-3\tt.dbf\n"},
  };
  for (const Planted& c : cases) {
    SCOPED_TRACE(c.name);
    Folder f;
    std::string text = c.marker;
    if (size_t at = text.find("{outside}"); at != std::string::npos) text.replace(at, 9, f.outside.string());
    f.files->writeAll(f.baze / "t.dbf.swap", text);
    f.expectRefused();
  }
}

// A rewrite of t cut short after its marker: a new table without memos
// (one record, "new") in its temporary, and the marker that renames it
// onto t.dbf and removes the memo file of the old layout.
void plantRewriteWithoutMemos(Folder& f) {
  Table fresh("t", {C("code", 4)}, TableFormat{});
  f.files->remove(f.baze / ".t.dbf.tmp1-2-3");
  fresh.setStr(Field{0}, fresh.append(), "new");
  fresh.saveAs(*f.files, f.baze / ".t.dbf.tmp1-2-3");
  f.files->writeAll(f.baze / "t.dbf.swap", "R .t.dbf.tmp1-2-3\tt.dbf\nD t.fpt\n");
}

// The marker of a rewrite that drops a memo file of another layout: the
// new table takes its name and the memo goes.
TEST(Markers, ARemovalBesideTheRenameOfItsTableIsFinished) {
  Folder f;
  plantRewriteWithoutMemos(f);
  Table t = Table::open(*f.files, f.baze / "t.dbf");
  EXPECT_EQ(t.str(Field{0}, 1), "new");
  EXPECT_FALSE(f.files->exists(f.baze / "t.fpt"));
  EXPECT_FALSE(f.files->exists(f.baze / "t.dbf.swap"));
}

// A marker that renames onto a table and removes its memo, its temporary
// gone (the rename done, or never to be done): the memo goes only when the
// table in place declares none, which is the one case our writer removes
// one; a table that keeps its memos keeps its memo file.
TEST(Markers, AMemoIsRemovedOnlyBesideATableThatHasNone) {
  Folder f;
  f.files->remove(f.baze / ".t.dbf.tmp1-2-3");
  f.files->remove(f.baze / "t.fpt");
  {
    Table t = Table::create(*f.files, f.baze / "t.dbf", {C("code", 4), M("notes")});
    t.setStr(Field{1}, t.append(), "kept note");
  }
  f.files->writeAll(f.baze / "t.dbf.swap", "R .t.dbf.tmp1-2-3\tt.dbf\nD t.fpt\n");
  Table t = Table::open(*f.files, f.baze / "t.dbf");
  EXPECT_EQ(t.str(Field{1}, 1), "kept note");
  EXPECT_FALSE(f.files->exists(f.baze / "t.dbf.swap"));
}

// An open that may not write changes nothing, whatever the marker says,
// and reads the table as the marker's rename leaves it; the next open that
// may write finishes it.
TEST(Markers, AReadingOpenChangesNothingAndReadsTheNewTable) {
  Folder f;
  plantRewriteWithoutMemos(f);
  const auto before = snapshot(*f.files, f.dir.path());
  EXPECT_EQ(Table::open(*f.files, f.baze / "t.dbf", OpenOptions{.readOnly = true}).str(Field{0}, 1), "new");
  EXPECT_EQ(snapshot(*f.files, f.dir.path()), before);
  EXPECT_EQ(Table::open(*f.files, f.baze / "t.dbf").str(Field{0}, 1), "new");
  EXPECT_FALSE(f.files->exists(f.baze / "t.fpt"));
  EXPECT_FALSE(f.files->exists(f.baze / "t.dbf.swap"));
}

TEST(Markers, LinksAreNeverFollowed) {
  {
    SCOPED_TRACE("a temporary that links out of the folder");
    Folder f;
    f.files->remove(f.baze / ".t.dbf.tmp1-2-3");
    std::filesystem::create_symlink(f.outside / "victim.dbf", f.baze / ".t.dbf.tmp1-2-3");
    f.files->writeAll(f.baze / "t.dbf.swap", "R .t.dbf.tmp1-2-3\tt.dbf\n");
    f.expectRefused();
  }
  {
    SCOPED_TRACE("a marker that is a link");
    Folder f;
    f.files->writeAll(f.outside / "marker", "R .t.dbf.tmp1-2-3\tt.dbf\n");
    std::filesystem::create_symlink(f.outside / "marker", f.baze / "t.dbf.swap");
    f.expectRefused();
  }
}

// A refusal quotes the names of the marker as printable text: a carriage
// return, a bell or an escape in a planted name never reaches the log or
// a dialog raw.
TEST(Markers, ARefusalShowsNoControlCharacters) {
  const std::string names[] = {"D t\r\a\x1b.fpt\n", "R .t.dbf.tmp1\x1b[2J\tt.dbf\n", "R .t.dbf.tmp1-2-3\tt\r.dbf\n",
                               "D other\x07.dbf\n"};
  for (const std::string& marker : names) {
    SCOPED_TRACE(marker);
    Folder f;
    f.files->writeAll(f.baze / "t.dbf.swap", marker);
    try {
      Table::open(*f.files, f.baze / "t.dbf");
      ADD_FAILURE() << "the marker was taken";
    } catch (const Failure& failure) {
      const std::string& m = failure.message();
      EXPECT_TRUE(std::none_of(m.begin(), m.end(), [](char c) { return (unsigned char)c < 0x20 || c == 0x7F; }))
          << m;
      EXPECT_NE(m.find('?'), std::string::npos) << m;
    }
  }
}

}  // namespace

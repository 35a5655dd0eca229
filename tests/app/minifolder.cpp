/*
 * Builds a small program folder on disk from one fixed list of matches and opens a context over
 * it. The list feeds both the match table and the team table, so codes and names agree between
 * them. Each table is created from a schema and a format, then handed to an optional callback that
 * appends its rows. The folder has to be written before the context is opened on it. Two separate
 * helpers read a folder back as a map and run code in a forked child.
 */
#include "minifolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/errorlog.h"
#include "data/coretables.h"
#include "data/settings.h"

namespace zelkor::app::testing {

Release miniRelease() { return Release::of(25, 26, 1); }

const std::vector<MiniMatch>& miniMatches() {
  static const std::vector<MiniMatch> m = {
      {"0101000001", "25", "01001", "01002", "Arsenal", "Chelsea"},
      {"0101000002", "24", "01002", "01001", "Chelsea", "Arsenal"},
      {"0101000003", "25", "01003", "01001", "Everton", "Arsenal"},
      {"1401000001", "26", "14001", "14002", "Boca", "River"},     // calendar year, current
      {"1401000002", "25", "14002", "14001", "River", "Boca"},     // calendar year, last season
      {"0201000001", "26", "02001", "02002", "Celtic", "Rangers"},  // no such season yet
  };
  return m;
}

// Kept in step with miniMatches() by hand. Counted are 0101000001 and 0101000003 (season 25) and
// 1401000001 (season 26, calendar year); 0201000001 also says 26, but its league is still in
// season 25.
int miniCurrentSeasonMatches() { return 3; }

namespace {
void writeTable(Files& files, const Path& path, const Schema& schema, const TableFormat& format,
                const std::function<void(Table&)>& fill = {}) {
  Table t = Table::create(files, path, schema, format);
  // Without a callback the table stays on disk with its columns and no rows.
  if (fill) fill(t);
}
}  // namespace

void writeMiniFolder(Files& files, const Path& work) {
  const Folders f = Folders::under(work);
  for (const Path& p : {f.baze, f.erori, f.updates, f.imagini, f.flags, f.exports}) files.createDirectories(p);
  const TableFormat member = containerFormat(), free = freeFormat();

  writeTable(files, f.baze / "meciuri.dbf", meciuriSchema(), member, [](Table& t) {
    const MatchFields mf(t);
    for (const MiniMatch& m : miniMatches()) {
      int r = t.append();
      t.setStr(mf.codmeci, r, m.codmeci);
      t.setStr(mf.sezonul, r, m.sezonul);
      t.setStr(mf.codechipa1, r, m.home);
      t.setStr(mf.codechipa2, r, m.away);
      t.setStr(mf.txtechipa1, r, m.homeName);
      t.setStr(mf.txtechipa2, r, m.awayName);
      t.setStr(mf.stare, r, "F");
    }
  });
  writeTable(files, f.baze / "echipe.dbf", echipeSchema(), member, [](Table& t) {
    const TeamFields tf(t);
    // Keyed by code, so a team in several matches gets one row: the twelve team entries of six
    // matches become seven records, in code order.
    std::map<std::string, std::string> teams;
    for (const MiniMatch& m : miniMatches()) {
      teams[m.home] = m.homeName;
      teams[m.away] = m.awayName;
    }
    for (const auto& [code, name] : teams) {
      int r = t.append();
      t.setStr(tf.codechipa, r, code);
      t.setStr(tf.nume, r, name);
    }
  });
  writeTable(files, f.baze / "evenimente.dbf", evenimenteSchema(), member);
  writeTable(files, f.baze / "campionate.dbf", campionateSchema(), member);
  writeTable(files, f.baze / "jucatori.dbf", jucatoriSchema(), member);
  writeTable(files, f.baze / "settings.dbf", settingsSchema(), member, [](Table& t) {
    const Field k = t.field("nume"), v = t.field("valoare");
    for (const ShippedSetting& s : shippedSettings()) {
      int r = t.append();
      t.setStr(k, r, s.key);
      t.setStr(v, r, s.value);
    }
    int r = t.append();
    t.setStr(k, r, "NormalSD");
    t.setStr(v, r, "0");
  });
  writeTable(files, f.baze / "start.dbf", startSchema(), free, [](Table& t) {
    t.setStr(t.field("nume"), t.append(), "start");
  });
  writeRelease(files, f.baze, miniRelease());
  writeTable(files, f.baze / "zelkor.dbc",
             {I("objectid"), I("parentid"), C("objecttype", 10), C("objectname", 128), M("property")}, free,
             [](Table& t) {
               for (const char* name : {"meciuri", "echipe", "evenimente", "campionate", "jucatori", "settings"}) {
                 int r = t.append();
                 t.setStr(t.field("objecttype"), r, "Table");
                 t.setStr(t.field("objectname"), r, name);
               }
             });
  // The odds-change log out of time order.
  auto oddsLog = [](Table& t) {
    const OddsLogFields of(t);
    // Fourteen digits fit a double exactly. The odds rise in append order (1.5, 1.6, 1.7, 1.8), so
    // sorting by time must give 1.6, 1.8, 1.5, 1.7, which shows whether a sort moved whole rows.
    const double times[] = {20250218120000, 20250217090000, 20250219080000, 20250217100000};
    int k = 0;
    for (double at : times) {
      int r = t.append();
      t.setStr(of.codmeci, r, "0101000001");
      t.setStr(of.tipodd, r, "cotaa");
      t.setNum(of.odd, r, 1.5 + 0.1 * k++);
      t.setNum(of.timeodd, r, at);
    }
  };
  writeTable(files, f.baze / "oddsupd.dbf", oddsupdSchema(), free, oddsLog);
  writeTable(files, f.baze / "oddslast.dbf", oddsupdSchema(), free, oddsLog);
  writeTable(files, f.baze / "alerts.dbf", {C("nume", 20), N("h_yesnot", 3), N("a_yesnot", 3)}, member,
             [](Table& t) {
               const Field n = t.field("nume"), h = t.field("h_yesnot"), a = t.field("a_yesnot");
               const double values[][2] = {{3, 31}, {12, 2}, {1, 9}};
               int k = 0;
               for (const auto& v : values) {
                 int r = t.append();
                 t.setStr(n, r, "Alert " + std::to_string(++k));
                 t.setNum(h, r, v[0]);
                 t.setNum(a, r, v[1]);
               }
             });
  // Schema and format come from the error log's own layout, so the empty table here follows any
  // change made there.
  Layout log = errorLogLayout();
  writeTable(files, errorLogPath(f.erori), log.schema, log.format);
}

MiniFolder::MiniFolder() : TestContext("zk-app") {
  // Set before open(), so a question asked while the context opens already gets this answer.
  prompter.answer = true;
  writeMiniFolder(realFiles(), dir());
  open();
}

std::map<std::string, std::string> folderContent(const Path& dir) {
  std::map<std::string, std::string> out;
  // A missing folder gives an empty map; the iterator below would throw on it.
  if (!std::filesystem::is_directory(dir)) return out;
  auto files = makeRealFiles();
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file()) out[std::filesystem::relative(e.path(), dir).string()] = files->readAll(e.path());
  return out;
}

int inChildProcess(const std::function<int()>& child) {
  pid_t pid = fork();
  if (pid == 0) {
    int rc = 1;
    try {
      rc = child();
    } catch (...) {
      // An exception must not leave the child's branch, or the child would go on running the
      // parent's tests. It becomes status 99 instead.
      rc = 99;
    }
    // _exit skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run or be written twice.
    _exit(rc);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal gives -1. A normal exit keeps the low eight bits, so a child
  // returning 256 reads as 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zelkor::app::testing

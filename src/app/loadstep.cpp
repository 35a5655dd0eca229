#include "app/loadstep.h"

#include <map>

#include "app/backup.h"
#include "app/betscarry.h"
#include "app/layouts.h"
#include "app/text.h"
#include "data/coretables.h"
#include "data/slots.h"
#include "platform/fileswap.h"
#include "platform/text.h"

namespace zelkor::app {

namespace {

void say(const LoadHooks& h, const std::string& text) {
  if (h.splashText) h.splashText(text);
}

std::string_view rtrim(std::string_view s) { return text::trimRight(s); }

}  // namespace

// ---- the lock ----

bool takeInstanceLock(Context& ctx) {
  TableStore& store = ctx.tables();
  auto path = ctx.files().find(ctx.folders().baze, std::string(kLockFile));
  if (!path)
    throw Failure(err::FileMissing, "File " + (ctx.folders().baze / std::string(kLockFile)).string() +
                                        " does not exist.", {}, "FRMZELKOR0.Load");
  // The OS lock first: only when nobody else holds it does a table that
  // does not open mean a damaged table.
  try {
    ctx.files().open(*path, Access::ReadWrite, Lock::Exclusive);
  } catch (const Failure& f) {
    if (f.number() == err::FileInUse) return false;
    throw f.in("FRMZELKOR0.Load");
  }
  try {
    store.put(slot::start, Table::open(ctx.files(), *path, OpenOptions{false, true}));
    return true;
  } catch (const Failure& f) {
    if (f.number() == err::FileInUse) return false;  // another start took it in between
    throw Failure(f.number() == err::FileMissing ? err::FileMissing : err::TableCorrupted,
                  "The lock table " + path->string() + " does not open: " + f.message(), {}, "FRMZELKOR0.Load");
  }
}

std::unique_ptr<File> lockDataFolder(Files& files, const Folders& folders) {
  try {
    const Path path = files.find(folders.baze, std::string(kLockFile)).value_or(folders.baze / std::string(kLockFile));
    return files.open(path, Access::OpenOrCreate, Lock::Exclusive);
  } catch (const Failure&) {
    return nullptr;
  }
}

bool holdsInstanceLock(const Context& ctx) {
  return const_cast<Context&>(ctx).tables().isOpen(slot::start);
}

void releaseInstanceLock(Context& ctx) { ctx.tables().close(slot::start); }

// ---- shipped tables ----

void checkShippedTables(TableStore& store) {
  for (std::string_view name : shippedTables())
    if (!store.locate(name))
      throw Failure(err::FileMissing, "File " + store.pathFor(name).string() + " does not exist.", {},
                    "FRMZELKOR0.Load");
  if (!store.files().find(store.dataFolder(), std::string(tbl::container) + ".dbc"))
    throw Failure(err::FileMissing,
                  "File " + (store.dataFolder() / (std::string(tbl::container) + ".dbc")).string() +
                      " does not exist.",
                  {}, "FRMZELKOR0.Load");
}

Release releaseOf(const ProgramState& s) {
  Release r;
  r.vpsezoncurent = s.selection.vpsezoncurent;
  r.vpsezoncurentnr = s.selection.vpsezoncurentnr;
  r.vpsezoncurentv = s.selection.vpsezoncurentv;
  r.vpsezoncurentnrv = s.selection.vpsezoncurentnrv;
  r.vpsezoanediferite = s.selection.vpsezoanediferite;
  return r;
}

// ---- the three maintenance steps ----

namespace {
// Whether two tables of one schema hold the same visible rows.
bool sameRows(const Table& a, const Table& b) {
  const std::vector<int> ra = a.rows(), rb = b.rows();
  if (ra.size() != rb.size()) return false;
  for (int k = 0; k < a.fieldCount(); ++k) {
    const Field f{k};
    const FieldType type = a.def(f).type;
    for (size_t i = 0; i < ra.size(); ++i) {
      const int x = ra[i], y = rb[i];
      bool same = true;
      switch (type) {
        case FieldType::Character: same = a.raw(f, x) == b.raw(f, y); break;
        case FieldType::Date: same = a.date(f, x) == b.date(f, y); break;
        case FieldType::DateTime: same = a.dateTime(f, x) == b.dateTime(f, y); break;
        case FieldType::Logical: same = a.flag(f, x) == b.flag(f, y); break;
        case FieldType::Memo: same = a.str(f, x) == b.str(f, y); break;
        default: same = a.num(f, x) == b.num(f, y) && a.isNull(f, x) == b.isNull(f, y); break;
      }
      if (!same) return false;
    }
  }
  return true;
}
}  // namespace

int currentSeasonCopy(TableStore& store, const Release& release) {
  const Table& m = store.at(slot::meciuri);
  Table& crt = store.at(slot::meciuricrt);
  const Field codmeci = m.field("codmeci"), sezonul = m.field("sezonul");
  Table fresh = crt.emptyCopy(crt.name());
  int n = fresh.appendFrom(m, [&](int r) {
    return inCurrentSeason(release, m.raw(codmeci, r), rtrim(m.raw(sezonul, r)));
  });
  // One atomic rewrite, and none when the copy holds these rows already:
  // a kill at start can no longer leave it empty.
  if (!sameRows(fresh, crt)) crt.replaceContent(fresh);
  return n;
}

int convertAlertCodes(TableStore& store) {
  Table* alerts = store.find(123);
  if (!alerts) return 0;
  int changed = 0;
  for (const char* name : {"h_yesnot", "a_yesnot"}) {
    auto f = alerts->findField(name);
    if (!f) continue;
    alerts->forEach([&](int r) {
      double v = alerts->num(*f, r);
      // Values of 10 and above are converted already: a row changes once.
      if (v < 10) {
        alerts->setNum(*f, r, 10 * v + 1);
        ++changed;
      }
    });
  }
  return changed;
}

bool orderOddsLog(TableStore& store) {
  Table* log = store.find(slot::oddsupd);
  if (!log) return false;
  const std::vector<SortKey> keys = {{log->field("timeodd"), false}};
  // A log that is in order already is left as it is: the rewrite would give
  // the same rows.
  if (log->sortedRows(keys) == log->rows()) return false;
  log->sort(keys);
  return true;
}

// ---- team renames ----

int applyTeamRenames(TableStore& store, const std::function<void(const std::string&)>& splashText) {
  auto text = [&](const std::string& s) {
    if (splashText) splashText(s);
  };
  text("Changing the team's name..-");
  std::map<std::string, std::string, std::less<>> names;  // team code -> the user's name
  try {
    Table& u = store.open(97, "echipeuser");
    const Field teamid = u.field("teamid"), teamname = u.field("teamname"), nume = u.field("nume"),
                newname = u.field("newname"), changed = u.field("changed");
    const std::vector<int> rows = u.select(
        [&](int r) { return u.flag(changed, r) || trimmed(u.str(teamname, r)) != trimmed(u.str(nume, r)); });
    const int total = int(rows.size());
    int running = 0;
    for (int r : rows) {
      ++running;
      text("Changing the team name.." + rightAligned(running, 4) + " / " + rightAligned(total, 4));
      const std::string code = trimmed(u.str(teamid, r));
      if (u.flag(changed, r)) {
        const std::string name = trimmed(u.str(newname, r));
        names[code] = name;
        u.setStr(teamname, r, u.fit(teamname, name));
        u.setFlag(changed, r, false);
        u.setStr(newname, r, "");
      }
      const std::string own = trimmed(u.str(teamname, r));
      if (own != trimmed(u.str(nume, r))) {
        names[code] = own;
        if (u.flag(changed, r)) u.setFlag(changed, r, false);
        if (!u.str(newname, r).empty()) u.setStr(newname, r, "");
      }
    }
    if (!names.empty()) {
      Table& m = store.at(slot::meciuri);
      const Field c1 = m.field("codechipa1"), c2 = m.field("codechipa2"), t1 = m.field("txtechipa1"),
                  t2 = m.field("txtechipa2");
      auto rename = [&](Table& t, int r, Field code, Field name) {
        auto it = names.find(rtrim(t.raw(code, r)));
        if (it == names.end()) return;
        const std::string value = t.fit(name, it->second);
        if (t.str(name, r) != value) t.setStr(name, r, value);
      };
      m.forEach([&](int r) {
        rename(m, r, c1, t1);
        rename(m, r, c2, t2);
      });
      Table& e = store.at(slot::echipe);
      const Field code = e.field("codechipa"), nm = e.field("nume");
      e.forEach([&](int r) { rename(e, r, code, nm); });
    }
  } catch (const Failure&) {
    // The renames end here; the start goes on with what was written.
  }
  store.close(97);
  text("");
  return int(names.size());
}

// ---- the load step ----

bool loadStep(Context& ctx, const LoadHooks& hooks, std::string_view caption) {
  TableStore& store = ctx.tables();
  Files& files = ctx.files();
  const Folders& folders = ctx.folders();

  // The version is known before anything can fail: an error report of the
  // start names it too.
  ctx.state().display.vpsoftwareversion = trimmed(caption);

  // 1-2. Nothing open, then the lock.
  store.closeAll();
  if (!takeInstanceLock(ctx)) {
    ctx.prompter().tell(Icon::Stop, "Info.!", "Something happened!\nProbably the program is already running.");
    store.closeAll();
    return false;
  }
  // Only the instance that holds the lock may finish what a crash of the
  // last run left half done: the backup's swap, and a swap of tables in
  // baze (a restore or an update), before any table is opened.
  recoverBackup(files, folders);
  FileSwap::recover(files, folders.baze);
  // Temporaries that a kill left in the folders the program writes.
  for (const Path& dir : {folders.work, folders.baze, folders.erori, folders.updates})
    removeStaleTemporaries(files, dir);

  // 3-5. Program-wide state.
  say(hooks, "Accessing the database...");
  registerAllLayouts(ctx.layouts());
  checkShippedTables(store);
  const Release release = readRelease(files, folders.baze);
  ProgramState& state = ctx.state();
  state.begin(ctx.clock().today(), release);

  // 6. Bets tables of a newer structure.
  carryOverBets(files, folders.baze);

  // 7-8. The container, the first group and the current-season copy.
  say(hooks, "Ready to start......");
  store.openContainer(std::string(tbl::container));
  openSlotGroup(store, firstSlotGroup());
  currentSeasonCopy(store, release);

  // 9. Settings, each missing key added with its default.
  ctx.settings().readAtStart(state);

  // 10. The second group and its two maintenance steps.
  openSlotGroup(store, secondSlotGroup());
  convertAlertCodes(store);
  orderOddsLog(store);

  // 12. The user's own team names.
  if (trimmed(state.options.vpechipeuser) == "1") applyTeamRenames(store, hooks.splashText);

  // 13.
  if (hooks.splashHide) hooks.splashHide();
  return true;
}

}  // namespace zelkor::app

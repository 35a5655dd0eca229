#include "app/loadstep.h"

#include "app/backup.h"
#include "app/betscarry.h"
#include "app/errorlog.h"
#include "app/layouts.h"
#include "app/text.h"
#include "data/coretables.h"
#include "data/slots.h"
#include "platform/fileswap.h"
#include "platform/text.h"
#include "settings/teamnames.h"
#include "upcoming/alerts/alerts.h"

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

Release releaseOf(const ProgramState& s) { return s.release(); }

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
  Table* alerts = store.find(upcoming::kAlertsSlot);
  return alerts ? upcoming::convertOldAlertCodes(*alerts) : 0;
}

int prepareAlertTables(Context& ctx) {
  TableStore& store = ctx.tables();
  if (!store.find(upcoming::kAlertsSlot) || !store.find(upcoming::kAlertPricesSlot)) return 0;
  // A table without the fields of its layout is not padded: the editor
  // says so when it is used.
  try {
    const upcoming::AlertTables tables = upcoming::alertTables(store);
    const int added = upcoming::padAlertTables(tables);
    if (added > 0)
      appendErrorLog(ctx.files(), ctx.folders().erori, ctx.clock().today(),
                     ErrorInfo{0, "The alert tables held fewer than ten alerts: " + std::to_string(added) +
                                      " free records were added.", {}, "prepareAlertTables", 0});
  } catch (const Failure&) {
  }
  return convertAlertCodes(store);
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
  return settings::applyTeamNames(store, splashText);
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
  for (const Path& dir : {folders.work, folders.baze, folders.erori, folders.updates, folders.exports})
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
  prepareAlertTables(ctx);
  orderOddsLog(store);

  // 12. The user's own team names.
  if (trimmed(state.options.vpechipeuser) == "1") applyTeamRenames(store, hooks.splashText);

  // 13.
  if (hooks.splashHide) hooks.splashHide();
  return true;
}

}  // namespace zelkor::app

/*
 * Ends a run as a chain of steps, where a step that throws a standard exception has its message
 * recorded and the next one still starts. The order matters: tables are closed before files are
 * deleted or copied, so neither step meets a file the table store still holds. The settings table
 * is then opened once more for a single write.
 */
#include "app/exit.h"

#include "app/loadstep.h"
#include "app/text.h"
#include "data/coretables.h"

namespace zelkor::app {

const std::vector<std::string_view>& scratchTables() {
  static const std::vector<std::string_view> names = {"temp.dbf",        "temp1.dbf",    "tempechipe.dbf",
                                                      "tempmeciuri.dbf", "tempminut.dbf", "temprating.dbf",
                                                      "tempsort.dbf",    "temp.fpt"};
  return names;
}

int deleteScratchTables(Files& files, const Path& work) {
  int n = 0;
  for (const std::string& entry : files.list(work)) {
    // The lowered name serves only the comparison; the removal uses the entry as listed, which a
    // case-sensitive file system needs to find TEMP.DBF.
    const std::string name = lowered(entry);
    for (std::string_view s : scratchTables())
      if (name == s && !files.isDirectory(work / entry)) {
        files.remove(work / entry);
        ++n;
      }
  }
  return n;
}

void closeAllButLock(Context& ctx) {
  TableStore& store = ctx.tables();
  for (int s : store.openSlots())
    if (s != slot::start) store.close(s);
  store.closeContainer();
  store.dropAllScratch();
}

void writeNormalShutdown(Context& ctx) {
  ctx.tables().open(slot::settings, "settings");
  ctx.settings().settingswrite("NormalSD", "1");
  ctx.tables().close(slot::settings);
}

ExitReport finishExit(Context& ctx) {
  ExitReport report;
  auto step = [&](auto&& work) {
    try {
      work();
    } catch (const std::exception& e) {
      report.problems.push_back(e.what());
    }
  };
  step([&] { closeAllButLock(ctx); });
  step([&] { deleteScratchTables(ctx.files(), ctx.folders().work); });
  report.backup = backupData(ctx.files(), ctx.folders());
  if (!report.backup.ok) report.problems.push_back(report.backup.message);
  for (const std::string& k : report.backup.kept)
    report.problems.push_back("The backup in baze_bak kept its older copy of a table that does not open: " + k);
  step([&] {
    writeNormalShutdown(ctx);
    // Reached only when the write has returned, so a failed one leaves the flag false.
    report.settingsWritten = true;
  });
  step([&] { releaseInstanceLock(ctx); });
  // Also closes the settings slot when the write threw before its own close.
  step([&] { ctx.tables().closeAll(); });
  return report;
}

}  // namespace zelkor::app

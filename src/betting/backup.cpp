/*
 * Saves the bets tables to an archive and puts them back from one. Each direction has a function
 * that talks to the user and an inner one that asks nothing: backupBets wraps writeBackupArchive,
 * and restoreBets wraps restoreFrom. New content is prepared under another name and takes the
 * place of the old only as the last step. Reopen brackets the work on the files, so the table
 * slots that were open at its start are opened again on every way out.
 */
#include "betting/backup.h"

#include <set>

#include "betting/store.h"
#include "platform/archiver.h"
#include "platform/fileswap.h"
#include "platform/text.h"

namespace zelkor::betting {

using text::trim;

namespace {

const std::vector<std::string>& archived() {
  // This one list decides what is packed, what a restore accepts and what it requires, so a change
  // here affects archives already written.
  static const std::vector<std::string> v = {"baze/mybets.dbf", "baze/mybets.fpt", "baze/accounts.dbf"};
  return v;
}

// The slots that hold the archived files, closed around the archive work.
constexpr int kHeld[] = {slot::mybets, slot::accounts};

// The bets tables' slots that are open, reopened by the same names at the
// end of a scope.
class Reopen {
 public:
  explicit Reopen(TableStore& store) : store_(store) {
    for (int s : kHeld)
      if (store_.isOpen(s)) {
        open_.push_back(s);
        // Synced so that the files on disk hold the latest changes before they are archived or set
        // aside.
        store_.at(s).sync();
      }
  }
  void closeNow() {
    // `open_` keeps its entries, because the destructor works from the same list.
    for (int s : open_) store_.close(s);
  }
  ~Reopen() {
    for (int s : open_) {
      // A destructor must not let an exception out, least of all while another one is unwinding.
      // Each slot has its own try, so a failure with the bets does not keep the accounts from
      // being opened.
      try {
        store_.open(s, s == slot::mybets ? tbl::mybets : tbl::accounts);
      } catch (...) {
      }
    }
  }

 private:
  TableStore& store_;
  std::vector<int> open_;
};

// Why a staged table is unusable: it does not open, lacks a field of its
// layout, or points outside its memo. Empty when it is sound.
std::string whyUnusable(Files& files, const Path& dbf, const Schema& layout, int* count) {
  try {
    const Table t = Table::open(files, dbf, OpenOptions{true, false});
    for (const FieldDef& d : layout)
      if (!t.findField(d.name)) return "the field " + d.name + " is missing";
    // The memo texts are read only for the exception that a bad pointer raises; the text itself is
    // dropped.
    for (int k = 0; k < t.fieldCount(); ++k)
      if (t.def(Field{k}).type == FieldType::Memo) t.forEach([&](int r) { (void)t.text(Field{k}, r); });
    // Set only once every test has passed, so a damaged table leaves the caller's count as it was.
    if (count) *count = t.count();
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace

Path writeBackupArchive(Context& ctx) {
  const Path work = ctx.folders().work;
  const Path target = work / kBackupArchive;
  const Path fresh = work / (std::string(kBackupArchive) + ".new");
  Files& files = ctx.files();
  // Clears what an interrupted run may have left, so the archiver does not add to an old file.
  files.remove(fresh);
  // The memo file is the only one of the three whose absence this test lets pass.
  for (const std::string& p : archived())
    if (!files.exists(work / p) && p != "baze/mybets.fpt")
      throw Failure(err::FileMissing, "File " + (work / p).string() + " does not exist.");
  try {
    ctx.archiver().add(fresh, work, archived());
    // Up to this rename the previous archive is untouched; if packing fails, the handler below
    // removes the partial file and passes the error on.
    files.rename(fresh, target);
  } catch (...) {
    files.remove(fresh);
    throw;
  }
  return target;
}

void backupBets(Context& ctx) {
  Prompter& ask = ctx.prompter();
  ask.tell(Icon::Warning, "Backup.",
           "This operation will backup your bets file!\n\nVERY IMPORTANT!\nDo not save the backup file on the program "
           "folder!");
  Path archive;
  {
    // The inner block ends before the save dialog opens, so the tables are back in their slots
    // while the user is choosing a file.
    Reopen reopen(ctx.tables());
    try {
      archive = writeBackupArchive(ctx);
    } catch (const std::exception& e) {
      ask.tell(Icon::Error, "Error.",
               std::string("Something happened and the operation has been aborted.\n") + e.what());
      return;
    }
  }
  const std::optional<std::string> chosen = ask.saveFile("Save the file:", "mybetsbackupfile.7z", "7z");
  // Cancelling ends without a message; the fresh archive stays in the program folder.
  if (!chosen || trim(*chosen).empty()) return;
  try {
    ctx.files().copyFile(archive, Path(*chosen));
  } catch (const std::exception& e) {
    ask.tell(Icon::Error, "Error.", std::string("Something happened and the operation has been aborted.\n") + e.what());
    return;
  }
  ask.tell(Icon::Information, "Info.", "All seems to be OK!");
}

RestoreOutcome restoreFrom(Context& ctx, const Path& archive) {
  RestoreOutcome out;
  Files& files = ctx.files();
  if (!files.exists(archive) || files.isDirectory(archive)) {
    out.why = "The file " + archive.string() + " does not exist.";
    return out;
  }
  const Path baze = ctx.folders().baze;
  FileSwap swap(files, baze);
  const Path staging = swap.staging() / "archive";
  ExtractResult got;
  try {
    // The list of archived files goes along as the expected entries; whatever differs from it
    // comes back as refused, skipped or missing.
    got = ctx.archiver().stage(archive, staging, ExtractMode::WithPaths, archived());
  } catch (const std::exception& e) {
    out.why = std::string("The archive cannot be read: ") + e.what();
    return out;
  }
  auto list = [](const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& n : v) s += (s.empty() ? "" : ", ") + n;
    return s;
  };
  // Only the first kind of problem is reported, unsafe entries before foreign ones before missing
  // ones, and any of them stops the restore.
  if (!got.refused.empty()) out.why = "The archive holds unsafe entries: " + list(got.refused) + ".";
  else if (!got.skipped.empty()) out.why = "The archive holds other files than the bets: " + list(got.skipped) + ".";
  else if (!got.missing.empty()) out.why = "The archive lacks " + list(got.missing) + ".";
  if (!out.why.empty()) return out;

  const Path stagedBets = staging / "baze" / "mybets.dbf";
  const Path stagedAccounts = staging / "baze" / "accounts.dbf";
  // The count lands in `out.bets` even if the accounts table then fails, so the counts mean
  // something only when `restored` is true.
  if (std::string why = whyUnusable(files, stagedBets, mybetsSchema(), &out.bets); !why.empty()) {
    out.why = "The bets table of the archive is damaged: " + why;
    return out;
  }
  if (std::string why = whyUnusable(files, stagedAccounts, accountsSchema(), &out.accounts); !why.empty()) {
    out.why = "The accounts table of the archive is damaged: " + why;
    return out;
  }

  // The live tables are closed only now, after the archive has passed every check, so a rejected
  // archive does not disturb them. They must be closed before their files are replaced.
  Reopen reopen(ctx.tables());
  reopen.closeNow();
  try {
    for (const std::string& p : archived()) {
      const std::string name = Path(p).filename().string();
      // The name in baze keeps its spelling there.
      std::string inBaze = name;
      if (auto found = files.find(baze, name)) inBaze = found->filename().string();
      files.rename(staging / p, swap.stage(inBaze));
    }
    // The loop above only hands the staged files to the swap; the live files are replaced here,
    // all three together.
    swap.commit();
  } catch (const std::exception& e) {
    out.why = std::string("Nothing was restored: ") + e.what();
    return out;
  }
  out.restored = true;
  return out;
}

RestoreOutcome restoreBets(Context& ctx) {
  Prompter& ask = ctx.prompter();
  RestoreOutcome out;
  if (!ask.ask("Backup your bets",
               "This operation will overwrite your current bets database!\nI suggest you to create a backup file "
               "before.\n\nAre you absolutely sure?",
               Icon::Warning))
    return out;
  const std::optional<std::string> chosen =
      ask.openFile("Restore My Bets file:", "Restore", "Restore your files.", "7z");
  // Stopping at the question or at the dialog returns `restored` false with an empty `why`, which
  // tells a caller that this was no error.
  if (!chosen || trim(*chosen).empty()) return out;
  out = restoreFrom(ctx, Path(*chosen));
  if (out.restored)
    ask.tell(Icon::Information, "Info.",
             "All seems to be OK!\n" + std::to_string(out.bets) + " bets and " + std::to_string(out.accounts) +
                 " accounts restored.");
  else
    ask.tell(Icon::Error, "Info.", "Nothing was restored.\n" + out.why);
  return out;
}

}  // namespace zelkor::betting

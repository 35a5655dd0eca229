/*
 * Moves a table's rows into a newly shipped structure and resumes safely after a crash. The files
 * found in the folder tell carryOver how far an earlier run got: an incoming table means the work
 * is still to do, and its absence means only leftovers remain.
 */
#include "app/betscarry.h"

#include <optional>

#include "data/table.h"

namespace zelkor::app {

namespace {

std::optional<Path> member(Files& files, const Path& baze, const std::string& stem, const char* ext) {
  return files.find(baze, stem + ext);
}

// The aside copy of a table and its memo, made as one group: both files or
// neither (AtomicGroup finishes an interrupted commit on the next open).
void setAside(Files& files, const Path& baze, const CarryOver& c) {
  auto dbf = member(files, baze, c.table, ".dbf");
  if (!dbf) return;
  AtomicGroup group(files, baze / (c.aside + ".dbf.swap"));
  for (const char* ext : {".dbf", ".fpt", ".dbt"}) {
    auto source = member(files, baze, c.table, ext);
    if (!source) continue;
    File& out = group.add(baze / (c.aside + ext));
    const std::string bytes = files.readAll(*source);
    out.write(0, bytes.data(), bytes.size());
  }
  group.commit();
}

void removeSet(Files& files, const Path& baze, const std::string& stem) {
  // The .dbf goes first, so an interrupted removal leaves at most memo files without their table.
  for (const char* ext : {".dbf", ".fpt", ".dbt"})
    if (auto p = member(files, baze, stem, ext)) files.remove(*p);
}

}  // namespace

const CarryOver& betsCarryOver() {
  static const CarryOver c{"mybets", "mybetsnew", "mybetsold"};
  return c;
}

const CarryOver& accountsCarryOver() {
  static const CarryOver c{"accounts", "myaccountsnew", "accountsold"};
  return c;
}

bool carryOver(Files& files, const Path& baze, const CarryOver& c) {
  AtomicGroup::recover(files, baze / (c.aside + ".dbf.swap"));
  auto incoming = member(files, baze, c.incoming, ".dbf");
  if (!incoming) {
    // The new table took its place before the last start ended: only the
    // clean-up was left.
    removeSet(files, baze, c.aside);
    // Catches an incoming memo whose .dbf was already removed when the last run stopped.
    removeSet(files, baze, c.incoming);
    return false;
  }
  // An existing aside copy must not be overwritten: the current table may already be the rebuilt
  // one.
  if (!member(files, baze, c.aside, ".dbf")) setAside(files, baze, c);

  Table structure = Table::open(files, *incoming, OpenOptions{true, false});
  Table rebuilt = structure.emptyCopy(c.table);
  // With no old table there is no aside copy, and the result is the new structure with no rows.
  if (auto aside = member(files, baze, c.aside, ".dbf")) {
    Table old = Table::open(files, *aside, OpenOptions{true, false});
    rebuilt.appendFrom(old);
  }
  const Path target = member(files, baze, c.table, ".dbf").value_or(baze / (c.table + ".dbf"));
  rebuilt.saveAs(files, target, structure.format());

  // Incoming goes before aside; the reverse order could leave a rerun without its source copy.
  removeSet(files, baze, c.incoming);
  removeSet(files, baze, c.aside);
  files.syncDirectory(baze);
  return true;
}

void carryOverBets(Files& files, const Path& baze) {
  carryOver(files, baze, betsCarryOver());
  carryOver(files, baze, accountsCarryOver());
}

}  // namespace zelkor::app

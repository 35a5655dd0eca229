/*
 * Keeps the program's open tables by slot number and finds or creates what each slot asks for. A
 * name is normalised, matched with a registered layout and then turned into a memory table, an
 * existing file or a new file, which hold() puts into the slot under a fresh generation number.
 * Memory tables, reservations and scratch tables are kept apart from the slots, so they outlast a
 * close. The database container is opened and closed separately.
 */
#include "data/store.h"
#include "platform/text.h"

#include <algorithm>

namespace zelkor {

namespace {
using text::lower;

bool hasFolder(std::string_view name) { return name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos; }

// "meciuri", "meciuri.dbf", "baze/odds", "baze\\odds.dbf": the file name
// with its extension.
std::string withExtension(std::string_view name) {
  std::string n(name);
  std::replace(n.begin(), n.end(), '\\', '/');
  std::string l = lower(n);
  if (l.size() < 4 || l.substr(l.size() - 4) != ".dbf") n += ".dbf";
  return n;
}

// The folder stays in the key: "baze\Odds.DBF" and "baze/odds" both give "baze/odds", while "odds"
// is a different key.
std::string tableKey(std::string_view nameOrPath) {
  std::string n = lower(withExtension(nameOrPath));
  return n.substr(0, n.size() - 4);
}
}  // namespace

// ---- layouts ----

void LayoutRegistry::add(Layout layout) {
  // Names are kept in lower case because find() lowers what it looks for. A second layout of the
  // same name replaces the first.
  layout.name = lower(layout.name);
  std::string key = layout.name;
  layouts_[key] = std::move(layout);
}

void LayoutRegistry::add(std::string name, Schema schema, bool memoryOnly) {
  Layout l;
  l.name = std::move(name);
  l.schema = std::move(schema);
  l.memoryOnly = memoryOnly;
  add(std::move(l));
}

const Layout* LayoutRegistry::find(std::string_view name) const {
  std::string key = lower(name);
  // Layouts are known by bare file name, so "baze/odds.dbf" and "odds" reach the same one.
  if (auto slash = key.find_last_of('/'); slash != std::string::npos) key = key.substr(slash + 1);
  if (key.size() > 4 && key.substr(key.size() - 4) == ".dbf") key.resize(key.size() - 4);
  auto it = layouts_.find(key);
  return it == layouts_.end() ? nullptr : &it->second;
}

std::vector<std::string> LayoutRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : layouts_) out.push_back(k);
  return out;
}

// ---- the store ----

TableStore::TableStore(Files& files, Path workFolder, Path dataFolder, const LayoutRegistry& layouts)
    : files_(files), work_(std::move(workFolder)), data_(std::move(dataFolder)), layouts_(layouts) {}

TableStore::~TableStore() = default;

void TableStore::openContainer(const std::string& name) {
  members_.clear();
  auto path = files_.find(data_, name + ".dbc");
  if (!path) throw Failure(err::FileMissing, "The database " + (data_ / (name + ".dbc")).string() + " is missing");
  // The container's catalogue is itself a table: its table rows name the
  // members.
  Table dbc = Table::open(files_, *path, OpenOptions{true, false});
  auto type = dbc.findField("objecttype");
  auto object = dbc.findField("objectname");
  if (type && object)
    dbc.forEach([&](int r) {
      // Lowered here to suit isMember, which lowers its argument but strips neither folder nor
      // extension.
      if (lower(dbc.str(*type, r)) == "table") members_.push_back(lower(dbc.str(*object, r)));
    });
  // The handle, with its exclusive lock, is held until closeContainer or a later openContainer
  // replaces it.
  container_ = files_.open(*path, Access::Read, Lock::Exclusive);
}

void TableStore::closeContainer() {
  container_.reset();
  members_.clear();
}

bool TableStore::containerOpen() const { return container_ != nullptr; }

bool TableStore::isMember(std::string_view table) const {
  std::string key = lower(table);
  return std::find(members_.begin(), members_.end(), key) != members_.end();
}

// A bare name is looked up in the data folder, a relative path under the work folder: "meciuri"
// means meciuri.dbf in the first, "baze/odds" means baze/odds.dbf under the second.
std::optional<Path> TableStore::locate(std::string_view nameOrPath) const {
  std::string n = withExtension(nameOrPath);
  if (hasFolder(n)) {
    Path p = Path(n).is_absolute() ? Path(n) : work_ / n;
    if (auto found = files_.find(p.parent_path(), p.filename().string())) return found;
    return std::nullopt;
  }
  return files_.find(data_, n);
}

// Gives the place where the file belongs whether or not it exists, for creating it and for error
// texts.
Path TableStore::pathFor(std::string_view nameOrPath) const {
  std::string n = withExtension(nameOrPath);
  if (hasFolder(n)) return Path(n).is_absolute() ? Path(n) : work_ / n;
  return data_ / lower(n);
}

Table& TableStore::open(int slot, std::string_view nameOrPath, bool empty, OpenOptions options) {
  // The old table goes first, so the slot is left empty if the opening below fails.
  close(slot);
  const std::string key = tableKey(nameOrPath);
  const Layout* layout = layouts_.find(nameOrPath);
  std::shared_ptr<Table> table;
  if (layout && layout->memoryOnly) {
    // Work tables live in memory and keep their rows between a close and
    // the next open.
    auto& kept = memory_[key];
    // Two slots opened on the same key share this one table, so emptying it through one slot
    // empties it for both.
    if (!kept) kept = std::make_shared<Table>(layout->name, layout->schema, layout->format);
    table = kept;
  } else if (auto path = locate(nameOrPath)) {
    table = std::make_shared<Table>(Table::open(files_, *path, options));
  } else if (layout) {
    Path p = pathFor(nameOrPath);
    files_.createDirectories(p.parent_path());
    table = std::make_shared<Table>(Table::create(files_, p, layout->schema, layout->format));
  } else {
    throw Failure(err::FileMissing, "File " + pathFor(nameOrPath).string() + " does not exist.");
  }
  if (empty) table->zap();
  return hold(slot, std::move(table));
}

Table& TableStore::hold(int slot, std::shared_ptr<Table> table) {
  reserved_.erase(slot);
  Table& held = *table;
  // The counter is shared by all slots and only rises, so a reopened slot gets a new number even
  // for the same table.
  slots_[slot] = Held{std::move(table), ++lastGeneration_};
  return held;
}

Table& TableStore::put(int slot, Table table) {
  close(slot);
  return hold(slot, std::make_shared<Table>(std::move(table)));
}

void TableStore::reserve(int slot, std::string_view tableName) {
  close(slot);
  reserved_[slot] = std::string(tableName);
}

Table* TableStore::find(int slot) {
  auto it = slots_.find(slot);
  return it == slots_.end() ? nullptr : it->second.table.get();
}

Table& TableStore::at(int slot) {
  if (Table* t = find(slot)) return *t;
  std::string what = "Table slot " + std::to_string(slot);
  // A reservation lasts until hold() fills the slot; close() does not remove it.
  auto r = reserved_.find(slot);
  if (r != reserved_.end()) what += " (" + r->second + ") is not available in this version of the program";
  else what += " is empty: no table is open in it";
  throw Failure(err::NoTable, what);
}

const Table& TableStore::at(int slot) const { return const_cast<TableStore*>(this)->at(slot); }

bool TableStore::isOpen(int slot) const { return slots_.count(slot) != 0; }

std::string TableStore::slotName(int slot) const {
  auto it = slots_.find(slot);
  if (it != slots_.end()) return it->second.table->name();
  auto r = reserved_.find(slot);
  return r == reserved_.end() ? std::string() : r->second;
}

std::uint64_t TableStore::generation(int slot) const {
  auto it = slots_.find(slot);
  return it == slots_.end() ? 0 : it->second.generation;
}

void TableStore::close(int slot) { slots_.erase(slot); }

// Lets an owner close only its own table. If it opened a slot at generation 7 and another owner
// has since reopened the slot at 8, a call with 7 returns false and leaves the newer table open.
bool TableStore::closeIfStill(int slot, std::uint64_t generation) {
  auto it = slots_.find(slot);
  if (it == slots_.end() || it->second.generation != generation) return false;
  slots_.erase(it);
  return true;
}

// Memory tables, reservations and scratch tables stay; a memory-only table opened again later
// still has its rows.
void TableStore::closeAll() {
  slots_.clear();
  closeContainer();
}

std::vector<int> TableStore::openSlots() const {
  std::vector<int> out;
  for (const auto& [k, v] : slots_) out.push_back(k);
  return out;
}

// ---- scratch ----

Table& TableStore::makeScratch(std::string name, Schema schema) {
  return putScratch(Table(std::move(name), std::move(schema)));
}

// A scratch table of the same name, ignoring case, is replaced, so references to the earlier one
// must no longer be used.
Table& TableStore::putScratch(Table table) {
  std::string key = lower(table.name());
  auto p = std::make_shared<Table>(std::move(table));
  scratch_[key] = p;
  return *p;
}

Table* TableStore::findScratch(std::string_view name) {
  auto it = scratch_.find(lower(name));
  return it == scratch_.end() ? nullptr : it->second.get();
}

void TableStore::dropScratch(std::string_view name) { scratch_.erase(lower(name)); }

void TableStore::dropAllScratch() { scratch_.clear(); }

}  // namespace zelkor

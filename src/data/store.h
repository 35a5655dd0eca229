#pragma once
// The table store: numbered table slots shared by every window, the
// database container of the data folder, the layouts that owners declare,
// and the scratch tables that live in memory.
//
// - A slot holds at most one table; opening a table in a slot closes what
//   was there. Each table put into a slot gets a generation of its own,
//   never given twice in a store's life, so that a holder that closes "its"
//   table names the generation it opened and never closes a successor that
//   happens to sit at the same address (or is the same kept work table).
// - A bare table name is found in baze (whatever its letter case); a name
//   with a folder is a path under the working folder.
// - A table whose layout is declared and whose file is missing is created
//   empty from the layout. Work tables (emptied at every start) live in
//   memory only and keep their rows while their slot is closed and opened
//   again.
// - A slot that a table was meant for but whose owner declared no layout
//   stays empty; using it is a Failure naming the slot and the table.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "platform/files.h"

namespace zelkor {

// ---- layouts declared by the tables' owners ----
struct Layout {
  std::string name;      // the table's name, lower case ("clsgridtables")
  Schema schema;
  TableFormat format;
  bool memoryOnly = false;  // a work table that needs no file
};

class LayoutRegistry {
 public:
  void add(Layout layout);
  void add(std::string name, Schema schema, bool memoryOnly = false);
  const Layout* find(std::string_view name) const;  // case-insensitive
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Layout> layouts_;
};

// ---- the store ----
class TableStore {
 public:
  TableStore(Files& files, Path workFolder, Path dataFolder, const LayoutRegistry& layouts);
  ~TableStore();

  Files& files() { return files_; }
  const Path& workFolder() const { return work_; }
  const Path& dataFolder() const { return data_; }
  const LayoutRegistry& layouts() const { return layouts_; }

  // The database container (baze/zelkor.dbc), held exclusively until
  // closeContainer(); its member names answer isMember().
  void openContainer(const std::string& name = "zelkor");
  void closeContainer();
  bool containerOpen() const;
  bool isMember(std::string_view table) const;

  // Where a name leads: the file in baze (found whatever its case) or, for
  // a name with a folder, under the working folder. nullopt when no file.
  std::optional<Path> locate(std::string_view nameOrPath) const;
  // The path a new file of that name would get.
  Path pathFor(std::string_view nameOrPath) const;

  // Opens a table in a slot. A missing file with a declared layout is
  // created from it (in memory for a memory-only layout); otherwise a
  // missing file is a Failure (err::FileMissing). `empty` zaps the table.
  Table& open(int slot, std::string_view nameOrPath, bool empty = false, OpenOptions options = {});
  // Puts a table that the caller made into a slot.
  Table& put(int slot, Table table);
  // Marks a slot as meant for a table that is not available (its owner is
  // not built): the slot stays empty and using it names the table.
  void reserve(int slot, std::string_view tableName);

  Table& at(int slot);               // Failure err::NoTable when empty
  const Table& at(int slot) const;
  Table* find(int slot);
  bool isOpen(int slot) const;
  // The name of the table of a slot, or of the table it is reserved for.
  std::string slotName(int slot) const;
  // The generation of the table in a slot (0 when the slot is empty): a
  // number that each open or put gives anew.
  std::uint64_t generation(int slot) const;
  void close(int slot);
  // Closes the slot only if the table standing there is the one of that
  // generation; true when it closed.
  bool closeIfStill(int slot, std::uint64_t generation);
  void closeAll();
  std::vector<int> openSlots() const;

  // ---- scratch tables (in memory, by name) ----
  Table& makeScratch(std::string name, Schema schema);
  Table& putScratch(Table table);
  Table* findScratch(std::string_view name);
  void dropScratch(std::string_view name);
  void dropAllScratch();

 private:
  Files& files_;
  Path work_;
  Path data_;
  const LayoutRegistry& layouts_;
  struct Held {
    std::shared_ptr<Table> table;
    std::uint64_t generation = 0;
  };
  Table& hold(int slot, std::shared_ptr<Table> table);

  std::map<int, Held> slots_;
  std::uint64_t lastGeneration_ = 0;
  std::map<int, std::string> reserved_;
  std::map<std::string, std::shared_ptr<Table>> memory_;   // work tables by name
  std::map<std::string, std::shared_ptr<Table>> scratch_;
  std::unique_ptr<File> container_;
  std::vector<std::string> members_;
};

// A table of the data folder in its slot for the length of one handler,
// closed again when the guard ends (slots that several pages share, such
// as the saved filter slots' 750 and 751). Without a file it holds none.
class OpenFor {
 public:
  OpenFor(TableStore& store, int slot, std::string_view name) : store_(store), slot_(slot) {
    if (store.locate(name)) {
      table_ = &store.open(slot, name);
      generation_ = store.generation(slot);
    }
  }
  // Closes only the table it opened: one that another holder opened in the
  // slot since stays.
  ~OpenFor() {
    if (table_) store_.closeIfStill(slot_, generation_);
  }
  OpenFor(const OpenFor&) = delete;
  OpenFor& operator=(const OpenFor&) = delete;
  Table* operator->() const { return table_; }
  explicit operator bool() const { return table_ != nullptr; }
  Table& get() const { return *table_; }

 private:
  TableStore& store_;
  int slot_;
  Table* table_ = nullptr;
  std::uint64_t generation_ = 0;
};

}  // namespace zelkor

// The generated folder ships every table the program opens from baze, as
// the generator's own command makes it: each file layout the program
// declares, and each table of the slot map that the load step opens, is
// there and opens with the fields the program reads. A page that opens a
// table only while its handler runs (the head-to-head scenario slots, the
// Filters tab's slots) finds no other way for it to come: a missing file
// there is "Saving is not possible" for the user.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/layouts.h"
#include "data/coretables.h"
#include "data/slots.h"
#include "data/store.h"
#include "smallfolder.h"

namespace zelkor::demodata::testing {
namespace {

// What is wrong with the table `name` of baze for `layout` (null: any
// fields), or nothing.
std::string problemOf(const SmallFolder& f, const std::string& name, const Layout* layout) {
  const std::optional<Path> file = f.files->find(f.root / "baze", name + ".dbf");
  if (!file) return name + ": missing";
  try {
    const Table t = Table::open(*f.files, *file, OpenOptions{.readOnly = true});
    if (layout)
      for (const FieldDef& d : layout->schema) {
        const std::optional<Field> field = t.findField(d.name);
        if (!field) return name + ": no field " + d.name;
        if (t.def(*field).type != d.type) return name + ": field " + d.name + " of another type";
      }
  } catch (const Failure& e) {
    return name + ": " + e.message();
  }
  return {};
}

TEST(ShippedTables, EveryTableTheProgramOpensFromBazeIsThereAndOpens) {
  const SmallFolder& f = smallFolder();
  LayoutRegistry program;
  app::registerAllLayouts(program);
  std::vector<std::string> problems;
  auto check = [&](const std::string& name, const Layout* layout) {
    if (std::string p = problemOf(f, name, layout); !p.empty()) problems.push_back(p);
  };
  int files = 0;
  for (const std::string& name : program.names()) {
    const Layout* l = program.find(name);
    if (l->memoryOnly || l->name == "erori") continue;  // a work table; the error log has its own folder
    check(l->name, l);
    ++files;
  }
  EXPECT_GE(files, 40);
  for (const SlotEntry& s : slotMap()) {
    if (s.start == StartAction::None) continue;  // opened later, by its owner, from its layout
    std::string name(s.table);
    if (s.byPath) {
      if (!name.starts_with("baze/")) continue;
      name = name.substr(5);
    }
    if (name.ends_with(".dbf")) name.resize(name.size() - 4);
    const Layout* l = program.find(name);
    if (l && l->memoryOnly) continue;
    // No layout and not shipped: the load step leaves the slot reserved
    // (its owner keeps its table in memory, or is not built), nothing
    // opens a file for it.
    if (!l && !s.shipped) continue;
    check(name, l);
  }
  for (std::string_view name : shippedTables()) check(std::string(name), program.find(name));
  EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace zelkor::demodata::testing

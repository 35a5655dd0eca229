#include "settings/tablecheck.h"

#include <set>

#include "data/table.h"
#include "platform/text.h"

namespace zelkor::settings {

namespace {
std::string extensionOf(const std::string& lowerName) {
  const size_t dot = lowerName.rfind('.');
  return dot == std::string::npos ? std::string() : lowerName.substr(dot);
}
}  // namespace

bool isMemoName(const std::string& name) {
  const std::string ext = extensionOf(text::lower(name));
  return ext == ".fpt" || ext == ".dbt";
}

std::string tableOfMemo(const std::string& name) {
  const std::string ext = extensionOf(text::lower(name));
  if (ext != ".fpt" && ext != ".dbt" && ext != ".tbk") return name;
  return name.substr(0, name.size() - ext.size()) + ".dbf";
}

std::string whyTableUnusable(Files& files, const Path& dbf) {
  try {
    const Table t = Table::open(files, dbf, OpenOptions{true, false});
    for (int k = 0; k < t.fieldCount(); ++k)
      if (t.def(Field{k}).type == FieldType::Memo) t.forEach([&](int r) { (void)t.text(Field{k}, r); });
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

std::vector<int> slotsHolding(TableStore& store, const Path& folder, const std::vector<std::string>& names) {
  std::set<std::string> tables;
  for (const std::string& n : names) tables.insert(text::lower(tableOfMemo(n)));
  std::vector<int> out;
  for (int slot : store.openSlots()) {
    const Table* t = store.find(slot);
    if (!t || !t->onDisk()) continue;
    const Path p = t->path();
    std::error_code ec;
    if (!std::filesystem::equivalent(p.parent_path(), folder, ec)) continue;
    if (tables.count(text::lower(p.filename().string()))) out.push_back(slot);
  }
  return out;
}

}  // namespace zelkor::settings

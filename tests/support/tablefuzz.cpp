/*
 * Replays one flat byte string as a table with its memo files, held in memory. runTableInput()
 * reads the table once and stops if it is refused, then changes and packs it, then opens it again
 * and compares. Past the first read, a table that fails to open or reads back differently aborts
 * the process.
 */
#include "support/tablefuzz.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "data/table.h"
#include "support/memoryfiles.h"

namespace zelkor::testing {

// Byte 0 holds the memo flags, bytes 1 to 4 the table's length, low byte first: 300 is stored as
// 44, 1, 0, 0.
std::string packTableInput(std::string_view dbf, std::string_view memo, bool fpt, bool dbt) {
  std::string out(5, '\0');
  out[0] = char((fpt ? 1 : 0) | (dbt ? 2 : 0));
  for (int i = 0; i < 4; ++i) out[size_t(1 + i)] = char(dbf.size() >> (8 * i));
  out.append(dbf);
  out.append(memo);
  return out;
}

namespace {

void readEverything(const Table& t) {
  t.forEach([&](int r) {
    for (int f = 0; f < t.fieldCount(); ++f) (void)t.text(Field{f}, r);
  });
}

[[noreturn]] void broken(const char* promise, const std::string& detail = {}) {
  std::fprintf(stderr, "broken promise: %s %s\n", promise, detail.c_str());
  std::abort();
}

}  // namespace

void runTableInput(std::string_view input) {
  if (input.size() < 5) return;
  const unsigned char which = uint8_t(input[0]);
  size_t dbfSize = 0;
  for (int i = 0; i < 4; ++i) dbfSize |= size_t(uint8_t(input[size_t(1 + i)])) << (8 * i);
  input.remove_prefix(5);
  // The stored length can be any number; capped, it keeps the substr() calls below within the
  // input.
  dbfSize = std::min(dbfSize, input.size());

  MemoryFiles files;
  const Path dir = "/fuzz", dbf = dir / "t.dbf";
  files.createDirectories(dir);
  files.bytes(dbf) = std::string(input.substr(0, dbfSize));
  if (which & 1) files.bytes(dir / "t.fpt") = std::string(input.substr(dbfSize));
  if (which & 2) files.bytes(dir / "t.dbt") = std::string(input.substr(dbfSize));

  try {
    readEverything(Table::open(files, dbf, OpenOptions{true, false}));
  } catch (const Failure&) {
    return;
  }

  // It opens: changes written through must read back.
  int records = 0;
  bool firstKept = false;
  std::optional<Field> memo;
  try {
    Table t = Table::open(files, dbf);
    for (int f = 0; f < t.fieldCount(); ++f)
      if (t.def(Field{f}).type == FieldType::Memo) memo = Field{f};
    const int r = t.append();
    if (memo) t.setStr(*memo, r, "zk fuzz memo");
    // Record 1 can be checked later only if it is not the appended one and survives pack(); the
    // removal below touches record 2 alone.
    firstKept = r > 1 && !t.isDeleted(1);
    if (memo && firstKept) t.setStr(*memo, 1, std::string(700, 'z'));
    if (r > 2) t.remove(2);
    t.pack();
    records = t.recordCount();
  } catch (const Failure&) {
    // Our writes may be refused (a value too wide for its field, a memo
    // file at its last block); what they left must still open.
    records = -1;
  }
  try {
    Table back = Table::open(files, dbf, OpenOptions{true, false});
    readEverything(back);
    if (records >= 0) {
      if (back.recordCount() != records) broken("the packed table holds its records");
      // pack() keeps the appended record last, so its number is now the record count.
      if (memo && back.str(*memo, records) != "zk fuzz memo") broken("a memo written reads back");
      if (memo && firstKept && back.str(*memo, 1) != std::string(700, 'z')) broken("a changed memo reads back");
    }
  } catch (const Failure& f) {
    broken("a table we wrote opens again:", f.message());
  }
}

}  // namespace zelkor::testing

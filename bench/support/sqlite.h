#pragma once
// SQLite beside our own engine in the benchmarks: a statement run on the
// in-memory copy, its error printed (a benchmark figure against a failed
// copy would say nothing).

#include <sqlite3.h>

#include <cstdio>

namespace zelkor::bench {

inline void sqliteExec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    std::fprintf(stderr, "sqlite: %s\n", err ? err : sqlite3_errmsg(db));
    sqlite3_free(err);
  }
}

}  // namespace zelkor::bench

#pragma once
// A live-score file as the server writes it, for the live list's tests.
// Header only: the engine's tests and the page's tests each include it.

#include <string>
#include <vector>

#include "data/coretables.h"
#include "data/table.h"

namespace zelkor::testing {

struct LiveLine {
  std::string code, state, s1, s2;
};

inline Path writeLiveFile(Files& files, const Path& path, const std::vector<LiveLine>& lines) {
  Table t = Table::create(files, path,
                          {C("codmeci", 10), C("state", 10), C("scor1", 2), C("scor2", 2), C("scorp1", 2), C("scorp2", 2)},
                          freeFormat());
  for (const LiveLine& l : lines) {
    const int r = t.append();
    t.setStr(t.field("codmeci"), r, l.code);
    t.setStr(t.field("state"), r, l.state);
    t.setStr(t.field("scor1"), r, l.s1);
    t.setStr(t.field("scor2"), r, l.s2);
  }
  return path;
}

}  // namespace zelkor::testing

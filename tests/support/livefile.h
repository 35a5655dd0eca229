#pragma once
// A live-score file as the server writes it, for the live list's tests.
// Header only: the engine's tests and the page's tests each include it.
// Its texts are wider than the server's own, so that a test can hand the
// readers rows no list takes.

#include <string>
#include <vector>

#include "data/coretables.h"
#include "data/table.h"

namespace zelkor::testing {

struct LiveLine {
  std::string code, state, s1, s2;
  std::string p1 = {}, p2 = {};  // the half-time scores
};

// Made in memory and written whole, so that thousands of lines cost one write.
inline Path writeLiveFile(Files& files, const Path& path, const std::vector<LiveLine>& lines) {
  Table t("liveupdate",
          {C("codmeci", 10), C("state", 30), C("scor1", 12), C("scor2", 12), C("scorp1", 12), C("scorp2", 12)},
          freeFormat());
  const Field code = t.field("codmeci"), state = t.field("state"), s1 = t.field("scor1"), s2 = t.field("scor2"),
              p1 = t.field("scorp1"), p2 = t.field("scorp2");
  for (const LiveLine& l : lines) {
    const int r = t.append();
    t.setStr(code, r, l.code);
    t.setStr(state, r, l.state);
    t.setStr(s1, r, l.s1);
    t.setStr(s2, r, l.s2);
    t.setStr(p1, r, l.p1);
    t.setStr(p2, r, l.p2);
  }
  t.saveAs(files, path);
  return path;
}

}  // namespace zelkor::testing

#include "upcoming/liveadv.h"

#include "data/coretables.h"

namespace zelkor::upcoming {

// The live-score file's texts keep the widths a state ("90+3'", "15:00",
// "Postp.") and a score need; the names are those of the match table.
Schema liveadvSchema() {
  return {C("codmeci", 10), C("state", 10),      C("scor1", 3),        C("scor2", 3),   C("scorp1", 3),
          C("scorp2", 3),   C("txtechipa1", 30), C("txtechipa2", 30), N("league", 4), N("sortare", 3)};
}

void registerLiveListLayout(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::liveadv), liveadvSchema(), freeFormat(), false});
}

}  // namespace zelkor::upcoming

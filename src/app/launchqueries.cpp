#include "app/launchqueries.h"

#include "app/text.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "data/table.h"

namespace zelkor::app {

namespace {

LaunchGame gameAt(const Table& t, int rec) {
  LaunchGame g;
  if (!rec) return g;
  const Field codmeci = t.field("codmeci"), txt1 = t.field("txtechipa1"), txt2 = t.field("txtechipa2"),
              cod1 = t.field("codechipa1"), cod2 = t.field("codechipa2"), eloh = t.field("elohomeo"),
              eloa = t.field("eloawayo"), formah = t.field("formah"), formaa = t.field("formaa"),
              datameci = t.field("datameci");
  g.codmeci = trimmed(t.str(codmeci, rec));
  g.txtechipa1 = trimmed(t.str(txt1, rec));
  g.txtechipa2 = trimmed(t.str(txt2, rec));
  g.codechipa1 = trimmed(t.str(cod1, rec));
  g.codechipa2 = trimmed(t.str(cod2, rec));
  g.elohomeo = t.num(eloh, rec);
  g.eloawayo = t.num(eloa, rec);
  g.formah = t.num(formah, rec);
  g.formaa = t.num(formaa, rec);
  g.datameci = t.date(datameci, rec);
  return g;
}

}  // namespace

// One pass over the date column instead of the copy and sort into scratch
// tables: the earliest date wins, and a later record of the same date
// never replaces an earlier one, which is what a stable sort by date and
// its first row give.
LaunchGame ratingMakerGame(const Table& meciuri, Date today) {
  const int32_t* days = meciuri.days(meciuri.field("datameci"));
  const int32_t from = today.julian(), to = today.addDays(7).julian();
  int best = 0;
  int32_t bestDay = 0;
  meciuri.forEach([&](int rec) {
    const int32_t d = days[rec - 1];
    if (d < from || d > to) return;
    if (!best || d < bestDay) {
      best = rec;
      bestDay = d;
    }
  });
  return gameAt(meciuri, best);
}

LaunchGame poissonGame(const Table& meciuri, Date today) {
  const int32_t* days = meciuri.days(meciuri.field("datameci"));
  const int32_t from = today.julian(), to = today.addDays(1).julian();
  const int rec = meciuri.locate([&](int r) { return days[r - 1] >= from && days[r - 1] <= to; });
  return gameAt(meciuri, rec);
}

std::string ratingMakerSeason(const ProgramState& state, const std::string& codmeci) {
  return codes::isCalendarYearLeague(codmeci) ? state.selection.vpsezoncurentv : state.selection.vpsezoncurent;
}

}  // namespace zelkor::app

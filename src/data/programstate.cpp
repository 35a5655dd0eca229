/*
 * Builds the start values of the program state and carries the release's season constants in and
 * out of it. The constructor fills the chart colours and value columns; begin() then copies in the
 * constants and the day. Until begin() has run, release() gives back empty texts and zeros.
 */
#include "data/programstate.h"

#include "data/release.h"
#include "platform/failure.h"

namespace zelkor {

NamedColour eloChartColour(int k) {
  static const NamedColour kColours[10] = {
      {"Darkblue", "RGB(0,0,128)"},    {"Red", "RGB(255,0,0)"},
      {"Green", "RGB(0,255,0)"},       {"Blue", "RGB(0,0,255)"},
      {"Yellow", "RGB(255,255,0)"},    {"White", "RGB(255,255,255)"},
      {"Magenta", "RGB(255,0,255)"},   {"Cyan", "RGB(0,255,255)"},
      {"Gray", "RGB(192,192,192)"},    {"Darkgreen", "RGB(0,128,0)"},
  };
  // Row 23 gives 3, "Blue"; rows 10, 20 and so on give 0, the first entry.
  int m = k % 10;
  // The remainder of a negative k is negative in C++: -3 becomes 7 instead of indexing before the
  // array.
  if (m < 0) m += 10;
  return kColours[m];
}

ProgramState::ProgramState() {
  for (int k = 1; k <= 99; ++k) tables.vpcolorelo[size_t(k - 1)] = eloChartColour(k);
  upcomingColumns.vpvaluesh.fill(UpcomingColumns::kValueColumnStart);
  upcomingColumns.vpvaluesa.fill(UpcomingColumns::kValueColumnStart);
}

Release ProgramState::release() const {
  Release r;
  r.vpsezoncurent = selection.vpsezoncurent;
  r.vpsezoncurentnr = selection.vpsezoncurentnr;
  r.vpsezoncurentv = selection.vpsezoncurentv;
  r.vpsezoncurentnrv = selection.vpsezoncurentnrv;
  r.vpsezoanediferite = selection.vpsezoanediferite;
  return r;
}

// A second call also puts the upcoming season and date back to their start values.
void ProgramState::begin(Date today, const Release& release) {
  selection.vpsezoncurent = release.vpsezoncurent;
  selection.vpsezoncurentnr = release.vpsezoncurentnr;
  selection.vpsezoncurentv = release.vpsezoncurentv;
  selection.vpsezoncurentnrv = release.vpsezoncurentnrv;
  selection.vpsezoanediferite = release.vpsezoanediferite;
  selection.vpupcomingselectseason = release.vpsezoncurent;
  selection.vpupcomingselectdate = today;
  tables.vpday11 = Date();  // empty: no date window (today + 1 broke after midnight)
  tables.vpday12 = Date();
  upcoming.vpupcomingtoday = today;
  upcomingColumns.vpsezoanetxt = upcomingSeasonsText(release);
}

int& ProgramState::Upcoming::vpnumber(int k, bool home) {
  if (k < 1 || k > 5)
    throw Failure(err::InvalidArgument, "There is no value column " + std::to_string(k));
  switch (k) {
    case 1: return home ? vpnumber01h : vpnumber01a;
    case 2: return home ? vpnumber02h : vpnumber02a;
    case 3: return home ? vpnumber03h : vpnumber03a;
    case 4: return home ? vpnumber04h : vpnumber04a;
    // The check above leaves only 5 for this case. The const overload calls this method through a
    // const_cast, so nothing here may write to the state.
    default: return home ? vpnumber05h : vpnumber05a;
  }
}

}  // namespace zelkor

/*
 * Each side's switch lives in two fields, a state element (2 applied, 1 off) and a flag (1 or 0),
 * and they are always written as a pair here. Going off runs through one helper that also wipes
 * the side's marks in the list; going on writes the state alone. The show list's test reads those
 * marks per row.
 */
#include "upcoming/filters/advancedfilters.h"

#include <algorithm>
#include <array>

namespace zelkor::upcoming {

namespace {

// Indexes count from 0, so 25 and 26 are elements 26 and 27.
int& stateElement(ProgramState::Upcoming& u, bool home) { return u.vpfiltruupcoming[home ? 25 : 26]; }
int& appliedFlag(ProgramState::Upcoming& u, bool home) { return home ? u.vpupcomingfilterhome : u.vpupcomingfilteraway; }

void turnOff(ProgramState::Upcoming& u, Table* list, bool home) {
  if (list) clearSelectionFlags(*list, home);
  stateElement(u, home) = 1;
  appliedFlag(u, home) = 0;
}

}  // namespace

bool lastNApplied(const ProgramState::Upcoming& u, bool home) { return u.vpfiltruupcoming[home ? 25 : 26] == 2; }

bool toggleLastN(ProgramState::Upcoming& u, Table* list, bool home) {
  if (lastNApplied(u, home)) {
    turnOff(u, list, home);
    return false;
  }
  stateElement(u, home) = 2;
  appliedFlag(u, home) = 1;
  return true;
}

void lastNSettingChanged(ProgramState::Upcoming& u, Table* list, bool home, int element, int value) {
  // Element 16 is stored at index 15; an element outside 16-23 stores nothing, yet the side still
  // goes off.
  if (element >= 16 && element <= 23) u.vpfiltruupcoming[size_t(element - 1)] = value;
  turnOff(u, list, home);
}

void clearSelectionFlags(Table& list, bool home) {
  const Field f = list.field(home ? "jucatori1" : "jucatori2");
  for (int rec = 1; rec <= list.recordCount(); ++rec)
    if (list.num(f, rec) != 0) list.setNum(f, rec, 0);
}

void installShowList(ListFilter& filter, const Table& list, int item) {
  if (item < 2 || item > 5) {
    filter.clear();
    return;
  }
  const Field h = list.field("jucatori1"), a = list.field("jucatori2");
  filter.install(
      [h, a, item](const Table& t, int rec) {
        const bool home = t.num(h, rec) == kSelectedFlag, away = t.num(a, rec) == kSelectedFlag;
        switch (item) {
          case 2: return home && away;
          case 3: return home;
          case 4: return away;
          default: return home || away;
        }
      },
      std::string(kShowListItems[size_t(item - 1)]));
}

std::pair<int, int> pushMinutes(int first, int last, bool firstMoved) {
  first = std::clamp(first, 1, 90);
  last = std::clamp(last, 1, 90);
  // The spinner just moved wins: 60 and 45 become 60 and 60 if the first moved, else 45 and 45.
  if (first > last) {
    if (firstMoved) last = first;
    else first = last;
  }
  return {first, last};
}

}  // namespace zelkor::upcoming

/*
 * Keeps a table of named events that callers address by position, counted from 1. A position is
 * turned into a record number at the moment of use and nothing is cached, so a removal moves the
 * later events down by one and positions held by a caller must be renewed. add and modify share
 * the duplicate test in taken and the write in fill, and they ask and check everything before the
 * table is changed.
 */
#include "ratingmaker/eventsbook.h"

#include <algorithm>
#include <cmath>

#include "data/storednumber.h"
#include "platform/text.h"

namespace zelkor::ratingmaker {

namespace {

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

bool noEvent(Prompter& prompter, int count) {
  if (count > 0) return false;
  prompter.tell(Icon::Stop, "Info", "No event selected!.");
  return true;
}

}  // namespace

EventsBook::EventsBook(Table& ratingev)
    : table_(ratingev),
      nume_(ratingev.field("nume")),
      descriptio_(ratingev.field("descriptio")),
      homeatk_(ratingev.field("homeatk")),
      homedef_(ratingev.field("homedef")),
      awayatk_(ratingev.field("awayatk")),
      awaydef_(ratingev.field("awaydef")) {}

// locate stops at the first record the callback accepts, so counting the calls finds the wanted
// one; a position past the end is never reached and gives 0.
int EventsBook::record(int position) const {
  if (position < 1) return 0;
  int seen = 0;
  return table_.locate([&](int) { return ++seen == position; });
}

std::vector<std::string> EventsBook::names() const {
  std::vector<std::string> out;
  table_.forEach([&](int r) { out.push_back(trimmed(table_.str(nume_, r))); });
  return out;
}

NamedEvent EventsBook::event(int position) const {
  NamedEvent e;
  const int r = record(position);
  if (!r) return e;
  e.name = trimmed(table_.str(nume_, r));
  e.description = trimmed(table_.str(descriptio_, r));
  // The order of these fields is the order of the effects and must be the same in fill, or an
  // effect would be read back under another heading.
  const Field fields[] = {homeatk_, homedef_, awayatk_, awaydef_};
  for (size_t i = 0; i < e.effects.size(); ++i) e.effects[i] = storedRounded(table_, fields[i], r);
  return e;
}

std::vector<Effects> EventsBook::effectsOf(const std::vector<int>& positions) const {
  std::vector<Effects> out;
  // Without the test an unknown position would add four zeros. The result can be shorter than
  // positions, so the two cannot be matched by index.
  for (int p : positions)
    if (record(p)) out.push_back(event(p).effects);
  return out;
}

// Trimmed twice: first so that leading blanks do not use up the field's width, then because the
// cut itself can leave a blank at the end.
std::string EventsBook::storedName(const std::string& name) const {
  return trimmed(table_.fit(nume_, trimmed(name)));
}

// An except of 0 leaves no event out, as positions start at 1; add uses that. modify passes its
// own position, so an event may keep its name.
bool EventsBook::taken(const std::string& name, int except) const {
  const std::string wanted = storedName(name);
  int position = 0;
  return table_.locate([&](int r) {
           ++position;
           return position != except && trimmed(table_.str(nume_, r)) == wanted;
         }) != 0;
}

void EventsBook::fill(Table& t, int rec, const NamedEvent& e) const {
  t.setStr(nume_, rec, storedName(e.name));
  t.setStr(descriptio_, rec, trimmed(e.description));
  const Field fields[] = {homeatk_, homedef_, awayatk_, awaydef_};
  // Effects beyond the limit are stored at the limit without a message: 70 becomes 50 and -80
  // becomes -50.
  for (size_t i = 0; i < e.effects.size(); ++i)
    t.setNum(fields[i], rec, std::clamp(e.effects[i], -kEventLimit, kEventLimit));
}

int EventsBook::add(Prompter& prompter, const NamedEvent& editors) {
  if (trimmed(editors.name).empty()) {
    prompter.tell(Icon::Stop, "Event name", "Please write the event's name.");
    return 0;
  }
  if (std::all_of(editors.effects.begin(), editors.effects.end(), [](int v) { return v == 0; })) {
    prompter.tell(Icon::Stop, "Info.", "This event has no effect on attack or defence.");
    return 0;
  }
  if (taken(editors.name, 0)) {
    prompter.tell(Icon::Stop, "Save event.", "You have this event already!");
    return 0;
  }
  table_.appendFilled([&](Table& t, int rec) { fill(t, rec, editors); });
  // The new record is the last one, so the count is also its position.
  return count();
}

bool EventsBook::modify(Prompter& prompter, int current, const NamedEvent& editors) {
  if (noEvent(prompter, count())) return false;
  const int r = record(current);
  // A position outside a non-empty list ends here silently; the message above is only for an empty
  // table.
  if (!r) return false;
  if (!prompter.ask("Info", "Are you sure you modify the current event?.", Icon::Question)) return false;
  // An empty name or four zeros are stored: only another event's name is
  // refused.
  if (taken(editors.name, current)) {
    prompter.tell(Icon::Stop, "Save event.", "You have this event already!");
    return false;
  }
  table_.updateRecord(r, [&](Table& t, int rec) { fill(t, rec, editors); });
  return true;
}

bool EventsBook::remove(Prompter& prompter, int current) {
  if (noEvent(prompter, count())) return false;
  const int r = record(current);
  if (!r) return false;
  if (!prompter.ask("Info", "Are you sure you delete the current event?.", Icon::Question)) return false;
  // The table without the event, as one rewrite of table and memo: a
  // failed write leaves the old file whole, never a half-removed event.
  Table rest = table_.emptyCopy(table_.name());
  // The other records keep their order: removing event 2 of 4 turns events 3 and 4 into 2 and 3.
  rest.appendRecords(table_, table_.select([&](int rec) { return rec != r; }));
  table_.replaceContent(std::move(rest));
  return true;
}

}  // namespace zelkor::ratingmaker

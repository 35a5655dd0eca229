/*
 * Turns a header click into a new stored order of the list. `click` advances the state belonging
 * to that header, lifts the filter, builds a permutation of record numbers (counted from 1) and
 * passes it to the table's `reorder`. Family sorts compare the fields directly or through a
 * temporary key, while the result, head-to-head and place sorts first write their computed key
 * into a field of the list. That write has to precede the reorder, since the keys are numbered by
 * the old record positions.
 */
#include "upcoming/grid/headersorts.h"

#include <algorithm>
#include <numeric>

#include "data/upcominglist.h"

namespace zelkor::upcoming {

namespace {

std::vector<int> allRecords(const Table& t) {
  std::vector<int> recs(size_t(t.recordCount()));
  std::iota(recs.begin(), recs.end(), 1);
  return recs;
}

// The key field of a sort gets the computed key of every record.
void writeKey(Table& list, Field f, const std::vector<double>& key) {
  for (int rec = 1; rec <= list.recordCount(); ++rec) list.setNum(f, rec, key[size_t(rec - 1)]);
}

}  // namespace

// Reading stops at the first character that is not a digit, and a sign is not a digit: "-3" gives
// 0.
int leadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10 + (text[i] - '0');
  return v;
}

std::array<int, 6> headToHeadCounts(std::string_view h2h) {
  std::array<int, 6> out{};
  size_t k = 0, start = 0;
  // Runs one step past the end so that the last count, which no separator follows, is closed too.
  // "4/ 6" fills 4 and 6 and leaves four zeros; anything after a sixth count is ignored.
  for (size_t i = 0; i <= h2h.size() && k < out.size(); ++i) {
    if (i == h2h.size() || h2h[i] == '-' || h2h[i] == '/') {
      out[k++] = leadingNumber(h2h.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

// Descending swaps the operands instead of reversing the result, which would also reverse ties.
// Keys 2, 5, 2 give records 2, 1, 3 descending and 1, 3, 2 ascending.
std::vector<int> keyOrder(const std::vector<double>& key, bool descending) {
  std::vector<int> recs(key.size());
  std::iota(recs.begin(), recs.end(), 1);
  if (descending)
    std::stable_sort(recs.begin(), recs.end(), [&](int a, int b) { return key[size_t(b - 1)] < key[size_t(a - 1)]; });
  else
    std::stable_sort(recs.begin(), recs.end(), [&](int a, int b) { return key[size_t(a - 1)] < key[size_t(b - 1)]; });
  return recs;
}

std::vector<int> familyOrder(const Table& list, int number, bool descending) {
  const UpcomingColumn& c = upcomingColumn(number);
  const Field f = list.field(c.sortField);
  std::vector<int> recs = allRecords(list);
  if (c.sort == HeaderSort::Date) {
    const Field time = list.field("orameci");
    const int32_t* day = list.days(f);
    // The day array starts at 0 while records start at 1, hence the `- 1`. Only games of the same
    // day get as far as the kick-off, which is compared as text.
    std::stable_sort(recs.begin(), recs.end(), [&](int a, int b) {
      const int32_t da = day[a - 1], db = day[b - 1];
      if (da != db) return descending ? db < da : da < db;
      return list.raw(time, a) < list.raw(time, b);  // the earliest kick-off first either way
    });
    return recs;
  }
  if (c.sort == HeaderSort::Round) {
    // The round is left-aligned text ("9  ", "10 "): by its number, so 9
    // comes before 10.
    std::vector<double> key(recs.size());
    for (int rec : recs) key[size_t(rec - 1)] = leadingNumber(list.raw(f, rec));
    return keyOrder(key, descending);
  }
  // Text is ordered by its raw characters; all other types go through a numeric key.
  if (list.def(f).type == FieldType::Character) {
    auto less = [&](int a, int b) { return list.raw(f, a) < list.raw(f, b); };
    if (descending)
      std::stable_sort(recs.begin(), recs.end(), [&](int a, int b) { return less(b, a); });
    else
      std::stable_sort(recs.begin(), recs.end(), less);
    return recs;
  }
  std::vector<double> key(recs.size());
  for (int rec : recs) key[size_t(rec - 1)] = list.num(f, rec);
  return keyOrder(key, descending);
}

HeaderSorts::Outcome HeaderSorts::click(int number, Table& list, ListFilter& filter, Page page) {
  const UpcomingColumn& c = upcomingColumn(number);
  Outcome out;
  // Every sort ends here. `standard` tells the caller whether the columns return to their standard
  // order, which only the head-to-head sort declines.
  auto sortBy = [&](const std::vector<int>& order, bool standard) {
    list.reorder(order);
    out.sorted = true;
    out.standardOrder = standard;
  };
  switch (c.sort) {
    case HeaderSort::Nothing: return out;
    case HeaderSort::Family:
    case HeaderSort::Date:
    case HeaderSort::Round: {
      SortDirection& d = family_[size_t(number - 1)];
      // The first click sorts descending, later ones alternate. Each header keeps its own
      // direction, so a click on another header does not start it again.
      d = d == SortDirection::Descending ? SortDirection::Ascending : SortDirection::Descending;
      // Held in a local so that the filter stays lifted until the reorder is done; a discarded
      // result would not last that long.
      auto lifted = filter.lift();
      sortBy(familyOrder(list, number, d == SortDirection::Descending), true);
      return out;
    }
    case HeaderSort::Result: {
      // Goes 0, 1, 2, 1 and so on: step 1 uses `scor1 - scor2`, step 2 the `scorp` pair. Both sort
      // descending, so 3-0 (3) comes before 1-1 (0) and 0-2 (-2).
      result_ = result_ % 2 + 1;
      const MatchFields m(list);
      const Field key = list.field("rezultatso");
      auto lifted = filter.lift();
      std::vector<double> k(size_t(list.recordCount()));
      for (int rec = 1; rec <= list.recordCount(); ++rec)
        k[size_t(rec - 1)] = result_ == 1 ? list.num(m.scor1, rec) - list.num(m.scor2, rec)
                                          : list.num(m.scorp1, rec) - list.num(m.scorp2, rec);
      writeKey(list, key, k);
      sortBy(keyOrder(k, true), true);
      return out;
    }
    case HeaderSort::AdvancedStats: {
      // Leaves before the counter moves, so clicks under another choice do not use up a step of
      // the cycle.
      if (page.advancedChoice != 5 && page.advancedChoice != 6) return out;
      advanced_ = advanced_ % 6 + 1;
      const Field h2h = list.field("h2h"), key = list.field("h2hsort");
      auto lifted = filter.lift();
      std::vector<double> k(size_t(list.recordCount()));
      bool descending = true;
      for (int rec = 1; rec <= list.recordCount(); ++rec) {
        const auto n = headToHeadCounts(list.raw(h2h, rec));
        double v = 0;
        if (page.advancedChoice == 5) {
          // Choice 5 walks through the six counts, one per click, always the highest first.
          v = n[size_t(advanced_ - 1)];
        } else {
          // Choice 6 has two counts: steps 1 and 2 sort the first descending then ascending, 3 and
          // 4 the second likewise. Steps 5 and 6 take the difference each way round, both
          // descending: "4/ 6" gives -2, then 2.
          switch (advanced_) {
            case 1: case 2: v = n[0]; break;
            case 3: case 4: v = n[1]; break;
            case 5: v = n[0] - n[1]; break;
            default: v = n[1] - n[0]; break;
          }
          descending = advanced_ != 2 && advanced_ != 4;
        }
        k[size_t(rec - 1)] = v;
      }
      writeKey(list, key, k);
      // The columns and the odds panel stay as they are.
      sortBy(keyOrder(k, descending), false);
      return out;
    }
    case HeaderSort::Places: {
      // Column 19 is the home side; any other place column counts as away. Each side has its own
      // cycle.
      const bool home = number == 19;
      int& counter = places_[home ? 0 : 1];
      counter = counter % 6 + 1;
      const Field p1 = list.field("place1"), p2 = list.field("place2");
      const Field a1 = list.field("place1a"), a2 = list.field("place2d");
      const Field key = list.field("h2hsort");
      auto lifted = filter.lift();
      std::vector<double> k(size_t(list.recordCount()));
      for (int rec = 1; rec <= list.recordCount(); ++rec) {
        auto total = [&](Field f) {
          std::string_view t = list.raw(f, rec);
          // Cuts the text at the parenthesis: "12 (5)" gives 12. Without one, `find` returns
          // `npos` and the whole text is read.
          return leadingNumber(t.substr(0, t.find('(')));
        };
        // Own and other swap with the side clicked, so one switch below serves both columns.
        const int own = total(home ? p1 : p2), other = total(home ? p2 : p1);
        const int venue = leadingNumber(list.raw(home ? a1 : a2, rec));
        const int otherVenue = leadingNumber(list.raw(home ? a2 : a1, rec));
        double v = 0;
        // Steps 1 and 2 use the own place, 3 and 4 the venue place, 5 and 6 the gap to the
        // opponent in each. Place 3 against 10 gives -7.
        switch (counter) {
          case 1: case 2: v = own; break;
          case 3: case 4: v = venue; break;
          case 5: v = own - other; break;
          default: v = venue - otherVenue; break;
        }
        k[size_t(rec - 1)] = v;
      }
      writeKey(list, key, k);
      // Ascending except at steps 2 and 4, so low place numbers come first; at steps 5 and 6 the
      // most negative gap leads, -7 before 2.
      sortBy(keyOrder(k, counter == 2 || counter == 4), true);
      return out;
    }
    case HeaderSort::Multi: {
      // The only case that dereferences this pointer, so a page handed in for column "M" must have
      // it set.
      bool& multi = *page.multiselection;
      out.multiChanged = true;
      // Switching on touches no row; only switching off clears the selections.
      if (!multi) {
        multi = true;
        return out;
      }
      multiSelectionOff(list, filter, multi);
      return out;
    }
  }
  return out;
}

void multiSelectionOff(Table& list, ListFilter& filter, bool& multi) {
  // Done before the early return, so the switch goes off even when the view is empty.
  multi = false;
  if (filter.view().size() == 0) return;
  const Field pick = list.field("lineselect");
  auto lifted = filter.lift();
  for (int rec = 1; rec <= list.recordCount(); ++rec) list.setFlag(pick, rec, false);
}

}  // namespace zelkor::upcoming

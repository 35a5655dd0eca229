/*
 * Describes four tabs of filter controls as constant tables and turns the state of those controls
 * into filter expressions. Boxes point at their spinners by position, so ticks, values and layout
 * entries must all keep the same order. An Apply clamps the control values into the shared bounds,
 * writes the ticked boxes' conditions from those bounds, stores the tab's term and joins the four
 * terms again. Counting stands apart: it compiles a term against a table and walks the rows
 * without touching the bounds.
 */
#include "upcoming/filters/filterterms.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <cstdio>

#include "data/numfmt.h"
#include "football/expression.h"
#include "platform/failure.h"

namespace zelkor::upcoming {

namespace {

using B = FilterBounds;

// Places and rounds are texts read as numbers ("" is 0).
FilterSpinner place(std::string_view name, int B::*bound) { return {name, 1, 24, 0, 24, 1, 0, 1, bound}; }
// The arrows stop at 1 but 0 may be typed, which lets a range take in games whose round text is
// empty.
FilterSpinner round(std::string_view name, int B::*bound) { return {name, 1, 50, 0, 50, 1, 0, 1, bound}; }
FilterSpinner odds(std::string_view name, double start, double B::*bound) {
  return {name, 1, 30, 1, 30, 0.01, 2, start, bound};
}

// `s1` and `s2` index the spinner list of the same tab, so inserting a spinner there shifts the
// numbers of the boxes after it. Pass -1 for `s2` only together with `atLeast`, because a range
// reads both positions unchecked.
FilterBox box(std::string_view name, std::string_view caption, std::string_view subject, int s1, int s2,
              bool atLeast = false, std::string_view line = {}) {
  return FilterBox{name, caption, subject, s1, s2, atLeast, line};
}

// A difference subtracts the ticked side's own place, since a lower place is the better one: home
// 3rd and away 10th give 10 - 3 = 7 for the home box, which passes a limit of 5. These two boxes
// have one spinner each, so the round box continues at 6.
FilterTabLayout placeTab() {
  return {"Place",
          "Page1",
          {box("chkhome", "Home team position", "{H}", 0, 1),
           box("chkaway", "Away team position", "{A}", 2, 3),
           box("chkdifferencehome", "Difference >=", "{A} - {H}", 4, -1, true),
           box("chkdifferenceaway", "Difference >=", "{H} - {A}", 5, -1, true),
           box("chkround", "Round between ", "val(etapa)", 6, 7)},
          {place("spnhome1", &B::vphomeposition1), place("spnhome2", &B::vphomeposition2),
           place("spnaway1", &B::vpawayposition1), place("spnaway2", &B::vpawayposition2),
           {"spndifferencehome", 1, 24, 1, 24, 1, 0, 1, &B::vphomedifferenceval1},
           {"spndifferenceaway", 1, 24, 1, 24, 1, 0, 1, &B::vpawaydifferenceval1},
           round("spnround1", &B::vpround11), round("spnround2", &B::vpround12)}};
}

// Differences are signed while their spinners stop at 0, so each box finds games where its own
// side leads: 1800 against 1650 is 150 for the home box and -150 for the away box.
FilterTabLayout eloTab() {
  auto elo = [](std::string_view name, double start, int B::*bound) {
    return FilterSpinner{name, 1000, 3000, 500, 3000, 10, 0, start, bound};
  };
  auto diff = [](std::string_view name, int B::*bound) { return FilterSpinner{name, 0, 1000, 0, 1000, 10, 0, 100, bound}; };
  return {"ELO",
          "Page2",
          {box("chkhome", "Home team ELO", "elohomeo", 0, 1),
           box("chkaway", "Away team ELO", "eloawayo", 2, 3),
           box("chkdifferencehome", "Difference", "elohomeo - eloawayo", 4, 5),
           box("chkdifferenceaway", "Difference", "eloawayo - elohomeo", 6, 7),
           box("chkround", "Round between ", "val(etapa)", 8, 9)},
          {elo("spnhome1", 1000, &B::vphomeelo1), elo("spnhome2", 3000, &B::vphomeelo2),
           elo("spnaway1", 1000, &B::vpawayelo1), elo("spnaway2", 3000, &B::vpawayelo2),
           diff("spndifferencehome", &B::vphomedifferenceval2), diff("spndifferencehome2", &B::vphomedifferenceval22),
           diff("spndifferenceaway", &B::vpawaydifferenceval2), diff("spndifferenceaway2", &B::vpawaydifferenceval22),
           round("spnround1", &B::vpround21), round("spnround2", &B::vpround22)}};
}

// The spinners stand in pairs in box order, so box k, counted from 0, owns spinners 2k and 2k + 1.
// Only the O and U subjects are placeholders, as their field depends on the chosen line.
FilterTabLayout oddsTab() {
  return {"Odds",
          "Page3",
          {box("chkhome", "H", "cotaa", 0, 1),
           box("chkaway", "A", "cotad", 2, 3),
           box("chkdraw", "D", "cotae", 4, 5),
           box("chkover", "O", "{O}", 6, 7, false, "cmbover"),
           box("chkunder", "U", "{U}", 8, 9, false, "cmbunder"),
           box("chkgg", "GG", "gg", 10, 11),
           box("chkng", "NG", "ng", 12, 13),
           box("chkround", "Round ", "val(etapa)", 14, 15)},
          {odds("spnhome1", 1, &B::vphomeodds1), odds("spnhome2", 3, &B::vphomeodds2),
           odds("spnaway1", 1, &B::vpawayodds1), odds("spnaway2", 3, &B::vpawayodds2),
           odds("spndraw1", 1, &B::vpdrawodds1), odds("spndraw2", 3, &B::vpdrawodds2),
           odds("spnover1", 1, &B::vpoverodds1), odds("spnover2", 3, &B::vpoverodds2),
           odds("spnunder1", 1, &B::vpunderodds1), odds("spnunder2", 3, &B::vpunderodds2),
           odds("spngg1", 1, &B::vpggodds1), odds("spngg2", 3, &B::vpggodds2),
           odds("spnng1", 1, &B::vpngodds1), odds("spnng2", 3, &B::vpngodds2),
           round("spnround1", &B::vpround31), round("spnround2", &B::vpround32)}};
}

// Form can be negative, hence the limits of -50 to 50; the difference spinners reach 100, the
// widest gap between two such values.
FilterTabLayout formTab() {
  auto form = [](std::string_view name, double start, int B::*bound) {
    return FilterSpinner{name, -50, 50, -50, 50, 1, 0, start, bound};
  };
  auto diff = [](std::string_view name, double start, int B::*bound) {
    return FilterSpinner{name, 0, 100, 0, 100, 1, 0, start, bound};
  };
  return {"Form",
          "Page4",
          {box("chkhome", "Home team ", "formah", 0, 1),
           box("chkaway", "Away team", "formaa", 2, 3),
           box("chkdifferencehome", "Difference", "formah - formaa", 4, 5),
           box("chkdifferenceaway", "Difference", "formaa - formah", 6, 7),
           box("chkround", "Round between ", "val(etapa)", 8, 9)},
          {form("spnhome1", 1, &B::vphomeform1), form("spnhome2", 25, &B::vphomeform2),
           form("spnaway1", 1, &B::vpawayform1), form("spnaway2", 25, &B::vpawayform2),
           diff("spndifferencehome", 0, &B::vphomedifferenceval4), diff("spndifferencehome2", 25, &B::vphomedifferenceval42),
           diff("spndifferenceaway", 0, &B::vpawaydifferenceval4), diff("spndifferenceaway2", 25, &B::vpawaydifferenceval42),
           round("spnround1", &B::vpround41), round("spnround2", &B::vpround42)}};
}

// The clamp comes before the rounding, and because the limits of the whole-number spinners are
// whole themselves, rounding cannot carry a value outside them. The type of the bound, not the
// spinner's `decimals`, decides how it is rounded: 12.5 becomes 13 in an int bound.
void capture(B& b, const FilterSpinner& s, double v) {
  v = s.clamp(v);
  std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(b.*member)>;
        if constexpr (std::is_same_v<T, int>) b.*member = int(std::lround(v));
        else b.*member = numfmt::roundTo(v, 2);
      },
      s.bound);
}

// A captured bound as the term writes it: whole numbers plain, prices
// with two decimals.
std::string boundText(const B& b, const FilterSpinner& s) {
  char buf[32];
  std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(b.*member)>;
        // The choice must be made at compile time, because the format has to match the member's
        // type: an int bound of 24 gives "24", a double bound of 1.5 gives "1.50".
        if constexpr (std::is_same_v<T, int>) std::snprintf(buf, sizeof buf, "%d", b.*member);
        else std::snprintf(buf, sizeof buf, "%.2f", double(b.*member));
      },
      s.bound);
  return buf;
}

const char* overField(int line) {
  static const char* fields[] = {"cotao0", "cotao1", "cotao", "cotao3", "cotao4"};
  return fields[std::clamp(line, 1, 5) - 1];
}
const char* underField(int line) {
  static const char* fields[] = {"cotau0", "cotau1", "cotau", "cotau3", "cotau4"};
  return fields[std::clamp(line, 1, 5) - 1];
}

// Copies the subject and replaces each three-character placeholder. With table choice 1, "{A} -
// {H}" becomes "val(place2t) - val(place1t)"; with choice 2 it becomes "val(place2d) -
// val(place1a)". A placeholder with another letter adds nothing.
std::string subjectOf(std::string_view subject, const FilterTabControls& c) {
  std::string out;
  for (size_t i = 0; i < subject.size(); ++i) {
    if (subject[i] == '{' && i + 2 < subject.size() && subject[i + 2] == '}') {
      const bool total = c.placeTable != 2;
      switch (subject[i + 1]) {
        case 'H': out += total ? "val(place1t)" : "val(place1a)"; break;
        case 'A': out += total ? "val(place2t)" : "val(place2d)"; break;
        case 'O': out += overField(c.overLine); break;
        case 'U': out += underField(c.underLine); break;
        default: break;
      }
      // Together with the loop's own step this passes over all three characters of the
      // placeholder.
      i += 2;
    } else {
      out += subject[i];
    }
  }
  return out;
}

}  // namespace

// The array is built at the first call and lives until the program ends, so callers may keep the
// reference. Its order must follow the values of `FilterTab`, which index it directly.
const FilterTabLayout& filterTabLayout(FilterTab tab) {
  static const std::array<FilterTabLayout, kFilterTabs> tabs = {placeTab(), eloTab(), oddsTab(), formTab()};
  return tabs[size_t(tab)];
}

// Sizes both lists from the layout, so that each box and spinner has an entry at its own position.
// The table choice and the lines keep their member defaults.
FilterTabControls FilterTabControls::start(FilterTab tab) {
  const FilterTabLayout& l = filterTabLayout(tab);
  FilterTabControls c;
  c.ticked.assign(l.boxes.size(), false);
  for (const FilterSpinner& s : l.spinners) c.values.push_back(s.start);
  return c;
}

bool FilterTabControls::anyTicked() const {
  for (bool t : ticked)
    if (t) return true;
  return false;
}

std::string& tabTerm(FilterBounds& b, FilterTab tab) {
  switch (tab) {
    case FilterTab::Place: return b.vpfiltru1;
    case FilterTab::Elo: return b.vpfiltru2;
    case FilterTab::Odds: return b.vpfiltru3;
    case FilterTab::Form: break;
  }
  return b.vpfiltru4;
}
// The cast only lets both overloads share one switch; the result is const again, so nothing can be
// written through it.
const std::string& tabTerm(const FilterBounds& b, FilterTab tab) { return tabTerm(const_cast<FilterBounds&>(b), tab); }

// With "chkhome" ticked for 1 to 4 and "chkdifferencehome" for 5, the Place tab on the total table
// gives "between(val(place1t), 1, 4) AND (val(place2t) - val(place1t) >= 5)".
std::string applyFilterTab(FilterBounds& b, FilterTab tab, const FilterTabControls& c) {
  const FilterTabLayout& l = filterTabLayout(tab);
  // This must run before any condition is written, because `boundText` reads the bounds and not
  // the controls. With fewer values than spinners, the remaining bounds keep what they held.
  for (size_t i = 0; i < l.spinners.size() && i < c.values.size(); ++i) capture(b, l.spinners[i], c.values[i]);
  std::string term;
  for (size_t i = 0; i < l.boxes.size(); ++i) {
    if (i >= c.ticked.size() || !c.ticked[i]) continue;
    const FilterBox& box = l.boxes[i];
    const std::string subject = subjectOf(box.subject, c);
    // A range reads its subject once: the terms are evaluated over every
    // row of a season's list at each Apply.
    const std::string low = boundText(b, l.spinners[size_t(box.spinner1)]);
    const std::string condition =
        box.atLeast ? "(" + subject + " >= " + low + ")"
                    : "between(" + subject + ", " + low + ", " + boundText(b, l.spinners[size_t(box.spinner2)]) + ")";
    if (!term.empty()) term += " AND ";
    term += condition;
  }
  // A tab without ticks needs a term that is true for every row, since an empty one would leave an
  // " AND " without its operand in the joined filter.
  if (term.empty()) term = ".t.";
  tabTerm(b, tab) = term;
  // Joined only after the new term is stored; earlier, the result would still hold this tab's
  // previous term.
  b.vpfiltru = combinedFilter(b);
  return term;
}

// Expects each stored term to be filled. The terms need no brackets around them, as their
// conditions are joined by AND alone; four tabs without ticks give ".t. AND .t. AND .t. AND .t.".
std::string combinedFilter(const FilterBounds& b) {
  std::string out;
  for (FilterTab tab : kAllFilterTabs) {
    if (!out.empty()) out += " AND ";
    out += tabTerm(b, tab);
  }
  return out;
}

int countPassing(const Table& list, std::string_view term, std::span<const int> known) {
  expr::Compiled c = expr::compile(term, expr::TableNames(list), expr::Type::Logical);
  if (!c) throw Failure::refusal(err::InvalidArgument, "A filter term cannot be used: " + c.error.text(), "countPassing");
  // Record numbers start at 1, so the extra element lets them index the flags directly.
  std::vector<char> passes(size_t(list.recordCount()) + 1, 0);
  // Numbers outside the table are ignored, and a record listed twice sets the same flag, so it
  // still counts once.
  for (int rec : known)
    if (rec >= 1 && rec <= list.recordCount()) passes[size_t(rec)] = 1;
  int n = 0;
  // The flag is tested first, which spares known rows the evaluation. A known record adds to the
  // count only if the walk visits it.
  list.forEach([&](int rec) { n += passes[size_t(rec)] || c.program->passes(list, rec) ? 1 : 0; });
  return n;
}

// The ticks decide the look, not the count: a ticked tab that matches nothing still gets a bold
// "Place   0/240".
TabCaption filterTabCaption(FilterTab tab, bool anyTicked, int count, int total) {
  const std::string name(filterTabLayout(tab).name);
  if (!anyTicked) return {name, false};
  return {name + " " + numfmt::str(count, 3) + "/" + numfmt::str(total, 3), true};
}

}  // namespace zelkor::upcoming

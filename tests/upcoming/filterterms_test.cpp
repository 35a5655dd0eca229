// The filter tabs' terms over a small list: the rows each box keeps, the
// bounds captured at Apply, the combined filter and the captions.

#include <gtest/gtest.h>

#include "data/upcominglist.h"
#include "upcoming/filters/filterterms.h"

namespace zelkor::upcoming::testing {
namespace {

// A list of rows: places (total and home/away tables), round, ELOs, form
// and prices.
struct Row {
  // The rows below are filled by position, so the order of these members must match the order of
  // the values in fixture().
  const char *place1t, *place2t, *place1a, *place2d, *etapa;
  int eloh, eloa, formh, forma;
  double cotaa, cotao3, gg;
};

Table listOf(std::initializer_list<Row> rows) {
  Table t("meciuriupcoming", meciuriupcomingSchema());
  for (const Row& r : rows) {
    const int rec = t.append();
    t.setStr(t.field("place1t"), rec, r.place1t);
    t.setStr(t.field("place2t"), rec, r.place2t);
    t.setStr(t.field("place1a"), rec, r.place1a);
    t.setStr(t.field("place2d"), rec, r.place2d);
    t.setStr(t.field("etapa"), rec, r.etapa);
    t.setNum(t.field("elohomeo"), rec, r.eloh);
    t.setNum(t.field("eloawayo"), rec, r.eloa);
    t.setNum(t.field("formah"), rec, r.formh);
    t.setNum(t.field("formaa"), rec, r.forma);
    t.setNum(t.field("cotaa"), rec, r.cotaa);
    t.setNum(t.field("cotao3"), rec, r.cotao3);
    t.setNum(t.field("gg"), rec, r.gg);
  }
  return t;
}

// Built once and shared by the tests, which only read it. The second and third rows carry the
// blanks and zeros that the edge cases count on.
const Table& fixture() {
  static const Table t = listOf({
      {"3", "10", "5", "2", "12", 1600, 1500, 10, -3, 1.00, 4.50, 1.80},
      {"6", "4", "1", "9", "", 1500, 1500, 0, 0, 0, 0, 0},
      {"", "1", "", "1", "3", 1200, 1300, -20, 30, 2.50, 2.00, 1.00},
      {"12", "11", "8", "7", "30", 1700, 1600, 25, 24, 3.00, 3.00, 2.40},
  });
  return t;
}

// A tab with one box ticked and its spinners set.
FilterTabControls one(FilterTab tab, int box, std::vector<double> values) {
  // Starts from the tab's defaults and changes a single box. A box without a second spinner has a
  // negative spinner2, and then values[1] is not read, so a one-element list such as {5} is
  // enough.
  FilterTabControls c = FilterTabControls::start(tab);
  c.ticked[size_t(box)] = true;
  const FilterBox& b = filterTabLayout(tab).boxes[size_t(box)];
  c.values[size_t(b.spinner1)] = values[0];
  if (b.spinner2 >= 0) c.values[size_t(b.spinner2)] = values[1];
  return c;
}

TEST(FilterTabs, EachBoxKeepsItsRows) {
  struct Case {
    const char* name;
    FilterTab tab;
    int box;
    std::vector<double> values;
    int placeTable, overLine;
    int count;
  };
  // The counts can be traced by hand. Home places 3, 6, blank and 12 against 3-6 keep two rows;
  // the blank reads as 0. ELO differences 100, 0, -100 and 100 against 100-100 also keep two. Form
  // differences 13, 0, -50 and 1 against 0-13 keep three.
  const Case cases[] = {
      {"home place 3-6", FilterTab::Place, 0, {3, 6}, 1, 3, 2},
      {"an empty place is 0", FilterTab::Place, 0, {0, 2}, 1, 3, 1},
      {"home place, H vs A tables", FilterTab::Place, 0, {1, 5}, 2, 3, 2},
      {"place difference, home higher by 5", FilterTab::Place, 2, {5}, 1, 3, 1},
      {"place difference, H vs A", FilterTab::Place, 3, {3}, 2, 3, 1},
      {"an empty round is 0", FilterTab::Place, 4, {0, 3}, 1, 3, 2},
      {"lower above upper keeps nothing", FilterTab::Place, 0, {6, 3}, 1, 3, 0},
      {"ELO difference at its start 100-100", FilterTab::Elo, 2, {100, 100}, 1, 3, 2},
      {"away ELO difference", FilterTab::Elo, 3, {50, 150}, 1, 3, 1},
      {"a price of 1 passes 1.00, a price of 0 none", FilterTab::Odds, 0, {1, 3}, 1, 3, 3},
      {"over 3.5 by the line chooser", FilterTab::Odds, 3, {3, 5}, 1, 4, 2},
      {"GG alone", FilterTab::Odds, 5, {1, 2}, 1, 3, 2},
      {"form, away", FilterTab::Form, 1, {-5, 25}, 1, 3, 3},
      {"form difference", FilterTab::Form, 2, {0, 13}, 1, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilterTabControls controls = one(c.tab, c.box, c.values);
    // Set for each case, though placeTable matters only to the place differences and places, and
    // overLine only to the over price.
    controls.placeTable = c.placeTable;
    controls.overLine = c.overLine;
    // Fresh bounds for each case, so that no term or bound carries over from the one before.
    FilterBounds b;
    // Returns the term of this tab alone, while the captured bounds go into b.
    const std::string term = applyFilterTab(b, c.tab, controls);
    EXPECT_EQ(countPassing(fixture(), term), c.count) << term;
  }
}

// Applying one tab must capture that tab's spinners only. The terms of the other tabs keep the
// numbers they were applied with, whatever their spinners show since.
TEST(FilterTabs, TermsKeepTheBoundsOfTheirOwnApply) {
  FilterBounds b;
  FilterTabControls place = one(FilterTab::Place, 0, {3, 6});
  applyFilterTab(b, FilterTab::Place, place);
  EXPECT_EQ(b.vphomeposition1, 3);
  EXPECT_EQ(b.vphomeposition2, 6);
  EXPECT_EQ(b.vpawayposition1, 1);  // unticked boxes' spinners are captured too
  const std::string placeTerm = b.vpfiltru1;
  place.values[0] = 10;  // the spinner moved, no Apply of Place
  applyFilterTab(b, FilterTab::Elo, one(FilterTab::Elo, 0, {1000, 1600}));
  EXPECT_EQ(b.vpfiltru1, placeTerm);
  EXPECT_EQ(b.vphomeposition1, 3);
  // The combined filter joins the four tab terms with AND in tab order; the two tabs never applied
  // contribute .t., which lets each row through.
  EXPECT_EQ(b.vpfiltru, placeTerm + " AND " + b.vpfiltru2 + " AND .t. AND .t.");
  // Rows 1 and 2 pass, with places 3 and 6 and ELOs 1600 and 1500. Row 3 fails on its blank place
  // and row 4 on both terms.
  EXPECT_EQ(countPassing(fixture(), b.vpfiltru), 2);
  // Typed values beyond the typed limits are captured at the nearer one.
  applyFilterTab(b, FilterTab::Elo, one(FilterTab::Elo, 0, {100, 9000}));
  // The typed 100 is raised to the lower limit and the typed 9000 below is cut to the upper one.
  EXPECT_EQ(b.vphomeelo1, 500);
  EXPECT_EQ(b.vphomeelo2, 3000);
  // Nothing ticked: the always-true term.
  applyFilterTab(b, FilterTab::Elo, FilterTabControls::start(FilterTab::Elo));
  EXPECT_EQ(b.vpfiltru2, ".t.");
}

TEST(FilterTabs, Captions) {
  // Without an applied filter the counts passed in are ignored and the caption is the plain name.
  EXPECT_EQ(filterTabCaption(FilterTab::Place, false, 3, 240).text, "Place");
  EXPECT_FALSE(filterTabCaption(FilterTab::Place, false, 3, 240).bold);
  const TabCaption c = filterTabCaption(FilterTab::Place, true, 12, 240);
  // Each count is right-aligned in three characters, hence the two spaces before 12.
  EXPECT_EQ(c.text, "Place  12/240");
  EXPECT_TRUE(c.bold);
  // Four digits do not fit the three characters, so both counts turn into asterisks.
  EXPECT_EQ(filterTabCaption(FilterTab::Odds, true, 1000, 1200).text, "Odds ***/***");
  EXPECT_EQ(filterTabCaption(FilterTab::Form, true, 0, 999).text, "Form   0/999");
}

}  // namespace
}  // namespace zelkor::upcoming::testing

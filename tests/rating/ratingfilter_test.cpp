// The saved rating filters over a small list: each of the six conditions
// with its bounds, inactive and unknown filters, several filters on one
// row, and the box unticked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rating/ratingfilter.h"
#include "rating/ratinghighlight.h"
#include "rating/ratinglist.h"

namespace zelkor::rating {
namespace {

struct Filters {
  Table list{"meciurirating", ratingListSchema()};
  Table saved{"filterrating", filterratingSchema()};
  RatingListFields f{list};

  // A row of league `code`'s first four characters with a home chance and
  // price, a trust count and ratings; the draw at 30 % and 3.50.
  int row(const std::string& code, double p1, double cotaa, int trust = 50, double eloHome = 1500,
          double eloAway = 1500) {
    const int r = list.append();
    list.setStr(f.codmeci, r, code);
    list.setNum(f.p1, r, p1);
    list.setNum(f.cotaa, r, cotaa);
    list.setNum(f.px, r, 30);
    list.setNum(f.cotae, r, 3.5);
    list.setNum(f.nrmeciuri, r, trust);
    list.setNum(f.elohomeo, r, eloHome);
    list.setNum(f.eloawayo, r, eloAway);
    return r;
  }
  struct Saved {
    std::string league = "9999", bet = "Home team win";
    double pLow = 40, pHigh = 45, oLow = 1.5, oHigh = 2.5;
    std::string value = " ";
    double minValue = 0;
    std::string gametype = "All games";
    double trust = 10;
    bool active = true;
  };
  void filter(const Saved& s) {
    const int r = saved.append();
    saved.setStr(saved.field("codleague"), r, s.league);
    saved.setStr(saved.field("bet"), r, s.bet);
    saved.setNum(saved.field("probabilit"), r, s.pLow);
    saved.setNum(saved.field("probabili2"), r, s.pHigh);
    saved.setNum(saved.field("odds"), r, s.oLow);
    saved.setNum(saved.field("odds2"), r, s.oHigh);
    saved.setStr(saved.field("value"), r, s.value);
    saved.setNum(saved.field("minvalue"), r, s.minValue);
    saved.setStr(saved.field("gametype"), r, s.gametype);
    saved.setNum(saved.field("nrmeciuri"), r, s.trust);
    saved.setFlag(saved.field("activ"), r, s.active);
  }
  std::vector<int> marked(RatingMarket m) const {
    std::vector<int> out;
    list.forEach([&](int r) {
      if (list.num(f.filtru[m], r) == 1) out.push_back(r);
    });
    return out;
  }
};

TEST(RatingFilters, EachConditionWithItsBounds) {
  Filters d;
  const int low = d.row("0101000001", 40, 1.5);             // both lower bounds
  const int high = d.row("0101000002", 45, 2.5);            // both upper bounds
  d.row("0101000003", 39.99, 2.0);                          // chance below
  d.row("0101000004", 42, 2.51);                            // price above
  const int trustFloor = d.row("0102000005", 44, 2.5, 10);  // trust equal to the floor
  d.row("0101000006", 42, 2.0, 9);                          // trust below
  struct Case {
    Filters::Saved saved;
    std::vector<int> rows;
  } cases[] = {
      {{}, {low, high, trustFloor}},
      {{.league = "0102"}, {trustFloor}},
      // 40 % at 1.5 has no value; 45 % at 2.5 has 12.5 %, 44 % at 2.5 10 %.
      {{.value = "value", .minValue = 10}, {high, trustFloor}},
      {{.value = "value", .minValue = 11}, {high}},
      // Equal ratings put the home side one class up.
      {{.gametype = "HT favourite"}, {low, high, trustFloor}},
      {{.gametype = "Balanced"}, {}},
      {{.gametype = "Something else"}, {}},
      {{.bet = "Home"}, {}},
      {{.active = false}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved.league + "/" + c.saved.value + "/" + c.saved.gametype + "/" + c.saved.bet);
    d.saved.zap();
    d.filter(c.saved);
    applySavedFilters(d.list, d.saved, true);
      EXPECT_EQ(d.marked(kHome), c.rows);
    EXPECT_TRUE(d.marked(kDraw).empty());
  }
}

TEST(RatingFilters, SeveralFiltersOnlySetFlagsAndTheBoxClearsThem) {
  Filters d;
  const int a = d.row("0101000001", 42, 2.0);
  const int b = d.row("0101000002", 80, 1.2);
  d.filter({});
  d.filter({.bet = "Draw", .pLow = 30, .pHigh = 30, .oLow = 3.5, .oHigh = 3.5});
  d.filter({.pLow = 0, .pHigh = 100, .oLow = 1, .oHigh = 10, .gametype = "HT big favourite"});  // marks nothing
  EXPECT_EQ(applySavedFilters(d.list, d.saved, true), 2);
  EXPECT_EQ(d.marked(kHome), std::vector<int>{a});
  EXPECT_EQ(d.marked(kDraw), (std::vector<int>{a, b}));
  // The order of the filters does not matter.
  Filters e;
  e.row("0101000001", 42, 2.0);
  e.row("0101000002", 80, 1.2);
  e.filter({.bet = "Draw", .pLow = 30, .pHigh = 30, .oLow = 3.5, .oHigh = 3.5});
  e.filter({});
  applySavedFilters(e.list, e.saved, true);
  EXPECT_EQ(e.marked(kHome), d.marked(kHome));
  EXPECT_EQ(e.marked(kDraw), d.marked(kDraw));
  // Unticked: every flag back to 0.
  EXPECT_EQ(applySavedFilters(d.list, d.saved, false), 0);
  EXPECT_TRUE(d.marked(kHome).empty());
  EXPECT_TRUE(d.marked(kDraw).empty());
}

}  // namespace
}  // namespace zelkor::rating

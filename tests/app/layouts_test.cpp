// The program's layouts built from the match record: each carries the
// red-card fields, and the widest still fits a spreadsheet's 256 columns.

#include <gtest/gtest.h>

#include "app/layouts.h"

namespace zelkor::app {
namespace {

TEST(Layouts, MatchRecordCopiesCarryTheRedCardsAndFitASheet) {
  LayoutRegistry registry;
  registerAllLayouts(registry);
  for (const char* name : {"meciuri", "meciuricrt", "lmeciuri", "meciuriupcoming", "meciurirating", "ratingarchive",
                           "ratingv", "upsetsgrid", "filtersgrid", "mygames"}) {
    SCOPED_TRACE(name);
    const Layout* l = registry.find(name);
    ASSERT_NE(l, nullptr);
    int found = 0;
    for (const FieldDef& d : l->schema) found += d.name == "redhm" || d.name == "redam";
    EXPECT_EQ(found, 2);
    EXPECT_LT(l->schema.size(), 256u);
  }
  const Layout* rules = registry.find("agsexcluded");
  ASSERT_NE(rules, nullptr);
  EXPECT_FALSE(rules->memoryOnly);
}

}  // namespace
}  // namespace zelkor::app

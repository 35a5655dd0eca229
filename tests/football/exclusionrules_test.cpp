// The stored rules as read from a table another writer made: numbers
// beyond any int in the kind, the minutes and the count read as blanks
// do, and such a rule does nothing.

#include <gtest/gtest.h>

#include <vector>

#include "football/exclusionrules.h"

namespace zelkor::football {
namespace {

TEST(StoredExclusionRules, HugeNumbersReadAsBlanks) {
  // Wider fields than the layout's N(2) and N(3): doubles of any size.
  Table t("agsexcluded", {B("noexcluded"), C("codemeci", 10), C("codeleague", 4), C("codeteamh", 5),
                          C("codeteama", 5), C("moutcome", 3), B("agsmin1"), B("agsmin2"), B("nogoals")});
  const Field kind = t.field("noexcluded"), from = t.field("agsmin1"), to = t.field("agsmin2"),
              count = t.field("nogoals");
  const int r = t.append();
  t.setNum(kind, r, 1e300);
  t.setStr(t.field("codeleague"), r, "0101");
  t.setNum(from, r, -1e300);
  t.setNum(to, r, 4e9);
  t.setNum(count, r, 1e19);
  const int s = t.append();
  t.setNum(kind, s, 23.9);  // cut as a whole number, as before
  t.setStr(t.field("moutcome"), s, "HWX");
  t.setNum(from, s, 1);
  t.setNum(to, s, 1000);  // beyond a minute's N(3)

  const std::vector<ExclusionRule> rules = exclusionRulesOf(t);
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_EQ(rules[0].kind, 0);
  EXPECT_EQ(rules[0].from, 0);
  EXPECT_EQ(rules[0].to, 0);
  EXPECT_EQ(rules[0].count, 0);
  EXPECT_EQ(ruleAction(rules[0]), RuleAction::None);
  EXPECT_EQ(rules[1].kind, 23);
  EXPECT_EQ(rules[1].to, 0);
}

}  // namespace
}  // namespace zelkor::football

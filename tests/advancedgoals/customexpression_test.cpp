// The custom condition's grammar and its truth table: well-formed texts
// and their values, every fault with its position, random texts against a
// direct recursive evaluation of all 4096 inputs.

#include <gtest/gtest.h>

#include <random>

#include "advancedgoals/customexpression.h"
#include "support/agsreference.h"

namespace zelkor::advancedgoals {
namespace {

uint16_t bits(std::initializer_list<const char*> trueTokens) {
  uint16_t b = 0;
  for (const char* t : trueTokens)
    for (int k = 0; k < kExpressionTokens; ++k)
      if (tokenName(k) == t) b |= tokenBit(k);
  return b;
}

TEST(AgsCustomExpression, WellFormedTexts) {
  struct Case {
    const char* text;
    std::initializer_list<const char*> values;
    bool expected;
  };
  const Case cases[] = {
      {"c1 and not (c2 or c3)", {"c1"}, true},
      {"c1 and not (c2 or c3)", {"c1", "c3"}, false},
      {"!c1 OR c2", {}, true},
      {"!c1 OR c2", {"c1"}, false},
      {"(c1 OR c2) AND !c3 AND o1", {"c2", "o1"}, true},
      {"(c1 OR c2) AND !c3 AND o1", {"c2", "o1", "c3"}, false},
      {"(c1 OR c2) AND !c3 AND o1", {"c2"}, false},
      {"!c1 AND c1", {"c1"}, false},
      {"!c1 AND c1", {}, false},
      {"!(c1 OR c2)", {}, true},
      {"!(c1 OR c2)", {"c2"}, false},
      {"c1 OR c2 AND c3", {"c1"}, true},           // AND binds tighter
      {"NOT c1 AND c2", {"c2"}, true},             // NOT binds tightest
      {"  (c1)  ", {"c1"}, true},
      {"!o1", {}, true},                           // "!" negates an odds token too
      {"c1 And c2 oR s3", {"s3"}, true},
      {"!!c4", {"c4"}, true},
      {"c6 AND o3 AND s1", {"c6", "o3", "s1"}, true},
  };
  for (const Case& c : cases) {
    const CustomExpression::Compiled e = CustomExpression::compile(c.text);
    ASSERT_TRUE(e) << c.text << ": " << e.fault.text();
    EXPECT_EQ(e.expression->holds(bits(c.values)), c.expected) << c.text;
  }
}

TEST(AgsCustomExpression, FaultsWithTheirPosition) {
  struct Case {
    const char* text;
    int position;
    const char* message;
  };
  const Case cases[] = {
      {"C1", 1, "Unknown word 'C1'"},
      {"c1 AND C2", 8, "Unknown word 'C2'"},
      {"c7", 1, "Unknown word 'c7'"},
      {"c10", 1, "Unknown word 'c10'"},
      {"g1 OR c1", 1, "Unknown word 'g1'"},
      {"c1ANDc2", 1, "Unknown word 'c1ANDc2'"},
      {"c1 AND", 7, "An operand is missing at the end"},
      {"(c1", 1, "A '(' without its ')'"},
      {"c1)", 3, "A ')' without its '('"},
      {"c1 c2", 4, "An operator (AND, OR) is missing"},
      {"", 1, "The expression is empty"},
      {"   ", 1, "The expression is empty"},
      {"AND c1", 1, "An operand is missing"},
      {"c1 OR OR c2", 7, "An operand is missing"},
      {"c1 & c2", 4, "Unknown word '&'"},
      {"()", 2, "An operand is missing"},
      {"c1 AND 2", 8, "Unknown word '2'"},
  };
  for (const Case& c : cases) {
    const std::optional<ExpressionFault> f = checkCustomExpression(c.text);
    ASSERT_TRUE(f) << c.text;
    EXPECT_EQ(f->position, c.position) << c.text;
    EXPECT_EQ(f->message, c.message) << c.text;
  }
  EXPECT_EQ(checkCustomExpression("C1")->text(), "Unknown word 'C1' at position 1");
}

// The box's 1,000 characters compile; a longer text, well formed or not,
// is refused before it is read (a pasted text of megabytes).
TEST(AgsCustomExpression, AtMostTheBoxsLength) {
  std::string text = "c1";
  while (text.size() + 6 <= size_t(kLongestExpression)) text += " OR c2";
  text.resize(size_t(kLongestExpression), ' ');
  ASSERT_TRUE(CustomExpression::compile(text)) << text.size();
  text += " ";
  const std::optional<ExpressionFault> f = checkCustomExpression(text);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->text(), "The expression is longer than 1000 characters at position 1001");
}

// Random texts over the tokens, words, brackets and "!", some malformed:
// the truth table equals a direct evaluation for every input, and a text
// compiles exactly when the direct reading finds it well formed.
TEST(AgsCustomExpression, TruthTableEqualsDirectEvaluation) {
  std::mt19937 rng(20261227);
  const char* pieces[] = {"c1", "c2", "c3", "c4", "c5", "c6", "o1", "o2", "o3", "s1", "s2", "s3",
                          " AND ", " OR ", " and ", " not ", "!", "(", ")", " "};
  int compiled = 0;
  for (int t = 0; t < 200; ++t) {
    std::string text;
    if (t % 2 == 0) {
      // Mostly well formed: operand (op operand)*, some bracketed, negated.
      std::function<std::string(int)> expr = [&](int depth) -> std::string {
        std::string s;
        const int terms = 1 + int(rng() % 3);
        for (int k = 0; k < terms; ++k) {
          if (k) s += rng() % 2 ? " AND " : " OR ";
          if (rng() % 4 == 0) s += rng() % 2 ? "!" : "NOT ";
          if (depth < 3 && rng() % 3 == 0) s += "(" + expr(depth + 1) + ")";
          else s += pieces[rng() % 12];
        }
        return s;
      };
      text = expr(0);
    } else {
      const int n = 1 + int(rng() % 8);
      for (int k = 0; k < n; ++k) text += pieces[rng() % 20];
    }
    const CustomExpression::Compiled e = CustomExpression::compile(text);
    bool values[12];
    bool wellFormed = true;
    for (int k = 0; k < 12; ++k) values[k] = false;
    testing::agsref::evaluate(text, values, wellFormed);
    ASSERT_EQ(bool(e), wellFormed) << "'" << text << "'";
    if (!e) continue;
    ++compiled;
    for (unsigned v = 0; v < 4096; ++v) {
      for (int k = 0; k < 12; ++k) values[k] = (v >> k) & 1;
      const bool direct = testing::agsref::evaluate(text, values, wellFormed);
      ASSERT_EQ(e.expression->holds(uint16_t(v)), direct) << "'" << text << "' at " << v;
    }
  }
  EXPECT_GT(compiled, 75);
}

}  // namespace
}  // namespace zelkor::advancedgoals

#pragma once
// The custom condition of the advanced goals window (`txtandor` under
// "Custom"): a logical expression over twelve tokens, one parser for the
// text box (which shows a fault as the user types) and for the run.
//
// Grammar:
//   expression := term { OR term }
//   term       := factor { AND factor }
//   factor     := token | NOT factor | "!" factor | "(" expression ")"
//   token      := c1 .. c6 | o1 .. o3 | s1 .. s3     (lower case only)
// AND, OR and NOT in any letter case. Items are separated by blanks,
// brackets or "!"; "c1ANDc2" is one unknown word. NOT and "!" bind
// tightest, then AND, then OR. Anything else is a fault: an empty text, an
// unknown word ("C1", "c7", "c10", "g1"), digits or signs, brackets that do
// not pair, an operator without its operand, two operands in a row.
//
// A text longer than kLongestExpression characters is a fault too, the
// limit of the box: a stored or pasted text of megabytes would otherwise
// cost its length in items and tree nodes before anything could refuse it.
//
// A text compiles once into a truth table of the twelve values (4096
// entries); a game is then one lookup. Nothing is ever evaluated as code.
//
//   auto c = CustomExpression::compile("(c1 OR c2) AND !c3 AND o1");
//   if (c.expression && c.expression->holds(bits)) ...

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelkor::advancedgoals {

// The bit of each token in a game's value word: c1..c6 bits 0-5, o1..o3
// bits 6-8, s1..s3 bits 9-11.
inline constexpr int kExpressionTokens = 12;
// The most characters the box `txtandor` takes and a text compiles from.
inline constexpr int kLongestExpression = 1000;
inline constexpr uint16_t tokenBit(int index) { return uint16_t(1u << index); }
inline constexpr int conditionToken(int n) { return n - 1; }  // c1..c6
inline constexpr int oddsToken(int k) { return 5 + k; }       // o1..o3
inline constexpr int statsToken(int k) { return 8 + k; }      // s1..s3
// "c1" ... "s3", by token index.
std::string_view tokenName(int index);

struct ExpressionFault {
  int position = 1;     // 1-based, in characters of the text as given
  std::string message;  // "Unknown word 'C1'"
  // "Unknown word 'C1' at position 1"
  std::string text() const;
};

class CustomExpression {
 public:
  struct Compiled;
  static Compiled compile(std::string_view text);

  // The value of the expression for the twelve values of `bits`.
  bool holds(uint16_t bits) const { return table_[bits & 0xFFF]; }

 private:
  std::bitset<4096> table_;
};

struct CustomExpression::Compiled {
  std::optional<CustomExpression> expression;  // set when the text is well formed
  ExpressionFault fault;                       // otherwise
  explicit operator bool() const { return expression.has_value(); }
};

// The fault of a text, nullopt when it is well formed: the box's check as
// the user types.
std::optional<ExpressionFault> checkCustomExpression(std::string_view text);

}  // namespace zelkor::advancedgoals

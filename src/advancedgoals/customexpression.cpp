/*
 * Compiles a logical expression into a table of its results for all 4096 combinations of the
 * twelve token values. The text is split into items, a recursive descent parser turns those into a
 * tree held in a flat vector, and the tree is evaluated once, a whole column of results per node.
 * Each stage starts only when the one before found no fault, and the first fault found is what the
 * caller gets, with its position in the text.
 */
#include "advancedgoals/customexpression.h"

#include <array>
#include <cctype>
#include <vector>

namespace zelkor::advancedgoals {

namespace {

// The index of a name here is also its bit in the value word, so the order must stay in step with
// `tokenBit` and the token helpers: "o1" is index 6, bit 6.
constexpr std::array<std::string_view, kExpressionTokens> kTokens = {"c1", "c2", "c3", "c4", "c5", "c6",
                                                                     "o1", "o2", "o3", "s1", "s2", "s3"};

// Only `a` is folded, so `upper` must already be in capitals. The cast is needed because `toupper`
// is undefined for negative `char` values.
bool sameWord(std::string_view a, std::string_view upper) {
  if (a.size() != upper.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != upper[i]) return false;
  return true;
}

struct Item {
  enum class Kind { Token, And, Or, Not, Open, Close, End } kind;
  int token = 0;
  int position = 1;
};

// The items of the text, or the fault of its first unknown word or sign.
struct Lexed {
  std::vector<Item> items;
  std::optional<ExpressionFault> fault;
};

// Positions are 1-based offsets into the text as given, blanks included: in "c1 OR x" the unknown
// word is reported at 6. A fault ends the scan at once and leaves the list without its End item,
// so the items may be parsed only when `fault` is empty.
Lexed lex(std::string_view text) {
  Lexed out;
  size_t i = 0;
  while (i < text.size()) {
    const char ch = text[i];
    const int at = int(i) + 1;
    if (ch == ' ' || ch == '\t') {
      ++i;
    } else if (ch == '(' || ch == ')' || ch == '!') {
      out.items.push_back({ch == '(' ? Item::Kind::Open : ch == ')' ? Item::Kind::Close : Item::Kind::Not, 0, at});
      ++i;
    } else {
      size_t end = i;
      while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '(' && text[end] != ')' &&
             text[end] != '!')
        ++end;
      const std::string_view word = text.substr(i, end - i);
      bool known = false;
      // Token names are compared exactly and only the operators go through `sameWord`, which is
      // why "and" is accepted but "C1" is not.
      for (int t = 0; t < kExpressionTokens; ++t)
        if (word == kTokens[size_t(t)]) {
          out.items.push_back({Item::Kind::Token, t, at});
          known = true;
        }
      if (!known) {
        if (sameWord(word, "AND")) out.items.push_back({Item::Kind::And, 0, at});
        else if (sameWord(word, "OR")) out.items.push_back({Item::Kind::Or, 0, at});
        else if (sameWord(word, "NOT")) out.items.push_back({Item::Kind::Not, 0, at});
        else {
          out.fault = ExpressionFault{at, "Unknown word '" + std::string(word) + "'"};
          return out;
        }
      }
      i = end;
    }
  }
  // The parser reads the current item without a bounds check and relies on this last one to stop.
  // Its position, one past the text, is where a missing last operand is reported.
  out.items.push_back({Item::Kind::End, 0, int(text.size()) + 1});
  return out;
}

// A tree of the expression: leaves are tokens.
struct Node {
  enum class Kind { Token, Not, And, Or } kind;
  int token = 0;
  // Indexes into the parser's node vector, -1 for none. A Not uses `a` alone, a Token neither.
  int a = -1, b = -1;
};

// Each grammar rule is one method that starts at `at_`, moves past what it used and returns the
// index of its node. Once `fault_` is set the loops stop and the indexes returned may be -1, so
// the nodes are usable only after `parse` reports no fault. The items are held by reference and
// must outlive the parser.
class Parser {
 public:
  explicit Parser(const std::vector<Item>& items) : items_(items) {}

  std::optional<ExpressionFault> parse(int& root) {
    if (items_.front().kind == Item::Kind::End) return ExpressionFault{1, "The expression is empty"};
    root = expression();
    if (fault_) return fault_;
    const Item& rest = items_[at_];
    // A bracket that closes nothing ends the top expression early and is found here: "c1)" gives
    // position 3.
    if (rest.kind == Item::Kind::Close) return ExpressionFault{rest.position, "A ')' without its '('"};
    if (rest.kind != Item::Kind::End)
      return ExpressionFault{rest.position, rest.kind == Item::Kind::Token || rest.kind == Item::Kind::Open ||
                                                    rest.kind == Item::Kind::Not
                                                ? "An operator (AND, OR) is missing"
                                                : "Unexpected operator"};
    return std::nullopt;
  }
  const std::vector<Node>& nodes() const { return nodes_; }

 private:
  int add(Node n) {
    nodes_.push_back(n);
    return int(nodes_.size()) - 1;
  }
  // Taking whole terms as operands makes AND bind tighter: "c1 OR c2 AND c3" becomes c1 OR (c2 AND
  // c3). Operators of the same kind group from the left.
  int expression() {
    int left = term();
    while (!fault_ && items_[at_].kind == Item::Kind::Or) {
      ++at_;
      const int right = term();
      left = add({Node::Kind::Or, 0, left, right});
    }
    return left;
  }
  int term() {
    int left = factor();
    while (!fault_ && items_[at_].kind == Item::Kind::And) {
      ++at_;
      const int right = factor();
      left = add({Node::Kind::And, 0, left, right});
    }
    return left;
  }
  int factor() {
    if (fault_) return -1;
    // Bounds the recursion, since each bracket or NOT adds a level. The count drops again on the
    // way out, so a long chain such as "c1 AND c2 AND c3" stays at depth 1, while 200 brackets
    // around a token are refused.
    if (++depth_ > 200) {
      fault_ = ExpressionFault{items_[at_].position, "The expression is nested too deeply"};
      return -1;
    }
    const Item& it = items_[at_];
    int out = -1;
    switch (it.kind) {
      case Item::Kind::Token:
        ++at_;
        out = add({Node::Kind::Token, it.token});
        break;
      case Item::Kind::Not: {
        ++at_;
        const int inner = factor();
        out = add({Node::Kind::Not, 0, inner});
        break;
      }
      case Item::Kind::Open: {
        ++at_;
        out = expression();
        if (!fault_) {
          if (items_[at_].kind == Item::Kind::Close) ++at_;
          else if (items_[at_].kind == Item::Kind::End) fault_ = ExpressionFault{it.position, "A '(' without its ')'"};
          else fault_ = ExpressionFault{items_[at_].position, "An operator (AND, OR) is missing"};
        }
        break;
      }
      case Item::Kind::End: fault_ = ExpressionFault{it.position, "An operand is missing at the end"}; break;
      default: fault_ = ExpressionFault{it.position, "An operand is missing"}; break;
    }
    --depth_;
    return out;
  }

  const std::vector<Item>& items_;
  size_t at_ = 0;
  int depth_ = 0;
  std::vector<Node> nodes_;
  std::optional<ExpressionFault> fault_;
};

// The value of every node for all 4096 inputs at once: a node's column is
// 4096 bits, built from its children's (children precede their parent).
std::bitset<4096> truthTable(const std::vector<Node>& nodes, int root) {
  std::vector<std::bitset<4096>> column(nodes.size());
  std::array<std::bitset<4096>, kExpressionTokens> tokens;
  // Column t holds bit t of every input v, so input 5 (binary 101) sets c1 and c3 and no other
  // token.
  for (unsigned v = 0; v < 4096; ++v)
    for (int t = 0; t < kExpressionTokens; ++t)
      if (v & (1u << t)) tokens[size_t(t)].set(v);
  // One forward pass is enough because the parser adds a node only after its operands. "c1 AND
  // !c3" gives c1, c3, Not, And as nodes 0 to 3; the And column is set at input 1 and clear at
  // input 5.
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node& n = nodes[i];
    switch (n.kind) {
      case Node::Kind::Token: column[i] = tokens[size_t(n.token)]; break;
      case Node::Kind::Not: column[i] = ~column[size_t(n.a)]; break;
      case Node::Kind::And: column[i] = column[size_t(n.a)] & column[size_t(n.b)]; break;
      case Node::Kind::Or: column[i] = column[size_t(n.a)] | column[size_t(n.b)]; break;
    }
  }
  return column[size_t(root)];
}

}  // namespace

// An index outside 0-11 throws `std::out_of_range`, negative ones included, as the cast makes them
// huge.
std::string_view tokenName(int index) { return kTokens.at(size_t(index)); }

std::string ExpressionFault::text() const { return message + " at position " + std::to_string(position); }

CustomExpression::Compiled CustomExpression::compile(std::string_view text) {
  Compiled out;
  // Checked before any item is made, so the work below is bounded. Exactly 1000 characters still
  // pass; a longer text is reported at 1001, the first character too many.
  if (text.size() > size_t(kLongestExpression)) {
    out.fault = ExpressionFault{kLongestExpression + 1,
                                "The expression is longer than " + std::to_string(kLongestExpression) + " characters"};
    return out;
  }
  const Lexed lexed = lex(text);
  if (lexed.fault) {
    out.fault = *lexed.fault;
    return out;
  }
  Parser parser(lexed.items);
  int root = -1;
  if (auto fault = parser.parse(root)) {
    out.fault = *fault;
    return out;
  }
  CustomExpression e;
  e.table_ = truthTable(parser.nodes(), root);
  out.expression = e;
  return out;
}

// Runs the full compile and drops the table, so a text accepted here is also accepted by
// `compile`.
std::optional<ExpressionFault> checkCustomExpression(std::string_view text) {
  CustomExpression::Compiled c = CustomExpression::compile(text);
  if (c) return std::nullopt;
  return c.fault;
}

}  // namespace zelkor::advancedgoals

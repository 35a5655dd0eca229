// Lexer and compiler of the expression language: one pass of recursive
// descent that checks types and writes the instructions as it goes.
//
// 1. Nothing of the text is executed: names resolve through `Names` to
//    field reads, function names through a fixed table.
// 2. A refusal carries the byte offset of its token; compile() turns it
//    into a character position once, at the end.
// 3. Recursion grows only with nesting (brackets, calls, unary operators),
//    which is bounded by kMaxDepth; chains of binary operators are loops.

#include <algorithm>
#include <charconv>
#include <memory>

#include "football/expression_code.h"
#include "platform/text.h"

namespace zelkor::expr {

using namespace detail;

namespace {

// Thrown by Lexer and Emitter and caught in compile(), so it does not leave this file; misuse by
// the caller is thrown as a Failure instead, which that catch lets through.
struct Refusal {
  size_t offset;
  std::string message;
};

enum class Tok : uint8_t {
  End, Number, Text, Date, True, False, Name,
  Open, Close, Comma, Plus, Minus, Star, Slash, Compare, Not, And, Or,
};

// Only the fields named for the token's kind carry a value; the rest keep their defaults. The
// source is not copied except into text, so pos and len mean something only together with the
// compiled string.
struct Token {
  Tok kind = Tok::End;
  size_t pos = 0, len = 0;  // bytes of the source
  Cmp cmp = Cmp::Equal;     // Compare
  double number = 0;        // Number
  std::string text;         // Text: its characters; Name: as typed
  int32_t day = 0;          // Date: Julian day, 0 empty
};

// ASCII only, so a name cannot hold an accented letter: outside quotes such a byte ends up in the
// refusal at the end of Lexer::next().
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A piece of the text for a message, cut at a character boundary.
std::string shown(std::string_view s) {
  if (s.size() <= 24) return std::string(s);
  // s[n] is the first byte left out. If it continues a character, the cut moves back to that
  // character's lead byte: with a two-byte letter at bytes 23 and 24, n goes from 24 to 23 and the
  // whole letter is dropped.
  size_t n = 24;
  while (n > 0 && continuation(s[n])) --n;
  return std::string(s.substr(0, n)) + "...";
}

class Lexer {
 public:
  explicit Lexer(std::string_view s) : s_(s) {}

  // Blanks are skipped before each token and next() moves i_ past what it read. The list closes
  // with one End token, so it is not empty even for blank text, and both compile() and
  // Emitter::peek() rely on that.
  std::vector<Token> run() {
    std::vector<Token> out;
    for (;;) {
      while (i_ < s_.size() && isBlank(s_[i_])) ++i_;
      if (i_ >= s_.size()) break;
      out.push_back(next());
    }
    Token end;
    // The end token sits just past the last byte with length 0, so a refusal there points behind
    // the text and spelled() gives an empty string.
    end.pos = s_.size();
    out.push_back(end);
    return out;
  }

 private:
  Token make(Tok kind, size_t pos, size_t len) {
    Token t;
    t.kind = kind;
    t.pos = pos;
    t.len = len;
    // This is what advances the lexer. After make() i_ is already behind the token, so later code
    // in number() and date() must report t.pos, not i_.
    i_ = pos + len;
    return t;
  }
  Token compare(Cmp cmp, size_t len) {
    Token t = make(Tok::Compare, i_, len);
    t.cmp = cmp;
    return t;
  }
  // Reading past the end gives NUL, which is no digit, letter or operator, so the lookaheads below
  // need no bounds check of their own.
  char at(size_t k) const { return k < s_.size() ? s_[k] : '\0'; }

  Token next() {
    const char c = s_[i_];
    // The point is ambiguous: .5 is a number while .T. and .AND. are words, so the character after
    // it decides, and this test has to come before dotWord().
    if (isDigit(c) || (c == '.' && isDigit(at(i_ + 1)))) return number();
    if (c == '.') return dotWord();
    if (isLetter(c)) return name();
    switch (c) {
      case '\'': case '"': return quoted(c);
      case '[': return quoted(']');
      case '{': return date();
      case '(': return make(Tok::Open, i_, 1);
      case ')': return make(Tok::Close, i_, 1);
      case ',': return make(Tok::Comma, i_, 1);
      case '+': return make(Tok::Plus, i_, 1);
      case '-': return make(Tok::Minus, i_, 1);
      case '*': return make(Tok::Star, i_, 1);
      case '/': return make(Tok::Slash, i_, 1);
      case '#': return compare(Cmp::NotEqual, 1);
      // The longer operator is tried first, here and for <, > and !, otherwise == would come out
      // as two = tokens.
      case '=': return at(i_ + 1) == '=' ? compare(Cmp::Exact, 2) : compare(Cmp::Equal, 1);
      case '<':
        if (at(i_ + 1) == '=') return compare(Cmp::LessEqual, 2);
        if (at(i_ + 1) == '>') return compare(Cmp::NotEqual, 2);
        return compare(Cmp::Less, 1);
      case '>': return at(i_ + 1) == '=' ? compare(Cmp::GreaterEqual, 2) : compare(Cmp::Greater, 1);
      case '!': return at(i_ + 1) == '=' ? compare(Cmp::NotEqual, 2) : make(Tok::Not, i_, 1);
      default: break;
    }
    // Only a printable ASCII character is quoted back. A control byte, or one byte out of a longer
    // character, would spoil the message, so it gets the plain wording.
    if (c > ' ' && c < 0x7F) throw Refusal{i_, std::string("Unexpected character '") + c + "'"};
    throw Refusal{i_, "Unexpected character"};
  }

  // 12, 12.5, .5 and 12. (a point followed by a letter starts .AND. etc.)
  Token number() {
    size_t k = i_;
    while (isDigit(at(k))) ++k;
    // There is no exponent form: 1e5 gives the number 1 and then the name e5, which the Emitter
    // refuses as unexpected.
    if (at(k) == '.' && !isLetter(at(k + 1))) {
      ++k;
      while (isDigit(at(k))) ++k;
    }
    Token t = make(Tok::Number, i_, k - i_);
    auto r = std::from_chars(s_.data() + t.pos, s_.data() + k, t.number);
    // Both tests are needed: ec reports a value no double can hold, such as 400 nines, and ptr
    // proves that the whole token was used.
    if (r.ec != std::errc() || r.ptr != s_.data() + k)
      throw Refusal{t.pos, "The number " + shown(s_.substr(t.pos, t.len)) + " is out of range"};
    return t;
  }

  // Words between points, in any case. The closing point is required, so .T alone is refused. For
  // .AND. at offset 0, k stops at 4 and the token is 5 bytes long.
  Token dotWord() {
    size_t k = i_ + 1;
    while (isLetter(at(k))) ++k;
    const std::string word = text::upper(s_.substr(i_ + 1, k - i_ - 1));
    if (at(k) == '.') {
      const size_t len = k + 1 - i_;
      if (word == "T") return make(Tok::True, i_, len);
      if (word == "F") return make(Tok::False, i_, len);
      if (word == "AND") return make(Tok::And, i_, len);
      if (word == "OR") return make(Tok::Or, i_, len);
      if (word == "NOT") return make(Tok::Not, i_, len);
    }
    // The comparison adds 1 when a closing point is there, so .XYZ. is shown with both points and
    // .XYZ with one.
    throw Refusal{i_, "Unknown word '" + shown(s_.substr(i_, k + (at(k) == '.') - i_)) + "'"};
  }

  // and, or and not are reserved in any case even without points, so a field of such a name cannot
  // be reached. T and F without points stay ordinary names.
  Token name() {
    size_t k = i_;
    while (isLetter(at(k)) || isDigit(at(k))) ++k;
    const std::string_view word = s_.substr(i_, k - i_);
    if (text::equalsIgnoreCase(word, "AND")) return make(Tok::And, i_, k - i_);
    if (text::equalsIgnoreCase(word, "OR")) return make(Tok::Or, i_, k - i_);
    if (text::equalsIgnoreCase(word, "NOT")) return make(Tok::Not, i_, k - i_);
    Token t = make(Tok::Name, i_, k - i_);
    t.text = std::string(word);
    return t;
  }

  // There is no escape: the first closing character ends the text, so a text holding one kind of
  // quote must be written with another, as in "it's" or [it's]. The search starts behind the
  // opener, which lets '' be the empty text.
  Token quoted(char close) {
    const size_t end = s_.find(close, i_ + 1);
    if (end == std::string_view::npos)
      throw Refusal{i_, std::string("The text that begins here has no closing ") + close};
    const std::string_view inner = s_.substr(i_ + 1, end - i_ - 1);
    // The refusal points at the NUL itself, not at the start of the text: i_ + 1 is the offset of
    // the first inner byte.
    if (size_t nul = inner.find('\0'); nul != std::string_view::npos)
      throw Refusal{i_ + 1 + nul, "A text may not hold a NUL character"};
    Token t = make(Tok::Text, i_, end + 1 - i_);
    t.text = std::string(inner);
    return t;
  }

  // {^YYYY-MM-DD}, or {} for the empty date.
  Token date() {
    const size_t end = s_.find('}', i_ + 1);
    if (end == std::string_view::npos) throw Refusal{i_, "The date that begins here has no closing }"};
    const std::string_view inner = text::trim(s_.substr(i_ + 1, end - i_ - 1));
    Token t = make(Tok::Date, i_, end + 1 - i_);
    // day stays 0, the empty date, which the evaluator tests for by that value.
    if (inner.empty()) return t;
    std::optional<zelkor::Date> d;
    // Without the ^ nothing is parsed and d stays empty, so {2024-01-31} gets the same refusal as
    // an impossible date.
    if (inner[0] == '^') d = zelkor::Date::parseIso(text::trim(inner.substr(1)));
    if (!d) throw Refusal{t.pos, "Write a date as {^YYYY-MM-DD}"};
    t.day = d->julian();
    return t;
  }

  // A view, not a copy: the source must outlive the Lexer.
  std::string_view s_;
  size_t i_ = 0;
};

// ---- the functions ----
enum class Fn : uint8_t { Val, Abs, Int, Round, Len, Upper, Lower, Trim, AllTrim, Substr, Empty, Between };

// call() finds the entry by name, ignoring case, and checks the argument count against minArgs and
// maxArgs; the argument types are checked in its switch. A new function needs an entry here, a
// value in Fn and a case there.
struct FunctionDef {
  std::string_view name;
  Fn fn;
  int minArgs, maxArgs;
};

constexpr FunctionDef kFunctions[] = {
    {"val", Fn::Val, 1, 1},         {"abs", Fn::Abs, 1, 1},       {"int", Fn::Int, 1, 1},
    {"round", Fn::Round, 2, 2},     {"len", Fn::Len, 1, 1},       {"upper", Fn::Upper, 1, 1},
    {"lower", Fn::Lower, 1, 1},     {"trim", Fn::Trim, 1, 1},     {"alltrim", Fn::AllTrim, 1, 1},
    {"substr", Fn::Substr, 2, 3},   {"empty", Fn::Empty, 1, 1},   {"between", Fn::Between, 3, 3},
};

// What the compiler knows of a value it has written code for. reg counts within the registers of
// its type, so number 0 and text 0 are different places; pos is where a refusal about this value
// points.
struct Operand {
  Type type = Type::Logical;
  uint16_t reg = 0;
  size_t pos = 0;
  bool constant = false;  // a number literal, used by nothing else yet
};

// The names from typeName() bring their own article, so the messages add none.
std::string an(Type t) { return typeName(t); }

// One method for each level of binding, from orExpr() down to primary(). Each takes its tokens,
// emits the code that computes the value and returns an Operand saying where it will be. Results
// get a fresh register each time, so no instruction overwrites a constant or an operand that is
// still needed.
class Emitter {
 public:
  Emitter(std::string_view src, const std::vector<Token>& tokens, const Names& names, Code& code)
      : src_(src), toks_(tokens), names_(names), code_(code) {}

  void run(Type result) {
    const Operand x = orExpr();
    // The parser stops at the first token that cannot continue the expression, so leftovers have
    // to be refused here: in 1 2 the value 1 is complete and the 2 is reported.
    if (peek().kind != Tok::End) unexpected(peek());
    if (x.type != result)
      throw Refusal{x.pos, "The expression gives " + an(x.type) + " where " + an(result) + " is needed"};
    code_.type = result;
    code_.result = x.reg;
  }

 private:
  // Counts one level for as long as it lives, so it must be a named local that spans the recursive
  // call. If the constructor throws, the destructor does not run and depth_ stays raised, which no
  // longer matters because the refusal ends the compilation.
  struct Nesting {
    Nesting(Emitter& e, size_t pos) : e_(e) {
      if (++e_.depth_ > kMaxDepth)
        throw Refusal{pos, "The expression nests deeper than " + std::to_string(kMaxDepth) + " levels"};
    }
    ~Nesting() { --e_.depth_; }
    Emitter& e_;
  };

  const Token& peek() const { return toks_[i_]; }
  // The end token is not stepped over, which keeps peek() in range however often this is called.
  // The reference stays valid because the token list does not change while the Emitter runs.
  const Token& take() {
    const Token& t = toks_[i_];
    if (t.kind != Tok::End) ++i_;
    return t;
  }
  std::string spelled(const Token& t) const { return shown(src_.substr(t.pos, t.len)); }

  [[noreturn]] void unexpected(const Token& t) const {
    if (t.kind == Tok::End) throw Refusal{t.pos, "The expression ends where a value is missing"};
    throw Refusal{t.pos, "Unexpected '" + spelled(t) + "'"};
  }
  void expectClose(const std::string& what) {
    if (peek().kind == Tok::Close) {
      take();
      return;
    }
    if (peek().kind == Tok::End) throw Refusal{peek().pos, "Missing ')' " + what};
    throw Refusal{peek().pos, "Expected ')' " + what + " before '" + spelled(peek()) + "'"};
  }

  // Hands out the next register of the type's own bank; registers are not reused, so the counters
  // also give the sizes that Registers allocates.
  uint16_t reg(Type t) {
    uint16_t* n = t == Type::Number ? &code_.numbers
                : t == Type::Text   ? &code_.texts
                : t == Type::Date   ? &code_.dates
                                    : &code_.logicals;
    // Stops short of kNone, which in an instruction marks an absent operand and so must not become
    // a register number.
    if (*n >= kNone - 1) throw Refusal{0, "The expression is too large"};
    return (*n)++;
  }
  // Returns the index of the instruction so that logicChain() can fill in its jump target later.
  size_t emit(Instr i) {
    code_.code.push_back(i);
    return code_.code.size() - 1;
  }
  // Takes a new register for the result and emits the instruction that fills it. An operation with
  // one operand passes 0 for b, and c stays kNone unless there is a third.
  Operand result(Type t, Op op, uint16_t a, uint16_t b, size_t pos, uint16_t c = kNone, Cmp cmp = Cmp::Equal) {
    const uint16_t dst = reg(t);
    emit({op, cmp, dst, a, b, c, 0});
    return {t, dst, pos};
  }
  void needLogical(const Operand& x, const Token& op) const {
    if (x.type != Type::Logical)
      throw Refusal{op.pos, text::upper(spelled(op)) + " needs logical values, not " + an(x.type)};
  }

  // ---- levels, loosest first ----
  Operand orExpr() { return logicChain(Tok::Or, Op::JumpIfTrue, &Emitter::andExpr); }
  Operand andExpr() { return logicChain(Tok::And, Op::JumpIfFalse, &Emitter::notExpr); }

  // a OP b OP c: each step copies its operand to the result and jumps
  // past the rest as soon as the result is known.
  Operand logicChain(Tok kind, Op jump, Operand (Emitter::*next)()) {
    // A single operand passes straight through with no extra code, so this level costs nothing
    // where its operator is not used.
    const Operand l = (this->*next)();
    if (peek().kind != kind) return l;
    needLogical(l, peek());
    // For fields a AND b AND c the code is: 0 read a, 1 jump, 2 read b, 3 jump, 4 read c, 5 move.
    // Both jumps go to 6. Each jump first copies its operand to dst, so dst holds the answer
    // whichever way the end is reached.
    const uint16_t dst = reg(Type::Logical);
    std::vector<size_t> jumps;
    uint16_t last = l.reg;
    while (peek().kind == kind) {
      const Token& op = take();
      jumps.push_back(emit({jump, Cmp::Equal, dst, last, 0, kNone, 0}));
      const Operand r = (this->*next)();
      needLogical(r, op);
      last = r.reg;
    }
    emit({Op::Move, Cmp::Equal, dst, last, 0, kNone, 0});
    // The target is known only now. It lies behind the Move, and may equal the size of the code,
    // in which case the evaluator's loop simply ends.
    for (size_t j : jumps) code_.code[j].imm = int32_t(code_.code.size());
    return {Type::Logical, dst, l.pos};
  }

  // NOT binds looser than a comparison, so NOT a = b negates the whole of a = b. For the same
  // reason it cannot stand right of an operator: a = NOT b is refused, a = (NOT b) is accepted.
  Operand notExpr() {
    if (peek().kind != Tok::Not) return comparison();
    const Token& op = take();
    Nesting n(*this, op.pos);
    const Operand x = notExpr();
    needLogical(x, op);
    return result(Type::Logical, Op::Not, x.reg, 0, op.pos);
  }

  Operand comparison() {
    Operand l = additive();
    // Chains group from the left: 1 < 2 < 3 compares the logical result of 1 < 2 with 3 and is
    // refused for mixing types.
    while (peek().kind == Tok::Compare) {
      const Token& op = take();
      const Operand r = additive();
      if (l.type != r.type) throw Refusal{op.pos, "Cannot compare " + an(l.type) + " with " + an(r.type)};
      Op code = Op::CompareNumber;
      switch (l.type) {
        case Type::Number: code = Op::CompareNumber; break;
        case Type::Text: code = Op::CompareText; break;
        case Type::Date: code = Op::CompareDate; break;
        case Type::Logical:
          // .T. and .F. have no order in the language, so only equality and inequality pass. The
          // comparison itself travels in the instruction's cmp field, not in the opcode.
          if (op.cmp != Cmp::Equal && op.cmp != Cmp::Exact && op.cmp != Cmp::NotEqual)
            throw Refusal{op.pos, "Logical values compare only with =, ==, <>, # or !="};
          code = Op::CompareLogical;
          break;
      }
      l = result(Type::Logical, code, l.reg, r.reg, l.pos, kNone, op.cmp);
    }
    return l;
  }

  Operand additive() {
    Operand l = multiplicative();
    while (peek().kind == Tok::Plus || peek().kind == Tok::Minus) {
      const Token& op = take();
      const Operand r = multiplicative();
      const Type a = l.type, b = r.type;
      // A number plus a date swaps the registers, so AddDays finds the date in a and the days in b
      // in either order of writing. Subtraction has no such swap: a number minus a date is
      // refused, and two dates give a number of days.
      if (op.kind == Tok::Plus) {
        if (a == Type::Number && b == Type::Number) l = result(a, Op::Add, l.reg, r.reg, l.pos);
        else if (a == Type::Text && b == Type::Text) l = result(a, Op::Concat, l.reg, r.reg, l.pos);
        else if (a == Type::Date && b == Type::Number) l = result(a, Op::AddDays, l.reg, r.reg, l.pos);
        else if (a == Type::Number && b == Type::Date) l = result(b, Op::AddDays, r.reg, l.reg, l.pos);
        else throw Refusal{op.pos, "Cannot add " + an(b) + " to " + an(a)};
      } else {
        if (a == Type::Number && b == Type::Number) l = result(a, Op::Subtract, l.reg, r.reg, l.pos);
        else if (a == Type::Date && b == Type::Number) l = result(a, Op::SubtractDays, l.reg, r.reg, l.pos);
        else if (a == Type::Date && b == Type::Date) l = result(Type::Number, Op::DaysBetween, l.reg, r.reg, l.pos);
        else throw Refusal{op.pos, "Cannot subtract " + an(b) + " from " + an(a)};
      }
    }
    return l;
  }

  Operand multiplicative() {
    Operand l = unary();
    while (peek().kind == Tok::Star || peek().kind == Tok::Slash) {
      const Token& op = take();
      const Operand r = unary();
      const bool times = op.kind == Tok::Star;
      if (l.type != Type::Number || r.type != Type::Number)
        throw Refusal{op.pos, std::string(times ? "Cannot multiply " : "Cannot divide ") + an(l.type) +
                                  " by " + an(r.type)};
      l = result(Type::Number, times ? Op::Multiply : Op::Divide, l.reg, r.reg, l.pos);
    }
    return l;
  }

  // A sign binds tighter than * and /, and signs may be stacked. A plus emits nothing but still
  // insists on a number.
  Operand unary() {
    if (peek().kind != Tok::Plus && peek().kind != Tok::Minus) return primary();
    const Token& op = take();
    Nesting n(*this, op.pos);
    Operand x = unary();
    if (x.type != Type::Number)
      throw Refusal{op.pos, "'" + spelled(op) + "' needs a number, not " + an(x.type)};
    x.pos = op.pos;
    if (op.kind == Tok::Plus) return x;
    // Folds the sign into the constant: -5 stores -5 and emits no Negate, and --5 flips it twice
    // back to 5. Changing the table is allowed only while nothing reads the register; results of
    // operations come back with constant unset and take the Negate below.
    if (x.constant && code_.numberConstants.back().first == x.reg) {  // a literal read by nothing else
      code_.numberConstants.back().second = -code_.numberConstants.back().second;
      return x;
    }
    return result(Type::Number, Op::Negate, x.reg, 0, op.pos);
  }

  Operand primary() {
    const Token& t = peek();
    switch (t.kind) {
      case Tok::Number: {
        take();
        // Literals cost no instruction: the register and its value go to a table that Registers
        // loads once, before the first row.
        const uint16_t r = reg(Type::Number);
        code_.numberConstants.emplace_back(r, t.number);
        return {Type::Number, r, t.pos, true};
      }
      case Tok::Text: {
        take();
        const uint16_t r = reg(Type::Text);
        code_.textConstants.emplace_back(r, t.text);
        return {Type::Text, r, t.pos};
      }
      case Tok::True:
      case Tok::False: {
        take();
        const uint16_t r = reg(Type::Logical);
        code_.logicalConstants.emplace_back(r, t.kind == Tok::True);
        return {Type::Logical, r, t.pos};
      }
      case Tok::Date: {
        take();
        const uint16_t r = reg(Type::Date);
        code_.dateConstants.emplace_back(r, t.day);
        return {Type::Date, r, t.pos};
      }
      case Tok::Open: {
        take();
        // Lives to the end of this case, so the level is held during the inner orExpr() and given
        // back afterwards.
        Nesting n(*this, t.pos);
        Operand x = orExpr();
        expectClose("after '('");
        // A later type refusal then points at the bracket instead of at the first value inside it.
        x.pos = t.pos;
        return x;
      }
      case Tok::Name:
        take();
        // The bracket alone decides, so a field may share its name with a function: len reads a
        // field, len(x) calls the function.
        if (peek().kind == Tok::Open) return call(t);
        return field(t);
      default: unexpected(t);
    }
  }

  Operand field(const Token& t) {
    const std::optional<Variable> v = names_.find(t.text);
    // A negative index is treated like a name not found, since the index goes into the instruction
    // and is used to address the row.
    if (!v || v->index < 0) throw Refusal{t.pos, "Unknown field '" + shown(t.text) + "'"};
    Op op = Op::ReadNumber;
    switch (v->type) {
      case Type::Number: op = Op::ReadNumber; break;
      // Memos get their own opcode because a table row fetches them in another way than texts of
      // fixed width; from here on both are plain text.
      case Type::Text: op = v->memo ? Op::ReadMemo : Op::ReadText; break;
      case Type::Logical: op = Op::ReadLogical; break;
      case Type::Date: op = Op::ReadDate; break;
    }
    // The highest index read plus one: an expression that reads only field 4 sets 5. checkRow()
    // compares this with the row's size before the loop runs.
    code_.fieldsRead = std::max(code_.fieldsRead, v->index + 1);
    const uint16_t dst = reg(v->type);
    // Each mention of a field emits its own read into its own register, so a + a reads a twice.
    emit({op, Cmp::Equal, dst, 0, 0, kNone, v->index});
    return {v->type, dst, t.pos};
  }

  Operand call(const Token& name) {
    const auto* def = std::find_if(std::begin(kFunctions), std::end(kFunctions),
                                   [&](const FunctionDef& f) { return text::equalsIgnoreCase(f.name, name.text); });
    // Refused before the arguments are parsed, so an unknown name is reported ahead of any mistake
    // inside its brackets.
    if (def == std::end(kFunctions)) throw Refusal{name.pos, "Unknown function '" + shown(name.text) + "'"};
    const std::string fname = std::string(def->name) + "()";
    Nesting n(*this, name.pos);
    take();  // (
    std::vector<Operand> args;
    if (peek().kind != Tok::Close) {
      args.push_back(orExpr());
      while (peek().kind == Tok::Comma) {
        take();
        args.push_back(orExpr());
      }
    }
    expectClose("of " + fname);
    const int count = int(args.size());
    // The count is checked before any type. The code below needs this: each entry of kFunctions
    // asks for at least one argument, so args[0] exists once this has passed.
    if (count < def->minArgs || count > def->maxArgs) {
      std::string takes = std::to_string(def->minArgs);
      if (def->maxArgs != def->minArgs) takes += " or " + std::to_string(def->maxArgs);
      throw Refusal{name.pos, fname + " takes " + takes + (def->maxArgs == 1 ? " argument" : " arguments") +
                                  ", not " + std::to_string(count)};
    }
    // k counts from 0 and the message from 1. The refusal points at the argument, not at the
    // function name.
    auto need = [&](int k, Type t) {
      if (args[size_t(k)].type != t)
        throw Refusal{args[size_t(k)].pos, "Argument " + std::to_string(k + 1) + " of " + fname + " must be " +
                                               an(t) + ", not " + an(args[size_t(k)].type)};
    };
    const Operand& x = args[0];
    const size_t pos = name.pos;
    switch (def->fn) {
      case Fn::Val: need(0, Type::Text); return result(Type::Number, Op::Val, x.reg, 0, pos);
      case Fn::Abs: need(0, Type::Number); return result(Type::Number, Op::Abs, x.reg, 0, pos);
      case Fn::Int: need(0, Type::Number); return result(Type::Number, Op::Int, x.reg, 0, pos);
      case Fn::Round:
        need(0, Type::Number);
        need(1, Type::Number);
        return result(Type::Number, Op::Round, x.reg, args[1].reg, pos);
      case Fn::Len: need(0, Type::Text); return result(Type::Number, Op::Len, x.reg, 0, pos);
      case Fn::Upper: need(0, Type::Text); return result(Type::Text, Op::Upper, x.reg, 0, pos);
      case Fn::Lower: need(0, Type::Text); return result(Type::Text, Op::Lower, x.reg, 0, pos);
      case Fn::Trim: need(0, Type::Text); return result(Type::Text, Op::Trim, x.reg, 0, pos);
      case Fn::AllTrim: need(0, Type::Text); return result(Type::Text, Op::AllTrim, x.reg, 0, pos);
      case Fn::Substr:
        need(0, Type::Text);
        need(1, Type::Number);
        if (count == 3) need(2, Type::Number);
        // With two arguments c stays kNone, and the evaluator then takes the rest of the text.
        return result(Type::Text, Op::Substr, x.reg, args[1].reg, pos, count == 3 ? args[2].reg : kNone);
      case Fn::Empty:
        // The type is known now, so the choice of test is made here once and not for each row. A
        // logical value is empty when false, which is exactly Not.
        switch (x.type) {
          case Type::Number: return result(Type::Logical, Op::EmptyNumber, x.reg, 0, pos);
          case Type::Text: return result(Type::Logical, Op::EmptyText, x.reg, 0, pos);
          case Type::Date: return result(Type::Logical, Op::EmptyDate, x.reg, 0, pos);
          case Type::Logical: return result(Type::Logical, Op::Not, x.reg, 0, pos);
        }
        break;
      case Fn::Between: {
        // Logical values have no order. The type of the first argument then sets the type both
        // bounds must have.
        if (x.type == Type::Logical)
          throw Refusal{x.pos, "Argument 1 of between() must be a number, a text or a date, not " + an(x.type)};
        need(1, x.type);
        need(2, x.type);
        const Op op = x.type == Type::Number ? Op::BetweenNumber
                    : x.type == Type::Text   ? Op::BetweenText
                                             : Op::BetweenDate;
        // The lower bound goes in b and the upper one in c.
        return result(Type::Logical, op, x.reg, args[1].reg, pos, args[2].reg);
      }
    }
    throw Refusal{name.pos, "Unknown function '" + shown(name.text) + "'"};
  }

  std::string_view src_;
  // References to objects that compile() holds; the Emitter must not outlive them.
  const std::vector<Token>& toks_;
  const Names& names_;
  Code& code_;
  size_t i_ = 0;
  int depth_ = 0;
};

// 1-based character position of a byte offset.
int characterPosition(std::string_view s, size_t offset) {
  // Counts the characters before the offset: in 'é' $ the $ is at byte 5 because é takes two
  // bytes, but four characters precede it, so the position is 5 and not 6. An offset past the end
  // counts the whole text.
  return 1 + int(characters(s.substr(0, std::min(offset, s.size()))));
}

Compiled refused(int position, std::string message) { return {std::nullopt, {position, std::move(message)}}; }

}  // namespace

std::string CompileError::text() const { return message + " at position " + std::to_string(position); }

Compiled compile(std::string_view text, const Names& names, Type result, const Options& options) {
  // Program can be evaluated only as a condition or as a number, so any other wanted type is a
  // mistake of the caller and not of the text.
  if (result != Type::Logical && result != Type::Number)
    throw Failure(err::InvalidArgument, "An expression gives a logical value or a number");
  // Checked before the lexer does any work. The position given is that of the first character too
  // many.
  if (characters(text) > size_t(kMaxLength))
    return refused(kMaxLength + 1, "The expression is longer than " + std::to_string(kMaxLength) + " characters");
  try {
    const std::vector<Token> tokens = Lexer(text).run();
    auto code = std::make_shared<Code>();
    code->ignoreCase = options.ignoreCase;
    if (tokens.front().kind == Tok::End) {
      // Blank text has a meaning only as a condition, and only if the options give it one; for a
      // number it is refused whatever the options say.
      if (result != Type::Logical || options.blank == Options::Blank::Error)
        return refused(1, "The expression is empty");
      code->type = Type::Logical;
      // A program with no instructions: its only register is a constant holding the chosen answer,
      // and no field is read.
      code->logicals = 1;
      code->logicalConstants.emplace_back(0, options.blank == Options::Blank::True);
    } else {
      Emitter(text, tokens, names, *code).run(result);
    }
    return {detail::makeProgram(std::move(code)), {}};
  } catch (const Refusal& r) {
    return refused(characterPosition(text, r.offset), r.message);
  }
}

// Does a full compilation and throws the program away, so its verdict cannot differ from that of
// compile().
std::optional<CompileError> check(std::string_view text, const Names& names, Type result,
                                  const Options& options) {
  Compiled c = compile(text, names, result, options);
  if (c) return std::nullopt;
  return std::move(c.error);
}

}  // namespace zelkor::expr

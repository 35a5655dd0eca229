// Schemas, programs and the evaluator of the expression language.
//
// 1. One loop over the instructions, instantiated for each kind of row
//    (a table record, a list of values): field reads are direct calls.
// 2. A row error returns false from the loop at once; nothing is thrown
//    for a row's values. A Failure means a program used on the wrong kind
//    of row (a bug of the caller).
// 3. Every arithmetic result is finite, or the row fails: no infinity or
//    NaN reaches a comparison.

#include <charconv>
#include <cmath>

#include "data/numfmt.h"
#include "football/expression_code.h"
#include "platform/text.h"

namespace zelkor::expr {

using namespace detail;

// Returns the name with its article because the messages here and in the compiler place it in
// mid-sentence.
const char* typeName(Type t) {
  switch (t) {
    case Type::Number: return "a number";
    case Type::Text: return "a text";
    case Type::Logical: return "a logical value";
    case Type::Date: return "a date";
  }
  return "a value";
}

// ---- names ----
std::optional<Variable> TableNames::find(std::string_view name) const {
  // The first match wins, and its place in the layout becomes the index that TableRow later turns
  // into a Field. The program must therefore be run on tables with the same field order.
  for (size_t i = 0; i < layout_.size(); ++i) {
    if (!sameName(layout_[i].name, name)) continue;
    Variable v;
    v.index = int(i);
    switch (layout_[i].type) {
      case FieldType::Character: v.type = Type::Text; break;
      // To the language a memo is a text; the flag only makes the compiler choose ReadMemo.
      case FieldType::Memo: v.type = Type::Text; v.memo = true; break;
      case FieldType::Date:
      case FieldType::DateTime: v.type = Type::Date; break;
      case FieldType::Logical: v.type = Type::Logical; break;
      // The remaining field types are read as numbers.
      default: v.type = Type::Number; break;
    }
    return v;
  }
  return std::nullopt;
}

Variables::Variables(std::initializer_list<std::pair<std::string, Type>> names) : names_(names) {}

std::optional<Variable> Variables::find(std::string_view name) const {
  // The index is the place in the list, so the values given for evaluation must follow the same
  // order.
  for (size_t i = 0; i < names_.size(); ++i)
    if (sameName(names_[i].first, name)) return Variable{names_[i].second, int(i), false};
  return std::nullopt;
}

namespace detail {

// ---- text rules ----
namespace {
// Covers the accented Latin letters up to U+017E; other letters, Greek or Cyrillic for instance,
// come back unchanged. 0xF7 is the division sign, which sits among the small letters without being
// one.
char32_t upperOf(char32_t c) {
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Here capitals are even and small letters odd, so clearing the last bit of 0x101 gives 0x100.
  // The dotted and dotless i (0x130, 0x131) are left out: their partners are the one-byte i and I,
  // which would change the byte length foldCase() relies on.
  if ((c >= 0x100 && c <= 0x137 && c != 0x130 && c != 0x131) || (c >= 0x14A && c <= 0x177)) return c & ~char32_t(1);
  // In these two ranges the pairs are the other way round, capitals odd: 0x13A becomes 0x139.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
  return c;
}

// The inverse of upperOf() over the same ranges, with 0xD7, the multiplication sign, as the gap.
char32_t lowerOf(char32_t c) {
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if ((c >= 0x100 && c <= 0x137 && c != 0x130 && c != 0x131) || (c >= 0x14A && c <= 0x177)) return c | 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  return c;
}
}  // namespace

void foldCase(std::string_view in, std::string& out, bool upper) {
  out.resize(in.size());  // every letter keeps its byte length
  for (size_t i = 0; i < in.size(); ++i) {
    const auto b = static_cast<unsigned char>(in[i]);
    if (b < 0x80) {
      out[i] = upper ? text::upperAscii(char(b)) : text::lowerAscii(char(b));
      continue;
    }
    // Past the end b2 is 0, which is no continuation byte, so a lead byte cut off at the end is
    // copied as it stands.
    const auto b2 = i + 1 < in.size() ? static_cast<unsigned char>(in[i + 1]) : 0;
    if ((b & 0xE0) != 0xC0 || (b2 & 0xC0) != 0x80) {  // not a two-byte letter: kept as it is
      out[i] = char(b);
      continue;
    }
    // é is C3 A9: 3 << 6 with 0x29 gives 0xE9. Its capital is 0xC9, written back as C3 89.
    const char32_t c = (char32_t(b & 0x1F) << 6) | char32_t(b2 & 0x3F);
    const char32_t f = upper ? upperOf(c) : lowerOf(c);  // stays below 0x800: two bytes
    out[i] = char(0xC0 | (f >> 6));
    // The extra step of i skips the second byte, which has been dealt with.
    out[++i] = char(0x80 | (f & 0x3F));
  }
}

// Reads the number a text begins with and ignores what follows: "  -12.5kg" gives mantissa 125 and
// one decimal, so -12.5. Text without digits gives 0 and still succeeds; false means only that the
// number is too large for a double.
bool leadingNumber(std::string_view s, double& out) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\0')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  const size_t begin = i;
  auto digit = [&](size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  // Up to 15 digits the integer of all digits is exact, and one division
  // by an exact power of ten rounds as a full conversion would.
  int64_t mantissa = 0;
  int digits = 0, decimals = 0;
  auto take = [&] {
    // digits goes on counting past 15 while mantissa stops growing. The count then sends the value
    // to from_chars below, and the unfinished mantissa is not used.
    if (++digits <= 15) mantissa = mantissa * 10 + (s[i] - '0');
    ++i;
  };
  while (digit(i)) take();
  // Remembers whether the part before the point is empty or all zeros. from_chars reports too
  // large and too small with the same error, and this tells them apart.
  const bool wholeZero = s.substr(begin, i - begin).find_first_not_of('0') == std::string_view::npos;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (digit(i)) take(), ++decimals;
  }
  out = 0;
  if (digits == 0) return true;
  double v = 0;
  if (digits <= 15) {
    // decimals is at most digits, so at most 15, the last index of kPow10.
    v = double(mantissa) / kPow10[decimals];
  } else {
    // The range starts behind the sign and ends with the digits, so an exponent is not read: 1e5
    // gives 1.
    const auto r = std::from_chars(s.data() + begin, s.data() + i, v);
    if (r.ec == std::errc::result_out_of_range) return wholeZero;  // far below 1 reads 0; too large fails
  }
  out = negative ? -v : v;
  return true;
}

Registers::Registers(const Code& code)
    : number(code.numbers, 0.0),
      logical(code.logicals, 0),
      date(code.dates, 0),
      text(code.texts),
      buffer(code.texts) {
  // Constants are loaded once and not again for each row. That holds because the compiler gives
  // each result a register of its own, so run() does not write over them.
  for (const auto& [r, v] : code.numberConstants) number[r] = v;
  for (const auto& [r, v] : code.logicalConstants) logical[r] = v;
  for (const auto& [r, v] : code.dateConstants) date[r] = v;
  for (const auto& [r, v] : code.textConstants) text[r] = v;  // the code outlives these views
}

Program makeProgram(std::shared_ptr<const Code> code) { return Program(std::move(code)); }

}  // namespace detail

namespace {

constexpr size_t kMaxTextValue = 64 * 1024;  // a joined text longer than this fails the row

// Equal and Exact are the same here; they differ only for texts, where compareTexts() has already
// applied the difference.
bool holds(Cmp c, int order) {
  switch (c) {
    case Cmp::Equal:
    case Cmp::Exact: return order == 0;
    case Cmp::NotEqual: return order != 0;
    case Cmp::Less: return order < 0;
    case Cmp::LessEqual: return order <= 0;
    case Cmp::Greater: return order > 0;
    case Cmp::GreaterEqual: return order >= 0;
  }
  return false;
}

template <class T>
int order(T a, T b) {
  return a < b ? -1 : b < a ? 1 : 0;
}

// xBase order of texts: trailing blanks never count, and but for an exact
// comparison the left text is cut to the right one's length.
int compareTexts(std::string_view l, std::string_view r, bool exact, bool ignoreCase, Registers& R) {
  l = text::trimRight(l);
  r = text::trimRight(r);
  // 'Smith' = 'Sm' is true because the left side is cut to 'Sm', while 'Sm' = 'Smith' is false.
  // With an empty right side = holds for any left text, and == does not. The cut may come before
  // the folding because foldCase() keeps byte lengths.
  if (!exact && l.size() > r.size()) l = l.substr(0, r.size());
  if (ignoreCase) {
    // left and right are scratch strings shared by all comparisons of these registers; l and r
    // view them only until the next call.
    detail::foldCase(l, R.left, true);
    detail::foldCase(r, R.right, true);
    l = R.left;
    r = R.right;
  }
  const int c = l.compare(r);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Byte offset of character k (0-based) of s, or s.size().
size_t characterOffset(std::string_view s, double k) {
  size_t i = 0;
  // k stays a double, so a huge start or length just runs to the end of the text and needs no
  // conversion to an integer type that could not hold it.
  for (double n = 0; i < s.size() && n < k; ++n) {
    ++i;
    while (i < s.size() && continuation(s[i])) ++i;
  }
  return i;
}

// substr(s, start, length) in characters, start from 1; a start below 1
// reads as 1, a missing length as the rest.
std::string_view substring(std::string_view s, double start, std::optional<double> length) {
  start = std::trunc(start);
  if (!(start >= 1)) start = 1;
  // substr('abcdef', 2, 3): one character is skipped, rest is 'bcdef' and the result 'bcd'. A
  // start past the end gives from = s.size(), which substr accepts and answers with an empty text.
  const size_t from = characterOffset(s, start - 1);
  std::string_view rest = s.substr(from);
  if (!length) return rest;
  const double n = std::trunc(*length);
  if (!(n > 0)) return {};
  return rest.substr(0, characterOffset(rest, n));
}

// Stores the value even when it reports failure; the caller gives up the row, so the stored value
// is not used.
bool finite(double& dst, double v) {
  dst = v;
  return std::isfinite(v);
}

// Days added to a date: an empty date stays empty; a date before the
// calendar's start fails.
bool shifted(int32_t& dst, int32_t day, double days) {
  if (day == 0) {
    dst = 0;
    return true;
  }
  days = std::trunc(days);
  // Tested before the cast, because converting a double outside the range of int64_t is undefined.
  // Fractions were dropped toward zero above, so 1.9 days count as 1.
  if (!(std::fabs(days) < 1e7)) return false;
  const int64_t r = int64_t(day) + int64_t(days);
  // 0 is refused as well as negative days, since it would read as the empty date.
  if (r <= 0) return false;
  dst = int32_t(r);
  return true;
}

// ---- rows ----
struct TableRow {
  const Table& table;
  int rec;

  bool number(int f, double& out) const {
    out = table.num(Field{f}, rec);
    return true;
  }
  bool logical(int f, uint8_t& out) const {
    out = table.flag(Field{f}, rec);
    return true;
  }
  bool date(int f, int32_t& out) const {
    out = table.date(Field{f}, rec).julian();
    return true;
  }
  bool text(int f, Registers& R, uint16_t dst) const {
    // Trailing blanks go first, so the padding of a fixed-width field does not count in len() or
    // take part in a join.
    const std::string_view bytes = text::trimRight(table.raw(Field{f}, rec));
    if (text::isAscii(bytes) || table.def(Field{f}).binary) {
      // No copy is made: the register views the table's own bytes, which must stay in place until
      // the evaluation is over.
      R.text[dst] = bytes;
      return true;
    }
    // Building a CodePage is done only when the table's code page differs from the last one used
    // with these registers, not for each field.
    if (R.driver != table.format().codePage) {
      R.driver = table.format().codePage;
      R.codePage = CodePage(codePageOfDriver(table.format().codePage));
    }
    // Each register has its own buffer because several decoded texts can be in use at once, as in
    // a join of two fields.
    std::string& buf = R.buffer[dst];
    buf.clear();
    R.codePage.decodeAppend(bytes, buf);
    R.text[dst] = buf;
    return true;
  }
  bool memo(int f, Registers& R, uint16_t dst) const {
    // The text is stored in the buffer first, so that the view in R.text has something lasting to
    // point to.
    R.buffer[dst] = table.str(Field{f}, rec);
    R.text[dst] = R.buffer[dst];
    return true;
  }
};

// Values in the order of a Variables; an unset value reads blank.
struct ValueRow {
  std::span<const Value> values;

  template <class T>
  const T* get(int f, bool& blank) const {
    // Not checked here: checkRow() has made sure that the values reach as far as the highest index
    // the program reads.
    const Value& v = values[size_t(f)];
    // A null pointer from get() can mean an unset value or one of another type. blank separates
    // them: the first reads as 0, false, empty date or empty text, the second fails the row.
    blank = std::holds_alternative<std::monostate>(v);
    return std::get_if<T>(&v);
  }
  bool number(int f, double& out) const {
    bool blank;
    const double* d = get<double>(f, blank);
    out = d ? *d : 0;
    // An infinity or NaN handed in from outside is stopped here, before any comparison can see it.
    return (d && std::isfinite(*d)) || blank;
  }
  bool logical(int f, uint8_t& out) const {
    bool blank;
    const bool* b = get<bool>(f, blank);
    out = b && *b;
    return b || blank;
  }
  bool date(int f, int32_t& out) const {
    bool blank;
    out = 0;
    if (const auto* d = get<zelkor::Date>(f, blank)) out = d->julian();
    else if (const auto* t = get<DateTime>(f, blank)) out = t->date.julian();
    else return blank;
    return true;
  }
  bool text(int f, Registers& R, uint16_t dst) const {
    bool blank;
    const std::string* s = get<std::string>(f, blank);
    // Views the caller's string, so the values must stay unchanged while the program runs.
    R.text[dst] = s ? std::string_view(*s) : std::string_view();
    return s || blank;
  }
  bool memo(int f, Registers& R, uint16_t dst) const { return text(f, R, dst); }
};

// Runs the instructions in order; registers skipped by a jump keep values of an earlier row, but
// only the chain's own result register is read after it, and the jump has set that. On false the
// registers are half done and the result must not be read.
template <class Row>
bool run(const Code& code, Registers& R, const Row& row) {
  auto& num = R.number;
  auto& log = R.logical;
  auto& day = R.date;
  auto& txt = R.text;
  const Instr* ins = code.code.data();
  const size_t n = code.code.size();
  for (size_t pc = 0; pc < n; ++pc) {
    const Instr& i = ins[pc];
    switch (i.op) {
      case Op::ReadNumber: if (!row.number(i.imm, num[i.dst])) return false; break;
      case Op::ReadText: if (!row.text(i.imm, R, i.dst)) return false; break;
      case Op::ReadMemo: if (!row.memo(i.imm, R, i.dst)) return false; break;
      case Op::ReadDate: if (!row.date(i.imm, day[i.dst])) return false; break;
      case Op::ReadLogical: if (!row.logical(i.imm, log[i.dst])) return false; break;

      case Op::Negate: num[i.dst] = -num[i.a]; break;
      case Op::Add: if (!finite(num[i.dst], num[i.a] + num[i.b])) return false; break;
      case Op::Subtract: if (!finite(num[i.dst], num[i.a] - num[i.b])) return false; break;
      case Op::Multiply: if (!finite(num[i.dst], num[i.a] * num[i.b])) return false; break;
      case Op::Divide:
        // Zero is tested first, so the division is not even tried; 0 / 0 fails the row just like 1
        // / 0.
        if (num[i.b] == 0 || !finite(num[i.dst], num[i.a] / num[i.b])) return false;
        break;

      case Op::AddDays: if (!shifted(day[i.dst], day[i.a], num[i.b])) return false; break;
      case Op::SubtractDays: if (!shifted(day[i.dst], day[i.a], -num[i.b])) return false; break;
      case Op::DaysBetween:
        // Unlike adding days, where an empty date stays empty, a distance from an empty date has
        // no meaningful value, so the row fails.
        if (day[i.a] == 0 || day[i.b] == 0) return false;
        num[i.dst] = double(day[i.a] - day[i.b]);
        break;

      case Op::Concat: {
        if (txt[i.a].size() + txt[i.b].size() > kMaxTextValue) return false;
        std::string& buf = R.buffer[i.dst];
        // Overwriting the buffer is possible because dst is a fresh register, so neither operand
        // can be a view into it. The view is taken only after the append, which may move the
        // bytes.
        buf.assign(txt[i.a]);
        buf.append(txt[i.b]);
        txt[i.dst] = buf;
        break;
      }

      case Op::CompareNumber: log[i.dst] = holds(i.cmp, order(num[i.a], num[i.b])); break;
      case Op::CompareDate: log[i.dst] = holds(i.cmp, order(day[i.a], day[i.b])); break;
      case Op::CompareLogical: log[i.dst] = holds(i.cmp, order(log[i.a], log[i.b])); break;
      case Op::CompareText:
        log[i.dst] = holds(i.cmp, compareTexts(txt[i.a], txt[i.b], i.cmp == Cmp::Exact, code.ignoreCase, R));
        break;

      case Op::Not: log[i.dst] = !log[i.a]; break;
      case Op::Move: log[i.dst] = log[i.a]; break;
      case Op::JumpIfFalse:
        // The assignment is intended: dst receives the value whether or not the jump is taken. The
        // 1 is taken off because the loop adds it again before the next instruction.
        if (!(log[i.dst] = log[i.a])) pc = size_t(i.imm) - 1;
        break;
      case Op::JumpIfTrue:
        if ((log[i.dst] = log[i.a])) pc = size_t(i.imm) - 1;
        break;

      case Op::Val: if (!detail::leadingNumber(txt[i.a], num[i.dst])) return false; break;
      case Op::Abs: num[i.dst] = std::fabs(num[i.a]); break;
      case Op::Int: num[i.dst] = std::trunc(num[i.a]); break;
      case Op::Round: {
        const double places = std::trunc(num[i.b]);
        // Clamped while still a double, so that the cast to int cannot go out of range.
        const int d = places < -20 ? -20 : places > 20 ? 20 : int(places);
        if (!finite(num[i.dst], numfmt::roundTo(num[i.a], d))) return false;
        break;
      }
      case Op::Len: num[i.dst] = double(characters(txt[i.a])); break;
      case Op::Upper:
      case Op::Lower:
        detail::foldCase(txt[i.a], R.buffer[i.dst], i.op == Op::Upper);
        txt[i.dst] = R.buffer[i.dst];
        break;
      // The result is a view into the operand's bytes, with no copy. It stays good because no
      // later instruction of the run writes to that operand's buffer.
      case Op::Trim: txt[i.dst] = text::trimRight(txt[i.a]); break;
      case Op::AllTrim: txt[i.dst] = text::trim(txt[i.a]); break;
      case Op::Substr:
        txt[i.dst] = substring(txt[i.a], num[i.b], i.c == kNone ? std::nullopt : std::optional<double>(num[i.c]));
        break;

      case Op::EmptyNumber: log[i.dst] = num[i.a] == 0; break;
      case Op::EmptyText: log[i.dst] = text::trim(txt[i.a]).empty(); break;
      case Op::EmptyDate: log[i.dst] = day[i.a] == 0; break;

      // Both bounds are included, and bounds in the wrong order give false, not an error.
      case Op::BetweenNumber: log[i.dst] = num[i.b] <= num[i.a] && num[i.a] <= num[i.c]; break;
      case Op::BetweenDate: log[i.dst] = day[i.b] <= day[i.a] && day[i.a] <= day[i.c]; break;
      case Op::BetweenText:
        // Uses the cutting comparison, so the upper bound works as a prefix: between('Smith', 'A',
        // 'Sm') is true because 'Smith' cut to two bytes equals 'Sm'.
        log[i.dst] = compareTexts(txt[i.a], txt[i.b], false, code.ignoreCase, R) >= 0 &&
                     compareTexts(txt[i.a], txt[i.c], false, code.ignoreCase, R) <= 0;
        break;
    }
  }
  return true;
}

[[noreturn]] void wrongKind(const Code& code, const char* wanted) {
  throw Failure(err::DataTypeMismatch,
                std::string("An expression of ") + typeName(code.type) + " was evaluated as " + wanted);
}

void checkRow(const Code& code, const Table& table) {
  // Guards the field indexes inside the instructions. Only the number of fields is compared, not
  // their names or types.
  if (table.fieldCount() < code.fieldsRead)
    throw Failure(err::DataTypeMismatch, "An expression was evaluated on a table of another layout: " + table.name());
}

void checkRow(const Code& code, std::span<const Value> values) {
  if (int(values.size()) < code.fieldsRead)
    throw Failure(err::InvalidArgument, "An expression was evaluated on fewer values than its names");
}

// An empty optional means that this row's values failed; asking for the wrong kind of result
// throws before any instruction runs.
template <class Row>
std::optional<bool> evalLogical(const Code& code, Registers& R, const Row& row) {
  if (code.type != Type::Logical) wrongKind(code, "a condition");
  if (!run(code, R, row)) return std::nullopt;
  return R.logical[code.result] != 0;
}

template <class Row>
std::optional<double> evalNum(const Code& code, Registers& R, const Row& row) {
  if (code.type != Type::Number) wrongKind(code, "a number");
  if (!run(code, R, row)) return std::nullopt;
  return R.number[code.result];
}

}  // namespace

// ---- programs ----
Program::Program(std::shared_ptr<const Code> code)
    : code_(std::move(code)), regs_(std::make_unique<Registers>(*code_)) {}
// A copy shares the unchanging code but gets registers of its own. Evaluation writes to the
// registers even though it is const, so two threads must not evaluate the same Program at once and
// need a copy each.
Program::Program(const Program& other) : code_(other.code_), regs_(std::make_unique<Registers>(*code_)) {}
Program& Program::operator=(const Program& other) {
  if (this != &other) {
    // The code is replaced first because the new registers are sized from it and view its text
    // constants; the two must always belong together.
    code_ = other.code_;
    regs_ = std::make_unique<Registers>(*code_);
  }
  return *this;
}
// A moved-from program has neither code nor registers left, so it can only be assigned to or
// destroyed.
Program::Program(Program&&) noexcept = default;
Program& Program::operator=(Program&&) noexcept = default;
Program::~Program() = default;

Type Program::type() const { return code_->type; }

std::optional<bool> Program::evalBool(const Table& table, int rec) const {
  // Must come before the run, which uses the field indexes without checking them again.
  checkRow(*code_, table);
  return evalLogical(*code_, *regs_, TableRow{table, rec});
}

std::optional<double> Program::evalNumber(const Table& table, int rec) const {
  checkRow(*code_, table);
  return evalNum(*code_, *regs_, TableRow{table, rec});
}

std::optional<bool> Program::evalBool(std::span<const Value> values) const {
  checkRow(*code_, values);
  return evalLogical(*code_, *regs_, ValueRow{values});
}

std::optional<double> Program::evalNumber(std::span<const Value> values) const {
  checkRow(*code_, values);
  return evalNum(*code_, *regs_, ValueRow{values});
}

}  // namespace zelkor::expr

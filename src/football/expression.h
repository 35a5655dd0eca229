#pragma once
// The restricted expression language of the program's typed and stored
// conditions (list filters, highlights, custom columns, custom last-five
// conditions, bet settlement). A text is compiled once against a set of
// names into a small typed program; the program is then evaluated on one
// record at a time. Nothing is ever run as code: the language has only
// literals, names, arithmetic, comparisons, logic and the functions below.
//
// The language, in xBase spelling:
// - Literals: numbers (12, 2.5, .5), texts in '...', "..." or [...] (no
//   escapes), .T. and .F., dates {^YYYY-MM-DD} and the empty date {}.
// - Names (fields or variables) in any case. A name followed by "(" is a
//   function: val abs int round len upper lower trim alltrim substr empty
//   between.
// - Operators, loosest first: OR / .OR.; AND / .AND.; NOT / .NOT. / !;
//   the comparisons = == <> # != < <= > >=; + -; * /; unary + -.
//   AND and OR stop as soon as the result is known.
// - Types are checked at compile time: number, text, logical, date.
//   + adds numbers, joins texts and adds days to a date; date - date is a
//   number of days; comparisons need two values of one type (logicals only
//   = == <> # !=).
// - Texts compare as xBase does with its exact switch off: trailing blanks
//   never count, and every comparison but == cuts the left text to the
//   right one's length first, so `team = 'Man'` holds for "Man City" and
//   `team = ''` for every team; == compares whole texts. Order is by
//   character code, or case-blind under Options::ignoreCase. Text fields
//   read without their trailing blanks (len() counts what is left).
// - A row error (a division by zero, a number too large, an empty date in
//   a difference of dates, a joined text over 64 KiB) makes the row fail:
//   evaluation gives no value, and `passes` is false. Evaluation never
//   throws for a row's values.
//
// Limits: a text over kMaxLength characters, or nesting (brackets, calls,
// unary operators) deeper than kMaxDepth, is a compile error.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/table.h"

namespace zelkor::expr {

inline constexpr int kMaxLength = 1000;  // characters of an expression
inline constexpr int kMaxDepth = 64;     // nesting levels

enum class Type : uint8_t { Number, Text, Logical, Date };

// "a number", "a text", "a logical value", "a date": for messages.
const char* typeName(Type t);

// ---- names: what the names of a text stand for ----
// A name as the program reads it: `index` is the field handle's index in
// a table of the layout, or the position in a value list.
struct Variable {
  Type type = Type::Number;
  int index = -1;
  bool memo = false;  // the text of a memo field
};

class Names {
 public:
  virtual ~Names() = default;
  // The name as typed, in any case; nullopt when there is none.
  virtual std::optional<Variable> find(std::string_view name) const = 0;
};

// The fields of a table layout: C and M are texts, N F I B Y numbers, D
// dates, T dates (the day of the stamp), L logicals. A program compiled
// over it evaluates on any table of that layout.
class TableNames : public Names {
 public:
  explicit TableNames(zelkor::Schema layout) : layout_(std::move(layout)) {}
  explicit TableNames(const Table& table) : layout_(table.schema()) {}
  std::optional<Variable> find(std::string_view name) const override;

 private:
  zelkor::Schema layout_;
};

// Named values that are no table (the scores of a settled bet): a program
// compiled over it evaluates on a list of Values in the same order.
class Variables : public Names {
 public:
  Variables(std::initializer_list<std::pair<std::string, Type>> names);
  explicit Variables(std::vector<std::pair<std::string, Type>> names) : names_(std::move(names)) {}
  std::optional<Variable> find(std::string_view name) const override;
  int size() const { return int(names_.size()); }

 private:
  std::vector<std::pair<std::string, Type>> names_;
};

// ---- compiling ----
struct Options {
  // Texts compare whatever their case (the typed list filters, whose
  // whole text is upper-cased before it is compiled).
  bool ignoreCase = false;
  // What a blank logical text means; a blank number text is always an
  // error.
  enum class Blank : uint8_t { Error, False, True } blank = Blank::Error;
};

struct CompileError {
  int position = 1;     // 1-based, in characters of the text
  std::string message;  // "Unknown field 'xyz'"
  // "Unknown field 'xyz' at position 5"
  std::string text() const;
};

class Program;
namespace detail {
struct Code;
struct Registers;
Program makeProgram(std::shared_ptr<const Code> code);
}  // namespace detail

// A checked program. Evaluation reuses registers kept in the program, so
// one program is evaluated by one thread at a time (a copy for another).
// A program that reads no texts allocates nothing per row; text reads and
// results reuse their buffers (memo fields aside). A moved-from program
// may only be assigned to or destroyed.
class Program {
 public:
  Program(const Program& other);
  Program& operator=(const Program& other);
  Program(Program&&) noexcept;
  Program& operator=(Program&&) noexcept;
  ~Program();

  Type type() const;  // Logical or Number, as compiled

  // Over record `rec` of a table of the compiled layout. No value on a
  // row error. The wrong kind of program for the call, or a table of
  // another layout, is a Failure.
  std::optional<bool> evalBool(const Table& table, int rec) const;
  std::optional<double> evalNumber(const Table& table, int rec) const;
  bool passes(const Table& table, int rec) const { return evalBool(table, rec).value_or(false); }

  // Over values in the order of the Variables. A value of another
  // type than declared is a row error; an unset value reads blank.
  std::optional<bool> evalBool(std::span<const Value> values) const;
  std::optional<double> evalNumber(std::span<const Value> values) const;
  bool passes(std::span<const Value> values) const { return evalBool(values).value_or(false); }

 private:
  friend Program detail::makeProgram(std::shared_ptr<const detail::Code> code);
  explicit Program(std::shared_ptr<const detail::Code> code);
  std::shared_ptr<const detail::Code> code_;
  std::unique_ptr<detail::Registers> regs_;
};

struct Compiled {
  std::optional<Program> program;  // set when the text compiled
  CompileError error;              // otherwise
  explicit operator bool() const { return program.has_value(); }
};

// Compiles `text` as an expression of type `result` (Logical or Number;
// another type is a Failure) over `names`, which are only read during the
// call.
Compiled compile(std::string_view text, const Names& names, Type result, const Options& options = {});
// The error compile would give, without keeping the program (a check as
// the user types).
std::optional<CompileError> check(std::string_view text, const Names& names, Type result,
                                  const Options& options = {});

}  // namespace zelkor::expr

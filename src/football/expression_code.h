#pragma once
// The compiled form of an expression, shared by the compiler and the
// evaluator (not for other callers). A program is a list of instructions
// over typed registers: every node of the expression writes its own
// register, constants are loaded once when the registers are made, and
// field reads name a field handle, so a row of a numeric or logical
// program costs no allocation.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/codepage.h"
#include "football/expression.h"

namespace zelkor::expr::detail {

enum class Op : uint8_t {
  // dst = the field imm of the row
  ReadNumber, ReadText, ReadMemo, ReadDate, ReadLogical,
  // numbers: dst = a op b
  Negate, Add, Subtract, Multiply, Divide,
  // dates: AddDays and SubtractDays give a date from a date a and days b;
  // DaysBetween gives the number a - b of two dates
  AddDays, SubtractDays, DaysBetween,
  Concat,  // text dst = a + b
  // logical dst = a cmp b
  CompareNumber, CompareText, CompareDate, CompareLogical,
  Not, Move,                // logical dst = !a, = a
  JumpIfFalse, JumpIfTrue,  // dst = a, then to instruction imm when a is false / true
  // functions; c is kNone for an argument not given
  Val, Abs, Int, Round, Len, Upper, Lower, Trim, AllTrim, Substr,
  EmptyNumber, EmptyText, EmptyDate,
  BetweenNumber, BetweenText, BetweenDate,  // logical dst = b <= a <= c
};

enum class Cmp : uint8_t { Equal, Exact, NotEqual, Less, LessEqual, Greater, GreaterEqual };

inline constexpr uint16_t kNone = 0xFFFF;

struct Instr {
  Op op;
  Cmp cmp = Cmp::Equal;
  uint16_t dst = 0, a = 0, b = 0, c = kNone;
  int32_t imm = 0;
};

struct Code {
  std::vector<Instr> code;
  Type type = Type::Logical;
  uint16_t result = 0;  // register of the result, of `type`
  uint16_t numbers = 0, texts = 0, logicals = 0, dates = 0;  // registers of each type
  std::vector<std::pair<uint16_t, double>> numberConstants;
  std::vector<std::pair<uint16_t, std::string>> textConstants;
  std::vector<std::pair<uint16_t, bool>> logicalConstants;
  std::vector<std::pair<uint16_t, int32_t>> dateConstants;  // Julian days, 0 empty
  int fieldsRead = 0;  // 1 + the highest field index read
  bool ignoreCase = false;
};

struct Registers {
  explicit Registers(const Code& code);
  std::vector<double> number;
  std::vector<uint8_t> logical;
  std::vector<int32_t> date;
  std::vector<std::string_view> text;  // into buffer, a constant or the row
  std::vector<std::string> buffer;     // per text register
  std::string left, right;             // case-folded operands of a comparison
  int driver = -1;                     // code page of the last table read
  CodePage codePage;
};

// ---- text rules ----
// Texts are UTF-8: a character is a byte that does not continue one.
inline bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
inline size_t characters(std::string_view s) {
  size_t n = 0;
  for (char c : s) n += !continuation(c);
  return n;
}
// Upper or lower case of the letters a cp1252 or cp1250 table can hold
// (ASCII, Latin-1, Latin Extended-A); every letter keeps its byte length.
void foldCase(std::string_view in, std::string& out, bool upper);
// The number the text begins with after blanks (sign, digits, point,
// digits); 0 when none. False when it is too large for a number.
bool leadingNumber(std::string_view text, double& out);

}  // namespace zelkor::expr::detail

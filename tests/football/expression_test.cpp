// The restricted expression language: values, conditions and their
// spellings, compile errors with positions, row errors, value lists,
// case-blind texts, a scan against plain code, and hostile texts.

#include <gtest/gtest.h>

#include <random>

#include "football/expression.h"

using namespace zelkor;
using namespace zelkor::expr;

namespace {

// The ten columns cover the field types the language reads: text, number, date, logical and memo.
// HostileTexts passes a value list of the same length, so a column added here must be counted
// there too.
zelkor::Schema layout() {
  return {C("team", 20), C("league", 30), N("scor1", 3), N("scor2", 3), N("cota", 7, 3),
          D("datameci"), L("sel1"),       L("sel2"),     C("place", 6),  M("note")};
}

// One game: Man City 2-1, odds 1.90, on 9 March 2024, flagged sel1.
struct ExpressionOnAGame : ::testing::Test {
  Table t{"games", layout()};
  // Built from t, so it has to be declared after it: members are initialised in declaration order.
  TableNames schema{t};
  ExpressionOnAGame() {
    // Records count from 1, so this is the row 1 that condition() and most tests evaluate. sel2 is
    // left unset and reads as false.
    const int r = t.append();
    t.setStr(t.field("team"), r, "Man City");
    t.setStr(t.field("league"), r, "Premier League");
    t.setNum(t.field("scor1"), r, 2);
    t.setNum(t.field("scor2"), r, 1);
    t.setNum(t.field("cota"), r, 1.9);
    t.setDate(t.field("datameci"), r, zelkor::Date::fromYmd(2024, 3, 9));
    t.setFlag(t.field("sel1"), r, true);
    t.setStr(t.field("place"), r, " 5 (3)");
    t.setStr(t.field("note"), r, "long note");
  }
  // A text that fails to compile is reported as a test failure and replaced by the constant .F.,
  // so there is still a program to return and no empty optional is dereferenced.
  Program program(const std::string& text, Type type, Options o = {}) {
    Compiled c = compile(text, schema, type, o);
    if (!c) ADD_FAILURE() << text << ": " << c.error.text();
    return c ? *c.program : *compile(".F.", schema, Type::Logical).program;
  }
  // The optional keeps three outcomes apart: true, false, and no value when the row cannot be
  // evaluated.
  std::optional<bool> condition(const std::string& text, Options o = {}) {
    return program(text, Type::Logical, o).evalBool(t, 1);
  }
};

// Rounding goes by the decimal as written: 2.675 is stored slightly below itself as a double, yet
// rounds to 2.68. Text lengths count characters, so 'München' is 7 although it has 8 bytes in
// UTF-8, and a field's trailing padding is left out. Two dates subtract to days: 9 March less 1
// March is 8.
TEST_F(ExpressionOnAGame, NumbersAndPrecedence) {
  struct {
    const char* text;
    double value;
  } cases[] = {
      {"1 + 2 * 3", 7},          {"(1 + 2) * 3", 9},           {"2 - 3 - 4", -5},
      {"8 / 2 / 2", 2},          {"-2 * -3", 6},               {".5 + 1.", 1.5},
      {"+4 - -(-(3))", 1},       {"SCOR1 * 10 - Scor2", 19},   {"10 / 4", 2.5},
      {"val(place)", 5},         {"val('  -3.5abc')", -3.5},   {"val('abc')", 0},
      {"val('2.3')", 2.3},       {"abs(scor2 - scor1)", 1},    {"int(-2.7)", -2},
      {"round(2.675, 2)", 2.68}, {"round(1250, -2)", 1300},    {"len(team)", 8},
      {"len('München')", 7},     {"len(trim('  ab  '))", 4},   {"len(alltrim('  ab  '))", 2},
      {"len(substr('abcdef', 2, 3))", 3},  {"datameci - {^2024-03-01}", 8},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The comparison is exact, and an empty result equals no number, so a row error fails the case
    // as well.
    EXPECT_EQ(program(c.text, Type::Number).evalNumber(t, 1), c.value);
  }
}

// The precedence cases are picked so that the wrong grouping flips the result. "sel1 OR sel2 AND
// sel2" is true OR (false AND false), which is true; grouped from the left it would be false. "not
// scor1 > 5" negates the comparison 2 > 5.
TEST_F(ExpressionOnAGame, ConditionsInBothSpellings) {
  struct {
    const char* text;
    bool value;
  } cases[] = {
      // constants, fields and the logical operators, loosest OR
      {".T.", true}, {".f.", false}, {"sel1", true}, {"sel1 AND sel2", false},
      {"sel1 .AND. !sel2", true}, {"sel2 .or. .not. sel1", false}, {"not sel2 and Sel1", true},
      {"sel1 OR sel2 AND sel2", true},   // OR looser than AND
      {"NOT sel1 OR sel1", true},        // NOT tighter than OR
      {"not scor1 > 5", true},           // NOT looser than a comparison
      {"sel1 = .T.", true}, {"sel1 <> sel2", true}, {"empty(sel2)", true},
      // the comparisons
      {"scor1 = 2", true}, {"scor1 == 2", true}, {"scor1 <> 2", false}, {"scor1 # 1", true},
      {"scor1 != 1", true}, {"scor1 < scor2", false}, {"scor1 <= 2", true}, {"scor1 > 1.5", true},
      {"scor1 >= 3", false}, {"cota = 1.9", true}, {"1 + 2 * 3 = 7", true},
      {"between(scor1, 1, 3)", true}, {"between(scor1, 3, 1)", false}, {"empty(scor2)", false},
      // texts: = cuts the left to the right's length, == does not
      {"team = 'Man'", true}, {"team == 'Man'", false}, {"team == 'Man City'", true},
      {"team = 'Man City   '", true}, {"team = ''", true}, {"team == ''", false},
      {"'Man' = team", false}, {"team <> 'Man'", false}, {"team # 'Liverpool'", true},
      {"team > 'Lee'", true}, {"team < 'Mana'", true}, {"team = 'man'", false},
      {"[x] = \"x\"", true}, {"team + '!' == 'Man City!'", true},
      {"upper(team) == 'MAN CITY'", true}, {"lower(league) == 'premier league'", true},
      {"upper('münchen') == 'MÜNCHEN'", true}, {"lower('ŁÓDŹ ÿ') == 'łódź ÿ'", true},
      {"substr(team, 5) == 'City'", true}, {"substr(team, 0, 3) == 'Man'", true},
      {"substr(team, 20) == ''", true}, {"between(team, 'L', 'N')", true},
      {"place = ' 5'", true}, {"note = 'long'", true}, {"empty(note)", false},
      // dates
      {"datameci > {^2024-03-08}", true}, {"datameci + 1 == {^2024-03-10}", true},
      {"1 + datameci = {^2024-03-10}", true}, {"datameci - 9 < {^2024-03-01}", true},
      {"between(datameci, {^2024-03-01}, {^2024-03-31})", true}, {"empty({})", true},
      {"empty(datameci)", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    // An empty optional is not equal to false, so a row error cannot pass for a condition that is
    // not met.
    EXPECT_EQ(condition(c.text), c.value);
  }
}

// Positions count from 1 and name the piece at fault: the operator for operands that do not fit,
// the function name for a wrong number of arguments, the argument itself for a wrong type. A text
// that stops too early is reported one past its end, so the 8 characters of "scor1 > " give 9.
TEST_F(ExpressionOnAGame, CompileErrorsWithTheirPositions) {
  struct {
    const char* text;
    int position;
    const char* message;
  } cases[] = {
      {"scor1 = 'x'", 7, "Cannot compare a number with a text"},
      {"nosuch > 1", 1, "Unknown field 'nosuch'"},
      {"foo(1) > 1", 1, "Unknown function 'foo'"},
      {"between(scor1, 1)", 1, "between() takes 3 arguments, not 2"},
      {"substr(team) = 'a'", 1, "substr() takes 2 or 3 arguments, not 1"},
      {"empty()", 1, "empty() takes 1 argument, not 0"},
      {"val(1) > 0", 5, "Argument 1 of val() must be a text, not a number"},
      {"between(sel1, sel1, sel2)", 9, "must be a number, a text or a date"},
      {"between(scor1, 'a', 2)", 16, "Argument 2 of between() must be a number, not a text"},
      {"scor1", 1, "gives a number where a logical value is needed"},
      {"sel1 AND 1", 6, "AND needs logical values, not a number"},
      {"scor1 .or. sel1", 7, ".OR. needs logical values"},
      {"NOT team", 1, "NOT needs logical values, not a text"},
      {"sel1 > sel2", 6, "Logical values compare only with"},
      {"team - 'x' = ''", 6, "Cannot subtract a text from a text"},
      {"team * 2 > 1", 6, "Cannot multiply a text by a number"},
      {"team + 1 = ''", 6, "Cannot add a number to a text"},
      {"-team = ''", 1, "'-' needs a number, not a text"},
      {"(scor1 > 1", 11, "Missing ')'"},
      {"val(team", 9, "Missing ')' of val()"},
      {"scor1 > ", 9, "ends where a value is missing"},
      {"NOT", 4, "ends where a value is missing"},
      {"scor1 > 1 2", 11, "Unexpected '2'"},
      {"scor1 > )", 9, "Unexpected ')'"},
      {"team = 'abc", 8, "has no closing '"},
      {"team = [abc", 8, "has no closing ]"},
      {"scor1 @ 2", 7, "Unexpected character '@'"},
      {".X. = 1", 1, "Unknown word '.X.'"},
      {"", 1, "The expression is empty"},
      {"   ", 1, "The expression is empty"},
      {"{2024-01-01} = datameci", 1, "Write a date as {^YYYY-MM-DD}"},
      {"{^2024-02-30} = datameci", 1, "Write a date as {^YYYY-MM-DD}"},
      {"{^2024-01-01 = datameci", 1, "has no closing }"},
      {"scor1 > 1e5", 10, "Unexpected 'e5'"},
      {"'Mü' = nosuch", 8, "Unknown field 'nosuch'"},  // positions count characters
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<CompileError> e = check(c.text, schema, Type::Logical);
    // Stops this test if the text compiled after all, since the lines below read the error through
    // e.
    ASSERT_TRUE(e);
    EXPECT_EQ(e->position, c.position) << e->message;
    // Looks for a fragment only; the two full wordings are checked after the loop.
    EXPECT_NE(e->message.find(c.message), std::string::npos) << e->message;
  }
  EXPECT_FALSE(check("scor1 > 1", schema, Type::Logical));
  EXPECT_EQ(check("sel1", schema, Type::Number)->message, "The expression gives a logical value where a number is needed");
  // text() is the message with its position appended, the form meant for display.
  EXPECT_EQ(check("nosuch", schema, Type::Number)->text(), "Unknown field 'nosuch' at position 1");
}

TEST_F(ExpressionOnAGame, ARowErrorFailsTheRowOnly) {
  // scor2 is 1 in this row, so the divisor is 0. The result is no value, and passes() turns that
  // into false.
  EXPECT_EQ(condition("scor1 / (scor2 - 1) > 0"), std::nullopt);
  EXPECT_FALSE(program("scor1 / (scor2 - 1) > 0", Type::Logical).passes(t, 1));
  // AND stops at its false left side and OR, in the next case, at its true one, so the division by
  // 0 on the right is not reached. This lets a condition guard its own divisor.
  EXPECT_EQ(condition("scor2 - 1 <> 0 AND scor1 / (scor2 - 1) > 0"), false);  // never divided
  EXPECT_EQ(condition("scor2 = 1 .OR. scor1 / 0 > 0"), true);
  EXPECT_EQ(condition("datameci - {} > 0"), std::nullopt);
  // 1 followed by 400 zeros is beyond a double, so val() gives a row error and not infinity.
  EXPECT_EQ(condition("val('1" + std::string(400, '0') + "') > 0"), std::nullopt);
  const std::string big = "1" + std::string(300, '0');
  // Each factor, 1e300, fits a double but the product does not; overflow in arithmetic is a row
  // error too.
  EXPECT_EQ(program(big + " * " + big, Type::Number).evalNumber(t, 1), std::nullopt);
  // Too small is treated differently from too large: the number underflows to 0 and the row keeps
  // a value.
  EXPECT_EQ(program("val('0." + std::string(400, '0') + "1')", Type::Number).evalNumber(t, 1), 0);

  // The same program goes on with the next row.
  const int r = t.append();
  t.setNum(t.field("scor2"), r, 3);
  t.setNum(t.field("scor1"), r, 4);
  // One program meets the failing row first and then the good one, so an error left over from row
  // 1 would show in row 2: 4 / (3 - 1) is 2.
  Program p = program("scor1 / (scor2 - 1)", Type::Number);
  EXPECT_EQ(p.evalNumber(t, 1), std::nullopt);
  EXPECT_EQ(p.evalNumber(t, 2), 2);
}

// ignoreCase acts on orderings as well as on equality. Exactly, 'M' sorts before 'l', so team >
// 'lee' is false; with case ignored, m comes after l and it is true.
TEST_F(ExpressionOnAGame, CaseBlindTextsOnRequest) {
  const int r = t.append();
  t.setStr(t.field("team"), r, "Bayern München");
  Options blind;
  blind.ignoreCase = true;
  struct {
    const char* text;
    bool exact, blind;
  } cases[] = {
      {"league = 'PREMIER'", false, true},
      {"team == 'MAN CITY'", false, true},
      {"team > 'lee'", false, true},
      {"between(team, 'l', 'N')", false, true},
      {"upper(team) == 'MAN CITY'", true, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(condition(c.text), c.exact);
    EXPECT_EQ(condition(c.text, blind), c.blind);
  }
  // Folding reaches beyond ASCII: ü and Ü have to match here.
  EXPECT_TRUE(program("team == 'BAYERN MÜNCHEN'", Type::Logical, blind).passes(t, r));
  EXPECT_FALSE(program("team == 'BAYERN MÜNCHEN'", Type::Logical).passes(t, r));
  EXPECT_TRUE(program("team = 'Bayern Mü'", Type::Logical).passes(t, r));  // read from cp1252
}

// Misuse by the calling code throws Failure, unlike a mistake in the expression, which comes back
// as a compile error, and unlike a bad row, which gives no value.
TEST_F(ExpressionOnAGame, WrongUseIsAFailure) {
  Program condition = program("sel1", Type::Logical);
  EXPECT_THROW(condition.evalNumber(t, 1), Failure);
  EXPECT_THROW(program("scor1", Type::Number).evalBool(t, 1), Failure);
  // The program was compiled for a table with sel1. This one lacks the field, so evaluation must
  // refuse it and not read some other column.
  Table small("small", {C("team", 20)});
  small.append();
  EXPECT_THROW(condition.evalBool(small, 1), Failure);
  // A program's result may be a number or a logical value; asking for a text is the caller's
  // mistake, so it throws where a bad expression would return an error.
  EXPECT_THROW(compile("1", schema, Type::Text), Failure);
  // A copy evaluates on its own registers.
  Program text = program("upper(team) + league = 'MAN CITYPremier'", Type::Logical);
  // The condition builds a text along the way, which needs working storage. Running the copy and
  // then the original shows that each still gets its own result.
  Program copy = text;
  EXPECT_TRUE(copy.passes(t, 1));
  EXPECT_TRUE(text.passes(t, 1));
}

// Settled bets: four scores that are no table, conditions as stored.
TEST(Expression, ConditionsOverNamedValues) {
  // The order matters: evaluation takes a plain list of values, the first for the first name and
  // so on.
  const Variables scores{{"scor1", Type::Number}, {"scor2", Type::Number},
                         {"scorp1", Type::Number}, {"scorp2", Type::Number}};
  // A 2-1 game with 1-1 in scorp1 and scorp2. The case with 0.75 then leaves 2 - 1 - 0.75 = 0.25,
  // which is above 0.
  const std::vector<Value> twoOne = {2.0, 1.0, 1.0, 1.0};
  struct {
    const char* text;
    bool value;
  } cases[] = {
      {"scor1 > scor2", true},
      {"SCOR1+SCOR2>2.5", true},
      {"scor1 - scor2 - 0.75 > 0", true},
      {".NOT.(scor1 = scor2) .AND. scorp1 = scorp2", true},
      {"scor1 - scor2 = 1 .or. scor1 < scor2", true},
      {"scor1 == scor2", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    Compiled p = compile(c.text, scores, Type::Logical);
    ASSERT_TRUE(p) << p.error.text();
    EXPECT_EQ(p.program->evalBool(twoOne), c.value);
  }
  // A blank text is an error by default. The option turns it into a constant condition, false or
  // true, as the caller chooses.
  Options blankFalse;
  blankFalse.blank = Options::Blank::False;
  EXPECT_FALSE(compile("  ", scores, Type::Logical, blankFalse).program->passes(twoOne));
  Options blankTrue;
  blankTrue.blank = Options::Blank::True;
  EXPECT_TRUE(compile("", scores, Type::Logical, blankTrue).program->passes(twoOne));
  // The blank option applies to conditions only; a blank text still gives no number.
  EXPECT_FALSE(compile("", scores, Type::Number, blankTrue));
  EXPECT_FALSE(compile("", scores, Type::Logical));
  EXPECT_FALSE(compile("scor3 > 1", scores, Type::Logical));

  Program p = *compile("scor1 + scor2 > 0", scores, Type::Logical).program;
  // Values are checked when they are read: a text in a number's place is a row error, while an
  // unset value counts as 0, so 0 + 0 > 0 is plainly false.
  EXPECT_EQ(p.evalBool(std::vector<Value>{std::string("2"), 1.0, 0.0, 0.0}), std::nullopt);  // not a number
  EXPECT_EQ(p.evalBool(std::vector<Value>{Value{}, Value{}, 0.0, 0.0}), false);              // unset reads 0
  // Fewer values than names is the caller's mistake, so it throws and does not read past the list.
  EXPECT_THROW(p.evalBool(std::vector<Value>{1.0}), Failure);
}

// val() against the C library's conversion, digits and point at random.
TEST(Expression, ValReadsNumbersAsTheLibraryDoes) {
  const Variables names{{"x", Type::Text}};
  Program val = *compile("val(x)", names, Type::Number).program;
  // The fixed seed gives the same digits in each run, so a failing round can be repeated.
  std::mt19937 rng(9);
  for (int round = 0; round < 3000; ++round) {
    // Up to 19 digits is more than a double holds exactly, so the conversion has to round just as
    // strtod does.
    std::string digits(1 + rng() % 19, '0');
    for (char& c : digits) c = char('0' + rng() % 10);
    // Two rounds in three get a point, at either end too, which yields forms such as ".57" and
    // "57.".
    if (rng() % 3) digits.insert(rng() % (digits.size() + 1), ".");
    // The leading space and sign, and the trailing " (3)", are parts that both conversions must
    // handle alike: skip the space, take the sign, stop at the first character that is no part of
    // the number.
    const std::string text = (rng() % 2 ? " -" : "") + digits + (rng() % 2 ? " (3)" : "");
    const double expected = digits == "." ? 0 : std::strtod(text.c_str(), nullptr);
    ASSERT_EQ(val.evalNumber(std::vector<Value>{text}), expected) << text;
  }
}

// Random rows: the compiled program against the same rule written in C++.
TEST(Expression, AScanAgreesWithPlainCode) {
  Table t("games", layout());
  const Field s1 = t.field("scor1"), s2 = t.field("scor2"), cota = t.field("cota"), sel1 = t.field("sel1"),
              team = t.field("team");
  std::mt19937 rng(7);
  for (int i = 0; i < 400; ++i) {
    const int r = t.append();
    // The small ranges make each branch of the condition common: scor1 is 0 to 4, scor2 0 to 3,
    // cota 1.00 to 4.99.
    t.setNum(s1, r, double(rng() % 5));
    t.setNum(s2, r, double(rng() % 4));
    t.setNum(cota, r, 1 + double(rng() % 400) / 100);
    t.setFlag(sel1, r, rng() % 2);
    // Names run from "Ateam" to "Fteam". As = cuts the left side to the length of 'C', the
    // condition matches the first letter, which the plain code tests directly.
    t.setStr(team, r, std::string(1, char('A' + rng() % 6)) + "team");
  }
  const TableNames schema(t);
  // Mixes the two spellings of the operators and leaves out parentheses on purpose; the grouping
  // expected is the one written out in the plain code below.
  Program when = *compile("cota > 1.5 .AND. scor1 + scor2 >= 3 OR NOT sel1 AND between(scor2, 1, 2) "
                          "OR team = 'C'",
                          schema, Type::Logical).program;
  Program value = *compile("scor1 * 2 - cota / (scor2 - 1)", schema, Type::Number).program;
  t.forEach([&](int r) {
    // The plain code reads the stored values back, so both sides work on the numbers as the table
    // keeps them.
    const double a = t.num(s1, r), b = t.num(s2, r), c = t.num(cota, r);
    const bool f = t.flag(sel1, r);
    const bool expected = (c > 1.5 && a + b >= 3) || (!f && b >= 1 && b <= 2) || t.str(team, r)[0] == 'C';
    ASSERT_EQ(when.evalBool(t, r), expected) << r;
    // Where scor2 is 1 the divisor is 0 and no value is due. The other branch dereferences the
    // result, which is right only for rows that have one.
    if (b == 1) { ASSERT_EQ(value.evalNumber(t, r), std::nullopt) << r; }
    else { ASSERT_DOUBLE_EQ(*value.evalNumber(t, r), a * 2 - c / (b - 1)) << r; }
  });
}

// A random well-typed text of type `type` over the game's fields.
std::string randomText(std::mt19937& rng, Type type, int depth) {
  auto pick = [&](std::initializer_list<const char*> xs) { return std::string(xs.begin()[rng() % xs.size()]); };
  // Each nested part has one level less, so the recursion ends at depth 0 with a plain field or
  // constant; one call in four stops earlier.
  auto sub = [&](Type t) { return randomText(rng, t, depth - 1); };
  if (depth == 0 || rng() % 4 == 0) {
    switch (type) {
      // The huge constant and the -1 also end up as places for round() and positions for substr(),
      // where converting them carelessly to an int would go out of range.
      case Type::Number: return pick({"scor1", "cota", "0", "2.5", "-1", "val(place)", "100000000000000000000"});
      case Type::Text: return pick({"team", "note", "'x'", "''", "[Man]", "place"});
      case Type::Logical: return pick({"sel1", "sel2", ".T.", ".f."});
      case Type::Date: return pick({"datameci", "{}", "{^2024-01-01}"});
    }
  }
  const int k = int(rng() % 4);
  switch (type) {
    case Type::Number:
      // The parentheses keep the random operators around this part from regrouping it, which could
      // make the text ill-typed.
      if (k == 0) return "(" + sub(Type::Number) + pick({" + ", " - ", " * ", " / "}) + sub(Type::Number) + ")";
      if (k == 1) return pick({"abs(", "int(", "-("}) + sub(Type::Number) + ")";
      if (k == 2) return "round(" + sub(Type::Number) + ", " + sub(Type::Number) + ")";
      return rng() % 2 ? "len(" + sub(Type::Text) + ")" : "(" + sub(Type::Date) + " - " + sub(Type::Date) + ")";
    case Type::Text:
      if (k == 0) return "(" + sub(Type::Text) + " + " + sub(Type::Text) + ")";
      if (k == 1) return pick({"upper(", "lower(", "trim(", "alltrim("}) + sub(Type::Text) + ")";
      // k is 2 or 3 here: 2 leaves out the length, 3 gives all three arguments.
      return "substr(" + sub(Type::Text) + ", " + sub(Type::Number) + (k == 2 ? ")" : ", " + sub(Type::Number) + ")");
    case Type::Logical: {
      if (k == 0) return "(" + sub(Type::Logical) + pick({" AND ", " .or. ", " OR ", " .AND. "}) + sub(Type::Logical) + ")";
      if (k == 1) return "(" + pick({"NOT ", "!", ".NOT. "}) + sub(Type::Logical) + ")";
      // Relies on Type having its four values numbered 0 to 3; a type added or renumbered must be
      // reflected here.
      const Type t = Type(rng() % 4);
      // between() takes no logical values, so that type falls through to the comparisons.
      if (k == 2 && t != Type::Logical)
        return "between(" + sub(t) + ", " + sub(t) + ", " + sub(t) + ")";
      // Logical values can be tested for equality but not ordered, so < and > are left out; with
      // them the text would not compile.
      if (t == Type::Logical) return "(" + sub(t) + pick({" = ", " <> ", " == "}) + sub(t) + ")";
      return "(" + sub(t) + pick({" = ", " == ", " <> ", " # ", " != ", " < ", " <= ", " > ", " >= "}) + sub(t) + ")";
    }
    case Type::Date: return "(" + sub(Type::Date) + pick({" + ", " - "}) + sub(Type::Number) + ")";
  }
  return {};
}

// Nothing a user can type crashes, hangs or throws: run under the
// sanitizers.
TEST_F(ExpressionOnAGame, HostileTexts) {
  // Gives 0 for a text that compiles, which cannot be confused with an error because positions
  // start at 1.
  auto position = [&](const std::string& text) {
    std::optional<CompileError> e = check(text, schema, Type::Logical);
    return e ? e->position : 0;
  };
  EXPECT_EQ(position(std::string(10000, 'a')), kMaxLength + 1);
  // Reported at the length limit and not at the nesting limit, so the length is checked before any
  // parsing goes deep.
  EXPECT_EQ(position(std::string(10000, '(')), kMaxLength + 1);
  std::string chain = "scor1";
  while (chain.size() + 8 < size_t(kMaxLength)) chain += "+scor2";
  // A chain of + stays on one level however long it is, so it must not be counted against
  // kMaxDepth.
  EXPECT_EQ(program(chain + " > 0", Type::Logical).evalBool(t, 1), true);  // long, but not deep

  auto nested = [](int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
  };
  // The limit itself is allowed. One level more is refused, at the opening that exceeds it.
  EXPECT_EQ(position(nested(kMaxDepth, "(", "sel1", ")")), 0);
  EXPECT_EQ(position(nested(kMaxDepth + 1, "(", "sel1", ")")), kMaxDepth + 1);
  // Signs and NOTs nest without parentheses and count towards the same limit.
  EXPECT_EQ(position(nested(kMaxDepth + 1, "-", "1", "") + " > 0"), kMaxDepth + 1);
  EXPECT_EQ(position(nested(kMaxDepth + 1, "!", "sel1", "")), kMaxDepth + 1);
  // Each "abs(" is 4 characters, so the first one too many begins after 4 * kMaxDepth of them.
  EXPECT_EQ(position(nested(kMaxDepth + 1, "abs(", "1", ")") + " > 0"), 4 * kMaxDepth + 1);
  // None of these is closed, yet the nesting error is met first, before the end of the text is
  // reached.
  EXPECT_EQ(position(nested(400, "(", "", "")), kMaxDepth + 1);

  for (const char* open : {"'", "\"abc", "[", "{", "team = '", "(", "val("}) EXPECT_GT(position(open), 0) << open;
  // The explicit length matters: without it the string would end at the zero byte, leaving "sel1",
  // which compiles.
  EXPECT_EQ(position(std::string("sel1\0AND sel2", 13)), 5);
  // A zero byte is refused inside a quoted text as well.
  EXPECT_EQ(position(std::string("team = 'a\0b'", 12)), 10);
  // A constant out of range is caught at compile time, while the same digits passed through val()
  // are a row error.
  EXPECT_EQ(position("scor1 > 1" + std::string(400, '0')), 9);
  // A constant too small for a double is refused too, though val() reads such a number as 0.
  EXPECT_EQ(position("scor1 > 0." + std::string(400, '0') + "1"), 9);
  EXPECT_EQ(position("scor1 > \x80\xff"), 9);

  // Random texts of the language's pieces and of raw bytes are refused
  // with a position, or compile and evaluate without throwing.
  const char* pieces[] = {"scor1", "team", "sel1", "datameci", "note", "val(", "between(", "substr(", "upper(",
                          "round(", "(", ")", ",", "+", "-", "*", "/", "=", "==", "<>", "#", "!", "<", ">=",
                          " AND ", ".or.", "NOT ", "1", "0", ".5", "'x'", "[", "]", "'", "{^2024-01-01}", "{}",
                          ".T.", "\"", "nosuch", "\x01", "\xc3\xbc", " "};
  std::mt19937 rng(11);
  // Unset values, one for each column of layout(), so a program compiled for the table can also be
  // run on a plain list.
  const std::vector<Value> blanks(10);
  // Picks the evaluation by the program's type, since asking for the other one throws. The results
  // are dropped: what counts here is that nothing throws.
  auto evaluates = [&](const Program& p) {
    if (p.type() == Type::Logical) {
      (void)p.evalBool(t, 1);
      (void)p.evalBool(blanks);
    } else {
      (void)p.evalNumber(t, 1);
      (void)p.evalNumber(blanks);
    }
  };
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    const int n = int(rng() % 16);
    for (int k = 0; k < n; ++k) {
      // One round in four is made of raw bytes, which are mostly not valid UTF-8; the others join
      // pieces of the language, which get further into the parser.
      if (round % 4 == 3) text += char(rng() % 256);
      else text += pieces[rng() % std::size(pieces)];
    }
    for (Type type : {Type::Logical, Type::Number}) {
      Compiled c = compile(text, schema, type);
      // Both outcomes are held to something: a compiled text has to evaluate quietly, a refused
      // one has to carry a usable position and a message.
      if (c) { ASSERT_NO_THROW(evaluates(*c.program)) << text; }
      else { ASSERT_TRUE(c.error.position >= 1 && !c.error.message.empty()) << text; }
    }
  }
  // Well-typed random texts always compile, and evaluate (row errors
  // included) without throwing.
  for (int round = 0; round < 2000; ++round) {
    const Type type = round % 2 ? Type::Logical : Type::Number;
    // The random pieces above seldom form a valid text, so these generated ones are what exercise
    // evaluation in depth.
    const std::string text = randomText(rng, type, 5);
    Compiled c = compile(text, schema, type);
    // A refusal means that the compiler and randomText() disagree about the typing rules, so a
    // change to the language may need one in the generator.
    ASSERT_TRUE(c) << text << ": " << c.error.text();
    ASSERT_NO_THROW(evaluates(*c.program)) << text;
  }
}

}  // namespace

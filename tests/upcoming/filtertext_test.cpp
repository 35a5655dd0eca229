// The typed filter's dialect: tokens, the check, the compiled condition on
// rows, hostile texts, and an oracle against Python's own sqlite3.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "data/numfmt.h"
#include "data/upcominglist.h"
#include "platform/text.h"
#include "support/tempdir.h"
#include "upcoming/highlight/filtertext.h"

namespace zelkor::upcoming {
namespace {

// t must be declared before f, which looks up its fields in t while being constructed.
struct List {
  Table t{"meciuriupcoming", meciuriupcomingSchema()};
  UpcomingFields f{t};
  int row() { return t.append(); }
};

// Kept static so that the returned reference stays valid for whoever holds on to it.
const Schema& layout() {
  static const Schema s = meciuriupcomingSchema();
  return s;
}

// The check answers 0 for a text it accepts and 1 for one it refuses. It judges form and types,
// not usefulness: .F. is accepted although it can pass no row, and a blank text counts as no
// filter.
TEST(FilterLanguage, CheckAnswersTheTypedCases) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"", 0},
      {"   ", 0},
      {".T.", 0},
      {".t.", 0},
      {".F.", 0},
      {"1>0", 1},              // no letter of the test
      {"(2+3)=5", 1},
      {"1=1", 1},
      {"odd1>2 and elo1>elo2", 0},
      {"ODD1 > 2 AND ELO1 - ELO2 > 100", 0},
      {"colh1", 1},            // a number is no condition
      {"swonh>=3", 0},
      {"placeht<=3 or placeaa>10", 0},
      {"custom12>1", 1},       // CUSTOM1 replaced inside it: customh2 is no field
      {"custom3>0", 0},        // a field typed in full
      {"odd 1>2", 1},          // ODD alone is no token
      {"gamesel", 0},
      {"not gamesel and oddgg<1.8", 0},
      {"league='premier league'", 0},
      {"league=1", 1},         // wrong types
      {"odd1>", 1},
      {"nofield>1", 1},
      {"foo(odd1)>1", 1},      // no such function
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(checkFilter(c.text, layout()), c.expected);
  }
}

TEST(FilterLanguage, EveryTokenBecomesItsFieldInAnyCaseAndInsideWords) {
  // The fixed count makes this test fail when a token is added or removed, as a reminder to look
  // at the replacements again.
  ASSERT_EQ(filterTokens().size(), 58u);
  for (const FilterToken& tok : filterTokens()) {
    SCOPED_TRACE(std::string(tok.token));
    const std::string lower = text::lower(tok.token);
    EXPECT_EQ(translateFilter(tok.token), tok.replacement);
    EXPECT_EQ(translateFilter(lower), tok.replacement);
    // Text around a token comes back in capitals while the replacement keeps its own case. The
    // match needs no word boundary, which is also why custom12 is refused above.
    EXPECT_EQ(translateFilter("x" + lower + "y"), "X" + std::string(tok.replacement) + "Y");
    // Quotes give no protection: a token inside a quoted text is replaced as well.
    EXPECT_EQ(translateFilter("'" + lower + "'"), "'" + std::string(tok.replacement) + "'");
    // What it stands for is a field (or a number read from one) of the list.
    const auto type = tok.token == "GAMESEL" ? expr::Type::Logical : expr::Type::Number;
    // The check returns an error when it fails, so false here means the replacement is valid.
    // GAMESEL stands for a logical field; the other tokens must yield numbers.
    EXPECT_FALSE(expr::check(tok.replacement, expr::TableNames(layout()), type)) << tok.replacement;
  }
  // A replacement is never read again, whatever follows it.
  EXPECT_EQ(translateFilter("odd1odd2colh1"), "cotaacotadhome_val");
  EXPECT_EQ(translateFilter("Swonh >= 3"), "val(swinh) >= 3");
}

TEST(FilterLanguage, ConditionsPassTheRowsTheySay) {
  List l;
  // Three rows with only the needed fields set; the rest stay blank or zero, and some cases below
  // depend on that.
  const int a = l.row(), b = l.row(), c = l.row();
  l.t.setNum(l.f.cotaa, a, 2.5);
  l.t.setNum(l.f.elohomeo, a, 1600);
  l.t.setNum(l.f.eloawayo, a, 1400);
  l.t.setNum(l.f.cotaa, b, 1.5);
  l.t.setNum(l.f.cotaa, c, 3.0);
  l.t.setNum(l.f.elohomeo, c, 1500);
  l.t.setNum(l.f.eloawayo, c, 1450);
  l.t.setStr(l.f.league, a, "Premier League");
  // The condition reads the number at the start of the text: 5 for this row, 12 for the next, and
  // 0 for the dash.
  l.t.setStr(l.t.field("place1"), a, " 5 (3)");
  l.t.setStr(l.t.field("place1"), b, "12 (7)");
  l.t.setStr(l.t.field("place1"), c, "-");
  l.t.setStr(l.f.runs[0], b, "4");
  // With 0 as divisor this row must fail colh1/colh2>1, without stopping the others. Row b gives
  // 5/2 = 2.5 and passes.
  l.t.setNum(l.f.homeValue[1], a, 0);
  l.t.setNum(l.f.homeValue[0], a, 5);
  l.t.setNum(l.f.homeValue[1], b, 2);
  l.t.setNum(l.f.homeValue[0], b, 5);
  struct Case {
    const char* text;
    std::vector<int> rows;
  };
  // A typed text also matches when it is only the beginning of the field, so 'PREMIER' finds
  // "Premier League".
  const Case cases[] = {
      {"odd1>2 and elo1>elo2", {a, c}},
      {"odd1 > 2 and elo1 - elo2 > 100", {a}},
      {"league='premier league'", {a}},        // texts compare whatever their case
      {"league='PREMIER'", {a}},
      {"placeht<=5", {a, c}},                  // "-" reads 0
      {"placeht=12", {b}},
      {"swonh>=3", {b}},
      {"colh1/colh2>1", {b}},                  // a division by zero fails its row
      {"", {a, b, c}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.text);
    const expr::Compiled p = compileFilter(cs.text, layout());
    // Stops on a text that does not compile, since the loop below would otherwise use a missing
    // program.
    ASSERT_TRUE(p) << p.error.text();
    std::vector<int> passing;
    for (int r = 1; r <= l.t.recordCount(); ++r)
      if (p.program->passes(l.t, r)) passing.push_back(r);
    EXPECT_EQ(passing, cs.rows);
  }
}

// All three entry points must answer with an ordinary refusal, without crashing. The 5000
// parentheses are balanced around a valid token, so that text is refused for its depth or length
// and not for a syntax error.
TEST(FilterLanguage, HostileTextsAreRefusedCleanly) {
  const std::vector<std::string> texts = {
      std::string(10 * 1024, 'a'),
      "odd1>1 and " + std::string(5000, '(') + "odd1" + std::string(5000, ')') + ">1",
      "league='open",
      "league=\"",
      "system('rm -rf /')",
      "odd1>1; drop table x",
      std::string(3000, '-') + "odd1>1",
      "odd1 >> 2",
      "\x01\xff\xfe odd1",
  };
  for (const std::string& t : texts) {
    // Cuts the trace to 40 characters, because some of the texts run to thousands.
    SCOPED_TRACE(t.substr(0, 40));
    EXPECT_EQ(checkFilter(t, layout()), 1);
    EXPECT_FALSE(compileFilter(t, layout()));
    EXPECT_EQ(checkCustomColumn(t, layout()), 1);
  }
}

TEST(FilterLanguage, CustomColumnDefinitionsAreNumbersOverTheListButNotThemselves) {
  struct Case {
    const char* text;
    int expected;
  };
  // Compare custom3 with the filter check above: a filter may use the custom columns, a definition
  // may not, whether by token or by field name. An empty definition is accepted although it yields
  // no number.
  const Case cases[] = {
      {"", 0},                     // the column stays 0
      {"odd1*2", 0},
      {"colh1-cola1", 0},
      {"placeht+swona", 0},
      {"elo1>elo2", 1},            // a condition is no number
      {"custom1+1", 1},            // the custom columns are not known here
      {"customh*2", 1},
      {"custom3", 1},
      {"CUSTOM4-1", 1},
      {"odd1*", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(checkCustomColumn(c.text, layout()), c.expected);
  }
}

// The same conditions written by hand as SQL and run by Python's sqlite3
// over a CSV copy of the list select the same rows.
TEST(FilterLanguage, RowsMatchSqliteOverTheSameList) {
  List l;
  // The fixed seed makes the generated list repeatable, so a mismatch can be reproduced.
  std::mt19937 rng(24);
  std::uniform_real_distribution<double> odds(1.01, 6.0);
  std::uniform_int_distribution<int> elo(1200, 1900), place(1, 20), run(0, 9), goals(0, 4), coin(0, 1);
  // No league name contains a comma, because the CSV below is written without quoting.
  const char* leagues[] = {"Premier League", "Serie A", "Ligue 1", "Bundesliga"};
  const Field place1 = l.t.field("place1"), place2 = l.t.field("place2");
  for (int i = 0; i < 400; ++i) {
    const int r = l.row();
    // Rounded to two decimals so that the stream's default six digits write the price into the CSV
    // in full; both sides then compare equal numbers.
    l.t.setNum(l.f.cotaa, r, std::round(odds(rng) * 100) / 100);
    l.t.setNum(l.f.cotad, r, std::round(odds(rng) * 100) / 100);
    l.t.setNum(l.f.elohomeo, r, elo(rng));
    l.t.setNum(l.f.eloawayo, r, elo(rng));
    l.t.setNum(l.f.homeValue[0], r, goals(rng) * 12.5);
    l.t.setNum(l.f.awayValue[0], r, goals(rng) * 12.5);
    l.t.setNum(l.f.scor1, r, goals(rng));
    l.t.setNum(l.f.scor2, r, goals(rng));
    l.t.setStr(l.f.league, r, leagues[i % 4]);
    l.t.setStr(place1, r, std::to_string(place(rng)) + " (" + std::to_string(place(rng)) + ")");
    l.t.setStr(place2, r, std::to_string(place(rng)) + " (" + std::to_string(place(rng)) + ")");
    l.t.setStr(l.f.runs[0], r, std::to_string(run(rng)));
    l.t.setFlag(l.f.lineselect, r, coin(rng) == 1);
  }
  struct Case {
    const char* typed;
    const char* where;
  };
  // Each pair states one condition twice. The SQL has to spell out what the dialect does by
  // itself, such as ignoring case with upper() and matching a beginning with LIKE.
  const Case cases[] = {
      {"odd1>2 and elo1>elo2", "cotaa > 2 AND elohomeo > eloawayo"},
      {"odd1 > 2 and elo1 - elo2 > 100", "cotaa > 2 AND elohomeo - eloawayo > 100"},
      {"league='serie a' or league='LIGUE'", "upper(league) = 'SERIE A' OR upper(league) LIKE 'LIGUE%'"},
      {"placeht<placeat and not gamesel", "place1_n < place2_n AND NOT lineselect"},
      {"swonh>=3 and (goalshf+goalsaf)>2", "swinh_n >= 3 AND (scor1 + scor2) > 2"},
      {"colh1>=cola1 and odd2<=3.5", "home_val >= away_val AND cotad <= 3.5"},
      {"(odd1<1.8 or odd2<1.8) and league<>'Bundesliga'", "(cotaa < 1.8 OR cotad < 1.8) AND upper(league) <> 'BUNDESLIGA'"},
  };
  zelkor::testing::TempDir dir;
  {
    // Both output streams live in this block, so they are flushed and closed before Python opens
    // the files.
    std::ofstream csv(dir.path() / "list.csv");
    csv << "rec,cotaa,cotad,elohomeo,eloawayo,home_val,away_val,scor1,scor2,league,place1_n,place2_n,swinh_n,lineselect\n";
    for (int r = 1; r <= l.t.recordCount(); ++r) {
      // Writes the leading whole number of a text field, so "5 (3)" becomes 5. The _n columns of
      // the CSV hold these numbers, which lets SQL compare them as numbers.
      auto lead = [&](Field f) { return std::to_string(numfmt::integerOf(l.t.str(f, r))); };
      csv << r << ',' << l.t.num(l.f.cotaa, r) << ',' << l.t.num(l.f.cotad, r) << ',' << l.t.num(l.f.elohomeo, r) << ','
          << l.t.num(l.f.eloawayo, r) << ',' << l.t.num(l.f.homeValue[0], r) << ',' << l.t.num(l.f.awayValue[0], r)
          << ',' << l.t.num(l.f.scor1, r) << ',' << l.t.num(l.f.scor2, r) << ',' << l.t.str(l.f.league, r) << ','
          << lead(place1) << ',' << lead(place2) << ',' << lead(l.f.runs[0]) << ','
          << (l.t.flag(l.f.lineselect, r) ? 1 : 0) << '\n';
    }
    std::ofstream where(dir.path() / "where.txt");
    // One condition per line, in the order of cases; the answers are read back in that same order
    // further down.
    for (const Case& c : cases) where << c.where << '\n';
  }
  int status = 0;
  // The redirection adds the script's error output to the result, so a failed run shows its reason
  // in the assertion below.
  const std::string theirs = zelkor::testing::runOutput(
      "/usr/bin/python3 " ZK_TEST_SOURCE_DIR "/tests/upcoming/filter_oracle.py " + (dir.path() / "list.csv").string() +
          " " + (dir.path() / "where.txt").string() + " 2>&1",
      &status);
  ASSERT_EQ(status, 0) << theirs;
  std::istringstream lines(theirs);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    const expr::Compiled p = compileFilter(c.typed, layout());
    ASSERT_TRUE(p) << p.error.text();
    std::string ours;
    int passing = 0;
    // Joins the passing record numbers with single spaces and none at the end, for example "2 5
    // 9", to match the script's line exactly.
    for (int r = 1; r <= l.t.recordCount(); ++r)
      if (p.program->passes(l.t, r)) ours += (passing++ ? " " : "") + std::to_string(r);
    // Guards against an empty agreement: two sides that both select nothing would compare equal
    // and prove little.
    EXPECT_GT(passing, 0);
    EXPECT_EQ(ours, line);
  }
}

}  // namespace
}  // namespace zelkor::upcoming

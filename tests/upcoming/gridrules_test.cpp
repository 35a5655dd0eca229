// The look of the upcoming grid's cells: one row per case, the fields it
// sets, and the background, text colour and bold of one column.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/upcominglist.h"
#include "upcoming/grid/gridrules.h"

namespace zelkor::upcoming {
namespace {

using Sets = std::vector<std::pair<const char*, std::string>>;

// The field's own type decides how the text is stored. Only "T" sets a logical field, and whatever
// is neither logical nor character goes through std::stod, which throws on text that is not a
// number.
void put(Table& t, int rec, const char* name, const std::string& v) {
  const Field f = t.field(name);
  switch (t.def(f).type) {
    case FieldType::Logical: t.setFlag(f, rec, v == "T"); break;
    case FieldType::Character: t.setStr(f, rec, v); break;
    default: t.setNum(f, rec, std::stod(v)); break;
  }
}

// The look is given as background, text colour and bold; an empty one stands for a cell that no
// rule touches. The run threshold is 5 unless a case names its own.
struct Case {
  const char* name;
  Sets sets;
  int column;
  CellLook look;
  int streaks = 5;
};

// These colours are spelled out here and not taken from the rules, so a colour changed in the
// rules makes the cases that use it fail.
constexpr Rgb kTeal{80, 143, 130}, kGrey{180, 180, 180}, kGreen{0, 255, 0}, kYellow{243, 250, 131};
constexpr Rgb kBothTeams{183, 255, 183};

TEST(UpcomingGridRules, CellLooks) {
  // Every price and statistics row carries possession, so only the cases
  // about them see white text.
  const Sets played = {{"ballph", "55"}, {"ballpa", "45"}, {"cotaa", "1.8"}, {"cotae", "3.4"}};
  // Three different colours show which setting a rule used: the flag of home value 1 must give
  // highlight2 in column 7, that of home value 2 must give highlight in column 62.
  GridColours colours;
  colours.highlight = {1, 2, 3};
  colours.highlight2 = {4, 5, 6};
  colours.highlightFont = {7, 8, 9};
  // Most rules appear with a neighbour that must not fire. A run of " 5" is read past its leading
  // space and reaches the threshold of 5, while " 4" does not; a blank run counts as 0 and turns
  // green only when the threshold is 0 too. Movement 6 has a colour and 7 has none, and a price of
  // 0 hides its text while its movement still paints the background.
  const std::vector<Case> cases = {
      {"picked row", {{"lineselect", "T"}}, 51, {kGreen, kBlack, false}},
      {"unpicked row", {}, 51, {}},
      {"home value 1 highlighted", {{"selectat1", "T"}}, 7, {{4, 5, 6}, {7, 8, 9}, false}},
      {"home value 2 highlighted", {{"selectat3", "T"}}, 62, {{1, 2, 3}, {7, 8, 9}, false}},
      {"custom 4 highlighted", {{"selectatc4", "T"}}, 83, {{1, 2, 3}, {7, 8, 9}, false}},
      {"away value 1 not flagged", {{"selectat1", "T"}}, 8, {}},
      {"final score", {{"result", "2-1 (1-0)"}}, 14, {}},
      {"finished live score", {{"result", "2-1 (Fin)"}}, 14, {}},
      {"postponed", {{"result", "Postponed"}}, 14, {kWhite, kGrey, false}},
      {"scheduled any case", {{"result", "sCHEDULED"}}, 14, {kWhite, kGrey, false}},
      {"running score", {{"result", "1-0 45'"}}, 14, {kWhite, kTeal, true}},
      {"price fell three times", {{"cotaa", "1.8"}, {"cotaam", "6"}}, 9, {{139, 238, 57}, kBlack, false}},
      {"price rose once", {{"cotau", "1.8"}, {"cotaum", "1"}}, 13, {{253, 226, 217}, kBlack, false}},
      {"unknown movement", {{"cotae", "1.8"}, {"cotaem", "7"}}, 10, {}},
      {"price 0 hidden, movement shows", {{"cotad", "0"}, {"cotadm", "4"}}, 11, {{227, 251, 208}, kWhite, false}},
      {"price 1 shown", {{"gg", "1"}}, 60, {}},
      {"goal line price 0", {{"cotao4", "0"}}, 58, {kWhite, kWhite, false}},
      {"both teams pass 4/4", {{"jucatori1", "4"}, {"jucatori2", "4"}}, 20, {kBothTeams, kBlack, false}},
      {"home passes 4/0 home", {{"jucatori1", "4"}}, 19, {kYellow, kBlack, false}},
      {"home passes 4/0 away", {{"jucatori1", "4"}}, 6, {}},
      {"away passes 0/4", {{"jucatori2", "4"}}, 6, {kYellow, kBlack, false}},
      {"my team bold", {{"myteams1", "1"}}, 5, {kWhite, kBlack, true}},
      {"my team with an alert", {{"myteams2", "1"}, {"alert", "3"}}, 6, {kWhite, {0, 0, 255}, true}},
      {"alert without my team", {{"alert", "3"}}, 5, {}},
      {"run at the threshold", {{"swinh", " 5"}}, 34, {kGreen, kBlack, false}},
      {"run one below", {{"sundera", " 4"}}, 47, {}},
      {"blank run, threshold 0", {}, 40, {kGreen, kBlack, false}, 0},
      {"blank run", {}, 40, {}},
      {"h2h 1-100 games", {{"h2hflag", "1"}}, 18, {}},
      {"h2h 101-200 games", {{"h2hflag", "2"}}, 18, {kYellow, kBlack, false}},
      {"h2h 201-999 games", {{"h2hflag", "3"}}, 18, {{182, 250, 131}, kBlack, false}},
      {"alert", {{"alert", "1;4"}}, 21, {{128, 255, 128}, kBlack, false}},
      {"no alert", {}, 21, {}},
      {"note sign only", {{"verif", " N!"}}, 48, {kWhite, {150, 150, 150}, false}},
      {"no label", {}, 48, {kWhite, {150, 150, 150}, false}},
      {"a label", {{"verif", "Safe N!"}}, 48, {kTeal, kWhite, false}},
      {"lavg 0", {}, 49, {}},
      {"lavg 1", {{"lavghome", "1"}}, 49, {{227, 251, 208}, kBlack, false}},
      {"lavg 2", {{"lavgaway", "2"}}, 50, {{253, 226, 217}, kBlack, false}},
      {"statistics without possession", {{"ballph", "0"}, {"ballpa", "0"}, {"suth0", "12"}}, 22,
       {kWhite, kWhite, false}},
      {"statistics with one side's possession", {{"ballph", "0"}, {"ballpa", "40"}}, 33, {}},
      {"last five won", {{"wdlh1", "1"}}, 72, {{182, 250, 131}, {182, 250, 131}, false}},
      {"last five lost", {{"wdla5", "2"}}, 81, {{250, 167, 131}, {250, 167, 131}, false}},
      {"last five draw", {{"wdla1", "3"}}, 77, {{243, 250, 131}, {243, 250, 131}, false}},
      {"last five no data", {}, 76, {kWhite, kWhite, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new table with one row, so no field set by one case can colour the next.
    Table t("meciuriupcoming", meciuriupcomingSchema());
    const int rec = t.append();
    for (const auto& [field, value] : played) put(t, rec, field, value);
    // The case's own fields go in after the common ones and may overwrite them. "Statistics
    // without possession" depends on it: its two zeros replace 55 and 45.
    for (const auto& [field, value] : c.sets) put(t, rec, field, value);
    const GridRules rules(t, colours);
    const CellLook got = rules.look(c.column, rec, c.streaks);
    // The three parts are compared one by one, so a failure shows whether the background, the text
    // colour or the bold is wrong.
    EXPECT_EQ(got.back, c.look.back);
    EXPECT_EQ(got.text, c.look.text);
    EXPECT_EQ(got.bold, c.look.bold);
  }
}

// A grid whose list was rewritten repaints a column when its own field or
// one of GridRules::reads changed: every other field of the list, whatever
// its value, leaves the column's look and hidden text as they are, on a
// blank row and on one where every rule has something to show.
TEST(UpcomingGridRules, AColumnsLookReadsOnlyItsFieldAndItsDeclaredReads) {
  Table t("meciuriupcoming", meciuriupcomingSchema());
  const int blank = t.append(), busy = t.append();
  // These values switch on as many rules as one row can carry, because a rule may look at a second
  // field only once its first condition holds. A dependence of that kind would stay unseen on the
  // blank row.
  const Sets lively = {{"myteams1", "1"}, {"myteams2", "1"}, {"jucatori1", "4"}, {"jucatori2", "4"},
                       {"alert", "A"},    {"ballph", "0"},    {"ballpa", "0"},    {"lineselect", "T"},
                       {"verif", "x"},    {"h2hflag", "2"},   {"lavghome", "1"},  {"lavgaway", "2"},
                       {"cotaam", "4"},   {"cotaum", "2"},    {"result", "1-0 45'"}};
  for (const auto& [field, value] : lively) put(t, busy, field, value);
  for (int k = 1; k <= 10; ++k) put(t, busy, ("selectat" + std::to_string(k)).c_str(), "T");
  for (int k = 1; k <= 4; ++k) put(t, busy, ("selectatc" + std::to_string(k)).c_str(), "T");
  const GridRules rules(t, GridColours{});
  // The texts are chosen to cross the rules' borders: " 7" and "12" pass the run threshold of 5,
  // "N!" is the bare note sign, and the last three cover a final, a scheduled and a running score.
  const std::vector<std::string> texts = {"", "A", "N!", " 7", "12", "2-1 (1-0)", "Scheduled", "1-0 45'"};
  const std::vector<double> numbers = {0, 1, 2, 3, 4, 6};
  for (const UpcomingColumn& c : upcomingColumns()) {
    // A column may depend on its own field and on what reads() lists for it. These names are
    // skipped below, and a change in the look caused by writing to another field is an error in
    // that list.
    std::vector<std::string> declared = GridRules::reads(c.number);
    declared.emplace_back(c.field);
    for (int i = 0; i < t.fieldCount(); ++i) {
      const Field f{i};
      const FieldDef& d = t.def(f);
      if (std::find(declared.begin(), declared.end(), d.name) != declared.end()) continue;
      for (int rec : {blank, busy}) {
        // Look and hidden text are taken before the field is touched; they are what each trial
        // value is compared with.
        const CellLook want = rules.look(c.number, rec, 5);
        const bool hidden = rules.hidesText(c.number, rec);
        const Value was = t.get(f, rec);
        auto check = [&](const std::string& shown) {
          // The same rules object is asked again after each write, so it has to read the table's
          // present content and not a copy made when it was built.
          if (rules.look(c.number, rec, 5) != want || rules.hidesText(c.number, rec) != hidden)
            ADD_FAILURE() << "column " << c.number << " reads " << d.name << " (" << shown << ")";
        };
        switch (d.type) {
          case FieldType::Logical:
            // The comma runs the write first and the check second, for each value of the loop.
            for (bool v : {true, false}) t.setFlag(f, rec, v), check(v ? "T" : "F");
            break;
          case FieldType::Character:
            for (const std::string& v : texts) t.setStr(f, rec, t.fit(f, v)), check(v);
            break;
          case FieldType::Date: break;
          default:
            for (double v : numbers) {
              // A number with more digits than the field is wide is passed over, as 12 would be
              // for a field of width 1.
              if (std::to_string(int(v)).size() > size_t(d.width)) continue;
              t.setNum(f, rec, v);
              check(std::to_string(v));
            }
            break;
        }
        // The old value goes back before the next field is tried. Otherwise the changes would pile
        // up, and a difference could no longer be put down to one field.
        t.set(f, rec, was);
      }
    }
  }
}

TEST(UpcomingGridRules, ColoursFromTheSettings) {
  ProgramState st;
  // The blank after the bracket is part of the case: the text must still be read as 80, 143, 130.
  // The home win colour is not set here, so its expected value is the one a new ProgramState leads
  // to.
  st.colours.vpcolourhighlight = "RGB( 80,143,130)";
  st.colours.vpcolourhighlight2 = "RGB(1,2)";       // malformed: its default
  st.colours.vpcolourdraw = "RGB(300,0,0)";         // out of range: its default
  const GridColours c = GridColours::fromState(st);
  EXPECT_EQ(c.highlight, (Rgb{80, 143, 130}));
  EXPECT_EQ(c.highlight2, (Rgb{240, 244, 72}));
  EXPECT_EQ(c.draw, (Rgb{243, 250, 131}));
  EXPECT_EQ(c.homeWin, (Rgb{182, 250, 131}));
}

TEST(UpcomingGridRules, AFieldMissingFromTheListIsNamed) {
  Schema s = meciuriupcomingSchema();
  // Only this one field is taken out, so the rest of the schema cannot be the cause of the
  // failure.
  std::erase_if(s, [](const FieldDef& d) { return d.name == "jucatori2"; });
  const Table t("meciuriupcoming", s);
  // Binding happens in the constructor, which must throw a Failure at once and not wait for the
  // first look() at a passes column. Reaching FAIL() means that it accepted the shortened list.
  try {
    GridRules rules(t, GridColours{});
    FAIL() << "bound without jucatori2";
  } catch (const Failure& f) {
    EXPECT_NE(f.message().find("jucatori2"), std::string::npos) << f.message();
  }
}

}  // namespace
}  // namespace zelkor::upcoming

// The minute-window share filter over the small generated folder of 1
// March 2024 (seasons 22 to 24): the screen (season 23, 22 for the
// calendar-year countries, the look-ahead) and the example (the folder's
// current-season copy before each game's day, the odds filter) over a
// past and a coming week, equal row for row and field for field (as
// stored) to the literal steps (tests/private/minuteshare_oracle.py over
// python3-dbfread, with the goal-string mend).
#include <gtest/gtest.h>

#include "football/markets.h"
#include "private/demoworld.h"
#include "private/minuteshare.h"

namespace zelkor::privatescreens::testing {
namespace {

// Puts each case through two counts, minuteShare here and the Python script, and compares the rows
// they give. One Case drives both sides: rowsOf turns it into options for the filter, lineOf into
// a line of text for the script. A setting added to only one of the two makes the sides answer
// different questions. The single test collects lines and tables in step, hands them to
// expectCountedRows, then checks that the tables hold enough rows to mean something.
struct Case {
  bool example;
  std::string league;
  Date from, to;
  ShareVenue venue;
  SideRule home, away;
  bool keep;
  // The defaults reach both sides as well, so a case that leaves the odds out still sends position
  // 1 and 1 to 3 to the script.
  int oddsPosition = 1;
  double low = 1, high = 3;
};

class MinuteShareOracle : public OracleWorld {
 protected:
  MinuteShareOracle() {
    OpenOptions readOnly;
    readOnly.readOnly = true;
    // Has to be open before rowsOf, which passes this table to minuteShare for both variants.
    ctx->tables().open(zelkor::slot::meciuricrt, "meciuricrt", false, readOnly);
  }

  Table rowsOf(const Case& c) {
    Table t("juvet", juvetSchema());
    // The variant's own defaults come first and the case's settings overwrite them; what is not
    // assigned below stays as the variant sets it.
    MinuteShareOptions o = c.example ? MinuteShareOptions::example() : MinuteShareOptions::screen();
    o.from = c.from;
    o.to = c.to;
    o.scope = LeagueScope::of(c.league, ctx->state());
    o.venue = c.venue;
    o.home = c.home;
    o.away = c.away;
    o.keepOnly = c.keep;
    o.oddsPosition = c.oddsPosition;
    o.oddsLow = c.low;
    o.oddsHigh = c.high;
    minuteShare(index, m(), ctx->tables().at(zelkor::slot::meciuricrt), l(), o, t);
    return t;
  }
  std::string lineOf(const Case& c) const {
    // Flags go out as 1 or 0 and the line with one decimal: lessAt80 begins "1 0 2.5", for on, not
    // MoreThan, 2.5.
    auto side = [](const SideRule& r) {
      char line[16];
      std::snprintf(line, sizeof line, "%.1f", r.line);
      return std::string(r.on ? "1 " : "0 ") + (r.comparison == GoalComparison::MoreThan ? "1 " : "0 ") + line + " " +
             std::to_string(r.first) + " " + std::to_string(r.last) + " " + std::to_string(r.minimumShare);
    };
    const std::string_view field = football::oddsFilterField(c.oddsPosition);
    // The words are told apart by position, so an empty league list or odds field goes out as "-"
    // to keep the later ones in place. std::to_string writes six decimals: a low of 1.5 becomes
    // "1.500000".
    return std::string(c.example ? "example " : "screen ") + c.league + " " + c.from.toIso() + " " + c.to.toIso() + " " +
           (myLeagues.empty() ? "-" : myLeagues) + " 23 22 " + (c.venue == ShareVenue::OwnVenue ? "0 " : "1 ") +
           side(c.home) + " " + side(c.away) + " " + (c.keep ? "1 " : "0 ") +
           (field.empty() ? std::string("-") : std::string(field)) + " " + std::to_string(c.low) + " " +
           std::to_string(c.high);
  }
};

TEST_F(MinuteShareOracle, EveryStoredFieldAgreesWithTheLiteralSteps) {
  using C = GoalComparison;
  // Two full weeks that meet at the folder's day: 23 to 29 February (a leap year) and 1 to 7
  // March.
  const Date pastFrom = Date::fromYmd(2024, 2, 23), pastTo = Date::fromYmd(2024, 2, 29);
  const Date nextFrom = Date::fromYmd(2024, 3, 1), nextTo = Date::fromYmd(2024, 3, 7);
  const SideRule lessAt80{true, C::LessThan, 2.5, 1, 80, 60}, moreAt45{true, C::MoreThan, 0.5, 1, 45, 50};
  const SideRule window{true, C::LessThan, 1.5, 30, 75, 40}, off{false, C::LessThan, 2.5, 1, 90, 75};
  // The row checks at the end pick cases by their position here, so a new case belongs after the
  // last one.
  const std::vector<Case> cases = {
      {false, "9999", pastFrom, pastTo, ShareVenue::EitherVenue, lessAt80, moreAt45, false},
      {false, "9999", nextFrom, nextTo, ShareVenue::OwnVenue, moreAt45, lessAt80, true},
      {false, "1111", pastFrom, pastTo, ShareVenue::EitherVenue, lessAt80, off, true},
      {true, "9999", pastFrom, pastTo, ShareVenue::EitherVenue, window, moreAt45, false},
      {true, "9999", nextFrom, nextTo, ShareVenue::OwnVenue, lessAt80, window, true},
      {true, "0101", nextFrom, nextTo, ShareVenue::EitherVenue, lessAt80, moreAt45, false, 5, 1.5, 2.2},
  };
  std::vector<std::string> lines;
  std::vector<Table> ours;
  for (const Case& c : cases) {
    lines.push_back(lineOf(c));
    ours.push_back(rowsOf(c));
  }
  expectCountedRows("minuteshare_oracle.py", lines, ours);
  // Two empty tables would agree as well, so these floors keep the comparison from passing on
  // nothing.
  EXPECT_GT(ours[0].count(), 50);
  EXPECT_GT(ours[3].count(), 50);
  EXPECT_GT(ours[1].count(), 0);
  EXPECT_GT(ours[4].count(), 0);
  EXPECT_GT(ours[5].count(), 0);
  // The cases measure something: shares strictly between 0 and 100.
  for (size_t i : {0u, 3u}) {
    const Table& t = ours[i];
    const Field h = t.field("percenth");
    EXPECT_GT(t.countIf([&](int r) { return t.num(h, r) > 0 && t.num(h, r) < 100; }), 10) << i;
  }
}

}  // namespace
}  // namespace zelkor::privatescreens::testing

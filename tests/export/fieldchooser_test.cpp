// The field choosers' model: the heading check, the export list's
// moves, the saved layouts and the results the export reads.

#include <gtest/gtest.h>

#include "export/fieldchooser.h"
#include "fixture.h"

using namespace zelkor;
using namespace zelkor::exporting;
using zelkor::exporting::testing::Fixture;

namespace {

// The cases mark the edges of the rule: 3 to 10 characters (`ab` and the 11 of `abcdefghijk`
// fail), no space or hyphen, no digit in front, and no heading already in use. Case counts in the
// last check, so `kickoff` is refused while `Kickoff` passes.
TEST(FieldChoosers, TheHeadingCheck) {
  Fixture fx;
  FieldChooser c(FieldChooser::Kind::Upcoming, fx.ctx().settings(), fx.prompter);
  const struct {
    const char* heading;
    bool valid;
  } cases[] = {{"ab", false},          {"abc", true},           {"abcdefghij", true}, {"abcdefghijk", false},
               {"a b", false},         {"a-b", false},          {"kickoff", false},   {"Kickoff", true},
               {"custom4", false},     // the heading of an entry not in the list
               {"2teams", false},      {"team_2", true},        {"", false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.heading);
    EXPECT_EQ(c.canRename(k.heading), k.valid);
  }
}

TEST(FieldChoosers, TheExportListAndItsMoves) {
  Fixture fx;
  FieldChooser c(FieldChooser::Kind::Upcoming, fx.ctx().settings(), fx.prompter);
  c.addSelected({14, 0, 92});  // "Custom value 1", "Country", "Custom value 3": index order
  EXPECT_EQ(c.lines(), (std::vector<std::string>{"Country ----> country", "Custom value 1 ----> customh",
                                                 "Custom value 3 ----> custom3"}));
  // Position 0 is in the list already and brings the message; position 1 is still added, so one
  // duplicate does not drop the rest of the choice. Positions count from 0 and indexes() from 1:
  // 14, 0, 92 and 1 read back as 15, 1, 93 and 2.
  c.addSelected({0, 1});
  EXPECT_EQ(fx.prompter.toldLines(), std::vector<std::string>{"Export.: This column already exists!"});
  EXPECT_EQ(c.indexes(), (std::vector<int>{1, 15, 93, 2}));
  c.select(0);
  c.up();  // already first
  c.down();
  // The selection moves along with its entry, from row 0 to row 1.
  EXPECT_EQ(c.selected(), 1);
  c.select(3);
  c.down();  // already last
  EXPECT_EQ(c.indexes(), (std::vector<int>{15, 1, 93, 2}));
  c.select(1);
  c.rename(" land ");
  EXPECT_EQ(c.lines()[1], "Country ---> land");
  EXPECT_FALSE(c.canRename("land"));  // now a current heading
  c.remove();
  EXPECT_EQ(c.indexes(), (std::vector<int>{15, 93, 2}));
  // Two digits an entry (15, 93, 02), then three option digits. Between the two calls the first
  // option goes from 2 to 1 and the last from 1 to 0, while the middle one stays 1.
  EXPECT_EQ(*c.result(true, true), "159302" "211");
  EXPECT_EQ(*c.result(false, false), "159302" "110");
  c.removeAll();
  EXPECT_FALSE(c.result().has_value());
  EXPECT_EQ(fx.prompter.toldLines().back(), "Export.: Please select at least one column to export!");
}

TEST(FieldChoosers, LayoutSlotsKeepTheirOwnEntriesAndHeadings) {
  Fixture fx;
  SettingsStore& settings = fx.ctx().settings();
  {
    FieldChooser c(FieldChooser::Kind::Upcoming, settings, fx.prompter);
    c.load(0);  // nothing saved: an empty list and an empty layout row
    EXPECT_TRUE(c.lines().empty());
    EXPECT_TRUE(settings.settingsread("MyUpcomingExport").found);
    c.addSelected({64, 8});
    c.select(1);
    c.rename("minutes");
    c.save(3);
    c.removeAll();
    c.addSelected({0});
    c.save(0);
  }
  // Entries 9 and 65 are stored as `0965`. The changed heading has a row of its own, whose name
  // ends in the index and the slot, 65 and 3; slot 0 adds no digit to the layout's name.
  EXPECT_EQ(settings.settingsread("MyUpcomingExport3").value, "0965");
  EXPECT_EQ(settings.settingsread("upcomingexportfield653").value, "minutes");
  EXPECT_EQ(settings.settingsread("MyUpcomingExport").value, "01");
  // A second chooser shares no memory with the first, so `minutes` can come only from the
  // settings.
  FieldChooser again(FieldChooser::Kind::Upcoming, settings, fx.prompter);
  again.load(3);
  EXPECT_EQ(again.lines(), (std::vector<std::string>{"Home team ---> txtechipa1", "Home team goals minutes ---> minutes"}));
  again.load(0);
  EXPECT_EQ(again.lines(), std::vector<std::string>{"Country ---> country"});
  EXPECT_EQ(again.headings()[64], "minutes");  // headings of entries the layout does not hold stay
}

TEST(FieldChoosers, TheValueRatingChooser) {
  Fixture fx;
  SettingsStore& settings = fx.ctx().settings();
  FieldChooser c(FieldChooser::Kind::Ratingv, settings, fx.prompter);
  c.addSelected({5});
  c.loadDefault();  // nothing saved: the row is added, the list kept
  EXPECT_EQ(fx.prompter.toldLines(), std::vector<std::string>{"Export.: Your default list is empty!"});
  EXPECT_TRUE(settings.settingsread("MyRatingVExport").found);
  EXPECT_EQ(c.lines(), std::vector<std::string>{"Kick off"});
  c.addAll();
  const std::string all = *c.result();
  // 63 entries of two digits, with no option digits behind them. The run opens with 01 although
  // entry 6 was added first.
  EXPECT_EQ(all.size(), 126u);
  EXPECT_EQ(all.substr(0, 2) + all.substr(124), "0163");
  c.select(62);
  c.up();
  c.saveDefault();
  c.removeAll();
  c.loadDefault();
  EXPECT_EQ(c.indexes().size(), 63u);
  // up() swapped the last two entries, so 63 at position 61 shows that the saved order came back
  // and not the index order.
  EXPECT_EQ(c.indexes()[61], 63);
  EXPECT_EQ(parseIndexRun(settings.settingsread("MyRatingVExport").value, 63), c.indexes());
}

TEST(FieldChoosers, ResultsAsTheExportReadsThem) {
  const std::optional<UpcomingChoice> c = parseExportFieldString("0715" "211");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->indexes, (std::vector<int>{7, 15}));
  EXPECT_TRUE(c->csv);
  EXPECT_TRUE(c->privateFields);
  EXPECT_EQ(c->headings[14], "customh");
  EXPECT_FALSE(parseExportFieldString("1").has_value());
  // Read in pairs: `xx` is no number and 99 is above the limit of 63, which leaves 01 and 63.
  EXPECT_EQ(parseIndexRun("01xx9963", 63), (std::vector<int>{1, 63}));  // bad input passed over
}

}  // namespace

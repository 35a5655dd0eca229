// The saved default of the live panel: the built-in value, the short
// value, the round trip, the forced fields, the wide upper percent, bad
// fields, and a peer reading the stored row.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "data/coretables.h"
#include "data/settings.h"
#include "fixture.h"
#include "live/panel.h"
#include "platform/text.h"

namespace zelkor::live::testing {
namespace {

// Checks how the live panel's default is kept as fixed-width text in one settings row. A LivePanel
// goes out through saveDefault, which asks first, and comes back through loadDefault; readPanel is
// tested directly on damaged text. Fields are found by their offset, so a test can spoil one by
// replacing characters in place. Six fields do not survive the trip and return at their start
// values. The last test lets a separate DBF reader confirm what reached the disk.
class LiveDefaults : public ::testing::Test, public Fixture {};

TEST_F(LiveDefaults, NoRowGivesTheBuiltInPanelAndCreatesNone) {
  const LivePanel p = loadDefault(ctx().settings());
  EXPECT_EQ(p, LivePanel{});  // the struct's start values are the built-in default
  EXPECT_EQ(p.cmbtara, 1);
  EXPECT_EQ(p.spnELO, 75);
  EXPECT_EQ(p.spnenoughgames, 100);
  EXPECT_EQ(p.cmboverunder, 3);
  EXPECT_EQ(p.spnnextmin, 5);
  EXPECT_EQ(p.opttypestats, 2);
  EXPECT_EQ(p.spnminute, 90);
  EXPECT_EQ(p.spnhighlightpercent, 10);
  EXPECT_EQ(p.spnhighlightpercent2, 50);
  EXPECT_EQ(p.spnhighlight, 10);
  EXPECT_EQ(p.chkhighlight, 0);  // "11050" sets it, loading clears it
  // Loading must not write: a later start has to find the row still absent.
  EXPECT_FALSE(ctx().settings().settingsread(kLiveDefaultKey).found);
  EXPECT_TRUE(prompter.prompts.empty());
}

TEST_F(LiveDefaults, SixtyThreeCharactersReadWithTheTail) {
  std::string v(kBuiltInDefault);
  // Three characters replace three, so the fields behind this one keep their offsets and the value
  // keeps its short length. The tail it lacks is filled from the built-in values.
  v.replace(12, 3, "150");  // spnELO
  setting(std::string(kLiveDefaultKey), v);
  const LivePanel p = loadDefault(ctx().settings());
  EXPECT_EQ(p.spnELO, 150);
  EXPECT_EQ(p.spnhighlight, 10);
  EXPECT_EQ(p.spnhighlightpercent2, 50);
}

TEST_F(LiveDefaults, ARoundTripButTheSixForcedFields) {
  LivePanel p;
  p.cmbtara = 7;
  p.spnmindate = 60;
  p.spnscor1date = 2;
  p.spnscor2date = 1;
  p.Optsource = 3;
  p.spnELO = 250;
  p.spnenoughgames = 300;
  p.chklocul = 0;
  p.chkover25 = 0;
  p.cmbhandicap = 14;
  p.cmboverunder = 5;
  p.spnnextmin = 15;
  p.opttypestats = 1;
  p.optstats = 4;
  p.spnminute = 20;
  p.chkhighlighted = 0;
  p.spnhighlightpercent = 25;
  p.spnhighlighted = 455;
  p.chkautosave = 1;
  p.spnhighlight = 33;
  p.spnhighlightpercent2 = 150;
  // Differs from p in exactly the six fields that loading resets. Saving this copy and getting p
  // back proves both the reset and that the other fields survive.
  LivePanel forced = p;
  forced.chkhomescore = forced.chkawayscore = forced.chkcorrectscore = 1;
  forced.chkautorefresh = 1;
  forced.cmbrefreshgames = 3;
  forced.chkhighlight = 1;

  // The answers are used in turn: the first save is refused, the second accepted.
  prompter.answers = {false, true};
  EXPECT_FALSE(saveDefault(ctx(), forced));  // No: nothing written
  EXPECT_FALSE(ctx().settings().settingsread(kLiveDefaultKey).found);
  EXPECT_TRUE(saveDefault(ctx(), forced));
  EXPECT_EQ(prompter.askedLines().back(), "Save default settings: Do you want to save current settings as default?");
  EXPECT_EQ(prompter.toldLines().back(), "Save default settings: Current settings have been saved as default!");
  const std::string stored = ctx().settings().settingsread(kLiveDefaultKey).value;
  ASSERT_EQ(stored.size(), 68u);
  // The tens become one character, with letters going on from 9: 15 is F, so 150 is "F0".
  EXPECT_EQ(stored.substr(66), "F0");  // 150 kept in two characters
  EXPECT_EQ(stored.substr(32, 6), "010101");
  EXPECT_EQ(loadDefault(ctx().settings()), p);

  // Saving again replaces the row.
  prompter.answers = {true};
  p.spnELO = 5;
  ASSERT_TRUE(saveDefault(ctx(), p));
  EXPECT_EQ(loadDefault(ctx().settings()).spnELO, 5);
  const Table& t = ctx().settings().table();
  // The stored name is trimmed before comparing because a character field is padded with blanks.
  // One match means the second save reused the row.
  EXPECT_EQ(t.countIf([&](int r) { return text::trim(t.raw(t.field("nume"), r)) == kLiveDefaultKey; }), 1);
}

TEST_F(LiveDefaults, ABadOrShortFieldTakesTheDefault) {
  struct Case {
    std::string value;
    // A pointer to member lets one table check a different field in each case.
    int LivePanel::*member;
    int expected;
  };
  // Every replacement keeps the field's width, so just the field under test is spoiled: a zero, a
  // letter, or a number past its upper bound.
  std::string zeroBand(kBuiltInDefault);
  zeroBand.replace(12, 3, "000");
  std::string letters(kBuiltInDefault);
  letters.replace(40, 2, "x3");  // cmboverunder
  std::string wide(kBuiltInDefault);
  wide.replace(48, 2, "95");  // spnminute above 90
  const std::vector<Case> cases = {
      {zeroBand, &LivePanel::spnELO, 75},
      {letters, &LivePanel::cmboverunder, 3},
      {wide, &LivePanel::spnminute, 90},
      {"0103", &LivePanel::spnELO, 75},        // short: the missing fields
      {"0103", &LivePanel::cmbteam, 1},        // 03 lies outside the one-entry list
      {"0701", &LivePanel::cmbtara, 7},        // what is there is read
      {std::string(kBuiltInDefault) + "1109", &LivePanel::spnhighlightpercent2, 50},  // 9 below 5
  };
  for (const Case& c : cases) EXPECT_EQ(readPanel(c.value).*c.member, c.expected) << c.value;
}

TEST_F(LiveDefaults, APeerReadsTheRowBack) {
  // The settings table on disk, written as the program writes it.
  const Path file = dir() / "settings.dbf";
  {
    Table t = Table::create(realFiles(), file, settingsSchema());
    // The file-backed table takes the settings slot, so saveDefault writes to the very file the
    // peer opens afterwards.
    ctx().tables().put(zelkor::slot::settings, std::move(t));
  }
  LivePanel p;
  p.spnhighlightpercent2 = 200;
  prompter.answers = {true};
  ASSERT_TRUE(saveDefault(ctx(), p));
  const std::string expected = *panelText(p);
  const std::string script = "import dbfread,sys\n"
                             "for r in dbfread.DBF(sys.argv[1]):\n"
                             "  if r['NUME'].strip()=='livesettingsdefault': print(r['VALOARE'].strip())\n";
  const Path py = dir() / "peer.py", out = dir() / "peer.txt";
  std::ofstream(py) << script;
  const std::string cmd = "/usr/bin/python3 " + py.string() + " " + file.string() + " > " + out.string();
  // Needs python3 at this path with the dbfread module; a failing script ends the test here,
  // before its output is read.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::string line;
  std::getline(std::ifstream(out), line);
  EXPECT_EQ(line, expected);
  // 200 has 20 tens, and K is the letter for 20.
  EXPECT_EQ(line.substr(66), "K0");
}

}  // namespace
}  // namespace zelkor::live::testing

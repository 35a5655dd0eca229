// The options table of the settings tabs: every control's stored form and
// variable, the rows a change may add, the colours in both written forms,
// the tutorial language and the account.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/coretables.h"
#include "folder.h"
#include "settings/options.h"

namespace zelkor::settings::testing {
namespace {

std::string stored(Context& ctx, const char* key) { return ctx.settings().settingsread(key).value; }

// The value the row's variable holds, as text.
std::string variable(Context& ctx, const OptionRow& row) {
  if (row.number) return std::to_string(row.number(ctx.state()));
  if (row.text) return row.text(ctx.state());
  return "-";
}

void removeRow(Context& ctx, const char* key) {
  Table& t = ctx.tables().at(slot::settings);
  const int r = t.locate([&](int rec) { return t.str(t.field("nume"), rec) == key; });
  if (r) t.remove(r);
}

TEST(SettingsOptions, EveryControlStoresItsFormAndSetsItsVariable) {
  struct Step {
    int value;
    const char* stored;
    const char* variable;  // "-": none
  };
  // For every control: values as the user gives them, the stored text
  // (read untrimmed from the row) and the variable after it.
  const std::map<std::string, std::vector<Step>> table = {
      {"optconnection", {{4, "4", "-"}, {1, "1", "-"}}},
      {"optmeniu", {{1, "1", "1"}, {2, "2", "2"}}},
      {"cmbtimezone", {{13, "13", "13"}, {1, "1", "1"}, {27, "27", "27"}}},
      {"optrefresh", {{1, "1", "1"}}},
      {"optrefreshstart", {{2, "2", "2"}}},
      {"Optoddsrefresh", {{4, "4", "4"}}},
      {"optoddsrefreshbutton", {{2, "2", "2"}}},
      {"spnpozmax", {{-100, "-100", "-100"}, {5, "   5", "5"}, {150, " 100", "100"}}},
      {"spnpozmin", {{50, "  50", "50"}}},
      {"spnnegmax", {{-5, "  -5", "-5"}}},
      {"spnnegmin", {{-120, "-100", "-100"}}},
      {"optavg", {{2, "2", "2"}}},
      {"chkinfomessages", {{1, "1", "1"}, {0, "0", "0"}}},
      {"cnth2h.Check1", {{1, "YES", "1"}, {0, "NO", "0"}}},
      {"cnthelp.chkhelp", {{0, "NO", "0"}}},
      {"cntconfirm.chkconfirm", {{1, "1", "1"}}},
      {"Container2.Optiongroup1", {{2, "2", "2"}}},
      {"Container3.Optiongroup1", {{2, "2", "2"}}},
      {"cntseparated.chkseparated", {{1, "1", "1"}}},
      {"Container4.optstyle", {{2, "2", "2"}}},
      {"Container4.spnstyle", {{60, "50", "50"}, {7, " 7", "7"}, {-1, " 0", "0"}}},
      {"cmblanguage", {{3, "03", "3"}, {0, "01", "1"}, {2, "02", "2"}}},
  };
  SettingsFolder folder;
  Context& ctx = folder.start();
  Table& settings = ctx.tables().at(slot::settings);
  std::set<std::string> walked;
  for (const OptionRow& row : optionRows()) {
    SCOPED_TRACE(row.control);
    walked.insert(row.control);
    auto it = table.find(row.control);
    ASSERT_NE(it, table.end()) << "no case for this control";
    for (const Step& s : it->second) {
      const int tipupdate = ctx.state().display.vptipupdate;
      EXPECT_TRUE(applyOption(ctx, row, s.value));
      const int rec = settings.locate([&](int r) { return settings.str(settings.field("nume"), r) == row.key; });
      ASSERT_GT(rec, 0);
      EXPECT_EQ(settings.str(settings.field("valoare"), rec), s.stored) << s.value;
      EXPECT_EQ(variable(ctx, row), s.variable) << s.value;
      // The set-up shows what was stored.
      EXPECT_EQ(optionValue(ctx, row), clampOption(row, s.value));
      // The update run reads the connection type from the store itself.
      if (!row.number && !row.text) {
        EXPECT_EQ(ctx.state().display.vptipupdate, tipupdate);
      }
    }
  }
  EXPECT_EQ(walked.size(), table.size());
}

TEST(SettingsOptions, MissingRowsAreAddedOnlyWhereTheRowAllowsIt) {
  SettingsFolder folder;
  Context& ctx = folder.start();
  // The start adds no row for the connection type and the time zone.
  EXPECT_FALSE(ctx.settings().settingsread("Tipupdate").found);
  EXPECT_FALSE(ctx.settings().settingsread("Timezone").found);
  EXPECT_EQ(optionValue(ctx, optionRow("optconnection")), 2);  // "Default connection"
  EXPECT_EQ(optionValue(ctx, optionRow("cmbtimezone")), 0);    // no entry shown
  // Their change adds the row, so the choice holds at the next start.
  EXPECT_TRUE(applyOption(ctx, optionRow("optconnection"), 4));
  EXPECT_TRUE(applyOption(ctx, optionRow("cmbtimezone"), 15));
  EXPECT_EQ(stored(ctx, "Tipupdate"), "4");
  EXPECT_EQ(stored(ctx, "Timezone"), "15");
  EXPECT_EQ(folder.restart().state().display.vptimezone, 15);

  Context& again = folder.ctx();
  struct Case {
    const char* control;
    int value;
    bool added;
  };
  for (const Case& c : {Case{"cnth2h.Check1", 1, false}, Case{"cnthelp.chkhelp", 0, false},
                        Case{"cntseparated.chkseparated", 1, false}, Case{"optmeniu", 1, false},
                        Case{"cntconfirm.chkconfirm", 0, true}, Case{"Container4.spnstyle", 7, true},
                        Case{"cmblanguage", 2, true}}) {
    SCOPED_TRACE(c.control);
    const OptionRow& row = optionRow(c.control);
    removeRow(again, row.key);
    EXPECT_EQ(applyOption(again, row, c.value), c.added);
    EXPECT_EQ(again.settings().settingsread(row.key).found, c.added);
    // The variable takes the value all the same, for the rest of the run.
    EXPECT_EQ(variable(again, row), row.text ? std::to_string(c.value) : std::to_string(clampOption(row, c.value)));
  }
}

TEST(SettingsOptions, PaddedAndPlainColoursReadAlike) {
  SettingsFolder folder;
  Context& ctx = folder.start();
  const ColourRow& font = colourRow("cmdcolourhighlightfont");
  storeColour(ctx, font, Rgb{0, 0, 0});
  EXPECT_EQ(stored(ctx, "colourhighlightfont"), "RGB(  0,  0,  0)");
  EXPECT_EQ(ctx.state().colours.vpcolourhighlightfont, "RGB(  0,  0,  0)");
  const Rgb padded = colourOf(ctx, font);
  storeColour(ctx, colourRow("cmdcolourwon"), Rgb{7, 80, 143});
  EXPECT_EQ(stored(ctx, "colourhomewin"), "RGB(  7, 80,143)");
  // The next start keeps the padded colour.
  Context& again = folder.restart();
  EXPECT_EQ(again.state().colours.vpcolourhomewin, "RGB(  7, 80,143)");
  resetColours(again);
  for (const ColourRow& row : colourRows()) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(stored(again, row.key), row.byDefault);
    EXPECT_EQ(row.text(again.state()), row.byDefault);
  }
  EXPECT_EQ(stored(again, "colourhighlightfont"), "RGB(0,0,0)");
  EXPECT_EQ(colourOf(again, font), padded);
}

TEST(SettingsOptions, TheLanguageListShowsTheStoredChoice) {
  SettingsFolder folder;
  Context& ctx = folder.start();
  struct Case {
    const char* stored;
    int shown;
  };
  for (const Case& c : {Case{"1", 1}, Case{"01", 1}, Case{"03", 3}, Case{"0", 0}, Case{"", 0}, Case{"7", 0}}) {
    ctx.settings().settingswrite("DefaultLanguage", c.stored);
    EXPECT_EQ(languageChoice(ctx), c.shown) << c.stored;
  }
  chooseLanguage(ctx, 3);
  EXPECT_EQ(stored(ctx, "DefaultLanguage"), "03");
  EXPECT_EQ(ctx.state().options.vplanguage, 3);
}

TEST(SettingsOptions, TheAccountNameIsASettingAndThePasswordASecret) {
  SettingsFolder folder;
  Context& ctx = folder.start();
  setAccountName(ctx, " punter ");
  setAccountPassword(ctx, "s3cret");
  EXPECT_EQ(stored(ctx, "UserName"), "punter");
  EXPECT_EQ(ctx.state().server.vpusername, "punter");
  EXPECT_EQ(folder.secrets.values.at(std::string(kSecretPassword)), "s3cret");
  EXPECT_TRUE(hasAccountPassword(ctx));
  // Nowhere in the settings table.
  EXPECT_EQ(folder.fileBytes("settings.dbf").find("s3cret"), std::string::npos);
  setAccountPassword(ctx, "");
  EXPECT_FALSE(hasAccountPassword(ctx));
}

}  // namespace
}  // namespace zelkor::settings::testing

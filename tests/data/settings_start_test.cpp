// The settings read at start: defaults appended in list order, repairs of
// malformed lists and strings, conversions into program-wide state.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "data/programstate.h"
#include "data/release.h"
#include "settingsfixture.h"

using namespace zelkor;

namespace {

// Gives each test a state already begun on a fixed day with the default release, so the values
// seen after readAtStart do not depend on the calendar.
struct StartFixture : zelkor::testing::SettingsStoreTest {
  ProgramState state;

  void SetUp() override {
    SettingsStoreTest::SetUp();
    state.begin(Date::fromYmd(2025, 3, 1), Release{});
  }
  // Rows go through settingswrite, so a key given twice keeps one row with the last value.
  void rows(std::initializer_list<std::pair<std::string, std::string>> kv) {
    for (auto& [k, v] : kv) settings->settingswrite(k, v);
  }
  // Keys come back in stored order, which lets a test check the order in which defaults were
  // appended and not just their presence.
  std::vector<std::string> keys() {
    Table& t = store->at(slot::settings);
    std::vector<std::string> out;
    t.forEach([&](int r) { out.push_back(t.str(t.field("nume"), r)); });
    return out;
  }
  std::string value(const std::string& key) { return settings->settingsread(key).value; }
};

// Spells out the append order that readAtStart must keep. The order matters because captionsOf
// returns captions as they are stored, so a default appended elsewhere would move a caption to
// another place in its list.
std::vector<std::string> expectedKeysOfAnEmptyStore() {
  std::vector<std::string> k = {"DefaultLanguage"};
  // Each league list is followed at once by its own caption. The first list has no number in its
  // keys, so the nine lists run from MyLeagues to MyLeagues8.
  for (int n = 0; n <= 8; ++n) {
    for (const std::string& key : leagueListKeys(n)) k.push_back(key);
    k.push_back(n == 0 ? "MyLeaguesName" : "MyLeaguesName" + std::to_string(n));
  }
  // Unlike the leagues, the rows of all eight team lists come first and their captions follow as a
  // block.
  for (int n = 0; n <= 7; ++n)
    for (const std::string& key : teamListKeys(n)) k.push_back(key);
  for (int n = 0; n <= 7; ++n) k.push_back(n == 0 ? "MyTeamsName" : "MyTeamsName" + std::to_string(n));
  for (const char* key :
       {"MyTeamsVirtual", "MyTeamsName8", "Tipmeniu", "UpcomingRefresh", "OddsRefresh", "OddsRefreshButton",
        "lavgpozmax", "lavgpozmin", "lavgnegmax", "lavgnegmin", "lavgoption", "UpcomingStart",
        "typevenueppgoppupcoming", "typegamesppgoppupcoming", "OptionBeep", "OptionHelp", "OptionSeparated",
        "echipeuser", "OptionConfirm", "vpLeaguesType", "TypeRightClickUpcoming", "ELOdifference", "showpoz",
        "Bookie", "OddsOrder", "OptionKeepSettingsAdvGoal", "OptionCalculateAdvGoals", "language", "Mesaj15",
        "HideColumns", "colourhomewin", "colourdraw", "colourawaywin", "colouropponent", "colourhighlight",
        "colourhighlightfont", "colourhighlight2", "ratingv", "upsetsdefault"})
    k.push_back(key);
  return k;
}

TEST_F(StartFixture, AnEmptyStoreGainsEveryDefaultInListOrder) {
  settings->readAtStart(state);
  EXPECT_EQ(keys(), expectedKeysOfAnEmptyStore());

  std::vector<std::string> leagueNames, teamNames;
  // Captions count from 1 while the key suffixes count from 0: MyLeaguesName has no suffix and
  // holds "My Leagues 1", and MyLeaguesName8 holds "My Leagues 9".
  for (int n = 1; n <= 9; ++n) leagueNames.push_back("My Leagues " + std::to_string(n));
  for (int n = 1; n <= 8; ++n) teamNames.push_back("My Teams " + std::to_string(n));
  teamNames.push_back("My Teams Virtual");
  EXPECT_EQ(settings->captionsOf("MyLeaguesName"), leagueNames);
  // The lower-case spelling still finds the MyTeamsName rows, since the caption scan ignores
  // letter case, unlike settingsread.
  EXPECT_EQ(settings->captionsOf("myteamsname"), teamNames);

  // Keys without a default gain no row and give the sensible value.
  for (const char* key : {"Lastupdate", "Timezone", "Tipupdate", "DiferentaRating", "OptionUpcomingControls"})
    EXPECT_FALSE(settings->settingsread(key).found) << key;
  EXPECT_EQ(state.display.vplastupdate, "unknown");
  EXPECT_EQ(state.display.vptimezone, 13);
  EXPECT_EQ(state.display.vptipupdate, 2);
  EXPECT_EQ(state.display.vptipmeniu, 2);
  EXPECT_TRUE(state.rating.vpsettingsdefault);
  // An absent rating row reads as 0 for both the value and its D twin, so the two are equal and
  // vpsettingsdefault holds. A row that is present but out of range is treated differently and
  // takes the shipped 100.
  EXPECT_EQ(state.rating.vpdiferentarating, 0);
  EXPECT_EQ(state.upcoming.vplavgpozmax, 50);
  EXPECT_EQ(state.upcoming.vplavgpozmin, -50);
  EXPECT_EQ(state.upcoming.vplavgnegmax, 50);
  EXPECT_EQ(state.upcoming.vplavgnegmin, -50);
  // Without an OptionUpcomingControls row the filter array keeps the values of its initialisers.
  EXPECT_EQ(state.upcoming.vpfiltruupcoming, ProgramState().upcoming.vpfiltruupcoming);
  EXPECT_EQ(state.upcoming.vphidecolumns, "111111111110");
  EXPECT_EQ(state.upcoming.vpbookie, "365");
  EXPECT_EQ(state.upcoming.vpoddsorder, "Last");
  EXPECT_EQ(state.options.vpbeep, 0);
  EXPECT_EQ(state.options.vphelpbutton, 1);
  EXPECT_EQ(state.options.vpleaguestype, "1");
  EXPECT_EQ(state.options.vplangres, "eng");
  EXPECT_EQ(state.options.vpratingvdefault.size(), 143u);
  EXPECT_EQ(state.options.vpupsetsdefault.size(), 66u);
  EXPECT_EQ(state.lists.vpmyleagues[8], std::string(kMyLeaguesDefault1) + std::string(kMyLeaguesDefault2));
  EXPECT_EQ(state.lists.vpmyteams[7], "");
  EXPECT_EQ(state.lists.vpmyteamsvirtual, kMyTeamsVirtualDefault);
  EXPECT_EQ(state.server.vpcoduser, "0");
  EXPECT_EQ(state.server.vpsursalivegoals, "");

  // A second start adds nothing.
  size_t rowsAfterFirst = keys().size();
  // A fresh state keeps the first run's values from hiding anything; just the stored rows carry
  // over to this second start.
  ProgramState again;
  settings->readAtStart(again);
  EXPECT_EQ(keys().size(), rowsAfterFirst);
}

TEST_F(StartFixture, TheShippedRowsGiveTheStartValues) {
  for (const ShippedSetting& row : shippedSettings()) settings->settingswrite(row.key, row.value);
  settings->readAtStart(state);
  ProgramState fresh;
  EXPECT_EQ(state.upcoming.vpfiltruupcoming, fresh.upcoming.vpfiltruupcoming);
  EXPECT_TRUE(state.rating.vpsettingsdefault);
  EXPECT_DOUBLE_EQ(state.rating.vpratingprocent1, 0.6);
  // The three colour thresholds must fall from the first to the third; equal values would fail
  // here too.
  EXPECT_GT(state.rating.vpdifratingcolor1, state.rating.vpdifratingcolor2);
  EXPECT_GT(state.rating.vpdifratingcolor2, state.rating.vpdifratingcolor3);
  EXPECT_EQ(state.display.vptimezone, 13);
  EXPECT_EQ(state.display.vptipupdate, 2);
}

TEST_F(StartFixture, MyLeaguesListsOfAnotherLayoutAreReset) {
  std::string d1(kMyLeaguesDefault1), d2(kMyLeaguesDefault2);
  // Each entry takes four characters, with its marker in the first two and a selection flag in the
  // third. Index 2 is thus the flag of the first entry, and size - 2 that of the last.
  std::string selected1 = d1, selected2 = d2;
  selected1[2] = 'T';                     // England's first division
  selected2[selected2.size() - 2] = 'T';  // Uruguay
  // Entry 45, the last of the first row, starts at 44 * 4 = 176, so this changes its marker while
  // the length stays right. A check of the length alone would let it pass.
  std::string wrongMarker = d1;
  wrongMarker.replace(176, 2, "17");
  rows({{"MyLeagues", d1.substr(0, 179)},
        {"MyLeagues_2", d2},
        {"MyLeagues1", wrongMarker},
        {"MyLeagues1_2", "17" + d2.substr(2)},
        {"MyLeagues2", selected1},
        {"MyLeagues2_2", selected2},
        {"MyLeagues3", d1},
        {"MyLeagues3_2", d2.substr(0, 175)},
        {"MyLeagues4", d1}});  // its second row is missing
  settings->readAtStart(state);
  EXPECT_EQ(value("MyLeagues"), d1);
  EXPECT_EQ(value("MyLeagues1"), d1);
  EXPECT_EQ(value("MyLeagues1_2"), d2);
  // Flags that differ from the default are the user's choice, so a list with the right length and
  // markers must come through unchanged.
  EXPECT_EQ(value("MyLeagues2"), selected1);
  EXPECT_EQ(value("MyLeagues2_2"), selected2);
  EXPECT_EQ(value("MyLeagues3_2"), d2);
  EXPECT_EQ(value("MyLeagues4_2"), d2);
  EXPECT_EQ(state.lists.vpmyleagues[2], selected1 + selected2);
  // Both rows joined: 45 entries in the first and 44 in the second, 89 * 4 = 356 characters.
  EXPECT_EQ(state.lists.vpmyleagues[0].size(), 356u);
}

TEST_F(StartFixture, RepairsAndConversionsOfSingleValues) {
  // A value of the right length, used below with one character too many. It also differs from the
  // default, which shows whether the repair replaces the string or merely cuts it.
  std::string ratingv = std::string(143, '0');
  rows({{"MyTeamsVirtual", ""},
        {"HideColumns", "111111111111"},
        {"colourhighlight2", "RGB(1,2,3)"},
        {"colourhomewin", "RGB(300,0,0)"},
        {"colourdraw", "RGB(10,20,30)"},
        {"OptionBeep", "YES"},
        {"OptionHelp", ""},
        {"ratingv", ratingv + "0"},
        {"upsetsdefault", std::string(70, '1')},
        {"Lastupdate", "20250214 v2"},
        {"Timezone", "15"},
        {"Tipupdate", "9"}});
  settings->readAtStart(state);
  EXPECT_EQ(value("MyTeamsVirtual"), kMyTeamsVirtualDefault);
  // The last flag is forced to 0 in the state while the stored row keeps its 1, so the row and the
  // state differ on purpose.
  EXPECT_EQ(state.upcoming.vphidecolumns, "111111111110");
  EXPECT_EQ(value("HideColumns"), "111111111111");
  // This colour is fixed in the state whatever the row says, even though RGB(1,2,3) is well
  // formed.
  EXPECT_EQ(state.colours.vpcolourhighlight2, "RGB(240,244,72)");
  EXPECT_EQ(value("colourhighlight2"), "RGB(1,2,3)");
  EXPECT_EQ(state.colours.vpcolourhomewin, "RGB(182,250,131)");  // malformed: the default
  EXPECT_EQ(value("colourhomewin"), "RGB(300,0,0)");
  EXPECT_EQ(state.colours.vpcolourdraw, "RGB(10,20,30)");
  EXPECT_EQ(state.options.vpbeep, 1);
  EXPECT_EQ(state.options.vphelpbutton, 1);
  EXPECT_EQ(value("ratingv").size(), 143u);
  // Cutting the 144 characters to 143 would give back all zeros; the inequality proves that the
  // default took their place.
  EXPECT_NE(value("ratingv"), ratingv);
  EXPECT_EQ(state.options.vpratingvdefault, value("ratingv"));
  // Here 66 characters is a minimum and not an exact length: 70 are kept, while 65 are replaced in
  // a later test.
  EXPECT_EQ(value("upsetsdefault"), std::string(70, '1'));
  EXPECT_EQ(state.display.vplastupdate, "20250214 v2");
  EXPECT_EQ(state.display.vptimezone, 15);
  EXPECT_EQ(state.display.vptipupdate, 2);  // not a connection type
}

TEST_F(StartFixture, NumbersBeyondAnIntTakeTheirDefaultAndAreRepaired) {
  // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, and 2147483648 is one more than the
  // largest int. Such values must be detected before they are narrowed, not after.
  rows({{"DefaultLanguage", "4294967297"},
        {"ELOdifference", "-99999999999"},
        {"DiferentaRating", "99999999999"},
        {"DiferentaRatingD", "100"},
        {"DifRatingColor1", "99999999999999999999999"},
        {"Timezone", "2147483648"},
        {"showpoz", "2147483647"}});
  settings->readAtStart(state);
  EXPECT_EQ(state.options.vplanguage, 1);
  EXPECT_EQ(value("DefaultLanguage"), "1");
  EXPECT_EQ(state.tables.vpelodifference, 25);
  EXPECT_EQ(value("ELOdifference"), "25");
  // Keys without a default take the value a release ships.
  EXPECT_EQ(state.rating.vpdiferentarating, 100);
  EXPECT_EQ(value("DiferentaRating"), "100");
  // DiferentaRating is repaired to 100 before the comparison with its twin, also 100. Comparing
  // first would report changed settings.
  EXPECT_TRUE(state.rating.vpsettingsdefault) << "compared as repaired";
  EXPECT_EQ(state.rating.vpdifratingcolor1, 30);
  EXPECT_EQ(value("DifRatingColor1"), "30");
  EXPECT_EQ(state.display.vptimezone, 13);
  EXPECT_EQ(value("Timezone"), "13");
  // The largest int is a number like any other.
  EXPECT_EQ(state.h2h.vpshowpoz, 2147483647);
  EXPECT_EQ(value("showpoz"), "2147483647");
}

TEST_F(StartFixture, RowsLeftEmptyTakeTheirDefault) {
  // These rows exist but hold nothing, a case apart from missing rows: the default has to be
  // written into the row. The two blanks of Bookie count as empty because values are trimmed.
  rows({{"DefaultLanguage", ""}, {"language", ""}, {"MyLeaguesName3", ""}, {"OptionBeep", ""},
        {"colourdraw", ""}, {"MyTeams_2", ""}, {"Bookie", "  "}});
  settings->readAtStart(state);
  EXPECT_EQ(value("DefaultLanguage"), "1");
  EXPECT_EQ(state.options.vplanguage, 1);
  EXPECT_EQ(value("language"), "eng");
  EXPECT_EQ(state.options.vplangres, "eng");
  EXPECT_EQ(value("MyLeaguesName3"), "My Leagues 4");
  // The default is filled in before the conversion. In the other order the empty text would
  // convert to 1, since settingYesNo counts everything but NO as yes.
  EXPECT_EQ(value("OptionBeep"), "NO");
  EXPECT_EQ(state.options.vpbeep, 0);
  EXPECT_EQ(value("colourdraw"), "RGB(243,250,131)");
  EXPECT_EQ(value("Bookie"), "365");
  EXPECT_EQ(value("MyTeams_2"), "") << "an empty default stays empty";
}

TEST_F(StartFixture, ShortValuesAreRepairedOrPadded) {
  rows({{"MyTeamsVirtual", "0100101002"}, {"HideColumns", "0101"}, {"ratingv", std::string(142, '0')},
        {"upsetsdefault", std::string(65, '1')}, {"OptionBeep", "NO"}, {"Timezone", "0"}});
  settings->readAtStart(state);
  // Two five-character entries form a valid list; being shorter than the default is no reason for
  // a repair.
  EXPECT_EQ(state.lists.vpmyteamsvirtual, "0100101002");
  // The four given flags are padded with 1 up to twelve, then the last is forced to 0: 0101, seven
  // times 1, and 0.
  EXPECT_EQ(state.upcoming.vphidecolumns, "010111111110");
  EXPECT_EQ(value("ratingv").size(), 143u);
  EXPECT_EQ(value("upsetsdefault").size(), 66u);
  EXPECT_EQ(state.options.vpbeep, 0);
  EXPECT_EQ(state.display.vptimezone, 13);
}

TEST_F(StartFixture, RatingTwinsAreComparedAsNumbers) {
  const char* pairs[] = {"DiferentaRating", "MeciuriBack", "SezoaneBack", "NrMinMeciuriRating",
                         "RatingProcent1", "RatingProcent2"};
  // The twin of a setting has the same key with a D at the end. 60 and 60.0 differ as text, so a
  // string comparison would wrongly report changed settings.
  for (const char* p : pairs) rows({{p, "60"}, {std::string(p) + "D", "60.0"}});
  settings->readAtStart(state);
  EXPECT_TRUE(state.rating.vpsettingsdefault);
  // The stored percentage is divided by 100 on reading, 60 becoming 0.6; the other rating values
  // stay as stored.
  EXPECT_DOUBLE_EQ(state.rating.vpratingprocent1, 0.6);
  EXPECT_DOUBLE_EQ(state.rating.vpratingprocent2d, 0.6);
  EXPECT_EQ(state.rating.vpnrminmeciurirating, 60);

  // One pair that differs, 60 against 4, is enough to clear the flag although the other five still
  // agree.
  settings->settingswrite("SezoaneBackD", "4");
  ProgramState other;
  settings->readAtStart(other);
  EXPECT_FALSE(other.rating.vpsettingsdefault);
  EXPECT_EQ(other.rating.vpsezoanebackd, 4);
}

TEST_F(StartFixture, UpcomingControlsFillTheElementsTheyName) {
  // Groups have the form position=value, separated by semicolons, and positions count from 1, so
  // 001=002 sets element 0 to 2. A group that cannot be used is skipped and the ones after it
  // still apply.
  rows({{"OptionUpcomingControls", "001=002;002=003;005=abc;003=000;014=000;013=015;020=009"}});
  settings->readAtStart(state);
  auto& v = state.upcoming.vpfiltruupcoming;
  auto start = ProgramState().upcoming.vpfiltruupcoming;
  EXPECT_EQ(v[0], 2);
  EXPECT_EQ(v[1], 3);
  EXPECT_EQ(v[4], start[4]);    // not a number
  EXPECT_EQ(v[2], start[2]);    // 0 is no position
  // Position 14 accepts 0, where position 3 ignores it, because a check box needs an off value.
  EXPECT_EQ(v[13], 0);          // the players check box
  EXPECT_EQ(v[12], 15);
  EXPECT_EQ(v[19], start[19]);  // beyond the first 14
  EXPECT_EQ(v[5], start[5]);    // no group
}

TEST_F(StartFixture, ServerSettingsBuildTheLiveAddressWithoutCredentials) {
  rows({{"SiteUrl", "www.example.org"}, {"UserName", "punter"}, {"SiteFtp", "@example.org"},
        {"CodUser", "1234"}, {"LiveGoalsUser", "live@example.org"}});
  settings->readAtStart(state);
  // The live address is built from SiteUrl and a fixed file name. The user name stays out of it
  // and is joined with SiteFtp only in login(), which is why SiteFtp begins with the @ sign.
  EXPECT_EQ(state.server.vpsursalivegoals, "ftp://www.example.org/liveupdate.dbf");
  EXPECT_EQ(state.server.login(), "punter@example.org");
  EXPECT_EQ(state.server.vpcoduser, "1234");
  EXPECT_EQ(state.server.vpliveuser, "live@example.org");
  // Leaving off the first letter lets one search find both Password and password.
  for (const std::string& k : keys()) EXPECT_EQ(k.find("assword"), std::string::npos) << k;
}

}  // namespace

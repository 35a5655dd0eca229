/*
 * Checks the league tree from its node list to the effect of a click. leagueTreeNodes builds a
 * flat list in which each node names its parent by index, parseTreeKey splits a node's key into
 * country, division and season, and treeHeaderText turns the key into words. applyTreeClick uses
 * such a key to change the program state: a season node makes a new selection, while a country or
 * league node resets table options but leaves the selected league alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/leaguetree.h"
#include "data/catalogue.h"
#include "data/programstate.h"
#include "navfixture.h"

namespace zelkor::app {
namespace {

const Release kRelease = Release::of(25, 25, 1);

// The pointer leads into the caller's vector and holds just as long as that vector is neither
// changed nor destroyed; null means no node has the key.
const TreeNode* nodeOf(const std::vector<TreeNode>& nodes, const std::string& key) {
  for (const TreeNode& n : nodes)
    if (n.key == key) return &n;
  return nullptr;
}

// Finds the index of the parent, then collects the nodes that refer to it, in list order, so tests
// can check the order as well as the content.
std::vector<std::string> childKeys(const std::vector<TreeNode>& nodes, const std::string& key) {
  std::vector<std::string> out;
  int parent = -1;
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].key == key) parent = int(i);
  // Top nodes carry a negative parent too, so without the second condition an unknown key, which
  // leaves parent at -1, would return them as its children.
  for (const TreeNode& n : nodes)
    if (n.parent == parent && parent >= 0) out.push_back(n.key);
  return out;
}

TEST(LeagueTree, NodeCountsByKindAndUniqueKeys) {
  const auto nodes = leagueTreeNodes(kRelease);
  int countries = 0, leagues = 0, roots = 0, seasons = 0;
  std::set<std::string> keys;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const TreeNode& n = nodes[i];
    keys.insert(n.key);
    const TreeKey k = parseTreeKey(n.key);
    ASSERT_EQ(k.level, n.level) << n.key;
    if (n.level == 1) ++countries;
    if (n.level == 2 && n.parent >= 0) ++leagues;
    // The special entries, such as "81_1_", are league nodes without a country above them: level
    // 2, yet at the top of the tree.
    if (n.level == 2 && n.parent < 0) ++roots;
    if (n.level == 3) ++seasons;
    // A parent comes before its children, one level up, and owns the
    // start of the child's key.
    if (n.parent >= 0) {
      // An assertion that stops the test, because the next lines use the parent as an index. Keys
      // nest in the same way: "01_1_25" begins with "01_1_", which begins with "01_".
      ASSERT_LT(n.parent, int(i));
      EXPECT_EQ(nodes[size_t(n.parent)].level, n.level - 1);
      EXPECT_EQ(n.key.substr(0, nodes[size_t(n.parent)].key.size()), nodes[size_t(n.parent)].key);
    }
  }
  EXPECT_EQ(countries, 41);
  EXPECT_EQ(leagues, 84);
  EXPECT_EQ(roots, 8);
  EXPECT_EQ(seasons, 472);
  // The four kinds add up to the whole list: 41 + 84 + 8 + 472 = 605, so no node falls outside
  // them.
  EXPECT_EQ(nodes.size(), 605u);
  EXPECT_EQ(keys.size(), nodes.size());
}

TEST(LeagueTree, OrderPicturesAndSeasonTexts) {
  const auto nodes = leagueTreeNodes(kRelease);
  std::vector<std::string> top;
  for (const TreeNode& n : nodes)
    if (n.parent < 0) top.push_back(n.text);
  // The 41 countries come first, at 0 to 40, followed by the 8 special entries at 41 to 48.
  ASSERT_EQ(top.size(), 49u);
  EXPECT_EQ(top[0], "England");
  EXPECT_EQ(top[5], "Australia");
  EXPECT_EQ(top[9], "Brazil");
  EXPECT_EQ(top[14], "Czech Republic");
  EXPECT_EQ(top[40], "Wales");
  EXPECT_EQ(top[41], "My leagues 1");
  EXPECT_EQ(top[47], "All leagues");
  EXPECT_EQ(top[48], "Virtual League");

  // A country's picture is its number and its leagues share it; season nodes have picture 0.
  EXPECT_EQ(nodeOf(nodes, "37_")->picture, 37);
  EXPECT_EQ(nodeOf(nodes, "37_1_")->picture, 37);
  EXPECT_EQ(nodeOf(nodes, "81_1_")->picture, kSpecialRootPicture);
  EXPECT_EQ(nodeOf(nodes, "99_1_")->picture, kSpecialRootPicture);
  EXPECT_EQ(nodeOf(nodes, "66_1_")->picture, 66) << "the virtual league's own picture";
  EXPECT_EQ(nodeOf(nodes, "01_1_25")->picture, 0);

  // Seasons run from the newest back, and the combined choices 52, 55 and 99 follow them where the
  // league has them.
  EXPECT_EQ(childKeys(nodes, "01_1_"),
            (std::vector<std::string>{"01_1_25", "01_1_24", "01_1_23", "01_1_22", "01_1_52", "01_1_55", "01_1_99"}));
  EXPECT_EQ(childKeys(nodes, "30_1_"), (std::vector<std::string>{"30_1_24", "30_1_23", "30_1_22", "30_1_21",
                                                                 "30_1_20", "30_1_19", "30_1_52", "30_1_99"}));
  // Season lists may have gaps and may lack the combined choices: here 25 is followed directly by
  // 22.
  EXPECT_EQ(childKeys(nodes, "28_1_"), (std::vector<std::string>{"28_1_25", "28_1_22", "28_1_21", "28_1_20"}));
  EXPECT_EQ(childKeys(nodes, "04_3_"), (std::vector<std::string>{"04_3_25", "04_3_24", "04_3_52"}));
  EXPECT_EQ(childKeys(nodes, "91_1_"), (std::vector<std::string>{"91_1_25"}));
  EXPECT_EQ(childKeys(nodes, "66_1_"), (std::vector<std::string>{"66_1_25"}));
  EXPECT_EQ(childKeys(nodes, "05_"), (std::vector<std::string>{"05_1_", "05_2_", "05_3_", "05_4_", "05_5_",
                                                               "05_6_", "05_7_", "05_8_"}));
  EXPECT_EQ(nodeOf(nodes, "01_1_25")->text, "2024/2025");
  EXPECT_EQ(nodeOf(nodes, "01_1_52")->text, "Last 2 seasons");
  EXPECT_EQ(nodeOf(nodes, "01_1_55")->text, "Last 5 seasons");
  EXPECT_EQ(nodeOf(nodes, "01_1_99")->text, "All seasons");
  EXPECT_EQ(nodeOf(nodes, "30_1_19")->text, "2018/2019");

  // A new data release moves the seasons on with it.
  const auto next = leagueTreeNodes(Release::of(26, 26, 1));
  EXPECT_EQ(childKeys(next, "01_6_"), (std::vector<std::string>{"01_6_26", "01_6_25"}));
  EXPECT_EQ(childKeys(next, "66_1_"), (std::vector<std::string>{"66_1_26"}));
}

TEST(LeagueTree, EveryLeagueNodeIsALeagueOfTheCatalogue) {
  for (const TreeNode& n : leagueTreeNodes(kRelease)) {
    if (n.level != 2 || n.parent < 0) continue;
    const TreeKey k = parseTreeKey(n.key);
    // The catalogue's code has a two-digit division, so key "05_4_" becomes "05" + "0" + "4" =
    // "0504". Special entries are skipped above because they have no country node.
    EXPECT_NE(findLeague(k.country + "0" + k.division), nullptr) << n.key;
  }
}

TEST(LeagueTree, Keys) {
  struct Case {
    const char* key;
    int level;
    const char* country;
    // Zero, not the digit '0', when the key names no division.
    char division;
    const char* season;
  };
  for (const Case& c : std::vector<Case>{{"01_", 1, "01", 0, ""},
                                         {"01_1_", 2, "01", '1', ""},
                                         {"81_1_52", 3, "81", '1', "52"},
                                         {" 05_4_24 ", 3, "05", '4', "24"},
                                         {"01", 0, "", 0, ""},
                                         {"01_1", 0, "", 0, ""},
                                         {"ab_", 0, "", 0, ""},
                                         {"", 0, "", 0, ""}}) {
    SCOPED_TRACE(c.key);
    const TreeKey k = parseTreeKey(c.key);
    EXPECT_EQ(k.level, c.level);
    EXPECT_EQ(k.country, c.country);
    EXPECT_EQ(k.division, c.division);
    EXPECT_EQ(k.season, c.season);
  }
}

// A header joins country, league and season as far as the key goes. Season 25 is written
// 2024/2025, while 52, 55 and 99 become words. Special entries fill the country's place as well,
// which is why "My leagues 1" stands twice.
TEST(LeagueTree, HeaderTexts) {
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"01_", "England"},
           {"01_1_", "England, Premier League"},
           {"01_1_25", "England, Premier League, season 2024/2025"},
           {"01_6_25", "England, National North, season 2024/2025"},
           {"05_4_24", "Germany, RL Bavaria, season 2023/2024"},
           {"05_1_52", "Germany, Bundesliga 1, last 2 seasons"},
           {"02_3_25", "Italy, Serie C Girone A, season 2024/2025"},
           {"17_1_99", "Poland, Ekstraclasa, all seasons"},
           {"19_1_25", "Romania, Division 1, season 2024/2025"},
           {"35_2_55", "China, Chinese L, last 5 seasons"},
           {"39_", "Islanda"},
           {"39_1_24", "Islanda, Urvalsdeild, season 2023/2024"},
           {"10_1_", "Czech Republic, Division 1"},
           {"81_1_52", "My leagues 1, My leagues 1, last 2 seasons"},
           {"93_1_", "My Teams 3, My Teams 3"},
           {"99_1_25", "All countries, All leagues, season 2024/2025"},
           {"66_1_25", "Virtual, Virtual League, season 2024/2025"},
       }) {
    EXPECT_EQ(treeHeaderText(key), text) << key;
  }
}

class TreeClickTest : public ::testing::Test {
 protected:
  navtest::Fixture f;
  ProgramState& s = f.state();
};

TEST_F(TreeClickTest, CountryAndLeagueNodesSelectNothing) {
  // Each value differs from what a reset gives, so the checks below can tell a field that was kept
  // from one that was put back.
  s.selection.vptara = "05";
  s.selection.vpcampionat = "02";
  s.selection.vpliga = "0502";
  s.selection.vpsezon = "24";
  s.selection.vpalegerecorecta = true;
  s.tables.vphomeaway = 2;
  s.tables.vphalf12 = 1;
  s.tables.vplastdays = 3;
  s.tables.vpintervalmin = 4;
  s.tables.vpechipacrttable = "05001";
  s.pages.vptables = true;
  for (const char* key : {"01_", "01_1_", "81_1_"}) {
    SCOPED_TRACE(key);
    const TreeClick c = applyTreeClick(s, key);
    // A key of three characters, such as "01_", is a country; the longer ones in this list are
    // leagues.
    EXPECT_EQ(c.level, std::string(key).size() == 3 ? 1 : 2);
    EXPECT_FALSE(c.complete);
    EXPECT_EQ(c.flagCode, std::string(key).substr(0, 2));
    EXPECT_FALSE(s.selection.vpalegerecorecta);
    // The earlier league and season remain, but vpalegerecorecta is now false, which marks the
    // choice as incomplete until a season is clicked.
    EXPECT_EQ(s.selection.vptara, "05");
    EXPECT_EQ(s.selection.vpcampionat, "02");
    EXPECT_EQ(s.selection.vpsezon, "24");
    EXPECT_TRUE(s.pages.vptables);
    EXPECT_EQ(s.selection.vpnodselectat, key);
    // The table options go back to their starting values even though no league was chosen;
    // vplastdays returns to 5, not to 0.
    EXPECT_EQ(s.tables.vphomeaway, 0);
    EXPECT_EQ(s.tables.vphalf12, 0);
    EXPECT_EQ(s.tables.vplastdays, 5);
    EXPECT_EQ(s.tables.vpintervalmin, 0);
    EXPECT_EQ(s.tables.vpechipacrttable, " ");
  }
  // The header follows the clicked node, here the last key of the loop, and so may name another
  // league than the one still selected.
  EXPECT_EQ(s.selection.vptxttaracampsezon, "My leagues 1, My leagues 1");
}

TEST_F(TreeClickTest, SeasonNodesMakeANewSelection) {
  struct Case {
    const char* key;
    const char* tara;
    const char* campionat;
    const char* liga;
    const char* sezon;
  };
  // The league code is the country followed by the division padded to two digits: "05_8_24" gives
  // "05" and "08", hence "0508".
  for (const Case& c : std::vector<Case>{{"01_1_25", "01", "01", "0101", "25"},
                                         {"81_1_52", "81", "01", "8101", "52"},
                                         {"99_1_25", "99", "01", "9901", "25"},
                                         {"66_1_25", "66", "01", "6601", "25"},
                                         {"05_8_24", "05", "08", "0508", "24"}}) {
    SCOPED_TRACE(c.key);
    // Set again for each key, as the click before it has already cleared them; otherwise just the
    // first case would prove the reset.
    s.pages.vptables = s.pages.vph2h = s.selection.vpechipeselectate = true;
    s.selection.vph2hhometeam = "01001";
    s.selection.vph2hawayteam = "01002";
    s.tables.vploc1 = 4;
    s.tables.vploc2 = 12;
    s.tables.vptablesgridextended = true;
    const TreeClick click = applyTreeClick(s, c.key);
    EXPECT_TRUE(click.complete);
    EXPECT_TRUE(s.selection.vpalegerecorecta);
    EXPECT_EQ(s.selection.vptara, c.tara);
    EXPECT_EQ(s.selection.vpcampionat, c.campionat);
    EXPECT_EQ(s.selection.vpliga, c.liga);
    EXPECT_EQ(s.selection.vpsezon, c.sezon);
    EXPECT_FALSE(s.pages.vptables);
    EXPECT_FALSE(s.pages.vph2h);
    EXPECT_FALSE(s.selection.vpechipeselectate);
    // Five zeros stand for no team chosen, so teams of the former league are not carried into the
    // new selection.
    EXPECT_EQ(s.selection.vph2hhometeam, "00000");
    EXPECT_EQ(s.selection.vph2hawayteam, "00000");
    EXPECT_EQ(s.tables.vploc1, 1);
    EXPECT_EQ(s.tables.vploc2, 30);
    EXPECT_FALSE(s.tables.vptablesgridextended);
    EXPECT_EQ(s.selection.vptxttaracampsezon, treeHeaderText(c.key));
  }
}

TEST_F(TreeClickTest, ChartResetOnlyForAnotherLeague) {
  applyTreeClick(s, "01_1_25");
  // Lowered by hand before a click, since this test reads the flag to learn whether that one click
  // raised it.
  s.tables.vpresetchart = false;
  applyTreeClick(s, "01_1_24");
  EXPECT_FALSE(s.tables.vpresetchart) << "another season of the same league";
  applyTreeClick(s, "01_2_24");
  EXPECT_TRUE(s.tables.vpresetchart) << "another division";
  s.tables.vpresetchart = false;
  // The division is 2 both before and after, so the comparison must include the country and not
  // the division alone.
  applyTreeClick(s, "02_2_24");
  EXPECT_TRUE(s.tables.vpresetchart) << "the same division of another country";
  s.tables.vpresetchart = false;
  applyTreeClick(s, "02_");
  EXPECT_FALSE(s.tables.vpresetchart) << "a country node changes no selection";
}

TEST_F(TreeClickTest, AKeyThatIsNoNodeChangesNothing) {
  s.selection.vpnodselectat = "01_1_25";
  s.tables.vplastdays = 3;
  EXPECT_EQ(applyTreeClick(s, "garbage").level, 0);
  EXPECT_EQ(s.selection.vpnodselectat, "01_1_25");
  // A valid country or league click would have set this to 5; the 3 shows that an unreadable key
  // is turned away before any reset.
  EXPECT_EQ(s.tables.vplastdays, 3);
}

}  // namespace
}  // namespace zelkor::app

// A saved configuration put back on the page's model: the same slot gives
// the same controls and state whatever the page showed before, the away
// side included, and a save of a loaded page gives the slot back.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "data/settings.h"
#include "data/store.h"
#include "data/upcominglist.h"
#include "support/fakes.h"
#include "support/tempdir.h"
#include "upcoming/configurations/configurationload.h"

namespace zelkor::upcoming {
namespace {

// Puts saved configurations on a page's model, gathers them back and checks what is cleared on the
// way; a last test covers the team search over the list. A configuration goes in through load,
// which runs applyConfiguration over the state, the builder, the dates and the controls, and comes
// out through gather or as a Seen snapshot by which pages are compared. The host records the
// header captions it is sent. A page needs its loaded member set before gather, since the name and
// the highlight filters are read from there.
struct CountingHost : BuilderHost {
  void headerNotComputed(bool home, int column, const std::string& caption) override {
    // Home columns 1-5 take places 0-4 and away columns 5-9, so away column 2 lands at 5 + 2 - 1 =
    // 6. A column outside 1-5 would write into the other side's places or past the array.
    headers[size_t((home ? 0 : 5) + column - 1)] = caption;
  }
  void headerEmpty(bool home, int column, bool clear) override {
    // A call with clear false leaves the recorded caption as it was.
    if (clear) headers[size_t((home ? 0 : 5) + column - 1)].clear();
  }
  std::array<std::string, 10> headers;
};

// One page: the state, the builders, the period rules.
struct Page {
  // The value records and the season number are filled in before the builder and the date rules
  // are made, as both are handed this state.
  explicit Page(SettingsStore& settings) {
    for (auto& r : state.upcomingColumns.vpvaluesh) r = kValueRecordStart;
    for (auto& r : state.upcomingColumns.vpvaluesa) r = kValueRecordStart;
    state.selection.vpsezoncurentnr = 25;
    builder = std::make_unique<Builder>(state, settings, prompter, host);
    dates = std::make_unique<DateRange>(state, controls);
  }
  void load(const PageConfiguration& c) { applyConfiguration(state, *builder, host, *dates, controls, c); }
  // The highlight filters and the name come from loaded, the rest from the state, the builder and
  // the controls. With loaded unset the result would carry a default name however full the page
  // is.
  PageConfiguration gather() { return gatherConfiguration(state, *builder, controls, highlightFiltersOf(loaded), loaded.name); }

  // The state, controls, prompter and host are declared ahead of the builder and the dates made on
  // them. Members are destroyed in reverse order, so the users go before what they use.
  ProgramState state;
  PageControls controls;
  zelkor::testing::ScriptedPrompter prompter;
  CountingHost host;
  std::unique_ptr<Builder> builder;
  std::unique_ptr<DateRange> dates;
  PageConfiguration loaded;
};

class ConfigurationLoad : public ::testing::Test {
 protected:
  ConfigurationLoad() {
    real->createDirectories(dir / "baze");
    // The layouts have to be registered before the store opens a table by them.
    registerCoreLayouts(layouts);
    store = std::make_unique<TableStore>(*real, dir.path(), dir / "baze", layouts);
    store->open(zelkor::slot::settings, "settings");
    settings = std::make_unique<SettingsStore>(*store);
  }
  // Both sides, "H <> A", highlights, a scope, custom columns.
  static PageConfiguration slot() {
    PageConfiguration c = resetConfiguration();
    c.name = "Both sides";
    c.home.dateRange = c.away.dateRange = 2;
    c.home.columns = "10100";
    c.away.columns = "11001";
    c.home.sideLink = c.away.sideLink = 2;
    ValueRecord& h1 = c.home.values[0];
    // Place 0 is the option, place 4 the ELO figure and place 10 the scope: 7, 100 and 2 here, 3,
    // 50 and 3 in the away record. The two records differ so that a mix-up of the sides shows.
    h1 = {7, 2, 6, 2, 100, 0, 1, 1, 17, 7, 2, 3, 5, 0, 2, 4, 10, 80, 1, 1, 2};
    c.home.values[2][0] = 12;
    ValueRecord& a1 = c.away.values[0];
    a1 = {3, 1, 6, 1, 50, 0, 1, 1, 17, 7, 3, 5, 5, 0, 3, 1, 1, 90, 1, 1, 1};
    // Away columns "11001" switches on 1, 2 and 5, so records 0, 1 and 4 get options of their own:
    // 3, 9 and 22.
    c.away.values[1][0] = 9;
    c.away.values[4][0] = 22;
    c.home.odds = {5, 4, 1.5, 2.2, 1.6, 2.4, 0.15, 0.15};
    c.away.odds = {2, 3, 1.0, 3.0, 1.0, 3.0, 0.35, 0.45};
    c.home.highlight[0] = {1, 3, 10, 40};
    c.away.highlight[4] = {1, 2, 5, 1};
    c.home.filterTicks = {1, 0, 1, 0, 0};
    c.home.filterAll = c.away.filterAll = 2;
    c.home.minGames = 6;
    c.away.minGames = 4;
    c.leagueSelector = 120;
    c.custom[0] = {1, 3, -1000, 2.5};
    c.customShown = 1;
    c.definitions = {"H1 - A1", "A1", "", "H3"};
    return c;
  }
  // Holds copies, so a snapshot stays as taken when the page changes later.
  struct Seen {
    ProgramState::UpcomingColumns columns;
    PageControls controls;
    PageConfiguration gathered;
    std::array<std::string, 10> headers;
    std::array<int, 32> elements;
  };
  static Seen seen(Page& p) {
    Seen s{p.state.upcomingColumns, {}, p.gather(), p.host.headers, p.state.upcoming.vpfiltruupcoming};
    // The builder writes into a fresh PageControls; the league selector is then copied from the
    // page's own controls, where the load left it.
    p.builder->writeControls(s.controls);
    s.controls.leagueSelector = p.controls.leagueSelector;
    return s;
  }

  zelkor::testing::TempDir dir;
  std::unique_ptr<Files> real = makeRealFiles();
  LayoutRegistry layouts;
  std::unique_ptr<TableStore> store;
  std::unique_ptr<SettingsStore> settings;
};

// EXPECT does not stop the test, so one call reports every difference it finds. Highlights are
// compared by chosen fields, not as whole records.
void expectSame(const ProgramState::UpcomingColumns& a, const ProgramState::UpcomingColumns& b) {
  EXPECT_EQ(a.vpcolumnsh, b.vpcolumnsh);
  EXPECT_EQ(a.vpcolumnsa, b.vpcolumnsa);
  EXPECT_EQ(a.vpvaluesh, b.vpvaluesh);
  EXPECT_EQ(a.vpvaluesa, b.vpvaluesa);
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(a.vphighcolh[k].on, b.vphighcolh[k].on);
    EXPECT_EQ(a.vphighcolh[k].upperStep, b.vphighcolh[k].upperStep);
    EXPECT_EQ(a.vphighcola[k].moreLess, b.vphighcola[k].moreLess);
  }
  EXPECT_EQ(a.vphighcolc[0].lower, b.vphighcolc[0].lower);
  EXPECT_EQ(a.vpcustomcrth, b.vpcustomcrth);
  EXPECT_EQ(a.vpcustomcrt4, b.vpcustomcrt4);
}

TEST_F(ConfigurationLoad, OneSlotAfterDifferentEarlierStatesGivesOnePage) {
  const PageConfiguration c = slot();
  // Fresh; after another configuration; after a user's own changes on
  // both sides (the away Range and Odds tabs among them).
  Page fresh(*settings), other(*settings), touched(*settings);
  // Chosen to clash with the slot: five home columns on where the slot has 1 and 3, one away
  // column where it has 1, 2 and 5, and other away odds. Whatever the load failed to overwrite
  // would differ from the fresh page.
  PageConfiguration another = resetConfiguration();
  another.home.columns = "11111";
  another.away.columns = "10000";
  another.away.values[0][10] = 4;
  another.away.odds = {6, 5, 2, 9, 2, 9, 1, 1};
  other.load(another);
  touched.builder->switchChanged(false, true);
  touched.builder->toggleChanged(2);
  touched.builder->scopeChanged(false, 3);
  touched.builder->odds1x2Chosen(false, 7);
  touched.builder->oddsValue(false, 2, 12.5);
  touched.builder->switchChanged(true, true);
  touched.builder->optionClicked(true, 20);
  for (Page* p : {&fresh, &other, &touched}) p->loaded = c, p->load(c);

  const Seen a = seen(fresh), b = seen(other), t = seen(touched);
  // The fresh page is the reference, having nothing earlier to leave behind.
  for (const Seen* s : {&b, &t}) {
    expectSame(a.columns, s->columns);
    EXPECT_TRUE(a.gathered == s->gathered);
    EXPECT_EQ(a.headers, s->headers);
    EXPECT_EQ(a.elements, s->elements);
    EXPECT_EQ(a.controls.home.odds1x2, s->controls.home.odds1x2);
    EXPECT_EQ(a.controls.away.odds1x2, s->controls.away.odds1x2);
    EXPECT_EQ(a.controls.away.odds1x2To, s->controls.away.odds1x2To);
    EXPECT_EQ(a.controls.away.eloWindow, s->controls.away.eloWindow);
    EXPECT_EQ(a.controls.settingsChoice, s->controls.settingsChoice);
    EXPECT_EQ(a.controls.leagueSelector, s->controls.leagueSelector);
  }
  // The away tabs come from the slot, not from what the page held.
  EXPECT_EQ(a.gathered.away.odds, c.away.odds);
  EXPECT_EQ(a.gathered.away.range[0], 3);
  EXPECT_EQ(fresh.builder->side(false).scope.value, 3);
  // Index 2 is home column 3, on in "10100" with option 12: the column number, a point, a blank
  // and six characters of the caption. Column 2 is off, so its place is empty, also on the page
  // that had all five on.
  EXPECT_EQ(a.headers[2], "3. " + std::string(optionCaption(12)).substr(0, 6));
  EXPECT_EQ(a.headers[1], "");
}

TEST_F(ConfigurationLoad, ASaveOfALoadedPageGivesTheSlotBack) {
  const PageConfiguration c = slot();
  Page p(*settings);
  p.loaded = c;
  p.load(c);
  const PageConfiguration again = p.gather();
  const EncodedConfiguration first = encodeConfiguration(c), second = encodeConfiguration(again);
  // A refused page ends the test here with the refusal text, before its rows are compared.
  ASSERT_TRUE(second.ok()) << second.refusal;
  // Rows 1-9 equal, but positions 3-18 of rows 1 and 2, which show the
  // Range tab as it stands (column 1 here).
  for (size_t r = 0; r < 9; ++r) {
    SCOPED_TRACE(r);
    std::string x = first.rows[r], y = second.rows[r];
    // Index 2 with length 16 covers positions 3 to 18. They are blanked in both strings at equal
    // length, so the remaining positions still line up.
    if (r < 2) x.replace(2, 16, 16, ' '), y.replace(2, 16, 16, ' ');
    EXPECT_EQ(x, y);
  }
  // The loaded side links, ELO 100 and the league selector at 120 held.
  EXPECT_EQ(p.builder->toggle(), 2);
  EXPECT_EQ(p.state.upcomingColumns.vpvaluesh[0][4], 100);
  EXPECT_EQ(p.controls.leagueSelector, 120);
  // The load asks for no run itself: its caller runs once at the end.
  EXPECT_FALSE(p.builder->takeRun());
}

TEST_F(ConfigurationLoad, TheResetPutsBothSidesOff) {
  Page p(*settings);
  p.load(slot());
  // The full slot goes on first, so the expectations below concern things the reset had to undo.
  p.load(resetConfiguration());
  EXPECT_EQ(p.state.upcomingColumns.vpcolumnsh, "00000");
  EXPECT_EQ(p.state.upcomingColumns.vpcolumnsa, "00000");
  EXPECT_EQ(p.builder->side(true).valueSwitch.value, 0);
  EXPECT_EQ(p.builder->toggle(), 1);
  EXPECT_EQ(p.controls.leagueSelector, 1);
  EXPECT_EQ(p.state.upcoming.vpfiltruupcoming[0], 3);
  EXPECT_EQ(p.host.headers, (std::array<std::string, 10>{}));
}

// What a load clears before it sets a control, on every row: the value
// columns unless the table copy keeps them, the pair by Form or ELO, the
// highlight flags and both last-N filters.
TEST_F(ConfigurationLoad, ALoadClearsTheListsComputedStateAndTheLastNFilters) {
  // Each of the four passes builds its own list and state, so nothing cleared in one helps the
  // next.
  for (bool keep : {false, true})
    for (int formElo : {1, 2}) {
      SCOPED_TRACE(std::string(keep ? "table copy, " : "") + (formElo == 1 ? "Form" : "ELO"));
      Table list("meciuriupcoming", meciuriupcomingSchema());
      const UpcomingFields f(list);
      for (int r = 1; r <= 3; ++r) {
        list.append();
        // The figures carry the row number, so a value taken from another row shows. Row 2 has
        // Form 12 against 5, a difference of 7, and ELO 1502 against 1400, a difference of 102.
        list.setNum(f.formah, r, 10 + r);
        list.setNum(f.formaa, r, 5);
        list.setNum(list.field("elohomeo"), r, 1500 + r);
        list.setNum(list.field("eloawayo"), r, 1400);
        for (size_t k = 0; k < 5; ++k) list.setNum(f.homeValue[k], r, 40), list.setNum(f.awayValue[k], r, 60);
        for (Field s : f.selectat) list.setFlag(s, r, true);
        list.setNum(f.jucatori1, r, 1);
        list.setNum(f.jucatori2, r, 1);
      }
      ProgramState::Upcoming u;
      u.vpfiltruupcoming[25] = u.vpfiltruupcoming[26] = 2;
      u.vpupcomingfilterhome = u.vpupcomingfilteraway = 1;
      clearComputedState(u, &list, keep, formElo);
      EXPECT_EQ(u.vpfiltruupcoming[25], 1);
      EXPECT_EQ(u.vpfiltruupcoming[26], 1);
      EXPECT_EQ(u.vpupcomingfilterhome + u.vpupcomingfilteraway, 0);
      for (int r = 1; r <= 3; ++r) {
        for (size_t k = 0; k < 5; ++k) {
          // Keeping concerns the value columns alone; the flags and the two jucatori fields below
          // are cleared in both modes.
          EXPECT_EQ(list.num(f.homeValue[k], r), keep ? 40 : 0);
          EXPECT_EQ(list.num(f.awayValue[k], r), keep ? 60 : 0);
        }
        for (Field s : f.selectat) EXPECT_FALSE(list.flag(s, r));
        EXPECT_EQ(list.num(f.jucatori1, r) + list.num(f.jucatori2, r), 0);
        EXPECT_EQ(list.num(f.formaeloh, r), formElo == 1 ? 10 + r : 1500 + r);
        EXPECT_EQ(list.num(f.formadif, r), formElo == 1 ? 5 + r : 100 + r);
      }
    }
  // Without a list only the state changes.
  ProgramState::Upcoming u;
  u.vpupcomingfilteraway = 1;
  clearComputedState(u, nullptr, false, 1);
  EXPECT_EQ(u.vpupcomingfilteraway, 0);
}

}  // namespace
}  // namespace zelkor::upcoming

namespace zelkor::upcoming {
namespace {

TEST(TeamSearch, AVenueWordAndTheTextAsItStands) {
  Table list("meciuriupcoming", meciuriupcomingSchema());
  const Field home = list.field("txtechipa1"), away = list.field("txtechipa2");
  // Records are numbered from 1 in this order, which the expected rows refer to. "Real" and
  // "Arsenal" each occur on both the home and the away side, so a venue word changes the answer.
  const std::pair<const char*, const char*> games[] = {
      {"Real Madrid", "Arsenal"}, {"Arsenal Tula", "Chelsea"}, {"Boca", "Real Betis"}, {"x') OR .T. OR ('", "Lazio"}};
  for (const auto& [h, a] : games) {
    const int rec = list.append();
    list.setStr(home, rec, h);
    list.setStr(away, rec, a);
  }
  struct Case {
    const char* typed;
    std::vector<int> rows;
  } cases[] = {
      {"real", {1, 3}},
      {"REAL home", {1}},
      {"Arsenal Home", {2}},      // "Arsenal " at home: Tula's, not the away Arsenal
      {"Arsenal  AWAY", {1}},     // the away name "Arsenal" with its padding
      {"x') OR .T.", {4}},        // matched as text, never read as a condition
      {"nobody", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::optional<TeamSearch> s = teamSearchOf(c.typed);
    // An empty optional must not be dereferenced on the next line, so the test ends here instead.
    ASSERT_TRUE(s);
    const ListFilter::Predicate p = teamSearchFilter(list, *s);
    std::vector<int> got;
    // The predicate is called directly on each record, with no ListFilter installed.
    for (int rec = 1; rec <= list.recordCount(); ++rec)
      if (p(list, rec)) got.push_back(rec);
    EXPECT_EQ(got, c.rows);
  }
  // Blanks alone and this prompt text both count as nothing typed: the result is an empty
  // optional, not a search that finds no rows.
  EXPECT_FALSE(teamSearchOf("   "));
  EXPECT_FALSE(teamSearchOf("Search for a team"));
}

}  // namespace
}  // namespace zelkor::upcoming

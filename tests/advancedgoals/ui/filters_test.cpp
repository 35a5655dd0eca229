// The source and filter controls of the advanced goals window: the odds
// bounds proposed around a reference price, the single-team list, the ELO
// options' enabling, the team entries and what they read back as, the
// team lists of the special sources, "Keep settings" across a restart and
// the third odds bound held to its range.

#include <QAbstractItemView>
#include <QDoubleSpinBox>

#include <set>

#include "advancedgoals/ui/filtercontrols.h"
#include "data/settings.h"
#include "advancedgoals/ui/controls.h"
#include "windowfixture.h"

namespace zelkor::advancedgoals::uitest {
namespace {

class AgsFilterControls : public WindowFixture {};

TEST_F(AgsFilterControls, OddsBoundsCentreOnTheReferencePrice) {
  struct Case {
    const char* name;
    int position;
    double price;
    double low, high;  // expected
    bool enabled;
  } cases[] = {
      {"3.40", 2, 3.40, 3.20, 3.60, true},
      {"1.15", 4, 1.15, 1.00, 1.35, true},
      {"no reference keeps the bounds", 3, 1.00, 1.00, 3.00, true},
      {"the first entry", 1, 2.50, 1.00, 10.00, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = open();
    w->state().vpgameodds[size_t(std::max(c.position, 2) - 2)] = c.price;
    choose(w.get(), "cmbodds1", c.position);
    EXPECT_NEAR(child<QDoubleSpinBox>(w.get(), "spnodds11")->value(), c.low, 1e-9);
    EXPECT_NEAR(child<QDoubleSpinBox>(w.get(), "spnodds21")->value(), c.high, 1e-9);
    EXPECT_EQ(child<QDoubleSpinBox>(w.get(), "spnodds11")->isEnabled(), c.enabled);
    const auto o = w->gatherOptions();
    EXPECT_EQ(o.source.odds[1].position, c.position);
  }
}

TEST_F(AgsFilterControls, SingleTeamListWhenBothSidesNameOneTeam) {
  ctx().state().options.vpoptionkeepsettingsadvgoals = 0;
  auto w = open();
  option(w.get(), "chkelo", 3);
  auto* home = child<QComboBox>(w.get(), "cmbelohome");
  auto* away = child<QComboBox>(w.get(), "cmbeloaway");
  ASSERT_GT(home->count(), 2);
  choose(w.get(), "cmbelohome", 2);
  EXPECT_EQ(child<QComboBox>(w.get(), "cmbodds")->count(), 16);
  choose(w.get(), "cmbeloaway", 2);
  auto* odds = child<QComboBox>(w.get(), "cmbodds");
  ASSERT_EQ(odds->count(), 4);
  EXPECT_EQ(odds->itemText(1), "Team wins odds");
  EXPECT_EQ(odds->itemText(3), "Opponent wins odds");
  EXPECT_EQ(child<QComboBox>(w.get(), "cmbodds1")->count(), 16);  // the others keep theirs
  const auto o = w->gatherOptions();
  EXPECT_EQ(o.source.homeTeam, o.source.awayTeam);
  EXPECT_EQ(o.source.homeTeam.size(), 5u);
  // Another team: the normal list again.
  choose(w.get(), "cmbeloaway", 3);
  EXPECT_EQ(odds->count(), 16);
  (void)away;
}

TEST_F(AgsFilterControls, EloOptionsEnableTheirControls) {
  auto w = open();
  // {control, enabled, visible} for each option.
  struct Row {
    const char* control;
    std::array<std::pair<bool, bool>, 4> states;  // None, ELO, Teams, ELO diff
  };
  const Row rows[] = {
      {"lblelohome", {{{true, true}, {true, true}, {true, true}, {true, true}}}},
      {"lblelohomediff", {{{false, true}, {true, true}, {false, false}, {false, false}}}},
      {"cmbelohome", {{{false, true}, {true, true}, {true, true}, {false, true}}}},
      {"spnelohome", {{{false, true}, {true, true}, {false, true}, {false, false}}}},
      {"spneloawaydiff", {{{false, true}, {true, true}, {false, true}, {false, false}}}},
      {"cmblastgames", {{{false, true}, {false, false}, {true, true}, {false, false}}}},
      {"spnlastgames", {{{false, true}, {false, false}, {true, true}, {false, false}}}},
      {"spnelodiff1", {{{false, false}, {false, false}, {false, false}, {true, true}}}},
  };
  // Played as a sequence: every option, then back to the first.
  for (int opt : {2, 3, 4, 1, 3}) {
    SCOPED_TRACE(opt);
    child<QSpinBox>(w.get(), "spnlastgames")->setValue(5);
    option(w.get(), "chkelo", opt);
    for (const Row& r : rows) {
      QWidget* c = child<QWidget>(w.get(), r.control);
      EXPECT_EQ(c->isEnabled(), r.states[size_t(opt - 1)].first) << r.control;
      EXPECT_EQ(c->isVisibleTo(w.get()), r.states[size_t(opt - 1)].second) << r.control;
    }
    EXPECT_EQ(child<QSpinBox>(w.get(), "spnlastgames")->value(), 0);
  }
}

TEST_F(AgsFilterControls, TeamEntriesReadBack) {
  const std::string e = ui::teamEntry("  Penbridge Athletic ", 1987, "01003");
  EXPECT_EQ(e.size(), 50u + 8 + 4 + 4 + 5);
  EXPECT_EQ(e.substr(0, 18), "Penbridge Athletic");
  EXPECT_EQ(e.substr(50), "-- ELO: 1987 -- 01003");
  EXPECT_EQ(ui::teamCodeOf(e), "01003");
  EXPECT_EQ(ui::teamRatingOf(e), 1987);
  EXPECT_EQ(ui::teamCodeOf(" Select / Any team"), "");
  EXPECT_EQ(ui::teamEntry("X", 875, "02011").substr(50), "-- ELO:  875 -- 02011");

  // Choosing a team centres its side on its rating.
  auto w = open();
  option(w.get(), "chkelo", 2);
  auto* home = child<QComboBox>(w.get(), "cmbelohome");
  ASSERT_GT(home->count(), 3);
  EXPECT_EQ(home->itemText(0), " Select / Any team");
  std::vector<std::string> listed;
  for (int i = 1; i < home->count(); ++i) listed.push_back(home->itemText(i).toStdString());
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
  choose(w.get(), "cmbelohome", 3);
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnelohome")->value(), ui::teamRatingOf(listed[1]));
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnelohomediff")->value(), 75);
  EXPECT_EQ(w->gatherOptions().source.homeTeam, ui::teamCodeOf(listed[1]));
  choose(w.get(), "cmbelohome", 1);
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnelohome")->value(), 1900);
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnelohomediff")->value(), 500);
}

TEST_F(AgsFilterControls, SpecialSourcesAndListsSetTheTeamLists) {
  auto w = open();
  auto* tara = child<QComboBox>(w.get(), "cmbtara");
  auto* home = child<QComboBox>(w.get(), "cmbelohome");
  const int leagues = int(leagueCodesOf(ctx().tables().at(zelkor::slot::campionate)).size());
  EXPECT_EQ(tara->count(), 19 + leagues + 5);
  EXPECT_EQ(tara->itemText(0), "All leagues");
  EXPECT_EQ(tara->itemText(10), "My teams 1 home");
  EXPECT_FALSE(ui::entryEnabled(tara, 20 + leagues));
  const int firstLeagueTeams = home->count();
  ASSERT_GT(firstLeagueTeams, 1);
  // "Upcoming": only the first entry.
  choose(w.get(), "cmbtara", upcomingPosition(leagues));
  EXPECT_EQ(home->count(), 1);
  // "Ratingv" and "Quandrel": the first league's teams.
  choose(w.get(), "cmbtara", ratingvPosition(leagues));
  EXPECT_EQ(home->count(), firstLeagueTeams);
  choose(w.get(), "cmbtara", quandrelPosition(leagues));
  EXPECT_EQ(home->count(), firstLeagueTeams);
  EXPECT_TRUE(child<QRadioButton>(w.get(), "chkelo_2")->isEnabled());
  // A My Leagues list: "ELO" and "Teams" unavailable, "None" chosen.
  option(w.get(), "chkelo", 2);
  choose(w.get(), "cmbtara", 2);
  EXPECT_FALSE(child<QRadioButton>(w.get(), "chkelo_2")->isEnabled());
  EXPECT_FALSE(child<QRadioButton>(w.get(), "chkelo_3")->isEnabled());
  EXPECT_TRUE(child<QRadioButton>(w.get(), "chkelo_1")->isChecked());
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnelohomediff")->value(), 75);
  // The list rebuilt on focus keeps the choice.
  choose(w.get(), "cmbtara", leagueEntry("0101") + 1);
  w->filters().rebuildSources();
  EXPECT_EQ(position(w.get(), "cmbtara"), leagueEntry("0101") + 1);
}

// The source list as the mouse uses it: the box clicked (it takes the
// focus), its list opened, an entry clicked; the list closing gives the
// focus back to the box, which must keep the entry.
TEST_F(AgsFilterControls, ASourceClickedInTheOpenListIsTheOneSearched) {
  struct Case {
    const char* name;
    std::string league;  // the league the games come from, "" every league
  };
  const Case cases[] = {{"a league", "0102"}, {"every league", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = open();
    auto* tara = child<QComboBox>(w.get(), "cmbtara");
    const int row = c.league.empty() ? 0 : leagueEntry(c.league) - 1;
    const QString entry = tara->itemText(row);
    // The focus entering the box rebuilds the list: a renamed list shows.
    ctx().settings().settingsupdate("MyLeaguesName", "Weekend leagues");
    tara->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(tara->itemText(1).toStdString(), "Weekend leagues");
    tara->showPopup();
    QAbstractItemView* list = tara->view();
    ASSERT_TRUE(list->isVisible());
    const QModelIndex at = list->model()->index(row, 0);
    list->scrollTo(at);
    list->setCurrentIndex(at);  // as the pointer over the entry sets it
    const QPoint centre = list->visualRect(at).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QApplication::processEvents();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(tara->currentText().toStdString(), entry.toStdString());
    EXPECT_EQ(w->gatherOptions().source.source, row + 1);

    ASSERT_TRUE(w->calculate());
    const Table& g = games();
    std::set<std::string> leagues;
    g.forEach([&](int r) { leagues.insert(g.str(g.field("codmeci"), r).substr(0, 4)); });
    EXPECT_TRUE(text(w.get(), "lbltotalgames").startsWith(QString("Games searched: %1 ").arg(g.recordCount())))
        << text(w.get(), "lbltotalgames").toStdString();
    if (c.league.empty()) { EXPECT_GT(leagues.size(), 2u); }
    else { EXPECT_EQ(leagues, std::set<std::string>{c.league}); }
  }
}

TEST_F(AgsFilterControls, KeepSettingsOutlivesARestart) {
  {
    auto w = open();
    EXPECT_TRUE(child<QCheckBox>(w.get(), "chkkeepsettings")->isChecked());
    child<QCheckBox>(w.get(), "chkkeepsettings")->click();
    EXPECT_EQ(ctx().state().options.vpoptionkeepsettingsadvgoals, 0);
    EXPECT_EQ(ctx().settings().settingsread("OptionKeepSettingsAdvGoal").value, "0");
  }
  pw.restart();
  EXPECT_EQ(ctx().state().options.vpoptionkeepsettingsadvgoals, 0);
  auto w = open();
  EXPECT_FALSE(child<QCheckBox>(w.get(), "chkkeepsettings")->isChecked());
}

TEST_F(AgsFilterControls, ThirdOddsBoundIsHeldToItsRange) {
  auto w = open();
  choose(w.get(), "cmbodds2", 2);
  auto* low = child<QDoubleSpinBox>(w.get(), "spnodds12");
  for (auto [typed, held] : {std::pair{"45", 30.0}, std::pair{"0.5", 1.0}}) {
    SCOPED_TRACE(typed);
    low->setFocus();
    low->selectAll();
    QTest::keyClicks(low, typed);
    QTest::keyClick(low, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(low->value(), held);
  }
}

}  // namespace
}  // namespace zelkor::advancedgoals::uitest

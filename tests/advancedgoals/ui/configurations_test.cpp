// The saved configurations' row on the real window over the small folder:
// save over a slot and append one, the name's limits, Delete with its
// refusals, the load's order (each handler right after its value), the
// kept league, stored positions beyond their lists, and the slot spinner
// loading only where it stops.

#include <QPushButton>
#include <QTimer>

#include <functional>

#include "advancedgoals/configuration.h"
#include "advancedgoals/ui/configurationrow.h"
#include "advancedgoals/ui/filtercontrols.h"
#include "advancedgoals/ui/gamesgrid.h"
#include "advancedgoals/ui/goalpages.h"
#include "data/settings.h"
#include "ui/spinbox.h"
#include "windowfixture.h"

namespace zelkor::advancedgoals::uitest {
namespace {

class AgsConfigurations : public WindowFixture {
 protected:
  // The default's values changed by `change`, as a stored text.
  static std::string stored(const std::function<void(std::vector<double>&)>& change, std::string name = "Stored") {
    AgsConfiguration c = *decodeConfiguration(kAgsDefaultConfiguration);
    change(c.values);
    c.name = std::move(name);
    const auto text = encodeConfiguration(c);
    EXPECT_TRUE(text);
    return text.value_or(std::string());
  }
  void store(int slot, const std::string& text) { ctx().settings().settingswrite(configurationKey(slot), text); }
  std::string storedText(int slot) { return ctx().settings().settingsread(configurationKey(slot)).value; }
  int rowsOf(int slot) {
    const Table& t = ctx().settings().table();
    const Field name = t.field("nume");
    int n = 0;
    t.forEach([&](int r) { n += text::trim(t.raw(name, r)) == configurationKey(slot); });
    return n;
  }
  static zelkor::ui::SpinBox* slotBox(QWidget* w) { return child<zelkor::ui::SpinBox>(w, "spnsave"); }
  // The user types a slot and presses Enter.
  static void typeSlot(QWidget* w, int slot) {
    auto* box = slotBox(w);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(slot));
    QTest::keyClick(box, Qt::Key_Return);
  }
  static int value(QWidget* w, const char* spinner) { return child<QSpinBox>(w, spinner)->value(); }
  // A control of the filters (some names also stand on the goal pages).
  static QWidget* filters(ui::AgsWindow& w) { return &w.filters(); }
};

TEST_F(AgsConfigurations, SaveOverASlotOrAppendOne) {
  auto w = open();
  ui::ConfigurationRow& row = w->configurations();
  auto* name = child<QLineEdit>(w.get(), "txtsave");
  // At opening: slot 1, "Default", and only Load can be used.
  EXPECT_EQ(slotBox(w.get())->text(), "01");
  EXPECT_EQ(name->text(), "Default");
  EXPECT_FALSE(name->isEnabled());
  EXPECT_FALSE(child<QPushButton>(w.get(), "cmdsave")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(w.get(), "cmddelete")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(w.get(), "cmdload")->isEnabled());

  typeSlot(w.get(), 5);
  EXPECT_EQ(slotBox(w.get())->text(), "05");
  EXPECT_TRUE(name->isEnabled());
  EXPECT_TRUE(child<QPushButton>(w.get(), "cmdsave")->isEnabled());
  EXPECT_EQ(name->text(), "");  // no row yet
  child<QSpinBox>(filters(*w), "spnseason1")->setValue(2010);
  w->goalPages().setTicked(1, true);
  choose(filters(*w), "cmbodds", 2);
  child<QDoubleSpinBox>(filters(*w), "spnodds1")->setValue(1.5);
  child<QDoubleSpinBox>(filters(*w), "spnodds2")->setValue(2.25);

  // Names: too short (also inside blanks), then too long while typing.
  pw.prompter.clear();
  for (const char* shortName : {"ab", "  ab  "}) {
    name->setText(shortName);
    click(w.get(), "cmdsave");
  }
  EXPECT_EQ(rowsOf(5), 0);
  type(w.get(), "txtsave", "Home wins in my leagu");  // 21 characters
  EXPECT_EQ(name->text(), "Home wins in my leag");
  EXPECT_EQ(pw.prompter.toldLines(),
            (std::vector<std::string>{"Name too short!: The name must be at least 3 char!",
                                      "Name too short!: The name must be at least 3 char!",
                                      "Maximum 20 char.!: Maximum 20 characters allowed!"}));
  EXPECT_EQ(pw.prompter.told()[2].icon, Icon::Error);

  pw.prompter.clear();
  name->setText("  Home wins  ");
  click(w.get(), "cmdsave");
  EXPECT_EQ(pw.prompter.toldLines(), (std::vector<std::string>{"Save settings: Current settings have been saved!"}));
  EXPECT_EQ(pw.prompter.told()[0].icon, Icon::Information);
  ASSERT_EQ(rowsOf(5), 1);
  const auto saved = decodeConfiguration(storedText(5));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->name, "Home wins");
  EXPECT_EQ(storedText(5).size(), 149u + 9u);
  EXPECT_EQ(saved->values[cfg::season1], 2010);
  EXPECT_EQ(saved->values[cfg::goalPage(1)], 1);
  EXPECT_EQ(saved->values[cfg::odds], 2);
  EXPECT_EQ(saved->values[cfg::odds1], 1.5);
  EXPECT_EQ(saved->values[cfg::odds2], 2.25);
  // The controls that are not part of it read as they stand.
  EXPECT_EQ(saved->values[cfg::source], position(w.get(), "cmbtara"));

  // Saved again: the same row, overwritten without a question.
  child<QSpinBox>(filters(*w), "spnseason1")->setValue(2012);
  click(w.get(), "cmdsave");
  EXPECT_EQ(rowsOf(5), 1);
  EXPECT_EQ(decodeConfiguration(storedText(5))->values[cfg::season1], 2012);
  EXPECT_EQ(pw.prompter.questions(), 0);
  EXPECT_EQ(row.slot(), 5);
}

TEST_F(AgsConfigurations, ALoadRunsEachHandlerAfterItsValue) {
  const int league = leagueEntry("0101");
  store(7, stored([&](std::vector<double>& v) {
    v[cfg::source] = league;
    v[cfg::season1] = 2011;
    v[cfg::season2] = 2020;
    v[cfg::chkrank] = 1;
    v[cfg::rankh2] = 6;
    v[cfg::chkelo] = 2;
    v[cfg::elohometeam] = 3;
    v[cfg::elohome] = 1750;  // not the team's own rating: the team's handler does not run
    v[cfg::odds] = 2;
    v[cfg::odds1] = 1.4;
    v[cfg::odds2] = 2.6;
    v[cfg::goalPage(1)] = 1;
    v[cfg::goalPage(1) + 3] = 2;  // "After .... minutes"
    v[cfg::goalPage(1) + 6] = 30;
    v[cfg::goalPage(3)] = 1;  // the 3rd goal without the 2nd
    v[cfg::resultRow(1)] = 1;
    v[cfg::resultRow(1) + 1] = 7;
    v[cfg::resultRow(1) + 2] = 60;
    v[cfg::lastminute] = 45;
    v[cfg::tiptabel] = 3;
    v[cfg::oddsc] = 16;  // "Under 4.5 odds", past one digit
  }, "Ordered"));
  auto w = open();
  child<QSpinBox>(w.get(), "spnlastminute0")->setValue(90);
  pw.prompter.clear();
  typeSlot(w.get(), 7);
  // Page 3's own refusal, during the load.
  EXPECT_EQ(pw.prompter.toldLines(), (std::vector<std::string>{"Error.: Set the 2nd goal!"}));
  EXPECT_EQ(position(w.get(), "cmbtara"), league);
  EXPECT_EQ(value(filters(*w), "spnseason1"), 2011);
  EXPECT_EQ(value(filters(*w), "spnseason2"), 2020);
  EXPECT_TRUE(child<QCheckBox>(w.get(), "chkrank")->isChecked());
  EXPECT_TRUE(child<QSpinBox>(w.get(), "spnrankh2")->isEnabled());
  EXPECT_EQ(value(w.get(), "spnrankh2"), 6);
  // ELO: its mode's controls enabled, the team at its position, the
  // stored centre kept.
  EXPECT_TRUE(child<QRadioButton>(w.get(), "chkelo_2")->isChecked());
  EXPECT_TRUE(child<QSpinBox>(w.get(), "spnelohome")->isEnabled());
  EXPECT_EQ(position(w.get(), "cmbelohome"), 3);
  EXPECT_EQ(value(w.get(), "spnelohome"), 1750);
  // The odds filters: the bounds enabled by the list's handler, then the
  // stored ones.
  auto* low = child<QDoubleSpinBox>(filters(*w), "spnodds1");
  EXPECT_TRUE(low->isEnabled());
  EXPECT_DOUBLE_EQ(low->value(), 1.4);
  EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(filters(*w), "spnodds2")->value(), 2.6);
  EXPECT_EQ(position(w.get(), "cmbodds2"), 16);
  EXPECT_TRUE(child<QDoubleSpinBox>(filters(*w), "spnodds12")->isEnabled());
  // Goal page 1 ticked, its "After" pair shown; page 3 refused.
  EXPECT_TRUE(w->goalPages().ticked(1));
  EXPECT_FALSE(w->goalPages().ticked(3));
  QWidget* page1 = w->goalPages().goalPage(1);
  EXPECT_TRUE(child<QRadioButton>(page1, "optnextgoal_2")->isChecked());
  EXPECT_FALSE(child<QSpinBox>(page1, "spnmin3")->isHidden());
  EXPECT_TRUE(child<QSpinBox>(page1, "spnmin1")->isHidden());
  EXPECT_EQ(value(page1, "spnmin3"), 30);
  // Row 1 used, enabled by its check's handler.
  EXPECT_TRUE(child<QCheckBox>(w.get(), "chkresult1")->isChecked());
  EXPECT_TRUE(child<QComboBox>(w.get(), "cmbresult1")->isEnabled());
  EXPECT_EQ(position(w.get(), "cmbresult1"), 7);
  EXPECT_EQ(value(w.get(), "spnresult1"), 60);
  // The statistics minutes keep first <= last.
  EXPECT_EQ(value(w.get(), "spnlastminute"), 45);
  EXPECT_EQ(value(w.get(), "spnlastminute0"), 45);
  EXPECT_EQ(position(w.get(), "cmbtiptabel"), 3);
  EXPECT_EQ(child<QLineEdit>(w.get(), "txtsave")->text(), "Ordered");
  // Nothing calculated.
  EXPECT_EQ(w->gamesGrid().model()->rowCount(), 0);

  // The values read back are the stored ones, but for the refused page.
  std::vector<double> back = w->configurations().controlValues();
  std::vector<double> want = decodeConfiguration(storedText(7))->values;
  want[cfg::goalPage(3)] = 0;
  EXPECT_EQ(back, want);

  // Slot 1: the built-in default, whatever its row says.
  store(1, "not a configuration");
  typeSlot(w.get(), 1);
  EXPECT_EQ(position(w.get(), "cmbtara"), 5);
  EXPECT_EQ(value(filters(*w), "spnseason1"), 2005);
  EXPECT_EQ(value(filters(*w), "spnseason2"), 2022);
  EXPECT_FALSE(w->goalPages().ticked(1));
  EXPECT_EQ(child<QLineEdit>(w.get(), "txtsave")->text(), "Default");
}

TEST_F(AgsConfigurations, AKeptLeagueTakesTheTeamPositions) {
  const int other = leagueEntry("0102"), league = leagueEntry("0101");
  auto w = open();
  choose(w.get(), "cmbtara", league);
  const int teams = child<QComboBox>(w.get(), "cmbelohome")->count();
  ASSERT_GT(teams, 3);
  child<QCheckBox>(w.get(), "chkkeepleague")->setChecked(true);
  store(8, stored([&](std::vector<double>& v) {
    v[cfg::source] = other;
    v[cfg::chkelo] = 3;
    v[cfg::elohometeam] = 2;
    v[cfg::eloawayteam] = teams + 5;  // beyond this league's teams
    v[cfg::resultRow(2)] = 1;
    v[cfg::resultRow(2) + 1] = 60;  // a red-card entry, which cannot be chosen
  }));
  choose(w.get(), "cmbeloaway", 3);
  pw.prompter.clear();
  typeSlot(w.get(), 8);
  EXPECT_EQ(position(w.get(), "cmbtara"), league);
  EXPECT_EQ(position(w.get(), "cmbelohome"), 2);
  EXPECT_EQ(position(w.get(), "cmbeloaway"), 3);  // kept
  EXPECT_EQ(position(w.get(), "cmbresult2"), 1);
  EXPECT_TRUE(child<QCheckBox>(w.get(), "chkresult2")->isChecked());
  ASSERT_EQ(pw.prompter.told().size(), 1u);
  const std::string said = pw.prompter.told()[0].text;
  EXPECT_NE(said.find("Configuration 08"), std::string::npos) << said;
  EXPECT_NE(said.find("Away team (position " + std::to_string(teams + 5) + ")"), std::string::npos) << said;
  EXPECT_NE(said.find("Condition c2 (position 60)"), std::string::npos) << said;
  EXPECT_EQ(said.find("Home team"), std::string::npos) << said;

  // Not kept: the stored league, and a position past the source list.
  child<QCheckBox>(w.get(), "chkkeepleague")->setChecked(false);
  typeSlot(w.get(), 1);
  typeSlot(w.get(), 8);
  EXPECT_EQ(position(w.get(), "cmbtara"), other);
  store(9, stored([&](std::vector<double>& v) { v[cfg::source] = 120; }));
  pw.prompter.clear();
  typeSlot(w.get(), 9);
  EXPECT_EQ(position(w.get(), "cmbtara"), other);
  ASSERT_EQ(pw.prompter.told().size(), 1u);
  EXPECT_NE(pw.prompter.told()[0].text.find("League (position 120)"), std::string::npos);
}

TEST_F(AgsConfigurations, DeleteRefusesTheDefaultAndReturnsToIt) {
  auto w = open();
  ui::ConfigurationRow& row = w->configurations();
  // Slot 1, even when its button is reached.
  pw.prompter.clear();
  row.deleteConfiguration();
  EXPECT_EQ(pw.prompter.toldLines(), (std::vector<std::string>{"Info.: The default configuration can not be deleted!"}));
  EXPECT_EQ(pw.prompter.questions(), 0);
  EXPECT_EQ(rowsOf(1), 1);
  // A slot without a row: nothing after the question.
  typeSlot(w.get(), 12);
  pw.prompter.clear();
  pw.prompter.answers = {true};
  click(w.get(), "cmddelete");
  EXPECT_EQ(pw.prompter.askedLines(), (std::vector<std::string>{"Delete?: Delete this configuration?"}));
  EXPECT_TRUE(pw.prompter.toldLines().empty());
  EXPECT_EQ(row.slot(), 12);
  // A stored slot: No keeps it; Yes deletes it and loads the default.
  store(12, stored([](std::vector<double>& v) { v[cfg::season1] = 2015; }, "Mine"));
  typeSlot(w.get(), 11);
  typeSlot(w.get(), 12);
  EXPECT_EQ(value(filters(*w), "spnseason1"), 2015);
  pw.prompter.clear();
  pw.prompter.answers = {false, true};
  click(w.get(), "cmddelete");
  EXPECT_EQ(rowsOf(12), 1);
  click(w.get(), "cmddelete");
  EXPECT_EQ(rowsOf(12), 0);
  EXPECT_EQ(row.slot(), 1);
  EXPECT_EQ(value(filters(*w), "spnseason1"), 2005);
  EXPECT_EQ(child<QLineEdit>(w.get(), "txtsave")->text(), "Default");
  EXPECT_FALSE(child<QLineEdit>(w.get(), "txtsave")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(w.get(), "cmdsave")->isEnabled());
  EXPECT_EQ(pw.prompter.toldLines(), (std::vector<std::string>{"Info.: Configuration deleted!"}));
  EXPECT_EQ(pw.prompter.told()[0].icon, Icon::Error);
}

TEST_F(AgsConfigurations, TheSpinnerLoadsWhereItStops) {
  // Slot 2 would bring page 3's refusal if it were applied on the way.
  store(2, stored([](std::vector<double>& v) { v[cfg::goalPage(3)] = 1; }, "Passed"));
  store(3, stored([](std::vector<double>& v) { v[cfg::season1] = 2013; }, "Stop here"));
  store(6, "0520052022 unreadable");
  auto w = open();
  ui::ConfigurationRow& row = w->configurations();
  auto* box = slotBox(w.get());
  child<QSpinBox>(filters(*w), "spnseason1")->setValue(2008);
  pw.prompter.clear();
  box->stepBy(1);
  box->stepBy(1);
  EXPECT_EQ(row.slot(), 3);
  EXPECT_TRUE(child<QLineEdit>(w.get(), "txtsave")->isEnabled());  // the enables follow at once
  EXPECT_TRUE(row.pauseTimer()->isActive());
  EXPECT_EQ(value(filters(*w), "spnseason1"), 2008);  // nothing loaded yet
  EXPECT_EQ(row.pauseTimer()->interval(), 400);
  ASSERT_TRUE(QMetaObject::invokeMethod(row.pauseTimer(), "timeout"));
  EXPECT_EQ(value(filters(*w), "spnseason1"), 2013);
  EXPECT_EQ(child<QLineEdit>(w.get(), "txtsave")->text(), "Stop here");
  EXPECT_TRUE(pw.prompter.toldLines().empty());

  // A step ended by Enter loads at once.
  box->stepBy(1);
  EXPECT_TRUE(row.pauseTimer()->isActive());
  child<QLineEdit>(w.get(), "txtsave")->setText("kept?");
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_FALSE(row.pauseTimer()->isActive());
  EXPECT_EQ(child<QLineEdit>(w.get(), "txtsave")->text(), "");  // slot 4 has no row
  EXPECT_EQ(value(filters(*w), "spnseason1"), 2013);            // and changes no control

  // An unreadable row changes nothing and names its slot.
  pw.prompter.clear();
  typeSlot(w.get(), 6);
  EXPECT_EQ(pw.prompter.toldLines(),
            (std::vector<std::string>{"Info.: This configuration cannot be read.\n\nSlot 06 (advancedgoals06)"}));
  EXPECT_EQ(value(filters(*w), "spnseason1"), 2013);
}

}  // namespace
}  // namespace zelkor::advancedgoals::uitest

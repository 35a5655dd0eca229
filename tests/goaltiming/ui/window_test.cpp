// The goal-timing window in the real main window: opened by the toolbar's
// button on its default result, a second open refused, the enabling of
// its controls as sequences of the user's choices, the team lists of a
// league, the all-leagues question answered No, Esc during a run, and the
// live-score variables left alone.

#include <QAbstractItemModelTester>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <functional>
#include <set>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "betting/ui/whenopen.h"
#include "data/coretables.h"
#include "goaltiming/leaguechoices.h"
#include "support/pictures.h"
#include "windowfixture.h"

namespace zelkor::goaltiming::uitest {
namespace {

using zelkor::ui::GridView;

class GoalTimingWindow : public WindowFixture {};

// The league entry of a code, 0-based.
int entryOf(std::string_view code) {
  const auto& l = leagueChoices();
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i].ends_with(code)) return int(i);
  ADD_FAILURE() << code;
  return 0;
}

// The team list a league must show at a season position, from `echipe`.
std::vector<std::string> teamsAt(Context& ctx, std::string_view code, int season) {
  const Table& e = ctx.tables().at(zelkor::slot::echipe);
  const TeamFields f(e);
  std::vector<std::string> out;
  e.forEach([&](int r) {
    const std::string_view sezoane = e.raw(f.sezoane, r);
    if (text::trim(e.raw(f.codechipa, r)).substr(0, 2) == code.substr(0, 2) && size_t(season) <= sezoane.size() &&
        sezoane[size_t(season - 1)] == code[3])
      out.push_back(teamChoiceText(text::trim(e.str(f.nume, r)), e.num(f.rating, r)));
  });
  return out;
}

std::vector<std::string> listOf(QWidget* w) {
  auto* c = w->findChild<QComboBox*>("cmbteams");
  std::vector<std::string> out;
  for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i).toStdString());
  return out;
}

TEST_F(GoalTimingWindow, OpensFromTheToolbarOnItsDefaultResult) {
  ctx().state().server.vpsursalivegoals = "ftp.example.org/live/liveupdate.dbf";
  ctx().state().server.vpdestinlivegoals = "baze/liveupdategoals.dbf";
  std::vector<std::string> shown;
  GoalTimingOptions read;
  zelkor::testing::whenOpen(pw.window->windows(), "frmgoals", [&](QWidget* w) {
    auto* window = qobject_cast<ui::GoalTimingWindow*>(w);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Zelkor  -- Goals analyser add-on 3.0");
    EXPECT_TRUE(window->isModal());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(ctx().state().pages.vpbutonactiv, "agoals");
    read = window->options();

    // "Sc" rows of the listed teams of the English top division.
    GridView* g = window->bandGrid();
    ASSERT_GT(g->model()->rowCount(), 10);
    std::set<std::string> names;
    for (int r = 0; r < g->model()->rowCount(); ++r) {
      EXPECT_EQ(cell(g, r, ui::KindColumn).toString(), "Sc");
      shown.push_back(cell(g, r, ui::TeamColumn).toString().toStdString());
      names.insert(shown.back());
    }
    std::set<std::string> listed;
    for (const std::string& t : listOf(w)) listed.insert(t.substr(0, t.find(", ELO:")));
    EXPECT_EQ(names, listed);
    EXPECT_EQ(g->model()->headerData(ui::FirstBandColumn, Qt::Horizontal).toString(), "00-05");
    EXPECT_EQ(window->nextGrid()->model()->rowCount(), 0);
    EXPECT_EQ(next().count(), 0);
    EXPECT_TRUE(text(w, "lblexplanations").isEmpty());
    EXPECT_FALSE(child<QLabel>(w, "lblwait")->isVisible());
    EXPECT_FALSE(child<QLabel>(w, "lblwaitechipa")->isVisible());
    EXPECT_EQ(bands().num(bands().field("valhigh"), 1), 15);

    // A second open while it stands is refused.
    pw.prompter.clear();
    pw.window->navigation().navigation().cmdagoals();
    EXPECT_EQ(pw.prompter.toldLines(), (std::vector<std::string>{"Error: The window is already open!"}));
    EXPECT_EQ(pw.window->windows().openCount("frmgoals"), 1);
    pw.prompter.clear();
    click(w, "cmdcancel");
  });
  pw.prompter.clear();
  click(pw.window.get(), "cmdagoals");
  EXPECT_FALSE(pw.window->windows().isOpen("frmgoals"));
  ASSERT_FALSE(shown.empty());

  // The controls at their defaults, as the engine reads them.
  const GoalTimingOptions d;
  EXPECT_EQ(read.leagueEntry, 5);
  EXPECT_EQ(read.leagueCode, "0101");
  EXPECT_EQ(read.venue, Venue::Home);
  EXPECT_EQ(read.lastSeasons, 5);
  EXPECT_EQ(read.month1, 1);
  EXPECT_EQ(read.month2, 12);
  EXPECT_EQ(read.lastDays, 0);
  EXPECT_EQ(read.level, Level::Teams);
  EXPECT_EQ(read.kind, GoalKind::FirstGoal);
  EXPECT_EQ(read.elo, EloMode::TeamsOnly);
  EXPECT_EQ(read.eloBand, 50);
  EXPECT_EQ(read.opponents, Opponents::All);
  EXPECT_EQ(read.likeBand, 50);
  for (const OddsWindow& o : read.odds) {
    EXPECT_EQ(o.market, OddsMarket::None);
    EXPECT_EQ(o.low, 1.00);
    EXPECT_EQ(o.high, 3.00);
  }
  EXPECT_EQ(read.display.interval, 5);
  EXPECT_FALSE(read.display.percent);
  EXPECT_EQ(read.display.threshold, 15);
  EXPECT_EQ(read.display.rows, RowsChoice::Scored);

  // The rows stay in slot 70 after the window closed, and are the engine's
  // own result of the defaults.
  const std::vector<std::string> kept = strings(bands(), "league");
  const std::vector<double> values = numbers(bands(), "m0610");
  GoalTimingEngine engine;
  engine.refresh(ctx(), d);
  EXPECT_EQ(strings(bands(), "league"), kept);
  EXPECT_EQ(numbers(bands(), "m0610"), values);

  // The live-score source is the main window's, as before.
  EXPECT_EQ(ctx().state().server.vpsursalivegoals, "ftp.example.org/live/liveupdate.dbf");
  EXPECT_EQ(ctx().state().server.vpdestinlivegoals, "baze/liveupdategoals.dbf");
  for (const auto& p : pw.prompter.prompts) ADD_FAILURE() << p.line();
}

// Which controls a sequence of choices leaves enabled.
TEST_F(GoalTimingWindow, EnablingFollowsTheChoices) {
  struct Case {
    const char* name;
    std::function<void(QWidget*)> act;
    bool teamControls, eloControls;
    int opponents;      // the entry shown, 0-based
    bool teamsListed;   // the team list holds entries
  };
  const std::vector<Case> cases = {
      {"Teams like under All leagues",
       [](QWidget* w) {
         choose(w, "cmbtara", 0);
         choose(w, "cmbopponents", 3);
       },
       false, true, 3, false},
      {"Teams like under 2102 with teams",
       [](QWidget* w) {
         choose(w, "cmbtara", entryOf("2102"));
         choose(w, "cmbopponents", 3);
       },
       true, true, 3, false},
      {"Teams like under 0101", [](QWidget* w) { choose(w, "cmbopponents", 3); }, true, true, 3, true},
      {"Switched to leagues",
       [](QWidget* w) {
         choose(w, "cmbopponents", 3);
         option(w, "optlevel", 2);
       },
       false, false, 0, true},
      {"Switched to leagues and back",
       [](QWidget* w) {
         choose(w, "cmbopponents", 3);
         option(w, "optlevel", 2);
         option(w, "optlevel", 1);
       },
       false, true, 0, true},
      {"Teams like under leagues",
       [](QWidget* w) {
         option(w, "optlevel", 2);
         choose(w, "cmbopponents", 3);
       },
       false, false, 3, true},
      {"My leagues 2",
       [](QWidget* w) {
         choose(w, "cmbopponents", 3);
         choose(w, "cmbtara", 2);
       },
       false, true, 0, false},
      {"My leagues 2, then a league and Teams like",
       [](QWidget* w) {
         choose(w, "cmbtara", 2);
         choose(w, "cmbtara", entryOf("0201"));
         choose(w, "cmbopponents", 3);
       },
       true, true, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = open();
    c.act(w.get());
    for (const char* name : {"cmbteams", "lbllike", "lbleloteam", "spneloteam"})
      EXPECT_EQ(child<QWidget>(w.get(), name)->isEnabled(), c.teamControls) << name;
    for (const char* name : {"optelo", "lblelo", "spnELO"})
      EXPECT_EQ(child<QWidget>(w.get(), name)->isEnabled(), c.eloControls) << name;
    EXPECT_TRUE(child<QWidget>(w.get(), "cmbopponents")->isEnabled());
    EXPECT_EQ(child<QComboBox>(w.get(), "cmbopponents")->currentIndex(), c.opponents);
    EXPECT_EQ(child<QComboBox>(w.get(), "cmbteams")->count() > 0, c.teamsListed);
    // The grid keeps the rows of the last Refresh.
    EXPECT_GT(w->bandGrid()->model()->rowCount(), 0);
  }
}

// Esc stops a computation; pressed when none runs it leaves the window
// standing. "Return " closes it, the rows kept.
TEST_F(GoalTimingWindow, EscLeavesTheWindowAndReturnClosesIt) {
  auto w = open();
  QTest::keyClick(w.get(), Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
  const int rows = bands().count();
  click(w.get(), "cmdcancel");
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(bands().count(), rows);
}

TEST_F(GoalTimingWindow, AnOddsBoxSetBackKeepsItsValues) {
  auto w = open();
  for (const char* name : {"spnodds1", "spnodds2", "spnodds11", "spnodds21"})
    EXPECT_FALSE(child<QWidget>(w.get(), name)->isEnabled()) << name;
  choose(w.get(), "cmbodds", 3);
  EXPECT_TRUE(child<QWidget>(w.get(), "spnodds1")->isEnabled());
  EXPECT_TRUE(child<QWidget>(w.get(), "spnodds2")->isEnabled());
  EXPECT_FALSE(child<QWidget>(w.get(), "spnodds11")->isEnabled());
  child<QDoubleSpinBox>(w.get(), "spnodds1")->setValue(1.55);
  EXPECT_EQ(w->options().odds[0].market, OddsMarket::AwayWin);
  choose(w.get(), "cmbodds", 0);
  EXPECT_FALSE(child<QWidget>(w.get(), "spnodds1")->isEnabled());
  EXPECT_FALSE(child<QWidget>(w.get(), "spnodds2")->isEnabled());
  EXPECT_EQ(w->options().odds[0].market, OddsMarket::None);
  EXPECT_DOUBLE_EQ(w->options().odds[0].low, 1.55);
  EXPECT_DOUBLE_EQ(w->options().odds[0].high, 3.00);
  choose(w.get(), "cmbodds1", 7);
  EXPECT_TRUE(child<QWidget>(w.get(), "spnodds21")->isEnabled());
  EXPECT_EQ(w->options().odds[1].market, OddsMarket::NotBothScore);
}

// The league list as written, and the team lists at the current season's
// position of each league: the calendar-year one for Norway.
TEST_F(GoalTimingWindow, TheListsOfLeaguesAndTeams) {
  auto w = open();
  auto* leagues = child<QComboBox>(w.get(), "cmbtara");
  ASSERT_EQ(leagues->count(), 84);
  EXPECT_FALSE(leagues->isEditable());
  EXPECT_FALSE(child<QComboBox>(w.get(), "cmbvenue")->isEditable());
  EXPECT_EQ(leagues->itemText(0), "All leagues");
  EXPECT_EQ(leagues->itemText(3), "My leagues 3");
  EXPECT_EQ(leagues->itemText(28), "Germany-RL West  (2024-2025) : 0508");
  EXPECT_EQ(leagues->itemText(83), "Wales-Premier League (2010-2025) : 2901");

  // The opening list: the current season, not a fixed one.
  ProgramState& s = ctx().state();
  std::vector<std::string> english = teamsAt(ctx(), "0101", s.selection.vpsezoncurentnr);
  ASSERT_FALSE(english.empty());
  std::vector<std::string> sorted = listOf(w.get());
  EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), english.begin(), english.end()));
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
  }));
  EXPECT_EQ(child<QComboBox>(w.get(), "cmbteams")->currentIndex(), 0);
  EXPECT_EQ(w->options().likeRating, likeRatingOfEntry(sorted.front()));

  // Norway's list follows the calendar-year season: moved back a season
  // here, in which one of its teams played elsewhere, so that the two
  // positions give different lists.
  const int season = s.selection.vpsezoncurentnr - 1;
  s.selection.vpsezoncurentnrv = season;
  Table& teams = ctx().tables().at(zelkor::slot::echipe);
  const Field sezoane = teams.field("sezoane");
  const int moved = teams.locate([&](int r) {
    return teams.raw(teams.field("codechipa"), r).substr(0, 2) == "16" && teams.raw(sezoane, r)[size_t(season - 1)] == '1';
  });
  ASSERT_GT(moved, 0);
  std::string history(teams.raw(sezoane, moved));
  history[size_t(season - 1)] = '2';
  teams.setStr(sezoane, moved, history);
  const std::vector<std::string> ordinary = teamsAt(ctx(), "1601", s.selection.vpsezoncurentnr);
  const std::vector<std::string> norway = teamsAt(ctx(), "1601", season);
  ASSERT_FALSE(norway.empty());
  ASSERT_NE(norway, ordinary);
  choose(w.get(), "cmbtara", entryOf("1601"));
  const std::vector<std::string> shown = listOf(w.get());
  EXPECT_TRUE(std::is_permutation(shown.begin(), shown.end(), norway.begin(), norway.end()));
  // A league without teams of the season leaves an empty list, none chosen.
  choose(w.get(), "cmbtara", entryOf("2102"));
  EXPECT_EQ(child<QComboBox>(w.get(), "cmbteams")->count(), 0);
  EXPECT_EQ(w->options().likeRating, 0);
}

// The closed team list shows its chosen entry whole, whichever league
// fills it, and keeps one width, so that nothing beside it moves.
TEST_F(GoalTimingWindow, TheTeamListShowsEveryEntryWhole) {
  auto w = open();
  auto* teams = child<QComboBox>(w.get(), "cmbteams");
  const int width = teams->width();
  int longest = 0;
  for (int entry = kFirstLeagueEntry - 1; entry < kLeagueChoices; ++entry) {
    choose(w.get(), "cmbtara", entry);
    QApplication::processEvents();
    ASSERT_EQ(teams->width(), width) << entry;
    QStyleOptionComboBox o;
    o.initFrom(teams);
    const int room = teams->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, teams).width();
    for (int i = 0; i < teams->count(); ++i) {
      const int needed = teams->fontMetrics().horizontalAdvance(teams->itemText(i));
      longest = std::max(longest, needed);
      EXPECT_LE(needed, room) << teams->itemText(i).toStdString();
    }
  }
  // The folder has names longer than the list's least width.
  EXPECT_GT(longest, teams->fontMetrics().horizontalAdvance(QString(22, 'x')));
  choose(w.get(), "cmbtara", kFirstLeagueEntry - 1);
  choose(w.get(), "cmbopponents", 3);
  EXPECT_TRUE(teams->isEnabled());
  zelkor::testing::keepPicture(w->grab(), "frmgoals_teamslike.png");
}

TEST_F(GoalTimingWindow, AllLeaguesAnsweredNoKeepsTheGridAndEmptiesTheFollowUp) {
  auto w = open();
  press(w->bandGrid(), 0, ui::FirstBandColumn + 1);
  ASSERT_EQ(next().count(), 2);
  ASSERT_FALSE(text(w.get(), "lblexplanations").isEmpty());
  const int rows = w->bandGrid()->model()->rowCount();
  const std::vector<std::string> before = strings(bands(), "league");
  choose(w.get(), "cmbtara", 0);
  pw.prompter.clear();
  pw.prompter.answers = {false};
  // While the question waits, both grids show what they showed, where
  // they stood: the wait labels, shown above them, have their row kept.
  auto places = [&] {
    std::vector<QRect> out;
    for (QWidget* g : {static_cast<QWidget*>(w->bandGrid()), static_cast<QWidget*>(w->nextGrid())})
      out.emplace_back(g->mapTo(w.get(), QPoint(0, 0)), g->size());
    return out;
  };
  const std::vector<QRect> placesBefore = places();
  std::vector<int> shownWhileAsked;
  std::vector<QRect> placesWhileAsked;
  bool labelsWhileAsked = false;
  pw.prompter.whileAsking = [&] {
    shownWhileAsked = {w->bandGrid()->model()->rowCount(), w->nextGrid()->model()->rowCount()};
    QApplication::processEvents();  // the labels' layout, as a painted box would let it happen
    placesWhileAsked = places();
    labelsWhileAsked = child<QLabel>(w.get(), "lblwait")->isVisible() && child<QLabel>(w.get(), "lblwaitechipa")->isVisible();
  };
  click(w.get(), "cmdrefresh");
  EXPECT_EQ(shownWhileAsked, (std::vector<int>{rows, 2}));
  EXPECT_TRUE(labelsWhileAsked) << "the labels, then the question";
  EXPECT_EQ(placesWhileAsked, placesBefore);
  QApplication::processEvents();
  EXPECT_EQ(places(), placesBefore);
  EXPECT_EQ(pw.prompter.askedLines(),
            (std::vector<std::string>{"Info: Please be aware!\n\nYou selected all leagues and this may take a few "
                                      "minutes.\n\nContinue?"}));
  EXPECT_EQ(strings(bands(), "league"), before);
  EXPECT_EQ(w->bandGrid()->model()->rowCount(), rows);
  EXPECT_EQ(next().count(), 0);
  EXPECT_EQ(w->nextGrid()->model()->rowCount(), 0);
  EXPECT_TRUE(text(w.get(), "lblexplanations").isEmpty());
  EXPECT_FALSE(child<QLabel>(w.get(), "lblwait")->isVisible());
  EXPECT_FALSE(child<QLabel>(w.get(), "lblwaitechipa")->isVisible());

  // Yes: every covered league's teams, asked over the rows shown.
  pw.prompter.answers = {true};
  shownWhileAsked.clear();
  click(w.get(), "cmdrefresh");
  pw.prompter.whileAsking = nullptr;
  EXPECT_EQ(shownWhileAsked, (std::vector<int>{rows, 0}));
  EXPECT_GT(w->bandGrid()->model()->rowCount(), rows);
  EXPECT_EQ(w->result().outcome, GoalTimingResult::Outcome::Complete);
}

// Esc a few teams into a run: posted events keep coming through each poll
// of the run, and the third one presses Esc.
class EscAfter : public QObject {
 public:
  EscAfter(QWidget* target, int polls) : target_(target), left_(polls) {
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
  }
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    if (--left_ > 0) {
      QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    } else {
      QCoreApplication::postEvent(target_, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
      QCoreApplication::postEvent(target_, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    }
    return true;
  }

 private:
  QWidget* target_;
  int left_;
};

TEST_F(GoalTimingWindow, EscAnsweredYesKeepsTheTeamsFinished) {
  auto w = open(ui::GoalTimingWindowOptions{0});
  const int all = w->result().groups;
  ASSERT_GT(all, 6);
  for (const int confirm : {0, 1}) {
    SCOPED_TRACE(confirm);
    ctx().state().options.vphelpconfirm = confirm;
    pw.prompter.clear();
    pw.prompter.answers = {true};
    {
      EscAfter esc(w.get(), 4);
      click(w.get(), "cmdrefresh");
    }
    // Asked whatever the confirmation setting says.
    EXPECT_EQ(pw.prompter.askedLines(),
              (std::vector<std::string>{"Are you sure?: Are you sure you want to stop the process?"}));
    EXPECT_EQ(w->result().outcome, GoalTimingResult::Outcome::Stopped);
    const int kept = w->result().groups;
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, all);
    // Shown as a finished result: one "Sc" row per team kept.
    EXPECT_EQ(bands().count(), 3 * kept);
    EXPECT_EQ(w->bandGrid()->model()->rowCount(), kept);
    EXPECT_FALSE(child<QLabel>(w.get(), "lblwaitechipa")->isVisible());
  }
  // No goes on to the end.
  pw.prompter.clear();
  pw.prompter.answers = {false};
  {
    EscAfter esc(w.get(), 4);
    click(w.get(), "cmdrefresh");
  }
  EXPECT_EQ(pw.prompter.questions(), 1);
  EXPECT_EQ(w->result().outcome, GoalTimingResult::Outcome::Complete);
  EXPECT_EQ(w->result().groups, all);
}

}  // namespace
}  // namespace zelkor::goaltiming::uitest

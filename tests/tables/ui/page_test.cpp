// The Tables page alone over a generated folder, driven through its
// controls as a user drives them: the standings of a season against the
// match table, each filter control's guard and refresh, the team click and
// its colours, the header sorts, the sub-page refusals.

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>

#include "data/programstate.h"
#include "platform/text.h"
#include "tables/standings.h"
#include "tables/teamclick.h"
#include "tables/ui/marks.h"
#include "tables/worktables.h"
#include "tablesui.h"

namespace zelkor::tables::uitest {
namespace {

using zelkor::ui::GridView;
using ui::isListHighlighted;
using ui::isMarked;

constexpr const char* kLeague = "0101";
constexpr const char* kSeason = "25";

// Columns of the total block and of the games grid (0-based).
enum { Place = 0, Team = 1, Played = 2, Won = 3, Drawn = 4, Lost = 5, Scored = 6, Conceded = 7, Points = 8 };
enum { GSeason = 0, GDate = 1, GRound = 2, GHome = 3, GAway = 4, GFi = 5, GNal = 6, GHa = 7, GLf = 8 };

// The total block against the standings counted from the match table.
void expectStandingsAre(StandalonePage& p, const Oracle& o) {
  const GridView* g = p.page().standingsGrid();
  const auto expected = oracleStandings(p.ctx(), kLeague, kSeason, o);
  std::map<std::string, Line> byName;
  for (const auto& [code, line] : expected) byName[line.name] = line;
  ASSERT_EQ(rows(g), teamsOf(p.ctx(), kLeague, kSeason));
  int previousPoints = 1 << 20;
  for (int r = 0; r < rows(g); ++r) {
    const std::string name = cell(g, r, Team).trimmed().toStdString();
    SCOPED_TRACE(name);
    const Line& l = byName[name];
    EXPECT_EQ(cell(g, r, Place).toInt(), r + 1);
    EXPECT_EQ(cell(g, r, Played).toInt(), l.played);
    EXPECT_EQ(cell(g, r, Won).toInt(), l.won);
    EXPECT_EQ(cell(g, r, Drawn).toInt(), l.drawn);
    EXPECT_EQ(cell(g, r, Lost).toInt(), l.lost);
    EXPECT_EQ(cell(g, r, Scored).toInt(), l.scored);
    EXPECT_EQ(cell(g, r, Conceded).toInt(), l.conceded);
    EXPECT_EQ(cell(g, r, Points).toInt(), l.points());
    EXPECT_LE(cell(g, r, Points).toInt(), previousPoints);
    previousPoints = cell(g, r, Points).toInt();
  }
}

// The rows of the games grid that are games (summary rows have no season).
int gameRows(const GridView* g) {
  int n = 0;
  for (int r = 0; r < rows(g); ++r) n += !cell(g, r, GSeason).trimmed().isEmpty();
  return n;
}

TEST(TablesPage, SeasonShowsItsTeamsRankedWithTheirPointsAndEveryGame) {
  StandalonePage p;
  p.selectSeason(kLeague, kSeason);
  expectStandingsAre(p, {});
  EXPECT_TRUE(p.caption().endsWith(", all games, home & away, entire game. To reset click Table button on Menu Bar"))
      << p.caption().toStdString();

  // Every game of the season, oldest first, then the five summary rows.
  const GridView* games = p.page().gamesGrid();
  const Table& m = p.ctx().tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  int season = 0;
  m.forEach([&](int r) {
    season += std::string(m.raw(f.codmeci, r)).substr(0, 4) == kLeague && m.raw(f.sezonul, r) == kSeason;
  });
  EXPECT_EQ(gameRows(games), season);
  ASSERT_EQ(rows(games), season + 5);
  const char* labels[5] = {"Minimum", "Maximum", "Average", "Standard dev.", "Variance"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(cell(games, season + k, GHome), labels[k]);
  EXPECT_EQ(header(games, GFi), "Fi");
  EXPECT_EQ(header(games, GLf), "lf");
}

struct OptionCase {
  const char* name;
  const char* button;
  Oracle oracle;
  const char* captionPiece;
};

TEST(TablesPage, EachFilterButtonRecomputesTheStandingsItNames) {
  const OptionCase cases[] = {
      {"first half", "cmdHalf1", {0, 1, 0, 0}, "home & away, 1st half"},
      {"second half", "cmdHalf2", {0, 2, 0, 0}, "home & away, 2nd half"},
      {"minutes 21-30", "cmdmin30", {0, 0, 21, 30}, "between 21-30 min"},
      {"minutes 76-90", "cmdmin7690", {0, 0, 76, 90}, "between 76-90 min"},
      {"home games", "cmdHome", {1, 0, 0, 0}, "all games, home, entire game"},
      {"away games", "cmdAway", {2, 0, 0, 0}, "all games, away, entire game"},
  };
  StandalonePage p;
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    p.selectSeason(kLeague, kSeason);
    clickButton(&p.page(), c.button);
    expectStandingsAre(p, c.oracle);
    EXPECT_TRUE(p.caption().contains(c.captionPiece)) << p.caption().toStdString();
    EXPECT_TRUE(isMarked(p.page().findChild<QAbstractButton*>(c.button)));
  }
  // A venue and a half together.
  p.selectSeason(kLeague, kSeason);
  clickButton(&p.page(), "cmdAway");
  clickButton(&p.page(), "cmdHalf1");
  expectStandingsAre(p, {2, 1, 0, 0});
  EXPECT_FALSE(isMarked(p.page().findChild<QAbstractButton*>("cmdAll")));
}

// Counts the refills of the standings grid.
struct Refills {
  explicit Refills(GridView* g) {
    QObject::connect(g->model(), &QAbstractItemModel::modelReset, [this, g] { n += g->tableModel().isBound(); });
  }
  int n = 0;
};

TEST(TablesPage, AValueInForceRecomputesNothingAndNoSelectionWarns) {
  StandalonePage p;
  // Before any selection every guarded control warns and changes nothing.
  for (const char* b : {"cmdHome", "cmdHalf2", "cmdmin10", "last5games"}) {
    SCOPED_TRACE(b);
    clickButton(&p.page(), b);
    EXPECT_EQ(p.prompter.take(), std::vector<std::string>{"Help: Select the league and the season first"});
  }
  EXPECT_EQ(p.state().tables.vphomeaway, 0);
  EXPECT_EQ(p.state().tables.vphalf12, 0);
  EXPECT_EQ(p.state().tables.vpintervalmin, 0);
  EXPECT_EQ(p.state().tables.vplastdays, 5);
  EXPECT_TRUE(p.page().findChild<QRadioButton*>("All")->isChecked());

  p.selectSeason(kLeague, kSeason);
  p.prompter.take();
  Refills refills(p.page().standingsGrid());
  for (const char* b : {"cmdAll", "cmdTotal", "cmdallmin", "All"}) clickButton(&p.page(), b);
  EXPECT_EQ(refills.n, 0);
  clickButton(&p.page(), "last10games");
  EXPECT_GT(refills.n, 0);
  EXPECT_EQ(p.state().tables.vplastdays, 4);
  EXPECT_TRUE(p.caption().contains("last 10 games"));
  EXPECT_TRUE(p.prompter.take().empty());
}

TEST(TablesPage, MonthsWeekdaysAndDatesApplyOnlyAsPairs) {
  StandalonePage p;
  p.selectSeason(kLeague, kSeason);
  Refills refills(p.page().standingsGrid());
  auto* month1 = p.page().findChild<QComboBox*>("cmbmonth1");
  chooseInList(&p.page(), "cmbmonth1", 1);  // January alone
  EXPECT_EQ(refills.n, 0);
  EXPECT_TRUE(isListHighlighted(month1));
  chooseInList(&p.page(), "cmbmonth2", 3);  // to March
  EXPECT_EQ(refills.n, 1);
  EXPECT_EQ(p.state().tables.vpmonth1, 2);
  EXPECT_EQ(p.state().tables.vpmonth2, 4);
  // Only games of January to March count.
  int played = 0;
  for (int r = 0; r < rows(p.page().standingsGrid()); ++r) played += cell(p.page().standingsGrid(), r, Played).toInt();
  const auto all = oracleStandings(p.ctx(), kLeague, kSeason, {});
  int allPlayed = 0;
  for (const auto& [code, l] : all) allPlayed += l.played;
  EXPECT_LT(played, allPlayed);
  EXPECT_GT(played, 0);

  // The pickers start "not set" (no date window); one date alone does nothing.
  auto* d1 = p.page().findChild<QDateEdit*>("date1");
  auto* d2 = p.page().findChild<QDateEdit*>("date2");
  EXPECT_EQ(d1->text(), "not set");
  d1->setDate(QDate(2024, 9, 1));
  EXPECT_EQ(refills.n, 1);
  d2->setDate(QDate(2024, 10, 31));
  EXPECT_EQ(refills.n, 2);
  EXPECT_EQ(p.state().tables.vpday11, Date::fromYmd(2024, 9, 1));
  // "R" puts everything back and recomputes.
  clickButton(p.page().findChild<QWidget*>("cntfiltersdate"), "cmdAll");
  EXPECT_EQ(refills.n, 3);
  EXPECT_EQ(d1->text(), "not set");
  EXPECT_TRUE(p.state().tables.vpday11.empty());
  EXPECT_EQ(p.state().tables.vpmonth1, 1);
  EXPECT_FALSE(isListHighlighted(month1));
  expectStandingsAre(p, {});
}

TEST(TablesPage, RoundListsAdmitEveryRoundTheDataHolds) {
  StandalonePage p;
  p.selectSeason("0102", kSeason);
  auto* r1 = p.page().findChild<QComboBox*>("cmbround1");
  auto* r2 = p.page().findChild<QComboBox*>("cmbround2");
  EXPECT_EQ(r1->currentText(), " 0");
  EXPECT_EQ(r2->currentText(), "48");
  EXPECT_EQ(p.state().tables.vpround1, 0);
  EXPECT_EQ(p.state().tables.vpround2, 48);
  // Rounds 1 to 10 only.
  chooseInList(&p.page(), "cmbround1", 1);
  chooseInList(&p.page(), "cmbround2", 10);
  const GridView* g = p.page().standingsGrid();
  for (int r = 0; r < rows(g); ++r) EXPECT_LE(cell(g, r, Played).toInt(), 10);
}

// The place lists reach every team of a large selection and come back to
// their 40 places for one league, each time as a list made afresh with
// those places would be: its entries, its choice and its size.
TEST(TablesPage, PlaceListsFollowTheTeamsOfEachSelection) {
  StandalonePage p;
  auto* first = p.page().findChild<QComboBox*>("cmbloc1");
  auto* second = p.page().findChild<QComboBox*>("cmbloc2");
  ASSERT_TRUE(first && second);
  auto expectPlaces = [&](const char* when) {
    SCOPED_TRACE(when);
    const auto& t = p.state().tables;
    const int last = std::max({40, t.vploc1, t.vploc2});
    for (QComboBox* c : {first, second}) {
      QComboBox fresh(c->parentWidget());
      for (int place = 1; place <= last; ++place) fresh.addItem(QString("%1").arg(place, 2, 10, QChar(' ')));
      fresh.setSizeAdjustPolicy(QComboBox::AdjustToContents);
      ASSERT_EQ(c->count(), last);
      for (int i = 0; i < last; ++i) ASSERT_EQ(c->itemText(i), fresh.itemText(i));
      EXPECT_EQ(c->sizeHint(), fresh.sizeHint());
      EXPECT_EQ(c->minimumWidth(), fresh.sizeHint().width());
    }
    EXPECT_EQ(first->currentIndex(), t.vploc1 - 1);
    EXPECT_EQ(second->currentIndex(), t.vploc2 - 1);
  };
  p.selectSeason("9901", kSeason);
  ASSERT_GT(p.ctx().tables().at(tables::slot::lechipe).count(), 40);
  EXPECT_EQ(p.state().tables.vploc2, p.ctx().tables().at(tables::slot::lechipe).count());
  expectPlaces("all leagues");
  p.selectSeason(kLeague, kSeason);
  expectPlaces("one league");
  p.selectSeason("9901", kSeason);
  expectPlaces("all leagues again");
}

TEST(TablesPage, TeamClickListsItsGamesColouredByResult) {
  StandalonePage p;
  p.selectSeason(kLeague, kSeason);
  GridView* st = p.page().standingsGrid();
  const std::string team = cell(st, 2, Team).trimmed().toStdString();
  clickCell(st, 2, Team);
  EXPECT_EQ(p.state().tables.vpechipacrttabletxt.substr(0, team.size()), team);
  EXPECT_TRUE(p.page().findChild<QWidget*>("cntelodifference")->isVisible());

  const GridView* games = p.page().gamesGrid();
  const ProgramState& s = p.state();
  const QColor won(182, 250, 131), draw(243, 250, 131), lost(250, 167, 131);
  int listed = 0, wins = 0;
  for (int r = 0; r < rows(games); ++r) {
    const QString home = cell(games, r, GHome).trimmed(), away = cell(games, r, GAway).trimmed();
    if (cell(games, r, GSeason).trimmed().isEmpty()) continue;
    ++listed;
    ASSERT_TRUE(home.toStdString() == team || away.toStdString() == team) << home.toStdString();
    if (cell(games, r, GFi).isEmpty()) {
      EXPECT_EQ(background(games, r, GHome), QColor(Qt::white)) << "not played";
      continue;
    }
    const int a = cell(games, r, GFi).toInt(), b = cell(games, r, GNal).toInt();
    const int mine = home.toStdString() == team ? a : b, theirs = home.toStdString() == team ? b : a;
    const QColor expected = mine > theirs ? won : mine == theirs ? draw : lost;
    wins += mine > theirs;
    EXPECT_EQ(background(games, r, GSeason), expected);
    EXPECT_EQ(background(games, r, GAway), expected);
  }
  const auto lines = oracleStandings(p.ctx(), kLeague, kSeason, {});
  const Line& l = lines.at(std::string(s.tables.vpechipacrttable));
  EXPECT_EQ(wins, l.won);
  EXPECT_GT(listed, l.played);  // the fixtures still to come are listed too

  // The list opens 15 games before the first of the last week, at the top.
  const Table& list = p.ctx().tables().at(slot::meciurigridtables);
  const int opening = openingRecord(list, testDay());
  EXPECT_EQ(games->currentRecord(), opening);
  EXPECT_EQ(games->tableModel().recordAt(games->rowAt(0)), opening);
  EXPECT_NE(opening, list.rows().front()) << "a season under way opens further down";

  // The clicked club is orange in the total block, its next opponent blue.
  EXPECT_EQ(background(st, 2, Team), QColor(255, 128, 0));
  int opponents = 0;
  for (int r = 0; r < rows(st); ++r) opponents += background(st, r, Team) == QColor(0, 128, 192);
  EXPECT_EQ(opponents, 1);
}

TEST(TablesPage, GamesGridHidesWhatDoesNotExist) {
  StandalonePage p;
  p.selectSeason(kLeague, kSeason);
  const GridView* games = p.page().gamesGrid();
  const Table& list = p.ctx().tables().at(slot::meciurigridtables);
  const GamesListFields f(list);
  bool sawFixture = false, sawSummary = false;
  for (int r = 0; r < rows(games); ++r) {
    const int rec = games->tableModel().recordAt(r);
    if (list.num(f.rezultat, rec) == 9) {
      sawSummary = true;
      EXPECT_TRUE(cell(games, r, GDate).isEmpty());
      EXPECT_TRUE(cell(games, r, GFi).isEmpty());
      EXPECT_EQ(background(games, r, GHome), QColor(230, 250, 250));
      EXPECT_EQ(background(games, r, 9), QColor(230, 250, 250));  // "Ball P"
      continue;
    }
    if (list.raw(f.stare, rec)[0] != 'J') {
      sawFixture = true;
      EXPECT_TRUE(cell(games, r, GFi).isEmpty());
      EXPECT_EQ(foreground(games, r, GFi), QColor(Qt::white));
      EXPECT_EQ(background(games, r, 13), list.raw(f.stare, rec)[0] == 'P' ? QColor(245, 245, 245) : QColor(Qt::white));
    }
    for (int c = 13; c <= 19; ++c) {
      if (cell(games, r, c).isEmpty()) {
        EXPECT_EQ(foreground(games, r, c), QColor(Qt::white));
      }
    }
    if (list.raw(f.sut, rec) == " 0- 0") {
      EXPECT_TRUE(cell(games, r, 10).isEmpty());
    }
    // A played home win: its "1" price is green and bold.
    if (list.raw(f.stare, rec)[0] == 'J' && list.num(f.scor1, rec) > list.num(f.scor2, rec) &&
        list.num(f.cotaa, rec) > 0) {
      const QColor c = background(games, r, 13);
      EXPECT_TRUE(c == QColor(182, 250, 131) || c == QColor(230, 255, 230));
      EXPECT_TRUE(bold(games, r, 13));
      EXPECT_FALSE(bold(games, r, 15));
    }
  }
  EXPECT_TRUE(sawFixture);
  EXPECT_TRUE(sawSummary);
}

// Prices of ten and more show whole: the winning ones in bold, the lost
// ones and the summary rows' "Maximum" in the normal font, each price
// column at least as wide as its widest text in the font it is drawn in,
// through the refills of a team click and the games filters.
TEST(TablesPage, PricesOfTenAndMoreShowWholeInBoldAndInTheSummaryRows) {
  StandalonePage p;
  // Two home wins of the season: the home price won (bold), the draw and
  // away prices lost.
  Table& m = p.ctx().tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  std::vector<int> wins;
  m.forEach([&](int r) {
    if (wins.size() < 2 && std::string(m.raw(f.codmeci, r)).substr(0, 4) == kLeague &&
        text::trim(m.raw(f.sezonul, r)) == kSeason && m.raw(f.stare, r)[0] == 'J' &&
        m.num(f.scor1, r) > m.num(f.scor2, r) && m.date(f.datameci, r) < testDay())
      wins.push_back(r);
  });
  ASSERT_EQ(wins.size(), 2u);
  m.setNum(f.cotaa, wins[0], 10.5);
  m.setNum(f.cotad, wins[0], 111);
  m.setNum(f.cotaa, wins[1], 111);
  m.setNum(f.cotae, wins[1], 10.5);
  const std::string home0(text::trim(m.str(f.txtechipa1, wins[0])));

  const GridView* games = p.page().gamesGrid();
  const int margin = 2 * (games->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, games) + 1);
  const Table& list = p.ctx().tables().at(slot::meciurigridtables);
  const GamesListFields lf(list);
  // Which of the high prices showed: bold, normal, in a summary row.
  auto expectWhole = [&](const char* step, bool summaries) {
    SCOPED_TRACE(step);
    int highBold = 0, highNormal = 0, highSummary = 0;
    for (int r = 0; r < rows(games); ++r) {
      const bool summary = list.num(lf.rezultat, games->tableModel().recordAt(r)) == 9;
      for (int c = 13; c <= 19; ++c) {
        const QString shown = cell(games, r, c);
        QFont font = games->font();
        font.setBold(bold(games, r, c));
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown) + margin, games->columnWidth(c))
            << shown.toStdString() << (font.bold() ? " bold" : "") << ", row " << r << ", column " << c;
        if (shown != "10.50" && shown != "111.00") continue;
        if (summary) ++highSummary;
        else if (font.bold()) ++highBold;
        else ++highNormal;
      }
    }
    EXPECT_GT(highBold, 0);
    EXPECT_GT(highNormal, 0);
    EXPECT_EQ(highSummary > 0, summaries);
  };

  p.selectSeason(kLeague, kSeason);
  expectWhole("the season", true);
  // The home team of the first win: its games only.
  GridView* st = p.page().standingsGrid();
  int row = -1;
  for (int r = 0; r < rows(st); ++r)
    if (cell(st, r, Team).trimmed().toStdString() == home0) row = r;
  ASSERT_GE(row, 0);
  clickCell(st, row, Team);
  expectWhole("a team click", true);
  clickButton(&p.page(), "optfiltermaintable_2");
  expectWhole("the results only", true);
  clickButton(&p.page(), "chkfiltermaintable");
  expectWhole("no summary rows", false);
  clickButton(&p.page(), "chkfiltermaintable");
  clickButton(&p.page(), "optfiltermaintable_1");
  expectWhole("everything again", true);
}

TEST(TablesPage, HeaderSortsReorderAndRenumber) {
  StandalonePage p;
  p.selectSeason(kLeague, kSeason);
  GridView* st = p.page().standingsGrid();
  clickHeader(st, Team);
  for (int r = 1; r < rows(st); ++r) {
    EXPECT_LE(cell(st, r - 1, Team).toStdString(), cell(st, r, Team).toStdString());
    EXPECT_EQ(cell(st, r, Place).toInt(), r + 1);
  }
  clickHeader(st, Place);
  expectStandingsAre(p, {});

  // Games: "Date" descending, ascending, descending; summary rows last.
  GridView* games = p.page().gamesGrid();
  auto dates = [&] {
    std::vector<QDate> d;
    for (int r = 0; r < rows(games); ++r)
      if (!cell(games, r, GSeason).trimmed().isEmpty()) d.push_back(QDate::fromString(cell(games, r, GDate), "dd/MM/yyyy"));
    return d;
  };
  for (bool descending : {true, false, true}) {
    clickHeader(games, GDate);
    const auto d = dates();
    ASSERT_GT(d.size(), 10u);
    EXPECT_TRUE(std::is_sorted(d.begin(), d.end(), [&](QDate a, QDate b) { return descending ? a > b : a < b; }));
    EXPECT_EQ(cell(games, rows(games) - 5, GHome), "Minimum");
  }
  EXPECT_EQ(p.page().gamesSortFlags().flag(GDate + 1), 'D');
  // A first click on another header sorts descending whatever "Date" did.
  clickHeader(games, GRound);
  EXPECT_EQ(p.page().gamesSortFlags().flag(GRound + 1), 'D');
  // A header without a sort does nothing.
  const int before = rows(games);
  clickHeader(games, 10);
  EXPECT_EQ(rows(games), before);

  // The results filter hides the fixtures, before and after a sort.
  clickButton(&p.page(), "optfiltermaintable_2");
  const int shown = rows(games);
  clickHeader(games, GHome);
  EXPECT_EQ(rows(games), shown);
  for (int r = 0; r < rows(games) - 5; ++r) EXPECT_FALSE(cell(games, r, GFi).isEmpty());
  // Without statistics the summary rows go.
  clickButton(&p.page(), "chkfiltermaintable");
  EXPECT_EQ(rows(games), shown - 5);
}

TEST(TablesPage, MarketChangeAfterASortStaysWithTheChosenClub) {
  StandalonePage p;
  p.selectSeason(kLeague, kSeason);
  GridView* st = p.page().standingsGrid();
  clickCell(st, 0, Team);
  const std::string chosen = p.state().tables.vpechipacrttable;
  clickHeader(st, Team);  // another club now stands on row 1
  chooseInList(&p.page(), "cmbmarket", 3);  // Over/Under 2.5
  EXPECT_EQ(p.state().tables.vpechipacrttable, chosen);
  // Over 2.5 games green, the others red.
  const GridView* games = p.page().gamesGrid();
  for (int r = 0; r < rows(games); ++r) {
    if (cell(games, r, GFi).isEmpty()) continue;
    const bool over = cell(games, r, GFi).toInt() + cell(games, r, GNal).toInt() > 2;
    EXPECT_EQ(background(games, r, GHome), over ? QColor(182, 250, 131) : QColor(250, 167, 131));
  }
}

TEST(TablesPage, EloSpinnerStoresItsThresholdAndFlagsAgain) {
  StandalonePage p;
  p.selectSeason(kLeague, kSeason);
  clickCell(p.page().standingsGrid(), 0, Team);
  auto* spin = p.page().findChild<QSpinBox*>("Spinner1");
  EXPECT_EQ(spin->value(), 25);
  auto swings = [&] {
    const Table& list = p.ctx().tables().at(slot::meciurigridtables);
    const GamesListFields f(list);
    int n = 0;
    list.forEach([&](int r) { n += list.num(f.elo1, r) != 0 || list.num(f.elo2, r) != 0; });
    return n;
  };
  const int at25 = swings();
  spin->setValue(5);
  EXPECT_GE(swings(), at25);
  EXPECT_EQ(p.ctx().settings().settingsread("ELOdifference").value, "5");
  EXPECT_EQ(p.state().tables.vpelodifference, 5);
}

TEST(TablesPage, SubPagesRefuseWhatTheyCannotShow) {
  StandalonePage p;
  p.selectSeason(kLeague, "99");
  auto* tabs = p.page().findChild<QTabWidget*>("pgfView");
  for (int position : {5, 6}) {
    SCOPED_TRACE(position);
    tabs->setCurrentIndex(position - 1);
    QApplication::processEvents();
    EXPECT_EQ(p.prompter.take(), std::vector<std::string>{"Info: This option is available only for current season!"});
    EXPECT_EQ(p.page().subPage(), 1);
  }
  // The statistic tables hide the market and the width button.
  tabs->setCurrentIndex(1);
  EXPECT_FALSE(p.page().marketList()->isVisible());
  EXPECT_FALSE(p.page().findChild<QPushButton*>("cmdextend")->isVisible());
  tabs->setCurrentIndex(0);
  EXPECT_TRUE(p.page().marketList()->isVisible());
  EXPECT_TRUE(p.page().findChild<QPushButton*>("cmdextend")->isVisible());
  EXPECT_TRUE(p.prompter.take().empty());
}

TEST(TablesPage, MoreStatisticsCountsShotsUnderItsOwnHeaders) {
  StandalonePage p;
  p.selectSeason(kLeague, kSeason);
  auto* tabs = p.page().findChild<QTabWidget*>("pgfView");
  tabs->setCurrentIndex(2);
  // The statistic tables' sub-page has an option group of the same name.
  QWidget* sub = p.page().findChild<QWidget*>("pagmorestatistic");
  clickButton(sub, "optfilter_shots");
  EXPECT_EQ(p.state().tables.vp3filtru1, 2);
  EXPECT_EQ(header(p.page().gamesGrid(), GFi), "");
  EXPECT_EQ(header(p.page().gamesGrid(), GHa), "Re");
  clickButton(&p.page(), "opthtft_half2");
  EXPECT_EQ(p.state().tables.vphalf12, 2);
  EXPECT_FALSE(p.page().findChild<QWidget*>("chkdivide")->isEnabled());
  // Goals again: the whole game, as the half group shows.
  clickButton(sub, "optfilter_goals");
  EXPECT_EQ(header(p.page().gamesGrid(), GFi), "Fi");
  EXPECT_EQ(p.state().tables.vphalf12, 0);
  EXPECT_TRUE(p.page().findChild<QRadioButton*>("opthtft_ft")->isChecked());
  // Normal tables: goal standings.
  clickButton(sub, "optfilter_corners");
  tabs->setCurrentIndex(0);
  EXPECT_EQ(p.state().tables.vp3filtru1, 1);
  expectStandingsAre(p, {});
}

TEST(TablesPage, ColourResetRecoloursTheGrids) {
  StandalonePage p;
  p.selectSeason(kLeague, kSeason);
  clickCell(p.page().standingsGrid(), 0, Team);
  const GridView* games = p.page().gamesGrid();
  int wonRow = -1;
  for (int r = 0; r < rows(games) && wonRow < 0; ++r)
    if (background(games, r, GHome) == QColor(182, 250, 131)) wonRow = r;
  ASSERT_GE(wonRow, 0);
  p.state().colours.vpcolourhomewin = "RGB(10,20,30)";
  // Only the reset shows a changed colour.
  EXPECT_EQ(background(games, wonRow, GHome), QColor(182, 250, 131));
  p.page().resetColours();
  EXPECT_EQ(background(games, wonRow, GHome), QColor(10, 20, 30));
  // A colour text that is no colour gives that colour's default.
  p.state().colours.vpcolourhomewin = "green";
  p.page().resetColours();
  EXPECT_EQ(background(games, wonRow, GHome), QColor(182, 250, 131));
}

TEST(TablesPage, ExpandWidensTheStandingsAndHomeCollapsesThem) {
  StandalonePage p;
  p.selectSeason(kLeague, kSeason);
  GridView* st = p.page().standingsGrid();
  const int narrow = st->width();
  clickButton(&p.page(), "cmdextend");
  EXPECT_GT(st->width(), narrow);
  EXPECT_EQ(p.page().findChild<QPushButton*>("cmdextend")->text(), "<<< Collapse grid");
  clickButton(&p.page(), "cmdHome");
  EXPECT_EQ(st->width(), narrow);
  EXPECT_FALSE(p.page().findChild<QPushButton*>("cmdextend")->isVisible());
  clickButton(&p.page(), "cmdAll");
  EXPECT_TRUE(p.page().findChild<QPushButton*>("cmdextend")->isVisible());
  EXPECT_EQ(p.page().findChild<QPushButton*>("cmdextend")->text(), "Expand grid >>>");
}

}  // namespace
}  // namespace zelkor::tables::uitest

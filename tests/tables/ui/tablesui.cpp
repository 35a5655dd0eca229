/*
 * Sets up the Tables page for widget tests, drives it with simulated clicks and computes the
 * figures its grids are compared with. The page is either built alone over a context loaded here
 * or reached through the program's main window, and in both cases the selection and the filters
 * live in the context's ProgramState. Clicks are followed by processEvents, so that queued work
 * has run before a test reads a cell. The expected standings come from the match and event tables
 * and do not touch the page, which keeps the two sides of a comparison independent.
 */
#include "tablesui.h"

#include <QApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <set>

#include "app/layouts.h"
#include "app/loadstep.h"
#include "support/programapplication.h"
#include "app/ui/leaguetreeview.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "app/ui/selectionheader.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "demodata/demodata.h"
#include "platform/text.h"

namespace zelkor::tables::uitest {

namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_tables_ui"));

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

}  // namespace

Date testDay() { return Date::fromYmd(2025, 3, 1); }

DemoFolder::DemoFolder() : FolderCopy(zelkor::testing::smallProgramFolder(), "zk-tablesui") {}

// Build order matters: the labels and the bar come first because the LongRun takes them, the
// LongRun before the Services that point to it, and the loaded context before the page that refers
// to it. Destruction relies on the member order in the class: window_ is declared after ctx_, so
// it goes first and takes its child page with it while the context still exists.
StandalonePage::StandalonePage() : files_(makeRealFiles()) {
  prompter.answer = true;
  clock.tick = 1;
  auto* central = new QWidget(&window_);
  auto* v = new QVBoxLayout(central);
  caption_ = new QLabel(central);
  caption_->setObjectName("lblLeagueSelect");
  status_ = new QLabel(central);
  bar_ = new QProgressBar(central);
  longRun_ = std::make_unique<zelkor::ui::LongRun>(status_, bar_, prompter, false);

  Services s;
  s.files = files_.get();
  s.clock = &clock;
  s.prompter = &prompter;
  s.progress = longRun_.get();
  ctx_ = std::make_unique<Context>(Folders::under(folder.work()), s);
  // A failed load ends the constructor with an exception, so no test runs against a half-loaded
  // context.
  if (!app::loadStep(*ctx_, {}, "ZKR test")) throw std::runtime_error("the demo folder did not load");

  ui::TablesPageHost host;
  // Both callbacks write to labels that already exist here, so the page may call them as early as
  // its own constructor.
  host.status = [this](const QString& t) { status_->setText(t); };
  host.caption = [this](const std::string& t) { caption_->setText(QString::fromStdString(t)); };
  page_ = new ui::TablesPage(*ctx_, host, central);
  v->addWidget(caption_);
  v->addWidget(page_, 1);
  v->addWidget(status_);
  v->addWidget(bar_);
  window_.setCentralWidget(central);
  window_.resize(1280, 800);
  window_.show();
  QApplication::processEvents();
}

StandalonePage::~StandalonePage() = default;

// Writes the selection straight into the state, then has the page recompute. The league code is
// cut by position: "0101" gives vptara "01" and vpcampionat "01". It needs at least two
// characters, since substr throws when its start lies past the end.
void StandalonePage::selectSeason(const std::string& league, const std::string& season) {
  ProgramState& s = state();
  const Table& leagues = ctx_->tables().at(zelkor::slot::campionate);
  const Field cod = leagues.field("cod"), tara = leagues.field("tara"), denumire = leagues.field("denumire");
  // Stays the bare league code, without the season, if no row of the league table matches.
  std::string text = league;
  leagues.forEach([&](int r) {
    if (trimmed(leagues.raw(cod, r)) == league)
      text = trimmed(leagues.str(tara, r)) + ", " + trimmed(leagues.str(denumire, r)) + ", " + season;
  });
  // The tree's click on a season node.
  s.selection.vptxttaracampsezon = text;
  s.tables.vphomeaway = 0;
  s.tables.vphalf12 = 0;
  s.tables.vplastdays = 5;
  s.tables.vpintervalmin = 0;
  s.tables.vpechipacrttable = " ";
  s.selection.vpalegerecorecta = true;
  s.selection.vpuefa = league.substr(0, 2) == "90";
  s.selection.vptara = league.substr(0, 2);
  s.selection.vpcampionat = league.substr(2, 2);
  s.selection.vpliga = league;
  s.selection.vpsezon = season;
  s.selection.vpechipeselectate = false;
  // Lowered while the page is reset and refreshed, and raised again once the standings have been
  // computed.
  s.pages.vptables = false;
  s.tables.vploc1 = 1;
  s.tables.vploc2 = 30;
  page_->showSelectionCaption();
  // The Tables button on a page not computed for this selection.
  s.pages.vpbutonactiv = "Tables";
  page_->resetOptions();
  page_->refreshOptionMarks();
  page_->refreshStandings();
  s.pages.vptables = true;
  page_->setSubPage(s.selection.vptara == "66" ? 7 : 1);
  page_->refreshOptionMarks();
  page_->standardLayout();
  QApplication::processEvents();
}

// ---- the main window ----

Context& InWindow::ctx() { return window().context(); }

// The cast is unchecked: it relies on the frame holding a TablesPage at the Tables position.
ui::TablesPage& InWindow::page() {
  return *static_cast<ui::TablesPage*>(window().pgfMain()->page(app::PageFrame::Tables));
}

// The qualified name is needed because InWindow::window() hides the base class member of the same
// name.
QString InWindow::caption() const { return ProgramWindow::window->header()->caption(); }

// Takes a tree key such as "01_1_25". The item must be laid out and in view before the click,
// because the mouse event goes to a point of the viewport and not to the item itself.
void InWindow::clickNode(const QString& key) {
  app::LeagueTreeView* tree = window().navigation().tree();
  QTreeWidgetItem* item = tree->itemOf(key);
  if (!item) throw std::runtime_error("no tree node " + key.toStdString());
  // An item under a collapsed parent has no rectangle to click, so the whole chain up to the root
  // is opened.
  for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
  tree->scrollToItem(item);
  QApplication::processEvents();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
  QApplication::processEvents();
}

void InWindow::clickToolbar(const char* name) {
  auto* b = window().findChild<app::PictureButton*>(name);
  if (!b) throw std::runtime_error(std::string("no toolbar button ") + name);
  QTest::mouseClick(b, Qt::LeftButton);
  QApplication::processEvents();
}

// ---- reading the grids ----

namespace {
QModelIndex at(const zelkor::ui::GridView* grid, int row, int column) {
  return grid->model()->index(row, column);
}
}  // namespace

QString cell(const zelkor::ui::GridView* grid, int row, int column) {
  return at(grid, row, column).data(Qt::DisplayRole).toString();
}

// A cell for which the model gives no colour reads as white, so tests can compare plain and
// coloured cells alike.
QColor background(const zelkor::ui::GridView* grid, int row, int column) {
  const QVariant v = at(grid, row, column).data(Qt::BackgroundRole);
  return v.isValid() ? v.value<QColor>() : QColor(Qt::white);
}

QColor foreground(const zelkor::ui::GridView* grid, int row, int column) {
  const QVariant v = at(grid, row, column).data(Qt::ForegroundRole);
  return v.isValid() ? v.value<QColor>() : QColor(Qt::black);
}

bool bold(const zelkor::ui::GridView* grid, int row, int column) {
  const QVariant v = at(grid, row, column).data(Qt::FontRole);
  return v.isValid() && v.value<QFont>().bold();
}

int rows(const zelkor::ui::GridView* grid) { return grid->model()->rowCount(); }

QString header(const zelkor::ui::GridView* grid, int column) {
  return grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// Scrolls first, since visualRect is in viewport coordinates and the centre of a cell out of view
// would miss the viewport.
void clickCell(zelkor::ui::GridView* grid, int row, int column) {
  const QModelIndex i = at(grid, row, column);
  static_cast<QTableView*>(grid)->scrollTo(i);
  QApplication::processEvents();
  const QRect r = grid->visualRect(i);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
  QApplication::processEvents();
}

void clickHeader(zelkor::ui::GridView* grid, int column) {
  QHeaderView* h = grid->horizontalHeader();
  // Scrolling to the first row's cell brings the column into view. An empty grid has no cell to
  // scroll to, so its header is clicked where it stands.
  if (grid->model()->rowCount() > 0) static_cast<QTableView*>(grid)->scrollTo(at(grid, 0, column));
  QApplication::processEvents();
  // The middle of the section: one that starts at 120 and is 60 wide is clicked at 150.
  const int x = h->sectionViewportPosition(column) + h->sectionSize(column) / 2;
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
  QApplication::processEvents();
}

namespace {
// The control of that name that the user can reach: several sub-pages have
// controls of one name (`cmbmarket`, `cmbvenue`, `cmdrefresh`), of which
// only the sub-page in front shows its own.
template <class W>
W* shownChild(QWidget* root, const char* name) {
  const QList<W*> all = root->findChildren<W*>(name);
  for (W* w : all)
    if (w->isVisibleTo(root)) return w;
  // With no match in front the first hidden one is returned, so callers get null only when the
  // name does not exist under root at all.
  return all.isEmpty() ? nullptr : all.front();
}
}  // namespace

void clickButton(QWidget* root, const char* name) {
  auto* b = shownChild<QAbstractButton>(root, name);
  if (!b) throw std::runtime_error(std::string("no button ") + name);
  QTest::mouseClick(b, Qt::LeftButton);
  QApplication::processEvents();
}

void chooseInList(QWidget* root, const char* name, int index) {
  auto* c = shownChild<QComboBox>(root, name);
  if (!c) throw std::runtime_error(std::string("no list ") + name);
  // What a choice in the open list does: the position moves, then the
  // list tells it was chosen.
  c->setCurrentIndex(index);
  // Setting the index from code does not emit activated, which Qt keeps for a user's choice.
  // Emitting it here also covers choosing the entry that is already current.
  emit c->activated(index);
  QApplication::processEvents();
}

// The window must be an ancestor of the controls, as mapTo requires. Unnamed widgets, hidden ones
// and other kinds, such as labels, are passed over; a date edit is covered because it derives from
// QAbstractSpinBox.
void expectControlsFit(QWidget* window, QWidget* root) {
  const QRect inside = window->rect();
  for (QWidget* c : root->findChildren<QWidget*>()) {
    if (c->objectName().isEmpty() || !c->isVisibleTo(window)) continue;
    if (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<QComboBox*>(c) && !qobject_cast<QAbstractSpinBox*>(c) &&
        !qobject_cast<QGroupBox*>(c))
      continue;
    SCOPED_TRACE(c->objectName().toStdString());
    const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
    EXPECT_TRUE(inside.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    // A push button needs its text and a little room; everything else what
    // its style asks for.
    auto* push = qobject_cast<QPushButton*>(c);
    const int needed = push ? push->fontMetrics().horizontalAdvance(push->text()) + 8 : c->minimumSizeHint().width();
    EXPECT_GE(c->width(), needed);
    EXPECT_GE(c->height(), push ? push->fontMetrics().height() + 4 : c->minimumSizeHint().height());
  }
}

std::vector<std::string> totalBlock(const zelkor::ui::GridView* standings) {
  std::vector<std::string> out;
  for (int r = 0; r < rows(standings); ++r) {
    std::string line = cell(standings, r, 1).toStdString();
    // Joins columns 2 to 8 to the name in column 1, for example "Name 10 6 2 2 18 9 20". Column 0
    // is left out, so the place shows only in the order of the lines.
    for (int c = 2; c <= 8; ++c) line += " " + cell(standings, r, c).toStdString();
    out.push_back(line);
  }
  return out;
}

// ---- the standings straight from the match table ----

std::map<std::string, Line> oracleStandings(Context& ctx, const std::string& league, const std::string& season,
                                            const Oracle& o) {
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  const Table& ev = ctx.tables().at(zelkor::slot::evenimente);
  const Field evGame = ev.field("codmeci"), evCode = ev.field("codevent"), evMinute = ev.field("minut");
  // One bound other than 0 is enough to turn the window on.
  const bool window = o.firstMinute != 0 || o.lastMinute != 0;
  // Keyed by the raw game code, untrimmed, as in the lookup below; first counts the home side's
  // goals, second the away side's.
  std::map<std::string, std::pair<int, int>> windowGoals;
  if (window) {
    ev.forEach([&](int r) {
      const std::string code(ev.raw(evGame, r));
      if (code.substr(0, 4) != league) return;
      const int minute = int(ev.num(evMinute, r));
      // Both ends are included: a window of 41 to 45 counts events in minutes 41 and 45.
      if (minute < o.firstMinute || minute > o.lastMinute) return;
      const std::string_view c = ev.raw(evCode, r);
      // Creates the entry even if the event is no goal; the resulting 0-0 equals what a game
      // without an entry gets.
      auto& g = windowGoals[code];
      if (c >= "101" && c <= "103") ++g.first;
      if (c >= "201" && c <= "203") ++g.second;
    });
  }
  std::map<std::string, Line> out;
  m.forEach([&](int r) {
    if (std::string(m.raw(f.codmeci, r)).substr(0, 4) != league || trimmed(m.raw(f.sezonul, r)) != season) return;
    // Games in any other state add nothing, not even to played.
    if (m.raw(f.stare, r)[0] != 'J') return;
    int h = int(m.num(f.scor1, r)), a = int(m.num(f.scor2, r));
    const int h1 = int(m.num(f.scorp1, r)), a1 = int(m.num(f.scorp2, r));
    if (o.half == 1) h = h1, a = a1;
    // The second half is the final score less the first half: 3-1 after 1-1 leaves 2-0.
    if (o.half == 2) h -= h1, a -= a1;
    // The minute window replaces the score, so it overrides a half that is set as well. A game
    // with no goal inside it still counts, as a 0-0 draw.
    if (window) {
      const auto it = windowGoals.find(std::string(m.raw(f.codmeci, r)));
      h = it == windowGoals.end() ? 0 : it->second.first;
      a = it == windowGoals.end() ? 0 : it->second.second;
    }
    // Called from one team's point of view, so the away call swaps the two scores. Each comparison
    // adds 0 or 1, and exactly one of won, drawn and lost grows.
    auto count = [&](const std::string& code, const std::string& name, int scored, int conceded) {
      Line& l = out[code];
      l.name = name;
      ++l.played;
      l.won += scored > conceded;
      l.drawn += scored == conceded;
      l.lost += scored < conceded;
      l.scored += scored;
      l.conceded += conceded;
    };
    // Venue 0 passes both tests and counts the game for both teams; 1 keeps the home side and 2
    // the away side. A team with no counted game gets no entry in the result.
    if (o.venue != 2) count(trimmed(m.raw(f.codechipa1, r)), trimmed(m.str(f.txtechipa1, r)), h, a);
    if (o.venue != 1) count(trimmed(m.raw(f.codechipa2, r)), trimmed(m.str(f.txtechipa2, r)), a, h);
  });
  return out;
}

// Collects distinct team codes from both sides of the season's games. The game's state is not
// looked at, so a team whose games are all still to be played counts too, though oracleStandings
// has no line for it.
int teamsOf(Context& ctx, const std::string& league, const std::string& season) {
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  std::set<std::string> teams;
  m.forEach([&](int r) {
    if (std::string(m.raw(f.codmeci, r)).substr(0, 4) != league || trimmed(m.raw(f.sezonul, r)) != season) return;
    teams.insert(trimmed(m.raw(f.codechipa1, r)));
    teams.insert(trimmed(m.raw(f.codechipa2, r)));
  });
  return int(teams.size());
}

}  // namespace zelkor::tables::uitest

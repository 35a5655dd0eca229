/*
 * Runs the statistics page: it builds the option groups and lists, keeps them consistent with each
 * other, and shows the computed table in a grid. Some options are written at once into the shared
 * array behind element(), the rest stay in the widgets, and controls() gathers both into one
 * snapshot for a computation. A change of level resets most options and ends in applyLevel, which
 * refills the teams through leaguesChanged. The table is computed only by refresh; sorting and
 * refreshing both detach the grid while the table changes and bind it again afterwards. Handlers
 * often run by direct call, because many values are set with signals blocked.
 */
#include "statistics/ui/statisticspage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "football/markets.h"
#include "statistics/ui/statisticsgrid.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "ui/sidewaysscroll.h"
#include "ui/spinbox.h"

namespace zelkor::statistics::ui {

using zelkor::ui::GridView;
using zelkor::ui::SpinBox;

namespace {

// An empty Date and an invalid QDate stand for each other in both directions, so no date survives
// the round trip as no date.
QDate toQDate(Date d) { return d.empty() ? QDate() : QDate(d.year(), d.month(), d.day()); }
Date fromQDate(const QDate& d) { return d.isValid() ? Date::fromYmd(d.year(), d.month(), d.day()) : Date(); }

// "%2d": right-aligned in two characters.
QString two(int v) { return QString::number(v).rightJustified(2, ' '); }

// An item of a combo that cannot be chosen (a divider), greyed.
void disableItem(QComboBox* combo, int index) {
  // The enabled flag belongs to the model's item, not to the combo. A combo with another kind of
  // model, or an index without an item, is left as it is.
  if (auto* model = qobject_cast<QStandardItemModel*>(combo->model()))
    if (QStandardItem* item = model->item(index)) item->setEnabled(false);
}

QGroupBox* group(const char* name, const QString& title) {
  auto* g = new QGroupBox(title);
  g->setObjectName(name);
  return g;
}

QComboBox* combo(const char* name, const QStringList& items, int current) {
  auto* c = new QComboBox;
  c->setObjectName(name);
  c->addItems(items);
  c->setCurrentIndex(current);
  return c;
}

// The ranges are set before the value because a Qt spin box clamps a value to its present range.
// With the default maximum of 99, an ELO limit of 3000 set first would be cut down.
SpinBox* spinner(const char* name, int low, int high, int arrowLow, int arrowHigh, int value, int step = 1) {
  auto* s = new SpinBox;
  s->setObjectName(name);
  s->setRanges(low, high, arrowLow, arrowHigh);
  s->setSingleStep(step);
  s->setValue(value);
  return s;
}

// Starts disabled: the combo beside it enables the pair of prices once something other than
// "Please select" is chosen.
QDoubleSpinBox* price(const char* name, double value) {
  auto* s = new QDoubleSpinBox;
  s->setObjectName(name);
  s->setRange(1.0, 30.0);
  s->setSingleStep(0.01);
  s->setDecimals(2);
  s->setValue(value);
  s->setEnabled(false);
  return s;
}

QPushButton* button(const char* name, const QString& caption) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  return b;
}

// Signals are blocked so that a long list does not run its selection handler once per item. The
// caller must therefore call the handler itself when one is needed, as the league and column
// buttons do.
void selectAll(QListWidget* list, bool selected) {
  const QSignalBlocker block(list);
  for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(selected);
  list->scrollToTop();
}

// The chosen radio button bold blue, the others plain black.
void markChosen(QButtonGroup* g, int chosen, int chosenPoint = 0, int otherPoint = 0) {
  // A chosenPoint of 0 leaves the font sizes alone; the range options use it so, while the level
  // buttons pass 14 and 10 points.
  for (QAbstractButton* b : g->buttons()) {
    const bool on = g->id(b) == chosen;
    QFont f = b->font();
    f.setBold(on);
    if (chosenPoint > 0) f.setPointSize(on ? chosenPoint : otherPoint);
    b->setFont(f);
    b->setStyleSheet(on ? "color: rgb(0,0,255);" : "color: rgb(0,0,0);");
  }
}

// Checks a button without running the page's handlers, so whoever calls this must also store the
// option and redo the highlight. An id that is not in the group does nothing.
void check(QButtonGroup* g, int id) {
  const QSignalBlocker block(g);
  if (QAbstractButton* b = g->button(id)) {
    const QSignalBlocker blockButton(b);
    b->setChecked(true);
  }
}

}  // namespace

// Builds the options first, then the grid, then the lists whose handlers work on the grid. The
// builders give the widgets their starting values before connecting them, so construction does not
// write to the stored options; setUp does that later.
StatisticsPage::StatisticsPage(Context& ctx, StatisticsPageHost host, QWidget* parent)
    : Page(Refresh::EveryVisit, parent), ctx_(ctx), host_(std::move(host)) {
  setObjectName("pagStat");
  // Two rows of option groups over the grid: the team level, the range and
  // Refresh first, the filters of the games below them. The level stands
  // over the lists of leagues and teams it chooses between, so that both
  // rows fit beside the league tree at 1366 pixels.
  auto* options = new QWidget;
  auto* rows = new QGridLayout(options);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(3);
  auto* first = new QHBoxLayout;
  first->addWidget(buildTeamLevel());
  first->addWidget(buildRange());
  first->addWidget(buildNextGame());
  first->addStretch(1);
  auto* second = new QHBoxLayout;
  second->addWidget(buildMinutes());
  second->addWidget(buildOdds());
  second->addWidget(buildElo());
  second->addStretch(1);
  rows->addLayout(first, 0, 0);
  rows->addLayout(second, 1, 0);
  // This pass must come after the addLayout calls, since only then do the group boxes become
  // children of the options widget and can be found. The search goes deep, so the two boxes nested
  // in buildNextGame are included, and every box must have a layout by now.
  for (QGroupBox* g : options->findChildren<QGroupBox*>()) {
    g->layout()->setContentsMargins(4, 2, 4, 2);
    g->layout()->setSpacing(2);
  }
  auto* scroll = new zelkor::ui::SidewaysScroll(options);

  grid_ = new GridView;
  grid_->setObjectName("grdstatistics");
  grid_->setToolTip("Click on the column header to sort the table.");
  grid_->setColumns(
      statisticsColumns(zelkor::ui::FlagPictures::loadCountriesAndPictured(ctx_.files(), ctx_.folders().flags)));
  grid_->setFrozenColumns(4);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setSectionsMovable(true);
  // "GG", "NG" and the custom columns stay where they are: a drag of one
  // of them is put back.
  connect(grid_->horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int logical, int from, int to) {
    // The logical index of a section is its starting place, so it finds the column number even
    // after other columns have been dragged. "GG" is logical 16, which gives column 26.
    const int column = kColumnAtPlace[size_t(logical)];
    if (column != 26 && column != 27 && (column < 28 || column > 30)) return;
    QHeaderView* h = grid_->horizontalHeader();
    // Moving the section back would itself emit sectionMoved and enter this handler again, so the
    // header is silenced first. A drag from 16 to 20 is undone by moving 20 to 16.
    const QSignalBlocker block(h);
    h->moveSection(to, from);
  });
  // Only the name and the next game widen; every other column keeps its width.
  for (int p = 0; p < kStatisticsGridColumns; ++p)
    if (p != 2 && p != 3) grid_->horizontalHeader()->setSectionResizeMode(p, QHeaderView::Fixed);
  for (int p : {6, 7, 8}) grid_->setColumnHidden(p, true);  // "Custom 1" to "Custom 3"
  grid_->viewport()->setMouseTracking(true);
  grid_->viewport()->installEventFilter(this);
  connect(grid_, &GridView::headerClicked, this, [this](int place) {
    // The grid reports a place, while the sorts go by column number; the bounds are checked before
    // the array is indexed.
    if (place >= 0 && place < kStatisticsGridColumns) headerClicked(kColumnAtPlace[size_t(place)]);
  });
  connect(grid_, &GridView::recordActivated, this, &StatisticsPage::rowActivated);

  auto* right = new QVBoxLayout;
  right->addWidget(scroll);
  right->addWidget(grid_, 1);
  auto* left = new QVBoxLayout;
  left->setSpacing(3);
  left->addWidget(buildLevel());
  left->addWidget(buildLists(), 1);
  auto* all = new QHBoxLayout(this);
  all->setContentsMargins(2, 2, 2, 2);
  all->addLayout(left);
  all->addLayout(right, 1);
  bindResult();
}

StatisticsPage::~StatisticsPage() = default;

// Gives a reference into the shared state, so an assignment stores the option at once. The
// numbering starts at 1: element(1) is array entry 0. The handlers here use 1 for the level, 2 and
// 3 for the minutes, 4 for the goal line, 5 for the location, 6 for the style, 7 for the range, 9
// and 10 for two optional columns, and 11 and 12 for the scored and conceded lines.
int& StatisticsPage::element(int k) { return ctx_.state().statistics.vpfiltrustatistica[size_t(k - 1)]; }

QToolButton* StatisticsPage::helpButton(const QString& text) {
  auto* b = new QToolButton;
  b->setText("?");
  // Kept in a list because fillLeagues shows or hides all the help buttons together, following an
  // option.
  helpButtons_.push_back(b);
  connect(b, &QToolButton::clicked, this,
          [this, text] { ctx_.prompter().tell(Icon::Information, "Info.", text.toStdString()); });
  return b;
}

// ---- building ----

QWidget* StatisticsPage::buildRange() {
  auto* g = group("cntrange", "  Range");
  auto* l = new QGridLayout(g);
  optzile_ = new QButtonGroup(this);
  optzile_->setObjectName("optzile");
  // The period's two dates take a row of their own under their option,
  // which keeps the box narrow.
  const char* captions[] = {"Current season ", "Last 30 days ", "Last 90 days ", "Select period:", "Last seasons"};
  // Row 4 is skipped here and taken by the two dates, so "Last seasons" lands in row 5 beside its
  // spinner. The button ids run from 1 to 5 and are the values stored in element(7).
  const int rowOf[] = {0, 1, 2, 3, 5};
  for (int i = 0; i < 5; ++i) {
    auto* b = new QRadioButton(captions[i]);
    b->setObjectName(QString("optzile%1").arg(i + 1));
    optzile_->addButton(b, i + 1);
    l->addWidget(b, rowOf[i], 0);
  }
  optzile_->button(1)->setChecked(true);
  markChosen(optzile_, 1);
  const Date today = ctx_.clock().today();
  // The period starts as the 30 days that end yesterday: today less 30 up to today less 1, both
  // included.
  date1_ = new QDateEdit(toQDate(today.addDays(-30)));
  date1_->setObjectName("date1");
  date2_ = new QDateEdit(toQDate(today.addDays(-1)));
  date2_->setObjectName("date2");
  for (QDateEdit* d : {date1_, date2_}) {
    d->setDisplayFormat("dd/MM/yyyy");
    d->setCalendarPopup(true);
  }
  auto* period = new QHBoxLayout;
  period->setContentsMargins(18, 0, 0, 0);
  period->addWidget(date1_);
  period->addWidget(date2_);
  period->addStretch(1);
  l->addLayout(period, 4, 0, 1, 2);
  spnlastseasons_ = spinner("spnlastseasons", 1, 25, 1, 25, 3);
  spnlastseasons_->setEnabled(true);
  spnlastseasons_->setMaximumWidth(60);
  l->addWidget(spnlastseasons_, 5, 1);
  connect(optzile_, &QButtonGroup::idClicked, this, &StatisticsPage::rangeChosen);
  // Editing either date chooses "Select period:" by itself. check() is silent, so rangeChosen is
  // called by hand to store the option and move the highlight. The connections come after the
  // starting dates are set, otherwise building the page would already switch to option 4.
  auto period4 = [this] {
    check(optzile_, 4);
    rangeChosen(4);
  };
  connect(date1_, &QDateEdit::dateChanged, this, period4);
  connect(date2_, &QDateEdit::dateChanged, this, period4);
  return g;
}

QWidget* StatisticsPage::buildMinutes() {
  auto* g = group("cntminutes", "  Minutes interval && state");
  auto* l = new QGridLayout(g);
  spnmin1_ = spinner("spnmin1", 1, 90, 1, 90, 1);
  spnmin2_ = spinner("spnmin2", 1, 90, 1, 90, 90);
  l->addWidget(spnmin1_, 0, 0);
  l->addWidget(new QLabel("--"), 0, 1);
  l->addWidget(spnmin2_, 0, 2);
  l->addWidget(helpButton("Please note!\n\n\nHere you set how are calculated the tables' values\n"
                          "1. Full time result, between minutes 1-90\n2. Result between minutes min1-min2\n"
                          "3. Result between minutes 1-min2"),
               0, 3);
  // The two spaces match what firstMinuteChanged writes, where the minute is padded to two
  // characters.
  lblstate_ = new QLabel("State min  1");
  lblstate_->setObjectName("lblstate");
  QStringList states;
  for (int e = 1; e <= football::kScoreStateEntries; ++e) states << QString::fromUtf8(football::scoreStateCaption(e).data());
  cmbstate_ = combo("cmbstate", states, 13);
  // Entries are numbered from 1 but combo rows from 0, hence e - 1. The starting row 13 is
  // likewise entry 14.
  for (int e = 1; e <= football::kScoreStateEntries; ++e)
    if (football::scoreStateIsDivider(e)) disableItem(cmbstate_, e - 1);
  l->addWidget(lblstate_, 1, 0, 1, 2);
  l->addWidget(cmbstate_, 1, 2, 1, 2);
  l->addWidget(new QLabel("Outcome for:"), 2, 0, 1, 2);
  // With minutes 1 and 90 all three texts are the same, which is just what fillOutcomes produces
  // for that interval. It rewrites them whenever a minute changes.
  cmboutcome_ = combo("cmboutcome", {" 1-90 mins", " 1-90 mins", " 1-90 mins"}, 0);
  l->addWidget(cmboutcome_, 2, 2, 1, 2);
  connect(spnmin1_, &QSpinBox::valueChanged, this, &StatisticsPage::firstMinuteChanged);
  connect(spnmin2_, &QSpinBox::valueChanged, this, &StatisticsPage::lastMinuteChanged);
  return g;
}

QWidget* StatisticsPage::buildOdds() {
  auto* g = group("cntline", "  Odds filter");
  auto* l = new QGridLayout(g);
  l->addWidget(new QLabel("Over/under line"), 0, 0);
  // The starting row 2 is "2.5" and is stored as 3, the row plus one; levelChanged resets to the
  // same pair.
  cmbline_ = combo("cmbline", {"0.5", "1.5", "2.5", "3.5", "4.5"}, 2);
  l->addWidget(cmbline_, 0, 1);
  l->addWidget(new QLabel("  goals"), 0, 2);
  // controls() turns the row plus one straight into a ResultOdds value, so the order of these
  // items must follow the enum. The same holds for the goal odds below and GoalOdds.
  cmbodds_ = combo("cmbodds", {"Please select", "Home win odds", "Draw odds", "Away win odds"}, 0);
  spnodds1_ = price("spnodds1", 1.0);
  spnodds2_ = price("spnodds2", 3.0);
  l->addWidget(cmbodds_, 1, 0);
  auto* p1 = new QHBoxLayout;
  p1->addWidget(spnodds1_);
  p1->addWidget(new QLabel("--"));
  p1->addWidget(spnodds2_);
  l->addLayout(p1, 1, 1, 1, 2);
  l->addWidget(helpButton("Please note!\n\n\nIf you apply the odds filter then will be calculated only games where "
                          "odds are available!"),
               1, 3);
  cmbodds1_ = combo("cmbodds1", {"Please select", "Over 2.5 odds", "Under 2.5 odds"}, 0);
  spnodds11_ = price("spnodds11", 1.0);
  spnodds21_ = price("spnodds21", 3.0);
  l->addWidget(cmbodds1_, 2, 0);
  auto* p2 = new QHBoxLayout;
  p2->addWidget(spnodds11_);
  p2->addWidget(new QLabel("--"));
  p2->addWidget(spnodds21_);
  l->addLayout(p2, 2, 1, 1, 2);
  l->addWidget(helpButton("Please note!\n\n\nThe odds are available only for Over/Under 2.5 goals!"), 2, 3);
  // The row plus one is stored, dividers counted: "> 2.5" is row 4 and is stored as 5. Adding or
  // moving a line therefore changes the meaning of stored values and the divider rows 1, 7 and 13
  // below.
  const QStringList lines = {"Avg",   "-----", "> 0.5", "> 1.5", "> 2.5", "> 3.5", "> 4.5",
                             "-----", "< 0.5", "< 1.5", "< 2.5", "< 3.5", "< 4.5", "-----",
                             "= 0",   "= 1",   "= 2",   "= 3",   "= 4"};
  cmbsco_ = combo("cmbsco", lines, 0);
  cmbcon_ = combo("cmbcon", lines, 0);
  for (QComboBox* c : {cmbsco_, cmbcon_})
    for (int divider : {1, 7, 13}) disableItem(c, divider);
  l->addWidget(new QLabel("Scored/Conceded line"), 3, 0);
  auto* sc = new QHBoxLayout;
  sc->addWidget(cmbsco_);
  sc->addWidget(new QLabel("/"));
  sc->addWidget(cmbcon_);
  l->addLayout(sc, 3, 1, 1, 2);
  connect(cmbline_, &QComboBox::currentIndexChanged, this, [this](int i) { element(4) = i + 1; });
  // Row 0 is "Please select" and closes both prices; controls() reads the prices in any case and
  // passes along whether the filter is in use.
  connect(cmbodds_, &QComboBox::currentIndexChanged, this, [this](int i) {
    spnodds1_->setEnabled(i > 0);
    spnodds2_->setEnabled(i > 0);
  });
  connect(cmbodds1_, &QComboBox::currentIndexChanged, this, [this](int i) {
    spnodds11_->setEnabled(i > 0);
    spnodds21_->setEnabled(i > 0);
  });
  connect(cmbsco_, &QComboBox::currentIndexChanged, this, &StatisticsPage::linesChanged);
  connect(cmbcon_, &QComboBox::currentIndexChanged, this, &StatisticsPage::linesChanged);
  return g;
}

QWidget* StatisticsPage::buildElo() {
  auto* g = group("cntELO", "  ELO");
  auto* l = new QGridLayout(g);
  chkhome_ = new QCheckBox("Home team ELO");
  chkhome_->setObjectName("chkhome");
  chkaway_ = new QCheckBox("Away team ELO");
  chkaway_->setObjectName("chkaway");
  chkdifferencehome_ = new QCheckBox("Difference");
  chkdifferencehome_->setObjectName("chkdifferencehome");
  // The ELO spinners take limits of 500 to 3000 but narrower arrow limits of 1000 to 3000, with
  // steps of 10. The differences may be negative, from -999 to 999.
  spnhome1_ = spinner("spnhome1", 500, 3000, 1000, 3000, 1000, 10);
  spnhome2_ = spinner("spnhome2", 500, 3000, 1000, 3000, 3000, 10);
  spnaway1_ = spinner("spnaway1", 500, 3000, 1000, 3000, 1000, 10);
  spnaway2_ = spinner("spnaway2", 500, 3000, 1000, 3000, 3000, 10);
  spnelodifference1_ = spinner("spnelodifference1", -999, 999, -999, 999, 50, 10);
  spnelodifference2_ = spinner("spnelodifference2", -999, 999, -999, 999, 200, 10);
  const std::array<std::tuple<QCheckBox*, SpinBox*, SpinBox*>, 3> rows = {
      std::tuple{chkhome_, spnhome1_, spnhome2_}, std::tuple{chkaway_, spnaway1_, spnaway2_},
      std::tuple{chkdifferencehome_, spnelodifference1_, spnelodifference2_}};
  int r = 0;
  for (auto [box, low, high] : rows) {
    low->setEnabled(false);
    high->setEnabled(false);
    l->addWidget(box, r, 0);
    l->addWidget(low, r, 1);
    l->addWidget(high, r, 2);
    // The pointers are copied under their own names because C++17 does not let a lambda capture
    // structured bindings directly, and the lambda outlives this pass of the loop.
    connect(box, &QCheckBox::toggled, this, [low = low, high = high](bool on) {
      low->setEnabled(on);
      high->setEnabled(on);
    });
    ++r;
  }
  return g;
}

QWidget* StatisticsPage::buildLevel() {
  auto* level = group("cntlevel", "  Level");
  level->setFixedWidth(252);  // as wide as the lists under it
  auto* lv = new QHBoxLayout(level);
  optlevel_ = new QButtonGroup(this);
  optlevel_->setObjectName("optlevel");
  levelLeagues_ = new QRadioButton("Leagues");
  levelLeagues_->setObjectName("optlevel1");
  levelTeams_ = new QRadioButton("Teams");
  levelTeams_->setObjectName("optlevel2");
  optlevel_->addButton(levelLeagues_, 1);
  optlevel_->addButton(levelTeams_, 2);
  // Checked before the connection below is made, so levelChanged does not run while the lists are
  // still unbuilt.
  levelTeams_->setChecked(true);
  lv->addWidget(levelLeagues_);
  lv->addWidget(levelTeams_);
  lv->addStretch(1);
  // A switch toggles two buttons, one off and one on; the test lets levelChanged run once. Unlike
  // a click signal, this one also fires when the level is set from code.
  connect(optlevel_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) levelChanged();
  });
  return level;
}

QWidget* StatisticsPage::buildTeamLevel() {
  auto* team = group("cntteamlevel", "");
  auto* tl = new QGridLayout(team);
  lblteamlevel_ = new QLabel("  Team level ");
  lblteamlevel_->setObjectName("lblteamlevel");
  lbllocation_ = new QLabel("  Location");
  lbllocation_->setObjectName("lbllocation");
  lblstyle_ = new QLabel("  What to show");
  lblstyle_->setObjectName("lblstyle");
  tl->addWidget(lblteamlevel_, 0, 0, 1, 2);
  tl->addWidget(lbllocation_, 1, 0);
  tl->addWidget(lblstyle_, 1, 1);
  cntlocation_ = new QWidget;
  cntlocation_->setObjectName("cntlocation");
  auto* ll = new QVBoxLayout(cntlocation_);
  ll->setContentsMargins(0, 0, 0, 0);
  optlocation_ = new QButtonGroup(this);
  optlocation_->setObjectName("optlocation");
  // Ids follow the order of the captions from 1: total, home, away. The chosen id goes into
  // element(5) unchanged, so the order is part of the stored meaning.
  int id = 1;
  for (const char* caption : {"Total ", "Home games", "Away games"}) {
    auto* b = new QRadioButton(caption);
    optlocation_->addButton(b, id++);
    ll->addWidget(b);
  }
  optlocation_->button(1)->setChecked(true);
  connect(optlocation_, &QButtonGroup::idClicked, this, [this](int choice) { element(5) = choice; });
  cntstyle_ = new QWidget;
  cntstyle_->setObjectName("cntstyle");
  auto* sl = new QVBoxLayout(cntstyle_);
  sl->setContentsMargins(0, 0, 0, 0);
  optstyle_ = new QButtonGroup(this);
  optstyle_->setObjectName("optstyle");
  id = 1;
  // The ids are 1 for percent and 2 and 3 for the streaks; linesChanged and styleChosen rely on
  // these numbers.
  for (const char* caption : {"Percent", "Positive streaks", "Negative streaks"}) {
    auto* b = new QRadioButton(caption);
    optstyle_->addButton(b, id++);
    sl->addWidget(b);
  }
  optstyle_->button(1)->setChecked(true);
  chkmaxstreaks_ = new QCheckBox("Maximum streaks");
  chkmaxstreaks_->setObjectName("chkmaxstreaks");
  // Starts disabled because "Percent" is the chosen style; styleChosen opens it for the two streak
  // styles.
  chkmaxstreaks_->setEnabled(false);
  sl->addWidget(chkmaxstreaks_);
  connect(optstyle_, &QButtonGroup::idClicked, this, &StatisticsPage::styleChosen);
  tl->addWidget(cntlocation_, 2, 0);
  tl->addWidget(cntstyle_, 2, 1);
  return team;
}

QWidget* StatisticsPage::buildNextGame() {
  auto* box = new QWidget;
  auto* v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);
  auto* g = group("cntnextgame", "");
  auto* l = new QGridLayout(g);
  chknextgame_ = new QCheckBox("Show the next game (Dbl-click for H2h)");
  chknextgame_->setObjectName("chknextgame");
  chknextgame_->setChecked(true);
  chkgames_ = new QCheckBox("Show the no of games column");
  chkgames_->setObjectName("chkgames");
  chkgames_->setChecked(true);
  chknogames_ = new QCheckBox("Show if the no of games >=");
  chknogames_->setObjectName("chknogames");
  chknogames_->setChecked(true);
  spnnogames_ = spinner("spnnogames", 0, 9999, 0, 9999, 0, 5);
  l->addWidget(chknextgame_, 0, 0, 1, 2);
  l->addWidget(chkgames_, 1, 0, 1, 2);
  l->addWidget(chknogames_, 2, 0);
  l->addWidget(spnnogames_, 2, 1);
  // These two toggles only store the choice. The columns appear or disappear at the next refresh,
  // which reads the options again.
  connect(chknextgame_, &QCheckBox::toggled, this, [this](bool on) { element(9) = on ? 1 : 0; });
  connect(chkgames_, &QCheckBox::toggled, this, [this](bool on) { element(10) = on ? 1 : 0; });
  v->addWidget(g);
  auto* refreshRow = new QHBoxLayout;
  v->addLayout(refreshRow);
  cmdrefresh_ = button("cmdrefresh", "Refresh ");
  QFont f = cmdrefresh_->font();
  f.setBold(true);
  cmdrefresh_->setFont(f);
  cmdrefresh_->setMinimumHeight(32);
  connect(cmdrefresh_, &QPushButton::clicked, this, &StatisticsPage::refresh);
  refreshRow->addWidget(cmdrefresh_);
  auto* custom = group("cntcustom", "  Custom columns");
  auto* cl = new QHBoxLayout(custom);
  chkcustom_ = new QCheckBox;
  chkcustom_->setObjectName("chkcustom");
  cmdcustom_ = button("cmdcustom", "Define custom columns");
  // Can be used only while the check box beside it is on; customToggled switches it.
  cmdcustom_->setEnabled(false);
  cl->addWidget(chkcustom_);
  cl->addWidget(cmdcustom_);
  // The forum's page on the custom columns, as a link.
  auto* forum = button("_hlinktutorials", "? Forum");
  forum->setFlat(true);
  forum->setCursor(Qt::PointingHandCursor);
  forum->setStyleSheet("color: rgb(0,0,255); text-decoration: underline;");
  cl->addWidget(forum);
  connect(forum, &QPushButton::clicked, this, [this] {
    // The host's callbacks are optional, and each is tested before it is called, so the page also
    // works in a host that leaves them unset.
    if (host_.openForum) host_.openForum();
  });
  connect(chkcustom_, &QCheckBox::toggled, this, &StatisticsPage::customToggled);
  connect(cmdcustom_, &QPushButton::clicked, this, [this] {
    if (host_.customColumns) host_.customColumns();
  });
  refreshRow->addWidget(custom);
  v->addStretch(1);
  return box;
}

QWidget* StatisticsPage::buildLists() {
  auto* g = group("cntfilter", "  Filter leagues and teams ");
  g->setFixedWidth(252);
  auto* v = new QVBoxLayout(g);
  // Adds a caption and a list to the column being laid out, so the order of the calls is the order
  // on screen. The filter goes on the viewport because that is the widget that receives the mouse
  // moves, and eventFilter compares against it.
  auto list = [&](const char* name, const char* label) {
    v->addWidget(new QLabel(label));
    auto* w = new QListWidget;
    w->setObjectName(name);
    w->setSelectionMode(QAbstractItemView::ExtendedSelection);
    w->setMouseTracking(true);
    w->viewport()->installEventFilter(this);
    v->addWidget(w, 1);
    return w;
  };
  auto buttons = [&](std::initializer_list<QPushButton*> bs) {
    auto* h = new QHBoxLayout;
    h->setSpacing(2);
    for (QPushButton* b : bs) {
      b->setStyleSheet("padding: 2px 3px;");
      h->addWidget(b);
    }
    v->addLayout(h);
  };
  lstleagues_ = list("lstleagues", "Leagues");
  auto* selLeagues = button("cmdselleagues", "Select all");
  auto* desLeagues = button("cmddesleagueas", "Deselect all");
  auto* myLeagues = button("cmdMyleagues", "My leagues");
  buttons({selLeagues, desLeagues, myLeagues});
  lstteams_ = list("lstteams", "Teams ");
  cmdselteams_ = button("cmdselteams", "Select all");
  cmddesteams_ = button("cmddesteams", "Deselect all");
  cmdmyteams_ = button("cmdmyteams", "My  teams");
  buttons({cmdselteams_, cmddesteams_, cmdmyteams_});
  lstcolumns_ = list("lstcolumns", "Columns");
  for (int k = 0; k < kListedColumns; ++k) lstcolumns_->addItem(listedColumnCaption(k));
  // All columns start selected, in line with a grid that shows them. This is done before the
  // connection to columnsChanged is made.
  selectAll(lstcolumns_, true);
  auto* selColumns = button("cmdselcolumns", "Select all");
  auto* desColumns = button("cmddescolumns", "Deselect all");
  buttons({selColumns, desColumns});

  connect(lstleagues_, &QListWidget::itemSelectionChanged, this, &StatisticsPage::leaguesChanged);
  // selectAll is silent, so leaguesChanged is called once afterwards to rebuild the teams for the
  // whole new selection.
  connect(selLeagues, &QPushButton::clicked, this, [this] {
    selectAll(lstleagues_, true);
    leaguesChanged();
  });
  connect(desLeagues, &QPushButton::clicked, this, [this] {
    selectAll(lstleagues_, false);
    leaguesChanged();
  });
  connect(myLeagues, &QPushButton::clicked, this, [this] {
    // The marks are set in leagues_ first and then copied to the list, row i from entry i. This
    // relies on the list being filled from leagues_ in the same order.
    selectMyLeagues(leagues_, ctx_.state().lists.vpmyleagues[0]);
    {
      // The inner block ends the silence before leaguesChanged runs, and during the copy it keeps
      // the teams from being rebuilt for every row that changes.
      const QSignalBlocker block(lstleagues_);
      for (int i = 0; i < lstleagues_->count(); ++i) lstleagues_->item(i)->setSelected(leagues_[size_t(i)].selected);
    }
    lstleagues_->scrollToTop();
    leaguesChanged();
  });
  // The team buttons need no handler afterwards: nothing on the page depends on the team selection
  // until controls() reads it from the list.
  connect(cmdselteams_, &QPushButton::clicked, this, [this] { selectAll(lstteams_, true); });
  connect(cmddesteams_, &QPushButton::clicked, this, [this] { selectAll(lstteams_, false); });
  connect(cmdmyteams_, &QPushButton::clicked, this, [this] {
    selectMyTeams(teams_, ctx_.state().lists.vpmyteams[0]);
    const QSignalBlocker block(lstteams_);
    for (int i = 0; i < lstteams_->count(); ++i) lstteams_->item(i)->setSelected(teams_[size_t(i)].selected);
    lstteams_->scrollToTop();
  });
  connect(lstcolumns_, &QListWidget::itemSelectionChanged, this, &StatisticsPage::columnsChanged);
  connect(selColumns, &QPushButton::clicked, this, [this] {
    selectAll(lstcolumns_, true);
    columnsChanged();
  });
  connect(desColumns, &QPushButton::clicked, this, [this] {
    selectAll(lstcolumns_, false);
    columnsChanged();
  });
  return g;
}

// ---- the hints of the status line ----

bool StatisticsPage::eventFilter(QObject* watched, QEvent* event) {
  // Only sends a hint to the status line; the event itself goes on to the base class, so the
  // widgets still get their mouse moves.
  if (event->type() == QEvent::MouseMove && host_.status) {
    if (watched == grid_->viewport()) host_.status(" Select one game.");
    else if (watched == lstleagues_->viewport()) host_.status(" Select leagues(s) with Click OR CTRL+Click");
    else if (watched == lstteams_->viewport()) host_.status(" Select team(s) with Click OR CTRL+Click ");
    else if (watched == lstcolumns_->viewport()) host_.status(" Select column(s) with Click OR CTRL+Click ");
  }
  return Page::eventFilter(watched, event);
}

// ---- level ----

void StatisticsPage::fillLeagues() {
  // The help buttons follow the setting as the load step read it.
  for (QToolButton* b : helpButtons_) b->setVisible(ctx_.state().options.vphelpbutton == 1);
  // The leagues are loaded once, at the first call that finds their table open. Later calls stop
  // here, which keeps the user's selection, though the help buttons above are updated each time.
  if (!leagues_.empty() || !ctx_.tables().isOpen(zelkor::slot::campionate)) return;
  leagues_ = leaguesList(ctx_);
  const QSignalBlocker block(lstleagues_);
  for (const ListItem& item : leagues_) lstleagues_->addItem(QString::fromStdString(item.text));
  // The first league is selected silently; the teams that belong to it are listed when
  // leaguesChanged runs, as setUp brings about.
  if (lstleagues_->count() > 0) lstleagues_->item(0)->setSelected(true);
  lstleagues_->scrollToTop();
  bindResult();
}

// The leagues must be in place first, since the later steps end in leaguesChanged, which reads
// their selection. repaint draws the page at once instead of waiting for the event loop.
// applyLevel then works with the stored level, and levelChanged stores the level of the checked
// button and resets the options.
void StatisticsPage::setUp() {
  fillLeagues();
  repaint();
  applyLevel();
  levelChanged();
}

void StatisticsPage::setLevelHighlight() { markChosen(optlevel_, optlevel_->checkedId(), 14, 10); }

// Stores the new level, returns the minutes, state, lines, location, style and range to their
// starting values, and then applies the level. The odds and ELO filters are not touched. The level
// is stored first because the handlers called later read element(1).
void StatisticsPage::levelChanged() {
  element(1) = optlevel_->checkedId() == 1 ? 1 : 2;
  setLevelHighlight();
  // The window back to the whole match through the spinners' own handling.
  for (auto [spin, value] : {std::pair{spnmin1_, 1}, std::pair{spnmin2_, 90}}) {
    {
      // A spin box emits nothing when its value stays the same, so the signal is blocked and the
      // handler called by hand. That way it runs exactly once in either case, and the stored
      // minute and the outcome texts are brought up to date.
      const QSignalBlocker block(spin);
      spin->setValue(value);
    }
    if (spin == spnmin1_) firstMinuteChanged();
    else lastMinuteChanged();
  }
  {
    // Silenced because the stored values are written together below; otherwise linesChanged would
    // run in the middle of the reset.
    const QSignalBlocker b1(cmbstate_), b2(cmboutcome_), b3(cmbline_), b4(cmbsco_), b5(cmbcon_);
    cmbstate_->setCurrentIndex(13);
    cmboutcome_->setCurrentIndex(0);
    cmbline_->setCurrentIndex(2);
    cmbsco_->setCurrentIndex(0);
    cmbcon_->setCurrentIndex(0);
  }
  check(optlocation_, 1);
  check(optstyle_, 1);
  check(optzile_, 1);
  markChosen(optzile_, 1);
  // Brings the array into line with the widgets that were set silently above: 1 is the first
  // choice of each. The two exceptions follow, 90 for the last minute and 3 for the line in row 2,
  // "2.5".
  for (int k : {2, 5, 6, 7, 8, 11, 12}) element(k) = 1;
  element(3) = 90;
  element(4) = 3;
  // Comes last because it reads the widgets and the array through linesChanged and controls().
  applyLevel();
}

// Makes the page fit the level in element(1) without changing that level. Any value other than 1
// counts as the team level here. The team controls are enabled or disabled, the six captions that
// differ are replaced, and the team list is rebuilt.
void StatisticsPage::applyLevel() {
  const bool teams = element(1) != 1;
  if (!teams) {
    lstteams_->clear();
    teams_.clear();
  } else {
    lstteams_->scrollToTop();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{lstteams_, cmdselteams_, cmddesteams_, cmdmyteams_, cntlocation_,
                                                   cntstyle_, lblteamlevel_, lbllocation_, lblstyle_})
    w->setEnabled(teams);
  for (QAbstractButton* b : optlocation_->buttons()) b->setEnabled(teams);
  for (QAbstractButton* b : optstyle_->buttons()) b->setEnabled(teams);
  // Must follow the loops above: they enable all three styles, and linesChanged then closes the
  // two streak styles again when a line other than "Avg" is chosen.
  if (teams) linesChanged();
  // Captions are keyed by column number and the model by place: column 5 goes to place 9, which
  // reads "Won" for teams and "Home" for leagues.
  for (const LevelCaption& c : kLevelCaptions)
    grid_->tableModel().setCaption(placeOf(c.column), teams ? c.teams : c.leagues);
  leaguesChanged();
}

// Copies the selection into leagues_ and rebuilds the teams from it. An earlier choice of teams is
// lost, as every team in the new list starts selected.
void StatisticsPage::leaguesChanged() {
  for (int i = 0; i < lstleagues_->count() && i < int(leagues_.size()); ++i)
    leagues_[size_t(i)].selected = lstleagues_->item(i)->isSelected();
  lstteams_->clear();
  teams_.clear();
  const bool teams = element(1) != 1;
  lstteams_->setEnabled(teams);
  cmdselteams_->setEnabled(teams);
  cmddesteams_->setEnabled(teams);
  // At the league level the team list stays empty and disabled.
  if (!teams) return;
  // Taken after teams_ was emptied and the new league marks were stored, so the snapshot holds the
  // present leagues and no teams from the former list.
  StatisticsControls c = controls();
  teams_ = teamsList(ctx_, c, ix_);
  const QSignalBlocker block(lstteams_);
  for (const ListItem& item : teams_) {
    // Creating the item with the list as parent inserts it right away. It has to be in the list
    // before setSelected, which has no effect on an item without one.
    auto* it = new QListWidgetItem(QString::fromStdString(item.text), lstteams_);
    it->setData(Qt::UserRole, QString::fromStdString(item.code));
    it->setSelected(true);
  }
  lstteams_->scrollToTop();
}

// Item k governs place 9 + k: item 0 is "Won" at place 9 and item 26 the last column at place 35.
// The columns before place 9 are shown or hidden elsewhere.
void StatisticsPage::columnsChanged() {
  for (int k = 0; k < lstcolumns_->count(); ++k)
    grid_->setColumnHidden(kFirstListedPlace + k, !lstcolumns_->item(k)->isSelected());
}

// ---- minutes, range, style and lines ----

void StatisticsPage::firstMinuteChanged() {
  // Keeps the first minute from passing the last by pulling the changed spinner back: 60 against a
  // last minute of 45 becomes 45. The correction is silent so that this handler does not enter
  // itself.
  if (spnmin1_->value() > spnmin2_->value()) {
    const QSignalBlocker block(spnmin1_);
    spnmin1_->setValue(spnmin2_->value());
  }
  element(2) = spnmin1_->value();
  lblstate_->setText("State min " + two(spnmin1_->value()));
  fillOutcomes();
}

void StatisticsPage::lastMinuteChanged() {
  // The mirror case: a last minute below the first is raised to it, so the interval holds at least
  // one minute and the other spinner does not move.
  if (spnmin2_->value() < spnmin1_->value()) {
    const QSignalBlocker block(spnmin2_);
    spnmin2_->setValue(spnmin1_->value());
  }
  element(3) = spnmin2_->value();
  fillOutcomes();
}

void StatisticsPage::fillOutcomes() {
  // The choice is kept by position, because the texts change with the minutes. An empty combo
  // reports -1, which is raised to 0.
  const int chosen = std::max(0, cmboutcome_->currentIndex());
  const int a = spnmin1_->value(), b = spnmin2_->value();
  const QSignalBlocker block(cmboutcome_);
  cmboutcome_->clear();
  // For minutes 16 and 45 the items become " 1-90 mins", "16-45 mins" and " 1-45 mins". The order
  // matters, as controls() passes on the position plus one.
  cmboutcome_->addItems({" 1-90 mins", two(a) + "-" + two(b) + " mins", " 1-" + two(b) + " mins"});
  cmboutcome_->setCurrentIndex(chosen);
}

// Stores the range and opens the season count only for option 5, "Last seasons". It does not check
// the button, so a call from code needs check() first.
void StatisticsPage::rangeChosen(int option) {
  element(7) = option;
  spnlastseasons_->setEnabled(option == 5);
  markChosen(optzile_, option);
}

// Any click on a style clears "Maximum streaks", also when going from one kind of streak to the
// other. The box is open for styles 2 and 3 only.
void StatisticsPage::styleChosen(int option) {
  element(6) = option;
  chkmaxstreaks_->setChecked(false);
  chkmaxstreaks_->setEnabled(option != 1);
}

void StatisticsPage::linesChanged() {
  // The lines are stored at both levels, as row plus one: "Avg" is 1.
  element(11) = cmbsco_->currentIndex() + 1;
  element(12) = cmbcon_->currentIndex() + 1;
  // At the league level applyLevel has disabled the style buttons, and going on would enable two
  // of them again.
  if (element(1) != 2) return;
  // Streaks can be picked only while both lines are at "Avg"; a scored line of "> 2.5" is enough
  // to close both streak buttons.
  const bool averages = cmbsco_->currentIndex() == 0 && cmbcon_->currentIndex() == 0;
  optstyle_->button(2)->setEnabled(averages);
  optstyle_->button(3)->setEnabled(averages);
}

// ---- custom columns ----

void StatisticsPage::customToggled() {
  // Shows or hides the three custom columns and sets their values in the result table to zero,
  // both when switched on and when switched off, so old custom values do not come back.
  const bool on = chkcustom_->isChecked();
  cmdcustom_->setEnabled(on);
  for (int p : {6, 7, 8}) grid_->setColumnHidden(p, !on);
  Table& t = ctx_.tables().at(slot::tablestatistics);
  for (const char* name : {"custom1", "custom2", "custom3"}) {
    const Field f = t.field(name);
    t.forEach([&](int r) { t.setNum(f, r, 0); });
  }
  // The zeros were written straight into the table, so the grid is asked to draw itself again.
  grid_->viewport()->update();
}

// ---- the computation and the grid ----

StatisticsControls StatisticsPage::controls() const {
  // Collects all inputs of a computation into a value of its own, so later changes to the widgets
  // do not reach it. The stored array is read first, then the options that live only in widgets
  // are added. Rows become numbers from 1 by adding one.
  StatisticsControls c;
  c.readOptions(ctx_.state().statistics.vpfiltrustatistica);
  c.lastSeasons = spnlastseasons_->value();
  c.period1 = fromQDate(date1_->date());
  c.period2 = fromQDate(date2_->date());
  c.outcome = cmboutcome_->currentIndex() + 1;
  c.state = cmbstate_->currentIndex() + 1;
  c.resultOdds = ResultOdds(cmbodds_->currentIndex() + 1);
  // The first member says whether the filter is in use, followed by the low and high price. The
  // goal odds and the three ELO ranges have the same form.
  c.resultPrice = {c.resultOdds != ResultOdds::None, spnodds1_->value(), spnodds2_->value()};
  c.goalOdds = GoalOdds(cmbodds1_->currentIndex() + 1);
  c.goalPrice = {c.goalOdds != GoalOdds::None, spnodds11_->value(), spnodds21_->value()};
  c.homeElo = {chkhome_->isChecked(), double(spnhome1_->value()), double(spnhome2_->value())};
  c.awayElo = {chkaway_->isChecked(), double(spnaway1_->value()), double(spnaway2_->value())};
  c.eloDifference = {chkdifferencehome_->isChecked(), double(spnelodifference1_->value()),
                     double(spnelodifference2_->value())};
  c.leagues = leagues_;
  // The selection is read again from the list and written into the copy, as this method is const.
  // For the teams this is needed: their list has no handler that keeps teams_ up to date. The
  // double bound keeps the index inside both the list and the vector.
  for (int i = 0; i < lstleagues_->count() && i < int(c.leagues.size()); ++i)
    c.leagues[size_t(i)].selected = lstleagues_->item(i)->isSelected();
  c.teams = teams_;
  for (int i = 0; i < lstteams_->count() && i < int(c.teams.size()); ++i)
    c.teams[size_t(i)].selected = lstteams_->item(i)->isSelected();
  c.maxStreaks = chkmaxstreaks_->isChecked();
  c.minimumGames = chknogames_->isChecked();
  c.minimumCount = spnnogames_->value();
  return c;
}

// Does nothing while the result table is not open, as may be the case during construction;
// fillLeagues tries again after loading the leagues.
void StatisticsPage::bindResult() {
  if (ctx_.tables().isOpen(slot::tablestatistics)) grid_->bind(ctx_.tables().at(slot::tablestatistics));
}

void StatisticsPage::refresh() {
  // Closed for the length of the run, since customToggled writes into the same table. Every way
  // out of this method has to enable it again.
  chkcustom_->setEnabled(false);
  const StatisticsControls c = controls();
  // Column 24, the next game, is at place 3, and column 25, the games, at place 5.
  grid_->setColumnHidden(placeOf(24), !c.nextGame);
  grid_->setColumnHidden(placeOf(25), !c.gamesColumn);
  Table& out = ctx_.tables().at(slot::tablestatistics);
  // The current record is noted before the grid is unbound, so that it can be selected again after
  // a refused run.
  const int shown = grid_->currentRecord();
  // Besides detaching the grid from a table about to change, this is what lets the callback below
  // recognise the first row: the model is not bound until then.
  grid_->unbind();
  bool done = false;
  try {
    // Rows show as they come: the first binds the grid, each later one is
    // appended to it.
    done = zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.", [&] {
      computeStatistics(ctx_, c, ix_, [this, &out] {
        auto& model = grid_->tableModel();
        if (!model.isBound()) grid_->bind(out);
        else model.recordAppended(out.recordCount());
      });
    });
  } catch (...) {
    // On an exception the grid is bound and the check box enabled before the exception goes on, so
    // the page can still be used.
    bindResult();
    chkcustom_->setEnabled(true);
    throw;
  }
  // Needed even after a good run: a result without rows never calls the callback, and the grid
  // would stay unbound.
  bindResult();
  if (!done) {
    // A refused run left the table as it was.
    if (shown > 0) grid_->setCurrentRecord(shown);
    chkcustom_->setEnabled(true);
    return;
  }
  // Selects the first row in table order. For an empty result 0 is passed, because front() on an
  // empty list of rows is undefined.
  grid_->setCurrentRecord(out.count() > 0 ? out.rows().front() : 0);
  chkcustom_->setEnabled(true);
}

// Sorts the result by a column number. The grid is unbound while the order changes and then bound
// to the new order, and the first row becomes current, so the former position is not kept.
void StatisticsPage::headerClicked(int column) {
  Table& t = ctx_.tables().at(slot::tablestatistics);
  grid_->unbind();
  sorts_.headerClicked(t, column);
  bindResult();
  if (t.count() > 0) grid_->setCurrentRecord(t.rows().front());
}

void StatisticsPage::rowActivated(int rec) {
  const Table& t = ctx_.tables().at(slot::tablestatistics);
  // A record number that is out of range or deleted is replaced by the grid's current record. That
  // one is checked for range again, as the grid may have no current record.
  if (rec < 1 || rec > t.recordCount() || t.isDeleted(rec)) rec = grid_->currentRecord();
  if (rec < 1 || rec > t.recordCount()) return;
  const std::string game = t.str(t.field("codmecinex"), rec);
  // A row without a game code has no game to compare, so the user is told to go to the team level.
  if (game.empty()) {
    ctx_.prompter().tell(Icon::Information, "Info.",
                         "It is not possible this action at league level! Please select team level");
    return;
  }
  const std::string team = t.str(t.field("codechipa1"), rec), opponent = t.str(t.field("codechipa2"), rec);
  // Any value other than "H" makes the row's team the visitor. The host gets the home team first:
  // for a team playing away, the opponent's code is passed before the team's own.
  const bool home = t.str(t.field("venuenext"), rec) == "H";
  if (host_.headToHead) host_.headToHead(game, home ? team : opponent, home ? opponent : team);
}

}  // namespace zelkor::statistics::ui

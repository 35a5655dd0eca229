/*
 * Builds the round-by-round export window on CalculateScreen and connects its inputs to the
 * engine. options() turns the controls into RoundOptions, compute() passes them to roundByRound()
 * with the match data, and beforeRefill() and afterRefill() take the grid off the table and put it
 * back around the rewrite. Changing an input empties the table, so that rows computed for other
 * choices do not stay on show.
 */
#include "private/ui/roundswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "private/ui/pageparts.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

namespace {

constexpr const char* kTabs[] = {"My export - rounds", "My export  no.2", "My export no. 3"};

CalculateScreenSpec roundsSpec() {
  CalculateScreenSpec s;
  s.caption = "Hi, this is your private export!  ";
  s.tabs = {std::begin(kTabs), std::end(kTabs)};
  s.table = std::string(tbl::sorb);
  s.leagueRows = {std::begin(kLeagueChoiceList), std::end(kLeagueChoiceList)};
  return s;
}

// "Season 2022/2023" and the seasons before it, `count` in all.
QStringList seasonItems(int lastYear, int count) {
  QStringList items;
  // Each entry is one year further back: with lastYear 2023, i = 0 gives 2022/2023 and i = 12
  // gives 2010/2011.
  for (int i = 0; i < count; ++i) items << QString("Season %1/%2").arg(lastYear - i - 1).arg(lastYear - i);
  return items;
}

QLabel* label(const char* text, const char* name, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

}  // namespace

std::vector<zelkor::ui::GridColumn> sorbColumns(Field league) {
  struct Spec {
    const char* field;
    const char* caption;
    int width;
    bool hiddenOnEmpty;  // no text on a separator row
  };
  constexpr Spec kSpecs[] = {
      {"league", "League", 230, false},   {"date", "Date", 82, true},         {"season", "S.", 32, false},
      {"round", "R.", 32, false},         {"team", "Team", 190, false},       {"lastgames", "G.", 44, true},
      {"won", "Won", 48, true},           {"draw", "Draw", 48, true},         {"lost", "Lost", 48, true},
      {"over25", "Over", 48, true},       {"under25", "Under", 52, true},     {"bttsyes", "BTTS Y", 58, true},
      {"bttsno", "BTTS N", 58, true},     {"scomore1", "Scored >1", 76, true}, {"conmore1", "Conceded>1", 84, true},
  };
  // A separator row's zeros and blank date show nothing, on a highlighted
  // row too.
  const zelkor::ui::CellFlag separator = [league](const Table& t, int rec) {
    // The search finds nothing both in an empty field and in one holding only blanks, so a padded
    // empty league counts as a separator too.
    return t.raw(league, rec).find_first_not_of(' ') == std::string_view::npos;
  };
  std::vector<zelkor::ui::GridColumn> columns;
  for (const Spec& s : kSpecs) {
    zelkor::ui::GridColumn c;
    c.field = zelkor::ui::FieldRef(s.field);
    c.caption = s.caption;
    c.width = s.width;
    c.resizable = false;
    if (s.hiddenOnEmpty) c.hideText = separator;
    columns.push_back(std::move(c));
  }
  return columns;
}

RoundsWindow::RoundsWindow(ScreenServices& services, RoundsVariant variant, QWidget* parent)
    : CalculateScreen(services, roundsSpec(), parent), variant_(variant) {
  const bool example = variant == RoundsVariant::Example;
  setObjectName(example ? "frmexample02" : "frmsorb");
  QWidget* p = firstPage();
  if (example) leagueBox()->setMaxVisibleItems(25);

  choicesRow()->addSpacing(16);
  choicesRow()->addWidget(label("Season:", "lblseason", p));
  cmbseason_ = new QComboBox(p);
  cmbseason_->setObjectName("cmbseason");
  // The example's entries name the seasons they load: "Season 2024/2025"
  // first while the release's current season is 25.
  const int current = services.ctx.state().selection.vpsezoncurentnr;
  // The selection holds a two-digit season; 0 or less falls back to 25. From 2025 the 15 entries
  // run from 2024/2025 down to 2010/2011.
  cmbseason_->addItems(example ? seasonItems(2000 + (current > 0 ? current : 25), 15) : seasonItems(2023, 13));
  choicesRow()->addWidget(cmbseason_);
  choicesRow()->addSpacing(16);
  choicesRow()->addWidget(label("Venue:", "lblvenue", p));
  cmbvenue_ = new QComboBox(p);
  cmbvenue_->setObjectName("cmbvenue");
  cmbvenue_->addItems({"Home & Away", "Home", "Away"});
  choicesRow()->addWidget(cmbvenue_);
  choicesRow()->addStretch(1);

  auto* row = new QHBoxLayout;
  row->addWidget(label("Rounds:", "lblrounds", p));
  // The numbers after the name are the lowest and highest value, the step and the start value.
  spnround1_ = makeWholeSpinner(p, "spnround1", 1, 50, 1, 1);
  spnround2_ = makeWholeSpinner(p, "spnround2", 1, 50, 1, 50);
  row->addWidget(spnround1_);
  row->addWidget(spnround2_);
  row->addSpacing(24);
  chklast_ = new QCheckBox("Only last games:", p);
  chklast_->setObjectName("chklast");
  chklast_->setLayoutDirection(Qt::RightToLeft);  // the caption before its box, the spinner after
  row->addWidget(chklast_);
  spnlast_ = makeWholeSpinner(p, "spnlast", 1, 50, 1, 6);
  row->addWidget(spnlast_);
  row->addStretch(1);
  body()->addLayout(row);

  grid_ = new zelkor::ui::GridView(p);
  grid_->setObjectName("grdTableStatistic");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->hide();
  body()->addWidget(grid_, 1);
  // Without a table there is no league handle for the separator test, so the grid stays without
  // columns.
  if (Table* t = table()) {
    grid_->setColumns(sorbColumns(t->field("league")));
    grid_->bind(*t);
  }

  // Connected once the controls stand at their defaults.
  for (QComboBox* b : {leagueBox(), cmbseason_, cmbvenue_})
    connect(b, &QComboBox::currentIndexChanged, this, &RoundsWindow::inputChanged);
  connect(chklast_, &QCheckBox::toggled, this, &RoundsWindow::inputChanged);
  for (zelkor::ui::SpinBox* s : {spnround1_, spnround2_, spnlast_})
    connect(s, &QSpinBox::valueChanged, this, &RoundsWindow::inputChanged);
}

RoundOptions RoundsWindow::options() const {
  const ProgramState::Selection& sel = services().ctx.state().selection;
  // The season number is the place in the list counted from 1, so the entries must stay in order,
  // newest first. For `frmsorb`, k = 1 is season 23, shown as 2022/2023.
  const int k = cmbseason_->currentIndex() + 1;
  RoundOptions o;
  o.seasons = variant_ == RoundsVariant::Example ? RoundSeasons::example(k, sel.vpsezoncurentnr, sel.vpsezoncurentnrv)
                                                 : RoundSeasons::sorb(k);
  o.scope = leagueScope();
  o.firstRound = spnround1_->value();
  o.lastRound = spnround2_->value();
  // The box's index is the venue code itself: 0 both, 1 home, 2 away. Reordering the entries would
  // change what is computed.
  o.venue = football::venueFromCode(cmbvenue_->currentIndex());
  // 0 stands for the box being off; the spinner starts at 1, so a checked box cannot give it.
  o.lastGames = chklast_->isChecked() ? spnlast_->value() : 0;
  return o;
}

// The rows collected here become the table's whole new content. `frmsorb` therefore puts the
// existing records in first, or the earlier runs would be lost, and the engine adds its own after
// them. The example starts from an empty collection.
void RoundsWindow::compute(CustomerRows& rows) {
  Context& ctx = services().ctx;
  // `frmsorb` adds its rows below those of the last runs.
  if (variant_ == RoundsVariant::Screen)
    if (const Table* t = table()) rows.addMatches(*t, t->select([](int) { return true; }));
  roundByRound(ctx.tables().at(slot::meciuri), ctx.tables().at(slot::echipe), ctx.tables().at(slot::campionate),
               options(), rows, ctx.progress());
}

// The grid must not read records while they are being replaced; afterRefill() binds it again.
void RoundsWindow::beforeRefill() { grid_->unbind(); }

void RoundsWindow::afterRefill() {
  if (Table* t = table()) grid_->bind(*t);
  // recordAt(0) needs a row, so an empty result sets no current record.
  if (grid_->tableModel().rowCount() > 0) grid_->setCurrentRecord(grid_->tableModel().recordAt(0));
}

void RoundsWindow::inputChanged() {
  Table* t = table();
  if (!t || t->recordCount() == 0) return;  // already empty: no rewrite per keystroke
  grid_->unbind();
  // Putting an empty CustomerRows into the table clears it. A refusal is told to the user and
  // reaches the bind at the end; any other exception binds the grid first and then goes on, so the
  // grid does not stay detached.
  try {
    zelkor::ui::runTellingRefusals(services().ctx.prompter(), "Info.", [t] { CustomerRows(*t).putInto(*t); });
  } catch (...) {
    grid_->bind(*t);
    throw;
  }
  grid_->bind(*t);
}

}  // namespace zelkor::privatescreens::ui

#include "headtohead/ui/headtoheadpage.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "data/codes.h"
#include "data/coretables.h"
#include "headtohead/gamelist.h"
#include "headtohead/sideload.h"
#include "headtohead/teams.h"
#include "headtohead/ui/gamesgrid.h"
#include "headtohead/ui/teamcombo.h"
#include "ui/resultcolours.h"

namespace zelkor::headtohead::ui {

using football::Side;
using zelkor::ui::GridView;

namespace {

constexpr int kRowHeight = 16;
constexpr int kHeaderHeight = 17;

QLabel* figure(const QString& text, const QFont& font) {
  auto* l = new QLabel(text);
  l->setFont(font);
  return l;
}

}  // namespace

HeadToHeadPage::HeadToHeadPage(Context& ctx, QWidget* parent)
    : Page(Refresh::FirstVisitOnly, parent), ctx_(ctx) {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(4, 4, 4, 4);
  v->setSpacing(4);
  v->addWidget(buildSelectionBar());

  pagh2h_ = new QTabWidget;
  pagh2h_->setObjectName("pagh2h");
  auto* tables = new QWidget;
  auto* sides = new QHBoxLayout(tables);
  sides->setContentsMargins(2, 2, 2, 2);
  // The two halves share the width equally whatever the window's size.
  sides->addWidget(buildSide(Side::Home), 1);
  sides->addWidget(buildSide(Side::Away), 1);
  pagh2h_->addTab(tables, "Tables ");
  pagh2h_->addTab(new QWidget, "Goals");
  v->addWidget(pagh2h_, 1);
  resetColours();
}

QWidget* HeadToHeadPage::buildSelectionBar() {
  auto* bar = new QWidget;
  bar->setObjectName("cntSelecth2h");
  auto* h = new QHBoxLayout(bar);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(new QLabel("Select the teams and click REFRESH:  "));
  cmbh2hhome_ = new TeamCombo;
  cmbh2hhome_->setObjectName("cmbh2hhome");
  cmbh2haway_ = new TeamCombo;
  cmbh2haway_->setObjectName("cmbh2haway");
  for (TeamCombo* c : {cmbh2hhome_, cmbh2haway_}) {
    c->setMinimumWidth(200);
    h->addWidget(c);
    // Picking or typing only brings the lists' tab forward: loads wait for Refresh.
    connect(c, &QComboBox::activated, this, [this] { showTablesTab(); });
    connect(c, &QComboBox::editTextChanged, this, [this] { showTablesTab(); });
  }
  cmdrefresh_ = new QPushButton("Refresh");
  cmdrefresh_->setObjectName("cmdrefresh");
  connect(cmdrefresh_, &QPushButton::clicked, this, [this] { refresh(); });
  h->addWidget(cmdrefresh_);
  h->addStretch(1);
  lblbeforedate_ = new QLabel;
  lblbeforedate_->setObjectName("lblbeforedate");
  h->addWidget(lblbeforedate_);
  return bar;
}

QWidget* HeadToHeadPage::buildSide(Side side) {
  const bool home = side == Side::Home;
  auto* box = new QWidget;
  auto* v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);
  auto* grid = new GridView;
  grid->setObjectName(home ? "grdh2hhome" : "grdh2haway");
  grid->setRowHeight(kRowHeight);
  for (QTableView* view : {static_cast<QTableView*>(grid), grid->frozenView()}) {
    view->horizontalHeader()->setFixedHeight(kHeaderHeight);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
  }
  grid->horizontalHeader()->setSectionsClickable(false);
  grid->frozenView()->horizontalHeader()->setSectionsClickable(false);
  (home ? grdh2hhome_ : grdh2haway_) = grid;
  v->addWidget(grid, 1);

  SidePanel& p = panel(side);
  p.box = new QWidget;
  p.box->setObjectName(home ? "cnth2hhome" : "cnth2haway");
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto* g = new QGridLayout(p.box);
  g->setContentsMargins(2, 2, 2, 2);
  g->setHorizontalSpacing(8);
  auto name = [](QLabel* l, const char* n) {
    l->setObjectName(n);
    return l;
  };
  p.lblw = name(figure("  0", fixed), "lblw");
  p.lbld = name(figure("  0", fixed), "lbld");
  p.lbll = name(figure("  0", fixed), "lbll");
  p.lblwp = name(figure("  0.00%", fixed), "lblwp");
  p.lbldp = name(figure("  0.00%", fixed), "lbldp");
  p.lbllp = name(figure("  0.00%", fixed), "lbllp");
  p.Label2 = name(new QLabel("Over/Under 2.5:"), "Label2");
  p.lblo = name(figure("  0", fixed), "lblo");
  p.lblu = name(figure("  0", fixed), "lblu");
  p.lblop = name(figure("  0.00%", fixed), "lblop");
  p.lblup = name(figure("  0.00%", fixed), "lblup");
  p.lblgm = name(figure("0.00", fixed), "lblgm");
  p.lblgp = name(figure("0.00", fixed), "lblgp");
  p.lblprofit = name(figure("0", fixed), "lblprofit");
  p.lblgoals = name(figure("", fixed), "lblgoals");
  g->addWidget(new QLabel("Games:"), 0, 0);
  g->addWidget(new QLabel("W"), 0, 1);
  g->addWidget(p.lblw, 0, 2);
  g->addWidget(p.lblwp, 0, 3);
  g->addWidget(new QLabel("D"), 0, 4);
  g->addWidget(p.lbld, 0, 5);
  g->addWidget(p.lbldp, 0, 6);
  g->addWidget(new QLabel("L"), 0, 7);
  g->addWidget(p.lbll, 0, 8);
  g->addWidget(p.lbllp, 0, 9);
  g->addWidget(p.Label2, 1, 0);
  g->addWidget(new QLabel("O"), 1, 1);
  g->addWidget(p.lblo, 1, 2);
  g->addWidget(p.lblop, 1, 3);
  g->addWidget(new QLabel("U"), 1, 4);
  g->addWidget(p.lblu, 1, 5);
  g->addWidget(p.lblup, 1, 6);
  g->addWidget(new QLabel("Goals:"), 2, 0);
  g->addWidget(new QLabel("+"), 2, 1);
  g->addWidget(p.lblgm, 2, 2);
  g->addWidget(new QLabel("-"), 2, 4);
  g->addWidget(p.lblgp, 2, 5);
  g->addWidget(new QLabel("Profit:"), 2, 7);
  g->addWidget(p.lblprofit, 2, 8, 1, 2);
  g->addWidget(p.lblgoals, 3, 0, 1, 10);
  g->setColumnStretch(10, 1);
  v->addWidget(p.box);
  return box;
}

void HeadToHeadPage::initGrid(Side side) {
  GridView* g = grid(side);
  g->unbind();
  g->setColumns(headToHeadColumns(zelkor::ui::ResultColours::fromState(ctx_.state())));
  g->setFrozenColumns(kFrozenColumns);
  if (Table* list = ctx_.tables().find(listSlot(side))) g->bind(*static_cast<const Table*>(list));
}

void HeadToHeadPage::resetColours() {
  initGrid(Side::Home);
  initGrid(Side::Away);
}

void HeadToHeadPage::showTablesTab() { pagh2h_->setCurrentIndex(0); }

void HeadToHeadPage::reset() {
  ProgramState& s = ctx_.state();
  TableStore& store = ctx_.tables();
  for (Side side : {Side::Home, Side::Away}) {
    grid(side)->unbind();
    if (Table* list = store.find(listSlot(side))) list->zap();
  }
  const Table* echipe = store.find(zelkor::slot::echipe);
  const std::vector<TeamItem> offered = echipe ? offeredTeams(*echipe, OfferInput::fromState(s)) : std::vector<TeamItem>{};
  for (Side side : {Side::Home, Side::Away}) {
    TeamCombo* c = combo(side);
    c->setTeams(offered);
    const std::string& code = side == Side::Home ? s.selection.vph2hhometeam : s.selection.vph2hawayteam;
    if (code == codes::kNoTeam) {
      c->showItem(side == Side::Home ? 0 : 1);
    } else if (const std::optional<TeamItem> team = echipe ? teamOfCode(*echipe, code) : std::nullopt) {
      c->showTeam(*team);
    } else {
      c->clearTeam();
    }
  }
  for (Side side : {Side::Home, Side::Away}) {
    SidePanel& p = panel(side);
    const SideOptions start;
    p.options.oddsFrom = start.oddsFrom;
    p.options.oddsTo = start.oddsTo;
    p.options.market = start.market;
    p.options.range = start.range;
    p.options.profit = start.profit;
    p.lblprofit->setText("0");
  }
  s.h2h.vph2hoption = int(View::Total);
  lblbeforedate_->setText(QString::fromStdString(s.selection.vpupcomingselectdate.toDmy()));
  for (Side side : {Side::Home, Side::Away}) initGrid(side);
}

void HeadToHeadPage::showCaptions(SidePanel& p, const SummaryCaptions& c, const std::string& goals) {
  auto set = [](QLabel* l, const std::string& t) { l->setText(QString::fromStdString(t)); };
  set(p.lblw, c.lblw);
  set(p.lbld, c.lbld);
  set(p.lbll, c.lbll);
  set(p.lblwp, c.lblwp);
  set(p.lbldp, c.lbldp);
  set(p.lbllp, c.lbllp);
  set(p.Label2, c.Label2);
  set(p.lblo, c.lblo);
  set(p.lblu, c.lblu);
  set(p.lblop, c.lblop);
  set(p.lblup, c.lblup);
  set(p.lblgm, c.lblgm);
  set(p.lblgp, c.lblgp);
  set(p.lblprofit, c.lblprofit);
  set(p.lblgoals, goals);
}

void HeadToHeadPage::loadSide(Side side) {
  ProgramState& s = ctx_.state();
  GridView* g = grid(side);
  g->unbind();
  LoadInput in = LoadInput::fromState(s);
  in.home = cmbh2hhome_->choice();
  in.away = cmbh2haway_->choice();
  SidePanel& p = panel(side);
  const SideRun run = runSide(ctx_, games_, in, side, p.options);
  // Both loads write both codes; a team not found leaves none.
  s.selection.vph2hhometeam = run.load.home.code;
  s.selection.vph2hawayteam = run.load.away.code;
  showCaptions(p, run.captions, run.goalShares);
  const Table& list = ctx_.tables().at(listSlot(side));
  g->bind(list);
  if (list.recordCount() > 0) g->setCurrentRecord(list.rows().front());
}

void HeadToHeadPage::refresh() {
  showTablesTab();
  loadSide(Side::Home);
  loadSide(Side::Away);
  showTablesTab();
}

}  // namespace zelkor::headtohead::ui

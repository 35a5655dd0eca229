/*
 * Builds the value rating page and ties its controls to a grid over the `ratingv` table. A new
 * list comes from the engine in refresh(); the other controls filter, sort, colour or hide what
 * the list already holds. Both paths read the controls through options(), a snapshot with 1-based
 * item numbers. Code that changes the list or its columns unbinds the grid first and binds it
 * again afterwards, through bindView() or, in refresh(), directly. Actions on a game leave through
 * the callbacks in host_, which are tested before each use because they may be unset.
 */
#include "valuerating/ui/valueratingpage.h"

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
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cstdio>

#include "data/catalogue.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "platform/text.h"
#include "ui/flagpictures.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "ui/sidewaysscroll.h"
#include "ui/spinbox.h"
#include "valuerating/ui/valueratinggrid.h"
#include "valuerating/valueratingdefaults.h"
#include "valuerating/valueratinglist.h"

namespace zelkor::valuerating::ui {

using zelkor::ui::GridView;
using zelkor::ui::SpinBox;

namespace {

// An empty Date becomes an invalid QDate, and fromQDate() turns an invalid QDate back into an
// empty Date, so "no date" survives the trip in both directions.
QDate toQDate(Date d) { return d.empty() ? QDate() : QDate(d.year(), d.month(), d.day()); }
Date fromQDate(const QDate& d) { return d.isValid() ? Date::fromYmd(d.year(), d.month(), d.day()) : Date(); }

// The range has to go in before the value, because a Qt spin box holds a value to the range in
// force: a plain QSpinBox starts at 0 to 99 and would turn the season 2019 into 99.
SpinBox* spinner(QWidget* parent, const char* name, int low, int high, int step, int value) {
  auto* s = new SpinBox(parent);
  s->setObjectName(name);
  s->setRanges(low, high);
  s->setSingleStep(step);
  s->setValue(value);
  return s;
}

QCheckBox* box(QWidget* parent, const char* name, const QString& caption, bool ticked) {
  auto* b = new QCheckBox(caption, parent);
  b->setObjectName(name);
  b->setChecked(ticked);
  return b;
}

// `item` counts from 1, like the item numbers in RatingvOptions: item 3 selects index 2. An item
// of 0 would give index -1, which leaves the combo without a choice.
QComboBox* combo(QWidget* parent, const char* name, const QStringList& items, int item) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  c->setCurrentIndex(item - 1);
  return c;
}

// The order matters: options() passes on the position of the chosen entry, counted from 1, and not
// its caption. "Over 2.5" is 4, so an entry put in the middle would shift the meaning of the
// numbers after it.
const char* const kMarketItems[] = {"Home", "Draw", "Away", "Over 2.5", "Under 2.5", "GG", "NG", "Over 0.5",
                                    "Under 0.5", "Over 1.5", "Under 1.5", "Over 3.5", "Under 3.5", "Over 4.5",
                                    "Under 4.5"};
// These 15 captions are used twice, behind "Back " and behind "Lay ", and their order fixes the
// item numbers in RatingvOptions::valueItems: 3 to 17 for Back and 19 to 33 for Lay, since the "No
// filter" line and the two separators count too.
const char* const kValueItems[] = {"Home win", "Draw", "Away win", "Over 2.5", "Under 2.5", "GG", "NG", "Over 0.5",
                                   "Under 0.5", "Over 1.5", "Under 1.5", "Over 3.5", "Under 3.5", "Over 4.5",
                                   "Under 4.5"};

// " 1.950": a price six characters wide with three decimals.
QString priceText(double v) {
  // Six is the least width, not the greatest: 1.95 gives " 1.950" and 12.5 gives "12.500", but 100
  // gives "100.000", seven characters. snprintf keeps the text within the buffer whatever the
  // number.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%6.3f", v);
  return buf;
}

}  // namespace

// The order of construction matters. The panels create the controls with their starting values,
// then come the value list and the grid, and the handlers are connected after that, so that no
// starting value triggers a rebuild while a member is still unset.
ValueRatingPage::ValueRatingPage(Context& ctx, ValueRatingPageHost host, QWidget* parent)
    : Page(Refresh::FirstVisitOnly, parent), ctx_(ctx), host_(std::move(host)), engine_(ctx) {
  setObjectName("PagRatingV");
  bindFlag(computed_);
  // Two rows of panels, so that every control is in sight beside the
  // league tree at 1366 pixels: the range and the data's source, then what
  // to show and what to highlight.
  auto* first = new QHBoxLayout;
  first->addWidget(rangePanel());
  first->addWidget(sourcePanel());
  first->addStretch(1);
  auto* second = new QHBoxLayout;
  second->addWidget(showPanel());
  second->addWidget(highlightPanel());
  second->addStretch(1);
  auto* top = new QVBoxLayout;
  top->setSpacing(3);
  top->addLayout(first);
  top->addLayout(second);

  auto* listBox = new QVBoxLayout;
  auto* listCaption = new QLabel("Show only if it is value for: (CTRL+CLICK)", this);
  listCaption->setWordWrap(true);
  listCaption->setMaximumWidth(170);
  listBox->addWidget(listCaption);
  lstleagues_ = new QListWidget(this);
  lstleagues_->setObjectName("lstleagues");
  lstleagues_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // A separator has no item flags, so it can't be selected, but it still takes up a row. The item
  // numbers made in options() count on these rows being there.
  auto separator = [this] {
    auto* it = new QListWidgetItem("-----------------------", lstleagues_);
    it->setFlags(Qt::NoItemFlags);
  };
  lstleagues_->addItem("No filter (all games)");
  separator();
  for (const char* v : kValueItems) lstleagues_->addItem(QString("Back ") + v);
  separator();
  for (const char* v : kValueItems) lstleagues_->addItem(QString("Lay ") + v);
  lstleagues_->item(0)->setSelected(true);
  lstleagues_->setMaximumWidth(170);
  listBox->addWidget(lstleagues_, 1);
  // Refresh over Save and Load: the column is no wider than the list.
  auto* buttons = new QGridLayout;
  auto* refreshButton = new QPushButton("Refresh", this);
  refreshButton->setObjectName("cmdrefresh");
  auto* save = new QPushButton("Save", this);
  save->setObjectName("cmdsavedefault");
  save->setToolTip("Save as default");
  auto* load = new QPushButton("Load", this);
  load->setObjectName("cmdloaddefault");
  buttons->addWidget(refreshButton, 0, 0, 1, 2);
  buttons->addWidget(save, 1, 0);
  buttons->addWidget(load, 1, 1);
  listBox->addLayout(buttons);
  connect(refreshButton, &QPushButton::clicked, this, [this] { refresh(); });
  connect(save, &QPushButton::clicked, this, [this] { saveDefault(); });
  connect(load, &QPushButton::clicked, this, [this] { loadDefault(); });

  grid_ = new GridView(this);
  grid_->setObjectName("grdmeciuriupcoming");
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setColumns(
      valueGridColumns(zelkor::ui::FlagPictures::loadCountriesAndPictured(ctx_.files(), ctx_.folders().flags)));
  grid_->setDisplayOrder(valueGridDisplayOrder());
  // Without mouse tracking Qt sends move events only while a button is held down. The events of an
  // item view arrive at its viewport, so the filter that writes the status hint is installed there
  // and not on the grid itself.
  grid_->setMouseTracking(true);
  grid_->viewport()->setMouseTracking(true);
  grid_->viewport()->installEventFilter(this);

  buildLeagueCombo();
  connectHandlers();
  // These two calls bring the columns and the highlight rows in line with the starting state of
  // the controls: the second market shown, the correct score column hidden. They need the grid,
  // its columns and the group rows to exist already.
  applyMarket();
  applyCorrectScore();

  // The panels keep their sizes; on a narrow screen they scroll sideways
  // rather than cut their captions. The strip is as tall as the panels
  // are with the rows the market shows: it is laid out only now, so that
  // no size is taken while every row still stood.
  auto* panels = new QWidget;
  panels->setLayout(top);
  top->setContentsMargins(0, 0, 0, 0);
  // The size hint counts visible widgets, so it is taken after applyMarket() has hidden the rows
  // of the other markets.
  panels->setMinimumWidth(panels->sizeHint().width());
  auto* scroll = new zelkor::ui::SidewaysScroll(panels, this);
  // The value list and the buttons stay in sight whatever scrolls.
  auto* upper = new QHBoxLayout;
  upper->addWidget(scroll, 1, Qt::AlignTop);
  upper->addLayout(listBox);
  auto* all = new QVBoxLayout(this);
  all->addLayout(upper);
  all->addWidget(grid_, 1);
  bindView();
}

ValueRatingPage::~ValueRatingPage() = default;

// ---- panels ----

QWidget* ValueRatingPage::rangePanel() {
  auto* g = new QGroupBox("Range", this);
  g->setObjectName("cntrange");
  auto* l = new QGridLayout(g);
  optzile_ = new QButtonGroup(g);
  const char* captions[] = {"Next 7 days", "Next 3 days", "Select day:", "Select period:", "Seasons:"};
  // The button ids run from 1 to 5 and are the values of RatingvOptions::optzile. A new choice in
  // the middle would renumber the ones after it, and with them the fixed 3 and 4 used below.
  for (int i = 0; i < 5; ++i) {
    auto* b = new QRadioButton(captions[i], g);
    optzile_->addButton(b, i + 1);
    l->addWidget(b, i, 0);
  }
  optzile_->button(3)->setChecked(true);
  const QDate today = toQDate(ctx_.clock().today());
  auto dateEdit = [&](const char* name, const QDate& d) {
    auto* e = new QDateEdit(d, g);
    e->setObjectName(name);
    e->setCalendarPopup(true);
    e->setDisplayFormat("dd/MM/yy");
    return e;
  };
  // The single day starts at tomorrow and both ends of the period at today. The change handlers
  // are connected further down, so these values don't move the radio choice.
  date0_ = dateEdit("date0", today.addDays(1));
  date1_ = dateEdit("date1", today);
  date2_ = dateEdit("date2", today);
  l->addWidget(date0_, 2, 1, 1, 2);
  l->addWidget(date1_, 3, 1);
  l->addWidget(date2_, 3, 2);
  auto* apply = new QPushButton("Apply", g);
  apply->setObjectName("cmdapplydate");
  l->addWidget(apply, 3, 3);
  // Apply only picks "Select period:"; the list itself waits for Refresh. The button is of use
  // when the two dates already read as wanted, since then no change of date would pick the period.
  connect(apply, &QPushButton::clicked, this, [this] { optzile_->button(4)->setChecked(true); });
  // The season spinners run to the release's current season, which the
  // load step reads only after the page is built (followProgramState()).
  spnseason1_ = spinner(g, "spnseason1", 2005, 2024, 1, 2019);
  spnseason2_ = spinner(g, "spnseason2", 2005, 2024, 1, 2024);
  l->addWidget(spnseason1_, 4, 1);
  l->addWidget(spnseason2_, 4, 2);
  chktoday_ = box(g, "chktoday", "+ today's games", false);
  l->addWidget(chktoday_, 0, 1, 1, 2);
  // Changing a date picks the choice it belongs to: the single day picks 3, either end of the
  // period picks 4. The user therefore can't set a date and then refresh on another range without
  // noticing.
  connect(date0_, &QDateEdit::userDateChanged, this, [this] { optzile_->button(3)->setChecked(true); });
  connect(date1_, &QDateEdit::userDateChanged, this, [this] { optzile_->button(4)->setChecked(true); });
  connect(date2_, &QDateEdit::userDateChanged, this, [this] { optzile_->button(4)->setChecked(true); });
  return g;
}

QWidget* ValueRatingPage::sourcePanel() {
  auto* g = new QGroupBox("Where the data came from", this);
  g->setObjectName("cntselected");
  auto* l = new QGridLayout(g);
  l->addWidget(new QLabel("ELO:", g), 0, 0);
  opthomeelo_ = box(g, "opthomeelo", "H", true);
  optawayelo_ = box(g, "optawayelo", "A", true);
  l->addWidget(opthomeelo_, 0, 1);
  l->addWidget(optawayelo_, 0, 2);
  l->addWidget(new QLabel("(+/-)", g), 0, 3);
  spndifferenceelo_ = spinner(g, "spndifferenceelo", 0, 100, 5, 50);
  l->addWidget(spndifferenceelo_, 0, 4);
  cmbseason_ = combo(g, "cmbseason", {"Last X seasons:", "All seasons", "Current season"}, 1);
  l->addWidget(cmbseason_, 1, 0, 1, 3);
  spnLast_ = spinner(g, "spnLast", 1, 15, 1, 5);
  l->addWidget(spnLast_, 1, 3, 1, 2);
  // The ids, 1 for HT and 2 for FT, are the values of RatingvOptions::optftht; options() falls
  // back to 2, the choice ticked here.
  optftht_ = new QButtonGroup(g);
  auto* ht = new QRadioButton("HT", g);
  auto* ft = new QRadioButton("FT", g);
  optftht_->addButton(ht, 1);
  optftht_->addButton(ft, 2);
  ft->setChecked(true);
  l->addWidget(ht, 2, 0);
  l->addWidget(ft, 2, 1);
  auto* help = new QPushButton("?", g);
  help->setObjectName("Command2");
  help->setMaximumWidth(28);
  help_ = help;  // shown by the help option (followProgramState())
  l->addWidget(help, 2, 4);
  connect(help, &QPushButton::clicked, this, [this] {
    ctx_.prompter().tell(Icon::Information, "Info.",
                         "Please note!\n\nThe goals statistics, on the right side of the table are always calculated "
                         "only for the current season, doesn-t matter the selection you did.\n\n\nOnly left side "
                         "percent are calculated based on your selections: last x seasons..etc");
  });
  return g;
}

QWidget* ValueRatingPage::showPanel() {
  auto* g = new QGroupBox("What to show", this);
  g->setObjectName("cntshow");
  // Four short rows, each read left to right.
  auto* rows = new QVBoxLayout(g);
  rows->setSpacing(3);
  auto row = [&rows] {
    auto* r = new QHBoxLayout;
    rows->addLayout(r);
    return r;
  };
  auto* manage = new QPushButton("Manage alerts", g);
  manage->setObjectName("Command1");
  connect(manage, &QPushButton::clicked, this, [this] {
    if (host_.openSettings) host_.openSettings();
  });
  cmbmyalerts_ = combo(g, "cmbmyalerts", {"Show my alerts", "Show only my alerts", "Don-t show my alerts"}, 3);
  cmbleagues_ = new QComboBox(g);
  cmbleagues_->setObjectName("cmbleagues");
  cmbleagues_->setMaxVisibleItems(25);
  cmbleagues_->setMaximumWidth(220);
  QHBoxLayout* r = row();
  r->addWidget(manage);
  r->addWidget(cmbmyalerts_);
  r->addWidget(cmbleagues_, 1);
  chkvalidated_ = box(g, "chkvalidated", "Show only if sample >", false);
  spnvalidated_ = spinner(g, "spnvalidated", 1, 1000, 5, 100);
  // The spin box starts disabled because its check box starts unticked. The same holds for the ELO
  // difference and offered odds controls below; connectHandlers() then makes each set follow its
  // box.
  spnvalidated_->setEnabled(false);
  chkshowonlyvalue_ = box(g, "chkshowonlyvalue", "Value games", false);
  // The item number drives applyMarket(): 1 for over and under, 2 for home, draw and away, 3 for
  // GG and NG. The captions and the comparisons there have to keep the same order.
  cmbmarket_ = combo(g, "cmbmarket", {"Under, Over market", "Home, Draw, Away market", "GG, NG market"}, 2);
  r = row();
  r->addWidget(chkvalidated_);
  r->addWidget(spnvalidated_);
  r->addSpacing(8);
  r->addWidget(chkshowonlyvalue_);
  r->addWidget(cmbmarket_);
  r->addStretch(1);
  chkelodiff_ = box(g, "chkelodiff", "ELO diff", false);
  spnelodiff0_ = spinner(g, "spnelodiff0", 0, 1000, 5, 0);
  spnelodiff_ = spinner(g, "spnelodiff", 0, 1000, 5, 100);
  spnelodiff0_->setEnabled(false);
  spnelodiff_->setEnabled(false);
  chkcorrectscore_ = box(g, "chkcorrectscore", "CS column", false);
  chkoddscalculated_ = box(g, "chkoddscalculated", "Calculated odds >1", false);
  r = row();
  r->addWidget(chkelodiff_);
  r->addWidget(spnelodiff0_);
  r->addWidget(spnelodiff_);
  r->addSpacing(8);
  r->addWidget(chkcorrectscore_);
  r->addSpacing(8);
  r->addWidget(chkoddscalculated_);
  r->addStretch(1);
  chkoddsoffered_ = box(g, "chkoddsoffered", "Offered odds for", false);
  QStringList markets;
  for (const char* m : kMarketItems) markets << m;
  cmboddsoffered_ = combo(g, "cmboddsoffered", markets, 1);
  cmboddsoffered_->setEnabled(false);
  // Prices typed into the lower bound are held to 1-9; the upper bound
  // takes a typed price as typed (12 stays 12).
  auto price = [&](const char* name, double arrowHigh, double start) {
    auto* s = new zelkor::ui::DoubleSpinBox(g);
    s->setObjectName(name);
    s->setSingleStep(0.01);
    s->setArrowRange(1, arrowHigh);
    s->setValue(start);
    return s;
  };
  spn1oddsoffered_ = price("spn1oddsoffered", 9.99, 1);
  spn1oddsoffered_->setTypedRange(1, 9);
  spn2oddsoffered_ = price("spn2oddsoffered", 9999, 9.99);
  spn2oddsoffered_->setNoTypedRange();
  spn1oddsoffered_->setEnabled(false);
  spn2oddsoffered_->setEnabled(false);
  r = row();
  r->addWidget(chkoddsoffered_);
  r->addWidget(cmboddsoffered_);
  r->addWidget(new QLabel("are between", g));
  r->addWidget(spn1oddsoffered_);
  r->addWidget(spn2oddsoffered_);
  r->addStretch(1);
  return g;
}

QWidget* ValueRatingPage::highlightPanel() {
  auto* g = new QGroupBox("What to highlight  (back or lay)", this);
  g->setObjectName("cnthighlight");
  auto* l = new QGridLayout(g);
  // One line of the highlight panel: the group it belongs to, the object names of its three
  // controls, the top of its upper spinner and the two starting values. The lower spinner has no
  // top of its own, as it stops at 100 on every line.
  struct Row {
    ValueGroup group;
    const char* box;
    const char* caption;
    const char* low;
    const char* high;
    int highTop;
    int lowValue, highValue;
  };
  const Row rows[] = {
      {ValueGroup::Over, "chkhighover", "Over odds values %", "spnover", "spnover2", 100, 10, 10},
      {ValueGroup::Under, "chkhighunder", "Under odds values %", "spnunder", "spnunder2", 100, 10, 10},
      {ValueGroup::Home, "chkhighhome", "Home odds values %", "spnhome", "spnhome2", 200, 0, 50},
      {ValueGroup::Draw, "chkhighdraw", "Draw odds values %", "spndraw", "spndraw2", 200, 0, 50},
      {ValueGroup::Away, "chkhighaway", "Away odds values %", "spnaway", "spnaway2", 200, 0, 50},
      {ValueGroup::GG, "chkhighgg", "GG odds values %", "spngg", "spngg2", 200, 0, 50},
      {ValueGroup::NG, "chkhighng", "NG odds values %", "spnng", "spnng2", 200, 0, 50},
  };
  int line = 0;
  for (const Row& r : rows) {
    // The slot comes from the group and not from the position in the table, so the table may be
    // reordered without mixing up the groups in options(), setOptions() and applyMarket().
    GroupRow& gr = groups_[size_t(r.group)];
    gr.box = box(g, r.box, r.caption, true);
    gr.low = spinner(g, r.low, 0, 100, 5, r.lowValue);
    gr.high = spinner(g, r.high, 0, r.highTop, 5, r.highValue);
    l->addWidget(gr.box, line, 0);
    l->addWidget(gr.low, line, 1);
    // The dash is kept in the row so that applyMarket() can hide it with the spinners; otherwise a
    // lone "-" would stay behind for each hidden group.
    gr.dash = new QLabel("-", g);
    auto* dash = gr.dash;
    l->addWidget(dash, line, 2);
    l->addWidget(gr.high, line, 3);
    ++line;
  }
  // After the loop `line` is 7, the row below the seven groups. This pair belongs to no market, so
  // applyMarket() leaves it in sight.
  probability_.box = box(g, "chkprobabilities", "Probabilities between", true);
  probability_.low = spinner(g, "spnprobabilities", 1, 100, 1, 60);
  probability_.high = spinner(g, "spnprobabilities2", 1, 100, 1, 100);
  l->addWidget(probability_.box, line, 0);
  l->addWidget(probability_.low, line, 1);
  l->addWidget(probability_.high, line, 3);
  return g;
}

void ValueRatingPage::buildLeagueCombo() {
  // The choice is kept by position, so it has to be read before clear() drops it. The positions,
  // from 0, are: 0 all leagues, 1 a separator, 2 to 10 the nine own lists, 11 a separator, and
  // from 12 on the leagues in table order. chosenLeagueCode() receives this position plus one.
  const int chosen = cmbleagues_->currentIndex();
  QSignalBlocker block(cmbleagues_);
  cmbleagues_->clear();
  cmbleagues_->addItem("All leagues");
  cmbleagues_->insertSeparator(1);
  std::vector<std::string> captions;
  // The page can be built before the settings table is open, hence the test; the captions then
  // stay empty and the numbered names are used instead.
  if (ctx_.tables().find(zelkor::slot::settings)) captions = ctx_.settings().captionsOf("MyLeaguesName");
  // Exactly nine entries whatever the settings hold: missing ones become empty and show as "My
  // Leagues 1" to "My Leagues 9", extra ones are cut. A different number would move the leagues
  // away from position 12.
  captions.resize(9);
  for (size_t i = 0; i < captions.size(); ++i)
    cmbleagues_->addItem(captions[i].empty() ? QString("My Leagues %1").arg(i + 1) : QString::fromStdString(captions[i]));
  cmbleagues_->insertSeparator(cmbleagues_->count());
  if (const Table* c = ctx_.tables().find(zelkor::slot::campionate)) {
    const LeagueFields f(*c);
    const std::string& type = ctx_.state().options.vpleaguestype;
    c->forEach([&](int r) {
      const std::string code(text::trim(c->raw(f.cod, r)));
      std::string name = leagueColumnText(code + "000000", type, !countryNStyle(type), code);
      cmbleagues_->addItem(QString::fromStdString(name));
    });
  }
  // On the first call `chosen` is -1, and after the table has shrunk it may lie past the end; both
  // cases fall back to "All leagues".
  cmbleagues_->setCurrentIndex(chosen >= 0 && chosen < cmbleagues_->count() ? chosen : 0);
}

// ---- options ----

RatingvOptions ValueRatingPage::options() const {
  // Positions in combos and lists count from 0 in Qt and from 1 in RatingvOptions, so each gets
  // one added here and setOptions() takes it off again. A combo without a choice (-1) gives 0.
  RatingvOptions o;
  // checkedId() is -1 when no button is ticked, and the single day (3) then stands in. The
  // half-time choice below falls back to 2 in the same way.
  o.optzile = optzile_->checkedId() > 0 ? optzile_->checkedId() : 3;
  o.date0 = fromQDate(date0_->date());
  o.date1 = fromQDate(date1_->date());
  o.date2 = fromQDate(date2_->date());
  o.spnseason1 = spnseason1_->value();
  o.spnseason2 = spnseason2_->value();
  o.chktoday = chktoday_->isChecked();
  o.cmbseason = cmbseason_->currentIndex() + 1;
  o.spnLast = spnLast_->value();
  o.opthomeelo = opthomeelo_->isChecked();
  o.optawayelo = optawayelo_->isChecked();
  o.spndifferenceelo = spndifferenceelo_->value();
  o.optftht = optftht_->checkedId() > 0 ? optftht_->checkedId() : 2;
  o.cmbleagues = cmbleagues_->currentIndex() + 1;
  o.cmbmyalerts = cmbmyalerts_->currentIndex() + 1;
  o.chkvalidated = chkvalidated_->isChecked();
  o.spnvalidated = spnvalidated_->value();
  o.chkshowonlyvalue = chkshowonlyvalue_->isChecked();
  o.cmbmarket = cmbmarket_->currentIndex() + 1;
  o.chkelodiff = chkelodiff_->isChecked();
  o.spnelodiff0 = spnelodiff0_->value();
  o.spnelodiff = spnelodiff_->value();
  o.chkoddsoffered = chkoddsoffered_->isChecked();
  o.cmboddsoffered = cmboddsoffered_->currentIndex() + 1;
  o.spn1oddsoffered = spn1oddsoffered_->value();
  o.spn2oddsoffered = spn2oddsoffered_->value();
  o.chkoddscalculated = chkoddscalculated_->isChecked();
  o.chkcorrectscore = chkcorrectscore_->isChecked();
  // The index is the ValueGroup, the same one highlightPanel() used to fill groups_, so entry i of
  // the highlight settings belongs to the same group on both sides.
  for (size_t i = 0; i < groups_.size(); ++i)
    o.highlight.groups[i] = {groups_[i].box->isChecked(), double(groups_[i].low->value()),
                             double(groups_[i].high->value())};
  o.highlight.probability = {probability_.box->isChecked(), double(probability_.low->value()),
                             double(probability_.high->value())};
  o.valueItems.clear();
  // The separators are counted though they can't be selected. "Back Home win" at index 2 becomes
  // 3, "Lay Home win" at index 18 becomes 19, and "No filter" is 1.
  for (int i = 0; i < lstleagues_->count(); ++i)
    if (lstleagues_->item(i)->isSelected()) o.valueItems.push_back(i + 1);
  return o;
}

void ValueRatingPage::setOptions(const RatingvOptions& o) {
  followProgramState();  // the seasons' range before their values
  std::vector<QSignalBlocker> blocks;
  // findChildren() goes through all descendants, so every widget of the page is silent until the
  // function ends. Otherwise each value set below would run its handler, and the view would be
  // rebuilt many times over half-restored settings.
  for (QObject* w : findChildren<QWidget*>()) blocks.emplace_back(w);
  // Button groups are plain QObjects and not widgets, so the search above doesn't return them and
  // they need blockers of their own.
  QSignalBlocker b1(optzile_), b2(optftht_);
  // button() returns null for an id the group doesn't have, so an unknown number leaves the
  // present choice alone. The HT/FT choice is treated alike.
  if (auto* b = optzile_->button(o.optzile)) b->setChecked(true);
  chktoday_->setChecked(o.chktoday);
  cmbseason_->setCurrentIndex(o.cmbseason - 1);
  spnLast_->setValue(o.spnLast);
  opthomeelo_->setChecked(o.opthomeelo);
  optawayelo_->setChecked(o.optawayelo);
  spndifferenceelo_->setValue(o.spndifferenceelo);
  if (auto* b = optftht_->button(o.optftht)) b->setChecked(true);
  cmbleagues_->setCurrentIndex(o.cmbleagues - 1);
  cmbmyalerts_->setCurrentIndex(o.cmbmyalerts - 1);
  chkvalidated_->setChecked(o.chkvalidated);
  spnvalidated_->setValue(o.spnvalidated);
  chkshowonlyvalue_->setChecked(o.chkshowonlyvalue);
  chkelodiff_->setChecked(o.chkelodiff);
  // The options hold these bounds as floating point numbers while the spinners take whole ones;
  // the cast drops the fraction, so 12.7 would show as 12. The same goes for the highlight and
  // probability bounds below.
  spnelodiff0_->setValue(int(o.spnelodiff0));
  spnelodiff_->setValue(int(o.spnelodiff));
  cmbmarket_->setCurrentIndex(o.cmbmarket - 1);
  for (size_t i = 0; i < groups_.size(); ++i) {
    groups_[i].box->setChecked(o.highlight.groups[i].on);
    groups_[i].low->setValue(int(o.highlight.groups[i].low));
    groups_[i].high->setValue(int(o.highlight.groups[i].high));
  }
  probability_.box->setChecked(o.highlight.probability.on);
  probability_.low->setValue(int(o.highlight.probability.low));
  probability_.high->setValue(int(o.highlight.probability.high));
  chkcorrectscore_->setChecked(o.chkcorrectscore);
  chkoddsoffered_->setChecked(o.chkoddsoffered);
  cmboddsoffered_->setCurrentIndex(o.cmboddsoffered - 1);
  spn1oddsoffered_->setValue(o.spn1oddsoffered);
  spn2oddsoffered_->setValue(o.spn2oddsoffered);
  chkoddscalculated_->setChecked(o.chkoddscalculated);
}

// ---- handlers ----

void ValueRatingPage::connectHandlers() {
  // The seven group rows share one handler: whichever control changes, highlight() reads all of
  // them again through options(), so a handler doesn't need to know its own row.
  for (GroupRow* r : {&groups_[0], &groups_[1], &groups_[2], &groups_[3], &groups_[4], &groups_[5], &groups_[6]}) {
    connect(r->box, &QCheckBox::toggled, this, [this] { highlight(); });
    connect(r->low, &QSpinBox::valueChanged, this, [this] { highlight(); });
    connect(r->high, &QSpinBox::valueChanged, this, [this] { highlight(); });
  }
  connect(probability_.box, &QCheckBox::toggled, this, [this] { highlight(); });
  // The probability pair keeps its order before the highlight runs.
  connect(probability_.low, &QSpinBox::valueChanged, this, [this](int v) {
    // With 60 to 70 set, raising the lower bound to 75 gives 75 to 75. The blocker keeps the other
    // spinner's handler quiet, so that highlight() runs once for the change and sees the corrected
    // pair.
    if (probability_.high->value() < v) {
      QSignalBlocker b(probability_.high);
      probability_.high->setValue(v);
    }
    highlight();
  });
  connect(probability_.high, &QSpinBox::valueChanged, this, [this](int v) {
    if (probability_.low->value() > v) {
      QSignalBlocker b(probability_.low);
      probability_.low->setValue(v);
    }
    highlight();
  });
  // Ties a check box to the controls that have meaning only while it is ticked, and rebuilds the
  // view on each toggle. The inner lambda copies the list of companions, because it lives on after
  // this call has returned.
  auto enables = [this](QCheckBox* b, std::vector<QWidget*> companions) {
    connect(b, &QCheckBox::toggled, this, [this, companions](bool on) {
      for (QWidget* w : companions) w->setEnabled(on);
      rebuildView();
    });
  };
  enables(chkelodiff_, {spnelodiff0_, spnelodiff_});
  enables(chkoddsoffered_, {cmboddsoffered_, spn1oddsoffered_, spn2oddsoffered_});
  enables(chkvalidated_, {spnvalidated_});
  connect(chkshowonlyvalue_, &QCheckBox::toggled, this, [this] {
    // With the list missing or empty there is nothing to filter, so the toggle leaves the grid
    // alone.
    if (const Table* t = ctx_.tables().find(slot::ratingv); t && t->count() > 0) rebuildView();
  });
  for (SpinBox* s : {spnelodiff0_, spnelodiff_, spnvalidated_})
    connect(s, &QSpinBox::valueChanged, this, [this] { rebuildView(); });
  for (zelkor::ui::DoubleSpinBox* s : {spn1oddsoffered_, spn2oddsoffered_})
    connect(s, &zelkor::ui::DoubleSpinBox::userChanged, this, [this] { rebuildView(); });
  // activated() is sent for a choice made by the user and not for setCurrentIndex(). Refilling the
  // league combo each time the page is shown therefore doesn't rebuild the view.
  connect(cmboddsoffered_, &QComboBox::activated, this, [this] { rebuildView(); });
  connect(cmbleagues_, &QComboBox::activated, this, [this] { rebuildView(); });
  connect(cmbmarket_, &QComboBox::activated, this, [this] { applyMarket(); });
  connect(chkcorrectscore_, &QCheckBox::toggled, this, [this] { applyCorrectScore(); });
  connect(lstleagues_, &QListWidget::itemSelectionChanged, this, [this] { rebuildView(); });
  // The grid counts columns from 0; sortByColumn() and valueSortKey() count from 1, like the
  // fields of `ratingv`.
  connect(grid_, &GridView::headerClicked, this, [this](int column) { sortByColumn(column + 1); });
  connect(grid_, &GridView::contextMenuAt, this, [this](int, int, QPoint) { actionMenu(); });
  connect(grid_, &GridView::recordActivated, this, [this](int) { ratingMaker(); });
}

std::string ValueRatingPage::chosenLeague() const {
  // Before the leagues table is open the answer is an empty code.
  const Table* c = ctx_.tables().find(zelkor::slot::campionate);
  return c ? chosenLeagueCode(*c, cmbleagues_->currentIndex() + 1) : "";
}

void ValueRatingPage::bindView() {
  // Computes the visible rows from the current options and hands them to the grid. The callers
  // that change the list or the columns unbind the grid before they do so. The first visible row
  // becomes the current one, so an earlier selection is lost unless the caller sets it again, as
  // actionMenu() does with makeCurrent().
  Table* open = ctx_.tables().find(slot::ratingv);
  if (!open) return;  // before the program's tables are open
  Table& list = *open;
  view_.table = &list;
  // view_.rows holds record numbers of `ratingv`, not positions on screen; this is what lets
  // makeCurrent() read the table with them directly.
  view_.rows = viewRows(list, options(), chosenLeague());
  grid_->bind(view_);
  if (!view_.rows.empty()) grid_->setCurrentRecord(view_.rows.front());
}

void ValueRatingPage::rebuildView() {
  grid_->unbind();
  bindView();
}

void ValueRatingPage::highlight() {
  // The grid lets go of the list while highlightList() works on it, and bindView() then shows the
  // result. at() is used here, unlike in bindView(), so the table has to be open by the time a
  // highlight control changes.
  grid_->unbind();
  highlightList(ctx_.tables().at(slot::ratingv), options().highlightSettings());
  bindView();
}

void ValueRatingPage::applyMarket() {
  const int item = cmbmarket_->currentIndex() + 1;
  // A combo without a choice would match no market and hide the columns of all three, so the grid
  // is left as it is.
  if (item < 1) return;
  grid_->unbind();
  for (int c = 1; c <= kValueGridFields; ++c) {
    const ValueColumnGroup g = valueColumnGroup(c);
    // Common columns stay in sight for every market, and the correct score column is left to
    // applyCorrectScore(); setting it here would override its check box.
    if (g == ValueColumnGroup::All || g == ValueColumnGroup::CorrectScore) continue;
    const bool shown = (item == 1 && g == ValueColumnGroup::OverUnder) || (item == 2 && g == ValueColumnGroup::OneXTwo) ||
                       (item == 3 && g == ValueColumnGroup::GoalGoal);
    // `c` counts from 1 and the grid from 0. With item 2 the home, draw and away columns are shown
    // while those of over/under and GG/NG are hidden.
    grid_->setColumnHidden(c - 1, !shown);
  }
  auto showRow = [](const GroupRow& r, bool on) {
    r.box->setVisible(on);
    r.low->setVisible(on);
    r.high->setVisible(on);
    if (r.dash) r.dash->setVisible(on);
  };
  using G = ValueGroup;
  // The highlight panel follows the columns, so only the groups of the chosen market can be
  // edited. Hidden groups keep their values, and options() still reads them.
  for (G g : {G::Over, G::Under}) showRow(groups_[size_t(g)], item == 1);
  for (G g : {G::Home, G::Draw, G::Away}) showRow(groups_[size_t(g)], item == 2);
  for (G g : {G::GG, G::NG}) showRow(groups_[size_t(g)], item == 3);
  bindView();
}

void ValueRatingPage::applyCorrectScore() {
  grid_->unbind();
  // The grid counts from 0, so 43 is column 44, which shows field 44 of `ratingv`. The number has
  // to follow if the field order changes.
  grid_->setColumnHidden(43, !chkcorrectscore_->isChecked());
  bindView();
}

// ---- Refresh, Save, Load ----

bool ValueRatingPage::eventFilter(QObject* watched, QEvent* event) {
  // The event is only watched: it goes on to the base class in every case, so the hint doesn't
  // take the movement away from the grid.
  if (watched == grid_->viewport() && event->type() == QEvent::MouseMove && host_.status)
    host_.status(" Right click to add the game to your My Games list.");
  return Page::eventFilter(watched, event);
}

// Brings the help button and the season spinners in line with the program state. It runs each time
// the page is shown and before options are set, because that state may be filled in or changed
// after the page was built.
void ValueRatingPage::followProgramState() {
  const ProgramState& st = ctx_.state();
  help_->setVisible(st.options.vphelpbutton == 1);
  // The later of the two current season numbers counts: 24 and 25 give 2025. With both at 0 the
  // result is 2000, which the next line takes as nothing read yet, and the range from rangePanel()
  // stays.
  const int current = 2000 + std::max(st.selection.vpsezoncurentnr, st.selection.vpsezoncurentnrv);
  if (current <= 2005) return;  // no release read yet
  const QSignalBlocker b1(spnseason1_), b2(spnseason2_);
  spnseason1_->setRanges(2005, current);
  spnseason2_->setRanges(2005, current);
  // With 2025 as the current season the pair becomes 2019 and 2024; with 2008 the lower bound
  // stops at 2005 and the pair is 2005 and 2007. The flag limits this to one time, so that later
  // calls move the range but don't put these starting values over the user's choice.
  if (!seasonsShown_) {
    // The first season range of the release: the six seasons before the
    // current one.
    spnseason1_->setValue(std::max(2005, current - 6));
    spnseason2_->setValue(std::max(2005, current - 1));
    seasonsShown_ = true;
  }
}

void ValueRatingPage::showEvent(QShowEvent* event) {
  followProgramState();
  // The league list follows the leagues table and the list captions; the
  // chosen item stays.
  buildLeagueCombo();
  Page::showEvent(event);
}

void ValueRatingPage::refresh() {
  // The options are read while the grid is still bound and before the value list is reset below,
  // so the engine gets the settings as the user left them.
  const RatingvOptions o = options();
  const int shown = grid_->currentRecord();
  grid_->unbind();
  // A refused refresh changed nothing: the grid shows what it showed.
  auto putBack = [&] {
    // view_ still describes the old list, so binding it again is enough. Without a table nothing
    // had been bound, and a record of 0 or less means that no row was current.
    if (!view_.table) return;
    grid_->bind(view_);
    if (shown > 0) grid_->setCurrentRecord(shown);
  };
  try {
    // A false result means that the engine refused and the user has been told. Any exception that
    // gets out of the call takes the catch branch: the grid is put back first, then the exception
    // goes on to the caller.
    if (!zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.", [&] { engine_.refresh(o); })) {
      putBack();
      return;
    }
  } catch (...) {
    putBack();
    throw;
  }
  {
    // Both the clearing and the new selection would send itemSelectionChanged and run
    // rebuildView() before view_ is set for the new list.
    QSignalBlocker b(lstleagues_);
    lstleagues_->clearSelection();
    lstleagues_->item(0)->setSelected(true);
    lstleagues_->scrollToTop();
  }
  // No view filter after a refresh: every row of the new list shows.
  Table& list = ctx_.tables().at(slot::ratingv);
  view_.table = &list;
  // The rows are taken straight from the table and not through viewRows(). A league or odds filter
  // still set in the controls therefore takes effect again at the next rebuild, for example when a
  // header is clicked.
  view_.rows = list.rows();
  grid_->bind(view_);
  if (!view_.rows.empty()) grid_->setCurrentRecord(view_.rows.front());
  // Sent last, so that a receiver finds the grid already bound to the new list.
  emit computed();
}

void ValueRatingPage::saveDefault() {
  ProgramState& s = ctx_.state();
  // The question is asked only while vphelpconfirm is 0; any other value saves without asking.
  if (s.options.vphelpconfirm == 0 &&
      !ctx_.prompter().ask("Save default values", "Are you sure you want to save as default values?"))
    return;
  const std::string text = encodeRatingvDefaults(options());
  // The text is kept in the program state as well as in the settings, because loadDefault() reads
  // the state: a Load after a Save finds the new values without reading the settings again.
  s.options.vpratingvdefault = text;
  ctx_.settings().settingswrite("ratingv", text);
  ctx_.prompter().tell(Icon::Information, "Default values", "Default values saved.");
}

void ValueRatingPage::loadDefault() {
  ProgramState& s = ctx_.state();
  if (s.pages.vpratingv && s.options.vphelpconfirm == 0 &&
      !ctx_.prompter().ask("Load default values", "Are you sure you want to load the default values?"))
    return;
  // The combo is refilled first, so that its count matches the leagues of the moment; that count
  // goes to decodeRatingvDefaults() along with the saved text.
  buildLeagueCombo();
  // Decoding starts from what the page shows now, so an option the decoder doesn't set keeps its
  // present value and not the default of the structure.
  RatingvOptions o = options();
  decodeRatingvDefaults(s.options.vpratingvdefault, o, cmbleagues_->count());
  setOptions(o);
  // setOptions() keeps all widgets silent, so the handlers for the column and the market haven't
  // run. These calls do their work, and each ends by binding the view with the loaded options.
  applyCorrectScore();
  applyMarket();
}

// ---- sorts and actions ----

void ValueRatingPage::sortByColumn(int column) {
  const std::string key = valueSortKey(column);
  // A header without a sort key returns before the grid is unbound, so the current row is kept.
  if (key.empty()) return;
  // Each column remembers its own direction. The flag is used for this sort and then flipped, so
  // the tool tip set below announces what the next click will do: after an ascending sort it says
  // "desc.".
  bool& descending = descending_[column];
  grid_->unbind();
  Table& list = ctx_.tables().at(slot::ratingv);
  sortValueList(list, key, descending);
  descending = !descending;
  // Columns 4 and 5 sort like the others but keep the header tool tip they already have.
  if (column != 4 && column != 5)
    grid_->tableModel().changeColumn(column - 1, [descending](zelkor::ui::GridColumn& c) {
      c.headerToolTip = descending ? "Click the header to sort the column desc." : "Click the header to sort the column asc.";
    });
  // The rows are computed again after the sort, as the record numbers in view_ describe the order
  // before it. The current row becomes the first one.
  bindView();
}

int ValueRatingPage::currentRecord() const { return grid_->currentRecord(); }

void ValueRatingPage::makeCurrent(const std::string& code) {
  const Table& list = ctx_.tables().at(slot::ratingv);
  const Field f = list.field("codmeci");
  // Only the visible rows are searched, so a game that the filters hide leaves the current row
  // unchanged. The table's text is trimmed here, so `code` has to arrive trimmed.
  for (int r : view_.rows)
    if (text::trim(list.raw(f, r)) == code) {
      grid_->setCurrentRecord(r);
      return;
    }
}

void ValueRatingPage::actionMenu() {
  // Record numbers start at 1, so 0 or less means that no row is current; the other actions test
  // it in the same way.
  const int rec = currentRecord();
  if (rec <= 0) return;
  Table& list = ctx_.tables().at(slot::ratingv);
  const ValueRatingFields f(list);
  auto trimmed = [&](Field x) { return QString::fromStdString(std::string(text::trim(list.raw(x, rec)))); };
  const std::string code(text::trim(list.raw(f.codmeci, rec)));
  ProgramState& s = ctx_.state();
  // The chosen game goes into the program state before the window opens, so that it is there for
  // whatever the window starts.
  s.valueRating.vpcodmeciratingvrc = code;
  s.valueRating.vpratingvselectdate = list.date(f.datameci, rec);
  s.valueRating.vpratingvselectseason = std::string(text::trim(list.raw(f.sezonul, rec)));
  // The arguments are read by position, so their order is part of the agreement with the window
  // that receives them.
  const zelkor::ui::WindowArgs args = {QString::fromStdString(code), trimmed(f.txtechipa1), trimmed(f.txtechipa2),
                                       trimmed(f.league), trimmed(f.datamecic), trimmed(f.etapa),
                                       list.num(f.elohomeo, rec), list.num(f.eloawayo, rec),
                                       QString::fromStdString(std::string(list.raw(f.codechipa1, rec))),
                                       QString::fromStdString(std::string(list.raw(f.codechipa2, rec)))};
  // 0 stands for no action: runAction() has no case for it. It remains when there is no callback
  // or the window doesn't report Closed.
  int option = 0;
  if (host_.openWindow) {
    const zelkor::ui::OpenResult r = host_.openWindow("frmratingvrightclick", args);
    if (r.status == zelkor::ui::OpenResult::Status::Closed) option = r.value.toInt();
  }
  // The game is looked up again by its code, because the view may have been bound anew while the
  // window was open, which makes the first row current. runAction() works on the current record,
  // so this has to come before it; the second call puts the selection back after the action.
  makeCurrent(code);
  runAction(option);
  makeCurrent(code);
}

void ValueRatingPage::runAction(int option) {
  const int rec = currentRecord();
  if (rec <= 0) return;
  Table& list = ctx_.tables().at(slot::ratingv);
  const ValueRatingFields f(list);
  auto trimmed = [&](Field x) { return QString::fromStdString(std::string(text::trim(list.raw(x, rec)))); };
  auto open = [&](const std::string& name, const zelkor::ui::WindowArgs& a) {
    if (host_.openWindow) host_.openWindow(name, a);
  };
  // The numbers are the results that the right-click window returns, so they can't be renumbered
  // here alone. A number without a case does nothing.
  switch (option) {
    case 1: headToHead(rec); break;
    case 2:
      // The prices go over as text of fixed format through priceText(), while the other values are
      // the trimmed fields as the list holds them.
      open("frmmygames", {trimmed(f.codmeci), trimmed(f.league), trimmed(f.datamecic), trimmed(f.etapa),
                          trimmed(f.txtechipa1), trimmed(f.txtechipa2), priceText(list.num(f.offered[kMHome], rec)),
                          priceText(list.num(f.offered[kMDraw], rec)), priceText(list.num(f.offered[kMAway], rec)),
                          priceText(list.num(f.offered[kMOver25], rec)), priceText(list.num(f.offered[kMUnder25], rec))});
      break;
    case 3: open("frmmybets", {3, "", trimmed(f.codmeci), "", "", 1.0, 1.0, ""}); break;
    case 6: poisson(rec); break;
    case 12: ratingMaker(); break;
    case 22: open("frmgoalsadv", {trimmed(f.codmeci), trimmed(f.txtechipa1), trimmed(f.txtechipa2)}); break;
    case 25:
      open("frmmynotes", {trimmed(f.codmeci), trimmed(f.codechipa1), trimmed(f.codechipa2), trimmed(f.txtechipa1),
                          trimmed(f.txtechipa2), trimmed(f.league)});
      break;
    default: break;
  }
}

void ValueRatingPage::headToHead(int rec) {
  const Table& list = ctx_.tables().at(slot::ratingv);
  const ValueRatingFields f(list);
  ProgramState& s = ctx_.state();
  const std::string code(text::trim(list.raw(f.codmeci, rec)));
  // The code is cut at characters 0 to 1 and 2 to 3, so a shorter one returns before any state is
  // changed.
  if (code.size() < 4) return;
  // For a code that starts with "1405", vptara becomes "14" and vpcampionat "05". As "14" is in
  // the list below, the season is then taken from vpsezoncurentv and not from vpsezoncurent.
  s.selection.vptara = code.substr(0, 2);
  s.selection.vpcampionat = code.substr(2, 2);
  static const char* const calendarYear[] = {"14", "16", "25", "30", "31", "32", "33",
                                             "34", "35", "36", "38", "39", "42"};
  bool calendar = false;
  for (const char* c : calendarYear) calendar = calendar || s.selection.vptara == c;
  s.selection.vpsezon = calendar ? s.selection.vpsezoncurentv : s.selection.vpsezoncurent;
  s.selection.vph2hhometeam = std::string(text::trim(list.raw(f.codechipa1, rec)));
  s.selection.vph2hawayteam = std::string(text::trim(list.raw(f.codechipa2, rec)));
  // The whole selection and the page flags are set before compare() is called, since the callback
  // gets no arguments and has just the program state to go by.
  s.selection.vpalegerecorecta = true;
  s.pages.vph2h = false;
  s.pages.vptables = false;
  s.selection.vpechipeselectate = false;
  s.selection.vpcomparerefresh = true;
  if (host_.compare) host_.compare();
}

void ValueRatingPage::poisson(int rec) {
  const Table& list = ctx_.tables().at(slot::ratingv);
  const ValueRatingFields f(list);
  auto trimmed = [&](Field x) { return QString::fromStdString(std::string(text::trim(list.raw(x, rec)))); };
  // The four averages are read once, before the first window opens, so the second window gets the
  // same numbers the choice was made on.
  const double th = list.num(f.totalgh, rec), ta = list.num(f.totalga, rec);
  const double sh = list.num(f.scoredh, rec), sa = list.num(f.scoreda, rec);
  if (!host_.openWindow) return;
  const zelkor::ui::OpenResult r = host_.openWindow(
      "frmpoissonratingv", {trimmed(f.codmeci), trimmed(f.txtechipa1), trimmed(f.txtechipa2), trimmed(f.codechipa1),
                            trimmed(f.codechipa2), th, ta, sh, sa});
  // Choice 1 opens the second window with the two total values, choice 2 with the two scored
  // values. A window that didn't report Closed counts as 0 and opens nothing more.
  const int choice = r.status == zelkor::ui::OpenResult::Status::Closed ? r.value.toInt() : 0;
  if (choice == 1) host_.openWindow("frmpoisson", {trimmed(f.codmeci), trimmed(f.txtechipa1), trimmed(f.txtechipa2), th, ta});
  else if (choice == 2)
    host_.openWindow("frmpoisson", {trimmed(f.codmeci), trimmed(f.txtechipa1), trimmed(f.txtechipa2), sh, sa});
}

void ValueRatingPage::ratingMaker() {
  // Reached from the menu and from activating a row, so the test for a window already open stands
  // here and covers both ways in.
  if (host_.isOpen && host_.isOpen("frmrating")) {
    ctx_.prompter().tell(Icon::Stop, "Error", "The RatingM window is already open!");
    return;
  }
  const int rec = currentRecord();
  if (rec <= 0 || !host_.openWindow) return;
  const Table& list = ctx_.tables().at(slot::ratingv);
  const ValueRatingFields f(list);
  auto trimmed = [&](Field x) { return QString::fromStdString(std::string(text::trim(list.raw(x, rec)))); };
  // The source settings are read from the controls at this moment, not from the last refresh, so
  // the window may be given other settings than those the list was computed with.
  const RatingvOptions o = options();
  const Date d = list.date(f.datameci, rec);
  // The list is positional: the game and its numbers first, then the source settings. The two ELO
  // ticks go over as 1 or 0, and `cmbseason` and `optftht` as their 1-based numbers.
  host_.openWindow("frmrating",
                   {trimmed(f.codmeci), trimmed(f.sezonul), trimmed(f.txtechipa1), trimmed(f.txtechipa2),
                    trimmed(f.codechipa1), trimmed(f.codechipa2), list.num(f.elohomeo, rec),
                    list.num(f.eloawayo, rec), list.num(f.formah, rec), list.num(f.formaa, rec), toQDate(d),
                    list.num(f.scor1, rec), list.num(f.scor2, rec), list.num(f.scorp1, rec), list.num(f.scorp2, rec),
                    trimmed(f.stare), o.spnLast, o.cmbseason, o.opthomeelo ? 1 : 0, o.optawayelo ? 1 : 0,
                    o.spndifferenceelo, o.optftht, 0});
}

}  // namespace zelkor::valuerating::ui

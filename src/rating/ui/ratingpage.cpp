/*
 * Runs the rating page: the filter, settings and results panels, the grid over the rating list,
 * the switch to the saved-filters panel and the background refresh of the odds. refreshTable has
 * the engine rebuild the list and highlight has it mark the rows again; both pass the outcome to
 * takeOutcome, which binds the rows to show. filter_ remembers how those rows were picked, so that
 * a sort or a new marking can pick them again. The methods that rebuild, mark or sort the list
 * unbind the grid first. Handlers that correct another control do so with its signals blocked, or
 * each correction would start a further highlight.
 */
#include "rating/ui/ratingpage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <cstdio>

#include "data/coretables.h"
#include "data/manifest.h"
#include "data/servers.h"
#include "data/upcominglist.h"
#include "platform/text.h"
#include "rating/ratinglist.h"
#include "rating/ratingodds.h"
#include "rating/ui/ratingfilterspanel.h"
#include "rating/ui/ratinggrid.h"
#include "ui/backgroundtransfer.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"

namespace zelkor::rating::ui {

using zelkor::ui::GridView;
using zelkor::ui::SpinBox;

namespace {

// Made without a parent, like the widgets of the helpers below; the layout that takes the widget
// gives it one, and with it an owner.
SpinBox* spinner(const char* name, int low, int high, int step, int value) {
  SpinBox* s = zelkor::ui::namedSpinBox(nullptr, name, low, high, step, value);
  s->setMaximumWidth(54);
  return s;
}

// Bounds for decimal odds, held by the spinner to 1.00 to 10.00 in steps of 0.10.
QDoubleSpinBox* price(const char* name, double value) {
  auto* s = new QDoubleSpinBox;
  s->setObjectName(name);
  s->setRange(1.0, 10.0);
  s->setSingleStep(0.10);
  s->setDecimals(2);
  s->setValue(value);
  s->setMaximumWidth(54);
  return s;
}

QCheckBox* box(const char* name, const QString& caption, bool ticked) {
  auto* b = new QCheckBox(caption);
  b->setObjectName(name);
  b->setChecked(ticked);
  return b;
}

QPushButton* button(const char* name, const QString& caption) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  return b;
}

QComboBox* combo(const char* name, const QStringList& items) {
  auto* c = new QComboBox;
  c->setObjectName(name);
  c->addItems(items);
  return c;
}

QLabel* label(const QString& text, const char* name = nullptr) {
  auto* l = new QLabel(text);
  if (name) l->setObjectName(name);
  return l;
}

// Sets a value without valueChanged being sent, so the handler of w does not run. The blocker puts
// back the earlier blocking state when it ends, so this also works inside a wider block, as in
// resetProfit.
template <class W, class V>
void setQuietly(W* w, V v) {
  const QSignalBlocker block(w);
  w->setValue(v);
}

// The six settings spinners: name, caption, step, initial value and
// tooltip; their ranges are the engine's (kRatingSettingRanges).
struct SettingSpinner {
  const char* name;
  const char* caption;
  int step, initial;
  const char* tip;
};
// The position in this array is the setting's number: row s is paired with
// kRatingSettingRanges[s], ratingSettingKey(s) and settings_[s], so a row cannot be moved on its
// own. The two influences start at 75 and 25 because settingChanged keeps their sum at 100.
const SettingSpinner kSettingSpinners[6] = {
    {"spnelointerval", "ELO rating interval  +/-", 10, 50,
     "If Home team has ELOh and away team has ELOa  than rating system will consider all the games where home "
     "team  had  ELOh +/-  this coefficient and away team  had ELOa +/- this coefficient"},
    {"spnelomingames", "Minimum no of ELO games ", 5, 10,
     "The ELO rating influence is considered only if were played  this minimum number of similar games  "},
    {"spnpreviousseasons", "No of previous seasons ", 1, 1,
     "Number of previous season considered when calculate average goal scored by home and away teams"},
    {"spnpreviousgames", "No of previous games", 1, 10,
     "Number of previous games considered when calculate recent form"},
    {"spneloinfluence", "ELO rating influence (%)", 5, 75, "ELO influence over total probability "},
    {"spnforminfluence", "Recent form influence (%)", 5, 25, "Recent form influence over total probability "},
};

// The index plus 1 is the show number handed to the engine and to shownRatingRows, so the order of
// these texts is part of their meaning: "Show only my filtered games" is index 4, number 5.
const QStringList kShowItems = {"Show all games",
                                "Show only if the probabilities are highlighted",
                                "Show only if the odds are highlighted",
                                "Show only if the probabilities or odds are highlighted",
                                "Show only my filtered games",
                                "Show only my filtered games with highlighted odds"};

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// "%6.3f": a price for the My games dialog (1.85 becomes " 1.850").
std::string priceText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%6.3f", v);
  return buf;
}

}  // namespace

// The build functions give each control its first value before they connect it. No handler can
// therefore run while grid_, stack_ and panel_ are still to be made further down.
RatingPage::RatingPage(Context& ctx, RatingPageHost host, QWidget* parent)
    : Page(Refresh::EveryVisit, parent), ctx_(ctx), host_(std::move(host)), engine_(ctx) {
  setObjectName("pagRating");
  auto* panels = new QWidget;
  auto* row = new QHBoxLayout(panels);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(3);
  // The filters over the right-click row and Head to head, then the
  // settings and the results panel.
  auto* left = new QVBoxLayout;
  left->setSpacing(3);
  left->addWidget(buildFilter());
  left->addWidget(buildActions());
  row->addLayout(left);
  row->addWidget(buildSettings(), 0, Qt::AlignTop);
  row->addWidget(buildProfit(), 0, Qt::AlignTop);
  row->addStretch(1);
  // This comes after the panels are in the layout, because findChildren sees just the widgets that
  // already have panels as an ancestor. The search goes down through nested widgets, so the groups
  // inside the actions strip are tightened too.
  for (QGroupBox* g : panels->findChildren<QGroupBox*>()) {
    g->layout()->setContentsMargins(4, 2, 4, 2);
    g->layout()->setSpacing(2);
  }
  // On a narrow screen the panels scroll sideways rather than squeeze.
  auto* scroll = new QScrollArea;
  scroll->setWidget(panels);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Room for the sideways scroll bar is added to the height. Without it the bar would cover the
  // bottom of the panels when it appears, and with the vertical bar off that part could not be
  // scrolled into view.
  scroll->setFixedHeight(panels->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());

  grid_ = new GridView;
  grid_->setObjectName("grdrating");
  grid_->setColumns(
      ratingColumns(zelkor::ui::FlagPictures::loadCountriesAndPictured(ctx_.files(), ctx_.folders().flags)));
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->hide();
  grid_->setRowHeight(18);
  // With tracking on, moves arrive without a button held down, and eventFilter needs those to show
  // its hint in the status line.
  grid_->viewport()->setMouseTracking(true);
  grid_->viewport()->installEventFilter(this);
  connect(grid_, &GridView::headerClicked, this, &RatingPage::sortBy);
  connect(grid_, &GridView::contextMenuAt, this, [this](int rec, int, QPoint) { rightClick(rec); });

  // The page's own view; the saved-filters panel takes its place.
  auto* normal = new QWidget;
  normal->setObjectName("ratingview");
  auto* all = new QVBoxLayout(normal);
  all->setContentsMargins(2, 2, 2, 2);
  all->setSpacing(2);
  all->addWidget(scroll);
  all->addWidget(grid_, 1);
  // The results panel starts disabled; refreshTable enables it once a period from kPlayedYesterday
  // on is listed.
  setProfitEnabled(false, false);

  // The odds and the manifest are fetched in one background job but keep their own time limits.
  // The job starts with the odds limits, and refreshOdds puts the manifest's in for the second
  // fetch.
  oddsTransfer.timeouts = {60, 30};
  manifestTransfer.timeouts = {600, 600};
  transfer_ = new zelkor::ui::BackgroundTransfer(this);
  transfer_->setEscScope(this);
  connect(transfer_, &zelkor::ui::BackgroundTransfer::progress, this, [this](quint64 soFar, quint64 total) {
    if (host_.downloadProgress) host_.downloadProgress(soFar, total);
  });

  // The callbacks look up stack_ and host_ when they are called, so they can be written here
  // although stack_ is assigned a few lines below.
  RatingFiltersHost panelHost;
  panelHost.hidePanel = [this] { stack_->setCurrentIndex(0); };
  panelHost.applyMyFilters = [this] { applyMyFilters(); };
  panelHost.highlight = [this] { highlight(); };
  panelHost.status = [this](const QString& text) {
    if (host_.status) host_.status(text);
  };
  panel_ = new RatingFiltersPanel(ctx_, std::move(panelHost));
  stack_ = new QStackedWidget;
  // The order fixes the indexes: 0 is the normal view and 1 the saved-filters panel. hidePanel,
  // compute and manageFilters use those numbers directly.
  stack_->addWidget(normal);
  stack_->addWidget(panel_);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(stack_);
}

RatingPage::~RatingPage() = default;

QGroupBox* RatingPage::buildFilter() {
  auto* g = new QGroupBox(" Filters");
  g->setObjectName("cntfilter");
  auto* l = new QGridLayout(g);
  cmbleague_ = combo("cmbleague", {});
  cmbleague_->setMinimumContentsLength(16);
  cmbleague_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cmbseason_ = combo("cmbseason", {});
  cmdrefres_ = button("cmdrefres", "Refresh table");
  chkprobabilities_ = box("chkprobabilities", "Probabilities between", true);
  spnprobabilities_ = spinner("spnprobabilities", 1, 100, 1, 60);
  spnprobabilities2_ = spinner("spnprobabilities2", 1, 100, 1, 100);
  chkvalue_ = box("chkvalue", "Value between % :", true);
  // Spnvalue1_ is the lower bound and Spnvalue_ the upper one, as controls reads them. The results
  // panel has its own spnvalue_, which differs from the upper bound's name by the case of one
  // letter.
  Spnvalue1_ = spinner("Spnvalue1", 0, 100, 5, 5);
  Spnvalue_ = spinner("Spnvalue", 0, 100, 5, 20);
  chktrust_ = box("chktrust", "Only with trust value over :", true);
  spntrust_ = spinner("spntrust", 0, 500, 10, 100);
  chkfiltru_ = box("chkfiltru", "Apply my filters", false);
  cmdmanagefilters_ = button("cmdmanagefilters", "Manage my filters");
  cmdmanageleagues_ = button("cmdmanageleagues", "Manage my leagues");
  cmbshow_ = combo("cmbshow", kShowItems);
  cmdRefresodds_ = button("cmdRefresodds", "Refresh odds");

  // The choice of games and the highlight on the left, the buttons on the right.
  l->addWidget(label("League:", "Label4"), 0, 0);
  l->addWidget(cmbleague_, 0, 1, 1, 2);
  l->addWidget(label("Period:", "Label3"), 1, 0);
  l->addWidget(cmbseason_, 1, 1, 1, 2);
  // Each box with its spinners in one row, so the combos above set no
  // column of their own.
  auto boxRow = [l](int row, QWidget* check, std::initializer_list<QWidget*> spins) {
    auto* h = new QHBoxLayout;
    h->setSpacing(3);
    h->addWidget(check);
    h->addStretch(1);
    for (QWidget* w : spins) h->addWidget(w);
    l->addLayout(h, row, 0, 1, 3);
  };
  boxRow(2, chkprobabilities_, {spnprobabilities_, spnprobabilities2_});
  boxRow(3, chkvalue_, {Spnvalue1_, Spnvalue_});
  boxRow(4, chktrust_, {spntrust_});
  l->addWidget(cmbshow_, 5, 0, 1, 3);
  l->addWidget(cmdrefres_, 0, 3, 2, 1);
  l->addWidget(chkfiltru_, 2, 3);
  l->addWidget(cmdmanagefilters_, 3, 3);
  l->addWidget(cmdmanageleagues_, 4, 3);
  l->addWidget(cmdRefresodds_, 5, 3);
  cmdrefres_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  QFont bold = cmdrefres_->font();
  bold.setBold(true);
  cmdrefres_->setFont(bold);

  connect(cmdrefres_, &QPushButton::clicked, this, &RatingPage::refreshTable);
  for (QCheckBox* b : {chkprobabilities_, chkvalue_, chktrust_})
    connect(b, &QCheckBox::toggled, this, &RatingPage::highlight);
  // The two probability spinners go through probabilityBounds, which puts the pair in order and
  // then highlights; the value and trust spinners highlight directly.
  connect(spnprobabilities_, &QSpinBox::valueChanged, this, [this] { probabilityBounds(true); });
  connect(spnprobabilities2_, &QSpinBox::valueChanged, this, [this] { probabilityBounds(false); });
  for (SpinBox* s : {Spnvalue1_, Spnvalue_, spntrust_}) connect(s, &QSpinBox::valueChanged, this, &RatingPage::highlight);
  connect(chkfiltru_, &QCheckBox::toggled, this, &RatingPage::applyMyFilters);
  connect(cmbshow_, &QComboBox::currentIndexChanged, this, &RatingPage::showChosen);
  connect(cmdmanagefilters_, &QPushButton::clicked, this, &RatingPage::manageFilters);
  connect(cmdRefresodds_, &QPushButton::clicked, this, &RatingPage::refreshOdds);
  connect(cmdmanageleagues_, &QPushButton::clicked, this, [this] {
    if (host_.openSettings) host_.openSettings();
  });
  return g;
}

QGroupBox* RatingPage::buildSettings() {
  auto* g = new QGroupBox("  Advanced settings");
  g->setObjectName("cntsettings");
  auto* l = new QGridLayout(g);
  for (int s = 0; s < 6; ++s) {
    const SettingSpinner& d = kSettingSpinners[s];
    const SettingRange& range = kRatingSettingRanges[size_t(s)];
    SpinBox* spin = spinner(d.name, range.low, range.high, d.step, d.initial);
    QLabel* caption = label(d.caption);
    spin->setToolTip(d.tip);
    caption->setToolTip(d.tip);
    l->addWidget(caption, s, 0);
    l->addWidget(spin, s, 1);
    settings_.push_back(spin);
    connect(spin, &QSpinBox::valueChanged, this, [this, s] { settingChanged(s); });
    // A stored value outside the range shows held to it; a typed value
    // that the range brings back to the shown one still stores it.
    connect(spin, &QSpinBox::editingFinished, this, [this, s] {
      // Say a range ends at 100 and 120 is stored: the spinner shows 100, and typing 100 sends no
      // valueChanged. Here 120 differs from 100, so the shown value is stored after all. When the
      // two agree, leaving the field writes nothing.
      if (ctx_.settings().number(ratingSettingKey(s)) != settings_[size_t(s)]->value()) settingChanged(s);
    });
  }
  cmdrestore_ = button("cmdrestore", "Restore default");
  l->addWidget(cmdrestore_, 6, 0, 1, 2);
  connect(cmdrestore_, &QPushButton::clicked, this, &RatingPage::restoreDefaults);
  return g;
}

// Some object names here (spnprobabilities, spnprobabilities2, chkvalue) are also used in the
// filter panel, so a lookup by name has to start from the group box, cntprofit or cntfilter, and
// not from the page.
QGroupBox* RatingPage::buildProfit() {
  cntprofit_ = new QGroupBox(" Results and profit ");
  cntprofit_->setObjectName("cntprofit");
  auto* l = new QGridLayout(cntprofit_);
  cmbtype_ = combo("cmbtype", {"Select bet type", "Home win", "Away win", "Draw", "Over", "Under"});
  cmbtype_->setMaximumWidth(116);
  profitLow_ = spinner("spnprobabilities", 1, 100, 1, 55);
  profitHigh_ = spinner("spnprobabilities2", 1, 100, 1, 100);
  chkodds_ = box("chkodds", "Odds between:", true);
  // As in the filter panel, the name ending in 2 is not the upper bound: spnodds2_ holds the lower
  // price and spnodds_ the upper, and oddsBounds and controls follow that.
  spnodds2_ = price("spnodds2", 2.00);
  spnodds_ = price("spnodds", 4.5);
  chkbetvalue_ = box("chkvalue", "With value over %", true);
  spnvalue_ = spinner("spnvalue", 0, 100, 5, 10);
  cmbgametype_ = combo("cmbgametype", {"All games", "HT big favourite", "HT favourite", "Balanced", "AT favourite",
                                       "AT big favourite"});
  cmbgametype_->setMaximumWidth(116);
  chkselected_ = box("chkselected", "Show only selected", true);
  lbltotalnr_ = label("0", "lbltotalnr");
  lblwonnr_ = label("0", "lblwonnr");
  lbllostnr_ = label("0", "lbllostnr");
  lblreturn_ = label(" 0%", "lblreturn");
  QLabel* betType = label("Bet type:");
  QLabel* probabilities = label("Probabilities");
  QLabel* gameType = label("Game type:");
  QLabel *total = label("Total", "lbltotal"), *won = label("Won", "lblwon"), *lost = label("Lost", "lbllost");

  l->addWidget(betType, 0, 0);
  l->addWidget(cmbtype_, 0, 1, 1, 3);
  l->addWidget(probabilities, 1, 0);
  l->addWidget(profitLow_, 1, 1);
  l->addWidget(profitHigh_, 1, 2);
  l->addWidget(chkodds_, 2, 0);
  l->addWidget(spnodds2_, 2, 1);
  l->addWidget(spnodds_, 2, 2);
  l->addWidget(chkbetvalue_, 3, 0);
  l->addWidget(spnvalue_, 3, 1);
  l->addWidget(gameType, 4, 0);
  l->addWidget(cmbgametype_, 4, 1, 1, 3);
  l->addWidget(chkselected_, 5, 0, 1, 2);
  l->addWidget(total, 6, 0);
  l->addWidget(lbltotalnr_, 6, 1);
  l->addWidget(won, 6, 2);
  l->addWidget(lblwonnr_, 6, 3);
  l->addWidget(lost, 7, 0);
  l->addWidget(lbllostnr_, 7, 1);
  l->addWidget(lblreturn_, 7, 2, 1, 2);
  // Everything in the panel except cmbtype_ itself. The bet type can then be left enabled alone
  // until one is chosen. A widget added to the panel has to be added here too, or it stays enabled
  // without a bet type.
  profitRest_ = {betType,     probabilities, profitLow_, profitHigh_, chkodds_, spnodds2_, spnodds_,
                 chkbetvalue_, spnvalue_,    gameType,   cmbgametype_, chkselected_, total,  lbltotalnr_,
                 won,          lblwonnr_,     lost,       lbllostnr_,   lblreturn_};
  // Keeps each caption whole when the layout gets less width than it asks for.
  for (QCheckBox* b : {chkodds_, chkbetvalue_, chkselected_}) b->setMinimumWidth(b->sizeHint().width());
  QFont bold = lblreturn_->font();
  bold.setBold(true);
  lblreturn_->setFont(bold);

  connect(cmbtype_, &QComboBox::currentIndexChanged, this, &RatingPage::betTypeChosen);
  for (QCheckBox* b : {chkodds_, chkbetvalue_}) connect(b, &QCheckBox::toggled, this, &RatingPage::highlight);
  connect(profitLow_, &QSpinBox::valueChanged, this, [this] { profitBounds(profitLow_); });
  connect(profitHigh_, &QSpinBox::valueChanged, this, [this] { profitBounds(profitHigh_); });
  connect(spnodds_, &QDoubleSpinBox::valueChanged, this, [this] { oddsBounds(true); });
  connect(spnodds2_, &QDoubleSpinBox::valueChanged, this, [this] { oddsBounds(false); });
  connect(spnvalue_, &QSpinBox::valueChanged, this, &RatingPage::highlight);
  connect(cmbgametype_, &QComboBox::currentIndexChanged, this, &RatingPage::highlight);
  connect(chkselected_, &QCheckBox::toggled, this, &RatingPage::onlySelectedChanged);
  return cntprofit_;
}

QWidget* RatingPage::buildActions() {
  auto* strip = new QWidget;
  auto* v = new QHBoxLayout(strip);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(3);
  auto* container2 = new QGroupBox;
  container2->setObjectName("Container2");
  auto* c2 = new QVBoxLayout(container2);
  cmdh2h_ = button("cmdh2h", "Head to head");
  c2->addWidget(cmdh2h_);
  connect(cmdh2h_, &QPushButton::clicked, this, &RatingPage::headToHead);

  auto* g = new QGroupBox(" Right click action ");
  g->setObjectName("cntrightclick");
  auto* l = new QHBoxLayout(g);
  optrightclick_ = new QButtonGroup(g);
  optrightclick_->setObjectName("optrightclick");
  auto* games = new QRadioButton("My Games");
  auto* bets = new QRadioButton("My Bets");
  games->setObjectName("optrightclick1");
  bets->setObjectName("optrightclick2");
  // The ids are what rightClick reads: 2 sends the game to My Bets, and otherwise it goes to My
  // Games.
  optrightclick_->addButton(games, 1);
  optrightclick_->addButton(bets, 2);
  games->setChecked(true);
  spnaway_ = spinner("spnaway", 1, 30, 1, 3);
  cmdapplyaway_ = button("cmdapplyaway", "Apply filter");
  l->addWidget(games);
  l->addWidget(bets);
  l->addSpacing(8);
  l->addWidget(spnaway_);
  l->addWidget(label("games in a row "));
  l->addWidget(cmdapplyaway_);
  // A new streak length makes the marks of the old one meaningless, so they are cleared and the
  // button offers to apply the filter again.
  connect(spnaway_, &QSpinBox::valueChanged, this, [this] {
    clearAwayStreaks();
    cmdapplyaway_->setText("Apply filter");
  });
  connect(cmdapplyaway_, &QPushButton::clicked, this, &RatingPage::applyAway);

  v->addWidget(g, 1);
  v->addWidget(container2);
  return strip;
}

// A visit does not rebuild the rating list. It fills the combos if that is still to be done and,
// when the saved-filters panel is the one shown, lets it bind to its table again.
void RatingPage::compute() {
  fillOnce();
  if (stack_->currentIndex() == 1) panel_->visited();
}

void RatingPage::fillOnce() {
  // While the league table is not open this returns without setting filled_, so a later call from
  // compute, settingsCheck or manageFilters tries again.
  if (filled_ || !ctx_.tables().isOpen(zelkor::slot::campionate)) return;
  filled_ = true;
  // The captions give the years of the release's current season.
  const int firstYear = 1999 + ctx_.state().selection.vpsezoncurentnr;
  // refreshTable turns the chosen index back into a period by adding 1, so the items have to
  // follow the period numbers without a gap. As an example of the caption years, a season number
  // of 25 gives a firstYear of 2024.
  for (int p = kToday; p <= kSeasonBack3; ++p)
    cmbseason_->addItem(QString::fromStdString(ratingPeriodCaption(p, firstYear)));
  showStoredSettings();
  fillLeagues();
}

// The hint is written on a move over the grid, and the event then goes on to the base class, so
// the grid still handles it as usual.
bool RatingPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::MouseMove && host_.status)
    host_.status(" Select one game or filter incoming games based on complex filters.");
  return Page::eventFilter(watched, event);
}

// ---- the league list and the settings ----

void RatingPage::fillLeagues() {
  // The combo is built anew, so a league the user had picked is not kept; the last line of the
  // function sets the default item. This also happens after each change of a setting.
  const QSignalBlocker block(cmbleague_);
  cmbleague_->clear();
  cmbleague_->addItem("All leagues");
  cmbleague_->addItem("My leagues");
  cmbleague_->addItem("International");
  // "International" stays in the list but cannot be picked. Its place still counts: real leagues
  // begin at index 3, and refreshTable relies on that.
  if (auto* model = qobject_cast<QStandardItemModel*>(cmbleague_->model()))
    if (QStandardItem* item = model->item(2)) item->setEnabled(false);
  if (const Table* campionate = ctx_.tables().find(zelkor::slot::campionate)) {
    const LeagueFields f(*campionate);
    campionate->forEach([&](int rec) {
      // The league's code travels in the item's data, where refreshTable reads it; the caption is
      // for display.
      cmbleague_->addItem(QString::fromStdString(trimmed(campionate->str(f.tara, rec)) + "-" +
                                                 trimmed(campionate->str(f.denumire, rec))),
                          QString::fromStdString(trimmed(campionate->str(f.cod, rec))));
    });
  }
  // The condition groups as (flag or fewer than four items) ? 0 : 3. With vpsettingsdefault set,
  // or with just the three fixed items present, "All leagues" is chosen; otherwise the first real
  // league is. Testing the count keeps index 3 from being set when it does not exist.
  cmbleague_->setCurrentIndex(ctx_.state().rating.vpsettingsdefault || cmbleague_->count() < 4 ? 0 : 3);
}

void RatingPage::settingsCheck() {
  fillOnce();
  checkFactorySettings(ctx_);
  fillLeagues();
}

void RatingPage::showStoredSettings() {
  const std::array<int, 6> v = storedRatingSettings(ctx_);
  // Set quietly, because a loud change would go to settingChanged, which would write the value
  // just read back to the store and move the other influence spinner.
  for (int s = 0; s < 6; ++s) setQuietly(settings_[size_t(s)], v[size_t(s)]);
}

// Stores the moved setting and keeps the two influences adding up to 100: ELO influence moved to
// 80 shows form influence at 20. The partner is moved quietly, otherwise it would come back here
// and move the first one again. After a failed write the user is told and the partner is left
// alone. The league list is rebuilt in either case.
void RatingPage::settingChanged(int setting) {
  const int v = settings_[size_t(setting)]->value();
  if (!writeRatingSetting(ctx_, setting, v)) ctx_.prompter().tell(Icon::Error, "", "Error");
  else if (setting == kEloInfluence) setQuietly(settings_[kFormInfluence], 100 - v);
  else if (setting == kFormInfluence) setQuietly(settings_[kEloInfluence], 100 - v);
  fillLeagues();
}

void RatingPage::restoreDefaults() {
  restoreRatingSettings(ctx_);
  showStoredSettings();
  fillLeagues();
}

// ---- the list ----

RatingControls RatingPage::controls() const {
  RatingControls c;
  // The period of the last refresh, not the one now picked in the combo. A highlight therefore
  // treats the list as the period it was asked for, even if the user has since picked another and
  // not pressed Refresh.
  c.period = period_;
  c.probabilities = chkprobabilities_->isChecked();
  c.probabilityLow = spnprobabilities_->value();
  c.probabilityHigh = spnprobabilities2_->value();
  c.value = chkvalue_->isChecked();
  c.valueLow = Spnvalue1_->value();
  c.valueHigh = Spnvalue_->value();
  c.trust = chktrust_->isChecked();
  c.trustFloor = spntrust_->value();
  // The engine's numbers start at 1, so the index is raised by one: "Select bet type" is 1 and
  // "Over", at index 4, is 5.
  c.betType = cmbtype_->currentIndex() + 1;
  c.gameType = cmbgametype_->currentIndex() + 1;
  c.betLow = profitLow_->value();
  c.betHigh = profitHigh_->value();
  c.odds = chkodds_->isChecked();
  c.oddsLow = spnodds2_->value();
  c.oddsHigh = spnodds_->value();
  c.betValue = chkbetvalue_->isChecked();
  c.betValueMin = spnvalue_->value();
  c.onlySelected = chkselected_->isChecked();
  c.show = cmbshow_->currentIndex() + 1;
  return c;
}

// rows are record numbers of the list, in the order to show them. The grid is given a pointer to
// the table, which is why callers unbind before the table changes. The first row is made current
// so that Head to head has a game to act on; with no rows there is nothing to select.
void RatingPage::bindShown(const std::vector<int>& rows) {
  const Table& list = ctx_.tables().at(slot::meciurirating);
  grid_->bind(TableView{&list, rows});
  if (!rows.empty()) grid_->setCurrentRecord(rows.front());
}

// Works the rows out from the table as it now stands, so it has to be called after the marking or
// the sort. Show follows the show combo, Selected the rows picked for the bet, and None gives the
// whole list.
std::vector<int> RatingPage::rowsOfFilter() const {
  const Table& list = ctx_.tables().at(slot::meciurirating);
  switch (filter_) {
    case Filter::Show: return shownRatingRows(list, cmbshow_->currentIndex() + 1);
    case Filter::Selected: return selectedRatingRows(list);
    case Filter::None: break;
  }
  return list.rows();
}

// Takes over an engine result as the page's state. With a bet record the "Show only selected" box
// decides the rows; without one the show combo does. filter_ is set to match so that a later sort
// picks the same kind of rows. last_ is assigned first, since the lines below read it, and
// refreshTable goes back to last_.shown when a refresh is refused.
void RatingPage::takeOutcome(RatingOutcome out) {
  last_ = std::move(out);
  if (last_.record) filter_ = chkselected_->isChecked() ? Filter::Selected : Filter::None;
  else filter_ = Filter::Show;
  bindShown(last_.shown);
  showRecord();
}

// Rebuilds the list for the chosen period and league, then brings the page into line with it: the
// rows are bound, the results panel is opened or reset, and the saved filters are applied.
// Finished odds refreshes come through here as well.
void RatingPage::refreshTable() {
  {
    // Back to "Show all games" quietly: a loud change would run showChosen on the list that is
    // about to be replaced. It comes before controls() is read, so the engine gets show number 1.
    const QSignalBlocker block(cmbshow_);
    cmbshow_->setCurrentIndex(0);
  }
  period_ = cmbseason_->currentIndex() + 1;
  const int item = cmbleague_->currentIndex();
  // Just a real league has a code. The fixed items pass an empty one, and the item == 1 argument
  // further down tells "My leagues" from "All leagues".
  const std::string league = item >= 3 ? cmbleague_->currentData().toString().toStdString() : "";
  grid_->unbind();
  RatingOutcome out;
  if (!zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.", [&] {
        out = engine_.refresh(ratingChoiceOf(ctx_, period_, league, item == 1), controls());
      })) {
    bindShown(last_.shown);  // a refused refresh leaves the list as it was
    return;
  }
  takeOutcome(std::move(out));
  // The test depends on the order of the period numbers: kPlayedYesterday and those above it open
  // the results panel, with the controls beyond the bet type enabled once a type is chosen. For a
  // lower period the panel is disabled and put back to its starting state, so no figures of an
  // earlier list remain.
  if (period_ >= kPlayedYesterday) {
    setProfitEnabled(true, cmbtype_->currentIndex() > 0);
  } else {
    setProfitEnabled(false, false);
    resetProfit();
  }
  if (ctx_.tables().at(slot::meciurirating).count() == 0)
    ctx_.prompter().tell(Icon::Warning, "Info", "No games for selected filter!");
  // Comes last because it needs the rebuilt list and the filter_ that takeOutcome has just set; it
  // marks the saved filters and binds the rows again.
  applyMyFilters();
}

void RatingPage::highlight() {
  // A control moved before there is a list has nothing to mark; its value is read by controls() at
  // the next refresh.
  if (!ctx_.tables().isOpen(slot::meciurirating)) return;
  grid_->unbind();
  takeOutcome(engine_.highlight(controls()));
}

void RatingPage::showRecord() {
  // Without a bet record the labels keep their texts; resetProfit is what puts them back to zero.
  if (!last_.record) return;
  const RatingRecordTexts t = recordTexts(*last_.record);
  lbltotalnr_->setText(QString::fromStdString(t.total));
  lblwonnr_->setText(QString::fromStdString(t.won));
  lbllostnr_->setText(QString::fromStdString(t.lost));
  lblreturn_->setText(QString::fromStdString(t.yield));
  const QColor c = t.profitable ? ratingcolour::green : ratingcolour::orange;
  lblreturn_->setStyleSheet(QString("color: %1;").arg(c.name()));
}

// The engine is called for an unticked box as well, with false, so this one path serves both
// switching the saved filters on and switching them off. The rows are picked afterwards because
// some show choices read the marks just changed.
void RatingPage::applyMyFilters() {
  if (!ctx_.tables().isOpen(slot::meciurirating)) return;
  grid_->unbind();
  engine_.applyMyFilters(chkfiltru_->isChecked());
  bindShown(rowsOfFilter());
}

void RatingPage::showChosen() {
  if (!ctx_.tables().isOpen(slot::meciurirating)) return;
  // A show choice that reads the saved filters is of no use while they are off, so the box is
  // ticked for the user. The tick is quiet and applyMyFilters is called by hand, which runs it
  // once. That call still binds by the previous filter_; the binding at the end, with Filter::Show
  // set, is the one that stays.
  if (showReadsSavedFilters(cmbshow_->currentIndex() + 1) && !chkfiltru_->isChecked()) {
    {
      const QSignalBlocker block(chkfiltru_);
      chkfiltru_->setChecked(true);
    }
    applyMyFilters();
  }
  filter_ = Filter::Show;
  grid_->unbind();
  bindShown(rowsOfFilter());
}

// Changes which rows are shown and not how they are marked, so the engine is not run.
void RatingPage::onlySelectedChanged() {
  if (!ctx_.tables().isOpen(slot::meciurirating)) return;
  filter_ = chkselected_->isChecked() ? Filter::Selected : Filter::None;
  grid_->unbind();
  bindShown(rowsOfFilter());
}

void RatingPage::sortBy(int column) {
  RatingSortKey key;
  Table* list = ctx_.tables().find(slot::meciurirating);
  // A header that does not sort, a list not yet opened and an empty one are all ignored, before
  // the grid is touched.
  if (!ratingSortOf(column, key) || !list || list->recordCount() == 0) return;
  // Every row is ordered, the hidden ones too; the filter then picks its
  // rows again from the new order.
  std::vector<int> order = list->sortedRows({{list->field(key.field), key.descending}});
  // The deleted records go at the end so that the order handed to reorder names them too. With
  // five records of which number 2 is deleted, the four sorted ones are followed by 2.
  for (int rec = 1; rec <= list->recordCount(); ++rec)
    if (list->isDeleted(rec)) order.push_back(rec);
  grid_->unbind();
  list->reorder(order);
  bindShown(rowsOfFilter());
}

// ---- the results panel ----

void RatingPage::setProfitEnabled(bool panel, bool rest) {
  // Disabling the group turns off all that is in it, so rest has a visible effect just while panel
  // is true.
  cntprofit_->setEnabled(panel);
  for (QWidget* w : profitRest_) w->setEnabled(rest);
}

void RatingPage::resetProfit() {
  // These blockers and setQuietly together keep the reset silent. Otherwise each control put back
  // would mark the list again, and the bet type would also run betTypeChosen.
  const QSignalBlocker b1(cmbtype_), b2(chkodds_), b3(chkbetvalue_), b4(cmbgametype_), b5(chkselected_);
  setQuietly(profitLow_, 55);
  setQuietly(profitHigh_, 100);
  cmbtype_->setCurrentIndex(0);
  chkodds_->setChecked(true);
  chkbetvalue_->setChecked(true);
  setQuietly(spnvalue_, 10);
  cmbgametype_->setCurrentIndex(0);
  setQuietly(spnodds_, 5.00);
  setQuietly(spnodds2_, 2.00);
  lbltotalnr_->setText("0");
  lblwonnr_->setText("0");
  lbllostnr_->setText("0");
  lblreturn_->setText("0%");
  lblreturn_->setStyleSheet({});
  chkselected_->setChecked(true);
}

// The panel keeps the state the last refresh gave it. The remaining controls are enabled for a
// real bet type, index 1 or higher, and disabled for "Select bet type".
void RatingPage::betTypeChosen() {
  setProfitEnabled(cntprofit_->isEnabled(), cmbtype_->currentIndex() > 0);
  highlight();
}

// The spinner just moved wins and pushes the other one along: with 60 and 70 set, a lower bound of
// 80 moves the upper to 80 as well. The push is quiet, so the list is marked once and with a pair
// that is in order.
void RatingPage::probabilityBounds(bool lowerMoved) {
  if (lowerMoved && spnprobabilities_->value() > spnprobabilities2_->value())
    setQuietly(spnprobabilities2_, spnprobabilities_->value());
  else if (!lowerMoved && spnprobabilities2_->value() < spnprobabilities_->value())
    setQuietly(spnprobabilities_, spnprobabilities2_->value());
  highlight();
}

// The same rule for the bet's chances, with the moved spinner passed in to tell the two ends
// apart. From 55 and 100, an upper bound of 50 brings the lower down to 50.
void RatingPage::profitBounds(SpinBox* moved) {
  if (moved == profitLow_ && profitLow_->value() > profitHigh_->value()) setQuietly(profitHigh_, profitLow_->value());
  else if (moved == profitHigh_ && profitHigh_->value() < profitLow_->value())
    setQuietly(profitLow_, profitHigh_->value());
  highlight();
}

// The same rule for prices, where spnodds_ is the upper end: with 2.00 and 4.50 set, an upper
// price of 1.50 pulls the lower to 1.50.
void RatingPage::oddsBounds(bool upperMoved) {
  if (upperMoved && spnodds_->value() < spnodds2_->value()) setQuietly(spnodds2_, spnodds_->value());
  else if (!upperMoved && spnodds2_->value() > spnodds_->value()) setQuietly(spnodds_, spnodds2_->value());
  highlight();
}

// ---- the game's actions ----

void RatingPage::headToHead() {
  const int rec = grid_->currentRecord();
  // Record numbers start at 1, so 0 means that no row is current, for instance when nothing has
  // been listed.
  if (rec == 0) {
    ctx_.prompter().tell(Icon::Warning, "Info", "Please select a game!");
    return;
  }
  const Table& list = ctx_.tables().at(slot::meciurirating);
  const RatingListFields f(list);
  if (host_.headToHead)
    host_.headToHead(list.str(f.codmeci, rec), list.str(f.codechipa1, rec), list.str(f.codechipa2, rec));
}

void RatingPage::rightClick(int rec) {
  const Table* list = ctx_.tables().find(slot::meciurirating);
  // Records run from 1 to recordCount; one outside that range or marked deleted is ignored before
  // a field is read. The row is then made current, so a following Head to head is about the same
  // game.
  if (!list || rec < 1 || rec > list->recordCount() || list->isDeleted(rec)) return;
  grid_->setCurrentRecord(rec);
  const RatingListFields f(*list);
  const std::string game = trimmed(list->str(f.codmeci, rec));
  if (optrightclick_->checkedId() == 2) {
    // The callback takes its arguments by position: the game's code goes third, and the others are
    // fixed values that do not come from the row.
    if (host_.myBets) host_.myBets({3.0, std::string(), game, std::string(), std::string(), 1.0, 1.0, std::string()});
    if (host_.upcomingRightClick) host_.upcomingRightClick();
    return;
  }
  const Date d = list->date(f.datameci, rec);
  char date[16] = "";
  // Day and month are padded to two digits, so the 7th of the 3rd month begins "07/03/". An empty
  // date leaves the text empty, since the buffer starts that way.
  if (!d.empty()) std::snprintf(date, sizeof date, "%02d/%02d/%04d", d.day(), d.month(), d.year());
  // Every argument is a text: each value is made in place from its text
  // (no variant is moved, which GCC 12 misreads as a read of uninitialised
  // storage at -O3).
  std::vector<std::string> texts = {game,
                                    trimmed(list->str(f.league, rec)),
                                    std::string(date),
                                    trimmed(list->str(f.etapa, rec)),
                                    trimmed(list->str(f.txtechipa1, rec)),
                                    trimmed(list->str(f.txtechipa2, rec))};
  // The prices follow the six texts in the grid's order 1, X, 2, O, U, which makes eleven
  // arguments read by position. A missing price of 0 is still sent, as " 0.000", so the later ones
  // keep their places.
  for (Field o : {f.cotaa, f.cotae, f.cotad, f.cotao, f.cotau}) texts.push_back(priceText(list->num(o, rec)));
  const std::vector<Value> args(texts.begin(), texts.end());
  if (host_.myGames) host_.myGames(args);
}

void RatingPage::manageFilters() {
  // vpmanagefilter at 1 means the panel is already up, and a second request does nothing. opened()
  // runs before the stack is switched, so the lists are filled and the grid bound when the panel
  // appears.
  if (ctx_.state().rating.vpmanagefilter == 1) return;
  fillOnce();
  panel_->opened();
  stack_->setCurrentIndex(1);
  ctx_.state().rating.vpmanagefilter = 1;
  ctx_.state().pages.vpbutonactiv.clear();
}

// ---- Refresh odds ----

bool RatingPage::downloading() const { return transfer_->running(); }

void RatingPage::refreshOdds() {
  // One button both starts and stops the download. A cancel is a request here; the caption changes
  // back when the job ends and its completion runs.
  if (transfer_->running()) {
    transfer_->cancel();
    return;
  }
  // The odds archive through its checked download and install; the
  // manifest from the user's account.
  auto fetch = std::make_shared<odds::OddsFetch>(odds::prepareOddsFetch(ctx_, oddsDownload));
  const FtpServer server = userServer(ctx_);
  // A fresh manifest would overwrite the list of files the update check
  // left waiting, unreduced.
  const Path manifest = ctx_.folders().updates / "fupdateu.dbf";
  const bool withManifest = hasAccount(server) && !updateListWaits(ctx_.files(), manifest);
  const Timeouts manifestTimeouts = manifestTransfer.timeouts;
  // The background work is given these pointers and copied values, so it does not read the page's
  // members while the user goes on working. The objects they point to belong to the context and
  // have to last until the job is over.
  Files* files = &ctx_.files();
  Transfer* transfer = &ctx_.transfer();
  Archiver* archiver = &ctx_.archiver();
  const bool started = transfer_->start(
      [=](const TransferOptions& options) {
        std::exception_ptr oddsFailure;
        // A failed odds download is set aside so that the manifest is still fetched, and thrown
        // again at the end for the completion to see. A cancel is passed on at once, which skips
        // the manifest too.
        try {
          odds::fetchOdds(*files, *transfer, *archiver, *fetch, options);
        } catch (const odds::OddsFailure& f) {
          if (f.cancelled()) throw;
          oddsFailure = std::current_exception();
        }
        if (withManifest) {
          // A copy of the job's options with just the time limits exchanged, so whatever else they
          // carry holds for the manifest as well.
          TransferOptions m = options;
          m.timeouts = manifestTimeouts;
          try {
            zelkor::fetchManifest(*transfer, *files, server, manifest, m);
          } catch (const TransferFailure& f) {
            if (f.kind() == TransferError::Cancelled) throw;
            // The manifest is only fetched here; the update check reports on it.
          }
        }
        if (oddsFailure) std::rethrow_exception(oddsFailure);
      },
      oddsTransfer,
      [this, fetch](std::exception_ptr failure) {
        // The button is put back first, before finishOddsRefresh, which may return early or stop
        // to show a message.
        cmdRefresodds_->setText("Refresh odds");
        finishOddsRefresh(failure, *fetch);
      });
  if (started) cmdRefresodds_->setText("Cancel");
}

// A cancel discards the download and changes nothing. Another failure warns the user and carries
// on with the odds.dbf already on disk; if there is none, an error is shown and the refresh ends
// there. A good download is installed first. Unless it stopped early, the odds are then read from
// the file, written to the match table and shown through a new refresh.
void RatingPage::finishOddsRefresh(std::exception_ptr failure, odds::OddsFetch& fetch) {
  const Path file = ctx_.folders().baze / "odds.dbf";
  bool fetched = !failure;
  if (failure) {
    try {
      // Thrown again just to sort the failure by its type. Errors that are not a cancel, including
      // kinds not named here, fall out of the handlers and are treated as a failed download.
      std::rethrow_exception(failure);
    } catch (const odds::OddsFailure& f) {
      if (f.cancelled()) {
        odds::discardOdds(ctx_.files(), fetch);  // the user's own stop: nothing changes
        return;
      }
    } catch (const TransferFailure& f) {
      if (f.kind() == TransferError::Cancelled) {
        odds::discardOdds(ctx_.files(), fetch);
        return;
      }
    } catch (const std::exception&) {
    }
    odds::discardOdds(ctx_.files(), fetch);
  }
  if (fetched) {
    try {
      // An install that fails counts as a failed download from here on, so the user gets the same
      // warning and the file on disk is used if it exists.
      odds::installOdds(ctx_, fetch);
    } catch (const odds::OddsFailure&) {
      fetched = false;
    }
  }
  if (!fetched && ctx_.files().exists(file))
    ctx_.prompter().tell(Icon::Warning, "Update",
                         "The odds could not be downloaded; the odds of the last refresh are used.");
  if (!ctx_.files().exists(file)) {
    ctx_.prompter().tell(Icon::Error, "Update", "The odds can not be updated. Please try again a little bit later");
    return;
  }
  // The slot opened again takes the table that is now in the file.
  Table& odds = ctx_.tables().open(zelkor::slot::odds, "odds");
  // Sorted before the index is built, because sorting afterwards would move the records it was
  // built from.
  orderOddsNewestFirst(odds);
  const odds::OddsIndex index(odds);
  refreshMatchOdds(ctx_.tables().at(zelkor::slot::meciuri), odds, index, ctx_.clock().today(),
                   ctx_.state().upcoming.vpoddsrefreshbutton == 2, ctx_.progress());
  refreshTable();
  // The rebuilt list takes its prices from the match table; the rows shown
  // get the newest prices too, whatever the odds option, and are
  // highlighted again with them.
  Table& list = ctx_.tables().at(slot::meciurirating);
  // The rows are picked by the filter_ that refreshTable left behind. The marks depend on the
  // prices, so they are worked out again when the call reports a change; a result of 0 leaves them
  // as they are.
  if (refreshListOdds(list, rowsOfFilter(), odds, index) > 0) highlight();
}

void RatingPage::clearAwayStreaks() {
  // The streak marks sit in the field jucatori2 of the upcoming list, and 0 takes them off. While
  // that table is not open there is nothing to clear.
  if (Table* upcoming = ctx_.tables().find(upcoming::slot::meciuriupcoming)) {
    const Field f = upcoming->field("jucatori2");
    upcoming->forEach([&](int rec) { upcoming->setNum(f, rec, 0); });
  }
}

void RatingPage::applyAway() {
  // The caption itself is the state: "Apply filter" means the streak filter is off, "Remove
  // filter" that it is on. The text has to match the one set in buildActions and in the handler of
  // spnaway_, or this test would take the wrong branch.
  if (cmdapplyaway_->text() == "Apply filter") {
    cmdapplyaway_->setText("Remove filter");
    if (host_.upcomingCalculate) host_.upcomingCalculate();
  } else {
    clearAwayStreaks();
    cmdapplyaway_->setText("Apply filter");
  }
}

}  // namespace zelkor::rating::ui

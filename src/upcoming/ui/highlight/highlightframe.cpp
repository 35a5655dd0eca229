/*
 * Builds the tabs that test the computed columns of each game and filter the list by the results.
 * A change in a criterion or custom tab is stored in the program state, read back from the
 * controls as a `HighlightTest` and written as flags on the list's records. `refreshFilters` turns
 * the ticked boxes and switches into one filter expression, which the host applies to the page.
 * While `held_` is set the expression is still stored but the page isn't filtered; `batch_` lets
 * several criterion passes share one refresh. After a calculation, `afterRun` opens the controls
 * of the columns it computed and runs their passes.
 */
#include "upcoming/ui/highlight/highlightframe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QVBoxLayout>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "ui/spinbox.h"

namespace zelkor::upcoming::ui {

namespace {

constexpr const char* kColumnHelp =
    "Please note!\n\n\nYou should set the highlighted values AFTER you click the REFRESH button for the current column!";
constexpr const char* kFiltersHelp =
    "Please note!\n\n\nCheck the button for the column you want to be considered in the final filter.\n\n\n"
    "If a button is not enabled you should calculate the column first then set a filter for it inside the columns tab.";

QComboBox* comboOf(const char* name, const QStringList& items) {
  auto* c = new QComboBox;
  c->setObjectName(name);
  c->addItems(items);
  return c;
}

// An item's index plus one is stored as `moreLess` and passed as the test's comparison, so the
// order of `kComparisons` carries meaning.
QStringList comparisonItems() {
  QStringList items;
  for (std::string_view s : kComparisons) items << QString::fromUtf8(s.data(), int(s.size()));
  return items;
}

// The value lists of one scale, shared by every list of the frame: an
// option change that switches scale points a list at the other model
// instead of refilling it item by item.
QAbstractItemModel* scaleItems(QObject* owner, ValueScale scale) {
  const char* name = scale == ValueScale::Decimal ? "decimalItems" : "percentItems";
  // The object name is the key to the shared model, so the two names must differ. The model
  // belongs to the owner and outlives the switching of any one list.
  if (auto* m = owner->findChild<QStringListModel*>(name, Qt::FindDirectChildrenOnly)) return m;
  QStringList items;
  for (const std::string& s : valueListItems(scale)) items << QString::fromStdString(s);
  auto* m = new QStringListModel(items, owner);
  m->setObjectName(name);
  return m;
}

// A list keeps its model while it is on the scale asked and only takes the
// position.
void loadItems(QObject* owner, QComboBox* c, ValueScale scale, int position) {
  QSignalBlocker b(c);
  QAbstractItemModel* items = scaleItems(owner, scale);
  // Setting a model moves the current item, so the position has to be set afterwards.
  if (c->model() != items) c->setModel(items);
  // Positions count from 1 and are held to the list: 0 shows the first item, and 25 on a list of
  // 20 shows the last, index 19.
  c->setCurrentIndex(std::clamp(position, 1, c->count()) - 1);
}

// A tab's container `cnthighlight` at its top, and its grid.
QGridLayout* highlightContainer(QWidget* page) {
  // The stretch under the container keeps its rows at the top of a tall tab. Callers reach the
  // container through the returned grid's parent.
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(2, 2, 2, 2);
  auto* cnt = new QWidget;
  cnt->setObjectName("cnthighlight");
  outer->addWidget(cnt);
  outer->addStretch(1);
  auto* grid = new QGridLayout(cnt);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setVerticalSpacing(2);
  return grid;
}

QPushButton* helpButton(QWidget* owner, const Context& ctx) {
  auto* b = new QPushButton("?", owner);
  b->setObjectName("Command2");
  b->setFixedWidth(24);
  // The option is read here, when the button is built.
  b->setVisible(ctx.state().options.vphelpbutton == 1);
  return b;
}

}  // namespace

// ---- LimitSpinBox ----

LimitSpinBox::LimitSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
  setRange(-1000, 1000);
  setDecimals(2);
  setSingleStep(0.01);
  setValue(1.00);
  // The value changes when the editing ends, not at each key; otherwise typing 12.5 would run a
  // pass over the list for every number on the way.
  setKeyboardTracking(false);
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

// Decides key by key what may stand in the box. A lone sign or point is the start of a number and
// may stay for now; "12.345" is refused for its third decimal and "12345" for its fifth digit.
// "5000" is accepted although it is over the range, and `valueFromText` brings it to 1000.
QValidator::State LimitSpinBox::validate(QString& text, int&) const {
  const QString t = text.trimmed();
  if (t.isEmpty() || t == "-" || t == "+" || t == "." || t == "-.") return QValidator::Intermediate;
  bool ok = false;
  t.toDouble(&ok);
  if (!ok) return QValidator::Invalid;
  const int point = t.indexOf('.');
  if (point >= 0 && t.size() - point - 1 > 2) return QValidator::Invalid;
  // Up to four digits before the point; a number outside the range is
  // held to it when the editing ends.
  const int digits = int((point < 0 ? t : t.left(point)).count(QRegularExpression("[0-9]")));
  // The sign isn't counted, so "-1000" has four digits and passes.
  return digits <= 4 ? QValidator::Acceptable : QValidator::Invalid;
}

// The clamp is needed because `validate` accepts numbers outside the range.
double LimitSpinBox::valueFromText(const QString& text) const {
  return std::clamp(text.trimmed().toDouble(), minimum(), maximum());
}

// Qt calls this when the editing ends on a text that isn't acceptable. A lone "-" isn't a number,
// so the box goes back to its last value.
void LimitSpinBox::fixup(QString& text) const {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  text = textFromValue(ok ? std::clamp(v, minimum(), maximum()) : value());
}

// ---- the frame ----

HighlightFrame::HighlightFrame(Context& ctx, HighlightHost host, QWidget* parent)
    : QTabWidget(parent), ctx_(ctx), host_(std::move(host)) {
  // Building the tabs runs no pass and calls nothing on the host: starting values are set before
  // the signals are connected, and the test controls begin disabled.
  setObjectName("pghighlight");
  addTab(buildFilters(), "Filters");
  for (int k = 1; k <= 5; ++k) addTab(buildCriteria(k), "C" + QString::number(k));
  addTab(buildCustom(1), "Custom 1,2");
  addTab(buildCustom(3), "Custom 3,4");
  setCurrentIndex(0);
}

QWidget* HighlightFrame::buildFilters() {
  pagh_ = new QWidget;
  pagh_->setObjectName("pagh");
  auto* grid = new QGridLayout(pagh_);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  const char* names[kHighlightBoxes] = {"chkc1h", "chkc2h", "chkc3h", "chkc4h", "chkc5h", "chkc1a", "chkc2a",
                                        "chkc3a", "chkc4a", "chkc5a", "chkcch", "chkcca", "chkcc3", "chkcc4"};
  // The columns' numbers over the boxes, so a box says which column it is.
  for (int k = 1; k <= 5; ++k) grid->addWidget(new QLabel("C" + QString::number(k)), 0, k, Qt::AlignHCenter);
  grid->addWidget(new QLabel("Home:"), 1, 0);
  grid->addWidget(new QLabel("Away:"), 2, 0);
  // The box number is fixed across the frame: 0 to 4 are home C1 to C5, 5 to 9 are away C1 to C5,
  // and 10 to 13 are custom columns 1 to 4. Box 7 lands in row 1 + 7 / 5 = 2, column 1 + 7 % 5 =
  // 3, which is away C3. The names above, `afterRun` and `customColumnsSwitched` rely on this
  // order.
  for (int b = 0; b < kHighlightBoxes; ++b) {
    auto* c = new QCheckBox(b >= 10 ? QString::number(b - 9) : QString());
    c->setObjectName(names[b]);
    // A box stays disabled until `setBox` enables it, as `afterRun` does once its column has been
    // computed.
    c->setEnabled(false);
    connect(c, &QCheckBox::clicked, this, [this] { refreshFilters(); });
    boxes_[size_t(b)] = c;
    if (b < 10) grid->addWidget(c, 1 + b / 5, 1 + b % 5, Qt::AlignHCenter);
    else grid->addWidget(c, 3, 1 + (b - 10), Qt::AlignHCenter);
  }
  cmbchkall_ = comboOf("cmbchkall", {"Select", "At least 1H AND 1A", "At least 1H OR  1A"});
  // `activated` answers to the user's choice alone, so `refreshFilters` can put the list back on
  // "Select" without coming here. Items are passed counting from 1.
  connect(cmbchkall_, &QComboBox::activated, this, [this](int index) { allNoneChosen(index + 1); });
  grid->addWidget(cmbchkall_, 1, 7, 1, 4);
  auto* minimums = new QHBoxLayout;
  minimums->setSpacing(3);
  auto spinner = [&](const char* name) {
    auto* s = new zelkor::ui::SpinBox;
    s->setObjectName(name);
    s->setRanges(0, 50);
    s->setValue(0);
    // Each new minimum runs five passes over the list, so typing 15 must not run them for 1 first.
    s->setKeyboardTracking(false);
    return s;
  };
  spngameshome_ = spinner("spngameshome");
  spngamesaway_ = spinner("spngamesaway");
  connect(spngameshome_, &QSpinBox::valueChanged, this, [this](int) { minimumChanged(true); });
  connect(spngamesaway_, &QSpinBox::valueChanged, this, [this](int) { minimumChanged(false); });
  minimums->addWidget(new QLabel("if H/A played>"));
  minimums->addWidget(spngameshome_);
  minimums->addWidget(new QLabel("/"));
  minimums->addWidget(spngamesaway_);
  minimums->addWidget(new QLabel("games"));
  minimums->addStretch(1);
  grid->addLayout(minimums, 2, 7, 1, 4);
  cmdrefresh_ = new QPushButton("Refresh", pagh_);
  cmdrefresh_->setObjectName("cmdrefresh");
  cmdrefresh_->setVisible(false);  // only code runs it
  connect(cmdrefresh_, &QPushButton::clicked, this, [this] { refreshFilters(); });
  auto* h = helpButton(pagh_, ctx_);
  help_.push_back(h);
  connect(h, &QPushButton::clicked, this, [this] { help(kFiltersHelp); });
  grid->addWidget(h, 3, 10, Qt::AlignRight);
  grid->setColumnStretch(11, 1);
  grid->setRowStretch(4, 1);
  return pagh_;
}

// One tab for column `k`, counted from 1, with the home test in grid row 0 and the away test in
// row 1. Both are filled from the stored rows.
QWidget* HighlightFrame::buildCriteria(int k) {
  auto* page = new QWidget;
  page->setObjectName("pagc" + QString::number(k));
  tabs_[size_t(k - 1)] = page;
  QGridLayout* grid = highlightContainer(page);
  QWidget* cnt = grid->parentWidget();
  auto& cols = ctx_.state().upcomingColumns;
  for (int s = 0; s < 2; ++s) {
    const bool home = s == 0;
    CriterionSide& side = (home ? home_ : away_)[size_t(k - 1)];
    const HighlightColumn& row = (home ? cols.vphighcolh : cols.vphighcola)[size_t(k - 1)];
    side.chk = new QCheckBox(home ? "H:" : "A:");
    side.chk->setObjectName(home ? "chkhome" : "chkaway");
    side.chk->setChecked(row.on == 1);
    side.cmbmore = comboOf(home ? "cmbmorehome" : "cmbmoreaway", comparisonItems());
    side.cmbmore->setCurrentIndex(std::clamp(row.moreLess, 1, 4) - 1);
    side.cmbvalue = comboOf(home ? "cmbvaluehome" : "cmbvalueaway", {});
    side.cmbvalue2 = comboOf(home ? "cmbvaluehome2" : "cmbvalueaway2", {});
    // The lists start on the percent scale; `reloadValueLists` moves them to the decimal one when
    // the column calls for it.
    loadItems(this, side.cmbvalue, ValueScale::Percent, row.lowerStep);
    loadItems(this, side.cmbvalue2, ValueScale::Percent, row.upperStep);
    for (QWidget* w : std::initializer_list<QWidget*>{side.chk, side.cmbmore, side.cmbvalue, side.cmbvalue2})
      w->setEnabled(false);
    // The second bound belongs to comparisons 3 and 4; `comparisonChanged` and `setCriterion` show
    // it.
    side.cmbvalue2->setVisible(false);
    grid->addWidget(side.chk, s, 0);
    grid->addWidget(side.cmbmore, s, 1);
    grid->addWidget(side.cmbvalue, s, 2);
    grid->addWidget(side.cmbvalue2, s, 3);
    // `clicked` and `activated` come from the user, so code that sets these controls must call
    // `applyCriterion` itself if it wants the flags redone. The 3 and 4 passed to `boundChanged`
    // name the lower and the upper bound.
    connect(side.chk, &QCheckBox::clicked, this, [this, home, k] { applyCriterion(home, k); });
    connect(side.cmbmore, &QComboBox::activated, this, [this, home, k](int i) { comparisonChanged(home, k, i + 1); });
    connect(side.cmbvalue, &QComboBox::activated, this, [this, home, k](int i) { boundChanged(home, k, 3, i + 1); });
    connect(side.cmbvalue2, &QComboBox::activated, this, [this, home, k](int i) { boundChanged(home, k, 4, i + 1); });
  }
  auto* h = helpButton(cnt, ctx_);
  help_.push_back(h);
  connect(h, &QPushButton::clicked, this, [this] { help(kColumnHelp); });
  grid->addWidget(h, 0, 5);
  if (k == 1) {
    chkavgh_ = new QCheckBox("Avg");
    chkavgh_->setObjectName("chkavgh");
    chkavga_ = new QCheckBox("Avg");
    chkavga_->setObjectName("chkavga");
    grid->addWidget(chkavgh_, 0, 4);
    grid->addWidget(chkavga_, 1, 4);
    for (bool home : {true, false}) {
      QCheckBox* b = home ? chkavgh_ : chkavga_;
      // `toggled` also fires when code changes the box, so the host hears of that too.
      connect(b, &QCheckBox::toggled, this, [this, home](bool on) {
        if (host_.avgColumn) host_.avgColumn(home, on);
      });
    }
  }
  grid->setColumnStretch(6, 1);
  return page;
}

// `first` is 1 or 3, and the tab holds that custom column and the next. The odd column takes the
// home object names and the even one the away names, so both tabs use the same names; search for
// them under the tab's page.
QWidget* HighlightFrame::buildCustom(int first) {
  auto* page = new QWidget;
  page->setObjectName(first == 1 ? "pagcustom" : "pagcustom34");
  QGridLayout* grid = highlightContainer(page);
  QWidget* cnt = grid->parentWidget();
  for (int s = 0; s < 2; ++s) {
    const int c = first + s;
    const bool home = s == 0;
    CustomRow& row = custom_[size_t(c - 1)];
    row.chk = new QCheckBox(QString::number(c) + ":");
    row.chk->setObjectName(home ? "chkhome" : "chkaway");
    row.chk->setEnabled(false);
    row.cmbmore = comboOf(home ? "cmbmorehome" : "cmbmoreaway", comparisonItems());
    row.cmbmore->setEnabled(false);
    row.lower = new LimitSpinBox;
    row.lower->setObjectName(home ? "spnvaluehome" : "spnvalueaway");
    row.upper = new LimitSpinBox;
    row.upper->setObjectName(home ? "spnvaluehome2" : "spnvalueaway2");
    row.lower->setEnabled(false);
    row.upper->setEnabled(false);
    row.upper->setVisible(false);
    grid->addWidget(row.chk, s, 0);
    grid->addWidget(row.cmbmore, s, 1);
    grid->addWidget(row.lower, s, 2);
    grid->addWidget(row.upper, s, 3);
    connect(row.chk, &QCheckBox::clicked, this, [this, c] { applyCustom(c); });
    connect(row.cmbmore, &QComboBox::activated, this, [this, c](int i) { customComparisonChanged(c, i + 1); });
    // Unlike the lists' `activated`, `valueChanged` also fires when code sets a limit. Block the
    // signals to load one without a pass.
    connect(row.lower, &QDoubleSpinBox::valueChanged, this, [this, c](double) { customLimitChanged(c); });
    connect(row.upper, &QDoubleSpinBox::valueChanged, this, [this, c](double) { customLimitChanged(c); });
  }
  auto* h = helpButton(cnt, ctx_);
  help_.push_back(h);
  connect(h, &QPushButton::clicked, this, [this] { help(kColumnHelp); });
  grid->addWidget(h, 0, 4);
  grid->setColumnStretch(5, 1);
  return page;
}

void HighlightFrame::help(const char* text) { ctx_.prompter().tell(Icon::Information, "Info.", text); }

// A reference into the program state, so an assignment through it is stored at once. `k` runs from
// 1 to 5.
HighlightColumn& HighlightFrame::criterionRow(bool home, int k) {
  auto& cols = ctx_.state().upcomingColumns;
  return (home ? cols.vphighcolh : cols.vphighcola)[size_t(k - 1)];
}

// ---- criteria ----

void HighlightFrame::applyCriterion(bool home, int k) {
  // Stores the switch, opens or closes the lists beside it, and runs the test over the list. The
  // test is read from the controls, not from the stored row, so the controls must show the wanted
  // values before the call. The pass also runs with the switch off, carrying `test.on` false.
  CriterionSide& s = side(home, k);
  const bool on = s.chk->isChecked();
  criterionRow(home, k).on = on ? 1 : 0;
  for (QWidget* w : std::initializer_list<QWidget*>{s.cmbmore, s.cmbvalue, s.cmbvalue2}) w->setEnabled(on);
  // The lists' positions are the test, read on the scale the column has now.
  const auto& cols = ctx_.state().upcomingColumns;
  const ValueScale scale = valueScale((home ? cols.vpvaluesh : cols.vpvaluesa)[size_t(k - 1)]);
  HighlightTest test;
  test.on = on;
  test.comparison = s.cmbmore->currentIndex() + 1;
  test.lower = boundHundredths(scale, s.cmbvalue->currentIndex() + 1);
  test.upper = boundHundredths(scale, s.cmbvalue2->currentIndex() + 1);
  test.minimum = minimum(home)->value();
  Table* list = host_.list ? host_.list() : nullptr;
  ListFilter* filter = host_.filter ? host_.filter() : nullptr;
  // Without a list the settings above are kept and no flags are written.
  if (!list || !filter) return;
  // The pass reaches every record whatever the filter shows, so the
  // filter needs no lifting; it is evaluated again once the flags stand.
  setHighlightFlags(*list, criterionMember(UpcomingFields(*list), home, k), test);
  // The caller has more passes to run and shows the result itself after the last one.
  if (batch_ || held_) return;
  showFlags(cols.vpcmdexecute == 0);
}

void HighlightFrame::showFlags(bool install) {
  // Makes the flags just written visible. With `install` the filter expression is built again and
  // applied to the page; without it the filter already in place is evaluated again and the first
  // row repainted. The filter must come before the alerts count.
  ListFilter* filter = host_.filter ? host_.filter() : nullptr;
  if (install) refreshFilters();  // binds the grid on its first passing game
  else if (filter) filter->refresh();
  // Counted under the filter as it stands again, so the statistics
  // describe the games shown.
  if (host_.alerts) host_.alerts();
  if (!install && host_.firstRowRepaint) host_.firstRowRepaint();
}

void HighlightFrame::comparisonChanged(bool home, int k, int position) {
  criterionRow(home, k).moreLess = position;
  // Positions 3 and 4 compare with two bounds. The visibility doesn't matter to the pass, which
  // reads the second list even while it is hidden.
  side(home, k).cmbvalue2->setVisible(position >= 3);
  applyCriterion(home, k);
}

void HighlightFrame::boundChanged(bool home, int k, int element, int position) {
  HighlightColumn& row = criterionRow(home, k);
  (element == 3 ? row.lowerStep : row.upperStep) = position;
  applyCriterion(home, k);
}

void HighlightFrame::reloadValueLists(bool home, int k, std::optional<ValueScale> given) {
  const auto& cols = ctx_.state().upcomingColumns;
  const ValueScale scale = given ? *given : valueScale((home ? cols.vpvaluesh : cols.vpvaluesa)[size_t(k - 1)]);
  const HighlightColumn& row = criterionRow(home, k);
  // The percent scale takes positions up to 20. A stored 35 shows item 35 on the decimal scale but
  // the first item on the percent one. The stored row isn't changed, so going back to decimals
  // shows 35 again.
  auto position = [&](int stored) { return scale == ValueScale::Decimal || stored <= 20 ? stored : 1; };
  loadItems(this, side(home, k).cmbvalue, scale, position(row.lowerStep));
  loadItems(this, side(home, k).cmbvalue2, scale, position(row.upperStep));
}

void HighlightFrame::setCriterion(bool home, int k, const HighlightColumn& row) {
  // Shows a given row on the controls without storing it or running its pass. The enabled state is
  // left alone too; `applyCriterion` sets it for the lists.
  CriterionSide& s = side(home, k);
  QSignalBlocker b1(s.chk), b2(s.cmbmore), b3(s.cmbvalue), b4(s.cmbvalue2);
  s.chk->setChecked(row.on == 1);
  s.cmbmore->setCurrentIndex(std::clamp(row.moreLess, 1, 4) - 1);
  s.cmbvalue->setCurrentIndex(std::clamp(row.lowerStep, 1, s.cmbvalue->count()) - 1);
  s.cmbvalue2->setCurrentIndex(std::clamp(row.upperStep, 1, s.cmbvalue2->count()) - 1);
  s.cmbvalue2->setVisible(row.moreLess == 3 || row.moreLess == 4);
}

void HighlightFrame::resetSwitch(bool home, int k, bool enabled) {
  // Changes the box alone: the stored switch and the flags follow at the next `applyCriterion`,
  // which `afterRun` calls right after.
  QCheckBox* c = side(home, k).chk;
  QSignalBlocker b(c);
  c->setChecked(false);
  c->setEnabled(enabled);
}

// ---- the Filters tab ----

void HighlightFrame::refreshFilters() {
  // Collects the ticked boxes, the switches of the criterion and custom tabs and the column
  // settings of both sides into one expression. It is kept in the state, where the host's
  // filtering can find it.
  HighlightBoxes b;
  for (int i = 0; i < kHighlightBoxes; ++i) b.ticked[size_t(i)] = boxes_[size_t(i)]->isChecked();
  for (int k = 1; k <= 5; ++k) {
    b.homeSwitch[size_t(k - 1)] = side(true, k).chk->isChecked();
    b.awaySwitch[size_t(k - 1)] = side(false, k).chk->isChecked();
  }
  for (int c = 1; c <= 4; ++c) b.customSwitch[size_t(c - 1)] = custom(c).chk->isChecked();
  auto& cols = ctx_.state().upcomingColumns;
  b.columnsHome = cols.vpcolumnsh;
  b.columnsAway = cols.vpcolumnsa;
  cols.vpfiltruhighlight = highlightExpression(b);
  {
    // This filter takes the place of one chosen from the list, so the list goes back to "Select".
    QSignalBlocker block(cmbchkall_);
    cmbchkall_->setCurrentIndex(0);
  }
  // While held, the expression is stored but the page is left for the caller to filter.
  if (!held_ && host_.applyPageFilters) host_.applyPageFilters();
}

void HighlightFrame::allNoneChosen(int item) {
  // The choice replaces the ten criterion boxes, so they are unticked first, even when no list is
  // open. The custom boxes, 10 to 13, keep their ticks.
  for (int b = 0; b < 10; ++b) {
    QSignalBlocker block(boxes_[size_t(b)]);
    boxes_[size_t(b)]->setChecked(false);
  }
  Table* list = host_.list ? host_.list() : nullptr;
  ListFilter* filter = host_.filter ? host_.filter() : nullptr;
  if (!list || !filter) return;
  // A choice that gives no predicate clears the filter. The item's own text, index `item` - 1,
  // goes in with the predicate.
  if (auto p = allNoneFilter(item, UpcomingFields(*list)))
    filter->install(std::move(p), std::string(kAllNoneItems[size_t(item - 1)]));
  else
    filter->clear();
  if (host_.firstRowRepaint) host_.firstRowRepaint();
}

void HighlightFrame::minimumChanged(bool home) {
  // The five passes, then the one refresh and count the last apply would
  // leave: the four before it would only be replaced.
  {
    // The earlier value is put back afterwards, so a call made inside a larger batch doesn't end
    // that batch.
    const bool was = batch_;
    batch_ = true;
    for (int k = 1; k <= 4; ++k) applyCriterion(home, k);
    batch_ = was;
  }
  // Outside the batch, this last pass does the one refresh for all five.
  applyCriterion(home, 5);
}

void HighlightFrame::setBox(int b, bool ticked, bool enabled) {
  QCheckBox* c = boxes_[size_t(b)];
  // With the signals blocked no filtering starts here; the caller refreshes once its boxes are
  // set.
  QSignalBlocker block(c);
  c->setChecked(ticked);
  c->setEnabled(enabled);
}

// ---- custom tabs ----

void HighlightFrame::applyCustom(int c) {
  // The custom counterpart of `applyCriterion`: the switch is stored, the test is read from the
  // controls and the flags are written. Its bounds are typed numbers turned into hundredths, so
  // 1.25 is tested as 125.
  CustomRow& r = custom(c);
  CustomHighlight& row = ctx_.state().upcomingColumns.vphighcolc[size_t(c - 1)];
  const bool on = r.chk->isChecked();
  row.on = on ? 1 : 0;
  for (QWidget* w : std::initializer_list<QWidget*>{r.cmbmore, r.lower, r.upper}) w->setEnabled(on);
  HighlightTest test;
  test.on = on;
  test.comparison = r.cmbmore->currentIndex() + 1;
  test.lower = hundredths(r.lower->value());
  test.upper = hundredths(r.upper->value());  // read also while hidden
  // Odd columns take the home minimum and even ones the away minimum: 3 % 2 is 1, so column 3 goes
  // with the home side.
  test.minimum = minimum(c % 2 == 1)->value();
  Table* list = host_.list ? host_.list() : nullptr;
  ListFilter* filter = host_.filter ? host_.filter() : nullptr;
  if (!list || !filter) return;
  setHighlightFlags(*list, customMember(UpcomingFields(*list), c), test);
  refreshFilters();  // whatever vpcmdexecute says; binds the grid on its first passing game
}

void HighlightFrame::customComparisonChanged(int c, int position) {
  ctx_.state().upcomingColumns.vphighcolc[size_t(c - 1)].moreLess = position;
  // As in the criterion tabs, comparisons 3 and 4 use the upper limit.
  custom(c).upper->setVisible(position >= 3);
  applyCustom(c);
}

void HighlightFrame::customLimitChanged(int c) {
  CustomHighlight& row = ctx_.state().upcomingColumns.vphighcolc[size_t(c - 1)];
  // Going through hundredths stores the limit at two decimals, the precision the test uses: 7
  // hundredths are kept as 0.07. Both limits are stored whichever one changed.
  row.lower = double(hundredths(custom(c).lower->value())) / 100.0;
  row.upper = double(hundredths(custom(c).upper->value())) / 100.0;
  applyCustom(c);
}

void HighlightFrame::customColumnsSwitched(bool on) {
  // Column `c` has box 9 + `c`, so 1 to 4 give boxes 10 to 13. Ticks are cleared whether the
  // columns come on or go off. No pass or filtering runs here, so the flags stay as they were.
  for (int c = 1; c <= 4; ++c) {
    setBox(9 + c, false, on);
    QCheckBox* chk = custom(c).chk;
    QSignalBlocker block(chk);
    chk->setChecked(false);
    chk->setEnabled(on);
  }
}

// ---- after a run ----

void HighlightFrame::afterRun(const RunOutcome& out) {
  // A run that ended without results leaves the tabs, switches and flags untouched.
  if (out.end == RunOutcome::End::NoGames || out.rows == 0) return;
  if (out.end == RunOutcome::End::Refused || out.end == RunOutcome::End::Failed) return;
  // The switch is unticked before the pass, so `applyCriterion` stores it as off and disables its
  // lists: a newly computed column starts without a test. The column's tab is brought to the
  // front; when both sides were computed, the away one is handled last and stays in view.
  auto computed = [&](bool home, int k) {
    resetSwitch(home, k, true);
    setCurrentWidget(tabs_[size_t(k - 1)]);
    // The box numbers follow `buildFilters`: home column 2 is box 1 and away column 2 is box 6.
    setBox(home ? k - 1 : 4 + k, false, true);
    applyCriterion(home, k);
  };
  // The passes set the flags of each computed side; the list is filtered
  // and counted once they all stand.
  const bool wasHeld = held_;
  held_ = true;
  if (out.homeComputed) computed(true, out.homeColumn);
  if (out.awayComputed) computed(false, out.awayColumn);
  held_ = wasHeld;
  // If the frame was already held on entry, whoever held it shows the result.
  if (held_ || (!out.homeComputed && !out.awayComputed)) return;
  // A computed away side installs the filter whatever `vpcmdexecute` says; a home side alone does
  // so when it is 0.
  showFlags(out.awayComputed || ctx_.state().upcomingColumns.vpcmdexecute == 0);
}

}  // namespace zelkor::upcoming::ui

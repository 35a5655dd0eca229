/*
 * Builds the filter tabs and the slot panel from layout tables, and turns their controls into
 * terms kept in ctx_.state().upcomingFilter. apply() reads a tab through controlsOf(), stores its
 * term, calls install() and then writes the tab's caption with its count. reset(), resetAll() and
 * loadSlot() change the controls first and then go through the same apply(). Inside together() the
 * installs are held back by batch_, so the page installs its list filter once, after the last
 * change, and the captions that need a count follow it.
 */
#include "upcoming/ui/filters/filterstab.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QVBoxLayout>

#include <utility>

#include "platform/text.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"

namespace zelkor::upcoming::ui {

// ---- the bold tab bar ----

void BoldTabBar::setBold(int index, bool bold) {
  // Qt uses -1 for "no tab". The flags grow on demand: setBold(2, true) on an empty vector leaves
  // three entries, false, false, true.
  if (index < 0) return;
  if (bold_.size() <= size_t(index)) bold_.resize(size_t(index) + 1, false);
  bold_[size_t(index)] = bold;
  updateGeometry();
  update();
}

// An index the vector has not reached yet counts as not bold.
bool BoldTabBar::isBold(int index) const { return index >= 0 && size_t(index) < bold_.size() && bold_[size_t(index)]; }

QSize BoldTabBar::tabSizeHint(int index) const {
  QSize s = QTabBar::tabSizeHint(index);
  if (isBold(index)) {
    QFont f = font();
    f.setBold(true);
    // The base hint is measured in the normal font, so only the difference between the two text
    // widths is added: 50 pixels in bold against 46 in normal widens the tab by 4. Without this a
    // bold caption could be cut short.
    s.setWidth(s.width() + QFontMetrics(f).horizontalAdvance(tabText(index)) -
               fontMetrics().horizontalAdvance(tabText(index)));
  }
  return s;
}

// Draws the tabs itself instead of calling the base class, because QTabBar has one font for all
// its tabs. The painter's font is set anew for each tab.
void BoldTabBar::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  for (int i = 0; i < count(); ++i) {
    QStyleOptionTab tab;
    initStyleOption(&tab, i);
    QFont f = font();
    f.setBold(isBold(i));
    p.setFont(f);
    p.drawControl(QStyle::CE_TabBarTab, tab);
  }
}

// ---- the tab ----

namespace {

// Returns either a QDoubleSpinBox or a QSpinBox descendant. spinnerValue() and setSpinnerValue()
// test for the first and cast to the second, so a third kind would break them.
QAbstractSpinBox* makeSpinner(const FilterSpinner& s) {
  if (s.decimals > 0) {
    auto* d = new QDoubleSpinBox;
    // Decimals go before range and value, since QDoubleSpinBox rounds both to the decimals set at
    // that moment.
    d->setDecimals(s.decimals);
    d->setRange(s.typedLow, s.typedHigh);
    d->setSingleStep(s.step);
    d->setValue(s.start);
    d->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    d->setObjectName(QString::fromUtf8(s.name.data(), int(s.name.size())));
    return d;
  }
  auto* i = new zelkor::ui::SpinBox;
  i->setRanges(int(s.typedLow), int(s.typedHigh), int(s.low), int(s.high));
  i->setSingleStep(int(s.step));
  i->setValue(int(s.start));
  i->setObjectName(QString::fromUtf8(s.name.data(), int(s.name.size())));
  return i;
}

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }

// The frame of the four tabs, with the tab bar that can show bold tabs.
class FilterFrame : public QTabWidget {
 public:
  // setTabBar() is protected in QTabWidget, hence the subclass, and it has to run before the first
  // tab is added.
  explicit FilterFrame(QTabBar* bar) { setTabBar(bar); }
};

}  // namespace

FiltersTab::FiltersTab(Context& ctx, FiltersHost host, QWidget* parent)
    : QWidget(parent), ctx_(ctx), host_(std::move(host)) {
  setObjectName("Page1");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  bar_ = new BoldTabBar;
  pgffilters_ = new FilterFrame(bar_);
  pgffilters_->setObjectName("pgffilters");
  // writeCaption() finds a tab by int(tab), so the order of kAllFilterTabs must match the values
  // of the enum.
  for (FilterTab tab : kAllFilterTabs) pgffilters_->addTab(buildPage(tab), qs(filterTabLayout(tab).name));
  pgffilters_->setCurrentIndex(0);
  row->addWidget(pgffilters_, 1);
  row->addWidget(buildSlots());
}

QWidget* FiltersTab::buildPage(FilterTab tab) {
  const FilterTabLayout& l = filterTabLayout(tab);
  Page& p = pages_[size_t(tab)];
  p.widget = new QWidget;
  p.widget->setObjectName(qs(l.object));
  auto* v = new QVBoxLayout(p.widget);
  v->setContentsMargins(4, 2, 4, 2);
  v->setSpacing(1);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(1);
  // The spinners are made first because the boxes below refer to them by index. They start
  // disabled, as the boxes start unticked.
  for (const FilterSpinner& s : l.spinners) {
    QAbstractSpinBox* spin = makeSpinner(s);
    spin->setEnabled(false);
    // As wide as its longest value: the tab and the slots beside it fit the
    // band at 1366 pixels.
    spin->setMaximumWidth(spin->sizeHint().width());
    p.spinners.push_back(spin);
  }
  for (size_t i = 0; i < l.boxes.size(); ++i) {
    // This FilterBox is the layout entry of one check box, not the widget class of filterbox.h.
    // Including that header here would make the name mean the widget.
    const FilterBox& b = l.boxes[i];
    auto* box = new QCheckBox(qs(b.caption));
    box->setObjectName(qs(b.name));
    p.boxes.push_back(box);
    const int r = int(i);
    grid->addWidget(box, r, 0);
    grid->addWidget(p.spinners[size_t(b.spinner1)], r, 1);
    // A negative spinner2 marks a box with a single spinner.
    if (b.spinner2 >= 0) grid->addWidget(p.spinners[size_t(b.spinner2)], r, 2);
    if (!b.lineChooser.empty()) {
      auto* c = new QComboBox;
      c->setObjectName(qs(b.lineChooser));
      for (std::string_view item : kLineItems) c->addItem(qs(item));
      // kStartLine counts from 1, combo indexes from 0.
      c->setCurrentIndex(kStartLine - 1);
      c->setEnabled(false);
      (b.lineChooser == "cmbover" ? cmbover_ : cmbunder_) = c;
      grid->addWidget(c, r, 3);
    }
    // clicked comes from the user, not from setChecked(), so setControls() has to call enableBox()
    // itself. The grid row doubles as the index of the box.
    connect(box, &QCheckBox::clicked, this, [this, tab, r] { enableBox(tab, r); });
  }
  grid->setColumnStretch(4, 1);
  v->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  if (tab == FilterTab::Place) {
    auto* group = new QButtonGroup(p.widget);
    group->setObjectName("optposition");
    total_ = new QRadioButton("Total table");
    vs_ = new QRadioButton("H vs A tables");
    total_->setObjectName("Option1");
    vs_->setObjectName("Option2");
    group->addButton(total_, 1);
    group->addButton(vs_, 2);
    total_->setChecked(true);
    // A line of their own, so that the tab stays narrow.
    auto* tables = new QHBoxLayout;
    tables->addWidget(total_);
    tables->addWidget(vs_);
    tables->addStretch(1);
    v->addLayout(tables);
  }
  buttons->addStretch(1);
  p.apply = new QPushButton("Apply");
  p.apply->setObjectName("cmdapply");
  p.reset = new QPushButton("Reset");
  p.reset->setObjectName("cmdreset");
  connect(p.apply, &QPushButton::clicked, this, [this, tab] { apply(tab); });
  connect(p.reset, &QPushButton::clicked, this, [this, tab] { reset(tab); });
  buttons->addWidget(p.apply);
  buttons->addWidget(p.reset);
  v->addLayout(buttons);
  v->addStretch(1);
  return p.widget;
}

QWidget* FiltersTab::buildSlots() {
  auto* panel = new QFrame;
  panel->setObjectName("cntsavefilters");
  panel->setFrameShape(QFrame::StyledPanel);
  auto* g = new QGridLayout(panel);
  g->setContentsMargins(4, 4, 4, 4);
  cmdload_ = new QPushButton("L");
  cmdload_->setObjectName("cmdload");
  cmdsave_ = new QPushButton("S");
  cmdsave_->setObjectName("cmdsave");
  for (QPushButton* b : {cmdload_, cmdsave_}) b->setFixedWidth(b->fontMetrics().horizontalAdvance(" S ") + 14);
  auto slotSpinner = [](const char* name) {
    auto* s = new zelkor::ui::SpinBox;
    s->setObjectName(name);
    s->setRanges(1, kFilterSlots);  // a typed 0 or 31 becomes 1 or 30
    s->setValue(1);
    return s;
  };
  spnload_ = slotSpinner("spnload");
  spnsave_ = slotSpinner("spnsave");
  edtfiltersu_ = new QLineEdit("No name");
  edtfiltersu_->setObjectName("edtfiltersu");
  edtfiltersu_->setMaxLength(40);
  g->addWidget(new QLabel("Saved filters"), 0, 0, 1, 2);
  g->addWidget(cmdload_, 1, 0);
  g->addWidget(spnload_, 1, 1);
  g->addWidget(cmdsave_, 2, 0);
  g->addWidget(spnsave_, 2, 1);
  g->addWidget(edtfiltersu_, 3, 0, 1, 2);
  g->setRowStretch(4, 1);
  connect(cmdload_, &QPushButton::clicked, this, &FiltersTab::loadSlot);
  connect(cmdsave_, &QPushButton::clicked, this, &FiltersTab::saveSlot);
  // Both spinners feed one name field, which follows whichever moved last. Moving the save spinner
  // replaces a name already typed if the newly chosen slot has one.
  connect(spnload_, &QSpinBox::valueChanged, this, &FiltersTab::slotChosen);
  connect(spnsave_, &QSpinBox::valueChanged, this, &FiltersTab::slotChosen);
  // The spinners got their 1 before they were connected, so the name of slot 1 is fetched by hand.
  // If there is none, "No name" stays.
  if (auto name = filterSlotName(ctx_.tables(), 1)) edtfiltersu_->setText(QString::fromStdString(*name));
  edtfiltersu_->setFixedWidth(edtfiltersu_->fontMetrics().horizontalAdvance("Nothing here  ") + 12);
  return panel;
}

double FiltersTab::spinnerValue(FilterTab tab, int i) const {
  QAbstractSpinBox* s = spinner(tab, i);
  if (auto* d = qobject_cast<QDoubleSpinBox*>(s)) return d->value();
  return static_cast<QSpinBox*>(s)->value();
}

// An integer spinner takes the value cut to a whole number: 2.9 becomes 2.
void FiltersTab::setSpinnerValue(FilterTab tab, int i, double v) {
  QAbstractSpinBox* s = spinner(tab, i);
  const QSignalBlocker b(s);
  if (auto* d = qobject_cast<QDoubleSpinBox*>(s)) d->setValue(v);
  else static_cast<QSpinBox*>(s)->setValue(int(v));
}

// A disabled spinner keeps its value and controlsOf() still reads it, so unticking a box loses
// nothing.
void FiltersTab::enableBox(FilterTab tab, int i) {
  const FilterBox& b = filterTabLayout(tab).boxes[size_t(i)];
  const bool on = box(tab, i)->isChecked();
  spinner(tab, b.spinner1)->setEnabled(on);
  if (b.spinner2 >= 0) spinner(tab, b.spinner2)->setEnabled(on);
  if (!b.lineChooser.empty()) line(b.lineChooser == "cmbover")->setEnabled(on);
}

// The table choice and the two lines are read whichever tab is asked for, so all pages must be
// built before the first call.
FilterTabControls FiltersTab::controlsOf(FilterTab tab) const {
  FilterTabControls c;
  const Page& p = pages_[size_t(tab)];
  for (QCheckBox* b : p.boxes) c.ticked.push_back(b->isChecked());
  for (size_t i = 0; i < p.spinners.size(); ++i) c.values.push_back(spinnerValue(tab, int(i)));
  c.placeTable = vs_->isChecked() ? 2 : 1;
  c.overLine = cmbover_->currentIndex() + 1;
  c.underLine = cmbunder_->currentIndex() + 1;
  return c;
}

void FiltersTab::setControls(FilterTab tab, const FilterTabControls& c) {
  const Page& p = pages_[size_t(tab)];
  // Stops at the shorter of the two lists: a box without a stored tick stays as it is. The same
  // holds for the spinners below.
  for (size_t i = 0; i < p.boxes.size() && i < c.ticked.size(); ++i) {
    {
      const QSignalBlocker b(p.boxes[i]);
      p.boxes[i]->setChecked(c.ticked[i]);
    }
    enableBox(tab, int(i));
  }
  for (size_t i = 0; i < p.spinners.size() && i < c.values.size(); ++i) setSpinnerValue(tab, int(i), c.values[i]);
  // Checking one button of the exclusive pair unchecks the other. The tab is tested because the
  // controls of every tab carry a table choice and lines, and only the owning tab may set them.
  if (tab == FilterTab::Place) (c.placeTable == 2 ? vs_ : total_)->setChecked(true);
  if (tab == FilterTab::Odds) {
    const QSignalBlocker b1(cmbover_), b2(cmbunder_);
    // Lines count from 1 and are held to 1..5: a 7 becomes 5 and so index 4, a 0 becomes 1 and so
    // index 0.
    cmbover_->setCurrentIndex(std::clamp(c.overLine, 1, 5) - 1);
    cmbunder_->setCurrentIndex(std::clamp(c.underLine, 1, 5) - 1);
  }
}

FilterTabsControls FiltersTab::allControls() const {
  FilterTabsControls all;
  for (FilterTab t : kAllFilterTabs) all[size_t(t)] = controlsOf(t);
  return all;
}

// Batches nest, as loadSlot() calls resetAll() inside its own. The inner end takes batch_ from 2
// to 1 and returns; the outer end reaches 0 and installs.
void FiltersTab::together(const std::function<void()>& applies) {
  ++batch_;
  try {
    applies();
  } catch (...) {
    // Once the outermost batch has failed, the owed install and captions are dropped, so that a
    // later batch does not inherit them.
    if (--batch_ == 0) {
      installPending_ = false;
      captionPending_ = {};
    }
    throw;
  }
  if (--batch_ > 0 || !installPending_) return;
  // batch_ is 0 here, so install() clears installPending_ and calls the host. Each caption flag is
  // cleared as it is read.
  const bool installed = install();
  for (FilterTab tab : kAllFilterTabs)
    if (std::exchange(captionPending_[size_t(tab)], false)) writeCaption(tab, true, installed);
}

// In a batch this only notes that an install is owed. The result is false then, and also when the
// page gave no callback.
bool FiltersTab::install() {
  installPending_ = batch_ > 0;
  if (installPending_ || !host_.install) return false;
  host_.install();
  return true;
}

void FiltersTab::apply(FilterTab tab) {
  const FilterTabControls c = controlsOf(tab);
  applyFilterTab(ctx_.state().upcomingFilter, tab, c);
  // Installed first: the rows the new filter shows pass this tab's term,
  // so the count evaluates the term only on the others. In a batch the
  // count waits for the one install at its end.
  const bool installed = install();
  // A tab with nothing ticked needs no count, so its caption is written at once even in a batch.
  // Every apply sets the flag afresh: during loadSlot() the reset leaves it false and the later
  // apply of a ticked tab sets it.
  captionPending_[size_t(tab)] = !installed && batch_ > 0 && c.anyTicked();
  if (!captionPending_[size_t(tab)]) writeCaption(tab, c.anyTicked(), installed);
}

void FiltersTab::writeCaption(FilterTab tab, bool anyTicked, bool installed) {
  const Table* list = host_.list ? host_.list() : nullptr;
  const int total = list ? list->count() : 0;
  int count = total;
  if (list && anyTicked) {
    // A named vector makes both sides of the choice below lvalues of one type, so choosing does
    // not copy the shown rows.
    static const std::vector<int> none;
    // A term the count refuses leaves the caption as it was.
    if (!zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.", [&] {
          count = countPassing(*list, tabTerm(ctx_.state().upcomingFilter, tab),
                               installed && host_.shown ? host_.shown() : none);
        }))
      return;
  }
  const TabCaption caption = filterTabCaption(tab, anyTicked, count, total);
  pgffilters_->setTabText(int(tab), QString::fromStdString(caption.text));
  bar_->setBold(int(tab), caption.bold);
}

// Clears the ticks and puts the lines back, but keeps the spinner values and the choice between
// the two tables, which come from controlsOf().
void FiltersTab::reset(FilterTab tab) {
  FilterTabControls c = controlsOf(tab);
  std::fill(c.ticked.begin(), c.ticked.end(), false);
  c.overLine = c.underLine = kStartLine;  // the lines back to "2.5"
  setControls(tab, c);
  tabTerm(ctx_.state().upcomingFilter, tab) = ".t.";
  apply(tab);
}

void FiltersTab::resetAll() {
  together([this] {
    for (FilterTab tab : kAllFilterTabs) reset(tab);
  });
}

void FiltersTab::slotChosen(int n) {
  // A slot without a name leaves the text of the field alone.
  if (auto name = filterSlotName(ctx_.tables(), n)) edtfiltersu_->setText(QString::fromStdString(*name));
}

void FiltersTab::loadSlot() {
  // The controls as the Resets will leave them, with the slot on top.
  FilterTabsControls c = allControls();
  for (FilterTabControls& t : c) {
    std::fill(t.ticked.begin(), t.ticked.end(), false);
    t.overLine = t.underLine = kStartLine;
  }
  std::optional<LoadedSlot> loaded;
  // A damaged slot table is told; the tabs stay as they were.
  if (!zelkor::ui::runTellingRefusals(ctx_.prompter(), "Saving",
                                      [&] { loaded = loadFilterSlot(ctx_, spnload_->value(), c); }))
    return;
  if (!loaded) return;
  edtfiltersu_->setText(QString::fromStdString(loaded->name));
  // All resets come first, then the controls of all tabs, then the applies. The eight applies this
  // makes end in a single install by the page.
  together([&] {
    resetAll();
    for (FilterTab tab : kAllFilterTabs) setControls(tab, c[size_t(tab)]);
    for (FilterTab tab : kAllFilterTabs) apply(tab);
  });
}

void FiltersTab::saveSlot() {
  zelkor::ui::runTellingRefusals(ctx_.prompter(), "Saving", [this] {
    // Takes the controls as they stand, applied or not. The slot number comes from the save
    // spinner, which loading does not move.
    saveFilterSlot(ctx_, spnsave_->value(), edtfiltersu_->text().toStdString(), allControls());
  });
}

}  // namespace zelkor::upcoming::ui

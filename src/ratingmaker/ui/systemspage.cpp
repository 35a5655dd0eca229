/*
 * Joins two panels of value rows to a chooser of stored systems, a next-games list and a back-test
 * panel. Each change a panel reports goes through rowChanged(), which redoes the weight check when
 * a weight or tick moved, shuts the back-test and moves the revision. Picking a stored system
 * writes its rows into the panels and so travels the same path, then empties the next-games list.
 * Positions are counted from 1 while Qt's indexes start at 0, hence the + 1 and - 1 at the edges.
 * Both grids are bound at construction and let go by unbind().
 */
#include "ratingmaker/ui/systemspage.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

#include "data/coretables.h"
#include "platform/text.h"
#include "ratingmaker/tables.h"
#include "ratingmaker/ui/backtestpanel.h"
#include "ratingmaker/ui/listcolumns.h"
#include "ratingmaker/ui/valuerowspanel.h"
#include "ui/gridview.h"

namespace zelkor::ratingmaker::ui {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The null marks the place of the separator, so it still takes up a position: "Next 7 days" is 5,
// the separator 6 and "Yesterday" 7.
constexpr const char* kPeriods[] = {"Select period", "Today",       "Tomorrow",   "Next 3 days",   "Next 7 days",
                                    nullptr,         "Yesterday",   "Last 3 days", "Current season"};

QDateEdit* dateBox(const char* name, Date today, QWidget* parent) {
  auto* d = new QDateEdit(parent);
  d->setObjectName(name);
  d->setCalendarPopup(true);
  d->setDisplayFormat("dd/MM/yy");
  d->setDate(QDate(today.year(), today.month(), today.day()));
  return d;
}

}  // namespace

// The order matters: the book must exist before fillChooser() reads its entries, and the grids
// before they are bound. rowChanged() uses the Calculate button and the back-test panel, which are
// made after the row panels, so no row may be changed by program until both exist.
SystemsPage::SystemsPage(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName("page2");
  book_.emplace(ctx_.tables().at(slot::ratingsys));

  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(4, 4, 4, 4);
  v->setSpacing(4);
  auto* sides = new QHBoxLayout;
  home_ = new ValueRowsPanel("cntValuesHome", "  Home teams values", this);
  away_ = new ValueRowsPanel("cntValuesAway", "  Away teams values", this);
  for (ValueRowsPanel* p : {home_, away_}) {
    sides->addWidget(p);
    connect(p, &ValueRowsPanel::rowChanged, this, [this](int, bool weighs) { rowChanged(weighs); });
  }
  sides->addStretch(1);
  v->addLayout(sides);
  v->addWidget(buildStorage());

  auto* lists = new QHBoxLayout;
  lists->addWidget(buildNextGames(), 1);
  backTest_ = new BackTestPanel(this);
  lists->addWidget(backTest_, 1);
  v->addLayout(lists, 1);

  next_->bind(ctx_.tables().at(slot::meciurigridrs21));
  backTest_->bind(ctx_.tables().at(slot::meciurigridrs22));
  fillChooser();
  chooser_->setCurrentIndex(0);
}

// ---- the value rows ----

SystemRows SystemsPage::rows() const { return {home_->values(), away_->values()}; }

void SystemsPage::checkWeights() {
  const WeightCheck w = ratingmaker::checkWeights(home_->values(), away_->values());
  home_->showWeightState(w.homeOk);
  away_->showWeightState(w.awayOk);
  calculateNext_->setEnabled(w.calculateOn);
}

// Calls with `weighs` false come from the lists and from min and max, which leave both weight
// totals as they were.
void SystemsPage::rowChanged(bool weighs) {
  if (weighs) checkWeights();
  disablePast();
  ++revision_;
}

void SystemsPage::enablePast() { backTest_->enablePast(); }
void SystemsPage::disablePast() { backTest_->disablePast(); }

// ---- storage ----

QWidget* SystemsPage::buildStorage() {
  auto* box = new QWidget(this);
  auto* h = new QHBoxLayout(box);
  h->setContentsMargins(4, 0, 4, 0);
  chooser_ = new QComboBox(box);
  chooser_->setObjectName("cmbname");
  chooser_->setEditable(false);
  chooser_->setMinimumContentsLength(30);
  chooser_->setMaxVisibleItems(15);
  // Some styles open a menu-like popup that ignores the limit of visible items; this asks for the
  // plain scrolling list, where the 15 above holds.
  chooser_->setStyleSheet("QComboBox { combobox-popup: 0; }");
  // The width follows the 30 characters set above and not the longest stored name, so refilling
  // the list does not change the layout.
  chooser_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  h->addWidget(chooser_);
  h->addSpacing(12);
  name_ = new QPlainTextEdit(box);
  name_->setObjectName("edtName");
  // Tab moves on to the next control; otherwise it would type a tab character into the name.
  name_->setTabChangesFocus(true);
  name_->setFixedHeight(name_->fontMetrics().lineSpacing() * 2 + 10);
  name_->setMaximumWidth(260);
  h->addWidget(name_, 1);
  save_ = new QPushButton("Save as new rating system", box);
  save_->setObjectName("cmdSave");
  modify_ = new QPushButton("Save changes", box);
  modify_->setObjectName("cmdModify");
  delete_ = new QPushButton("Delete", box);
  delete_->setObjectName("cmdDelete");
  for (QPushButton* b : {save_, modify_, delete_}) {
    b->setAutoDefault(false);
    h->addWidget(b);
  }
  h->addStretch(1);
  setCurrent(false);
  // `activated` fires for the user's picks only, so the setCurrentIndex() calls in choose() and
  // the storage operations do not start another load.
  connect(chooser_, &QComboBox::activated, this, [this](int index) { choose(index + 1); });
  connect(save_, &QPushButton::clicked, this, &SystemsPage::saveSystem);
  connect(modify_, &QPushButton::clicked, this, &SystemsPage::modifySystem);
  connect(delete_, &QPushButton::clicked, this, &SystemsPage::deleteSystem);
  return box;
}

void SystemsPage::fillChooser() {
  chooser_->clear();
  chooser_->addItem(kLoadSystem);
  for (const std::string& e : book_->entries()) chooser_->addItem(q(e));
}

void SystemsPage::setCurrent(bool on) {
  modify_->setEnabled(on);
  delete_->setEnabled(on);
}

// The chooser's text is the key under which load, modify and remove find the system, so the wanted
// entry must be the current one before this is called.
std::string SystemsPage::currentName() const {
  return std::string(text::trim(chooser_->currentText().toStdString()));
}

// Each row runs its tick handler, so rowChanged() follows ten times. After the last one both
// totals are 0, which passes the weight check and leaves Calculate enabled.
void SystemsPage::untickAll() {
  for (ValueRowsPanel* side : {home_, away_})
    for (int k = 1; k <= kRowsPerSide; ++k) side->setTicked(k, false);
}

void SystemsPage::tellFailure(std::string_view what, const Failure& e) {
  ctx_.prompter().tell(Icon::Error, "Error", std::string(what) + "\n\n" + e.message());
}

// The list is read afresh from the book before the position is applied, since clearing it loses
// the current entry. A position outside the refilled list falls back to 1, which unticks the rows
// and leaves their other values standing.
void SystemsPage::choose(int position) {
  fillChooser();
  if (position < 1 || position > chooser_->count()) position = 1;
  chooser_->setCurrentIndex(position - 1);
  if (position == 1) {
    setCurrent(false);
    untickAll();
    return;
  }
  SystemRows loaded;
  // Works on the entry made current just above, as currentName() reads it from the chooser.
  book_->load(currentName(), loaded);
  for (int k = 1; k <= kRowsPerSide; ++k) {
    for (auto [side, rows] : {std::pair{home_, &loaded.home}, std::pair{away_, &loaded.away}}) {
      const ValueRow& r = (*rows)[size_t(k - 1)];
      side->setValues(k, r);
      // The handler run here sets the band's availability from the tick alone, so the hold for
      // "Percent from total games" has to come after it. The weight check also runs for each row
      // and may fail halfway through, with new and old weights mixed; the run for the last row
      // sees them all and decides.
      side->setTicked(k, r.ticked);
    }
  }
  // "Percent from total games" holds the band at 0-100, ticked or not.
  for (ValueRowsPanel* side : {home_, away_})
    for (int k = 1; k <= kRowsPerSide; ++k)
      if (side->row(k).values.calculation == calc::Percent) side->holdBand(k);
  setCurrent(true);
  // The listed games belong to the rows that stood before this load.
  emptyNextGames();
  disablePast();
}

// Two ways out leave the page untouched: a failed write arrives as a Failure, and a name the book
// will not take comes back as a SaveRefusal. The typed name is cleared only after success, so it
// can be corrected and tried again.
void SystemsPage::saveSystem() {
  const std::string name = typedName(name_->toPlainText().toStdString());
  SaveRefusal refused;
  try {
    refused = book_->save(name, rows());
  } catch (const Failure& e) {
    tellFailure("The rating system could not be saved.", e);
    return;
  }
  if (refused != SaveRefusal::None) {
    ctx_.prompter().tell(Icon::Warning, "Info.", refusalText(refused));
    return;
  }
  fillChooser();
  // The search uses the name as the book stores it, which may differ from the typed one, and must
  // match the whole entry with its case.
  const int at = chooser_->findText(q(book_->storedName(name)), Qt::MatchExactly | Qt::MatchCaseSensitive);
  // findText() gives -1 when nothing matches, and 0 is the "Load a saved rating system" entry.
  // Either one selects the last entry instead.
  chooser_->setCurrentIndex(at > 0 ? at : chooser_->count() - 1);
  setCurrent(true);
  name_->clear();
  ctx_.prompter().tell(Icon::Information, "Info.", "Rating system saved!");
}

void SystemsPage::modifySystem() {
  // Covers both index 0, the prompt entry, and -1, no entry at all.
  if (chooser_->currentIndex() < 1) return;
  try {
    book_->modify(currentName(), rows());
  } catch (const Failure& e) {
    tellFailure("The rating system could not be changed.", e);
    return;
  }
  setCurrent(true);
  name_->clear();
  ctx_.prompter().tell(Icon::Information, "Info.", "Rating system modified!");
}

void SystemsPage::deleteSystem() {
  if (chooser_->currentIndex() < 1) return;
  if (!ctx_.prompter().ask("Confirmation", "Are you sure you want to delete the current rating system?",
                           Icon::Question))
    return;
  try {
    book_->remove(currentName());
  } catch (const Failure& e) {
    tellFailure("The rating system could not be deleted.", e);
    return;
  }
  // Reached only once the removal has succeeded; a refused question or a failed write returns
  // earlier with the rows still ticked.
  fillChooser();
  chooser_->setCurrentIndex(0);
  setCurrent(false);
  untickAll();
  emptyNextGames();
  ctx_.prompter().tell(Icon::Information, "Info", "The rating system has been deleted.");
}

// ---- the next games ----

QWidget* SystemsPage::buildNextGames() {
  auto* box = new QWidget(this);
  auto* v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(3);
  auto* h = new QHBoxLayout;
  leagues_ = new QComboBox(box);
  leagues_->setObjectName("cmbleaguesnext");
  // These four take indexes 0 to 3, so the first league added from the table stands at index 4.
  leagues_->addItems({"Select league", "All leagues", "My leagues", "My games"});
  const Table& leagues = ctx_.tables().at(zelkor::slot::campionate);
  const Field tara = leagues.field("tara"), denumire = leagues.field("denumire");
  leagues.forEach([&](int r) {
    leagues_->addItem(q(std::string(text::trim(leagues.str(tara, r))) + "-" + std::string(text::trim(leagues.str(denumire, r)))));
  });
  leagues_->setCurrentIndex(0);
  leagues_->setMaxVisibleItems(20);
  leagues_->setStyleSheet("QComboBox { combobox-popup: 0; }");
  leagues_->setMinimumContentsLength(18);
  leagues_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  h->addWidget(leagues_);
  period_ = new QComboBox(box);
  period_->setObjectName("cmbrangenext");
  auto* model = new QStandardItemModel(period_);
  for (const char* p : kPeriods) {
    auto* item = new QStandardItem(p ? QString(p) : q(kSeparator).left(14));
    // Disabled, the separator can be seen but not picked, so periodChosen() does not get its
    // position from the user.
    if (!p) item->setEnabled(false);
    model->appendRow(item);
  }
  period_->setModel(model);
  period_->setCurrentIndex(0);
  h->addWidget(period_);
  const Date today = ctx_.clock().today();
  date1_ = dateBox("date1", today, box);
  date2_ = dateBox("date2", today, box);
  h->addWidget(date1_);
  h->addWidget(date2_);
  calculateNext_ = new QPushButton("Calculate", box);
  calculateNext_->setObjectName("cmdCalculateNext");
  calculateNext_->setAutoDefault(false);
  h->addWidget(calculateNext_);
  h->addStretch(1);
  v->addLayout(h);
  connect(period_, &QComboBox::activated, this, [this](int index) { periodChosen(index + 1); });

  next_ = new zelkor::ui::GridView(box);
  next_->setObjectName("grdmeciurinext");
  next_->setColumns(nextGamesColumns());
  // The hidden places are counted from 1, the grid's columns from 0.
  for (int place : nextGamesHidden()) next_->setColumnHidden(place - 1, true);
  makeListGrid(next_);
  v->addWidget(next_, 1);
  return box;
}

// Opening needs no call: the period list starts at index 0, the custom period, and the dates are
// created visible.
void SystemsPage::periodChosen(int position) {
  const bool custom = position == 1;
  for (QDateEdit* d : {date1_, date2_}) {
    d->setVisible(custom);
    d->setEnabled(custom);
  }
}

void SystemsPage::emptyNextGames() {
  Table& list = ctx_.tables().at(slot::meciurigridrs21);
  next_->unbind();
  // The failure is caught here so that the grid is bound again either way and does not stay
  // without a table.
  try {
    list.zap();
  } catch (const Failure& e) {
    tellFailure("The list of the next games could not be emptied.", e);
  }
  next_->bind(list);
}

void SystemsPage::unbind() {
  next_->unbind();
  backTest_->unbind();
}

}  // namespace zelkor::ratingmaker::ui

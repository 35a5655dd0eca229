/*
 * Lets the user pick a catalogue filter, hands the choice to runPatternFilter() and shows the
 * matches found in the filtersgrid table. Choosing an author refills the filter list, and choosing
 * a filter empties the result table and sets up the inputs that go with it. apply() passes a View,
 * through which the run reaches the grid, the lists, the wait window and the count line without
 * knowing the widgets. The grid is unbound while this page empties its table, and fillLists()
 * waits until the tables it reads are open.
 */
#include "upsets/ui/patternfilterspage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/catalogue.h"
#include "data/coretables.h"
#include "data/gamelists.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"
#include "upsets/ui/gamelistgrid.h"

namespace zelkor::upsets::ui {

// A run's effects on the page.
class PatternFiltersPage::View : public FilterView {
 public:
  explicit View(PatternFiltersPage& p) : p_(p) {}
  // The host may leave the callback unset, and calling an empty std::function throws, hence the
  // test here and in closeWait().
  void openWait() override {
    if (p_.host_.waitWindow) p_.host_.waitWindow(true);
  }
  void closeWait() override {
    if (p_.host_.waitWindow) p_.host_.waitWindow(false);
  }
  void detachGrid() override { p_.grid_->unbind(); }
  void attachGrid() override { p_.grid_->bind(p_.ctx_.tables().at(slot::filtersgrid)); }
  // Positions count from 1 and combo indexes from 0, so season position 2 selects index 1,
  // "Current season". The league list is only enabled or disabled; its choice stays as it was.
  void setLists(const FilterLists& l) override {
    p_.cmb01leagues_->setEnabled(l.leagueEnabled);
    p_.cmb02season_->setCurrentIndex(l.seasonPosition - 1);
    p_.cmb02season_->setEnabled(l.seasonEnabled);
  }
  void setCount(const std::string& line) override { p_.lblgamesfound_->setText(QString::fromStdString(line)); }

 private:
  PatternFiltersPage& p_;
};

// Builds the widgets with their starting values and connects them last. The author, filter and
// league lists are not read here, since the tables may still be closed; fillLists() does that
// later.
PatternFiltersPage::PatternFiltersPage(Context& ctx, PatternFiltersPageHost host, QWidget* parent)
    : Page(Refresh::FirstVisitOnly, parent), ctx_(ctx), host_(std::move(host)) {
  setObjectName("pagfilters");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  auto* top = new QHBoxLayout;
  outer->addLayout(top);

  // ---- the filter ----
  auto* cntdefine = new QFrame(this);
  cntdefine->setObjectName("cntdefine");
  cntdefine->setFrameShape(QFrame::StyledPanel);
  top->addWidget(cntdefine, 3);
  auto* d = new QGridLayout(cntdefine);
  d->addWidget(new QLabel(" Select the filter:", cntdefine), 0, 0);
  cmbauthors_ = new QComboBox(cntdefine);
  cmbauthors_->setObjectName("cmbauthors");
  d->addWidget(cmbauthors_, 1, 0);
  cmbupset_ = new QListWidget(cntdefine);
  cmbupset_->setObjectName("cmbupset");
  d->addWidget(cmbupset_, 2, 0, 3, 1);
  d->addWidget(new QLabel(" Description:", cntdefine), 0, 1);
  // A read-only box of several lines: a wrapped label that scrolls (a text
  // editor here keeps the sanitizer's leak check at exit from running).
  auto* box = new QScrollArea(cntdefine);
  box->setWidgetResizable(true);
  box->setFrameShape(QFrame::StyledPanel);
  box->setFrameShadow(QFrame::Sunken);
  edtdescriere_ = new QLabel(box);
  edtdescriere_->setObjectName("edtdescriere");
  edtdescriere_->setWordWrap(true);
  edtdescriere_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  edtdescriere_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  edtdescriere_->setTextFormat(Qt::PlainText);
  edtdescriere_->setMargin(3);
  edtdescriere_->setAutoFillBackground(true);
  edtdescriere_->setBackgroundRole(QPalette::Base);
  box->setWidget(edtdescriere_);
  d->addWidget(box, 1, 1, 2, 2);
  lblautor_ = new QLabel(" Author:", cntdefine);
  lblautor_->setObjectName("lblautor");
  d->addWidget(lblautor_, 3, 1, 1, 2);
  auto* cmdapply = new QPushButton("Apply the selected filter", cntdefine);
  cmdapply->setObjectName("cmdapply");
  auto* cmdreset = new QPushButton("Reset ", cntdefine);
  cmdreset->setObjectName("cmdreset");
  d->addWidget(cmdapply, 4, 1);
  d->addWidget(cmdreset, 4, 2);
  d->setColumnStretch(0, 3);
  d->setColumnStretch(1, 2);
  d->setColumnStretch(2, 1);

  // ---- the advanced inputs ----
  auto* cntadvanced = new QFrame(this);
  cntadvanced->setObjectName("cntadvanced");
  cntadvanced->setFrameShape(QFrame::StyledPanel);
  top->addWidget(cntadvanced, 2);
  auto* a = new QVBoxLayout(cntadvanced);
  auto* note =
      new QLabel(" Advanced filters area. Depends on your demands each filter could have different controls. ", cntadvanced);
  note->setWordWrap(true);
  a->addWidget(note);
  auto* lists = new QHBoxLayout;
  a->addLayout(lists);
  cmb01leagues_ = new QComboBox(cntadvanced);
  cmb01leagues_->setObjectName("cmb01leagues");
  cmb01leagues_->setMaxVisibleItems(20);
  cmb01leagues_->addItem("All leagues");
  cmb01leagues_->setEnabled(false);
  cmb02season_ = new QComboBox(cntadvanced);
  cmb02season_->setObjectName("cmb02season");
  cmb02season_->addItems({"All seasons", "Current season"});
  cmb02season_->setEnabled(false);
  lists->addWidget(cmb01leagues_, 2);
  lists->addWidget(cmb02season_, 1);
  cnt11_ = new QWidget(cntadvanced);
  cnt11_->setObjectName("cnt11");
  auto* e = new QGridLayout(cnt11_);
  e->setContentsMargins(0, 0, 0, 0);
  e->addWidget(new QLabel("The score is 0-0 in the minute:", cnt11_), 0, 0);
  spnminute_ = new zelkor::ui::SpinBox(cnt11_);
  spnminute_->setObjectName("spnminute");
  spnminute_->setRanges(1, 90);
  spnminute_->setValue(60);
  e->addWidget(spnminute_, 0, 1);
  e->addWidget(new QLabel("Home team scored in at least % home games:", cnt11_), 1, 0);
  spnwongames_ = new zelkor::ui::SpinBox(cnt11_);
  spnwongames_->setObjectName("spnwongames");
  spnwongames_->setRanges(0, 100);
  spnwongames_->setValue(80);
  e->addWidget(spnwongames_, 1, 1);
  e->setColumnStretch(2, 1);
  a->addWidget(cnt11_);
  // Filter 11's inputs stay hidden until filterChosen() meets that number.
  cnt11_->hide();
  a->addStretch();
  lblgamesfound_ = new QLabel("Total no of games found:", cntadvanced);
  lblgamesfound_->setObjectName("lblgamesfound");
  lblgamesfound_->setWordWrap(true);
  a->addWidget(lblgamesfound_);
  cntdefine->setMaximumHeight(230);
  cntadvanced->setMaximumHeight(230);

  grid_ = gameListGrid(this);
  outer->addWidget(grid_, 1);

  // The activated signal comes from the user's choice only, not from setCurrentIndex(), so code
  // that moves this list must call authorChosen() itself.
  connect(cmbauthors_, qOverload<int>(&QComboBox::activated), this, [this](int i) { authorChosen(i); });
  // Moves by mouse, by keyboard and from code all arrive here. Row -1 means that no filter is
  // current, as after the list is cleared, and is ignored because filterChosen() needs an existing
  // row.
  connect(cmbupset_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) filterChosen(row);
  });
  connect(cmdapply, &QPushButton::clicked, this, [this] { apply(); });
  connect(cmdreset, &QPushButton::clicked, this, [this] { reset(); });
}

void PatternFiltersPage::showEvent(QShowEvent* event) {
  fillLists();
  Page::showEvent(event);
}

// Runs once with effect. While either table is closed it returns with the flag still false, so the
// next show, Reset or Apply tries again. Once filled, the lists are not read anew, and the flag
// also keeps a second call from appending the same entries twice.
void PatternFiltersPage::fillLists() {
  if (listsFilled_ || !ctx_.tables().isOpen(slot::customfilters) || !ctx_.tables().isOpen(slot::campionate)) return;
  listsFilled_ = true;
  catalogue_ = readCatalogue(ctx_.tables().at(slot::customfilters));
  {
    const QSignalBlocker b(cmbauthors_);
    cmbauthors_->addItem("All authors");
    for (const std::string& author : catalogueAuthors(catalogue_)) cmbauthors_->addItem(QString::fromStdString(author));
    cmbauthors_->setCurrentIndex(0);
  }
  {
    // Blocked because setCurrentRow() would call filterChosen() before the league list is filled.
    // Filter 11 needs an entry at league index 1, so the choice is announced by hand at the end.
    const QSignalBlocker b(cmbupset_);
    for (const std::string& name : filterNames(catalogue_)) cmbupset_->addItem(QString::fromStdString(name));
    if (cmbupset_->count() > 0) cmbupset_->setCurrentRow(0);
  }
  // Position k of the list selects record k - 1 of the league table.
  {
    const QSignalBlocker b(cmb01leagues_);
    addLeagueEntries(cmb01leagues_, ctx_.tables().at(slot::campionate));
  }
  // The highlighted filter shows its author and description from the start.
  if (cmbupset_->count() > 0) filterChosen(0);
}

// Position 0 turns into an empty author, which filterNames() takes as all authors. The first
// filter of the new list becomes current; if the list is empty, the description and the results
// stay as they are.
void PatternFiltersPage::authorChosen(int position) {
  const std::string author = position <= 0 ? std::string() : cmbauthors_->itemText(position).toStdString();
  {
    const QSignalBlocker b(cmbupset_);
    cmbupset_->clear();
    for (const std::string& name : filterNames(catalogue_, author)) cmbupset_->addItem(QString::fromStdString(name));
  }
  if (cmbupset_->count() > 0) {
    {
      // With the signal blocked, filterChosen() runs once, by the call below, instead of twice.
      const QSignalBlocker b(cmbupset_);
      cmbupset_->setCurrentRow(0);
    }
    filterChosen(0);
  }
}

// Requires a row that exists, as the item is used unchecked. The catalogue is looked up by the
// number in the name and not by the row, because the list may be narrowed to one author. If row 0
// reads "007", number is 7 and the entry is catalogue_[6]. A number outside the catalogue clears
// both texts.
void PatternFiltersPage::filterChosen(int row) {
  const int number = filterNumber(cmbupset_->item(row)->text().toStdString());
  // The author and description of record `number`.
  if (number >= 1 && number <= int(catalogue_.size())) {
    const CatalogueEntry& e = catalogue_[size_t(number - 1)];
    lblautor_->setText(QString::fromStdString(" Author: " + e.author));
    edtdescriere_->setText(QString::fromStdString(e.description));
  } else {
    lblautor_->setText(" Author: ");
    edtdescriere_->clear();
  }
  // The old matches belong to the filter chosen before. The grid lets go of the table first, so
  // that it does not show records while they are removed.
  grid_->unbind();
  ctx_.tables().at(slot::filtersgrid).zap();
  grid_->bind(ctx_.tables().at(slot::filtersgrid));
  const bool eleven = number == 11;
  if (eleven) {
    if (cmb01leagues_->count() > 1) cmb01leagues_->setCurrentIndex(1);  // the league table's first record
    cmb01leagues_->setEnabled(true);
    // Index 1 is "Current season". It is locked because filter 11 works on the current season,
    // while the league stays open to choice.
    cmb02season_->setCurrentIndex(1);
    cmb02season_->setEnabled(false);
  } else {
    cmb01leagues_->setEnabled(false);
    cmb02season_->setEnabled(false);
  }
  cnt11_->setVisible(eleven);
}

// Goes back to all authors and the first filter with an empty result list. The minute and the
// share keep their values.
void PatternFiltersPage::reset() {
  fillLists();
  cmbauthors_->setCurrentIndex(0);
  // setCurrentIndex() does not emit activated, so the refill has to be called directly.
  authorChosen(0);
  // Repeated here for the case of an empty filter list, where authorChosen() does not reach
  // filterChosen() and the old matches would stay.
  grid_->unbind();
  ctx_.tables().at(slot::filtersgrid).zap();
  grid_->bind(ctx_.tables().at(slot::filtersgrid));
}

// Turns combo indexes into positions from 1: league index 3 becomes position 4, which stands for
// record 3 because "All leagues" takes position 1. Without a current filter the name stays empty.
FilterOptions PatternFiltersPage::options() const {
  FilterOptions o;
  if (QListWidgetItem* item = cmbupset_->currentItem()) o.filterName = item->text().toStdString();
  o.leaguePosition = cmb01leagues_->currentIndex() + 1;
  o.seasonPosition = cmb02season_->currentIndex() + 1;
  o.minute = spnminute_->value();
  o.share = spnwongames_->value();
  return o;
}

// Runs the filter with the inputs as they stand. teams_ belongs to the page and not to the call,
// so the index of team games lasts from one run to the next.
void PatternFiltersPage::apply() {
  fillLists();
  View view(*this);
  // A refused run can end between the View's paired calls, with the grid unbound and the wait
  // window open. Both are put right here, since the run no longer does it.
  if (!zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.",
                                      [&] { runPatternFilter(ctx_, options(), view, teams_); })) {
    view.attachGrid();
    view.closeWait();
  }
}

}  // namespace zelkor::upsets::ui

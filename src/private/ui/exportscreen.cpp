/*
 * Builds an export page from a specification and runs the member's computation when Export is
 * clicked. The specification decides which controls exist; a control left out stays a null
 * pointer, which choices() and showDates() check for. An export reads the choices once, collects
 * rows in memory, stores them in the customer table and only then offers the file. ExportWindow
 * wraps one such page in a dialog and closes it on the page's cancel signal.
 */
#include "private/ui/exportscreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "private/progresscaptions.h"
#include "private/screentables.h"
#include "private/ui/pageparts.h"
#include "private/ui/privateexport.h"
#include "private/ui/waitlabels.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

namespace {


QLabel* boldLabel(const std::string& text, QWidget* parent) {
  auto* l = new QLabel(qs(text), parent);
  l->setObjectName("Label1");
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

ScreenWindowOptions exportWindowOptions(const std::string& caption, std::vector<std::string> tabs) {
  ScreenWindowOptions o;
  o.caption = caption;
  o.modal = true;
  o.onTop = true;
  o.minMaxButtons = false;
  o.tabs = std::move(tabs);
  return o;
}

ExportScreen::ExportScreen(Context& ctx, QWidget* page, ExportPageSpec spec, ExportRun run)
    : QObject(page), ctx_(ctx), page_(page), spec_(std::move(spec)), run_(std::move(run)) {
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(16, 12, 16, 12);
  v->setSpacing(10);
  // The spec and run parameters have been moved from by now, so the code below must read spec_ and
  // run_.
  v->addWidget(boldLabel(spec_.instruction, page));

  auto* league = new QHBoxLayout;
  league->addWidget(new QLabel("League:", page));
  leagues_ = leagueChoices(ctx.tables().at(slot::campionate), spec_.leagueRows, spec_.leagueText);
  cmbtara_ = makeLeagueBox(page, leagues_);
  league->addWidget(cmbtara_);
  league->addStretch(1);
  v->addLayout(league);

  if (spec_.nextDays) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Today and next", page));
    spnnext_ = makeWholeSpinner(page, "spnnext", 0, 7, 1, 3);
    row->addWidget(spnnext_);
    row->addWidget(new QLabel("days", page));
    row->addStretch(1);
    v->addLayout(row);
  }
  if (!spec_.seasonLabel.empty()) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(qs(spec_.seasonLabel), page));
    cmbseason_ = new QComboBox(page);
    cmbseason_->setObjectName("cmbseason");
    for (std::string_view item : kSeasonItems) cmbseason_->addItem(qs(item));
    row->addWidget(cmbseason_);
    // This sits inside the season block, so lastGames has no effect when seasonLabel is empty.
    if (spec_.lastGames) {
      row->addSpacing(16);
      chklast_ = new QCheckBox("Only last", page);
      chklast_->setObjectName("chklast");
      spnlast_ = makeWholeSpinner(page, "spnlast", 3, 25, 1, 10);
      lastWord_ = new QLabel("games", page);
      row->addWidget(chklast_);
      row->addWidget(spnlast_);
      row->addWidget(lastWord_);
      // Connected after the items are added, so filling the box does not trigger the slot. All
      // three widgets that seasonChanged() touches exist by now, which is why it needs no null
      // checks.
      connect(cmbseason_, &QComboBox::currentIndexChanged, this, &ExportScreen::seasonChanged);
    }
    row->addStretch(1);
    v->addLayout(row);
  }
  if (!spec_.styles.empty()) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(qs(spec_.styleLabel), page));
    cmbstyle_ = new QComboBox(page);
    cmbstyle_->setObjectName("cmbstyle");
    for (const std::string& s : spec_.styles) cmbstyle_->addItem(qs(s));
    row->addWidget(cmbstyle_);
    row->addStretch(1);
    v->addLayout(row);
  }
  if (!spec_.datesCaption.empty()) {
    auto* row = new QHBoxLayout;
    datesLabel_ = new QLabel(qs(spec_.datesCaption), page);
    row->addWidget(datesLabel_);
    date1_ = new QDateEdit(page);
    date2_ = new QDateEdit(page);
    date1_->setObjectName("date1");
    date2_->setObjectName("date2");
    for (QDateEdit* d : {date1_, date2_}) {
      d->setCalendarPopup(true);
      d->setDisplayFormat("dd/MM/yyyy");
      d->setDate(toQDate(ctx.clock().today()));
      row->addWidget(d);
    }
    row->addStretch(1);
    v->addLayout(row);
    // Pickers hidden here still exist, and choices() goes on reporting their dates.
    showDates(spec_.datesShown);
  }

  wait_ = new WaitLabels(ctx.prompter(), page);
  v->addLayout(wait_->makeStack());

  const auto [save, cancel] = addSaveCancelRow(page, v, "Export", "Cancel");
  v->addStretch(1);

  connect(save, &QPushButton::clicked, this, &ExportScreen::exportTable);
  connect(cancel, &QPushButton::clicked, this, &ExportScreen::cancelClicked);
}

void ExportScreen::seasonChanged() {
  // Index 0 is the first season item. Hiding does not reset anything: a ticked chklast still gives
  // lastGames = true in choices() while another season is selected.
  const bool current = cmbseason_->currentIndex() == 0;
  for (QWidget* w : std::initializer_list<QWidget*>{chklast_, spnlast_, lastWord_}) w->setVisible(current);
}

void ExportScreen::showDates(bool shown) {
  // A page without a dates caption has none of these widgets, so the call then does nothing.
  for (QWidget* w : std::initializer_list<QWidget*>{datesLabel_, date1_, date2_})
    if (w) w->setVisible(shown);
}

ExportChoices ExportScreen::choices() const {
  ExportChoices c;
  c.leagueCode = currentCode(cmbtara_);
  if (spnnext_) c.nextDays = spnnext_->value();
  // A combo box without a selection has index -1, which becomes 0 and so stands for the first
  // item. Fields whose control is absent keep the defaults of ExportChoices.
  if (cmbseason_) c.season = SeasonChoice(std::max(0, cmbseason_->currentIndex()));
  if (cmbstyle_) c.style = std::max(0, cmbstyle_->currentIndex());
  if (chklast_) c.lastGames = chklast_->isChecked();
  if (spnlast_) c.lastCount = spnlast_->value();
  if (date1_) c.first = fromQDate(date1_->date());
  if (date2_) c.last = fromQDate(date2_->date());
  return c;
}

void ExportScreen::exportTable() {
  // The destructor sends exported() on every way out: success, stop, refusal or a passing
  // exception. It runs after the locals of the lambda below are gone, so the wait labels are
  // already released. Slots on this signal must not throw, because an exception leaving a
  // destructor ends the program.
  struct Done {
    ExportScreen& s;
    ~Done() { emit s.exported(); }
  } done{*this};
  const ExportChoices c = choices();
  // A refused run leaves the table as the last export left it.
  zelkor::ui::runTellingRefusals(ctx_.prompter(), "Export", [&] {
    const ScreenTable customer(ctx_.tables(), spec_.table);
    // The run fills only this buffer. If it is refused, control leaves before putInto() and the
    // table is untouched.
    CustomerRows rows(*customer);
    try {
      // The labels belong to this inner scope, so they are released before either the catch block
      // or the export step begins.
      const WaitLabels::Shown shown = wait_->show(ctx_);
      run_(ctx_, c, rows);
    } catch (const ExportStopped&) {
      // The labels went with the run: nothing runs now.
      rows.putInto(*customer);
      return;
    }
    // The object needs a name to last until the lambda ends; an unnamed temporary would be
    // destroyed at once, before the rows are written and the dialog opens.
    const WaitLabels::Captioned up(*wait_, qs(caption::kExportExcel));
    // The rows reach the table before the dialog, so a cancel keeps them.
    rows.putInto(*customer);
    exportPrivateTable(ctx_, *customer);
  });
}

ExportWindow::ExportWindow(Context& ctx, const std::string& caption, ExportPageSpec spec, ExportRun run,
                           QWidget* parent)
    : PrivateScreenWindow(ctx, exportWindowOptions(caption), parent) {
  // The options were made without tabs, so the page frame is hidden and a single plain page takes
  // its place in the layout.
  pgf()->hide();
  auto* page = new QWidget(this);
  page->setObjectName("Page1");
  layout()->addWidget(page);
  // The page is the screen's QObject parent, so the screen is deleted together with it.
  screen_ = new ExportScreen(ctx, page, std::move(spec), std::move(run));
  connect(screen_, &ExportScreen::cancelClicked, this, &QDialog::reject);
}

}  // namespace zelkor::privatescreens::ui

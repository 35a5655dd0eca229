/*
 * Shows four views in one list: today's suggestions, the accumulator of the day and an archive of
 * each kind, the archives with filters, totals and an export. A view method sets which widgets are
 * visible, gets a page from engine_ and hands it to fill(). The shared windows.vparchive tells
 * which archive is meant, 1 for suggestions and 2 for accumulators, so that a newly chosen range
 * reloads the right one. The exports read the same filter widgets as the views.
 */
#include "betting/ui/suggestionswindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "betting/ui/sheetrows.h"
#include "export/service.h"
#include "ui/refusals.h"

namespace zelkor::betting::ui {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QDate toQDate(Date d) { return QDate(d.year(), d.month(), d.day()); }
Date fromQDate(const QDate& d) { return Date::fromYmd(d.year(), d.month(), d.day()); }

// Won lines keep their own colour whatever the selection does.
const QColor kWon(255, 236, 140);

}  // namespace

SuggestionsWindow::SuggestionsWindow(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx), engine_(ctx) {
  setObjectName("frmtoday");
  setWindowTitle("Suggestions for today ");
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  ctx_.state().windows.vparchive = 1;
  // Must precede showToday(), which hides and fills the widgets created here.
  build();
  showToday();
}

void SuggestionsWindow::build() {
  auto* v = new QVBoxLayout(this);
  auto* intro = new QLabel(
      "The following suggestions are generated automatically by the software, without human intervention. Please "
      "look deeper and consider all information before making your decision. ",
      this);
  intro->setWordWrap(true);
  v->addWidget(intro);
  auto* note = new QLabel("PLEASE NOTE: The suggestions are not released at a fixed hour!", this);
  QFont bold = note->font();
  bold.setBold(true);
  note->setFont(bold);
  v->addWidget(note);

  auto* buttons = new QHBoxLayout;
  auto button = [&](const char* name, const char* caption, void (SuggestionsWindow::*run)()) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // QDialog would otherwise let Enter, pressed in a date field for instance, click one of these
    // buttons.
    b->setAutoDefault(false);
    buttons->addWidget(b);
    // A refusal in the engine's words; a fault passes on (ui/refusals.h).
    connect(b, &QPushButton::clicked, this,
            [this, run] { zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.", [&] { (this->*run)(); }); });
    return b;
  };
  button("cmdsuggestions", "Suggestions", &SuggestionsWindow::showToday);
  button("cmdAccumulator", "Accumulator of the day", &SuggestionsWindow::showAccumulator);
  button("cmdarchive", "Suggestions Archive", &SuggestionsWindow::showArchive);
  button("cmdaccarhive", "Accumulator archive", &SuggestionsWindow::showAccumulatorArchive);
  buttons->addStretch(1);
  export_ = button("cmdexport", "Export", &SuggestionsWindow::exportArchive);
  exportAcc_ = button("cmdexportacc", "Export Acc", &SuggestionsWindow::exportAccumulators);
  v->addLayout(buttons);

  auto* filters = new QHBoxLayout;
  range_ = new QComboBox(this);
  range_->setObjectName("cmbrange");
  range_->addItems({"All games", "This week Mon-Sun", "Yesterday", "Last 3 days", "Last 7 days", "Last 30 days",
                    "Between two dates"});
  market_ = new QComboBox(this);
  market_->setObjectName("cmbmarket");
  market_->addItems({"All markets", "Home team to win", "Draw", "Away team to win", "Over 2.5 goals",
                     "Under 2.5 goals"});
  const Date today = ctx_.clock().today();
  // The pickers start on the span from a week ago to yesterday: on the 15th they show the 8th and
  // the 14th. rangeChosen() sets the same span again.
  auto picker = [&](const char* name, int daysAgo) {
    auto* d = new QDateEdit(toQDate(today.addDays(-daysAgo)), this);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat("dd/MM/yy");
    return d;
  };
  first_ = picker("date1", 7);
  last_ = picker("date2", 1);
  for (QWidget* w : {static_cast<QWidget*>(range_), static_cast<QWidget*>(market_), static_cast<QWidget*>(first_),
                     static_cast<QWidget*>(last_)})
    filters->addWidget(w);
  filters->addStretch(1);
  v->addLayout(filters);
  // activated is sent for a choice by the user, even of the entry already shown, and not for
  // setCurrentIndex(), so code can move the combo without reloading the list.
  connect(range_, &QComboBox::activated, this, [this] { rangeChosen(); });
  connect(market_, &QComboBox::activated, this, [this] { showArchive(); });
  // Unlike activated, userDateChanged also follows a setDate() from code, hence the signal
  // blockers in rangeChosen().
  for (QDateEdit* d : {first_, last_}) connect(d, &QDateEdit::userDateChanged, this, [this] { showArchive(); });

  auto* stats = new QGridLayout;
  auto label = [&](const char* name, const char* text, int r, int c) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setFont(bold);
    stats->addWidget(l, r, c);
    return l;
  };
  games_ = label("lblgames", "Total games: ", 0, 0);
  bets_ = label("lblbets", "Total bets: ", 0, 1);
  avgOdds_ = label("lblavgodds", "Average odds: ", 0, 2);
  profit_ = label("lblprofit", "Profit : ", 1, 0);
  roi_ = label("lblroi", "ROI: ", 1, 1);
  betsWon_ = label("lblbetswon", "Bets won:", 1, 2);
  v->addLayout(stats);

  list_ = new QListWidget(this);
  list_->setObjectName("lsttoday");
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QFont mono = list_->font();
  mono.setFamily("Monospace");
  mono.setStyleHint(QFont::TypeWriter);
  list_->setFont(mono);
  v->addWidget(list_, 1);

  for (const char* t : {"1. These games should not be played without further analysis;",
                        "2. Use an appropriate money management system;",
                        "3. You may use Asian Handicaps in favour of the team suggested."})
    v->addWidget(new QLabel(t, this));
  auto* close = new QPushButton("Close", this);
  close->setObjectName("cmdcancel");
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  v->addWidget(close, 0, Qt::AlignRight);
  resize(1000, 620);
}

// Replaces the whole list. Creating an item with list_ as parent appends it and gives the list
// ownership, and clear() deletes the items of the page before. A negative page.current means that
// no line is to be selected.
void SuggestionsWindow::fill(const SuggestionPage& page) {
  list_->clear();
  for (const SuggestionLineView& l : page.lines) {
    auto* item = new QListWidgetItem(q(l.text), list_);
    item->setData(Qt::UserRole, l.won);
    if (l.won) item->setBackground(kWon);
  }
  if (page.current >= 0) {
    list_->setCurrentRow(page.current);
    list_->scrollToItem(list_->item(page.current));
  }
}

// Hides the archive's widgets but leaves their values and vparchive as they are, so a return to an
// archive starts from the filters chosen before.
void SuggestionsWindow::setTodayLook() {
  for (QWidget* w : std::initializer_list<QWidget*>{games_, bets_, avgOdds_, profit_, roi_, betsWon_, range_, market_,
                                                    first_, last_, export_, exportAcc_})
    w->hide();
}

void SuggestionsWindow::showToday() {
  setTodayLook();
  fill(engine_.today());
}

void SuggestionsWindow::showAccumulator() {
  setTodayLook();
  fill(engine_.accumulatorOfTheDay());
}

// The combo indexes are cast straight to the enums, so the entries added in build() must stay in
// the order of the enumerators: "Draw" is index 2 and becomes MarketFilter(2). Hidden widgets are
// read as well, and the dates are filled in whatever the range.
SuggestionFilter SuggestionsWindow::filter() const {
  SuggestionFilter f;
  f.range = Range(range_->currentIndex());
  f.market = MarketFilter(market_->currentIndex());
  f.first = fromQDate(first_->date());
  f.last = fromQDate(last_->date());
  return f;
}

void SuggestionsWindow::showArchiveRecord(const SuggestionPage& page, bool withShare) {
  if (!page.record) return;  // an empty table keeps the labels' texts
  const ArchiveLabels l = archiveLabels(*page.record);
  games_->setText(q(l.games));
  bets_->setText(q(l.bets));
  avgOdds_->setText(q(l.averageOdds));
  profit_->setText(q(l.profit));
  roi_->setText(q(l.roi));
  if (withShare) betsWon_->setText(q(l.betsWon));
}

void SuggestionsWindow::showArchive() {
  ctx_.state().windows.vparchive = 1;
  const bool between = Range(range_->currentIndex()) == Range::Between;
  for (QWidget* w : std::initializer_list<QWidget*>{games_, bets_, avgOdds_, profit_, roi_, betsWon_, range_, market_,
                                                    export_})
    w->show();
  first_->setVisible(between);
  last_->setVisible(between);
  exportAcc_->hide();
  const SuggestionPage page = engine_.archive(filter());
  showArchiveRecord(page, true);
  fill(page);
}

void SuggestionsWindow::showAccumulatorArchive() {
  ctx_.state().windows.vparchive = 2;
  for (QWidget* w : std::initializer_list<QWidget*>{bets_, avgOdds_, profit_, roi_, range_, exportAcc_}) w->show();
  for (QWidget* w : std::initializer_list<QWidget*>{games_, market_, export_, first_, last_}) w->hide();
  // Drops the share left by the suggestions archive, since showArchiveRecord() is called below
  // without it.
  betsWon_->setText("Bets won: ");
  SuggestionFilter f = filter();
  const SuggestionPage page = engine_.accumulatorArchive(f);
  // The engine may leave another range in f than the one chosen. The combo then follows, so that
  // it matches the list and a later export, which reads the combo through filter(), covers the
  // same range.
  if (int(f.range) != range_->currentIndex()) {
    const QSignalBlocker quiet(range_);
    range_->setCurrentIndex(int(f.range));
  }
  showArchiveRecord(page, false);
  fill(page);
}

void SuggestionsWindow::rangeChosen() {
  if (Range(range_->currentIndex()) == Range::Between) {
    const Date today = ctx_.clock().today();
    // Without the blockers a changed date would run showArchive(), which sets vparchive to 1. The
    // test below would then pick the suggestions archive even if the accumulators were on show,
    // and the list would load more than once.
    const QSignalBlocker q1(first_), q2(last_);
    first_->setDate(toQDate(today.addDays(-7)));
    last_->setDate(toQDate(today.addDays(-1)));
  }
  if (ctx_.state().windows.vparchive == 2) showAccumulatorArchive();
  else showArchive();
}

void SuggestionsWindow::exportArchive() {
  TableStore& st = ctx_.tables();
  if (!st.locate(tbl::sel_arhiva)) return;
  Table& t = st.open(slot::suggestions, tbl::sel_arhiva);
  // The rows are picked with the filter as it stands now, not when the list was last filled, and
  // their number goes into the job before anything is written.
  const std::vector<int> rows = engine_.archiveRows(t, filter(), true);
  exporting::ExportJob job;
  job.question = "This option will export current table to an Excel file!";
  job.proposedName = "ZelkorStatisticTable.xls";
  job.rows = int(rows.size());
  job.columns = int(suggestionExportFields().size());
  // The closure holds its own copy of `rows` but just a reference to the table in the store, so
  // the slot has to stay open until writing is over. Closing it is therefore left to job.release.
  job.write = [&t, rows](exporting::Sheet& sheet) { writeTableRows(sheet, t, suggestionExportFields(), rows); };
  job.release = [&st] { st.close(slot::suggestions); };
  exporting::runExport(ctx_.prompter(), ctx_.files(), std::move(job));
}

void SuggestionsWindow::exportAccumulators() {
  // Confirmation is asked here and not through job.question, because a second question, on the
  // form of the export, follows it. Cancel returns before a table is opened. In the second
  // question Yes means the full table and any other answer the compact one.
  Prompter& p = ctx_.prompter();
  if (!p.okCancel("Export", "This option will export the current accumulator table to an Excel file!", Icon::Warning))
    return;
  TableStore& st = ctx_.tables();
  if (!st.locate(tbl::sel_slip_arhive)) return;
  const bool full = p.ask("Export",
                          "Yes: the full table of the accumulators in the chosen range (23 columns).\n"
                          "No: the compact table of every leg (date, match, odds, result).",
                          Icon::Question);
  exporting::ExportJob job;
  if (full) {
    Table& t = st.open(slot::suggestions, tbl::sel_slip_arhive);
    const std::vector<int> rows = engine_.archiveRows(t, filter(), false);
    job.proposedName = "ZelkorAccTable.xls";
    job.rows = int(rows.size());
    job.columns = int(suggestionExportFields().size());
    job.write = [&t, rows](exporting::Sheet& sheet) { writeTableRows(sheet, t, suggestionExportFields(), rows); };
    job.release = [&st] { st.close(slot::suggestions); };
  } else {
    // Unlike the full table, this one is not passed the filter, and it stands in the slot
    // pirolacc, so its release closes that slot and not `suggestions`.
    Table& acc = engine_.fillCompactAccumulators();
    // Static, so the write closure can use the list without capturing it and it still exists
    // whenever the closure runs. The names must be fields of the compact table and also become the
    // sheet's header.
    static const std::vector<std::string> kCompact = {"date", "match", "odds", "result"};
    job.proposedName = "ZelkorExportAcc.xls";
    job.rows = acc.count();
    job.columns = int(kCompact.size());
    job.write = [&acc](exporting::Sheet& sheet) { writeTableRows(sheet, acc, kCompact, acc.rows()); };
    job.release = [&st] { st.close(slot::pirolacc); };
  }
  exporting::runExport(p, ctx_.files(), std::move(job));
}

}  // namespace zelkor::betting::ui

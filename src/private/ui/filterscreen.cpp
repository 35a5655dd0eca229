/*
 * Builds the choices row, the games grid and the optional buttons from a FilterScreenSpec, and
 * ties the grid to the table that a run fills. A control the spec does not ask for stays null, so
 * the later methods test those pointers. Around a run, beforeRefill() unbinds the grid, the
 * screen's compute() may call periodGames() and liveRows(), and afterRefill() binds the table
 * again. Team names are measured once, in the constructor; the event filter then fits their
 * columns at each resize of the viewport.
 */
#include "private/ui/filterscreen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "platform/text.h"
#include "private/ui/pageparts.h"
#include "ui/flagpictures.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "ui/windowregistry.h"

namespace zelkor::privatescreens::ui {

namespace {

constexpr int kLiveRepaintMs = 50;

}  // namespace

// The base is initialised before fspec_, so it reads spec.screen while spec is still whole; only
// then is spec moved from.
FilterScreen::FilterScreen(ScreenServices& services, FilterScreenSpec spec, QWidget* parent)
    : CalculateScreen(services, spec.screen, parent), fspec_(std::move(spec)) {
  Context& ctx = services.ctx;
  QWidget* p = firstPage();

  if (fspec_.periods) {
    choicesRow()->addSpacing(16);
    auto* label = new QLabel("Period:", p);
    label->setObjectName("lblperiod");
    choicesRow()->addWidget(label);
    cmbperiod_ = new QComboBox(p);
    cmbperiod_->setObjectName("cmbperiod");
    int initial = 0;
    for (size_t i = 0; i < fspec_.periods->items.size(); ++i) {
      const Period item = fspec_.periods->items[i];
      // The Period travels as the item's data, and period() reads it back from there, so a list
      // may hold its periods in any order.
      cmbperiod_->addItem(qs(periodText(item)), int(item));
      if (item == fspec_.periods->initial) initial = int(i);
    }
    cmbperiod_->setCurrentIndex(initial);
    choicesRow()->addWidget(cmbperiod_);
    // Only a list with Select gets the two date boxes. Otherwise both stay null and periodWindow()
    // passes empty dates.
    if (std::ranges::find(fspec_.periods->items, Period::Select) != fspec_.periods->items.end()) {
      const Date today = ctx.clock().today();
      date1_ = new QDateEdit(toQDate(selectFirstAtOpening(today)), p);
      date2_ = new QDateEdit(toQDate(selectLastAtOpening(today)), p);
      date1_->setObjectName("date1");
      date2_->setObjectName("date2");
      for (QDateEdit* d : {date1_, date2_}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat("dd/MM/yyyy");
        choicesRow()->addWidget(d);
      }
    }
    connect(cmbperiod_, &QComboBox::currentIndexChanged, this, &FilterScreen::periodChanged);
    // The initial index was set before the connect, so no signal has reached periodChanged() yet;
    // this call gives the date boxes their first visibility.
    periodChanged();
  }
  choicesRow()->addStretch(1);

  // The games grid.
  grid_ = new zelkor::ui::GridView(p);
  grid_->setObjectName(qs(fspec_.grid.name));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // A click makes the row current without highlighting it.
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setRowHighlight(false);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->hide();
  std::vector<zelkor::ui::GridColumn> columns;
  zelkor::ui::GridColumn flag;
  flag.field = zelkor::ui::FieldRef("codsteag");
  flag.caption = "";
  flag.width = 26;
  flag.flags = zelkor::ui::FlagPictures::load(
      ctx.files(), ctx.folders().flags, zelkor::ui::FlagPictures::withPicturesIn(ctx.files(), ctx.folders().flags, {}));
  columns.push_back(std::move(flag));
  for (const zelkor::ui::GridColumn& c : fspec_.grid.columns) columns.push_back(c);
  for (zelkor::ui::GridColumn& c : columns) c.resizable = false;
  // The index counts the flag column as 0, so the numbers kept in nameColumns_ are the grid's own
  // column numbers. This must run before the columns are moved into the grid.
  for (int i = 0; i < int(columns.size()); ++i) {
    zelkor::ui::GridColumn& c = columns[size_t(i)];
    if (c.field.name.empty() || std::ranges::find(fspec_.grid.nameFields, c.field.name) == fspec_.grid.nameFields.end())
      continue;
    nameColumns_.emplace_back(i, c.width);
    // The whole name on hover, however narrow the column.
    if (const Table* t = table())
      c.toolTip = [f = t->field(c.field.name)](const Table& rows, int rec) { return qs(text::trim(rows.raw(f, rec))); };
  }
  grid_->setColumns(std::move(columns));
  grid_->setHeaderLines(fspec_.grid.headerLines);
  // A caption that needs more lines than the header has in its column
  // ("Odds h2h draw" in 58 px) would be cut top and bottom: the column
  // widens until it wraps onto the header's lines.
  if (fspec_.grid.headerLines > 1)
    for (int c = 0; c < grid_->tableModel().columnCount(); ++c) {
      const int width = grid_->columnWidth(c), fitted = grid_->captionWidth(c, width);
      if (fitted > width) grid_->setColumnWidth(c, fitted);
    }
  grid_->setFrozenColumns(fspec_.grid.frozen);
  if (!nameColumns_.empty()) {
    const Table& teams = ctx.tables().at(slot::echipe);
    const Field name = TeamFields(teams).nume;
    const QFontMetrics metrics = grid_->fontMetrics();
    int widest = 0;
    teams.forEach([&](int r) { widest = std::max(widest, metrics.horizontalAdvance(qs(text::trim(teams.raw(name, r))))); });
    // A cell's margins around its text, and a little air.
    const int margin = 2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1) + 4;
    // Without a team longestName_ stays 0, and fitTeamNames() then falls back to the declared
    // widths.
    if (widest > 0) longestName_ = widest + margin;
    grid_->viewport()->installEventFilter(this);
    fitTeamNames();
  }
  body()->addWidget(grid_, 1);
  if (Table* t = table()) grid_->bind(*t);

  if (fspec_.myGamesOnRightClick)
    connect(grid_, &zelkor::ui::GridView::contextMenuAt, this,
            [this](int rec, int, QPoint) { rightClicked(rec); });

  if (fspec_.headToHead) {
    cmdh2h_ = new QPushButton("Head to head", p);
    cmdh2h_->setObjectName("cmdh2h");
    cmdh2h_->setAutoDefault(false);
    cmdh2h_->setMinimumWidth(110);
    // Inserting at count - 1 puts the button before the row's last item, which stays last.
    buttonsRow()->insertWidget(buttonsRow()->count() - 1, cmdh2h_);
    connect(cmdh2h_, &QPushButton::clicked, this, &FilterScreen::headToHeadClicked);
  }
}

FilterScreen::~FilterScreen() = default;

bool FilterScreen::eventFilter(QObject* watched, QEvent* event) {
  // The grid's width is known once its viewport has one; the frozen part
  // is laid out after this, with the names' new widths.
  if (grid_ && watched == grid_->viewport() && event->type() == QEvent::Resize) fitTeamNames();
  // The resize is passed on, not consumed: the viewport must still handle it itself.
  return CalculateScreen::eventFilter(watched, event);
}

void FilterScreen::fitTeamNames() {
  const int viewport = grid_->viewport()->width();
  // With a longest name of 180 and a viewport of 600, room is min(180, 150) = 150, and a column
  // declared 140 becomes 150. At 400 room is 100 and the declared 140 wins, even over the quarter.
  // A viewport without a width yet sets no cap.
  const int room = viewport > 0 ? std::min(longestName_, viewport / 4) : longestName_;
  for (auto [column, declared] : nameColumns_) grid_->setColumnWidth(column, std::max(declared, room));
  // The frozen part laid out again over the new widths.
  grid_->setFrozenColumns(grid_->frozenColumns());
}

Period FilterScreen::period() const {
  if (!cmbperiod_ || cmbperiod_->currentIndex() < 0) return Period::AllCurrentSeason;
  return Period(cmbperiod_->currentData().toInt());
}

PeriodWindow FilterScreen::periodWindow() const {
  // Today is asked of the clock at each call, while the date boxes keep what they were opened with
  // or what the user chose.
  return PeriodWindow::of(period(), services().ctx.clock().today(), date1_ ? fromQDate(date1_->date()) : Date(),
                          date2_ ? fromQDate(date2_->date()) : Date());
}

std::vector<int> FilterScreen::periodGames(const PeriodGamesOptions& options) const {
  Context& ctx = services().ctx;
  // The namespace is needed: inside the class a bare periodGames would find this member and not
  // the free function.
  return privatescreens::periodGames(services().index, ctx.tables().at(slot::meciuri), periodWindow(), leagueScope(),
                                     options);
}

void FilterScreen::periodChanged() {
  const bool select = period() == Period::Select;
  for (QDateEdit* d : {date1_, date2_})
    if (d) d->setVisible(select);
}

void FilterScreen::beforeRefill() {
  // Dropping the timer makes the first liveRows() call of the next run paint at once, however soon
  // it comes after the last run.
  sinceLive_.reset();
  grid_->unbind();
}

void FilterScreen::afterRefill() {
  if (Table* t = table()) grid_->bind(*t);
  // Record 1 need not be the first row shown, so the model is asked which record stands there; an
  // empty grid gets no current record.
  if (grid_->tableModel().rowCount() > 0) grid_->setCurrentRecord(grid_->tableModel().recordAt(0));
}

void FilterScreen::liveRows(CustomerRows& rows) {
  if (!fspec_.grid.liveFill) return;
  // If calls come at 0, 30 and 60 ms, the first and third paint and the second returns here. Rows
  // skipped this way still appear, at a later paint or when afterRefill() binds the table.
  if (sinceLive_ && sinceLive_->elapsed() < kLiveRepaintMs) return;
  if (!sinceLive_) sinceLive_.emplace();
  // A new QElapsedTimer is invalid until started, so start() must follow emplace() before
  // elapsed() is ever asked. Starting ahead of the paint counts the painting time within the
  // interval.
  sinceLive_->start();
  grid_->bind(rows.table());
  // repaint() draws immediately; update() would wait for the event loop, which does not turn by
  // itself while compute() is working.
  grid_->viewport()->repaint();
}

QVariantList FilterScreen::myGamesArgs(const Table& t, int rec) {
  auto trimmed = [&](const char* field) { return qs(text::trim(t.raw(t.field(field), rec))); };
  QVariantList a{trimmed("codmeci"), trimmed("league"), trimmed("datamecic"), trimmed("etapa"), trimmed("txtechipa1"),
                 trimmed("txtechipa2")};
  // The order of the list is what the receiver goes by, so a new text belongs at the end. Prices
  // are formatted from the number, six characters with three decimals: 12.5 gives "12.500".
  for (const char* f : {"cotaa", "cotae", "cotad", "cotao", "cotau"})
    a.push_back(QString::fromStdString(numfmt::str(t.num(t.field(f), rec), 6, 3)));
  return a;
}

void FilterScreen::rightClicked(int rec) {
  Table* t = table();
  // Records count from 1 to recordCount(): in a table of 40, both 0 and 41 are ignored, as is a
  // record marked deleted.
  if (!t || rec < 1 || rec > t->recordCount() || t->isDeleted(rec)) return;
  // The game clicked, not the row that was current before.
  grid_->setCurrentRecord(rec);
  zelkor::ui::runTellingRefusals(services().ctx.prompter(), "Info.",
                                 [&] { services().windows.open("frmmygames", myGamesArgs(*t, rec), this); });
}

void FilterScreen::headToHeadClicked() {
  Table* t = table();
  const int rec = grid_->currentRecord();
  if (!t || rec < 1 || grid_->tableModel().rowCount() == 0) return;
  auto trimmed = [&](const char* field) { return std::string(text::trim(t->raw(t->field(field), rec))); };
  // The hook is optional, and the window closes with "h2h" whether or not one is set. It gets its
  // codes before closeWith(), while the table and current record are still at hand.
  if (services().host.selectHeadToHead)
    services().host.selectHeadToHead({trimmed("codmeci"), trimmed("codechipa1"), trimmed("codechipa2")});
  closeWith("h2h");
}

}  // namespace zelkor::privatescreens::ui

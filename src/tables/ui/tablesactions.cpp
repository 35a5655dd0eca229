// The Tables page's actions on its grids: the standings refresh, the team
// click and the market change, the ELO spinner, the header sorts, the
// games filter and the width of the standings grid.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStackedWidget>

#include "data/codes.h"
#include "data/programstate.h"
#include "football/elo.h"
#include "tables/standings.h"
#include "tables/ui/morestatistics.h"
#include "tables/ui/normaltables.h"
#include "tables/ui/standingsgrid.h"
#include "tables/ui/tablespage.h"
#include "tables/ui/virtualleaguepanel.h"
#include "tables/worktables.h"
#include "ui/gridview.h"
#include "ui/refusals.h"

namespace zelkor::tables::ui {

namespace {

// Seven lines; the message box breaks lines at "\n".
const char* kHelpMarket =
    "Please note!\n\nSelect the market you will see the info in the last 2 columns\n\n\n"
    "If you select Win/Draw/Lost you will see the FT results highlighted Green/Yellow/Red against the past "
    "opponents\n"
    "If you select Over 2.5 will see the games Over 2.5 highlighted green and Under 2.5 highlighted red.. and so on";

}  // namespace

TablesOptions TablesPage::options() const {
  TablesOptions o = TablesOptions::fromState(ctx_.state());
  o.gamesFilter = GamesFilter(optfiltermaintable_->checkedId() < 1 ? 1 : optfiltermaintable_->checkedId());
  o.showStatistics = chkfiltermaintable_->isChecked();
  o.market = marketAt(cmbmarket_->currentIndex() + 1);
  o.expectedResults = pagmorestatistic_->expectedResults();
  return o;
}

void TablesPage::bindStandings() {
  standingsState_->update(ctx_.state());
  grdTableMain_->bind(ctx_.tables().at(slot::clsgridtables));
  if (grdTableMain_->tableModel().rowCount() > 0) grdTableMain_->scrollToTop();
  // The number columns took the width of their widest number.
  applyGridWidths();
}

void TablesPage::bindGames(std::vector<int> rows, int currentRecord) {
  gamesState_->update(ctx_.state(), ctx_.clock().today());
  gamesRows_ = rows;
  grdmeciurimain_->bind(TableView{&ctx_.tables().at(slot::meciurigridtables), std::move(rows)});
  const int rec = currentRecord > 0 ? currentRecord : gamesRows_.empty() ? 0 : gamesRows_.front();
  if (rec == 0) return;
  grdmeciurimain_->setCurrentRecord(rec);
  // The opening row stands at the top, so the games of the last week
  // below it are in sight.
  const int row = grdmeciurimain_->tableModel().rowOf(rec);
  if (row >= 0)
    static_cast<QTableView*>(grdmeciurimain_)->scrollTo(grdmeciurimain_->model()->index(row, 0),
                                                        QAbstractItemView::PositionAtTop);
}

// ---- the standings refresh ----

void TablesPage::refreshStandings() {
  firstUse();
  // The LongRun lets paints through while the engine works: the grids keep
  // showing the last tables until the new ones are bound, rather than
  // flashing empty.
  struct HoldPaint {
    QWidget* w;
    explicit HoldPaint(QWidget* widget) : w(widget) { w->setUpdatesEnabled(false); }
    ~HoldPaint() { w->setUpdatesEnabled(true); }
  } hold(standingsPair_);
  const int shownGame = grdmeciurimain_->currentRecord();
  grdTableMain_->unbind();
  grdmeciurimain_->unbind();
  const TablesOptions o = options();
  RefreshResult r;
  // The context's Progress is the window's long run: its status line, bar
  // and Esc serve the refresh, and no other input reaches the program
  // meanwhile.
  if (!zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.", [&] {
        ProgressRun run(ctx_.progress(), 1);
        r = tables::refreshStandings(ctx_, o, &index_);
      })) {
    // A refused refresh changed nothing: the grids show what they showed.
    grdTableMain_->bind(ctx_.tables().at(slot::clsgridtables));
    bindGames(gamesRows_, shownGame);
    return;
  }
  r.applyTo(ctx_.state());
  pagNormal_->showPlaces(ctx_.state().tables);
  bindStandings();
  const int current = r.games.currentRow >= 1 && r.games.currentRow <= int(r.games.rows.size())
                          ? r.games.rows[size_t(r.games.currentRow - 1)]
                          : 0;
  bindGames(std::move(r.games.rows), current);
  if (!host_.status) return;
  if (r.filter.stopped)
    host_.status("Stopped: the standings count the games read so far.");
  else if (r.stopped)
    host_.status("Stopped: the standings show the teams counted so far.");
  else if (const std::string note = r.leftOutNote(); !note.empty())
    host_.status(QString::fromStdString(note));
}

// ---- the team click ----

void TablesPage::teamClick(int row) {
  const Table& st = ctx_.tables().at(slot::clsgridtables);
  if (row < 1 || row > st.count()) return;
  TablesOptions o = options();
  o.eloThreshold = football::readEloThreshold(ctx_.settings());
  ctx_.state().tables.vpelodifference = o.eloThreshold;
  const int shownGame = grdmeciurimain_->currentRecord();
  grdmeciurimain_->unbind();
  grdTableMain_->unbind();
  TeamClickResult result;
  if (!zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.", [&] { result = tables::teamClick(ctx_, o, row); })) {
    grdTableMain_->bind(ctx_.tables().at(slot::clsgridtables));
    bindGames(gamesRows_, shownGame);
    return;
  }
  applyTeamClick(result);
  // The games list is the team's now: nothing of it is to be played.
  if (ctx_.state().selection.vptara == codes::kVirtualLeague) Page1_->disablePlay();
}

void TablesPage::applyTeamClick(const TeamClickResult& result) {
  if (result.done) {
    auto& t = ctx_.state().tables;
    t.vpechipacrttable = result.team;
    t.vpechipacrttabletxt = result.teamName;
    t.vpliniemaintable = result.row;
    cntelodifference_->show();
    const QSignalBlocker block(eloSpinner_);
    eloSpinner_->setValue(t.vpelodifference);
  }
  bindStandings();
  bindGames(result.done ? result.gamesShown : gamesRows_, result.currentRecord);
}

// A new market codes the chosen club's games again: the club is found by
// its code, so a header sort in between does not hand it to another club.
void TablesPage::marketChanged() {
  grdTableMain_->setFocus();
  TablesOptions o = options();
  o.eloThreshold = football::readEloThreshold(ctx_.settings());
  ctx_.state().tables.vpelodifference = o.eloThreshold;
  grdmeciurimain_->unbind();
  grdTableMain_->unbind();
  applyTeamClick(tables::marketChange(ctx_, o));
}

void TablesPage::spinnerChanged(int value) {
  auto& t = ctx_.state().tables;
  grdmeciurimain_->unbind();
  t.vpelodifference = value;
  football::storeEloThreshold(ctx_.settings(), value);
  const int rec = reflagElo(ctx_, t.vpechipacrttable, value);
  bindGames(gamesRows_, rec);
}

void TablesPage::showHelpMarket() { ctx_.prompter().tell(Icon::Information, "Info.", kHelpMarket); }

// ---- header sorts ----

void TablesPage::standingsHeaderClicked(int column) {
  const auto sort = standingsSortOf(column + 1);
  if (!sort) return;
  grdTableMain_->unbind();
  sortStandings(ctx_, *sort);
  bindStandings();
}

void TablesPage::gamesHeaderClicked(int column) {
  if (gamesSortField(column + 1).empty()) return;
  grdmeciurimain_->unbind();
  const auto view = gamesSort_.click(ctx_, options(), column + 1);
  bindGames(view ? view->rows : gamesRows_, 0);
}

// ---- games filter and "Show statistics" ----

void TablesPage::gamesFilterChanged() {
  grdmeciurimain_->unbind();
  const GamesView view = applyGamesFilter(ctx_, options());
  const int current = grdmeciurimain_->currentRecord();
  bindGames(view.rows, current);
}

// ---- width of the standings grid ----

bool TablesPage::gridExtended() const { return ctx_.state().tables.vptablesgridextended; }

void TablesPage::toggleGridWidth() {
  auto& extended = ctx_.state().tables.vptablesgridextended;
  extended = !extended;
  cmdextend_->setText(extended ? "<<< Collapse grid" : "Expand grid >>>");
  applyGridWidths();
}

void TablesPage::showExtendButton(bool shown) { cmdextend_->setVisible(shown); }

// Collapsed, the standings grid shows the total block beside the games;
// expanded, all three blocks as far as the page allows, the games grid
// keeping a strip at the right.
void TablesPage::applyGridWidths() {
  const int scroll = grdTableMain_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdTableMain_) +
                     2 * grdTableMain_->frameWidth();
  const int block = grdTableMain_->columnsWidth(0, kStandingsBlockColumns);
  const int one = block + scroll;
  int width = one;
  if (gridExtended()) {
    const int room = standingsPair_->width() - grdmeciurimain_->minimumWidth() - 6;
    width = std::max(one, std::min(grdTableMain_->columnsWidth(0, 3 * kStandingsBlockColumns) + scroll, room));
  }
  grdTableMain_->setFixedWidth(width);
}

}  // namespace zelkor::tables::ui

/*
 * Builds the venue-record filter window and turns its controls into one run over the match table.
 * The static column table feeds the grid through pelmarColumns() and specOf(), which the
 * FilterScreen base receives before the constructor body adds this screen's own row of controls.
 * The base then calls on compute(), which copies the control values into a VenueOptions, runs
 * venueRecords() and keeps the outcome for lastRun(). While that runs, a callback pushes the rows
 * gathered so far to the grid and asks whether to go on.
 */
#include "private/ui/venuerecordswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "data/coretables.h"
#include "private/progresscaptions.h"
#include "private/ui/pageparts.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

namespace {

// One grid column: the field of the result row it shows, the header text and the width. The
// strings are literals, so the plain pointers stay valid for the whole program.
struct Column {
  const char* field;
  const char* caption;
  int width;
};
// Grid positions 2 to 91.
constexpr Column kColumns[] = {
    {"country", "Country", 90},
    {"league", "League", 130},
    {"date", "Date", 86},
    {"hometeam", "Home team", 150},
    {"awayteam", "Away team ", 150},
    {"scor1", "Fi", 26},
    {"scor2", "nal", 26},
    {"scorp1", "Ha", 26},
    {"scorp2", "lf", 26},
    {"goalshome", "Goals minutes Home", 120},
    {"goalsaway", "Goals minutes Away", 120},
    {"goals", "Goals minutes Home+Away", 160},
    {"oddsdraw", "Odds Draw", 52},
    {"oddsaway", "Odds Away", 52},
    {"oddsover25", "Odds O25", 52},
    {"oddsunde25", "Odds U25", 52},
    {"oddsover35", "Odds O35", 52},
    {"oddsunde35", "Odds U35", 52},
    {"oddsbttsy", "Odds BTTS Y", 52},
    {"oddshome", "Odds Home", 52},
    {"oddsbttsn", "Odds BTTS N", 52},
    {"homewon", "Home Won", 46},
    {"awaywon", "Away Won", 46},
    {"homelost", "Home Lost", 46},
    {"awaylost", "Away Lost", 46},
    {"homeover25", "Home O2.5", 46},
    {"awayover25", "Away O2.5", 46},
    {"homeover35", "Home O3.5", 46},
    {"awayover35", "Away O3.5", 46},
    {"homebttsy", "Home BTTS Y", 46},
    {"awaybttsy", "Away BTTS Y ", 46},
    {"homecs11", "Home CS 1-1", 46},
    {"awaycs11", "Away CS 1-1", 46},
    {"homeover05", "Home O0.5 fh", 46},
    {"awayover05", "Away O0.5 fh", 46},
    {"homeover15", "Home O1.5 fh", 46},
    {"awayover15", "Away O1.5 fh", 46},
    {"homeoddsc", "Home calc", 56},
    {"cotaa", "Home offer", 52},
    {"drawoddsc", "Draw calc", 56},
    {"cotae", "Draw offer", 52},
    {"awayoddsc", "Away calc", 56},
    {"cotad", "Away offer", 52},
    {"overoddsc", "Over calc", 56},
    {"cotao", "Over offer", 52},
    {"underoddsc", "Under calc", 56},
    {"cotau", "Under offer", 52},
    {"ggodds", "GG  calc", 56},
    {"gg", "GG  offer", 52},
    {"ngodds", "NG  calc", 56},
    {"ng", "NG  offer", 52},
    {"validated", "Validated", 56},
    {"elohomeo", "ELO Home", 52},
    {"eloawayo", "ELO Away", 52},
    {"elodiff", "ELO Difference", 60},
    {"ggh", "GG Home(%)", 60},
    {"gga", "GG Away(%)", 60},
    {"ngh", "NG Home(%)", 60},
    {"nga", "NG Away(%)", 60},
    {"homeftp", "Home  (%)", 60},
    {"homefto", "Home (odds)", 60},
    {"drawftp", "Draw  (%)", 60},
    {"drawfto", "Draw (odds)", 60},
    {"awayftp", "Away (%)", 60},
    {"awayfto", "Away (odds)", 60},
    {"o25ftp", "O 2.5  (%)", 60},
    {"o25fto", "O 2.5  (odds)", 60},
    {"u25ftp", "U 2.5  (%)", 60},
    {"u25fto", "U 2.5 (odds)", 60},
    {"o35ftp", "O 3.5  (%)", 60},
    {"o35fto", "O 3.5 (odds)", 60},
    {"u35ftp", "U 3.5 (%)", 60},
    {"u35fto", "U 3.5 (odds)", 60},
    {"cs11ftp", "CS 1-1 (%)", 60},
    {"cs11fto", "CS 1-1 (odds)", 60},
    {"cs21ftp", "CS 2-1  (%)", 60},
    {"cs21fto", "CS 2-1 (odds)", 60},
    {"cs12ftp", "CS 1-2 (%)", 60},
    {"cs12fto", "CS 1-2 (odds)", 60},
    {"cs31ftp", "CS 3-1 (%)", 60},
    {"cs31fto", "CS 3-1 (odds)", 60},
    {"cs13ftp", "CS 1-3 (%)", 60},
    {"cs13fto", "CS 1-3 (odds)", 60},
    {"homehtp", "Home (%)", 60},
    {"drawhtp", "Draw (%)", 60},
    {"awayhtp", "Away (%)", 60},
    {"o05htp", "O 0.5 (%)", 60},
    {"u05htp", "U 0.5 (%)", 60},
    {"o15htp", "O 1.5 (%)", 60},
    {"u15htp", "U 1.5 (%)", 60},
};
// The flag takes grid position 1, so 90 entries fill positions 2 to 91. Adding or removing an
// entry stops the build here until the count, and whatever relies on it, is revised.
static_assert(std::size(kColumns) == 90);

// The order matters: compute() turns the index of the chosen item into a SampleSeasons value, so
// an item moved or inserted here changes which seasons are sampled.
constexpr const char* kSeasonItems[] = {"Last X seasons:", "All seasons", "Current season"};

// Gathers everything the base needs to build the window. It is a free function because it runs in
// the constructor's initializer list, before any member of the window exists.
FilterScreenSpec specOf() {
  FilterScreenSpec s;
  s.screen.caption = "Hi, this is your private filter!  ";
  s.screen.tabs = {"My export"};
  s.screen.table = std::string(tbl::pelmar);
  s.screen.stopsOnEsc = true;
  // The export takes its fields from pelmarExportFields(), not from kColumns, so a column changed
  // in the table above must be checked against that list too.
  s.screen.exportFields = pelmarExportFields();
  s.periods = kPelmarPeriods;
  s.grid.name = "grdmeciuri";
  s.grid.columns = pelmarColumns();
  s.grid.nameFields = {"hometeam", "awayteam"};
  s.grid.frozen = 10;
  s.grid.headerLines = 2;
  // Goes with the liveRows() call in compute(), which hands over the rows while the run is still
  // going.
  s.grid.liveFill = true;
  return s;
}

// The parent owns the label, so the returned pointer needs no delete.
QLabel* label(QWidget* parent, const char* name, const char* text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

// Makes a ticked box owned by `parent`. With `shown` false the box is hidden explicitly, so it
// stays hidden when its page is shown; with true it appears together with the page.
QCheckBox* box(QWidget* parent, const char* name, const char* text, bool shown) {
  auto* b = new QCheckBox(text, parent);
  b->setObjectName(name);
  b->setChecked(true);
  b->setVisible(shown);
  return b;
}

}  // namespace

// Converts the table entry by entry, keeping its order. The flag column is not part of the result,
// so index 0 here is "Country", at grid position 2.
std::vector<zelkor::ui::GridColumn> pelmarColumns() {
  std::vector<zelkor::ui::GridColumn> out;
  for (const Column& c : kColumns) out.push_back(resultColumn(c.field, c.caption, c.width));
  return out;
}

// Only a reference to `pool` is kept, so the pool must outlive the window. The base is built
// first, which is why firstPage() and body() can be used below.
VenueRecordsWindow::VenueRecordsWindow(ScreenServices& services, SimilarPool& pool, QWidget* parent)
    : FilterScreen(services, specOf(), parent), pool_(pool) {
  setObjectName("frmpelmar");
  // Declared empty and never set: nothing is read back from this screen.
  services.ctx.state().pages.vpreturn.clear();
  QWidget* p = firstPage();
  auto* row = new QHBoxLayout;
  row->addWidget(label(p, "lbllastgames", "Calculate for the last "));
  spnlastgames_ = zelkor::ui::namedSpinBox(p, "spnlastgames", 1, 99, 1, 10);
  row->addWidget(spnlastgames_);
  row->addWidget(label(p, "lblgames", "games."));
  row->addSpacing(24);

  // The sampling controls have the frame as their parent, and the frame with its own layout then
  // goes into the row as a single widget.
  auto* cnt = new QFrame(p);
  cnt->setObjectName("cntselected");
  cnt->setFrameShape(QFrame::StyledPanel);
  auto* c = new QHBoxLayout(cnt);
  c->setContentsMargins(6, 2, 6, 2);
  c->addWidget(label(cnt, "lbldata", "Data for RatingV & Goals Stast"));
  c->addSpacing(12);
  c->addWidget(label(cnt, "lbldifference", "(+/-) "));
  spndifferenceelo_ = zelkor::ui::namedSpinBox(cnt, "spndifferenceelo", 0, 100, 5, 75);
  c->addWidget(spndifferenceelo_);
  opthomeelo_ = box(cnt, "opthomeelo", "Home team ELO", true);
  optawayelo_ = box(cnt, "optawayelo", "Away team ELO", true);
  c->addWidget(opthomeelo_);
  c->addWidget(optawayelo_);
  cmbseason_ = new QComboBox(cnt);
  cmbseason_->setObjectName("cmbseason");
  for (const char* item : kSeasonItems) cmbseason_->addItem(item);
  cmbseason_->setCurrentIndex(0);
  c->addWidget(cmbseason_);
  spnLast_ = zelkor::ui::namedSpinBox(cnt, "spnLast", 1, 15, 1, 5);
  c->addWidget(spnLast_);
  row->addWidget(cnt);
  row->addStretch(1);
  // Never shown: nobody can untick them, so both statistics always run.
  QCheckBox* main = box(p, "optmain", "Main", false);
  main->setEnabled(false);
  box(p, "chkratingv", "From RatingV", false);
  box(p, "chkgoalsstats", "From GoalsStats", false);
  // Index 0 puts the row ahead of what the body already holds. The body's layout takes ownership
  // of the row here.
  body()->insertLayout(0, row);
}

// Reads the controls once, before the run, so a value changed later counts only for the next one.
// `rows` is filled in place by venueRecords().
void VenueRecordsWindow::compute(CustomerRows& rows) {
  Context& ctx = services().ctx;
  VenueOptions o;
  o.window = periodWindow();
  o.scope = leagueScope();
  o.lastGames = spnlastgames_->value();
  o.similar.eloBand = spndifferenceelo_->value();
  o.similar.homeElo = opthomeelo_->isChecked();
  o.similar.awayElo = optawayelo_->isChecked();
  // A combo box without a selection reports -1, which the clamp turns into 0 and so into the first
  // choice. The enum values used start at 1: "Current season", index 2, becomes 3.
  o.similar.seasons = SampleSeasons(std::clamp(cmbseason_->currentIndex(), 0, 2) + 1);
  // Passed on whatever cmbseason says; the window itself does not tie the two together.
  o.similar.lastSeasons = spnLast_->value();
  o.similar.currentSeason = ctx.state().selection.vpsezoncurent;
  ctx.progress().status(std::string(caption::kCreateDatabase));
  const RowPoll stoppable = stoppableRowPoll(ctx);
  // The result replaces that of the previous run, and a reference obtained earlier from lastRun()
  // then shows the new one.
  last_ = venueRecords(services().index, pool_, ctx.tables().at(slot::meciuri), ctx.tables().at(slot::campionate),
                       ctx.tables().at(slot::echipe), o, rows, [&](int n, int m) {
                         // The grid is updated before the poll is asked, so the rows reached so
                         // far are handed over even when the answer is to stop.
                         liveRows(rows);
                         return stoppable(n, m);
                       });
}

}  // namespace zelkor::privatescreens::ui

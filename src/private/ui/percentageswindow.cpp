/*
 * Sets up and runs the percentages filter for both window variants. One static column table feeds
 * kemroColumns(), and specOf() hands those columns with the tabs, table name and periods to the
 * FilterScreen base, whose choices row the constructor then extends with the filter list. At a
 * run, compute() turns the current controls into PercentagesOptions and passes them with the given
 * row sink to percentages(), keeping the outcome in last_. The variant is read both in the
 * constructor and in compute(), so a further variant has to be thought through in both.
 */
#include "private/ui/percentageswindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

#include "data/coretables.h"
#include "private/progresscaptions.h"
#include "private/ui/pageparts.h"

namespace zelkor::privatescreens::ui {

namespace {

// The grid's columns after the flag: a field, or none for a figure the
// screen never computes (an empty column under its caption).
struct Column {
  // Null marks a column with no data behind it; kemroColumns() tests for that before it uses the
  // name.
  const char* field;
  const char* caption;
  int width;
};
// The order here is the display order, and related columns are not always neighbours: gamesa is
// the sixth entry, gamesh the eighteenth.
constexpr Column kColumns[] = {
    {"league", "League", 170},
    {"datamecic", "Date", 64},
    {"txtechipa1", "Home team", 120},
    {"txtechipa2", "Away team ", 120},
    {nullptr, "Home atk", 60},
    {"gamesa", "Total g. away", 60},
    {nullptr, "Away atk.", 60},
    {nullptr, "Home def.", 60},
    {nullptr, "Away def.", 60},
    {"place2", "Position away", 60},
    {"place1a", "Position h. table", 60},
    {"place2d", "Position a. table", 60},
    {nullptr, "Home pos 1st", 60},
    {nullptr, "Away pos. 1st", 60},
    {nullptr, "Home pos.2 nd", 60},
    {nullptr, "Away pos. 2nd", 60},
    {nullptr, "Home last 10 ", 60},
    {"gamesh", "Total g. home", 60},
    {"place1", "Position home", 60},
    {nullptr, "Away last 10 ", 60},
    {nullptr, "Home last 5h", 60},
    {nullptr, "Away last 5a", 60},
    {nullptr, "H sc. first", 60},
    {nullptr, "A sc. first", 60},
    {nullptr, "H rec. first", 60},
    {nullptr, "A rec. first", 60},
    {"per00hth", "Home 0-0 HT", 64},
    {"per00hta", "Away 0-0 HT", 64},
    {"per00fth", "Home 0-0 FT", 64},
    {"per00fta", "Away 0-0 FT", 64},
    {"pero15h", "Home  O 1.5", 64},
    {"pero15a", "Away O 1.5", 64},
    {"pero25h", "Home   0 2.5", 64},
    {"pero25a", "Away O 2.5", 64},
    {"pero35h", "Home  O 3.5", 64},
    {"pero35a", "Away O 3.5", 64},
    {"perscoredh", "Home scored", 64},
    {"perscoreda", "Away scored", 64},
    {nullptr, "Home sc. FH ", 60},
    {nullptr, "Away sc. FH", 60},
    {nullptr, "Home sc. SH", 60},
    {nullptr, "Away sc. SH", 60},
    {"perrech", "Home rec.", 64},
    {"perreca", "Away rec.", 64},
    {"perbttsh", "Home BTTS", 64},
    {"perbttsa", "Away BTTS", 64},
    {"per1fhh", "Home >1 FH", 64},
    {"per1fha", "Away >1 FH", 64},
    {"per2fhh", "Home >2 FH", 64},
    {"per2fha", "Away >2 FH", 64},
    {"per1shh", "Home >1 SH", 64},
    {"per1sha", "Away >1 SH", 64},
    {"per2shh", "Home >2 SH", 64},
    {"per2sha", "Away >2 SH", 64},
};

// The position of an entry is its meaning: compute() casts the list index straight to
// HalfGoalFilter, so picking the third text passes 2. Reordering these texts without the enum
// would run a different filter from the one shown.
constexpr const char* kFilterItems[] = {"No filter", "1st half over 0.5 H+A >180", "2nd half over 0.5 H+A >180"};

// A free function because its result is an argument of the base constructor, at which point no
// member of the window exists yet.
FilterScreenSpec specOf() {
  FilterScreenSpec s;
  s.screen.caption = "Hi, this is your private filter!  ";
  s.screen.tabs = {"My filter 1", "My filter 2", "My filter 3"};
  s.screen.table = std::string(tbl::kemro);
  s.screen.stopsOnEsc = true;
  s.periods = kKemroPeriods;
  s.grid.name = "grdmeciurikemro";
  s.grid.columns = kemroColumns();
  s.grid.frozen = 5;
  s.grid.headerLines = 2;
  s.grid.nameFields = {"txtechipa1", "txtechipa2"};
  return s;
}

}  // namespace

std::vector<zelkor::ui::GridColumn> kemroColumns() {
  std::vector<zelkor::ui::GridColumn> out;
  for (const Column& c : kColumns) {
    if (c.field) {
      out.push_back(resultColumn(c.field, c.caption, c.width));
      continue;
    }
    zelkor::ui::GridColumn g;
    g.caption = c.caption;
    g.width = c.width;
    // Gives an empty string whatever the row, so the column keeps its caption and width without
    // looking up a field.
    g.text = [](const Table&, int) { return QString(); };
    out.push_back(std::move(g));
  }
  return out;
}

PercentagesWindow::PercentagesWindow(ScreenServices& services, PercentagesVariant variant, QWidget* parent)
    : FilterScreen(services, specOf(), parent), variant_(variant) {
  setObjectName(variant == PercentagesVariant::Screen ? "frmkemro" : "frmexample06");
  if (variant == PercentagesVariant::Example) leagueBox()->setMaxVisibleItems(25);
  QWidget* p = firstPage();
  auto* label = new QLabel("Filters:", p);
  label->setObjectName("lblfilter");
  cmbfilter_ = new QComboBox(p);
  cmbfilter_->setObjectName("cmbfilter");
  for (const char* item : kFilterItems) cmbfilter_->addItem(item);
  cmbfilter_->setCurrentIndex(0);
  // After the period, before the row's stretch.
  const int at = choicesRow()->count() - 1;
  // The index is taken before the first insertion, so the three items land on consecutive places
  // and push the stretch along: with 6 items the stretch at 5 ends at 8.
  choicesRow()->insertSpacing(at, 16);
  choicesRow()->insertWidget(at + 1, label);
  choicesRow()->insertWidget(at + 2, cmbfilter_);
}

void PercentagesWindow::compute(CustomerRows& rows) {
  Context& ctx = services().ctx;
  PercentagesOptions o;
  // The all-season choice sets only its flag and leaves from and to at their defaults; any other
  // period is expressed purely as a first and last day.
  if (period() == Period::AllCurrentSeason) {
    o.allCurrentSeason = true;
  } else {
    const PeriodWindow w = periodWindow();
    o.from = w.first;
    o.to = w.last;
  }
  o.scope = leagueScope();
  // The example asks the state at each run, so it takes the seasons as they stand at that moment,
  // while the screen's pair is fixed in the code.
  o.seasons = variant_ == PercentagesVariant::Screen ? ScreenSeasons::fixed("23", "22")
                                                     : ScreenSeasons::globals(ctx.state());
  // A combo box without a selection reports -1, which becomes 0, the "No filter" entry.
  o.filter = HalfGoalFilter(std::max(0, cmbfilter_->currentIndex()));
  ctx.progress().status(std::string(caption::kCreateDatabase));
  // Should the run throw, the assignment does not happen and last_ still describes the run before.
  last_ = percentages(services().index, ctx.tables().at(slot::meciuri), ctx.tables().at(slot::campionate), o, rows,
                      stoppableRowPoll(ctx));
}

}  // namespace zelkor::privatescreens::ui

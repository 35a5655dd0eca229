/*
 * Computes expected totals for the games of a league and period, shows them in a coloured grid and
 * exports the flagged rows. The constructor adds its controls to the page of the base screen, and
 * options() reads them back when compute() starts. Painting, sorting and exporting all work on the
 * one table that the grid shows, so the grid is unbound while its rows are reordered.
 */
#include "private/ui/expectedtotalwindow.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "private/progresscaptions.h"
#include "private/ui/myfilterspage.h"
#include "private/ui/pageparts.h"
#include "private/ui/privateexport.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "ui/optiongroup.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

namespace {

const QColor kGreen(182, 250, 131);
const QColor kWhite(255, 255, 255);

struct Column {
  const char* field;
  const char* caption;
  int width;
};
// The field names also serve as keys: paintRules() looks up total and spph_sppa, and the header
// click looks up date, so a rename here has to be made there too.
constexpr Column kColumns[] = {
    {"country", "Country", 84},          {"league", "League", 124},           {"date", "Date", 78},
    {"etapa", "R", 30},                  {"hometeam", "Home team", 156},      {"awayteam", "Away team ", 156},
    {"result", "Result", 70},            {"oddshome", "Odds Home", 58},       {"oddsdraw", "Odds Draw", 58},
    {"oddsaway", "Odds Away", 58},       {"oddsover25", "Odds O25", 58},      {"oddsunde25", "Odds U25", 58},
    {"total", "Total", 58},              {"spph_sppa", "SPPH+ SPPA", 64},     {"scoredh", "Scored Home", 64},
    {"receivedh", "Received Home", 64},  {"averageh", "Average Sc.Home", 64}, {"averagea", "Average Sc.Away", 64},
    {"scoreda", "Scored Away", 64},      {"receiveda", "Received Away", 64},
};

FilterScreenSpec specOf(ExpectedTotalVariant variant) {
  FilterScreenSpec s;
  s.screen.caption = "Hi, this is your private filter!  ";
  // The tabs have to agree with the constructor, which fills page(1) for the Screen variant alone.
  s.screen.tabs = variant == ExpectedTotalVariant::Screen ? std::vector<std::string>{"My export", "My export 2"}
                                                          : std::vector<std::string>{"My export"};
  s.screen.table = std::string(tbl::ostrug);
  s.screen.stopsOnEsc = true;
  s.screen.declaresReturn = true;
  s.grid.name = "grdmeciuri";
  for (const Column& c : kColumns) s.grid.columns.push_back(resultColumn(c.field, c.caption, c.width));
  s.grid.frozen = 1;
  s.grid.headerLines = 2;
  return s;
}

zelkor::ui::DoubleSpinBox* thresholdSpinner(QWidget* parent, const char* name, double start) {
  auto* s = new zelkor::ui::DoubleSpinBox(parent);
  s->setObjectName(name);
  // Decimals and range come before the value, because a spin box rounds and clamps a value as it
  // is set.
  s->setDecimals(1);
  s->setRange(0, 10);
  s->setSingleStep(0.1);
  s->setArrowRange(0, 10);
  s->setTypedRange(0, 10);
  s->setValue(start);
  return s;
}

}  // namespace

ExpectedTotalWindow::ExpectedTotalWindow(ScreenServices& services, ExpectedTotalVariant variant, QWidget* parent)
    : FilterScreen(services, specOf(variant), parent), variant_(variant) {
  setObjectName(variant == ExpectedTotalVariant::Screen ? "frmostrug" : "frmexample05");
  Context& ctx = services.ctx;
  QWidget* p = firstPage();

  // "Period:" and the two days, after the league.
  const int at = choicesRow()->count() - 1;  // before the row's stretch
  auto* period = new QLabel("Period:", p);
  period->setObjectName("lblperiod");
  day1_ = new QDateEdit(toQDate(ctx.clock().today()), p);
  day2_ = new QDateEdit(toQDate(ctx.clock().today()), p);
  day1_->setObjectName("date1");
  day2_->setObjectName("date2");
  // Each insert pushes the stretch one place on. With five items in the row, at is 4: the gap goes
  // to 4, the label to 5, the date boxes to 6 and 7, and the stretch ends at 8.
  choicesRow()->insertSpacing(at, 16);
  choicesRow()->insertWidget(at + 1, period);
  int k = at + 2;
  for (QDateEdit* d : {day1_, day2_}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat("dd/MM/yyyy");
    choicesRow()->insertWidget(k++, d);
  }

  // The conditions and the option, above the grid.
  auto* conditions = new QHBoxLayout;
  conditions->addWidget(new QLabel("Conditions:", p));
  conditions->addSpacing(12);
  conditions->addWidget(new QLabel("1. Total > ", p));
  spntotal_ = thresholdSpinner(p, "spntotal", 3.5);
  conditions->addWidget(spntotal_);
  conditions->addSpacing(16);
  conditions->addWidget(new QLabel("2. SPPH + SPPA > ", p));
  spnspp_ = thresholdSpinner(p, "spnspp", 3.7);
  conditions->addWidget(spnspp_);
  conditions->addSpacing(24);
  conditions->addWidget(new QLabel("How to calculate scored/received columns:", p));
  QWidget* box = nullptr;
  // The call fills in box, the widget holding the buttons, so box can be given its parent only
  // afterwards.
  opthomeaway_ = zelkor::ui::optionGroup(box, "opthomeaway",
                                         {"All games (home+away)", "Only home/away games (home vs away)"}, 1);
  box->setParent(p);
  conditions->addWidget(box);
  conditions->addStretch(1);
  body()->insertLayout(0, conditions);

  paintRules();
  connect(grid(), &zelkor::ui::GridView::headerClicked, this, [this](int column) {
    if (column == grid()->tableModel().columnOf("date")) sortByDate();
  });
  // Without this, one click would run CalculateScreen::exportTable as well as exportFlagged.
  disconnect(exportButton(), &QPushButton::clicked, this, &CalculateScreen::exportTable);
  connect(exportButton(), &QPushButton::clicked, this, &ExpectedTotalWindow::exportFlagged);

  if (variant == ExpectedTotalVariant::Screen) {
    streaks_ = new MyFiltersPage(ctx, services.index, page(1));
    if (auto* cancel = page(1)->findChild<QPushButton*>("cmdcancel")) cancel->setText("Return");
    connect(streaks_, &MyFiltersPage::cancelClicked, this, [this] { closeWith(" "); });
  }
}

void ExpectedTotalWindow::done(int result) {
  // The base class goes first, so that whatever the close leaves in vpreturn is wiped afterwards.
  FilterScreen::done(result);
  services().ctx.state().pages.vpreturn.clear();
}

void ExpectedTotalWindow::paintRules() {
  const Table* t = table();
  if (!t) return;
  const Field c = t->field("c"), c1 = t->field("c1"), c2 = t->field("c2");
  // The rule keeps only the field and receives table and row when it is applied. A flag counts
  // only when it equals 1: with c = 0, c1 = 1 and c2 = 0 the row is white except for a green Total
  // cell.
  auto by = [](Field f) {
    return [f](const Table& tb, int r) { return tb.num(f, r) == 1 ? kGreen : kWhite; };
  };
  zelkor::ui::TableModel& model = grid()->tableModel();
  model.setRowStyle(by(c));
  const std::pair<const char*, Field> own[] = {{"total", c1}, {"spph_sppa", c2}};
  for (const auto& [field, flag] : own)
    model.changeColumn(model.columnOf(field), [&, flag = flag](zelkor::ui::GridColumn& g) { g.background = by(flag); });
}

ExpectedTotalOptions ExpectedTotalWindow::options() const {
  ExpectedTotalOptions o;
  o.from = fromQDate(day1_->date());
  o.to = fromQDate(day2_->date());
  o.scope = leagueScope();
  o.totalThreshold = spntotal_->value();
  o.powerThreshold = spnspp_->value();
  // Any id but 2, including the -1 of a group with nothing checked, means AllGames.
  o.figures = opthomeaway_->checkedId() == 2 ? ComparisonFigures::HomeAway : ComparisonFigures::AllGames;
  return o;
}

void ExpectedTotalWindow::compute(CustomerRows& rows) {
  Context& ctx = services().ctx;
  // The options are copied once, so a control moved during the run does not alter it.
  const ExpectedTotalOptions o = options();
  ctx.progress().status(std::string(caption::kCreateDatabase));
  ctx.progress().status(std::string(caption::kDeleteGames));
  ctx.progress().status(std::string(caption::kProcessing));
  last_ = expectedTotals(services().index, leagueGoals_, ctx.tables().at(slot::meciuri),
                         ctx.tables().at(slot::campionate), o, rows, stoppableRowPoll(ctx));
}

void ExpectedTotalWindow::sortByDate() {
  Table* t = table();
  if (!t) return;
  // The grid lets go of the table before the rows move, and both ways out call afterRefill(). A
  // refusal is told and reaches the last line normally; another exception gets the same step in
  // the catch block and then goes on to the caller.
  grid()->unbind();
  try {
    zelkor::ui::runTellingRefusals(services().ctx.prompter(), "Info.", [&] {
      sortOstrugByDate(*t, ascending_);
      // The direction flips only after a sort that succeeded. The first click sorts ascending and
      // the second descending, while a refused sort keeps its direction for the next click.
      ascending_ = !ascending_;
    });
  } catch (...) {
    afterRefill();
    throw;
  }
  afterRefill();
}

void ExpectedTotalWindow::exportFlagged() {
  const Table* t = table();
  if (!t) return;
  Context& ctx = services().ctx;
  zelkor::ui::runTellingRefusals(ctx.prompter(), "Export", [&] {
    // A temporary table with the same schema is exported, so the table behind the grid keeps all
    // its rows. The variant decides only which fields are written.
    Table flagged(std::string(tbl::ostrug), t->schema());
    flagged.appendRecords(*t, flaggedRows(*t));
    std::vector<std::string> fields;
    if (variant_ == ExpectedTotalVariant::Screen)
      fields.assign(kOstrugExportFields.begin(), kOstrugExportFields.end());
    else
      fields.assign(kExample05ExportFields.begin(), kExample05ExportFields.end());
    exportPrivateTable(ctx, flagged, fields);
  });
}

}  // namespace zelkor::privatescreens::ui

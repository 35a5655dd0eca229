/*
 * Sets up a filter window that rates games on the teams' last results and shows them in a wide
 * grid, in one of two variants. The variant is turned into a specification for the base class,
 * which runs the frame, while the constructor adds one row of options to the first page. When the
 * base asks for rows, compute() reads those options together with the base's period and league and
 * passes them to oddsAverage(). The column list is shared by both variants, which differ there in
 * colouring alone.
 */
#include "private/ui/oddsaveragewindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <string>

#include "data/coretables.h"
#include "private/progresscaptions.h"
#include "private/ui/pageparts.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

namespace {

const QColor kAbove(182, 250, 131);     // the true price above the offered one
const QColor kNotAbove(250, 167, 131);  // not above it

// The example's periods: the screen's without "Last 60 days".
constexpr Period kExamplePeriodItems[] = {Period::Today,     Period::Tomorrow,  Period::Next3Days,
                                          Period::Next7Days, Period::Yesterday, Period::Last7Days,
                                          Period::Last30Days, Period::Last90Days};
constexpr PeriodList kExamplePeriods{kExamplePeriodItems, Period::Next3Days};

// One entry of the column list before it becomes a grid column. The strings are owned, since the
// fields and captions of the over/under families are put together at run time.
struct Column {
  std::string field;
  std::string caption;
  int width;
};

// The six over/under lines: their captions ("O1.5") and field infixes.
constexpr std::array<std::pair<const char*, const char*>, 6> kLines = {
    {{"O1.5", "o15"}, {"U1.5", "u15"}, {"O2.5", "o25"}, {"U2.5", "u25"}, {"O3.5", "o35"}, {"U3.5", "u35"}}};

// The order of the calls is the order of the columns on screen, so moving a call moves its column.
// Families are not kept together: "wina" comes before the six home lines, while "drawa" and
// "losta" follow them. The field names must match those of the table behind the grid.
std::vector<Column> columnList() {
  std::vector<Column> c;
  auto add = [&](std::string field, std::string caption, int width = 58) {
    c.push_back({std::move(field), std::move(caption), width});
  };
  // Six columns of a family: "<caption><sep><line>", field "<prefix><line><suffix>".
  auto six = [&](const std::string& caption, const std::string& sep, const std::string& prefix,
                 const std::string& suffix) {
    // Each line gives one column. "O1.5" with infix "o15", prefix "avg" and no suffix becomes the
    // field "avgo15"; with no prefix and the suffix "h" it becomes "o15h", captioned "Home O1.5".
    for (auto [line, infix] : kLines) {
      std::string shown = line;
      // The separator goes between the letter and the number: "O1.5" with a blank becomes "O" + "
      // " + "1.5", so the caption reads "Average O 1.5". An empty separator leaves the line as it
      // is.
      if (!sep.empty()) shown = std::string(1, line[0]) + sep + (line + 1);
      add(prefix + infix + suffix, caption + shown);
    }
  };
  add("league", "League", 170);
  add("datamecic", "Date", 108);
  add("etapa", "R", 28);
  add("txtechipa1", "Home team", 120);
  add("gamesh", "Games home", 46);
  add("txtechipa2", "Away team ", 120);
  add("gamesa", "Games away", 46);
  add("winh", "Home wins", 46);
  add("drawh", "Home draws", 46);
  add("losth", "Home loss", 46);
  add("wina", "Away wins", 46);
  six("Home ", "", "", "h");
  add("drawa", "Away draws", 46);
  add("losta", "Away loss", 46);
  add("avgh", "Average home");
  six("Away ", "", "", "a");
  add("result", "Result", 70);
  add("avgd", "Average draw");
  add("avga", "Average away ");
  six("Average ", " ", "avg", "");
  add("probh", "Prob. home");
  add("probd", "Prob draw");
  add("proba", "Prob. away ");
  six("Prob ", "", "prob", "");
  add("oddsh", "Odds home");
  add("oddsd", "Odds draw");
  add("oddsa", "Odds away");
  six("Odds ", "", "odds", "");
  add("gamesh2h", "Games h2h", 46);
  add("h2hh", "H2H home", 46);
  add("h2hd", "H2H draw", 46);
  add("h2ha", "H2H away", 46);
  six("H2H ", "", "h2h", "");
  add("h2hprobh", "Prob h2h home");
  add("h2hprobd", "Prob h2h draw");
  add("h2hproba", "Prob h2h away");
  six("Prob h2h ", "", "h2hprob", "");
  add("h2hoddsh", "Odds h2h home");
  add("h2hoddsd", "Odds h2h draw");
  add("h2hoddsa", "Odds h2h away");
  six("Odds h2h ", "", "h2hodds", "");
  add("avgtrueh", "True avg. home ");
  add("avgtrued", "True avg. draw");
  add("avgtruea", "True avg. away ");
  six("True avg. ", "", "avgtrue", "");
  add("oddstrueh", "True odds home");
  add("oddstrued", "True odds draw");
  add("oddstruea", "True odds away ");
  for (size_t i = 3; i < kTrueOddsPrices.size(); ++i)
    add(std::string(kTrueOddsPrices[i].trueOdds), std::string("True odds ") + kLines[i - 3].first);
  return c;
}

}  // namespace

// Turns each list entry into a grid column and, when coloured, compares its field with the true
// prices. A match gets a background function; other columns keep the default one, as do all
// columns when `coloured` is false.
std::vector<zelkor::ui::GridColumn> vinsalColumns(bool coloured) {
  std::vector<zelkor::ui::GridColumn> out;
  // The handles of the price pairs, the same in every table of the layout.
  const Table layout(std::string(tbl::vinsal), vinsalSchema());
  for (const Column& c : columnList()) {
    zelkor::ui::GridColumn g = resultColumn(c.field.c_str(), c.caption.c_str(), c.width);
    if (coloured)
      for (const TrueOddsPrice& p : kTrueOddsPrices)
        if (p.trueOdds == c.field) {
          const Field own = layout.field(p.trueOdds), offered = layout.field(p.offered);
          // The handles are captured by value because `layout` is gone once this function returns,
          // while the grid calls the lambda later. It reads both prices of the record on each
          // call, so the colour follows the values in the table and nothing is stored per row.
          g.background = [own, offered](const Table& t, int rec) {
            switch (trueOddsMark(t.num(own, rec), t.num(offered, rec))) {
              case TrueOddsMark::Above: return kAbove;
              case TrueOddsMark::NotAbove: return kNotAbove;
              case TrueOddsMark::None: break;
            }
            // Reached for a price pair without a mark: an invalid colour, which stands for no
            // colour of its own.
            return QColor();
          };
        }
    out.push_back(std::move(g));
  }
  return out;
}

namespace {

// Runs while the base class is being constructed, before any member of the window is set, so it
// works from the variant alone. The two variants differ here in the periods offered and in whether
// the prices are coloured.
FilterScreenSpec specOf(OddsAverageVariant variant) {
  FilterScreenSpec s;
  s.screen.caption = "Hi, this is your private filter!  ";
  s.screen.tabs = {"My filter 1", "My filter 2", "My filter 3"};
  s.screen.table = std::string(tbl::vinsal);
  s.screen.stopsOnEsc = true;
  s.screen.declaresReturn = true;
  s.screen.exportFields.assign(kVinsalExportFields.begin(), kVinsalExportFields.end());
  s.periods = variant == OddsAverageVariant::Screen ? kVinsalPeriods : kExamplePeriods;
  s.grid.name = "grdmeciurivinsal";
  s.grid.columns = vinsalColumns(variant == OddsAverageVariant::Screen);
  s.grid.frozen = 8;
  s.grid.headerLines = 2;
  s.grid.nameFields = {"txtechipa1", "txtechipa2"};
  s.myGamesOnRightClick = true;
  s.headToHead = true;
  return s;
}

}  // namespace

// The base constructor has already built the pages from the specification, so firstPage() and
// body() can be used here. The option widgets are children of that page and are deleted with it.
OddsAverageWindow::OddsAverageWindow(ScreenServices& services, OddsAverageVariant variant, QWidget* parent)
    : FilterScreen(services, specOf(variant), parent), variant_(variant) {
  setObjectName(variant == OddsAverageVariant::Screen ? "frmvinsal" : "frmexample01");
  if (variant == OddsAverageVariant::Example) leagueBox()->setMaxVisibleItems(25);
  QWidget* p = firstPage();
  auto* row = new QHBoxLayout;
  auto* before = new QLabel("Calculate for the last ", p);
  before->setObjectName("lbllastgames");
  row->addWidget(before);
  spnlastgames_ = new zelkor::ui::SpinBox(p);
  spnlastgames_->setObjectName("spnlastgames");
  spnlastgames_->setRanges(1, 99);
  spnlastgames_->setValue(25);
  row->addWidget(spnlastgames_);
  auto* after = new QLabel("games.", p);
  after->setObjectName("lblgames");
  row->addWidget(after);
  row->addSpacing(24);
  chklast2seasons_ = new QCheckBox("Only last 2 seasons games.", p);
  chklast2seasons_->setObjectName("chklast2seasons");
  row->addWidget(chklast2seasons_);
  row->addSpacing(24);
  chkatleast_ = new QCheckBox("Show only if the teams have had the numbers of games and at least 6 games h2h", p);
  chkatleast_->setObjectName("chkatleast");
  chkatleast_->setChecked(true);
  row->addWidget(chkatleast_);
  row->addStretch(1);
  // Position 0 puts the option row above whatever the base has already placed in the body.
  body()->insertLayout(0, row);
}

// Gathers the options afresh for each run, so a changed control counts from the next calculation
// on. The seasons come from the program state, as this window has no control for them.
void OddsAverageWindow::compute(CustomerRows& rows) {
  Context& ctx = services().ctx;
  OddsAverageOptions o;
  const PeriodWindow w = periodWindow();
  o.from = w.first;
  o.to = w.last;
  o.scope = leagueScope();
  o.seasons = ScreenSeasons::globals(ctx.state());
  o.lastGames = spnlastgames_->value();
  o.lastTwoSeasons = chklast2seasons_->isChecked();
  o.atLeast = chkatleast_->isChecked();
  o.strictlyBefore = variant_ == OddsAverageVariant::Example;
  ctx.progress().status(std::string(caption::kCreateDatabase));
  // The outcome is kept for lastRun(). If oddsAverage() throws, the assignment does not happen and
  // the outcome of the run before stays.
  last_ = oddsAverage(services().index, ctx.tables().at(slot::meciuri), ctx.tables().at(slot::campionate), o, rows,
                      stoppableRowPoll(ctx));
}

}  // namespace zelkor::privatescreens::ui

/*
 * Lets the user pick a league, two teams and two game counts, and fills the screen's head-to-head
 * table from them for display in a grid. The screen owns that table, so the page asks for it again
 * at each use and does nothing when there is none. Choosing a league refills the team boxes, and
 * that choice, like a change to a team or a count, puts the table back in its reset state.
 * Calculate gathers the inputs into one H2HChoice and passes it to calculateH2HRating with the
 * season read at that moment.
 */
#include "private/ui/h2hratingpage.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "data/coretables.h"
#include "private/ratingyieldtables.h"
#include "private/ui/pageparts.h"
#include "private/ui/privateexport.h"
#include "private/ui/ratingyieldwindow.h"
#include "private/ui/waitlabels.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

namespace {

using zelkor::ui::GridColumn;

constexpr const char* kPleaseSelect = "Please select";
constexpr FixedChoice kNoLeague[] = {{"Please select", ""}};

// Each measure's field and its caption split over its two columns.
struct Measure {
  const char* field;
  const char* home;
  const char* away;
};
constexpr Measure kMeasures[] = {
    {"games", "Gam", "es"}, {"tsr", "TS", "R"}, {"tsotr", "TSO", "TR"}, {"tgr", "TG", "R"},
    {"xtgr", "XT", "GR"},   {"lb", "L", "B"},   {"pdo", "PD", "O"},     {"bposs", "%Po", "ss"},
};

// Gives 18 columns: the range, two for each of the eight measures, and a blank one. The field is
// the measure's name plus the side, so "tsr" yields "tsrh" and "tsra". The widths add up to 160 +
// 16 * 64 + 40 = 1224 pixels, which decides how much fitGrid asks for.
std::vector<GridColumn> columns() {
  std::vector<GridColumn> out = {resultColumn("season", "Range", 160)};
  for (const Measure& m : kMeasures)
    for (const char* side : {"h", "a"}) {
      const std::string field = std::string(m.field) + side;
      GridColumn c = resultColumn(field.c_str(), *side == 'h' ? m.home : m.away, 64,
                                  std::string_view(m.field) == "games" ? 0 : 3);
      // The home half is pushed right and the away half left, so the two meet at the shared edge:
      // "TS" and "R" read as "TSR".
      c.headerAlign = Qt::AlignVCenter | (*side == 'h' ? Qt::AlignRight : Qt::AlignLeft);
      out.push_back(std::move(c));
    }
  GridColumn last;  // no field of the page's
  last.caption = "";
  last.width = 40;
  // The text is empty for any row, so no field of the table is looked up for this column.
  last.text = [](const Table&, int) { return QString(); };
  out.push_back(last);
  return out;
}

void putPleaseSelect(QComboBox* box) {
  box->clear();
  box->addItem(kPleaseSelect, QString());
  box->setCurrentIndex(0);
}

}  // namespace

// The inputs get their starting values before the signals are connected at the end, so building
// the page does not reset the table. The columns must be set before fitGrid, which adds up their
// widths.
H2HRatingPage::H2HRatingPage(RatingYieldWindow& screen, QWidget* page) : QObject(page), screen_(screen) {
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(6, 6, 6, 6);
  v->setSpacing(6);

  auto* teams = new QHBoxLayout;
  teams->setSpacing(6);
  cmbtara_ = makeLeagueBox(page, leagueChoices(screen.context().tables().at(slot::campionate), kNoLeague));
  combo1_ = new QComboBox(page);
  combo1_->setObjectName("Combo1");
  combo2_ = new QComboBox(page);
  combo2_->setObjectName("Combo2");
  for (QComboBox* box : {combo1_, combo2_}) {
    if (screen.params().h2hTypedTeams) {
      // A typed name stays typed: no item is added for it.
      box->setEditable(true);
      box->setInsertPolicy(QComboBox::NoInsert);
    }
    putPleaseSelect(box);
    box->setMaxVisibleItems(25);
    // The box keeps a width of 24 characters whatever names are loaded, so the row does not shift
    // when another league is chosen.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(24);
  }
  teams->addWidget(new QLabel("League:", page));
  teams->addWidget(cmbtara_);
  teams->addSpacing(10);
  teams->addWidget(new QLabel("Home team:", page));
  teams->addWidget(combo1_);
  teams->addSpacing(10);
  teams->addWidget(new QLabel("Away team:", page));
  teams->addWidget(combo2_);
  teams->addStretch(1);
  v->addLayout(teams);

  auto* parameters = new QFrame(page);
  parameters->setObjectName("cntparameters");
  auto* p = new QHBoxLayout(parameters);
  p->setContentsMargins(0, 0, 0, 0);
  p->setSpacing(6);
  // The container's heading, hidden (the one-game screen shows its own).
  auto* heading = new QLabel("  Parameters:", parameters);
  heading->setObjectName("Label4");
  heading->hide();
  p->addWidget(heading);
  spnh2h_ = makeWholeSpinner(parameters, "spnh2h", 3, 15, 1, 3);
  spnlast_ = makeWholeSpinner(parameters, "spnlast", 3, 15, 1, 3);
  p->addWidget(new QLabel("No. of last head to head  games: ", parameters));
  p->addWidget(spnh2h_);
  p->addSpacing(16);
  p->addWidget(new QLabel("No. of last league games: ", parameters));
  p->addWidget(spnlast_);
  p->addStretch(1);
  v->addWidget(parameters);

  auto* actions = new QHBoxLayout;
  actions->setSpacing(6);
  const PageButtons buttons = makePageButtons(page);
  actions->addWidget(buttons.calculate);
  actions->addWidget(buttons.cancel);
  actions->addWidget(buttons.exportButton);
  actions->addStretch(1);
  v->addLayout(actions);

  wait_ = new WaitLabels(screen.context().prompter(), page);
  v->addLayout(wait_->makeRow());

  grid_ = makeResultGrid(page);
  grid_->setColumns(columns());
  grid_->horizontalHeader()->setSectionsClickable(false);
  if (Table* t = table()) grid_->bind(*t);
  v->addWidget(grid_, 1);
  if (const QScreen* s = page->screen()) fitGrid(s->availableGeometry().width());

  connect(buttons.calculate, &QPushButton::clicked, this,
          [this] {
            zelkor::ui::runTellingRefusals(screen_.context().prompter(), "Info.", [this] { calculate(); });
          });
  connect(buttons.cancel, &QPushButton::clicked, this, &H2HRatingPage::returnClicked);
  connect(buttons.exportButton, &QPushButton::clicked, this,
          [this] {
            zelkor::ui::runTellingRefusals(screen_.context().prompter(), "Export", [this] { exportTable(); });
          });
  // `activated` comes from the user's choice alone, also when the same item is picked again, so
  // picking the league again reloads its teams. The index changes made in chooseLeague do not come
  // back here or trigger extra resets.
  connect(cmbtara_, &QComboBox::activated, this, &H2HRatingPage::chooseLeague);
  for (QComboBox* box : {combo1_, combo2_}) {
    connect(box, &QComboBox::activated, this, &H2HRatingPage::reset);
    // lineEdit() is null for a box that is not editable. `textEdited` follows typing but not text
    // set by code, so refilling the boxes stays silent.
    if (QLineEdit* typed = box->lineEdit()) connect(typed, &QLineEdit::textEdited, this, &H2HRatingPage::reset);
  }
  for (zelkor::ui::SpinBox* s : {spnh2h_, spnlast_}) connect(s, &QSpinBox::valueChanged, this, &H2HRatingPage::reset);
}

void H2HRatingPage::fitGrid(int screenWidth) {
  // The page's margins, the page frame's and the window's, with its frame.
  constexpr int kAround = 48;
  const int columns = grid_->columnsWidth(0, grid_->tableModel().columnCount());
  // Room for a vertical scroll bar is counted even while none shows; otherwise its appearance
  // would take width from the columns and bring a horizontal bar with it.
  const int whole =
      columns + 2 * grid_->frameWidth() + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
  // A screen 1366 pixels wide allows at most 1366 - 48 = 1318. The outer bound keeps the width
  // from going negative on a screen narrower than the margins.
  grid_->setMinimumWidth(std::max(0, std::min(whole, screenWidth - kAround)));
}

Table* H2HRatingPage::table() const {
  RatingYieldTables* t = screen_.tables();
  return t ? &*t->headToHead : nullptr;
}

namespace {

// A box's team: the code of the item shown, or the text typed into it
// (trimmed; "Please select" and nothing are no team).
void readTeam(const QComboBox* box, std::string& code, std::string& name) {
  const int i = box->currentIndex();
  const QString shown = box->currentText();
  // In an editable box the index can stay on an old item after the text was changed, so the item
  // counts only while its text is still the one shown. At most one of `code` and `name` is filled.
  if (i >= 0 && shown == box->itemText(i)) {
    code = box->itemData(i).toString().toStdString();
    return;
  }
  const QString typed = shown.trimmed();
  if (typed != kPleaseSelect) name = typed.toStdString();
}

}  // namespace

H2HChoice H2HRatingPage::choice() const {
  H2HChoice c;
  c.leagueCode = currentCode(cmbtara_);
  readTeam(combo1_, c.homeTeam, c.homeName);
  readTeam(combo2_, c.awayTeam, c.awayName);
  c.lastMeetings = spnh2h_->value();
  c.lastGames = spnlast_->value();
  c.calendarShift = screen_.params().h2hCalendarShift;
  return c;
}

int H2HRatingPage::season() const { return h2hSeasonOf(screen_.params(), screen_.context().state()); }

void H2HRatingPage::chooseLeague(int index) {
  // Index 0 is "Please select" and a negative index is no item; both give an empty code and leave
  // the team boxes emptied.
  const std::string code = index >= 1 ? currentCode(cmbtara_) : std::string();
  // Emptied before the lookup, so a league whose list comes back empty does not keep the teams of
  // the league before.
  for (QComboBox* box : {combo1_, combo2_}) putPleaseSelect(box);
  if (!code.empty()) {
    Context& ctx = screen_.context();
    const std::vector<H2HTeam> teams =
        h2hTeamList(ctx.tables().at(slot::echipe), code, h2hTeamListSeason(screen_.params(), code, ctx.state()));
    if (!teams.empty()) {
      for (QComboBox* box : {combo1_, combo2_}) {
        box->clear();
        for (const H2HTeam& t : teams) box->addItem(qs(t.name), qs(t.code));
      }
      combo1_->setCurrentIndex(0);
      // Two or more teams give index 1, a single team gives min(1, 0) = 0, so the index stays
      // within the list.
      combo2_->setCurrentIndex(std::min(1, int(teams.size()) - 1));
    }
  }
  reset();
}

void H2HRatingPage::reset() {
  Table* t = table();
  if (!t) return;
  // Must stand before the reset and live until after it, since the table's rows are rewritten
  // under a grid that is bound to them.
  const GridRefill refill(*grid_, *t, true);
  resetHeadToHead(*t, season());
}

void H2HRatingPage::calculate() {
  Table* t = table();
  if (!t) return;
  const H2HChoice c = choice();
  if (!c.complete()) {
    // An incomplete choice still goes through the calculation, which answers it with its message;
    // the grid and the wait labels are left alone.
    calculateH2HRating(screen_.context(), season(), c, screen_.index(), *t);
    return;
  }
  const GridRefill refill(*grid_, *t, true);
  // Declared after the refill, so it is destroyed first: the labels end before the grid is
  // refilled. Both destructors also run when the calculation throws, before the caller's handler
  // deals with the failure.
  const WaitLabels::Shown shown = wait_->show(screen_.context());
  calculateH2HRating(screen_.context(), season(), c, screen_.index(), *t);
}

void H2HRatingPage::exportTable() {
  if (Table* t = table()) exportPrivateTable(screen_.context(), *t);
}

}  // namespace zelkor::privatescreens::ui

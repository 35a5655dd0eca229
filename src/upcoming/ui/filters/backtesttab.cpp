/*
 * Shows how sixteen betting markets would have done over the match list, as one text per market,
 * green or black. The host supplies the list and the rows shown; calculate() reads the options
 * from the controls, runs backtest() and writes the labels. The league list and its spinner are
 * two views of one choice and are kept in step by hand. The lower block of rows serves two
 * purposes, chosen in cmboption_, so lowerBlockChanged() relabels it before calculating again.
 */
#include "upcoming/ui/filters/backtesttab.h"

#include <QButtonGroup>

#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"
#include "upcoming/ui/alerts/alertspanel.h"

namespace zelkor::upcoming::ui {

namespace {

using M = BacktestMarket;

// Object names of the two labels and the caption of the first, which is also the text shown.
struct RowSpec {
  const char *title, *caption, *value;
};
// The order is a contract: the position here indexes titles_, values_ and the result's rows, and
// M::Over05 and M::Under05 are used as such positions. A row moved here without its enumerator
// would show another market's figures.
constexpr std::array<RowSpec, kBacktestMarkets> kRows = {{
    {"lblhomet", "Home:", "lblhome"},     {"lbldrawt", "Draw:", "lbldraw"},       {"lblawayt", "Away:", "lblaway"},
    {"lblovert", "O 2.5:", "lblover"},    {"lblundert", "U 2.5:", "lblunder"},    {"lblhomenott", "Lay H:", "lblhomenot"},
    {"lbldrawnott", "Lay D:", "lbldrawnot"}, {"lblawaynott", "Lay A:", "lblawaynot"}, {"lblggt", "GG", "lblgg"},
    {"lblngt", "NG", "lblng"},            {"lblo05t", "O 0.5", "lblo05"},          {"lblu05t", "U 0.5", "lblu05"},
    {"lblo15t", "O 1.5", "lblo15"},       {"lblu15t", "U 1.5", "lblu15"},          {"lblo35t", "O 3.5", "lblo35"},
    {"lblu35t", "U 3.5", "lblu35"},
}};

QLabel* label(const char* name, const QString& text) {
  auto* l = new QLabel(text);
  l->setObjectName(name);
  return l;
}

}  // namespace

BacktestTab::BacktestTab(Context& ctx, BacktestHost host, QWidget* parent)
    : QWidget(parent), ctx_(ctx), host_(std::move(host)) {
  setObjectName("pgResults");
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(4, 2, 4, 2);
  v->setSpacing(2);

  auto* top = new QHBoxLayout;
  cmdapply_ = new QPushButton("Calculate");
  cmdapply_->setObjectName("cmdapply");
  connect(cmdapply_, &QPushButton::clicked, this, &BacktestTab::calculate);
  top->addWidget(cmdapply_);
  auto* rowsGroup = new QButtonGroup(this);
  rowsGroup->setObjectName("optcalculate");
  all_ = new QRadioButton("All ");
  selected_ = new QRadioButton("Selected");
  rowsGroup->addButton(all_, 1);
  rowsGroup->addButton(selected_, 2);
  all_->setChecked(true);
  top->addWidget(all_);
  top->addWidget(selected_);
  auto* styleGroup = new QButtonGroup(this);
  styleGroup->setObjectName("optstyle");
  const char* styles[] = {"FT", "1st", "2nd"};
  for (int k = 0; k < 3; ++k) {
    styles_[size_t(k)] = new QRadioButton(styles[k]);
    styleGroup->addButton(styles_[size_t(k)], k + 1);
    top->addWidget(styles_[size_t(k)]);
  }
  styles_[0]->setChecked(true);
  chkyield_ = new QCheckBox("Yield");
  chkyield_->setObjectName("chkyield");
  chkyield_->setChecked(true);
  chkautorefresh_ = new QCheckBox("Auto refresh");
  chkautorefresh_->setObjectName("chkautorefresh");
  // Set before the signal is connected, so showing the stored value does not write it back. The
  // flag is only kept here; calculate() does not look at it.
  chkautorefresh_->setChecked(ctx_.state().upcoming.vpupcomingresultsrefresh);
  connect(chkautorefresh_, &QCheckBox::toggled, this,
          [this](bool on) { ctx_.state().upcoming.vpupcomingresultsrefresh = on; });
  top->addStretch(1);
  v->addLayout(top);

  auto* choices = new QHBoxLayout;
  cmboption_ = new QComboBox;
  cmboption_->setObjectName("cmboption");
  cmboption_->addItems({"Over/under", "Scored/Conceded first"});
  // activated is emitted for the user's choice and not for an index set by code, so filling or
  // syncing a list starts no calculation.
  connect(cmboption_, &QComboBox::activated, this, [this] { lowerBlockChanged(); });
  cmbleagues_ = new QComboBox;
  cmbleagues_->setObjectName("cmbbacktestleagues");
  cmbleagues_->addItem("All leagues");
  cmbleagues_->setMaxVisibleItems(15);
  cmbleagues_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cmbleagues_->setMinimumContentsLength(16);
  auto* spin = new zelkor::ui::SpinBox;
  spin->setObjectName("snpbacktestleagues");
  // A single position until fillLeagues() knows the leagues.
  spin->setRanges(1, 1);
  snpleagues_ = spin;
  // The list and the spinner show one choice; setting one from the other
  // runs neither's handler.
  connect(cmbleagues_, &QComboBox::activated, this, [this](int index) {
    {
      // List index 4 is spinner value 5. Unlike activated, valueChanged also fires for a value set
      // by code, so without the blocker one choice would calculate twice.
      const QSignalBlocker b(snpleagues_);
      snpleagues_->setValue(index + 1);
    }
    calculate();
  });
  connect(snpleagues_, &QSpinBox::valueChanged, this, [this](int value) {
    {
      const QSignalBlocker b(cmbleagues_);
      cmbleagues_->setCurrentIndex(value - 1);
    }
    calculate();
  });
  choices->addWidget(chkyield_);
  choices->addWidget(chkautorefresh_);
  choices->addWidget(cmboption_);
  choices->addWidget(cmbleagues_, 1);
  choices->addWidget(snpleagues_);
  v->addLayout(choices);

  auto* counts = new QHBoxLayout;
  counts->addWidget(new QLabel("Games:"));
  lbltotalgames_ = label("lbltotalgames", "0 ");
  lblwithodds_ = label("lblwithodds", "With odds:");
  counts->addWidget(lbltotalgames_);
  counts->addSpacing(12);
  counts->addWidget(lblwithodds_, 1);
  v->addLayout(counts);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(0);
  // A fixed-width face keeps the five-character fields in columns; a point
  // smaller so that both blocks fit the band at 1366x768.
  QFont mono("Monospace");
  mono.setStyleHint(QFont::TypeWriter);
  // A font set in pixels reports a point size of -1, which would give -2.5 here; the floor of 6
  // keeps the size valid.
  mono.setPointSizeF(std::max(6.0, font().pointSizeF() - 1.5));
  for (int k = 0; k < kBacktestMarkets; ++k) {
    titles_[size_t(k)] = label(kRows[size_t(k)].title, kRows[size_t(k)].caption);
    values_[size_t(k)] = label(kRows[size_t(k)].value, QString::fromUtf8(kBacktestRest.data()));
    values_[size_t(k)]->setFont(mono);
    // Two columns: the main block's first eight rows, then the rest.
    const int col = k < 8 ? 0 : 2, row = k < 8 ? k : k - 8;
    // Market 9 lands in row 1 with its title in column 2 and its value in column 3. The value
    // columns, 1 and 3, take the spare width.
    grid->addWidget(titles_[size_t(k)], row, col);
    grid->addWidget(values_[size_t(k)], row, col + 1);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  v->addLayout(grid);
  v->addStretch(1);
  if (const Table* leagues = ctx_.tables().find(zelkor::slot::campionate)) fillLeagues(*leagues);
}

// Tried at each showing, since the table may not have been open when the tab was built;
// fillLeagues() returns early when there is nothing new.
void BacktestTab::showEvent(QShowEvent* event) {
  // The league table is open once the program has loaded.
  if (const Table* leagues = ctx_.tables().find(zelkor::slot::campionate)) fillLeagues(*leagues);
  QWidget::showEvent(event);
}

void BacktestTab::fillLeagues(const Table& campionate) {
  // The record count alone tells whether the list is refilled, which makes the repeated calls from
  // showEvent() and calculate() cheap.
  if (campionate.recordCount() == leaguesFrom_) return;
  leaguesFrom_ = campionate.recordCount();
  fillLeagueChoices(*cmbleagues_, campionate);
  // One position per league after "All leagues" (90 for 89 leagues).
  const QSignalBlocker b(snpleagues_);
  // Runs with the spinner silenced, because a changed range or value would start calculate(),
  // which itself calls this method. The cast holds because the constructor creates this spinner as
  // a zelkor::ui::SpinBox.
  static_cast<zelkor::ui::SpinBox*>(snpleagues_)->setRanges(1, cmbleagues_->count());
  snpleagues_->setValue(cmbleagues_->currentIndex() + 1);
}

// Full time is what remains when neither half is chosen. The league stays at its default for "All
// leagues", index 0; otherwise it comes from the entry's data, not its visible text.
BacktestOptions BacktestTab::options() const {
  BacktestOptions o;
  o.selectedOnly = selected_->isChecked();
  o.style = styles_[1]->isChecked() ? BacktestStyle::FirstHalf
            : styles_[2]->isChecked() ? BacktestStyle::SecondHalf
                                      : BacktestStyle::FullTime;
  o.yield = chkyield_->isChecked();
  if (cmbleagues_->currentIndex() > 0) o.league = cmbleagues_->currentData().toString().toStdString();
  return o;
}

// Both looks are spelled out in full, so a row that was green returns to plain black on the next
// result.
void BacktestTab::paint(int row, bool green) {
  const QString look = green ? "color: rgb(0,128,0); font-weight: bold;" : "color: rgb(0,0,0); font-weight: normal;";
  titles_[size_t(row)]->setStyleSheet(look);
  values_[size_t(row)]->setStyleSheet(look);
}

// Does nothing while the host has no list. When it has one, host_.shown must be set too, as it is
// called without a check. The leagues are refreshed before the options are read, because a refill
// can change the chosen entry.
void BacktestTab::calculate() {
  const Table* list = host_.list ? host_.list() : nullptr;
  if (!list) return;
  if (const Table* leagues = ctx_.tables().find(zelkor::slot::campionate)) fillLeagues(*leagues);
  const BacktestOptions o = options();
  BacktestResult r;
  // A refused run leaves the figures as they were.
  if (!zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.", [&] { r = backtest(*list, host_.shown(), o); })) return;
  lbltotalgames_->setText(QString::fromStdString(numfmt::str(r.played, 5)));
  lblwithodds_->setText(QString::fromStdString(withOddsText(r)));
  const bool scoredFirst = cmboption_->currentIndex() == 1;
  for (int k = 0; k < kBacktestMarkets; ++k) {
    // In this mode the lower rows do not show their markets: the first two are written after the
    // loop and the others are hidden.
    if (scoredFirst && k >= kBacktestMainRows) continue;
    const BacktestRow& row = r.rows[size_t(k)];
    values_[size_t(k)]->setText(QString::fromStdString(backtestRowText(row, r.halves)));
    paint(k, backtestRowGreen(row, r.halves));
  }
  if (scoredFirst) {
    // The two over/under 0.5 rows are borrowed for home and away scoring first. They are painted
    // plain, since the green rule belongs to the market rows.
    values_[size_t(M::Over05)]->setText(
        QString::fromStdString(scoredFirstText(r.homeFirst, r.homeFirstRate, r.halves)));
    values_[size_t(M::Under05)]->setText(
        QString::fromStdString(scoredFirstText(r.awayFirst, r.awayFirstRate, r.halves)));
    paint(int(M::Over05), false);
    paint(int(M::Under05), false);
  }
}

// Puts the lower block back to its resting text before calculating. If calculate() then stops for
// want of a list or on a refusal, no figure of the former choice is left under the new titles.
void BacktestTab::lowerBlockChanged() {
  const bool scoredFirst = cmboption_->currentIndex() == 1;
  for (int k = kBacktestMainRows; k < kBacktestMarkets; ++k) {
    values_[size_t(k)]->setText(QString::fromUtf8(kBacktestRest.data()));
    paint(k, false);
    // Scoring first needs two rows, so just the first two of the block stay visible; they must be
    // Over05 and Under05, which get the new titles below.
    const bool shown = !scoredFirst || k < kBacktestMainRows + 2;
    titles_[size_t(k)]->setVisible(shown);
    values_[size_t(k)]->setVisible(shown);
  }
  titles_[size_t(M::Over05)]->setText(scoredFirst ? "H ScF" : "O 0.5");
  titles_[size_t(M::Under05)]->setText(scoredFirst ? "A ScF" : "U 0.5");
  calculate();
}

}  // namespace zelkor::upcoming::ui

/*
 * Two chart panels that lie hidden until a game is opened: one draws the odds movement of a match,
 * the other compares the trend of its two teams. The shared base builds the chart and the "Table
 * view" button and handles showing, closing and the `closed` callback. Each derived panel owns a
 * small in-memory table that the chart is bound to, so a drawing empties and refills that table,
 * then sets scale, columns and colours before the chart draws. Opening stores what identifies the
 * game, so a later change of bet type, measure or venue redraws without the list.
 */
#include "upcoming/ui/panels/chartpanels.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "data/release.h"
#include "platform/text.h"

namespace zelkor::upcoming::ui {

namespace {

// The length is passed on because a string_view need not end in a zero byte.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }

// The chart tables of the panels, in memory: the columns a drawing fills.
Schema chartSchema(int columns) {
  Schema s;
  // Numbers below ten are padded, so five columns are named e01 to e05; the drawings address them
  // by these names.
  for (int c = 1; c <= columns; ++c) s.push_back(N(c < 10 ? "e0" + std::to_string(c) : "e" + std::to_string(c), 10, 3));
  return s;
}

}  // namespace

// ---- both panels ----

ChartPanel::ChartPanel(const char* name, const Table& table, QWidget* parent) : QFrame(parent) {
  setObjectName(name);
  setFrameShape(QFrame::StyledPanel);
  chart_ = new zelkor::ui::TableChart;
  chart_->setObjectName("grfOdds");
  // The table is a member of the derived panel, constructed only after this base, so nothing in
  // this constructor may count on its contents.
  chart_->bind(&table);
  chart_->setZerosDrawn(false);
  chart_->setSymbols(false);
  chart_->setLabelColumn("");
  chart_->setMinimumHeight(200);
  // Created without a parent: each derived constructor must put it in the top row it hands to
  // arrange().
  tableView_ = new QPushButton("Table view");
  tableView_->setObjectName("cmdworstform");
  tableView_->setToolTip("Return to normal view.");
  connect(tableView_, &QPushButton::clicked, this, &ChartPanel::close);
  // An explicit hide keeps the panel from appearing together with its parent; showPanel() brings
  // it up.
  hide();
}

// Called once, at the end of a derived constructor, since a widget takes a single layout. The
// layout set here takes over `top` and parents the widgets in it.
void ChartPanel::arrange(QLayout* top) {
  auto* line = new QFrame;
  line->setObjectName("Line1");
  line->setFrameShape(QFrame::HLine);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(top);
  layout->addWidget(line);
  layout->addWidget(chart_, 1);
}

void ChartPanel::showPanel() {
  show();
  raise();
  // hideKeepingChart() hides the chart on its own account, so showing the panel alone would leave
  // it out.
  chart_->show();
}

// The `closed` callback runs inside the first call, before the chart's columns are emptied.
void ChartPanel::close() {
  hideKeepingChart();
  chart_->setDataColumns("");
  chart_->draw();
}

void ChartPanel::hideKeepingChart() {
  // isHidden() asks about the panel's own state: one whose parent is hidden still counts as open.
  // Hiding twice therefore reports `closed` once.
  const bool was = !isHidden();
  hide();
  chart_->hide();
  if (was && closed) closed();
}

// ---- odds movement ----

OddsPanel::OddsPanel(Context& ctx, QWidget* parent)
    : ChartPanel("cntOdds", graficodds_, parent), ctx_(ctx), graficodds_("graficodds", chartSchema(5)) {
  lblechipe_ = new QLabel("Home - Away");
  lblechipe_->setObjectName("lblechipe");
  QFont bold = lblechipe_->font();
  bold.setBold(true);
  lblechipe_->setFont(bold);
  cmbtipodds_ = new QComboBox;
  cmbtipodds_->setObjectName("cmbtipodds");
  for (std::string_view t : kOddsBetTypes) cmbtipodds_->addItem(qs(t));
  cmboddsmovements_ = new QComboBox;
  cmboddsmovements_->setObjectName("cmboddsmovements");
  cmboddsmovements_->setMaxVisibleItems(10);
  cmboddsmovements_->addItem(qs(kOddsMovementsStart));
  cmboddsmovements_->setMinimumContentsLength(36);

  auto* top = new QHBoxLayout;
  top->addWidget(lblechipe_);
  top->addStretch(1);
  top->addWidget(cmbtipodds_);
  top->addWidget(cmboddsmovements_);
  top->addWidget(tableView_);
  arrange(top);
  // Connected after the box is filled, as the first item moves the index from -1 to 0 and would
  // already run this.
  connect(cmbtipodds_, &QComboBox::currentIndexChanged, this, [this](int) {
    ctx_.progress().step(0);
    draw();
  });
}

void OddsPanel::open(const Table& list, int rec) {
  // An invalid or deleted record leaves the panel and its stored game as they were.
  if (rec < 1 || rec > list.recordCount() || list.isDeleted(rec)) return;
  codmeci_ = std::string(text::trim(list.raw(list.field("codmeci"), rec)));
  title_ = list.str(list.field("txtechipa1"), rec);
  title_ = std::string(text::trim(title_)) + " - " + std::string(text::trim(list.str(list.field("txtechipa2"), rec)));
  // Must come before draw(), which gives up while the panel is hidden.
  showPanel();
  draw();
}

// zzgraficoddscreate
bool OddsPanel::draw() {
  if (codmeci_.empty() || isHidden()) return false;
  {
    QSignalBlocker b(cmboddsmovements_);
    cmboddsmovements_->clear();
  }
  lblechipe_->setText(QString::fromStdString(title_));
  // Bet types count from 1 and pick both column and colour: index 2 gives k = 3, column "e03" and
  // vpcolorelo[2]. The table has five columns, so k must stay within 1 to 5.
  const int k = cmbtipodds_->currentIndex() + 1;
  const auto& state = ctx_.state();
  OddsMovement m;
  // When no odds history loads, `m` keeps its defaults and the steps below still run on it.
  if (const Table* odds = history_.load(ctx_.files(), ctx_.tables().locate(tbl::odds)))
    m = oddsMovement(*odds, history_.index(), codmeci_, state.upcoming.vpbookie, k, state.display.vptimezone);
  {
    QSignalBlocker b(cmboddsmovements_);
    for (const std::string& line : m.lines) cmboddsmovements_->addItem(QString::fromStdString(line));
    cmboddsmovements_->addItem(qs(kOddsMovementsItem));
    // The closing item is selected, so the shut box shows it instead of one of the movements.
    cmboddsmovements_->setCurrentIndex(cmboddsmovements_->count() - 1);
  }
  graficodds_.zap();
  for (const auto& row : m.rows)
    graficodds_.appendFilled([&](Table& t, int r) {
      // All five columns are filled whatever the bet type; only column k is drawn.
      for (int c = 0; c < 5; ++c) t.setNum(Field{c}, r, row[size_t(c)]);
    });
  // Reached after the box and table are refilled. The user is told first, then the panel hides and
  // `closed` runs.
  if (!m.drawable()) {
    ctx_.prompter().tell(Icon::Information, kOddsMovementsTitle, kNotEnoughOdds);
    hideKeepingChart();
    return false;
  }
  const std::string column = "e0" + std::to_string(k);
  chart_->setScale(m.axisMinimum, m.axisMaximum);
  chart_->setDataColumns(column);
  chart_->setColours(state.tables.vpcolorelo[size_t(k - 1)].name);
  chart_->draw();
  return true;
}

// ---- trend ----

TrendPair trendPairOf(const Table& list, int rec, const Release& release) {
  // `rec` is not checked here, so the caller must pass a valid record.
  TrendPair p;
  auto get = [&](const char* f) { return std::string(text::trim(list.str(list.field(f), rec))); };
  p.homeTeam = get("codechipa1");
  p.awayTeam = get("codechipa2");
  p.homeName = get("txtechipa1");
  p.awayName = get("txtechipa2");
  const std::string code = get("codmeci");
  // The match code starts with the league: "AB12345" gives league "AB12", and its first two
  // characters, "AB", go into the season lookup.
  p.league = code.substr(0, 4);
  p.season = trendSeason(release, code.substr(0, 2));
  return p;
}

TrendPanel::TrendPanel(Context& ctx, QWidget* parent)
    : ChartPanel("cnth2h", graficelo_, parent), ctx_(ctx), graficelo_("graficelo", chartSchema(2)) {
  label1_ = new QLabel("Home");
  label1_->setObjectName("Label1");
  label1_->setStyleSheet("color: rgb(255,0,0); font-weight: bold;");
  label2_ = new QLabel("Away");
  label2_->setObjectName("Label2");
  label2_->setStyleSheet("color: rgb(0,0,255); font-weight: bold;");

  auto* measureBox = new QGroupBox;
  measureBox->setObjectName("Optiongroup1");
  auto* ml = new QHBoxLayout(measureBox);
  ml->setContentsMargins(4, 2, 4, 2);
  auto* measureGroup = new QButtonGroup(this);
  const char* measureNames[5] = {"ELO", "Ball p.", "Shots", "Shots/t", "Corners"};
  for (int i = 0; i < 5; ++i) {
    measures_[size_t(i)] = new QRadioButton(measureNames[i]);
    // Button ids start at 1, matching the positions that check() and measurePosition() use.
    measureGroup->addButton(measures_[size_t(i)], i + 1);
    ml->addWidget(measures_[size_t(i)]);
  }
  auto* gamesBox = new QGroupBox;
  gamesBox->setObjectName("optha");
  auto* gl = new QHBoxLayout(gamesBox);
  gl->setContentsMargins(4, 2, 4, 2);
  auto* gamesGroup = new QButtonGroup(this);
  const char* gamesNames[2] = {"H + A", "H vs A"};
  for (int i = 0; i < 2; ++i) {
    games_[size_t(i)] = new QRadioButton(gamesNames[i]);
    gamesGroup->addButton(games_[size_t(i)], i + 1);
    gl->addWidget(games_[size_t(i)]);
  }
  check(1, 1);

  auto* names = new QVBoxLayout;
  names->addWidget(label1_);
  names->addWidget(label2_);
  auto* top = new QHBoxLayout;
  top->addLayout(names);
  top->addStretch(1);
  top->addWidget(measureBox);
  top->addWidget(gamesBox);
  top->addWidget(tableView_);
  arrange(top);
  // idClicked comes from the user's clicks only, so check() can set buttons without starting a
  // drawing.
  connect(measureGroup, &QButtonGroup::idClicked, this, &TrendPanel::measureChanged);
  connect(gamesGroup, &QButtonGroup::idClicked, this,
          [this](int id) { draw(kTrendMeasures[size_t(measurePosition() - 1)], id == 1); });
}

void TrendPanel::check(int measure, int games) {
  measures_[size_t(measure - 1)]->setChecked(true);
  games_[size_t(games - 1)]->setChecked(true);
}

int TrendPanel::measurePosition() const {
  for (int i = 0; i < 5; ++i)
    if (measures_[size_t(i)]->isChecked()) return i + 1;
  return 1;
}

void TrendPanel::open(const TrendPair& pair) {
  pair_ = pair;
  showPanel();
  label1_->setText(QString::fromStdString("Home team: " + pair.homeName));
  label2_->setText(QString::fromStdString("Away team: " + pair.awayName));
  check(1, 1);
  // check() draws nothing itself, so the first curve is asked for here, matching the two buttons
  // just set.
  draw('E', true);
}

void TrendPanel::measureChanged(int position) {
  const bool both = games_[0]->isChecked();
  if (position != 1 && !hasMatchStatistics(pair_.league)) {
    ctx_.prompter().tell(Icon::Information, "No data.", kTrendNoLeague);
    // The clicked button is already ticked, so the choice goes back to ELO and the venue choice is
    // kept. No redraw follows: for such a league no other measure gets past this test.
    check(1, both ? 1 : 2);
    return;
  }
  draw(kTrendMeasures[size_t(position - 1)], both);
}

// zzgraficoddscreateh2h
bool TrendPanel::draw(char measure, bool homeAndAway) {
  showPanel();
  if (!ctx_.tables().isOpen(zelkor::slot::meciuri)) return false;
  const Trend t = teamTrend(ctx_.tables().at(zelkor::slot::meciuri), teams_,
                            {pair_.homeTeam, pair_.awayTeam, pair_.season, measure, homeAndAway});
  // Leaves before the table is emptied, and the panel stays open for another choice, whereas the
  // odds panel hides.
  if (t.empty()) {
    ctx_.prompter().tell(Icon::Information, "Info.", kTrendNoData);
    return false;
  }
  graficelo_.zap();
  for (const auto& row : t.rows)
    graficelo_.appendFilled([&](Table& g, int r) {
      g.setNum(Field{0}, r, row[0]);
      g.setNum(Field{1}, r, row[1]);
    });
  try {
    chart_->setScale(t.axisMinimum, t.axisMaximum);
    chart_->setDataColumns("e01,e02");
    // Same order as the columns and same colours as the labels: red for e01 and "Home", blue for
    // e02 and "Away".
    chart_->setColours("Red,Blue");
    chart_->draw();
  } catch (const Failure&) {
    // Only a Failure from the chart steps ends here; one from teamTrend() above passes to the
    // caller.
    ctx_.prompter().tell(Icon::Error, "Error!", kTrendChartError);
    return false;
  }
  return true;
}

}  // namespace zelkor::upcoming::ui

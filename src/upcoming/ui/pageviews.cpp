// The upcoming page's actions on the list as it is, without a new
// calculation: the view buttons and their highlight, the selection box
// with the reachable copy of the away "games in a row" group, the marks
// column by `optrightclick`, the head-to-head jump, the form or ELO pair,
// the early-alert highlight, "Calculate all columns", the next-games box,
// the " Odds " label and the tutorial buttons.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "data/coretables.h"
#include "data/upcominglist.h"
#include "platform/text.h"
#include "upcoming/panels/matchactions.h"
#include "upcoming/refresh/streakviews.h"
#include "upcoming/strengthpair.h"
#include "upcoming/ui/filters/sidepanels.h"
#include "upcoming/ui/panels/gridactions.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::ui {

namespace {

constexpr const char* kApplyFilterText = "Apply filter";
constexpr const char* kRemoveFilterText = "Remove filter";
// Elements of `vpfiltruupcoming`: the away advanced filter's N and state
// (1 no filter, 2 applied).
constexpr int kAwayGamesElement = 23, kAwayFilterElement = 27;

QString css(const Rgb& back, const Rgb& text) {
  return QString("QPushButton { background-color: rgb(%1,%2,%3); color: rgb(%4,%5,%6); border: 1px solid "
                 "rgb(128,128,128); padding: 2px 4px; }")
      .arg(back.r).arg(back.g).arg(back.b).arg(text.r).arg(text.g).arg(text.b);
}

}  // namespace

// Beside the totals: the strength pair's list, the early alerts and the
// tutorial buttons.
void UpcomingPage::addListTools(QHBoxLayout& row) {
  cmbeloform_ = new QComboBox;
  cmbeloform_->setObjectName("cmbeloform");
  cmbeloform_->addItems({"Form", "ELO"});
  connect(cmbeloform_, &QComboBox::activated, this, [this](int index) { formOrElo(index + 1); });
  row.addWidget(cmbeloform_);
  auto* early = new QPushButton("Highlight My Early Alerts");
  early->setObjectName("cmdearlyalerts");
  connect(early, &QPushButton::clicked, this, &UpcomingPage::highlightEarlyAlerts);
  row.addWidget(early);
  const QIcon tutorial(QString::fromStdString((ctx_.folders().imagini / "tutorial.png").string()));
  for (int k = 1; k <= 3; ++k) {
    auto* b = new QPushButton;
    b->setObjectName(QString("cmdtutorial%1").arg(k));
    b->setIcon(tutorial);
    b->setIconSize(QSize(20, 20));
    b->setFlat(true);
    b->setToolTip("Tutorial video");
    connect(b, &QPushButton::clicked, this, [this, k] {
      if (openTutorial) openTutorial(k);
    });
    row.addWidget(b);
  }
}

// The selection box, the view buttons, "Calculate all columns", the
// Poisson input, the " Odds " caption and the next-games box.
QWidget* UpcomingPage::buildViewsRow() {
  auto* row = new QWidget;
  row->setObjectName("upcomingViewsRow");
  auto* l = new QHBoxLayout(row);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(3);  // at 1366 pixels beside the league tree every pixel counts
  l->addWidget(cntselect_);
  for (QPushButton* b : selectButtons_) b->setMaximumWidth(b->fontMetrics().horizontalAdvance("None") + 14);
  struct ViewButton {
    UpcomingView view;
    const char *name, *caption, *tip;
  };
  const ViewButton views[] = {
      {UpcomingView::Normal, "cmdnormal", "N", "Normal view"},
      {UpcomingView::Statistics, "cmdview", "Stats",
       "View shots, shots on goal, corners, yellow cards, fouls, ball posesion "},
      {UpcomingView::PositiveStreaks, "cmdpoz", "+ S", nullptr},
      {UpcomingView::NegativeStreaks, "cmdneg", "- S", nullptr},
  };
  for (const ViewButton& v : views) {
    auto* b = new QPushButton(v.caption);
    b->setObjectName(v.name);
    if (v.tip) b->setToolTip(v.tip);
    // No view is highlighted at start: every button in the plain look.
    b->setStyleSheet(css(kViewBack, kViewText));
    connect(b, &QPushButton::clicked, this, [this, view = v.view] { showView(view); });
    viewButtons_[size_t(v.view)] = b;
    l->addWidget(b);
  }
  chkkeeptable_ = new QCheckBox("Calculate all columns");
  chkkeeptable_->setObjectName("chkkeeptable");
  chkkeeptable_->setToolTip("Click this button if you want to calculate all the columns not only the active one");
  l->addWidget(chkkeeptable_);

  l->addWidget(new QLabel("Poisson from:"));
  cmbpoisson_ = new QComboBox;
  cmbpoisson_->setObjectName("cmbpoissonfrom");
  for (std::string_view item : kPoissonInputs) cmbpoisson_->addItem(QString::fromUtf8(item.data(), int(item.size())));
  // Room for the shorter items; the open list shows the longer whole.
  cmbpoisson_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cmbpoisson_->setMinimumContentsLength(10);
  l->addWidget(cmbpoisson_);

  // A caption only: the bookmaker, first/last and odds refresh follow it.
  lblodds_ = new QLabel(" Odds ");
  lblodds_->setObjectName("lblodds");
  l->addWidget(lblodds_);

  // Never enabled: its choice changes nothing.
  auto* next = new QFrame;
  next->setObjectName("cntnextgames");
  next->setFrameShape(QFrame::Box);
  auto* nl = new QHBoxLayout(next);
  nl->setContentsMargins(2, 0, 2, 0);
  nl->setSpacing(2);
  auto* group = new QButtonGroup(next);
  group->setObjectName("optnextgames");
  for (const char* caption : {"All", "Next"}) {
    auto* o = new QRadioButton(caption);
    group->addButton(o);
    nl->addWidget(o);
  }
  group->buttons().front()->setChecked(true);
  next->setEnabled(false);
  l->addWidget(next);

  l->addStretch(1);

  // The hidden buttons the grid's actions run.
  hiddenButtons["cmdh2h"] = [this] { headToHeadAction(); };
  hiddenButtons["cmdgoals"] = [this] { goalsAction(); };
  hiddenButtons["cmdpoisson"] = [this] { poissonAction(); };
  return row;
}

// ---- views ----

void UpcomingPage::showView(UpcomingView view) {
  if (closeOddsPanel) closeOddsPanel();
  if (!haveList() || filter_->view().rows.empty()) return;
  const int current = grid_->currentRecord();
  const std::vector<int>& shown = filter_->view().rows;
  if (view == UpcomingView::PositiveStreaks || view == UpcomingView::NegativeStreaks) {
    // The venue style and the part of the match as the range page shows
    // them (elements 7 and 15).
    const auto& e = ctx_.state().upcoming.vpfiltruupcoming;
    fillStreakCounts(ctx_.tables().at(slot::meciuriupcoming), shown,
                     view == UpcomingView::PositiveStreaks ? StreakSign::Positive : StreakSign::Negative, e[6],
                     e[14]);
    std::vector<int> counts;
    for (int number = 34; number <= 47; ++number) counts.push_back(number - 1);
    if (filter_->active()) {
      // A condition may read the counts: it is evaluated again.
      grid_->unbind();
      bindGrid();
    } else {
      grid_->valuesChanged(counts);
    }
  }
  std::vector<int> order;
  for (int number : viewOrder(view)) order.push_back(number - 1);
  grid_->setDisplayOrder(order);
  const std::vector<int>& now = filter_->view().rows;
  const bool reachable = current && std::find(now.begin(), now.end(), current) != now.end();
  if (!now.empty()) grid_->setCurrentRecord(reachable ? current : now.front());
  highlightView(view);
}

void UpcomingPage::highlightView(UpcomingView view) {
  for (size_t i = 0; i < viewButtons_.size(); ++i)
    viewButtons_[i]->setStyleSheet(i == size_t(view) ? css(kActiveViewBack, kActiveViewText) : css(kViewBack, kViewText));
}

// ---- selection box ----

void UpcomingPage::select(SelectAction action) {
  if (!haveList()) return;
  upcoming::applySelection(ctx_.tables().at(slot::meciuriupcoming), *filter_, action);
  grid_->valuesChanged({50});
}

void UpcomingPage::buildAwayCopy(QHBoxLayout& box) {
  spnawaycopy_ = new QSpinBox;
  spnawaycopy_->setObjectName("spnaway");
  spnawaycopy_->setRange(1, 30);
  spnawaycopy_->setValue(3);
  box.addWidget(spnawaycopy_);
  auto* label = new QLabel("games in a row ");
  label->setMinimumWidth(label->sizeHint().width());
  box.addWidget(label);
  cmdawaycopy_ = new QPushButton(kApplyFilterText);
  cmdawaycopy_->setObjectName("cmdapplyaway");
  // Wide enough for either caption, so the box never cuts it.
  cmdawaycopy_->setMinimumWidth(cmdawaycopy_->fontMetrics().horizontalAdvance(kRemoveFilterText) + 16);
  box.addWidget(cmdawaycopy_);
  connect(spnawaycopy_, &QSpinBox::valueChanged, this, &UpcomingPage::awayGamesChanged);
  connect(cmdawaycopy_, &QPushButton::clicked, this, &UpcomingPage::awayFilterClicked);
  // A run takes the filter's state from the elements again.
  afterRun.push_back([this](const RunOutcome&) { showAwayFilterState(); });
}

// The away filter's N changed: its results and its application go.
void UpcomingPage::awayGamesChanged(int games) {
  auto& up = ctx_.state().upcoming;
  up.vpfiltruupcoming[kAwayGamesElement - 1] = games;
  controls_.away.games = games;
  up.vpfiltruupcoming[kAwayFilterElement - 1] = 1;
  up.vpupcomingfilteraway = 0;
  showAwayFilterState();
  clearAwayResults();
}

void UpcomingPage::awayFilterClicked() {
  auto& up = ctx_.state().upcoming;
  // Every copy shows the state of element 27, so any one's caption reads it.
  if (up.vpfiltruupcoming[kAwayFilterElement - 1] != 2) {
    up.vpupcomingfilteraway = 1;
    up.vpfiltruupcoming[kAwayFilterElement - 1] = 2;
    showAwayFilterState();
    // The away row's own rule: the list follows at once only in the
    // automatic mode; otherwise the next refresh applies it.
    if (up.vpupcomingrefresh == 1) run(0);
    return;
  }
  up.vpupcomingfilteraway = 0;
  up.vpfiltruupcoming[kAwayFilterElement - 1] = 1;
  showAwayFilterState();
  clearAwayResults();
}

void UpcomingPage::clearAwayResults() {
  if (!haveList()) return;
  Table& list = ctx_.tables().at(slot::meciuriupcoming);
  const Field f = list.field("jucatori2");
  list.forEach([&](int r) { list.setNum(f, r, 0); });
  grid_->unbind();
  bindGrid();
}

void UpcomingPage::showAwayFilterState() {
  const auto& e = ctx_.state().upcoming.vpfiltruupcoming;
  const QSignalBlocker block(spnawaycopy_);
  spnawaycopy_->setValue(std::clamp(e[kAwayGamesElement - 1], 1, 30));
  for (QPushButton* b : {cmdawaycopy_, cmdmarketaway_})
    if (b) b->setText(e[kAwayFilterElement - 1] == 2 ? kRemoveFilterText : kApplyFilterText);
  if (advanced_) advanced_->showStates();
}

namespace {

// Shows `extra` only while its row has the room for it: the row's other
// widgets keep their whole width first.
class ShownWithRoom : public QObject {
 public:
  ShownWithRoom(QWidget& row, QWidget& extra) : QObject(&extra), row_(row), extra_(extra) {
    row.installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    // A new width, or widgets of the row shown or hidden (the notes, the
    // enlarged grid's Refresh).
    if (o == &row_ && (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest)) fit();
    return QObject::eventFilter(o, e);
  }

 private:
  void fit() {
    QLayout* l = row_.layout();
    if (!l) return;
    const int own = extra_.sizeHint().width() + l->spacing();
    const int others = l->sizeHint().width() - (extra_.isVisibleTo(&row_) ? own : 0);
    extra_.setVisible(row_.width() >= others + own);
  }
  QWidget& row_;
  QWidget& extra_;
};

}  // namespace

// The market container's copy of the group: its label and button, no
// spinner; the same state and effects as the selection box's copy. The
// odds row is full at 1366 pixels: the copy shows on wider screens, the
// selection box's copy always.
void UpcomingPage::buildMarketAwayCopy(QWidget& market) {
  auto* row = qobject_cast<QBoxLayout*>(market.layout());
  if (!row) return;
  auto* copy = new QWidget;
  auto* l = new QHBoxLayout(copy);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(2);
  auto* label = new QLabel("games in a row ");
  label->setObjectName("Label3");
  l->addWidget(label);
  cmdmarketaway_ = new QPushButton(kApplyFilterText);
  cmdmarketaway_->setObjectName("cmdapplyaway");
  cmdmarketaway_->setMinimumWidth(cmdmarketaway_->fontMetrics().horizontalAdvance(kRemoveFilterText) + 16);
  l->addWidget(cmdmarketaway_);
  row->addWidget(copy);
  connect(cmdmarketaway_, &QPushButton::clicked, this, &UpcomingPage::awayFilterClicked);
  if (QWidget* odds = market.parentWidget()) new ShownWithRoom(*odds, *copy);
}

void UpcomingPage::lastNFiltersShownOff() {
  showAwayFilterState();
  if (advanced_) advanced_->showFiltersOff();
}

// ---- marks ----

void UpcomingPage::setRightClickOption(MarksSource value) {
  optrightclick_ = value;
  rebuildMarks();
}

void UpcomingPage::rebuildMarks() {
  if (!haveList()) return;
  Table& list = ctx_.tables().at(slot::meciuriupcoming);
  std::optional<Table> mybets;
  if (optrightclick_ == MarksSource::MyBets) {
    // Read only: a bets window may hold the table in its own slot.
    if (const auto path = ctx_.tables().locate("mybets")) {
      OpenOptions readOnly;
      readOnly.readOnly = true;
      mybets.emplace(Table::open(ctx_.files(), *path, readOnly));
    }
  }
  grid_->unbind();
  const auto caption = upcoming::rebuildMarks(list, optrightclick_, ctx_.tables().find(128),
                                              mybets ? &*mybets : nullptr);
  if (caption) setCaption(48, QString::fromUtf8(caption->data(), int(caption->size())));
  bindGrid();
  if (!filter_->view().rows.empty()) grid_->setCurrentRecord(filter_->view().rows.front());
}

// ---- the head-to-head jump ----

std::optional<UpcomingPage::RowGame> UpcomingPage::currentGame() {
  if (!haveList()) return std::nullopt;
  const int rec = grid_->currentRecord();
  if (rec <= 0) return std::nullopt;
  const Table& list = ctx_.tables().at(slot::meciuriupcoming);
  auto field = [&](std::string_view name) { return std::string(text::trim(list.str(list.field(name), rec))); };
  return RowGame{field("codmeci"), field("codechipa1"), field("codechipa2")};
}

void UpcomingPage::headToHeadAction() {
  const auto game = currentGame();
  if (game && headToHeadJump) headToHeadJump(game->codmeci, game->home, game->away);
}

// ---- form or ELO ----

void UpcomingPage::showFormOrElo(int entry) {
  controls_.formElo = entry;
  {
    const QSignalBlocker b(cmbeloform_);
    cmbeloform_->setCurrentIndex(std::clamp(entry, 1, cmbeloform_->count()) - 1);
  }
  const StrengthCaptions c = strengthCaptions(entry);
  setCaption(15, QString::fromUtf8(c.home.data(), int(c.home.size())));
  setCaption(16, QString::fromUtf8(c.away.data(), int(c.away.size())));
}

void UpcomingPage::formOrElo(int entry) {
  showFormOrElo(entry);
  if (!haveList()) return;
  Table& list = ctx_.tables().at(slot::meciuriupcoming);
  if (filter_->active()) {
    grid_->unbind();
    fillStrengthPair(list, entry);
    bindGrid();
  } else {
    fillStrengthPair(list, entry);
    grid_->valuesChanged({14, 15, 16});
  }
}

// ---- the early-alert highlight ----

void UpcomingPage::highlightEarlyAlerts() {
  // The check evaluates the list's games (argument 2) while it is open; a
  // check that cannot be shown leaves nothing to read.
  GridHost& host = actions_->host();
  if (!host.openWindow || !host.openWindow("frmearlyalertcheck", {Value(2.0)}).ran) return;
  if (!haveList()) return;
  const auto path = ctx_.tables().locate("earlyalertsgrdcheck");
  if (!path) return;  // the check left no result table: nothing met an alert
  OpenOptions readOnly;
  readOnly.readOnly = true;
  const Table results = Table::open(ctx_.files(), *path, readOnly);
  grid_->unbind();
  markEarlyAlerts(ctx_.tables().at(slot::meciuriupcoming), filter_->view().rows, results);
  bindGrid();
}

}  // namespace zelkor::upcoming::ui

/*
 * Adds the team, first-goal, score and rank choices to the filter frame, runs the filter and shows
 * its figures in a panel beside the grid. The constructor builds the controls on top of what
 * FilterScreen has already laid out, and leagueChanged() refills the team box whenever the league
 * changes. On a run compute() gathers the controls through options() and keeps the result in
 * last_; afterRefill() then lets showFigures() write it to the labels. The labels are indexed by
 * FirstGoalFigure, so the panel's layout and the figures share that enum's order.
 */
#include "private/ui/firstgoalwindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

#include "data/coretables.h"
#include "private/ui/pageparts.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

namespace {

// The order matters beyond looks: specOf() freezes the leftmost columns by count, so an entry
// moved or inserted near the front changes which ones are held.
constexpr ResultColumnSpec kColumns[] = {
    {"league", "League", 170},      {"sezonul", "S", 26},        {"datamecic", "Date", 64},  {"etapa", "R", 28},
    {"txtechipa1", "Home team", 140}, {"formaa", "rm", 40},      {"txtechipa2", "Away team ", 140},
    {"formadif", "Diff.", 44},      {"elohomeo", "ELO H", 48},   {"eloawayo", "ELO A", 48},  {"cotaa", "1", 44},
    {"cotae", "X", 44},             {"cotad", "2", 44},          {"cotao", "O2.5", 44},      {"elodiff", "Diff", 44},
    {"place1", "T(h)", 40},         {"place2", "T(a)", 40},      {"cotau", "U2.5", 44},      {"result", "Result", 70},
    {"formah", "Fo", 40}};

FilterScreenSpec specOf() {
  // The spec sets no periods, live fill, right-click or head-to-head, so the frame creates none of
  // those controls and period() answers AllCurrentSeason. compute() does not ask for it.
  FilterScreenSpec s;
  s.screen.caption = "Hi, this is your private export!  ";
  s.screen.tabs = {"My filters 1", "My filters 2", "My filters 3"};
  s.screen.table = std::string(tbl::quilp);
  s.grid.name = "grdmeciuriquilp";
  s.grid.columns = quilpColumns();
  // Nine counts the flag column, so the held part runs from the flag through "formadif", the
  // eighth entry of kColumns.
  s.grid.frozen = 9;
  s.grid.headerLines = 1;
  s.grid.nameFields = {"txtechipa1", "txtechipa2"};
  return s;
}

const QColor kYellow(255, 255, 0), kOrange(255, 128, 64), kGreen(0, 128, 0);

QLabel* labelOf(QWidget* parent, const char* text, const char* name = nullptr) {
  // QLabel takes its own copy of the text, so a caller may pass a pointer into a temporary string.
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(name);
  return l;
}

}  // namespace

std::vector<zelkor::ui::GridColumn> quilpColumns() { return resultColumns(kColumns); }

FirstGoalWindow::FirstGoalWindow(ScreenServices& services, QWidget* parent)
    : FilterScreen(services, specOf(), parent) {
  setObjectName("frmquilp");
  QWidget* p = firstPage();
  // FilterScreen ends the choices row with a stretch, and the new items go in before it. With 6
  // items at is 5: the spacing lands at 5, the label at 6, the box at 7, and the stretch moves to
  // 8.
  const int at = choicesRow()->count() - 1;
  choicesRow()->insertSpacing(at, 16);
  choicesRow()->insertWidget(at + 1, labelOf(p, "Team:"));
  cmbteam_ = new QComboBox(p);
  cmbteam_->setObjectName("cmbteam");
  cmbteam_->setMinimumContentsLength(24);
  choicesRow()->insertWidget(at + 2, cmbteam_);
  connect(leagueBox(), &QComboBox::currentIndexChanged, this, &FirstGoalWindow::leagueChanged);
  // The league box was filled before the connect, so the team box needs this first call to get its
  // items.
  leagueChanged();

  // The side and the window of the first goal.
  auto* row1 = new QHBoxLayout;
  row1->addWidget(labelOf(p, "Team:"));
  optteam_ = new QButtonGroup(p);
  optteam_->setObjectName("optteam");
  const char* sides[] = {"H or  A", "H", "A"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(sides[i], p);
    b->setObjectName(QString("Option%1").arg(i + 1));
    // The ids 0, 1 and 2 are cast straight to FirstScorer in options(), so the order of sides must
    // follow that enum. The object names count from 1 instead.
    optteam_->addButton(b, i);
    row1->addWidget(b);
  }
  optteam_->button(0)->setChecked(true);
  row1->addSpacing(16);
  row1->addWidget(labelOf(p, "Scored between:"));
  spnmin1_ = zelkor::ui::namedSpinBox(p, "spnmin1", 1, 90, 1, 1);
  spnmin2_ = zelkor::ui::namedSpinBox(p, "spnmin2", 1, 90, 1, 15);
  row1->addWidget(spnmin1_);
  row1->addWidget(labelOf(p, "--"));
  row1->addWidget(spnmin2_);
  row1->addStretch(1);
  // The three rows go in at 0, 1 and 2, which keeps them in this order above the grid the base has
  // already added.
  body()->insertLayout(0, row1);

  // The score at a minute.
  auto* row2 = new QHBoxLayout;
  chkscore_ = new QCheckBox("Then score is", p);
  chkscore_->setObjectName("chkscore");
  row2->addWidget(chkscore_);
  spnscor1_ = zelkor::ui::namedSpinBox(p, "spnscor1", 0, 9, 1, 0);
  spnscor2_ = zelkor::ui::namedSpinBox(p, "spnscor2", 0, 9, 1, 0);
  spnmin3_ = zelkor::ui::namedSpinBox(p, "spnmin3", 1, 90, 1, 90);
  QLabel* dash = labelOf(p, "--", "lblscoredash");
  QLabel* minute = labelOf(p, "In the minute:", "lblminute");
  row2->addWidget(spnscor1_);
  row2->addWidget(dash);
  row2->addWidget(spnscor2_);
  row2->addSpacing(12);
  row2->addWidget(minute);
  row2->addWidget(spnmin3_);
  row2->addStretch(1);
  body()->insertLayout(1, row2);
  const std::vector<QWidget*> scoreParts = {spnscor1_, spnscor2_, spnmin3_, dash, minute};
  auto enable = [](const std::vector<QWidget*>& parts, bool on) {
    for (QWidget* w : parts) w->setEnabled(on);
  };
  // An unchecked box sends no toggled signal at the start, so the parts are disabled by hand.
  enable(scoreParts, false);
  // The list is captured by value because the local vector ends with the constructor. The pointers
  // in it stay good, since the widgets are owned by the page.
  connect(chkscore_, &QCheckBox::toggled, this, [scoreParts, enable](bool on) { enable(scoreParts, on); });

  // The rank windows.
  auto* row3 = new QHBoxLayout;
  chkrank_ = new QCheckBox("Teams rank", p);
  chkrank_->setObjectName("chkrank");
  row3->addWidget(chkrank_);
  QLabel* homeRank = labelOf(p, "Home team rank:", "lblrankh");
  QLabel* awayRank = labelOf(p, "Away team rank:", "lblranka");
  QLabel* dashH = labelOf(p, "--", "lblrankhdash");
  QLabel* dashA = labelOf(p, "--", "lblrankadash");
  spnrankh1_ = zelkor::ui::namedSpinBox(p, "spnrankh1", 1, 24, 1, 1);
  spnrankh2_ = zelkor::ui::namedSpinBox(p, "spnrankh2", 1, 24, 1, 24);
  spnranka1_ = zelkor::ui::namedSpinBox(p, "spnranka1", 1, 24, 1, 1);
  spnranka2_ = zelkor::ui::namedSpinBox(p, "spnranka2", 1, 24, 1, 24);
  row3->addSpacing(12);
  // The list type is spelled out because labels and spin boxes have different pointer types, from
  // which a plain braced list could not be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{homeRank, spnrankh1_, dashH, spnrankh2_}) row3->addWidget(w);
  row3->addSpacing(12);
  for (QWidget* w : std::initializer_list<QWidget*>{awayRank, spnranka1_, dashA, spnranka2_}) row3->addWidget(w);
  row3->addStretch(1);
  body()->insertLayout(2, row3);
  const std::vector<QWidget*> rankParts = {homeRank, awayRank, dashH, dashA, spnrankh1_, spnrankh2_, spnranka1_,
                                           spnranka2_};
  enable(rankParts, false);
  connect(chkrank_, &QCheckBox::toggled, this, [rankParts, enable](bool on) { enable(rankParts, on); });

  // The panel beside the grid.
  body()->removeWidget(grid());
  // Removing the grid from the layout left its parent, its bindings and the resize filter as they
  // were. It had to leave the body first, as a widget belongs in one layout at a time; its columns
  // are fitted again when the new place resizes the viewport.
  auto* beside = new QHBoxLayout;
  beside->addWidget(grid(), 1);
  beside->addWidget(makePanel());
  body()->addLayout(beside, 1);
}

QWidget* FirstGoalWindow::makePanel() {
  QWidget* p = firstPage();
  auto* panel = new QWidget(p);
  panel->setObjectName("cntstatistics");
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(4, 0, 4, 0);
  v->setSpacing(1);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  lbltotalgames_ = labelOf(panel, "", "lbltotalgames");
  lbltotalgames_->setText(QString::fromStdString(totalGamesCaption(0)));
  lbltotalgames_->setFont(fixed);
  v->addWidget(lbltotalgames_);
  // All figure labels are made before any is placed. A figure added to the enum also needs a cell
  // below, or its label would lie unplaced in the panel's corner.
  for (int i = 0; i < kFirstGoalFigures; ++i) {
    const FirstGoalLabel& l = firstGoalLabel(FirstGoalFigure(i));
    labels_[size_t(i)] = labelOf(panel, std::string(l.placeholder).c_str(), std::string(l.name).c_str());
    labels_[size_t(i)]->setFont(fixed);
  }
  using F = FirstGoalFigure;
  // A heading and its rows of one or two labels each.
  auto section = [&](const char* heading, const char* name, std::initializer_list<std::pair<int, int>> pairs) {
    QLabel* h = labelOf(panel, heading, name);
    QFont bold = h->font();
    bold.setBold(true);
    h->setFont(bold);
    v->addSpacing(4);
    v->addWidget(h);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(0);
    int row = 0;
    for (auto [a, b] : pairs) {
      g->addWidget(labels_[size_t(a)], row, 0);
      // A negative second number leaves the right-hand cell empty.
      if (b >= 0) g->addWidget(labels_[size_t(b)], row, 1);
      ++row;
    }
    v->addLayout(g);
    return h;
  };
  auto n = [](F f) { return int(f); };
  section("Result FT / HT:", "lblresult",
          {{n(F::Home), n(F::HomeHt)}, {n(F::Draw), n(F::DrawHt)}, {n(F::Away), n(F::AwayHt)}});
  auto* underOver = new QHBoxLayout;
  v->addSpacing(4);
  underOver->addWidget(labelOf(panel, "Under:", "lblunder"), 1);
  underOver->addWidget(labelOf(panel, "Over:", "lblover"), 1);
  v->addLayout(underOver);
  auto* lines = new QGridLayout;
  lines->setHorizontalSpacing(12);
  lines->setVerticalSpacing(0);
  for (int k = 0; k < 5; ++k) {
    // This counts on five consecutive enum values from Under05 and five from Over05: k = 2 takes
    // the third of each. The half-time pairs follow in rows 5 and 6, after rows 0 to 4.
    lines->addWidget(labels_[size_t(n(F::Under05) + k)], k, 0);
    lines->addWidget(labels_[size_t(n(F::Over05) + k)], k, 1);
  }
  lines->addWidget(labels_[size_t(n(F::Under15Ht))], 5, 0);
  lines->addWidget(labels_[size_t(n(F::Over15Ht))], 5, 1);
  lines->addWidget(labels_[size_t(n(F::Under25Ht))], 6, 0);
  lines->addWidget(labels_[size_t(n(F::Over25Ht))], 6, 1);
  v->addLayout(lines);
  section("CS:", "lblcs",
          {{n(F::Cs10), n(F::Cs01)}, {n(F::Cs20), n(F::Cs02)}, {n(F::Cs21), n(F::Cs12)}, {n(F::Cs30), n(F::Cs03)},
           {n(F::Cs31), n(F::Cs13)}, {n(F::Cs32), n(F::Cs23)}, {n(F::Cs00), n(F::Cs11)}, {n(F::Cs22), n(F::Cs33)}});
  section("Other:", "lblother", {{n(F::CsOther), n(F::BothScore)}});
  lblnext_ = section("Next goal ", "lblnext", {{n(F::NextHome), n(F::NextAway)}});
  for (QWidget* w : {static_cast<QWidget*>(lblnext_), static_cast<QWidget*>(labels_[size_t(n(F::NextHome))]),
                     static_cast<QWidget*>(labels_[size_t(n(F::NextAway))])})
    w->setEnabled(false);
  v->addStretch(1);
  return panel;
}

void FirstGoalWindow::leagueChanged() {
  // The box and teamCodes_ are emptied and filled together, so that item k always belongs to code
  // k - 1. The earlier team choice is lost, and the box returns to "All teams".
  cmbteam_->clear();
  teamCodes_.clear();
  cmbteam_->addItem("All teams");
  const std::string code = leagueCode();
  // Under these codes, or with no league code, no teams are looked up and the box is disabled with
  // its single item.
  const bool fixed = code == "9999" || code == "1111" || code == "2222" || code == "3333" || code.empty();
  if (!fixed)
    for (const TeamChoice& t : firstGoalTeams(services().ctx.tables().at(slot::echipe), code)) {
      cmbteam_->addItem(QString::fromStdString(t.name));
      teamCodes_.push_back(t.code);
    }
  cmbteam_->setCurrentIndex(0);
  cmbteam_->setEnabled(!fixed);
}

FirstGoalOptions FirstGoalWindow::options() const {
  FirstGoalOptions o;
  o.scope = leagueScope();
  const int t = cmbteam_->currentIndex();
  // Item 3 gives teamCodes_[2]. Item 0, "All teams", and -1, no item, leave o.team at its default.
  if (t >= 1 && size_t(t) <= teamCodes_.size()) o.team = teamCodes_[size_t(t - 1)];
  // checkedId() is -1 when no button is checked; max() turns that into 0, the first choice.
  o.scorer = FirstScorer(std::max(0, optteam_->checkedId()));
  o.first = spnmin1_->value();
  o.last = spnmin2_->value();
  // The score and rank numbers are copied even while their boxes are off, so whoever reads the
  // options must look at scoreAt and ranks first.
  o.scoreAt = chkscore_->isChecked();
  o.score1 = spnscor1_->value();
  o.score2 = spnscor2_->value();
  o.scoreMinute = spnmin3_->value();
  o.ranks = chkrank_->isChecked();
  o.homeRankFrom = spnrankh1_->value();
  o.homeRankTo = spnrankh2_->value();
  o.awayRankFrom = spnranka1_->value();
  o.awayRankTo = spnranka2_->value();
  return o;
}

void FirstGoalWindow::compute(CustomerRows& rows) {
  Context& ctx = services().ctx;
  // The figures are only stored here; the labels wait for afterRefill(), when the grid is bound
  // again. The options are read once, before the filter starts.
  last_ = firstGoalWindow(services().index, ctx.tables().at(slot::meciuri), ctx.tables().at(slot::campionate),
                          options(), rows, [&ctx](const std::string& s) { ctx.progress().status(s); });
  // Reached only when the filter has returned, so a first run that ends in an exception leaves the
  // placeholders in the panel.
  ran_ = true;
}

void FirstGoalWindow::afterRefill() {
  FilterScreen::afterRefill();
  // Before a first run last_ holds no result, and showing it would overwrite the placeholders.
  if (ran_) showFigures();
}

void FirstGoalWindow::showFigures() {
  const FirstGoalFigures& f = last_.figures;
  lbltotalgames_->setText(QString::fromStdString(totalGamesCaption(f.total)));
  for (int i = 0; i < kFirstGoalFigures; ++i) {
    QLabel* l = labels_[size_t(i)];
    const FirstGoalFigure x = FirstGoalFigure(i);
    l->setText(QString::fromStdString(firstGoalCaption(x, f)));
    // Each label starts from black and has its bold set either way, so a figure that drops back to
    // Plain loses the colour and weight of the previous run.
    QColor colour(0, 0, 0);
    switch (figureBand(f.percent(x))) {
      case FigureBand::Plain: break;
      case FigureBand::Yellow: colour = kYellow; break;
      case FigureBand::Orange: colour = kOrange; break;
      case FigureBand::Green: colour = kGreen; break;
    }
    QPalette pal = l->palette();
    // Without a colour group setColor() changes all of them, the disabled one included, so the two
    // disabled "Next goal" labels take their band's colour too.
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    QFont font = l->font();
    font.setBold(figureBand(f.percent(x)) != FigureBand::Plain);
    l->setFont(font);
  }
}

}  // namespace zelkor::privatescreens::ui

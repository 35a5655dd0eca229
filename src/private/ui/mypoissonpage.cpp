/*
 * Shows a game's expected goals and lets the user adjust them before handing them to the
 * calculator window. Choosing a range reads that range's games, computes averages, strengths and
 * goals in one go, and show() writes them all to the labels and spinners. A later change of a
 * strength takes a shorter path: strengthChanged() recomputes only the two goals, from the league
 * figures in the labels and the four strength spinners. The controls are thus the page's only
 * store of results, and openCalculator() sends whatever the goal spinners hold at that moment.
 */
#include "private/ui/mypoissonpage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/context.h"
#include "data/coretables.h"
#include "data/numfmt.h"
#include "platform/text.h"
#include "private/ui/pageparts.h"
#include "ui/refusals.h"
#include "ui/spinbox.h"
#include "ui/windowregistry.h"

namespace zelkor::privatescreens::ui {

namespace {

// A null name leaves the label without an object name, as for the "League" heading.
QLabel* label(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(name);
  return l;
}

QLabel* figure(QWidget* parent, const char* name) {
  QLabel* l = label(parent, name, "N/A");
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Room for a two-digit figure from the start, so the columns keep their width when "N/A" gives
  // way to numbers.
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance("00.000") + 8);
  return l;
}

zelkor::ui::DoubleSpinBox* spinner(QWidget* parent, const char* name) {
  auto* s = new zelkor::ui::DoubleSpinBox(parent);
  s->setObjectName(name);
  // Three decimals, as in the figure labels, so that a value looks alike in both places.
  s->setDecimals(3);
  s->setSingleStep(0.01);
  s->setArrowRange(0, 5);
  s->setTypedRange(0, 5);
  s->setValue(0);
  s->setMinimumWidth(s->fontMetrics().horizontalAdvance("000.000") + 36);
  return s;
}

// Width 5 with 3 decimals: 1.5 is shown as "1.500".
QString shown(double v) { return QString::fromStdString(numfmt::str(v, 5, 3)); }

QFont bold(QFont f) {
  f.setBold(true);
  return f;
}

}  // namespace

MyPoissonPage::MyPoissonPage(Context& ctx, zelkor::ui::WindowRegistry& windows, football::MatchIndex& index,
                             PoissonRangePlan plan, const PrivateGameArgs& game, QWidget* page)
    : QObject(page), ctx_(ctx), windows_(windows), index_(index), plan_(std::move(plan)), page_(page) {
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(16, 12, 16, 12);
  v->setSpacing(10);

  auto* top = new QHBoxLayout;
  top->addWidget(label(page, "Label1", "Select the data range:"));
  cmbseason_ = new QComboBox(page);
  cmbseason_->setObjectName("cmbseason");
  for (std::string_view item : kPoissonRangeItems) cmbseason_->addItem(qs(item));
  // PoissonRange counts from 1 and the box from 0, hence the step of one here, in the handler
  // below and in range().
  cmbseason_->setCurrentIndex(int(PoissonRange::PleaseSelect) - 1);
  top->addWidget(cmbseason_);
  top->addSpacing(16);
  wait_ = label(page, "lblwaitechipa", "");
  top->addWidget(wait_, 1);
  v->addLayout(top);

  QLabel* teams = label(page, "lblteams", qs(game.teams()));
  teams->setFont(bold(teams->font()));
  teams->setAlignment(Qt::AlignCenter);
  v->addWidget(teams);

  // Captions, the league's figure, then the home team's and the away
  // team's column.
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(18);
  g->setVerticalSpacing(8);
  QLabel* league = label(page, nullptr, "League");
  league->setFont(bold(league->font()));
  league->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  g->addWidget(league, 0, 1);
  team1_ = label(page, "lblteam1", qs(text::trim(game.homeName)));
  team2_ = label(page, "lblteam2", qs(text::trim(game.awayName)));
  for (QLabel* t : {team1_, team2_}) {
    t->setFont(bold(t->font()));
    t->setAlignment(Qt::AlignCenter);
  }
  g->addWidget(team1_, 0, 2);
  g->addWidget(team2_, 0, 3);

  leagueHome_ = figure(page, "lblavgscoredleaguehome");
  leagueAway_ = figure(page, "lblavgscoredleagueaway");
  concededHome_ = figure(page, "lblavgreceivedleaguehome");
  concededAway_ = figure(page, "lblavgreceivedleagueaway");
  scoredHome_ = figure(page, "lblscoredhome");
  againstHome_ = figure(page, "lblconcededhome");
  scoredAway_ = figure(page, "lblscoredaway");
  againstAway_ = figure(page, "lblconcededaway");
  struct Row {
    const char* name;
    const char* caption;
    QLabel* league;
    QLabel* team;
    // Grid column of the team's figure: 2 under the home team, 3 under the away team. The home
    // rows fill only the home column and the away rows only the away one, leaving the other cell
    // blank.
    int column;
  };
  const Row rows[] = {
      {"lblwait", "Average number of goals scored at home:", leagueHome_, scoredHome_, 2},
      {"Label2", "Average number of goals scored away from home:", leagueAway_, scoredAway_, 3},
      {"Label3", "Average number of goals conceded at home:", concededHome_, againstHome_, 2},
      {"Label4", "Average number of goals conceded away from home:", concededAway_, againstAway_, 3},
  };
  // Row 0 holds the headings. The averages take rows 1 to 4, and the same counter then puts the
  // strengths in row 5 and the goals in row 6.
  int r = 1;
  for (const Row& row : rows) {
    g->addWidget(label(page, row.name, row.caption), r, 0);
    g->addWidget(row.league, r, 1);
    g->addWidget(row.team, r, row.column, Qt::AlignCenter);
    ++r;
  }

  atkHome_ = spinner(page, "spnatkhome");
  defHome_ = spinner(page, "spndefhome");
  atkAway_ = spinner(page, "spnatkaway");
  defAway_ = spinner(page, "spndefaway");
  auto strengthsOf = [&](const char* atkName, zelkor::ui::DoubleSpinBox* atk, const char* defName,
                         zelkor::ui::DoubleSpinBox* def) {
    auto* h = new QHBoxLayout;
    h->setSpacing(6);
    h->addWidget(label(page, atkName, "Atk"));
    h->addWidget(atk);
    h->addSpacing(10);
    h->addWidget(label(page, defName, "Def"));
    h->addWidget(def);
    return h;
  };
  g->addLayout(strengthsOf("Label6", atkHome_, "Label10", defHome_), r, 2, Qt::AlignCenter);
  g->addLayout(strengthsOf("Label8", atkAway_, "Label13", defAway_), r, 3, Qt::AlignCenter);
  ++r;

  home_ = spinner(page, "spnhome");
  away_ = spinner(page, "spnaway");
  auto goalsOf = [&](const char* name, const char* caption, zelkor::ui::DoubleSpinBox* s) {
    auto* h = new QHBoxLayout;
    h->setSpacing(6);
    h->addWidget(label(page, name, caption));
    h->addWidget(s);
    return h;
  };
  g->addLayout(goalsOf("lblgoalsteam1", "Number of goals for team1", home_), r, 2, Qt::AlignCenter);
  g->addLayout(goalsOf("lblgoalsteam2", "Number of goals for team2", away_), r, 3, Qt::AlignCenter);
  // Column 4 is empty and takes the spare width, which keeps the figures together on the left.
  g->setColumnStretch(4, 1);
  v->addLayout(g);

  const auto [save, cancel] = addSaveCancelRow(page, v, "Go to Poisson Calculator", "Return");
  v->addStretch(1);

  // Qt emits `activated` only for a choice by the user, so the setCurrentIndex() in chooseRange()
  // does not start a second run.
  connect(cmbseason_, &QComboBox::activated, this, [this](int index) { chooseRange(index + 1); });
  // Tied to the user's changes only. A signal that also fired on setValue() would run
  // strengthChanged() in the middle of show(), and a return to "Please select" would then raise
  // its warning.
  for (zelkor::ui::DoubleSpinBox* s : {atkHome_, defHome_, atkAway_, defAway_})
    connect(s, &zelkor::ui::DoubleSpinBox::userChanged, this, &MyPoissonPage::strengthChanged);
  connect(save, &QPushButton::clicked, this, &MyPoissonPage::openCalculator);
  connect(cancel, &QPushButton::clicked, this, &MyPoissonPage::returnClicked);
}

// A box without a selection has index -1, which makes position 0 and falls back to PleaseSelect.
PoissonRange MyPoissonPage::range() const {
  const int position = cmbseason_->currentIndex() + 1;
  return position >= 1 && position <= 5 ? PoissonRange(position) : PoissonRange::PleaseSelect;
}

// Serves both the box and callers from outside. The box is moved first because the range is then
// read back from it through range().
void MyPoissonPage::chooseRange(int position) {
  if (cmbseason_->currentIndex() != position - 1) cmbseason_->setCurrentIndex(position - 1);
  // The game's codes come from the program state at the time of the choice; the constructor's game
  // only supplied the names.
  const ProgramState::PrivateGame& game = ctx_.state().privateGame;
  football::ExpectedGoals x;
  // A refused run leaves the figures as they were.
  if (!zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.", [&] {
        // The wait text while the games are read, empty again however it ends.
        wait_->setText("Processing,please wait...");
        // Painted at once, since the reading below keeps the event loop from drawing the text.
        wait_->repaint();
        // A destructor does the clearing so that it also happens when an exception leaves the
        // block.
        struct Clear {
          QLabel* l;
          ~Clear() { l->clear(); }
        } clear{wait_};
        const Table& matches = ctx_.tables().at(slot::meciuri);
        const std::vector<int> rows = rangeGames(index_, matches, plan_, range(), game.vpcodmecidvn);
        x = football::expectedGoals(matches, rows, game.vpcodechipadvn1, game.vpcodechipadvn2);
      }))
    return;
  show(x);
}

// The league's conceded figures are its scored figures crossed over: what away teams score is what
// home teams concede. With averages of 1.6 at home and 1.1 away, the four league labels read
// 1.600, 1.100, 1.100 and 1.600 from top to bottom.
void MyPoissonPage::show(const football::ExpectedGoals& x) {
  leagueHome_->setText(shown(x.homeAverage));
  leagueAway_->setText(shown(x.awayAverage));
  concededHome_->setText(shown(x.awayAverage));
  concededAway_->setText(shown(x.homeAverage));
  scoredHome_->setText(shown(x.home.scored));
  againstHome_->setText(shown(x.home.conceded));
  scoredAway_->setText(shown(x.away.scored));
  againstAway_->setText(shown(x.away.conceded));
  atkHome_->setValue(x.home.attack);
  defHome_->setValue(x.home.defence);
  atkAway_->setValue(x.away.attack);
  defAway_->setValue(x.away.defence);
  home_->setValue(x.goals.home);
  away_->setValue(x.goals.away);
}

football::Strengths MyPoissonPage::strengths() const {
  return {atkHome_->value(), defHome_->value(), atkAway_->value(), defAway_->value()};
}

football::GoalPair MyPoissonPage::goals() const { return {home_->value(), away_->value()}; }

void MyPoissonPage::strengthChanged() {
  if (range() == PoissonRange::PleaseSelect) {
    ctx_.prompter().tell(Icon::Warning, "Info.", "Please define your range first.");
    return;
  }
  // The averages are taken as label text, so the recomputed goals rest on three decimals and can
  // differ in the last digit from those show() wrote.
  const football::GoalPair g = football::recomputeExpectedGoals(leagueHome_->text().toStdString(),
                                                                leagueAway_->text().toStdString(), strengths());
  home_->setValue(g.home);
  away_->setValue(g.away);
}

void MyPoissonPage::openCalculator() {
  // The receiving window gets these by position: game code, home name, away name, home goals, away
  // goals. Goals the user typed over are sent as typed.
  const zelkor::ui::WindowArgs args = {QString::fromStdString(ctx_.state().privateGame.vpcodmecidvnp),
                                       team1_->text().trimmed(), team2_->text().trimmed(), home_->value(),
                                       away_->value()};
  windows_.open("frmpoisson", args, page_->window());
}

}  // namespace zelkor::privatescreens::ui

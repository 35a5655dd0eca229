/*
 * Lays out a calculator over computePoisson() and keeps its labels in step with two spinners and
 * two sliders. The widgets are built once: the constructor computes a first view to learn how many
 * handicap lines to lay out, and afterwards just the texts change. The input signals end in
 * recompute(), which reads the four inputs, replaces view_ and rewrites the figures. The names of
 * the handicap lines are written once as well, so the layout relies on computePoisson() giving the
 * same lines in the same order whatever the input.
 */
#include "betting/ui/poissonwindow.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <tuple>

#include "platform/text.h"

namespace zelkor::betting::ui {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The slider's range: two digits up, a minus and up to three digits down.
constexpr int kCorrectionLow = -100, kCorrectionHigh = 99;

QGroupBox* section(QWidget* parent, const char* name, const char* title) {
  auto* g = new QGroupBox(title, parent);
  g->setObjectName(name);
  return g;
}

QLabel* heading(QWidget* parent, const QString& text) {
  auto* l = new QLabel(text, parent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

PoissonArgs PoissonArgs::from(const QVariantList& a) {
  // The lambda shares its name with the namespace `text`. A name before :: is looked up among
  // namespaces and types alone, so text::trim still finds the function. A missing entry gives an
  // empty string.
  auto text = [&](int i) { return i < a.size() ? std::string(text::trim(a[i].toString().toStdString())) : std::string(); };
  PoissonArgs r;
  r.code = text(0);
  r.home = text(1);
  r.away = text(2);
  r.homeGoals = a.size() > 3 ? a[3].toDouble() : 0;
  r.awayGoals = a.size() > 4 ? a[4].toDouble() : 0;
  return r;
}

PoissonWindow::PoissonWindow(const PoissonArgs& args, const QString& logo, QWidget* parent) : QWidget(parent) {
  setObjectName("frmpoisson");
  setWindowTitle("ZelKor Poisson Calculator  1.0.1");
  // A window of its own: minimise but no maximise; where the window system
  // still shows a close button, it acts as Return.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  // Closing destroys the window, so it must be created with new, and a plain pointer kept by the
  // caller dangles after Return.
  setAttribute(Qt::WA_DeleteOnClose);
  view_ = computePoisson({args.homeGoals, args.awayGoals, 0, 0});

  auto* v = new QVBoxLayout(this);
  v->addWidget(buildToolbar(args, logo));
  v->addWidget(buildGoals());

  auto* middle = new QHBoxLayout;
  // " 1, X, 2" with the rows where the away side starts up.
  auto* result = section(this, "cnt1x2", " 1, X, 2");
  auto* rg = new QGridLayout(result);
  const char* const names[] = {"home", "draw", "away"};
  const char* const captions[] = {"1", "X", "2"};
  for (int i = 0; i < 3; ++i) {
    // Column 0 is for line labels. Outcome i takes columns 1 + 2i and 2 + 2i, so home has 1 and 2,
    // draw 3 and 4, away 5 and 6, with a heading that spans both.
    rg->addWidget(heading(result, captions[i]), 0, 1 + 2 * i, 1, 2);
    result_[size_t(i)] = cell(result, names[i]);
    rg->addWidget(result_[size_t(i)].percent, 1, 1 + 2 * i);
    rg->addWidget(result_[size_t(i)].odds, 1, 2 + 2 * i);
  }
  auto* ah = section(this, "cntAH", "");
  auto* ag = new QGridLayout(ah);
  const size_t lines = view_.handicaps.size();
  handicaps_.resize(lines);
  int resultRow = 2, ahRow = 1;
  if (lines) {
    rg->addWidget(heading(result, "1"), resultRow, 1, 1, 2);
    rg->addWidget(heading(result, "2"), resultRow++, 5, 1, 2);
    ag->addWidget(heading(ah, "1"), 0, 1, 1, 2);
    ag->addWidget(heading(ah, "2"), 0, 3, 1, 2);
  }
  // The level row and the home side's head starts stand in the handicap
  // section, the away side's under the result.
  for (size_t i = 0; i < lines; ++i) {
    // Index 0 is the level line. With 9 lines, lines / 2 is 4, so 1 to 4 go under the result, and
    // 0 and 5 to 8 into the handicap section. The split depends on the order of view_.handicaps.
    const bool awayStarts = i >= 1 && i <= lines / 2;
    QWidget* parent = awayStarts ? static_cast<QWidget*>(result) : ah;
    QGridLayout* g = awayStarts ? rg : ag;
    // A reference, so that ++row below moves on the counter of the grid in use and leaves the
    // other alone.
    int& row = awayStarts ? resultRow : ahRow;
    const QString name = "ah" + QString::number(i);
    handicaps_[i] = {cell(parent, name + "h"), cell(parent, name + "a")};
    g->addWidget(new QLabel(q(view_.handicaps[i].label), parent), row, 0);
    g->addWidget(handicaps_[i][0].percent, row, 1);
    g->addWidget(handicaps_[i][0].odds, row, 2);
    // Under the result the away figures skip the draw's columns 3 and 4 to stand below the heading
    // "2" at column 5.
    g->addWidget(handicaps_[i][1].percent, row, awayStarts ? 5 : 3);
    g->addWidget(handicaps_[i][1].odds, row, awayStarts ? 6 : 4);
    ++row;
  }
  rg->setRowStretch(resultRow, 1);
  ag->setRowStretch(ahRow, 1);
  middle->addWidget(result);
  // Without lines the section gets no place in a layout. As a child of the window it would still
  // be drawn, over other widgets, if it were not hidden.
  if (lines) middle->addWidget(ah);
  else ah->hide();

  auto* goalLines = section(this, "cntou", "Over, under");
  auto* og = new QGridLayout(goalLines);
  for (int i = 0; i < 5; ++i) {
    const QString n = QString::number(i) + ".5";
    over_[size_t(i)] = cell(goalLines, "over" + QString::number(i));
    under_[size_t(i)] = cell(goalLines, "under" + QString::number(i));
    og->addWidget(new QLabel("> " + n, goalLines), 2 * i, 0);
    og->addWidget(over_[size_t(i)].percent, 2 * i, 1);
    og->addWidget(over_[size_t(i)].odds, 2 * i, 2);
    og->addWidget(new QLabel("< " + n, goalLines), 2 * i + 1, 0);
    og->addWidget(under_[size_t(i)].percent, 2 * i + 1, 1);
    og->addWidget(under_[size_t(i)].odds, 2 * i + 1, 2);
  }
  auto* ggng = section(this, "cntggng", "");
  auto* gg = new QGridLayout(ggng);
  gg_ = cell(ggng, "gg");
  ng_ = cell(ggng, "ng");
  gg->addWidget(new QLabel("GG", ggng), 0, 0);
  gg->addWidget(gg_.percent, 0, 1);
  gg->addWidget(gg_.odds, 0, 2);
  gg->addWidget(new QLabel("NG", ggng), 1, 0);
  gg->addWidget(ng_.percent, 1, 1);
  gg->addWidget(ng_.odds, 1, 2);
  auto* goalsColumn = new QVBoxLayout;
  goalsColumn->addWidget(goalLines);
  goalsColumn->addWidget(ggng);
  goalsColumn->addStretch(1);
  middle->addLayout(goalsColumn);

  auto* scores = section(this, "cntscor", "Correct score");
  auto* sg = new QGridLayout(scores);
  for (size_t i = 0; i < kCorrectScores.size(); ++i) {
    const QString score = QString::number(kCorrectScores[i][0]) + "-" + QString::number(kCorrectScores[i][1]);
    scores_[i] = cell(scores, "score" + QString::number(i));
    // Ten scores to a block of three columns: i = 13 gives row 3 and col 3, so its label, percent
    // and odds take columns 3, 4 and 5.
    const int row = int(i % 10), col = int(i / 10) * 3;
    sg->addWidget(new QLabel(score, scores), row, col);
    sg->addWidget(scores_[i].percent, row, col + 1);
    sg->addWidget(scores_[i].odds, row, col + 2);
  }
  middle->addWidget(scores);
  v->addLayout(middle);
  // Must come last, as it dereferences the spinners, the sliders and the labels built above. It
  // also replaces the first view, made from the caller's raw figures, by one made from the
  // spinners' values.
  recompute();
}

QWidget* PoissonWindow::buildToolbar(const PoissonArgs& args, const QString& logo) {
  auto* bar = new QWidget(this);
  bar->setObjectName("cnttoolbar");
  auto* h = new QHBoxLayout(bar);
  auto* back = new QPushButton("Return ", bar);
  back->setObjectName("cmdExit");
  connect(back, &QPushButton::clicked, this, &QWidget::close);
  h->addWidget(back);
  auto spinner = [&](const char* name, const char* caption, const std::string& team, double value) {
    auto* box = new QVBoxLayout;
    box->addWidget(new QLabel(caption, bar));
    auto* row = new QHBoxLayout;
    auto* teamLabel = new QLabel(q(team), bar);
    QFont bold = teamLabel->font();
    bold.setBold(true);
    teamLabel->setFont(bold);
    row->addWidget(teamLabel, 1);
    auto* spin = new QDoubleSpinBox(bar);
    spin->setObjectName(name);
    spin->setRange(0, 10);
    spin->setDecimals(2);
    spin->setSingleStep(0.01);
    // The spinner clamps and rounds: 12.5 becomes 10.00 and 1.236 becomes 1.24, and the
    // calculation uses that value.
    spin->setValue(value);
    row->addWidget(spin);
    box->addLayout(row);
    h->addLayout(box, 1);
    // Connected after setValue(): the other way round, a non-zero start value would run
    // recompute() while home_ and the sliders are still null.
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this] { recompute(); });
    return spin;
  };
  home_ = spinner("spnhome", "Expected goals for home team ", args.home, args.homeGoals);
  away_ = spinner("spnaway", "Expected goals for away team ", args.away, args.awayGoals);
  auto* picture = new QLabel(bar);
  const QPixmap pix(logo);
  if (!pix.isNull()) picture->setPixmap(pix.scaledToHeight(48, Qt::SmoothTransformation));
  h->addWidget(picture);
  return bar;
}

QWidget* PoissonWindow::buildGoals() {
  auto* box = section(this, "cntgoals", "");
  auto* g = new QGridLayout(box);
  g->addWidget(heading(box, "No of goals:"), 0, 0);
  for (int k = 0; k < 10; ++k) g->addWidget(heading(box, QString::number(k)), 0, 1 + k);
  g->addWidget(new QLabel("Home team:", box), 1, 0);
  g->addWidget(new QLabel("Away team:", box), 2, 0);
  for (int k = 0; k < 10; ++k) {
    // Pointers to the member arrays, so the labels land in homeGoals_ and awayGoals_ and not in
    // copies.
    for (auto [row, labels] : {std::pair{1, &homeGoals_}, std::pair{2, &awayGoals_}}) {
      auto* l = new QLabel(box);
      l->setObjectName(QString(row == 1 ? "lblgoalsh" : "lblgoalsa") + QString::number(k));
      l->setAlignment(Qt::AlignCenter);
      (*labels)[size_t(k)] = l;
      g->addWidget(l, row, 1 + k);
    }
  }
  g->setColumnMinimumWidth(11, 24);
  g->addWidget(heading(box, " Corrections"), 0, 12, 1, 2);
  auto slider = [&](const char* name, const char* captionName, const char* side, int row) {
    auto* caption = new QLabel(q(correctionCaption(side, 0)), box);
    caption->setObjectName(captionName);
    caption->setFont(QFont("Monospace"));
    auto* s = new QSlider(Qt::Horizontal, box);
    s->setObjectName(name);
    s->setRange(kCorrectionLow, kCorrectionHigh);
    s->setValue(0);
    s->setMinimumWidth(160);
    g->addWidget(caption, row, 12);
    g->addWidget(s, row, 13);
    // `side` is captured as a bare pointer and read again at later moves, so it must outlive the
    // window, as the string literals passed below do.
    connect(s, &QSlider::valueChanged, this, [this, s, caption, side] { sliderMoved(s, caption, side); });
    return std::pair{s, caption};
  };
  std::tie(homeSlider_, homeCaption_) = slider("sliderhome", "lblhome", "Home team", 1);
  std::tie(awaySlider_, awayCaption_) = slider("slideraway", "lblaway", "Away team", 2);
  return box;
}

// Makes a percent and an odds label whose object names differ in the prefix: "ah3h" gives
// "lblpah3h" and "lbloah3h". The minimum widths are measured from sample texts, so the grid does
// not shift as shorter figures come and go. The caller still has to put both labels into a layout.
PoissonWindow::Cell PoissonWindow::cell(QWidget* parent, const QString& name) {
  Cell c{new QLabel(parent), new QLabel(parent)};
  c.percent->setObjectName("lblp" + name);
  c.odds->setObjectName("lblo" + name);
  c.percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  c.odds->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  c.percent->setMinimumWidth(c.percent->fontMetrics().horizontalAdvance("100.0%"));
  c.odds->setMinimumWidth(c.odds->fontMetrics().horizontalAdvance("99999"));
  return c;
}

void PoissonWindow::showFigure(const Cell& c, const PoissonFigure& f) {
  c.percent->setText(q(f.percent));
  c.odds->setText(q(f.odds));
}

void PoissonWindow::sliderMoved(QSlider* slider, QLabel* caption, const char* side) {
  caption->setText(q(correctionCaption(side, slider->value())));
  recompute();
}

void PoissonWindow::recompute() {
  view_ = computePoisson({home_->value(), away_->value(), homeSlider_->value(), awaySlider_->value()});
  for (size_t k = 0; k < 10; ++k) {
    homeGoals_[k]->setText(q(view_.homeGoals[k]));
    awayGoals_[k]->setText(q(view_.awayGoals[k]));
  }
  showFigure(result_[0], view_.home);
  showFigure(result_[1], view_.draw);
  showFigure(result_[2], view_.away);
  // The cells were made for the first view's lines, so the loop is bounded by both sizes and reads
  // neither vector past its end.
  for (size_t i = 0; i < handicaps_.size() && i < view_.handicaps.size(); ++i) {
    showFigure(handicaps_[i][0], view_.handicaps[i].home);
    showFigure(handicaps_[i][1], view_.handicaps[i].away);
  }
  for (size_t i = 0; i < 5; ++i) {
    showFigure(over_[i], view_.over[i]);
    showFigure(under_[i], view_.under[i]);
  }
  showFigure(gg_, view_.gg);
  showFigure(ng_, view_.ng);
  for (size_t i = 0; i < scores_.size(); ++i) showFigure(scores_[i], view_.scores[i]);
}

void PoissonWindow::changeEvent(QEvent* e) {
  // ActivationChange arrives on losing the activation too; the isActiveWindow() test leaves just
  // the gain.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) recompute();
  QWidget::changeEvent(e);
}

}  // namespace zelkor::betting::ui

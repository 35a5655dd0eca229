#include "private/ui/ratingyieldwindow.h"

#include <QLabel>
#include <QTabWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "private/ui/myratingpage.h"
#include "private/ui/myyieldpage.h"

namespace zelkor::privatescreens::ui {

namespace {

// Page 3 waits for its own computation; until then it says so and offers
// Return.
void headToHeadPlaceholder(QWidget* page, QDialog* window) {
  auto* v = new QVBoxLayout(page);
  auto* note = new QLabel("The H2H rating system is not built yet.", page);
  note->setObjectName("lblnotbuilt");
  v->addWidget(note);
  auto* back = new QPushButton("Return ", page);
  back->setObjectName("cmdcancel");
  back->setAutoDefault(false);
  v->addWidget(back, 0, Qt::AlignLeft);
  v->addStretch(1);
  QObject::connect(back, &QPushButton::clicked, window, &QDialog::reject);
}

}  // namespace

RatingYieldWindow::RatingYieldWindow(Context& ctx, ScreenParams params, football::MatchIndex& index, QWidget* parent)
    : PrivateScreenWindow(ctx, params.window, parent),
      params_(std::move(params)),
      season_(currentSeasonOf(params_, ctx.state())),
      index_(index) {
  try {
    tables_ = std::make_unique<RatingYieldTables>(ctx.tables(), params_);
  } catch (const Failure& f) {
    ctx.prompter().error("The tables of this screen could not be opened.\n" + f.message());
    refuseToOpen();
    return;
  }
  leagues_ = leagueChoices(ctx.tables().at(slot::campionate), kLeagueChoiceList);
  yield_ = new MyYieldPage(*this, page(0));
  rating_ = new MyRatingPage(*this, page(1));
  if (QWidget* third = page(2)) headToHeadPlaceholder(third, this);
  connect(yield_, &MyYieldPage::returnClicked, this, &QDialog::reject);
  connect(rating_, &MyRatingPage::returnClicked, this, &QDialog::reject);
}

RatingYieldWindow::~RatingYieldWindow() {
  // The pages' grids let go of the tables before they close.
  delete pgf();
  tables_.reset();
}

}  // namespace zelkor::privatescreens::ui

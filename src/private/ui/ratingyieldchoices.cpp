/*
 * Builds the row of shared choices and turns its state into a SelectionChoice on request. The
 * constructor fills the season list from the plan, places the count's spinner inside the check box
 * through GapPlacer, and forwards the controls' signals as changedByUser. choice() keeps no copy
 * of earlier answers: it reads the controls and asks the plan again, matching season entries by
 * position. The plan therefore has to return at least one entry each time, as both places clamp an
 * index to its size.
 */
#include "private/ui/ratingyieldchoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

#include "private/ui/pageparts.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

namespace {

constexpr const char* kLastText = "Only last                  games";

// Keeps the count's spinner in the gap of the check box's text, over the
// blanks between "Only last" and "games".
class GapPlacer : public QObject {
 public:
  // The box becomes the parent and so owns the placer, which is why the caller keeps no pointer.
  // The spinner must be a child of the same box, since place() works in the box's coordinates.
  GapPlacer(QCheckBox* box, QWidget* spinner) : QObject(box), box_(box), spinner_(spinner) {
    box->installEventFilter(this);
    place();
  }

 protected:
  // Only events that can move or resize the text lead to a new placement. Returning false lets the
  // box still handle the event itself.
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::FontChange:
      case QEvent::StyleChange: place(); break;
      default: break;
    }
    return false;
  }

 private:
  void place() {
    QStyleOptionButton o;
    o.initFrom(box_);
    o.text = box_->text();
    const QRect text = box_->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, box_);
    const QFontMetrics fm(box_->font());
    const int start = text.left() + fm.horizontalAdvance("Only last ");
    const int gap = fm.horizontalAdvance(QString(16, ' '));
    // The spinner never gets less than its own size hint: if the 16 blanks measure 48 pixels and
    // the hint is 60, it is 60 wide and the minimum width below grows to match.
    const int width = std::max(gap, spinner_->sizeHint().width());
    spinner_->setGeometry(start, (box_->height() - spinner_->sizeHint().height()) / 2, width,
                          spinner_->sizeHint().height());
    // The box is wide enough for its text with the spinner in it, and as
    // tall as the spinner, which it would otherwise cut above and below.
    box_->setMinimumWidth(start + width + fm.horizontalAdvance(" games") + 4);
    box_->setMinimumHeight(spinner_->sizeHint().height());
  }
  QCheckBox* box_;
  QWidget* spinner_;
};

QLabel* label(const char* text, QWidget* parent) { return new QLabel(text, parent); }

}  // namespace

RatingYieldChoices::RatingYieldChoices(QWidget* parent, const std::vector<LeagueChoice>& leagues, PlanOf plan,
                                       int openingEntry, std::vector<std::string> excludedCountries)
    : QObject(parent), plan_(std::move(plan)), excluded_(std::move(excludedCountries)), row_(new QHBoxLayout) {
  cmbtara = makeLeagueBox(parent, leagues);
  cmbseason = new QComboBox(parent);
  cmbseason->setObjectName("cmbseason");
  const std::vector<SeasonEntry> entries = plan_();
  for (const SeasonEntry& e : entries) cmbseason->addItem(QString::fromStdString(e.caption));
  // openingEntry counts from 1 and the list from 0. With 3 entries, 2 selects index 1, while 0
  // selects the first and 5 the last.
  cmbseason->setCurrentIndex(std::clamp(openingEntry, 1, int(entries.size())) - 1);
  chklast = new QCheckBox(kLastText, parent);
  chklast->setObjectName("chklast");
  spnlast = new zelkor::ui::SpinBox(chklast);
  spnlast->setObjectName("spnlast");
  spnlast->setRanges(3, 25);
  spnlast->setSingleStep(1);
  spnlast->setValue(10);
  new GapPlacer(chklast, spnlast);
  cmbvenue = new QComboBox(parent);
  cmbvenue->setObjectName("cmbvenue");
  cmbvenue->addItems({"Home & Away", "Home", "Away"});

  row_->setSpacing(6);
  row_->addWidget(label("League:", parent));
  row_->addWidget(cmbtara);
  row_->addSpacing(10);
  row_->addWidget(label("Season:", parent));
  row_->addWidget(cmbseason);
  row_->addSpacing(10);
  row_->addWidget(chklast);
  row_->addSpacing(10);
  row_->addWidget(label("Venue:", parent));
  row_->addWidget(cmbvenue);
  row_->addStretch(1);

  // Qt emits activated and clicked for user actions but not for setCurrentIndex or setChecked,
  // unlike currentIndexChanged and toggled, so a page can set these controls without discarding
  // its result.
  for (QComboBox* c : {cmbtara, cmbseason, cmbvenue})
    connect(c, &QComboBox::activated, this, [this, c] { emit changedByUser(c); });
  connect(chklast, &QCheckBox::clicked, this, [this] { emit changedByUser(chklast); });
  connect(spnlast, &QSpinBox::valueChanged, this, [this] { emit changedByUser(spnlast); });
}

SelectionChoice RatingYieldChoices::choice() const {
  SelectionChoice c;
  c.leagueCode = currentCode(cmbtara);
  const std::vector<SeasonEntry> entries = plan_();
  // The fresh plan may be shorter than the list filled at construction, hence the clamp: index 3
  // against a plan of 2 entries takes entry 1, and no selection (-1) takes entry 0.
  c.season = entries.at(size_t(std::clamp(cmbseason->currentIndex(), 0, int(entries.size()) - 1)));
  c.lastOnly = chklast->isChecked();
  // Filled whether or not the box is ticked; lastOnly carries the tick.
  c.lastN = spnlast->value();
  const int v = cmbvenue->currentIndex();
  // Tied to the order of the texts in cmbvenue; position 0 and no selection both mean all games.
  c.venue = v == 1 ? football::Venue::Home : v == 2 ? football::Venue::Away : football::Venue::All;
  c.excludedCountries = excluded_;
  return c;
}

}  // namespace zelkor::privatescreens::ui

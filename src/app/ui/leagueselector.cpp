/*
 * Fills the two drop-down lists and turns the user's choice into one signal. Both lists and the
 * button lead to apply(), which emits selected() only while each list has a current item.
 * setLeagues() and setSeasons() replace their list's content and go back to its first item, so a
 * refill drops the earlier choice.
 */
#include "app/ui/leagueselector.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalBlocker>

namespace zelkor::app {

LeagueSelector::LeagueSelector(QWidget* parent) : QFrame(parent) {
  setObjectName("cntselector");
  setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(3);
  league_ = new QComboBox(this);
  league_->setObjectName("cmbleague");
  league_->setEditable(false);
  // The width follows the minimum length of 12 characters, not the longest league name, so a long
  // name cannot widen the panel.
  league_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  league_->setMinimumContentsLength(12);
  season_ = new QComboBox(this);
  season_->setObjectName("cmbseason");
  season_->setEditable(false);
  select_ = new QPushButton("Select", this);
  select_->setObjectName("cmdselect");
  grid->addWidget(league_, 0, 0, 1, 2);
  grid->addWidget(season_, 1, 0);
  grid->addWidget(select_, 1, 1);
  grid->setColumnStretch(0, 1);

  // A choice in either list applies at once; the user's choice only, not
  // the refill of the list.
  connect(league_, &QComboBox::activated, this, [this] { apply(); });
  connect(season_, &QComboBox::activated, this, [this] { apply(); });
  connect(select_, &QPushButton::clicked, this, [this] { apply(); });
}

void LeagueSelector::setLeagues(const std::vector<SelectorLeague>& leagues) {
  // clear() and addItem() move the current index; blocked, the list sends no index signals for
  // these half-filled states.
  const QSignalBlocker block(league_);
  league_->clear();
  for (const SelectorLeague& l : leagues) league_->addItem(QString::fromStdString(l.text));
  if (league_->count() > 0) league_->setCurrentIndex(0);
}

void LeagueSelector::setSeasons(const std::vector<SeasonItem>& seasons) {
  const QSignalBlocker block(season_);
  season_->clear();
  for (const SeasonItem& s : seasons)
    season_->addItem(QString::fromStdString(s.label), QString::fromStdString(s.code));
  if (season_->count() > 0) season_->setCurrentIndex(0);
}

bool LeagueSelector::empty() const { return league_->count() == 0; }

QString LeagueSelector::leagueText() const { return league_->currentText(); }

// The code is stored as the item's data beside the visible label; with no current item this is an
// empty string.
QString LeagueSelector::seasonCode() const { return season_->currentData().toString(); }

void LeagueSelector::apply() {
  if (empty() || season_->currentIndex() < 0) return;
  emit selected(leagueText(), seasonCode());
}

}  // namespace zelkor::app

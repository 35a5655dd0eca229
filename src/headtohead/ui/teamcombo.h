#pragma once
// A team combo of the head-to-head page (`cmbh2hhome`, `cmbh2haway`): the
// offered teams' names in alphabetical order, each carrying its team code,
// open to typed text, dropping down 25 rows.
//
// The team it stands for goes by code whenever it has one: the picked
// item's, or that of the team a jump showed (kept while its name is shown,
// item or not). Only a typed text that is no item is looked up by name.
// So two teams of one name keep apart.

#include <QComboBox>

#include <vector>

#include "headtohead/options.h"
#include "headtohead/teams.h"

namespace zelkor::headtohead::ui {

class TeamCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit TeamCombo(QWidget* parent = nullptr);

  // Replaces the items (sorted here) and empties the text.
  void setTeams(const std::vector<TeamItem>& teams);
  // Shows item `position` (0 the first); empty when there is none.
  void showItem(int position);
  // Shows a team by its code and name, whether or not it is an item.
  void showTeam(const TeamItem& team);
  void clearTeam();

  // The team shown: by code when it has one, else the typed name.
  TeamChoice choice() const;
  // The code of item `i`.
  QString codeAt(int i) const;

 private:
  TeamItem shown_;  // the team last shown by code, while its name stands
};

}  // namespace zelkor::headtohead::ui

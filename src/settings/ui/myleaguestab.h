#pragma once
// The "My leagues" tab (`pagmyleagues`): the league and team lists editor
// in the container `cntmyleagues`, and beside it the three buttons that go
// to other pages. The widgets show the rows of the tab's model
// (settings/listseditor.h) and hand every click to it.

#include <QWidget>

#include <memory>

#include "data/context.h"
#include "settings/listseditor.h"
#include "settings/ui/settingspage.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::settings::ui {

class MyLeaguesTab : public QWidget {
  Q_OBJECT

 public:
  MyLeaguesTab(Context& ctx, const SettingsPageHost& host, QWidget* parent = nullptr);
  ~MyLeaguesTab() override;

  // Once the tables are open: the lists filled, both halves on list 1.
  void init();
  MyListsEditor* editor() const { return editor_.get(); }

 private:
  QWidget* leagueHalf();
  QWidget* teamHalf();
  QWidget* excludedLeagues();
  QWidget* goToButtons();

  void showLeagueList();
  void showTeamList();
  void fillLeagues(QListWidget* box, const std::vector<LeagueRow>& rows);
  void fillTeams(QListWidget* box, const std::vector<TeamRow>& rows);
  void applyPlaceFilter();
  static std::vector<int> selected(QListWidget* box);

  Context& ctx_;
  const SettingsPageHost& host_;
  std::unique_ptr<MyListsEditor> editor_;

  QListWidget* lst0_ = nullptr;
  QListWidget* lstgroup1_ = nullptr;
  QListWidget* lstgroup2_ = nullptr;
  QButtonGroup* optmyleagues_ = nullptr;
  QLineEdit* txtMyLeagues_ = nullptr;
  QPushButton* cmdmoveleagues_ = nullptr;
  zelkor::ui::SpinBox* spnmoveleagues_ = nullptr;

  QListWidget* lst1_ = nullptr;
  QListWidget* lstmyteams_ = nullptr;
  QComboBox* cmbplace_ = nullptr;
  zelkor::ui::SpinBox* spnplace1_ = nullptr;
  zelkor::ui::SpinBox* spnplace2_ = nullptr;
  QButtonGroup* optmyteams_ = nullptr;
  QLineEdit* txtMyTeams_ = nullptr;
  QPushButton* cmdmove_ = nullptr;
  zelkor::ui::SpinBox* spnmove_ = nullptr;
  QPushButton* cmdvirtual_ = nullptr;
};

}  // namespace zelkor::settings::ui

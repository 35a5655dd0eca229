#pragma once
// The "Group vs group" sub-page `PagGroups`: the venue and half option
// groups, the three mode buttons, the free teams `lst0` and the two groups
// `lstgroup1` and `lstgroup2` with the buttons that move teams between
// them; and, for the page's grid area, the group table `GrdTableGroups`
// beside its games `grdmeciurigroups`.
//
// The lists show the teams' names and carry their codes, so two clubs of
// one name are never confused; they mirror the group marks of the set of
// teams, which the moves change and every move recomputes.

#include <QWidget>

#include <map>

#include "tables/grouptables.h"

class QButtonGroup;
class QListWidget;
class QPushButton;

namespace zelkor {
struct ProgramState;
}

namespace zelkor::ui {
class GridView;
}

namespace zelkor::tables::ui {

class TablesPage;

class GroupsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit GroupsPanel(TablesPage& page);

  QWidget* grids() const { return grids_; }
  zelkor::ui::GridView* tableGrid() const { return GrdTableGroups_; }
  zelkor::ui::GridView* gamesGrid() const { return grdmeciurigroups_; }

  // `zzafiseazatables3`: the group tables computed and bound.
  void refresh();
  // The three lists from the group marks: each team in the list of its
  // group, the rest in the free list, all sorted by name.
  void showGroups();
  // A new selection: the option groups on "All games" and "Total", the
  // three lists emptied.
  void resetControls();
  void showMarks(const ProgramState& state);
  GroupOptions options() const;
  void installTableColumns();
  void installGamesColumns();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildOptions();
  QWidget* buildLists();
  QWidget* buildGrids();
  void guarded(int& variable, int value);
  void modeClicked(int& flag);
  void move(QListWidget* from, bool selectedOnly, int group);
  void resetGroups();
  void bindGrids();
  void teamClicked(int row);
  void headerClicked(int column);
  void hint(QWidget* w, const char* text);

  TablesPage& page_;
  Table kept_ = groupGamesTable();  // the games of the last computation
  GroupSortFlags sortFlags_;
  std::map<QObject*, QString> hints_;

  QButtonGroup* opthomeaway_ = nullptr;
  QButtonGroup* opthalf12_ = nullptr;
  QPushButton* cmdgroup1_ = nullptr;
  QPushButton* cmdgroup2_ = nullptr;
  QPushButton* cmdgroup12_ = nullptr;
  QListWidget* lst0_ = nullptr;
  QListWidget* lstgroup1_ = nullptr;
  QListWidget* lstgroup2_ = nullptr;
  QWidget* grids_ = nullptr;
  zelkor::ui::GridView* GrdTableGroups_ = nullptr;
  zelkor::ui::GridView* grdmeciurigroups_ = nullptr;
};

}  // namespace zelkor::tables::ui

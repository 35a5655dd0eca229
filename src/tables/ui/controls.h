#pragma once
// The small controls every sub-page of the Tables page builds alike: push
// buttons that take no default and no click focus, lists that show 25
// entries and fit their longest one, titled group boxes, and option
// groups of radio buttons named after their group.

#include <initializer_list>
#include <utility>

class QBoxLayout;
class QButtonGroup;
class QVBoxLayout;
class QComboBox;
class QGroupBox;
class QObject;
class QPushButton;
class QWidget;

namespace zelkor::ui {
class GridView;
}

namespace zelkor::tables::ui {

QPushButton* plainButton(QWidget* parent, const char* name, const char* caption);
QComboBox* listBox(QWidget* parent, const char* name);
// A list as wide as its longest entry, so no entry is cut.
void fitToEntries(QComboBox* list);
QGroupBox* titledGroup(QWidget* parent, const char* name, const char* title);
// Radio buttons `name`_`object` with ids 1, 2, ... in the order given,
// added to `layout` (a null layout leaves placing them to the caller).
QButtonGroup* radioGroup(QWidget* box, QBoxLayout* layout, const char* name,
                         std::initializer_list<std::pair<const char*, const char*>> items);

// An untitled frame in `row`, its controls one over the other.
std::pair<QGroupBox*, QVBoxLayout*> framedColumn(QWidget* parent, QBoxLayout* row, const char* name);
// The venue ("Home", "Away ", "All games") and half ("1st Half", "2nd
// Half", "Total") option groups `opthomeaway` and `opthalf12` of the
// statistic and group sub-pages, ids 1 to 3 as their variables store
// them, in two frames of `row`, each on its third option.
struct VenueAndHalf {
  QButtonGroup* venue = nullptr;
  QButtonGroup* half = nullptr;
};
VenueAndHalf venueAndHalfGroups(QWidget* parent, QBoxLayout* row);

// A read-only grid of whole rows, its columns of a fixed width, with no
// sideways scroll.
void setUpReadOnlyGrid(zelkor::ui::GridView* grid, const char* name);
// A grid as wide as its columns and its scroll bar.
void fitGridWidth(zelkor::ui::GridView* grid);

// A sub-page's table beside its games, in a frame `name` without a parent
// (the page's grid area takes it): the table keeps its width, shows the
// hand pointer and its scroll bar always, and hands its viewport's mouse
// moves to `watcher`'s event filter; the games grid takes the rest.
struct TableAndGames {
  QWidget* pair = nullptr;
  zelkor::ui::GridView* table = nullptr;
  zelkor::ui::GridView* games = nullptr;
};
TableAndGames tableAndGames(const char* name, const char* tableName, const char* gamesName, QObject* watcher);

// Paints of a widget held while its grids are refilled: they keep showing
// the last tables until the new ones are bound, rather than flashing
// empty while the long run lets paints through.
class HeldPaint {
 public:
  explicit HeldPaint(QWidget* widget);
  ~HeldPaint();
  HeldPaint(const HeldPaint&) = delete;
  HeldPaint& operator=(const HeldPaint&) = delete;

 private:
  QWidget* widget_;
};

}  // namespace zelkor::tables::ui

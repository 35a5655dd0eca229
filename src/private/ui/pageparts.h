#pragma once
// The parts every page of a customer screen is built from: its buttons
// (`cmdCalculate` "Calculate", `cmdcancel` "Return ", `cmdexport`
// "Export"), the hint "Set the parameters then click the CALCULATE
// button!", the result grid `grdTableStatistic` (read only, whole rows
// highlighted, no cell of its own selected, scroll bars both ways), and a
// league list filled from LeagueChoice rows (each item's data its code).

#include <QString>

#include <string_view>
#include <vector>

#include "private/leaguechoice.h"

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace zelkor::ui {
class GridView;
}

namespace zelkor::privatescreens::ui {

struct PageButtons {
  QPushButton* calculate = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* exportButton = nullptr;
};
PageButtons makePageButtons(QWidget* parent);

QLabel* makeHint(QWidget* parent);
zelkor::ui::GridView* makeResultGrid(QWidget* parent);

// A combo box `name` holding the rows, the first current.
QComboBox* makeLeagueBox(QWidget* parent, const std::vector<LeagueChoice>& rows, const char* name = "cmbtara");
// The code of the box's current row ("" when none).
std::string currentCode(const QComboBox* box);

// A grid unbound while its table is refilled and bound again however the
// refill ends (a failure leaves the table as it was).
class GridRefill {
 public:
  GridRefill(zelkor::ui::GridView& grid, Table& table);
  ~GridRefill();
  GridRefill(const GridRefill&) = delete;
  GridRefill& operator=(const GridRefill&) = delete;

 private:
  zelkor::ui::GridView& grid_;
  Table& table_;
};

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace zelkor::privatescreens::ui

#pragma once
// The parts every page of a customer screen is built from: its buttons
// (`cmdCalculate` "Calculate", `cmdcancel` "Return ", `cmdexport`
// "Export"), the hint "Set the parameters then click the CALCULATE
// button!", the result grid `grdTableStatistic` (read only, whole rows
// highlighted, no cell of its own selected, scroll bars both ways), and a
// league list filled from LeagueChoice rows (each item's data its code).

#include <QDate>
#include <QString>

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "football/markets.h"
#include "platform/date.h"
#include "private/leaguechoice.h"
#include "ui/tablemodel.h"

class QComboBox;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace zelkor::ui {
class DoubleSpinBox;
class GridView;
class SpinBox;
}

namespace zelkor::privatescreens::ui {

struct PageButtons {
  QPushButton* calculate = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* exportButton = nullptr;
};
PageButtons makePageButtons(QWidget* parent);

// The row of a page's own two buttons, `cmdsave` and `cmdcancel` with
// their captions, at the left of `layout`.
struct SaveCancel {
  QPushButton* save = nullptr;
  QPushButton* cancel = nullptr;
};
SaveCancel addSaveCancelRow(QWidget* parent, QBoxLayout* layout, const QString& saveCaption,
                            const QString& cancelCaption);

QLabel* makeHint(QWidget* parent);
zelkor::ui::GridView* makeResultGrid(QWidget* parent);
// A result grid's column over `field`; `decimals` -1 the field's own.
zelkor::ui::GridColumn resultColumn(const char* field, const char* caption, int width, int decimals = -1);
// A list of such columns, each a field, its caption and width.
struct ResultColumnSpec {
  const char* field;
  const char* caption;
  int width;
};
std::vector<zelkor::ui::GridColumn> resultColumns(std::span<const ResultColumnSpec> specs);

// A price spinner (`spnodd1`, `spnodd2`): 1.00 to `top` in steps of 0.05,
// typed values held there too, a change counted once the typing ends.
zelkor::ui::DoubleSpinBox* makeOddsSpinner(QWidget* parent, const char* name, double top, double start);
// The market of a yield page, `cmbmarket` "Market:" with `markets`, and
// its odds range `spnodd1` "Odds:" -- `spnodd2` (from 1.00 to 10.00 and
// 25.00), added to `row` in that order.
struct MarketOdds {
  QComboBox* market = nullptr;
  zelkor::ui::DoubleSpinBox* low = nullptr;
  zelkor::ui::DoubleSpinBox* high = nullptr;
};
MarketOdds addMarketOdds(QWidget* parent, QHBoxLayout* row, std::span<const football::SideMarket> markets);
// The market and odds with the thresholds after them, `spnyield` "Yields
// >" (-100 to 500 by 5, -100) and `spngames` "Games >" (1 to 100, 1): the
// second row of a page that filters by a market.
struct MarketThresholds {
  MarketOdds odds;
  zelkor::ui::SpinBox* yield = nullptr;
  zelkor::ui::SpinBox* games = nullptr;
  // `changed` runs on every user change of the five (a list's
  // activation, a price's typed or stepped value, a threshold's step).
  void onUserChange(QObject* context, const std::function<void()>& changed) const;
};
MarketThresholds addMarketThresholds(QWidget* parent, QHBoxLayout* row,
                                     std::span<const football::SideMarket> markets);
// A whole-number spinner, typed values held to its range.
zelkor::ui::SpinBox* makeWholeSpinner(QWidget* parent, const char* name, int low, int high, int step, int start);

// A combo box `name` holding the rows, the first current.
QComboBox* makeLeagueBox(QWidget* parent, const std::vector<LeagueChoice>& rows, const char* name = "cmbtara");
// The code of the box's current row ("" when none).
std::string currentCode(const QComboBox* box);

// A grid unbound while its table is refilled and bound again however the
// refill ends (a failure leaves the table as it was), on its first row
// when `firstRowCurrent`.
class GridRefill {
 public:
  GridRefill(zelkor::ui::GridView& grid, Table& table, bool firstRowCurrent = false);
  ~GridRefill();
  GridRefill(const GridRefill&) = delete;
  GridRefill& operator=(const GridRefill&) = delete;

 private:
  zelkor::ui::GridView& grid_;
  Table& table_;
  bool firstRowCurrent_;
};

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A date picker's day and back; an empty date is an invalid QDate.
inline QDate toQDate(Date d) { return d.empty() ? QDate() : QDate(d.year(), d.month(), d.day()); }
inline Date fromQDate(const QDate& d) { return d.isValid() ? Date::fromYmd(d.year(), d.month(), d.day()) : Date(); }

}  // namespace zelkor::privatescreens::ui

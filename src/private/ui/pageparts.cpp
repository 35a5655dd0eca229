#include "private/ui/pageparts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "ui/gridview.h"

namespace zelkor::privatescreens::ui {

PageButtons makePageButtons(QWidget* parent) {
  auto button = [parent](const char* text, const char* name) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setMinimumWidth(90);
    return b;
  };
  PageButtons b;
  b.calculate = button("Calculate", "cmdCalculate");
  b.cancel = button("Return ", "cmdcancel");
  b.exportButton = button("Export", "cmdexport");
  return b;
}

QLabel* makeHint(QWidget* parent) {
  auto* l = new QLabel("Set the parameters then click the CALCULATE button!", parent);
  l->setObjectName("lblhint");
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

zelkor::ui::GridView* makeResultGrid(QWidget* parent) {
  auto* g = new zelkor::ui::GridView(parent);
  g->setObjectName("grdTableStatistic");
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  return g;
}

QComboBox* makeLeagueBox(QWidget* parent, const std::vector<LeagueChoice>& rows, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setMaxVisibleItems(25);
  for (const LeagueChoice& c : rows) box->addItem(qs(c.text), qs(c.code));
  box->setCurrentIndex(rows.empty() ? -1 : 0);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

GridRefill::GridRefill(zelkor::ui::GridView& grid, Table& table) : grid_(grid), table_(table) { grid_.unbind(); }
GridRefill::~GridRefill() { grid_.bind(table_); }

std::string currentCode(const QComboBox* box) { return box->currentData().toString().toStdString(); }

}  // namespace zelkor::privatescreens::ui

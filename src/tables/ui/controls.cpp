/*
 * Builds the Qt controls the sub-pages share and gives each an object name, by which it can be
 * found or styled. The small builders return widgets owned by the parent passed in; the larger
 * ones are put together from them, venueAndHalfGroups from framedColumn and radioGroup,
 * tableAndGames from two grids set up by setUpReadOnlyGrid. Filling the lists and grids is left to
 * the caller, and the two fitting functions measure what is there when they are called.
 */
#include "tables/ui/controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "ui/gridview.h"

namespace zelkor::tables::ui {

QPushButton* plainButton(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  // Inside a dialog Qt makes push buttons auto-default, and Enter would then press one of them.
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

QComboBox* listBox(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setMaxVisibleItems(25);
  return c;
}

void fitToEntries(QComboBox* c) {
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The size hint is taken now, so call this after the entries are added; a longer one added later
  // does not raise the minimum.
  c->setMinimumWidth(c->sizeHint().width());
}

QGroupBox* titledGroup(QWidget* parent, const char* name, const char* title) {
  auto* g = new QGroupBox(title, parent);
  g->setObjectName(name);
  return g;
}

QButtonGroup* radioGroup(QWidget* box, QBoxLayout* layout, const char* name,
                         std::initializer_list<std::pair<const char*, const char*>> items) {
  auto* g = new QButtonGroup(box);
  g->setObjectName(name);
  int id = 0;
  for (const auto& [object, caption] : items) {
    auto* r = new QRadioButton(caption, box);
    r->setObjectName(QString(name) + "_" + object);
    // Explicit ids, counted from 1: without them QButtonGroup would give out negative ones, and
    // button(3) below would find nothing.
    g->addButton(r, ++id);
    if (layout) layout->addWidget(r);
  }
  return g;
}

std::pair<QGroupBox*, QVBoxLayout*> framedColumn(QWidget* parent, QBoxLayout* row, const char* name) {
  auto* g = titledGroup(parent, name, "");
  auto* v = new QVBoxLayout(g);
  v->setContentsMargins(6, 2, 6, 2);
  v->setSpacing(0);
  row->addWidget(g);
  return {g, v};
}

VenueAndHalf venueAndHalfGroups(QWidget* parent, QBoxLayout* row) {
  VenueAndHalf out;
  auto [venueBox, venue] = framedColumn(parent, row, "opthomeaway");
  out.venue = radioGroup(venueBox, venue, "opthomeaway", {{"home", "Home"}, {"away", "Away "}, {"allgames", "All games"}});
  auto [halfBox, half] = framedColumn(parent, row, "opthalf12");
  out.half = radioGroup(halfBox, half, "opthalf12", {{"half1", "1st Half"}, {"half2", "2nd Half"}, {"Total", "Total"}});
  // Id 3 exists because each list above has three entries; with fewer, button(3) would be null.
  out.venue->button(3)->setChecked(true);
  out.half->button(3)->setChecked(true);
  return out;
}

TableAndGames tableAndGames(const char* name, const char* tableName, const char* gamesName, QObject* watcher) {
  TableAndGames out;
  out.pair = new QWidget();
  out.pair->setObjectName(name);
  auto* h = new QHBoxLayout(out.pair);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(6);
  out.table = new zelkor::ui::GridView(out.pair);
  setUpReadOnlyGrid(out.table, tableName);
  out.table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  out.table->viewport()->setCursor(Qt::PointingHandCursor);
  // Without tracking, Qt sends mouse moves only while a button is held down. The filter sits on
  // the viewport because a scroll area's mouse events arrive there.
  out.table->viewport()->setMouseTracking(true);
  out.table->viewport()->installEventFilter(watcher);
  out.games = new zelkor::ui::GridView(out.pair);
  setUpReadOnlyGrid(out.games, gamesName);
  h->addWidget(out.table);
  h->addWidget(out.games, 1);
  return out;
}

void setUpReadOnlyGrid(zelkor::ui::GridView* g, const char* name) {
  g->setObjectName(name);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void fitGridWidth(zelkor::ui::GridView* g) {
  // Needs a model already set on the grid, with its column widths final. Columns of 300 pixels, a
  // bar of 17 and a frame of 1 on each side give 319.
  const int scroll = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g) + 2 * g->frameWidth();
  g->setFixedWidth(g->columnsWidth(0, g->model()->columnCount()) + scroll);
}

// The widget must outlive this object. The end switches painting on whatever the state was before,
// so an inner hold on the same widget would end the outer one too.
HeldPaint::HeldPaint(QWidget* widget) : widget_(widget) { widget_->setUpdatesEnabled(false); }
HeldPaint::~HeldPaint() { widget_->setUpdatesEnabled(true); }

}  // namespace zelkor::tables::ui

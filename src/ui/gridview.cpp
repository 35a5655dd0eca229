#include "ui/gridview.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace zelkor::ui {

namespace {

// The narrowest a column can be dragged, unless one is declared narrower.
constexpr int kMinimumColumnWidth = 8;

// Draws a flag column: the cell's background and selection as usual, the
// row's flag centred on it (or the code as text when it has no picture).
class FlagDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const QWidget* w = o.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, w);
    QVariant v = index.data(TableModel::PictureRole);
    if (!v.isValid()) return;
    QPixmap pm = v.value<QPixmap>();
    if (pm.isNull()) return;
    QSize size = pm.deviceIndependentSize().toSize();
    if (size.height() > o.rect.height() - 2 && size.height() > 0)
      size = size.scaled(o.rect.width() - 2, o.rect.height() - 2, Qt::KeepAspectRatio);
    QRect r = QStyle::alignedRect(o.direction, Qt::AlignCenter, size, o.rect);
    painter->drawPixmap(r, pm);
  }
};

}  // namespace

GridView::GridView(QWidget* parent)
    : QTableView(parent), model_(new TableModel(this)), frozenView_(new QTableView(this)) {
  setModel(model_);
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerItem);
  setWordWrap(false);
  setSortingEnabled(false);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
  verticalHeader()->hide();
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setMinimumSectionSize(kMinimumColumnWidth);
  horizontalHeader()->setStretchLastSection(false);

  QFont bold = font();
  bold.setBold(true);
  model_->setBoldFont(bold);

  QTableView* f = frozenView_;
  f->setModel(model_);
  f->setSelectionModel(selectionModel());
  f->setSelectionBehavior(SelectRows);
  f->setSelectionMode(SingleSelection);
  f->setFocusPolicy(Qt::NoFocus);
  f->setWordWrap(false);
  f->setVerticalScrollMode(ScrollPerItem);
  f->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  f->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  f->setFrameShape(QFrame::NoFrame);
  f->setContextMenuPolicy(Qt::CustomContextMenu);
  f->setEditTriggers(editTriggers());
  f->verticalHeader()->hide();
  f->horizontalHeader()->setSectionsClickable(true);
  f->horizontalHeader()->setHighlightSections(false);
  f->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  f->horizontalHeader()->setMinimumSectionSize(kMinimumColumnWidth);
  // A faint edge tells where the still part ends.
  f->setStyleSheet("QTableView { border-right: 1px solid palette(mid); }");
  viewport()->stackUnder(f);
  f->hide();

  setRowHeight(fontMetrics().height() + 6);

  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int logical, int, int size) { widthChanged(horizontalHeader(), logical, size); });
  connect(f->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int logical, int, int size) { widthChanged(frozenView_->horizontalHeader(), logical, size); });
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, f->verticalScrollBar(),
          &QAbstractSlider::setValue);
  connect(f->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
          &QAbstractSlider::setValue);

  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &GridView::headerClicked);
  connect(f->horizontalHeader(), &QHeaderView::sectionClicked, this, &GridView::headerClicked);
  auto activate = [this](const QModelIndex& i) { emit recordActivated(model_->recordAt(i.row())); };
  connect(this, &QAbstractItemView::doubleClicked, this, activate);
  connect(f, &QAbstractItemView::doubleClicked, this, activate);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { menuRequested(this, p); });
  connect(f, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { menuRequested(frozenView_, p); });
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            emit currentRecordChanged(current.isValid() ? model_->recordAt(current.row()) : 0);
          });
  // A reset (a refill) clears the headers: the widths and hidden columns
  // the grid had before come back, with the frozen part.
  connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    kept_.clear();
    for (int i = 0; i < model_->columnCount(); ++i)
      kept_.push_back(isColumnHidden(i) ? -columnWidth(i) - 1 : columnWidth(i));
  });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { applyColumns(false); });
}

GridView::~GridView() = default;

void GridView::setColumns(std::vector<GridColumn> columns) {
  model_->setColumns(std::move(columns));
  applyColumns(true);
}

void GridView::bind(const Table& table) { model_->bind(table); }
void GridView::bind(Table& table) { model_->bind(table); }
void GridView::bind(const TableView& view) { model_->bind(view); }
void GridView::unbind() { model_->unbind(); }

void GridView::setFrozenColumns(int count) {
  frozen_ = std::max(0, count);
  applyFrozen();
}

int GridView::currentRecord() const {
  QModelIndex i = currentIndex();
  return i.isValid() ? model_->recordAt(i.row()) : 0;
}

void GridView::setCurrentRecord(int rec) {
  int row = model_->rowOf(rec);
  if (row < 0) return;
  int column = std::max(currentIndex().column(), frozen_ < model_->columnCount() ? frozen_ : 0);
  QModelIndex i = model_->index(row, std::min(column, model_->columnCount() - 1));
  selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(i);
}

void GridView::setRowHeight(int pixels) {
  for (QTableView* v : {static_cast<QTableView*>(this), frozenView_}) {
    v->verticalHeader()->setMinimumSectionSize(pixels);
    v->verticalHeader()->setDefaultSectionSize(pixels);
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  }
}

// Delegates, widths and the frozen part: the declared widths, or those the
// grid had before a reset of the same columns.
void GridView::applyColumns(bool declared) {
  const auto& cols = model_->columns();
  bool keep = !declared && kept_.size() == cols.size();
  syncing_ = true;
  // Room for the narrowest column declared (a strip of minute cells).
  int narrowest = kMinimumColumnWidth;
  for (const GridColumn& c : cols) narrowest = std::min(narrowest, std::max(1, c.width));
  for (QTableView* v : {static_cast<QTableView*>(this), frozenView_}) v->horizontalHeader()->setMinimumSectionSize(narrowest);
  for (int i = 0; i < int(cols.size()); ++i) {
    QAbstractItemDelegate* old = itemDelegateForColumn(i);
    if (cols[size_t(i)].flags) {
      if (!old) {
        auto* d = new FlagDelegate(this);
        setItemDelegateForColumn(i, d);
        frozenView_->setItemDelegateForColumn(i, d);
      }
    } else if (old) {
      setItemDelegateForColumn(i, nullptr);
      frozenView_->setItemDelegateForColumn(i, nullptr);
      old->deleteLater();
    }
    int w = cols[size_t(i)].width;
    bool hidden = false;
    if (keep) {
      int k = kept_[size_t(i)];
      hidden = k < 0;
      w = hidden ? -k - 1 : k;
    }
    w = fittedWidth(i, w);
    setColumnWidth(i, w);
    frozenView_->setColumnWidth(i, w);
    setColumnHidden(i, hidden);
    // A reset gives every section the header's own mode again.
    if (!cols[size_t(i)].resizable)
      for (QTableView* v : {static_cast<QTableView*>(this), frozenView_})
        v->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Fixed);
  }
  syncing_ = false;
  applyFrozen();
}

// At least `width`, and room for the widest number of the column.
int GridView::fittedWidth(int column, int width) const {
  const int chars = model_->widestNumberChars(column);
  if (chars == 0) return width;
  // The style's margins around a cell's text, and a little air.
  const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 4;
  return std::max(width, fontMetrics().horizontalAdvance(QString(chars, QChar('0'))) + margin);
}

int GridView::columnsWidth(int first, int count) const {
  int w = 0;
  for (int i = first; i < first + count && i < model_->columnCount(); ++i)
    if (!isColumnHidden(i)) w += columnWidth(i);
  return w;
}

void GridView::applyFrozen() {
  int n = std::min(frozen_, model_->columnCount());
  for (int i = 0; i < model_->columnCount(); ++i) frozenView_->setColumnHidden(i, i >= n);
  frozenView_->setVisible(n > 0);
  placeFrozen();
}

int GridView::frozenWidth() const {
  int w = 0;
  int n = std::min(frozen_, model_->columnCount());
  for (int i = 0; i < n; ++i) w += columnWidth(i);
  return w;
}

void GridView::placeFrozen() {
  if (!frozenView_->isVisibleTo(this) && frozen_ <= 0) return;
  int x = frameWidth() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
  frozenView_->setGeometry(x, frameWidth(), frozenWidth() + 1,
                           viewport()->height() + horizontalHeader()->height());
  frozenView_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void GridView::widthChanged(QHeaderView* from, int logical, int newSize) {
  if (syncing_) return;
  syncing_ = true;
  if (from == horizontalHeader()) frozenView_->setColumnWidth(logical, newSize);
  else setColumnWidth(logical, newSize);
  syncing_ = false;
  placeFrozen();
}

void GridView::menuRequested(QTableView* view, const QPoint& pos) {
  QModelIndex i = view->indexAt(pos);
  emit contextMenuAt(i.isValid() ? model_->recordAt(i.row()) : 0, i.isValid() ? i.column() : -1,
                     view->viewport()->mapToGlobal(pos));
}

void GridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  placeFrozen();
}

void GridView::updateGeometries() {
  QTableView::updateGeometries();
  placeFrozen();
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      state() != EditingState && currentIndex().isValid()) {
    emit recordActivated(currentRecord());
    return;
  }
  QTableView::keyPressEvent(event);
}

// Moving left into a column hidden under the frozen part scrolls it out.
QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  QModelIndex current = QTableView::moveCursor(action, modifiers);
  int fw = frozenWidth();
  if (action == MoveLeft && current.column() >= frozen_ && visualRect(current).left() < fw)
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + visualRect(current).left() - fw);
  return current;
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  if (index.column() < frozen_) {
    // Only the rows move: the frozen cell is always in sight.
    int h = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(h);
    return;
  }
  QTableView::scrollTo(index, hint);
  int fw = frozenWidth();
  if (visualRect(index).left() < fw)
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + visualRect(index).left() - fw);
}

}  // namespace zelkor::ui

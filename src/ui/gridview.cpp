#include "ui/gridview.h"

#include <QApplication>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStaticText>
#include <QTextLayout>
#include <QStyledItemDelegate>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace zelkor::ui {

namespace {

// The narrowest a column can be dragged, unless one is declared narrower.
constexpr int kMinimumColumnWidth = 8;

// The cell's option filled from the model, and the style that draws it;
// the frame of the highlighted row when the grid asks for one.
class CellPainter : public QStyledItemDelegate {
 public:
  explicit CellPainter(GridView* grid) : QStyledItemDelegate(grid), grid_(grid) {}

 protected:
  const GridView& grid() const { return *grid_; }
  QStyle* prepare(QStyleOptionViewItem& o, const QModelIndex& index) const {
    initStyleOption(&o, index);
    // A grid without a row highlight paints a selected cell as any other:
    // the style would fill it with the highlight, not the row's colour.
    if (!grid_->rowHighlight()) o.state &= ~QStyle::State_Selected;
    return o.widget ? o.widget->style() : QApplication::style();
  }
  // The row's frame is drawn cell by cell: a line along the top and the
  // bottom of each, and at the ends of the row, in either part, its sides.
  void frame(QPainter* painter, const QStyleOptionViewItem& o, const QModelIndex& index) const {
    const int width = grid_->currentRowFrame();
    if (width <= 0 || !(o.state & QStyle::State_Selected)) return;
    const QRect r = o.rect;
    const QColor colour = o.palette.color(QPalette::Text);
    painter->fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter->fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    const auto [first, last] = grid_->shownEnds();
    if (index.column() == first) painter->fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    if (index.column() == last) painter->fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
  }

 private:
  const GridView* grid_;
};

// Draws a flag column: the cell's background and selection as usual, the
// row's flag centred on it (or the code as text when it has no picture).
class FlagDelegate : public CellPainter {
 public:
  using CellPainter::CellPainter;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    const QWidget* w = o.widget;
    QStyle* style = prepare(o, index);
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
    frame(painter, o, index);
  }
};

// Draws a choice column: on every row a combo with the cell's text, the
// row's colours behind it. A click on an editable cell opens its combo
// (a list of the choices that also takes typed text); a choice picked is
// written at once, a typed one when the editing ends.
class ChoiceDelegate : public CellPainter {
 public:
  using CellPainter::CellPainter;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    const QWidget* w = o.widget;
    QStyle* style = prepare(o, index);
    const QString text = o.text;
    o.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, w);
    QStyleOptionComboBox box;
    box.initFrom(w);
    box.rect = o.rect.adjusted(1, 1, -1, -1);
    box.currentText = text;
    box.editable = false;
    box.frame = true;
    box.state = o.state & QStyle::State_Enabled ? QStyle::State_Enabled : QStyle::State_None;
    if (o.backgroundBrush.style() != Qt::NoBrush) box.palette.setBrush(QPalette::Button, o.backgroundBrush);
    painter->save();
    style->drawComplexControl(QStyle::CC_ComboBox, &box, painter, w);
    box.palette.setColor(QPalette::ButtonText, o.palette.color(QPalette::Text));
    style->drawControl(QStyle::CE_ComboBoxLabel, &box, painter, w);
    painter->restore();
    frame(painter, o, index);
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(index.data(TableModel::ChoicesRole).toStringList());
    auto* self = const_cast<ChoiceDelegate*>(this);
    QObject::connect(combo, &QComboBox::activated, self, [self, combo] {
      emit self->commitData(combo);
      emit self->closeEditor(combo);
    });
    return combo;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* combo = static_cast<QComboBox*>(editor);
    const QString text = index.data(Qt::EditRole).toString().trimmed();
    const int at = combo->findText(text);
    if (at >= 0) combo->setCurrentIndex(at);
    else combo->setEditText(text);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
  }
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override {
    editor->setGeometry(option.rect);
  }
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    if (event->type() == QEvent::MouseButtonRelease && (index.flags() & Qt::ItemIsEditable))
      if (auto* view = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget))) {
        view->setCurrentIndex(index);
        view->edit(index);
        return true;
      }
    return CellPainter::editorEvent(event, model, option, index);
  }
};

// Draws every other cell. A grid repaint is mostly the laying out of each
// cell's text anew; a plain cell (text and colours, no check box, picture,
// focus, editor, row frame or text too wide for it, selected or not) draws
// its text from a kept, laid-out copy instead, placed as the style places
// it, and everything else takes the style's way.
class CellDelegate : public CellPainter {
 public:
  using CellPainter::CellPainter;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // A plain cell reads what it shows from the model at once, without
    // the style option's variants, palette copy and font metrics.
    QStyle::State state = option.state;
    if (!grid().rowHighlight()) state &= ~QStyle::State_Selected;
    const bool selected = state & QStyle::State_Selected;
    TableModel::CellLook look;
    if (!(state & (QStyle::State_HasFocus | QStyle::State_Editing)) &&
        (!selected || grid().currentRowFrame() <= 0) && grid().tableModel().look(index, look)) {
      const QWidget* w = option.widget;
      QStyle* style = w ? w->style() : QApplication::style();
      const Metrics& metrics = metricsOf(style, w);
      // A selected cell only where the style highlights the whole cell.
      if (!selected || metrics.wholeCellSelected) {
        const QFont font = look.font ? look.font->resolve(option.font) : option.font;
        if (look.checkBox ? paintCheck(painter, option, index, style, selected, look, font)
                          : paintPlain(painter, option, metrics, selected, look, font))
          return;
      }
    }
    QStyleOptionViewItem o(option);
    QStyle* style = prepare(o, index);
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
    frame(painter, o, index);
  }

 private:
  // What the style gives every cell of a view: the room beside a cell's
  // text, and whether a selected cell is highlighted whole.
  struct Metrics {
    int margin = 0;
    bool wholeCellSelected = false;
  };

  // The text from a kept, laid-out copy on the cell's colour, or on the
  // highlight when selected, as the style draws such a cell; false
  // (nothing drawn) for a text too wide for the cell, which the style
  // elides.
  bool paintPlain(QPainter* painter, const QStyleOptionViewItem& o, const Metrics& metrics, bool selected,
                  const TableModel::CellLook& look, const QFont& font) const {
    const QRect r = o.rect.adjusted(metrics.margin, 0, -metrics.margin, 0);
    const KeptText* text = look.text.isEmpty() ? nullptr : laidOut(look.text, font);
    if (text && text->text.size().width() > r.width()) return false;
    fill(painter, o, selected, look);
    if (!text) return true;
    QPalette::ColorGroup group = o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(o.state & QStyle::State_Active)) group = QPalette::Inactive;
    // Placed as the style's text layout places a line: across by its
    // advance in 1/64 pixels, down on a whole pixel.
    const Qt::Alignment align = QStyle::visualAlignment(o.direction, look.align);
    const int room = r.width() * 64 - text->advance;
    qreal x = r.left();
    if (align & Qt::AlignRight) x = r.left() + qreal(room) / 64;
    else if (align & Qt::AlignHCenter) x = r.left() + qreal(room / 2) / 64;
    const int height = int(text->text.size().height());
    int y = r.top() + (r.height() - height) / 2;
    if (align & Qt::AlignTop) y = r.top();
    else if (align & Qt::AlignBottom) y = r.bottom() + 1 - height;
    painter->save();
    painter->setPen(selected                    ? o.palette.color(group, QPalette::HighlightedText)
                    : look.foreground.isValid() ? look.foreground
                                                : o.palette.color(group, QPalette::Text));
    painter->setFont(font);
    painter->drawStaticText(QPointF(x, y), text->text);
    painter->restore();
    return true;
  }

  // The cell's colour, or the highlight over the whole cell when selected.
  static void fill(QPainter* painter, const QStyleOptionViewItem& o, bool selected, const TableModel::CellLook& look) {
    if (selected) {
      const QWidget* w = o.widget;
      QPalette::ColorGroup group = (w ? w->isEnabled() : bool(o.state & QStyle::State_Enabled)) ? QPalette::Normal
                                                                                                : QPalette::Disabled;
      if (group == QPalette::Normal && !(o.state & QStyle::State_Active)) group = QPalette::Inactive;
      painter->fillRect(o.rect, o.palette.brush(group, QPalette::Highlight));
    } else if (look.background.isValid()) {
      painter->fillRect(o.rect, look.background);
    }
  }

  // A check box alone in its cell, on the cell's colour, where the style
  // places it; false (nothing drawn) for a box with text beside it, or
  // one the cell would cut.
  bool paintCheck(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, QStyle* style,
                  bool selected, const TableModel::CellLook& look, const QFont& font) const {
    if (!look.text.isEmpty()) return false;
    const QRect box = checkRect(style, option, index, look.align, font).translated(option.rect.topLeft());
    if (!option.rect.adjusted(1, 1, -1, -1).contains(box)) return false;
    fill(painter, option, selected, look);
    // The option the style hands its check indicator: the cell's, with the
    // box's place, its state and the cell's text colour.
    QStyleOptionViewItem o(option);
    o.rect = box;
    o.state &= ~QStyle::State_HasFocus;
    o.state |= look.checked ? QStyle::State_On : QStyle::State_Off;
    if (look.foreground.isValid()) o.palette.setBrush(QPalette::Text, look.foreground);
    painter->save();
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &o, painter, option.widget);
    painter->restore();
    return true;
  }

  // Where the style puts a lone check box in a cell of this size,
  // alignment and font, from the cell's corner; asked once for each.
  QRect checkRect(QStyle* style, const QStyleOptionViewItem& option, const QModelIndex& index, Qt::Alignment align,
                  const QFont& font) const {
    for (const CheckPlace& k : checkPlaces_)
      if (k.view == option.widget && k.style == style && k.size == option.rect.size() && k.align == align &&
          k.font == font)
        return k.box;
    QStyleOptionViewItem o(option);
    prepare(o, index);
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, option.widget)
                          .translated(-option.rect.topLeft());
    if (checkPlaces_.size() >= 64) checkPlaces_.clear();
    checkPlaces_.push_back({option.widget, style, option.rect.size(), align, font, box});
    return box;
  }
  struct CheckPlace {
    const QWidget* view;
    const QStyle* style;
    QSize size;
    Qt::Alignment align;
    QFont font;
    QRect box;
  };
  mutable std::vector<CheckPlace> checkPlaces_;

  // The metrics of a view and style, asked of the style once.
  const Metrics& metricsOf(QStyle* style, const QWidget* w) const {
    for (const Margin& m : margins_)
      if (m.view == w && m.style == style) return m.metrics;
    QStyleOptionViewItem o;
    const Metrics metrics{style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1,
                          style->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, &o, w) != 0};
    margins_.push_back({w, style, metrics});
    return margins_.back().metrics;
  }

  // A text laid out in a font, with its advance in 1/64 pixels.
  struct KeptText {
    QStaticText text;
    int advance = 0;
  };
  // The text laid out in `font`, kept for the next paint; each font keeps
  // a bounded number of texts.
  const KeptText* laidOut(const QString& text, const QFont& font) const {
    auto it = std::find_if(kept_.begin(), kept_.end(), [&](const auto& k) { return k.first == font; });
    if (it == kept_.end()) {
      if (kept_.size() >= 8) kept_.clear();
      kept_.emplace_back(font, QHash<QString, KeptText>());
      it = kept_.end() - 1;
    }
    QHash<QString, KeptText>& texts = it->second;
    auto found = texts.find(text);
    if (found == texts.end()) {
      if (texts.size() >= 20000) texts.clear();
      KeptText kept{QStaticText(text), 0};
      kept.text.setTextFormat(Qt::PlainText);
      kept.text.prepare(QTransform(), font);
      QTextLayout layout(text, font);
      layout.beginLayout();
      const QTextLine line = layout.createLine();
      layout.endLayout();
      kept.advance = line.isValid() ? qRound(line.horizontalAdvance() * 64) : 0;
      found = texts.insert(text, kept);
    }
    return &found.value();
  }

  struct Margin {
    const QWidget* view;
    const QStyle* style;
    Metrics metrics;
  };
  mutable std::vector<Margin> margins_;
  mutable std::vector<std::pair<QFont, QHash<QString, KeptText>>> kept_;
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

  auto* cells = new CellDelegate(this);
  setItemDelegate(cells);

  QTableView* f = frozenView_;
  f->setModel(model_);
  f->setItemDelegate(cells);
  f->setSelectionModel(selectionModel());
  // The headers show no selection (no highlighted sections), yet a header
  // that shares the grid's repaints itself whole at every row chosen (the
  // row covers every section): each keeps one of its own, always empty.
  for (QHeaderView* h : {horizontalHeader(), f->horizontalHeader()}) h->setSelectionModel(new QItemSelectionModel(model_, h));
  f->setSelectionBehavior(SelectRows);
  // The selection is the grid's to keep (selectCurrentRow): a click here
  // only moves the current row, as a click beside it does.
  f->setSelectionMode(NoSelection);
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
  viewport()->stackUnder(f);
  f->hide();
  // A faint edge tells where the still part ends (a line of its own: a
  // style sheet on the overlay would slow every paint of its cells).
  edge_ = new QWidget(this);
  edge_->setAutoFillBackground(true);
  QPalette edge = edge_->palette();
  edge.setColor(QPalette::Window, edge.color(QPalette::Mid));
  edge_->setPalette(edge);
  edge_->hide();

  setRowHeight(fontMetrics().height() + 6);

  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int logical, int, int size) { widthChanged(horizontalHeader(), logical, size); });
  connect(f->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int logical, int, int size) { widthChanged(frozenView_->horizontalHeader(), logical, size); });
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, f->verticalScrollBar(),
          &QAbstractSlider::setValue);
  connect(f->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
          &QAbstractSlider::setValue);

  connect(horizontalHeader(), &QHeaderView::sectionMoved, this,
          [this](int logical, int from, int to) { sectionMoved(horizontalHeader(), logical, from, to); });
  connect(f->horizontalHeader(), &QHeaderView::sectionMoved, this,
          [this](int logical, int from, int to) { sectionMoved(frozenView_->horizontalHeader(), logical, from, to); });
  for (QHeaderView* h : {horizontalHeader(), f->horizontalHeader()}) {
    h->setMouseTracking(true);
    h->viewport()->setMouseTracking(true);
    h->viewport()->installEventFilter(this);
  }
  viewport()->installEventFilter(this);
  f->viewport()->installEventFilter(this);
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
            selectCurrentRow();
            emit currentRecordChanged(current.isValid() ? model_->recordAt(current.row()) : 0);
          });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectCurrentRow(); });
  // A caption may grow (a bold or bigger font): the rows of both parts
  // move down together. Only then: this view's layout pass raises its
  // scroll bars above their siblings in turn, which repaints both (and
  // the window beneath them), and the overlay's header tells of a change
  // at every section it hides or shows.
  connect(f->horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] {
    const int asked = frozenView_->horizontalHeader()->sizeHint().height();
    if (asked == frozenAsked_) return;
    frozenAsked_ = asked;
    updateGeometries();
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

// The overlay goes with the widget's children, after this object is no
// longer a GridView: what it tells on its way out reaches nothing here.
GridView::~GridView() {
  frozenView_->horizontalHeader()->disconnect(this);
  frozenView_->disconnect(this);
  selectionModel()->disconnect(this);
}

void GridView::setColumns(std::vector<GridColumn> columns) {
  model_->setColumns(std::move(columns));
  applyColumns(true);
}

// A bind or unbind during a rewrite shows what it shows: the rewrite's
// kept values no longer say what is on the screen.
void GridView::endRewrite() {
  rewrite_.reset();
  model_->unwatch();
}

void GridView::bind(const Table& table) {
  endRewrite();
  model_->bind(table);
}
void GridView::bind(Table& table) {
  endRewrite();
  model_->bind(table);
}
void GridView::bind(const TableView& view) {
  endRewrite();
  model_->bind(view);
}
void GridView::bind(Table& table, const TableView& view) {
  endRewrite();
  model_->bind(table, view);
}
void GridView::unbind() {
  endRewrite();
  model_->unbind();
}

void GridView::beginReorder() {
  endRewrite();
  letCurrentGo();
}

bool GridView::endReorder(const TableView& view) {
  if (!model_->reordered(view)) {
    bind(view);
    return false;
  }
  // A sort may have written its key into a field a column shows. A hidden
  // column is given what a bind's reset gives it: its declared width,
  // fitted.
  const auto& cols = model_->columns();
  for (int i = 0; i < int(cols.size()); ++i) {
    if (isColumnHidden(i)) {
      const int w = fittedWidth(i, cols[size_t(i)].width);
      syncing_ = true;
      setColumnWidth(i, w);
      frozenView_->setColumnWidth(i, w);
      syncing_ = false;
      continue;
    }
    const int w = columnWidth(i), fitted = fittedWidth(i, w);
    if (fitted != w) setColumnWidth(i, fitted);
  }
  return true;
}

void GridView::valuesChanged(const std::vector<int>& columns) {
  for (int column : columns) {
    model_->columnChanged(column);
    if (column < 0 || column >= model_->columnCount() || isColumnHidden(column)) continue;
    const int w = columnWidth(column), fitted = fittedWidth(column, w);
    if (fitted != w) setColumnWidth(column, fitted);
  }
}

bool GridView::refill(const TableView& view, const std::vector<Field>& fields) {
  if (!model_->shows(view)) {
    bind(view);
    return false;
  }
  const Table& t = *view.table;
  const uint64_t since = model_->shownStamp();
  std::vector<Field> changed;
  for (int i = 0; i < t.fieldCount(); ++i) {
    const Field f{i};
    if (t.fieldVersion(f) <= since) continue;
    if (std::find(fields.begin(), fields.end(), f) == fields.end()) {
      bind(view);
      return false;
    }
    changed.push_back(f);
  }
  std::vector<int> columns;
  for (int c = 0; c < model_->columnCount(); ++c)
    if (const Field f = model_->fieldOf(c); f && std::find(changed.begin(), changed.end(), f) != changed.end())
      columns.push_back(c);
  valuesChanged(columns);
  model_->shownWhole();
  return true;
}

namespace {

// The values of field `f` over every record as bytes: equal images show
// equal cells. None for the kinds this does not read (memos, stamps).
std::optional<std::string> imageOf(const Table& t, Field f) {
  const size_t n = size_t(t.recordCount());
  std::string out;
  switch (t.def(f).type) {
    case FieldType::Character: {
      // Read in place: a compact table's column stays compact.
      const TextColumn v = t.textColumn(f);
      out.reserve(n * size_t(t.def(f).width));
      for (size_t i = 0; i < n; ++i) out.append(v[i]);
      return out;
    }
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Integer:
    case FieldType::Double:
    case FieldType::Currency: {
      const NumberColumn v = t.numberColumn(f);
      out.resize(n * sizeof(double));
      for (size_t i = 0; i < n; ++i) {
        const double x = v[i];
        std::memcpy(out.data() + i * sizeof(double), &x, sizeof(double));
      }
      return out;
    }
    case FieldType::Date:
      if (n > 0) out.assign(reinterpret_cast<const char*>(t.days(f)), n * sizeof(int32_t));
      return out;
    case FieldType::Logical:
      for (size_t r = 1; r <= n; ++r) {
        out += t.text(f, int(r));
        out += '\0';
      }
      return out;
    default: return std::nullopt;
  }
}

}  // namespace

void GridView::beginRewrite() {
  rewrite_.reset();
  const Table* t = model_->table();
  if (!t) return;
  Rewrite r;
  r.table = t;
  r.stamp = t->version();
  r.records = t->recordCount();
  r.images.resize(size_t(t->fieldCount()));
  // A hidden column paints nothing now and reads its values when shown.
  std::vector<int> shown;
  for (int c = 0; c < model_->columnCount(); ++c)
    if (!isColumnHidden(c)) shown.push_back(c);
  for (Field f : model_->fieldsRead(shown)) {
    if (t->fieldVersion(f) > model_->shownStamp()) r.pending.push_back(f);
    else r.images[size_t(f.index)] = imageOf(*t, f);
  }
  model_->watchReads();
  rewrite_ = std::move(r);
}

bool GridView::keepsBinding(const TableView& view) const {
  if (!model_->shows(view)) return false;
  if (!rewrite_) return true;
  return !model_->readAfterChange() && rewrite_->table == view.table && rewrite_->records == view.table->recordCount();
}

bool GridView::refillChanged(const TableView& view) {
  const bool keep = keepsBinding(view);
  std::optional<Rewrite> r = std::exchange(rewrite_, std::nullopt);
  model_->unwatch();
  if (!keep) {
    bind(view);
    return false;
  }
  const Table& t = *view.table;
  const uint64_t since = r ? r->stamp : model_->shownStamp();
  std::vector<Field> changed = r ? r->pending : std::vector<Field>{};
  bool widened = false;
  for (int i = 0; i < t.fieldCount(); ++i) {
    const Field f{i};
    if (t.fieldVersion(f) <= since) continue;
    if (r && r->images[size_t(i)] && r->images[size_t(i)] == imageOf(t, f)) continue;
    changed.push_back(f);
  }
  for (int c = 0; c < model_->columnCount(); ++c) {
    if (isColumnHidden(c)) continue;
    if (std::any_of(changed.begin(), changed.end(), [&](Field f) { return model_->reads(c, f); }))
      model_->columnChanged(c);
    const int w = columnWidth(c), fitted = fittedWidth(c, w);
    if (fitted == w) continue;
    setColumnWidth(c, fitted);
    widened = true;
  }
  // The columns beside a wider one move and the scroll range grows: Qt
  // does both at its next timer, after the paint that follows; they come
  // with it instead.
  if (widened) {
    updateGeometries();
    viewport()->update();
    frozenView_->viewport()->update();
  }
  model_->shownWhole();
  return true;
}

void GridView::letCurrentGo() {
  QSignalBlocker quiet(this);
  selectionModel()->clear();
}

void GridView::changeHeader(int column, const std::function<void(GridColumn&)>& change) {
  if (column < 0 || column >= model_->columnCount()) return;
  QHeaderView* headers[] = {horizontalHeader(), frozenView_->horizontalHeader()};
  // A header of a fixed height keeps it whatever its captions ask: its
  // hint, counted over every section, is not asked.
  bool fixed[2];
  int heights[2];
  for (int i = 0; i < 2; ++i) {
    fixed[i] = headers[i]->minimumHeight() == headers[i]->maximumHeight();
    heights[i] = fixed[i] ? 0 : headers[i]->sizeHint().height();
  }
  model_->changeColumnCells(column, change);
  for (int i = 0; i < 2; ++i) {
    headers[i]->headerDataChanged(Qt::Horizontal, column, column);
    if (!fixed[i] && headers[i]->sizeHint().height() != heights[i])
      (i == 0 ? static_cast<QTableView*>(this) : frozenView_)->doItemsLayout();
  }
}

void GridView::setFrozenColumns(int count) {
  frozen_ = std::max(0, count);
  applyFrozen();
}

int GridView::currentRecord() const {
  QModelIndex i = currentIndex();
  return i.isValid() ? model_->recordAt(i.row()) : 0;
}

// Only the rows move: a row chosen from code keeps the sideways position
// (a column past the frozen part would otherwise scroll the ones beside
// it out of sight).
void GridView::setCurrentRecord(int rec) {
  int row = model_->rowOf(rec);
  if (row < 0 || model_->columnCount() == 0) return;
  // The current cell stays off the frozen part: its first column beside it.
  const int still = frozenShown();
  int column = currentIndex().column();
  if (column < 0 || horizontalHeader()->visualIndex(column) < still)
    column = horizontalHeader()->logicalIndex(std::min(still, model_->columnCount() - 1));
  QModelIndex i = model_->index(row, std::max(0, column));
  const int sideways = horizontalScrollBar()->value();
  selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
  selectCurrentRow();
  scrollTo(i);
  horizontalScrollBar()->setValue(sideways);
}

void GridView::setRowHighlight(bool on) {
  if (rowHighlight_ == on) return;
  rowHighlight_ = on;
  viewport()->update();
  frozenView_->viewport()->update();
}

void GridView::setCurrentRowFrame(int pixels) {
  rowFrame_ = std::max(0, pixels);
  viewport()->update();
  frozenView_->viewport()->update();
}

void GridView::setRowHeight(int pixels) {
  for (QTableView* v : {static_cast<QTableView*>(this), frozenView_}) {
    v->verticalHeader()->setMinimumSectionSize(pixels);
    v->verticalHeader()->setDefaultSectionSize(pixels);
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  }
}

// Both headers ask for the height of `lines` lines of their font (a view
// puts its first row below the taller of that and its captions' own
// height); captions wrap (a header elides nothing unless told to).
void GridView::setHeaderLines(int lines) {
  headerLines_ = std::max(1, lines);
  const bool wrap = headerLines_ > 1;
  for (QHeaderView* h : {horizontalHeader(), frozenView_->horizontalHeader()}) {
    h->setDefaultAlignment(wrap ? Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap) : Qt::Alignment(Qt::AlignCenter));
    QStyleOptionHeader o;
    o.initFrom(h);
    o.text = QString("X\n").repeated(headerLines_ - 1) + "X";
    h->setMinimumHeight(wrap ? h->style()->sizeFromContents(QStyle::CT_HeaderSection, &o, QSize(), h).height() : 0);
  }
  updateGeometries();
  frozenView_->updateGeometry();
  QMetaObject::invokeMethod(frozenView_, "updateGeometries");
  viewport()->update();
}

int GridView::captionWidth(int column, int least) const {
  const QString caption = model_->headerData(column, Qt::Horizontal).toString();
  if (caption.isEmpty()) return least;
  const QHeaderView* h = horizontalHeader();
  QFont font = h->font();
  if (const QVariant own = model_->headerData(column, Qt::Horizontal, Qt::FontRole); own.isValid())
    font = own.value<QFont>().resolve(font);
  const QFontMetrics metrics(font, h);
  QStyleOptionHeader o;
  o.initFrom(h);
  o.text = caption;
  // Whether the caption takes the header's lines at most in a section of
  // `width`: laid out as the style draws it, in the section's label.
  const auto fits = [&](int width) {
    o.rect = QRect(0, 0, width, h->height());
    const QRect label = h->style()->subElementRect(QStyle::SE_HeaderLabel, &o, h);
    const QRect laid =
        metrics.boundingRect(QRect(0, 0, label.width(), 1 << 16), Qt::AlignHCenter | Qt::TextWordWrap, caption);
    return laid.height() <= headerLines_ * metrics.lineSpacing() && laid.width() <= label.width();
  };
  if (fits(least)) return least;
  // One line wide: the caption and the label's margins, widened until it fits.
  int wide = std::max(least + 1, metrics.horizontalAdvance(caption) + 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, &o, h));
  for (int tries = 0; tries < 64 && !fits(wide); ++tries) wide += 8;
  // The least width that fits, between the two.
  int narrow = least;
  while (wide - narrow > 1) {
    const int mid = narrow + (wide - narrow) / 2;
    (fits(mid) ? wide : narrow) = mid;
  }
  return wide;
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
    const bool flag = bool(cols[size_t(i)].flags), choice = !flag && !cols[size_t(i)].choices.isEmpty();
    const bool fits = (flag && dynamic_cast<FlagDelegate*>(old)) || (choice && dynamic_cast<ChoiceDelegate*>(old));
    if ((flag || choice) && !fits) {
      if (old) old->deleteLater();
      CellPainter* d = flag ? static_cast<CellPainter*>(new FlagDelegate(this)) : new ChoiceDelegate(this);
      setItemDelegateForColumn(i, d);
      frozenView_->setItemDelegateForColumn(i, d);
    } else if (!flag && !choice && old) {
      setItemDelegateForColumn(i, nullptr);
      frozenView_->setItemDelegateForColumn(i, nullptr);
      old->deleteLater();
    }
    int w = cols[size_t(i)].width;
    bool hidden = false;
    if (keep) {
      int k = kept_[size_t(i)];
      hidden = k < 0;
      // A hidden section tells no width: it keeps the declared one; nor
      // does a shown one squeezed to nothing.
      if (!hidden && k > 0) w = k;
      else if (k < -1) w = -k - 1;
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
  const int bound = model_->numberCharsBound(column);
  if (bound == 0) return width;
  NumberWidths& widths = numberWidthsOf(column);
  const auto needed = [&](int chars) { return numberWidth(widths, chars); };
  // A column already wide enough for the field's widest text needs no
  // look at its numbers: a grid of many rows is reset often.
  if (bound > 0 && needed(bound) <= width) return width;
  // Nor one wide enough for every record's number, whichever rows show.
  const int all = model_->widestNumberCharsOfTable(column);
  if (all == 0 || needed(all) <= width) return width;
  const int chars = model_->widestNumberChars(column);
  if (chars == 0) return width;
  return std::max(width, needed(chars));
}

// The measures of the font a column's numbers are drawn in: its own font
// or the grid's, and bold when a rule may make a cell bold (the widest
// number may be one of those: a winning price). Every bind fits each
// numeric column: the widths are measured once per font and style, as
// shaping the text again each time is most of a small grid's bind.
GridView::NumberWidths& GridView::numberWidthsOf(int column) const {
  if (numberStyle_ != style() || numberFont_ != font()) {
    numberStyle_ = style();
    numberFont_ = font();
    numberMargin_ = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 4;
    numberWidths_.clear();
  }
  const GridColumn& c = model_->columns()[size_t(column)];
  const QFont& font = c.font ? *c.font : this->font();
  const bool bold = bool(c.bold) || bool(c.cellFont);
  for (NumberWidths& w : numberWidths_)
    if (w.bold == bold && w.font == font) return w;
  // Fonts the grid no longer uses are dropped now and then.
  if (numberWidths_.size() >= 8) numberWidths_.clear();
  numberWidths_.push_back({font, bold, {}});
  return numberWidths_.back();
}

// The room `chars` digits take in a column's font with the style's
// margins around a cell's text and a little air.
int GridView::numberWidth(NumberWidths& widths, int chars) const {
  if (chars < 0) chars = 0;
  std::vector<int>& pixels = widths.pixels;
  if (size_t(chars) >= pixels.size()) pixels.resize(size_t(chars) + 1, -1);
  int& w = pixels[size_t(chars)];
  if (w < 0) {
    // As the cell draws it: the column's font over the grid's.
    QFont drawn = widths.font.resolve(font());
    if (widths.bold) drawn.setBold(true);
    w = QFontMetrics(drawn, this).horizontalAdvance(QString(chars, QChar('0')));
  }
  return w + numberMargin_;
}

int GridView::columnsWidth(int first, int count) const {
  int w = 0;
  for (int i = first; i < first + count && i < model_->columnCount(); ++i)
    if (!isColumnHidden(i)) w += columnWidth(i);
  return w;
}

int GridView::frozenShown() const {
  const int n = std::min(frozen_, model_->columnCount());
  if (n <= 0) return 0;
  // Positions are frozen while their width stays within the cap.
  const int cap = viewport()->width() * 3 / 5;
  int w = 0, shown = 0;
  for (int p = 0; p < n; ++p) {
    const int logical = horizontalHeader()->logicalIndex(p);
    const int cw = isColumnHidden(logical) ? 0 : columnWidth(logical);
    if (w + cw > cap && viewport()->width() > 0) break;
    w += cw;
    shown = p + 1;
  }
  return shown;
}

// Hiding a section resizes it to 0 and showing it gives it back the width
// it had when hidden: neither is a width of the grid's, so neither is
// copied to the main view, and a section shown again takes the main
// view's width.
void GridView::applyFrozen() {
  const int n = frozenShown();
  ends_ = {-1, -1};
  for (int p = 0; p < model_->columnCount(); ++p) {
    const int logical = horizontalHeader()->logicalIndex(p);
    if (isColumnHidden(logical)) continue;
    if (ends_.first < 0) ends_.first = logical;
    ends_.second = logical;
  }
  const bool wasSyncing = std::exchange(syncing_, true);
  for (int i = 0; i < model_->columnCount(); ++i) {
    const bool hide = isColumnHidden(i) || horizontalHeader()->visualIndex(i) >= n;
    frozenView_->setColumnHidden(i, hide);
    if (!hide && frozenView_->columnWidth(i) != columnWidth(i)) frozenView_->setColumnWidth(i, columnWidth(i));
  }
  syncing_ = wasSyncing;
  frozenView_->setVisible(n > 0);
  placeFrozen();
}

int GridView::frozenWidth() const {
  int w = 0;
  const int n = frozenShown();
  for (int p = 0; p < n; ++p) {
    const int logical = horizontalHeader()->logicalIndex(p);
    if (!isColumnHidden(logical)) w += columnWidth(logical);
  }
  return w;
}

void GridView::setColumnsMovable(bool movable) {
  horizontalHeader()->setSectionsMovable(movable);
  frozenView_->horizontalHeader()->setSectionsMovable(movable);
}

// Each move told to the views would lay them out again (scroll bars, the
// frozen overlay) once per column; the headers move quietly instead, and
// both views repaint once at the end.
void GridView::setDisplayOrder(const std::vector<int>& order) {
  syncing_ = true;
  for (QHeaderView* h : {horizontalHeader(), frozenView_->horizontalHeader()}) {
    const QSignalBlocker quiet(h);
    for (int p = 0; p < int(order.size()) && p < h->count(); ++p) {
      const int from = h->visualIndex(order[size_t(p)]);
      if (from >= 0 && from != p) h->moveSection(from, p);
    }
  }
  syncing_ = false;
  // The columns only changed places: the lengths and the scroll bars stand.
  viewport()->update();
  frozenView_->viewport()->update();
  applyFrozen();
}

std::vector<int> GridView::displayOrder() const {
  std::vector<int> out;
  for (int p = 0; p < horizontalHeader()->count(); ++p) out.push_back(horizontalHeader()->logicalIndex(p));
  return out;
}

void GridView::moveColumn(int logical, int toPosition) {
  QHeaderView* h = horizontalHeader();
  const int from = h->visualIndex(logical);
  if (from >= 0 && toPosition >= 0 && toPosition < h->count()) h->moveSection(from, toPosition);
}

void GridView::sectionMoved(QHeaderView* from, int logical, int oldVisual, int newVisual) {
  if (syncing_) return;
  syncing_ = true;
  const auto& cols = model_->columns();
  const bool movable = logical < 0 || logical >= int(cols.size()) || cols[size_t(logical)].movable;
  if (!movable) {
    from->moveSection(newVisual, oldVisual);
  } else {
    QHeaderView* other = from == horizontalHeader() ? frozenView_->horizontalHeader() : horizontalHeader();
    other->moveSection(other->visualIndex(logical), newVisual);
  }
  syncing_ = false;
  applyFrozen();
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && (watched == viewport() || watched == frozenView_->viewport())) {
    QTableView* view = watched == viewport() ? static_cast<QTableView*>(this) : frozenView_;
    const QModelIndex i = view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (i.isValid()) emit cellPressed(model_->recordAt(i.row()), i.column());
  }
  for (QHeaderView* h : {horizontalHeader(), frozenView_->horizontalHeader()}) {
    if (watched != h->viewport()) continue;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
      const QPoint pos = event->type() == QEvent::MouseMove ? static_cast<QMouseEvent*>(event)->position().toPoint()
                                                             : h->viewport()->mapFromGlobal(QCursor::pos());
      hoverAt(h, pos);
    } else if (event->type() == QEvent::Leave) {
      hoverAt(h, QPoint(-1, -1));
    }
  }
  return QTableView::eventFilter(watched, event);
}

void GridView::hoverAt(QHeaderView* header, QPoint pos) {
  const int logical = pos.x() < 0 ? -1 : header->logicalIndexAt(pos);
  if (logical == hovered_) return;
  if (hovered_ >= 0) emit headerLeft(hovered_);
  hovered_ = logical;
  if (logical >= 0) emit headerEntered(logical, header->viewport()->mapTo(window(), pos));
}

void GridView::placeFrozen() {
  if (!frozenView_->isVisibleTo(this) && frozen_ <= 0) return;
  int x = frameWidth() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
  const int width = frozenWidth();
  const int height = viewport()->height() + horizontalHeader()->height();
  frozenView_->setGeometry(x, frameWidth(), width + 1, height);
  if (!edge_) return;
  edge_->setGeometry(x + width, frameWidth(), 1, height);
  edge_->setVisible(frozenView_->isVisibleTo(this));
  edge_->raise();
  frozenView_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void GridView::widthChanged(QHeaderView* from, int logical, int newSize) {
  if (syncing_ || from->isSectionHidden(logical)) return;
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
  applyFrozen();  // the cap follows the width
}

// The cells under the frozen overlay are the overlay's to draw: this view
// paints only what shows beside it.
void GridView::paintEvent(QPaintEvent* event) {
  const int covered = frozenView_->isVisible() ? frozenWidth() : 0;
  if (covered <= 0) {
    QTableView::paintEvent(event);
    return;
  }
  const QRegion region = event->region().subtracted(QRect(0, 0, covered, viewport()->height()));
  if (region.isEmpty()) return;
  QPaintEvent beside(region);
  QTableView::paintEvent(&beside);
}

// Also after a column of this view was hidden or shown (the view lays
// itself out again then): the frozen part follows.
void GridView::updateGeometries() {
  QTableView::updateGeometries();
  syncHeights();
  applyFrozen();
}

// A view puts its first row below the taller of its header's least height
// and the height its captions ask (this header asks for the frozen part's
// captions too): the overlay's header is fixed at this view's room above
// its rows, so the rows of both parts stand in line; both parts have one
// row height.
void GridView::syncHeights() {
  QHeaderView* still = frozenView_->horizontalHeader();
  const int top = viewportMargins().top();
  if (top > 0 && (still->minimumHeight() != top || still->maximumHeight() != top)) {
    still->setFixedHeight(top);
    // The overlay puts its rows below its header when it lays itself out.
    QMetaObject::invokeMethod(frozenView_, "updateGeometries");
  }
  QHeaderView* rows = frozenView_->verticalHeader();
  if (rows->defaultSectionSize() != verticalHeader()->defaultSectionSize()) {
    rows->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
    rows->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  }
}

// The current row is the selected one, in both parts; a grid that selects
// nothing highlights no row in either.
void GridView::selectCurrentRow() {
  if (selecting_) return;
  QItemSelectionModel* s = selectionModel();
  const QModelIndex current = s->currentIndex();
  const bool none = selectionMode() == NoSelection || !current.isValid();
  if (none ? !s->hasSelection()
           : s->selection().size() == 1 && s->isRowSelected(current.row(), current.parent()))
    return;
  selecting_ = true;
  if (none) s->clearSelection();
  else s->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  selecting_ = false;
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      state() != EditingState && currentIndex().isValid()) {
    emit recordActivated(currentRecord());
    return;
  }
  const bool wasKeyMove = std::exchange(keyMove_, true);
  QTableView::keyPressEvent(event);
  keyMove_ = wasKeyMove;
}

// Moving left into a column hidden under the frozen part scrolls it out.
QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  QModelIndex current = QTableView::moveCursor(action, modifiers);
  int fw = frozenWidth();
  if (action == MoveLeft && horizontalHeader()->visualIndex(current.column()) >= frozenShown() &&
      visualRect(current).left() < fw)
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + visualRect(current).left() - fw);
  return current;
}

// A row is what a click or a run chooses: only the rows move then, so the
// columns beside the frozen part (the teams of a narrow grid) stay where
// the user put them. Only the keyboard moves the grid sideways to a cell.
void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  if (!keyMove_ || horizontalHeader()->visualIndex(index.column()) < frozenShown()) {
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

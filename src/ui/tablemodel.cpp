/*
 * Presents records of a Table as the cells of a Qt grid. rows_ maps each grid row to a record
 * number, columns_ holds the declared columns, and resolved_, kept at the same length as columns_,
 * holds what each means for the bound table. New columns and new bindings run resolve() inside a
 * model reset. Cell reads pass through shownRecord() and then helpers that look() and data()
 * share; edits pass through flags() and setData() into writable_, which is null for a read-only
 * binding. After appending, removing or changing records, a caller must report it here.
 */
#include "ui/tablemodel.h"

#include <algorithm>
#include <cmath>

#include <QPixmap>

namespace zelkor::ui {

TableModel::TableModel(QObject* parent) : QAbstractTableModel(parent) {
  boldFont_.setBold(true);
}

// ---- columns ----

void TableModel::setColumns(std::vector<GridColumn> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  widest_.chars.clear();
  widestOfTable_.chars.clear();
  for (GridColumn& c : columns_)
    if (c.flags && c.field.empty()) c.field = FieldRef("codsteag");
  try {
    resolve();
  } catch (...) {
    // Columns that do not fit the bound table leave the grid unbound.
    dropBinding();
    // The reset has to be closed before the Failure leaves, or attached views would stay in the
    // middle of it.
    endResetModel();
    throw;
  }
  endResetModel();
}

void TableModel::changeColumn(int column, const std::function<void(GridColumn&)>& change) {
  if (column < 0 || column >= int(columns_.size())) return;
  change(columns_[size_t(column)]);
  // -1 marks this one column's width as unknown, so widestIn() measures it again at the next call
  // while the other columns keep theirs.
  for (WidestCache* w : {&widest_, &widestOfTable_})  // its format may have changed
    if (size_t(column) < w->chars.size()) w->chars[size_t(column)] = -1;
  emit headerDataChanged(Qt::Horizontal, column, column);
  if (!rows_.empty()) emit dataChanged(index(0, column), index(int(rows_.size()) - 1, column));
}

void TableModel::changeColumnCells(int column, const std::function<void(GridColumn&)>& change) {
  if (column < 0 || column >= int(columns_.size())) return;
  change(columns_[size_t(column)]);
  for (WidestCache* w : {&widest_, &widestOfTable_})
    if (size_t(column) < w->chars.size()) w->chars[size_t(column)] = -1;
  if (!rows_.empty()) emit dataChanged(index(0, column), index(int(rows_.size()) - 1, column));
}

void TableModel::columnChanged(int column) {
  if (column < 0 || column >= int(columns_.size()) || rows_.empty()) return;
  emit dataChanged(index(0, column), index(int(rows_.size()) - 1, column));
}

void TableModel::setRowStyle(CellColour background, CellColour foreground, CellFlag bold) {
  rowBackground_ = std::move(background);
  rowForeground_ = std::move(foreground);
  rowBold_ = std::move(bold);
  if (!rows_.empty() && !columns_.empty())
    emit dataChanged(index(0, 0), index(int(rows_.size()) - 1, int(columns_.size()) - 1));
}

int TableModel::columnOf(std::string_view field) const {
  for (size_t i = 0; i < columns_.size(); ++i) {
    const GridColumn& c = columns_[i];
    if (!c.field.name.empty() && sameName(c.field.name, field)) return int(i);
    // A column declared by handle has no name of its own, so it is found by the name of the field
    // it resolved to. The first match wins when two columns show one field.
    if (table_ && resolved_[i].field && sameName(table_->def(resolved_[i].field).name, field))
      return int(i);
  }
  return -1;
}

// Field handles, kinds and alignments for the bound table. An unknown field
// name is a Failure: a grid declared against the wrong table should stop
// loudly, not show empty columns.
void TableModel::resolve() {
  // Every entry starts blank and the lengths match even without a table, so other methods may
  // index resolved_ with a checked column number.
  resolved_.assign(columns_.size(), Resolved{});
  if (!table_) return;
  for (size_t i = 0; i < columns_.size(); ++i) {
    const GridColumn& c = columns_[i];
    Resolved& r = resolved_[i];
    if (c.field.handle) {
      if (c.field.handle.index >= table_->fieldCount())
        throw Failure(err::NotFound, "Field handle " + std::to_string(c.field.handle.index) +
                                         " is not a field of " + table_->name());
      r.field = c.field.handle;
    } else if (!c.field.name.empty()) {
      r.field = table_->field(c.field.name);
    }
    if (r.field) {
      const FieldDef& d = table_->def(r.field);
      switch (d.type) {
        case FieldType::Character:
        case FieldType::Memo: r.kind = Kind::Text; break;
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Integer:
        case FieldType::Double:
        case FieldType::Currency: r.kind = Kind::Number; break;
        case FieldType::Date: r.kind = Kind::Date; break;
        case FieldType::Logical: r.kind = Kind::Logical; break;
        default: r.kind = Kind::Other; break;
      }
      r.decimals = c.format.decimals >= 0 ? c.format.decimals
                   : d.type == FieldType::Currency ? 4 : d.decimals;
      if (d.type == FieldType::Numeric || d.type == FieldType::Float) {
        // The stored text holds sign, digits and point within the width.
        const int whole = d.decimals > 0 ? d.width - d.decimals - 1 : d.width;
        // Digits before the point, plus point and decimals as shown. Width 8 with 2 decimals
        // leaves 8 - 2 - 1 = 5 whole digits and gives 5 + 3 = 8; shown without decimals it is 5.
        // At least one digit counts, since 0.5 is written with its leading zero.
        r.maxChars = std::max(whole, 1) + (r.decimals > 0 ? r.decimals + 1 : 0);
      }
    }
    if (c.reads) {
      for (const FieldRef& ref : *c.reads) r.reads.push_back(ref.handle ? ref.handle : table_->field(ref.name));
    } else {
      // A callback may look at any field of the record, so without a declared list the column
      // counts as reading them all.
      r.readsAll = c.text || c.background || c.foreground || c.bold || c.cellFont || c.hideText;
    }
    Qt::Alignment h = c.align & Qt::AlignHorizontal_Mask;
    if (!h) {
      if (c.flags || r.kind == Kind::Logical) h = Qt::AlignHCenter;
      else if (r.kind == Kind::Number) h = Qt::AlignRight;
      else h = Qt::AlignLeft;
    }
    Qt::Alignment v = c.align & Qt::AlignVertical_Mask;
    // Each half falls back alone: a number column declared with only AlignTop becomes right and
    // top.
    r.align = h | (v ? v : Qt::AlignVCenter);
  }
}

// ---- binding ----

void TableModel::bindRows(const Table* table, Table* writable, std::vector<int> rows) {
  beginResetModel();
  // The widest numbers hold for the same table and rows: a filter's
  // refresh binds equal rows again, compared once here.
  if (table != table_ || rows != rows_) widest_.chars.clear();
  table_ = table;
  writable_ = writable;
  rows_ = std::move(rows);
  shownStamp_ = table ? table->version() : 0;
  try {
    resolve();
  } catch (...) {
    // resolve() may have stopped half way, so the whole binding is dropped rather than left with
    // some columns resolved.
    dropBinding();
    endResetModel();
    throw;
  }
  endResetModel();
}

// Constness chooses the overload: a const Table leaves writable_ null, so flags() offers no
// editing, while a non-const one is bound for reading and writing.
void TableModel::bind(const Table& table) { bindRows(&table, nullptr, table.rows()); }
void TableModel::bind(Table& table) { bindRows(&table, &table, table.rows()); }
void TableModel::bind(const TableView& view) {
  if (!view.table) {
    unbind();
    return;
  }
  bindRows(view.table, nullptr, view.rows);
}

void TableModel::bind(Table& table, const TableView& view) {
  // The view's rows are record numbers of its own table; in another table they would name
  // unrelated records, so the grid is left unbound.
  if (view.table != &table) {
    unbind();
    return;
  }
  bindRows(&table, &table, view.rows);
}

bool TableModel::shows(const TableView& view) const {
  // Row order counts: the same records sorted another way are not the same view. A writable
  // binding never matches.
  return table_ && table_ == view.table && !writable_ && rows_ == view.rows;
}

void TableModel::unbind() {
  beginResetModel();
  dropBinding();
  endResetModel();
}

bool TableModel::reordered(const TableView& view) {
  // Swaps the row order without a model reset, so views keep their selection and scroll position,
  // which stay on row numbers and not on records. It needs the same table, a read-only binding and
  // the same number of rows; otherwise nothing changes and false is returned.
  const bool same = table_ && table_ == view.table && !writable_ && rows_.size() == view.rows.size();
  if (!same) return false;
  if (rows_ != view.rows) {
    rows_ = view.rows;
    widest_.chars.clear();
  }
  shownStamp_ = table_->version();
  if (!rows_.empty() && !columns_.empty())
    emit dataChanged(index(0, 0), index(int(rows_.size()) - 1, int(columns_.size()) - 1));
  return true;
}

void TableModel::dropBinding() {
  // Sends no signals itself: it must run between beginResetModel() and endResetModel(), as it does
  // in its callers.
  table_ = nullptr;
  writable_ = nullptr;
  rows_.clear();
  resolved_.assign(columns_.size(), Resolved{});
}

bool TableModel::reads(int column, Field f) const {
  if (column < 0 || size_t(column) >= resolved_.size()) return false;
  const Resolved& r = resolved_[size_t(column)];
  // The row callbacks name no fields, so while one is set each column depends on whatever field is
  // asked about.
  if (r.readsAll || rowBackground_ || rowForeground_ || rowBold_) return true;
  return r.field == f || std::find(r.reads.begin(), r.reads.end(), f) != r.reads.end();
}

std::vector<Field> TableModel::fieldsRead(const std::vector<int>& columns) const {
  std::vector<Field> out;
  auto add = [&](Field f) {
    if (f && std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
  };
  for (int c : columns) {
    if (c < 0 || size_t(c) >= resolved_.size()) continue;
    const Resolved& r = resolved_[size_t(c)];
    // A column marked readsAll adds no more than its known fields here; only reads() reports its
    // wider dependence. Each field comes out once, in the order first met.
    add(r.field);
    for (Field f : r.reads) add(f);
  }
  return out;
}

void TableModel::watchReads() {
  // Starts a watch: shownRecord() compares the table's version with this stamp and sets
  // readAfterChange_ once a cell is read after the table changed. Without a table the watch is
  // off.
  watching_ = table_ != nullptr;
  readAfterChange_ = false;
  watchStamp_ = table_ ? table_->version() : 0;
}

int TableModel::recordAt(int row) const {
  return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)] : 0;
}

int TableModel::rowOf(int rec) const {
  auto it = std::find(rows_.begin(), rows_.end(), rec);
  return it == rows_.end() ? -1 : int(it - rows_.begin());
}

// ---- changes ----

void TableModel::recordsAppended(int firstRec, int lastRec) {
  if (!table_ || lastRec < firstRec) return;
  int first = int(rows_.size());
  // Both ends are inclusive and must be announced before rows_ grows: records 101 to 103 added to
  // 100 rows become rows 100 to 102.
  beginInsertRows({}, first, first + (lastRec - firstRec));
  for (int r = firstRec; r <= lastRec; ++r) rows_.push_back(r);
  widest_.chars.clear();
  endInsertRows();
}

void TableModel::recordRemoved(int rec) {
  int row = rowOf(rec);
  if (row < 0) return;
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  widest_.chars.clear();
  endRemoveRows();
}

void TableModel::recordChanged(int rec) {
  int row = rowOf(rec);
  if (row < 0 || columns_.empty()) return;
  emit dataChanged(index(row, 0), index(row, int(columns_.size()) - 1));
}

void TableModel::cellChanged(int rec, int column) {
  int row = rowOf(rec);
  if (row < 0 || column < 0 || column >= int(columns_.size())) return;
  emit dataChanged(index(row, column), index(row, column));
}

// ---- QAbstractItemModel ----

int TableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

int TableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(columns_.size());
}

// Works out room for the widest number from the field's declared width alone, without reading
// records: a field of width 8 showing its 2 decimals gives 9. 0 means the column shows no plain
// number, -1 that no limit is known.
int TableModel::numberCharsBound(int column) const {
  if (!table_ || column < 0 || column >= int(columns_.size())) return 0;
  const GridColumn& c = columns_[size_t(column)];
  const Resolved& r = resolved_[size_t(column)];
  if (c.text || c.flags || r.kind != Kind::Number) return 0;
  // widestNumberChars counts a minus beside the largest magnitude.
  return r.maxChars < 0 ? -1 : r.maxChars + 1;
}

int TableModel::widestNumberChars(int column) const { return widestIn(widest_, column, &rows_); }

int TableModel::widestNumberCharsOfTable(int column) const { return widestIn(widestOfTable_, column, nullptr); }

// Formats only the value of largest magnitude and adds one place if any value is negative. With
// 1234.5 and -7 at two decimals, "1234.50" has 7 characters and the minus makes 8, which is enough
// for both.
int TableModel::widestIn(WidestCache& w, int column, const std::vector<int>* rows) const {
  if (!table_ || column < 0 || column >= int(columns_.size())) return 0;
  const GridColumn& c = columns_[size_t(column)];
  const Resolved& r = resolved_[size_t(column)];
  if (c.text || c.flags || r.kind != Kind::Number) return 0;
  // The cache is keyed by table, column count and the field's version, not by rows. Code that
  // changes rows_ therefore clears widest_.chars, and the length test here then rebuilds it.
  if (w.table != table_ || w.chars.size() != columns_.size()) {
    w.table = table_;
    w.chars.assign(columns_.size(), -1);
    w.versions.assign(columns_.size(), 0);
  }
  int& known = w.chars[size_t(column)];
  const uint64_t version = table_->fieldVersion(r.field);
  if (known >= 0 && w.versions[size_t(column)] == version) return known;
  w.versions[size_t(column)] = version;
  const NumberColumn v = table_->numberColumn(r.field);  // in place: no wide copy per column shown
  double largest = 0;
  bool negative = false;
  auto look = [&](int rec) {
    const double x = v[rec - 1];
    largest = std::max(largest, std::fabs(x));
    negative = negative || x < 0;
  };
  if (rows) {
    for (int rec : *rows)
      if (rec >= 1 && rec <= table_->recordCount()) look(rec);
  } else {
    for (int rec = 1; rec <= table_->recordCount(); ++rec) look(rec);
  }
  // As QString::number(v, 'f', decimals) writes the largest.
  const QString text = QString::number(largest, 'f', r.decimals);
  known = int(text.size()) + (negative ? 1 : 0);
  return known;
}

QString TableModel::displayText(const GridColumn& c, const Resolved& r, int rec) const {
  if (c.text) return c.text(*table_, rec);
  if (!r.field) return {};
  QString s;
  switch (r.kind) {
    case Kind::Number: {
      double v = table_->num(r.field, rec);
      if (v == 0) {
        if (c.format.blankZero) return {};
        v = 0;  // no "-0.00"
      }
      s = QString::number(v, 'f', r.decimals);
      break;
    }
    case Kind::Text: s = QString::fromStdString(table_->str(r.field, rec)); break;
    case Kind::Logical:
      if (c.format.checkBox) return {};
      [[fallthrough]];
    default: s = QString::fromStdString(table_->text(r.field, rec)); break;
  }
  if (!s.isEmpty() && !c.format.suffix.isEmpty()) s += c.format.suffix;
  return s;
}

int TableModel::shownRecord(const QModelIndex& index) const {
  if (!table_ || !index.isValid() || index.row() >= int(rows_.size()) ||
      index.column() >= int(columns_.size()))
    return 0;
  const int rec = rows_[size_t(index.row())];
  // Checked before the record's range, so a read of a record that has gone counts as well.
  if (watching_ && table_->version() != watchStamp_) readAfterChange_ = true;
  // A table changed behind the model's back shows blank rather than
  // failing in the middle of a repaint.
  if (rec < 1 || rec > table_->recordCount()) return 0;
  return rec;
}

QColor TableModel::background(const GridColumn& c, int rec) const {
  // The column's callback replaces the row's outright: when it returns an invalid colour the cell
  // has none, and the row's colour is not tried.
  const CellColour& f = c.background ? c.background : rowBackground_;
  return f ? f(*table_, rec) : QColor();
}

QColor TableModel::foreground(const GridColumn& c, int rec) const {
  const CellColour& f = c.foreground ? c.foreground : rowForeground_;
  return f ? f(*table_, rec) : QColor();
}

std::optional<QFont> TableModel::cellFont(const GridColumn& c, int rec) const {
  if (c.cellFont) {
    const CellFont cf = c.cellFont(*table_, rec);
    // boldFont_ serves only as a starting font here, since bold and italic are overwritten by the
    // callback's answer. A size of 0 or less keeps the starting size.
    QFont font = c.font ? *c.font : boldFont_;
    font.setBold(cf.bold);
    font.setItalic(cf.italic);
    if (cf.points > 0) font.setPointSize(cf.points);
    return font;
  }
  const CellFlag& f = c.bold ? c.bold : rowBold_;
  const bool bold = f && f(*table_, rec);
  if (c.font) {
    QFont font = *c.font;
    if (bold) font.setBold(true);
    return font;
  }
  if (bold) return boldFont_;
  return std::nullopt;
}

QString TableModel::shownText(const GridColumn& c, const Resolved& r, int rec) const {
  if (c.flags) {
    // A code of the set without its picture is shown as the code.
    std::string_view code = r.field && r.kind == Kind::Text ? table_->raw(r.field, rec) : "";
    // Text is given only for a code without a picture; data() delivers pictures under PictureRole.
    // Exactly two characters are shown, whatever the field's width.
    return c.flags->contains(code) && !c.flags->picture(code) ? QString::fromLatin1(code.data(), 2) : QString();
  }
  if (c.hideText && c.hideText(*table_, rec)) return {};
  return displayText(c, r, rec);
}

bool TableModel::look(const QModelIndex& index, CellLook& out) const {
  // Fills in one call what data() answers role by role, through the same helpers, so a change to
  // one of those reaches both. On false, out is left untouched.
  const int rec = shownRecord(index);
  if (!rec) return false;
  const GridColumn& c = columns_[size_t(index.column())];
  const Resolved& r = resolved_[size_t(index.column())];
  out.text = shownText(c, r, rec);
  out.text.replace(u'\n', QChar::LineSeparator);  // as the item delegate shows a line break
  out.font = cellFont(c, rec);
  out.align = r.align;
  out.background = background(c, rec);
  out.foreground = foreground(c, rec);
  out.checkBox = r.kind == Kind::Logical && c.format.checkBox;
  out.checked = out.checkBox && table_->flag(r.field, rec);
  return true;
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
  const int rec = shownRecord(index);
  if (!rec) return {};
  const GridColumn& c = columns_[size_t(index.column())];
  const Resolved& r = resolved_[size_t(index.column())];

  switch (role) {
    case Qt::DisplayRole: return shownText(c, r, rec);
    case Qt::EditRole:
      // The editor gets the stored number, not the shown one: 1.256 displayed as 1.26 is edited as
      // 1.256, and a zero blanked by blankZero is edited as 0.
      if (r.kind == Kind::Number && !c.text) return table_->num(r.field, rec);
      return displayText(c, r, rec);
    case PictureRole: {
      if (!c.flags || r.kind != Kind::Text) return {};
      const QPixmap* p = c.flags->picture(table_->raw(r.field, rec));
      return p ? QVariant(*p) : QVariant();
    }
    case RecordRole: return rec;
    case ChoicesRole: return c.choices.isEmpty() ? QVariant() : QVariant(c.choices);
    case Qt::TextAlignmentRole: return QVariant::fromValue(r.align);
    case Qt::BackgroundRole: {
      const QColor q = background(c, rec);
      return q.isValid() ? QVariant(q) : QVariant();
    }
    case Qt::ForegroundRole: {
      const QColor q = foreground(c, rec);
      return q.isValid() ? QVariant(q) : QVariant();
    }
    case Qt::FontRole: {
      const std::optional<QFont> font = cellFont(c, rec);
      return font ? QVariant(*font) : QVariant();
    }
    case Qt::CheckStateRole:
      if (r.kind != Kind::Logical || !c.format.checkBox) return {};
      return table_->flag(r.field, rec) ? Qt::Checked : Qt::Unchecked;
    case Qt::ToolTipRole:
      return c.toolTip ? QVariant(c.toolTip(*table_, rec)) : QVariant();
    default: return {};
  }
}

void TableModel::setCaption(int column, const QString& caption) {
  if (column < 0 || column >= int(columns_.size())) return;
  columns_[size_t(column)].caption = caption;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= int(columns_.size())) return {};
    const GridColumn& c = columns_[size_t(section)];
    // The caption also as a tool tip, for a column too narrow for it.
    if (role == Qt::DisplayRole) return c.caption;
    if (role == Qt::ToolTipRole) {
      // Three cases: an unset headerToolTip falls back to the caption, an empty one turns the tip
      // off, and anything else is shown.
      if (!c.headerToolTip) return c.caption;
      if (c.headerToolTip->isEmpty()) return {};
      return *c.headerToolTip;
    }
    if (role == Qt::BackgroundRole && c.headerBackground.isValid()) return c.headerBackground;
    if (role == Qt::ForegroundRole && c.headerForeground.isValid()) return c.headerForeground;
    if (role == Qt::FontRole && c.font) return *c.font;
    if (role == Qt::TextAlignmentRole && c.headerAlign) return int(c.headerAlign);
    return {};
  }
  if (section < 0 || section >= int(rows_.size())) return {};
  if (role == Qt::DisplayRole) return section + 1;
  return {};
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() >= int(columns_.size())) return f;
  const GridColumn& c = columns_[size_t(index.column())];
  const Resolved& r = resolved_[size_t(index.column())];
  // Only a cell backed directly by a field can be written; text callbacks and flag columns are
  // left read-only. A check box column is made checkable and not editable, so no text editor opens
  // on it.
  if (writable_ && c.editable && r.field && !c.text && !c.flags) {
    if (r.kind == Kind::Logical && c.format.checkBox) f |= Qt::ItemIsUserCheckable;
    else f |= Qt::ItemIsEditable;
  }
  return f;
}

// Writes an edited cell through to the table. A value the field cannot
// hold (too wide, not a number, not a date) leaves the cell as it was.
bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!writable_ || !index.isValid() || index.row() >= int(rows_.size()) ||
      index.column() >= int(columns_.size()))
    return false;
  if (!(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
  const int rec = rows_[size_t(index.row())];
  const GridColumn& c = columns_[size_t(index.column())];
  const Resolved& r = resolved_[size_t(index.column())];
  try {
    if (role == Qt::CheckStateRole && r.kind == Kind::Logical) {
      writable_->setFlag(r.field, rec, value.toInt() == Qt::Checked);
    } else if (role == Qt::EditRole) {
      switch (r.kind) {
        case Kind::Number: {
          bool ok = false;
          // Blank text means 0. ok stays false on that path, which is why the next line looks at
          // the text again before refusing.
          double v = value.toString().trimmed().isEmpty() ? 0 : value.toDouble(&ok);
          if (!ok && !value.toString().trimmed().isEmpty()) return false;
          writable_->setNum(r.field, rec, v);
          break;
        }
        case Kind::Date: {
          QString s = value.toString().trimmed();
          if (s.isEmpty()) {
            writable_->setDate(r.field, rec, Date());
          } else {
            std::optional<Date> d = Date::parseDmy(s.toStdString());
            if (!d) return false;
            writable_->setDate(r.field, rec, *d);
          }
          break;
        }
        case Kind::Logical: {
          QString s = value.toString().trimmed().toUpper();
          // Any text other than these four counts as false; it is not refused.
          bool on = value.typeId() == QMetaType::Bool ? value.toBool()
                                                       : s == "T" || s == "Y" || s == "1" || s == "TRUE";
          writable_->setFlag(r.field, rec, on);
          break;
        }
        default: {
          QString text = value.toString();
          if (c.acceptChoice) {
            // The callback may refuse the text, or return a replacement that is stored in its
            // place.
            const std::optional<QString> kept = c.acceptChoice(text);
            if (!kept) return false;
            text = *kept;
          }
          writable_->setStr(r.field, rec, text.toStdString());
          break;
        }
      }
    } else {
      return false;
    }
  } catch (const Failure&) {
    // A Failure from the table's setters becomes a plain refusal, and since the signals come later
    // none is sent.
    return false;
  }
  emit dataChanged(index, index);
  // Reports the record number, which still identifies the data if a listener re-sorts or rebinds
  // the rows.
  emit edited(rec, index.column());
  return true;
}

}  // namespace zelkor::ui

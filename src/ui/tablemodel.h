#pragma once
// The one model of every grid: a table, or a row filter view of one, shown
// through a list of column definitions. A page declares its columns as data
// (field, caption, width, format, colour and bold rules) and never
// subclasses the model.
//
// - Fields are resolved to handles when the grid is bound; data() reads
//   by handle and calls the page's rules, and never looks a field up by
//   name.
// - A refill is a model reset: unbind() before the work tables change,
//   bind() when they are complete. While unbound the grid shows no rows, so
//   a repaint during the computation never reads a half-written table. A
//   sort of the bound records in place (nothing painted while it runs) is
//   told as every cell changed instead: the columns and scroll stay.
// - An append, a removal or a changed cell that the page makes on the bound
//   table is told to the model, which sends the matching signal.
//
// The rest of the folder: the grid (gridview.h: the selection is the current
// row in both parts; a header of one or more lines; writable views and
// list-of-choices columns; a refill that keeps the binding when only
// declared fields changed, by the table's field stamps; a table rewritten in
// place under a bound grid repaints only the columns whose values changed;
// header changes lay no row out again); buttons as wide as their captions
// (fitwidth.h) and a button's one-second flash (flashbutton.h); the wheel
// guard of spinners in scrolling panels; a strip of panels that scrolls
// sideways only and is as tall as its panels (sidewaysscroll.h), and a
// scroll area that lays itself out only when its widget needs another
// size (steadyscrollarea.h); the flag
// pictures of a grid (flagpictures.h: the 45 countries and every other code
// the folder has a picture for); `LongRun`, `Page`, the prompter, background
// transfers, the window registry (a window may be opened owned by another,
// and outlives it), the chart, spinners and the Qt services.

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "ui/flagpictures.h"

namespace zelkor::ui {

// Rules of a cell, as functions of the bound table and the record shown.
// They should read fields by handles the page resolved beforehand.
using CellColour = std::function<QColor(const Table&, int rec)>;  // invalid = default
using CellFlag = std::function<bool(const Table&, int rec)>;
using CellText = std::function<QString(const Table&, int rec)>;
// A cell's own font: a point size (0 = the column's or the grid's), bold
// and italic.
struct CellFont {
  int points = 0;
  bool bold = false;
  bool italic = false;
};
using CellFontRule = std::function<CellFont(const Table&, int rec)>;

// A field by name (resolved at bind) or by a handle the page already has.
struct FieldRef {
  FieldRef() = default;
  FieldRef(const char* fieldName) : name(fieldName) {}
  FieldRef(std::string fieldName) : name(std::move(fieldName)) {}
  FieldRef(Field f) : handle(f) {}
  bool empty() const { return name.empty() && !handle; }

  std::string name;
  Field handle;
};

// How a value becomes text.
struct Format {
  int decimals = -1;       // numbers: -1 = the field's own decimals
  bool blankZero = false;  // a zero number shows as an empty cell
  bool checkBox = false;   // logical fields: a check mark instead of T/F
  QString suffix;          // appended to non-empty text ("%")
};

struct GridColumn {
  FieldRef field;          // may be empty when `text` computes the cell
  QString caption;
  int width = 80;          // pixels
  Format format;
  Qt::Alignment align = {};  // none = numbers right, logicals centred, text left
  CellColour background;   // per cell; falls back to the row style
  CellColour foreground;
  CellFlag bold;
  CellFontRule cellFont;   // per cell; takes the place of `bold`
  CellText text;           // replaces the field's text
  // The cell shows no text while this holds (a zero that means "none"),
  // whatever colour a selection paints it in. Unlike `text`, the column
  // still counts as numbers: its width is fitted to them.
  CellFlag hideText;
  CellText toolTip;
  // A flag column: the picture of the row's `field` (default "codsteag").
  std::shared_ptr<const FlagPictures> flags;
  bool editable = false;   // only when the table was bound for writing
  // A column edited through a list of choices that also takes typed text:
  // every row draws its combo (GridView), and an edit opens it. What was
  // chosen or typed goes through `acceptChoice`, which gives the text to
  // store or refuses it (nullopt: the cell stays as it was); none stores
  // it as it stands.
  QStringList choices;
  std::function<std::optional<QString>(const QString&)> acceptChoice;
  // The font of the column's cells and of its header (bold cells take it
  // in bold); none = the grid's own.
  std::optional<QFont> font;
  QColor headerBackground;  // invalid = the style's
  QColor headerForeground;  // the caption's colour; invalid = the style's
  bool resizable = true;    // false: the user cannot drag its width
  bool movable = true;      // false: a drag of it to another place is undone
  // The header's hover text: none = the caption, empty = no hover text.
  std::optional<QString> headerToolTip;
  // The fields the column's rules (text, colours, bold, font) read besides
  // its own, when it declares them: a grid whose table was rewritten in
  // place then repaints the column only when its own field or one of these
  // holds other values (GridView::refillChanged). A column with rules and
  // no such list counts as reading every field.
  std::optional<std::vector<FieldRef>> reads;
  // Where the caption sits in its header; none = the header's own. A
  // caption split over two columns ("Gam", "es") reads as one word with
  // the first right and the second left.
  Qt::Alignment headerAlign = {};
};

class TableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The flag picture of a flag column (a QPixmap), drawn by GridView.
  static constexpr int PictureRole = Qt::UserRole + 1;
  // The record number shown in a row (an int), for any column.
  static constexpr int RecordRole = Qt::UserRole + 2;
  // The choices of a choice column (a QStringList), for its delegate.
  static constexpr int ChoicesRole = Qt::UserRole + 3;

  explicit TableModel(QObject* parent = nullptr);

  // ---- columns ----
  void setColumns(std::vector<GridColumn> columns);
  const std::vector<GridColumn>& columns() const { return columns_; }
  // Rules for every cell whose column has none of its own (whole rows).
  void setRowStyle(CellColour background, CellColour foreground = {}, CellFlag bold = {});
  // The font of bold cells; GridView sets it from its own font.
  void setBoldFont(const QFont& font) { boldFont_ = font; }
  // Changes a column's caption, colours or font at run time: `change`
  // edits it, then its header and cells repaint.
  void changeColumn(int column, const std::function<void(GridColumn&)>& change);
  // The same without the header signal, for a view that repaints its
  // header sections itself (GridView::changeHeader): item views answer
  // that signal by laying every row out again.
  void changeColumnCells(int column, const std::function<void(GridColumn&)>& change);
  // The column showing `field`, or -1.
  int columnOf(std::string_view field) const;
  // The field column `column` shows on the bound table (none when unbound
  // or for a column of its own text).
  Field fieldOf(int column) const {
    return column >= 0 && size_t(column) < resolved_.size() ? resolved_[size_t(column)].field : Field{};
  }
  // A new header caption for one column (a page whose captions follow an
  // option); nothing for a column outside the grid.
  void setCaption(int column, const QString& caption);

  // ---- binding ----
  void bind(const Table& table);   // every visible record, in record order
  void bind(Table& table);         // the same; editable columns write to it
  void bind(const TableView& view);  // the view's records, in its order
  // A view's records over a table bound for writing (edits under a
  // filter): `view` is a view of `table`, else the grid is unbound.
  void bind(Table& table, const TableView& view);
  void unbind();
  // The bound table's records were put in another order in place (a
  // sort), `view` giving the rows now: the rows stay as many and as high,
  // so the views are told that every cell changed rather than reset, and
  // repaint without a layout pass (headers, widths, scroll bars and scroll
  // stand). False, nothing told, when `view` is not as many rows of the
  // bound table, bound read-only: the caller binds it then.
  bool reordered(const TableView& view);
  bool isBound() const { return table_ != nullptr; }
  const Table* table() const { return table_; }
  // Whether a bind of `view` would show what is shown now: the same table,
  // bound read-only, and the same rows in the same order.
  bool shows(const TableView& view) const;
  // The table's stamp (Table::version) when its cells were last shown
  // whole: at the bind, or at shownWhole() after the page repainted every
  // cell that changed since.
  uint64_t shownStamp() const { return shownStamp_; }
  void shownWhole() { shownStamp_ = table_ ? table_->version() : 0; }

  // Whether column `column`'s cells read field `f`: its own field, a field
  // its rules declare (GridColumn::reads), or any field for rules that
  // declare none (the row style's among them).
  bool reads(int column, Field f) const;
  // The fields `columns` read by name or handle (their own and their
  // declared reads), each once.
  std::vector<Field> fieldsRead(const std::vector<int>& columns) const;
  // Watches reads of the bound table: from watchReads() on, readAfterChange()
  // tells whether data() read it after its stamp moved, that is whether
  // the grid may have shown a table half rewritten; unwatch() ends it.
  void watchReads();
  void unwatch() { watching_ = false; }
  bool readAfterChange() const { return readAfterChange_; }

  // The characters of the widest number a numeric column shows over the
  // bound rows (0 for other columns and columns with their own text): read
  // from the numbers, without making their texts.
  int widestNumberChars(int column) const;
  // An upper bound of widestNumberChars from the field's declared width,
  // without reading the numbers: -1 when the field type has none.
  int numberCharsBound(int column) const;
  // An upper bound of widestNumberChars that holds whatever rows are bound:
  // the widest number over every record, counted again only when the field
  // changes (a filter binds other rows of the same values).
  int widestNumberCharsOfTable(int column) const;

  int recordAt(int row) const;     // 0 outside the rows
  int rowOf(int rec) const;        // -1 when the record is not shown

  // ---- changes the page made to the bound table ----
  void recordsAppended(int firstRec, int lastRec);  // shown after the last row
  void recordAppended(int rec) { recordsAppended(rec, rec); }
  void recordRemoved(int rec);     // deleted, or left out of the view
  void recordChanged(int rec);     // every cell of its row
  void cellChanged(int rec, int column);
  void columnChanged(int column);  // every cell of the column

  // What a cell shows, read at once for a painter that draws the cell
  // itself: the text, font, alignment and colours data() gives for the
  // display, font, alignment, background and foreground roles (an invalid
  // colour and no font where data() gives nothing), and whether the cell
  // has a check box. False for an index outside the bound rows.
  struct CellLook {
    QString text;
    std::optional<QFont> font;
    Qt::Alignment align;
    QColor background, foreground;
    bool checkBox = false, checked = false;
  };
  bool look(const QModelIndex& index, CellLook& out) const;

  // ---- QAbstractItemModel ----
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 signals:
  // The user changed a cell of an editable column (already written).
  void edited(int rec, int column);

 private:
  enum class Kind { None, Text, Number, Date, Logical, Other };
  struct Resolved {
    Field field;
    Kind kind = Kind::None;
    int decimals = 0;
    int maxChars = -1;  // numbers: the most characters the text can take
    Qt::Alignment align;
    std::vector<Field> reads;  // GridColumn::reads
    bool readsAll = false;     // rules that declare no reads
  };

  void bindRows(const Table* table, Table* writable, std::vector<int> rows);
  void resolve();
  void dropBinding();
  QString displayText(const GridColumn& c, const Resolved& r, int rec) const;
  // The display role's text: displayText, a flag column's code, or none
  // while the column's hideText holds.
  QString shownText(const GridColumn& c, const Resolved& r, int rec) const;
  // The record a valid index shows, or 0.
  int shownRecord(const QModelIndex& index) const;
  QColor background(const GridColumn& c, int rec) const;
  QColor foreground(const GridColumn& c, int rec) const;
  std::optional<QFont> cellFont(const GridColumn& c, int rec) const;
  struct WidestCache;
  // The widest number of a numeric column over `rows`, or over every
  // record when `rows` is null, kept in `w` for the field's version.
  int widestIn(WidestCache& w, int column, const std::vector<int>* rows) const;

  std::vector<GridColumn> columns_;
  std::vector<Resolved> resolved_;
  CellColour rowBackground_;
  CellColour rowForeground_;
  CellFlag rowBold_;
  QFont boldFont_;
  const Table* table_ = nullptr;
  Table* writable_ = nullptr;
  std::vector<int> rows_;
  uint64_t shownStamp_ = 0;
  bool watching_ = false;
  mutable bool readAfterChange_ = false;
  uint64_t watchStamp_ = 0;
  // widestNumberChars per column, for one state of its field and the rows
  // (a grid of many rows is reset often while few of its fields changed).
  struct WidestCache {
    const Table* table = nullptr;
    std::vector<int> chars;          // -1 = not yet counted; cleared when the rows change
    std::vector<uint64_t> versions;  // the field's version when counted
  };
  mutable WidestCache widest_;
  mutable WidestCache widestOfTable_;  // every record: kept while the rows change
};

}  // namespace zelkor::ui

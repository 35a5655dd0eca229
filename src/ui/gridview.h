#pragma once
// The grid of every page: a QTableView over its own TableModel, with
// frozen leading columns and a few signals of its own.
//
// Frozen columns are a second view laid over the left edge of this one. It
// shares the model and the selection model, so the current row is one; its
// column widths and its vertical scroll follow this view's (and the other
// way round when the user drags in it), while this view scrolls sideways
// beneath it. Both headers have one height and both parts one row height,
// so their rows stay in line. The selection is the current row's, in both
// parts, however the row became current (a click in either part, a key, a
// row chosen from code); a grid set to select nothing highlights no row.
// Hiding or showing a column in the overlay (as the frozen part grows or
// shrinks with the viewport) never changes a width of the grid's. A click
// or a row chosen from code scrolls only the rows; the keyboard alone
// moves the grid sideways to its cell. A choice column (GridColumn::
// choices) draws its combo on every row; a click on an editable one opens
// it.

#include <QHeaderView>
#include <QTableView>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/tablemodel.h"

namespace zelkor::ui {

class GridView : public QTableView {
  Q_OBJECT

 public:
  explicit GridView(QWidget* parent = nullptr);
  ~GridView() override;

  TableModel& tableModel() { return *model_; }
  const TableModel& tableModel() const { return *model_; }

  // Declares the columns (and applies their widths). A numeric column's
  // width is its least: each bind widens it to the widest number it then
  // shows, in the font it is drawn in (its own or the grid's, in bold when
  // a rule may make its cells bold), so no number is cut to "...".
  void setColumns(std::vector<GridColumn> columns);
  // The width of columns [first, first + count), as laid out now.
  int columnsWidth(int first, int count) const;
  // The refill of a page: unbind() before the work tables change, bind()
  // once they are complete.
  void bind(const Table& table);
  void bind(Table& table);
  void bind(const TableView& view);
  // A view's rows over a table bound for writing (edits under a filter).
  void bind(Table& table, const TableView& view);
  void unbind();
  // A sort of the bound rows in place: beginReorder() before the table's
  // records move, endReorder(view) after, with no paint between (the
  // rows are read as they stand). The current row goes, as a
  // bind's reset lets it go (currentRecordChanged is not sent); the
  // columns, the frozen part, the display order and the scroll stay, every
  // cell repaints and each column is fitted to its numbers as a bind fits
  // it. A view that is not the same count of rows of the bound table is
  // bound instead. True when the binding stood.
  void beginReorder();
  bool endReorder(const TableView& view);
  // The page rewrote every value of these columns, the rows standing: they
  // repaint, and a shown one widens to its widest number.
  void valuesChanged(const std::vector<int>& columns);
  // A refill of `view` after the page wrote `fields` only, fields that no
  // column but their own reads: when the grid shows the view's table and
  // rows already and no other field changed since its cells were last
  // shown whole (the table's field stamps), the columns of the changed
  // fields repaint and widen as a bind would have them; else it binds.
  // A bind repaints every cell, which on a grid of many columns is the
  // larger part of a click. True when the binding was kept.
  bool refill(const TableView& view, const std::vector<Field>& fields);

  // ---- the bound table rewritten in place ----
  // A long computation that rewrites the bound table while its progress
  // paints the window may keep the grid bound instead of unbind() and
  // bind(): beginRewrite() before it keeps the values of every field the
  // columns read, and refillChanged(view) after it shows the view as a
  // bind would, repainting only what changed. Reads of the table while it
  // changes are watched: a grid that may have shown it half rewritten
  // binds again.
  void beginRewrite();
  bool rewriting() const { return rewrite_.has_value(); }
  // Whether refillChanged(view) would keep the binding now.
  bool keepsBinding(const TableView& view) const;
  // When the grid shows the view's table and rows already (and, after a
  // rewrite, read nothing of it while it changed), the binding stands: the
  // columns whose field or declared reads (GridColumn::reads) changed since
  // the cells were last shown whole repaint (after a rewrite, a field
  // written again with the same values is no change), and every shown
  // column is fitted to its numbers as a bind fits it. Otherwise it binds.
  // Nothing else repaints: not the frozen part's other columns, the
  // headers or the scroll bars, which a bind's reset repaints whole. Ends
  // a rewrite. True when the binding stood.
  bool refillChanged(const TableView& view);
  // No current row and no selection, as a bind's reset leaves them: both
  // parts repaint the row, and currentRecordChanged is not sent (a reset
  // sends nothing).
  void letCurrentGo();
  // A column's caption, colours or font changed at run time (as
  // TableModel::changeColumn): its header sections and cells repaint, and
  // the rows are laid out again only when the header's height changed.
  void changeHeader(int column, const std::function<void(GridColumn&)>& change);

  // The columns at the first `count` display positions stay in place when
  // the grid scrolls sideways; the part frozen is capped to about 60 % of
  // the viewport, so something always scrolls.
  void setFrozenColumns(int count);
  int frozenColumns() const { return frozen_; }
  // The display positions frozen now (the cap applied).
  int frozenShown() const;

  // ---- display order ----
  // Lets the user drag columns to other places; a column declared not
  // movable comes back to where it was. The frozen part follows.
  void setColumnsMovable(bool movable);
  // The whole order at once: logical columns by display position.
  void setDisplayOrder(const std::vector<int>& logicalByPosition);
  std::vector<int> displayOrder() const;
  // Moves a column as a drag by the user does (tests, keyboard).
  void moveColumn(int logical, int toPosition);
  QTableView* frozenView() const { return frozenView_; }

  // The record of the current row (0 when there is none).
  int currentRecord() const;
  void setCurrentRecord(int rec);
  // Row height in pixels, for both views.
  void setRowHeight(int pixels);
  // The current row and any selection in the highlight colour (the
  // default), or off: every row keeps its own colours, for a grid whose
  // row colour is what it tells (the upsets list).
  void setRowHighlight(bool on);
  bool rowHighlight() const { return rowHighlight_; }
  // A line of `pixels` around the highlighted row, across both parts (0,
  // the start: none).
  void setCurrentRowFrame(int pixels);
  int currentRowFrame() const { return rowFrame_; }
  // The logical columns shown first and last in display order (-1: none).
  std::pair<int, int> shownEnds() const { return ends_; }
  // The header, the frozen part's with it, holds `lines` lines of its
  // font, and a caption too wide for its column wraps at its blanks over
  // them ("Yield (%)" above "opponent"); 1, the default, keeps one line.
  void setHeaderLines(int lines);
  int headerLines() const { return headerLines_; }
  // The least width, `least` or more, at which column's caption wraps
  // onto no more than the header's lines in the header's font (or the
  // column's own); `least` for a caption that fits it already.
  int captionWidth(int column, int least) const;

 signals:
  void headerClicked(int column);
  void currentRecordChanged(int rec);
  void recordActivated(int rec);  // double click or Enter
  void contextMenuAt(int rec, int column, QPoint globalPos);
  // A press of any mouse button on a cell of either part (the right one
  // too: the context menu comes after it), with the record shown there
  // and the logical column.
  void cellPressed(int rec, int column);
  // The pointer entered or left a column's header (either view); `pos`
  // in the coordinates of the grid's window.
  void headerEntered(int column, QPoint pos);
  void headerLeft(int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void updateGeometries() override;

 private:
  void applyColumns(bool declared);
  void endRewrite();
  int fittedWidth(int column, int width) const;
  struct NumberWidths;
  NumberWidths& numberWidthsOf(int column) const;
  int numberWidth(NumberWidths& widths, int chars) const;
  void applyFrozen();
  void placeFrozen();
  void syncHeights();
  void selectCurrentRow();
  int frozenWidth() const;
  void widthChanged(QHeaderView* from, int logical, int newSize);
  void menuRequested(QTableView* view, const QPoint& pos);
  void sectionMoved(QHeaderView* from, int logical, int oldVisual, int newVisual);
  void hoverAt(QHeaderView* header, QPoint pos);

  TableModel* model_;
  QTableView* frozenView_;
  QWidget* edge_ = nullptr;  // the line at the frozen part's right edge
  int frozen_ = 0;
  bool syncing_ = false;
  bool rowHighlight_ = true;
  bool selecting_ = false;
  bool keyMove_ = false;  // the keyboard moves the current cell
  int rowFrame_ = 0;
  std::pair<int, int> ends_{-1, -1};
  int hovered_ = -1;  // the header under the pointer
  std::vector<int> kept_;  // widths before a reset; -(w+1) = hidden
  struct Rewrite {
    const Table* table = nullptr;
    uint64_t stamp = 0;  // the table's stamp at beginRewrite
    int records = 0;
    // By field index: the values of the fields the columns read (none for
    // the others, and for kinds kept otherwise).
    std::vector<std::optional<std::string>> images;
    std::vector<Field> pending;  // changed before, not yet shown whole
  };
  std::optional<Rewrite> rewrite_;
  int headerLines_ = 1;
  int frozenAsked_ = -1;  // the overlay's header height asked when last laid out
  // numberWidth's measures for the grid's style and font, one set per
  // font the columns' numbers are drawn in.
  struct NumberWidths {
    QFont font;  // a column's own font, or the grid's
    bool bold = false;
    std::vector<int> pixels;  // by count of digits; -1 = not yet measured
  };
  mutable std::vector<NumberWidths> numberWidths_;
  mutable const QStyle* numberStyle_ = nullptr;
  mutable QFont numberFont_;
  mutable int numberMargin_ = 0;
};

}  // namespace zelkor::ui

// The grid model: what each role shows, how refills, appends and edits are
// told to the views.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTemporaryDir>

#include "ui/tablemodel.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

using uitest::teamsTable;

// Column positions matter here: the tests below address cells by these indexes, so 0 is text, 1
// and 2 are numbers, 3 is a date and 4 a logical. The field names must exist in the table that is
// bound, since a bind with an unknown field throws.
std::vector<GridColumn> teamColumns() {
  std::vector<GridColumn> cols(5);
  cols[0].field = "nume";
  cols[0].caption = "Team";
  cols[1].field = "puncte";
  cols[1].caption = "Pts";
  cols[2].field = "medie";
  cols[2].caption = "Avg";
  cols[3].field = "data";
  cols[3].caption = "Date";
  cols[4].field = "activ";
  cols[4].caption = "On";
  return cols;
}

// An invalid QVariant also turns into an empty string, so comparing with "" cannot tell a missing
// value from an empty text. Tests that need the difference call data() and look at isValid().
QString cell(const TableModel& m, int row, int col, int role = Qt::DisplayRole) {
  return m.data(m.index(row, col), role).toString();
}

TEST(TableModel, ShowsFieldsAsTheirKindsAreRead) {
  Table t = teamsTable(20);
  TableModel m;
  m.setColumns(teamColumns());
  m.bind(t);
  ASSERT_EQ(m.rowCount(), 20);
  ASSERT_EQ(m.columnCount(), 5);
  EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Pts");
  // Rows count from 0 and records from 1, so row 6 shows record 7: "Team 7", and 21 points at
  // three a record.
  EXPECT_EQ(cell(m, 6, 0), "Team 7");
  EXPECT_EQ(cell(m, 6, 1), "21");
  EXPECT_EQ(cell(m, 6, 2), "1.00");    // the field's two decimals
  EXPECT_EQ(cell(m, 6, 3), "08/08/2025");
  EXPECT_EQ(cell(m, 6, 4), "F");
  EXPECT_EQ(m.data(m.index(6, 1), TableModel::RecordRole).toInt(), 7);
  // Numbers right, text left, logicals centred; all vertically centred.
  auto align = [&](int c) {
    return Qt::Alignment(m.data(m.index(0, c), Qt::TextAlignmentRole).value<Qt::Alignment>());
  };
  EXPECT_EQ(align(0), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(align(1), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(align(4), Qt::AlignHCenter | Qt::AlignVCenter);
}

TEST(TableModel, FormatsNumbersAsDeclared) {
  Table t("f", {N("v", 8, 3)});
  Field v = t.field("v");
  // The value -0.0004 is there for rounding: at three decimals it becomes zero, and must then read
  // "0.000" without a minus sign. append() returns the new record's number, so row r shows the
  // r-th value of this list.
  for (double x : {0.0, -0.0004, 2.6, -1.24}) t.setNum(v, t.append(), x);
  struct Case {
    const char* name;
    Format format;
    std::vector<QString> expected;
  };
  // A default Format leaves the field's own three decimals in force; this helper covers the cases
  // that override them. blankZero goes by the rounded number, so with no decimals both 0.0 and
  // -0.0004 come out blank while 2.6 reads "3".
  auto fmt = [](int decimals, bool blankZero, QString suffix) {
    Format f;
    f.decimals = decimals;
    f.blankZero = blankZero;
    f.suffix = suffix;
    return f;
  };
  std::vector<Case> cases = {
      {"own decimals", {}, {"0.000", "0.000", "2.600", "-1.240"}},
      {"one decimal", fmt(1, false, {}), {"0.0", "0.0", "2.6", "-1.2"}},
      {"blank zero", fmt(0, true, {}), {"", "", "3", "-1"}},
      {"suffix", fmt(2, false, "%"), {"0.00%", "0.00%", "2.60%", "-1.24%"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridColumn col;
    col.field = "v";
    col.format = c.format;
    // A fresh model for each case keeps one format from carrying over to the next; the table is
    // only read and can be shared.
    TableModel m;
    m.setColumns({col});
    m.bind(t);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(cell(m, r, 0), c.expected[size_t(r)]) << r;
  }
}

TEST(TableModel, CellRulesReadTheRecordShown) {
  Table t = teamsTable(10);
  Field puncte = t.field("puncte");
  std::vector<GridColumn> cols = teamColumns();
  // Rules are handed the record number, not the row. An invalid QColor means that the rule has
  // nothing to say, and the role then gives no value: record 9 has 27 points and turns green,
  // record 1 has 3 and stays without a background.
  cols[1].background = [puncte](const Table& tb, int rec) {
    return tb.num(puncte, rec) > 20 ? QColor(Qt::green) : QColor();
  };
  cols[1].bold = [](const Table&, int rec) { return rec == 3; };
  cols[0].text = [](const Table&, int rec) { return QString("#%1").arg(rec); };
  TableModel m;
  m.setColumns(cols);
  // The first argument is the rule for the row's background, left empty here, and the second the
  // one for its text colour.
  m.setRowStyle({}, [](const Table&, int rec) { return rec % 2 ? QColor(Qt::red) : QColor(); });
  // The list gives both the choice of records and their order: row 0 is record 9, row 1 record 3,
  // row 2 record 1. Record numbers and row numbers differ in every row, so a mix-up of the two
  // would show.
  TableView view{&t, {9, 3, 1}};
  m.bind(view);
  ASSERT_EQ(m.rowCount(), 3);
  EXPECT_EQ(cell(m, 0, 0), "#9");                      // the view's order
  EXPECT_EQ(m.data(m.index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));  // 27
  EXPECT_FALSE(m.data(m.index(2, 1), Qt::BackgroundRole).isValid());  // 3
  EXPECT_TRUE(m.data(m.index(1, 1), Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(m.data(m.index(0, 1), Qt::FontRole).isValid());
  EXPECT_EQ(m.data(m.index(0, 2), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));  // row rule
  EXPECT_EQ(m.recordAt(1), 3);
  EXPECT_EQ(m.rowOf(1), 2);
  // Record 5 exists in the table but not in the view, hence -1.
  EXPECT_EQ(m.rowOf(5), -1);
}

TEST(TableModel, ACellFontRuleSetsSizeBoldAndItalicOverTheColumnsFont) {
  Table t = teamsTable(3);
  std::vector<GridColumn> cols = teamColumns();
  QFont small;
  small.setPointSize(8);
  cols[1].font = small;
  cols[1].bold = [](const Table&, int) { return true; };  // the cell rule takes its place
  // CellFont holds size, bold and italic in that order. A size of 0 keeps the column's 8 points,
  // as records 1 and 3 do, while record 2 gets 9. Record 1 is not bold although the bold rule
  // above returns true for it, because the two rules are not combined.
  cols[1].cellFont = [](const Table&, int rec) {
    return rec == 2 ? CellFont{9, true, false} : CellFont{0, false, rec == 3};
  };
  TableModel m;
  m.setColumns(cols);
  m.bind(t);
  const QFont hot = m.data(m.index(1, 1), Qt::FontRole).value<QFont>();
  EXPECT_EQ(hot.pointSize(), 9);
  EXPECT_TRUE(hot.bold());
  EXPECT_FALSE(hot.italic());
  const QFont plain = m.data(m.index(0, 1), Qt::FontRole).value<QFont>();
  EXPECT_EQ(plain.pointSize(), 8);  // the column's
  EXPECT_FALSE(plain.bold());
  EXPECT_TRUE(m.data(m.index(2, 1), Qt::FontRole).value<QFont>().italic());
}

// A cell's look read at once is what the style option of the cell holds
// after the item delegate filled it from the roles, for every kind of rule.
TEST(TableModel, ACellsLookIsWhatTheStyleOptionTakesFromTheRoles) {
  // initStyleOption is protected in QStyledItemDelegate; the using-declaration makes it callable
  // from the test.
  struct Filler : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
  } filler;
  // The rules below repeat at different intervals, so that thirty records bring them together in
  // many combinations. Record 21, for one, has a background from both column 0 (21 % 3) and the
  // row (21 % 7), and record 8 a text colour from both column 1 and the row, so the precedence
  // between cell and row is compared too.
  Table t = teamsTable(30);
  std::vector<GridColumn> cols = teamColumns();
  cols[0].background = [](const Table&, int rec) { return rec % 3 == 0 ? QColor(250, 200, 200) : QColor(); };
  cols[0].bold = [](const Table&, int rec) { return rec % 2 == 0; };
  cols[1].foreground = [](const Table&, int rec) { return rec % 4 == 0 ? QColor(0, 0, 255) : QColor(); };
  cols[1].font = QFont("DejaVu Sans", 13);
  cols[1].bold = [](const Table&, int rec) { return rec % 5 == 0; };
  cols[2].cellFont = [](const Table&, int rec) { return CellFont{rec % 2 ? 11 : 0, rec % 3 == 0, rec % 5 == 0}; };
  cols[2].align = Qt::AlignCenter;
  // This gives a null string, a text with a line break and a plain number. The delegate replaces
  // the line break by a line separator character, so the look's text has to carry the same
  // replacement to compare equal.
  cols[3].text = [](const Table&, int rec) {
    return rec % 6 == 0 ? QString() : rec % 6 == 1 ? QString("two\nlines") : QString::number(rec * 7);
  };
  cols[4].format.checkBox = true;
  // The same logical field as column 4 but without the check box, so both ways of showing it are
  // compared.
  GridColumn plainLogical;
  plainLogical.field = "activ";
  cols.push_back(plainLogical);
  TableModel m;
  m.setColumns(cols);
  // Only the weight is set on this font. Its other attributes stay open and are filled in when the
  // font is resolved against the option's own.
  m.setBoldFont([] {
    QFont f;
    f.setBold(true);
    return f;
  }());
  m.setRowStyle([](const Table&, int rec) { return rec % 7 == 0 ? QColor(200, 250, 200) : QColor(); },
                [](const Table&, int rec) { return rec % 8 == 0 ? QColor(120, 0, 0) : QColor(); });
  m.bind(TableView{&t, t.rows()});
  for (int row = 0; row < m.rowCount(); ++row)
    for (int col = 0; col < m.columnCount(); ++col) {
      SCOPED_TRACE(testing::Message() << "row " << row << ", column " << col);
      const QModelIndex i = m.index(row, col);
      QStyleOptionViewItem o;
      // A marker colour: the delegate overwrites the palette's text colour only when the cell has
      // a foreground. Where (1, 2, 3) is still there afterwards, the look must hold an invalid
      // colour.
      o.palette.setColor(QPalette::Text, QColor(1, 2, 3));
      filler.initStyleOption(&o, i);
      TableModel::CellLook look;
      ASSERT_TRUE(m.look(i, look));
      EXPECT_EQ(look.text, o.text);
      // The delegate resolves a cell's font against the option's font, so the look's font gets the
      // same treatment before the comparison. A null font pointer stands for a cell with no font
      // of its own.
      EXPECT_EQ(look.font ? look.font->resolve(QStyleOptionViewItem().font) : QStyleOptionViewItem().font, o.font);
      EXPECT_EQ(look.align, o.displayAlignment);
      EXPECT_EQ(look.background.isValid() ? QBrush(look.background) : QBrush(), o.backgroundBrush);
      EXPECT_EQ(look.foreground.isValid() ? look.foreground : QColor(1, 2, 3), o.palette.color(QPalette::Text));
      EXPECT_EQ(look.checkBox, bool(o.features & QStyleOptionViewItem::HasCheckIndicator));
    }
  TableModel::CellLook none;
  EXPECT_FALSE(m.look(m.index(m.rowCount(), 0), none));
}

TEST(TableModel, FlagColumnShowsThePictureOfEachRowsCode) {
  // Pictures for 01..03 only; 02 has a file that is not a picture.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* code : {"01", "03"}) {
    QImage img(30, 20, QImage::Format_RGB32);
    // Different colours for the two pictures; both are 20 pixels high, so the height of 14 checked
    // below comes from scaling at load.
    img.fill(code[1] == '1' ? Qt::red : Qt::blue);
    ASSERT_TRUE(img.save(dir.filePath(QString(code) + ".png")));
  }
  QFile bad(dir.filePath("02.png"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a picture");
  // Closing flushes the bytes to disk, so the load below meets a file with content that fails to
  // decode, not an empty or missing one.
  bad.close();
  auto files = makeRealFiles();
  auto flags = FlagPictures::load(*files, dir.path().toStdString(), FlagPictures::range(1, 3), 14);

  Table t = teamsTable(50);  // codes 01..47, then 01..03 again
  GridColumn fc;
  fc.flags = flags;
  fc.caption = "";
  TableModel m;
  m.setColumns({fc});
  m.bind(t);
  QPixmap first = m.data(m.index(0, 0), TableModel::PictureRole).value<QPixmap>();
  QPixmap again = m.data(m.index(47, 0), TableModel::PictureRole).value<QPixmap>();
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.height(), 14);
  // Copies of a QPixmap share their cache key, so equal keys for rows 0 and 47, both code 01, show
  // that the picture is shared and not made twice.
  EXPECT_EQ(first.cacheKey(), again.cacheKey());  // one picture per code
  EXPECT_EQ(cell(m, 0, 0), "");
  EXPECT_FALSE(m.data(m.index(1, 0), TableModel::PictureRole).isValid());  // 02: no picture
  EXPECT_EQ(cell(m, 1, 0), "02");                                          // shown as its code
  EXPECT_FALSE(m.data(m.index(3, 0), TableModel::PictureRole).isValid());  // 04: outside the set
  EXPECT_EQ(cell(m, 3, 0), "");
}

TEST(TableModel, UnknownFieldStopsTheBindAndLeavesTheGridEmpty) {
  Table t = teamsTable(3);
  GridColumn c;
  c.field = "nosuch";
  TableModel m;
  // With no table bound, setColumns accepts the unknown field; the name is looked up at the bind,
  // which is where the failure comes.
  m.setColumns({c});
  EXPECT_THROW(m.bind(t), Failure);
  EXPECT_FALSE(m.isBound());
  EXPECT_EQ(m.rowCount(), 0);

  // The same when wrong columns come to a bound grid.
  m.setColumns(teamColumns());
  m.bind(t);
  // On a bound model the new columns are looked up at once, so setColumns itself throws and the
  // earlier binding is given up with it.
  EXPECT_THROW(m.setColumns({c}), Failure);
  EXPECT_FALSE(m.isBound());
  EXPECT_EQ(m.rowCount(), 0);
}

TEST(TableModel, RefillIsAResetAndAppendsAndChangesHaveTheirOwnSignals) {
  Table t = teamsTable(5);
  TableModel m;
  m.setColumns(teamColumns());
  m.bind(t);
  int resets = 0, removals = 0;
  std::vector<int> insertedAt;
  std::vector<QModelIndex> changedAt;
  // Connected after the first bind, so the two resets counted below are one from unbind and one
  // from the bind that follows the refill.
  QObject::connect(&m, &QAbstractItemModel::modelReset, [&] { ++resets; });
  QObject::connect(&m, &QAbstractItemModel::rowsInserted,
                   [&](const QModelIndex&, int first, int) { insertedAt.push_back(first); });
  QObject::connect(&m, &QAbstractItemModel::rowsRemoved, [&] { ++removals; });
  QObject::connect(&m, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& tl, const QModelIndex&) { changedAt.push_back(tl); });

  m.unbind();  // the work table is refilled while the grid shows nothing
  EXPECT_EQ(m.rowCount(), 0);
  t.zap();
  for (int i = 0; i < 3; ++i) t.append();
  m.bind(t);
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(m.rowCount(), 3);

  int r = t.append();
  // The table is changed first and the model told afterwards. Record 4 is announced as an insert
  // at row 3, with no further reset.
  m.recordAppended(r);
  ASSERT_EQ(insertedAt.size(), 1u);
  EXPECT_EQ(insertedAt[0], 3);
  EXPECT_EQ(m.rowCount(), 4);

  t.setStr(t.field("nume"), 2, "Changed");
  // cellChanged takes a record and a column: record 2 is row 1 in the signal's index.
  m.cellChanged(2, 0);
  ASSERT_EQ(changedAt.size(), 1u);
  EXPECT_EQ(changedAt[0], m.index(1, 0));
  EXPECT_EQ(cell(m, 1, 0), "Changed");

  t.remove(1);
  m.recordRemoved(1);
  EXPECT_EQ(removals, 1);
  // The remaining records keep their numbers after the removal, so the first row now stands for
  // record 2.
  EXPECT_EQ(m.recordAt(0), 2);
}

// The widest number is counted once per state of its field and rows: a
// write to that field or another set of rows counts again; a write to
// another field does not change it.
TEST(TableModel, WidestNumberFollowsItsFieldRowsAndFormat) {
  Table t = teamsTable(5);
  TableModel m;
  m.setColumns(teamColumns());
  m.bind(t);
  EXPECT_EQ(m.widestNumberChars(1), 2);  // "15"
  EXPECT_EQ(m.widestNumberChars(0), 0);  // text
  t.setNum(t.field("puncte"), 3, 12345);
  m.bind(t);
  EXPECT_EQ(m.widestNumberChars(1), 5);
  // This write comes without a new bind, and the next count of column 2 still sees it.
  t.setNum(t.field("medie"), 2, -1);
  EXPECT_EQ(m.widestNumberChars(1), 5);
  EXPECT_EQ(m.widestNumberChars(2), 5);  // "-" beside "0.71"
  // Records 1 and 2 hold 3 and 6 points. The 12345 in record 3 is outside this view, so the width
  // falls back to one character.
  TableView some{&t, {1, 2}};
  m.bind(some);
  EXPECT_EQ(m.widestNumberChars(1), 1);  // "6"
  // The bound never lies below what the numbers need.
  for (int c : {1, 2}) EXPECT_GE(m.numberCharsBound(c), m.widestNumberChars(c));
}

// A rule that hides a cell's text leaves the column a column of numbers:
// its width is still fitted to them, where a text rule would end the fit.
TEST(TableModel, TextHiddenByARuleShowsNothingAndTheColumnStillFitsItsNumbers) {
  Table t = teamsTable(5);  // points 3, 6, 9, 12, 15
  std::vector<GridColumn> cols = teamColumns();
  const Field puncte = t.field("puncte");
  cols[1].hideText = [puncte](const Table& tb, int rec) { return tb.num(puncte, rec) < 10; };
  TableModel m;
  m.setColumns(cols);
  m.bind(t);
  const char* shown[] = {"", "", "", "12", "15"};
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(cell(m, row, 1).toStdString(), shown[row]) << row;
    TableModel::CellLook look;
    ASSERT_TRUE(m.look(m.index(row, 1), look));
    EXPECT_EQ(look.text.toStdString(), shown[row]) << row;
    // The rule affects only what is shown: EditRole still gives the number itself, also where the
    // text is blank.
    EXPECT_EQ(m.data(m.index(row, 1), Qt::EditRole).toDouble(), t.num(puncte, row + 1));
  }
  // A bound above 0 shows that the column still counts as one of numbers.
  EXPECT_GT(m.numberCharsBound(1), 0);
  EXPECT_EQ(m.widestNumberChars(1), 2);
  EXPECT_TRUE(m.reads(1, t.field("nume")));  // a rule that declares no reads reads every field
}

// After the zap the model still has its five rows, but the records behind them are gone. data()
// has to check the record against the table at each read and return an invalid value.
TEST(TableModel, TableShrunkBehindItsBackShowsBlankNotACrash) {
  Table t = teamsTable(5);
  TableModel m;
  m.setColumns(teamColumns());
  m.bind(t);
  t.zap();  // a page that forgot to unbind
  EXPECT_FALSE(m.data(m.index(4, 0)).isValid());
}

TEST(TableModel, EditsWriteThroughAndBadValuesAreRefused) {
  Table t = teamsTable(3);
  std::vector<GridColumn> cols = teamColumns();
  for (GridColumn& c : cols) c.editable = true;
  cols[4].format.checkBox = true;
  TableModel m;
  m.setColumns(cols);

  // The cast picks the bind for a const table. Without it the table would be bound for writing,
  // and the two refusals below would not hold although the columns are marked editable.
  m.bind(static_cast<const Table&>(t));  // bound for reading only
  EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_FALSE(m.setData(m.index(0, 0), "x"));

  m.bind(t);
  int edited = 0;
  QObject::connect(&m, &TableModel::edited, [&] { ++edited; });
  EXPECT_TRUE(m.flags(m.index(0, 4)) & Qt::ItemIsUserCheckable);
  struct Case {
    const char* name;
    int col;
    QVariant value;
    int role;
    bool ok;
  };
  std::vector<Case> cases = {
      {"text", 0, "New name", Qt::EditRole, true},
      {"text too wide", 0, QString(30, 'x'), Qt::EditRole, false},
      {"number", 1, "42", Qt::EditRole, true},
      {"not a number", 1, "abc", Qt::EditRole, false},
      {"number too wide", 1, "1234567", Qt::EditRole, false},
      {"date", 3, "31/12/2024", Qt::EditRole, true},
      {"not a date", 3, "31/02/2024", Qt::EditRole, false},
      {"check", 4, int(Qt::Checked), Qt::CheckStateRole, true},
  };
  // The cases run in order on the same record, each refused value after an accepted one in its
  // column. The checks after the loop therefore also show that a refusal leaves the earlier value
  // alone: points stay 42 after "abc" and "1234567".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m.setData(m.index(0, c.col), c.value, c.role), c.ok);
  }
  EXPECT_EQ(t.str(t.field("nume"), 1), "New name");
  EXPECT_EQ(t.num(t.field("puncte"), 1), 42);
  EXPECT_EQ(t.date(t.field("data"), 1), Date::fromYmd(2024, 12, 31));
  EXPECT_TRUE(t.flag(t.field("activ"), 1));
  // One signal for each accepted edit: text, number, date and check. The four refused values send
  // none.
  EXPECT_EQ(edited, 4);
}

}  // namespace
}  // namespace zelkor::ui

/*
 * Lays out the games grid from a table of column definitions, binds it to the games table under
 * the markets' filter and sorts that table in place. A binding lasts until the next refill, which
 * looks up the table again and renews what the row colours and hover texts read: the `rowhigh`
 * field, the goal strings, the list form and the team fields. A header click turns the column into
 * one number per record, permutes the records, passes the permutation to the markets and refills.
 * Columns are numbered from 1 here and from 0 in the view, hence the many `- 1`.
 */
#include "advancedgoals/ui/gamesgrid.h"

#include <QHeaderView>

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include "advancedgoals/tables.h"
#include "platform/text.h"
#include "ui/flagpictures.h"

namespace zelkor::advancedgoals::ui {

namespace {

// Chooses how sortBy makes a record's key; a column with None refuses the click and keeps its
// order.
enum class SortKind { None, Text, Date, LeadingNumber, Number };

// The entries must stay in number order without gaps, as sortBy finds column n at index n - 1. An
// empty field name leaves the column unbound.
struct ColumnDef {
  int number;          // Column1..Column38
  const char* caption;
  const char* field;
  SortKind sort;
  int width;
};

// By column number.
const std::array<ColumnDef, kGamesColumns> kColumns = {{
    {1, "", "codsteag", SortKind::None, 26},
    {2, "League", "league", SortKind::Text, 120},
    {3, "Date", "datamecic", SortKind::Date, 62},
    {4, "R", "etapa", SortKind::LeadingNumber, 26},
    {5, "Home team", "txtechipa1", SortKind::Text, 122},
    {6, "Away team ", "txtechipa2", SortKind::Text, 122},
    {7, "ELO H", "elohomeo", SortKind::Number, 44},
    {8, "ELO A", "eloawayo", SortKind::Number, 44},
    {9, "1", "cotaa", SortKind::Number, 38},
    {10, "X", "cotae", SortKind::Number, 38},
    {11, "2", "cotad", SortKind::Number, 38},
    {12, "O2.5", "cotao", SortKind::Number, 38},
    {13, "U2.5", "cotau", SortKind::Number, 38},
    {14, "Result", "result", SortKind::None, 66},
    {15, "Fo", "formah", SortKind::Number, 30},
    {16, "rm", "formaa", SortKind::Number, 30},
    {17, "Diff.", "formadif", SortKind::Number, 34},
    {18, "Diff", "elodiff", SortKind::Number, 38},
    {19, "T(h)", "place1", SortKind::LeadingNumber, 54},
    {20, "T(a)", "place2", SortKind::LeadingNumber, 54},
    {21, "S", "sezonul", SortKind::Text, 24},
    {22, "Home goals", "goalsh", SortKind::None, 90},
    {23, "Away goals", "goalsa", SortKind::None, 90},
    {24, "GG", "gg", SortKind::Number, 38},
    {25, "NG", "ng", SortKind::Number, 38},
    {26, "O0.5", "cotao0", SortKind::Number, 38},
    {27, "U0.5", "cotau0", SortKind::Number, 38},
    {28, "O1.5", "cotao1", SortKind::Number, 38},
    {29, "U1.5", "cotau1", SortKind::Number, 38},
    {30, "O3.5", "cotao3", SortKind::Number, 38},
    {31, "U3.5", "cotau3", SortKind::Number, 38},
    {32, "O4.5", "cotao4", SortKind::Number, 38},
    {33, "U4.5", "cotau4", SortKind::Number, 38},
    {34, "Home+Away goals", "goalsha", SortKind::None, 150},
    {35, "Shots", "stats1", SortKind::None, 60},
    {36, "ShotsT", "stats2", SortKind::None, 60},
    {37, "Cor", "stats3", SortKind::None, 60},
    {38, "Ballp", "", SortKind::None, 40},
}};

// Must hold each number from 1 to 38 once. The first nine places (1, 2, 21, 3, 4, 5, 19, 6, 20)
// are the ones setLocked freezes.
const std::array<int, kGamesColumns> kDisplay = {1,  2,  21, 3,  4,  5,  19, 6,  20, 9,  10, 11, 26,
                                                 27, 28, 29, 12, 13, 30, 31, 32, 33, 24, 25, 14, 22,
                                                 23, 34, 7,  8,  18, 15, 16, 17, 35, 36, 37, 38};

// The number a text starts with ("12 (3)" is 12); none sorts first.
double leadingNumber(std::string_view raw) {
  // Blanks are trimmed first, so " 7 (2)" gives 7 and not "no number". A text without a leading
  // digit gives -1, which stays below a real 0.
  const std::string_view t = text::trim(raw);
  double v = 0;
  size_t i = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) v = v * 10 + (t[i] - '0');
  return i == 0 ? -1 : v;
}

}  // namespace

const std::array<int, kGamesColumns>& GamesGrid::displayColumns() { return kDisplay; }

// Columns are added in number order and only then rearranged for display, so a column's logical
// index stays its number less one wherever it is shown. refill comes last, since it binds the
// columns set up here.
GamesGrid::GamesGrid(Context& ctx, AgsMarkets& markets, QWidget* parent)
    : GridView(parent), ctx_(ctx), markets_(markets) {
  setObjectName("grdgoalspage3");
  const auto flags = zelkor::ui::FlagPictures::load(
      ctx_.files(), ctx_.folders().flags,
      zelkor::ui::FlagPictures::withPicturesIn(ctx_.files(), ctx_.folders().flags, zelkor::ui::FlagPictures::range(1, 45)));
  std::vector<zelkor::ui::GridColumn> columns;
  for (const ColumnDef& d : kColumns) {
    zelkor::ui::GridColumn c;
    if (*d.field) c.field = d.field;
    c.caption = QString::fromUtf8(d.caption);
    c.width = d.width;
    c.headerToolTip = QString();  // the window shows no tooltips
    if (d.number == 1) c.flags = flags;
    if (d.number >= 9 && d.number <= 13) c.format.decimals = 2;
    if ((d.number >= 24 && d.number <= 33)) c.format.decimals = 2;
    if (d.number == 38) c.text = [](const Table&, int) { return QString(); };
    // The whole text on hover, wherever the column or the field cuts it,
    // as the customer screens give their team names.
    if (d.number == 22 || d.number == 23 || d.number == 34) {
      const int list = d.number == 22 ? 0 : d.number == 23 ? 1 : 2;
      // The tip is built when the pointer rests on the cell, so it reads the strings of the latest
      // refill and costs nothing while the grid fills.
      c.toolTip = [this, list](const Table&, int rec) { return goalListTip(rec, list); };
    }
    if (d.number == 5 || d.number == 6) {
      const size_t side = d.number == 5 ? 0 : 1;
      c.toolTip = [this, side](const Table& t, int rec) {
        const std::string_view name = text::trim(t.raw(teamFields_[side], rec));
        return QString::fromUtf8(name.data(), qsizetype(name.size()));
      };
    }
    if (d.number == 15) c.headerAlign = Qt::AlignRight | Qt::AlignVCenter;
    if (d.number == 16) c.headerAlign = Qt::AlignLeft | Qt::AlignVCenter;
    columns.push_back(std::move(c));
  }
  setColumns(std::move(columns));
  // Background, text colour and bold each test hasRowhigh_ first, because a games table may lack
  // the field and rowhigh_ would then name nothing in it.
  tableModel().setRowStyle(
      [this](const Table& t, int rec) {
        return hasRowhigh_ && t.num(rowhigh_, rec) == 1 ? QColor(210, 210, 210) : QColor(255, 255, 255);
      },
      [this](const Table& t, int rec) {
        return hasRowhigh_ && t.num(rowhigh_, rec) == 1 ? QColor(0, 0, 255) : QColor(0, 0, 0);
      },
      [this](const Table& t, int rec) { return hasRowhigh_ && t.num(rowhigh_, rec) == 1; });
  // Display places hold column numbers, the view wants indices: the third place holds column 21
  // and so passes 20.
  std::vector<int> order;
  for (int n : kDisplay) order.push_back(n - 1);
  setDisplayOrder(order);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // The current game is drawn like any other row.
  setSelectionMode(QAbstractItemView::NoSelection);
  setRowHighlight(false);
  setContextMenuPolicy(Qt::CustomContextMenu);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setFrozenColumns(kLockedColumns);
  // The optional columns start hidden; the show methods below bring back 26 to 37.
  for (int n = 26; n <= 38; ++n) setColumnHidden(n - 1, true);
  connect(this, &GridView::headerClicked, this, [this](int logical) { sortBy(logical + 1); });
  refill();
}

// Takes the whole strings of the record and formats them anew rather than reading the cell's
// field. Without a games table there are no strings and the tip is empty.
QString GamesGrid::goalListTip(int rec, int list) const {
  if (!goalStrings_) return {};
  const auto [h, a] = goalStrings_->of(rec);
  const GoalListTexts whole = goalListTexts(h, a, listForm_);
  return QString::fromStdString(list == 0 ? whole.home : list == 1 ? whole.away : whole.merged);
}

void GamesGrid::setLocked(bool on) { setFrozenColumns(on ? kLockedColumns : 0); }

// The old binding and strings are dropped before the table is tested, so a missing table leaves an
// empty grid and not one still reading the former games.
void GamesGrid::refill() {
  Table* games = ctx_.tables().find(slot::goalspage3);
  unbind();
  goalStrings_.reset();
  if (!games) return;
  hasRowhigh_ = false;
  if (auto f = games->findField("rowhigh")) {
    rowhigh_ = *f;
    hasRowhigh_ = true;
  }
  goalStrings_.emplace(markets_.goalStrings(*games));
  listForm_ = markets_.listForm();
  teamFields_ = {games->field("txtechipa1"), games->field("txtechipa2")};
  if (const auto& filter = markets_.gamesFilter()) {
    // The filter is copied and its table pointer set to the table just looked up, so the markets'
    // own filter stays as it is.
    TableView view = *filter;
    view.table = games;
    bind(view);
  } else {
    bind(*games);
  }
  if (tableModel().rowCount() > 0) setCurrentRecord(tableModel().recordAt(0));
}

// Returns false, with nothing changed, for a number outside 1 to 38, a column that does not sort
// or a missing table.
bool GamesGrid::sortBy(int column) {
  if (column < 1 || column > kGamesColumns) return false;
  const ColumnDef& d = kColumns[size_t(column - 1)];
  if (d.sort == SortKind::None) return false;
  Table* games = ctx_.tables().find(slot::goalspage3);
  if (!games) return false;
  const bool ascendingFirst = column == 5 || column == 6;
  // An even click count takes the column's first direction. For a team column 0 clicks give true
  // == true, ascending; for another column false == true, descending, and its second click false
  // == false, ascending. The count rises only after the tests above, so a refused click does not
  // turn the direction.
  const bool ascending = ascendingFirst == (sorts_[size_t(column - 1)] % 2 == 0);
  ++sorts_[size_t(column - 1)];

  const int n = games->recordCount();
  // Records count from 1, so slot 0 stays unused and a record number indexes its key directly. The
  // day and number columns count from 0, hence `r - 1` there.
  std::vector<double> keys(size_t(n) + 1, 0);
  if (d.sort == SortKind::Date) {
    // The key is the day number in `datameci`; the column itself shows `datamecic`.
    const Field f = games->field("datameci");
    const int32_t* days = games->days(f);
    for (int r = 1; r <= n; ++r) keys[size_t(r)] = days[r - 1];
  } else if (d.sort == SortKind::Number) {
    const NumberColumn c = games->numberColumn(games->field(d.field));
    for (int r = 1; r <= n; ++r) keys[size_t(r)] = c[r - 1];
  } else if (d.sort == SortKind::LeadingNumber) {
    const Field f = games->field(d.field);
    for (int r = 1; r <= n; ++r) keys[size_t(r)] = leadingNumber(games->raw(f, r));
  } else {
    // A text column holds few distinct values (teams, leagues, seasons):
    // each game sorts by the rank of its text among them, so the sort of
    // every game compares numbers, not texts.
    const Field f = games->field(d.field);
    // The map's keys point into the table's own text, so they serve only until the records are
    // moved. Texts B, A, B give A rank 0 and B rank 1, thus keys 1, 0, 1. Ranks follow byte order,
    // so capitals come before small letters.
    std::unordered_map<std::string_view, int> rankOf;
    for (int r = 1; r <= n; ++r) rankOf.emplace(games->raw(f, r), 0);
    std::vector<std::string_view> distinct;
    distinct.reserve(rankOf.size());
    for (const auto& [text, rank] : rankOf) distinct.push_back(text);
    std::sort(distinct.begin(), distinct.end());
    for (size_t i = 0; i < distinct.size(); ++i) rankOf[distinct[i]] = int(i);
    for (int r = 1; r <= n; ++r) keys[size_t(r)] = rankOf[games->raw(f, r)];
  }
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  // Descending swaps the operands instead of reversing the result, so equal keys keep their
  // present order both ways. Sorting by date and then by league therefore leaves each league's
  // games in date order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return ascending ? keys[size_t(a)] < keys[size_t(b)] : keys[size_t(b)] < keys[size_t(a)];
  });
  // The view lets go before the records move. The markets must learn the order before refill,
  // which asks them for the filter and the goal strings. `order` lists old record numbers in their
  // new sequence: keys 5, 9, 7 descending give 2, 3, 1.
  unbind();
  games->reorder(order);
  markets_.gamesReordered(order);
  refill();
  return true;
}

void GamesGrid::showMoreMarkets(bool on) {
  for (int n = 26; n <= 33; ++n) setColumnHidden(n - 1, !on);
}

void GamesGrid::showHomeAwayGoals(bool on) { setColumnHidden(33, !on); }

// `filter` counts from 1 to 3 and is not checked: 1 is column 35, index 34. An empty header keeps
// the caption, so hiding needs none.
void GamesGrid::showStatistic(int filter, bool on, const QString& header) {
  const int column = 34 + filter;  // 35-37
  if (!header.isEmpty()) tableModel().setCaption(column - 1, header);
  setColumnHidden(column - 1, !on);
}

}  // namespace zelkor::advancedgoals::ui

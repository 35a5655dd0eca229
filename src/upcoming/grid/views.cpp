/*
 * Holds the grid's column numbers in six blocks, puts them together into a display order for each
 * view, and writes the selection, marks and alert fields of the list. A view only rearranges whole
 * blocks, so a column changes place within its block in one table and every view follows. The
 * marks and the alerts work alike: the list's rows are first indexed by trimmed game code, then
 * the other table is read once and each of its records writes to the rows found under its code.
 */
#include "upcoming/grid/views.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "data/upcominglist.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

constexpr std::array<int, 25> kHead = {51, 1,  21, 48, 2,  3,  4,  5,  72, 73, 74, 75, 76,
                                       19, 6,  77, 78, 79, 80, 81, 20, 70, 71, 82, 83};
constexpr std::array<int, 12> kValue = {7, 49, 62, 63, 64, 65, 8, 50, 66, 67, 68, 69};
constexpr std::array<int, 15> kOdds = {9, 10, 11, 52, 53, 54, 55, 12, 13, 56, 57, 58, 59, 60, 61};
constexpr std::array<int, 5> kResultForm = {14, 15, 16, 17, 18};
constexpr std::array<int, 12> kStatistics = {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
constexpr std::array<int, 14> kStreaks = {34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};
// `viewOrder` fills an array of `kColumns` places without a bounds check and relies on this sum
// (25 + 12 + 15 + 5 + 12 + 14 = 83). Only the count is checked here: a new column must also have a
// number that no other block uses.
static_assert(kHead.size() + kValue.size() + kOdds.size() + kResultForm.size() + kStatistics.size() +
                  kStreaks.size() ==
              size_t(kColumns));

using B = ColumnBlock;
constexpr std::array<B, kColumnBlocks> kNormal = {B::Head, B::Value, B::Odds, B::ResultForm, B::Statistics,
                                                  B::Streaks};
constexpr std::array<B, kColumnBlocks> kStats = {B::Head, B::Statistics, B::Value, B::Odds, B::ResultForm,
                                                 B::Streaks};
constexpr std::array<B, kColumnBlocks> kStreakView = {B::Head, B::Streaks, B::Value, B::Odds, B::ResultForm,
                                                      B::Statistics};

std::string_view trimmed(std::string_view s) { return text::trim(s); }

}  // namespace

std::span<const int> blockColumns(ColumnBlock block) {
  switch (block) {
    case B::Head: return kHead;
    case B::Value: return kValue;
    case B::Odds: return kOdds;
    case B::ResultForm: return kResultForm;
    case B::Statistics: return kStatistics;
    case B::Streaks: return kStreaks;
  }
  return {};
}

const std::array<ColumnBlock, kColumnBlocks>& viewBlocks(UpcomingView view) {
  switch (view) {
    case UpcomingView::Statistics: return kStats;
    case UpcomingView::PositiveStreaks:
    // Both streak views share one column order, so the order alone does not tell which of the two
    // is active.
    case UpcomingView::NegativeStreaks: return kStreakView;
    case UpcomingView::Normal: break;
  }
  return kNormal;
}

std::array<int, kColumns> viewOrder(UpcomingView view) {
  std::array<int, kColumns> order{};
  size_t at = 0;
  // The head fills indexes 0 to 24 in every view. Index 25 then gets column 7 in the normal view,
  // 22 in the statistics view and 34 in the streak views.
  for (ColumnBlock b : viewBlocks(view))
    for (int column : blockColumns(b)) order[at++] = column;
  return order;
}

void applySelection(Table& list, const ListFilter& filter, SelectAction action) {
  const Field f = list.field("lineselect");
  list.forEach([&](int r) {
    // The filter is asked before the action is looked at, so even `None` leaves a row outside the
    // filter as it was.
    if (!filter.passes(r)) return;
    switch (action) {
      case SelectAction::All: list.setFlag(f, r, true); break;
      case SelectAction::None: list.setFlag(f, r, false); break;
      case SelectAction::Invert: list.setFlag(f, r, !list.flag(f, r)); break;
    }
  });
}

void clearSelection(Table& list) {
  const Field f = list.field("lineselect");
  list.forEach([&](int r) { list.setFlag(f, r, false); });
}

std::optional<std::string_view> rebuildMarks(Table& list, MarksSource source, const Table* mygames,
                                             const Table* mybets) {
  const Field verif = list.field("verif"), code = list.field("codmeci");
  // Rows by game code, so each source record finds its rows at once.
  std::unordered_map<std::string, std::vector<int>> rows;
  list.forEach([&](int r) {
    // The old marks must go before anything is written: the bets are appended to what the field
    // holds, and a row without a matching record would otherwise keep its former text.
    list.setStr(verif, r, "");
    std::string_view c = trimmed(list.raw(code, r));
    // A game listed in several rows has all of them under its code, and each gets the mark. Rows
    // without a code stay out of the index.
    if (!c.empty()) rows[std::string(c)].push_back(r);
  });
  // Walks one source table and calls `write` for each list row of a record's game. Inside this
  // lambda `source` is that table, while in the switch below it is the chosen kind of marks.
  auto each = [&](const Table& source, std::string_view textField, auto&& write) {
    const Field sc = source.field("codmeci"), st = source.field(textField);
    source.forEach([&](int s) {
      std::string_view c = trimmed(source.raw(sc, s));
      if (c.empty()) return;
      auto it = rows.find(std::string(c));
      if (it == rows.end()) return;
      const std::string value(trimmed(source.str(st, s)));
      for (int r : it->second) write(r, value);
    });
  };
  switch (source) {
    case MarksSource::MyGames:
      if (mygames)
        each(*mygames, "verif", [&](int r, const std::string& v) { list.setStr(verif, r, list.fit(verif, v)); });
      // The caption is returned even when the table is not open; the column is then empty under
      // its new header.
      return kMyGamesCaption;
    case MarksSource::MyBets:
      if (mybets)
        each(*mybets, "marketd", [&](int r, const std::string& v) {
          // The field itself collects the markets: a game with the bets "A" and then "B" reads "A"
          // after the first record and "A, B" after the second.
          std::string now = list.str(verif, r);
          list.setStr(verif, r, list.fit(verif, now.empty() ? v : now + ", " + v));
        });
      return kMyBetsCaption;
    case MarksSource::SimilarOdds: break;
  }
  return std::nullopt;
}

void markEarlyAlerts(Table& list, std::span<const int> shown, const Table& results) {
  const Field code = list.field("codmeci"), alert = list.field("alert");
  std::unordered_map<std::string, std::vector<int>> rows;
  // Only the shown rows are indexed, so a hidden row can never be found below. Nothing is cleared
  // first: a shown row whose game has no result keeps its `alert`.
  for (int r : shown) {
    std::string_view c = trimmed(list.raw(code, r));
    if (!c.empty()) rows[std::string(c)].push_back(r);
  }
  const Field rc = results.field("codmeci"), rr = results.field("result");
  results.forEach([&](int s) {
    // A result without a code needs no test of its own, because the index has no empty key.
    auto it = rows.find(std::string(trimmed(results.raw(rc, s))));
    if (it == rows.end()) return;
    const std::string name(trimmed(results.str(rr, s)));
    for (int r : it->second) list.setStr(alert, r, list.fit(alert, name));
  });
}

}  // namespace zelkor::upcoming

/*
 * Defines the schemas of the eight result tables and refills such tables whole. The schema
 * functions serve the registration of the layouts, and the field structs look the same names up
 * again in an opened table, so a field renamed in a schema must be renamed in its struct too.
 * `numberedRows` and `resetHeadToHead` both build their rows in an empty copy: the first hands
 * that copy back to its caller, the second puts it in place of the old content itself.
 */
#include "private/ratingyieldtables.h"

#include <array>

#include "data/coretables.h"
#include "football/markets.h"

namespace zelkor::privatescreens {

namespace {

// A measure: 13 digits before the point hold an LB of a team whose xTGR
// lies a millionth from 0.
FieldDef measure(std::string name) { return N(std::move(name), 18, 4); }

// `headToHeadSchema` adds "h" or "a" to these names, and their order is the column order of each
// half. The rating tables hold the same measures in another order, so carry figures across by
// name, not by position.
constexpr std::array<std::string_view, 8> kHalfFigures = {"games", "tsr", "tsotr", "tgr", "xtgr", "lb", "bposs", "pdo"};

}  // namespace

Schema yieldTableSchema() {
  return {N("pl", 5), C("team", 30), C("league", 51), N("games", 6), N("yield", 10, 2)};
}

Schema ratingTableSchema(bool withYield) {
  Schema s = {N("pl", 5), C("team", 30), C("league", 51), N("games", 6)};
  for (const char* m : {"tsr", "tsotr", "tgr", "pdo", "bposs", "xtgr", "lb"}) s.push_back(measure(m));
  if (withYield) s.push_back(N("yield", 10, 2));
  return s;
}

Schema sevenYieldSchema() {
  Schema s = yieldTableSchema();
  // Drops `yield`, which works only while that is the last field of `yieldTableSchema`; the seven
  // market yields take its place.
  s.pop_back();
  for (football::StandardMarket m : football::kAllStandardMarkets)
    s.push_back(N(std::string(football::standardMarketInfo(m).yieldField), 10, 2));
  return s;
}

Schema headToHeadSchema() {
  Schema s = {C("season", 20)};
  // The side is the outer loop, so the home half stands whole before the away half: "gamesh" to
  // "pdoh", then "gamesa" to "pdoa", 17 fields with the caption.
  for (const char* side : {"h", "a"})
    for (std::string_view f : kHalfFigures) {
      const std::string name = std::string(f) + side;
      s.push_back(f == "games" ? N(name, 6) : measure(name));
    }
  return s;
}

void registerRatingYieldLayouts(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::marvok), yieldTableSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::marvok0), ratingTableSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::marvok1), ratingTableSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::marvok2), headToHeadSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::tessin), sevenYieldSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::tessin0), ratingTableSchema(false), freeFormat(), false});
  registry.add(Layout{std::string(tbl::tessin1), ratingTableSchema(false), freeFormat(), false});
  registry.add(Layout{std::string(tbl::tessin2), headToHeadSchema(), freeFormat(), false});
}

YieldTableFields::YieldTableFields(const Table& t)
    : pl(t.field("pl")), team(t.field("team")), league(t.field("league")), games(t.field("games")),
      yield(t.field("yield")) {}

// `yield` is the one field looked up as optional, so that the struct also serves tables made with
// `withYield` false. There it stays a default `Field{}` and must not be used to read or write.
RatingTableFields::RatingTableFields(const Table& t)
    : pl(t.field("pl")), team(t.field("team")), league(t.field("league")), games(t.field("games")),
      tsr(t.field("tsr")), tsotr(t.field("tsotr")), tgr(t.field("tgr")), pdo(t.field("pdo")),
      bposs(t.field("bposs")), xtgr(t.field("xtgr")), lb(t.field("lb")), yield(t.findField("yield").value_or(Field{})) {}

SevenYieldFields::SevenYieldFields(const Table& t)
    : pl(t.field("pl")), team(t.field("team")), league(t.field("league")), games(t.field("games")) {
  // The market index counts from 1 and the array from 0, hence the 1 taken off.
  for (football::StandardMarket m : football::kAllStandardMarkets)
    yields[size_t(football::indexOf(m) - 1)] = t.field(football::standardMarketInfo(m).yieldField);
}

Table numberedRows(const Table& like, const Table& src, const std::vector<int>& order) {
  Table next = like.emptyCopy(like.name());
  next.appendRecords(src, order);
  const Field pl = next.field("pl");
  // Overwrites the places copied from `src`: with `order` {7, 3}, record 7 gets place 1 and record
  // 3 place 2, whatever they held before.
  for (int r = 1; r <= next.recordCount(); ++r) next.setNum(pl, r, r);
  return next;
}

std::string seasonCaption(int season) {
  return "Season " + std::to_string(1999 + season) + "/" + std::to_string(2000 + season);
}

void resetHeadToHead(Table& t, int h2hSeason) {
  const Field season = t.field("season");
  std::array<std::string, kHeadToHeadRows> captions;
  const std::vector<int> rows = t.rows();
  const bool sixRows = rows.size() == size_t(kHeadToHeadRows);
  for (int i = 0; i < 4; ++i) captions[size_t(i)] = seasonCaption(h2hSeason - i);
  captions[4] = kHeadToHeadRowCaption;
  captions[5] = kLeagueRowCaption;

  // Another number of rows settles the answer at once, which also keeps the loop from reading
  // `captions` beyond its six entries.
  bool same = sixRows;
  for (size_t i = 0; same && i < rows.size(); ++i) {
    same = t.str(season, rows[i]) == captions[i];
    // Character fields other than the caption are not compared; the first figure that is not 0
    // ends both loops.
    for (int f = 0; same && f < t.fieldCount(); ++f)
      if (Field{f} != season && t.def(Field{f}).type != FieldType::Character) same = t.num(Field{f}, rows[i]) == 0;
  }
  if (same) return;
  Table next = t.emptyCopy(t.name());
  for (const std::string& caption : captions) next.setStr(season, next.append(), next.fit(season, caption));
  for (int f = 0; f < next.fieldCount(); ++f)
    if (Field{f} != season && next.def(Field{f}).type != FieldType::Character)
      for (int r = 1; r <= kHeadToHeadRows; ++r) next.setNum(Field{f}, r, 0);
  t.replaceContent(std::move(next));
}

}  // namespace zelkor::privatescreens

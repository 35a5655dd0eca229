/*
 * Generates the market rows in code, each with its selection rules as expression text, writes them
 * to a table file and loads such a file into memory for a window. The rules are composed by
 * pasting a part's score terms into one pattern per market, so a market reads the same over final,
 * pre-window and event values. The order in which rows are added decides `marketsort`. Opening a
 * table compares its file with the catalogue by `market0`, adds the names it lacks, and then works
 * on a copy whose figures are cleared.
 */
#include "advancedgoals/marketcatalogue.h"

#include <unordered_set>
#include <vector>

#include "data/coretables.h"
#include "data/shippedtables.h"
#include "platform/text.h"

namespace zelkor::advancedgoals {

namespace {

// The two counts a rule of one part reads, in each of its three forms.
struct PartTerms {
  const char* prefix;  // "FT", "1ST", "2ND"
  int part;            // showhtft
  // These are fragments of expression text, not values; each is pasted into a rule as it stands.
  std::string h, a;    // over `goalspage3`'s counted scores
  std::string hf, af;  // over the goals before the window
  std::string he, ae;  // over the event window (full time only)
};

// The second half is written as a difference, in parentheses so that it stays one operand inside a
// longer rule: "(scor1 - scorp1) > (scor2 - scorp2)". build() relies on the order too, taking
// index 0 as full time and 1 and 2 as the halves.
std::vector<PartTerms> parts() {
  return {{"FT", 1, "scor1", "scor2", "scor1f", "scor2f", "vlscor1e", "vlscor2e"},
          {"1ST", 2, "scorp1", "scorp2", "scorp1f", "scorp2f", "", ""},
          {"2ND", 3, "(scor1 - scorp1)", "(scor2 - scorp2)", "(scor1f - scorp1f)", "(scor2f - scorp2f)", "", ""}};
}

std::string line(int k) { return std::to_string(k) + ".5"; }

struct Builder {
  std::vector<MarketRow> rows;

  // A market over the two counts of a part: `rule` builds its text from
  // the home and the away term.
  template <class F> void add(const PartTerms& p, const std::string& name, int group, F rule) {
    MarketRow r;
    r.market0 = std::string(p.prefix) + " " + name;
    // Taken before the push, so the first row gets 1 and the numbers run without gaps.
    r.marketsort = int(rows.size()) + 1;
    r.showmarket = group;
    r.showhtft = p.part;
    // The same `rule` is called with other terms for each form, which keeps the forms of a market
    // from drifting apart.
    r.filtru = rule(p.h, p.a);
    r.filtruf = rule(p.hf, p.af);
    // The halves have no event terms and leave `filtrue` empty.
    if (!p.he.empty()) r.filtrue = rule(p.he, p.ae);
    rows.push_back(std::move(r));
  }
  // A market of the goal order: over `sequence` and the event window's
  // `vlsequencee`; four counts cannot express it.
  template <class F> void addOrder(const std::string& name, int group, F rule) {
    MarketRow r;
    r.market0 = "FT " + name;
    r.marketsort = int(rows.size()) + 1;
    r.showmarket = group;
    r.showhtft = 1;
    // `filtruf` stays empty here, as there is no goal order for the minutes before the window.
    r.filtru = rule("sequence");
    r.filtrue = rule("vlsequencee");
    rows.push_back(std::move(r));
  }
};

// Adding a market in the middle renumbers the ones after it. openMarketTable leaves rows a file
// already has untouched, so an existing file keeps their old numbers; adding at the end avoids the
// mismatch.
std::vector<MarketRow> build() {
  Builder b;
  using S = const std::string&;
  // ---- the tallies ----
  for (const PartTerms& p : parts()) {
    // Each part gets 3 results, 7 overs, 7 unders, 25 scores, "CS Other", "GG" and "NG": 45 rows,
    // 135 for the three parts. kMarketsPerPart and kTallyMarkets state these numbers separately
    // and must follow a change here.
    b.add(p, "Home win", 2, [](S h, S a) { return h + " > " + a; });
    b.add(p, "Draw", 2, [](S h, S a) { return h + " = " + a; });
    b.add(p, "Away win", 2, [](S h, S a) { return h + " < " + a; });
    // For k = 2 the rule reads "scor1 + scor2 > 2.5": three goals pass, two don't. The reference
    // captures are fine because add() calls the lambda before the loop moves on.
    for (int k = 0; k <= 6; ++k) b.add(p, "Over " + line(k), 3, [&](S h, S a) { return h + " + " + a + " > " + line(k); });
    for (int k = 0; k <= 6; ++k)
      b.add(p, "Under " + line(k), 3, [&](S h, S a) { return h + " + " + a + " < " + line(k); });
    for (int x = 0; x <= 4; ++x)
      for (int y = 0; y <= 4; ++y)
        b.add(p, "CS " + std::to_string(x) + "-" + std::to_string(y), 6, [&](S h, S a) {
          return h + " = " + std::to_string(x) + " AND " + a + " = " + std::to_string(y);
        });
    // Every game outside the 25 scores, as the tally counts it (n minus
    // their sum).
    b.add(p, "CS Other", 6, [](S h, S a) { return "NOT (between(" + h + ", 0, 4) AND between(" + a + ", 0, 4))"; });
    b.add(p, "GG", 4, [](S h, S a) { return h + " > 0 AND " + a + " > 0"; });
    // NG is 100 minus GG: every game that is not GG.
    b.add(p, "NG", 4, [](S h, S a) { return "NOT (" + h + " > 0 AND " + a + " > 0)"; });
  }

  // ---- goal counts ----
  const std::vector<PartTerms> ps = parts();
  // From here to the end come 10 + 12 + 36 + 60 count markets and 23 order markets, 141 rows,
  // which with the 135 above make kMarketRows.
  for (int k = 0; k <= 9; ++k)
    b.add(ps[0], std::to_string(k) + " goals", 3, [&](S h, S a) { return h + " + " + a + " = " + std::to_string(k); });
  for (int part = 1; part <= 2; ++part)
    for (int k = 0; k <= 5; ++k)
      b.add(ps[size_t(part)], std::to_string(k) + " goals", 3,
            [&](S h, S a) { return h + " + " + a + " = " + std::to_string(k); });
  // The side is the outer loop here, so all home rows precede the away rows; in the loop for the
  // lines below the part is outermost.
  for (int side = 0; side < 2; ++side)
    for (const PartTerms& p : ps)
      for (int k = 0; k <= 5; ++k)
        b.add(p, std::string(side == 0 ? "H " : "A ") + std::to_string(k) + " goals", side == 0 ? 10 : 11,
              [&](S h, S a) { return (side == 0 ? h : a) + " = " + std::to_string(k); });
  for (const PartTerms& p : ps)
    for (int side = 0; side < 2; ++side) {
      const std::string who = side == 0 ? "H " : "A ";
      const int group = side == 0 ? 8 : 9;
      for (int k = 0; k <= 4; ++k)
        b.add(p, who + "Over " + line(k), group, [&](S h, S a) { return (side == 0 ? h : a) + " > " + line(k); });
      for (int k = 0; k <= 4; ++k)
        b.add(p, who + "Under " + line(k), group, [&](S h, S a) { return (side == 0 ? h : a) + " < " + line(k); });
    }
  // The order above takes FT H, FT A, 1ST H, ... as the table of the
  // goal-count markets lists them.

  // ---- who scored first, the goal order ----
  auto starts = [](std::string_view digits) {
    // The returned lambda owns a copy of the digits, so it doesn't depend on the view passed in.
    // For "12" it yields "substr(sequence, 1, 2) == '12'".
    return [d = std::string(digits)](S field) {
      return "substr(" + field + ", 1, " + std::to_string(d.size()) + ") == '" + d + "'";
    };
  };
  auto exactly = [](std::string_view digits) {
    return [d = std::string(digits)](S field) { return field + " == '" + d + "'"; };
  };
  b.addOrder("H Sc 1st", 5, starts("1"));
  b.addOrder("A Sc 1st", 5, starts("2"));
  // The rule equals that of "H Sc 1st", but the row belongs to group 12 and has its own name.
  // Names must stay unique, because openMarketTable recognises a market by `market0`.
  b.addOrder("1XX", 12, starts("1"));
  b.addOrder("2XX", 12, starts("2"));
  for (const char* d : {"11", "12", "21", "22"}) b.addOrder(std::string(d) + "X", 12, starts(d));
  for (const char* d : {"111", "112", "121", "122", "211", "212", "221", "222"}) b.addOrder(d, 12, starts(d));
  b.addOrder("---", 12, exactly(""));
  for (const char* d : {"1", "2"}) b.addOrder(std::string(d) + "--", 12, exactly(d));
  // A trailing "-" asks for the whole sequence, an "X" for its beginning. The sequence "121"
  // satisfies "12X" and "121" but not "12-".
  for (const char* d : {"11", "12", "21", "22"}) b.addOrder(std::string(d) + "-", 12, exactly(d));
  return b.rows;
}

}  // namespace

std::span<const MarketRow> marketCatalogue() {
  // Built on the first call and kept for the life of the program, so the span and pointers to its
  // rows stay valid.
  static const std::vector<MarketRow> rows = build();
  return rows;
}

// The list is wider than the catalogue's own use: the rules built here read the two scores and the
// sequence, not `vlmgolhe` or `vlmgolae`.
const expr::Variables& eventRuleNames() {
  static const expr::Variables names{{"vlscor1e", expr::Type::Number},
                                     {"vlscor2e", expr::Type::Number},
                                     {"vlmgolhe", expr::Type::Text},
                                     {"vlmgolae", expr::Type::Text},
                                     {"vlsequencee", expr::Type::Text}};
  return names;
}

namespace {

struct RowFields {
  // Looks up the fields once per table, so that appending many rows does not repeat the search by
  // name. A set belongs to the table it was made from; openMarketTable makes a new one for each
  // table it opens.
  explicit RowFields(const Table& t)
      : market(t.field("market")), market0(t.field("market0")), marketsort(t.field("marketsort")),
        showmarket(t.field("showmarket")), showhtft(t.field("showhtft")), filtru(t.field("filtru")),
        filtruf(t.field("filtruf")), filtrue(t.field("filtrue")) {}
  Field market, market0, marketsort, showmarket, showhtft, filtru, filtruf, filtrue;
};

void appendRow(Table& t, const RowFields& f, const MarketRow& row) {
  t.appendFilled([&](Table& rec, int r) {
    rec.setStr(f.market, r, row.market0);
    rec.setStr(f.market0, r, row.market0);
    rec.setNum(f.marketsort, r, row.marketsort);
    rec.setNum(f.showmarket, r, row.showmarket);
    rec.setNum(f.showhtft, r, row.showhtft);
    rec.setStr(f.filtru, r, row.filtru);
    rec.setStr(f.filtruf, r, row.filtruf);
    rec.setStr(f.filtrue, r, row.filtrue);
  });
}

}  // namespace

void writeMarketTable(Files& files, const Path& dbf) {
  Table t("goalspage7", goalspage7Schema(), freeFormat());
  const RowFields f(t);
  for (const MarketRow& row : marketCatalogue()) appendRow(t, f, row);
  t.saveAs(files, dbf);
}

Table& openMarketTable(Context& ctx, int slot, std::string_view name) {
  TableStore& store = ctx.tables();
  // An already open table is returned as it is, with its figures, marks and order kept.
  if (Table* open = store.find(slot)) return *open;
  Table memory(std::string(name), goalspage7Schema());
  {
    const std::optional<Path> path = store.locate(name);
    if (!path) {
      writeMarketTable(store.files(), store.pathFor(std::string(name) + ".dbf"));
    }
    // After a file has been created the name is located again and the result used unchecked, so
    // pathFor must place the file where locate looks.
    const Path at = path ? *path : *store.locate(name);
    OpenOptions readOnly;
    readOnly.readOnly = true;
    Table file = Table::open(store.files(), at, readOnly);
    const RowFields f(file);
    std::unordered_set<std::string> present;
    // Stored names are trimmed, as the catalogue's carry no padding and would otherwise not match.
    file.forEach([&](int r) { present.insert(std::string(text::trim(file.raw(f.market0, r)))); });
    std::vector<const MarketRow*> missing;
    for (const MarketRow& row : marketCatalogue())
      if (!present.count(row.market0)) missing.push_back(&row);
    if (!missing.empty()) {
      // Only a file that lacks a market is written to.
      file = Table::open(store.files(), at);
      const RowFields w(file);
      for (const MarketRow* row : missing) appendRow(file, w, *row);
    }
    memory = file.clone(std::string(name));
  }
  // Every opening starts from the shipped names, no figure and no mark.
  const RowFields f(memory);
  for (const char* figure : {"won", "wonpr", "odds", "yield", "wonpr2", "won_h", "wonpr_h", "odds_h", "yield_h",
                             "highmarket", "won_p1", "wonpr_p1", "won_p2", "wonpr_p2"}) {
    // A figure the table does not have is skipped rather than treated as an error.
    const std::optional<Field> fd = memory.findField(figure);
    if (!fd) continue;
    memory.forEach([&](int r) { memory.setNum(*fd, r, 0); });
  }
  memory.forEach([&](int r) { memory.setStr(f.market, r, memory.str(f.market0, r)); });
  // Rows just added stand at the end of the file; sorting brings them to their catalogue position
  // in memory.
  memory.sort({{f.marketsort}});
  // The store takes over the table, and the reference returned is the store's own.
  return store.put(slot, std::move(memory));
}

}  // namespace zelkor::advancedgoals

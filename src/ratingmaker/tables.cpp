/*
 * Builds the field layouts of the rating maker's work tables, registers them by table name, and
 * keeps the fold state of the market table. The shipped rows are built once in memory, and
 * repairRatingTable writes them when it finds `rating` empty. Otherwise it brings the `show` flags
 * into agreement, and foldGroup relies on that agreement when it flips one group. Both change
 * `rating` alone, so refillDisplay has to run afterwards for `rating0` to follow. Rows are tied to
 * their group by number: `level1` on a header, `level2` on a member.
 */
#include "ratingmaker/tables.h"

#include <map>

#include "data/coretables.h"
#include "data/storednumber.h"
#include "platform/text.h"
#include "ratingmaker/markets.h"

namespace zelkor::ratingmaker {

Schema ratingSchema() {
  // Width comes before decimals: 12 with 4 holds 1000000.0000, the fair price of the smallest
  // probability 0.0001, in exactly 12 characters.
  return {C("market", 30), N("prob", 9, 4),  N("oddscalc", 12, 4), N("odds", 8, 3),
          N("type", 1),    N("level1", 2),   N("level2", 2),       L("show")};
}

Schema ratingevSchema() {
  return {C("nume", 40), M("descriptio"), N("homeatk", 3), N("homedef", 3), N("awayatk", 3), N("awaydef", 3)};
}

Schema ratingsysSchema() {
  return {C("name", 30),       N("vh", 1),          N("va", 1),         N("weighth", 5, 1), N("weighta", 5, 1),
          N("valueh", 2),      N("valuea", 2),      N("venueh", 2),     N("venuea", 2),     N("rangeh", 2),
          N("rangea", 2),      N("calculateh", 2),  N("calculatea", 2), N("minh", 5, 1),    N("mina", 5, 1),
          N("maxh", 5, 1),     N("maxa", 5, 1)};
}

Schema nextGamesSchema() {
  Schema s;
  for (const char* name : {"sezonul", "datameci", "etapa", "txtechipa1", "txtechipa2", "scor1", "scor2", "scorp1",
                           "scorp2", "cotaa", "cotae", "cotad", "cotao", "cotau", "elohomeo"})
    s.push_back(matchField(name));
  // The rating changes are no field of the match table: signed, as wide as
  // a rating.
  s.push_back(N("elohomedif", 5));
  s.push_back(matchField("eloawayo"));
  s.push_back(N("eloawaydif", 5));
  s.push_back(matchField("formah"));
  s.push_back(matchField("formaa"));
  s.push_back(N("home", 10));
  s.push_back(N("away", 10));
  // Fields 1 to 22 are the grid's columns, so these four stay last; a field inserted earlier would
  // shift the columns behind it.
  for (const char* name : {"codmeci", "codechipa1", "codechipa2", "stare"}) s.push_back(matchField(name));
  return s;
}

Schema imbrekSchema() {
  auto prob = [](std::string name) { return N(std::move(name), 9, 4); };
  auto fair = [](std::string name) { return N(std::move(name), 12, 4); };
  Schema s = {D("date"), C("team", 100)};
  for (int k = 0; k <= 6; ++k) s.push_back(N("g" + std::to_string(k), 5, 1));
  s.push_back(C("result", 13));
  for (const char* side : {"home", "draw", "away"}) {
    s.push_back(prob(side));
    s.push_back(fair(std::string("odds_") + side));
  }
  for (const char* kind : {"under", "over"})
    for (int line = 0; line <= 4; ++line) s.push_back(prob(kind + std::to_string(line) + "5"));
  for (int i = 1; i <= 3; ++i) s.push_back(C("score" + std::to_string(i), 5));
  for (int i = 1; i <= 3; ++i) s.push_back(prob("percent" + std::to_string(i)));
  s.push_back(N("games", 7));
  return s;
}

void registerRatingMakerLayouts(LayoutRegistry& registry) {
  registry.add(std::string(tbl::rating), ratingSchema());
  // Shares the layout of `rating` because refillDisplay copies whole records from one to the
  // other.
  registry.add(std::string(tbl::rating0), ratingSchema(), true);
  registry.add(std::string(tbl::ratingev), ratingevSchema());
  registry.add(std::string(tbl::ratingsys), ratingsysSchema());
  registry.add(std::string(tbl::meciurigridrs21), nextGamesSchema());
  registry.add(std::string(tbl::meciurigridrs22), nextGamesSchema());
  registry.add(std::string(tbl::imbrek), imbrekSchema());
}

// Looks the fields up by name once, so that loops over the records can reuse the handles.
RatingFields::RatingFields(const Table& t)
    : market(t.field("market")),
      prob(t.field("prob")),
      oddscalc(t.field("oddscalc")),
      odds(t.field("odds")),
      type(t.field("type")),
      level1(t.field("level1")),
      level2(t.field("level2")),
      show(t.field("show")) {}

// ---- the shipped rows ----

const std::vector<RatingRow>& shippedRatingRows() {
  // Built on the first call and kept until the program ends, which is why a reference can be
  // returned. A row holds only a view of its name: the header names are literals, and the strings
  // behind marketNames() must live as long as the rows.
  static const std::vector<RatingRow> rows = [] {
    struct Group {
      std::string_view folded, unfolded;
      int first, count;  // markets
      bool open;
    };
    const Group groups[] = {
        {" + Match result", " - Match result", kHomeWin, 3, true},
        {" + Under and over", " - Under and over", kUnder05, 10, true},
        {" + GG/NG and odd/even", " - GG/NG and odd/even", kGG, 4, true},
        {" + Asian handicap", " - Asian handicap", kHandicap, kHandicapRows, false},
        {" + Correct score", " - Correct score", kScores, 26, true},
    };
    std::vector<RatingRow> out;
    int g = 0;
    for (const Group& group : groups) {
      // Numbering starts at 1 because a level of 0 means "no group".
      ++g;
      // The handicap group, number 4 and not open, gets its "+" row shown, its "-" row hidden and
      // its members hidden with `level2` 4. An open group gets "+" hidden and the rest shown.
      out.push_back({group.folded, 1, g, 0, !group.open});
      out.push_back({group.unfolded, 1, g, 0, group.open});
      for (int m = group.first; m < group.first + group.count; ++m)
        out.push_back({marketNames()[size_t(m)], 0, 0, g, group.open});
    }
    return out;
  }();
  return rows;
}

void writeShippedRatingRows(Table& rating) {
  // The rows are collected in a separate table of the same name, schema and format and handed over
  // whole at the end, replacing whatever `rating` held. The three number fields are not set here.
  Table rows(rating.name(), rating.schema(), rating.format());
  const RatingFields f(rows);
  for (const RatingRow& row : shippedRatingRows()) {
    const int r = rows.append();
    rows.setStr(f.market, r, row.market);
    rows.setNum(f.type, r, row.type);
    rows.setNum(f.level1, r, row.level1);
    rows.setNum(f.level2, r, row.level2);
    rows.setFlag(f.show, r, row.show);
  }
  rating.replaceContent(std::move(rows));
}

namespace {

// The fold sign of a header row: the second character of its name.
char signOf(const Table& t, const RatingFields& f, int r) {
  // A name shorter than two characters yields a blank, which matches neither sign: such a header
  // is counted but never becomes half of a pair.
  const std::string_view s = t.raw(f.market, r);
  return s.size() >= 2 ? s[1] : ' ';
}

struct Headers {
  int folded = 0, unfolded = 0;  // records; 0 none
  // Includes headers with a repeated or unknown sign, so a count of 2 with both records found
  // proves one of each.
  int count = 0;                 // header rows of the group
};

// Collects the header rows by group number, skipping market rows, whose `level1` is 0. The first
// record of each sign is kept; a later duplicate only raises the count.
std::map<int, Headers> headersOf(const Table& t, const RatingFields& f) {
  std::map<int, Headers> out;
  t.forEach([&](int r) {
    const int g = storedInt(t, f.level1, r);
    if (g == 0) return;
    Headers& h = out[g];
    ++h.count;
    const char sign = signOf(t, f, r);
    if (sign == '+' && !h.folded) h.folded = r;
    if (sign == '-' && !h.unfolded) h.unfolded = r;
  });
  return out;
}

}  // namespace

// Settles the headers first, noting per group what its members must show, and then the members. A
// second run finds nothing left to change and returns 0.
int repairRatingTable(Table& rating) {
  if (rating.empty()) {
    writeShippedRatingRows(rating);
    return rating.count();
  }
  const RatingFields f(rating);
  int written = 0;
  auto setShow = [&](int r, bool on) {
    if (rating.flag(f.show, r) == on) return;
    rating.setFlag(f.show, r, on);
    ++written;
  };
  // The flag each group's members take: shown unless the group is folded
  // by a sound pair of headers.
  std::map<int, bool> members;
  for (const auto& header : headersOf(rating, f)) {
    const int g = header.first;
    const auto& h = header.second;
    if (h.folded && h.unfolded && h.count == 2) {
      // The "-" flag decides and "+" becomes its opposite. With both shown, "+" is hidden and the
      // group is unfolded; with both hidden, "+" is shown and the group stays folded.
      const bool open = rating.flag(f.show, h.unfolded);
      setShow(h.unfolded, open);
      setShow(h.folded, !open);
      members[g] = open;
    } else {
      // foldGroup refuses a group without exactly one header of each sign, so a hidden row here
      // could not be brought back by a click.
      rating.forEach([&](int r) {
        if (storedInt(rating, f.level1, r) == g) setShow(r, true);
      });
      members[g] = true;
    }
  }
  rating.forEach([&](int r) {
    const int g = storedInt(rating, f.level2, r);
    // Headers were settled above, and a row that belongs to no group keeps its flag.
    if (g == 0 || storedInt(rating, f.level1, r) != 0) return;
    auto it = members.find(g);
    setShow(r, it == members.end() ? true : it->second);
  });
  return written;
}

// Expects exactly one of the two headers to be shown, as repairRatingTable leaves a sound pair.
// Unfolding then hides "+", shows the members and, in the second test, shows "-". Folding shows
// "+" and then hides "-" with the members.
bool foldGroup(Table& rating, int level1) {
  if (level1 == 0) return false;
  const RatingFields f(rating);
  const auto all = headersOf(rating, f);
  auto it = all.find(level1);
  if (it == all.end() || !it->second.folded || !it->second.unfolded || it->second.count != 2) return false;
  const Headers& h = it->second;
  auto members = [&](bool on) {
    rating.forEach([&](int r) {
      // The `level1` test keeps header rows out of the member switch, and flags that already match
      // are not written again.
      if (storedInt(rating, f.level2, r) == level1 && storedInt(rating, f.level1, r) == 0 &&
          rating.flag(f.show, r) != on)
        rating.setFlag(f.show, r, on);
    });
  };
  // The "+" header: shown, it goes and the members come; else it comes.
  if (rating.flag(f.show, h.folded)) {
    rating.setFlag(f.show, h.folded, false);
    members(true);
  } else {
    rating.setFlag(f.show, h.folded, true);
  }
  // The "-" header: shown, it goes with the members; else it comes.
  if (rating.flag(f.show, h.unfolded)) {
    rating.setFlag(f.show, h.unfolded, false);
    members(false);
  } else {
    rating.setFlag(f.show, h.unfolded, true);
  }
  return true;
}

void refillDisplay(const Table& rating, Table& rating0) {
  const Field show = rating.field("show");
  // Emptied first because the next call appends; without this the rows of the previous refill
  // would remain.
  rating0.zap();
  rating0.appendRecords(rating, rating.select([&](int r) { return rating.flag(show, r); }));
}

}  // namespace zelkor::ratingmaker

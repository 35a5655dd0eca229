#include "suggestions.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "betting/suggestions.h"
#include "data/catalogue.h"
#include "data/coretables.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::demodata {

namespace {

// The flags of home, draw, away, over and under: each text of the window
// in turn.
constexpr std::array<std::array<int, 5>, 10> kKinds = {{
    {1, 1, 0, 0, 0},  // Home team not to lose
    {1, 0, 1, 0, 0},  // Not draw
    {0, 1, 1, 0, 0},  // Away team not to lose
    {1, 0, 0, 0, 0},  // Home team to win
    {0, 1, 0, 0, 0},  // Draw
    {0, 0, 1, 0, 0},  // Away team to win
    {0, 0, 0, 1, 0},  // Over 2.5 goals
    {0, 0, 0, 0, 1},  // Under 2.5 goals
    {1, 0, 0, 1, 0},  // Home team to win, over 2.5 goals
    {0, 0, 1, 0, 1},  // Away team to win, under 2.5 goals
}};
constexpr const char* kFlags[] = {"mcotaa", "mcotae", "mcotad", "mcotao", "mcotau"};
constexpr const char* kPrices[] = {"cotaa", "cotae", "cotad", "cotao", "cotau"};
constexpr const char* kPercents[] = {"p1", "px", "p2", "po", "pu"};
constexpr const char* kCopied[] = {"txtechipa1", "txtechipa2", "datameci", "stare", "scor1", "scor2", "scorp1",
                                   "scorp2", "elohomeo", "eloawayo", "formah", "formaa",
                                   "cotaa", "cotae", "cotad", "cotao", "cotau"};

struct Writer {
  const Table& matches;
  Table out;

  Writer(const Table& m, std::string_view name) : matches(m), out(std::string(name), betting::suggestionSchema()) {}

  // One row copied from match `r` with the flags of `kind`; a leg keeps
  // only its first market.
  void add(int r, const std::array<int, 5>& kind, bool postponed = false) {
    const int n = out.append();
    for (const char* f : kCopied) out.set(out.field(f), n, matches.get(matches.field(f), r));
    const std::string code(text::trim(matches.raw(matches.field("codmeci"), r)));
    out.setStr(out.field("league"), n, out.fit(out.field("league"), leagueColumnText(code, "0", false, "Cup")));
    if (postponed) out.setStr(out.field("stare"), n, "P");
    out.setNum(out.field("nrmeciuri"), n, 10 + (r % 30));
    for (size_t i = 0; i < 5; ++i) {
      out.setNum(out.field(kFlags[i]), n, kind[i]);
      const double price = matches.num(matches.field(kPrices[i]), r);
      // The bookmaker's chance less a small margin, in percent.
      out.setNum(out.field(kPercents[i]), n, price > 1 ? std::min(99.0, 95.0 / price) : 0);
    }
  }
  void save(Files& files, const Path& baze) { out.saveAs(files, baze / (out.name() + ".dbf"), freeFormat()); }
};

}  // namespace

void writeSuggestions(Files& files, const Path& baze, Date today) {
  const Table matches = Table::open(files, baze / "meciuri.dbf", OpenOptions{true, false});
  const MatchFields m(matches);
  const Field cotaa = matches.field("cotaa");
  // The games by date, in record order: the priced ones of the last 40
  // days and the coming ones of the next week.
  std::map<Date, std::vector<int>> byDate;
  std::vector<int> coming;
  const Date from = today.addDays(-40), to = today.addDays(7);
  matches.forEach([&](int r) {
    const Date d = matches.date(m.datameci, r);
    if (d < from || d > to) return;
    // A coming game may not be priced yet; the archives settle at prices.
    if (d < today && matches.num(cotaa, r) <= 1) return;
    byDate[d].push_back(r);
  });
  for (const auto& [day, games] : byDate)
    if (day >= today) coming.insert(coming.end(), games.begin(), games.end());

  // Today's list: every kind of text once; the accumulator: three legs.
  Writer todays(matches, betting::tbl::sel_today), slip(matches, betting::tbl::sel_slip_today);
  for (size_t i = 0; i < std::min(coming.size(), kKinds.size()); ++i) todays.add(coming[i], kKinds[i]);
  for (size_t i = 0; i < 3 && i < coming.size(); ++i) slip.add(coming[coming.size() - 1 - i], kKinds[i % 2 ? 6 : 3]);
  todays.save(files, baze);
  slip.save(files, baze);

  Writer archive(matches, betting::tbl::sel_arhiva), accumulators(matches, betting::tbl::sel_slip_arhive);
  size_t kind = 0;
  for (const auto& [day, games] : byDate) {
    if (day >= today) break;
    const size_t n = std::min<size_t>(games.size(), 6);
    for (size_t i = 0; i < n; ++i) {
      const int r = games[i];
      // Now and then a game put off, as the server lists them.
      const bool putOff = football::isPostponed(matches.raw(m.stare, r)) || (kind % 23 == 11);
      archive.add(r, kKinds[kind++ % kKinds.size()], putOff);
    }
    if (day >= today.addDays(-20) && games.size() >= 3)
      for (size_t i = 0; i < 3; ++i) accumulators.add(games[games.size() - 1 - i], kKinds[i % 2 ? 6 : 3]);
  }
  archive.save(files, baze);
  accumulators.save(files, baze);
}

}  // namespace zelkor::demodata

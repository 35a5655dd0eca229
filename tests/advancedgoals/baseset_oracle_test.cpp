// The base set against a literal scan of the small generated folder's
// match table, option set by option set. The reference reads every record
// in order by field name and applies the tests and the narrowing steps one
// after another as the window's rules state them; a source's own games are
// the records its narrowing (league, My Leagues, My teams) leaves. It
// shares nothing with the engine but the table engine.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "advancedgoals/baseset.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "data/release.h"
#include "support/demotemplate.h"
#include "support/testcontext.h"

namespace zelkor::advancedgoals::testing {
namespace {

// ---- the reference ----

int val(std::string_view s) {
  // Blanks and one sign are passed over, then digits are read up to the first other character: "
  // 12a" gives 12 and "-3" gives -3. A blank field gives 0, so a missing place or round is tested
  // as 0.
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool minus = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) minus = s[i++] == '-';
  int v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
  return minus ? -v : v;
}

std::string trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  return s;
}

// Only the first 90 characters count, so "1D0" gives 3. run() flags a game whose strings do not
// add up to its score.
int goalsOf(const std::string& s) {
  int n = 0;
  for (size_t i = 0; i < s.size() && i < 90; ++i) n += s[i] == '1' ? 1 : s[i] == 'D' ? 2 : 0;
  return n;
}

// Indexed by a price filter's position, which must not exceed 16. Positions 0 and 1 have no field;
// passes() skips such filters, so an empty name is never looked up.
const char* const kPriceFields[17] = {"",       "",       "cotaa",  "cotae",  "cotad",  "cotao",
                                      "cotau",  "gg",     "ng",     "cotao0", "cotau0", "cotao1",
                                      "cotau1", "cotao3", "cotau3", "cotao4", "cotau4"};

// Holds references only: the table, options, state and lists must outlive it, and it sees their
// values as they are when run() is called.
struct Reference {
  const Table& t;
  const std::vector<std::string>& leagues;
  const AgsSourceOptions& o;
  const AgsState& st;
  const ProgramState::Lists& lists;

  std::string s(int r, const char* f) const { return t.str(t.field(f), r); }
  double n(int r, const char* f) const { return t.num(t.field(f), r); }

  bool oneTeam() const { return !o.homeTeam.empty() && o.homeTeam == o.awayTeam; }

  // With one team chosen on both sides, position 2 is that team's own win price and 4 its
  // opponent's. If it plays away at 2.00 / 3.20 / 3.50, position 2 gives 3.50 and position 4 gives
  // 2.00; the draw and the other prices are read as they stand.
  double price(int pos, int r) const {
    if (oneTeam() && (pos == 2 || pos == 4)) {
      const bool home = trim(s(r, "codechipa1")) == o.homeTeam, away = trim(s(r, "codechipa2")) == o.homeTeam;
      // A price of 0 fails priceOk(), so a game without the team cannot pass on this price.
      if (!home && !away) return 0;
      if (pos == 2) return home ? n(r, "cotaa") : n(r, "cotad");
      return home ? n(r, "cotad") : n(r, "cotaa");
    }
    return n(r, kPriceFields[pos]);
  }
  bool priceOk(const PriceFilter& f, int r) const {
    const double p = price(f.position, r);
    // Both ends of the range are included, but a price of 1 or less fails even when the range
    // starts lower.
    return p > 1 && p >= f.from && p <= f.to;
  }
  bool statOk(const StatisticFilter& f, int r) const {
    // Positions 3 to 10 read the fields with a 1 at the end, later ones those without: position 3
    // is suth1 - suta1, position 12 is suth - suta. Positions 3 to 6 and 12 to 15 are home minus
    // away, the rest of the cases sums.
    const bool first = f.position >= 3 && f.position <= 10;
    const std::string x = first ? "1" : "";
    auto v = [&](const char* name) { return n(r, (std::string(name) + x).c_str()); };
    // A game with all eight figures at zero has no statistics and fails even a range that holds 0.
    // A single figure, say four corners, is enough for zero shots to count as a real 0.
    bool any = false;
    for (const char* name : {"suth", "suta", "sutht", "sutat", "corh", "cora", "ballph", "ballpa"})
      any = any || v(name) != 0;
    if (!any) return false;
    double value = 0;
    switch (f.position) {
      case 3: case 12: value = v("suth") - v("suta"); break;
      case 4: case 13: value = v("sutht") - v("sutat"); break;
      case 5: case 14: value = v("corh") - v("cora"); break;
      case 6: case 15: value = v("ballph") - v("ballpa"); break;
      case 8: case 17: value = v("suth") + v("suta"); break;
      case 9: case 18: value = v("sutht") + v("sutat"); break;
      case 10: case 19: value = v("corh") + v("cora"); break;
    }
    return value >= f.from && value <= f.to;
  }

  // Tests one record by itself; what depends on the source or on other games is left to run(). All
  // ranges include both ends.
  bool passes(int r) const {
    const int season = val(s(r, "sezonul"));
    if (season < o.seasonFrom || season > o.seasonTo) return false;
    if (o.places) {
      // The places by venue are the home side's place1a and the away side's place2d.
      const int h = val(s(r, o.homeAwayPlaces ? "place1a" : "place1"));
      const int a = val(s(r, o.homeAwayPlaces ? "place2d" : "place2"));
      if (h < o.homePlaceFrom || h > o.homePlaceTo || a < o.awayPlaceFrom || a > o.awayPlaceTo) return false;
    }
    const int round = val(s(r, "etapa"));
    const std::string country = s(r, "codmeci").substr(0, 2);
    // Under And, countries 33 and 34 take rounds 0 to 50 whatever range is chosen. With rounds 5
    // to 20, their game of round 30 passes under And but fails under Or.
    if (o.oddsJoin == OddsJoin::And && (country == "33" || country == "34")) {
      if (round < 0 || round > 50) return false;
    } else if (round < o.roundFrom || round > o.roundTo) {
      return false;
    }
    if (s(r, "stare") != "J") return false;
    const double eh = n(r, "elohomeo"), ea = n(r, "eloawayo");
    const std::string home = trim(s(r, "codechipa1")), away = trim(s(r, "codechipa2"));
    switch (o.elo) {
      case EloFilter::None: break;
      case EloFilter::Elo:
        // Both sides must lie in their own window: 1500 with a width of 150 takes 1350 to 1650.
        if (eh < o.eloHome - o.eloHomeWidth || eh > o.eloHome + o.eloHomeWidth || ea < o.eloAway - o.eloAwayWidth ||
            ea > o.eloAway + o.eloAwayWidth)
          return false;
        break;
      case EloFilter::Teams:
        // A single team may play on either side. Otherwise each chosen team must be on its own
        // side, and an empty choice accepts all, so with neither chosen the filter drops nothing.
        if (oneTeam()) {
          if (home != o.homeTeam && away != o.homeTeam) return false;
        } else if ((!o.homeTeam.empty() && home != o.homeTeam) || (!o.awayTeam.empty() && away != o.awayTeam)) {
          return false;
        }
        break;
      case EloFilter::EloDiff:
        // The difference is signed, home minus away: from -60 to 40, 1450 against 1500 passes with
        // -50, while the reverse fixture fails with 50.
        if (eh - ea < o.eloDiffFrom || eh - ea > o.eloDiffTo) return false;
        break;
    }
    // Tells an Or without price filters, which lets the game pass, from an Or whose filters all
    // fail.
    const bool anyOdds = std::any_of(o.odds.begin(), o.odds.end(), [](const PriceFilter& f) { return f.position > 1; });
    if (o.oddsJoin == OddsJoin::And) {
      for (const PriceFilter& f : o.odds)
        if (f.position > 1 && !priceOk(f, r)) return false;
      // Positions 7, 11 and 16 have no figure in statOk() and are skipped like an unset filter.
      // Statistics are tested under And only.
      for (const StatisticFilter& f : o.statistics)
        if (f.position > 1 && f.position != 7 && f.position != 11 && f.position != 16 && !statOk(f, r)) return false;
    } else if (anyOdds) {
      bool one = false;
      for (const PriceFilter& f : o.odds) one = one || (f.position > 1 && priceOk(f, r));
      if (!one) return false;
    }
    return true;
  }

  // The records and removal flags the window's steps leave.
  std::pair<std::vector<int>, std::vector<uint8_t>> run() const {
    std::vector<int> set;
    // Record numbers start at 1 and the last one is included.
    for (int r = 1; r <= t.recordCount(); ++r)
      if (!t.isDeleted(r) && passes(r)) set.push_back(r);
    // A removed game stays in the result with its flag, while an outside one is left out
    // altogether. Both flags go by place in the set, so the sort below must come before the first
    // flag is written.
    std::vector<uint8_t> removed(set.size(), 0), outside(set.size(), 0);
    // 1. Last games of type 1: newest first, on one day the later record first.
    if (o.elo == EloFilter::Teams && o.lastGamesType == LastGames::BeforeConditions && o.lastGames > 0) {
      // The new order is kept to the end, so the expected records are then newest first instead of
      // in record order. The record number settles equal days, which leaves a single possible
      // order.
      std::sort(set.begin(), set.end(), [&](int a, int b) {
        const int32_t da = t.date(t.field("datameci"), a).julian(), db = t.date(t.field("datameci"), b).julian();
        return da != db ? da > db : a > b;
      });
      // Games are counted before the source narrows them: of the newest ten, three from other
      // leagues still use up three places and leave seven. With fewer games than the limit nothing
      // is flagged.
      for (size_t i = size_t(o.lastGames); i < set.size(); ++i) removed[i] = 1;
    }
    for (size_t i = 0; i < set.size(); ++i) {
      const int r = set[i];
      const std::string league = s(r, "codmeci").substr(0, 4);
      const std::string home = trim(s(r, "codechipa1")), away = trim(s(r, "codechipa2"));
      // 2. The league entry.
      if (o.source >= 20 && o.source < 20 + int(leagues.size()) && league != leagues[size_t(o.source - 20)])
        outside[i] = 1;
      // 3. My Leagues.
      if (o.source >= 2 && o.source <= 10) {
        // Sources 2 to 10 are lists 0 to 8, in entries of four characters. An entry with T in
        // third place drops nothing; another drops the league made of its characters with a 0 in
        // third place, so 0102 drops league 0102. A league the list does not name stays in.
        const std::string& l = lists.vpmyleagues[size_t(o.source - 2)];
        for (size_t at = 0; at + 4 <= l.size(); at += 4)
          if (l[at + 2] != 'T' && league == l.substr(at, 2) + "0" + l.substr(at + 3, 1)) outside[i] = 1;
      }
      // 4. My teams.
      if (o.source >= 11 && o.source <= 19) {
        // Nine sources cover three lists with three venues each: 11 is the first list at home, 12
        // away, 13 both, and 14 begins the second list. Team codes are five characters long,
        // without separators.
        const std::string& l = lists.vpmyteams[size_t((o.source - 11) / 3)];
        std::set<std::string> teams;
        for (size_t at = 0; at + 5 <= l.size(); at += 5) teams.insert(l.substr(at, 5));
        const int venue = (o.source - 11) % 3;
        // Venue 1 ignores the home side and venue 0 the away side; venue 2 accepts a listed team
        // on either.
        const bool in = (venue != 1 && teams.count(home)) || (venue != 0 && teams.count(away));
        if (!in) outside[i] = 1;
      }
      // 5. Goal strings; 6. the 1X2 prices under Fav or Udog; 7. the played reference game.
      if (goalsOf(s(r, "mgolh")) != n(r, "scor1") || goalsOf(s(r, "mgola")) != n(r, "scor2")) removed[i] = 1;
      // One price of 1 or less among the three is enough to remove the game, as the favourite
      // cannot be told without them all.
      if (o.favourite != FavouriteChoice::Either && (n(r, "cotaa") <= 1 || n(r, "cotae") <= 1 || n(r, "cotad") <= 1))
        removed[i] = 1;
      // The reference day itself is removed too: with 1 January 2024, a game of 31 December 2023
      // is the latest that stays.
      if (st.vpselectplayed == 1 && t.date(t.field("datameci"), r).julian() >= st.vpdatameciplayed.julian())
        removed[i] = 1;
    }
    // Records and flags are copied in step, so entry i of one still belongs to entry i of the
    // other.
    std::vector<int> records;
    std::vector<uint8_t> flags;
    for (size_t i = 0; i < set.size(); ++i)
      if (!outside[i]) {
        records.push_back(set[i]);
        flags.push_back(removed[i]);
      }
    return {records, flags};
  }
};

// ---- the option sets ----

struct Folder : zelkor::testing::TestContext {
  Folder() : TestContext("zk-ags-oracle", zelkor::testing::FixedClock(Date::fromYmd(2025, 3, 1))) {
    Context& c = open();
    c.state().begin(clock.today(), Release::of(25, 25, 1));
    registerCoreLayouts(c.layouts());
    c.tables().put(zelkor::slot::meciuri, zelkor::testing::smallDemoMatches());
    demodata::Options d;
    // The same day as the clock above, so the folder's data and the state agree on today.
    d.today = Date::fromYmd(2025, 3, 1);
    d.pictures = false;
    const Path& folder = zelkor::testing::smallDemoTemplate(d);
    OpenOptions readOnly;
    readOnly.readOnly = true;
    c.tables().put(zelkor::slot::campionate,
                   Table::open(realFiles(), Folders::under(folder).baze / "campionate.dbf", readOnly).clone("campionate"));
    const Table& l = c.tables().at(zelkor::slot::campionate);
    // Kept in table order, because source 20 + k means the league at index k.
    l.forEach([&](int r) { leagues.push_back(trim(l.str(l.field("cod"), r))); });
  }
  // The third league of the table gives 22. An unknown league gives a number past the last one,
  // which the reference does not narrow by.
  int position(const std::string& league) const {
    return 20 + int(std::find(leagues.begin(), leagues.end(), league) - leagues.begin());
  }
  // The codes of the first few home teams of a league.
  std::string teams(const std::string& league, int count) {
    // Joins the distinct codes in record order, the form in which a My teams list is read; the set
    // only detects repeats.
    const Table& m = ctx().tables().at(zelkor::slot::meciuri);
    std::set<std::string> seen;
    std::string out;
    m.forEach([&](int r) {
      // This return ends the visit of one record only; the scan itself runs on to the last record.
      if (int(seen.size()) >= count || m.str(m.field("codmeci"), r).substr(0, 4) != league) return;
      const std::string t = trim(m.str(m.field("codechipa1"), r));
      if (seen.insert(t).second) out += t;
    });
    return out;
  }
  std::vector<std::string> leagues;
};

TEST(AgsBaseSetOracle, OptionSets) {
  Folder f;
  const std::string team = f.teams("0101", 1), teams = f.teams("0102", 3);
  // An empty code would turn the one-team cases into cases without a chosen team, and another
  // length would break the five-character entries of the lists.
  ASSERT_EQ(team.size(), 5u);
  struct Case {
    const char* name;
    std::function<void(AgsSourceOptions&, AgsState&, ProgramState::Lists&)> set;
  };
  // Each case changes only the fields it names; the rest keep the defaults of a fresh option set.
  const std::vector<Case> cases = {
      {"all leagues, every season, a home price",
       [](AgsSourceOptions& o, AgsState&, ProgramState::Lists&) {
         o.source = 1;
         o.seasonFrom = 5;
         o.odds[0] = {2, 1.5, 2.5};
       }},
      {"one league, every season",
       [&](AgsSourceOptions& o, AgsState&, ProgramState::Lists&) {
         o.source = f.position("0101");
         o.seasonFrom = 1;
         o.seasonTo = 30;
       }},
      {"a league, places by venue, two filters joined by Or",
       [&](AgsSourceOptions& o, AgsState&, ProgramState::Lists&) {
         o.source = f.position("0102");
         o.places = true;
         o.homeAwayPlaces = true;
         o.homePlaceTo = 10;
         o.awayPlaceFrom = 5;
         o.oddsJoin = OddsJoin::Or;
         o.odds[0] = {5, 1.5, 1.9};
         o.odds[2] = {7, 1.6, 1.8};
         o.statistics[0] = {17, 0, 3};  // no part under Or
       }},
      {"My Leagues with one league marked",
       [](AgsSourceOptions& o, AgsState&, ProgramState::Lists& l) {
         o.source = 3;
         o.seasonFrom = 15;
         // Splits into 01T1, 0102, 0201 and 03T1: the games of 0102 and 0201 drop out, and the two
         // entries with T drop none.
         l.vpmyleagues[1] = "01T10102020103T1";
       }},
      {"My teams 1 home and away",
       [&](AgsSourceOptions& o, AgsState&, ProgramState::Lists& l) {
         o.source = 13;
         l.vpmyteams[0] = teams;
       }},
      {"My teams 1 away, ELO difference",
       [&](AgsSourceOptions& o, AgsState&, ProgramState::Lists& l) {
         o.source = 12;
         o.elo = EloFilter::EloDiff;
         o.eloDiffFrom = -60;
         o.eloDiffTo = 40;
         l.vpmyteams[0] = teams;
       }},
      {"the one team's last ten in its league, its price",
       [&](AgsSourceOptions& o, AgsState&, ProgramState::Lists&) {
         o.source = f.position("0101");
         o.seasonFrom = 10;
         o.elo = EloFilter::Teams;
         // The same code on both sides makes oneTeam() true, so position 2 below is the team's own
         // price, home or away.
         o.homeTeam = o.awayTeam = team;
         o.lastGames = 10;
         o.odds[0] = {2, 1.01, 3.5};
       }},
      {"a chosen home team, statistics",
       [&](AgsSourceOptions& o, AgsState&, ProgramState::Lists&) {
         o.source = 1;
         o.elo = EloFilter::Teams;
         // The away team stays empty, so only this team's home games pass.
         o.homeTeam = team;
         o.statistics[1] = {19, 5, 12};
         o.statistics[2] = {3, -4, 6};
       }},
      {"the newest twenty of every team, favourite prices",
       [](AgsSourceOptions& o, AgsState&, ProgramState::Lists&) {
         o.source = 1;
         // With no team named, the last twenty are counted over all games that pass; older ones
         // stay in the set flagged as removed.
         o.elo = EloFilter::Teams;
         o.lastGames = 20;
         o.favourite = FavouriteChoice::Underdog;
       }},
      {"ELO ranges, rounds, a played reference game",
       [](AgsSourceOptions& o, AgsState& st, ProgramState::Lists&) {
         o.source = 1;
         o.seasonFrom = 20;
         o.elo = EloFilter::Elo;
         o.eloHome = o.eloAway = 1500;
         o.eloHomeWidth = o.eloAwayWidth = 150;
         o.roundFrom = 5;
         o.roundTo = 20;
         st.vpselectplayed = 1;
         st.vpdatameciplayed = Date::fromYmd(2024, 1, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AgsSourceOptions o;
    AgsState st = AgsState::opening(f.clock.today());
    // The lists belong to the context all cases share, so they are cleared before each case or one
    // case's teams would reach the next.
    ProgramState::Lists& lists = f.ctx().state().lists;
    lists = {};
    c.set(o, st, lists);
    BaseSetBuilder builder;
    ASSERT_TRUE(builder.build(f.ctx(), o, st, AgsHost{}).goesOn);
    // Reads the same table, options, state and lists that the builder was given.
    const Reference ref{f.ctx().tables().at(zelkor::slot::meciuri), f.leagues, o, st, lists};
    const auto [records, removed] = ref.run();
    // Two empty results would agree without testing anything, so each case has to keep at least
    // one record.
    EXPECT_FALSE(records.empty());
    // Compares the order as well as the members, which covers the newest-first sort.
    EXPECT_EQ(builder.baseSet().records, records);
    EXPECT_EQ(builder.baseSet().removed, removed);
  }
}

}  // namespace
}  // namespace zelkor::advancedgoals::testing

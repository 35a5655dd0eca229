// The bets store: a bet is written whole or not at all, under kills and
// under failing writes; ids never repeat; missing tables are created.

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <iterator>
#include <set>

#include "betting/betsfixture.h"
#include "betting/store.h"
#include "data/coretables.h"
#include "platform/text.h"
#include "support/killtrials.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

using namespace zelkor;
using namespace zelkor::betting;

namespace {

// A bet that tells its sequence number and version in several fields, so
// that a half-written record shows.
BetData betOf(int seq, int version) {
  // Everything here follows from the two numbers alone, so faultIn can read them back from a
  // record and build the same bet again to compare with.
  BetData b;
  b.codmeci = "G" + std::to_string(seq);
  b.datameci = Date::fromYmd(2025, 1, 1).addDays(seq % 300);
  b.league = "League " + std::to_string(seq);
  b.hometeam = "H" + std::to_string(version);
  b.awayteam = "A" + std::to_string(seq);
  b.marketd = "FT 1";
  b.odds = 1 + version % 90;
  b.stake = (seq + version) % 999;
  // The version stands between "v" and the first space, where faultIn finds it. The tail of 0 to
  // 149 dots gives neighbouring bets texts of different lengths.
  b.comments = "v" + std::to_string(version) + " " + std::to_string(seq) + std::string(size_t(seq % 150), '.');
  b.account_n = "Acc" + std::to_string(seq);
  b.account_c = seq;
  // Odd versions are settled and even ones open, so a change of version often fills or clears the
  // result fields too. For bet 2 at version 1 the stake is 3 and the odds 2, which gives a profit
  // of 3.
  b.settled = version % 2 == 1;
  if (b.settled) {
    b.outcome = Won;
    b.profit = b.stake * b.odds - b.stake;
    b.result = "1-0 (0-0)";
    b.scor1 = 1;
  }
  return b;
}

// The first fault among the bets: a record that is not one whole version.
std::string faultIn(const Table& t) {
  // An empty text means no fault. Each record names its own sequence number and version, so no
  // list of expected bets is needed, and any version is accepted as long as the compared fields
  // agree on it.
  const BetFields f(t);
  std::set<std::string> ids;
  std::string fault;
  t.forEach([&](int r) {
    // A return leaves only this record's call, not the walk, so this test keeps the first fault
    // from being overwritten by later ones.
    if (!fault.empty()) return;
    const std::string code = t.str(f.codmeci, r);
    // The code must be "G" and at least one digit; stoi would throw on the empty text of a blank
    // record.
    if (code.size() < 2) {
      fault = "record " + std::to_string(r) + " has no game";
      return;
    }
    const int seq = std::stoi(code.substr(1));
    const std::string c = t.str(f.comments, r);
    // For "v12 7" the space is at 3, so two characters are taken from position 1 and the version
    // is 12.
    const int version = std::stoi(c.substr(1, c.find(' ') - 1));
    const BetData want = betOf(seq, version);
    const bool ok = c == want.comments && t.str(f.hometeam, r) == want.hometeam && t.num(f.stake, r) == want.stake &&
                    t.num(f.odds, r) == want.odds && t.str(f.account_n, r) == want.account_n &&
                    t.num(f.pozitie, r) == (want.settled ? 1 : 0) && t.num(f.highlight, r) == want.outcome &&
                    t.str(f.result, r) == (want.settled ? want.result : "") &&
                    t.num(f.profit, r) == (want.settled ? t.num(f.profit, r) : 0);
    if (!ok) fault = "record " + std::to_string(r) + " mixes versions";
    if (!ids.insert(t.str(f.betid, r)).second) fault = "record " + std::to_string(r) + " repeats an id";
  });
  return fault;
}

// Adds a bet, then changes a random one, for ever.
void addAndModify(Files& files, const Path& path, uint32_t seed) {
  Table t = Table::open(files, path);
  std::mt19937 rng(seed);
  DateTime at{Date::fromYmd(2025, 3, 1), 0};
  for (int k = 0; k < 100000; ++k) {
    // Numbering goes on from the records already in the table, so a later trial adds to what
    // earlier trials left there.
    const int seq = t.recordCount() + 1;
    // Every run starts again from the same instant, so newBetId can meet ids that an earlier trial
    // has stored and must step past them.
    at.ms += 1;
    addBet(t, betOf(seq, 0), newBetId(t, at), at);
    const int r = 1 + int(rng() % uint32_t(t.recordCount()));
    // The game number is read back from the record and kept; only the version changes, to one from
    // 1 to 7, so both settled and open forms are written over old ones.
    const int seqOf = std::stoi(t.str(t.field("codmeci"), r).substr(1));
    modifyBet(t, r, betOf(seqOf, 1 + int(rng() % 7)), at);
  }
}

TEST(BetsStore, AKillAtAnyMomentLeavesEveryBetWholeOrAbsent) {
  auto files = makeRealFiles();
  zelkor::testing::TempDir dir("betskill");
  const Path path = dir / "mybets.dbf";
  Table::create(*files, path, mybetsSchema());
  // A fixed seed gives the same series of delays, 20 to 99 milliseconds, on every run.
  std::mt19937 rng(20251227);
  for (int trial = 0; trial < 16; ++trial) {
    SCOPED_TRACE(trial);
    zelkor::testing::killAfter(std::chrono::milliseconds(20 + rng() % 80), [&] {
      auto own = makeRealFiles();
      addAndModify(*own, path, uint32_t(trial));
    });
    const Table back = Table::open(*files, path);
    EXPECT_EQ(faultIn(back), "");
    // The trials share one table, so after a fault the later ones would only report the same
    // damage again.
    if (HasFailure()) return;
  }
  // An empty table would pass every check above, so at least one bet must have survived the kills.
  EXPECT_GT(Table::open(*files, path).count(), 0);
}

TEST(BetsStore, EachFailingWriteLeavesTheOldBetOrTheNew) {
  auto real = makeRealFiles();
  zelkor::testing::TempDir dir("betsfault");
  const Path path = dir / "mybets.dbf";
  {
    Table t = Table::create(*real, path, mybetsSchema());
    for (int seq = 1; seq <= 3; ++seq) addBet(t, betOf(seq, 0), "id" + std::to_string(seq), {});
  }
  for (int nth = 1; nth <= 12; ++nth) {
    SCOPED_TRACE(nth);
    zelkor::testing::FaultyFiles faulty(*real);
    try {
      Table t = Table::open(faulty, path);
      // The failure is set after the table is open, so it is aimed at the writes of the add and
      // the change below. A later nth gets further into them, and a failed add skips the change.
      faulty.failWrite(nth);
      addBet(t, betOf(t.recordCount() + 1, 0), newBetId(t, {Date::fromYmd(2025, 1, 1), nth}),
             {Date::fromYmd(2025, 1, 1), nth});
      modifyBet(t, 2, betOf(2, nth), {});
    } catch (const Failure&) {
    }
    // Read through the real files, so what is judged is what reached the disk, whether or not a
    // write threw.
    const Table back = Table::open(*real, path);
    EXPECT_EQ(faultIn(back), "");
  }
}

TEST(BetsStore, ANewIdAlreadyInUseMovesOnByAMillisecond) {
  Table t("mybets", mybetsSchema());
  // The last millisecond of the day: 24 * 3600000 - 1. An id is the date as yymmdd followed by the
  // milliseconds padded to eight digits.
  const DateTime at{Date::fromYmd(2025, 3, 14), 86399999};
  EXPECT_EQ(betIdAt(at), "25031486399999");
  EXPECT_EQ(betIdAt({Date::fromYmd(2025, 3, 14), 5}), "25031400000005");
  addBet(t, betOf(1, 0), newBetId(t, at), at);
  const std::string second = newBetId(t, at);
  EXPECT_EQ(second, "25031500000000");  // past midnight: the next day
  addBet(t, betOf(2, 0), second, at);
  // Both the asked instant and the one after it are taken now, so the search moves on two steps.
  EXPECT_EQ(newBetId(t, at), "25031500000001");
  EXPECT_EQ(findBet(t, " 25031486399999 "), 1);
  EXPECT_EQ(findBet(t, "2503148639999"), 0);  // a shorter id is another id
}

TEST(BetsStore, MissingTablesAreCreatedWithTheirShippedRows) {
  zelkor::testing::BetsFolder f;
  EXPECT_EQ(f.mybets().count(), 0);
  ASSERT_EQ(f.accounts().count(), 1);
  EXPECT_EQ(f.accounts().str(f.accounts().field("account_n"), 1), "Default");
  EXPECT_TRUE(f.accounts().flag(f.accounts().field("account_a"), 1));
  EXPECT_EQ(f.markets().count(), int(shippedMarkets().size()));
  EXPECT_EQ(f.markets().str(f.markets().field("name"), 1), "FT Result");
  for (const char* name : {"mybets.dbf", "accounts.dbf", "markets.dbf", "allresults.dbf"})
    EXPECT_TRUE(f.ctx().files().exists(f.ctx().folders().baze / name)) << name;
  EXPECT_FALSE(f.ctx().files().exists(f.ctx().folders().baze / "mybets0.dbf"));
  // A session outside the tracker opens and closes slots 500-503 only.
  closeBetsTables(f.store());
  {
    // The tables were closed just before, so what is open here was opened by the session, and the
    // end of this block must close it.
    BetsSession session(f.store());
    EXPECT_TRUE(f.store().isOpen(betting::slot::accounts));
    EXPECT_FALSE(f.store().isOpen(betting::slot::allresults));
  }
  EXPECT_FALSE(f.store().isOpen(betting::slot::mybets));
}

}  // namespace

// The tracker shows each bet's teams by their codes' names in `echipe`, not
// the 15 characters the bet keeps; a code `echipe` lacks (or none) shows
// the kept text.
TEST(BetsStore, BetTeamNamesAreTheNamesOfTheCodesOrTheStoredText) {
  Table teams("echipe", echipeSchema());
  const TeamFields tf(teams);
  for (auto [code, name] : {std::pair{"01001", "Elmleygate County"}, {"01002", "Hartermouth Athletic"},
                            {"01003", "Stanby Town"}}) {
    const int r = teams.append();
    teams.setStr(tf.codechipa, r, code);
    teams.setStr(tf.nume, r, name);
  }
  Table bets("mybets", mybetsSchema());
  struct Case {
    const char* name;
    const char *homeCode, *home, *awayCode, *away;
    const char *shownHome, *shownAway;
  };
  // The kept text is cut at 15 characters: "Gone Rovers Football Club" leaves "Gone Rovers Foo".
  const Case cases[] = {
      {"both codes known: the whole names", "01001", "Elmleygate County", "01002", "Hartermouth Athletic",
       "Elmleygate County", "Hartermouth Athletic"},
      {"a code echipe lacks: the kept text", "09999", "Gone Rovers Football Club", "01003", "Stanby Town",
       "Gone Rovers Foo", "Stanby Town"},
      {"no code: the kept text", "", "Old bet", "", "Other side", "Old bet", "Other side"},
  };
  for (const Case& c : cases) {
    BetData b;
    b.hometeam = c.home;
    b.awayteam = c.away;
    b.codechipa1 = c.homeCode;
    b.codechipa2 = c.awayCode;
    addBet(bets, b, std::to_string(bets.recordCount() + 1), {});
  }
  // A deleted bet has no names.
  const int gone = addBet(bets, BetData{}, "gone", {});
  bets.remove(gone);
  const BetTeamNames names = betTeamNames(bets, teams);
  // The names are indexed by record number less one, and deleted records keep their place;
  // otherwise the names after a deleted bet would shift.
  ASSERT_EQ(names.home.size(), size_t(bets.recordCount()));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(names.home[i], cases[i].shownHome);
    EXPECT_EQ(names.away[i], cases[i].shownAway);
  }
  EXPECT_EQ(names.home[size_t(gone - 1)], "");
  // The bet keeps its cut text: the team filter and the export read it.
  EXPECT_EQ(text::trim(bets.raw(BetFields(bets).hometeam, 1)), "Elmleygate Coun");
}

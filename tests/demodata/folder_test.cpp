// The small data folder is a complete installation: its folders, the
// shipped tables and their release, the running season around the release
// date with its coming matches and their odds, the virtual league, the
// cups and tournaments, the settings the program starts from, and the
// pictures the program shows.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <map>
#include <set>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "data/release.h"
#include "data/settings.h"
#include "data/shippedtables.h"
#include "data/store.h"
#include "demodata/pictures.h"
#include "demodata/world.h"
#include "football/instate.h"
#include "smallfolder.h"

namespace zelkor::demodata::testing {
namespace {

// The tests read the small demo folder that smallFolder() gives them, whole tables through
// openTable() and the match records through matchRows(), and hold one against another: copies
// against their source, price histories against the prices in the matches, pictures against the
// lists of names. Most loops are followed by a check on a counter or a set, so that a loop which
// found nothing to test cannot pass unnoticed. kToday is the date that splits played matches from
// coming ones, and the settings row and the release are expected to fit it. The settings test
// works on a copied file, and the other tests use the folder in place.
const Date kToday = Date::fromYmd(2025, 2, 19);

TEST(DemoFolder, HoldsTheProgramFoldersTheShippedTablesAndTheVersion) {
  const SmallFolder& f = smallFolder();
  for (const char* dir : {"baze", "baze_bak", "erori", "updates", "imagini", "imagini/flags", "Export"})
    EXPECT_TRUE(std::filesystem::is_directory(f.root / dir)) << dir;
  for (std::string_view table : shippedTables())
    EXPECT_TRUE(std::filesystem::exists(f.root / "baze" / (std::string(table) + ".dbf"))) << table;
  for (const char* file : {"baze/meciuricrt.dbf", "baze/odds.dbf", "baze/oddsupd.dbf", "baze/oddslast.dbf",
                           "baze/langres.dbf", "baze/fupdate.dbf", "baze/echipeuser.dbf", "erori/erori.dbf"})
    EXPECT_TRUE(std::filesystem::exists(f.root / file)) << file;
  EXPECT_EQ(f.files->readAll(f.root / "VERSION"), versionStamp() + "\n");
  {
    // One row per team, every name its default, the memo beside the table.
    const Table teams = openTable("baze/echipe.dbf"), names = openTable("baze/echipeuser.dbf");
    // The loop below pairs the two tables by record number, so the test has to stop here if their
    // lengths differ.
    ASSERT_EQ(names.count(), teams.count());
    EXPECT_TRUE(std::filesystem::exists(f.root / "baze/echipeuser.fpt"));
    // Records count from 1, and a step of 97 takes a sample: records 1, 98, 195 and so on. That
    // touches teams all over the table without reading every one.
    for (int r = 1; r <= teams.count(); r += 97) {
      SCOPED_TRACE(r);
      const std::string code = teams.str(teams.field("codechipa"), r);
      EXPECT_EQ(names.str(names.field("teamid"), r), code);
      EXPECT_EQ(names.str(names.field("codsteag"), r), code.substr(0, 2));
      EXPECT_EQ(names.str(names.field("teamname"), r), teams.str(teams.field("nume"), r));
      EXPECT_EQ(names.str(names.field("nume"), r), teams.str(teams.field("nume"), r));
      EXPECT_EQ(names.str(names.field("sezoane"), r), teams.str(teams.field("sezoane"), r));
      EXPECT_EQ(names.str(names.field("newname"), r), "");
      EXPECT_FALSE(names.flag(names.field("changed"), r));
      // The country column is only required for codes that stand for a real country. Teams of
      // other codes are left unchecked.
      if (codes::isRealCountry(code.substr(0, 2))) {
        EXPECT_FALSE(names.str(names.field("country"), r).empty());
      }
    }
  }
  EXPECT_EQ(openTable("erori/erori.dbf").count(), 0);
  EXPECT_EQ(openTable("baze/campionate.dbf").count(), 89);

  // The store opens the container and finds the core tables in it.
  LayoutRegistry layouts;
  // The core layouts go into the registry before the store is built on it, because the store
  // learns from there which tables exist and what they look like.
  registerCoreLayouts(layouts);
  TableStore store(*f.files, f.root, f.root / "baze", layouts);
  store.openContainer();
  for (std::string_view member : {"meciuri", "echipe", "evenimente", "campionate", "jucatori", "settings"})
    EXPECT_TRUE(store.isMember(member)) << member;
  store.closeContainer();
}

TEST(DemoFolder, ReleaseFollowsTheDateAndTheCurrentSeasonCopyHoldsIt) {
  const SmallFolder& f = smallFolder();
  const Release r = readRelease(*f.files, f.root / "baze");
  EXPECT_EQ(r, Release::of(25, 25, 1));
  // Both sides are sets of game codes, so record order does not matter, and equality works both
  // ways: no match of the current season may be missing from the copy and no older one may be left
  // in it.
  std::set<std::string> expected, copied;
  for (const MatchRow& m : matchRows())
    if (inCurrentSeason(r, m.code, m.season)) expected.insert(m.code);
  const Table crt = openTable("baze/meciuricrt.dbf");
  const Field code = crt.field("codmeci");
  crt.forEach([&](int rec) { copied.insert(crt.str(code, rec)); });
  EXPECT_EQ(copied, expected);
  // Two empty sets would be equal as well. This lower bound makes sure that the comparison had
  // real matches in it.
  EXPECT_GT(copied.size(), 1000u);
}

// Each match falls into one class in a fixed order: not of the current season, postponed, before
// the date, or from the date on. The order matters, because a postponed match may lie on either
// side of the date and must be taken out before the date decides the expected state.
TEST(DemoFolder, RunningSeasonIsPlayedBeforeTheDateAndScheduledFromItWithPrices) {
  const Release r = Release::of(25, 25, 1);
  int pastPostponed = 0, comingPostponed = 0, pricedComing = 0;
  Date lastPriced;
  for (const MatchRow& m : matchRows()) {
    SCOPED_TRACE(m.code);
    const bool current = inCurrentSeason(r, m.code, m.season);
    if (!current) {
      // Country 66 is the virtual league, whose matches wait in state S whatever their date, so
      // the rule that a past match is played does not hold for it.
      if (codes::value(m.code.substr(0, 2)) != 66) {
        EXPECT_EQ(m.state, "J");
      }
      continue;
    }
    if (m.state == "P") {
      (m.day < kToday ? pastPostponed : comingPostponed) += 1;
      // A postponed match has neither goals nor a rating after the match, since nothing has been
      // played that could change one.
      EXPECT_EQ(m.hg + m.ag + m.hg1 + m.ag1, 0);
      EXPECT_EQ(m.eloH1, 0);
      continue;
    }
    // The comparison is strict: a match on the date itself counts as coming and has to be
    // scheduled.
    if (m.day < kToday) {
      if (codes::value(m.code.substr(0, 2)) != 66) {
        EXPECT_EQ(m.state, "J");
      }
      continue;
    }
    EXPECT_EQ(m.state, "S");
    // A first price above zero is the sign that the match has odds at all. Unpriced matches hold
    // zero there.
    const bool priced = m.odds[0] > 0;
    // Three zones follow from the two checks. Up to and including day 14, here 5 March 2025, a
    // match outside the virtual league must have prices. After pricedUntil() none may have them.
    // In between both are accepted.
    if (m.day <= kToday.addDays(14) && codes::value(m.code.substr(0, 2)) != 66) {
      EXPECT_TRUE(priced);
    }
    if (m.day > pricedUntil(kToday)) {
      EXPECT_FALSE(priced);
    }
    if (priced) {
      ++pricedComing;
      // An empty date means that no priced match has been seen yet. Afterwards the later day wins,
      // so the result does not depend on the order of the rows.
      if (lastPriced.empty() || lastPriced < m.day) lastPriced = m.day;
      for (double price : m.odds) EXPECT_GT(price, 1.0);
    }
  }
  // At least one postponed match is wanted on each side of the date, so that a program run on this
  // folder meets both kinds.
  EXPECT_GE(pastPostponed, 1);
  EXPECT_GE(comingPostponed, 1);
  EXPECT_GT(pricedComing, 50);
  EXPECT_GE(lastPriced - kToday, 14) << "the coming matches with odds reach two weeks ahead";
}

TEST(DemoFolder, OddsHistoryEndsOnTheMatchPricesAndTheChangeLogIsInTimeOrder) {
  std::map<std::string, const MatchRow*> byCode;
  // The map keeps pointers to the rows, not copies, so matchRows() has to hand out rows that
  // outlive this loop.
  for (const MatchRow& m : matchRows()) byCode[m.code] = &m;
  const Table odds = openTable("baze/odds.dbf");
  const OddsFields f(odds);
  // The newest record of bookmaker "365" per match and market (and line).
  std::map<std::tuple<std::string, std::string, double>, std::pair<double, std::array<double, 3>>> newest;
  std::set<std::string> bookies;
  odds.forEach([&](int r) {
    const std::string code = odds.str(f.codmeci, r), type = odds.str(f.bettype, r), bookie = odds.str(f.bookie, r);
    bookies.insert(bookie);
    const double home = odds.num(f.oddhome, r), line = odds.num(f.odddraw, r), away = odds.num(f.oddaway, r);
    const double stamp = odds.num(f.lastchange, r);
    // An ASSERT inside the lambda leaves only the lambda. A record of unknown type is reported and
    // skipped, and the walk goes on with the next one.
    ASSERT_TRUE(type == "line" || type == "totals" || type == "spreads" || type == "ggng") << type;
    EXPECT_GT(home, 1.0);
    EXPECT_GT(away, 1.0);
    if (type == "totals") {
      // Lines move in quarters, so four times the line must be a whole number: 2.25 gives 9 and
      // passes, 2.3 gives 9.2 and fails. Quarters are exact in a double, which makes the
      // comparison with zero sound.
      EXPECT_TRUE(line >= 0 && line <= 4.5 && std::fmod(line * 4, 1.0) == 0) << line;
    }
    if (type == "spreads") {
      // The same quarter rule works below zero: -1.25 times 4 is -5, whose remainder is a negative
      // zero, and that equals 0.
      EXPECT_TRUE(line >= -2.5 && line <= 2.5 && std::fmod(line * 4, 1.0) == 0) << line;
    }
    // at() throws for a game code that has no match, so an orphan odds record fails the test
    // instead of adding an empty entry to the map.
    const MatchRow* m = byCode.at(code);
    // Price history is kept for matches from six days before the date, here 13 February, up to the
    // last priced day.
    EXPECT_GE(m->day - kToday, -6);
    EXPECT_LE(m->day, pricedUntil(kToday));
    // The match record holds the prices of this one bookmaker. Records of the others have passed
    // the range checks above and are not compared further.
    if (bookie != "365") return;
    // The middle column is a line for totals and spreads but a price for the other markets. There
    // it is replaced by 0.0 in the key, or every change of the draw price would open a slot of its
    // own and old prices would count as newest.
    auto& slot = newest[std::make_tuple(code, type, type == "totals" || type == "spreads" ? line : 0.0)];
    // A new slot starts with stamp 0, so the first record fills it. With equal stamps the later
    // record in the table wins.
    if (stamp >= slot.first) slot = {stamp, {home, line, away}};
  });
  int checked = 0;
  for (const auto& [key, value] : newest) {
    const auto& [code, type, line] = key;
    const MatchRow* m = byCode.at(code);
    const auto& [home, middle, away] = value.second;
    if (type == "line") {
      EXPECT_DOUBLE_EQ(home, m->odds[0]) << code;
      EXPECT_DOUBLE_EQ(middle, m->odds[1]) << code;
      EXPECT_DOUBLE_EQ(away, m->odds[2]) << code;
      ++checked;
    } else if (type == "totals" && line == 2.5) {
      EXPECT_DOUBLE_EQ(home, m->odds[7]) << code;
      EXPECT_DOUBLE_EQ(away, m->odds[8]) << code;
    } else if (type == "ggng") {
      EXPECT_DOUBLE_EQ(home, m->odds[13]) << code;
      EXPECT_DOUBLE_EQ(away, m->odds[14]) << code;
    }
  }
  // Only the market "line" raises the counter, so this bound speaks of more than 100 matches with
  // a full set of three prices.
  EXPECT_GT(checked, 100);
  EXPECT_EQ(bookies, (std::set<std::string>{"365", "bfr", "pin"}));

  const Table log = openTable("baze/oddsupd.dbf");
  const OddsLogFields lf(log);
  double previous = 0;
  std::set<std::string> fields;
  log.forEach([&](int r) {
    const double t = log.num(lf.timeodd, r);
    // Equal times are allowed, because several prices may change at one moment. Only a step back
    // in time is an error.
    EXPECT_GE(t, previous);
    previous = t;
    fields.insert(log.str(lf.tipodd, r));
    EXPECT_GT(log.num(lf.odd, r), 1.0);
  });
  EXPECT_EQ(fields, (std::set<std::string>{"cotaa", "cotae", "cotad", "cotao", "cotau"}));
  const Table last = openTable("baze/oddslast.dbf");
  EXPECT_GT(last.count(), 0);
  // The table of last changes holds a part of the log, so it must be shorter than the log but not
  // empty.
  EXPECT_LT(last.count(), log.count());
}

// The 36 numbers are 12 statistics of three values: whole match, first half, second half.
// Statistic s starts at index 3 * s, so number 3 takes 9 to 11. Even numbers belong to one side
// and odd ones to the other.
TEST(DemoFolder, StatisticsAddUpByHalfAndPossessionMakesAHundred) {
  int withStats = 0;
  for (const MatchRow& m : matchRows()) {
    bool any = false;
    for (int v : m.stats) any |= v != 0;
    // All zeros mean that the match has no statistics. Such a match is skipped, as its possession
    // would add up to 0 and not to 100.
    if (!any) continue;
    SCOPED_TRACE(m.code);
    ASSERT_EQ(m.state, "J");
    ++withStats;
    for (int s = 0; s < 12; ++s) {
      const int* v = m.stats + 3 * s;
      // Numbers 10 and 11 are possession in per cent. Shares of two halves do not add up to the
      // share of the match, so they are left out of the sum.
      if (s < 10) {
        EXPECT_EQ(v[0], v[1] + v[2]) << "statistic " << s;
      }
    }
    // Possession of the two sides lies at 30 to 32 and 33 to 35, and each pair makes 100: the
    // whole match, then each half.
    for (int h = 0; h < 3; ++h) EXPECT_EQ(m.stats[30 + h] + m.stats[33 + h], 100);
    EXPECT_GE(m.stats[0], m.stats[6]);  // shots against shots on target
    EXPECT_GE(m.stats[3], m.stats[9]);
  }
  EXPECT_GT(withStats, 5000);
}

TEST(DemoFolder, SettingsStoreShipsTheKeysWithoutADefaultAndStartsTheProgram) {
  const SmallFolder& f = smallFolder();
  const Table t = openTable("baze/settings.dbf");
  std::map<std::string, std::string> rows;
  t.forEach([&](int r) { rows[t.str(t.field("nume"), r)] = t.str(t.field("valoare"), r); });
  for (const ShippedSetting& s : shippedSettings()) EXPECT_EQ(rows[std::string(s.key)], s.value) << s.key;
  EXPECT_EQ(rows["Lastupdate"], "20250219");

  // The start read over a copy of the shipped store.
  zelkor::testing::TempDir copy("zk-demodata-settings");
  // The folder must exist before the file is copied into it. The store then works on this copy and
  // the shared demo folder stays as it is for the other tests.
  std::filesystem::create_directories(copy.path() / "baze");
  std::filesystem::copy_file(f.root / "baze" / "settings.dbf", copy.path() / "baze" / "settings.dbf");
  LayoutRegistry layouts;
  registerCoreLayouts(layouts);
  TableStore store(*f.files, copy.path(), copy.path() / "baze", layouts);
  // The settings table has to be open in the store before the start read, which goes through the
  // store.
  store.open(43, "settings");
  SettingsStore settings(store);
  ProgramState state;
  settings.readAtStart(state);
  // This is the date written in the row "Lastupdate" above, now seen after its way through the
  // store into the program state.
  EXPECT_EQ(state.display.vplastupdate, "20250219");
  EXPECT_EQ(state.display.vptimezone, 13);
  EXPECT_EQ(state.display.vptipupdate, 2);
  EXPECT_EQ(state.lists.vpmyteamsvirtual, std::string(kMyTeamsVirtualDefault));

  const Table lang = openTable("baze/langres.dbf");
  std::set<std::string> english;
  lang.forEach([&](int r) { english.insert(lang.str(lang.field("eng"), r)); });
  for (const char* caption : {"Season 2024/2025", "Powerful tool for experienced punters", "Poisson Calculator",
                              "Hide leagues", "Expand <>"})
    EXPECT_TRUE(english.count(caption)) << caption;
}

TEST(DemoFolder, VirtualLeagueCopiesRealTeamsAndWaitsToBePlayed) {
  const Table t = openTable("baze/echipe.dbf");
  const TeamFields f(t);
  std::map<std::string, std::pair<std::string, std::string>> byCode;  // name, copied from
  t.forEach([&](int r) { byCode[t.str(f.codechipa, r)] = {t.str(f.nume, r), t.str(f.numebet365, r)}; });
  std::string copies;
  for (int i = 1; i <= 20; ++i) {
    const std::string code = codes::virtualTeamCode(i);
    // The check comes before the lookup because operator[] would quietly add an empty team for a
    // missing code.
    ASSERT_TRUE(byCode.count(code)) << code;
    const auto& [name, from] = byCode[code];
    ASSERT_TRUE(byCode.count(from)) << from;
    EXPECT_EQ(name, byCode[from].first);
    // The source codes are joined in the order of the virtual teams, 1 to 20, so the default list
    // must name the same teams in the same order.
    copies += from;
  }
  EXPECT_EQ(copies, std::string(kMyTeamsVirtualDefault));
  int fixtures = 0;
  const Table m = openTable("baze/meciuri.dbf");
  const MatchFields mf(m);
  m.forEach([&](int r) {
    if (m.str(mf.codmeci, r).substr(0, 4) != "6601") return;
    ++fixtures;
    EXPECT_EQ(m.str(mf.stare, r), "S");
    EXPECT_EQ(m.str(mf.stare_e, r), "0");
    EXPECT_EQ(m.str(mf.sezonul, r), "25");
  });
  // Twenty teams that each host the other nineteen make 20 * 19 = 380 matches, a full season home
  // and away.
  EXPECT_EQ(fixtures, 380);
}

TEST(DemoFolder, CupsHaveGroupsAndKnockoutsAndTheTournamentsAreComplete) {
  std::map<std::string, std::map<std::string, std::set<std::string>>> groupTeams;  // cup+season, group, teams
  std::map<std::string, int> finals;
  for (const MatchRow& m : matchRows()) {
    const std::string cup = m.code.substr(0, 4);
    if (cup != "9001" && cup != "9002" && cup != "9501" && cup != "9601") continue;
    // The fifth character of a cup code is the stage, 1 for groups and 5 for the final, and the
    // sixth is the group. A code that begins with 900113 is a match of group 3 in cup 9001.
    if (m.code[4] == '1') {
      groupTeams[cup + m.season][m.code.substr(5, 1)].insert(m.home);
      groupTeams[cup + m.season][m.code.substr(5, 1)].insert(m.away);
    }
    if (m.code[4] == '5') ++finals[cup + m.season];
  }
  for (const auto& [key, groups] : groupTeams) {
    SCOPED_TRACE(key);
    EXPECT_GE(groups.size(), 2u);
    std::set<std::string> all;
    for (const auto& [g, ts] : groups) {
      EXPECT_EQ(ts.size(), 4u) << "group " << g;
      // insert() reports false for a team that an earlier group of the same cup season has already
      // brought in.
      for (const std::string& t : ts) EXPECT_TRUE(all.insert(t).second) << t << " in two groups";
    }
  }
  EXPECT_EQ(finals["950114"], 1);
  EXPECT_EQ(finals["960116"], 1);
  // Eight groups of four are 32 teams, and the six groups below are 24. The key is the cup code
  // followed by the season, here 9501 and 14.
  EXPECT_EQ(groupTeams["950114"].size(), 8u);
  EXPECT_EQ(groupTeams["960116"].size(), 6u);
  EXPECT_EQ(finals["900124"], 1);  // a complete cup season
  EXPECT_EQ(finals.count("900125"), 0u) << "the running season's final is not known yet";
  // The running cup season is expected to have its groups already, although its final is still
  // open.
  EXPECT_TRUE(groupTeams.count("900125"));
}

TEST(DemoFolder, PicturesThatTheProgramNamesAreThere) {
  const SmallFolder& f = smallFolder();
  const Path img = f.root / "imagini";
  for (const std::string& code : flagCodes()) {
    // QImage is null both when the file is missing and when it cannot be decoded, so one check
    // covers presence and format.
    const QImage flag(QString::fromStdString((img / "flags" / (code + ".png")).string()));
    ASSERT_FALSE(flag.isNull()) << code;
    EXPECT_EQ(flag.size(), QSize(48, 32));
  }
  EXPECT_FALSE(QImage(QString::fromStdString((img / "flags" / "arrowleft.png").string())).isNull());
  std::vector<std::string> stems = toolbarStems();
  // begin() and end() come from two separate calls, so morePopupStems() must return the same
  // container each time. The toolbar names are copied first, and the list can be extended freely.
  stems.insert(stems.end(), morePopupStems().begin(), morePopupStems().end());
  EXPECT_EQ(stems.size(), 26u);
  for (const std::string& stem : stems)
    for (const char* variant : {"01", "0102", "02"}) {
      const QImage button(QString::fromStdString((img / ("new" + stem + variant + ".png")).string()));
      EXPECT_FALSE(button.isNull()) << stem << variant;
    }
  for (const char* file : {"logozelkor.png", "logozelkor1.png", "logo.png", "zelkor.ico", "footballball.jpg",
                           "zkr_live_logo_01_mic.jpg", "zkrearlyalerts.jpg", "zkr_goal_adv_stats.jpg",
                           "twitter-logo.png", "facebooklogo.png", "telegramlogo.png", "discord.jpg", "tutorial.png",
                           "refresh25.png", "favourite0.png", "favourite1.png"})
    EXPECT_FALSE(QImage(QString::fromStdString((img / file).string())).isNull()) << file;
  // A button's variants differ: black and white, colour, under the pointer.
  const QImage a(QString::fromStdString((img / "newhome01.png").string()));
  const QImage b(QString::fromStdString((img / "newhome0102.png").string()));
  const QImage c(QString::fromStdString((img / "newhome02.png").string()));
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  int written = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(img)) written += e.is_regular_file();
  // The files are counted to catch leftovers that no name above covers: the flags, the arrow, 26
  // buttons in 3 variants and the 16 single pictures, which is 95 files beside the flags.
  EXPECT_EQ(written, int(flagCodes().size()) + 1 + 26 * 3 + 16);
}

}  // namespace
}  // namespace zelkor::demodata::testing

namespace zelkor::demodata::testing {
namespace {

// A few per cent of the sides of played games get red cards, in time
// order, some lists ending in a blank; coming games have none; the
// season copy carries the same; the rules table ships empty.
TEST(DemoFolder, RedCardsOfPlayedGamesAndAnEmptyRulesTable) {
  const Table m = openTable("baze/meciuri.dbf"), crt = openTable("baze/meciuricrt.dbf");
  const MatchFields f(m), fc(crt);
  // These fields are optional in the layout. They are checked once here, because the lines below
  // dereference them for each record.
  ASSERT_TRUE(f.redhm && f.redam && fc.redhm && fc.redam);
  int sides = 0, carded = 0, blankEnd = 0;
  std::map<std::string, std::pair<std::string, std::string>> byCode;
  m.forEach([&](int r) {
    const std::string h = m.str(*f.redhm, r), a = m.str(*f.redam, r);
    // The lists are stored before the state is looked at, so that the season copy can be compared
    // for coming matches too.
    byCode[m.str(f.codmeci, r)] = {h, a};
    if (m.str(f.stare, r) != "J") {
      EXPECT_TRUE(h.empty() && a.empty()) << m.str(f.codmeci, r);
      return;
    }
    for (const std::string& list : {h, a}) {
      ++sides;
      if (list.empty()) continue;
      ++carded;
      const football::RedCardList cards = football::redCardMinutes(list);
      // A card takes three characters, and a list may be one character short at its end. Adding
      // one before the division covers both: lengths 5 and 6 each give two cards.
      EXPECT_EQ(cards.count, int(list.size() + 1) / 3) << list;
      // Only the first count entries hold cards, so the order is checked up to there and not to
      // the end of the container.
      EXPECT_TRUE(std::is_sorted(cards.minutes.begin(), cards.minutes.begin() + cards.count)) << list;
      for (int i = 0; i < cards.count; ++i) EXPECT_TRUE(cards.minutes[size_t(i)] >= 5 && cards.minutes[size_t(i)] <= 90);
      // A length one below a multiple of three marks a list that ends in a blank, as the blank is
      // not part of the text read back.
      blankEnd += list.size() % 3 == 2;
    }
  });
  // Sides are counted, two per played match, and between one and ten in a hundred of them should
  // have a card.
  EXPECT_GT(carded, sides / 100);
  EXPECT_LT(carded, sides / 10);
  EXPECT_GT(blankEnd, 0);
  crt.forEach([&](int r) {
    const auto it = byCode.find(crt.str(fc.codmeci, r));
    // Without this check the next lines would dereference end() for a code that only the season
    // copy knows.
    ASSERT_NE(it, byCode.end());
    EXPECT_EQ(crt.str(*fc.redhm, r), it->second.first);
    EXPECT_EQ(crt.str(*fc.redam, r), it->second.second);
  });

  const Table rules = openTable("baze/agsexcluded.dbf");
  EXPECT_EQ(rules.count(), 0);
  // The loop indexes both schemas with the same number, so their lengths must agree first. Names
  // are then compared in their order.
  ASSERT_EQ(rules.fieldCount(), int(agsexcludedSchema().size()));
  for (int i = 0; i < rules.fieldCount(); ++i) EXPECT_EQ(rules.schema()[size_t(i)].name, agsexcludedSchema()[size_t(i)].name);
}

}  // namespace
}  // namespace zelkor::demodata::testing

// A team's record before a date against a sequential scan of a generated
// table: every venue, the latest N, one season, the newest-first games,
// the set, and a rebuild after a change.

#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "data/coretables.h"
#include "football/teamrecord.h"
#include "platform/text.h"

namespace zelkor::football {
namespace {

// The match layout with team codes of `codeWidth` characters.
Schema matchSchema(int codeWidth) {
  Schema s = meciuriSchema();
  for (FieldDef& d : s)
    if (d.name == "codechipa1" || d.name == "codechipa2") d.width = codeWidth;
  return s;
}

struct Generated {
  explicit Generated(int codeWidth = 5) : t("meciuri", matchSchema(codeWidth)) {}
  Table t;
  MatchFields f{t};
  std::mt19937 rng{11};

  static std::string team(int i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "02%03d", i);
    return buf;
  }
  int game(const std::string& home, const std::string& away, Date day, const char* stare, int h, int a,
           const char* season = "24") {
    const int r = t.append();
    t.setStr(f.sezonul, r, season);
    t.setStr(f.codechipa1, r, home);
    t.setStr(f.codechipa2, r, away);
    t.setDate(f.datameci, r, day);
    t.setStr(f.stare, r, stare);
    t.setNum(f.scor1, r, h);
    t.setNum(f.scor2, r, a);
    return r;
  }
  void fill(int games) {
    const char* states[] = {"J", "J", "J", "S", "P"};
    for (int i = 0; i < games; ++i)
      game(team(int(rng() % 12)), team(int(rng() % 12)), Date::fromYmd(2024, 1, 1).addDays(int(rng() % 60)),
           states[rng() % 5], int(rng() % 7), int(rng() % 5), rng() % 3 ? "24" : "23");
  }
  bool played(int r) const { return text::trim(t.raw(f.stare, r)) == "J"; }

  // The scan: the team's played games before the day at the venue, newest
  // first (of one day the later record first), the latest n summed.
  // With a season, only that season's games.
  TeamTotals scan(const std::string& code, Date day, TeamVenue venue, int n, std::vector<int>* recs = nullptr,
                  const char* season = nullptr) {
    std::vector<int> rows;
    for (int r = t.recordCount(); r >= 1; --r) {
      if (t.isDeleted(r) || !played(r) || !(t.date(f.datameci, r) < day)) continue;
      if (season && text::trim(t.raw(f.sezonul, r)) != season) continue;
      const bool home = text::trim(t.raw(f.codechipa1, r)) == code;
      const bool away = text::trim(t.raw(f.codechipa2, r)) == code;
      if (venue == TeamVenue::Home ? !home : venue == TeamVenue::Away ? !away || home : !home && !away) continue;
      rows.push_back(r);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return t.date(f.datameci, a) > t.date(f.datameci, b); });
    if (n >= 0 && int(rows.size()) > n) rows.resize(size_t(n));
    TeamTotals s;
    for (int r : rows) {
      const bool home = text::trim(t.raw(f.codechipa1, r)) == code;
      const int h = int(t.num(f.scor1, r)), a = int(t.num(f.scor2, r));
      const int gf = home ? h : a, ga = home ? a : h;
      ++s.games;
      s.points += gf > ga ? 3 : gf == ga ? 1 : 0;
      (gf > ga ? s.wins : gf == ga ? s.draws : s.losses) += 1;
      s.scored += gf;
      s.conceded += ga;
      s.scoredCapped += std::min(gf, 3);
      s.concededCapped += std::min(ga, 3);
      s.overTwo += h + a >= 3;
    }
    if (recs) *recs = rows;  // newest first
    return s;
  }
};

TEST(TeamRecord, EqualsASequentialScan) {
  Generated g;
  g.fill(1500);
  g.t.remove(9);
  g.game("02003", "02003", Date::fromYmd(2024, 2, 1), "J", 2, 2);  // a team playing itself: once, at home
  TeamIndex index;
  TeamRecord record(index, [&](const Table&, int r) { return g.played(r); });
  const Date days[] = {Date::fromYmd(2023, 12, 1), Date::fromYmd(2024, 1, 1), Date::fromYmd(2024, 1, 20),
                       Date::fromYmd(2024, 2, 1), Date::fromYmd(2024, 6, 1)};
  for (int i = 0; i < 13; ++i)
    for (Date day : days)
      for (TeamVenue v : {TeamVenue::Any, TeamVenue::Home, TeamVenue::Away})
        for (int n : {-1, 0, 1, 5, 10}) {
          SCOPED_TRACE(Generated::team(i) + " " + day.toIso() + " venue " + std::to_string(int(v)) + " n " +
                       std::to_string(n));
          const std::string code = Generated::team(i);
          std::vector<int> recs, lastN;
          EXPECT_EQ(record.before(g.t, code, day, v, n), g.scan(code, day, v, n, &lastN));
          g.scan(code, day, v, -1, &recs);
          std::vector<int> got;
          for (const TeamRecord::Game& x : record.gamesBefore(g.t, code, day, v)) got.push_back(x.rec);
          EXPECT_EQ(got, std::vector<int>(recs.rbegin(), recs.rend()));
          got.clear();
          for (const TeamRecord::Game& x : record.lastGames(g.t, code, day, v, n)) got.push_back(x.rec);
          EXPECT_EQ(got, lastN);
          for (const char* season : {"23", "24", "22"})
            EXPECT_EQ(record.beforeInSeason(g.t, code, season, day, v), g.scan(code, day, v, -1, nullptr, season))
                << "season " << season;
        }
}

TEST(TeamRecord, LaterRecordOfADayIsTheLaterGameAndAChangeIsSeen) {
  Generated g;
  const Date d = Date::fromYmd(2024, 3, 1);
  g.game("02001", "02002", d, "J", 5, 0);
  g.game("02003", "02001", d, "J", 1, 1);
  TeamIndex index;
  TeamRecord record(index, [&](const Table&, int r) { return g.played(r); });
  const TeamTotals last = record.before(g.t, "02001", d.addDays(1), TeamVenue::Any, 1);
  EXPECT_EQ(last, (TeamTotals{1, 1, 1, 1, 1, 1, 0, 1, 0}));
  EXPECT_EQ(record.before(g.t, "02001", d.addDays(1), TeamVenue::Home),
            (TeamTotals{1, 3, 5, 0, 3, 0, 1, 0, 0, 1}));  // the cap at 3 only in the capped sums; 5-0 is over two
  EXPECT_EQ(record.before(g.t, "02001", d, TeamVenue::Any).games, 0);  // the same day never counts
  g.game("02001", "02004", d.addDays(-1), "J", 0, 2);
  EXPECT_EQ(record.before(g.t, "02001", d, TeamVenue::Any), (TeamTotals{1, 0, 0, 2, 0, 2, 0, 0, 1}));
  EXPECT_EQ(record.before(g.t, "09999", d, TeamVenue::Any), TeamTotals{});
}

// Every team worked out at once from a league's records in (date, record)
// order against one team at a time, over a set of one league's played
// games scored by their half-time goals: the league's teams, a team of
// another league only, a team playing itself, a blank code, a deleted
// record, a code of more than seven characters (the codes are widened
// for it); then a change of the table, after which the prepared record
// works a team out alone again.
TEST(TeamRecord, PreparedFromTheLeaguesRecordsEqualsOneTeamAtATime) {
  Generated g(10);
  const Field codmeci = g.f.codmeci, scorp1 = g.f.scorp1, scorp2 = g.f.scorp2;
  g.fill(1500);
  for (int r = 1; r <= g.t.recordCount(); ++r) {
    g.t.setStr(codmeci, r, r % 4 ? "0101" : "0202");
    g.t.setNum(scorp1, r, double(r % 3));
    g.t.setNum(scorp2, r, double(r % 2));
  }
  auto extra = [&](const std::string& home, const std::string& away, const char* league, Date day) {
    g.t.setStr(codmeci, g.game(home, away, day, "J", 1, 0), league);
  };
  extra("02003", "02003", "0101", Date::fromYmd(2024, 2, 1));
  extra("09001", "09002", "0202", Date::fromYmd(2024, 1, 9));  // of the other league only
  extra("", "02004", "0101", Date::fromYmd(2024, 1, 12));
  extra("LONGCODE9", "02005", "0101", Date::fromYmd(2024, 1, 15));
  g.t.remove(17);
  auto inSet = [&](const Table& t, int r) { return g.played(r) && t.raw(codmeci, r).substr(0, 4) == "0101"; };
  auto halfTime = [&](const Table& t, int r) { return Score{t.num(scorp1, r), t.num(scorp2, r)}; };
  // Every visible record in (date, record) order: the set and more.
  std::vector<int> dated;
  g.t.forEach([&](int r) { dated.push_back(r); });
  std::stable_sort(dated.begin(), dated.end(),
                   [&](int a, int b) { return g.t.date(g.f.datameci, a) < g.t.date(g.f.datameci, b); });
  TeamIndex index;
  TeamRecord plain(index, inSet, halfTime), prepared(index, inSet, halfTime);
  prepared.prepare(g.t, dated);

  std::vector<std::string> codes = {"", "09001", "LONGCODE9", "99999"};
  for (int i = 0; i < 12; ++i) codes.push_back(Generated::team(i));
  auto same = [&](const char* when) {
    const Date days[] = {Date::fromYmd(2024, 1, 1), Date::fromYmd(2024, 1, 20), Date::fromYmd(2024, 6, 1)};
    for (const std::string& code : codes)
      for (Date day : days)
        for (TeamVenue v : {TeamVenue::Any, TeamVenue::Home, TeamVenue::Away}) {
          SCOPED_TRACE(std::string(when) + " '" + code + "' " + day.toIso() + " venue " + std::to_string(int(v)));
          for (int n : {-1, 3}) EXPECT_EQ(prepared.before(g.t, code, day, v, n), plain.before(g.t, code, day, v, n));
          auto recs = [](std::span<const TeamRecord::Game> games) {
            std::vector<std::tuple<int, int32_t, bool, int, int>> out;
            for (const TeamRecord::Game& x : games) out.emplace_back(x.rec, x.day, x.home, x.scored, x.conceded);
            return out;
          };
          EXPECT_EQ(recs(prepared.gamesBefore(g.t, code, day, v)), recs(plain.gamesBefore(g.t, code, day, v)));
          for (const char* season : {"23", "24"})
            EXPECT_EQ(prepared.beforeInSeason(g.t, code, season, day, v),
                      plain.beforeInSeason(g.t, code, season, day, v));
        }
  };
  same("prepared");
  EXPECT_GT(prepared.before(g.t, "02003", Date::fromYmd(2024, 6, 1), TeamVenue::Home).games, 0);
  extra("02001", "09001", "0101", Date::fromYmd(2024, 1, 5));
  same("after a change");
  EXPECT_EQ(prepared.before(g.t, "09001", Date::fromYmd(2024, 6, 1), TeamVenue::Away).games, 1);
}

}  // namespace
}  // namespace zelkor::football

// The five one-page exports of the coming games on tiny worlds: the golden
// cases of each (ranks, windows, points, streak gaps, over rates), their
// edges (no history, a team missing from the list, the venue rules, the
// threshold) and the stamp of the export's moment.
#include <gtest/gtest.h>

#include "data/coretables.h"
#include "football/runs.h"
#include "private/comingexports.h"
#include "private/fixture.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;

struct World : Fixture {
  GameCodeIndex codes;
  Date today;

  World() {
    today = clock.now().date;
    league("0101", "England", "Premier League");
    league("1601", "Sweden", "Allsvenskan");
  }
  int played(const std::string& season, int daysAgo, const std::string& home, const std::string& away, int h, int a,
             const std::string& lg = "0101", int hh = 0, int ha = 0) {
    const int r = game({"p", lg, season, today.addDays(-daysAgo).toIso(), home, away, h, a});
    matches().setNum(matches().field("scorp1"), r, hh);
    matches().setNum(matches().field("scorp2"), r, ha);
    return r;
  }
  int coming(int inDays, const std::string& home, const std::string& away, const std::string& lg = "0101",
             char stare = 'S') {
    return game({"c", lg, "25", today.addDays(inDays).toIso(), home, away, 0, 0, stare});
  }
  void set(int r, const char* field, const std::string& v) { matches().setStr(matches().field(field), r, v); }
  ExportIndexes ix() { return {index, codes}; }

  template <class Run>
  Table rowsOf(Schema schema, Run run) {
    const Table layout("rows", std::move(schema));
    CustomerRows rows(layout);
    run(rows);
    return std::move(rows.table());
  }
  Table pirol(const ExportChoices& c, const PirolParams& p = {}) {
    return rowsOf(pirolSchema(), [&](CustomerRows& r) { pirolExport(ctx(), ix(), c, r, p); });
  }
  Table dwint(const ExportChoices& c) {
    return rowsOf(dwintSchema(), [&](CustomerRows& r) { dwintExport(ctx(), ix(), c, r); });
  }
  Table farnel(const ExportChoices& c, const FarnelOptions& o) {
    return rowsOf(farnelSchema(), [&](CustomerRows& r) { farnelExport(ctx(), ix(), c, o, r); });
  }
  Table hadrix(const ExportChoices& c) {
    return rowsOf(hadrixSchema(), [&](CustomerRows& r) { hadrixExport(ctx(), ix(), c, r); });
  }
  Table gossup(const ExportChoices& c) {
    return rowsOf(gossupSchema(), [&](CustomerRows& r) { gossupExport(ctx(), ix(), c, r); });
  }
};

double num(const Table& t, int r, const char* f) { return t.num(t.field(f), r); }
std::string str(const Table& t, int r, const char* f) { return t.text(t.field(f), r); }

// ---- frmpirol ----

TEST(PirolExport, AttackAndDefenceOrders) {
  // A(40, 30), B(40, 25), C(35, 25); then a team without goals.
  const std::vector<TeamGoals> g = {{40, 30}, {40, 25}, {35, 25}, {0, 0}};
  const std::vector<size_t> attack = attackOrder(g);
  EXPECT_EQ(attack, (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_EQ(defenceOrder(g, attack), (std::vector<size_t>{3, 2, 1, 0}));
  // Equal in both: list order, in both orders.
  const std::vector<TeamGoals> same = {{1, 1}, {0, 0}, {1, 1}, {0, 0}};
  const std::vector<size_t> a2 = attackOrder(same);
  EXPECT_EQ(a2, (std::vector<size_t>{0, 2, 1, 3}));
  EXPECT_EQ(defenceOrder(same, a2), (std::vector<size_t>{1, 3, 0, 2}));
}

TEST(PirolExport, RecordsPlacesAndRanksOfTheListedTeams) {
  World w;
  // Listed at season 19: A, B, C, D (no history); X is not listed.
  for (const char* t : {"01001", "01002", "01003", "01004"}) w.team(t, t, {{19, '1'}});
  w.team("01005", "X", {{19, '2'}});
  const int g = w.coming(1, "01001", "01005");
  w.set(g, "place1", " 4");
  w.set(g, "place2", "");
  w.set(g, "place1a", "2");
  w.set(g, "place2d", "11");
  w.matches().setNum(w.matches().field("formah"), g, 7);
  w.matches().setNum(w.matches().field("elohomeo"), g, 1510);
  // Season 23: A 3-1 B at home (A's place 5 then), B 2-0 A (A away, place2 6), C 1-1 A.
  const int r1 = w.played("23", 30, "01001", "01002", 3, 1);
  w.set(r1, "place1", "5");
  const int r2 = w.played("23", 20, "01002", "01001", 2, 0);
  w.set(r2, "place2", "6");
  const int r3 = w.played("23", 10, "01003", "01001", 1, 1);
  w.set(r3, "place2", "3");
  w.played("22", 5, "01001", "01003", 9, 0);  // another season: not counted
  const Table t = w.pirol({});
  ASSERT_EQ(t.count(), 1);
  EXPECT_EQ(str(t, 1, "league"), "England-Premier League");
  EXPECT_EQ(num(t, 1, "teams_no"), 4);
  EXPECT_EQ(num(t, 1, "h_ladder"), 4);
  EXPECT_EQ(num(t, 1, "a_ladder"), 0) << "an empty place reads 0";
  EXPECT_EQ(num(t, 1, "a_ladder_a"), 11);
  EXPECT_EQ(num(t, 1, "h_form"), 7);
  EXPECT_EQ(num(t, 1, "h_elo"), 1510);
  const std::pair<const char*, double> expected[] = {
      {"ph_ladder1", 3}, {"ph_ladder2", 6}, {"ph_ladder3", 5}, {"ph_ladder4", 0}, {"ph_ladder5", 0},
      {"pa_ladder1", 0}, {"h_played", 3},   {"h_played_h", 1}, {"h_won", 1},      {"h_drawn", 1},
      {"h_lost", 1},     {"h_scored", 4},   {"h_conced", 4},   {"h_points", 4},   {"h_won_h", 1},
      {"h_points_h", 3}, {"h_scored_h", 3}, {"h_conced_h", 1}, {"h_clean", 0},    {"h_fail", 100.0 / 3},
      {"h_clean_h", 0},  {"h_fail_h", 0},   {"a_played", 0},   {"a_points", 0},   {"a_clean", 0},
  };
  for (auto [f, v] : expected) EXPECT_NEAR(num(t, 1, f), v, 0.006) << f;
  // Goals for/against: A 4/4, B 3/3, C 1/1, D 0/0; X is not listed.
  EXPECT_EQ(num(t, 1, "h_offensiv"), 1);
  EXPECT_EQ(num(t, 1, "h_defensiv"), 4);
  EXPECT_EQ(num(t, 1, "a_offensiv"), 0);
  EXPECT_EQ(num(t, 1, "a_defensiv"), 0);
  EXPECT_EQ(w.progress.texts.back(), "Offensive and defensive rank. Processing game no 1 out of 1");
}

TEST(PirolExport, TeamListSeasonAndAnEmptyList) {
  World w;
  // Sweden lists its teams at 18, England at 19.
  w.team("16001", "S1", {{18, '1'}});
  w.team("16002", "S2", {{18, '1'}, {19, '1'}});
  w.team("16003", "S3", {{19, '1'}});
  w.coming(0, "16001", "16003", "1601");
  w.coming(0, "01001", "01002");  // nobody listed in England
  const Table t = w.pirol({});
  ASSERT_EQ(t.count(), 2);
  EXPECT_EQ(num(t, 1, "teams_no"), 2);
  EXPECT_EQ(num(t, 1, "h_offensiv"), 1) << "no goals anywhere: list order";
  EXPECT_EQ(num(t, 1, "a_defensiv"), 0) << "S3 is not in the list";
  EXPECT_EQ(num(t, 2, "teams_no"), 0);
  EXPECT_EQ(num(t, 2, "h_offensiv"), 0) << "an empty list writes no rank";
}

TEST(PirolExport, MyLeaguesHoldForGamesAndHistory) {
  World w;
  w.league("0102", "England", "Championship");
  w.team("01001", "A", {{19, '1'}});
  w.team("01002", "B", {{19, '1'}});
  w.coming(1, "01001", "01002");
  w.coming(1, "01003", "01004", "0102");
  w.played("23", 10, "01001", "01009", 2, 0);
  w.played("23", 11, "01002", "01001", 5, 0, "0102");  // the other league
  w.ctx().state().lists.vpmyleagues[0] = "01T116010102";  // 0101 flagged, 1601 and 0102 not
  ExportChoices c;
  c.leagueCode = "1111";
  const Table t = w.pirol(c);
  ASSERT_EQ(t.count(), 1);
  EXPECT_EQ(num(t, 1, "h_played"), 1);
  EXPECT_EQ(num(t, 1, "h_scored"), 2);
  EXPECT_EQ(num(t, 1, "a_played"), 0);
  EXPECT_EQ(num(t, 1, "a_offensiv"), 2);
}

// ---- frmdwint ----

TEST(DwintExport, WindowsFiguresAndStyles) {
  World w;
  const int g = w.coming(0, "01001", "01002");
  w.set(g, "orameci", "1945");
  w.coming(1, "01001", "01002");  // N = 0 leaves it out
  // 01001 at home: three games of season 23, none of 22.
  w.played("23", 3, "01001", "01009", 2, 2, "0101", 1, 0);  // 2-2: not "not drawn", both, over
  w.played("23", 2, "01001", "01008", 1, 2, "0101", 1, 0);  // second half 0-2: over 1.5
  w.played("23", 1, "01001", "01007", 1, 0, "0101", 0, 0);
  w.played("23", 4, "01009", "01001", 5, 5);                // away: not under "Home vs Away"
  // 01002 away: one game of season 22.
  w.played("22", 5, "01009", "01002", 0, 1, "0101", 0, 1);
  ExportChoices c;
  c.nextDays = 0;
  const Table t = w.dwint(c);
  ASSERT_EQ(t.count(), 1);
  EXPECT_EQ(str(t, 1, "time_fix"), "1945");
  EXPECT_EQ(t.schema().front().name, "codmeci");
  EXPECT_EQ(t.fieldCount(), 78);
  for (const std::string& f : dwintSideFields("h"))
    if (f.starts_with("h_l5_")) { EXPECT_EQ(num(t, 1, f.c_str()), num(t, 1, ("h_10_" + f.substr(5)).c_str())) << f; }
  const std::pair<const char*, double> expected[] = {
      {"h_l5_ft_gs", 4.0 / 3}, {"h_l5_ft_gr", 4.0 / 3}, {"h_l5_1h_gs", 2.0 / 3}, {"h_l5_ft_nd", 200.0 / 3},
      {"h_l5_ft_gg", 200.0 / 3}, {"h_l5_ft_ov", 200.0 / 3}, {"h_10_ft_sc", 100}, {"h_10_ft_rc", 200.0 / 3},
      {"h_10_1h_sc", 200.0 / 3}, {"h_10_1h_rc", 0}, {"h_10_2h_o1", 200.0 / 3}, {"h_ls_ft_gs", 0},
      {"h_ls_ft_ov", 0}, {"h_cs_ft_gs", 4.0 / 3}, {"a_ls_ft_gs", 1}, {"a_ls_1h_gs", 1}, {"a_cs_ft_gs", 0},
      {"a_l5_ft_nd", 100},
  };
  for (auto [f, v] : expected) EXPECT_NEAR(num(t, 1, f), v, 0.006) << f;
  // All games: the away game of 01001 counts too.
  c.style = 1;
  const Table all = w.dwint(c);
  EXPECT_NEAR(num(all, 1, "h_l5_ft_gs"), 9.0 / 4, 0.001);
  EXPECT_NEAR(num(all, 1, "h_cs_ft_gs"), 9.0 / 4, 0.001);
}

// ---- frmfarnel ----

TEST(FarnelExport, ThresholdCoupling) {
  EXPECT_EQ(FarnelOptions::highest(5, 1), 11);
  EXPECT_EQ(FarnelOptions::afterLastChange(10, 1), 14);
  EXPECT_EQ(FarnelOptions::highest(10, 1), 21);
  EXPECT_EQ(FarnelOptions::afterDirectChange(10, 3), 13);
  EXPECT_EQ(FarnelOptions::highest(10, 3), 23);
  // 7/10 of 20 is 14 in whole numbers (not 13 by a rounding of 0.7 x 20).
  EXPECT_EQ(FarnelOptions::afterLastChange(9, 2), 14);
}

TEST(FarnelExport, StampIsTwelveHourTwentyCharacters) {
  const DateTime morning{Date::fromYmd(2026, 12, 28), (5 * 3600 + 9 * 60 + 4) * 1000};
  const DateTime noon{Date::fromYmd(2026, 1, 2), 12 * 3600 * 1000};
  const DateTime midnight{Date::fromYmd(2026, 1, 2), 0};
  EXPECT_EQ(farnelStamp(morning), "28/12/26 05:09:04 AM");
  EXPECT_EQ(farnelStamp(noon), "02/01/26 12:00:00 PM");
  EXPECT_EQ(farnelStamp(midnight), "02/01/26 12:00:00 AM");
  EXPECT_EQ(farnelStamp(morning).size(), 20u);
}

TEST(FarnelExport, PointsThresholdPostponedAndCutNames) {
  World w;
  w.ctx().state().selection.vpsezoncurentnr = 25;
  w.league("0201", "Scotland", "Premiership of a longer name");
  const int g = w.coming(1, "01001", "01002");
  w.set(g, "txtechipa1", "A home team name of 28 chars");
  w.coming(2, "01001", "01002", "0101", 'P');  // postponed: out
  w.coming(3, "01003", "01004");               // no games: total 0
  w.coming(1, "02001", "02002", "0201");
  // Season 25: their meeting 2-1 (a point for each side and the pair).
  w.played("25", 10, "01001", "01002", 2, 1);
  w.played("25", 9, "01001", "01009", 1, 1);  // none
  w.played("25", 8, "01009", "01002", 2, 0);  // none
  w.played("25", 7, "01002", "01009", 3, 3);  // a point for 01002
  w.played("24", 6, "01001", "01009", 3, 3);  // another season
  ExportChoices c;
  FarnelOptions o{5, 1, 0};
  w.clock.at = DateTime{w.today, (15 * 3600 + 4 * 60) * 1000};
  Table t = w.farnel(c, o);
  ASSERT_EQ(t.count(), 3);
  EXPECT_EQ(num(t, 1, "home_pts"), 1);
  EXPECT_EQ(num(t, 1, "away_pts"), 2);
  EXPECT_EQ(num(t, 1, "h2h_pts"), 1);
  EXPECT_EQ(num(t, 1, "total_pts"), 4);
  EXPECT_EQ(str(t, 1, "home_team"), "A home team name of 28 ch");
  EXPECT_EQ(str(t, 2, "league"), "Scotland-Premiership of a long");
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(str(t, r, "date_exp"), farnelStamp(w.clock.at));
  // P at the highest total keeps only full houses; P equal to a total keeps it.
  o = {1, 1, 3};
  t = w.farnel(c, o);
  ASSERT_EQ(t.count(), 0) << "01002's newest game is 3-3, 01001's 1-1";
  o = {5, 1, 4};
  t = w.farnel(c, o);
  ASSERT_EQ(t.count(), 1);
  EXPECT_EQ(str(t, 1, "codechipa1"), "01001");
}

TEST(FarnelExport, OneSharedGameIsWorthThreePoints) {
  World w;
  w.ctx().state().selection.vpsezoncurentnr = 25;
  w.coming(0, "01001", "01002");
  w.played("25", 3, "01002", "01001", 2, 1);  // the meeting, the other way round
  const Table t = w.farnel({}, FarnelOptions{3, 1, 3});
  ASSERT_EQ(t.count(), 1);
  EXPECT_EQ(num(t, 1, "total_pts"), 3);
}

// ---- frmhadrix ----

TEST(HadrixExport, StreakGapGoldenTable) {
  struct Case {
    const char* seq;
    int run3, run5;
  };
  const Case cases[] = {{"LWWW", 1, 99}, {"WWW", 0, 99}, {"WWDWW", 99, 99}, {"LWWWWWL", 1, 1}, {"WWWWL", 0, 99},
                        {"", 99, 99},    {"WW", 99, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seq);
    const std::string s = c.seq;
    auto win = [&](int i) { return s[size_t(i)] == 'W'; };
    EXPECT_EQ(football::streakGap(int(s.size()), 3, win), c.run3);
    EXPECT_EQ(football::streakGap(int(s.size()), 5, win), c.run5);
  }
}

TEST(HadrixExport, RatesMeetingsAndStreaks) {
  World w;
  w.league("9001", "Europe", "Champions League");
  const int g = w.coming(1, "01001", "16001");
  w.set(g, "etapa", "12");
  w.set(g, "place1", "3");
  w.coming(1, "09001", "09002", "0999");  // a league code without a record
  // 01001, season 23 newest first: W (home), W (away), L (home), W (home).
  w.played("23", 1, "01001", "01009", 2, 0);
  w.played("23", 2, "01008", "01001", 0, 1);
  w.played("23", 3, "01001", "01007", 0, 3);
  w.played("23", 4, "01001", "01006", 1, 0);
  w.played("22", 5, "01001", "01006", 1, 1);  // another season
  // The two met only in a European cup, in another season: H won.
  w.played("20", 400, "16001", "01001", 0, 2, "9001");
  const Table t = w.hadrix({});
  ASSERT_EQ(t.count(), 2);
  EXPECT_EQ(str(t, 1, "round"), "12");
  EXPECT_EQ(num(t, 1, "rankhteam"), 3);
  EXPECT_EQ(num(t, 1, "rankateam"), 0);
  const std::pair<const char*, double> expected[] = {
      {"perchwins", 200.0 / 3}, {"perchdraw", 0}, {"perchlose", 100.0 / 3}, {"perchwinst", 75}, {"perchloset", 25},
      {"goalsdifh", 1},         {"perchome", 100}, {"percdraws", 0}, {"perclost", 0},
      {"hwhstrike3", 99},       {"hwstrike3", 99}, {"hwhstrike5", 99},
      // A without current-season games: zeros and 99s.
      {"percawins", 0},         {"percaloset", 0}, {"goalsdifa", 0}, {"awastrike3", 99}, {"awstrike5", 99},
  };
  for (auto [f, v] : expected) EXPECT_NEAR(num(t, 1, f), v, 0.006) << f;
  EXPECT_NEAR(num(t, 1, "perchwins") + num(t, 1, "perchdraw") + num(t, 1, "perchlose"), 100, 0.02);
  EXPECT_EQ(str(t, 2, "league"), "-");
  // One league chosen: the cup meeting still counts.
  ExportChoices one;
  one.leagueCode = "0101";
  const Table single = w.hadrix(one);
  ASSERT_EQ(single.count(), 1);
  EXPECT_EQ(num(single, 1, "perchome"), 100);
  // Under "Last 2 seasons" the draw of season 22 joins; a run of three home games needs three home wins.
  w.played("23", 0, "01001", "01005", 4, 0);
  const Table t2 = w.hadrix({});
  EXPECT_EQ(num(t2, 1, "hwstrike3"), 0) << "W W W newest first";
  EXPECT_EQ(num(t2, 1, "hwhstrike3"), 99) << "home: W W L W";
}

// ---- frmgossup ----

TEST(GossupExport, GoldenCasesAndStyles) {
  World w;
  w.coming(1, "01001", "01002");
  w.played("23", 3, "01001", "01009", 2, 0);
  w.played("23", 4, "01001", "01008", 1, 3);
  w.played("23", 5, "01007", "01001", 1, 1);  // away: only under "All games"
  ExportChoices c;
  c.style = kGossupHomeAway;
  const Table t = w.gossup(c);
  ASSERT_EQ(t.count(), 1);
  const std::pair<const char*, double> expected[] = {
      {"p_over_h", 50}, {"avg_hgs", 1.5}, {"avg_hgc", 1.5}, {"total_gh", 3}, {"p_over_a", 0}, {"avg_over", 25},
      {"avg_ags", 0},   {"avg_gs", 0.75}, {"avg_total", 1.5}, {"over_odds", 1.9},
  };
  for (auto [f, v] : expected) EXPECT_NEAR(num(t, 1, f), v, 0.001) << f;
  EXPECT_EQ(t.schema()[6].name, "codmeci");
  EXPECT_EQ(t.fieldCount(), 24);
  c.style = 0;
  const Table all = w.gossup(c);
  EXPECT_NEAR(num(all, 1, "p_over_h"), 100.0 / 3, 0.006) << "2-0 (2 goals) is not over";
  EXPECT_NEAR(num(all, 1, "avg_hgs"), 4.0 / 3, 0.001);
}

}  // namespace
}  // namespace zelkor::privatescreens

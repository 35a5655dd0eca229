/*
 * Builds a small bets folder for the tests, with a fixed clock and three leagues. The bets tables
 * belong to the store and are opened again by reopen, while games, leagues and teams are held by
 * the fixture itself and outlast it. The helpers append one row and return its record number,
 * which the tests use to read or change fields afterwards.
 */
#include "betting/betsfixture.h"

#include "betting/settle.h"

namespace zelkor::testing {

using namespace betting;

// The clock stands at noon of 14 March 2025: 12 times 3,600,000 milliseconds after midnight.
BetsFolder::BetsFolder(const std::string& tag)
    : tc(tag, FixedClock(DateTime{Date::fromYmd(2025, 3, 14), 12 * 3600000})),
      games_("meciuri", meciuriSchema()),
      leagues_("campionate", campionateSchema()),
      teams_("echipe", echipeSchema()) {
  reopen();
  const LeagueFields lf(leagues_);
  const char* rows[][3] = {{"0101", "England", "Premier League"},
                           {"0102", "England", "Championship"},
                           {"0201", "Italy", "Serie A"}};
  for (auto& l : rows) {
    const int r = leagues_.append();
    leagues_.setStr(lf.cod, r, l[0]);
    leagues_.setStr(lf.tara, r, l[1]);
    leagues_.setStr(lf.denumire, r, l[2]);
  }
}

// The old context is closed before its archiver is replaced, as it was given a plain pointer to
// it. A Files passed in is not owned here and must live as long as the context uses it.
void BetsFolder::reopen(Files* files) {
  tc.close();
  Files& use = files ? *files : tc.realFiles();
  archiver = std::make_unique<Archiver>(use);
  Services s;
  s.files = &use;
  s.archiver = archiver.get();
  tc.open(s);
  // The layouts have to be known before the bets tables are opened.
  registerBetsLayouts(tc.ctx().layouts());
  openBetsTables(store());
}

int BetsFolder::game(const std::string& code, const std::string& state, int s1, int s2, int p1, int p2,
                     const std::string& home, const std::string& away) {
  const MatchFields m(games_);
  const int r = games_.append();
  games_.setStr(m.codmeci, r, code);
  games_.setStr(m.stare, r, state);
  games_.setStr(m.sezonul, r, "25");
  // The record number spreads the dates: record 1 is played on 2 March, record 2 on 3 March.
  games_.setDate(m.datameci, r, Date::fromYmd(2025, 3, 1).addDays(r));
  games_.setStr(m.txtechipa1, r, home);
  games_.setStr(m.txtechipa2, r, away);
  setScore(r, s1, s2, p1, p2);
  return r;
}

void BetsFolder::setScore(int r, int s1, int s2, int p1, int p2) {
  const MatchFields m(games_);
  games_.setNum(m.scor1, r, s1);
  games_.setNum(m.scor2, r, s2);
  games_.setNum(m.scorp1, r, p1);
  games_.setNum(m.scorp2, r, p2);
}

int BetsFolder::bet(const std::string& account, const std::string& marketd, double odds, double stake,
                    const std::string& codmeci, int outcome, double profit, const std::string& league,
                    int leagueC) {
  BetData b;
  b.codmeci = codmeci;
  b.datameci = Date::fromYmd(2025, 3, 1);
  b.league = league;
  b.league_c = leagueC;
  b.hometeam = "Alpha";
  b.awayteam = "Beta";
  b.market = "FT Result";
  b.marketd = marketd;
  b.odds = odds;
  b.stake = stake;
  b.account_n = account;
  // The code is 1 for any account name; a test that works by code sets it afterwards.
  b.account_c = 1;
  // A settled bet gets the same 1-0 score whatever the outcome, so the score need not agree with
  // the market.
  if (outcome) {
    b.settled = true;
    b.outcome = outcome;
    b.profit = profit;
    b.result = "1-0 (0-0)";
    b.scor1 = 1;
  }
  // The counter moves the time on by one for each bet, 1001, 1002 and so on, so ids made from it
  // come from different moments.
  DateTime at{Date::fromYmd(2025, 3, 14), 1000 + ++next_};
  return addBet(mybets(), b, newBetId(mybets(), at), at);
}

}  // namespace zelkor::testing

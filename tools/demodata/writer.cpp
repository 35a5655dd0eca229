/*
 * Turns the finished world into the tables of the data folder: matches, goal events, teams,
 * leagues, players and odds. writeCoreTables fills and saves them one after another and counts the
 * rows; the helpers read the world without changing it, so the simulation must be complete before
 * the call. The code from gameCode ties the tables together, as match, event and odds rows carry
 * the same one for a match. Red cards and squads are drawn here, from random streams keyed by
 * match and by club, so they do not depend on the order of writing.
 */
#include "writer.h"

#include <algorithm>
#include <cmath>

#include "data/catalogue.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/release.h"
#include "names.h"
#include "rng.h"

namespace zelkor::demodata {

namespace {

std::string twoDigits(int n) { return codes::twoDigits(n); }

// Zero-padded digits; written by hand, as the match table needs hundreds of
// them per record.
std::string digits(int n, int width) {
  // Filled from the right, so 930 at width 4 gives "0930". A number too long for the width loses
  // its leading digits, and zero or a negative number gives all zeros.
  std::string s(size_t(width), '0');
  for (int i = width - 1; i >= 0 && n > 0; --i, n /= 10) s[size_t(i)] = char('0' + n % 10);
  return s;
}

// Any letter other than the two tested falls through to the last name; marketName below treats its
// numbers the same way.
const char* bookieCode(char b) { return b == '3' ? "365" : b == 'p' ? "pin" : "bfr"; }
const char* marketName(uint8_t m) { return m == 0 ? "line" : m == 1 ? "totals" : m == 2 ? "spreads" : "ggng"; }
// Indexed by the field number of an odds change, which must lie in 0 to 4.
const char* const kLogFields[5] = {"cotaa", "cotae", "cotad", "cotao", "cotau"};

}  // namespace

std::string gameCode(const Competition& c, const Match& m) {
  // Cups spend two characters on stage and group and keep two for the number, leagues use four for
  // the number, so both forms come out equally long. The first match of group 1 in season 14 of
  // "9501" is "9501111401". The number restarts per stage and group, so the code needs both to be
  // unique.
  if (c.kind == CompKind::Cup || c.kind == CompKind::Tournament)
    return c.cod + m.stage + m.group + twoDigits(m.season) + digits(m.seq, 2);
  return c.cod + twoDigits(m.season) + digits(m.seq, 4);
}

std::string goalString(const Competition& c, const Match& m, int side) {
  // One character per minute, minute 1 at index 0: '1' is one goal and 'D' two or more, so a third
  // goal in the same minute does not show. Goals in minutes 12, 12 and 77 put 'D' at index 11 and
  // '1' at index 76.
  std::string s(90, '0');
  for (int i = 0; i < m.goals; ++i) {
    const Goal& g = c.goalList[m.goal0 + size_t(i)];
    if (g.side != side) continue;
    char& ch = s[size_t(g.minute - 1)];
    ch = ch == '0' ? '1' : 'D';
  }
  return s;
}

namespace {

// The deliberate faults touch only the minute data: a match without them
// ("1"), or a string that misses a goal or has one too many.
void faultStrings(const Match& m, std::string& home, std::string& away) {
  // Fault 1 blanks both strings whatever the score; any other value changes a single character, so
  // that the strings disagree with the score by one goal.
  if (m.fault == 1) {
    home.assign(90, '0');
    away.assign(90, '0');
    return;
  }
  // The home string is damaged if the home side scored, otherwise the away string, so there is a
  // goal to remove. A goalless match has none and gets an invented home goal instead.
  std::string& s = m.hg > 0 ? home : away;
  if (m.hg + m.ag == 0) {
    home[size_t(m.seq % 90)] = '1';
    return;
  }
  for (char& ch : s)
    if (ch != '0') {
      // Takes away exactly one goal: a double becomes a single, and a single disappears.
      ch = ch == 'D' ? '1' : '0';
      return;
    }
}

// Two digits per count, so 7 and 12 become "0712". A count above 99 keeps its last two digits,
// which holds the string at 28 characters.
std::string streakString(const uint8_t counts[14]) {
  std::string s(28, '0');
  for (int k = 0; k < 14; ++k) {
    s[size_t(2 * k)] = char('0' + counts[k] / 10 % 10);
    s[size_t(2 * k + 1)] = char('0' + counts[k] % 10);
  }
  return s;
}

std::string placeText(uint8_t p) { return p == 0 ? std::string() : std::to_string(p); }

// The red cards of one side of a played match (RedCardMinuteList): a few
// per cent of sides get one, fewer two or three, each a two-digit minute
// and "'" in time order; some lists end in a blank instead, as some
// writers leave them. Drawn from a stream of their own for each match, so
// every other value of the folder stays what it was.
std::string redCardList(uint64_t seed, const std::string& code, int side) {
  // Doubling the hash before adding the side, 1 or 2, gives the two sides of a match different
  // streams. The same seed and code always give the same list.
  Rng rng(seed, "redcards", tagHash(code) * 2 + uint64_t(side));
  if (!rng.chance(0.045)) return {};
  // Of the sides with a card, 88 per cent get one, 9.6 per cent two (0.12 * 0.8) and 2.4 per cent
  // three (0.12 * 0.2).
  const int cards = rng.chance(0.12) ? (rng.chance(0.2) ? 3 : 2) : 1;
  int minutes[3];
  for (int i = 0; i < cards; ++i) minutes[i] = rng.between(5, 90);
  std::sort(minutes, minutes + cards);
  const bool blankEnd = rng.chance(0.3);
  std::string out;
  for (int i = 0; i < cards; ++i) {
    out += char('0' + minutes[i] / 10);
    out += char('0' + minutes[i] % 10);
    // The blank can replace the last mark alone. Minutes 7 and 63 give "07'63'" or, with the
    // blank, "07'63 ".
    out += i + 1 == cards && blankEnd ? ' ' : '\'';
  }
  return out;
}

// Looks up the columns of one table once and then writes any number of matches to it. It holds a
// reference, so the table must outlive the writer, and a second table needs a writer of its own.
struct MatchWriter {
  Table& t;
  MatchFields f;
  std::array<Field, 36> stat;
  std::array<Field, 15> odds;
  uint64_t seed;
  MatchWriter(Table& table, uint64_t worldSeed) : t(table), f(table), seed(worldSeed) {
    // The order must follow the Stat enum, then side, then match, first half and second half,
    // because write computes the index as s * 6 + side * 3 + h. Corners (2) of the away side (1)
    // in the second half (2) is 12 + 3 + 2 = 17, which is cora2.
    const Field order[36] = {f.suth,   f.suth1,   f.suth2,   f.suta,    f.suta1,   f.suta2,   f.sutht,   f.sutht1,
                             f.sutht2, f.sutat,   f.sutat1,  f.sutat2,  f.corh,    f.corh1,   f.corh2,   f.cora,
                             f.cora1,  f.cora2,   f.foulsh,  f.foulsh1, f.foulsh2, f.foulsa,  f.foulsa1, f.foulsa2,
                             f.yellowh, f.yellowh1, f.yellowh2, f.yellowa, f.yellowa1, f.yellowa2, f.ballph, f.ballph1,
                             f.ballph2, f.ballpa, f.ballpa1, f.ballpa2};
    std::copy(std::begin(order), std::end(order), stat.begin());
    // Must match the order of Match::odds position by position, as write pairs the two by index.
    const Field o[15] = {f.cotaa, f.cotae,  f.cotad, f.cotao0, f.cotau0, f.cotao1, f.cotau1, f.cotao,
                         f.cotau, f.cotao3, f.cotau3, f.cotao4, f.cotau4, f.gg,     f.ng};
    std::copy(std::begin(o), std::end(o), odds.begin());
  }

  void write(const World& w, const Competition& c, const Match& m) {
    const int r = t.append();
    const Team& home = w.teams[size_t(m.home)];
    const Team& away = w.teams[size_t(m.away)];
    const std::string code = gameCode(c, m);
    t.setStr(f.codmeci, r, code);
    t.setStr(f.sezonul, r, twoDigits(m.season));
    t.setStr(f.etapa, r, std::to_string(m.round));
    t.setDate(f.datameci, r, m.day);
    t.setStr(f.orameci, r, digits(m.hhmm, 4));
    t.setStr(f.stare, r, std::string(1, m.stare));
    if (c.kind == CompKind::Virtual) t.setStr(f.stare_e, r, "0");
    t.setStr(f.codechipa1, r, home.code());
    t.setStr(f.codechipa2, r, away.code());
    t.setStr(f.txtechipa1, r, home.name);
    t.setStr(f.txtechipa2, r, away.name);
    // Scores, goal strings, red cards, later ratings and statistics are set for played matches
    // alone; in other rows these columns stay as append left them.
    if (m.played()) {
      t.setNum(f.scor1, r, m.hg);
      t.setNum(f.scor2, r, m.ag);
      t.setNum(f.scorp1, r, m.hg1);
      t.setNum(f.scorp2, r, m.ag1);
      std::string hs = goalString(c, m, 1), as = goalString(c, m, 2);
      if (m.fault) faultStrings(m, hs, as);
      t.setStr(f.mgolh, r, hs);
      t.setStr(f.mgola, r, as);
      // The flag reports missing minute data. A string that merely fails to add up (fault 2) is
      // still written with "0", so a reader has to find it by comparing with the score.
      t.setStr(f.mgol, r, m.fault == 1 ? "1" : "0");
      // Both red card handles are dereferenced, so the table's schema must have these two columns.
      t.setStr(*f.redhm, r, redCardList(seed, code, 1));
      t.setStr(*f.redam, r, redCardList(seed, code, 2));
      t.setNum(f.elohomen, r, m.eloH1);
      t.setNum(f.eloawayn, r, m.eloA1);
      // Without statistics the columns are left unset, so that a match lacking them does not look
      // like one with all zeros.
      if (m.hasStats)
        for (int s = 0; s < StatCount; ++s)
          for (int side = 0; side < 2; ++side)
            for (int h = 0; h < 3; ++h) t.setNum(stat[size_t(s * 6 + side * 3 + h)], r, m.stats[s][side][h]);
    }
    t.setStr(f.place1, r, placeText(m.place[0]));
    t.setStr(f.place1a, r, placeText(m.place[1]));
    t.setStr(f.place2, r, placeText(m.place[2]));
    t.setStr(f.place2d, r, placeText(m.place[3]));
    t.setNum(f.formah, r, m.formH);
    t.setNum(f.formaa, r, m.formA);
    t.setNum(f.elohomeo, r, m.eloH0);
    t.setNum(f.eloawayo, r, m.eloA0);
    // A price of 0 means none and is skipped; the others are stored times 100, so 185 is written
    // as 1.85.
    for (int k = 0; k < 15; ++k)
      if (m.odds[k]) t.setNum(odds[size_t(k)], r, m.odds[k] / 100.0);
    for (int k = 0; k < 12; ++k) t.setStr(f.streaks[size_t(k)], r, streakString(m.streak[k]));
  }
};

void writeEvents(const World& w, Table& t) {
  EventFields f(t);
  for (const Competition& c : w.comps)
    for (const Match& m : c.matches) {
      if (!m.played()) continue;
      const std::string code = gameCode(c, m);
      const std::string season = twoDigits(m.season);
      // The score before each goal. It is raised after the row is set, so an equaliser for 1-1 is
      // written with 1 and 0. The goal list must be in time order for this to hold.
      int before[2] = {0, 0};
      for (int i = 0; i < m.goals; ++i) {
        const Goal& g = c.goalList[m.goal0 + size_t(i)];
        const int r = t.append();
        t.setStr(f.codmeci, r, code);
        t.setStr(f.sezonul, r, season);
        // Side, a zero, then kind: a home penalty is "102", an own goal credited to the away side
        // "203".
        t.setStr(f.codevent, r, std::to_string(g.side) + "0" + std::to_string(g.kind));
        t.setNum(f.minut, r, g.minute);
        t.setNum(f.scor1, r, before[0]);
        t.setNum(f.scor2, r, before[1]);
        t.setNum(f.elohome, r, m.eloH0);
        t.setNum(f.eloaway, r, m.eloA0);
        ++before[g.side - 1];
      }
    }
}

void writeTeams(const World& w, Table& t) {
  TeamFields f(t);
  // Indices are sorted instead of the teams, because matches refer to teams by their position in
  // w.teams. Teams with number 0 are left out.
  std::vector<size_t> order;
  for (size_t i = 0; i < w.teams.size(); ++i)
    if (w.teams[i].number > 0) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return w.teams[a].codeKey() < w.teams[b].codeKey(); });
  for (size_t i : order) {
    const Team& team = w.teams[i];
    const int r = t.append();
    // Season s stands at index s - 1, so the league of season 25 is at index 24. Seasons without a
    // league, and those past kMaxSeason, keep '0'.
    std::string sezoane(60, '0');
    for (int s = 1; s <= kMaxSeason && s <= 60; ++s)
      if (team.division[size_t(s)]) sezoane[size_t(s - 1)] = team.division[size_t(s)];
    t.setStr(f.codechipa, r, team.code());
    t.setStr(f.nume, r, team.name);
    t.setStr(f.sezoane, r, sezoane);
    // A team with no current rating falls back on the one it started with.
    t.setNum(f.rating, r, team.elo ? team.elo : team.eloStart);
    t.setNum(f.locul, r, team.places[0]);
    t.setNum(f.locula, r, team.places[1]);
    t.setNum(f.loculd, r, team.places[2]);
    t.setStr(f.numebet365, r, team.copiedFrom);
  }
}

void writeLeagues(Table& t) {
  LeagueFields f(t);
  for (const League& l : leagues()) {
    const int r = t.append();
    t.setStr(f.cod, r, l.cod);
    t.setStr(f.tara, r, l.tara);
    t.setStr(f.denumire, r, l.denumire);
    for (size_t z = 0; z < 7; ++z) t.setStr(f.zones[z], r, l.zones[z]);
    t.setStr(f.den3, r, l.den3);
  }
}

// Squads of the clubs of the current season, their figures counted from
// the season's matches.
int writePlayers(const World& w, Table& t) {
  PlayerFields f(t);
  // What the squad of one club has to add up to; season below holds one per team, under the same
  // index as w.teams.
  struct Season {
    int played = 0, goals = 0, penalties = 0, yellows = 0;
    bool in = false;
  };
  std::vector<Season> season(w.teams.size());
  for (const Competition& c : w.comps) {
    if (c.kind != CompKind::League) continue;
    const int current = w.currentOf(c);
    for (const Match& m : c.matches) {
      if (m.season != current) continue;
      // Set before the test for played matches, so a club whose season has only fixtures so far
      // still gets a squad, with zero figures.
      season[size_t(m.home)].in = season[size_t(m.away)].in = true;
      if (!m.played()) continue;
      for (int side = 0; side < 2; ++side) {
        Season& s = season[size_t(side == 0 ? m.home : m.away)];
        ++s.played;
        s.yellows += m.stats[Yellows][side][0];
      }
      for (int i = 0; i < m.goals; ++i) {
        const Goal& g = c.goalList[m.goal0 + size_t(i)];
        // The squad's goals therefore fall short of the team's score by the own goals it was
        // credited with.
        if (g.kind == 3) continue;  // scored by the other side
        Season& s = season[size_t(g.side == 1 ? m.home : m.away)];
        (g.kind == 2 ? s.penalties : s.goals) += 1;
      }
    }
  }
  int count = 0;
  std::vector<size_t> order;
  for (size_t i = 0; i < w.teams.size(); ++i)
    if (season[i].in && w.teams[i].number > 0) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return w.teams[a].codeKey() < w.teams[b].codeKey(); });
  // Positions of a squad of 25: goalkeepers, defenders, midfielders, forwards.
  static const char kPos[25] = {'G', 'D', 'D', 'D', 'D', 'M', 'M', 'M', 'M', 'F', 'F', 'G', 'D', 'D', 'D',
                                'D', 'M', 'M', 'M', 'M', 'F', 'F', 'G', 'F', 'M'};
  for (size_t ti : order) {
    const Team& team = w.teams[ti];
    const Season& s = season[ti];
    // A stream per club keeps a squad the same when other clubs are added or removed. Within a
    // squad the order of the draws matters: one more or one fewer changes every value drawn after
    // it.
    Rng rng(w.seed, "squad", uint64_t(team.codeKey()));
    double share[25], scoring[25], booking[25];
    double sumScoring = 0, sumBooking = 0;
    for (int p = 0; p < 25; ++p) {
      // The first eleven play most; then the bench; the last ones rarely.
      share[p] = p < 11 ? rng.uniform(0.7, 0.98) : p < 18 ? rng.uniform(0.15, 0.5) : rng.uniform(0.0, 0.12);
      // Replaces the share drawn above for goalkeepers: the first plays nearly always, and those
      // at indices 11 and 22 hardly ever.
      if (kPos[p] == 'G') share[p] = p == 0 ? rng.uniform(0.85, 1.0) : rng.uniform(0.0, 0.12);
      // The weights for goals (w1) and cards (w2) are multiplied by the playing share: a forward
      // with share 0.8 weighs 4.0 for goals, a defender with the same share 0.48, and a goalkeeper
      // 0.
      const double w1 = kPos[p] == 'F' ? 5 : kPos[p] == 'M' ? 2 : kPos[p] == 'D' ? 0.6 : 0.0;
      const double w2 = kPos[p] == 'D' ? 1.4 : kPos[p] == 'M' ? 1.2 : kPos[p] == 'F' ? 0.8 : 0.3;
      scoring[p] = w1 * share[p];
      booking[p] = w2 * share[p];
      sumScoring += scoring[p];
      sumBooking += booking[p];
    }
    // Goals and cards handed out one by one, so the squad adds up to the team.
    int goals[25] = {}, pens[25] = {}, yellows[25] = {};
    // Picks a player with a chance in proportion to his weight, by walking down the list until the
    // drawn amount is used up. Rounding can leave a remainder, or the total can be zero; then
    // index 9, a forward of the first eleven, is returned.
    auto pickBy = [&](const double* weights, double total) {
      double u = rng.uniform() * total;
      for (int p = 0; p < 25; ++p) {
        u -= weights[p];
        if (u < 0) return p;
      }
      return 9;
    };
    for (int g = 0; g < s.goals; ++g) ++goals[pickBy(scoring, sumScoring)];
    // One taker for the whole squad, a forward (9) or a midfielder (5). He gets 85 per cent of the
    // penalties, and the rest are drawn by the goal weights.
    const int taker = rng.chance(0.7) ? 9 : 5;
    for (int g = 0; g < s.penalties; ++g) ++pens[rng.chance(0.85) ? taker : pickBy(scoring, sumScoring)];
    for (int y = 0; y < s.yellows; ++y) ++yellows[pickBy(booking, sumBooking)];
    for (int p = 0; p < 25; ++p) {
      const PersonName name = playerName(team.country, rng);
      const int played = int(std::lround(s.played * share[p]));
      // The factor never exceeds 1, so started stays within played and the substitute appearances
      // written below cannot be negative. A bench player with 10 matches and a factor of 0.2
      // starts 2 and comes on in 8.
      const int started = p < 11 ? int(std::lround(played * rng.uniform(0.85, 1.0))) : int(std::lround(played * rng.uniform(0.0, 0.3)));
      const int r = t.append();
      t.setStr(f.cod_echipa, r, team.code());
      t.setNum(f.nrjucator, r, p + 1);
      t.setStr(f.nume, r, name.surname);
      t.setStr(f.prenume, r, name.firstName);
      t.setFlag(f.activ, r, p < 23);
      t.setFlag(f.stare, r, rng.chance(0.06));
      // The playing share as a percentage, or 0 while the club has not played.
      t.setNum(f.minute_pr, r, s.played ? std::lround(100 * share[p]) : 0);
      t.setNum(f.gol_n, r, goals[p]);
      t.setNum(f.gol_p, r, pens[p]);
      t.setNum(f.gol_n_m, r, 0);
      t.setNum(f.carton_g, r, yellows[p]);
      // Drawn here with a mean of 0.12 for 20 matches; it is not added up from the red card lists
      // of the matches.
      t.setNum(f.carton_r, r, rng.poisson(0.06 * played / 10.0));
      t.setNum(f.jucate_e, r, played);
      t.setNum(f.jucate_t, r, started);
      t.setNum(f.jucate_r, r, played - started);
      ++count;
    }
  }
  return count;
}

}  // namespace

// Each block owns its tables, so they are released before the next block builds its own.
WrittenCounts writeCoreTables(const World& w, const MarketData& market, Files& files, const Path& baze) {
  WrittenCounts counts;
  const Release release = Release::of(w.current, w.currentCalendar, 1);
  {
    Table matches(std::string(tbl::meciuri), meciuriSchema(), containerFormat());
    Table current(std::string(tbl::meciuricrt), meciuriSchema(), freeFormat());
    // Both writers get the same seed, so a match in both tables has the same red cards in each.
    MatchWriter mw(matches, w.seed), cw(current, w.seed);
    for (const Competition& c : w.comps)
      for (const Match& m : c.matches) {
        mw.write(w, c, m);
        ++counts.matches;
        if (m.stare == 'J') ++counts.played;
        if (m.stare == 'S') ++counts.scheduled;
        if (m.stare == 'P') ++counts.postponed;
        // Faults are counted for played matches alone, since write applies them nowhere else.
        if (m.played() && m.fault) ++counts.faults;
        if (inCurrentSeason(release, c.cod, twoDigits(m.season))) cw.write(w, c, m);
      }
    matches.saveAs(files, baze / "meciuri.dbf");
    current.saveAs(files, baze / "meciuricrt.dbf");
  }
  {
    Table events(std::string(tbl::evenimente), evenimenteSchema(), containerFormat());
    writeEvents(w, events);
    counts.events = events.count();
    events.saveAs(files, baze / "evenimente.dbf");
  }
  {
    Table teams(std::string(tbl::echipe), echipeSchema(), containerFormat());
    writeTeams(w, teams);
    counts.teams = teams.count();
    teams.saveAs(files, baze / "echipe.dbf");
  }
  {
    Table leaguesTable(std::string(tbl::campionate), campionateSchema(), containerFormat());
    writeLeagues(leaguesTable);
    leaguesTable.saveAs(files, baze / "campionate.dbf");
  }
  {
    Table players(std::string(tbl::jucatori), jucatoriSchema(), containerFormat());
    counts.players = writePlayers(w, players);
    players.saveAs(files, baze / "jucatori.dbf");
  }
  {
    Table odds(std::string(tbl::odds), oddsSchema(), freeFormat());
    OddsFields f(odds);
    // Runs parallel to market.matches: history records and changes name a match by its position
    // there, so no entry may be skipped or reordered.
    std::vector<std::string> codes;
    for (const PricedMatch& p : market.matches)
      codes.push_back(gameCode(w.comps[size_t(p.comp)], w.comps[size_t(p.comp)].matches[p.index]));
    for (const OddsRecord& rec : market.history) {
      const int r = odds.append();
      odds.setStr(f.codmeci, r, codes[rec.match]);
      odds.setStr(f.bookie, r, bookieCode(rec.bookie));
      odds.setStr(f.bettype, r, marketName(rec.market));
      odds.setNum(f.oddhome, r, rec.home);
      // The middle column takes the line of the record, not a third price.
      odds.setNum(f.odddraw, r, rec.line);
      odds.setNum(f.oddaway, r, rec.away);
      odds.setNum(f.lastchange, r, double(rec.stamp));
    }
    counts.oddsRecords = odds.count();
    odds.saveAs(files, baze / "odds.dbf");
    Table log(std::string(tbl::oddsupd), oddsupdSchema(), freeFormat());
    Table last(std::string(tbl::oddslast), oddsupdSchema(), freeFormat());
    OddsLogFields lf(log), llf(last);
    // The short log holds the changes of the last day before the release.
    const int64_t dayBefore = stampOf(w.today.addDays(-1), 6 * 3600);
    for (const OddsChange& ch : market.changes) {
      // Every change goes into the long log, and recent ones into the short log too. Each table is
      // written through its own column handles.
      for (Table* t : {&log, &last}) {
        if (t == &last && ch.stamp < dayBefore) continue;
        const OddsLogFields& ff = t == &log ? lf : llf;
        const int r = t->append();
        t->setStr(ff.codmeci, r, codes[ch.match]);
        t->setStr(ff.tipodd, r, kLogFields[ch.field]);
        t->setNum(ff.odd, r, ch.odd);
        t->setNum(ff.timeodd, r, double(ch.stamp));
      }
    }
    counts.oddsChanges = log.count();
    log.saveAs(files, baze / "oddsupd.dbf");
    last.saveAs(files, baze / "oddslast.dbf");
  }
  return counts;
}

}  // namespace zelkor::demodata

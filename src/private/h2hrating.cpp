#include "private/h2hrating.h"

#include <algorithm>
#include <cstdio>

#include "data/codes.h"
#include "data/coretables.h"
#include "football/history.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "private/progresscaptions.h"

namespace zelkor::privatescreens {

namespace {

using football::Side;

std::string_view rawAt(const char* column, int width, int rec) {
  return {column + size_t(rec - 1) * size_t(width), size_t(width)};
}

bool divisionAt(std::string_view sezoane, int season, char division) {
  return season >= 1 && size_t(season) <= sezoane.size() && sezoane[size_t(season - 1)] == division;
}

// What a row's procedure needs of the league and the two teams.
struct League {
  std::string code, country;
  int key = -1;
  char division = 0;
  bool counted = false;  // a league whose games can count
  // The teams' `sezoane`, when the code is one of the country's teams.
  std::optional<std::string> home, away;
};

League leagueOf(const Table& echipe, const H2HChoice& c) {
  League l;
  l.code = std::string(text::trim(c.leagueCode));
  l.key = football::leagueKey(l.code);
  l.country = l.code.substr(0, 2);
  l.division = l.code.empty() ? '\0' : l.code.back();
  l.counted = l.key >= 0 && l.country != codes::kEuropeanCups && l.country != codes::kWorldCup;
  const TeamFields f(echipe);
  echipe.forEach([&](int r) {
    const std::string_view code = text::trim(echipe.raw(f.codechipa, r));
    if (code.substr(0, 2) != l.country) return;
    // A code listed twice is the first record's, as a lookup finds it.
    if (!l.home && code == c.homeTeam) l.home = std::string(echipe.raw(f.sezoane, r));
    if (!l.away && code == c.awayTeam) l.away = std::string(echipe.raw(f.sezoane, r));
  });
  return l;
}

std::string countCaption(const char* pattern, int n) {
  char out[48];
  std::snprintf(out, sizeof out, pattern, n);
  return out;
}

}  // namespace

std::vector<H2HTeam> h2hTeamList(const Table& echipe, std::string_view leagueCode, int season) {
  leagueCode = text::trim(leagueCode);
  std::vector<H2HTeam> out;
  if (leagueCode.size() < 3) return out;
  const std::string_view country = leagueCode.substr(0, 2);
  const char division = leagueCode.back();
  const TeamFields f(echipe);
  std::vector<std::pair<std::string, H2HTeam>> listed;  // by the name's stored bytes
  echipe.forEach([&](int r) {
    const std::string_view code = text::trim(echipe.raw(f.codechipa, r));
    if (code.substr(0, 2) != country || !divisionAt(echipe.raw(f.sezoane, r), season, division)) return;
    listed.push_back({std::string(text::trim(echipe.raw(f.nume, r))),
                      {std::string(text::trim(echipe.str(f.nume, r))), std::string(code)}});
  });
  std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  out.reserve(listed.size());
  for (auto& [bytes, team] : listed) out.push_back(std::move(team));
  return out;
}

std::string h2hMeetingsCaption(int n) { return countCaption("H2H last %2d games", n); }
std::string h2hLastGamesCaption(int n) { return countCaption("League last %2d games", n); }

H2HRows computeH2HRating(Context& ctx, int h2hSeason, const H2HChoice& c, football::MatchIndex& index) {
  Progress& progress = ctx.progress();
  progress.status(caption::kCreateDatabase);
  const Table& m = ctx.tables().at(slot::meciuri);
  index.update(m);
  const League league = leagueOf(ctx.tables().at(slot::echipe), c);
  const MatchFields f(m);
  const char* homeCodes = m.chars(f.codechipa1);
  const char* awayCodes = m.chars(f.codechipa2);
  const char* stare = m.chars(f.stare);
  const int wHome = m.def(f.codechipa1).width, wAway = m.def(f.codechipa2).width, wStare = m.def(f.stare).width;
  const football::TeamRatioColumns columns(m);
  const football::XtgrCurve curve = football::xtgrCurveOf(league.code);
  const bool sameTeam = c.homeTeam == c.awayTeam;

  auto half = [&](const std::vector<int>& games, Side side) {
    football::TeamRatioSet set;
    for (int r : games) columns.add(set, r, side);
    return H2HHalf{set.n, set.measures(curve)};
  };
  auto found = [&](const std::optional<std::string>& seasons, int season) {
    return seasons && divisionAt(*seasons, season, league.division);
  };

  H2HRows rows;
  // Rows 1 to 4: the league's games of one season, in record order.
  for (int k = 1; k <= 4; ++k) {
    const int season = h2hSeason - k + 1;
    progress.status(caption::kDeleteGames);
    std::vector<int> games;
    if (league.counted)
      games = index.games().select([&](int key, std::string_view s) {
        return key == league.key && codes::value(text::trim(s)) == season;
      });
    std::erase_if(games, [&](int r) { return !football::isPlayed(rawAt(stare, wStare, r)); });
    progress.status(caption::kProcessing);
    H2HRow& row = rows[size_t(k - 1)];
    auto of = [&](const char* column, int width, const std::string& team) {
      std::vector<int> out;
      for (int r : games)
        if (text::trim(rawAt(column, width, r)) == team) out.push_back(r);
      return out;
    };
    if (found(league.home, season)) row.home = half(of(homeCodes, wHome, c.homeTeam), Side::Home);
    if (!sameTeam && found(league.away, season)) row.away = half(of(awayCodes, wAway, c.awayTeam), Side::Away);
  }

  // Rows 5 and 6: every season's games of the league, the newest N.
  football::HistorySampler sampler(index, m);
  auto newest = [&](const std::string& team, football::Venue venue, const std::string* opponent, int n) {
    football::HistoryQuery q;
    q.team = team;
    q.venue = venue;
    q.league = league.key;
    if (opponent) {
      q.opponents = football::Opponents::Meetings;
      q.opponent = *opponent;
    }
    std::vector<int> games = league.counted ? sampler.sample(q) : std::vector<int>{};
    // In (date, record) order: the newest are at the end, of one day the
    // later record last.
    const size_t keep = std::min(games.size(), size_t(std::max(n, 0)));
    return std::vector<int>(games.rbegin(), games.rbegin() + std::ptrdiff_t(keep));
  };
  auto lastRow = [&](H2HRow& row, bool meetings, int n, const std::string& caption) {
    progress.status(caption::kDeleteGames);
    progress.status(caption::kProcessing);
    if (found(league.home, h2hSeason)) {
      row.home = half(newest(c.homeTeam, football::Venue::Home, meetings ? &c.awayTeam : nullptr, n), Side::Home);
      row.caption = caption;
    }
    if (!sameTeam && found(league.away, h2hSeason)) {
      row.away = half(newest(c.awayTeam, football::Venue::Away, meetings ? &c.homeTeam : nullptr, n), Side::Away);
      row.caption = caption;
    }
  };
  lastRow(rows[4], true, c.lastMeetings, h2hMeetingsCaption(c.lastMeetings));
  lastRow(rows[5], false, c.lastGames, h2hLastGamesCaption(c.lastGames));
  return rows;
}

void writeH2HRating(Table& t, const H2HRows& rows) {
  struct HalfFields {
    Field games, tsr, tsotr, tgr, xtgr, lb, bposs, pdo;
  };
  auto fieldsOf = [&](const char* side) {
    auto f = [&](const char* name) { return t.field(std::string(name) + side); };
    return HalfFields{f("games"), f("tsr"), f("tsotr"), f("tgr"), f("xtgr"), f("lb"), f("bposs"), f("pdo")};
  };
  const HalfFields home = fieldsOf("h"), away = fieldsOf("a");
  const Field season = t.field("season");
  const std::vector<int> records = t.rows();
  for (size_t i = 0; i < rows.size() && i < records.size(); ++i) {
    const H2HRow& row = rows[i];
    if (!row.home && !row.away && !row.caption) continue;
    t.updateRecord(records[i], [&](Table& r, int rec) {
      auto put = [&](const HalfFields& h, const H2HHalf& v) {
        const football::TeamRatios& x = v.ratios;
        r.setNum(h.games, rec, v.games);
        r.setNum(h.tsr, rec, x.tsr);
        r.setNum(h.tsotr, rec, x.tsotr);
        r.setNum(h.tgr, rec, x.tgr);
        r.setNum(h.xtgr, rec, x.xtgr);
        r.setNum(h.lb, rec, x.lb);
        r.setNum(h.bposs, rec, x.possession);
        r.setNum(h.pdo, rec, x.pdo);
      };
      if (row.home) put(home, *row.home);
      if (row.away) put(away, *row.away);
      if (row.caption) r.setStr(season, rec, r.fit(season, *row.caption));
    });
  }
}

bool calculateH2HRating(Context& ctx, int h2hSeason, const H2HChoice& choice, football::MatchIndex& index,
                        Table& headToHead) {
  if (!choice.complete()) {
    ctx.prompter().tell(Icon::Stop, "Incorrect selection", "Please select the league and the both teams!");
    return false;
  }
  writeH2HRating(headToHead, computeH2HRating(ctx, h2hSeason, choice, index));
  return true;
}

}  // namespace zelkor::privatescreens

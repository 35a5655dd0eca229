/*
 * Compares two teams in six rows, each with a home half and an away half of team ratios. Four rows
 * cover one roster season each, the fifth the latest meetings and the sixth the latest league
 * games. `calculateH2HRating` checks the choice, lets `computeH2HRating` build all rows in memory,
 * and then has `writeH2HRating` store them. A half stays unset when no team fits that side at the
 * roster season, and the writer then leaves its fields alone.
 */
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

// The column is one block of fixed-width cells without separators: at width 6, record 3 is bytes
// 12 to 17. The padding is included, so callers trim before comparing codes.
std::string_view rawAt(const char* column, int width, int rec) {
  return {column + size_t(rec - 1) * size_t(width), size_t(width)};
}

// Season n sits at index n - 1, so season 19 reads index 18. A season below 1 or past the end of
// the text is no match.
bool divisionAt(std::string_view sezoane, int season, char division) {
  return season >= 1 && size_t(season) <= sezoane.size() && sezoane[size_t(season - 1)] == division;
}

// What a row's procedure needs of the league and its country's teams.
struct League {
  std::string code, country;
  int key = -1;
  char division = 0;
  bool counted = false;  // a league whose games can count
};

struct CountryTeam {
  // `sezoane` is kept untrimmed, since cutting leading blanks would shift every season's position.
  std::string code, name, sezoane;  // trimmed code and name
};

// For "0102" the country is "01" and the division '2'. An empty code leaves the division at zero.
League leagueOf(const H2HChoice& c) {
  League l;
  l.code = std::string(text::trim(c.leagueCode));
  l.key = football::leagueKey(l.code);
  l.country = l.code.substr(0, 2);
  l.division = l.code.empty() ? '\0' : l.code.back();
  // When this is false no games are collected, but the teams are still looked up, so their halves
  // are built from an empty list.
  l.counted = l.key >= 0 && l.country != codes::kEuropeanCups && l.country != codes::kWorldCup;
  return l;
}

// The teams of the league's country, in table order.
std::vector<CountryTeam> countryTeams(const Table& echipe, const League& l) {
  std::vector<CountryTeam> out;
  const TeamFields f(echipe);
  echipe.forEach([&](int r) {
    const std::string_view code = text::trim(echipe.raw(f.codechipa, r));
    if (code.substr(0, 2) != l.country) return;
    out.push_back({std::string(code), std::string(text::trim(echipe.str(f.nume, r))), std::string(echipe.raw(f.sezoane, r))});
  });
  return out;
}

// One box of the page: a chosen team's code, or a typed name.
struct SideChoice {
  // References into the caller's choice: a `SideChoice` must not outlive the `H2HChoice` it was
  // made from.
  const std::string& code;
  const std::string& name;
};

// The team that takes the side's role at a roster season: a code's first
// record, when its division there is the league's; a name's first team of
// that name and division.
std::optional<std::string> roleAt(const std::vector<CountryTeam>& teams, const League& l, const SideChoice& side,
                                  int season) {
  for (const CountryTeam& t : teams) {
    if (!side.code.empty()) {
      // The first record of the code settles the answer, even when that answer is none; later
      // records of the same code are not tried.
      if (t.code == side.code) return divisionAt(t.sezoane, season, l.division) ? std::optional(t.code) : std::nullopt;
    } else if (t.name == side.name && divisionAt(t.sezoane, season, l.division)) {
      // For a typed name the search goes on until the division fits too, which tells apart two
      // clubs of one name.
      return t.code;
    }
  }
  return std::nullopt;
}

// The other side of the meetings: a code as chosen; a name's team at the
// roster season, else the country's first of that name.
std::optional<std::string> opponentOf(const std::vector<CountryTeam>& teams, const League& l, const SideChoice& side,
                                      int season) {
  // A chosen code is taken without a division check, as the meetings may date from seasons when
  // that team played elsewhere.
  if (!side.code.empty()) return side.code;
  if (std::optional<std::string> at = roleAt(teams, l, side, season)) return at;
  for (const CountryTeam& t : teams)
    if (t.name == side.name) return t.code;
  return std::nullopt;
}

std::string countCaption(const char* pattern, int n) {
  char out[48];
  // `%2d` pads to two places, so 5 gives "H2H last  5 games" with two blanks.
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
  // The sort key is the raw name and travels beside the entry, because the displayed name is read
  // through `str` and need not compare the same.
  std::vector<std::pair<std::string, H2HTeam>> listed;  // by the name's stored bytes
  echipe.forEach([&](int r) {
    const std::string_view code = text::trim(echipe.raw(f.codechipa, r));
    if (code.substr(0, 2) != country || !divisionAt(echipe.raw(f.sezoane, r), season, division)) return;
    listed.push_back({std::string(text::trim(echipe.raw(f.nume, r))),
                      {std::string(text::trim(echipe.str(f.nume, r))), std::string(code)}});
  });
  // Stable, so teams of equal name keep their table order.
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
  // Both the season selection and the sampler below read this index, so it is brought up to date
  // first.
  index.update(m);
  const League league = leagueOf(c);
  const std::vector<CountryTeam> teams = countryTeams(ctx.tables().at(slot::echipe), league);
  const SideChoice homeSide{c.homeTeam, c.homeName}, awaySide{c.awayTeam, c.awayName};
  // The shift needs both the user's option and a country whose leagues follow the calendar year.
  const bool shifted = c.calendarShift && codes::isCalendarYearLeague(league.country);
  const MatchFields f(m);
  const char* homeCodes = m.chars(f.codechipa1);
  const char* awayCodes = m.chars(f.codechipa2);
  const char* stare = m.chars(f.stare);
  const int wHome = m.def(f.codechipa1).width, wAway = m.def(f.codechipa2).width, wStare = m.def(f.stare).width;
  const football::TeamRatioColumns columns(m);
  const football::XtgrCurve curve = football::xtgrCurveOf(league.code);

  // Gathers the games from the point of view of one side, then derives the ratios with the
  // league's own curve.
  auto half = [&](const std::vector<int>& games, Side side) {
    football::TeamRatioSet set;
    for (int r : games) columns.add(set, r, side);
    return H2HHalf{set.n, set.measures(curve)};
  };
  // Both roles at a roster season; the away side none when it is the home team.
  struct Roles {
    std::optional<std::string> home, away;
  };
  auto rolesAt = [&](int season) {
    Roles r{roleAt(teams, league, homeSide, season), roleAt(teams, league, awaySide, season)};
    // Without this, choosing one team for both sides would fill both halves with it; the home side
    // keeps the role.
    if (r.away && r.home == r.away) r.away.reset();
    return r;
  };

  H2HRows rows;
  // Rows 1 to 4: the league's games of the row's seasons, season after
  // season, each in record order.
  for (int k = 1; k <= 4; ++k) {
    // For season 20 the rows use rosters 20, 19, 18, 17, or 19, 18, 17, 16 when shifted.
    const int roster = shifted ? h2hSeason - k : h2hSeason - k + 1;
    std::vector<int> seasons = {roster};
    // The shifted first row joins two seasons, 20 and 19 in that example, while its teams are
    // still looked up at roster 19. The second row goes on with 18, so no season is counted twice.
    if (shifted && k == 1) seasons = {h2hSeason, h2hSeason - 1};
    progress.status(caption::kDeleteGames);
    std::vector<int> games;
    if (league.counted)
      for (int season : seasons) {
        const std::vector<int> of = index.games().select([&](int key, std::string_view s) {
          return key == league.key && codes::value(text::trim(s)) == season;
        });
        games.insert(games.end(), of.begin(), of.end());
      }
    // Done once for the league, before the games are split by team, so both halves draw on played
    // games only.
    std::erase_if(games, [&](int r) { return !football::isPlayed(rawAt(stare, wStare, r)); });
    progress.status(caption::kProcessing);
    H2HRow& row = rows[size_t(k - 1)];
    auto of = [&](const char* column, int width, const std::string& team) {
      std::vector<int> out;
      for (int r : games)
        if (text::trim(rawAt(column, width, r)) == team) out.push_back(r);
      return out;
    };
    const Roles roles = rolesAt(roster);
    // Each half reads one column: the home team's home games here, the away team's away games
    // below.
    if (roles.home) row.home = half(of(homeCodes, wHome, *roles.home), Side::Home);
    if (roles.away) row.away = half(of(awayCodes, wAway, *roles.away), Side::Away);
  }

  // Rows 5 and 6: every season's games of the league, the newest N.
  const int lastRoster = shifted ? h2hSeason - 1 : h2hSeason;
  const Roles roles = rolesAt(lastRoster);
  football::HistorySampler sampler(index, m);
  // `opponent` has three states: a null pointer means any opponent, a pointer to an empty optional
  // means the opponent was not found and gives no games, and a filled one limits the sample to
  // meetings.
  auto newest = [&](const std::string& team, football::Venue venue, const std::optional<std::string>* opponent, int n) {
    football::HistoryQuery q;
    q.team = team;
    q.venue = venue;
    q.league = league.key;
    if (opponent) {
      if (!*opponent) return std::vector<int>{};
      q.opponents = football::Opponents::Meetings;
      q.opponent = **opponent;
    }
    std::vector<int> games = league.counted ? sampler.sample(q) : std::vector<int>{};
    // In (date, record) order: the newest are at the end, of one day the
    // later record last.
    const size_t keep = std::min(games.size(), size_t(std::max(n, 0)));
    // Reading from the back gives the newest first: of 8 games with a count of 6, the last six in
    // reverse order.
    return std::vector<int>(games.rbegin(), games.rbegin() + std::ptrdiff_t(keep));
  };
  // Crossed on purpose: the home team's opponent comes from the away box, and the away team's from
  // the home box.
  const std::optional<std::string> homeOpponent = opponentOf(teams, league, awaySide, lastRoster),
                                   awayOpponent = opponentOf(teams, league, homeSide, lastRoster);
  // The caption is set only when at least one side has a team, so a row without either stays
  // wholly unset.
  auto lastRow = [&](H2HRow& row, bool meetings, int n, const std::string& caption) {
    progress.status(caption::kDeleteGames);
    progress.status(caption::kProcessing);
    if (roles.home) {
      row.home = half(newest(*roles.home, football::Venue::Home, meetings ? &homeOpponent : nullptr, n), Side::Home);
      row.caption = caption;
    }
    if (roles.away) {
      row.away = half(newest(*roles.away, football::Venue::Away, meetings ? &awayOpponent : nullptr, n), Side::Away);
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
    // The two halves differ only in the last letter of the field name: "games" becomes "gamesh" or
    // "gamesa".
    auto f = [&](const char* name) { return t.field(std::string(name) + side); };
    return HalfFields{f("games"), f("tsr"), f("tsotr"), f("tgr"), f("xtgr"), f("lb"), f("bposs"), f("pdo")};
  };
  const HalfFields home = fieldsOf("h"), away = fieldsOf("a");
  const Field season = t.field("season");
  // The record list is taken once before the updates. Result i goes to the i-th listed record, and
  // the loop stops at the shorter of the two lists.
  const std::vector<int> records = t.rows();
  for (size_t i = 0; i < rows.size() && i < records.size(); ++i) {
    const H2HRow& row = rows[i];
    // A row with no half and no caption causes no update at all.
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
      // The caption takes the place of the season text and is fitted to the field first.
      if (row.caption) r.setStr(season, rec, r.fit(season, *row.caption));
    });
  }
}

bool calculateH2HRating(Context& ctx, int h2hSeason, const H2HChoice& choice, football::MatchIndex& index,
                        Table& headToHead) {
  // Checked before any work, so an incomplete choice returns false with the table unchanged.
  if (!choice.complete()) {
    ctx.prompter().tell(Icon::Stop, "Incorrect selection", "Please select the league and the both teams!");
    return false;
  }
  writeH2HRating(headToHead, computeH2HRating(ctx, h2hSeason, choice, index));
  return true;
}

}  // namespace zelkor::privatescreens

/*
 * Lists the teams of the team table that fit a selection, and turns a code or a typed name into
 * one team of that table. Every function resolves its field handles from the table it is given and
 * keeps nothing between calls, so each call scans the records anew. Codes and names are trimmed
 * before they are compared, while the season string is left as stored because it is read by
 * position. A search that matches nothing ends in an empty result, not an error.
 */
#include "headtohead/teams.h"

#include "data/codepage.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "football/lists.h"
#include "platform/text.h"

namespace zelkor::headtohead {

namespace {

std::string_view trimmed(std::string_view s) { return text::trim(s); }

TeamItem itemOf(const Table& echipe, const TeamFields& f, int r) {
  return {std::string(trimmed(echipe.str(f.nume, r))), std::string(trimmed(echipe.raw(f.codechipa, r)))};
}

// The team's code begins with the country and its division in `season`
// is `division`.
bool inLeague(std::string_view code, std::string_view sezoane, std::string_view country, int division, int season) {
  // The size check rejects an empty or one-character country, which could otherwise equal the
  // start of an equally short code. A division of 0 never matches, even if the season lookup gives
  // 0 as well.
  return code.substr(0, 2) == country && country.size() == 2 &&
         matches::divisionIn(sezoane, season) == division && division > 0;
}

}  // namespace

OfferInput OfferInput::fromState(const ProgramState& state) {
  OfferInput in;
  in.vptara = state.selection.vptara;
  in.vpcampionat = state.selection.vpcampionat;
  in.release = state.release();
  // Index k keeps its meaning from the program state: offeredTeams subtracts 1 from the list
  // number of the selection to reach the same slot.
  for (size_t k = 0; k < 3; ++k) {
    in.myLeagues[k] = state.lists.vpmyleagues[k];
    in.myTeams[k] = state.lists.vpmyteams[k];
  }
  in.leagueEntries = state.selection.vpnrcampionate;
  return in;
}

std::vector<TeamItem> offeredTeams(const Table& echipe, const OfferInput& in) {
  const TeamFields f(echipe);
  std::vector<TeamItem> out;
  // Appends one pass over the table to the result, without dropping duplicates. The predicate gets
  // the code trimmed but the season string untouched, since trimming leading blanks would shift
  // its positions.
  auto take = [&](auto keep) {
    echipe.forEach([&](int r) {
      if (keep(trimmed(echipe.raw(f.codechipa, r)), echipe.raw(f.sezoane, r))) out.push_back(itemOf(echipe, f, r));
    });
  };
  const std::string_view tara = in.vptara;
  const int country = matches::numericValue(tara);
  if (tara == codes::kAllCountries) {
    take([](std::string_view, std::string_view) { return true; });
  } else if (const int list = codes::myLeaguesSelection(tara); list > 0) {
    // The lists' leagues in list order, each in the ordinary current season.
    const int season = in.release.vpsezoncurentnr;
    // Each chosen league makes its own pass, so teams come out grouped by league in list order.
    // The league text must have at least four characters: the first two are the country and the
    // fourth is the division digit, so '2' gives 2.
    for (const football::LeagueListEntry& e : football::leagueListEntries(in.myLeagues[size_t(list - 1)], in.leagueEntries)) {
      if (!e.chosen) continue;
      const std::string entryCountry = e.league.substr(0, 2);
      const int division = e.league[3] - '0';
      take([&](std::string_view code, std::string_view sezoane) {
        return inLeague(code, sezoane, entryCountry, division, season);
      });
    }
  } else if (const int list = codes::myTeamsSelection(tara); list > 0) {
    const std::string& teams = in.myTeams[size_t(list - 1)];
    take([&](std::string_view code, std::string_view) { return football::myTeamsListHas(teams, code); });
  } else if (country < 80) {
    // A single country uses its own current season number, unlike the My leagues branch, which
    // applies one number to all its leagues.
    const int season = currentSeasonNrOf(in.release, tara);
    const int division = matches::numericValue(in.vpcampionat);
    take([&](std::string_view code, std::string_view sezoane) {
      return inLeague(code, sezoane, tara, division, season);
    });
  }
  return out;
}

std::optional<TeamItem> teamOfCode(const Table& echipe, std::string_view code) {
  const TeamFields f(echipe);
  const std::string_view wanted = trimmed(code);
  // A blank code stops here, since it would otherwise match the first record whose code is blank.
  if (wanted.empty()) return std::nullopt;
  const int r = echipe.locate([&](int rec) { return trimmed(echipe.raw(f.codechipa, rec)) == wanted; });
  if (r == 0) return std::nullopt;
  return itemOf(echipe, f, r);
}

FoundTeam findTeam(const Table& echipe, const TeamChoice& choice, std::string_view vptara,
                   std::string_view vpcampionat, std::string_view season) {
  const TeamFields f(echipe);
  auto foundAt = [&](int r) {
    return r == 0 ? FoundTeam{} : FoundTeam{std::string(trimmed(echipe.raw(f.codechipa, r))), echipe.num(f.rating, r)};
  };
  // A code decides alone: when no record has it the result is empty, and the name is not tried.
  if (!trimmed(choice.code).empty()) {
    const std::string_view wanted = trimmed(choice.code);
    return foundAt(echipe.locate([&](int r) { return trimmed(echipe.raw(f.codechipa, r)) == wanted; }));
  }
  const std::string_view name = trimmed(choice.name);
  if (name.empty()) return {};
  // The name in the table's code page, compared with the stored bytes; a
  // name the code page cannot hold is no team's.
  const CodePage page(codePageOfDriver(echipe.format().codePage));
  const std::string stored = page.encode(name);
  if (page.decode(stored) != name) return {};
  const bool byLeague = matches::numericValue(vptara) < 80;
  // Seasons count from 1, so season 3 reads the character at index 2 of the season string. The
  // bounds are tested before that read, so a season below 1 or past the end of the string finds no
  // team. The division is compared as a character, the last one of the league selection.
  const int position = matches::numericValue(season);
  const char division = vpcampionat.empty() ? '\0' : vpcampionat.back();
  return foundAt(echipe.locate([&](int r) {
    if (trimmed(echipe.raw(f.nume, r)) != stored) return false;
    if (!byLeague) return true;
    const std::string_view code = trimmed(echipe.raw(f.codechipa, r));
    const std::string_view sezoane = echipe.raw(f.sezoane, r);
    return code.substr(0, 2) == vptara && position >= 1 && size_t(position) <= sezoane.size() &&
           sezoane[size_t(position - 1)] == division;
  }));
}

}  // namespace zelkor::headtohead

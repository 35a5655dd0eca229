#include "leagues.h"

#include <algorithm>
#include <string>

#include "data/catalogue.h"
#include "data/codes.h"
#include "data/release.h"
#include "matchmodel.h"
#include "rng.h"

namespace zelkor::demodata {

namespace {

// What a country's football is like: the strength of its top division, its
// time zone, its kick-off habits and its season window (month * 100 + day;
// a winter break from / to, 0 none).
struct CountryStyle {
  const char* code;
  double level;
  int tz;
  char region;
  int start, end, breakFrom, breakTo;
};

const CountryStyle kStyles[] = {
    {"01", 0.30, 0, 'E', 809, 518, 0, 0},
    {"02", 0.24, 1, 'U', 818, 525, 1229, 104},
    {"03", 0.27, 1, 'U', 815, 525, 0, 0},
    {"04", 0.14, 1, 'U', 809, 520, 1222, 103},
    {"05", 0.25, 1, 'U', 822, 517, 1221, 110},
    {"06", -0.08, 1, 'U', 726, 525, 1215, 201},
    {"07", 0.00, 1, 'U', 726, 520, 1224, 110},
    {"08", -0.22, 2, 'U', 712, 525, 1210, 215},
    {"09", -0.12, 1, 'U', 720, 525, 1220, 125},
    {"10", -0.10, 1, 'U', 720, 525, 1215, 201},
    {"11", -0.12, 1, 'U', 719, 525, 1208, 215},
    {"12", -0.10, 2, 'U', 820, 510, 1223, 103},
    {"13", -0.25, 1, 'U', 726, 520, 1215, 131},
    {"14", -0.42, 0, 'E', 214, 1101, 0, 0},
    {"15", 0.05, 1, 'U', 808, 518, 1222, 110},
    {"16", -0.20, 1, 'U', 329, 1130, 0, 0},
    {"17", -0.15, 1, 'U', 719, 525, 1215, 201},
    {"18", 0.05, 0, 'U', 808, 518, 0, 0},
    {"19", -0.18, 2, 'U', 712, 525, 1220, 120},
    {"20", 0.00, 3, 'U', 719, 525, 1210, 301},
    {"21", -0.10, 0, 'E', 802, 518, 105, 118},
    {"22", -0.15, 1, 'U', 719, 525, 1215, 201},
    {"23", -0.25, 1, 'U', 719, 525, 1210, 208},
    {"24", -0.30, 1, 'U', 719, 525, 1210, 208},
    {"25", -0.20, 1, 'U', 329, 1109, 0, 0},
    {"26", -0.08, 1, 'U', 719, 525, 1220, 131},
    {"27", -0.02, 3, 'U', 808, 525, 1225, 110},
    {"28", -0.05, 2, 'U', 719, 525, 1210, 301},
    {"29", -0.55, 0, 'E', 809, 426, 0, 0},
    {"30", 0.15, -3, 'A', 412, 1207, 0, 0},
    {"31", 0.08, -3, 'A', 124, 1210, 0, 0},
    {"32", -0.10, 9, 'S', 214, 1207, 0, 0},
    {"33", -0.35, 2, 'U', 405, 1026, 0, 0},
    {"34", -0.05, -5, 'A', 222, 1019, 0, 0},
    {"35", -0.25, 8, 'S', 221, 1102, 0, 0},
    {"36", -0.12, 9, 'S', 215, 1130, 0, 0},
    {"37", -0.22, 10, 'S', 1018, 505, 0, 0},
    {"38", -0.15, -4, 'A', 214, 1201, 0, 0},
    {"39", -0.45, 0, 'E', 405, 1005, 0, 0},
    {"40", -0.20, 2, 'U', 824, 525, 0, 0},
    {"41", -0.02, -6, 'A', 712, 518, 1210, 110},
    {"42", -0.25, -5, 'A', 207, 1123, 0, 0},
    {"43", -0.15, 3, 'S', 822, 525, 0, 0},
    {"44", -0.30, 4, 'S', 829, 520, 0, 0},
    {"45", -0.12, -3, 'A', 801, 515, 0, 0},
};

const CountryStyle& styleOf(std::string_view country) {
  for (const CountryStyle& s : kStyles)
    if (country == s.code) return s;
  return kStyles[0];
}

// The seasons each league's node of the league tree offers: tokens counted
// back from the current season ("0" current, "1" the one before), "L2" and
// "L5" the last seasons, "ALL" the whole history. The leagues the tree does
// not list are taken as offering the last three seasons.
struct SeasonSet {
  const char* cod;
  const char* tokens;
};

constexpr const char* A = "0 1 2 3 L2 L5 ALL";
constexpr const char* B = "0 1 2 3 L2 ALL";
constexpr const char* C = "0 1 2 3 4 L2 ALL";
constexpr const char* D = "1 2 3 4 L2 ALL";
constexpr const char* E = "0 1 2";
constexpr const char* F = "0 1";
constexpr const char* kLastThree = "0 1 2";

const SeasonSet kSets[] = {
    {"0101", A}, {"0102", A}, {"0103", A}, {"0104", A}, {"0105", A}, {"0106", F}, {"0107", F},
    {"0201", A}, {"0202", A}, {"0203", F}, {"0204", F}, {"0205", F},
    {"0301", A}, {"0302", A},
    {"0401", A}, {"0402", A}, {"0403", "0 1 L2"},
    {"0501", A}, {"0502", A}, {"0503", A}, {"0504", F}, {"0505", F}, {"0506", F}, {"0507", F}, {"0508", F},
    {"3701", A}, {"3101", "0 1 2 3"}, {"3102", kLastThree},
    {"0601", B}, {"0602", B}, {"0701", C}, {"0702", E},
    {"3001", "1 2 3 4 5 6 L2 ALL"}, {"3002", D},
    {"0801", B}, {"0802", E}, {"3801", C}, {"3501", C}, {"3502", C},
    {"0901", B}, {"0902", E}, {"1001", B}, {"1002", E}, {"1101", B}, {"1102", B},
    {"3301", D}, {"1201", B}, {"1301", B}, {"1302", E}, {"3901", D}, {"1401", C}, {"1402", C},
    {"4001", B}, {"3201", C}, {"3202", C}, {"1501", B}, {"1502", B}, {"1601", D}, {"1602", D},
    {"4101", B}, {"1701", B}, {"1702", E}, {"1801", B}, {"1802", B},
    {"1901", B}, {"1902", "0 1 2 L2 ALL"}, {"2001", B}, {"2101", B}, {"2102", B},
    {"2201", B}, {"2202", "0 1 2 L2 ALL"}, {"2301", B}, {"2302", E}, {"2401", B}, {"2402", E},
    {"3601", C}, {"2501", D}, {"2502", D}, {"2601", B}, {"2602", F}, {"2701", B}, {"2702", F},
    {"2801", "0 3 4 5"}, {"3401", "0 1 2 3"}, {"2901", B},
    {"4201", kLastThree}, {"4301", kLastThree}, {"4401", kLastThree}, {"4501", kLastThree},
};

}  // namespace

const char* tokensOf(std::string_view cod) {
  for (const SeasonSet& s : kSets)
    if (cod == s.cod) return s.tokens;
  return kLastThree;
}

namespace {

// Where "all seasons" begins: the data reach back to the first season for
// most leagues; a few leagues were founded later.
int firstSeasonOfAll(std::string_view cod) {
  if (cod == "0503") return 9;   // the third division became national in 2008
  if (cod == "3701") return 6;   // the league began in 2005
  return 1;
}

// The seasons the league tree offers for a league.
std::vector<int> treeSeasons(int current, std::string_view cod) {
  const Release relative = Release::of(current, current, 1);
  std::vector<int> out;
  for (const std::string& code : seasonList(relative, tokensOf(cod)))
    if (codes::parseSeasonSelection(code).kind == codes::SeasonSelection::Kind::One) out.push_back(codes::value(code));
  std::sort(out.begin(), out.end());
  return out;
}

// Seasons inside the range the tree offers that it leaves out (the league
// did not play them).
std::vector<int> skippedSeasons(const World& w, const Competition& c) {
  const std::vector<int> offered = treeSeasons(w.currentOf(c), c.cod);
  std::vector<int> out;
  for (size_t i = 1; i < offered.size(); ++i)
    for (int s = offered[i - 1] + 1; s < offered[i]; ++s) out.push_back(s);
  return out;
}

// Tiers: parallel regional leagues share the tier below the last national one.
int tierOf(std::string_view cod, int division) {
  if (cod.substr(0, 2) == "01" && division >= 6) return 6;
  if (cod.substr(0, 2) == "02" && division >= 3) return 3;
  if (cod.substr(0, 2) == "05" && division >= 4) return 4;
  return division;
}

int cyclesOf(int teams) {
  if (teams <= 10) return 4;
  if (teams <= 12) return 3;
  if (teams >= 26) return 1;
  return 2;
}

}  // namespace

bool inSmallScale(std::string_view cod) {
  static const char* const kSmall[] = {"0101", "0102", "0201", "0301", "0401", "0501", "1601"};
  for (const char* c : kSmall)
    if (cod == c) return true;
  return false;
}

int promotionPlaces(const Competition& upper, int parallelBelow) {
  if (parallelBelow > 1) return parallelBelow;
  if (upper.teamsPerSeason >= 18) return 3;
  if (upper.teamsPerSeason >= 12) return 2;
  return 1;
}

std::vector<Competition> makeLeagues(const World& w) {
  std::vector<Competition> out;
  int position = 0;
  for (const League& l : leagues()) {
    Competition c;
    c.kind = CompKind::League;
    c.cod = std::string(l.cod);
    c.country = c.cod.substr(0, 2);
    c.division = codes::divisionOf(c.cod);
    c.catalogue = position++;
    c.tier = tierOf(c.cod, c.division);
    c.teamsPerSeason = l.teams;
    c.cycles = cyclesOf(l.teams);
    c.calendarYear = codes::isCalendarYearLeague(c.cod);
    const CountryStyle& st = styleOf(c.country);
    c.level = st.level - 0.25 * (c.tier - 1);
    c.tzHours = st.tz;
    c.region = st.region;
    c.startMD = st.start;
    c.endMD = st.end;
    c.breakFrom = st.breakFrom;
    c.breakTo = st.breakTo;
    // Lower divisions start a week earlier and finish a little sooner.
    if (c.division >= 3 && !c.calendarYear && st.start >= 700) c.startMD = std::max(701, st.start - 7);
    c.statsSeason = c.division <= 2 ? 6 : 15;
    Rng rng(w.seed, "league-style", uint64_t(c.catalogue));
    c.mu = GoalModel::kBaseRate + rng.normal(0, 0.025);
    c.home = GoalModel::kHomeAdvantage + rng.normal(0, 0.02);

    // The data hold every season from the league's first one up to the
    // current season (a calendar-year season that has not started yet has
    // its fixtures); the seasons the league tree offers are among them.
    // Only a league whose tree set skips seasons between its offered ones
    // lacks those seasons.
    const int current = w.currentOf(c);
    std::vector<int> seasons;
    for (int s = firstSeasonOfAll(c.cod); s <= current; ++s) seasons.push_back(s);
    for (int gap : skippedSeasons(w, c)) std::erase(seasons, gap);
    if (w.small) {
      if (!inSmallScale(c.cod)) seasons.clear();
      std::erase_if(seasons, [&](int s) { return s < current - 2; });
    }
    c.seasons = std::move(seasons);
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace zelkor::demodata

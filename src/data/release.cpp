/*
 * Loads, checks and writes the one-row table of current-season constants, and derives season
 * tests, ranges, labels and code lists from them. readRelease finds and opens the table, and
 * releaseFromTable rejects it unless each season text agrees with its number, so a Release read
 * from disk has both current seasons in the valid range. The query functions keep no state: they
 * work from the Release and the codes passed in, and codes::parseSeasonSelection classifies a
 * selection code for them. Lists are written as offsets from the current season, which seasonList
 * expands for selectorSeasons, treeSeasonSet and upcomingSeasonsText.
 */
#include "data/release.h"

#include <climits>

#include "data/codes.h"
#include "data/storednumber.h"
#include "platform/failure.h"

namespace zelkor {

namespace {

const char* const kTableFile = "sezoncurent.dbf";

// Never returns, so a caller can use a value right after the test that guards it, as need does
// with *f.
[[noreturn]] void badRelease(const std::string& why) {
  throw Failure(err::NotATable,
                "The data folder is not a complete release: baze/" + std::string(kTableFile) + " " + why,
                {}, "readRelease");
}

// The ordinary current season is the base for counting back, whatever the league; vpsezoncurentnrv
// takes no part in selections or lists.
int currentOf(const Release& r) { return r.vpsezoncurentnr; }

}  // namespace

// Derives each text from its number, so the pairs agree as releaseFromTable demands. The numbers
// and the pairing are taken as given; their ranges are tested only when a release is read from a
// table.
Release Release::of(int current, int currentCalendarYear, int pairing) {
  Release r;
  r.vpsezoncurentnr = current;
  r.vpsezoncurent = codes::twoDigits(current);
  r.vpsezoncurentnrv = currentCalendarYear;
  r.vpsezoncurentv = codes::twoDigits(currentCalendarYear);
  r.vpsezoanediferite = pairing;
  return r;
}

// ---- the release table ----

Schema releaseSchema() {
  // releaseFromTable and writeRelease look the fields up by these names, so a renamed field must
  // change in all three places. The column order does not matter to them.
  return {C("sezcrt", 2), N("sezcrtnr", 2), C("sezcrtv", 2), N("sezcrtnrv", 2), N("sezdif", 1)};
}

Release releaseFromTable(const Table& t) {
  auto need = [&](const char* name) {
    auto f = t.findField(name);
    if (!f) badRelease("has no field " + std::string(name));
    return *f;
  };
  // All five fields are resolved before any value is read, so an incomplete layout is reported by
  // the name of the field and not as a bad value.
  Field crt = need("sezcrt"), crtnr = need("sezcrtnr"), crtv = need("sezcrtv"),
        crtnrv = need("sezcrtnrv"), dif = need("sezdif");
  std::vector<int> rows = t.rows();
  if (rows.size() != 1) badRelease("must hold exactly one row");
  int rec = rows.front();
  Release r;
  r.vpsezoncurent = t.str(crt, rec);
  r.vpsezoncurentnr = storedInt(t, crtnr, rec);
  r.vpsezoncurentv = t.str(crtv, rec);
  r.vpsezoncurentnrv = storedInt(t, crtnrv, rec);
  r.vpsezoanediferite = storedInt(t, dif, rec);
  // The range is tested first, so the text is compared only with the two-digit form of a valid
  // season. Number 25 with the text "24" fails, and number 0 fails with any text.
  auto check = [](const std::string& text, int nr, const char* what) {
    if (nr < 1 || nr > kLastSeasonNumber) badRelease(std::string("names no season as ") + what);
    if (text != codes::twoDigits(nr))
      badRelease(std::string("gives two different ") + what + "s (\"" + text + "\" and " +
                 std::to_string(nr) + ")");
  };
  check(r.vpsezoncurent, r.vpsezoncurentnr, "current season");
  check(r.vpsezoncurentv, r.vpsezoncurentnrv, "calendar-year current season");
  // recordedSeason and lookupSeason shift only on exactly 1, so another value would silently act
  // like 0 if it got through.
  if (r.vpsezoanediferite != 0 && r.vpsezoanediferite != 1)
    badRelease("gives a season pairing other than 0 or 1");
  return r;
}

Release readRelease(Files& files, const Path& dataFolder) {
  std::optional<Path> path = files.find(dataFolder, kTableFile);
  if (!path)
    throw Failure(err::FileMissing,
                  "The data folder is not a complete release: baze/" + std::string(kTableFile) +
                      " is missing",
                  {}, "readRelease");
  Table t = Table::open(files, *path, OpenOptions{.readOnly = true});
  return releaseFromTable(t);
}

void writeRelease(Files& files, const Path& dataFolder, const Release& r) {
  // Built in memory and written as one new file: never an empty release.
  Table t(Path(kTableFile).stem().string(), releaseSchema(), TableFormat{});
  // The values go in without a check for agreement; an inconsistent Release is refused by
  // releaseFromTable when the table is next read.
  int rec = t.append();
  t.setStr(t.field("sezcrt"), rec, r.vpsezoncurent);
  t.setNum(t.field("sezcrtnr"), rec, r.vpsezoncurentnr);
  t.setStr(t.field("sezcrtv"), rec, r.vpsezoncurentv);
  t.setNum(t.field("sezcrtnrv"), rec, r.vpsezoncurentnrv);
  t.setNum(t.field("sezdif"), rec, r.vpsezoanediferite);
  t.saveAs(files, dataFolder / kTableFile);
}

// ---- current season of a code ----

const std::string& currentSeasonOf(const Release& r, std::string_view code) {
  // The result refers to a string inside r, so it must not be used after that Release is gone.
  return codes::isCalendarYearLeague(code) ? r.vpsezoncurentv : r.vpsezoncurent;
}

int currentSeasonNrOf(const Release& r, std::string_view code) {
  return codes::isCalendarYearLeague(code) ? r.vpsezoncurentnrv : r.vpsezoncurentnr;
}

bool inCurrentSeason(const Release& r, std::string_view gameCode, std::string_view season) {
  // Compared as text, so the season must come in the same two-digit form that the release holds.
  return season == currentSeasonOf(r, gameCode);
}

// ---- season selection ----

bool seasonSelected(const Release& r, std::string_view selection, std::string_view season) {
  codes::SeasonSelection s = codes::parseSeasonSelection(selection);
  switch (s.kind) {
    case codes::SeasonSelection::Kind::One:
      return season == selection;
    case codes::SeasonSelection::Kind::LastN: {
      int n = codes::value(season);
      // With current season 25 and the last 2, season 24 gives 1 < 2 and is in, while 23 gives 2
      // and is out. A season after the current one gives a negative difference and is in, which
      // matches the open end of seasonRangeOf.
      return n >= 0 && currentOf(r) - n < s.lastN;
    }
    case codes::SeasonSelection::Kind::All:
      return true;
    case codes::SeasonSelection::Kind::Invalid:
      break;
  }
  return false;
}

SeasonRange seasonRangeOf(const Release& r, std::string_view selection) {
  codes::SeasonSelection s = codes::parseSeasonSelection(selection);
  switch (s.kind) {
    case codes::SeasonSelection::Kind::One:
      return {s.season, s.season};
    case codes::SeasonSelection::Kind::LastN:
      // Current season 25 and the last 3 give 23 as the first season: 23, 24 and 25 are three.
      return {currentOf(r) - s.lastN + 1, INT_MAX};
    case codes::SeasonSelection::Kind::All:
      return {INT_MIN, INT_MAX};
    case codes::SeasonSelection::Kind::Invalid:
      break;
  }
  // The default range runs from 0 to -1, so contains is false for every number.
  return {};
}

// ---- season pairing ----

std::string recordedSeason(const Release& r, std::string_view gameCode, std::string_view season) {
  // lookupSeason undoes this shift under the same two conditions, so both must change together.
  // With pairing 1, a calendar-year game of season "24" is recorded as "25" and looked up again
  // under "24".
  if (r.vpsezoanediferite == 1 && codes::isCalendarYearLeague(gameCode))
    return codes::seasonAfter(season);
  return std::string(season);
}

std::string lookupSeason(const Release& r, std::string_view countryCode, std::string_view recorded) {
  if (r.vpsezoanediferite == 1 && codes::isCalendarYearLeague(countryCode))
    return codes::seasonBefore(recorded);
  return std::string(recorded);
}

// ---- labels ----

std::string seasonYears(std::string_view code) {
  codes::SeasonSelection s = codes::parseSeasonSelection(code);
  if (s.kind != codes::SeasonSelection::Kind::One) return {};
  return std::to_string(1999 + s.season) + "/" + std::to_string(2000 + s.season);
}

std::string seasonNodeText(std::string_view code) {
  codes::SeasonSelection s = codes::parseSeasonSelection(code);
  switch (s.kind) {
    case codes::SeasonSelection::Kind::One: return seasonYears(code);
    case codes::SeasonSelection::Kind::LastN: return "Last " + std::to_string(s.lastN) + " seasons";
    case codes::SeasonSelection::Kind::All: return "All seasons";
    case codes::SeasonSelection::Kind::Invalid: break;
  }
  return {};
}

std::string seasonCaption(std::string_view code) {
  codes::SeasonSelection s = codes::parseSeasonSelection(code);
  switch (s.kind) {
    case codes::SeasonSelection::Kind::One: return "season " + seasonYears(code);
    case codes::SeasonSelection::Kind::LastN: return "last " + std::to_string(s.lastN) + " seasons";
    case codes::SeasonSelection::Kind::All: return "all seasons";
    case codes::SeasonSelection::Kind::Invalid: break;
  }
  return {};
}

std::string bannerSeason(const Release& r) { return "Season " + seasonYears(r.vpsezoncurent); }

// ---- season lists ----

std::vector<SeasonItem> selectorSeasons(const Release& r) {
  std::vector<SeasonItem> items;
  // The current season and the twenty before it.
  for (const std::string& code : seasonList(
           r, "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 L2 L3 L4 L5 ALL"))
    items.push_back({seasonNodeText(code), code});
  return items;
}

std::vector<std::string> recentSeasonLabels(const Release& r, int count) {
  std::vector<std::string> out;
  // Starts at the largest offset to get the oldest label first. Seasons below 1 are skipped, so
  // current season 3 with a count of 5 yields three labels, "2000/2001" to "2002/2003"; a count of
  // 0 or less yields none.
  for (int k = count - 1; k >= 0; --k) {
    const int n = r.vpsezoncurentnr - k;
    if (n >= 1) out.push_back(std::to_string(1999 + n) + "/" + std::to_string(2000 + n));
  }
  return out;
}

// One pass over the tokens that keeps their order and does not remove duplicates. With current
// season 25, "0 3 L2" gives "25", "22" and the code for the last two seasons. Only the number
// tokens depend on the release.
std::vector<std::string> seasonList(const Release& r, std::string_view notation) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < notation.size()) {
    if (notation[i] == ' ' || notation[i] == ',') {
      ++i;
      continue;
    }
    size_t j = notation.find_first_of(" ,", i);
    if (j == std::string_view::npos) j = notation.size();
    std::string_view tok = notation.substr(i, j - i);
    // Leaves i on the separator, which the test at the top of the loop then skips.
    i = j;
    if (tok == "ALL") {
      out.emplace_back(codes::kAllSeasons);
    } else if (tok.size() == 2 && tok[0] == 'L' && tok[1] >= '2' && tok[1] <= '5') {
      out.push_back(codes::lastSeasonsCode(tok[1] - '0'));
    } else if (int back = codes::value(tok); back >= 0) {
      // Seasons before the first one of the data do not exist.
      if (currentOf(r) - back >= 1) out.push_back(codes::twoDigits(currentOf(r) - back));
    } else {
      throw Failure(err::InvalidArgument, "Unknown season token \"" + std::string(tok) + "\"", {},
                    "seasonList");
    }
  }
  return out;
}

std::vector<std::string> treeSeasonSet(const Release& r, char set) {
  // Set D starts at offset 1 and so leaves out the current season; the other sets begin with it.
  switch (set) {
    case 'A': return seasonList(r, "0 1 2 3 L2 L5 ALL");
    case 'B': return seasonList(r, "0 1 2 3 L2 ALL");
    case 'C': return seasonList(r, "0 1 2 3 4 L2 ALL");
    case 'D': return seasonList(r, "1 2 3 4 L2 ALL");
    case 'E': return seasonList(r, "0 1 2");
    case 'F': return seasonList(r, "0 1");
    default: break;
  }
  throw Failure(err::InvalidArgument, std::string("There is no season set ") + set, {}, "treeSeasonSet");
}

std::string upcomingSeasonsText(const Release& r) {
  std::string out;
  // Current season 25 gives "19:21:22:23:25:"; the offsets 5 and 1 are not in the list, and the
  // last code has its colon too.
  for (const std::string& code : seasonList(r, "6 4 3 2 0")) out += code + ":";
  return out;
}

}  // namespace zelkor

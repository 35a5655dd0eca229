/*
 * Turns the list behind the active page into an export file. `run` picks the source table, the
 * fields and the rows by module name, and the `export...` methods handle the modules that need
 * dialogs, filters or computed columns. They all end in `write`, which packs columns and rows into
 * one ExportJob and hands it to `runExport`. Column values are computed when the sheet is written,
 * so tables, lookups and maps captured by reference must live until `write` returns. Country names
 * are stored into the list before its rows are read, and goal minutes and last results are
 * collected in a pass of their own before the columns are built.
 */
#include "export/currentview.h"

#include <cctype>
#include <cstdio>
#include <unordered_map>

#include "data/catalogue.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/gamelists.h"
#include "data/matches.h"
#include "data/storednumber.h"
#include "data/upcominglist.h"
#include "export/columns.h"
#include "football/goalminutes.h"
#include "football/matchstate.h"
#include "headtohead/gamelist.h"
#include "platform/text.h"
#include "rating/ratinglist.h"
#include "statistics/statistics.h"
#include "tables/subpagetables.h"
#include "tables/subtables.h"
#include "tables/worktables.h"
#include "valuerating/valueratinglist.h"

namespace zelkor::exporting {

// Shown by `exportUpcoming` when a heading fails its checks. The pointer is const, so it has
// external linkage only because the included header declares it extern first; keep it outside the
// unnamed namespace.
const char* const kRenamingNotice =
    "Please note!\n\nAn error occured and you must create again your default exporting list!\n\n\n"
    "1. Restart the software\n2. Click Upcoming\n3. Click EXPORT in the menu bar\n"
    "4. Pick your default fields and move them on the right side.\n5. Click the SAVE DEFAULT button";

namespace {

constexpr const char* kDone = "Export done!";

// The fields of the game lists, as each module writes them.
const std::vector<std::string_view> kMatchFields = {"sezonul", "datameci", "etapa",  "txtechipa1", "txtechipa2",
                                                    "scor1",   "scor2",    "scorp1", "scorp2",     "cotaa",
                                                    "cotae",   "cotad",    "cotao",  "cotau"};

// Takes `a` by value, so the shared field list it is called with stays unchanged and only the copy
// grows. The extra fields become the last columns of the sheet.
std::vector<std::string_view> plus(std::vector<std::string_view> a, std::initializer_list<std::string_view> b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The order here is the column order of the sheet, as in the other field lists. A name the table
// doesn't have makes `fieldColumn` fail, so a field renamed in the table must be renamed here too.
const std::vector<std::string_view> kGamesFields = {
    "sezonul", "datameci", "etapa",    "txtechipa1", "txtechipa2", "scor1",      "scor2",      "scorp1",    "scorp2",
    "ballp",   "sut",      "sutt",     "cor",        "cotaa",      "cotae",      "cotad",      "cotao",     "cotau",
    "elohomeo", "elohomedif", "eloawayo", "eloawaydif", "formah",   "formaa",     "codechipa1", "codechipa2"};

// Three blocks of nine fields: overall from index 0, home from 9 ("loch"), away from 18 ("loca").
// `exportStandings` inserts its country columns at 9 and 18, so adding or removing a field here
// means changing those indexes.
const std::vector<std::string_view> kMoreStatisticsFields = {
    "loc",  "echipa",  "mj",  "mc",  "me",  "mp",  "gm",  "gp",  "pct",  "loch", "echipah", "mjh", "mch", "meh",
    "mph",  "gmh",     "gph", "pcth", "loca", "echipaa", "mja", "mca", "mea", "mpa", "gma",     "gpa", "pcta"};

// "country" and "rating" are matched by name in `exportStatistics` and replaced by computed
// columns; the others are read straight from the table.
const std::vector<std::string_view> kStatisticsFields = {
    "no",        "country",   "league",    "rating",     "nextgame",   "sezonul",  "games",    "home_val",
    "draw_val",  "away_val",  "over_val",  "under_val",  "gg_val",     "ng_val",   "game1st",  "std1st",
    "sco1st",    "stdsco",    "con1st",    "stdcon",     "gsco_val",   "grec_val", "suth_val", "suta_val",
    "sutht_val", "sutat_val", "corh_val",  "cora_val",   "foulsh_val", "foulsa_val", "ycardh_val", "ycarda_val",
    "ballph_val", "ballpa_val"};

// "country" is read from the list itself, so `writeCountries` has to run before these columns are
// written.
const std::vector<std::string_view> kRatingFields = {
    "country", "league", "datameci", "orameci", "etapa", "txtechipa1", "txtechipa2", "p1",       "px",
    "p2",      "po",     "pu",       "cotaa",   "cotae", "cotad",      "cotao",      "cotau",    "result",
    "elohomeo", "eloawayo", "nrmeciuri", "formah", "formaa", "codechipa1", "codechipa2"};

// With `done` false the notice fields keep the defaults of ExportJob. The format and the failure
// text are left to the caller, as `exportUpcoming` and `exportRatingv` do.
ExportJob jobOf(std::string name, std::string question, bool done) {
  ExportJob j;
  j.proposedName = std::move(name);
  j.question = std::move(question);
  if (done) {
    j.noticeTitle = "Export";
    j.noticeText = kDone;
  }
  return j;
}

// The counts are taken before both vectors are moved into the closure; read afterwards, they would
// come from moved-from vectors. The closure owns the vectors, but the column functions inside may
// still point to the caller's tables and local maps, so the job must not be kept beyond this call.
ExportResult write(Context& ctx, ExportJob job, std::vector<OutColumn> columns, std::vector<int> rows) {
  job.rows = int(rows.size());
  job.columns = int(columns.size());
  job.write = [columns = std::move(columns), rows = std::move(rows)](Sheet& s) { writeRows(s, columns, rows); };
  return runExport(ctx.prompter(), ctx.files(), std::move(job));
}

// `country` of a list, written in place as the lists keep it.
void writeCountries(Table& list, const CoreLookups& core, const std::vector<int>& rows) {
  // The lookup goes from the row's `codsteag` to the first league whose code begins with it. A
  // flag without a league stores an empty country, replacing what the row held before.
  const Field country = list.field("country"), flag = list.field("codsteag");
  for (int r : rows) list.setStr(country, r, list.fit(country, core.countryOf(list.str(flag, r))));
}

// Copies what it needs from the two core tables on each call, so one export should build it once
// and share it between its columns.
CoreLookups coreOf(Context& ctx) { return CoreLookups(ctx.tables().at(slot::campionate), ctx.tables().at(slot::echipe)); }

}  // namespace

// Returns day and time together because the zone shift can move a late or early game to a
// neighbouring day. A valid kick-off at 7:05 gives "0705". When the stored time can't be read, the
// stored date comes back with the trimmed text as it stands, so `hhmm` isn't guaranteed to be four
// digits.
ShiftedKickOff shiftedKickOff(Date datameci, std::string_view orameci, int vptimezone) {
  const matches::KickOff k = matches::kickOff(datameci, orameci, vptimezone);
  if (!k.valid) return {datameci, std::string(text::trim(orameci))};
  return {k.date, padded(k.hour) + padded(k.minute)};
}

// Only the time is taken from the text; the day still comes from `shiftedKickOff`. For "25/26
// 14/03/26 20:45", characters 15-16 are "20" and 18-19 are "45", giving "2045".
ShiftedKickOff upcomingKickOff(std::string_view datamecic, Date datameci, std::string_view orameci, int vptimezone) {
  ShiftedKickOff k = shiftedKickOff(datameci, orameci, vptimezone);
  // Checks the length first, so a short or empty text counts as holding no time instead of being
  // read past its end.
  auto digit = [&](size_t i) { return i < datamecic.size() && datamecic[i] >= '0' && datamecic[i] <= '9'; };
  if (digit(15) && digit(16) && digit(18) && digit(19))
    k.hhmm = std::string(datamecic.substr(15, 2)) + std::string(datamecic.substr(18, 2));
  return k;
}

// An engaged but empty list from the page means no rows and is kept as such; only a missing
// function or nullopt falls back to the rows of the table.
std::vector<int> ViewExporter::rowsOf(const ViewHost& host, int slot, const Table& t) const {
  if (host.shownRows)
    if (std::optional<std::vector<int>> rows = host.shownRows(slot)) return *rows;
  return t.rows();
}

// Searches just the home team's games instead of the whole match table. Both codes are trimmed
// before comparing, since stored text may carry padding. The first hit wins, and callers use the 0
// for "none" directly as a condition.
int ViewExporter::matchOf(const Table& matches, std::string_view code, std::string_view home) {
  const Field codmeci = matches.field("codmeci");
  const std::string_view c = text::trim(code);
  for (int r : teams_.games(matches, home))
    if (text::trim(matches.raw(codmeci, r)) == c) return r;
  return 0;
}

// The module name decides everything, and the order of the tests matters: "Tables" is taken first
// for ordinary countries, so the later "Tables" branch is reached only with the World Cup
// selected.
void ViewExporter::run(const ViewHost& host) {
  const ProgramState& st = ctx_.state();
  const std::string& module = st.pages.vpbutonactiv;
  const bool worldCup = st.selection.vptara == "95";
  TableStore& tables = ctx_.tables();
  if (module == "Tables" && !worldCup) {
    exportTables(host);
  } else if (module == "Filters") {
    const Table& t = tables.at(zelkor::slot::filtersgrid);
    write(ctx_, jobOf("ZelkorYourFilters.xls", "This option will export current filters table to an Excel file!", false),
          fieldColumns(t, plus(kMatchFields, {"elohomeo", "eloawayo"})), rowsOf(host, zelkor::slot::filtersgrid, t));
  } else if (module == "Tables") {
    const Table& m = tables.at(slot::meciuri);
    const Field codmeci = m.field("codmeci");
    // Selects from the full match table by code prefix, so this export covers every World Cup
    // match stored and ignores the rows the page shows.
    std::vector<int> rows = m.select([&](int r) { return m.raw(codmeci, r).substr(0, 2) == "95"; });
    write(ctx_, jobOf("ZelkorWorldCup.xls", "This option will export all World Cup archive to an Excel file!", false),
          fieldColumns(m, kMatchFields), std::move(rows));
  } else if (module == "Upcoming") {
    exportUpcoming(host);
  } else if (module == "Statistics") {
    exportStatistics(host);
  } else if (module == "Rating") {
    exportRating(host);
  } else if (module == "H2h") {
    exportHeadToHead(host);
  } else if (module == "Upsets") {
    const Table& t = tables.at(zelkor::slot::upsetsgrid);
    write(ctx_, jobOf("ZelkorUpsets.xls", "This option will export current Upsets table to an Excel file!", false),
          fieldColumns(t, plus(kMatchFields, {"elohomeo", "eloawayo", "formah", "formaa"})),
          rowsOf(host, zelkor::slot::upsetsgrid, t));
  } else if (module == "vrating") {
    exportRatingv(host);
  } else {
    // Reached for a module name that none of the branches knows; the user is told and no job is
    // started.
    ctx_.prompter().tell(Icon::Error, "Export",
                         "This option will export current database to an Excel file!\nbut nothing to export here...");
  }
}

// Without a `tablesSubPage` function the first tab is assumed. The tabs export the rows of their
// tables directly and don't ask `shownRows`.
void ViewExporter::exportTables(const ViewHost& host) {
  TableStore& tables = ctx_.tables();
  const int sub = host.tablesSubPage ? host.tablesSubPage() : 1;
  const char* statistic = "This option will export current statistic table to an Excel file!";
  switch (sub) {
    case 1: {
      const Answer a = ctx_.prompter().yesNoCancel(
          "Export",
          "Click YES to export the current games table to an Excel file!\n"
          "Click NO if you want to export the standings table to an Excel file!",
          Icon::Question);
      // Cancel has to be handled before the Yes test, because the code after that test treats any
      // other answer as a request for the standings.
      if (a == Answer::Cancel) return;
      if (a == Answer::Yes) {
        const Table& t = tables.at(tables::slot::meciurigridtables);
        write(ctx_, jobOf("ZelkorDatabase.xls", "", false), fieldColumns(t, kGamesFields), t.rows());
        return;
      }
      // Which of the two standings layouts: the Part leaves the choice open.
      const Answer layout = ctx_.prompter().yesNoCancel(
          "Export",
          "Click YES to export the standings with the teams' ratings!\n"
          "Click NO to export the standings with the league codes of the teams!",
          Icon::Question);
      // Yes gives the layout with ratings, No the one with league codes, and Cancel exports
      // nothing.
      if (layout != Answer::Cancel) exportStandings(layout == Answer::No);
      return;
    }
    case 2: {
      const Table& t = tables.at(tables::slot::clsgridtables2);
      write(ctx_, jobOf("ZelkorStatisticTable.xls", statistic, false),
            fieldColumns(t, {"loc", "echipa", "column3", "column4", "column5", "column6"}), t.rows());
      return;
    }
    case 3: {
      const Table& t = tables.at(tables::slot::clsgridtables);
      write(ctx_, jobOf("ZelkorMoreStatisticTable.xls", statistic, true), fieldColumns(t, kMoreStatisticsFields),
            t.rows());
      return;
    }
    case 5: {
      const Table& t = tables.at(tables::slot::yield);
      // The field list is built from the schema, so this export follows the yield table's own
      // columns and their order without a fixed list here.
      std::vector<std::string_view> all;
      for (const FieldDef& d : t.schema()) all.push_back(d.name);
      write(ctx_, jobOf("ZelkorYieldTable.xls", "This option will export current yield table to an Excel file!", true),
            fieldColumns(t, all), t.rows());
      return;
    }
    default: return;  // group tables, form chart, virtual league: nothing to export
  }
}

// Both layouts start from the same standings table and use the same proposed file name; they
// differ in the columns added around the statistics fields.
void ViewExporter::exportStandings(bool leagueCodes) {
  TableStore& tables = ctx_.tables();
  const Table& t = tables.at(tables::slot::clsgridtables);
  const CoreLookups core = coreOf(ctx_);
  const ExportJob job = jobOf("ZelkorTableDatabase.xls", "", true);
  if (!leagueCodes) {
    std::vector<OutColumn> cols;
    const Field code = t.field("codechipa");
    for (std::string_view f : kMoreStatisticsFields) {
      cols.push_back(fieldColumn(t, f));
      // Matches only the overall team name, not "echipah" or "echipaa", so the rating appears
      // once, directly after "echipa". It is looked up when the row is written, and a team without
      // an entry gets 0.
      if (f == "echipa")
        cols.push_back({"rating", [&t, &core, code](int r) { return Cell::of(core.ratingOf(t.str(code, r))); }});
    }
    for (std::string_view f : {"codechipa", "codechipah", "codechipaa"}) cols.push_back(fieldColumn(t, f));
    write(ctx_, job, std::move(cols), t.rows());
    return;
  }
  // The league-code layout: `clsgridtablespirol` refilled in memory.
  Schema schema = t.schema();
  // The three columns are added to a copy of the schema, so the standings table keeps its own
  // layout. They go at the end, after the fields `appendFrom` brings over.
  for (const char* f : {"country", "countryh", "countrya"}) schema.push_back(C(f, 4));
  Table& pirol = tables.putScratch(Table("clsgridtablespirol", schema));
  pirol.appendFrom(t);
  const ProgramState& st = ctx_.state();
  // The home and away blocks of one row carry team codes of their own, so each block needs its own
  // country column, filled from its own code field.
  const std::pair<const char*, const char*> sides[] = {
      {"codechipa", "country"}, {"codechipah", "countryh"}, {"codechipaa", "countrya"}};
  for (const auto& [codeName, countryName] : sides) {
    const Field code = pirol.field(codeName), country = pirol.field(countryName);
    pirol.forEach([&](int r) {
      const std::string team(text::trim(pirol.str(code, r)));
      // Leagues played within a calendar year count seasons differently from the others, so the
      // current season number is chosen per team, even within one table.
      const int season = codes::isCalendarYearLeague(team) ? st.selection.vpsezoncurentnrv : st.selection.vpsezoncurentnr;
      pirol.setStr(country, r, clubShortCode(team, core.seasonsOf(team), season));
    });
  }
  // Builds the order country, loc ... pct, countryh, loch ... pcth, countrya, loca ... pcta, then
  // the three team codes. The country of a block thus stands directly before its first field.
  std::vector<std::string_view> fields = {"country"};
  for (size_t i = 0; i < kMoreStatisticsFields.size(); ++i) {
    if (i == 9) fields.push_back("countryh");
    if (i == 18) fields.push_back("countrya");
    fields.push_back(kMoreStatisticsFields[i]);
  }
  for (std::string_view f : {"codechipa", "codechipah", "codechipaa"}) fields.push_back(f);
  write(ctx_, job, fieldColumns(pirol, fields), pirol.rows());
}

// Here `codmeci` serves as the team code: it is both the key of the rating lookup and the second
// part of the country cell.
void ViewExporter::exportStatistics(const ViewHost& host) {
  const Table& t = ctx_.tables().at(statistics::slot::tablestatistics);
  const CoreLookups core = coreOf(ctx_);
  const Field flag = t.field("codsteag"), code = t.field("codmeci");
  std::vector<OutColumn> cols;
  for (std::string_view f : kStatisticsFields) {
    if (f == "country")
      cols.push_back({"country", [&t, &core, flag, code](int r) {
                        // Country and code share one cell, parted by a space. When the flag
                        // matches no league the country is empty and the cell begins with that
                        // space.
                        return Cell::of(core.countryOf(t.str(flag, r)) + " " + t.str(code, r));
                      }});
    else if (f == "rating")
      cols.push_back({"rating", [&t, &core, code](int r) { return Cell::of(core.ratingOf(t.str(code, r))); }});
    else
      cols.push_back(fieldColumn(t, f));
  }
  write(ctx_, jobOf("ZelkorStatistics.xls", "This option will export current Statistics table to an Excel file!", false),
        std::move(cols), rowsOf(host, statistics::slot::tablestatistics, t));
}

// Starts from the rows the page shows and narrows them by the page's Show choice, reading the flag
// fields of five markets: 1, x, 2, o and u.
void ViewExporter::exportRating(const ViewHost& host) {
  Table& t = ctx_.tables().at(rating::slot::meciurirating);
  const std::vector<int> shown = rowsOf(host, rating::slot::meciurirating, t);
  // Fills the country of every row in the table, not just the shown ones, and must come before the
  // write because "country" is exported as a plain field.
  writeCountries(t, coreOf(ctx_), t.rows());
  static constexpr const char* kMarkets[5] = {"1", "x", "2", "o", "u"};
  static constexpr const char* kOdds[5] = {"cotaa", "cotae", "cotad", "cotao", "cotau"};
  std::array<Field, 5> prob, odds, filter;
  // Field names are put together from the market, so index 0 means "mp1", "mcotaa" and "filtru1".
  // The three arrays must stay in the same market order, since case 6 pairs them by index.
  for (size_t i = 0; i < 5; ++i) {
    prob[i] = t.field(std::string("mp") + kMarkets[i]);
    odds[i] = t.field(std::string("m") + kOdds[i]);
    filter[i] = t.field(std::string("filtru") + kMarkets[i]);
  }
  const int show = host.ratingShow ? host.ratingShow() : 1;
  auto any = [&](const std::array<Field, 5>& f, int r) {
    for (Field x : f)
      if (flagSet(t, x, r)) return true;
    return false;
  };
  std::vector<int> rows;
  for (int r : shown) {
    bool keep = true;
    // 1 and any unlisted value keep every shown row. 4 accepts a flag from either group, whatever
    // the market.
    switch (show) {
      case 2: keep = any(prob, r); break;
      case 3: keep = any(odds, r); break;
      case 4: keep = any(prob, r) || any(odds, r); break;
      case 5: keep = any(filter, r); break;
      // Filter and odds must be set for the same market. A row with only "filtru1" and "mcotae"
      // set passes 3 and 5 but is dropped here. `keep` starts at false because the loop only ever
      // turns it on.
      case 6: {
        keep = false;
        for (size_t i = 0; i < 5; ++i) keep = keep || (flagSet(t, filter[i], r) && flagSet(t, odds[i], r));
        break;
      }
      default: break;
    }
    if (keep) rows.push_back(r);
  }
  write(ctx_, jobOf("ZelkorRating.xls", "This option will export current Rating table to an Excel file!", false),
        fieldColumns(t, kRatingFields), std::move(rows));
}

// Asks once for both tables, then runs two separate jobs, each with its own proposed file name.
void ViewExporter::exportHeadToHead(const ViewHost& host) {
  if (!ctx_.prompter().okCancel("Export",
                                "This option will export current H2H tables to an Excel file!\n\n"
                                "Will export the home team table then the away team table",
                                Icon::Warning))
    return;
  const std::pair<int, const char*> sides[] = {{headtohead::slot::meciurigridh2hhome, "ZelkorH2H_Home.xls"},
                                               {headtohead::slot::meciurigridh2haway, "ZelkorH2H_Away.xls"}};
  for (const auto& [slot, name] : sides) {
    const Table& t = ctx_.tables().at(slot);
    // A cancelled first dialog ends the export; a failed first write still
    // offers the second file.
    if (write(ctx_, jobOf(name, "", false), fieldColumns(t, kMatchFields), rowsOf(host, slot, t)).outcome ==
        Outcome::Cancelled)
      return;
  }
}

// Works in order: fill countries, ask for the layout, check the headings, collect the goal minutes
// and last results, build the columns, write. Leaving at the chooser or at the heading check
// writes no file, but the countries are already stored in the list.
void ViewExporter::exportUpcoming(const ViewHost& host) {
  Table& list = ctx_.tables().at(upcoming::slot::meciuriupcoming);
  writeCountries(list, coreOf(ctx_), list.rows());
  if (!host.chooseUpcoming) return;
  const std::optional<UpcomingChoice> choice = host.chooseUpcoming();
  if (!choice) return;
  const std::span<const CatalogueEntry> cat = upcomingCatalogue();

  // Headings are the file's captions only, but a layout whose headings
  // could not name the copy's columns is refused as the renaming would be.
  std::vector<std::string> taken;
  // Collects the names a heading may not take: the list's own fields plus goalminh, goalmina,
  // lasthome1 to lasthome5 and lastaway1 to lastaway5.
  for (const FieldDef& d : list.schema()) taken.push_back(d.name);
  for (const char* f : {"goalminh", "goalmina"}) taken.emplace_back(f);
  for (int k = 1; k <= 5; ++k) {
    taken.push_back("lasthome" + std::to_string(k));
    taken.push_back("lastaway" + std::to_string(k));
  }
  bool renamable = true;
  // Checks the headings of all entries, including those not chosen for export, and stops at the
  // first that fails.
  for (int i = 0; i < kUpcomingEntries && renamable; ++i) {
    const std::string& h = choice->headings[size_t(i)];
    // A heading left at its own field name is accepted at once. Without this it would be found
    // among the taken names and refused.
    if (sameName(h, cat[size_t(i)].field)) continue;
    // One to ten characters, not beginning with a digit: "1X2" is refused, "X12" passes this test.
    bool ok = !h.empty() && h.size() <= 10 && !(h[0] >= '0' && h[0] <= '9');
    // Only letters, digits and underscore are allowed, so "Home odds" fails on the space. The cast
    // matters because `isalnum` is undefined for negative char values.
    for (char c : h) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    for (const std::string& f : taken) ok = ok && !sameName(f, h);
    // Compares with every other heading, so two entries given the same new name are refused.
    for (int j = 0; j < kUpcomingEntries && ok; ++j)
      if (j != i && sameName(choice->headings[size_t(j)], h)) ok = false;
    renamable = ok;
  }
  if (!renamable) {
    ctx_.prompter().tell(Icon::Information, "Export", kRenamingNotice);
    return;
  }

  const std::vector<int> rows = rowsOf(host, upcoming::slot::meciuriupcoming, list);
  const Table& matches = ctx_.tables().at(slot::meciuri);
  const MatchFields mf(matches);
  const Field code = list.field("codmeci"), home = list.field("codechipa1"), away = list.field("codechipa2");
  const Field datamecic = list.field("datamecic"), datameci = list.field("datameci"), orameci = list.field("orameci");
  const Field sezonul = list.field("sezonul");
  const int zone = ctx_.state().display.vptimezone;
  const std::string separator = ctx_.state().upcoming.vpseparatedgoalsupcoming == "0" ? "," : ";";

  bool minutes = false;
  // Finding a match for each row costs time, so it is done only when a goal-minute column was
  // chosen.
  for (int i : choice->indexes) minutes = minutes || i == kUpcomingGoalsHome || i == kUpcomingGoalsAway;
  // Results collected for one list row, kept in `extra` under its record number. Strings left
  // empty mean no match was found or fewer than five games qualified.
  struct Extra {
    std::string goalsHome, goalsAway;
    std::array<std::string, 5> lastHome, lastAway;
  };
  std::unordered_map<int, Extra> extra;
  if (minutes || choice->privateFields) {
    // The total is one above the row count, so the last row doesn't yet reach it: 20 rows step to
    // 20 of 21.
    ProgressRun progress(ctx_.progress(), int(rows.size()) + 1);
    int done = 0;
    for (int r : rows) {
      progress->step(++done);
      // Creates the entry even if nothing is found for the row, so its cells come out empty.
      Extra& e = extra[r];
      const std::string h(text::trim(list.str(home, r))), a(text::trim(list.str(away, r)));
      if (minutes)
        if (const int m = matchOf(matches, list.str(code, r), h)) {
          e.goalsHome = football::goalMinuteList(matches.str(mf.mgolh, m), separator);
          e.goalsAway = football::goalMinuteList(matches.str(mf.mgola, m), separator);
        }
      if (!choice->privateFields) continue;
      const Date day = list.date(datameci, r);
      const std::string season(text::trim(list.str(sezonul, r)));
      // The last five played games at that venue of the same season before the day, newest first.
      auto lastFive = [&](const std::string& team, bool atHome, std::array<std::string, 5>& out) {
        size_t k = 0;
        for (int g : teams_.games(matches, team)) {
          if (k == out.size()) break;
          if (!football::isPlayed(matches.raw(mf.stare, g))) continue;
          if (text::trim(matches.raw(atHome ? mf.codechipa1 : mf.codechipa2, g)) != team) continue;
          // The day must be strictly earlier, so another game on the same date is left out, as is
          // the listed game itself.
          if (text::trim(matches.raw(mf.sezonul, g)) != season || !(matches.date(mf.datameci, g) < day)) continue;
          // The score is written home goals first for both sides. An away team that won by two
          // goals to one therefore shows "1-2".
          out[k++] = std::to_string(storedInt(matches, mf.scor1, g)) + "-" + std::to_string(storedInt(matches, mf.scor2, g));
        }
      };
      lastFive(h, true, e.lastHome);
      lastFive(a, false, e.lastAway);
    }
  }

  // Shared by the time and date columns so that both read the same fields of the row. It copies
  // the field handles but refers to the list, which has to outlive the writing.
  auto shifted = [&list, datamecic, datameci, orameci, zone](int r) {
    return upcomingKickOff(list.str(datamecic, r), list.date(datameci, r), list.str(orameci, r), zone);
  };
  std::vector<OutColumn> cols;
  for (int i : choice->indexes) {
    // Chosen indexes count from 1 while headings and catalogue count from 0, hence the `- 1` here
    // and in the field lookup below.
    const std::string& heading = choice->headings[size_t(i - 1)];
    if (i == kUpcomingGoalsHome || i == kUpcomingGoalsAway) {
      const bool h = i == kUpcomingGoalsHome;
      cols.push_back({heading, [&extra, h](int r) {
                        // Uses `find` so that writing a cell never adds entries to the map.
                        const auto it = extra.find(r);
                        return Cell::of(it == extra.end() ? "" : h ? it->second.goalsHome : it->second.goalsAway);
                      }});
    } else if (i == kUpcomingKickOff) {
      cols.push_back({heading, [shifted](int r) { return Cell::of(shifted(r).hhmm); }});
    } else if (i == kUpcomingDate) {
      cols.push_back({heading, [shifted](int r) { return Cell::of(shifted(r).day); }});
    } else {
      cols.push_back(fieldColumn(list, cat[size_t(i - 1)].field, heading));
    }
  }
  // The two team codes are added whatever the user chose, under their own field names.
  cols.push_back(fieldColumn(list, "codechipa1"));
  cols.push_back(fieldColumn(list, "codechipa2"));
  if (choice->privateFields)
    for (int side = 0; side < 2; ++side)
      for (int k = 0; k < 5; ++k)
        cols.push_back({(side == 0 ? "lasthome" : "lastaway") + std::to_string(k + 1), [&extra, side, k](int r) {
                          const auto it = extra.find(r);
                          if (it == extra.end()) return Cell::of("");
                          return Cell::of((side == 0 ? it->second.lastHome : it->second.lastAway)[size_t(k)]);
                        }});

  ExportJob job = jobOf(choice->csv ? "ZelkorUpcoming.csv" : "ZelkorUpcoming.xls", "", true);
  // The format and the proposed extension come from the same flag and must change together.
  job.format = choice->csv ? Format::Csv : Format::Xls;
  write(ctx_, std::move(job), std::move(cols), rows);
}

// Like the upcoming export but with confirmation first, no renaming and no last results. The
// countries are stored before the chooser opens, so they stay filled even if nothing is chosen.
void ViewExporter::exportRatingv(const ViewHost& host) {
  if (!ctx_.prompter().okCancel("Export", "This option will export current RatingV table to an Excel file!",
                                Icon::Warning))
    return;
  Table& list = ctx_.tables().at(valuerating::slot::ratingv);
  writeCountries(list, coreOf(ctx_), list.rows());
  if (!host.chooseRatingv) return;
  const std::vector<int> chosen = parseIndexRun(host.chooseRatingv(), kRatingvEntries);
  // An index run without a usable entry ends the export before any rows are gathered.
  if (chosen.empty()) return;
  const std::vector<int> rows = rowsOf(host, valuerating::slot::ratingv, list);
  const std::span<const CatalogueEntry> cat = ratingvCatalogue();
  const Field code = list.field("codmeci"), home = list.field("codechipa1");
  const Field datameci = list.field("datameci"), orameci = list.field("orameci");
  const int zone = ctx_.state().display.vptimezone;

  bool minutes = false;
  for (int i : chosen) minutes = minutes || i == kRatingvGoalsHome || i == kRatingvGoalsAway;
  // Home and away goal minutes by record number. Unlike the upcoming list's map, it gets an entry
  // only for rows whose match was found.
  std::unordered_map<int, std::pair<std::string, std::string>> goals;
  if (minutes) {
    const Table& matches = ctx_.tables().at(slot::meciuri);
    const Field mgolh = matches.field("mgolh"), mgola = matches.field("mgola");
    ProgressRun progress(ctx_.progress(), int(rows.size()) + 1);
    int done = 0;
    for (int r : rows) {
      progress->step(++done);
      // Record 0 means no match, so the row is skipped. The separator is a fixed comma here, while
      // the upcoming export takes it from a setting.
      if (const int m = matchOf(matches, list.str(code, r), text::trim(list.str(home, r))))
        goals[r] = {football::goalMinuteList(matches.str(mgolh, m), ","),
                    football::goalMinuteList(matches.str(mgola, m), ",")};
    }
  }
  // Uses the stored date and time alone, with no text field to override the time as in the
  // upcoming list.
  auto shifted = [&list, datameci, orameci, zone](int r) {
    return shiftedKickOff(list.date(datameci, r), list.str(orameci, r), zone);
  };
  std::vector<OutColumn> cols;
  for (int i : chosen) {
    const std::string_view field = cat[size_t(i - 1)].field;
    if (i == kRatingvGoalsHome || i == kRatingvGoalsAway) {
      const bool h = i == kRatingvGoalsHome;
      cols.push_back({std::string(field), [&goals, h](int r) {
                        const auto it = goals.find(r);
                        // A row without an entry gets an empty cell, the same as one whose match
                        // holds no goal minutes to list.
                        return Cell::of(it == goals.end() ? "" : h ? it->second.first : it->second.second);
                      }});
    } else if (i == kRatingvKickOff) {
      cols.push_back({std::string(field), [shifted](int r) { return Cell::of(shifted(r).hhmm); }});
    } else if (i == kRatingvDate) {
      cols.push_back({std::string(field), [shifted](int r) { return Cell::of(shifted(r).day); }});
    } else {
      cols.push_back(fieldColumn(list, field));
    }
  }
  ExportJob job = jobOf("ZelkorRatingV.xls", "", true);
  // Replaces the default failure text of the job for this export only.
  job.failureText = "Please be sure the file where you want to export is not opened!\nor\nYour antivirus blocks the program.";
  write(ctx_, std::move(job), std::move(cols), rows);
}

}  // namespace zelkor::exporting

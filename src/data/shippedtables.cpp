#include "data/shippedtables.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/coretables.h"
#include "data/dbfheader.h"
#include "data/tablestream.h"

namespace zelkor {

Schema eroriSchema() {
  return {D("dataerr"), N("nrerr", 6), C("mesajerr", 254), C("coderr", 254), C("modulerr", 100), N("linieerr", 6)};
}

Schema fupdateSchema() {
  return {C("fsursa", 40),  N("fversion", 10), C("tipfisier", 1),  C("fdestin", 100),
          C("ftransp", 40), C("transp", 1),    N("filesize", 12)};
}

Schema langresSchema() {
  return {C("eng", 100), C("ita", 100), C("esp", 100), C("por", 100), C("rou", 100)};
}

// The name fields hold what the match and team tables' names hold, and
// the name waiting for the next start up to 50 characters.
Schema echipeuserSchema() {
  return {C("codsteag", 2), C("country", 20), C("league", 30), C("teamid", 5), C("teamname", 30),
          C("nume", 30),    C("newname", 50), L("changed"),    C("sezoane", 60), M("notes")};
}

// Names and places as the upcoming list holds them; a value keeps four
// decimals, as the list's values are never rounded before they are shown.
Schema wessaSchema() {
  Schema s{C("country", 20), C("league", 30),   D("date"),        C("time", 4),     C("week", 3),
           C("home", 30),    C("posh", 10),     C("away", 30),    C("posa", 10),    N("homeodds", 7, 2),
           N("drawodds", 7, 2), N("awayodds", 7, 2)};
  for (int run = 1; run <= 4; ++run)
    for (const char* side : {"h", "a"}) s.push_back(N("set" + std::to_string(run) + side, 14, 4));
  s.push_back(C("h2h", 108));
  return s;
}

// The live-score file's texts keep the widths a state ("90+3'", "15:00",
// "Postp.") and a score need; the names are those of the match table.
Schema liveupdategoalsSchema() {
  return {C("codmeci", 10), C("state", 10), C("scor1", 3), C("scor2", 3), C("scorp1", 3), C("scorp2", 3)};
}

LiveScoreTable readLiveScoreTable(Files& files, const Path& file) {
  // The header alone first: its fields and its count, before any record.
  uint32_t count = 0;
  {
    const Path dir = file.parent_path().empty() ? Path(".") : file.parent_path();
    const std::string stem = file.stem().string();
    const std::unique_ptr<File> f = files.open(file, Access::Read);
    const detail::Header h = detail::readHeader(*f, file, files.find(dir, stem + ".fpt").has_value(),
                                                files.find(dir, stem + ".dbt").has_value());
    for (std::string_view name : {"codmeci", "state", "scor1", "scor2"}) {
      const auto d = std::find_if(h.schema.begin(), h.schema.end(), [&](const FieldDef& x) { return x.name == name; });
      if (d == h.schema.end() || d->type != FieldType::Character)
        throw Failure(err::NotATable, "The live-score file has no text field " + std::string(name) + ".");
    }
    count = h.count;
  }
  if (count <= uint32_t(kLiveScoreRows)) return {Table::open(files, file, OpenOptions{true, false}), false};
  LiveScoreTable out{Table("liveupdate", {}), true};
  TableFileReader(files, file).next(out.table, kLiveScoreRows);
  return out;
}

void checkLiveScoreFile(Files& files, const Path& file) { readLiveScoreTable(files, file); }

std::optional<Table> openLiveScoreFile(Files& files, const Path& file) {
  try {
    return std::move(readLiveScoreTable(files, file).table);
  } catch (const Failure&) {
    return std::nullopt;
  }
}

Schema liveadvSchema() {
  Schema s = liveupdategoalsSchema();
  for (FieldDef f : {C("txtechipa1", 30), C("txtechipa2", 30), N("league", 4), N("sortare", 3)}) s.push_back(f);
  return s;
}

// `name` holds the longest rule in words, "Calculate only teams: " and two
// full team names; a win rate keeps four decimals of a percentage, its
// change a sign; the market's name as the market table's names run.
Schema agsexcludedSchema() {
  const int team = 30;  // txtechipa1 of the match table
  return {N("noexcluded", 2), C("codemeci", 10),        C("codeleague", 4),     C("codeteamh", 5),
          C("codeteama", 5),  C("name", 24 + 2 * team + 16), N("agsmarket", 2), C("moutcome", 3),
          N("agsmin1", 2),    N("agsmin2", 2),          N("nogoals", 3),        N("marketinit", 9, 4),
          C("marketname", 40), N("marketnew", 9, 4),    N("marketdiff", 9, 4),  N("marked", 1)};
}

Schema goalspage7Schema() {
  const int rule = 120;
  return {C("market", 30),     C("market0", 30),    N("marketsort", 4),  N("showmarket", 2),   N("showhtft", 1),
          C("filtru", rule),   C("filtruf", rule),  C("filtrue", rule),  N("won", 9),          N("wonpr", 14, 8),
          N("odds", 14, 8),    N("yield", 14, 8),   N("wonpr2", 14, 8),  N("won_h", 1),        N("wonpr_h", 1),
          N("odds_h", 1),      N("yield_h", 1),     N("highmarket", 1),  N("won_p1", 9),       N("wonpr_p1", 14, 8),
          N("won_p2", 9),      N("wonpr_p2", 14, 8)};
}

namespace {

constexpr std::array<std::string_view, kGoalsFigures> kFigures = {
    "ft",  "ht",  "m05", "m10", "m15", "m20", "m25", "m30", "m35", "m40",
    "m45", "m50", "m55", "m60", "m65", "m70", "m75", "m80", "m85", "m90"};
constexpr std::array<std::string_view, kGoalsFigures> kFlags = {
    "fth",  "hth",  "m05h", "m10h", "m15h", "m20h", "m25h", "m30h", "m35h", "m40h",
    "m45h", "m50h", "m55h", "m60h", "m65h", "m70h", "m75h", "m80h", "m85h", "m90h"};

// Within the bands 4-13, 16-23 and 27-52 the order is free: over before
// under at each line, the home margins before the away ones, and the
// correct scores by home goals, then away goals.
constexpr std::array<GoalsRowLabel, kGoalsRows> kRows = {{
    {1, "Home"},       {2, "Draw"},       {3, "Away"},       {4, "Over 0.5"},   {5, "Under 0.5"},
    {6, "Over 1.5"},   {7, "Under 1.5"},  {8, "Over 2.5"},   {9, "Under 2.5"},  {10, "Over 3.5"},
    {11, "Under 3.5"}, {12, "Over 4.5"},  {13, "Under 4.5"}, {14, "GG"},        {15, "NG"},
    {16, "H +1g"},     {17, "H +2g"},     {18, "H +3g"},     {19, "H +4g"},     {20, "A +1g"},
    {21, "A +2g"},     {22, "A +3g"},     {23, "A +4g"},     {24, "DC 1X"},     {25, "DC 12"},
    {26, "DC X2"},     {27, "0 - 0"},     {28, "0 - 1"},     {29, "0 - 2"},     {30, "0 - 3"},
    {31, "0 - 4"},     {32, "1 - 0"},     {33, "1 - 1"},     {34, "1 - 2"},     {35, "1 - 3"},
    {36, "1 - 4"},     {37, "2 - 0"},     {38, "2 - 1"},     {39, "2 - 2"},     {40, "2 - 3"},
    {41, "2 - 4"},     {42, "3 - 0"},     {43, "3 - 1"},     {44, "3 - 2"},     {45, "3 - 3"},
    {46, "3 - 4"},     {47, "4 - 0"},     {48, "4 - 1"},     {49, "4 - 2"},     {50, "4 - 3"},
    {51, "4 - 4"},     {52, "Other"},     {53, "H Sco 0"},   {54, "H Sco 1"},   {55, "H Sco 2"},
    {56, "H Sco 3"},   {57, "H Sco 4"},   {58, "H Sco 5"},   {59, "H Sco 6"},   {60, "A Sco 0"},
    {61, "A Sco 1"},   {62, "A Sco 2"},   {63, "A Sco 3"},   {64, "A Sco 4"},   {65, "A Sco 5"},
    {66, "A Sco 6"},
}};

}  // namespace

// A figure holds a percentage or its fair price 100 / percentage: the
// smallest share above 0 of the largest selection (a league over every
// season, some 20,000 games) prices near 20,000, and the whole match table
// (under a million games) still fits; six decimals keep a percentage of one
// game in a million, so the unit goes there and back without a visible
// change.
Schema grdgoalsSchema() {
  Schema s{C("result", 10)};
  for (std::string_view f : kFigures) s.push_back(N(std::string(f), 14, 6));
  s.push_back(N("loc", 2));
  s.push_back(N("fav", 1));
  for (std::string_view f : kFlags) s.push_back(N(std::string(f), 1));
  return s;
}

std::span<const std::string_view> grdgoalsFigureFields() { return kFigures; }
std::span<const std::string_view> grdgoalsFlagFields() { return kFlags; }
std::span<const GoalsRowLabel> grdgoalsRows() { return kRows; }

namespace {

constexpr std::array<std::string_view, 34> kHandicapFields = {
    "ah00h",  "ah00a",  "ah014h",  "ah014a",  "ah012h",  "ah012a",  "ah034h",  "ah034a",  "ah01h",
    "ah01a",  "ah0114h", "ah0114a", "ah0112h", "ah0112a", "ah0134h", "ah0134a", "ah02h",   "ah02a",
    "ah140h", "ah140a", "ah120h",  "ah120a",  "ah340h",  "ah340a",  "ah10h",   "ah10a",   "ah1140h",
    "ah1140a", "ah1120h", "ah1120a", "ah1340h", "ah1340a", "ah20h",  "ah20a"};

constexpr std::array<std::string_view, 20> kCorrectScores = {
    "scor00", "scor10", "scor11", "scor01", "scor20", "scor21", "scor22", "scor12", "scor02", "scor30",
    "scor31", "scor32", "scor33", "scor23", "scor13", "scor03", "scor40", "scor41", "scor14", "scor04"};

// The 18 identity columns of the similar-games sheet, all fields of the
// list.
constexpr std::array<std::string_view, 18> kKuvretIdentity = {
    "league", "datamecic", "etapa", "txtechipa1", "txtechipa2", "scor1",    "scor2",    "scorp1",  "scorp2",
    "cotaa",  "cotae",     "cotad", "cotao",      "cotau",      "elohomeo", "eloawayo", "formah", "formaa"};

const std::vector<std::string_view>& sheetColumns() {
  static const std::vector<std::string_view> columns = [] {
    std::vector<std::string_view> c(kKuvretIdentity.begin(), kKuvretIdentity.end());
    for (std::string_view g : kKuvretGamesFields) c.push_back(g);
    for (const KuvretBetFields& b : kKuvretBetFields)
      for (std::string_view f : {b.wins, b.rate, b.profit}) c.push_back(f);
    return c;
  }();
  return columns;
}

}  // namespace

// Percent fields 0.00 to 100.00, fractions 0.0000 to 1.0000; the names
// and texts as the upcoming list holds them.
Schema poissonSchema() {
  Schema s = {C("league", 30),    C("date", 21),      C("hometeam", 30), C("awayteam", 30),
              C("codechipa1", 5), C("codechipa2", 5), C("codmeci", 10),  N("scor1", 3),
              N("scor2", 3),      N("scorp1", 3),     N("scorp2", 3)};
  auto percent = [&](std::string name) { s.push_back(N(std::move(name), 6, 2)); };
  auto fraction = [&](std::string_view name) { s.push_back(N(std::string(name), 6, 4)); };
  for (const char* side : {"goalsh", "goalsa"})
    for (int g = 0; g < 10; ++g) percent(side + std::to_string(g));
  for (const char* f : {"homewin", "draw", "awaywin"}) percent(f);
  for (const char* kind : {"over", "under"})
    for (const char* line : {"05", "15", "25", "35", "45"}) percent(std::string(kind) + line);
  for (std::string_view sc : kCorrectScores) percent(std::string(sc));
  for (const char* f : {"gg", "ng", "odd", "even"}) fraction(f);
  for (std::string_view f : kHandicapFields) fraction(f);
  return s;
}

std::span<const std::string_view> poissonHandicapFields() { return kHandicapFields; }

// Counts of games up to the whole match table; a rate 0.00-100.00; a
// profit from -100.00 up to the largest price's gain (a price holds at
// most 999.999).
Schema kuvretSchema() {
  Schema s = {matchField("codmeci"), C("league", 30), C("datamecic", 21), matchField("etapa"),
              matchField("datameci"), matchField("sezonul"), matchField("orameci"), matchField("codechipa1"),
              matchField("codechipa2"), matchField("txtechipa1"), matchField("txtechipa2")};
  for (const char* f : {"scor1", "scor2", "scorp1", "scorp2", "cotaa", "cotae", "cotad", "cotao", "cotau", "elohomeo",
                        "eloawayo", "formah", "formaa"})
    s.push_back(matchField(f));
  for (std::string_view g : kKuvretGamesFields) s.push_back(N(std::string(g), 7));
  for (const KuvretBetFields& b : kKuvretBetFields) {
    s.push_back(N(std::string(b.wins), 7));
    s.push_back(N(std::string(b.rate), 6, 2));
    s.push_back(N(std::string(b.profit), 9, 2));
  }
  return s;
}

std::span<const std::string_view> kuvretSheetColumns() { return sheetColumns(); }

Schema imbrekexportSchema() {
  Schema s = {matchField("codmeci"), matchField("sezonul"), matchField("codechipa1"), matchField("codechipa2"),
              D("date"),             C("time", 4),          C("country", 20),          C("home", 30),
              C("away", 30)};
  const FieldDef price = matchField("cotaa");
  auto priceField = [&](std::string name) {
    FieldDef d = price;
    d.name = std::move(name);
    s.push_back(d);
  };
  for (const char* f : {"h", "d", "a", "over0", "under0", "over1", "under1", "over2", "under2", "over3", "under3",
                        "over4", "under4", "gg", "ng"})
    priceField(f);
  for (const char* side : {"h", "a"})
    for (std::string_view stem : kImbrekFigureStems) s.push_back(N(std::string(stem) + side, 6, 2));
  return s;
}

}  // namespace zelkor

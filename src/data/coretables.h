#pragma once
// The layouts of the core tables that ship in baze: matches (and their
// current-season copy), teams, goal events, leagues, players, the odds
// history and the odds-change log, the settings store, the single-instance
// lock table and the release table; their slot numbers; and field handles
// resolved once per table for the loops that read them.
//
// Widths that every reader relies on are fixed here as the data define
// them; where the data leave a width open (names, rounds, places, the
// precision of numbers) the width chosen is noted beside the field.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "data/store.h"
#include "data/table.h"

namespace zelkor {

// ---- slots ----
namespace slot {
inline constexpr int meciuri = 1;
inline constexpr int echipe = 2;
inline constexpr int evenimente = 3;
inline constexpr int campionate = 4;
inline constexpr int jucatori = 5;
inline constexpr int settings = 43;
inline constexpr int oddsupd = 125;   // the odds-change log (or oddslast)
inline constexpr int odds = 130;      // the odds history, opened on demand
inline constexpr int start = 400;     // the single-instance lock
inline constexpr int meciuricrt = 1001;
}  // namespace slot

// ---- table names ----
namespace tbl {
inline constexpr std::string_view meciuri = "meciuri";
inline constexpr std::string_view meciuricrt = "meciuricrt";
inline constexpr std::string_view echipe = "echipe";
inline constexpr std::string_view evenimente = "evenimente";
inline constexpr std::string_view campionate = "campionate";
inline constexpr std::string_view jucatori = "jucatori";
inline constexpr std::string_view odds = "odds";
inline constexpr std::string_view oddsupd = "oddsupd";
inline constexpr std::string_view oddslast = "oddslast";
inline constexpr std::string_view settings = "settings";
inline constexpr std::string_view start = "start";
inline constexpr std::string_view release = "sezoncurent";
inline constexpr std::string_view container = "zelkor";  // baze/zelkor.dbc
}  // namespace tbl

// ---- layouts ----
Schema meciuriSchema();      // also meciuricrt
// A field of the match table with the match table's own definition, for
// the work tables that copy match fields by name (so a copy never cuts a
// value); a Failure when the match table has no such field.
const FieldDef& matchField(std::string_view name);
Schema echipeSchema();
Schema evenimenteSchema();
Schema campionateSchema();
Schema jucatoriSchema();
Schema oddsSchema();
Schema oddsupdSchema();      // also oddslast
Schema settingsSchema();
Schema startSchema();

// The file format of the tables that belong to the database container
// (Visual FoxPro with the container as backlink) and of the free tables
// opened by path.
TableFormat containerFormat();
TableFormat freeFormat();

// Declares every layout above (and the release table) in the registry.
// The program never creates a shipped table: the load step checks that
// each of `shippedTables()` exists before it opens the store's slots.
void registerCoreLayouts(LayoutRegistry& registry);
// The tables without which the start stops (slots 1 to 5, 43, the lock and
// the release table).
std::span<const std::string_view> shippedTables();

// ---- field handles ----
// The twelve StreakString fields, in the order of the data: alertyhh,
// alertyha, alertyht, alertyah, alertyaa, alertyat, alertnhh ... alertnat.
inline constexpr std::array<std::string_view, 12> kStreakFields = {
    "alertyhh", "alertyha", "alertyht", "alertyah", "alertyaa", "alertyat",
    "alertnhh", "alertnha", "alertnht", "alertnah", "alertnaa", "alertnat"};

// The fifteen odds fields of a match, in market order.
inline constexpr std::array<std::string_view, 15> kOddsFields = {
    "cotaa", "cotae", "cotad", "cotao0", "cotau0", "cotao1", "cotau1", "cotao",
    "cotau", "cotao3", "cotau3", "cotao4", "cotau4", "gg", "ng"};

// Handles of the match table (and of any table with its field names, such
// as `lmeciuri` or `meciuricrt`). Missing fields are a Failure, but for the
// red-card fields, which older match tables and copies lack: a table
// without them has no red cards (ask the handle before reading).
// meciuri matches: sezonul season, etapa round, stare state, echipa team, scor/scorp score/half time, cota odds.
struct MatchFields {
  explicit MatchFields(const Table& t);
  Field codmeci, sezonul, etapa, datameci, orameci, stare, stare_e;
  Field codechipa1, codechipa2, txtechipa1, txtechipa2;
  Field scor1, scor2, scorp1, scorp2;
  Field mgolh, mgola, mgol;
  Field place1, place1a, place2, place2d;
  Field formah, formaa, elohomeo, eloawayo, elohomen, eloawayn;
  Field suth, suth1, suth2, suta, suta1, suta2;
  Field sutht, sutht1, sutht2, sutat, sutat1, sutat2;
  Field corh, corh1, corh2, cora, cora1, cora2;
  Field foulsh, foulsh1, foulsh2, foulsa, foulsa1, foulsa2;
  Field yellowh, yellowh1, yellowh2, yellowa, yellowa1, yellowa2;
  Field ballph, ballph1, ballph2, ballpa, ballpa1, ballpa2;
  Field cotaa, cotae, cotad, cotao0, cotau0, cotao1, cotau1, cotao, cotau;
  Field cotao3, cotau3, cotao4, cotau4, gg, ng;
  std::array<Field, 12> streaks;  // kStreakFields order
  // RedCardMinuteLists (football/instate.h); nullopt when the table has none.
  std::optional<Field> redhm, redam;
};

// echipe teams: codechipa team code, nume name, sezoane division by season, locul place.
struct TeamFields {
  explicit TeamFields(const Table& t);
  Field codechipa, nume, sezoane, rating, locul, locula, loculd, numebet365;
};

// evenimente goal events: codevent event code, minut minute, scor score before the goal.
struct EventFields {
  explicit EventFields(const Table& t);
  Field codmeci, sezonul, codevent, minut, scor1, scor2, elohome, eloaway;
};

// campionate leagues: cod code, tara country, denumire name, loc1_1..loc2_3 places of the zones.
struct LeagueFields {
  explicit LeagueFields(const Table& t);
  Field cod, tara, denumire;
  std::array<Field, 7> zones;  // loc1_1, loc1_2, loc1_3, loc1_4, loc2_1, loc2_2, loc2_3
  Field den3;
};

// jucatori players: nume/prenume surname/first name, activ listed, gol goals, carton card, jucate played.
struct PlayerFields {
  explicit PlayerFields(const Table& t);
  Field cod_echipa, nrjucator, nume, prenume, activ, stare, minute_pr, gol_n, gol_p, gol_n_m;
  Field carton_g, carton_r, jucate_e, jucate_t, jucate_r;
};

// odds history: bookie bookmaker, bettype market, lastchange time of the change.
struct OddsFields {
  explicit OddsFields(const Table& t);
  Field codmeci, bookie, bettype, oddhome, odddraw, oddaway, lastchange;
};

// oddsupd odds changes: tipodd market, odd price, timeodd time of the change.
struct OddsLogFields {
  explicit OddsLogFields(const Table& t);
  Field codmeci, tipodd, odd, timeodd;
};

}  // namespace zelkor

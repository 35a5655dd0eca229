#include "shipped.h"

#include <cstdio>
#include <map>

#include "advancedgoals/marketcatalogue.h"
#include "alerts/earlyalerts.h"
#include "app/layouts.h"
#include "betting/mygames.h"
#include "betting/store.h"
#include "betting/suggestions.h"
#include "data/coretables.h"
#include "data/gamelists.h"
#include "data/settings.h"
#include "data/shippedtables.h"
#include "football/savedcontrols.h"
#include "private/ratingyieldparams.h"
#include "private/ratingyieldtables.h"
#include "private/screentables.h"
#include "private/sotmarkers.h"
#include "private/sotslots.h"
#include "ratingmaker/tables.h"
#include "upcoming/alerts/alerts.h"
#include "upcoming/exports/exporttables.h"
#include "upcoming/filters/filterslots.h"

namespace zelkor::demodata {

void declareShippedLayouts(LayoutRegistry& registry) {
  // Every table the program declares ships, so that each one it opens from
  // baze is there (a table a page opens only while it runs, such as the
  // head-to-head scenario slots, has no other way to come).
  app::registerAllLayouts(registry);
  registerGameListLayouts(registry);
  registry.add(Layout{"fupdate", fupdateSchema(), freeFormat(), false});
  registry.add(Layout{"langres", langresSchema(), freeFormat(), false});
  registry.add(Layout{"echipeuser", echipeuserSchema(), freeFormat(), false});
  registry.add(Layout{"grdgoals", grdgoalsSchema(), freeFormat(), false});
  registry.add(Layout{"liveupdategoals", liveupdategoalsSchema(), freeFormat(), false});
  registry.add(Layout{"liveadv", liveadvSchema(), freeFormat(), false});
  registry.add(Layout{"agsexcluded", agsexcludedSchema(), freeFormat(), false});
  registry.add(Layout{"wessa_fhg", wessaSchema(), freeFormat(), false});
  registry.add(Layout{"wessa_shg", wessaSchema(), freeFormat(), false});
  upcoming::registerExportTableLayouts(registry);
  upcoming::registerAlertLayouts(registry);
  alerts::registerEarlyAlertLayouts(registry);
  betting::registerMyGamesLayouts(registry);
  betting::registerSuggestionLayouts(registry);
  privatescreens::registerPrivateLayouts(registry);
  ratingmaker::registerRatingMakerLayouts(registry);
}

std::string virtualCopies(const World& w) {
  std::string out;
  for (const Team& t : w.teams)
    if (t.country == "66") out += t.copiedFrom.empty() ? std::string(5, '0') : t.copiedFrom;
  return out;
}

namespace {

struct Translation {
  const char* eng;
  const char* ita;
  const char* esp;
  const char* por;
  const char* rou;
};

// The captions the home page and the frame look up when the interface
// language is not English.
const Translation kTranslations[] = {
    {"Powerful tool for experienced punters", "Strumento potente per scommettitori esperti",
     "Herramienta potente para apostadores expertos", "Ferramenta poderosa para apostadores experientes",
     "Instrument puternic pentru pariori experimentati"},
    {"Updating odds, please wait....", "Aggiornamento quote, attendere....", "Actualizando cuotas, espere....",
     "A atualizar as odds, aguarde....", "Se actualizeaza cotele, asteptati...."},
    {"Click SETTINGS to set your preferences.", "Clicca IMPOSTAZIONI per le tue preferenze.",
     "Pulse AJUSTES para elegir sus preferencias.", "Clique em DEFINICOES para escolher as suas preferencias.",
     "Apasati SETARI pentru preferintele dumneavoastra."},
    {"Export database in custom format", "Esporta il database in un formato personalizzato",
     "Exportar la base de datos en un formato propio", "Exportar a base de dados num formato proprio",
     "Exporta baza de date intr-un format propriu"},
    {"Suggestions for today !", "Suggerimenti per oggi !", "Sugerencias para hoy !", "Sugestoes para hoje !",
     "Sugestii pentru azi !"},
    {"Poisson Calculator", "Calcolatore Poisson", "Calculadora Poisson", "Calculadora Poisson", "Calculator Poisson"},
    {"In order to begin select a league  and a season", "Per iniziare scegli un campionato e una stagione",
     "Para empezar elija una liga y una temporada", "Para comecar escolha uma liga e uma epoca",
     "Pentru a incepe alegeti o liga si un sezon"},
    {"Hide leagues", "Nascondi campionati", "Ocultar ligas", "Esconder ligas", "Ascunde ligile"},
    {"Show leagues", "Mostra campionati", "Mostrar ligas", "Mostrar ligas", "Arata ligile"},
    {"Expand", "Espandi", "Ampliar", "Expandir", "Extinde"},
    {"Expand <>", "Espandi <>", "Ampliar <>", "Expandir <>", "Extinde <>"},
    {"Collapse", "Riduci", "Reducir", "Recolher", "Restrange"},
    {"Collapse <>", "Riduci <>", "Reducir <>", "Recolher <>", "Restrange <>"},
    {"Don't forget to backup your files, now and then.", "Ricordati di salvare i tuoi file, ogni tanto.",
     "No olvide hacer una copia de sus archivos de vez en cuando.",
     "Nao se esqueca de copiar os seus ficheiros de vez em quando.",
     "Nu uitati sa salvati fisierele din cand in cand."},
    {"Backup", "Copia di sicurezza", "Copia de seguridad", "Copia de seguranca", "Copie de siguranta"},
    {"Video tutorial", "Video guida", "Video tutorial", "Video tutorial", "Tutorial video"},
};

// The filter catalogue: record N is filter N. Three authors, one of whose
// names begins another's, as the shipped catalogues have them.
struct CatalogueFilter {
  const char* name;
  const char* user;
  const char* descriere;
};
const CatalogueFilter kFilters[] = {
    {"001 Goal before the break, two or more at the end", "Tamsin",
     "Matches with at least one goal in the first half and at least two goals in the whole match."},
    {"002 Half-time leader beaten", "Tamsin",
     "The side that led at half time lost the match: a home win after the away side led at the break, or an "
     "away win after the home side led."},
    {"003 Goalless first half, two or more goals", "Oskarin",
     "Nothing at half time, at least two goals at full time."},
    {"004 Goalless first half, three or more goals", "Oskarin",
     "Nothing at half time, at least three goals at full time."},
    {"005 Two-goal lead lost", "Tamsin",
     "A side led by two goals or more at half time and lost the match."},
    {"006 Two at the break, no more than two in all", "Oskar",
     "Exactly two goals in the first half and at most two in the match: a quiet second half after a lively first."},
    {"007 Away side scores in both halves, home side none", "Oskar",
     "The home side did not score; the away side scored in the first half and again in the second."},
    {"008 Both teams with goals in their first halves", "Tamsin",
     "Matches of the coming weeks and of the past in which both teams saw two or more first-half goals in at "
     "least three quarters of their earlier matches of the season. Choose one league and the current season: "
     "all leagues or all seasons take long."},
    {"009 Half-time leader held to a draw", "Oskarin",
     "A side led at half time and the match ended level."},
    {"010 Reserved", "Oskar", "Kept for a coming filter; it lists nothing yet."},
    {"011 Late home win from 0-0", "Tamsin",
     "Goalless up to the chosen minute, then a home win, for home teams that scored in at least the chosen share "
     "of their earlier home matches of the current season."},
};

void writeTable(Files& files, const Path& path, const Schema& schema, const TableFormat& format,
                const std::function<void(Table&)>& fill = {}) {
  Table t(path.stem().string(), schema, format);
  if (fill) fill(t);
  t.saveAs(files, path);
}

std::string yyyymmdd(Date d) { return d.toDbf(); }

// The user's team names as an installation ships them: one row per team of
// the written `echipe`, every name its default, with the country and the
// league it plays in this season.
void writeTeamNames(Files& files, const Path& baze, const Release& release) {
  const Table teams = Table::open(files, baze / "echipe.dbf", OpenOptions{true, false});
  const Table leagues = Table::open(files, baze / "campionate.dbf", OpenOptions{true, false});
  const TeamFields tf(teams);
  const LeagueFields lf(leagues);
  std::map<std::string, std::string> countryOf, leagueOf;  // by country code, by league code
  leagues.forEach([&](int r) {
    const std::string cod = leagues.str(lf.cod, r);
    countryOf.emplace(cod.substr(0, 2), leagues.str(lf.tara, r));
    leagueOf.emplace(cod, leagues.str(lf.denumire, r));
  });
  writeTable(files, baze / "echipeuser.dbf", echipeuserSchema(), freeFormat(), [&](Table& t) {
    const Field codsteag = t.field("codsteag"), country = t.field("country"), league = t.field("league"),
                teamid = t.field("teamid"), teamname = t.field("teamname"), nume = t.field("nume"),
                sezoane = t.field("sezoane"), changed = t.field("changed");
    teams.forEach([&](int r) {
      const std::string code = teams.str(tf.codechipa, r), name = teams.str(tf.nume, r);
      const std::string seasons = teams.str(tf.sezoane, r);
      const std::string cc = code.substr(0, 2);
      const size_t at = size_t(currentSeasonNrOf(release, cc)) - 1;
      const std::string cod = cc + "0" + (at < seasons.size() ? seasons.substr(at, 1) : "0");
      const int u = t.append();
      t.setStr(codsteag, u, cc);
      t.setStr(country, u, t.fit(country, cc == "66" ? "Virtual" : countryOf[cc]));
      t.setStr(league, u, t.fit(league, cc == "66" ? "Virtual League" : leagueOf[cod]));
      t.setStr(teamid, u, code);
      t.setStr(teamname, u, name);
      t.setStr(nume, u, name);
      t.setStr(sezoane, u, t.fit(sezoane, seasons));
      t.setFlag(changed, u, false);
    });
  });
}

}  // namespace

void writeShippedTables(const World& w, const Release& release, Files& files, const Path& out,
                        const std::function<void(LayoutRegistry&)>& moreLayouts, const std::string& copies) {
  const Path baze = out / "baze";
  writeRelease(files, baze, release);

  // The settings store: the keys without a default, and the last update,
  // which is this release.
  writeTable(files, baze / "settings.dbf", settingsSchema(), containerFormat(), [&](Table& t) {
    Field nume = t.field("nume"), valoare = t.field("valoare");
    auto row = [&](std::string_view key, std::string_view value) {
      const int r = t.append();
      t.setStr(nume, r, key);
      t.setStr(valoare, r, value);
    };
    for (const ShippedSetting& s : shippedSettings()) row(s.key, s.value);
    // The Settings page's "Disable players tab." box, not ticked.
    row("OptionH2hPlayers", "YES");
    row("Lastupdate", yyyymmdd(w.today));
    if (copies != kMyTeamsVirtualDefault) row("MyTeamsVirtual", copies);
  });

  // The bets tracker's five tables, empty but for "Default" and the markets.
  betting::writeShippedBetsTables(files, baze);

  // The ten alerts, every slot free.
  {
    const Layout a = upcoming::alertsLayout(), p = upcoming::alertPricesLayout();
    Table alerts(a.name, a.schema, a.format), prices(p.name, p.schema, p.format);
    upcoming::padAlertTables(upcoming::AlertTables{alerts, prices});
    alerts.saveAs(files, baze / "alerts.dbf");
    prices.saveAs(files, baze / "alerts1.dbf");
  }

  // The early alerts: record 1 is the template a new alert starts from.
  {
    Table t(std::string(alerts::tbl::earlyalerts), alerts::earlyAlertsSchema(), containerFormat());
    alerts::AlertRecord first = alerts::templateAlert();
    alerts::appendAlert(t, first);
    t.saveAs(files, baze / "earlyalerts.dbf");
  }

  writeTable(files, baze / "start.dbf", startSchema(), freeFormat(), [](Table& t) {
    const int r = t.append();
    t.setStr(t.field("nume"), r, "zelkor");
  });

  // The database container's catalogue: the database row, then one row per
  // member table.
  LayoutRegistry registry;
  registerCoreLayouts(registry);
  declareShippedLayouts(registry);
  if (moreLayouts) moreLayouts(registry);
  writeTable(files, baze / (std::string(tbl::container) + ".dbc"),
             {I("objectid"), I("parentid"), C("objecttype", 10), C("objectname", 128), C("riinfo", 6)}, freeFormat(),
             [&](Table& t) {
               Field id = t.field("objectid"), parent = t.field("parentid"), type = t.field("objecttype"),
                     name = t.field("objectname");
               int r = t.append();
               t.setNum(id, r, 1);
               t.setNum(parent, r, 1);
               t.setStr(type, r, "Database");
               t.setStr(name, r, "Database");
               int next = 2;
               for (const std::string& n : registry.names()) {
                 const Layout* l = registry.find(n);
                 if (l->memoryOnly || l->format.backlink.empty()) continue;
                 r = t.append();
                 t.setNum(id, r, next++);
                 t.setNum(parent, r, 1);
                 t.setStr(type, r, "Table");
                 t.setStr(name, r, l->name);
               }
             });

  // The local update manifest: every installed file at this release's
  // version.
  writeTable(files, baze / "fupdate.dbf", fupdateSchema(), freeFormat(), [&](Table& t) {
    Field src = t.field("fsursa"), version = t.field("fversion"), kind = t.field("tipfisier"),
          dest = t.field("fdestin"), transport = t.field("ftransp"), archived = t.field("transp"),
          size = t.field("filesize");
    const double v = std::stod(yyyymmdd(w.today));
    auto row = [&](const std::string& file, const char* k, const std::string& destination) {
      const int r = t.append();
      t.setStr(src, r, file);
      t.setNum(version, r, v);
      t.setStr(kind, r, k);
      t.setStr(dest, r, destination);
      t.setStr(transport, r, Path(file).stem().string() + ".7z");
      t.setStr(archived, r, "1");  // each file travels in its archive
      t.setNum(size, r, 0);        // the archive's size is the server's to give
    };
    row("zelkor", "1", "zelkor");
    for (const char* table : {"meciuri", "echipe", "evenimente", "campionate", "jucatori", "odds", "oddsupd",
                              "customfilters", "langres"})
      row(std::string(table) + ".dbf", "2", std::string("baze/") + table + ".dbf");
  });

  writeTable(files, baze / "langres.dbf", langresSchema(), freeFormat(), [&](Table& t) {
    Field f[5] = {t.field("eng"), t.field("ita"), t.field("esp"), t.field("por"), t.field("rou")};
    auto row = [&](const Translation& tr) {
      const int r = t.append();
      const char* v[5] = {tr.eng, tr.ita, tr.esp, tr.por, tr.rou};
      for (int i = 0; i < 5; ++i) t.setStr(f[i], r, v[i]);
    };
    const std::string years = seasonYears(release.vpsezoncurent);
    const std::string season = "Season " + years, ita = "Stagione " + years, esp = "Temporada " + years,
                      por = "Epoca " + years, rou = "Sezonul " + years;
    row({season.c_str(), ita.c_str(), esp.c_str(), por.c_str(), rou.c_str()});
    for (const Translation& tr : kTranslations) row(tr);
  });

  writeTable(files, baze / (std::string(tbl::customfilters) + ".dbf"), customfiltersSchema(), freeFormat(),
             [&](Table& t) {
               const FilterCatalogueFields f(t);
               for (const CatalogueFilter& c : kFilters) {
                 const int r = t.append();
                 t.setStr(f.name, r, c.name);
                 t.setStr(f.user, r, c.user);
                 t.setStr(f.descriere, r, c.descriere);
                 t.setFlag(f.privat, r, false);
               }
             });

  writeTeamNames(files, baze, release);

  // The Goals page's market table: its rows in their base order, every
  // figure, flag and favourite mark 0.
  writeTable(files, baze / "grdgoals.dbf", grdgoalsSchema(), freeFormat(), [](Table& t) {
    const Field result = t.field("result"), loc = t.field("loc");
    for (const GoalsRowLabel& row : grdgoalsRows()) {
      const int r = t.append();
      t.setStr(result, r, row.result);
      t.setNum(loc, r, row.loc);
    }
  });
  writeTable(files, out / "erori" / "erori.dbf", eroriSchema(), freeFormat());
  // The live-score tables and the private export's two tables ship empty:
  // their refreshes and the export fill them.
  writeTable(files, baze / "liveupdategoals.dbf", liveupdategoalsSchema(), freeFormat());
  writeTable(files, baze / "liveadv.dbf", liveadvSchema(), freeFormat());
  // The advanced goals window's stored rules: none until the user makes one.
  writeTable(files, baze / "agsexcluded.dbf", agsexcludedSchema(), freeFormat());
  // The advanced goals window's market table and its second copy: one row
  // per market of the built-in catalogue, every figure 0.
  advancedgoals::writeMarketTable(files, baze / "goalspage7.dbf");
  advancedgoals::writeMarketTable(files, baze / "goalspage72.dbf");
  for (const char* name : {"wessa_fhg.dbf", "wessa_shg.dbf"}) writeTable(files, baze / name, wessaSchema(), freeFormat());
  // The upcoming page's three export tables ship empty as well.
  writeTable(files, baze / "poisson.dbf", poissonSchema(), freeFormat());
  writeTable(files, baze / "kuvret.dbf", kuvretSchema(), freeFormat());
  writeTable(files, baze / "imbrekexport.dbf", imbrekexportSchema(), freeFormat());

  // The rating maker's market table with its rows, figures 0.
  if (const Layout* l = registry.find(ratingmaker::tbl::rating))
    writeTable(files, baze / "rating.dbf", l->schema, l->format,
               [](Table& t) { ratingmaker::writeShippedRatingRows(t); });

  // The rating-and-yield screens' head-to-head tables ship their six rows:
  // four seasons, the head-to-head games and the last league games.
  for (const privatescreens::ScreenParams& p : {privatescreens::marvokParams(), privatescreens::tessinParams()})
    writeTable(files, baze / (p.headToHeadTable + ".dbf"), privatescreens::headToHeadSchema(), freeFormat(),
               [&](Table& t) { privatescreens::resetHeadToHead(t, p.h2hSeason); });

  // The head-to-head scenario slots: a row per savable control, each slot
  // at the controls' start values, and all 30 slots unnamed.
  if (const Layout* l = registry.find("filtersh2h"))
    writeTable(files, baze / "filtersh2h.dbf", l->schema, l->format, [](Table& t) {
      const Field name = t.field("name");
      for (const football::SavedControl& c : football::scenarioControls()) {
        const int r = t.append();
        t.setStr(name, r, c.name);
        for (int f = 1; f < t.fieldCount(); ++f) t.setNum(Field{f}, r, c.start);
      }
    });
  if (const Layout* l = registry.find("filtersh2hname"))
    writeTable(files, baze / "filtersh2hname.dbf", l->schema, l->format, [](Table& t) {
      for (int r = 1; r <= 30; ++r) t.setStr(t.field("name"), t.append(), "Nothing here");
    });

  // The Filters tab's slots: a row per kept control, every slot at the
  // controls' start values, and all 30 slots unnamed.
  {
    Table values("filtersu", upcoming::filtersuSchema()), names("filtersuname", upcoming::filtersunameSchema());
    upcoming::fillShippedFilterSlots(values, names);
    writeTable(files, baze / "filtersu.dbf", values.schema(), freeFormat(),
               [&](Table& t) { t.appendFrom(values); });
    writeTable(files, baze / "filtersuname.dbf", names.schema(), freeFormat(), [&](Table& t) { t.appendFrom(names); });
  }

  // The shots-on-target value screen's market rows and its ten unsaved
  // slots.
  if (const Layout* l = registry.find(std::string(privatescreens::tbl::ulbrotm)))
    writeTable(files, baze / "ulbrotm.dbf", l->schema, l->format, [](Table& t) { privatescreens::padMarketTable(t); });
  if (const Layout* l = registry.find(std::string(privatescreens::tbl::ulbrots)))
    writeTable(files, baze / "ulbrots.dbf", l->schema, l->format, [](Table& t) { privatescreens::padSlotTable(t); });

  // Every other declared table ships empty; the error log lives in its own
  // folder, written above.
  for (const std::string& n : registry.names()) {
    const Layout* l = registry.find(n);
    if (l->memoryOnly || l->name == "erori") continue;
    const Path path = baze / (l->name + ".dbf");
    if (files.exists(path)) continue;
    writeTable(files, path, l->schema, l->format);
  }
}

}  // namespace zelkor::demodata

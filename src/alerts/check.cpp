/*
 * Finds the games that meet the stored alerts. checkAlerts reads the alerts, pairs each one with
 * the games in its league scope, sorts these candidates and removes every pair that fails one of
 * the alert's enabled conditions. All this happens in a work table, whose content replaces the
 * check table at the end. The vector `alertOf` ties each work row to its alert and must follow any
 * reordering of the rows. Both tables are opened by openCheckTables beforehand.
 */
#include "alerts/check.h"

#include <cstdio>
#include <optional>

#include "alerts/earlyalerts.h"
#include "alerts/evaluation.h"
#include "alerts/scope.h"
#include "data/catalogue.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "data/upcominglist.h"
#include "football/matchstate.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::alerts {

namespace {

// The games of the current-season copy in state "S" dated today to today
// + 3, in record order.
std::vector<int> comingGames(const Table& crt, Date today) {
  const int32_t first = today.julian(), last = today.addDays(kCheckDaysAhead).julian();
  const int32_t* days = crt.days(crt.field("datameci"));
  const Field stare = crt.field("stare");
  std::vector<int> rows;
  crt.forEach([&](int r) {
    // Records count from 1 and the day column from 0, hence r - 1. Both end days are included:
    // with three days ahead, a check on the 10th takes the 10th to the 13th.
    if (days[r - 1] >= first && days[r - 1] <= last && football::isScheduled(crt.raw(stare, r))) rows.push_back(r);
  });
  return rows;
}

// Looks the field names up once for the table given, so the loops over rows need no search by
// name. It is built from the work table and used with that table only.
struct CheckFields {
  explicit CheckFields(const Table& t)
      : codmeci(t.field("codmeci")),
        codechipa1(t.field("codechipa1")),
        codechipa2(t.field("codechipa2")),
        datameci(t.field("datameci")),
        orameci(t.field("orameci")),
        sezonul(t.field("sezonul")),
        codsteag(t.field("codsteag")),
        league(t.field("league")),
        datamecic(t.field("datamecic")),
        result(t.field("result")) {}
  Field codmeci, codechipa1, codechipa2, datameci, orameci, sezonul, codsteag, league, datamecic, result;
};

// The display fields of row r: the kick-off shown, the flag code and the
// league's display name (the source's own text outside countries 01-45).
void prepareRow(Table& t, const CheckFields& f, int r, int vptimezone) {
  const std::string code(text::trim(t.raw(f.codmeci, r)));
  t.setStr(f.datamecic, r, shownKickOff(t.date(f.datameci, r), t.raw(f.orameci, r), vptimezone));
  t.setStr(f.codsteag, r, codes::countryOf(code));
  // A code shorter than two characters gives -1 and so keeps the league text that came with the
  // game. One that starts with "07" gives 7 and takes the name from the tables.
  const int country = code.size() >= 2 ? codes::value(code.substr(0, 2)) : -1;
  if (country >= 1 && country <= codes::kCountryCount) {
    const LeagueNameTables& names = leagueNameTables();
    t.setStr(f.league, r, t.fit(f.league, names.name(names.vpleagues, country, codes::divisionOf(code))));
  }
}

}  // namespace

std::string refusedAlertsText(const std::vector<RefusedAlert>& refused) {
  if (refused.empty()) return {};
  std::string out = refused.size() == 1 ? "One alert was left out of the check:"
                                        : std::to_string(refused.size()) + " alerts were left out of the check:";
  out += "\n";
  for (const RefusedAlert& r : refused) {
    out += "\n";
    // The name is put in front only if the refusal does not already quote it, so no alert is named
    // twice on its line.
    if (r.refusal.find("\"" + r.name + "\"") == std::string::npos) out += "\"" + r.name + "\": ";
    out += r.refusal;
  }
  return out;
}

std::string shownKickOff(Date datameci, std::string_view orameci, int vptimezone) {
  if (datameci.empty()) return {};
  const matches::KickOff k = matches::kickOff(datameci, orameci, vptimezone);
  // A kick-off without a valid time shows the date alone; an empty date shows nothing.
  return k.valid ? k.date.toDmyShort() + " " + k.hhmm() : k.date.toDmyShort();
}

void openCheckTables(TableStore& store) {
  openEarlyAlerts(store);
  store.open(slot::earlyalertsgrdcheck, tbl::earlyalertsgrdcheck);
}

void closeCheckTables(TableStore& store) {
  store.close(slot::earlyalerts);
  store.close(slot::earlyalertsgrdcheck);
}

CheckResult checkAlerts(Context& ctx, const CheckOptions& options, Progress& progress) {
  TableStore& store = ctx.tables();
  const Table& alertTable = store.at(slot::earlyalerts);
  Table& check = store.at(slot::earlyalertsgrdcheck);
  const std::vector<AlertRecord> alerts = readAlerts(alertTable);
  // Every scope first. An alert whose scope is refused is left out, named
  // with its refusal; the others go on.
  CheckResult result;
  // Runs parallel to `alerts`; an empty entry marks a refused alert, which the loop below passes
  // over.
  std::vector<std::optional<LeagueScope>> scopes(alerts.size());
  for (size_t a = 0; a < alerts.size(); ++a) {
    try {
      scopes[a].emplace(alerts[a].leagues, alerts[a].name);
    } catch (const Failure& e) {
      // Failures other than refusals end the check. The check table is emptied only after this
      // loop, so it still holds its earlier rows then.
      if (!e.isRefusal()) throw;
      result.refused.push_back({std::string(text::trim(alerts[a].name)), e.message()});
    }
  }
  check.zap();

  // The candidates, alert by alert, each row with its alert's position.
  const bool coming = options.source == CheckSource::ComingDays;
  const Table& source = store.at(coming ? zelkor::slot::meciuricrt : upcoming::slot::meciuriupcoming);
  const std::vector<int> pool = coming ? comingGames(source, ctx.clock().today()) : source.rows();
  const Field sourceCode = source.field("codmeci");
  Table work = check.emptyCopy(std::string(tbl::earlyalertsgrdcheck));
  const CheckFields f(work);
  std::vector<int> alertOf;
  for (size_t a = 0; a < alerts.size(); ++a) {
    if (!scopes[a]) continue;
    const LeagueScope& scope = *scopes[a];
    std::vector<int> taken;
    for (int r : pool)
      if (scope.takes(text::trim(source.raw(sourceCode, r)))) taken.push_back(r);
    if (taken.empty()) continue;
    // A game in the scope of two alerts gets two rows, one for each. The new rows start after the
    // last record, and `alertOf` grows by one entry for each of them, so row r belongs to
    // alertOf[r - 1].
    const int first = work.recordCount() + 1;
    work.appendRecords(source, taken);
    const std::string name = work.fit(f.result, text::trim(alerts[a].name));
    for (int r = first; r <= work.recordCount(); ++r) {
      work.setStr(f.result, r, name);
      alertOf.push_back(int(a));
    }
  }
  const int vptimezone = ctx.state().display.vptimezone;
  work.forEach([&](int r) { prepareRow(work, f, r, vptimezone); });

  // By stored date and time; the rows keep their alerts.
  const std::vector<int> order = work.sortedRows({{f.datameci}, {f.orameci}});
  work.reorder(order);
  {
    std::vector<int> sorted(order.size());
    // `order` gives the old record number for each new place. With order 3, 1, 2 and alerts 0, 0,
    // 1, the sorted alerts are 1, 0, 0.
    for (size_t i = 0; i < order.size(); ++i) sorted[i] = alertOf[size_t(order[i] - 1)];
    alertOf = std::move(sorted);
  }
  result.candidates = work.count();
  // The first call shows the candidates in `work`, which lives only as long as this function; the
  // last call shows the check table instead.
  if (options.show) options.show(work);

  {
    AlertEvaluator evaluator(store, ctx.state().release(), SourceRule::CurrentSeasonCopy);
    ProgressRun run(progress, result.candidates);
    bool told = false;
    int done = 0;
    for (size_t a = 0; a < alerts.size() && !result.stopped; ++a) {
      const AlertRecord& alert = alerts[a];
      std::vector<int> enabled;
      // An alert with no enabled code has no condition to fail, so all its candidates stay.
      for (int k = 0; k < kAlertCodes; ++k)
        if (codeEnabled(alert.codes[size_t(k)])) enabled.push_back(k);
      for (int r = 1; r <= work.recordCount(); ++r) {
        if (alertOf[size_t(r - 1)] != int(a)) continue;
        // Asked before each game. After a stop the games not yet judged stay in the list and count
        // in `found`; `stopped` tells the caller so.
        if (!progress.keepGoing()) {
          result.stopped = true;
          break;
        }
        const std::string code(text::trim(work.raw(f.codmeci, r)));
        const std::string season(work.raw(f.sezonul, r));
        const Date day = work.date(f.datameci, r);
        for (int k : enabled) {
          const Field team = awayCode(k) ? f.codechipa2 : f.codechipa1;
          const ConditionResult c =
              evaluator.evaluate(conditionOfCode(k), alert.codes[size_t(k)], code, work.raw(team, r), season, day);
          if (evaluator.badVenueSeen() && !told) {
            // The evaluator is asked after every condition, but the user gets the message once per
            // check.
            told = true;
            ctx.prompter().tell(Icon::Warning, "Info", "Something went wrong here.");
          }
          // Any result other than Met drops the row, and the remaining conditions are not tried.
          // The loop relies on remove leaving the other record numbers as they are.
          if (c != ConditionResult::Met) {
            work.remove(r);
            if (options.removed) options.removed(r);
            break;
          }
        }
        progress.step(++done);
      }
    }
  }

  check.replaceContent(std::move(work));
  result.found = check.count();
  if (options.show) options.show(check);
  return result;
}

}  // namespace zelkor::alerts

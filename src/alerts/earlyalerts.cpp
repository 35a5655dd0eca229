/*
 * Defines the layouts of the alert tables and moves alerts between table records and plain
 * AlertRecord values. Both writers go through fill(), so a new and a changed alert are stored
 * alike, and both readers go through readAlert(). Opening the alerts table guarantees that record
 * 1 exists as the template, which the list and the name search rely on when they start at record
 * 2.
 */
#include "alerts/earlyalerts.h"

#include "data/coretables.h"
#include "data/storednumber.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::alerts {

namespace {

void addMatchFields(Schema& s, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names) s.push_back(matchField(n));
}

void addResultFields(Schema& s) {
  for (int k = 0; k < kAlertCodes; ++k) s.push_back(N(std::string(resultField(k)), 1));
}

std::string trimmedText(const Table& t, Field f, int rec) { return std::string(text::trim(t.str(f, rec))); }

// The handles of `earlyalerts`, resolved once per use.
struct AlertFields {
  explicit AlertFields(const Table& t)
      : name(t.field("name")),
        email(t.field("email")),
        activ(t.field("activ")),
        days(t.field("days")),
        leagues(t.field("leagues")),
        comments(t.field("comments")) {
    for (int k = 0; k < kAlertCodes; ++k) codes[size_t(k)] = t.field(codeField(k));
  }
  Field name, email, activ, days, leagues, comments;
  std::array<Field, kAlertCodes> codes;
};

// Writes every field, so nothing of an earlier state of the record remains. The fixed-width texts
// pass through fit(); the memo fields `leagues` and `comments` have no width to fit. The target is
// `rec`, not `a.rec`, which is not yet set during an append.
void fill(Table& t, int rec, const AlertFields& f, const AlertRecord& a) {
  t.setStr(f.name, rec, t.fit(f.name, text::trim(a.name)));
  t.setStr(f.email, rec, t.fit(f.email, a.email));
  t.setFlag(f.activ, rec, a.activ);
  t.setNum(f.days, rec, a.days);
  t.setStr(f.leagues, rec, text::trim(a.leagues));
  t.setStr(f.comments, rec, text::trim(a.comments));
  for (int k = 0; k < kAlertCodes; ++k) {
    const Field c = f.codes[size_t(k)];
    t.setStr(c, rec, t.fit(c, text::trim(a.codes[size_t(k)])));
  }
}

}  // namespace

Schema earlyAlertsSchema() {
  Schema s = {C("name", kNameWidth), C("email", 50), L("activ"), N("days", 1), M("leagues"), M("comments")};
  for (int k = 0; k < kAlertCodes; ++k) s.push_back(C(std::string(codeField(k)), kCodeLength));
  return s;
}

Schema alertTestSchema() {
  Schema s;
  addMatchFields(s, {"codmeci", "sezonul", "datameci", "orameci", "etapa", "stare", "codechipa1", "codechipa2",
                     "txtechipa1", "txtechipa2", "scor1", "scor2", "scorp1", "scorp2"});
  for (std::string_view odds : kOddsFields) s.push_back(matchField(odds));
  // "2-1 (1-0)"; scores of ten or more show "*".
  s.insert(s.end(), {C("codsteag", 2), C("league", 30), C("datamecic", 14), C("result", 12)});
  addResultFields(s);
  // Each side has nine conditions, so its met count fits one digit; `notrue` can reach 18 and
  // needs two.
  s.insert(s.end(), {N("notruehome", 1), N("notrueaway", 1), N("notrue", 2), L("lineselect"), L("selectat1"),
                     L("selectat2"), C("country", 20), N("totalft", 3), N("totalht", 3)});
  return s;
}

Schema alertCheckSchema() {
  Schema s;
  addMatchFields(s, {"codmeci", "codechipa1", "codechipa2", "txtechipa1", "txtechipa2", "datameci", "orameci",
                     "sezonul", "stare", "etapa", "cotaa", "cotae", "cotad", "cotao", "cotau"});
  // `result` has the width of an alert name here, while the test table's field of that name is a
  // 12-character score text.
  s.insert(s.end(), {C("codsteag", 2), C("league", 30), C("datamecic", 14), C("result", kNameWidth)});
  addResultFields(s);
  return s;
}

// The two layouts that end in true are the in-memory tables; the alerts and the check's matches
// are kept in files.
void registerEarlyAlertLayouts(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::earlyalerts), earlyAlertsSchema(), containerFormat(), false});
  registry.add(Layout{std::string(tbl::earlyalertsgrd), alertTestSchema(), freeFormat(), true});
  registry.add(Layout{std::string(tbl::earlyalertsgrdcheck), alertCheckSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::earlyalertss), earlyAlertsSchema(), freeFormat(), true});
}

AlertRecord templateAlert() { return AlertRecord{}; }

AlertRecord readAlert(const Table& alerts, int rec) {
  const AlertFields f(alerts);
  AlertRecord a;
  a.rec = rec;
  a.name = trimmedText(alerts, f.name, rec);
  a.email = trimmedText(alerts, f.email, rec);
  a.activ = alerts.flag(f.activ, rec);
  // The accepted range is what the one-digit field can hold, wider than the 0-7 days an alert
  // uses.
  a.days = storedInt(alerts, f.days, rec, {0, 9});
  a.leagues = trimmedText(alerts, f.leagues, rec);
  a.comments = trimmedText(alerts, f.comments, rec);
  for (int k = 0; k < kAlertCodes; ++k) a.codes[size_t(k)] = trimmedText(alerts, f.codes[size_t(k)], rec);
  return a;
}

std::vector<AlertRecord> readAlerts(const Table& alerts) {
  std::vector<AlertRecord> out;
  alerts.forEach([&](int r) {
    if (r >= 2) out.push_back(readAlert(alerts, r));
  });
  return out;
}

// The comparison is exact, case included. With duplicate names the lowest record wins, so a later
// namesake can only be reached by its record number.
int findAlert(const Table& alerts, std::string_view name) {
  const Field f = alerts.field("name");
  name = text::trim(name);
  return alerts.locate([&](int r) { return text::trim(alerts.str(f, r)) == name; }, 2);
}

int appendAlert(Table& alerts, AlertRecord& a) {
  const AlertFields f(alerts);
  // `a.rec` is assigned only after the append returns, so a write that throws leaves the caller's
  // record number as it was.
  a.rec = alerts.appendFilled([&](Table& t, int rec) { fill(t, rec, f, a); });
  return a.rec;
}

// `a.rec` must be the number of a stored record, as readAlert() or appendAlert() set it; the 0 of
// a new AlertRecord is not one.
void updateAlert(Table& alerts, const AlertRecord& a) {
  const AlertFields f(alerts);
  alerts.updateRecord(a.rec, [&](Table& t, int rec) { fill(t, rec, f, a); });
}

Table& openEarlyAlerts(TableStore& store) {
  Table& t = store.open(slot::earlyalerts, tbl::earlyalerts);
  // Without the template the user's first alert would become record 1, and readAlerts() and
  // findAlert() would pass over it. Later opens find a record and add nothing.
  if (t.recordCount() == 0) {
    AlertRecord first = templateAlert();
    appendAlert(t, first);
  }
  return t;
}

}  // namespace zelkor::alerts

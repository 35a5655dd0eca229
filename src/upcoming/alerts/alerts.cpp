/*
 * Turns the editor's controls into a stored definition and back, and writes definitions to the two
 * alert tables. storedAlert() packs pairs of controls into single numbers and loadedAlert()
 * unpacks them, so a change to the encoding in one needs the same change in the other.
 * alertTables() checks both tables before handing them on. The `activ` flag makes a record count
 * as an alert: writeAlert() drops it first and raises it last, and clearing touches nothing else.
 */
#include "upcoming/alerts/alerts.h"

#include <cmath>

#include "data/coretables.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

// Prefixes of the price table's field names, in the order of AlertDefinition::prices; "home" gives
// home_acti, home_cond, home_val1 and home_val2. Reordering them would store one market's bounds
// under another.
constexpr const char* kMarkets[football::kAlertMarkets] = {"home", "draw", "away", "over", "under"};

std::string fileOf(const Table& t) {
  const Path p = t.path();
  return p.empty() ? t.name() : p.string();
}

// Runs one write of a table; its Failure names the file.
template <typename Write>
void writing(const Table& t, Write&& write) {
  try {
    write();
  } catch (const Failure& f) {
    // The number, statement and kind of the first Failure are kept, so a caller that tells
    // failures apart by them still can.
    throw Failure(f.number(), "The alert could not be written to " + fileOf(t) + ": " + f.message(), f.statement(),
                  "writeAlert", f.kind());
  }
}

void requireFields(const Table& t, const Schema& schema) {
  for (const FieldDef& d : schema)
    if (!t.findField(d.name))
      throw Failure(err::TableCorrupted, "The alert table " + fileOf(t) + " has no field " + d.name + ".", {},
                    "alertTables");
}

}  // namespace

Layout alertsLayout() { return Layout{"alerts", football::alertsSchema(), containerFormat(), false}; }
Layout alertPricesLayout() { return Layout{"alerts1", football::alertPricesSchema(), freeFormat(), false}; }

void registerAlertLayouts(LayoutRegistry& registry) {
  registry.add(alertsLayout());
  registry.add(alertPricesLayout());
}

football::AlertDefinition storedAlert(const AlertEditorState& e, const football::AlertDefinition& before) {
  football::AlertDefinition d = before;
  d.active = true;
  auto side = [&](const AlertEditorSide& s, football::AlertRunCondition& c) {
    c.on = s.ticked;
    if (!s.ticked) return;
    // Two controls in one number: "not" (2) with FT (1) gives 10 * 2 + 1 = 21. Both sides take the
    // same FT/HT choice.
    c.yesNot = 10 * s.yesNot + e.htft;
    c.outcome = s.outcome;
    c.venue = s.venue;
    // Lowest 3 and highest 5 give 305; highest has to stay below 100 to be read back.
    c.value = 100 * s.lowest + s.highest;
  };
  side(e.home, d.home);
  side(e.away, d.away);
  for (size_t m = 0; m < d.prices.size(); ++m) {
    const AlertEditorPrice& p = e.prices[m];
    d.prices[m] = football::AlertPriceCondition{p.ticked, p.kind, p.bound1, p.bound2};
  }
  d.oddsMissingShown = e.oddsMissingShown;
  d.comments = std::string(text::trim(e.comments));
  return d;
}

AlertEditorState loadedAlert(const football::AlertDefinition& a, AlertEditorState e) {
  auto side = [](const football::AlertRunCondition& c, AlertEditorSide& s) {
    s.ticked = c.on;
    if (!c.on) return;
    s.yesNot = c.yesNot / 10;
    s.outcome = c.outcome;
    s.venue = c.venue;
    // Undoes the packing: 305 gives 3 and 5, while a plain 7 sets both to 7.
    if (c.value > 100) {
      s.lowest = c.value / 100;
      s.highest = c.value % 100;
    } else {
      s.lowest = s.highest = c.value;
    }
  };
  side(a.home, e.home);
  side(a.away, e.away);
  // Takes the last digit of a ticked side's code: 22 on the home side gives 2. An unticked side's
  // code may be a leftover, so it is not consulted.
  e.htft = a.home.on ? a.home.yesNot % 10 : a.away.on ? a.away.yesNot % 10 : 1;
  for (size_t m = 0; m < a.prices.size(); ++m) {
    AlertEditorPrice& p = e.prices[m];
    p.ticked = a.prices[m].on;
    if (!p.ticked) continue;
    p.kind = a.prices[m].kind;
    p.bound1 = a.prices[m].bound1;
    p.bound2 = a.prices[m].bound2;
  }
  e.oddsMissingShown = a.oddsMissingShown;
  e.comments = std::string(text::trim(a.comments));
  return e;
}

AlertTables alertTables(TableStore& store) {
  Table* alerts = store.find(kAlertsSlot);
  Table* prices = store.find(kAlertPricesSlot);
  // When both slots are missing, the message names the first table.
  if (!alerts || !prices)
    throw Failure(err::NoTable,
                  "The alert table " + store.pathFor(alerts ? "baze/alerts1" : "alerts").string() + " is not open.", {},
                  "alertTables");
  requireFields(*alerts, football::alertsSchema());
  requireFields(*prices, football::alertPricesSchema());
  return AlertTables{*alerts, *prices};
}

bool alertDefined(const Table& alerts, int n) {
  // The range test comes first, so isDeleted() is not asked about a record that is not there.
  if (n < 1 || n > alerts.recordCount() || alerts.isDeleted(n)) return false;
  const std::optional<Field> activ = alerts.findField("activ");
  return activ && alerts.def(*activ).type == FieldType::Logical && alerts.flag(*activ, n);
}

football::AlertDefinition readAlert(const AlertTables& t, int n) {
  const auto all = football::readAlerts(t.alerts, t.prices);
  return n >= 1 && n <= int(all.size()) ? all[size_t(n - 1)] : football::AlertDefinition{};
}

void writeAlert(const AlertTables& t, int n, const football::AlertDefinition& def) {
  // Both tables are checked before the first write, so a bad number changes neither.
  if (n < 1 || n > t.alerts.recordCount() || n > t.prices.recordCount())
    throw Failure(err::InvalidArgument, "The alert tables have no record " + std::to_string(n) + ".", {}, "writeAlert");
  Table& a = t.alerts;
  Table& p = t.prices;
  const Field activ = a.field("activ");
  if (a.flag(activ, n)) writing(a, [&] { a.setFlag(activ, n, false); });
  writing(a, [&] {
    a.updateRecord(n, [&](Table& r, int rec) {
      auto side = [&](const football::AlertRunCondition& c, const std::string& on, const std::string& x) {
        // The flag is written in either state, the four values only when it is true, so the table
        // keeps an unticked side's old ones. The prefix x is "h" or "a", as in h_yesnot.
        r.setFlag(r.field(on), rec, c.on);
        if (!c.on) return;
        r.setNum(r.field(x + "_yesnot"), rec, c.yesNot);
        r.setNum(r.field(x + "_won"), rec, c.outcome);
        r.setNum(r.field(x + "_venue"), rec, c.venue);
        r.setNum(r.field(x + "_value"), rec, c.value);
      };
      side(def.home, "home_activ", "h");
      side(def.away, "away_activ", "a");
      r.setStr(r.field("comments"), rec, text::trim(def.comments));
    });
  });
  writing(p, [&] {
    p.updateRecord(n, [&](Table& r, int rec) {
      for (size_t m = 0; m < def.prices.size(); ++m) {
        const std::string x = kMarkets[m];
        const football::AlertPriceCondition& c = def.prices[m];
        r.setNum(r.field(x + "_acti"), rec, c.on ? 1 : 0);
        r.setNum(r.field(x + "_cond"), rec, c.kind);
        // Bounds are stored to two decimals: 2.456 becomes 245.6, rounds to 246 and is written as
        // 2.46.
        r.setNum(r.field(x + "_val1"), rec, std::round(c.bound1 * 100) / 100);
        r.setNum(r.field(x + "_val2"), rec, std::round(c.bound2 * 100) / 100);
      }
      r.setNum(r.field("odds0"), rec, def.oddsMissingShown ? 1 : 0);
    });
  });
  // A definition whose active is false is written as well but leaves the slot free.
  if (def.active) writing(a, [&] { a.setFlag(activ, n, true); });
}

void clearAlert(Table& alerts, int n) {
  if (n < 1 || n > alerts.recordCount()) return;
  const Field activ = alerts.field("activ");
  if (alerts.flag(activ, n)) writing(alerts, [&] { alerts.setFlag(activ, n, false); });
}

void clearAllAlerts(Table& alerts) {
  for (int n = 1; n <= std::min(alerts.recordCount(), football::kAlertSlots); ++n) clearAlert(alerts, n);
}

int padAlertTables(const AlertTables& t) {
  int added = 0;
  // Each table is filled up by itself: 4 records in one and 10 in the other give 6 added, two
  // empty tables 20. A second call adds nothing.
  for (Table* table : {&t.alerts, &t.prices})
    while (table->recordCount() < football::kAlertSlots) {
      const bool prices = table == &t.prices;
      table->appendFilled([&](Table& r, int rec) {
        if (!prices) {
          r.setFlag(r.field("activ"), rec, false);
          return;
        }
        // A free slot with the editor's start values and the box ticked.
        for (const char* m : kMarkets) {
          r.setNum(r.field(std::string(m) + "_cond"), rec, 1);
          r.setNum(r.field(std::string(m) + "_val1"), rec, 2.5);
          r.setNum(r.field(std::string(m) + "_val2"), rec, 2.5);
        }
        r.setNum(r.field("odds0"), rec, 1);
      });
      ++added;
    }
  return added;
}

int convertOldAlertCodes(Table& alerts) {
  int changed = 0;
  const std::optional<Field> h = alerts.findField("h_yesnot"), a = alerts.findField("a_yesnot");
  alerts.forEach([&](int r) {
    auto newCode = [&](std::optional<Field> f) {
      const double v = f ? alerts.num(*f, r) : 0;
      // 1 becomes 11 and 2 becomes 21; neither result matches again, so a second pass changes
      // nothing. A missing field reads as 0 and is left out.
      return v == 1 || v == 2 ? std::optional<double>(10 * v + 1) : std::nullopt;
    };
    const std::optional<double> nh = newCode(h), na = newCode(a);
    if (!nh && !na) return;
    alerts.updateRecord(r, [&](Table& t, int rec) {
      if (nh) t.setNum(*h, rec, *nh);
      if (na) t.setNum(*a, rec, *na);
    });
    // Counts records, not fields: one with both codes converted counts once.
    ++changed;
  });
  return changed;
}

}  // namespace zelkor::upcoming

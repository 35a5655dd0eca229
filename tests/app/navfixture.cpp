#include "navfixture.h"

#include "app/langres.h"
#include "app/loadstep.h"
#include "data/catalogue.h"
#include "data/coretables.h"

namespace zelkor::app::navtest {

WindowAnswer RecordingFrame::openWindow(std::string_view name, const WindowArgs& args,
                                        std::function<void()> onClosed) {
  const std::string n(name);
  opened.push_back({n, args});
  WindowAnswer a;
  auto it = answers.find(n);
  // A name stays in the map after its last answer is taken, so the queue is checked for being
  // empty before front() is used.
  if (it != answers.end() && !it->second.empty()) {
    a = it->second.front();
    it->second.pop_front();
  } else {
    a.status = std::find(modeless.begin(), modeless.end(), n) != modeless.end() ? WindowAnswer::Status::Opened
                                                                                 : WindowAnswer::Status::Closed;
  }
  if (a.status == WindowAnswer::Status::Opened) {
    // An opened window keeps its callback until closeWindow(). A closed one runs it before the
    // caller has the answer, and the other statuses drop it without a call.
    open[n] = std::move(onClosed);
  } else if (a.status == WindowAnswer::Status::Closed && onClosed) {
    onClosed();
  }
  return a;
}

bool RecordingFrame::raiseWindow(std::string_view name) {
  if (!isWindowOpen(name)) return false;
  raised.emplace_back(name);
  return true;
}

void RecordingFrame::closeWindow(const std::string& name) {
  auto it = open.find(name);
  if (it == open.end()) return;
  // The callback is moved out and the entry erased before the call, so the callback sees the
  // window as closed and may open the same name again.
  auto callback = std::move(it->second);
  open.erase(it);
  if (callback) callback();
}

CountingHooks::CountingHooks() {
  // Each hook holds `this`, so a copied or moved CountingHooks would still record into the object
  // it came from.
  auto counter = [this](std::string name) { return [this, name] { calls.push_back(name); }; };
  hooks.zzresetcontroale = counter("zzresetcontroale");
  hooks.zzrefreshbutoane = counter("zzrefreshbutoane");
  hooks.zzafiseazatables = counter("zzafiseazatables");
  // Read at call time, so a test can change tablesSubPage after the hooks were handed over.
  hooks.tablesSubPage = [this] { return tablesSubPage; };
  hooks.showTablesSubPage = [this](int n) {
    calls.push_back("showTablesSubPage");
    tablesSubPages.push_back(n);
  };
  hooks.tablesStandardLayout = counter("tablesStandardLayout");
  hooks.hideEloChart = counter("hideEloChart");
  hooks.h2hFirstPage = counter("h2hFirstPage");
  hooks.zzheadtoheadreset = counter("zzheadtoheadreset");
  hooks.zzheadtohead1 = counter("zzheadtohead1");
  hooks.zzheadtohead2 = counter("zzheadtohead2");
  hooks.zzheadtoheadplayersreset = counter("zzheadtoheadplayersreset");
  hooks.zzheadtoheadplayers = counter("zzheadtoheadplayers");
  hooks.zzheadtoheadlineups = counter("zzheadtoheadlineups");
  hooks.zzupcomingmatches = counter("zzupcomingmatches");
  hooks.zzstatistics = counter("zzstatistics");
  hooks.ratingvLoadDefault = counter("ratingvLoadDefault");
  hooks.goalsOdds = [this](const OddsWindows& w) {
    calls.push_back("goalsOdds");
    goalsOdds = w;
  };
  hooks.zzgraficgoals1 = counter("zzgraficgoals1");
  hooks.settingsSubPage = [this](int n) {
    calls.push_back("settingsSubPage");
    settingsSubPages.push_back(n);
  };
  hooks.zzsettings = counter("zzsettings");
  hooks.zzupdates = counter("zzupdates");
  hooks.zzsettingsdefault = counter("zzsettingsdefault");
  hooks.zzupsets = counter("zzupsets");
  hooks.exit = counter("exit");
}

int CountingHooks::count(const std::string& name) const {
  return int(std::count(calls.begin(), calls.end(), name));
}

Fixture::Fixture() : TestContext("zk-nav", zelkor::testing::FixedClock(Date::fromYmd(2025, 2, 19))) {
  Context& c = open();
  registerCoreLayouts(c.layouts());
  TableStore& store = c.tables();
  store.put(slot::meciuri, Table("meciuri", meciuriSchema()));
  store.put(slot::campionate, Table("campionate", campionateSchema()));
  store.put(kLangresSlot, Table("langres", {C("eng", 100), C("ita", 100), C("esp", 100), C("por", 100),
                                            C("rou", 100)}));
  // Both seasons are 25 here; a test that needs calendar-year leagues to differ sets
  // vpsezoncurentv itself.
  c.state().begin(today(), Release::of(25, 25, 1));
}

Table& Fixture::matches() { return ctx().tables().at(slot::meciuri); }
Table& Fixture::leagues() { return ctx().tables().at(slot::campionate); }
Table& Fixture::langres() { return ctx().tables().at(kLangresSlot); }

// Appends one match and returns its row number. Ratings grow with the row (row 2 gets 1502 and
// 1402), so rows can be told apart while the home side stays 100 ahead. Odds left at 0 count as no
// price.
int Fixture::match(const std::string& codmeci, Date date, const std::string& home, const std::string& away,
                   double cotaa, double cotae, double cotad) {
  Table& m = matches();
  const MatchFields f(m);
  const int r = m.append();
  m.setStr(f.codmeci, r, codmeci);
  m.setDate(f.datameci, r, date);
  m.setStr(f.codechipa1, r, home);
  m.setStr(f.codechipa2, r, away);
  m.setStr(f.txtechipa1, r, "Home " + home);
  m.setStr(f.txtechipa2, r, "Away " + away);
  m.setNum(f.elohomeo, r, 1500 + r);
  m.setNum(f.eloawayo, r, 1400 + r);
  m.setNum(f.formah, r, 3);
  m.setNum(f.formaa, r, 2);
  m.setNum(f.cotaa, r, cotaa);
  m.setNum(f.cotae, r, cotae);
  m.setNum(f.cotad, r, cotad);
  return r;
}

void Fixture::catalogueLeagues() {
  Table& t = leagues();
  const LeagueFields f(t);
  // The qualifier is needed: plain leagues() would find the fixture's own method, which returns
  // the table being filled.
  for (const League& l : zelkor::leagues()) {
    const int r = t.append();
    t.setStr(f.cod, r, l.cod);
    t.setStr(f.tara, r, l.tara);
    t.setStr(f.denumire, r, l.denumire);
  }
}

}  // namespace zelkor::app::navtest

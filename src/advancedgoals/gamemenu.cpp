/*
 * Turns a grid row into a MenuGame and a chosen menu option into changes of the run's state, a
 * stored exclusion rule or a request to the window. actOnOption takes the game that menuGame read
 * and a baseline such as markedMarketBaseline finds, and its MenuResult tells the caller what to
 * do next. Options that store a rule append its row first, then copy the rule into AgsState and
 * choose the current-rule mode. outcomeRule and ruleName supply the names for that row;
 * deleteRules and markRule work on rows already stored.
 */
#include "advancedgoals/gamemenu.h"

#include <algorithm>
#include <cstdio>

#include "data/coretables.h"
#include "football/exclusionrules.h"
#include "football/goalminutes.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::advancedgoals {

namespace {

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// Padded to at least six characters: 12.5 gives "12.500", and 100 grows to "100.000".
std::string priceText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%6.3f", v);
  return buf;
}

std::string twoChars(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d", v);
  return buf;
}

std::string line(int k) { return std::to_string(k) + ".5"; }

}  // namespace

// The numbers have gaps (2, 8, 14 and 20 among them), so a market is known by `number`, not by its
// place in the list. Built once at the first call, and the reference stays valid.
const std::vector<OutcomeMarket>& outcomeMarkets() {
  static const std::vector<OutcomeMarket> markets = {
      {1, "Result (1X2)"},         {3, "Total goals 0.5"},  {4, "Total goals 1.5"},  {5, "Total goals 2.5"},
      {6, "Total goals 3.5"},      {7, "Total goals 4.5"},  {9, "Home goals 0.5"},   {10, "Home goals 1.5"},
      {11, "Home goals 2.5"},      {12, "Home goals 3.5"},  {13, "Home goals 4.5"},  {15, "Away goals 0.5"},
      {16, "Away goals 1.5"},      {17, "Away goals 2.5"},  {18, "Away goals 3.5"},  {19, "Away goals 4.5"},
      {21, "Both teams to score"}, {23, "Home team lead"},  {25, "Away team lead"},  {27, "Correct score"},
      {29, "Home team's goals"},   {31, "Away team's goals"}};
  return markets;
}

// The casts drop fractions, so 1523.7 is passed as "1523". The goal strings are the grid's, not
// the whole ones.
std::vector<std::string> MenuGame::menuArguments() const {
  auto n = [](double v) { return std::to_string(int(v)); };
  return {code, home, away, league, date, round, n(eloHome), n(eloAway), stare,
          n(scor1), n(scor2), n(scorp1), n(scorp2), mgolh, mgola};
}

std::optional<MenuGame> menuGame(const Table& games, int row, const Table* source) {
  if (row < 1 || row > games.recordCount() || games.isDeleted(row)) return std::nullopt;
  MenuGame g;
  g.row = row;
  auto s = [&](const char* f) { return trimmed(games.raw(games.field(f), row)); };
  auto n = [&](const char* f) { return games.num(games.field(f), row); };
  g.code = s("codmeci");
  g.league = s("league");
  g.date = s("datamecic");
  g.round = s("etapa");
  g.home = s("txtechipa1");
  g.away = s("txtechipa2");
  g.homeCode = s("codechipa1");
  g.awayCode = s("codechipa2");
  g.stare = s("stare");
  g.scor1 = n("scor1");
  g.scor2 = n("scor2");
  g.scorp1 = n("scorp1");
  g.scorp2 = n("scorp2");
  g.eloHome = n("elohomeo");
  g.eloAway = n("eloawayo");
  // Not passed through `trimmed`: a character's place is its minute, so dropping a leading blank
  // would move every goal after it.
  g.mgolh = games.str(games.field("mgolh"), row);
  g.mgola = games.str(games.field("mgola"), row);
  g.wholeMgolh = g.mgolh;
  g.wholeMgola = g.mgola;
  // actOnOption passes these on by index, so the order here is the order of the dialog's last five
  // arguments.
  const char* prices[] = {"cotaa", "cotae", "cotad", "cotao", "cotau"};
  for (size_t k = 0; k < 5; ++k) g.prices[k] = priceText(n(prices[k]));
  if (source) {
    const int rec = int(n("recsource"));
    const auto fh = source->findField("mgolh"), fa = source->findField("mgola");
    if (fh && fa && rec >= 1 && rec <= source->recordCount()) {
      g.wholeMgolh = source->str(*fh, rec);
      g.wholeMgola = source->str(*fa, rec);
    }
  }
  return g;
}

double markedMarketBaseline(const Table& markets, const std::vector<int>& shown, std::string_view vpmarketcheck) {
  const auto f0 = markets.findField("market0");
  const auto fw = markets.findField("wonpr2");
  if (!f0 || !fw) return 0;
  const std::string_view check = text::trim(vpmarketcheck);
  // The order of `shown` decides between several matches, and record numbers outside the table are
  // passed over. An empty check is a prefix of every text, so it takes the first valid row.
  for (int r : shown) {
    if (r < 1 || r > markets.recordCount()) continue;
    if (text::trim(markets.raw(*f0, r)).starts_with(check)) return markets.num(*fw, r);
  }
  return 0;
}

std::optional<OutcomeRule> outcomeRule(int market, int h, int a, int first, int last) {
  const auto o = football::marketOutcome(market, h, a);
  if (!o) return std::nullopt;
  OutcomeRule r;
  r.code = o->code;
  r.count = o->n;
  const std::string& c = r.code;
  // In a code such as GO2 the third character is the line, so k = 2 gives "over 2.5 goals". Codes
  // ending in X also give a k, but their branches do not use it.
  const int k = c.size() == 3 ? c[2] - '0' : 0;
  if (c == "HWX") r.text = "the home team win";
  else if (c == "AWX") r.text = "the away team win";
  else if (c == "DWX") r.text = "draw";
  else if (c.starts_with("GO")) r.text = "over " + line(k) + " goals";
  else if (c.starts_with("GU")) r.text = "under " + line(k) + " goals";
  else if (c.starts_with("HO")) r.text = "home team scored over " + line(k) + " goals";
  else if (c.starts_with("HU")) r.text = "home team scored under " + line(k) + " goals";
  else if (c.starts_with("AO")) r.text = "away team scored over " + line(k) + " goals";
  else if (c.starts_with("AU")) r.text = "away team scored under " + line(k) + " goals";
  else if (c == "GGX") r.text = "both teams scored";
  else if (c == "NGX") r.text = "at least one team did not score";
  else if (c == "HLX") r.text = "home team leads " + std::to_string(r.count) + " goals";
  else if (c == "ALX") r.text = "away team leads " + std::to_string(r.count) + " goals";
  else if (c == "CSX") {
    r.text = "the score is " + std::to_string(h) + "-" + std::to_string(a);
    // A score of 1-10 would be 10 + 10 = 20, the same as 2-0. The text and name are still built,
    // so the caller has to look at `refusal` before storing.
    if (h > 9 || a > 9) r.refusal = "This score cannot be stored as a rule.";
  } else if (c == "HSX") r.text = "home team scored " + std::to_string(r.count) + " goals";
  else if (c == "ASX") r.text = "away team scored " + std::to_string(r.count) + " goals";
  r.name = "Excude games where: " + r.text + " between minutes " + twoChars(first) + "-" + twoChars(last);
  return r;
}

std::string ruleName(int kind, const MenuGame& g, std::string_view country, std::string_view leagueName) {
  const std::string game = g.home + "-" + g.away;
  const std::string league = trimmed(country) + " " + trimmed(leagueName);
  const std::string both = g.home + ", " + g.away;
  switch (kind) {
    case 13: return "Exclude game: " + game;
    case 14: return "Exclude league: " + league;
    case 15: return "Exclude team: " + g.home;
    case 16: return "Exclude team: " + g.away;
    case 17: return "Exclude teams: " + both;
    case 18: return "Calculate only game: " + game;
    case 19: return "Calculate only league: " + league;
    case 20: return "Calculate only team: " + g.home;
    case 21: return "Calculate only team: " + g.away;
    case 22: return "Calculate only teams: " + both;
    default: return {};
  }
}

namespace {

// The league's country and name from `campionate`, empty without its row.
std::pair<std::string, std::string> leagueNames(const Table* leagues, std::string_view code) {
  if (!leagues) return {};
  const LeagueFields f(*leagues);
  const int r = leagues->locate([&](int rec) { return text::trim(leagues->raw(f.cod, rec)) == code; });
  if (!r) return {};
  return {trimmed(leagues->raw(f.tara, r)), trimmed(leagues->raw(f.denumire, r))};
}

void setCode(Table& t, int rec, const char* field, std::string_view v) { t.setStr(t.field(field), rec, v); }

}  // namespace

MenuResult actOnOption(int option, const MenuGame& g, AgsState& st, Table* rules, const Table* leagues,
                       double baseline) {
  MenuResult out;
  using Then = MenuResult::Then;
  // These options need no rule row, so each returns from here, and `rules` may be null for them.
  switch (option) {
    case option::kHeadToHead: out.then = Then::HeadToHead; return out;
    case option::kMyGames:
      out.then = Then::MyGames;
      out.arguments = {g.code, g.league, g.date, g.round, g.home, g.away,
                       g.prices[0], g.prices[1], g.prices[2], g.prices[3], g.prices[4]};
      return out;
    case option::kMyBets:
      out.then = Then::MyBets;
      out.arguments = {"3", "", g.code, "", "", "1.00", "1.00", ""};
      return out;
    case option::kPrivateScreen: out.then = Then::Notice; out.window = "frmbrunsel"; return out;
    case option::kExampleScreen: out.then = Then::Notice; out.window = "frmexample13"; return out;
    case option::kApplyMarked:
      st.vpcalculatetype = mode::kStoredRules;
      out.then = Then::Calculate;
      return out;
    case option::kWithoutRule:
      st.vpcalculatetype = mode::kNone;
      out.then = Then::Calculate;
      return out;
    default: break;
  }

  if (option == option::kExcludeOutcome || option == option::kKeepOutcome) {
    const int h = football::goalsInWindow(g.wholeMgolh, st.vpagsmin1, st.vpagsmin2);
    const int a = football::goalsInWindow(g.wholeMgola, st.vpagsmin1, st.vpagsmin2);
    const auto o = outcomeRule(st.vpagsmarket, h, a, st.vpagsmin1, st.vpagsmin2);
    if (option == option::kKeepOutcome) {
      // A market outside the table keeps every game.
      if (o) {
        st.vpagsmarketoutcome = o->code;
        st.vpagsnumbergoals = o->count;
      }
      // Keeping an outcome works through the state alone: no row is appended and `appended` stays
      // 0.
      st.vpcalculatetype = mode::kKeepOutcome;
      out.then = Then::Calculate;
      return out;
    }
    // Without an outcome there is nothing to exclude, so `then` stays Nothing and neither the
    // state nor the table changes.
    if (!o) return out;
    if (!o->refusal.empty()) {
      out.message = o->refusal;
      return out;
    }
    // Checked before the append and before any change of `st`, so the state still describes the
    // previous rule when this throws.
    if (!rules) throw Failure(err::InvalidArgument, "The exclusion rules (agsexcluded) are not open.");
    const int rec = rules->appendFilled([&](Table& t, int r) {
      t.setNum(t.field("noexcluded"), r, 23);
      t.setNum(t.field("agsmarket"), r, st.vpagsmarket);
      setCode(t, r, "moutcome", o->code);
      t.setNum(t.field("agsmin1"), r, st.vpagsmin1);
      t.setNum(t.field("agsmin2"), r, st.vpagsmin2);
      t.setNum(t.field("nogoals"), r, o->count);
      setCode(t, r, "name", o->name);
      t.setNum(t.field("marketinit"), r, baseline);
      setCode(t, r, "marketname", st.vpmarketcheck);
    });
    // Set only once the row exists: if the append throws, the run's state must not name a rule
    // that was not stored.
    st.vpagsmarketoutcome = o->code;
    st.vpagsnumbergoals = o->count;
    st.vpagsexcludedrecord = rec;
    st.vpcalculatetype = mode::kCurrentRule;
    out.appended = rec;
    out.then = Then::Calculate;
    return out;
  }

  if (option < option::kFirstRule || option > option::kLastRule) return out;
  // From here the option number is the rule kind, so both switches below use it directly and their
  // default takes what is left of 13 to 22.
  const int kind = option;
  // The league code is the game code's first four characters: "abcd0012" gives "abcd", and a
  // shorter code is taken whole.
  const std::string leagueCode = g.code.substr(0, std::min<size_t>(4, g.code.size()));
  std::string country, leagueName;
  if (kind == 14 || kind == 19) std::tie(country, leagueName) = leagueNames(leagues, leagueCode);
  const std::string name = ruleName(kind, g, country, leagueName);
  if (!rules) throw Failure(err::InvalidArgument, "The exclusion rules (agsexcluded) are not open.");
  const int rec = rules->appendFilled([&](Table& t, int r) {
    t.setNum(t.field("noexcluded"), r, kind);
    // A kind and its partner five higher, such as 13 and 18, store the same code; `noexcluded`
    // tells excluding from keeping. The default is 17 and 22, with both teams.
    switch (kind) {
      case 13: case 18: setCode(t, r, "codemeci", g.code); break;
      case 14: case 19: setCode(t, r, "codeleague", leagueCode); break;
      case 15: case 20: setCode(t, r, "codeteamh", g.homeCode); break;
      case 16: case 21: setCode(t, r, "codeteama", g.awayCode); break;
      default: setCode(t, r, "codeteamh", g.homeCode); setCode(t, r, "codeteama", g.awayCode); break;
    }
    setCode(t, r, "name", name);
    t.setNum(t.field("marketinit"), r, baseline);
    setCode(t, r, "marketname", st.vpmarketcheck);
  });
  // Mirrors the codes just stored in the row, so a kind changed in one switch must be changed in
  // the other. Here the default is 22 alone, and the fields of other kinds keep their values.
  switch (kind) {
    case 13: st.vpagsexcludedgames = g.code; break;
    case 14: st.vpagsexcludedleagues = leagueCode; break;
    case 15: st.vpagsexcludedteamsh = g.homeCode; break;
    case 16: st.vpagsexcludedteamsa = g.awayCode; break;
    case 17: st.vpagsexcludedteamsh = g.homeCode; st.vpagsexcludedteamsa = g.awayCode; break;
    case 18: st.vpagsonlygames = g.code; break;
    case 19: st.vpagsonlyleagues = leagueCode; break;
    case 20: st.vpagsonlyteamsh = g.homeCode; break;
    case 21: st.vpagsonlyteamsa = g.awayCode; break;
    default: st.vpagsonlyteamsh = g.homeCode; st.vpagsonlyteamsa = g.awayCode; break;
  }
  st.vpagsexcludedrecord = rec;
  st.vpcalculatetype = mode::kCurrentRule;
  out.appended = rec;
  out.then = Then::Calculate;
  return out;
}

void deleteRules(Table& rules, const std::vector<int>& records) {
  // Rows are removed first and packed once at the end, because packing closes the gaps and
  // renumbers: with 2 and 5 to delete, packing after 2 would make record 5 record 4. A number
  // given twice is skipped the second time, as its row is already deleted.
  bool any = false;
  for (int r : records)
    if (r >= 1 && r <= rules.recordCount() && !rules.isDeleted(r)) {
      rules.remove(r);
      any = true;
    }
  if (any) rules.pack();
}

void markRule(Table& rules, int record, bool marked) {
  // `marked` may be a logical or a numeric field, so the type decides between a flag and 1 or 0.
  const Field f = rules.field("marked");
  if (rules.def(f).type == FieldType::Logical) rules.setFlag(f, record, marked);
  else rules.setNum(f, record, marked ? 1 : 0);
}

}  // namespace zelkor::advancedgoals

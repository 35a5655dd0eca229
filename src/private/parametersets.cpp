/*
 * Computes one `falzo` row per listed game for one parameter set: how many last games and how many
 * meetings to count. parameterSet walks each team's earlier games, newest first, and Reader adds
 * the fitting ones to five Tally values: last games and season for both teams, and the meetings.
 * The write functions turn the tallies into figures through a RowWriter, which throws unless the
 * names come in the order of kFigures. A RecordCounts may be shared between runs to save counting
 * a team's records again. The remaining functions serve the run's caller: reading sets from text,
 * file names, captions and the game list.
 */
#include "private/parametersets.h"

#include <algorithm>
#include <unordered_map>

#include "data/coretables.h"
#include "data/matches.h"
#include "data/storednumber.h"
#include "football/goalminutes.h"
#include "football/leaguetable.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/score.h"
#include "football/teamgames.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "private/paramsets.h"
#include "private/periods.h"

namespace zelkor::privatescreens {

namespace {

constexpr std::string_view kCopied[] = {"codmeci", "datameci", "stare", "codechipa1", "codechipa2"};
// The season the season histories count, for every country and game.
constexpr int kHistorySeason = 23;
constexpr int kCountWidth = 4;

enum class Kind { Count, Decimal, Odds, Text3, Text1, Text200 };

struct FieldSpec {
  const char* name;
  Kind kind;
};

using K = Kind;
// The 185 figures after the fixture identity, in the table's order.
constexpr FieldSpec kFigures[] = {
    // HA
    {"hresp", K::Count}, {"hresw", K::Count}, {"hresd", K::Count}, {"hresl", K::Count}, {"hreshp", K::Count},
    {"hreshw", K::Count}, {"hreshd", K::Count}, {"hreshl", K::Count}, {"hbttsyh", K::Count}, {"hgft", K::Count},
    {"hgat", K::Count}, {"hgdt", K::Count}, {"hgfh", K::Count}, {"hgah", K::Count}, {"hgdh", K::Count},
    {"havggst", K::Decimal}, {"havggsh", K::Decimal}, {"havggct", K::Decimal}, {"havggch", K::Decimal},
    {"ho15", K::Count}, {"ho25", K::Count}, {"ho15pr", K::Decimal}, {"ho25pr", K::Decimal},
    {"hfto05h", K::Count}, {"hfto15h", K::Count}, {"hfto25h", K::Count}, {"hfto35h", K::Count},
    {"hfto05hpr", K::Decimal}, {"hfto15hpr", K::Decimal}, {"hfto25hpr", K::Decimal}, {"hfto35hpr", K::Decimal},
    {"hhto05h", K::Count}, {"hhto15h", K::Count}, {"hhto25h", K::Count}, {"hhto35h", K::Count},
    {"hhto05hpr", K::Decimal}, {"hhto15hpr", K::Decimal}, {"hhto25hpr", K::Decimal}, {"hhto35hpr", K::Decimal},
    {"hcs", K::Count}, {"hfts", K::Count}, {"hcspr", K::Decimal}, {"hftspr", K::Decimal}, {"hht00hpr", K::Decimal},
    // HB
    {"hrank", K::Count}, {"hmpt", K::Count}, {"hwont", K::Count}, {"hdrawt", K::Count}, {"hlostt", K::Count},
    {"hmph", K::Count}, {"hwonh", K::Count}, {"hdrawh", K::Count}, {"hlosth", K::Count}, {"hptst", K::Count},
    {"hptsh", K::Count}, {"hgoft", K::Count}, {"hgoat", K::Count}, {"hgodt", K::Count}, {"hgofh", K::Count},
    {"hgoah", K::Count}, {"hgodh", K::Count}, {"havggost", K::Decimal}, {"havggosh", K::Decimal},
    {"havggoct", K::Decimal}, {"havggoch", K::Decimal}, {"hshots", K::Count}, {"hshotsh", K::Count},
    {"hshotst", K::Count}, {"hshotsth", K::Count}, {"hcorners", K::Count}, {"hcornersh", K::Count},
    {"hfouls", K::Count}, {"hfoulsh", K::Count},
    // AA
    {"aresp", K::Count}, {"aresw", K::Count}, {"aresd", K::Count}, {"aresl", K::Count}, {"aresap", K::Count},
    {"aresaw", K::Count}, {"aresad", K::Count}, {"aresal", K::Count}, {"abttsya", K::Count}, {"agft", K::Count},
    {"agat", K::Count}, {"agdt", K::Count}, {"agfa", K::Count}, {"agaa", K::Count}, {"agda", K::Count},
    {"aavggst", K::Decimal}, {"aavggsa", K::Decimal}, {"aavggct", K::Decimal}, {"aavggca", K::Decimal},
    {"ao15", K::Count}, {"ao25", K::Count}, {"ao15pr", K::Decimal}, {"ao25pr", K::Decimal}, {"co15", K::Count},
    {"co25", K::Count}, {"co15pr", K::Decimal}, {"co25pr", K::Decimal},
    {"afto05a", K::Count}, {"afto15a", K::Count}, {"afto25a", K::Count}, {"afto35a", K::Count},
    {"afto05apr", K::Decimal}, {"afto15apr", K::Decimal}, {"afto25apr", K::Decimal}, {"afto35apr", K::Decimal},
    {"ahto05a", K::Count}, {"ahto15a", K::Count}, {"ahto25a", K::Count}, {"ahto35a", K::Count},
    {"ahto05apr", K::Decimal}, {"ahto15apr", K::Decimal}, {"ahto25apr", K::Decimal}, {"ahto35apr", K::Decimal},
    {"acs", K::Count}, {"afts", K::Count}, {"acspr", K::Decimal}, {"aftspr", K::Decimal}, {"ccs", K::Count},
    {"cfts", K::Count}, {"ccspr", K::Decimal}, {"cftspr", K::Decimal},
    // AB
    {"arank", K::Count}, {"ampt", K::Count}, {"awont", K::Count}, {"adrawt", K::Count}, {"alostt", K::Count},
    {"ampa", K::Count}, {"awona", K::Count}, {"adrawa", K::Count}, {"alosta", K::Count}, {"aptst", K::Count},
    {"aptsa", K::Count}, {"agoft", K::Count}, {"agoat", K::Count}, {"agodt", K::Count}, {"agofa", K::Count},
    {"agoaa", K::Count}, {"agoda", K::Count}, {"aavggost", K::Decimal}, {"aavggosa", K::Decimal},
    {"aavggoct", K::Decimal}, {"aavggoca", K::Decimal}, {"ashots", K::Count}, {"ashotsa", K::Count},
    {"ashotst", K::Count}, {"ashotsta", K::Count}, {"acorners", K::Count}, {"acornersa", K::Count},
    {"afouls", K::Count}, {"afoulsa", K::Count},
    // DH
    {"ah2hp", K::Count}, {"ah2hw", K::Count}, {"ah2hd", K::Count}, {"ah2hl", K::Count}, {"ah2hgf", K::Count},
    {"ah2hga", K::Count}, {"ah2hgd", K::Count}, {"ah2hap", K::Count}, {"ah2haw", K::Count}, {"ah2had", K::Count},
    {"ah2hal", K::Count}, {"ah2hagf", K::Count}, {"ah2haga", K::Count}, {"ah2hagd", K::Count},
    // G's own values
    {"ht", K::Text3}, {"ht1x2", K::Text1}, {"hthg", K::Count}, {"htag", K::Count}, {"httg", K::Count},
    {"ft", K::Text3}, {"ft1x2", K::Text1}, {"fthg", K::Count}, {"ftag", K::Count}, {"fttg", K::Count},
    {"dr", K::Text3}, {"homeodd", K::Odds}, {"drawodd", K::Odds}, {"awayodd", K::Odds}, {"overodd", K::Odds},
    {"underodd", K::Odds}, {"gt", K::Text200}, {"gtha", K::Text200},
};
// Catches a line lost or doubled in the list at compile time; a wrong order shows at run time in
// RowWriter.
static_assert(std::size(kFigures) == 185);

FieldDef defOf(const FieldSpec& f) {
  switch (f.kind) {
    case K::Count: return N(f.name, kCountWidth);
    case K::Decimal: return N(f.name, 10, 4);
    case K::Odds: return N(f.name, 7, 3);
    case K::Text3: return C(f.name, 3);
    case K::Text1: return C(f.name, 1);
    case K::Text200: return C(f.name, 200);
  }
  return N(f.name, kCountWidth);
}

double ratio(int a, int b) { return b > 0 ? double(a) / b : 0; }
// 100.0 comes first so the arithmetic is in doubles: 1 of 3 gives 33.3333 in the four decimals
// kept. Without games the answer is 0, as in ratio.
double pct(int a, int b) { return b > 0 ? 100.0 * a / b : 0; }

// One history counted from its team's side: all its games, and those at
// the venue the tables count apart (home for the home team, away for the
// away team).
struct Tally {
  int p = 0, w = 0, d = 0, l = 0;
  // A leading v marks a figure counted at the venue alone; vp is the divisor for averages and
  // percentages of the other v figures.
  int vp = 0, vw = 0, vd = 0, vl = 0, vbtts = 0;
  int gf = 0, ga = 0, vgf = 0, vga = 0;
  int o15 = 0, o25 = 0;
  // Index k stands for the line k + 0.5, on full-time goals in vft and half-time goals in vht,
  // both teams together.
  std::array<int, 4> vft{}, vht{};
  // cs counts games without a goal against and fts games without a goal scored, both at either
  // venue; vht00 counts the 0-0 half-times at the venue.
  int cs = 0, fts = 0, vht00 = 0;
  int shots = 0, vshots = 0, target = 0, vtarget = 0, corners = 0, vcorners = 0, fouls = 0, vfouls = 0;
};

// The match fields a history reads, resolved once.
struct Reader {
  explicit Reader(const Table& m)
      : m(m),
        code(m.field("codmeci")),
        season(m.field("sezonul")),
        state(m.field("stare")),
        home(m.field("codechipa1")),
        away(m.field("codechipa2")),
        datameci(m.field("datameci")),
        s1(m.numberColumn(m.field("scor1"))),
        s2(m.numberColumn(m.field("scor2"))),
        p1(m.numberColumn(m.field("scorp1"))),
        p2(m.numberColumn(m.field("scorp2"))),
        suth(m.numberColumn(m.field("suth"))),
        suta(m.numberColumn(m.field("suta"))),
        sutht(m.numberColumn(m.field("sutht"))),
        sutat(m.numberColumn(m.field("sutat"))),
        corh(m.numberColumn(m.field("corh"))),
        cora(m.numberColumn(m.field("cora"))),
        foulsh(m.numberColumn(m.field("foulsh"))),
        foulsa(m.numberColumn(m.field("foulsa"))) {}
  const Table& m;
  Field code, season, state, home, away, datameci;
  NumberColumn s1, s2, p1, p2, suth, suta, sutht, sutat, corh, cora, foulsh, foulsa;

  // Adds record r to t as seen by `team`. The club must be one of the two sides: whatever is not
  // the home side is taken for the away side. `venueHome` names the venue that feeds the v
  // figures.
  void add(Tally& t, int r, std::string_view team, bool venueHome) const {
    const size_t i = size_t(r - 1);
    const bool atHome = text::trim(m.raw(home, r)) == team;
    const int own = wholeIn(atHome ? s1[i] : s2[i], kStoredGoals),
              other = wholeIn(atHome ? s2[i] : s1[i], kStoredGoals);
    const int total = own + other, half = wholeIn(p1[i], kStoredGoals) + wholeIn(p2[i], kStoredGoals);
    // True when the team played where the v figures want it: at home with venueHome set, away
    // without.
    const bool venue = atHome == venueHome;
    ++t.p;
    using R = football::SideResult;
    const R result = football::resultFrom(own, other);
    t.w += result == R::Won, t.d += result == R::Drawn, t.l += result == R::Lost;
    t.gf += own, t.ga += other;
    t.o15 += football::isOver(total, 1.5), t.o25 += football::isOver(total, 2.5);
    t.cs += other == 0, t.fts += own == 0;
    const int sh = wholeIn(atHome ? suth[i] : suta[i], kStoredStatistic),
              tg = wholeIn(atHome ? sutht[i] : sutat[i], kStoredStatistic),
              co = wholeIn(atHome ? corh[i] : cora[i], kStoredStatistic),
              fo = wholeIn(atHome ? foulsh[i] : foulsa[i], kStoredStatistic);
    t.shots += sh, t.target += tg, t.corners += co, t.fouls += fo;
    // Everything above counts at both venues; from here on just the games at the wanted one.
    if (!venue) return;
    ++t.vp;
    t.vw += result == R::Won, t.vd += result == R::Drawn, t.vl += result == R::Lost;
    t.vbtts += football::bothScored(own, other);
    t.vgf += own, t.vga += other;
    for (int k = 0; k < 4; ++k)  // the lines 0.5 to 3.5
      t.vft[size_t(k)] += football::isOver(total, k + 0.5), t.vht[size_t(k)] += football::isOver(half, k + 0.5);
    t.vht00 += p1[i] == 0 && p2[i] == 0;
    t.vshots += sh, t.vtarget += tg, t.vcorners += co, t.vfouls += fo;
  }
};

// Writes a row's fields in the table's order, each checked by name, so a
// value can never land in its neighbour's field.
class RowWriter {
 public:
  // `fields` and `names` are kept by reference and must match index by index: `next` compares the
  // name and hands out the field beside it.
  RowWriter(CustomerRows& rows, int r, const std::vector<Field>& fields, const std::vector<std::string>& names)
      : rows_(rows), r_(r), fields_(fields), names_(names) {}
  void num(std::string_view name, double v) { rows_.setNum(next(name), r_, v); }
  void text(std::string_view name, std::string_view v) { rows_.setText(next(name), r_, v); }
  bool done() const { return i_ == fields_.size(); }

 private:
  Field next(std::string_view name) {
    // The check comes before the step, so a misplaced name stops the run before its value is
    // written: "hresw" as the first call throws, because "hresp" is due.
    if (i_ >= fields_.size() || names_[i_] != name)
      throw Failure(err::General, "falzo: field " + std::string(name) + " out of order", {}, "parameterSet");
    return fields_[i_++];
  }
  CustomerRows& rows_;
  int r_;
  const std::vector<Field>& fields_;
  const std::vector<std::string>& names_;
  size_t i_ = 0;
};

// One character per number keeps a score within its three-character field: 10-2 becomes "*-2".
char scoreChar(int n) { return n >= 0 && n <= 9 ? char('0' + n) : '*'; }
std::string scoreText(int h, int a) { return std::string{scoreChar(h), '-', scoreChar(a)}; }
const char* sign(int h, int a) {
  static constexpr const char* kSigns[] = {"1", "X", "2"};
  // Relies on resultSign's values being 0, 1 and 2 for home win, draw and away win.
  return kSigns[int(football::resultSign({double(h), double(a)}))];
}

// Builds the names from the side letter: "hresp" and "hreshp" for the home team, "aresp" and
// "aresap" for the away team. It stops before the lines because the away block has the combined
// co15 to co25pr fields there. The comma operator runs left to right, so the calls in one line
// keep the table's order.
void writeLast(RowWriter& w, char side, const Tally& t) {
  const std::string s(1, side);
  const char* v = side == 'h' ? "h" : "a";  // the venue letter of the venue fields
  const std::string P = s + "res";
  w.num(P + "p", t.p), w.num(P + "w", t.w), w.num(P + "d", t.d), w.num(P + "l", t.l);
  w.num(P + v + "p", t.vp), w.num(P + v + "w", t.vw), w.num(P + v + "d", t.vd), w.num(P + v + "l", t.vl);
  w.num(s + "bttsy" + v, t.vbtts);
  w.num(s + "gft", t.gf), w.num(s + "gat", t.ga), w.num(s + "gdt", t.gf - t.ga);
  w.num(s + "gf" + v, t.vgf), w.num(s + "ga" + v, t.vga), w.num(s + "gd" + v, t.vgf - t.vga);
  w.num(s + "avggst", ratio(t.gf, t.p)), w.num(s + "avggs" + v, ratio(t.vgf, t.vp));
  w.num(s + "avggct", ratio(t.ga, t.p)), w.num(s + "avggc" + v, ratio(t.vga, t.vp));
  w.num(s + "o15", t.o15), w.num(s + "o25", t.o25);
  w.num(s + "o15pr", pct(t.o15, t.p)), w.num(s + "o25pr", pct(t.o25, t.p));
}

// Line percentages are of the venue's games, the cs and fts ones of all games in the history.
void writeVenueLines(RowWriter& w, char side, const Tally& t) {
  const std::string s(1, side), v(1, side);
  const char* lines[] = {"05", "15", "25", "35"};
  // Four loops and not one, since the table holds the four counts of a block before its four
  // percentages.
  for (size_t k = 0; k < 4; ++k) w.num(s + "fto" + lines[k] + v, t.vft[k]);
  for (size_t k = 0; k < 4; ++k) w.num(s + "fto" + lines[k] + v + "pr", pct(t.vft[k], t.vp));
  for (size_t k = 0; k < 4; ++k) w.num(s + "hto" + lines[k] + v, t.vht[k]);
  for (size_t k = 0; k < 4; ++k) w.num(s + "hto" + lines[k] + v + "pr", pct(t.vht[k], t.vp));
  w.num(s + "cs", t.cs), w.num(s + "fts", t.fts);
  w.num(s + "cspr", pct(t.cs, t.p)), w.num(s + "ftspr", pct(t.fts, t.p));
}

void writeSeason(RowWriter& w, char side, double rank, const Tally& t) {
  const std::string s(1, side), v(1, side);
  w.num(s + "rank", rank);
  w.num(s + "mpt", t.p), w.num(s + "wont", t.w), w.num(s + "drawt", t.d), w.num(s + "lostt", t.l);
  w.num(s + "mp" + v, t.vp), w.num(s + "won" + v, t.vw), w.num(s + "draw" + v, t.vd), w.num(s + "lost" + v, t.vl);
  w.num(s + "ptst", football::pointsOf(t.w, t.d)), w.num(s + "pts" + v, football::pointsOf(t.vw, t.vd));
  w.num(s + "goft", t.gf), w.num(s + "goat", t.ga), w.num(s + "godt", t.gf - t.ga);
  w.num(s + "gof" + v, t.vgf), w.num(s + "goa" + v, t.vga), w.num(s + "god" + v, t.vgf - t.vga);
  w.num(s + "avggost", ratio(t.gf, t.p)), w.num(s + "avggos" + v, ratio(t.vgf, t.vp));
  w.num(s + "avggoct", ratio(t.ga, t.p)), w.num(s + "avggoc" + v, ratio(t.vga, t.vp));
  w.num(s + "shots", t.shots), w.num(s + "shots" + v, t.vshots);
  w.num(s + "shotst", t.target), w.num(s + "shotst" + v, t.vtarget);
  w.num(s + "corners", t.corners), w.num(s + "corners" + v, t.vcorners);
  w.num(s + "fouls", t.fouls), w.num(s + "fouls" + v, t.vfouls);
}

// A count read from up to two characters: leading blanks skipped, then
// the digits they begin with; 0 when none.
int countOf(std::string_view two) {
  size_t i = 0;
  while (i < two.size() && two[i] == ' ') ++i;
  // " 5" and "5x" both give 5; "x5" gives 0.
  int v = 0;
  bool any = false;
  for (; i < two.size() && two[i] >= '0' && two[i] <= '9'; ++i) v = v * 10 + (two[i] - '0'), any = true;
  return any ? v : 0;
}

}  // namespace

Schema fixtureSchema() {
  return {C("league", 51), D("date_fix"), C("time_fix", 4), C("home_team", 30), C("away_team", 30)};
}

// `r` is the row to fill and `rec` the match record. The layout of `rows` must hold the five
// fields of fixtureSchema, which are looked up by name, so other tables with those fields can use
// this too.
void fillFixture(CustomerRows& rows, int r, const Table& m, int rec, const LeagueNames& names) {
  const Table& t = rows.table();
  const std::string_view code = text::trim(m.raw(m.field("codmeci"), rec));
  rows.setText(t.field("league"), r, names.of(code.substr(0, std::min<size_t>(4, code.size()))));
  rows.table().setDate(t.field("date_fix"), r, m.date(m.field("datameci"), rec));
  rows.setText(t.field("time_fix"), r, text::trim(m.raw(m.field("orameci"), rec)));
  rows.setText(t.field("home_team"), r, text::trim(m.raw(m.field("txtechipa1"), rec)));
  rows.setText(t.field("away_team"), r, text::trim(m.raw(m.field("txtechipa2"), rec)));
}

// 195 fields: five match fields, five of the fixture, then the 185 figures in the order the writer
// expects.
Schema falzoSchema() {
  Schema s;
  for (std::string_view f : kCopied) s.push_back(matchField(f));
  for (FieldDef& f : fixtureSchema()) s.push_back(std::move(f));
  for (const FieldSpec& f : kFigures) s.push_back(defOf(f));
  return s;
}

// Each dash marks a set, with up to two characters read on either side: "10- 5 20- 3" gives 10 and
// 5, then 20 and 3. Dashes after the tenth are ignored.
std::array<ParameterSet, 10> parseSetText(std::string_view text) {
  std::array<ParameterSet, 10> sets{};
  size_t k = 0;
  for (size_t p = 0; p < text.size() && k < sets.size(); ++p) {
    if (text[p] != '-') continue;
    // Keeps the start at 0 for a dash among the first two characters; p - 2 would wrap round in
    // size_t.
    const size_t from = p >= 2 ? p - 2 : 0;
    sets[k].last = countOf(text.substr(from, p - from));
    // For a dash at the very end p + 1 equals the size, which substr accepts and answers with an
    // empty view, so the count is 0.
    sets[k].direct = countOf(text.substr(p + 1, 2));
    ++k;
  }
  // Places without a dash are set to 0 and 0, whatever a fresh ParameterSet holds.
  for (; k < sets.size(); ++k) sets[k] = {0, 0};
  return sets;
}

std::string setFileName(const ParameterSet& set) {
  return std::to_string(set.last) + "-" + std::to_string(set.direct) + ".xls";
}

std::string falzoProgressText(bool typed, const ParameterSet& set, int n, int m) {
  std::string text = "Processing game no " + std::to_string(n) + " out of " + std::to_string(m);
  if (!typed) return text;
  // Pads to two places so the caption keeps its width: 5 and 10 at game 3 of 40 read "Set  5-10
  // .Processing game no 3 out of 40".
  auto two = [](int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? std::string(2 - s.size(), ' ') + s : s;
  };
  return "Set " + two(set.last) + "-" + two(set.direct) + " ." + text;
}

std::vector<int> falzoGames(football::MatchIndex& index, const Table& matches, const ParameterSetOptions& options) {
  return periodGames(index, matches, PeriodWindow{options.first, options.last}, options.scope);
}

// Counts the team's records of the division, cups and games not yet played included, since it
// tests the digit alone. The answer is kept for the object's life, so one object must stay with
// one unchanged match table.
int RecordCounts::of(football::TeamIndex& teams, const Table& matches, const std::string& team, char digit) {
  std::string key = team + digit;
  if (auto it = counts_.find(key); it != counts_.end()) return it->second;
  const Field code = matches.field("codmeci");
  int n = 0;
  for (int r : teams.games(matches, team)) n += divisionDigit(text::trim(matches.raw(code, r))) == digit;
  return counts_.emplace(std::move(key), n).first->second;
}

void parameterSet(football::MatchIndex& index, const Table& matches, const Table& leagues,
                  const ParameterSetOptions& options, const ParameterSet& set, CustomerRows& rows,
                  const std::function<void(int, int)>& progress, RecordCounts* counts) {
  const std::vector<int> games = falzoGames(index, matches, options);
  // The rows are added together, so game i is row first + i for the rest of the run.
  const int first = rows.addMatches(matches, games);
  const Reader rd(matches);
  const Field place1 = matches.field("place1"), place2 = matches.field("place2"), mgolh = matches.field("mgolh"),
              mgola = matches.field("mgola");
  const Field odds[] = {matches.field("cotaa"), matches.field("cotae"), matches.field("cotad"), matches.field("cotao"),
                        matches.field("cotau")};
  const LeagueNames names(leagues);
  football::TeamIndex& teams = index.teams();

  // The figures' fields, in order, from the first after the fixture.
  std::vector<Field> fields;
  std::vector<std::string> fieldNames;
  for (const FieldSpec& f : kFigures) {
    fields.push_back(rows.field(f.name));
    fieldNames.emplace_back(f.name);
  }

  // Used when the caller gives no counts; a shared object spares the same counting for the next
  // set.
  RecordCounts ownCounts;
  RecordCounts& recordCounts = counts ? *counts : ownCounts;
  auto recordCount = [&](const std::string& team, char digit) { return recordCounts.of(teams, matches, team, digit); };
  // The team's played games of the digit before the day, cups out, newest
  // first; `take` says whether the walk goes on.
  auto walk = [&](const std::string& team, char digit, Date day, auto&& take) {
    // The search below is a binary one, valid because the list runs newest first. With a day of
    // the 10th and games on the 12th, 10th and 9th, the walk starts at the 9th.
    const std::span<const int> all = teams.games(matches, team);
    // Newest first: skip the games of the day and after.
    const auto from = std::partition_point(all.begin(), all.end(),
                                           [&](int r) { return !(matches.date(rd.datameci, r) < day); });
    for (auto it = from; it != all.end(); ++it) {
      const int r = *it;
      const std::string_view code = text::trim(matches.raw(rd.code, r));
      // The digit, the cup test and the state decide before `take` sees a record, so a skipped
      // game uses up no place in a history.
      if (divisionDigit(code) != digit || cupCountry(code) || !football::isPlayed(matches.raw(rd.state, r))) continue;
      if (!take(r)) return;
    }
  };

  for (size_t i = 0; i < games.size(); ++i) {
    if (progress) progress(int(i) + 1, int(games.size()));
    const int g = games[i], r = first + int(i);
    fillFixture(rows, r, matches, g, names);
    const char digit = divisionDigit(text::trim(matches.raw(rd.code, g)));
    const std::string h(text::trim(matches.raw(rd.home, g))), a(text::trim(matches.raw(rd.away, g)));
    const Date day = matches.date(rd.datameci, g);
    // Both teams get the same depth, held down by the one with fewer records: last 10 with 30 and
    // 6 records gives 6. Records include cups and games to come, so a history can still hold fewer
    // than k games, and percentages divide by the games really counted.
    const int k = std::min({set.last, recordCount(h, digit), recordCount(a, digit)});

    Tally ha, hb, aa, ab, dh;
    // One walk fills both tallies. The last games stop at k but the season goes on past it, hence
    // the return of true throughout.
    auto histories = [&](const std::string& team, bool home, Tally& last, Tally& season) {
      int taken = 0;
      walk(team, digit, day, [&](int x) {
        if (taken < k) rd.add(last, x, team, home), ++taken;
        if (football::seasonNumber(matches.raw(rd.season, x)) == kHistorySeason) rd.add(season, x, team, home);
        return true;
      });
    };
    histories(h, true, ha, hb);
    histories(a, false, aa, ab);
    int met = 0;
    // With direct 0 the walk must not start, since the limit is tested after a game is counted and
    // one meeting would slip in.
    if (set.direct > 0)
      walk(h, digit, day, [&](int x) {
        const bool pair = text::trim(matches.raw(rd.home, x)) == a || text::trim(matches.raw(rd.away, x)) == a;
        // Counted from the away team's side with its away games apart, so vp holds the meetings
        // with the same home and away sides as this fixture.
        if (pair) rd.add(dh, x, a, false), ++met;
        return met < set.direct;
      });

    // From here to the check at the end, the calls must follow kFigures name for name; a new
    // figure needs both a line there and a call at the same place here.
    RowWriter w(rows, r, fields, fieldNames);
    writeLast(w, 'h', ha);
    writeVenueLines(w, 'h', ha);
    w.num("hht00hpr", pct(ha.vht00, ha.vp));
    // The table place is the one stored with the game, not one worked out from the season tally.
    writeSeason(w, 'h', matches::numericValue(matches.raw(place1, g)), hb);
    writeLast(w, 'a', aa);
    w.num("co15", ha.o15 + aa.o15), w.num("co25", ha.o25 + aa.o25);
    // The two percentages are added, not averaged: 7 of 10 and 6 of 10 give 130, and the top is
    // 200.
    w.num("co15pr", pct(ha.o15, ha.p) + pct(aa.o15, aa.p)), w.num("co25pr", pct(ha.o25, ha.p) + pct(aa.o25, aa.p));
    writeVenueLines(w, 'a', aa);
    w.num("ccs", ha.cs + aa.cs), w.num("cfts", ha.fts + aa.fts);
    w.num("ccspr", pct(ha.cs, ha.p) + pct(aa.cs, aa.p)), w.num("cftspr", pct(ha.fts, ha.p) + pct(aa.fts, aa.p));
    writeSeason(w, 'a', matches::numericValue(matches.raw(place2, g)), ab);
    w.num("ah2hp", dh.p), w.num("ah2hw", dh.w), w.num("ah2hd", dh.d), w.num("ah2hl", dh.l);
    w.num("ah2hgf", dh.gf), w.num("ah2hga", dh.ga), w.num("ah2hgd", dh.gf - dh.ga);
    w.num("ah2hap", dh.vp), w.num("ah2haw", dh.vw), w.num("ah2had", dh.vd), w.num("ah2hal", dh.vl);
    w.num("ah2hagf", dh.vgf), w.num("ah2haga", dh.vga), w.num("ah2hagd", dh.vgf - dh.vga);

    const size_t gi = size_t(g - 1);
    const int hh = wholeIn(rd.p1[gi], kStoredGoals), hta = wholeIn(rd.p2[gi], kStoredGoals),
              fh = wholeIn(rd.s1[gi], kStoredGoals), fa = wholeIn(rd.s2[gi], kStoredGoals);
    // The texts stay empty for a game not played, while the numeric goal fields are written either
    // way.
    const bool played = football::isPlayed(matches.raw(rd.state, g));
    w.text("ht", played ? scoreText(hh, hta) : "");
    w.text("ht1x2", played ? sign(hh, hta) : "");
    w.num("hthg", hh), w.num("htag", hta), w.num("httg", hh + hta);
    w.text("ft", played ? scoreText(fh, fa) : "");
    w.text("ft1x2", played ? sign(fh, fa) : "");
    w.num("fthg", fh), w.num("ftag", fa), w.num("fttg", fh + fa);
    // Half-time sign, then full-time: 1-0 at the break and 1-1 at the end give "1/X".
    w.text("dr", played ? std::string(sign(hh, hta)) + "/" + sign(fh, fa) : "");
    // Must stay in step with `odds` above, which is read by the same index.
    const char* oddNames[] = {"homeodd", "drawodd", "awayodd", "overodd", "underodd"};
    for (size_t o = 0; o < 5; ++o) w.num(oddNames[o], matches.num(odds[o], g));
    std::string gt, gtha;
    for (const football::GoalEvent& e : football::goalOrder(matches.raw(mgolh, g), matches.raw(mgola, g))) {
      // Both texts grow together, so testing one is enough. A home goal at 12 and an away goal at
      // 45 give "12,45" and "12(H),45(A)".
      if (!gt.empty()) gt += ',', gtha += ',';
      gt += std::to_string(e.minute);
      gtha += std::to_string(e.minute) + (e.side == football::Side::Home ? "(H)" : "(A)");
    }
    w.text("gt", gt);
    w.text("gtha", gtha);
    // Catches figures missing at the end of the row, which the check by name cannot notice.
    if (!w.done()) throw Failure(err::General, "falzo: fields left unwritten", {}, "parameterSet");
  }
}

}  // namespace zelkor::privatescreens

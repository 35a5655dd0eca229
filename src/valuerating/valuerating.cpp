// The refresh of the value list (zz_ratingv): the games of the range
// picked from the match index, their display fields, each league run
// priced from its sample (valueratingsample.h) game by game or, for a long
// list, a run at a time on several threads, then the removals and the
// final order. The passes over a finished list are valueratingpasses.cpp.

#include "valuerating/valuerating.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <cmath>
#include <map>
#include <span>

#include "data/catalogue.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "data/numfmt.h"
#include "data/storednumber.h"
#include "football/alerts.h"
#include "football/goalminutes.h"
#include "football/matchstate.h"
#include "platform/failure.h"
#include "platform/parallel.h"
#include "platform/text.h"
#include "valuerating/valueratinglist.h"
#include "valuerating/valueratingsample.h"

namespace zelkor::valuerating {

HighlightSettings RatingvOptions::highlightSettings() const {
  HighlightSettings s = highlight;
  s.sampleGate = chkvalidated;
  s.leastSample = spnvalidated;
  return s;
}

RatingvWorld RatingvWorld::of(Context& ctx) {
  const ProgramState& s = ctx.state();
  RatingvWorld w;
  w.today = ctx.clock().today();
  w.timezone = s.display.vptimezone;
  w.leaguesType = s.options.vpleaguestype;
  w.myLeagues = s.lists.vpmyleagues;
  w.missingPriceShown = s.options.chkconditie;
  return w;
}

std::string valueResultText(int home, int away, int homeHalf, int awayHalf) {
  auto one = [](int n) { return n >= 10 ? std::string("*") : std::to_string(n < 0 ? 0 : n); };
  return one(home) + "-" + one(away) + " (" + one(homeHalf) + "-" + one(awayHalf) + ")";
}

std::string chosenLeagueCode(const Table& campionate, int choice) {
  if (choice < 13) return "";
  const std::vector<int> rows = campionate.rows();
  const size_t at = size_t(choice - 13);
  if (at >= rows.size()) return "";
  return std::string(text::trim(campionate.raw(campionate.field("cod"), rows[at])));
}

ValueRatingEngine::~ValueRatingEngine() = default;

// ---- the refresh ----

namespace {

// Two digits of 0-99 at `out`.
char* twoDigits(char* out, int v) {
  out[0] = char('0' + v / 10 % 10);
  out[1] = char('0' + v % 10);
  return out + 2;
}

// "dd/mm/yy HH:MM" of the kick-off in the user's zone.
std::string localKickOff(Date day, std::string_view orameci, int timezone) {
  const matches::KickOff k = matches::kickOff(day, orameci, timezone);
  const Date d = k.date;
  if (d.empty()) return "";
  char buf[16];
  char* p = twoDigits(buf, d.day());
  *p++ = '/';
  p = twoDigits(p, d.month());
  *p++ = '/';
  p = twoDigits(p, d.year() % 100);
  *p++ = ' ';
  if (k.valid) {
    p = twoDigits(p, k.hour);
    *p++ = ':';
    p = twoDigits(p, k.minute);
  }
  return std::string(buf, p);
}

// The texts of one field for many rows, written in one bulk write; a text
// that is not plain ASCII or is too long goes through setStr, with its
// encoding and its refusal.
class TextColumn {
 public:
  TextColumn(const Table& t, Field f) : field_(f), width_(size_t(t.def(f).width)) {}
  void add(int rec, std::string_view text) {
    const bool plain = text.size() <= width_ && std::all_of(text.begin(), text.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x80;
    });
    if (!plain) {
      others_.emplace_back(rec, std::string(text));
      return;
    }
    recs_.push_back(rec);
    bytes_.append(text);
    bytes_.append(width_ - text.size(), ' ');
  }
  void write(Table& t) const {
    if (!recs_.empty()) t.setTexts(field_, recs_, bytes_);
    for (const auto& [rec, text] : others_) t.setStr(field_, rec, text);
  }

 private:
  Field field_;
  size_t width_;
  std::vector<int> recs_;
  std::string bytes_;
  std::vector<std::pair<int, std::string>> others_;
};

// The list's records ordered as list.sortedRows({{datameci}, {orameci}})
// orders them (ties in record order), from one key a record: the day, then
// the kick-off's four bytes read as memcmp reads them. Every record is
// visible (the list was packed).
std::vector<int> dayAndKickOffOrder(const Table& list, const ValueRatingFields& f) {
  const size_t width = size_t(list.def(f.orameci).width);
  if (list.def(f.datameci).type != FieldType::Date || list.def(f.orameci).type != FieldType::Character || width > 4)
    return list.sortedRows({{f.datameci}, {f.orameci}});
  const size_t n = size_t(list.recordCount());
  const int32_t* days = list.days(f.datameci);
  const char* kickOffs = list.chars(f.orameci);
  auto kickOff = [&](size_t i) {
    uint32_t kick = 0;
    for (size_t b = 0; b < 4; ++b)
      kick = kick << 8 | (b < width ? uint32_t(static_cast<unsigned char>(kickOffs[i * width + b])) : 0u);
    return kick;
  };
  // A list of many games over a few thousand days: counted out by day in
  // record order, then each day's games sorted by (kick-off, record), the
  // same order as the sort of all keys below, in a fraction of its time.
  int32_t first = 0, last = 0;
  for (size_t i = 0; i < n; ++i) {
    first = i == 0 ? days[i] : std::min(first, days[i]);
    last = i == 0 ? days[i] : std::max(last, days[i]);
  }
  if (n >= 1024 && uint64_t(int64_t(last) - int64_t(first)) < uint64_t(n)) {
    const size_t span = size_t(int64_t(last) - int64_t(first)) + 1;
    std::vector<uint32_t> at(span + 1, 0);
    for (size_t i = 0; i < n; ++i) ++at[size_t(days[i] - first) + 1];
    for (size_t d = 1; d <= span; ++d) at[d] += at[d - 1];
    std::vector<std::pair<uint32_t, int>> keyed(n);
    for (size_t i = 0; i < n; ++i) keyed[at[size_t(days[i] - first)]++] = {kickOff(i), int(i) + 1};
    // `at` now holds each day's end.
    for (size_t d = 0, from = 0; d < span; from = at[d++])
      if (at[d] - from > 1) std::sort(keyed.begin() + long(from), keyed.begin() + long(at[d]));
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = keyed[i].second;
    return order;
  }
  std::vector<std::pair<uint64_t, int>> keyed(n);
  for (size_t i = 0; i < n; ++i) {
    // The day's sign bit flipped, so that unsigned order is the days' order.
    const uint64_t day = uint32_t(days[i]) ^ 0x80000000u;
    keyed[i] = {day << 32 | kickOff(i), int(i) + 1};
  }
  std::sort(keyed.begin(), keyed.end());
  std::vector<int> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = keyed[i].second;
  return order;
}

}  // namespace

// The records sorted by their code as the stored bytes compare, ties kept
// in their order: a stable sort through raw(). Codes of at most 16 bytes
// are sorted as (two 64-bit keys, place) triples instead.
std::vector<int> inCodeOrder(const Table& t, Field code, std::vector<int> records) {
  const size_t width = size_t(t.def(code).width);
  if (t.def(code).type != FieldType::Character || width > 16) {
    std::stable_sort(records.begin(), records.end(), [&](int a, int b) { return t.raw(code, a) < t.raw(code, b); });
    return records;
  }
  struct Keyed {
    uint64_t hi, lo;
    uint32_t place;
    bool operator<(const Keyed& o) const { return hi != o.hi ? hi < o.hi : lo != o.lo ? lo < o.lo : place < o.place; }
  };
  std::vector<Keyed> keyed(records.size());
  const char* bytes = t.chars(code);
  bool inOrder = true;
  for (size_t i = 0; i < records.size(); ++i) {
    const unsigned char* c = reinterpret_cast<const unsigned char*>(bytes + size_t(records[i] - 1) * width);
    uint64_t k[2] = {0, 0};
    // Big-endian, blanks past the width as zero bytes: unsigned order is memcmp's.
    for (size_t b = 0; b < 16; ++b) k[b / 8] = k[b / 8] << 8 | (b < width ? c[b] : 0u);
    keyed[i] = {k[0], k[1], uint32_t(i)};
    if (i > 0 && keyed[i] < keyed[i - 1]) inOrder = false;
  }
  if (inOrder) return records;
  std::sort(keyed.begin(), keyed.end());
  std::vector<int> out(records.size());
  for (size_t i = 0; i < keyed.size(); ++i) out[i] = records[keyed[i].place];
  return out;
}

namespace {

// The My Leagues list of a league choice; none for the others.
const std::string* myLeaguesOf(const RatingvWorld& w, int choice) {
  if (choice >= 3 && choice <= 11) return &w.myLeagues[size_t(choice - 3)];
  return nullptr;
}

// The leagues a LeagueSelectionString leaves out: its entries not ticked.
std::vector<std::string> untickedOf(std::string_view selection) {
  std::vector<std::string> out;
  for (size_t i = 0; i + 4 <= selection.size(); i += 4) {
    const std::string_view e = selection.substr(i, 4);
    if (e[2] != 'T') out.push_back(std::string(e.substr(0, 2)) + "0" + e[3]);
  }
  return out;
}

// The numbers of the priced rows, gathered row by row during the pass and
// written field by field a block of rows at a time: a list of many games
// takes some hundred bulk writes a block instead of a hundred writes a
// game, and the block stays in the cache.
class PricedValues {
 public:
  static constexpr size_t kBlock = 2048;

  // The offered prices are written only when they change (half time
  // zeroes them); otherwise each row keeps the prices it was copied with.
  PricedValues(const Table& list, const ValueRatingFields& f, bool offeredToo) {
    for (Field x : {f.totalgh, f.totalga, f.scoredh, f.scoreda, f.receivedh, f.receiveda, f.ggh, f.gga, f.ngh, f.nga,
                    f.totaldiff, f.scodiff, f.recdiff, f.elodiff, f.validated})
      fields_.push_back(x);
    for (size_t m = 0; m < size_t(kValueMarkets); ++m)
      for (Field x : {f.prob[m], f.fair[m], f.offered[m], f.value[m], f.probFlag[m]})
        if (offeredToo || x != f.offered[m]) fields_.push_back(x);
    for (size_t k = 0; k < 5; ++k) fields_.push_back(f.gh[k]), fields_.push_back(f.ga[k]);
    score_ = f.score;
    scoreWidth_ = size_t(list.def(f.score).width);
    defs_ = &list.schema();
    values_.reserve(kBlock * fields_.size());
    scores_.reserve(kBlock * scoreWidth_);
  }
  // The value a field will hold for v (its decimals), as the flags must
  // see it; a value too wide is kept and refused by the write.
  double stored(Field x, double v) const {
    const FieldDef& d = (*defs_)[size_t(x.index)];
    double out = v;
    return numfmt::fit(v, d.width, d.decimals, out) ? out : v;
  }
  // The slots of a new priced row, in the order of the fields above, and
  // its score text; the block before it is written first when full.
  double* row(Table& list, int rec, std::string_view score) {
    if (recs_.size() == kBlock) write(list);
    recs_.push_back(rec);
    scores_.append(score.substr(0, std::min(score.size(), scoreWidth_)));
    scores_.append(scoreWidth_ - std::min(score.size(), scoreWidth_), ' ');
    values_.resize(values_.size() + fields_.size());
    return values_.data() + values_.size() - fields_.size();
  }
  size_t width() const { return fields_.size(); }
  size_t scoreWidth() const { return scoreWidth_; }
  // Writes the rows gathered so far.
  void write(Table& list) {
    if (recs_.empty()) return;
    column_.resize(recs_.size());
    for (size_t j = 0; j < fields_.size(); ++j) {
      for (size_t i = 0; i < recs_.size(); ++i) column_[i] = values_[i * fields_.size() + j];
      list.setNums(fields_[j], recs_, column_);
    }
    list.setTexts(score_, recs_, scores_);
    recs_.clear();
    values_.clear();
    scores_.clear();
  }
  // Writes rows gathered elsewhere: `columns` holds the values field by
  // field (the fields above, each recs.size() long), `scores` the score
  // texts one width each. All the fields go in one bulk write, which
  // checks every value before it stores any and stores the fields of a
  // large call on several threads.
  void writeColumns(Table& list, std::span<const int> recs, std::span<const double> columns,
                    std::string_view scores) const {
    if (recs.empty()) return;
    std::vector<std::span<const double>> spans;
    spans.reserve(fields_.size());
    for (size_t j = 0; j < fields_.size(); ++j) spans.push_back(columns.subspan(j * recs.size(), recs.size()));
    list.setNums(fields_, recs, spans);
    list.setTexts(score_, recs, scores);
  }

 private:
  std::vector<Field> fields_;
  Field score_;
  size_t scoreWidth_ = 0;
  const Schema* defs_ = nullptr;
  std::vector<int> recs_;
  std::vector<double> values_, column_;
  std::string scores_;
};

}  // namespace

const ValueRatingEngine::LeagueOrders& ValueRatingEngine::leagueOrders(int league, NumberColumn eloHome,
                                                                       NumberColumn eloAway) {
  auto [it, added] = orders_.try_emplace(league);
  if (!added) return it->second;
  const std::span<const int> games = index_.dated().league(league).records();
  // Sorted as (rating, place) pairs, read in place rather than through the places.
  std::vector<std::pair<double, int32_t>> keyed(games.size());
  for (int side = 0; side < 2; ++side) {
    const NumberColumn elo = side == 0 ? eloHome : eloAway;
    for (size_t j = 0; j < games.size(); ++j) keyed[j] = {elo[size_t(games[j] - 1)], int32_t(j)};
    std::sort(keyed.begin(), keyed.end());
    std::vector<int32_t>& out = side == 0 ? it->second.home : it->second.away;
    out.resize(keyed.size());
    for (size_t j = 0; j < keyed.size(); ++j) out[j] = keyed[j].second;
  }
  return it->second;
}

RatingvOutcome ValueRatingEngine::refresh(const RatingvOptions& o) { return refresh(o, RatingvWorld::of(ctx_)); }

RatingvOutcome ValueRatingEngine::refresh(const RatingvOptions& o, const RatingvWorld& w) {
  TableStore& store = ctx_.tables();
  const Table& meciuri = store.at(zelkor::slot::meciuri);
  Table& list = store.at(slot::ratingv);
  RatingvOutcome out;

  // Everything that can fail on the user's tables is read before the list changes.
  std::map<std::string, std::string> markers;
  if (Table* mg = store.find(slot::mygames)) {
    const std::string what = "The table of my games (" + mg->name() + ")";
    const Field code = requiredField(*mg, "codmeci", what), verif = requiredField(*mg, "verif", what);
    mg->forEach([&](int r) { markers[std::string(text::trim(mg->raw(code, r)))] = std::string(text::trim(mg->str(verif, r))); });
  }
  std::vector<football::AlertDefinition> alerts;
  if (o.cmbmyalerts != 3) {
    const Table* a = store.find(slot::alerts);
    const Table* p = store.find(slot::alertPrices);
    if (a && p) alerts = football::readAlerts(*a, *p);
  }

  // Complete games, once per version of the match table.
  if (checked_ != &meciuri || checkedVersion_ != meciuri.version()) {
    complete_ = football::goalCheckColumn(meciuri);
    const Field stare = meciuri.field("stare");
    meciuri.forEach([&](int r) {
      if (!football::isPlayed(meciuri.raw(stare, r))) complete_[size_t(r - 1)] = 0;
    });
    checked_ = &meciuri;
    checkedVersion_ = meciuri.version();
    orders_.clear();
  }
  index_.updateColumns(meciuri);
  index_.updateDated(meciuri);

  const Table* campionate = store.find(zelkor::slot::campionate);
  const std::string single = campionate ? chosenLeagueCode(*campionate, o.cmbleagues) : "";
  const int singleKey = single.empty() ? -1 : football::leagueKey(single);

  // The games of the range, by game code.
  const MatchFields mf(meciuri);
  std::vector<int> picked;
  auto take = [&](int r) {
    if (singleKey >= 0 && football::leagueKey(meciuri.raw(mf.codmeci, r)) != singleKey) return;
    picked.push_back(r);
  };
  if (o.optzile == 5) {
    const int from = o.spnseason1 - 2000, to = o.spnseason2 - 2000;
    meciuri.forEach([&](int r) {
      const int s = index_.seasonValue(r);
      if (s >= from && s <= to) take(r);
    });
  } else {
    Date first = w.today, last = w.today;
    if (o.optzile == 1) last = w.today.addDays(7);
    else if (o.optzile == 2) last = w.today.addDays(3);
    else if (o.optzile == 3) first = last = o.date0;
    else first = o.date1, last = o.date2;
    if (!first.empty() && !(last < first)) {
      const auto dated = singleKey >= 0 ? index_.dated().league(singleKey) : index_.dated().all();
      for (int r : dated.between(first, last))
        if (!football::isPostponed(meciuri.raw(mf.stare, r))) take(r);
    }
  }
  const bool keepToday = o.chktoday || o.date0 == w.today || (!(w.today < o.date1) && !(o.date2 < w.today));
  if (!keepToday)
    std::erase_if(picked, [&](int r) { return meciuri.date(mf.datameci, r) == w.today; });
  if (const std::string* selection = myLeaguesOf(w, o.cmbleagues)) {
    const std::vector<std::string> unticked = untickedOf(*selection);
    std::erase_if(picked, [&](int r) {
      return std::find(unticked.begin(), unticked.end(), leagueOf(meciuri.raw(mf.codmeci, r))) != unticked.end();
    });
  }
  picked = inCodeOrder(meciuri, mf.codmeci, std::move(picked));

  // The games are priced and stored in code order (a league's games
  // together, so its sample is built once, and each row's fields read in
  // the order they lie in memory); the list is sorted by day and kick-off
  // at the end.
  const std::vector<int>& stored = picked;
  list.zap();
  if (Table* twin = store.find(slot::ratingv1)) twin->zap();
  list.appendRecords(meciuri, stored);
  const ValueRatingFields f(list);
  const int n = list.recordCount();
  out.selected = n;

  // Display fields and markers, a field at a time; a long list's rows in
  // stretches on several threads, each stretch's texts written here.
  {
    struct Texts {
      TextColumn flag, league, kickOff, result, place1, place2;
      std::vector<std::pair<int, const std::string*>> marked;
      Texts(const Table& t, const ValueRatingFields& f)
          : flag(t, f.codsteag), league(t, f.league), kickOff(t, f.datamecic), result(t, f.result),
            place1(t, f.place1), place2(t, f.place2) {}
    };
    auto fill = [&](Texts& t, int from, int to) {
      std::string code, text;
      // The league's text is a function of the code's first four bytes,
      // which the rows of a league (side by side in code order) share.
      std::string leagueHead, league;
      bool known = false;
      for (int r = from; r <= to; ++r) {
        code = text::trim(list.raw(f.codmeci, r));
        t.flag.add(r, std::string_view(code).substr(0, std::min<size_t>(2, code.size())));
        const std::string_view head = std::string_view(code).substr(0, std::min<size_t>(4, code.size()));
        if (!known || head != leagueHead) {
          leagueHead.assign(head);
          league = leagueColumnText(head, w.leaguesType);
          known = true;
        }
        t.league.add(r, league);
        t.kickOff.add(r, localKickOff(list.date(f.datameci, r), list.raw(f.orameci, r), w.timezone));
        if (football::isPlayed(list.raw(f.stare, r)))
          t.result.add(r, valueResultText(storedInt(list, f.scor1, r), storedInt(list, f.scor2, r),
                                          storedInt(list, f.scorp1, r), storedInt(list, f.scorp2, r)));
        else
          t.result.add(r, "N/A");
        text.assign(text::trim(list.raw(f.place1, r))).append(" (").append(text::trim(list.raw(f.place1a, r))).append(")");
        t.place1.add(r, text);
        text.assign(text::trim(list.raw(f.place2, r))).append(" (").append(text::trim(list.raw(f.place2d, r))).append(")");
        t.place2.add(r, text);
        if (auto it = markers.find(code); it != markers.end()) t.marked.emplace_back(r, &it->second);
      }
    };
    const unsigned threads = size_t(n) >= counting_.parallelFrom ? threadsUpTo(counting_.threads) : 1;
    const int stretch = threads > 1 ? std::clamp(n / int(4 * threads), 256, 16384) : std::max(n, 1);
    const size_t parts = size_t((n + stretch - 1) / stretch);
    std::vector<Texts> texts;
    texts.reserve(parts);
    for (size_t k = 0; k < parts; ++k) texts.emplace_back(list, f);
    parallelFor(parts, threads, [&](size_t k) {
      fill(texts[k], 1 + int(k) * stretch, std::min(n, int(k + 1) * stretch));
    });
    for (const Texts& t : texts) {
      for (const auto& [r, marker] : t.marked) list.setStr(f.verif, r, *marker);
      for (const TextColumn* c : {&t.flag, &t.league, &t.kickOff, &t.result, &t.place1, &t.place2}) c->write(list);
    }
  }

  // The pass.
  const HighlightRule rule(o.highlightSettings());
  const bool half = o.optftht == 1;
  Progress& p = ctx_.progress();
  const std::string earlierStatus(text::trim(p.statusText()));
  PricedValues priced(list, f, half);
  const int32_t* days = meciuri.days(mf.datameci);
  const NumberColumn goalsHome = meciuri.numberColumn(half ? mf.scorp1 : mf.scor1);
  const NumberColumn goalsAway = meciuri.numberColumn(half ? mf.scorp2 : mf.scor2);
  const NumberColumn eloHome = meciuri.numberColumn(mf.elohomeo);
  const NumberColumn eloAway = meciuri.numberColumn(mf.eloawayo);
  // The list's inputs read alone while rows are priced: the pass writes
  // only the columns it fills, and a row's offered prices once that row
  // is done. The ratings are copied out (a run's sweep reads them as one
  // span); the columns are read in place, never through a wide copy.
  const int32_t* listDays = list.days(f.datameci);
  const NumberColumn listHomeColumn = list.numberColumn(f.elohomeo), listAwayColumn = list.numberColumn(f.eloawayo);
  std::array<NumberColumn, kValueMarkets> listOffered{};
  for (size_t m = 0; m < size_t(kValueMarkets); ++m) listOffered[m] = list.numberColumn(f.offered[m]);
  std::vector<double> listHome(static_cast<size_t>(n)), listAway(static_cast<size_t>(n));
  std::vector<int> teamHome(size_t(n) + 1), teamAway(size_t(n) + 1);
  // The runs of games sharing a sample (their league and, for the last-X
  // and current-season choices, their season), in list order.
  struct Run {
    int first, last, league;
    std::string season;
  };
  std::vector<Run> runs;
  for (int r = 1; r <= n; ++r) {
    listHome[size_t(r - 1)] = listHomeColumn[r - 1];
    listAway[size_t(r - 1)] = listAwayColumn[r - 1];
    teamHome[size_t(r)] = index_.teamOf(list.raw(f.codechipa1, r));
    teamAway[size_t(r)] = index_.teamOf(list.raw(f.codechipa2, r));
    const int league = football::leagueKey(list.raw(f.codmeci, r));
    std::string season =
        o.cmbseason == 1 || o.cmbseason == 3 ? std::string(text::trim(list.raw(f.sezonul, r))) : std::string();
    if (!runs.empty() && runs.back().league == league && runs.back().season == season) runs.back().last = r;
    else runs.push_back({r, r, league, std::move(season)});
  }
  std::mutex ordersLock;

  // Prices the games of a run: before(k) says whether game k is still
  // wanted, row(k, score) gives the slots of a priced one.
  struct Scratch {
    Samples sample;
    std::vector<SampleGoals> similar;
    std::vector<int32_t> place;
    std::vector<int> earlier;
  };
  auto priceRun = [&](const Run& run, Scratch& s, auto&& before, auto&& row) {
    Samples& sample = s.sample;
    const int sv = codes::value(run.season);
    std::vector<SampleGame> games;
    const auto leagueGames = run.league >= 0 ? index_.dated().league(run.league) : football::DatedRecords::List();
    // Each league game's place in the sample, -1 for one left out.
    s.place.assign(leagueGames.size(), -1);
    for (size_t j = 0; j < leagueGames.size(); ++j) {
      const int m = leagueGames.records()[j];
      if (!complete_[size_t(m - 1)]) continue;
      const int ms = index_.seasonValue(m);
      if (o.cmbseason == 1 && !(ms >= sv - o.spnLast)) continue;
      if (o.cmbseason == 3 && ms != sv) continue;
      const size_t at = size_t(m - 1);
      s.place[j] = int32_t(games.size());
      SampleGame g;
      g.day = days[at];
      g.home = index_.homeTeam(m);
      g.away = index_.awayTeam(m);
      g.hg = wholeIn(goalsHome[at]);
      g.ag = wholeIn(goalsAway[at]);
      g.eloHome = eloHome[at];
      g.eloAway = eloAway[at];
      games.push_back(g);
    }
    // Many games of a sample take their similar samples in one sweep, a
    // few walk its games in date order.
    const int k0 = run.first, end = run.last;
    const int walk = o.opthomeelo ? 1 : o.optawayelo ? 2 : 0;
    const size_t runSize = size_t(end - k0 + 1);
    const bool swept = walk != 0 && runSize >= counting_.sweepRun;
    sample.build(std::move(games), walk != 0 && (runSize < counting_.orderedRun || swept) ? walk + 2 : walk,
                 index_.teamCount());
    s.similar.clear();
    // Each game's count of earlier sample games.
    s.earlier.clear();
    for (int q = k0; q <= end; ++q) s.earlier.push_back(sample.earlier(listDays[q - 1]));
    if (swept) {
      const std::vector<int>& runEarlier = s.earlier;
      const std::span<const double> runHome(listHome.data() + (k0 - 1), runSize),
          runAway(listAway.data() + (k0 - 1), runSize);
      if (runSize * counting_.wholeShare >= sample.dated.size())
        sample.similarMany(runEarlier, runHome, runAway, o.opthomeelo, o.optawayelo, o.spndifferenceelo, s.similar,
                           counting_.narrowBelow, counting_.scanned);
      else {
        std::array<std::vector<int32_t>, 2> byElo;
        {
          std::lock_guard<std::mutex> g(ordersLock);
          const LeagueOrders& orders = leagueOrders(run.league, eloHome, eloAway);
          for (size_t side = 0; side < 2; ++side)
            for (int32_t j : side ? orders.away : orders.home)
              if (s.place[size_t(j)] >= 0) byElo[side].push_back(s.place[size_t(j)]);
        }
        sample.similarStretched(runEarlier, runHome, runAway, o.opthomeelo, o.optawayelo, o.spndifferenceelo,
                                counting_.stretch, byElo[0], byElo[1], s.similar);
      }
    }
    for (int k = k0; k <= end; ++k) {
      const int r = k;
      if (!before(k)) return false;
      const int earlier = s.earlier[size_t(k - k0)];
      const double eh = listHome[size_t(r - 1)], ea = listAway[size_t(r - 1)];
      const SampleGoals similar = s.similar.empty()
                                      ? sample.similar(earlier, o.opthomeelo, o.optawayelo, eh, ea, o.spndifferenceelo)
                                      : s.similar[size_t(k - k0)];
      if (o.chkvalidated && similar.games < o.spnvalidated) continue;
      const TeamFigures th = sample.team(teamHome[size_t(r)], earlier);
      const TeamFigures ta = sample.team(teamAway[size_t(r)], earlier);

      const MarketFigures mfig = priceSample(similar);
      std::array<double, kValueMarkets> offered{}, fair{}, prob{};
      for (size_t m = 0; m < size_t(kValueMarkets); ++m) {
        offered[m] = half ? 0 : listOffered[m][r - 1];
        fair[m] = priced.stored(f.fair[m], mfig.fair[m]);
        prob[m] = priced.stored(f.prob[m], mfig.prob[m]);
      }
      const MarketFlags flags = rule.flags(mfig.validated, offered, fair, prob);
      double* v = row(r, mfig.score);
      *v++ = th.total, *v++ = ta.total, *v++ = th.scored, *v++ = ta.scored, *v++ = th.received, *v++ = ta.received;
      *v++ = th.gg, *v++ = ta.gg, *v++ = th.ng, *v++ = ta.ng;
      *v++ = th.total - ta.total, *v++ = th.scored - ta.scored, *v++ = th.received - ta.received, *v++ = eh - ea;
      *v++ = mfig.validated;
      for (size_t m = 0; m < size_t(kValueMarkets); ++m) {
        *v++ = mfig.prob[m], *v++ = mfig.fair[m];
        if (half) *v++ = offered[m];
        *v++ = flags.value[m], *v++ = flags.prob[m];
      }
      for (size_t k5 = 0; k5 < 5; ++k5) *v++ = mfig.gh[k5], *v++ = mfig.ga[k5];
    }
    return true;
  };
  // A game's alert numbers, set on the window's thread.
  auto alertOf = [&](int r) {
    if (o.cmbmyalerts == 3) return;
    football::AlertGame g;
    for (size_t m = 0; m < 5; ++m) g.prices[m] = list.num(f.offered[m], r);
    for (size_t v = 0; v < 3; ++v) {
      g.home[0][v] = list.raw(f.streaks[v], r);
      g.away[0][v] = list.raw(f.streaks[3 + v], r);
      g.home[1][v] = list.raw(f.streaks[6 + v], r);
      g.away[1][v] = list.raw(f.streaks[9 + v], r);
    }
    const std::string met = football::alertNumbers(alerts, g, !w.missingPriceShown);
    if (!met.empty()) list.setStr(f.alert, r, met);
  };
  auto keep = [&](int r) {
    list.setDate(f.today, r, w.today);
    ++out.priced;
  };
  {
    ProgressRun progress(p, n + 1);
    p.step(0);
    const unsigned threads = size_t(n) >= counting_.parallelFrom ? threadsUpTo(counting_.threads) : 1;
    if (threads <= 1) {
      // Game by game on this thread, Esc read before each.
      Scratch s;
      for (const Run& run : runs) {
        const bool whole = priceRun(
            run, s,
            [&](int k) {
              p.step(k);
              if (!p.keepGoing()) return false;
              p.status("Processing game no " + std::to_string(k + 1) + " out of " + std::to_string(n + 1) +
                       ". Press ESC to interrupt the process!");
              alertOf(k);
              return true;
            },
            [&](int r, std::string_view score) {
              keep(r);
              return priced.row(list, r, score);
            });
        if (!whole) {
          out.stopped = true;
          break;
        }
      }
    } else {
      // A long list: the runs are priced on several threads, each run's
      // rows handed to this thread when it is done, which writes them,
      // keeps the progress and reads Esc; a stop lets no run start after it.
      // A worker hands its run's values over field by field (`columns`),
      // so that this thread stores them in one bulk write and copies nothing.
      struct Done {
        size_t run;
        std::vector<int> recs;
        std::vector<double> columns;
        std::string scores;
      };
      const size_t width = priced.width(), scoreWidth = priced.scoreWidth();
      std::mutex lock;
      std::condition_variable ready;
      std::vector<Done> finished;
      std::atomic<bool> stop{false};
      bool over = false;
      std::exception_ptr failure;
      std::thread pool([&] {
        try {
          parallelFor(runs.size(), threads, [&](size_t i) {
            if (stop) return;
            Scratch s;
            Done d{i, {}, {}, {}};
            const size_t most = size_t(runs[i].last - runs[i].first + 1);
            std::vector<double> values;
            values.reserve(most * width);
            d.recs.reserve(most);
            d.scores.reserve(most * scoreWidth);
            priceRun(
                runs[i], s, [&](int) { return !stop.load(std::memory_order_relaxed); },
                [&](int r, std::string_view score) {
                  d.recs.push_back(r);
                  d.scores.append(score.substr(0, std::min(score.size(), scoreWidth)));
                  d.scores.append(scoreWidth - std::min(score.size(), scoreWidth), ' ');
                  values.resize(values.size() + width);
                  return values.data() + values.size() - width;
                });
            if (stop) return;
            const size_t rows = d.recs.size();
            d.columns.resize(values.size());
            // Turned eight rows at a time, so that each field's eight values
            // go to one cache line rather than to eight.
            for (size_t k0 = 0; k0 < rows; k0 += 8) {
              const size_t k1 = std::min(rows, k0 + 8);
              for (size_t j = 0; j < width; ++j)
                for (size_t k = k0; k < k1; ++k) d.columns[j * rows + k] = values[k * width + j];
            }
            std::lock_guard<std::mutex> g(lock);
            finished.push_back(std::move(d));
            ready.notify_one();
          });
        } catch (...) {
          failure = std::current_exception();
        }
        std::lock_guard<std::mutex> g(lock);
        over = true;
        ready.notify_one();
      });
      // A failure on this thread (a value the list refuses) stops the
      // workers before it leaves.
      struct Joined {
        std::thread& pool;
        std::atomic<bool>& stop;
        ~Joined() {
          stop = true;
          if (pool.joinable()) pool.join();
        }
      } joined{pool, stop};
      int done = 0;
      std::vector<Done> taken;
      Done together{0, {}, {}, {}};
      for (bool last = false; !last;) {
        {
          std::unique_lock<std::mutex> g(lock);
          ready.wait_for(g, std::chrono::milliseconds(50), [&] { return over || !finished.empty(); });
          taken.swap(finished);
          last = over && taken.empty();
        }
        for (Done& d : taken) {
          const Run& run = runs[d.run];
          for (int r = run.first; r <= run.last; ++r) alertOf(r);
          for (int r : d.recs) keep(r);
          done += run.last - run.first + 1;
        }
        // The runs that came in together go in one bulk write.
        if (taken.size() == 1) priced.writeColumns(list, taken[0].recs, taken[0].columns, taken[0].scores);
        else if (taken.size() > 1) {
          size_t rows = 0, at = 0;
          for (const Done& d : taken) rows += d.recs.size();
          together.recs.clear();
          together.scores.clear();
          together.columns.resize(rows * width);
          for (const Done& d : taken) {
            const size_t dr = d.recs.size();
            for (size_t j = 0; j < width; ++j)
              std::copy_n(d.columns.begin() + long(j * dr), dr, together.columns.begin() + long(j * rows + at));
            together.recs.insert(together.recs.end(), d.recs.begin(), d.recs.end());
            together.scores += d.scores;
            at += dr;
          }
          priced.writeColumns(list, together.recs, together.columns, together.scores);
        }
        taken.clear();
        if (stop) continue;
        p.step(done);
        if (!p.keepGoing()) {
          stop = true;
          out.stopped = true;
          continue;
        }
        p.status("Processing game no " + std::to_string(done + 1) + " out of " + std::to_string(n + 1) +
                 ". Press ESC to interrupt the process!");
      }
      pool.join();
      if (failure) std::rethrow_exception(failure);
    }
  }
  p.status(earlierStatus);
  priced.write(list);

  // The removals, in their order, then the sort.
  auto removeIf = [&](auto&& test) {
    for (int r : list.select([&](int r) { return test(r); })) list.remove(r);
  };
  if (o.cmbmyalerts == 2) removeIf([&](int r) { return text::trim(list.raw(f.alert, r)).empty(); });
  if (o.chkvalidated) removeIf([&](int r) { return list.num(f.validated, r) < o.spnvalidated; });
  if (o.chkshowonlyvalue) {
    auto none = [&](int r, std::initializer_list<int> markets) {
      for (int m : markets)
        if (list.num(f.value[size_t(m)], r) != 0) return false;
      return true;
    };
    if (o.cmbmarket == 1) removeIf([&](int r) { return none(r, {kMOver25, kMUnder25}); });
    else if (o.cmbmarket == 2) removeIf([&](int r) { return none(r, {kMHome, kMDraw, kMAway}); });
    else if (o.cmbmarket == 3) removeIf([&](int r) { return none(r, {kMGG, kMNG}); });
  }
  if (o.chkelodiff)
    removeIf([&](int r) {
      const double d = std::fabs(list.num(f.elodiff, r));
      return d < o.spnelodiff0 || d > o.spnelodiff;
    });
  if (o.chkoddsoffered && o.cmboddsoffered >= 1 && o.cmboddsoffered <= kValueMarkets)
    removeIf([&](int r) {
      const double price = list.num(f.offered[size_t(o.cmboddsoffered - 1)], r);
      return price < o.spn1oddsoffered || price > o.spn2oddsoffered;
    });
  if (o.chkoddscalculated)
    removeIf([&](int r) {
      for (size_t m = 0; m < size_t(kValueMarkets); ++m)
        if (list.num(f.fair[m], r) <= 1) return true;
      return false;
    });
  list.pack();
  list.reorder(dayAndKickOffOrder(list, f));
  out.kept = list.count();
  return out;
}

}  // namespace zelkor::valuerating

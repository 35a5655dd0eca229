/*
 * Turns rows of the suggestion tables into numbered text lines, won marks and flat-stake totals
 * for a list page. A view opens its table in the one suggestions slot, has SuggestionReader copy a
 * row into a Suggestion, hands that to the text and settlement helpers, and closes the slot before
 * returning. The archive views put the table in date order before they gather record numbers. The
 * order of Pick ties the parts together: field names, flags, prices and the market filter are
 * indexed by it.
 */
#include "betting/suggestions.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::betting {

using numfmt::str;
using text::trim;

namespace {

// Element i of these arrays belongs to Pick(i). Loops below cast the index straight to Pick, so
// reordering one array or the enum alone would settle a row on the wrong market.
constexpr std::array<const char*, kPicks> kFlags = {"mcotaa", "mcotae", "mcotad", "mcotao", "mcotau"};
constexpr std::array<const char*, kPicks> kPrices = {"cotaa", "cotae", "cotad", "cotao", "cotau"};
constexpr std::array<const char*, kPicks> kPercents = {"p1", "px", "p2", "po", "pu"};
constexpr std::array<const char*, kPicks> kPickTexts = {"Home team to win", "Draw", "Away team to win",
                                                        "Over 2.5 goals", "Under 2.5 goals"};

size_t at(Pick p) { return size_t(p); }

std::string shortDate(Date d) { return d.empty() ? "  /  /  " : d.toDmyShort(); }

// Each text brings its own leading comma, so the result can be appended to a result text as it is,
// and adds nothing when no goals flag is set.
std::string goalsTexts(const Suggestion& s) {
  std::string t;
  if (s.flagged[at(Pick::Over)]) t += ", over 2.5 goals";
  if (s.flagged[at(Pick::Under)]) t += ", under 2.5 goals";
  return t;
}

}  // namespace

// ---- layouts ----
// Widths the server's tables leave open: names 30 like the upcoming list,
// flags one digit, percentages with two decimals; the fields the match
// table shares are taken from it.
Schema suggestionSchema() {
  Schema s{C("league", 30), matchField("txtechipa1"), matchField("txtechipa2")};
  for (const char* f : kFlags) s.push_back(N(f, 1));
  for (const char* f : kPrices) s.push_back(matchField(f));
  for (const char* f : kPercents) s.push_back(N(f, 6, 2));
  for (const char* f : {"datameci", "stare", "scor1", "scor2", "scorp1", "scorp2", "elohomeo", "eloawayo", "formah",
                        "formaa"})
    s.push_back(matchField(f));
  s.push_back(N("nrmeciuri", 6));
  return s;
}

// The four characters of `result` just hold "Lost", the longer of the two texts written to it.
Schema pirolaccSchema() { return {D("date"), C("match", 63), N("odds", 6, 2), C("result", 4)}; }

void registerSuggestionLayouts(LayoutRegistry& registry) {
  for (std::string_view t : {tbl::sel_today, tbl::sel_slip_today, tbl::sel_arhiva, tbl::sel_slip_arhive})
    registry.add(std::string(t), suggestionSchema());
  registry.add(std::string(tbl::pirolacc), pirolaccSchema());
}

const std::vector<std::string>& suggestionExportFields() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> fields = {
      "league",   "datameci", "txtechipa1", "txtechipa2", "cotaa",  "cotae",  "cotad",  "cotao",
      "cotau",    "elohomeo", "eloawayo",   "nrmeciuri",  "formah", "formaa", "scor1",  "scor2",
      "scorp1",   "scorp2",   "mcotaa",     "mcotae",     "mcotad", "mcotao", "mcotau"};
  return fields;
}

// ---- rows and lines ----
SuggestionReader::SuggestionReader(const Table& t)
    : t_(t),
      league_(t.findField("league")),
      home_(t.findField("txtechipa1")),
      away_(t.findField("txtechipa2")),
      date_(t.findField("datameci")),
      state_(t.findField("stare")),
      goalsHome_(t.findField("scor1")),
      goalsAway_(t.findField("scor2")) {
  // A field the table lacks stays an empty optional. The reader keeps a reference to the table, so
  // it must not be used once the table is closed.
  for (size_t i = 0; i < kPicks; ++i) {
    flag_[i] = t.findField(kFlags[i]);
    price_[i] = t.findField(kPrices[i]);
    percent_[i] = t.findField(kPercents[i]);
  }
}

Suggestion SuggestionReader::read(int r) const {
  auto text = [&](const std::optional<Field>& f) { return f ? std::string(trim(t_.raw(*f, r))) : std::string(); };
  auto number = [&](const std::optional<Field>& f) { return f ? t_.num(*f, r) : 0.0; };
  Suggestion s;
  s.league = text(league_);
  s.home = text(home_);
  s.away = text(away_);
  for (size_t i = 0; i < kPicks; ++i) {
    // A flag counts at exactly 1; an absent field reads as 0 and so as not flagged.
    s.flagged[i] = number(flag_[i]) == 1;
    s.price[i] = number(price_[i]);
    s.percent[i] = number(percent_[i]);
  }
  if (date_) s.date = t_.date(*date_, r);
  const std::string state = text(state_);
  s.postponed = football::isPostponed(state);
  s.played = football::isPlayed(state);
  s.goalsHome = int(number(goalsHome_));
  s.goalsAway = int(number(goalsAway_));
  return s;
}

std::string suggestionText(const Suggestion& s) {
  const bool h = s.flagged[at(Pick::Home)], d = s.flagged[at(Pick::Draw)], a = s.flagged[at(Pick::Away)];
  // Pairs are tested before single results, otherwise a double chance would read as its first
  // half. Home, draw and over flagged together give "Home team not to lose, over 2.5 goals".
  const char* result = h && d   ? "Home team not to lose"
                       : h && a ? "Not draw"
                       : d && a ? "Away team not to lose"
                       : h      ? "Home team to win"
                       : d      ? "Draw"
                       : a      ? "Away team to win"
                                : nullptr;
  if (result) return result + goalsTexts(s);
  if (s.flagged[at(Pick::Over)]) return "Over 2.5 goals";
  if (s.flagged[at(Pick::Under)]) return "Under 2.5 goals";
  return {};
}

std::optional<Pick> legPick(const Suggestion& s) {
  // Takes the first flag in Pick order, so a row with home and over flagged is a home leg and is
  // priced and settled as one.
  for (size_t i = 0; i < kPicks; ++i)
    if (s.flagged[i]) return Pick(i);
  return std::nullopt;
}

std::string legText(const Suggestion& s, bool withGoals) {
  const std::optional<Pick> p = legPick(s);
  if (!p) return {};
  std::string t = kPickTexts[at(*p)];
  // A goals leg already names its goals market, so adding the goals texts there would say it
  // twice.
  if (withGoals && *p != Pick::Over && *p != Pick::Under) t += goalsTexts(s);
  return t;
}

bool pickWon(Pick p, int h, int a) {
  const football::Score score{double(h), double(a)};
  switch (p) {
    case Pick::Home: return football::resultSign(score) == football::Sign::Home;
    case Pick::Draw: return football::resultSign(score) == football::Sign::Draw;
    case Pick::Away: return football::resultSign(score) == football::Sign::Away;
    // The line of 2.5 falls between whole totals, so there is no tie to settle: 2-1 makes 3 and is
    // over, 1-1 makes 2 and is under.
    case Pick::Over: return football::isOver(score, 2.5);
    case Pick::Under: return football::isUnder(score, 2.5);
  }
  return false;
}

bool suggestionWon(const Suggestion& s) {
  // A double chance wins when either of its results does, so any flagged
  // part that won makes the line won.
  for (size_t i = 0; i < kPicks; ++i)
    if (s.flagged[i] && pickWon(Pick(i), s.goalsHome, s.goalsAway)) return true;
  return false;
}

std::string suggestionLine(int position, const Suggestion& s, std::string_view text, bool archive) {
  // Appended piece by piece into one buffer: the archive writes a line for
  // each of thousands of rows.
  std::string line;
  // 96 covers the fixed parts. An archive line with an empty date, one-digit scores and prices
  // within their width needs 88: 3+2 for the position, 9 for the date, 7 for separators, 7 for the
  // score, 11 for the caption and 49 for the five prices.
  line.reserve(96 + s.league.size() + s.home.size() + s.away.size() + text.size());
  line += str(position, 3);
  line += ". ";
  if (archive) {
    line += shortDate(s.date);
    line += ' ';
  }
  line += s.league;
  line += ", ";
  line += s.home;
  line += " - ";
  line += s.away;
  line += ", ";
  if (archive) {
    if (s.postponed) {
      line += "(P.), ";
    } else {
      line += '(';
      line += str(s.goalsHome, 1);
      line += '-';
      line += str(s.goalsAway, 1);
      line += "), ";
    }
  }
  line += text;
  line += ", min odds ";
  constexpr std::array<const char*, kPicks> kCaptions = {" 1: ", ", X: ", ", 2: ", ", O: ", ", U: "};
  for (size_t i = 0; i < kPicks; ++i) {
    line += kCaptions[i];
    line += str(s.price[i], 5, 2);
  }
  return line;
}

// ---- filters ----
bool inRange(const SuggestionFilter& f, Date d, Date today) {
  switch (f.range) {
    case Range::AllGames: return true;
    case Range::ThisWeek: {
      // Counts the days back to Monday: Monday (2) gives 0, Wednesday (4) gives 2 and Sunday (1)
      // gives 6, so Sunday closes the week.
      const int sinceMonday = (today.dayOfWeek() + 5) % 7;  // dayOfWeek: 1 = Sunday
      return d >= today.addDays(-sinceMonday) && d <= today;
    }
    case Range::Yesterday: return d == today.addDays(-1);
    // The day ranges include today and set no upper limit. With today the 10th, the earliest date
    // that passes here is the 7th.
    case Range::Last3Days: return d >= today.addDays(-3);
    case Range::Last7Days: return d >= today.addDays(-7);
    case Range::Last30Days: return d >= today.addDays(-30);
    // Both ends are included; a first date after the last one lets nothing pass.
    case Range::Between: return d >= f.first && d <= f.last;
  }
  return false;
}

bool inMarket(const SuggestionFilter& f, const Suggestion& s) {
  // MarketFilter has All in front, so its values run one ahead of Pick: Over is 4 in the filter
  // and 3 among the flags. All must be tested first, since it would give index -1.
  return f.market == MarketFilter::All || s.flagged[size_t(f.market) - 1];
}

bool inMarket(const SuggestionFilter& f, const SuggestionReader& rows, int row) {
  // Reads just the one flag field, which spares building a whole Suggestion for rows the filter
  // drops.
  return f.market == MarketFilter::All || rows.flagged(row, int(f.market) - 1);
}

ArchiveLabels archiveLabels(const ArchiveRecord& r) {
  // The record holds shares as fractions, hence the factor 100. Ten bets returning 11.5 units show
  // a profit of 1.50 and an ROI of 15.00%.
  return {"Total games: " + str(r.games, 4),
          "Total bets: " + str(r.bets, 4),
          "Average odds: " + str(r.averageOdds(), 5, 2),
          "Profit: " + str(r.profit(), 6, 2),
          "ROI: " + str(100 * r.roi(), 7, 2) + "%",
          "Bets won: " + str(100 * r.wonShare(), 7, 2) + "%"};
}

// ---- views ----
Table* Suggestions::open(std::string_view name) {
  // Looked up first so that a missing table comes back as null, which the views treat like an
  // empty one.
  if (!ctx_.tables().locate(name)) return nullptr;
  return &ctx_.tables().open(slot::suggestions, name);
}

void Suggestions::close() { ctx_.tables().close(slot::suggestions); }

void Suggestions::inDateOrder(Table& t) {
  const std::optional<Field> date = t.findField("datameci");
  if (!date) return;
  const Field d = *date;
  const std::vector<int> rows = t.rows();
  // A table already in order is left as it is: the rewrite would give the
  // same file.
  const bool ordered = std::is_sorted(rows.begin(), rows.end(), [&](int a, int b) { return t.date(d, a) < t.date(d, b); });
  // Sorting moves records, so callers do this before they collect record numbers or positions.
  if (!ordered) t.sort({SortKey{d}});
}

SuggestionPage Suggestions::today() {
  SuggestionPage page;
  Table* t = open(tbl::sel_today);
  if (!t || t->empty()) {
    page.lines.push_back({std::string(kNoSuggestionsToday)});
  } else {
    const SuggestionReader read(*t);
    int n = 0;
    t->forEach([&](int r) {
      const Suggestion s = read.read(r);
      page.lines.push_back({suggestionLine(++n, s, suggestionText(s), false)});
    });
  }
  close();
  return page;
}

SuggestionPage Suggestions::accumulatorOfTheDay() {
  SuggestionPage page;
  Table* t = open(tbl::sel_slip_today);
  if (!t || t->empty()) {
    page.lines.push_back({std::string(kNoSuggestionsToday) + " "});
    close();
    return page;
  }
  const SuggestionReader read(*t);
  // Both are running products, hence the start at 1. Legs at 1.50 and 2.00 with 60% and 50% give
  // odds of 3.00 and a chance of 30%, which treats the legs as independent.
  double odd = 1, chance = 1;
  int n = 0;
  t->forEach([&](int r) {
    const Suggestion s = read.read(r);
    page.lines.push_back({suggestionLine(++n, s, legText(s, true), false)});
    // A leg without a flag is still listed and numbered but leaves both products unchanged.
    if (const std::optional<Pick> p = legPick(s)) {
      odd *= s.price[at(*p)];
      chance *= s.percent[at(*p)] / 100;
    }
  });
  close();
  page.lines.push_back({"TOTAL ODD:" + str(odd, 6, 2)});
  page.lines.push_back({"Probability to win: " + str(100 * chance, 6, 2) + "%"});
  return page;
}

std::vector<int> Suggestions::archiveRows(const Table& t, const SuggestionFilter& f, bool byMarket) const {
  // Read once, so that the whole selection is measured against the same day.
  const Date today = ctx_.clock().today();
  const SuggestionReader read(t);
  return t.select([&](int r) {
    if (!inRange(f, read.date(r), today)) return false;
    return !byMarket || inMarket(f, read, r);
  });
}

SuggestionPage Suggestions::archive(const SuggestionFilter& f) {
  SuggestionPage page;
  Table* t = open(tbl::sel_arhiva);
  if (!t || t->empty()) {
    page.lines.push_back({std::string(kNoSuggestionsRecorded)});
    close();
    return page;
  }
  inDateOrder(*t);
  ArchiveRecord rec;
  const SuggestionReader read(*t);
  // A row's number in the list is its position in the table.
  std::vector<int> position(size_t(t->recordCount()) + 1, 0);
  int n = 0;
  // Numbers are given before filtering, so if the filter keeps the second and fifth rows they are
  // listed as 2 and 5. Record numbers index the vector directly, hence its one extra element.
  t->forEach([&](int r) { position[size_t(r)] = ++n; });
  const std::vector<int> rows = archiveRows(*t, f, true);
  page.lines.reserve(rows.size() + 1);
  for (int r : rows) {
    const Suggestion s = read.read(r);
    // Counts the rows listed, played or not, while bets come from played rows alone.
    ++rec.games;
    if (s.played)
      for (size_t i = 0; i < kPicks; ++i) {
        // With All, each flagged market is its own one-unit bet. Home at 2.00 and draw at 3.00 on
        // a 1-1 game make 2 bets and return 3.00, a profit of 1.00. With a single market the flag
        // needs no test, as archiveRows kept just the rows that have it.
        const bool counts = f.market == MarketFilter::All ? s.flagged[i] : size_t(f.market) - 1 == i;
        if (!counts) continue;
        ++rec.bets;
        rec.odds += s.price[i];
        if (pickWon(Pick(i), s.goalsHome, s.goalsAway)) {
          ++rec.won;
          rec.returns += s.price[i];
        }
      }
    page.lines.push_back({suggestionLine(position[size_t(r)], s, suggestionText(s), true), !s.postponed && suggestionWon(s)});
  }
  close();
  page.lines.push_back({std::string(250, '-')});
  // The dashed line was added last, so this points at it, even when the filter left no rows.
  page.current = int(page.lines.size()) - 1;
  page.record = rec;
  return page;
}

SuggestionPage Suggestions::accumulatorArchive(SuggestionFilter& f) {
  SuggestionPage page;
  // Written back through the reference, so the caller's filter shows the range really used.
  if (f.range == Range::Between) f.range = Range::Last30Days;
  Table* t = open(tbl::sel_slip_arhive);
  if (!t || t->empty()) {
    page.lines.push_back({std::string(kNoSuggestionsRecorded)});
    close();
    return page;
  }
  inDateOrder(*t);
  // Indexed by Range, so it must follow the enum's order. The count excludes today: Yesterday
  // covers two dates, and AllGames goes back 365 days.
  static constexpr int kDays[] = {365, 7, 1, 3, 7, 30, 30};
  const int days = kDays[size_t(f.range)];
  const Date today = ctx_.clock().today(), from = today.addDays(-days);
  const SuggestionReader read(*t);
  // The map runs through its dates in ascending order, and the legs of a date keep their table
  // order.
  std::map<Date, std::vector<int>> byDate;
  t->forEach([&](int r) {
    const Date day = read.date(r);
    if (day >= from && day <= today) byDate[day].push_back(r);
  });
  ArchiveRecord rec;
  for (const auto& [day, legs] : byDate) {
    double odd = 1;
    bool won = true;
    int n = 0;
    for (int r : legs) {
      const Suggestion s = read.read(r);
      const std::optional<Pick> p = legPick(s);
      // A postponed leg counts at odds 1 and is neither won nor lost.
      const bool legWon = !s.postponed && p && pickWon(*p, s.goalsHome, s.goalsAway);
      if (!s.postponed) {
        // An unpostponed leg without a pick multiplies by 1 but is not won, so it loses the
        // accumulator. Legs at 1.50 won, 2.00 postponed and 1.80 won give 2.70 and "WON".
        odd *= p ? s.price[at(*p)] : 1;
        if (!legWon) won = false;
      }
      page.lines.push_back({suggestionLine(++n, s, legText(s, false), true), legWon});
    }
    page.lines.push_back({"Total odd: " + str(odd, 6, 3) + (won ? "  WON" : "  LOST"), won});
    page.lines.push_back({std::string(250, '-')});
    // One unit is staked per date, whatever its number of legs. Three dates with one won at 4.50
    // make a profit of 1.50.
    ++rec.bets;
    rec.odds += odd;
    if (won) {
      ++rec.won;
      rec.returns += odd;
    }
  }
  close();
  page.record = rec;
  return page;
}

Table& Suggestions::fillCompactAccumulators() {
  Table& acc = ctx_.tables().open(slot::pirolacc, tbl::pirolacc);
  Table* legs = open(tbl::sel_slip_arhive);
  // Built apart with the name, layout and format of `pirolacc`, then swapped in whole below. If
  // the archive table is missing it stays empty, and so `pirolacc` is emptied.
  Table fresh(acc.name(), acc.schema(), acc.format());
  if (legs) {
    const Field date = fresh.field("date"), match = fresh.field("match"), odds = fresh.field("odds"),
                result = fresh.field("result");
    const SuggestionReader read(*legs);
    legs->forEach([&](int r) {
      const Suggestion s = read.read(r);
      const int n = fresh.append();
      fresh.setDate(date, n, s.date);
      fresh.setStr(match, n, fresh.fit(match, s.home + " vs " + s.away));
      // Price and result are both those of over 2.5, whatever the leg's flags say.
      fresh.setNum(odds, n, s.price[at(Pick::Over)]);
      fresh.setStr(result, n, football::isOver(s.goalsHome + s.goalsAway, 2.5) ? "Won" : "Lost");
    });
  }
  close();
  // One whole-table change: the old rows or the new ones, never a mix.
  acc.replaceContent(fresh);
  return acc;
}

}  // namespace zelkor::betting

/*
 * Describes a reference game for the advanced goals window and tests the markets against it. The
 * game comes from the stored matches, by list or by code, or from the live table. Goals up to a
 * minute are counted from the goal strings, and a score is turned into condition captions and
 * their list positions. The goals inside a minute window become the variables of the markets'
 * rules. No state is kept between calls; only the marks are written into a table.
 */
#include "advancedgoals/reference.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "advancedgoals/rules.h"
#include "data/catalogue.h"
#include "data/coretables.h"
#include "data/liveadv.h"
#include "data/storednumber.h"
#include "football/expression.h"
#include "football/goalminutes.h"
#include "football/instate.h"
#include "football/markets.h"
#include "platform/text.h"

namespace zelkor::advancedgoals {

namespace {

// Rounds first, because a plain cast would cut a stored 2.9999 down to 2.
std::string count(double v) { return std::to_string(int(std::lround(v))); }

// A count in `width` places, right-aligned; a wider count stands whole.
std::string padded(int v, size_t width) {
  std::string s = std::to_string(v);
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string twoDigits(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

std::string scoreText(int h, int a) { return std::to_string(h) + "-" + std::to_string(a); }

}  // namespace

std::string playedGameEntry(const Table& matches, int record, int minute) {
  const MatchFields f(matches);
  const std::string_view h = matches.raw(f.mgolh, record), a = matches.raw(f.mgola, record);
  std::string e;
  e.reserve(120);
  e += matches.raw(f.codmeci, record).substr(0, 10);
  e += " | ";
  e += matches.date(f.datameci, record).toDmy();
  e += " |     ";
  e += twoDigits(minute);
  e += "'  ";
  // The score at `minute` is recounted from the goal strings, while the figures after "FT:" are
  // the stored ones.
  e += std::to_string(football::goalsInWindow(h, 1, minute));
  e += " - ";
  e += padded(football::goalsInWindow(a, 1, minute), 2);
  e += " | ";
  e += text::trim(matches.raw(f.txtechipa1, record));
  e += " - ";
  e += text::trim(matches.raw(f.txtechipa2, record));
  e += "   FT: ";
  e += count(matches.num(f.scor1, record)) + "-" + count(matches.num(f.scor2, record));
  e += " (" + count(matches.num(f.scorp1, record)) + "-" + count(matches.num(f.scorp2, record)) + ")";
  return e;
}

std::vector<PlayedListItem> playedGamesList(const Table& matches, const football::DatedRecords& dated, Date first,
                                            Date last, int minute) {
  using Kind = PlayedListItem::Kind;
  // The prompt is present even when a date is missing or the period is reversed; record 0 marks a
  // line that is no game.
  std::vector<PlayedListItem> out{{Kind::Prompt, std::string(kPlayedPrompt), 0}};
  if (first.empty() || last.empty() || first.julian() > last.julian()) return out;
  const Field code = matches.field("codmeci");
  const std::span<const int> period = dated.all().between(first, last);
  std::vector<int> records(period.begin(), period.end());
  // Sorting by code brings together the games that share the first four characters; otherwise a
  // league's heading would be repeated. Equal codes go by record number.
  std::stable_sort(records.begin(), records.end(), [&](int x, int y) {
    const std::string_view cx = matches.raw(code, x), cy = matches.raw(code, y);
    return cx != cy ? cx < cy : x < y;
  });
  std::string_view league;
  for (int r : records) {
    const std::string_view c = matches.raw(code, r);
    // The size test forces a heading before the first game, even if its code is empty and so
    // equals the initial `league`.
    if (out.size() == 1 || c.substr(0, 4) != league) {
      league = c.substr(0, 4);
      out.push_back({Kind::Separator, "", 0});
      out.push_back({Kind::Heading, leagueColumnText(c, "1", false, "N/A"), 0});
    }
    out.push_back({Kind::Game, playedGameEntry(matches, r, minute), r});
  }
  return out;
}

std::array<double, 15> gameOdds(const Table& matches, int record) {
  static constexpr const char* kNames[15] = {"cotaa",  "cotae",  "cotad",  "cotao",  "cotau",
                                             "gg",     "ng",     "cotao0", "cotau0", "cotao1",
                                             "cotau1", "cotao3", "cotau3", "cotao4", "cotau4"};
  std::array<double, 15> odds;
  for (size_t k = 0; k < odds.size(); ++k) {
    const double v = matches.num(matches.field(kNames[k]), record);
    // Anything not above 1 becomes 1, so a stored 0 reads as 1 while 1.85 stays. Positions follow
    // kNames.
    odds[k] = v > 1 ? v : 1;
  }
  return odds;
}

std::optional<ReferenceGame> readReferenceGame(const Table& matches, const Table& leagues, std::string_view code,
                                               int minute, int record) {
  const MatchFields f(matches);
  const std::string_view want = text::trim(code);
  if (want.empty()) return std::nullopt;
  auto holds = [&](int r) {
    return r >= 1 && r <= matches.recordCount() && !matches.isDeleted(r) &&
           text::trim(matches.raw(f.codmeci, r)) == want;
  };
  // `record` is a hint that spares the scan. If it is out of range, deleted or holds another code,
  // the first row with the code is taken instead.
  if (!holds(record)) {
    record = 0;
    for (int r : matches.rows())
      if (holds(r)) {
        record = r;
        break;
      }
    if (record == 0) return std::nullopt;
  }
  ReferenceGame g;
  g.code = std::string(want);
  g.record = record;
  g.date = matches.date(f.datameci, record);
  // Clamped before the goals are counted, so minute 0 counts as minute 1.
  g.minute = std::clamp(minute, 1, football::kMinutes);
  g.mgolh = std::string(matches.raw(f.mgolh, record));
  g.mgola = std::string(matches.raw(f.mgola, record));
  g.home = football::goalsInWindow(g.mgolh, 1, g.minute);
  g.away = football::goalsInWindow(g.mgola, 1, g.minute);
  g.homeName = matches.str(f.txtechipa1, record);
  g.awayName = matches.str(f.txtechipa2, record);
  g.homeCode = std::string(text::trim(matches.raw(f.codechipa1, record)));
  g.awayCode = std::string(text::trim(matches.raw(f.codechipa2, record)));
  g.odds = gameOdds(matches, record);
  g.eloHome = matches.num(f.elohomeo, record);
  g.eloAway = matches.num(f.eloawayo, record);
  const Field cod = leagues.field("cod");
  const std::string_view league = want.substr(0, std::min<size_t>(4, want.size()));
  for (int r : leagues.rows())
    if (text::trim(leagues.raw(cod, r)) == league) {
      // The place is the league's record number plus 19: record 3 gives 22. An unknown league
      // leaves the initial value.
      g.leaguePlace = r + 19;
      break;
    }
  return g;
}

// Three fixed codes return at once with only the code and source text. Otherwise the stored match
// supplies team codes and odds, and the live table the names, score, minute and league place.
// Without a live row, the names come from the opener and the place from the leagues table.
LiveReference liveReference(Context& ctx, std::string_view code, std::string_view openerHome,
                            std::string_view openerAway) {
  LiveReference out;
  out.code = std::string(text::trim(code));
  if (out.code == kLiveUpcomingCode) out.sourceText = "Upcoming";
  else if (out.code == kLiveRatingvCode) out.sourceText = "Ratingv";
  else if (out.code == kLiveQuandrelCode) out.sourceText = "Quandrel";
  if (!out.sourceText.empty()) return out;

  TableStore& store = ctx.tables();
  const Table& matches = store.at(zelkor::slot::meciuri);
  const MatchFields mf(matches);
  const int rec = out.code.empty() ? 0 : matches.locate([&](int r) {
    return text::trim(matches.raw(mf.codmeci, r)) == out.code;
  });
  if (rec) {
    out.homeCode = std::string(text::trim(matches.raw(mf.codechipa1, rec)));
    out.awayCode = std::string(text::trim(matches.raw(mf.codechipa2, rec)));
    out.odds = gameOdds(matches, rec);
  }
  // from_chars leaves v at 0 when the text does not start with a number, so a blank score reads as
  // 0.
  auto number = [](std::string_view s) {
    s = text::trim(s);
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
  };
  {
    Table& live = store.open(zelkor::slot::liveadv, zelkor::tbl::liveadv);
    // Closes the live table on every way out of this block, including the early return and an
    // exception.
    struct Closer {
      TableStore& s;
      ~Closer() { s.close(zelkor::slot::liveadv); }
    } closer{store};
    const Field f = live.field("codmeci");
    if (const int r = out.code.empty() ? 0 : live.locate([&](int x) { return text::trim(live.raw(f, x)) == out.code; })) {
      out.live = true;
      out.leaguePlace = storedInt(live, live.field("league"), r);
      out.home = number(live.raw(live.field("scor1"), r));
      out.away = number(live.raw(live.field("scor2"), r));
      out.minute = storedInt(live, live.field("sortare"), r, kStoredMinute);
      out.homeName = live.str(live.field("txtechipa1"), r);
      out.awayName = live.str(live.field("txtechipa2"), r);
      return out;
    }
  }
  out.homeName = std::string(text::trim(openerHome));
  out.awayName = std::string(text::trim(openerAway));
  if (const Table* leagues = store.find(zelkor::slot::campionate)) {
    const Field cod = leagues->field("cod");
    const std::string_view league = std::string_view(out.code).substr(0, std::min<size_t>(4, out.code.size()));
    leagues->forEach([&](int r) {
      if (!out.leaguePlace && text::trim(leagues->raw(cod, r)) == league) out.leaguePlace = r + 19;
    });
  }
  return out;
}

// For 3-1 the texts are "3-1", "H leads", "Over 2.5", "GG", "H leads 2" and "3-1" again.
std::array<std::string, 6> scoreStateTexts(int h, int a) {
  const std::string score = scoreText(h, a);
  using football::Sign;
  const Sign sign = football::resultSign(h, a);
  const std::string leads = sign == Sign::Home ? "H leads" : sign == Sign::Away ? "A leads" : "Draw";
  // The tests for more than 4 come before the plain lead, so 4-0 gives "H leads 4" and 5-0 gives
  // "H leads >4".
  const std::string by = sign == Sign::Draw   ? "Draw"
                         : h - a > 4          ? "H leads >4"
                         : a - h > 4          ? "A leads >4"
                         : sign == Sign::Home ? "H leads " + std::to_string(h - a)
                                              : "A leads " + std::to_string(a - h);
  return {score, leads, football::isOver(h + a, 2.5) ? "Over 2.5" : "Under 2.5", football::bothScored(h, a) ? "GG" : "NG", by, score};
}

int scoreStatePosition(std::string_view caption) {
  const auto list = football::resultConditionList();
  // Separators cannot match but still take up a position, which counts from 1; 0 means no such
  // caption.
  for (size_t k = 0; k < list.size(); ++k)
    if (!list[k].separator && list[k].caption == caption) return int(k) + 1;
  return 0;
}

ReferenceWindowValues referenceWindowValues(std::string_view mgolh, std::string_view mgola, int from, int to) {
  from = std::clamp(from, 1, football::kMinutes);
  // Uses the already clamped `from`, so 60 to 30 becomes 60 to 60 and the cut length is at least
  // 1.
  to = std::clamp(to, from, football::kMinutes);
  auto cut = [&](std::string_view s) {
    // Minute m is character m - 1, so 46 to 60 takes 15 characters from index 45. The test keeps
    // substr from throwing when the string ends before the window.
    return size_t(from - 1) < s.size() ? std::string(s.substr(size_t(from - 1), size_t(to - from + 1))) : std::string();
  };
  ReferenceWindowValues v;
  v.scor1f = football::goalsInWindow(mgolh, from, to);
  v.scor2f = football::goalsInWindow(mgola, from, to);
  v.scorp1f = football::goalsInWindow(mgolh, 1, 45);
  v.scorp2f = football::goalsInWindow(mgola, 1, 45);
  v.mgolh = cut(mgolh);
  v.mgola = cut(mgola);
  v.sequence = goalSequence(v.mgolh, v.mgola);
  return v;
}

int markReferenceMarkets(Table& market, const ReferenceWindowValues& v) {
  using expr::Type;
  const expr::Variables names{{"scor1f", Type::Number}, {"scor2f", Type::Number}, {"scorp1f", Type::Number},
                              {"scorp2f", Type::Number}, {"mgolh", Type::Text},    {"mgola", Type::Text},
                              {"sequence", Type::Text}};
  // Must keep the order of `names`, because passes() receives the values without their names.
  const Value values[] = {v.scor1f, v.scor2f, v.scorp1f, v.scorp2f, v.mgolh, v.mgola, v.sequence};
  const Field rule = market.field("filtruf"), mark = market.field("highmarket");
  int marked = 0;
  for (int r = 1; r <= market.recordCount(); ++r) {
    if (market.isDeleted(r)) continue;
    bool holds = false;
    const std::string_view text = text::trim(market.raw(rule, r));
    if (!text.empty())
      if (const expr::Compiled c = expr::compile(text, names, Type::Logical)) holds = c.program->passes(values);
    // Written for each undeleted row, also as 0, so marks of an earlier game are cleared. A blank
    // rule, or one that does not compile, counts as not holding.
    market.setNum(mark, r, holds ? 1 : 0);
    marked += holds;
  }
  return marked;
}

}  // namespace zelkor::advancedgoals

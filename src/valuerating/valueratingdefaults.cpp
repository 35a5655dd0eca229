/*
 * Turns the value rating page's options into one fixed-width text and back. A single table of
 * getters and setters drives both directions, so writing and reading agree on order and widths by
 * construction. Reading replaces each unreadable piece with the built-in text's piece at the same
 * position, then pulls list choices back into range. The dates, the season range and the value
 * list are not in the text, and decoding leaves them as they were.
 */
#include "valuerating/valueratingdefaults.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace zelkor::valuerating {

namespace {

HighlightBand& band(RatingvOptions& o, ValueGroup g) { return o.highlight.groups[size_t(g)]; }

// The 47 fields in the text's order, as (get, set) pairs over the options.
struct FieldIo {
  // Characters the field takes in the text, 3 or 4; it also picks the pair of routines that writes
  // and reads it.
  int width;
  std::function<double(const RatingvOptions&)> get;
  std::function<void(RatingvOptions&, double)> set;
};

// The order of the pushes is the text format: moving, adding or dropping one shifts the pieces
// after it, and the built-in text and the expected length must change along with it. 45 fields of
// three characters and two of four make 143. The stored lambdas capture the member pointer or
// group by value, because they outlive this function; only the local helpers capture by reference.
std::vector<FieldIo> fields() {
  std::vector<FieldIo> f;
  auto i3 = [&](auto get, auto set) { f.push_back({3, get, set}); };
  auto integer = [&](int RatingvOptions::*m) {
    i3([m](const RatingvOptions& o) { return double(o.*m); }, [m](RatingvOptions& o, double v) { o.*m = int(v); });
  };
  // A real field still goes through three whole digits, so a fraction is lost on the way: 12.5 is
  // written "013" and comes back as 13.
  auto real = [&](double RatingvOptions::*m) {
    i3([m](const RatingvOptions& o) { return o.*m; }, [m](RatingvOptions& o, double v) { o.*m = v; });
  };
  auto box = [&](bool RatingvOptions::*m) {
    i3([m](const RatingvOptions& o) { return o.*m ? 1.0 : 0.0; }, [m](RatingvOptions& o, double v) { o.*m = v != 0; });
  };
  auto groupOn = [&](ValueGroup g) {
    i3([g](const RatingvOptions& o) { return o.highlight.groups[size_t(g)].on ? 1.0 : 0.0; },
       [g](RatingvOptions& o, double v) { band(o, g).on = v != 0; });
  };
  auto groupLow = [&](ValueGroup g) {
    i3([g](const RatingvOptions& o) { return o.highlight.groups[size_t(g)].low; },
       [g](RatingvOptions& o, double v) { band(o, g).low = v; });
  };
  auto groupHigh = [&](ValueGroup g) {
    i3([g](const RatingvOptions& o) { return o.highlight.groups[size_t(g)].high; },
       [g](RatingvOptions& o, double v) { band(o, g).high = v; });
  };
  using G = ValueGroup;
  integer(&RatingvOptions::optzile);
  box(&RatingvOptions::chktoday);
  integer(&RatingvOptions::cmbseason);
  integer(&RatingvOptions::spnLast);
  box(&RatingvOptions::opthomeelo);
  box(&RatingvOptions::optawayelo);
  integer(&RatingvOptions::spndifferenceelo);
  integer(&RatingvOptions::optftht);
  integer(&RatingvOptions::cmbleagues);
  integer(&RatingvOptions::cmbmyalerts);
  box(&RatingvOptions::chkvalidated);
  integer(&RatingvOptions::spnvalidated);
  box(&RatingvOptions::chkshowonlyvalue);
  box(&RatingvOptions::chkelodiff);
  real(&RatingvOptions::spnelodiff0);
  real(&RatingvOptions::spnelodiff);
  groupOn(G::Under);
  groupLow(G::Under);
  groupOn(G::Over);
  groupLow(G::Over);
  i3([](const RatingvOptions& o) { return o.highlight.probability.on ? 1.0 : 0.0; },
     [](RatingvOptions& o, double v) { o.highlight.probability.on = v != 0; });
  i3([](const RatingvOptions& o) { return o.highlight.probability.low; },
     [](RatingvOptions& o, double v) { o.highlight.probability.low = v; });
  i3([](const RatingvOptions& o) { return o.highlight.probability.high; },
     [](RatingvOptions& o, double v) { o.highlight.probability.high = v; });
  integer(&RatingvOptions::cmbmarket);
  groupOn(G::Home);
  groupLow(G::Home);
  groupOn(G::Draw);
  groupLow(G::Draw);
  groupOn(G::Away);
  groupLow(G::Away);
  // The upper limits of these five groups stand apart from their switches and lower limits, while
  // GG and NG have all of theirs at the end.
  for (G g : {G::Under, G::Over, G::Home, G::Draw, G::Away}) groupHigh(g);
  box(&RatingvOptions::chkcorrectscore);
  box(&RatingvOptions::chkoddsoffered);
  integer(&RatingvOptions::cmboddsoffered);
  // The two odds limits are the only four-character fields, which lets them keep decimals.
  f.push_back({4, [](const RatingvOptions& o) { return o.spn1oddsoffered; },
               [](RatingvOptions& o, double v) { o.spn1oddsoffered = v; }});
  f.push_back({4, [](const RatingvOptions& o) { return o.spn2oddsoffered; },
               [](RatingvOptions& o, double v) { o.spn2oddsoffered = v; }});
  box(&RatingvOptions::chkoddscalculated);
  groupOn(G::GG);
  groupOn(G::NG);
  groupLow(G::GG);
  groupLow(G::NG);
  groupHigh(G::GG);
  groupHigh(G::NG);
  return f;
}

// Three characters: 0 to 999 with leading zeros, 1000 as "A00".
std::string threeDigits(double v) {
  long n = std::lround(v);
  if (n < 0) n = 0;
  if (n > 1000) n = 1000;
  if (n == 1000) return "A00";
  char buf[8];
  std::snprintf(buf, sizeof buf, "%03ld", n);
  return buf;
}

// Four characters with as many decimals as fit: "1.80", "12.0", " 150".
std::string fourCharacters(double v) {
  if (v < 0) v = 0;
  char buf[32];
  // Tries two decimals first and drops one until the text is exactly four wide: 12 gives "12.00",
  // too long, then "12.0". A number too wide even without decimals, such as 12345, ends as "9999".
  for (int decimals = 2; decimals >= 0; --decimals) {
    std::snprintf(buf, sizeof buf, "%4.*f", decimals, v);
    if (std::string_view(buf).size() == 4) return buf;
  }
  return "9999";
}

// A three-digit field's value; nothing when it is no number.
bool readThree(std::string_view s, double& out) {
  if (s.size() != 3) return false;
  int hundreds;
  // "A" stands for ten hundreds, so "A00" reads as 1000. `out` is written only once all three
  // characters pass.
  if (s[0] == 'A') hundreds = 10;
  else if (s[0] >= '0' && s[0] <= '9') hundreds = s[0] - '0';
  else return false;
  if (!(s[1] >= '0' && s[1] <= '9' && s[2] >= '0' && s[2] <= '9')) return false;
  out = hundreds * 100 + (s[1] - '0') * 10 + (s[2] - '0');
  return true;
}

bool readFour(std::string_view s, double& out) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  // Skips the padding that a value like " 150" is written with; a piece of blanks alone counts as
  // unreadable.
  const std::string t(s.substr(i));
  if (t.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // The number must use up the whole piece, so "1.8x" is refused rather than read as 1.8.
  if (end != t.c_str() + t.size() || !std::isfinite(v) || v < 0) return false;
  out = v;
  return true;
}

}  // namespace

std::string encodeRatingvDefaults(const RatingvOptions& o) {
  std::string out;
  for (const FieldIo& f : fields()) out += f.width == 3 ? threeDigits(f.get(o)) : fourCharacters(f.get(o));
  return out;
}

// Returns false on a wrong length before touching `o`; with the right length it always succeeds,
// however many pieces had to be replaced.
bool decodeRatingvDefaults(std::string_view text, RatingvOptions& o, int leagueItems) {
  if (text.size() != kRatingvDefaultsLength) return false;
  const std::vector<FieldIo> io = fields();
  size_t at = 0;
  for (size_t i = 0; i < io.size(); ++i) {
    const FieldIo& f = io[i];
    const std::string_view piece = text.substr(at, size_t(f.width));
    const std::string_view builtIn = kRatingvBuiltIn.substr(at, size_t(f.width));
    double v = 0;
    if (!(f.width == 3 ? readThree(piece, v) : readFour(piece, v))) {
      if (f.width == 3) readThree(builtIn, v);
      else readFour(builtIn, v);
    }
    f.set(o, v);
    at += size_t(f.width);
  }
  // Overrides whatever the text held; the field is still read above so that the later pieces stay
  // in position.
  o.cmbmyalerts = 3;
  // Sends a choice outside 1 to `items`, or one that lands on a separator, to item 1: with 20
  // league items, both 12 and 21 become 1.
  auto listItem = [](int& item, int items, std::initializer_list<int> separators) {
    bool separator = false;
    for (int s : separators) separator = separator || item == s;
    if (item < 1 || item > items || separator) item = 1;
  };
  listItem(o.cmbleagues, leagueItems, {2, 12});
  listItem(o.cmbseason, 3, {});
  listItem(o.cmbmarket, 3, {});
  listItem(o.cmboddsoffered, kValueMarkets, {});
  // Unlike the lists, an unknown range falls back to 4, the period, and an unknown half or full
  // time choice to 2, full time.
  if (o.optzile < 1 || o.optzile > 5) o.optzile = 4;
  if (o.optftht < 1 || o.optftht > 2) o.optftht = 2;
  return true;
}

RatingvOptions builtInRatingvOptions(int leagueItems) {
  RatingvOptions o;
  decodeRatingvDefaults(kRatingvBuiltIn, o, leagueItems);
  return o;
}

}  // namespace zelkor::valuerating

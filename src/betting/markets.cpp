// The shipped list of markets. Each detailed market carries its five
// conditions; a condition that never holds is written .F. so every row
// reads the same way. "d" below is the home side's margin, scor1 - scor2.
#include <cstdio>

#include "betting/store.h"

namespace zelkor::betting {

namespace {

constexpr const char* kNo = ".F.";

ShippedMarket group(std::string name, std::string code) {
  ShippedMarket m;
  m.name = std::move(name);
  m.type = 0;
  m.marketc = std::move(code);
  m.fullwon = m.halfwon = m.halflost = m.fulllost = m.allback = "";
  return m;
}

ShippedMarket detail(std::string name, const std::string& group, std::string code, std::string won,
                     std::string lost, std::string halfwon = kNo, std::string halflost = kNo,
                     std::string back = kNo) {
  ShippedMarket m;
  m.name = std::move(name);
  m.type = 1;
  m.marketc = std::move(code);
  m.marketcsup = group;
  m.fullwon = std::move(won);
  m.halfwon = std::move(halfwon);
  m.halflost = std::move(halflost);
  m.fulllost = std::move(lost);
  m.allback = std::move(back);
  return m;
}

std::string num(double v) {
  char b[16];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// One Asian handicap line for one side: `margin` is that side's goal
// margin, the line `quarters` quarters of a goal (-3 = -0.75). A quarter
// line is half the stake on each neighbouring line, one whole and one
// half: on the whole line's edge that half comes back and the other half
// wins or loses.
ShippedMarket asian(const std::string& side, const std::string& margin, int quarters, const std::string& code) {
  const std::string name = "AH " + side + " " + (quarters > 0 ? "+" : "") + num(quarters / 4.0);
  const std::string m = "(" + margin + ")";
  auto is = [&](const char* op, int v) { return m + op + std::to_string(v); };
  const int rest = ((quarters % 4) + 4) % 4;
  if (rest == 0) {  // whole line: the stake back on its edge
    const int edge = -quarters / 4;
    return detail(name, "AH", code, is(">", edge), is("<", edge), kNo, kNo, is("=", edge));
  }
  if (rest == 2) {  // half line: the smallest winning margin
    const int win = (-quarters + 2) / 4;
    return detail(name, "AH", code, is(">=", win), is("<", win));
  }
  // The whole neighbour: above the line (x.25 taken: -0.25 next to 0) or below (+0.25 next to 0).
  const int wholeQuarters = (rest == 3) ? quarters + 1 : quarters - 1;
  const int edge = -wholeQuarters / 4;
  if (wholeQuarters > quarters)  // on the edge the half line loses
    return detail(name, "AH", code, is(">", edge), is("<", edge), kNo, is("=", edge));
  return detail(name, "AH", code, is(">", edge), is("<", edge), is("=", edge));
}

std::vector<ShippedMarket> build() {
  std::vector<ShippedMarket> v;
  int code = 100;
  auto next = [&] { return std::to_string(++code); };

  v.push_back(group("FT Result", "1"));
  v.push_back(detail("FT 1", "1", next(), "scor1>scor2", "scor1<=scor2"));
  v.push_back(detail("FT X", "1", next(), "scor1=scor2", "scor1<>scor2"));
  v.push_back(detail("FT 2", "1", next(), "scor1<scor2", "scor1>=scor2"));

  v.push_back(group("HT Result", "2"));
  v.push_back(detail("HT 1", "2", next(), "scorp1>scorp2", "scorp1<=scorp2"));
  v.push_back(detail("HT X", "2", next(), "scorp1=scorp2", "scorp1<>scorp2"));
  v.push_back(detail("HT 2", "2", next(), "scorp1<scorp2", "scorp1>=scorp2"));

  v.push_back(group("Double chance", "3"));
  v.push_back(detail("1X", "3", next(), "scor1>=scor2", "scor1<scor2"));
  v.push_back(detail("12", "3", next(), "scor1<>scor2", "scor1=scor2"));
  v.push_back(detail("X2", "3", next(), "scor1<=scor2", "scor1>scor2"));

  v.push_back(group("Over/Under", "4"));
  for (int k = 0; k <= 4; ++k) {
    const std::string line = std::to_string(k) + ".5";
    v.push_back(detail("Over " + line, "4", next(), "scor1+scor2>" + std::to_string(k),
                       "scor1+scor2<=" + std::to_string(k)));
    v.push_back(detail("Under " + line, "4", next(), "scor1+scor2<=" + std::to_string(k),
                       "scor1+scor2>" + std::to_string(k)));
  }

  v.push_back(group("GG/NG", "5"));
  v.push_back(detail("GG", "5", next(), "scor1>0 .AND. scor2>0", "scor1=0 .OR. scor2=0"));
  v.push_back(detail("NG", "5", next(), "scor1=0 .OR. scor2=0", "scor1>0 .AND. scor2>0"));

  v.push_back(group("Correct score", "6"));
  for (int h = 0; h <= 3; ++h)
    for (int a = 0; a <= 3; ++a) {
      const std::string is = "scor1=" + std::to_string(h) + " .AND. scor2=" + std::to_string(a);
      v.push_back(detail("CS " + std::to_string(h) + "-" + std::to_string(a), "6", next(), is, "!(" + is + ")"));
    }

  v.push_back(group("HT/FT", "7"));
  const char* sides[] = {"1", "X", "2"};
  const char* ht[] = {"scorp1>scorp2", "scorp1=scorp2", "scorp1<scorp2"};
  const char* ft[] = {"scor1>scor2", "scor1=scor2", "scor1<scor2"};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const std::string is = std::string(ht[i]) + " .AND. " + ft[j];
      v.push_back(detail(std::string("HT/FT ") + sides[i] + "/" + sides[j], "7", next(), is, "!(" + is + ")"));
    }

  v.push_back(group("AH", "8"));
  for (int q : {-8, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 8}) {
    v.push_back(asian("Home", "scor1-scor2", q, next()));
    v.push_back(asian("Away", "scor2-scor1", q, next()));
  }
  return v;
}

}  // namespace

const std::vector<ShippedMarket>& shippedMarkets() {
  static const std::vector<ShippedMarket> v = build();
  return v;
}

}  // namespace zelkor::betting

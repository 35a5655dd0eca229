#include "upcoming/poissonexport.h"

#include <string>

#include "football/poisson.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

std::string two(int n) { return std::to_string(n / 10) + std::to_string(n % 10); }

}  // namespace

Schema poissonSchema() {
  Schema s = {C("league", 30),    C("date", 21),       C("hometeam", 30), C("awayteam", 30),
              C("codechipa1", 5), C("codechipa2", 5),  C("codmeci", 10),  N("scor1", 3),
              N("scor2", 3),      N("scorp1", 3),      N("scorp2", 3)};
  auto percent = [&](std::string name) { s.push_back(N(std::move(name), 6, 2)); };
  auto fraction = [&](std::string name) { s.push_back(N(std::move(name), 6, 4)); };
  for (int g = 0; g < 10; ++g) percent("goalsh" + std::to_string(g));
  for (int g = 0; g < 10; ++g) percent("goalsa" + std::to_string(g));
  for (const char* f : {"homewin", "draw", "awaywin"}) percent(f);
  for (int n = 0; n < 5; ++n) percent("over" + two(n * 10 + 5));
  for (int n = 0; n < 5; ++n) percent("under" + two(n * 10 + 5));
  for (const auto& sc : kPoissonScores) percent("scor" + std::to_string(sc[0]) + std::to_string(sc[1]));
  for (const char* f : {"gg", "ng", "odd", "even"}) fraction(f);
  for (const auto& line : football::poisson::handicapLines()) {
    fraction(std::string(line.homeField));
    fraction(std::string(line.awayField));
  }
  return s;
}

void fillPoisson(const Table& list, const std::vector<int>& rows, Table& poisson) {
  namespace fp = football::poisson;
  poisson.zap();
  auto in = [&](const char* name) { return list.field(name); };
  const Field league = in("league"), date = in("datamecic"), home = in("txtechipa1"), away = in("txtechipa2"),
              code1 = in("codechipa1"), code2 = in("codechipa2"), code = in("codmeci"), s1 = in("scor1"),
              s2 = in("scor2"), p1 = in("scorp1"), p2 = in("scorp2"), lh = in("customh"), la = in("customa");
  std::vector<Field> out;
  for (const FieldDef& f : poisson.schema()) out.push_back(poisson.field(f.name));
  for (int rec : rows) {
    const football::GoalGrid<double> g = fp::gameGrid(list.num(lh, rec), list.num(la, rec));
    const auto& m = g.sums();
    std::vector<double> numbers;
    for (double p : g.home()) numbers.push_back(100 * p);
    for (double p : g.away()) numbers.push_back(100 * p);
    for (double p : {m.home, m.draw, m.away}) numbers.push_back(100 * p);
    for (int n = 0; n < 5; ++n) numbers.push_back(100 * g.over(n));
    for (int n = 0; n < 5; ++n) numbers.push_back(100 * g.under(n));
    for (const auto& sc : kPoissonScores) numbers.push_back(100 * g.cell(sc[0], sc[1]));
    double even = 0;
    for (int h = 0; h < football::kGridGoals; ++h)
      for (int a = 0; a < football::kGridGoals; ++a)
        if ((h + a) % 2 == 0) even += g.cell(h, a);
    for (double p : {g.bothScore(), g.notBothScore(), 1 - even, even}) numbers.push_back(p);
    for (const fp::HandicapPrices& p : fp::handicapPrices(m)) {
      numbers.push_back(p.homeShare());
      numbers.push_back(p.awayShare());
    }
    poisson.appendFilled([&](Table& t, int r) {
      t.setStr(out[0], r, text::trim(list.str(league, rec)));
      t.setStr(out[1], r, text::trim(list.str(date, rec)));
      t.setStr(out[2], r, text::trim(list.str(home, rec)));
      t.setStr(out[3], r, text::trim(list.str(away, rec)));
      t.setStr(out[4], r, list.str(code1, rec));
      t.setStr(out[5], r, list.str(code2, rec));
      t.setStr(out[6], r, list.str(code, rec));
      t.setNum(out[7], r, list.num(s1, rec));
      t.setNum(out[8], r, list.num(s2, rec));
      t.setNum(out[9], r, list.num(p1, rec));
      t.setNum(out[10], r, list.num(p2, rec));
      for (size_t i = 0; i < numbers.size(); ++i) t.setNum(out[11 + i], r, numbers[i]);
    });
  }
}

}  // namespace zelkor::upcoming

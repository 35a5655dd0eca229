/*
 * Computes the Poisson figures of the chosen list records and puts them, one output row per
 * record, in place of the target table's content. figureFields names the figure fields and
 * fillPoisson pushes the values in the same order, so name and value are tied by position alone.
 * Texts are written row by row, numbers gathered by column and written at the end. The target is
 * replaced only once the new table is complete.
 */
#include "upcoming/poissonexport.h"

#include <algorithm>
#include <string>

#include "football/poisson.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

std::string two(int n) { return std::to_string(n / 10) + std::to_string(n % 10); }

// The computed figures' fields, in the order fillPoisson computes them.
std::vector<std::string> figureFields() {
  std::vector<std::string> names;
  for (const char* side : {"goalsh", "goalsa"})
    for (int g = 0; g < 10; ++g) names.push_back(side + std::to_string(g));
  for (const char* f : {"homewin", "draw", "awaywin"}) names.push_back(f);
  for (const char* kind : {"over", "under"})
    for (int n = 0; n < 5; ++n) names.push_back(kind + two(n * 10 + 5));
  for (const auto& sc : kPoissonScores) names.push_back("scor" + std::to_string(sc[0]) + std::to_string(sc[1]));
  for (const char* f : {"gg", "ng", "odd", "even"}) names.push_back(f);
  // Home before away for each line, as the two shares are pushed in fillPoisson.
  for (const auto& line : football::poisson::handicapLines()) {
    names.push_back(std::string(line.homeField));
    names.push_back(std::string(line.awayField));
  }
  return names;
}

}  // namespace

void fillPoisson(const Table& list, const std::vector<int>& rows, Table& target, Progress* progress) {
  namespace fp = football::poisson;
  QuietProgress quiet;
  // The bar runs over the whole list, not over `rows`, because each step reports the record
  // number. An empty list still gets a length of 1.
  ProgressRun bar(progress ? *progress : quiet, std::max(1, list.recordCount()));
  Table poisson = target.emptyCopy("poisson");
  auto in = [&](const char* name) { return list.field(name); };
  const Field league = in("league"), date = in("datamecic"), home = in("txtechipa1"), away = in("txtechipa2"),
              code1 = in("codechipa1"), code2 = in("codechipa2"), code = in("codmeci"), s1 = in("scor1"),
              s2 = in("scor2"), p1 = in("scorp1"), p2 = in("scorp2"), lh = in("customh"), la = in("customa");
  std::vector<Field> out;
  for (const char* name : {"league", "date", "hometeam", "awayteam", "codechipa1", "codechipa2", "codmeci", "scor1",
                           "scor2", "scorp1", "scorp2"})
    out.push_back(poisson.field(name));
  for (const std::string& name : figureFields()) out.push_back(poisson.field(name));
  // The records are appended first and each number field is then written
  // in one bulk write: a season list has some 26,000 rows of 90 figures.
  Table& t = poisson;
  std::vector<int> recs;
  recs.reserve(rows.size());
  for (size_t k = 0; k < rows.size(); ++k) recs.push_back(t.append());
  // The first seven entries of `out` are texts; the four scores and all figures follow, so
  // numbers[i] belongs to out[7 + i]. A name added to figureFields needs its push at the same
  // place below, otherwise later values land in the wrong fields and the copy into `columns` reads
  // past the end of `numbers`.
  const size_t numberFields = out.size() - 7;
  std::vector<std::vector<double>> columns(numberFields, std::vector<double>(rows.size()));
  std::vector<double> numbers;
  for (size_t k = 0; k < rows.size(); ++k) {
    const int rec = rows[k], r = recs[k];
    const football::GoalGrid<double> g = fp::gameGrid(list.num(lh, rec), list.num(la, rec));
    const auto& m = g.sums();
    numbers.clear();
    for (Field f : {s1, s2, p1, p2}) numbers.push_back(list.num(f, rec));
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
    // These four go in as shares of 1, without the factor 100 used above. Odd is what even leaves:
    // even 0.52 gives odd 0.48.
    for (double p : {g.bothScore(), g.notBothScore(), 1 - even, even}) numbers.push_back(p);
    for (const fp::HandicapPrices& p : fp::handicapPrices(m)) {
      numbers.push_back(p.homeShare());
      numbers.push_back(p.awayShare());
    }
    for (size_t i = 0; i < numberFields; ++i) columns[i][k] = numbers[i];
    t.setStr(out[0], r, text::trim(list.str(league, rec)));
    t.setStr(out[1], r, text::trim(list.str(date, rec)));
    t.setStr(out[2], r, text::trim(list.str(home, rec)));
    t.setStr(out[3], r, text::trim(list.str(away, rec)));
    t.setStr(out[4], r, list.str(code1, rec));
    t.setStr(out[5], r, list.str(code2, rec));
    t.setStr(out[6], r, list.str(code, rec));
    bar->step(rec);
  }
  for (size_t i = 0; i < numberFields; ++i) t.setNums(out[7 + i], recs, columns[i]);
  target.replaceContent(poisson);
}

}  // namespace zelkor::upcoming

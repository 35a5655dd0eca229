#include "upcoming/exports/poissonexport.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>
#include <string>

#include "football/poisson.h"
#include "platform/parallel.h"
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
  for (const auto& line : football::poisson::handicapLines()) {
    names.push_back(std::string(line.homeField));
    names.push_back(std::string(line.awayField));
  }
  return names;
}

// The text fields copied from the list, in the table's field order: the
// first four trimmed at both ends, the codes as they are.
constexpr const char* kTextFrom[] = {"league", "datamecic", "txtechipa1", "txtechipa2", "codechipa1", "codechipa2", "codmeci"};
constexpr const char* kTextTo[] = {"league", "date", "hometeam", "awayteam", "codechipa1", "codechipa2", "codmeci"};
constexpr size_t kTexts = std::size(kTextFrom), kTrimmedTexts = 4;

// The number fields of one game, in figureFields' order after the four
// scores: the figures of the grid of its two expected-goal values.
void figuresOf(double lambdaHome, double lambdaAway, double* to) {
  namespace fp = football::poisson;
  const football::GoalGrid<double> g = fp::gameGrid(lambdaHome, lambdaAway);
  const auto& m = g.sums();
  auto put = [&](double v) { *to++ = v; };
  for (double p : g.home()) put(100 * p);
  for (double p : g.away()) put(100 * p);
  for (double p : {m.home, m.draw, m.away}) put(100 * p);
  for (int n = 0; n < 5; ++n) put(100 * g.over(n));
  for (int n = 0; n < 5; ++n) put(100 * g.under(n));
  for (const auto& sc : kPoissonScores) put(100 * g.cell(sc[0], sc[1]));
  double even = 0;
  for (int h = 0; h < football::kGridGoals; ++h)
    for (int a = 0; a < football::kGridGoals; ++a)
      if ((h + a) % 2 == 0) even += g.cell(h, a);
  for (double p : {g.bothScore(), g.notBothScore(), 1 - even, even}) put(p);
  for (const fp::HandicapPrices& p : fp::handicapPrices(m)) {
    put(p.homeShare());
    put(p.awayShare());
  }
}

// The number fields: the four scores, then the figures.
constexpr size_t kNumbers = 4 + 2 * football::kGridGoals + 3 + 10 + std::size(kPoissonScores) + 4 +
                            2 * size_t(football::poisson::kHandicapLines);

// What the threads pricing the rows read and where they write.
struct Pricing {
  const Table* list;
  const int* rows;  // the list's records
  size_t n;         // how many
  Field lh, la, scores[4], textFrom[kTexts];
  size_t widths[kTexts];  // of the table's text fields
  double* values;         // field j of row k at [j * n + k]
  char* texts[kTexts];    // widths[j] bytes a row
  uint8_t* slow;          // text j of row k at [j * n + k]: not copied
};

// Rows [from, to) of the list: a few at a time into a buffer of their own,
// one row after another, then out to the fields' columns, so that a row
// does not touch a page of every field. The caller's Pricing is copied:
// it lies on a stack whose lines another thread writes.
void priceRows(const Pricing& shared, size_t from, size_t to) {
  const Pricing p = shared;
  constexpr size_t kFew = 32;
  double few[kFew][kNumbers];
  for (size_t at = from; at < to; at += kFew) {
    const size_t count = std::min(kFew, to - at);
    for (size_t i = 0; i < count; ++i) {
      const size_t k = at + i;
      const int rec = p.rows[k];
      for (size_t j = 0; j < 4; ++j) few[i][j] = p.list->num(p.scores[j], rec);
      figuresOf(p.list->num(p.lh, rec), p.list->num(p.la, rec), &few[i][4]);
      for (size_t j = 0; j < kTexts; ++j) {
        const std::string_view raw = p.list->raw(p.textFrom[j], rec);
        const std::string_view v = j < kTrimmedTexts ? text::trim(raw) : text::trimRight(raw);
        if (v.size() <= p.widths[j] && text::isAscii(v)) std::memcpy(p.texts[j] + k * p.widths[j], v.data(), v.size());
        else p.slow[j * p.n + k] = 1;
      }
    }
    for (size_t j = 0; j < kNumbers; ++j)
      for (size_t i = 0; i < count; ++i) p.values[j * p.n + at + i] = few[i][j];
  }
}

}  // namespace

void fillPoisson(const Table& list, const std::vector<int>& rows, Table& target, Progress* progress) {
  QuietProgress quiet;
  ProgressRun bar(progress ? *progress : quiet, std::max(1, list.recordCount()));
  Table poisson = target.emptyCopy("poisson");
  const size_t n = rows.size();
  // Field j of row k at [j * n + k]; the pages are first touched by the
  // thread that prices the row.
  const std::unique_ptr<double[]> values(new double[kNumbers * n]);
  // The texts as the table stores them, where they are plain ASCII that
  // fits; the others (marked) go through setStr, which tells what is wrong.
  std::string texts[kTexts];
  std::vector<uint8_t> slow(kTexts * n, 0);
  Pricing pricing{&list, rows.data(), n, list.field("customh"), list.field("customa"), {}, {}, {}, values.get(), {},
                  slow.data()};
  const char* const scoreFields[4] = {"scor1", "scor2", "scorp1", "scorp2"};
  std::vector<Field> numbers;
  for (size_t j = 0; j < 4; ++j) {
    pricing.scores[j] = list.field(scoreFields[j]);
    numbers.push_back(poisson.field(scoreFields[j]));
  }
  for (const std::string& name : figureFields()) numbers.push_back(poisson.field(name));
  Field textTo[kTexts];
  for (size_t j = 0; j < kTexts; ++j) {
    pricing.textFrom[j] = list.field(kTextFrom[j]);
    textTo[j] = poisson.field(kTextTo[j]);
    pricing.widths[j] = size_t(poisson.def(textTo[j]).width);
    texts[j].assign(n * pricing.widths[j], ' ');
    pricing.texts[j] = texts[j].data();
  }

  // The blank records first, then each field in one bulk write: a season
  // list has some 26,000 rows of 95 numbers. The rows are priced in blocks
  // on several threads, a stretch of the list at a time so the bar moves.
  const int first = poisson.appendBlank(int(n));
  std::vector<int> recs(n);
  for (size_t k = 0; k < n; ++k) recs[k] = first + int(k);
  constexpr size_t kBlock = 256, kStretch = 16 * kBlock;
  const unsigned threads = n < 2 * kBlock ? 1 : threadsUpTo(8);
  for (size_t from = 0; from < n; from += kStretch) {
    const size_t to = std::min(n, from + kStretch);
    parallelFor((to - from + kBlock - 1) / kBlock, threads, [&](size_t b) {
      priceRows(pricing, from + b * kBlock, std::min(to, from + (b + 1) * kBlock));
    });
    for (size_t k = from; k < to; ++k) bar->step(rows[k]);
  }

  for (size_t j = 0; j < kTexts; ++j) poisson.setTexts(textTo[j], recs, texts[j]);
  for (size_t k = 0; k < n; ++k)
    for (size_t j = 0; j < kTexts; ++j)
      if (slow[j * n + k]) {
        const std::string s = list.str(pricing.textFrom[j], rows[k]);
        poisson.setStr(textTo[j], recs[k], j < kTrimmedTexts ? text::trim(s) : std::string_view(s));
      }
  std::vector<std::span<const double>> columns;
  for (size_t j = 0; j < kNumbers; ++j) columns.emplace_back(&values[j * n], n);
  poisson.setNums(numbers, recs, columns);
  target.replaceContent(std::move(poisson));
}

}  // namespace zelkor::upcoming

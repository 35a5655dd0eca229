/*
 * Builds the chart rows, text lines and value axis for one match at one bookmaker. oddsMovement
 * filters the indexed records, sorts them by time, spreads their prices over five columns and
 * formats a line through movementLine for each price of the chosen bet type.
 */
#include "upcoming/panels/oddsmovement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/coretables.h"
#include "platform/text.h"

namespace zelkor::upcoming {

std::string movementLine(int record, double lastchange, int vptimezone, double price) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "R%2d:   %s   %6.3f", record,
                odds::lastchangeText(lastchange, vptimezone).c_str(), price);
  return buf;
}

OddsMovement oddsMovement(const Table& odds, const odds::OddsIndex& index, std::string_view codmeci,
                          std::string_view bookie, int betType, int vptimezone) {
  const OddsFields f(odds);
  // Types outside 1 to 5 are pulled to the nearest end, so 0 acts as 1 and 7 as 5; k is then the
  // column index.
  const int k = std::clamp(betType, 1, 5) - 1;
  std::vector<int> mine;
  for (int r : index.rows(codmeci))
    if (!odds.isDeleted(r) && text::trim(odds.raw(f.bookie, r)) == text::trim(bookie)) mine.push_back(r);
  mine = odds.sortedRows({{f.lastchange, false}}, mine);

  OddsMovement out;
  // Growing the vector can move its rows, so a returned reference holds only until the next call.
  auto row = [&](size_t i) -> std::array<double, 5>& {
    if (out.rows.size() <= i) out.rows.resize(i + 1, {0, 0, 0, 0, 0});
    return out.rows[i];
  };
  size_t lineRun = 0, totalsRun = 0;
  for (int r : mine) {
    const std::string_view market = text::trim(odds.raw(f.bettype, r));
    std::array<double, 3> prices{};
    int first = 0;  // the column of prices[0]
    size_t at = 0;
    if (market == "line") {
      prices = {odds.num(f.oddhome, r), odds.num(f.odddraw, r), odds.num(f.oddaway, r)};
      at = lineRun++;
    } else if (market == "totals" && std::fabs(odds.num(f.odddraw, r) - 2.5) < 1e-6) {
      prices = {odds.num(f.oddhome, r), 0, odds.num(f.oddaway, r)};
      first = 3;
      at = totalsRun++;
    } else {
      continue;
    }
    auto& cells = row(at);
    for (int c = 0; c < 3; ++c) {
      // A totals record puts prices[0] in column 3 and prices[2] in column 4; its middle value is
      // the goal line, not a price, and is skipped.
      const int column = first == 3 ? (c == 0 ? 3 : c == 2 ? 4 : -1) : c;
      if (column < 0) continue;
      cells[size_t(column)] = prices[size_t(c)];
      if (column == k && prices[size_t(c)] > 0)
        out.lines.push_back(movementLine(int(at) + 1, odds.num(f.lastchange, r), vptimezone, prices[size_t(c)]));
    }
  }
  // Runs after the lines were numbered, so a line's R number can be higher than its row's final
  // position.
  std::erase_if(out.rows, [](const std::array<double, 5>& r) {
    return std::all_of(r.begin(), r.end(), [](double v) { return v == 0; });
  });

  double largest = 0, smallest = 0;
  for (const auto& r : out.rows) {
    const double v = r[size_t(k)];
    largest = std::max(largest, v);
    if (v > 0 && (smallest == 0 || v < smallest)) smallest = v;
  }
  out.axisMaximum = std::max(0.0, largest);
  // The lower bound is capped at 50: a smallest price of 1.85 stays, 60 becomes 50.
  out.axisMinimum = smallest > 0 ? std::min(50.0, smallest) : 0;
  return out;
}

}  // namespace zelkor::upcoming

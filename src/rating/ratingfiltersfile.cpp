/*
 * Writes the saved filters to a spreadsheet file and reads such a file back into the table. Saving
 * puts out the header and then one row per filter, backtest figures included. Loading checks the
 * sheet cell by cell and stops at the first bad one, reporting its place; only when the whole
 * sheet has passed does replaceFilters change the table. The backtest figures in the file are not
 * read back. Cells are found by position, so the column numbers, the header and the field list
 * must keep one order.
 */
#include "rating/ratingfiltersfile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/text.h"
#include "rating/ratingfilter.h"

namespace zelkor::rating {

namespace {

// Columns of the file, 0-based, in the order of the header.
enum Column {
  // Must follow filterFileHeader and the field list in filterFileRow, since cells are addressed by
  // these numbers and not by header text.
  cLeague = 0, cActiv, cBet, cProbabilities, cProbabilities2, cOdds, cOdds2, cValue, cMinvalue, cGametype,
  cNrmeciuri, cGames, cWon, cLost, cAvgodd, cProfit, cCodsteag, cCodleague
};

// Must equal the width of `league` in filterratingSchema; a longer text is refused.
constexpr size_t kLeagueWidth = 60;  // `league` of the table

std::string lower(std::string_view s) {
  std::string out(text::trim(s));
  for (char& c : out) c = text::lowerAscii(c);
  return out;
}

// A cell as a number: a number cell, or a text that is one number.
std::optional<double> numberOf(const Cell& c) {
  // Infinity and not-a-number are refused, so the range tests that follow deal with finite values
  // only.
  if (c.kind == Cell::Kind::Number) return std::isfinite(c.number) ? std::optional(c.number) : std::nullopt;
  if (c.kind != Cell::Kind::Text) return std::nullopt;
  const std::string t(text::trim(c.text));
  if (t.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // The number must use up the whole text: "45" passes, but "45%" leaves the sign unread and is
  // refused.
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> wholeIn(const Cell& c, int low, int high) {
  const std::optional<double> v = numberOf(c);
  // Compared as a double before the conversion, so a huge number is refused and cannot overflow
  // the int. 54.0 passes and 54.5 does not.
  if (!v || *v != std::floor(*v) || *v < low || *v > high) return std::nullopt;
  return int(*v);
}

std::optional<double> priceIn(const Cell& c, double highest) {
  const std::optional<double> v = numberOf(c);
  if (!v) return std::nullopt;
  // Rounding to cents comes before the range test: with a highest price of 10, 10.004 becomes
  // 10.00 and passes, while 10.006 becomes 10.01 and fails. A price between the editor's steps,
  // such as 2.03, is accepted.
  const double cents = std::round(*v * 100) / 100;
  if (cents < 1.0 || cents > highest) return std::nullopt;
  return cents;
}

// A code cell: its text, or a whole number written back with its leading
// zeros (a spreadsheet program may have turned "0101" into 101).
std::string codeOf(const Cell& c, size_t width) {
  // Only number cells are padded: 101 at width 4 becomes "0101", while the text "101" stays as it
  // is. A negative, fractional or larger number gives an empty string.
  if (c.kind == Cell::Kind::Number && c.number >= 0 && c.number == std::floor(c.number) && c.number < 1e6) {
    std::string s = std::to_string(int64_t(c.number));
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
  }
  return c.kind == Cell::Kind::Text ? std::string(text::trim(c.text)) : std::string();
}

// An empty text is neither true nor false, so a filter row has to say whether it is active.
std::optional<bool> flagOf(const Sheet& sheet, int row, int column) {
  const std::string t = lower(sheet.text(row, column));
  if (t == "t" || t == "true" || t == "1" || t == "y") return true;
  if (t == "f" || t == "false" || t == "0" || t == "n") return false;
  return std::nullopt;
}

// Case matters here, unlike in flagOf: the text is stored as read, and marketOfBetText and
// gameTypeOfText later look for the exact spelling.
template <class List>
std::optional<std::string> itemOf(const List& list, const Sheet& sheet, int row, int column) {
  const std::string t(text::trim(sheet.text(row, column)));
  for (std::string_view item : list)
    if (t == item) return t;
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& filterFileHeader() {
  static const std::vector<std::string> names = {
      "league", "activ",    "bet",       "probabilities", "probabilities2", "odds",
      "odds2",  "value",    "minvalue",  "gametype",      "nrmeciuri",      "games",
      "won",    "lost",     "avgodd",    "profit",        "codsteag",       "codleague"};
  return names;
}

std::vector<Cell> filterFileRow(const Table& t, int rec) {
  // The table's own names, in the order of the header; the two probability columns are named
  // differently in the file.
  static const char* const fields[kFilterFileColumns] = {
      "league", "activ", "bet",       "probabilit", "probabili2", "odds",   "odds2",    "value",    "minvalue",
      "gametype", "nrmeciuri", "games", "won",       "lost",       "avgodd", "profit",   "codsteag", "codleague"};
  std::vector<Cell> row;
  row.reserve(kFilterFileColumns);
  for (const char* name : fields) {
    const Field f = t.field(name);
    switch (t.def(f).type) {
      case FieldType::Logical: row.push_back(Cell::flag(t.flag(f, rec))); break;
      // The codes are character fields and so go out as text, which keeps the leading zero of
      // "0101".
      case FieldType::Character: row.push_back(Cell::of(std::string(text::trim(t.str(f, rec))))); break;
      default: row.push_back(Cell::of(t.num(f, rec))); break;
    }
  }
  return row;
}

void saveFiltersFile(Files& files, const Path& target, const Table& filters) {
  XlsWriter w(files, target);
  w.header(filterFileHeader());
  filters.forEach([&](int rec) { w.row(filterFileRow(filters, rec)); });
  w.commit();
}

std::variant<std::vector<SavedFilter>, FilterFileFault> filtersOfSheet(const Sheet& sheet,
                                                                        const std::vector<std::string>& leagueCodes) {
  // Column 0 marks a fault of the sheet as a whole, for which filterFileFaultText names no cell.
  if (sheet.text(0, cLeague) != "league" || sheet.text(0, cGametype) != "gametype") return FilterFileFault{1, 0, {}};
  const std::vector<std::string>& names = filterFileHeader();
  std::vector<SavedFilter> out;
  for (int r = 1; r < sheet.rows; ++r) {
    bool blank = true;
    for (int c = 0; c < kFilterFileColumns && blank; ++c) blank = sheet.at(r, c).kind == Cell::Kind::Empty;
    if (blank) continue;  // a row left empty between filters
    // Sheet positions count from 0 and the fault from 1: r = 4 in the bet column, 2, is reported
    // as row 5, column 3.
    const auto fault = [&](int column) { return FilterFileFault{r + 1, column + 1, names[size_t(column)]}; };
    SavedFilter f;
    f.league = std::string(text::trim(sheet.text(r, cLeague)));
    if (f.league.size() > kLeagueWidth) return fault(cLeague);
    const std::optional<bool> active = flagOf(sheet, r, cActiv);
    if (!active) return fault(cActiv);
    f.active = *active;
    const std::optional<std::string> bet = itemOf(kBetTexts, sheet, r, cBet);
    if (!bet) return fault(cBet);
    f.bet = *bet;
    const std::optional<int> pLow = wholeIn(sheet.at(r, cProbabilities), 1, 100);
    if (!pLow) return fault(cProbabilities);
    const std::optional<int> pHigh = wholeIn(sheet.at(r, cProbabilities2), 1, 100);
    if (!pHigh) return fault(cProbabilities2);
    f.probabilityLow = *pLow;
    f.probabilityHigh = *pHigh;
    const std::optional<double> oLow = priceIn(sheet.at(r, cOdds), kHighestOdds);
    if (!oLow) return fault(cOdds);
    // The upper price has the higher limit, so 12.50 is accepted here but would be refused as the
    // lower price.
    const std::optional<double> oHigh = priceIn(sheet.at(r, cOdds2), kHighestOdds2);
    if (!oHigh) return fault(cOdds2);
    f.oddsLow = *oLow;
    f.oddsHigh = *oHigh;
    const std::string value = lower(sheet.text(r, cValue));
    if (value != "value" && !value.empty()) return fault(cValue);
    // Stored as a blank, as readEditor does, so that a loaded filter compares equal to the same
    // one made in the editor.
    f.value = value.empty() ? " " : "value";
    const std::optional<int> minValue = wholeIn(sheet.at(r, cMinvalue), 0, 100);
    // Only multiples of 5 exist in the editor's list: 35 passes and 37 is refused.
    if (!minValue || *minValue % 5 != 0) return fault(cMinvalue);
    f.minValue = *minValue;
    const std::optional<std::string> gameType = itemOf(kGameTypeTexts, sheet, r, cGametype);
    if (!gameType) return fault(cGametype);
    f.gameType = *gameType;
    const std::optional<int> trust = wholeIn(sheet.at(r, cNrmeciuri), 0, 500);
    if (!trust) return fault(cNrmeciuri);
    f.trust = *trust;
    f.codleague = codeOf(sheet.at(r, cCodleague), 4);
    // The code must be "9999" or a known league's; the league text beside it is not compared with
    // it.
    if (f.codleague != "9999" &&
        std::find(leagueCodes.begin(), leagueCodes.end(), f.codleague) == leagueCodes.end())
      return fault(cCodleague);
    const std::string country = f.codleague.substr(0, 2);
    f.codsteag = codeOf(sheet.at(r, cCodsteag), 2);
    // A missing country code is taken from the league code, "0101" giving "01" and "9999" giving
    // "99"; one that is present must agree.
    if (f.codsteag.empty()) f.codsteag = country;
    if (f.codsteag != country) return fault(cCodsteag);
    out.push_back(std::move(f));
  }
  return out;
}

std::variant<std::vector<SavedFilter>, FilterFileFault> readFiltersFile(const Path& path,
                                                                         const std::vector<std::string>& leagueCodes,
                                                                         const SheetReadOptions& options) {
  return filtersOfSheet(readFirstSheet(path, options), leagueCodes);
}

std::optional<FilterFileFault> loadFiltersFile(Table& filters, const Path& path,
                                               const std::vector<std::string>& leagueCodes,
                                               const SheetReadOptions& options) {
  auto read = readFiltersFile(path, leagueCodes, options);
  if (auto* fault = std::get_if<FilterFileFault>(&read)) return *fault;
  // Reached only without a fault, so a refused file leaves the table as it was. A sheet with a
  // good header and no filters empties the table.
  replaceFilters(filters, std::get<std::vector<SavedFilter>>(read));
  return std::nullopt;
}

std::string filterFileFaultText(const FilterFileFault& fault) {
  std::string t(kFilterFileRefused);
  // Row 1 is the header, whose fault has no field to name. Others add a line such as "Row 5,
  // column 3 (bet)."
  if (fault.row > 1)
    t += "\nRow " + std::to_string(fault.row) + ", column " + std::to_string(fault.column) + " (" + fault.field + ").";
  return t;
}

}  // namespace zelkor::rating

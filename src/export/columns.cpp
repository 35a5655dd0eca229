/*
 * Turns column descriptions into the headings and cells of a sheet, and answers country, rating
 * and season questions by code. writeRows derives headings and cells from one column list, which
 * keeps each heading over its own data. CoreLookups copies what it needs from both tables when
 * built, so later changes to them do not reach its answers.
 */
#include "export/columns.h"


#include "data/coretables.h"
#include "platform/text.h"

namespace zelkor::exporting {

OutColumn fieldColumn(const Table& t, std::string_view field, std::string heading) {
  const Field f = t.field(field);
  if (heading.empty()) heading = std::string(field);
  return OutColumn(std::move(heading), t, f);
}

std::vector<OutColumn> fieldColumns(const Table& t, const std::vector<std::string_view>& fields) {
  std::vector<OutColumn> out;
  out.reserve(fields.size());
  for (std::string_view f : fields) out.push_back(fieldColumn(t, f));
  return out;
}

std::vector<std::string> headingsOf(const std::vector<OutColumn>& columns) {
  std::vector<std::string> names;
  names.reserve(columns.size());
  for (const OutColumn& c : columns) names.push_back(c.heading);
  return names;
}

std::vector<SheetColumn> sheetColumns(const std::vector<OutColumn>& columns) {
  std::vector<SheetColumn> cols;
  cols.reserve(columns.size());
  for (const OutColumn& c : columns) {
    SheetColumn sc;
    // The first source present wins: a table field, then text, and value only when both are
    // absent.
    if (c.source)
      sc.field.emplace(*c.source, c.field);
    else if (c.text)
      sc.text = c.text;
    else
      sc.made = c.value;
    cols.push_back(std::move(sc));
  }
  return cols;
}

void writeRows(Sheet& sheet, const std::vector<OutColumn>& columns, const std::vector<int>& rows) {
  sheet.header(headingsOf(columns));
  sheet.records(sheetColumns(columns), rows);
}

std::string padded(int n, int width) {
  std::string s = std::to_string(n);
  // Longer numbers stay whole: 7 to width 2 gives 07, 123 stays 123. Without the test the unsigned
  // subtraction would wrap.
  if (int(s.size()) < width) s.insert(0, size_t(width) - s.size(), '0');
  return s;
}

bool flagSet(const Table& t, Field f, int rec) {
  switch (t.def(f).type) {
    case FieldType::Logical: return t.flag(f, rec);
    case FieldType::Character:
    // Just a lone 1 counts, so 01 is not set.
    case FieldType::Memo: return text::trim(t.str(f, rec)) == "1";
    case FieldType::Date:
    case FieldType::DateTime: return false;
    default: return t.num(f, rec) == 1;
  }
}

CoreLookups::CoreLookups(const Table& campionate, const Table& echipe) {
  const LeagueFields lf(campionate);
  campionate.forEach([&](int r) {
    leagues_.emplace_back(std::string(text::trim(campionate.str(lf.cod, r))), campionate.str(lf.tara, r));
  });
  const TeamFields tf(echipe);
  echipe.forEach([&](int r) {
    // The first record of a code answers, as a locate would.
    teams_.try_emplace(std::string(text::trim(echipe.str(tf.codechipa, r))),
                       Team{echipe.num(tf.rating, r), echipe.str(tf.sezoane, r)});
  });
}

std::string CoreLookups::countryOf(std::string_view flagCode) const {
  const std::string_view code = text::trim(flagCode);
  // An empty code is a prefix of every league code and would return the first league's country.
  if (code.empty()) return "";
  // Leagues are tried in table order, and the first whose code begins with the flag code answers:
  // ab finds ab1 but not cab.
  for (const auto& [cod, tara] : leagues_)
    if (cod.compare(0, code.size(), code) == 0) return tara;
  return "";
}

double CoreLookups::ratingOf(std::string_view teamCode) const {
  const auto it = teams_.find(std::string(text::trim(teamCode)));
  // An unknown team gives 0, the same as a stored rating of 0.
  return it == teams_.end() ? 0 : it->second.rating;
}

std::string CoreLookups::seasonsOf(std::string_view teamCode) const {
  const auto it = teams_.find(std::string(text::trim(teamCode)));
  return it == teams_.end() ? std::string() : it->second.sezoane;
}

}  // namespace zelkor::exporting

/*
 * Copies either the form or the Elo pair of each listed game into one common pair of fields, with
 * home less away beside it, and supplies the captions to match.
 */
#include "upcoming/strengthpair.h"

#include <vector>

namespace zelkor::upcoming {

void fillStrengthPair(Table& list, int formElo) {
  // Any value but 2 means form; strengthCaptions() makes the same choice and must stay in step.
  const bool form = formElo != 2;
  const Field h = list.field(form ? "formah" : "elohomeo"), a = list.field(form ? "formaa" : "eloawayo");
  const Field fh = list.field("formaeloh"), fa = list.field("formaeloa"), fd = list.field("formadif");
  // Written a field at a time: a season list holds some 26,000 rows.
  const std::vector<int> rows = list.rows();
  std::vector<double> home(rows.size()), away(rows.size()), difference(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    home[i] = list.num(h, rows[i]);
    away[i] = list.num(a, rows[i]);
    difference[i] = home[i] - away[i];
  }
  list.setNums(fh, rows, home);
  list.setNums(fa, rows, away);
  list.setNums(fd, rows, difference);
}

StrengthCaptions strengthCaptions(int formElo) {
  return formElo == 2 ? StrengthCaptions{"EL", "O"} : StrengthCaptions{"Fo", "rm"};
}

}  // namespace zelkor::upcoming

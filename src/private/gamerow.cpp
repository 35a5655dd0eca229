/*
 * Resolves the fields once in the constructor, then derives the computed columns of one row per
 * call from one match record.
 */
#include "private/gamerow.h"

#include "data/storednumber.h"
#include "football/matchstate.h"
#include "football/score.h"
#include "platform/text.h"

namespace zelkor::privatescreens {

// The writer keeps a reference to the match table, which must outlive it. The row fields come from
// the table passed here, so `write` needs rows of that same layout.
GameRowWriter::GameRowWriter(const Table& m, const Table& rows)
    : m_(m), code_(m.field("codmeci")), state_(m.field("stare")), date_(m.field("datameci")),
      s1_(m.numberColumn(m.field("scor1"))), s2_(m.numberColumn(m.field("scor2"))),
      p1_(m.numberColumn(m.field("scorp1"))), p2_(m.numberColumn(m.field("scorp2"))),
      eh_(m.numberColumn(m.field("elohomeo"))), ea_(m.numberColumn(m.field("eloawayo"))),
      fh_(m.numberColumn(m.field("formah"))), fa_(m.numberColumn(m.field("formaa"))),
      codsteag_(rows.field("codsteag")), datamecic_(rows.field("datamecic")), elodiff_(rows.field("elodiff")),
      formadif_(rows.field("formadif")), result_(rows.field("result")) {}

void GameRowWriter::write(CustomerRows& rows, int r, int rec) const {
  // Records count from 1, number columns from 0.
  const size_t i = size_t(rec - 1);
  rows.setText(codsteag_, r, text::trim(m_.raw(code_, rec)).substr(0, 2));
  rows.setText(datamecic_, r, m_.date(date_, rec).toDmyShort());
  rows.setNum(elodiff_, r, eh_[i] - ea_[i]);
  rows.setNum(formadif_, r, fh_[i] - fa_[i]);
  // For an unplayed game nothing is written, and `result` stays as the row had it.
  if (football::isPlayed(m_.raw(state_, rec)))
    rows.setText(result_, r,
                 football::resultText(wholeIn(s1_[i], kStoredGoals), wholeIn(s2_[i], kStoredGoals),
                                      wholeIn(p1_[i], kStoredGoals), wholeIn(p2_[i], kStoredGoals)));
}

}  // namespace zelkor::privatescreens

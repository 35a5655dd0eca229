/*
 * Defines the layouts of the rating list and its archive, resolves their fields to handles, and
 * runs the rating over the list's rows. The schema and RatingListFields build flag names from the
 * same two name tables, so they must agree on every field. rateRows turns rows into RatedGame
 * values a block at a time, hands them to the calculator and writes the figures back into the same
 * rows. The list has to be filled beforehand, since the pass reads its codes, dates, teams and ELO
 * ratings.
 */
#include "rating/ratinglist.h"

#include <algorithm>
#include <string>

#include "data/codes.h"
#include "data/coretables.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "rating/ratingfilter.h"

namespace zelkor::rating {

namespace {

// The two tables run in step: index i names the same market in both, so "x" at index 1 goes with
// "cotae".
constexpr const char* kMarkets[] = {"1", "x", "2", "o", "u"};
constexpr const char* kOdds[] = {"cotaa", "cotae", "cotad", "cotao", "cotau"};

}  // namespace

// The order is part of the layout: the grid's 32 columns run from codsteag to formaa, and a field
// put in before formaa would shift them.
Schema ratingListSchema() {
  Schema s;
  auto same = [&](const char* f) { s.push_back(matchField(f)); };
  s.push_back(C("codsteag", 2));
  s.push_back(C("league", 40));
  same("datameci");
  same("etapa");
  same("txtechipa1");
  same("txtechipa2");
  for (const char* p : {"p1", "px", "p2", "po", "pu"}) s.push_back(N(p, 20, 12));
  for (const char* o : kOdds) same(o);
  s.push_back(C("result", 20));
  // Laid down from 5 to 1, so the latest game stands rightmost in its group of five.
  for (int i = 5; i >= 1; --i) s.push_back(N("mhr" + std::to_string(i), 1));
  for (int i = 5; i >= 1; --i) s.push_back(N("mar" + std::to_string(i), 1));
  same("elohomeo");
  same("eloawayo");
  s.push_back(N("nrmeciuri", 8));
  same("formah");
  same("formaa");
  for (const char* f : {"codmeci", "sezonul", "stare", "orameci", "codechipa1", "codechipa2", "scor1", "scor2",
                        "scorp1", "scorp2"})
    same(f);
  s.push_back(C("country", 40));
  s.push_back(L("selectat1"));
  s.push_back(L("selectat2"));
  for (const char* prefix : {"mp", "mcota", "hp", "hcota", "filtru"})
    for (int i = 0; i < 5; ++i) {
      const std::string p(prefix);
      // The odds flags are named after the odds fields, the others after the market.
      const std::string name = p == "mcota" || p == "hcota" ? p.substr(0, 1) + kOdds[i] : p + kMarkets[i];
      // "mcota" with index 0 gives "m" + "cotaa", the field mcotaa; "filtru" with index 1 gives
      // filtrux.
      s.push_back(N(name, 1));
    }
  s.push_back(N("mresult", 1));
  s.push_back(N("hresult", 1));
  // The red cards of the match, for the advanced goals window's in-play
  // tests over the list's games.
  same("redhm");
  same("redam");
  return s;
}

Schema ratingArchiveSchema() {
  Schema s = ratingListSchema();
  // Added at the end, so the shared fields keep their order and RatingListFields can serve either
  // table.
  s.push_back(L("selectat3"));
  return s;
}

void registerRatingLayouts(LayoutRegistry& registry) {
  registry.add(std::string(tbl::meciurirating), ratingListSchema(), true);
  registry.add(std::string(tbl::ratingarchive), ratingArchiveSchema(), false);
  registry.add(std::string(tbl::filterrating), filterratingSchema(), false);
}

RatingListFields::RatingListFields(const Table& t)
    : codsteag(t.field("codsteag")),
      league(t.field("league")),
      datameci(t.field("datameci")),
      etapa(t.field("etapa")),
      txtechipa1(t.field("txtechipa1")),
      txtechipa2(t.field("txtechipa2")),
      p1(t.field("p1")),
      px(t.field("px")),
      p2(t.field("p2")),
      po(t.field("po")),
      pu(t.field("pu")),
      cotaa(t.field("cotaa")),
      cotae(t.field("cotae")),
      cotad(t.field("cotad")),
      cotao(t.field("cotao")),
      cotau(t.field("cotau")),
      result(t.field("result")),
      elohomeo(t.field("elohomeo")),
      eloawayo(t.field("eloawayo")),
      nrmeciuri(t.field("nrmeciuri")),
      formah(t.field("formah")),
      formaa(t.field("formaa")),
      codmeci(t.field("codmeci")),
      sezonul(t.field("sezonul")),
      stare(t.field("stare")),
      orameci(t.field("orameci")),
      codechipa1(t.field("codechipa1")),
      codechipa2(t.field("codechipa2")),
      scor1(t.field("scor1")),
      scor2(t.field("scor2")),
      scorp1(t.field("scorp1")),
      scorp2(t.field("scorp2")),
      country(t.field("country")),
      selectat1(t.field("selectat1")),
      selectat2(t.field("selectat2")),
      mresult(t.field("mresult")),
      hresult(t.field("hresult")) {
  // Handles are found by name, so mhr[0] is mhr1 although the schema lays down mhr5 first.
  for (int i = 0; i < 5; ++i) {
    mhr[size_t(i)] = t.field("mhr" + std::to_string(i + 1));
    mar[size_t(i)] = t.field("mar" + std::to_string(i + 1));
    mp[size_t(i)] = t.field(std::string("mp") + kMarkets[i]);
    hp[size_t(i)] = t.field(std::string("hp") + kMarkets[i]);
    filtru[size_t(i)] = t.field(std::string("filtru") + kMarkets[i]);
    mcota[size_t(i)] = t.field(std::string("m") + kOdds[i]);
    hcota[size_t(i)] = t.field(std::string("h") + kOdds[i]);
  }
}

// rateRows writes none of the fields read here, so a whole block can be gathered before its first
// row is written.
RatedGame ratedGameOf(const Table& list, const RatingListFields& f, int rec) {
  return {std::string(text::trim(list.raw(f.codmeci, rec))),
          codes::value(text::trim(list.raw(f.sezonul, rec))),
          list.date(f.datameci, rec),
          std::string(text::trim(list.raw(f.codechipa1, rec))),
          std::string(text::trim(list.raw(f.codechipa2, rec))),
          list.num(f.elohomeo, rec),
          list.num(f.eloawayo, rec)};
}

int rateRows(Table& list, RatingCalculator& calc, const RatingSettings& settings, bool formMarks,
             const RatingPass& pass) {
  const RatingListFields f(list);
  const std::vector<int> rows = list.rows();
  const int total = int(rows.size());
  int worked = 0;
  // The rows are rated a block at a time (rateAll counts the similar games
  // of a block on several threads), then written, asked and shown row by
  // row as before.
  const size_t block = size_t(std::max(1, pass.block));
  std::vector<RatedGame> games;
  std::vector<RatingFigures> figures;
  int blockEnd = 0;
  size_t at = 0;
  for (int i = 0; i < total; ++i) {
    const int rec = rows[size_t(i)];
    // The gathering loop below skips rows by this same test. If the two differed, `at` would pair
    // figures with the wrong rows.
    if (text::trim(list.raw(f.country, rec)) == "1") continue;
    // A block counts games, not rows. With a block of 2 and rows A, archived, B, C, the first
    // block gathers A and B and blockEnd becomes 3; C opens the next. A block size of 0 would
    // gather nothing and leave figures[at] out of range, hence the floor of 1 above.
    if (i >= blockEnd) {
      games.clear();
      for (blockEnd = i; blockEnd < total && games.size() < block; ++blockEnd) {
        const int b = rows[size_t(blockEnd)];
        if (text::trim(list.raw(f.country, b)) != "1") games.push_back(ratedGameOf(list, f, b));
      }
      figures = calc.rateAll(games, settings, formMarks);
      at = 0;
    }
    // Asked after the block has been rated, so a stop may wait for one block's calculation and
    // then drops the figures not yet written.
    if (pass.stop && pass.stop()) break;
    // The position counts skipped rows too, so it can jump, and it does not reach the total when
    // the last row is archived.
    if (pass.progress) pass.progress(i + 1, total);
    const RatingFigures& r = figures[at++];
    list.setNum(f.p1, rec, r.p1);
    list.setNum(f.px, rec, r.px);
    list.setNum(f.p2, rec, r.p2);
    list.setNum(f.po, rec, r.po);
    list.setNum(f.pu, rec, r.pu);
    list.setNum(f.nrmeciuri, rec, r.trust);
    if (formMarks)
      for (size_t k = 0; k < 5; ++k) {
        list.setNum(f.mhr[k], rec, r.homeForm[k]);
        list.setNum(f.mar[k], rec, r.awayForm[k]);
      }
    ++worked;
  }
  return worked;
}

}  // namespace zelkor::rating

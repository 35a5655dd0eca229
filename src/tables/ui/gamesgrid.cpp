#include "tables/ui/gamesgrid.h"

#include "data/codes.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/resultmarks.h"
#include "tables/gameslist.h"
#include "tables/worktables.h"

namespace zelkor::tables::ui {

using zelkor::ui::GridColumn;
using namespace gamescolour;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// What the rules ask of a row, read by the handles of the list's layout.
struct Row {
  GamesListFields f;
  const ProgramState& state;
  const Date& today;

  bool postponed(const Table& t, int r) const { return football::isPostponed(t.raw(f.stare, r)); }
  bool played(const Table& t, int r) const { return football::isPlayed(t.raw(f.stare, r)); }
  football::ResultMark mark(const Table& t, int r) const { return football::resultMark(t.num(f.rezultat, r)); }
  bool summary(const Table& t, int r) const { return mark(t, r) == football::ResultMark::Summary; }
  // Dated the computer's day or later; a summary row has no date.
  bool fromToday(const Table& t, int r) const {
    const Date d = t.date(f.datameci, r);
    return !d.empty() && d >= today;
  }
  bool beforeToday(const Table& t, int r) const {
    const Date d = t.date(f.datameci, r);
    return !d.empty() && d < today;
  }
  bool virtualLeague() const { return state.selection.vptara == codes::kVirtualLeague; }
  bool playing() const { return state.tables.vpplaynow == 1; }
  football::Score score(const Table& t, int r) const { return {t.num(f.scor1, r), t.num(f.scor2, r)}; }
};

using Outcome = std::function<bool(const Table&, int)>;

}  // namespace

std::vector<GridColumn> gamesColumns(const ProgramState& state, const Date& today, const ResultColours& colours,
                                     ScoreHeaders headers) {
  // Handles by the list's layout, shared by every rule of the grid.
  const Table probe("meciurigridtables", meciurigridtablesSchema());
  const auto R = std::make_shared<const Row>(Row{GamesListFields(probe), state, today});
  const GamesListFields& f = R->f;

  std::vector<GridColumn> cols;
  auto add = [&](Field field, const char* caption, int width) -> GridColumn& {
    GridColumn c;
    c.field = field;
    c.caption = caption;
    c.width = width;
    cols.push_back(std::move(c));
    return cols.back();
  };

  // 1-5: the result or market colour of the chosen club's game.
  auto resultBackground = [R, colours](const Table& t, int r) {
    if (R->postponed(t, r)) return lightGrey;
    const football::ResultMark mark = R->mark(t, r);
    if (mark == football::ResultMark::Summary) return colours.computed;
    // The next opponent is marked in the standings only.
    const QColor c = mark == football::ResultMark::NextOpponent ? QColor() : resultColour(colours, mark);
    return c.isValid() ? c : kWhite;
  };
  add(f.sezonul, "S", 24).background = resultBackground;
  {
    GridColumn& c = add(f.datameci, "Date", 84);
    c.background = resultBackground;
    c.foreground = [R](const Table& t, int r) { return t.date(R->f.datameci, r).empty() ? kWhite : kBlack; };
  }
  add(f.etapa, "R", 26).background = resultBackground;
  // While a virtual round is played, the side that scored in the minute
  // just played lights up and the leading side is bold.
  auto team = [&](Field name, Field form, bool homeSide) {
    GridColumn& c = add(name, homeSide ? "Home team" : "Away team", 132);
    c.background = resultBackground;
    // A long name that the column cuts reads in full under the pointer.
    c.toolTip = [name](const Table& t, int r) { return QString::fromStdString(t.str(name, r)).trimmed(); };
    c.foreground = [R, form](const Table& t, int r) {
      return t.num(form, r) == 1 && R->playing() ? brightGreen : kBlack;
    };
    c.bold = [R, homeSide](const Table& t, int r) {
      const football::Side side = homeSide ? football::Side::Home : football::Side::Away;
      return football::sideResult(R->score(t, r), side) == football::SideResult::Won && R->virtualLeague() &&
             R->playing();
    };
  };
  team(f.txtechipa1, f.formah, true);
  team(f.txtechipa2, f.formaa, false);

  // 6-9: scores, hidden until the game is played (in a real league, until
  // the day after it).
  auto tintBackground = [R](const Table& t, int r) { return R->summary(t, r) ? tint : kWhite; };
  auto scoreShown = [R](const Table& t, int r) {
    return R->played(t, r) && !(R->fromToday(t, r) && !R->virtualLeague());
  };
  const bool real = headers == ScoreHeaders::Real;
  const char* scoreCaptions[4] = {real ? "" : "Fi", real ? "" : "nal", real ? "Re" : "Ha", real ? "al" : "lf"};
  const Field scores[4] = {f.scor1, f.scor2, f.scorp1, f.scorp2};
  for (int i = 0; i < 4; ++i) {
    GridColumn& c = add(scores[i], scoreCaptions[i], 24);
    c.background = tintBackground;
    c.foreground = [scoreShown](const Table& t, int r) { return scoreShown(t, r) ? kBlack : kWhite; };
    c.text = [scoreShown, field = scores[i]](const Table& t, int r) {
      return scoreShown(t, r) ? QString::number(t.num(field, r), 'f', 0) : QString();
    };
    c.align = Qt::AlignCenter;
  }

  // 10-13: statistics as "home-away"; " 0- 0" is a game without them.
  const std::pair<Field, const char*> stats[4] = {{f.ballp, "Ball P"}, {f.sut, "Sots"}, {f.sutt, "Sots/T"}, {f.cor, "Cor"}};
  for (const auto& [field, caption] : stats) {
    GridColumn& c = add(field, caption, 44);
    c.background = tintBackground;
    auto none = [field](const Table& t, int r) { return t.raw(field, r) == " 0- 0"; };
    c.foreground = [none](const Table& t, int r) { return none(t, r) ? kWhite : kBlack; };
    c.text = [none, field](const Table& t, int r) {
      return none(t, r) ? QString() : QString::fromStdString(t.str(field, r));
    };
    c.align = Qt::AlignCenter;
  }

  // 14-20: prices, coloured when their outcome happened, bold when it
  // happened in a game played before today; a price of 0 is none.
  auto price = [&](Field field, const char* caption, Outcome outcome, std::function<QColor(const Table&, int)> won) {
    GridColumn& c = add(field, caption, 40);
    c.format.decimals = 2;
    c.background = [R, outcome, won](const Table& t, int r) {
      if (R->postponed(t, r)) return lightGrey;
      if (!R->played(t, r) || R->fromToday(t, r)) return kWhite;
      if (!outcome(t, r)) return kWhite;
      return won(t, r);
    };
    c.bold = [R, outcome, field](const Table& t, int r) {
      return R->played(t, r) && R->beforeToday(t, r) && outcome(t, r) && t.num(field, r) > 0;
    };
    c.foreground = [field](const Table& t, int r) { return t.num(field, r) == 0 ? kWhite : kBlack; };
    c.text = [field](const Table& t, int r) {
      const double v = t.num(field, r);
      return v == 0 ? QString() : QString::number(v, 'f', 2);
    };
  };
  // 1X2: strong green when the winning price was the highest of the three.
  const Field result[3] = {f.cotaa, f.cotae, f.cotad};
  const char* resultCaptions[3] = {"1", "X", "2"};
  for (int i = 0; i < 3; ++i) {
    Outcome outcome = [R, sign = football::Sign(i)](const Table& t, int r) {
      return football::resultSign(R->score(t, r)) == sign;
    };
    const Field self = result[i], o1 = result[(i + 1) % 3], o2 = result[(i + 2) % 3];
    price(self, resultCaptions[i], outcome, [self, o1, o2](const Table& t, int r) {
      const double p = t.num(self, r);
      if (p > t.num(o1, r) && p > t.num(o2, r)) return strongGreen;
      return p > 0 ? paleGreen : kWhite;
    });
  }
  auto paleWhenPriced = [](Field field) {
    return [field](const Table& t, int r) { return t.num(field, r) > 0 ? paleGreen : kWhite; };
  };
  price(f.cotao, "O", [R](const Table& t, int r) { return football::isOver(R->score(t, r), 2.5); }, paleWhenPriced(f.cotao));
  price(f.cotau, "U", [R](const Table& t, int r) { return football::isUnder(R->score(t, r), 2.5); }, paleWhenPriced(f.cotau));
  // Both-score prices colour their outcome whatever the price.
  auto pale = [](const Table&, int) { return paleGreen; };
  price(f.gg, "GG", [R](const Table& t, int r) { return football::bothScored(R->score(t, r)); }, pale);
  price(f.ng, "NG", [R](const Table& t, int r) { return !football::bothScored(R->score(t, r)); }, pale);

  // 21-26: ratings, their changes with the chosen club's large swings, form.
  auto white = [](const Table&, int) { return kWhite; };
  auto black = [](const Table&, int) { return kBlack; };
  auto plain = [&](Field field, const char* caption, int width) {
    GridColumn& c = add(field, caption, width);
    c.background = white;
    c.foreground = black;
    c.format.decimals = 0;
    return &c;
  };
  auto swing = [](Field flag) {
    return [flag](const Table& t, int r) {
      const int e = int(t.num(flag, r));
      return e == 1 ? strongGreen : e == 2 ? red : kWhite;
    };
  };
  plain(f.elohomeo, "ELO_H", 44);
  plain(f.elohomedif, "DIF_H", 40)->background = swing(f.elo1);
  plain(f.eloawayo, "ELO_A", 44);
  plain(f.eloawaydif, "DIF_A", 40)->background = swing(f.elo2);
  plain(f.formah, "Form_H", 46);
  plain(f.formaa, "Form_A", 46);
  return cols;
}

}  // namespace zelkor::tables::ui

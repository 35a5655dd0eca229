// The rules of the games grid. Each column is built by a small function
// of its kind; the rules read the row through handles resolved once and
// the grid state through one shared snapshot.

#include "tables/ui/gamesgrid.h"

#include <algorithm>

#include "data/codes.h"
#include "data/storednumber.h"
#include "football/elo.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/resultmarks.h"
#include "tables/gameslist.h"
#include "tables/worktables.h"

namespace zelkor::tables::ui {

using football::ResultMark;
using football::Score;
using zelkor::ui::GridColumn;
using namespace gamescolour;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// What every rule reads: the list's handles, the grid state and the
// user's colours.
struct Rules {
  GamesListFields f;
  std::shared_ptr<const GamesGridState> state;
  ResultColours colours;

  bool played(const Table& t, int r) const { return football::isPlayed(t.raw(f.stare, r)); }
  bool postponed(const Table& t, int r) const { return football::isPostponed(t.raw(f.stare, r)); }
  ResultMark mark(const Table& t, int r) const { return football::markAt(t, f.rezultat, r); }
  bool summary(const Table& t, int r) const { return mark(t, r) == ResultMark::Summary; }
  Score score(const Table& t, int r) const { return {t.num(f.scor1, r), t.num(f.scor2, r)}; }
  // Dated the computer's day or later; a summary row has no date.
  bool fromToday(const Table& t, int r) const {
    const Date d = t.date(f.datameci, r);
    return !d.empty() && d >= state->today;
  }
  bool beforeToday(const Table& t, int r) const {
    const Date d = t.date(f.datameci, r);
    return !d.empty() && d < state->today;
  }
  bool livePlay() const { return state->virtualLeague && state->playing; }
};
using RulesPtr = std::shared_ptr<const Rules>;

GridColumn column(GamesColumn c, const char* caption, int width) {
  GridColumn col;
  col.field = std::string(gamesColumnField(c));
  col.caption = caption;
  col.width = width;
  return col;
}

// ---- the rules ----

// Season to away team: the chosen club's mark, grey when postponed.
QColor markBackground(const Rules& R, const Table& t, int r) {
  if (R.postponed(t, r)) return lightGrey;
  const ResultMark mark = R.mark(t, r);
  if (mark == ResultMark::Summary) return R.colours.computed;
  // The next opponent is marked in the standings only.
  const QColor c = mark == ResultMark::NextOpponent ? QColor() : resultColour(R.colours, mark);
  return c.isValid() ? c : kWhite;
}

// Scores wait until the game is played; in a real league until the day
// after it.
bool scoreShown(const Rules& R, const Table& t, int r) {
  return R.played(t, r) && !(R.fromToday(t, r) && !R.state->virtualLeague);
}

QColor tintBackground(const Rules& R, const Table& t, int r) { return R.summary(t, r) ? tint : kWhite; }

// " 0- 0" is a game without that statistic.
bool noStatistic(const Table& t, Field field, int r) { return t.raw(field, r) == " 0- 0"; }

// The outcome a price column pays on.
bool priceOutcome(GamesColumn c, Score s) {
  switch (c) {
    case GamesColumn::HomeWinPrice: return football::resultSign(s) == football::Sign::Home;
    case GamesColumn::DrawPrice: return football::resultSign(s) == football::Sign::Draw;
    case GamesColumn::AwayWinPrice: return football::resultSign(s) == football::Sign::Away;
    case GamesColumn::OverPrice: return football::isOver(s, 2.5);
    case GamesColumn::UnderPrice: return football::isUnder(s, 2.5);
    case GamesColumn::GoalGoalPrice: return football::bothScored(s);
    case GamesColumn::NoGoalPrice: return !football::bothScored(s);
    default: return false;
  }
}

// The colour of a price whose outcome happened: a result price strong
// green when it was the highest of the three; the goal-line prices pale
// green when priced; the both-score prices pale green whatever the price.
QColor wonPriceColour(const GamesListFields& f, GamesColumn c, Field price, const Table& t, int r) {
  const double p = t.num(price, r);
  switch (c) {
    case GamesColumn::HomeWinPrice:
    case GamesColumn::DrawPrice:
    case GamesColumn::AwayWinPrice: {
      double highest = 0;
      for (Field other : {f.cotaa, f.cotae, f.cotad})
        if (other != price) highest = std::max(highest, t.num(other, r));
      if (p > highest) return strongGreen;
      return p > 0 ? paleGreen : kWhite;
    }
    case GamesColumn::GoalGoalPrice:
    case GamesColumn::NoGoalPrice: return paleGreen;
    default: return p > 0 ? paleGreen : kWhite;
  }
}

QColor priceBackground(const Rules& R, GamesColumn c, Field price, const Table& t, int r) {
  if (R.postponed(t, r)) return lightGrey;
  if (!R.played(t, r) || R.fromToday(t, r)) return kWhite;
  if (!priceOutcome(c, R.score(t, r))) return kWhite;
  return wonPriceColour(R.f, c, price, t, r);
}

// A price that won in a game played before today, and was offered.
bool priceBold(const Rules& R, GamesColumn c, Field price, const Table& t, int r) {
  return R.played(t, r) && R.beforeToday(t, r) && priceOutcome(c, R.score(t, r)) && t.num(price, r) > 0;
}

QColor swingBackground(const Table& t, Field flag, int r) {
  switch (football::EloSwing(storedInt(t, flag, r))) {
    case football::EloSwing::Gained: return strongGreen;
    case football::EloSwing::Lost: return red;
    case football::EloSwing::None: break;
  }
  return kWhite;
}

// ---- the columns by kind ----

GridColumn markColumn(const RulesPtr& R, GamesColumn c, const char* caption, int width) {
  GridColumn col = column(c, caption, width);
  col.background = [R](const Table& t, int r) { return markBackground(*R, t, r); };
  return col;
}

GridColumn dateColumn(const RulesPtr& R) {
  GridColumn col = markColumn(R, GamesColumn::Date, "Date", 84);
  col.foreground = [R](const Table& t, int r) { return t.date(R->f.datameci, r).empty() ? kWhite : kBlack; };
  return col;
}

// While a virtual round is played, the side that scored in the minute
// just played lights up and the leading side is bold.
GridColumn teamColumn(const RulesPtr& R, football::Side side) {
  const bool home = side == football::Side::Home;
  GridColumn col = markColumn(R, home ? GamesColumn::HomeTeam : GamesColumn::AwayTeam,
                              home ? "Home team" : "Away team", 132);
  const Field name = home ? R->f.txtechipa1 : R->f.txtechipa2;
  const Field form = home ? R->f.formah : R->f.formaa;
  // A long name that the column cuts reads in full under the pointer.
  col.toolTip = [name](const Table& t, int r) { return QString::fromStdString(t.str(name, r)).trimmed(); };
  col.foreground = [R, form](const Table& t, int r) {
    return t.num(form, r) == 1 && R->state->playing ? brightGreen : kBlack;
  };
  col.bold = [R, side](const Table& t, int r) {
    return R->livePlay() && football::sideResult(R->score(t, r), side) == football::SideResult::Won;
  };
  return col;
}

GridColumn scoreColumn(const RulesPtr& R, GamesColumn c, const char* caption, Field field) {
  GridColumn col = column(c, caption, 24);
  col.background = [R](const Table& t, int r) { return tintBackground(*R, t, r); };
  col.foreground = [R](const Table& t, int r) { return scoreShown(*R, t, r) ? kBlack : kWhite; };
  col.text = [R, field](const Table& t, int r) {
    return scoreShown(*R, t, r) ? QString::number(t.num(field, r), 'f', 0) : QString();
  };
  col.align = Qt::AlignCenter;
  return col;
}

// Statistics as "home-away".
GridColumn statisticColumn(const RulesPtr& R, GamesColumn c, const char* caption, Field field) {
  GridColumn col = column(c, caption, 44);
  col.background = [R](const Table& t, int r) { return tintBackground(*R, t, r); };
  col.foreground = [field](const Table& t, int r) { return noStatistic(t, field, r) ? kWhite : kBlack; };
  col.text = [field](const Table& t, int r) {
    return noStatistic(t, field, r) ? QString() : QString::fromStdString(t.str(field, r));
  };
  col.align = Qt::AlignCenter;
  return col;
}

// A price of 0 is none. The price is the column's own number, not a text
// of its own, so that the grid widens the column to its widest price.
GridColumn priceColumn(const RulesPtr& R, GamesColumn c, const char* caption, Field field) {
  GridColumn col = column(c, caption, 40);
  col.format.decimals = 2;
  col.format.blankZero = true;
  col.background = [R, c, field](const Table& t, int r) { return priceBackground(*R, c, field, t, r); };
  col.bold = [R, c, field](const Table& t, int r) { return priceBold(*R, c, field, t, r); };
  col.foreground = [field](const Table& t, int r) { return t.num(field, r) == 0 ? kWhite : kBlack; };
  return col;
}

// Ratings, their changes (the chosen club's large swings coloured) and form.
GridColumn ratingColumn(GamesColumn c, const char* caption, int width, Field swingFlag = {}) {
  GridColumn col = column(c, caption, width);
  col.background = [](const Table&, int) { return kWhite; };
  if (swingFlag) col.background = [swingFlag](const Table& t, int r) { return swingBackground(t, swingFlag, r); };
  col.foreground = [](const Table&, int) { return kBlack; };
  col.format.decimals = 0;
  return col;
}

}  // namespace

void GamesGridState::update(const ProgramState& s, Date day) {
  virtualLeague = s.selection.vptara == codes::kVirtualLeague;
  playing = s.tables.vpplaynow == 1;
  today = day;
}

std::vector<GridColumn> gamesColumns(std::shared_ptr<const GamesGridState> state, const ResultColours& colours,
                                     ScoreHeaders headers) {
  // Handles by the list's layout, shared by every rule of the grid.
  const Table probe("meciurigridtables", meciurigridtablesSchema());
  const auto R = std::make_shared<const Rules>(Rules{GamesListFields(probe), std::move(state), colours});
  const GamesListFields& f = R->f;
  const bool real = headers == ScoreHeaders::Real;
  using C = GamesColumn;
  using football::Side;
  return {
      markColumn(R, C::Season, "S", 24),
      dateColumn(R),
      markColumn(R, C::Round, "R", 26),
      teamColumn(R, Side::Home),
      teamColumn(R, Side::Away),
      scoreColumn(R, C::HomeGoals, real ? "" : "Fi", f.scor1),
      scoreColumn(R, C::AwayGoals, real ? "" : "nal", f.scor2),
      scoreColumn(R, C::HomeHalf, real ? "Re" : "Ha", f.scorp1),
      scoreColumn(R, C::AwayHalf, real ? "al" : "lf", f.scorp2),
      statisticColumn(R, C::Possession, "Ball P", f.ballp),
      statisticColumn(R, C::Shots, "Sots", f.sut),
      statisticColumn(R, C::ShotsOnTarget, "Sots/T", f.sutt),
      statisticColumn(R, C::Corners, "Cor", f.cor),
      priceColumn(R, C::HomeWinPrice, "1", f.cotaa),
      priceColumn(R, C::DrawPrice, "X", f.cotae),
      priceColumn(R, C::AwayWinPrice, "2", f.cotad),
      priceColumn(R, C::OverPrice, "O", f.cotao),
      priceColumn(R, C::UnderPrice, "U", f.cotau),
      priceColumn(R, C::GoalGoalPrice, "GG", f.gg),
      priceColumn(R, C::NoGoalPrice, "NG", f.ng),
      ratingColumn(C::HomeElo, "ELO_H", 44),
      ratingColumn(C::HomeEloChange, "DIF_H", 40, f.elo1),
      ratingColumn(C::AwayElo, "ELO_A", 44),
      ratingColumn(C::AwayEloChange, "DIF_A", 40, f.elo2),
      ratingColumn(C::HomeForm, "Form_H", 46),
      ratingColumn(C::AwayForm, "Form_A", 46),
  };
}

}  // namespace zelkor::tables::ui

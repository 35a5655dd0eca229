// The Goals and Poisson actions of the upcoming page's current row, run
// by the grid's action menu through the hidden buttons `cmdgoals` and
// `cmdpoisson`.

#include <QComboBox>

#include "data/coretables.h"
#include "data/release.h"
#include "data/upcominglist.h"
#include "platform/text.h"
#include "upcoming/panels/matchactions.h"
#include "upcoming/ui/panels/gridactions.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::ui {

namespace {

std::string trimmedField(const Table& t, std::string_view field, int rec) {
  return std::string(text::trim(t.str(t.field(field), rec)));
}

}  // namespace

// Two checks guard the jump: the goals state must pass goalsGameChosen, or the user gets a
// message, and the grid needs a current row, without which nothing happens. An unset goalsJump
// callback is passed over silently too.
void UpcomingPage::goalsAction() {
  if (!goalsGameChosen(ctx_.state().goals)) {
    ctx_.prompter().tell(Icon::Information, "Info.", kSelectGameText);
    return;
  }
  const auto game = currentGame();
  if (game && goalsJump) goalsJump(game->codmeci, game->home, game->away);
}

void UpcomingPage::poissonAction() {
  // The combo box counts from 0 and PoissonInput from 1, so the first entry gives value 1;
  // reordering the entries changes which input runs.
  const auto input = PoissonInput(cmbpoisson_->currentIndex() + 1);
  // The notice only informs: the action goes on after it, and it is shown even when no row is
  // current.
  if (const auto notice = poissonNotice(input)) ctx_.prompter().tell(Icon::Information, "Info.", *notice);
  const auto game = currentGame();
  if (!game) return;  // no current row: no action and no message
  const int rec = grid_->currentRecord();
  const Table& list = ctx_.tables().at(slot::meciuriupcoming);
  const std::string& code = game->codmeci;
  const std::string home = trimmedField(list, "txtechipa1", rec), away = trimmedField(list, "txtechipa2", rec);
  GridHost& host = actions_->host();
  if (!host.openWindow) return;
  if (input == PoissonInput::MatchScreen) {
    // The match screen gets both sides' names and their `home` and `away` values from the game, no
    // goal figures, so it returns before any are computed.
    host.openWindow("frmdrevan2", {Value(code), Value(home), Value(away), Value(game->home), Value(game->away)});
    return;
  }
  ExpectedGoals g;
  if (input == PoissonInput::SeasonGoals) {
    const Table& matches = ctx_.tables().at(zelkor::slot::meciuri);
    const std::string& season = currentSeasonOf(ctx_.state().release(), code);
    // The row's own date goes in along with the season, while the other inputs read their figures
    // straight from the list row.
    g = seasonGoalRates(matches, engine_.index().teams(), game->home, game->away, season,
                        list.date(list.field("datameci"), rec));
  } else {
    g = rowFigures(list, rec, input);
  }
  host.openWindow("frmpoisson", {Value(code), Value(home), Value(away), Value(g.home), Value(g.away)});
}

}  // namespace zelkor::upcoming::ui

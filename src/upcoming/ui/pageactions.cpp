// The Goals and Poisson actions of the upcoming page's current row, run
// by the grid's action menu through the hidden buttons `cmdgoals` and
// `cmdpoisson`.

#include <QComboBox>

#include "data/coretables.h"
#include "data/release.h"
#include "platform/text.h"
#include "upcoming/matchactions.h"
#include "upcoming/ui/gridactions.h"
#include "upcoming/ui/upcomingpage.h"
#include "upcoming/upcominglist.h"

namespace zelkor::upcoming::ui {

namespace {

std::string trimmedField(const Table& t, std::string_view field, int rec) {
  return std::string(text::trim(t.str(t.field(field), rec)));
}

}  // namespace

void UpcomingPage::goalsAction() {
  if (!goalsGameChosen(ctx_.state().goals)) {
    ctx_.prompter().tell(Icon::Information, "Info.", kSelectGameText);
    return;
  }
  if (!haveList()) return;
  const int rec = grid_->currentRecord();
  if (rec <= 0 || !goalsJump) return;
  const Table& list = ctx_.tables().at(slot::meciuriupcoming);
  goalsJump(trimmedField(list, "codmeci", rec), trimmedField(list, "codechipa1", rec),
            trimmedField(list, "codechipa2", rec));
}

void UpcomingPage::poissonAction() {
  const auto input = PoissonInput(cmbpoisson_->currentIndex() + 1);
  if (const auto notice = poissonNotice(input)) ctx_.prompter().tell(Icon::Information, "Info.", *notice);
  if (!haveList()) return;
  const int rec = grid_->currentRecord();
  if (rec <= 0) return;  // no current row: no action and no message
  const Table& list = ctx_.tables().at(slot::meciuriupcoming);
  const std::string code = trimmedField(list, "codmeci", rec);
  const std::string home = trimmedField(list, "txtechipa1", rec), away = trimmedField(list, "txtechipa2", rec);
  GridHost& host = actions_->host();
  if (!host.openWindow) return;
  if (input == PoissonInput::MatchScreen) {
    host.openWindow("frmdrevan2", {Value(code), Value(home), Value(away), Value(trimmedField(list, "codechipa1", rec)),
                                   Value(trimmedField(list, "codechipa2", rec))});
    return;
  }
  ExpectedGoals g;
  if (input == PoissonInput::SeasonGoals) {
    const Table& matches = ctx_.tables().at(zelkor::slot::meciuri);
    const std::string& season = currentSeasonOf(ctx_.state().release(), code);
    g = seasonGoalRates(matches, engine_.index().teams(), trimmedField(list, "codechipa1", rec),
                        trimmedField(list, "codechipa2", rec), season, list.date(list.field("datameci"), rec));
  } else {
    g = rowFigures(list, rec, input);
  }
  host.openWindow("frmpoisson", {Value(code), Value(home), Value(away), Value(g.home), Value(g.away)});
}

}  // namespace zelkor::upcoming::ui

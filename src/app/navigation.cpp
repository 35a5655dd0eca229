/*
 * Moves the main window between pages by changing the shared program state, telling the frame what
 * to show and running the page's hooks where a computation is due. A tree click or a selector
 * choice first writes the selection into the state, then goes through showNewSelection to
 * cmdTables; a jump writes its game into the state and then runs the button handler of its page.
 * First-visit flags in the state keep a page from being computed again. The module name in
 * vpbutonactiv has to be set before zz_videotutorials runs, since the link is built from it.
 */
#include "app/navigation.h"

#include <algorithm>
#include <cstdlib>

#include "app/leaguetree.h"
#include "app/links.h"
#include "app/loadstep.h"
#include "app/selector.h"
#include "app/text.h"
#include "data/codes.h"
#include "data/context.h"
#include "data/coretables.h"
#include "tables/caption.h"

namespace zelkor::app {

void resetColours(const PageHooks& hooks) {
  // Pointers spare a copy of each std::function; a hook that is not set is skipped.
  for (const std::function<void()>* grids : {&hooks.tablesColours, &hooks.h2hColours, &hooks.upcomingColours})
    if (*grids) (*grids)();
}

bool WindowAnswer::answered(std::string_view text) const {
  // Only the stored answer is trimmed, not the text it is compared with. A numeric answer never
  // equals a text.
  if (const auto* s = std::get_if<std::string>(&value)) return trimmed(*s) == text;
  return false;
}

bool WindowAnswer::answered(double number) const {
  if (const auto* d = std::get_if<double>(&value)) return *d == number;
  // A window may hand its number back as text.
  if (const auto* s = std::get_if<std::string>(&value)) {
    const std::string t = trimmed(*s);
    char* end = nullptr;
    const double v = t.empty() ? 0 : std::strtod(t.c_str(), &end);
    // The whole text must be a number: " 1 " matches 1, while "1x" leaves characters unread and
    // fails. An empty text matches nothing, not even 0.
    return !t.empty() && end && *end == 0 && v == number;
  }
  return false;
}

Navigation::Navigation(Context& ctx, Frame& frame, PageHooks& hooks) : ctx_(ctx), frame_(frame), hooks_(hooks) {}

// ---- shared steps ----

void Navigation::zz_videotutorials() {
  const auto& s = ctx_.state();
  // The app:: prefix is needed, because the member of the same name hides the free function here.
  frame_.setTutorialLink(app::zz_videotutorials(s.pages.vpbutonactiv, s.options.vplanguage));
}

void Navigation::prompt(std::string_view text) {
  frame_.showArrow();
  frame_.setCaption(text);
}

void Navigation::writeHeader() {
  // Without the sub-page hook the caption is built for sub-page 1.
  const tables::CaptionInput in =
      tables::CaptionInput::fromState(ctx_.state(), hooks_.tablesSubPage ? hooks_.tablesSubPage() : 1);
  frame_.setCaption(tables::selectionCaption(in));
}

// ---- page buttons ----

void Navigation::cmdHome() {
  frame_.showPage(page::pagHome);
  // With the selection marked incomplete, the next cmdTables falls back to league 01 of country 01
  // in the current season.
  ctx_.state().selection.vpalegerecorecta = false;
  frame_.collapseTree();
  prompt(kBeginPrompt);
  ctx_.state().pages.vpbutonactiv = "Home";
  zz_videotutorials();
}

void Navigation::cmdTables() {
  auto& s = ctx_.state();
  auto& sel = s.selection;
  if (!sel.vpalegerecorecta) {
    sel.vptara = "01";
    sel.vpcampionat = "01";
    sel.vpsezon = sel.vpsezoncurent;
  }
  s.pages.vpbutonactiv = "Tables";
  zz_videotutorials();
  // The World Cup has no standings of this kind.
  if (sel.vptara == codes::kWorldCup) return;
  // A computed Tables page also clears vph2h, so the next cmdCompare computes its page for the new
  // selection. The flag is raised only after the three hooks have returned; if one throws, the
  // next visit computes again.
  if (!s.pages.vptables) {
    run(hooks_.zzresetcontroale);
    run(hooks_.zzrefreshbutoane);
    run(hooks_.zzafiseazatables);
    s.pages.vptables = true;
    s.pages.vph2h = false;
  }
  frame_.showPage(page::pagTables);
  if (hooks_.showTablesSubPage) hooks_.showTablesSubPage(sel.vptara == codes::kVirtualLeague ? 7 : 1);
}

void Navigation::cmdCompare() {
  auto& s = ctx_.state();
  auto& sel = s.selection;
  // The World Cup is replaced here even when the selection is complete; the season is left as it
  // was.
  if (!sel.vpalegerecorecta || sel.vptara == codes::kWorldCup) {
    sel.vptara = "01";
    sel.vpcampionat = "01";
  }
  s.pages.vpbutonactiv = "H2h";
  zz_videotutorials();
  prompt("Just select home and away teams.");
  frame_.showPage(page::pagH2h);
  if (!s.pages.vph2h) {
    run(hooks_.h2hFirstPage);
    s.pages.vph2h = true;
    run(hooks_.zzheadtoheadreset);
    // The reset above runs on each first visit, but the comparison itself only when
    // vpcomparerefresh asks for it. The first sub-page is then chosen again at the end.
    if (sel.vpcomparerefresh) {
      run(hooks_.zzheadtohead1);
      run(hooks_.zzheadtohead2);
      run(hooks_.zzheadtoheadplayersreset);
      run(hooks_.zzheadtoheadplayers);
      run(hooks_.zzheadtoheadlineups);
      run(hooks_.h2hFirstPage);
    }
  }
}

void Navigation::cmdPreview() {
  auto& s = ctx_.state();
  s.pages.vpbutonactiv = "Upcoming";
  prompt("Select the range and values to be highlighted.");
  if (s.upcoming.vpupcominggridextended) frame_.collapseUpcomingGrid();
  frame_.showPage(page::pagUpcoming);
  zz_videotutorials();
  if (!s.pages.vpupcoming) {
    // Raised before the hook runs, so a hook that leads back here does not start the computation
    // twice.
    s.pages.vpupcoming = true;
    run(hooks_.zzupcomingmatches);
  }
}

void Navigation::cmdStatistics() {
  auto& s = ctx_.state();
  s.pages.vpbutonactiv = "Statistics";
  zz_videotutorials();
  prompt("Select team or league level to see complex statistics.");
  frame_.showPage(page::pagStat);
  if (!s.pages.vpstatistics) {
    s.pages.vpstatistics = true;
    run(hooks_.zzstatistics);
  }
}

void Navigation::cmdRatingV() {
  auto& s = ctx_.state();
  s.pages.vpbutonactiv = "vrating";
  // The filter returns to its initial values on every visit, not just the first.
  s.valueRating = ProgramState::ValueRatingFilter{};
  zz_videotutorials();
  frame_.showPage(page::PagRatingV);
  // The defaults load asks its question only once the page has been
  // visited, so the first visit loads them without one.
  if (!s.pages.vpratingv) {
    run(hooks_.ratingvLoadDefault);
    s.pages.vpratingv = true;
  }
}

void Navigation::cmdgoals() {
  auto& s = ctx_.state();
  s.pages.vpbutonactiv = "Goals";
  prompt("Select the league or select two teams to compare.");
  frame_.showPage(page::pagGoals);
  zz_videotutorials();
  // The odds windows are passed on at every visit, since the game in vpcodmeciupcomingrc may have
  // changed; the first-visit flag below guards only the chart. Without an open match table the
  // default windows serve.
  if (hooks_.goalsOdds) {
    const Table* meciuri = ctx_.tables().find(slot::meciuri);
    hooks_.goalsOdds(meciuri ? goalsOddsWindows(*meciuri, s.upcoming.vpcodmeciupcomingrc) : kDefaultOddsWindows);
  }
  if (!s.pages.vpgoalsl) {
    run(hooks_.zzgraficgoals1);
    s.pages.vpgoalsl = true;
  }
}

void Navigation::cmdSettings(std::string_view) {
  ctx_.state().pages.vpbutonactiv = "Settings";
  prompt(kBeginPrompt);
  zz_videotutorials();
  frame_.showPage(page::pagSettings);
  run(hooks_.zzsettings);
}

void Navigation::cmdUpdate() {
  auto& s = ctx_.state();
  // A second click while the module is still active does nothing, so zzupdates is not run again.
  if (s.pages.vpbutonactiv == "Updates") return;
  s.pages.vpbutonactiv = "Updates";
  zz_videotutorials();
  prompt(kBeginPrompt);
  frame_.showPage(page::pagUpdates);
  run(hooks_.zzupdates);
}

// ---- window buttons ----

void Navigation::cmdagoals() {
  if (frame_.isWindowOpen("frmgoals")) {
    ctx_.prompter().tell(Icon::Error, "Error", "The window is already open!");
    return;
  }
  ctx_.state().pages.vpbutonactiv = "agoals";
  zz_videotutorials();
  frame_.openWindow("frmgoals");
}

void Navigation::cmdags() {
  if (frame_.isWindowOpen("FRMGOALSADV")) {
    ctx_.prompter().tell(Icon::Error, "Error", "The window is already open!");
    return;
  }
  ctx_.state().pages.vpbutonactiv = "ags";
  zz_videotutorials();
  advancedGoals();
}

void Navigation::advancedGoals() {
  // The window answers 1 when the user reset it: it opens again afresh.
  while (frame_.openWindow("frmgoalsadv", {std::string(codes::kOpenWithoutGame)}).answered(1.0)) {
  }
}

void Navigation::openQuandrel() {
  if (frame_.raiseWindow("frmquandrel")) return;
  auto& pages = ctx_.state().pages;
  // Both names are kept for the way back. From "Tables" with "Home" before it, the state reads
  // "quandrel" and "Tables" while the window opens; if it was not shown, "Tables" and "Home"
  // return.
  const std::string active = pages.vpbutonactiv, old = pages.vpbutonactivold;
  pages.vpbutonactivold = pages.vpbutonactiv;
  pages.vpbutonactiv = "quandrel";
  const WindowAnswer a = frame_.openWindow("frmquandrel", {std::string(codes::kOpenWithoutGame)});
  // Without the module nothing was opened, so no module became active.
  if (!a.shown()) {
    pages.vpbutonactiv = active;
    pages.vpbutonactivold = old;
  }
}

void Navigation::cmdReports() {
  zz_videotutorials();
  // The module name stays unchanged here because it decides the branch: Home leads to the reports
  // page, any other module to the export of its view.
  if (ctx_.state().pages.vpbutonactiv == "Home") {
    frame_.showPage(page::pagReports);
    return;
  }
  if (hooks_.exportView) {
    hooks_.exportView();
    return;
  }
  ctx_.prompter().info("The export of the current view is not built yet.");
}

void Navigation::cmdExit() { run(hooks_.exit); }

// ---- the selection ----

void Navigation::nodeClick(std::string_view key) {
  const TreeClick click = applyTreeClick(ctx_.state(), key);
  // Level 0 ends the click before the flag or the caption is touched. An incomplete click updates
  // those two and leaves the page as it is.
  if (click.level == 0) return;
  frame_.showFlag(click.flagCode);
  writeHeader();
  if (!click.complete) return;
  showNewSelection(true);
}

void Navigation::showNewSelection(bool fromTree) {
  // The page is computed first and its layout or chart adjusted afterwards. For the World Cup
  // cmdTables returns early, yet the hooks below still run.
  cmdTables();
  run(hooks_.zzrefreshbutoane);
  if (fromTree) {
    run(hooks_.tablesStandardLayout);
  } else {
    run(hooks_.hideEloChart);
  }
}

void Navigation::rerunKeptNode() {
  auto& s = ctx_.state();
  if (!s.selection.vpnodselectat.empty()) {
    nodeClick(s.selection.vpnodselectat);
    return;
  }
  // No node was clicked since the start. Without a complete selection the
  // Tables page shows the current season of the first league: apply that
  // node. With one (made by the selector or a jump) apply it again as the
  // click would, options reset and standings recomputed.
  if (!s.selection.vpalegerecorecta) {
    // The key has the form country, league, season, joined by underscores; this one names the same
    // league and season as the fallback in cmdTables.
    nodeClick("01_1_" + s.selection.vpsezoncurent);
    return;
  }
  resetTreeClickOptions(s);
  startTreeSelection(s);
  writeHeader();
  showNewSelection(true);
}

void Navigation::cmdselect(std::string_view leagueText, std::string_view seasonCode) {
  const auto seasons = selectorSeasons(releaseOf(ctx_.state()));
  // The code is checked before anything is written, so an unknown season leaves the state
  // untouched.
  const bool known = std::any_of(seasons.begin(), seasons.end(), [&](const SeasonItem& i) { return i.code == seasonCode; });
  if (!known) return;
  const Table* campionate = ctx_.tables().find(slot::campionate);
  if (!campionate) return;
  const SelectorChoice choice = applySelectorChoice(ctx_.state(), *campionate, leagueText, seasonCode);
  if (!choice.applied) return;
  frame_.showFlag(ctx_.state().selection.vptara);
  writeHeader();
  showNewSelection(false);
}

// ---- jumps ----

void Navigation::headToHeadJump(const JumpGame& game, bool setLiga) {
  // The state is written first because cmdCompare reads it. The prefix selects the free function
  // over this member.
  app::headToHeadJump(ctx_.state(), game, setLiga);
  cmdCompare();
}

void Navigation::goalsJump(const JumpGame& game) {
  app::goalsJump(ctx_.state(), game);
  cmdgoals();
}

}  // namespace zelkor::app

#pragma once
// The toolbar's buttons, the league tree's click and the selector's choice:
// how the user moves between the pages of the main window and which page
// computes on the way. Each handler is an entry point that other code may
// run as if clicked (the jumps set the state, then click a button).
//
// A page computes on its first visit since the start or since the last new
// selection, by its first-visit flag: `vptables` and `vph2h` are cleared by
// every new selection, the others (`vpupcoming`, `vpstatistics`,
// `vpratingv`) only once per run, `vpgoalsl` also by the goals jump. The
// settings and updates pages run their procedure on every entry.

#include <string>
#include <string_view>

#include "app/frame.h"

namespace zelkor {
class Context;
}

namespace zelkor::app {

class Navigation {
 public:
  Navigation(Context& ctx, Frame& frame, PageHooks& hooks);

  Context& context() { return ctx_; }
  Frame& frame() { return frame_; }
  PageHooks& hooks() { return hooks_; }

  // ---- page buttons ----
  void cmdHome();
  void cmdTables();
  void cmdCompare();
  void cmdPreview();
  void cmdStatistics();
  void cmdRatingV();
  void cmdgoals();
  void cmdSettings(std::string_view ignored = {});
  void cmdUpdate();

  // ---- window buttons ----
  void cmdagoals();
  void cmdags();
  void openQuandrel();  // the Quandrel module: the toolbar button `Command1`
  // The advanced goals window without a game, opened again for as long as
  // it closes through its reset button.
  void advancedGoals();
  void cmdReports();
  void cmdExit();

  // ---- the selection ----
  // A click on a league-tree node (its key).
  void nodeClick(std::string_view key);
  // The last tree selection applied again (`vpnodselectat`); before any
  // node was clicked it applies the first season of the first league,
  // which is what Tables shows without a selection.
  void rerunKeptNode();
  // The selector's choice: the league list's text and the season list's
  // code. A season code that is no item of the list changes nothing.
  void cmdselect(std::string_view leagueText, std::string_view seasonCode);

  // ---- jumps ----
  void headToHeadJump(const JumpGame& game, bool setLiga = true);
  void goalsJump(const JumpGame& game);

  // ---- shared steps ----
  // `zz_videotutorials` for the module in `vpbutonactiv`.
  void zz_videotutorials();
  // The arrow picture and a module's prompt in the caption.
  void prompt(std::string_view text);
  // `zzafiseaszaundesunt`: the selection caption for the current state.
  void writeHeader();

  // The prompt of the Home, Settings and Update pages.
  static constexpr std::string_view kBeginPrompt = "In order to begin select a league  and a season";

 private:
  // The steps after a new selection: the Tables page computed for it and
  // its standard layout (a tree selection) or its ELO chart hidden (the
  // selector).
  void showNewSelection(bool fromTree);
  void run(const std::function<void()>& hook) {
    if (hook) hook();
  }

  Context& ctx_;
  Frame& frame_;
  PageHooks& hooks_;
};

}  // namespace zelkor::app

/*
 * Registers a factory under each customer screen's name, so that a window is built only when the
 * registry is asked to open it. The objects the screens share are created once here and captured
 * by the factories through shared pointers, which keeps them alive after this function returns.
 * Screens of one family that differ only by a variant are registered in a loop over a small name
 * table. The context and the registry are captured by reference, so both must outlive the
 * registered factories.
 */
#include "private/ui/windows.h"

#include <memory>

#include "football/matchindex.h"
#include "private/gamecodeindex.h"
#include "private/ui/braskwindow.h"
#include "private/ui/comingexportwindows.h"
#include "private/ui/bretimwindow.h"
#include "private/ui/drevanwindows.h"
#include "private/ui/firstgoalwindow.h"
#include "private/ui/minutesharewindow.h"
#include "private/ui/expectedtotalwindow.h"
#include "private/ui/launcherwindow.h"
#include "private/ui/oddsaveragewindow.h"
#include "private/ui/parametersetwindow.h"
#include "private/ui/percentageswindow.h"
#include "private/ui/ratingyieldwindow.h"
#include "private/ui/venuerecordswindow.h"
#include "private/ui/roundswindow.h"
#include "private/ui/seasonexportwindow.h"
#include "private/ui/streakexportwindow.h"
#include "private/ui/sotscreen.h"

namespace zelkor::privatescreens::ui {

// Meant to run once for a registry: a second call would create a second set of shared objects.
// `host` is taken by value and moved on into the services.
void registerPrivateWindows(zelkor::ui::WindowRegistry& registry, Context& ctx, PrivateHost host) {
  // The windows receive this index as a plain reference, while the factories hold the shared
  // pointer. The factories must therefore stay registered as long as a window is open.
  const auto index = std::make_shared<football::MatchIndex>();
  // What the calculate and filter screens share; their factories capture it.
  // The deleter holds the index for as long as a factory holds the services.
  const std::shared_ptr<ScreenServices> services(new ScreenServices{ctx, registry, std::move(host), *index},
                                                 [index](ScreenServices* s) { delete s; });
  // The match-filter screens and their examples: modal, one copy, no
  // arguments; the odds-average ones close with " " or "h2h".
  const std::pair<const char*, OddsAverageVariant> oddsAverage[] = {{"frmvinsal", OddsAverageVariant::Screen},
                                                                    {"frmexample01", OddsAverageVariant::Example}};
  // The table is local and gone by the time a window opens, so each factory needs its own copy of
  // the variant. The `variant = variant` form makes that copy and also avoids capturing a
  // structured binding directly, which C++ before C++20 does not allow.
  for (const auto& [name, variant] : oddsAverage)
    registry.add(
        name,
        [services, variant = variant](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
          // The factory gives the new window to the caller; `parent` is handed on so that Qt's
          // ownership by parent applies.
          return new OddsAverageWindow(*services, variant, parent);
        },
        zelkor::ui::WindowOptions{true, true, false, true});
  const std::pair<const char*, PercentagesVariant> percentages[] = {{"frmkemro", PercentagesVariant::Screen},
                                                                    {"frmexample06", PercentagesVariant::Example}};
  // Both names lead to the same class, and only the variant tells the screen from its example.
  for (const auto& [name, variant] : percentages)
    registry.add(
        name,
        [services, variant = variant](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
          return new PercentagesWindow(*services, variant, parent);
        },
        zelkor::ui::WindowOptions{true, true, false, true});
  const std::pair<const char*, MinuteShareVariant> minuteShare[] = {{"frmjuvet", MinuteShareVariant::Screen},
                                                                    {"frmexample04", MinuteShareVariant::Example}};
  for (const auto& [name, variant] : minuteShare)
    registry.add(
        name,
        [services, variant = variant](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
          return new MinuteShareWindow(*services, variant, parent);
        },
        zelkor::ui::WindowOptions{true, true, false, true});
  registry.add(
      "frmquilp",
      [services](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        // There is no variant here, so the registration needs no loop.
        return new FirstGoalWindow(*services, parent);
      },
      zelkor::ui::WindowOptions{true, true, false, true});
  // The expected-total screen and its example: modal, one copy, no arguments.
  const std::pair<const char*, ExpectedTotalVariant> expected[] = {{"frmostrug", ExpectedTotalVariant::Screen},
                                                                   {"frmexample05", ExpectedTotalVariant::Example}};
  for (const auto& [name, variant] : expected)
    registry.add(
        name,
        [services, variant = variant](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
          return new ExpectedTotalWindow(*services, variant, parent);
        },
        zelkor::ui::WindowOptions{true, true, false, true});
  // The date-range statistics export.
  registry.add(
      "frmkuvret",
      [&ctx, index](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        // This screen takes the context and the index directly instead of the services, and so has
        // no access to the host.
        return makeKuvretWindow(ctx, *index, parent);
      },
      zelkor::ui::WindowOptions{true, true, false, true});
  // The round-by-round exports and the streak exports: modal, one copy,
  // no arguments.
  const std::pair<const char*, RoundsVariant> rounds[] = {{"frmsorb", RoundsVariant::Screen},
                                                          {"frmexample02", RoundsVariant::Example}};
  // A further variant of this screen needs only another entry in the table above; the loop gives
  // it the same options.
  for (const auto& [name, variant] : rounds)
    registry.add(
        name,
        [services, variant = variant](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
          return new RoundsWindow(*services, variant, parent);
        },
        zelkor::ui::WindowOptions{true, true, false, true});
  const std::pair<const char*, StreakExportVariant> streaks[] = {{"frmrelvat", StreakExportVariant::Screen},
                                                                 {"frmexample03", StreakExportVariant::Example}};
  for (const auto& [name, variant] : streaks)
    registry.add(
        name,
        [&ctx, index, variant = variant](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
          // Captures the index itself, since the streak exports do not use the services.
          return new StreakExportWindow(ctx, *index, variant, parent);
        },
        zelkor::ui::WindowOptions{true, true, false, true});
  // The shots-on-target value screen: modeless, one copy, no arguments.
  registry.add(
      "frmulbrot",
      [services](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* { return new SotScreen(*services, parent); },
      zelkor::ui::WindowOptions{false, true, false, true});
  // Shared by the export screens below, so that they work on one game code index instead of one
  // each.
  const auto codes = std::make_shared<GameCodeIndex>();
  // Takes the modal flag from the screen's own parameters, so the registry and the window agree on
  // it; the other flags are fixed.
  auto options = [](const ScreenParams& p) { return zelkor::ui::WindowOptions{p.window.modal, true, false, true}; };
  registry.add(
      "frmmarvok",
      [&ctx, index](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        // The parameters are fetched again at each opening, whereas the modal flag in the options
        // was read once, at registration.
        return new RatingYieldWindow(ctx, marvokParams(), *index, parent);
      },
      options(marvokParams()));
  // The same window class as the previous screen; the parameters alone make it a different one.
  registry.add(
      "frmtessin",
      [&ctx, index](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        return new RatingYieldWindow(ctx, tessinParams(), *index, parent);
      },
      options(tessinParams()));
  registry.add(
      "frmsappol",
      [&ctx, index](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        return new RatingYieldWindow(ctx, sappolParams(), *index, parent);
      },
      options(sappolParams()));
  // The one-game screens, with the game's five values; the calculators
  // they open come from the same registry.
  registry.add(
      "frmdrevan",
      [&ctx, &registry, index](QWidget* parent, const zelkor::ui::WindowArgs& args) -> QWidget* {
        // The arguments are turned into the game at each opening, so one factory serves every
        // game. The registry is passed along for the windows this screen opens in turn.
        return new DrevanWindow(ctx, registry, *index, privateGameOf(args), parent);
      },
      zelkor::ui::WindowOptions{true, true, false, true});
  registry.add(
      "frmdrevan2",
      [&ctx, &registry, index](QWidget* parent, const zelkor::ui::WindowArgs& args) -> QWidget* {
        // Built like the previous screen, but its modal flag comes from drevan2Params() instead of
        // being written out.
        return new Drevan2Window(ctx, registry, *index, privateGameOf(args), parent);
      },
      options(drevan2Params()));
  // The export screens, modal, one copy, no arguments.
  registry.add(
      "frmbrask",
      [&ctx, index, codes](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        return new BraskWindow(ctx, *index, *codes, parent);
      },
      zelkor::ui::WindowOptions{true, true, false, true});
  // The one-page exports of the coming games.
  using MakeExport = QWidget* (*)(Context&, ExportIndexes, QWidget*);
  // The lambdas capture nothing, so they convert to plain function pointers and fit one table.
  // They also give the factory functions and the one direct constructor call the same signature.
  const std::pair<const char*, MakeExport> coming[] = {
      {"frmpirol", [](Context& c, ExportIndexes ix, QWidget* p) -> QWidget* { return makePirolWindow(c, ix, p); }},
      {"frmdwint", [](Context& c, ExportIndexes ix, QWidget* p) -> QWidget* { return makeDwintWindow(c, ix, p); }},
      {"frmfarnel", [](Context& c, ExportIndexes ix, QWidget* p) -> QWidget* { return new FarnelWindow(c, ix, p); }},
      {"frmhadrix", [](Context& c, ExportIndexes ix, QWidget* p) -> QWidget* { return makeHadrixWindow(c, ix, p); }},
      {"frmgossup", [](Context& c, ExportIndexes ix, QWidget* p) -> QWidget* { return makeGossupWindow(c, ix, p); }},
  };
  // `make` is copied into the factory for the same reason as the variants above: the table does
  // not outlive this function.
  for (const auto& [name, make] : coming)
    registry.add(
        name,
        [&ctx, index, codes, make = make](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
          // Bundles the two shared indexes at opening time; the captured pointers keep both alive
          // behind it.
          return make(ctx, ExportIndexes{*index, *codes}, parent);
        },
        zelkor::ui::WindowOptions{true, true, false, true});
  // The venue-record filter prices its games from similar games of every
  // season: one pool for every opening, brought up to date by each run.
  const auto similarPool = std::make_shared<SimilarPool>();
  // The pool is captured by this factory alone and so lives as long as the registration, across
  // closings of the window.
  registry.add(
      "frmpelmar",
      [services, similarPool](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        return new VenueRecordsWindow(*services, *similarPool, parent);
      },
      zelkor::ui::WindowOptions{true, true, false, true});
  registry.add(
      "frmfalzo",
      [&ctx, index](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        // Uses the shared match index, so matches grouped for another screen can serve here too.
        return new ParameterSetWindow(ctx, *index, parent);
      },
      zelkor::ui::WindowOptions{true, true, false, true});
  // The examples' launcher and the advanced database export window.
  registerLauncherWindows(registry, services);
  // Registered under a single name without a variant, and given only the context and the match
  // index.
  registry.add(
      "frmbretim",
      [&ctx, index](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        return new BretimWindow(ctx, *index, parent);
      },
      zelkor::ui::WindowOptions{true, true, false, true});
}

}  // namespace zelkor::privatescreens::ui

#pragma once
// The one-game customer screens, each opened with a game's five values
// (code, home and away names as shown, home and away codes), which set
// ProgramState::privateGame for as long as the program runs:
//
// - `frmdrevan`: "My Poisson" alone (S = 18), caption "Hi  Drevan! This is
//   your private feature! ", modal, centred, no minimise or maximise
//   button. Registered by name; no window of the program opens it.
// - `frmdrevan2`: the rating-and-yield screen of drevan2Params() with two
//   pages of its own in front: "My Poisson" (`Page4`, S = 22 and the extra
//   season of some calendar-year countries) and "My filters" (`Page5`);
//   then "My yield", and the rating and H2H pages under tabs without
//   captions. It opens on "My Poisson"; every way out ("Return",
//   "Cancel", "Return ", the close box) closes its four tables once.
//
// Neither changes anything program-wide: Esc keeps stopping the main
// window's long runs after them.

#include "private/ratingyieldpoisson.h"
#include "private/ui/ratingyieldwindow.h"
#include "private/ui/screenwindow.h"
#include "ui/windowregistry.h"

namespace zelkor::privatescreens::ui {

class MyFiltersPage;
class MyPoissonPage;

// The game of a screen's opening values.
PrivateGameArgs privateGameOf(const zelkor::ui::WindowArgs& args);

class DrevanWindow : public PrivateScreenWindow {
  Q_OBJECT

 public:
  DrevanWindow(Context& ctx, zelkor::ui::WindowRegistry& windows, football::MatchIndex& index,
               const PrivateGameArgs& game, QWidget* parent);
  MyPoissonPage* poissonPage() const { return poisson_; }

 private:
  MyPoissonPage* poisson_ = nullptr;
};

class Drevan2Window : public RatingYieldWindow {
  Q_OBJECT

 public:
  Drevan2Window(Context& ctx, zelkor::ui::WindowRegistry& windows, football::MatchIndex& index,
                const PrivateGameArgs& game, QWidget* parent);
  MyPoissonPage* poissonPage() const { return poisson_; }
  MyFiltersPage* filtersPage() const { return filters_; }

 private:
  MyPoissonPage* poisson_ = nullptr;
  MyFiltersPage* filters_ = nullptr;
};

}  // namespace zelkor::privatescreens::ui

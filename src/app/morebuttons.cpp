/*
 * Most handlers here name the active module first, then show a page through the frame or hand over
 * to the launcher or to Navigation. The class keeps no state beyond its two references: the flags
 * that decide what a visit does live in the program state, reached through Navigation's context.
 * Page hooks may be unset, so each is tested before it is called.
 */
#include "app/morebuttons.h"

#include "app/launcher.h"
#include "app/navigation.h"
#include "data/context.h"

namespace zelkor::app {

MoreButtons::MoreButtons(Navigation& nav, Launcher& launcher) : nav_(nav), launcher_(launcher) {}

// The name must be in the state before the link is refreshed, because zz_videotutorials reads it
// from there.
void MoreButtons::activate(std::string_view module) {
  nav_.context().state().pages.vpbutonactiv = std::string(module);
  nav_.zz_videotutorials();
}

void MoreButtons::cmdfilters() {
  activate("Filters");
  nav_.prompt("Define your own filters");
  nav_.frame().showPage(page::pagfilters);
}

void MoreButtons::cmdupsets() {
  activate("Upsets");
  nav_.prompt("Define and find out upsets");
  nav_.frame().showPage(page::pagUpsets);
  nav_.context().state().pages.vpupsets = true;
  if (nav_.hooks().zzupsets) nav_.hooks().zzupsets();
}

void MoreButtons::cmdRating() {
  activate("Rating");
  nav_.prompt("In order to begin select the filters and click Refresh button.");
  nav_.frame().showPage(page::pagRating);
  ProgramState& s = nav_.context().state();
  // The flag drops before the message appears, so one raised flag gives one message. Its text
  // follows vpsettingsdefault as it stands before the zzsettingsdefault hook below has run.
  if (s.rating.vpratingmessage) {
    s.rating.vpratingmessage = false;
    nav_.context().prompter().tell(
        Icon::Information, "Attention!",
        s.rating.vpsettingsdefault
            ? "This is not a prediction system.\nBe sure you understand the system and use these results with caution."
            : "The parameters are not default values!\nThe calculation could take longer time than usual.\n"
              "Any time you may click on Restore Default button");
  }
  if (!s.pages.vprating) {
    s.pages.vprating = true;
    if (nav_.hooks().zzsettingsdefault) nav_.hooks().zzsettingsdefault();
  }
}

void MoreButtons::cmdRatingM() {
  // Tested before activate, so a refused click leaves the active module and its link as they were.
  if (nav_.frame().isWindowOpen("frmrating")) {
    nav_.context().prompter().tell(Icon::Error, "Error", "The RatingM window is already open!");
    return;
  }
  activate("mrating");
  launcher_.cmdratingmaker();
}

void MoreButtons::cmdtracking() {
  activate("vtracking");
  nav_.frame().openWindow("frmportfolio");
}

void MoreButtons::cmdalerts() {
  activate("alerts");
  launcher_.Command2();
}

void MoreButtons::cmdlive() {
  activate("live");
  launcher_.cmdlivestats();
}

void MoreButtons::cmdpexports() {
  activate("live");
  launcher_.cmdpeall();
}

void MoreButtons::cmdsuggestions() {
  activate("live");
  launcher_.cmdtoday();
}

void MoreButtons::cmdpoisson() {
  activate("poisson");
  launcher_.cmdPoisson();
}

void MoreButtons::cmdmyleagues() {
  activate("myleagues");
  if (nav_.hooks().settingsSubPage) nav_.hooks().settingsSubPage(1);
  nav_.cmdSettings();
}

void MoreButtons::cmdadd() {
  // No activate is needed: cmdSettings sets its own module name and refreshes the link.
  if (nav_.hooks().settingsSubPage) nav_.hooks().settingsSubPage(5);
  nav_.cmdSettings();
}

}  // namespace zelkor::app

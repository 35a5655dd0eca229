#pragma once
// The buttons of the More popup: the pages and windows without a toolbar
// button of their own. Each sets the active module and refreshes the
// tutorial link first.

#include <string_view>

namespace zelkor::app {

class Launcher;
class Navigation;

class MoreButtons {
 public:
  MoreButtons(Navigation& nav, Launcher& launcher);

  void cmdfilters();
  void cmdupsets();
  void cmdRating();  // also the settings page's "Go to Rating System "
  void cmdRatingM();
  void cmdtracking();
  void cmdalerts();
  void cmdlive();
  void cmdpexports();
  void cmdsuggestions();
  void cmdpoisson();
  void cmdmyleagues();

  // The frame's "Backup" button: the settings page on "Backup & Restore ".
  void cmdadd();

 private:
  void activate(std::string_view module);

  Navigation& nav_;
  Launcher& launcher_;
};

}  // namespace zelkor::app

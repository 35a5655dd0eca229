#pragma once
// The main window's transfers wired into its frame: the Update page with
// its panel, the Update button's check, the Apply and the manual update, the first-activation
// check with the home page's notice, and the suggestions button with its
// set-up at the end of Init.
//
// The object belongs to the window's navigation, which ends before the
// context: a transfer still under way when the window goes is stopped and
// waited for while the context and its services still stand.

#include <QObject>

namespace zelkor::app {

class MainWindow;
class SuggestionsDownload;
class UpdateApplier;
class UpdateChecker;
class UpdatePanel;

class NetFeatures : public QObject {
  Q_OBJECT

 public:
  // Once the navigation stands.
  static NetFeatures* install(MainWindow& window);

  UpdatePanel* panel() const { return panel_; }
  UpdateChecker& updates() { return *checker_; }
  UpdateApplier& applier() { return *applier_; }
  SuggestionsDownload& suggestions() { return *suggestions_; }

 private:
  explicit NetFeatures(MainWindow& window);

  UpdatePanel* panel_ = nullptr;
  UpdateChecker* checker_ = nullptr;
  UpdateApplier* applier_ = nullptr;
  SuggestionsDownload* suggestions_ = nullptr;
};

}  // namespace zelkor::app

/*
 * Fills the toolbar from a fixed table and turns the buttons' signals into signals of its own, so
 * that listeners deal with names instead of widgets. Hints take two routes: a button's hint goes
 * out through the toolbar, while the blank for the bare area between buttons is sent from here by
 * an event filter.
 */
#include "app/ui/toolbarbuttons.h"

#include <QEvent>

#include "app/ui/picturebutton.h"
#include "app/ui/toolbar.h"

namespace zelkor::app {

const std::vector<ToolbarButton>& toolbarButtons() {
  // Built once on the first call and shared afterwards. The row order is the order on screen, and
  // the names must match the comparisons in the constructor below.
  static const std::vector<ToolbarButton> k = {
      {"cmdHome", "home", " Tables for current season, league results round by round, teams results and fixtures."},
      {"cmdTables", "tables", " League tables of the selected league and season, with its games."},
      {"cmdCompare", "h2h", " Very complex head to head comparison "},
      {"cmdPreview", "upcoming", " Analyse and filter incoming games based on statistical data"},
      {"cmdStatistics", "statistics", " Study and compare two or more leagues, victories, goal scored, etc..."},
      {"cmdRatingV", "ratingv", " Rating Value...."},
      {"cmdgoals", "goals", " Goals statistics...."},
      {"cmdagoals", "advgoals", " Advanced goals statistics...."},
      {"cmdags", "ags", " Advanced goals statistics...."},
      {"cmdSettings", "settings", " Modify software default settings."},
      {"cmdUpdate", "update", " Update software and database over INTERNET"},
      {"cmdReports", "export", " Complete reports regarding selected game ready to be sent to printer or archive."},
      {"cmdmore", "viewmore", " More: filters, upsets, ratings, bets tracker, alerts, live games and calculators."},
      {"Command1", "quandrel", " Quandrel...."},
  };
  return k;
}

ToolbarButtons::ToolbarButtons(Toolbar& toolbar, const QString& imagini) : QObject(&toolbar), toolbar_(toolbar) {
  const Path folder = imagini.toStdString();
  for (const ToolbarButton& b : toolbarButtons()) {
    auto* button = new PictureButton(b.name, folder, b.stem, b.hint, &toolbar);
    toolbar.addButton(button);
    buttons_.push_back(button);
    // Copied into the lambda, so each click signal carries its own button's name.
    const QString name = b.name;
    connect(button, &PictureButton::clicked, this, [this, name] { emit clicked(name); });
    if (name == "cmdHome") connect(button, &PictureButton::entered, this, &ToolbarButtons::hideTutorialLink);
    if (name == "cmdmore") connect(button, &PictureButton::entered, this, &ToolbarButtons::showMore);
    if (name == "cmdReports" || name == "cmdUpdate")
      connect(button, &PictureButton::entered, this, &ToolbarButtons::hideMore);
  }
  // Exit isn't in the table, so its hover effect is connected separately.
  connect(toolbar.cmdExit(), &PictureButton::entered, this, &ToolbarButtons::hideMore);
  // The bare toolbar between the buttons empties the status line.
  toolbar.setMouseTracking(true);
  toolbar.installEventFilter(this);
}

// Searches by object name, which the button's constructor set from the table; an unknown name, or
// the exit button's, gives nullptr.
PictureButton* ToolbarButtons::button(const QString& name) const {
  for (PictureButton* b : buttons_)
    if (b->objectName() == name) return b;
  return nullptr;
}

bool ToolbarButtons::eventFilter(QObject* watched, QEvent* event) {
  // Enter covers a pointer coming from outside the toolbar, MouseMove one that slides off a button
  // onto the bare area.
  if (watched == &toolbar_ && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
    emit hinted(" ");
  // The base filter returns false, so the toolbar still handles the event itself.
  return QObject::eventFilter(watched, event);
}

}  // namespace zelkor::app

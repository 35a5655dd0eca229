/*
 * Gives engines outside the window access to what its pages show, and to its windows and
 * navigation. Record numbers are read from the grid's model in display order, so sorting and
 * filtering on the page carry over. The host is a set of callbacks that look everything up in the
 * main window at the time of the call.
 */
#include "app/ui/shownrows.h"

#include <QApplication>

#include "app/jumps.h"
#include "app/links.h"
#include "app/ui/mainwindow.h"
#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "betting/store.h"
#include "data/upcominglist.h"
#include "ui/gridview.h"
#include "ui/windowregistry.h"
#include "upcoming/ui/upcomingpage.h"
#include "valuerating/ui/valueratingpage.h"
#include "valuerating/valueratinglist.h"

namespace zelkor::app {

namespace {

// The records a grid shows, in its order.
std::vector<int> gridRows(const ui::GridView& grid) {
  const ui::TableModel& m = grid.tableModel();
  std::vector<int> out;
  for (int row = 0; row < m.rowCount(); ++row) out.push_back(m.recordAt(row));
  return out;
}

}  // namespace

std::optional<std::vector<int>> shownRows(MainWindow& w, int slot) {
  // The casts rest on each page number holding its own page type, so the pages must be installed
  // before this is called.
  if (slot == valuerating::slot::ratingv)
    return static_cast<valuerating::ui::ValueRatingPage*>(w.pgfMain()->page(PageFrame::RatingV))->shownRows();
  // A missing grid or an unbound table falls through to nullopt, which differs from an empty
  // vector: that one means a grid showing no rows.
  if (slot == upcoming::slot::meciuriupcoming)
    if (const ui::GridView* g = static_cast<upcoming::ui::UpcomingPage*>(w.pgfMain()->page(PageFrame::Upcoming))->grid())
      if (g->tableModel().table()) return gridRows(*g);
  return std::nullopt;
}

advancedgoals::AgsHost agsHost(MainWindow& window) {
  advancedgoals::AgsHost host;
  // The callbacks keep this plain pointer, so the host must not be used after the window is gone.
  MainWindow* w = &window;
  host.shownRows = [w](int slot) { return shownRows(*w, slot); };
  host.openWindow = [w](std::string_view name, const std::vector<std::string>& args) -> std::optional<double> {
    QVariantList list;
    for (const std::string& a : args) list << QString::fromStdString(a);
    // My bets records a bet on one game with the bets tables open around it.
    std::optional<betting::BetsSession> bets;
    if (name == "frmmybets") bets.emplace(w->context().tables());
    const ui::OpenResult r = w->windows().open(name, list, QApplication::activeModalWidget());
    // nullopt means the window did not end by closing normally. A normal close gives its value as
    // a number, or 0 if it isn't one: "2" gives 2, an empty value gives 0.
    if (r.status != ui::OpenResult::Status::Closed) return std::nullopt;
    bool ok = false;
    const double v = r.value.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::optional<double>(0);
  };
  host.windowOpen = [w](std::string_view name) { return w->windows().isOpen(name); };
  host.forumAddress = [] { return std::string(linkAddress(Link::AdvancedGoalsForum)); };
  host.headToHead = [w](const std::string& code, const std::string& home, const std::string& away) {
    // The game goes into the shared state first, because cmdCompare() is called without arguments.
    headToHeadJump(w->context().state(), JumpGame{code, home, away});
    w->navigation().navigation().cmdCompare();
  };
  return host;
}

}  // namespace zelkor::app

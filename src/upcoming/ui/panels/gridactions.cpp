/*
 * Carries mouse and key events on the grid through to dialogs, page buttons and shared state.
 * GridEvents catches the events and calls GridActions, which works on the current row, the shown
 * rows or the picked ones and opens windows through the host's callbacks. A right click may first
 * ask ActionWindow for a code, which run() then turns into an action. The current row is shared
 * state: run() and doubleClick() read it afresh, so it must be set before they are called. Host
 * callbacks are tested before use, while rows_.current, setCurrent and shown are called untested
 * and must be filled.
 */
#include "upcoming/ui/panels/gridactions.h"

#include <algorithm>

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "data/release.h"
#include "data/upcominglist.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "upcoming/selection.h"

namespace zelkor::upcoming::ui {

// Tries each kind of value in turn: a number as it is, a bool as 1 or 0, a text parsed after
// trimming. std::stod reads a leading number, so "12 x" gives 12, and it throws on an empty or
// wordy text, which gives 0 here. A value of another kind also gives 0, the code for which run()
// does nothing.
double WindowReply::number() const {
  if (const double* d = std::get_if<double>(&value)) return *d;
  if (const bool* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
  if (const std::string* s = std::get_if<std::string>(&value)) {
    try {
      return std::stod(std::string(text::trim(*s)));
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

GridActions::GridActions(Context& ctx, GridRows rows, GridHost host)
    : ctx_(ctx), rows_(std::move(rows)), host_(std::move(host)) {}

bool GridActions::haveList() { return ctx_.tables().isOpen(slot::meciuriupcoming); }
Table& GridActions::list() { return ctx_.tables().at(slot::meciuriupcoming); }

// Looks the field up by name and trims both ends, so codes read through here can be compared with
// each other. The list must be open, since list() does not test it.
std::string GridActions::text(const char* field, int rec) {
  return std::string(text::trim(list().str(list().field(field), rec)));
}

void GridActions::notBuilt(std::string_view what) {
  ctx_.prompter().info(std::string(what) + " is not built yet.");
}

// Drops the window's reply. Callers that need the close value, rightClick() and advancedGoals(),
// call host_.openWindow themselves.
void GridActions::open(std::string_view name, const std::vector<Value>& args) {
  if (host_.openWindow) host_.openWindow(name, args);
  else notBuilt(name);
}

// ---- click ----

void GridActions::click(bool choose) {
  const auto& up = ctx_.state().upcoming;
  const int rec = rows_.current();
  // Outside multi-selection mode, or with no current row, the pick flags stay untouched and only
  // the chosen-match routine may run.
  if (up.vpmultiselection && rec && haveList()) {
    Table& t = list();
    const Field f = t.field("lineselect");
    t.setFlag(f, rec, !t.flag(f, rec));
    // Runs after the flag is flipped, so the calculation sees the new set of picks.
    if (up.vpupcomingresultsrefresh && host_.backtestCalculate) host_.backtestCalculate();
  }
  if (choose && rows_.chosen) rows_.chosen();
}

// Finds a row again by its game code, since a record number noted before a dialog may no longer
// stand for the same match afterwards. Gives 0 when no shown row has the code.
int GridActions::findShown(const std::string& codmeci) {
  for (int r : rows_.shown())
    if (text("codmeci", r) == codmeci) return r;
  return 0;
}

// The match handed to the Goals and head-to-head pages.
void GridActions::handOver(int rec) {
  // These are program-wide fields that outlast the click. The season stored is what
  // recordedSeason() gives for the match, not simply the row's own text.
  auto& st = ctx_.state();
  const std::string code = text("codmeci", rec);
  st.upcoming.vpcodmeciupcomingrc = code;
  st.selection.vpupcomingselectdate = list().date(list().field("datameci"), rec);
  const std::string season = text("sezonul", rec);
  st.selection.vpupcomingselectseason = recordedSeason(st.release(), code, season);
}

// Works in two ways: on the current row alone when multi-selection is off or nothing is picked,
// otherwise on each picked row that the filter shows.
void GridActions::rightClick(bool choose) {
  if (!haveList()) return;
  // Must come before the picks are gathered, because in multi-selection mode it flips the clicked
  // row's flag. With row 3 picked, a right click on unpicked row 7 makes the picked rows 3 and 7.
  click(choose);
  const auto& st = ctx_.state();
  Table& t = list();
  const Field pick = t.field("lineselect");
  // The record numbers are copied before a dialog opens, so the loop below does not walk the
  // filter's own list while dialogs run.
  std::vector<int> picked;
  for (int r : rows_.shown())
    if (t.flag(pick, r)) picked.push_back(r);
  // The page's right-click option is not shown: it keeps its start value.
  const int option = 1;

  if (!st.upcoming.vpmultiselection || picked.empty()) {
    const int rec = rows_.current();
    if (!rec) return;
    handOver(rec);
    if (text::trim(st.upcoming.vptyperightclickupcoming) == "1") {
      // Kept as a text of its own, to find the match again once the window has closed.
      const std::string code = text("codmeci", rec);
      const UpcomingFields f(t);
      std::vector<Value> args = {code,
                                 text("txtechipa1", rec),
                                 text("txtechipa2", rec),
                                 text("league", rec),
                                 text("datamecic", rec),
                                 text("etapa", rec),
                                 t.num(f.elohomeo, rec),
                                 t.num(f.eloawayo, rec),
                                 t.str(f.codechipa1, rec),
                                 t.str(f.codechipa2, rec)};
      // Without a window callback the reply is empty and counts as 0, so run() does nothing.
      const WindowReply reply =
          host_.openWindow ? host_.openWindow("frmupcomingrightclick", args) : WindowReply{};
      const int again = findShown(code);
      if (!again) return;  // the match left the list meanwhile
      // run() takes its match from the current row, so the row has to be set back first.
      rows_.setCurrent(again);
      run(int(reply.number()));
    } else if (option == 1) {
      myGames(rec);
    } else if (option == 2) {
      myBets(rec);
    } else if (option == 3) {
      open("frmbrunsel", {text("codmeci", rec)});
    }
    return;
  }
  std::string last;
  for (int r : picked) {
    if (option == 1) myGames(r);
    else myBets(r);
    last = text("codmeci", r);
  }
  // Leaves the last match handled as the current row, found by its code. If it is no longer shown,
  // the current row is left alone.
  if (const int again = findShown(last)) rows_.setCurrent(again);
}

// ---- the dialogs ----

namespace {
std::string price(double v) { return numfmt::str(v, 6, 3); }
}  // namespace

// The arguments carry no names, only positions, so their order is the contract with the dialog.
// The five prices go as texts in one common format, not as numbers.
void GridActions::myGames(int rec) {
  Table& t = list();
  const UpcomingFields f(t);
  open("frmmygames", {text("codmeci", rec), text("league", rec), text("datamecic", rec), text("etapa", rec),
                      text("txtechipa1", rec), text("txtechipa2", rec), price(t.num(f.cotaa, rec)),
                      price(t.num(f.cotae, rec)), price(t.num(f.cotad, rec)), price(t.num(f.cotao, rec)),
                      price(t.num(f.cotau, rec))});
}

// The bets tables are opened around the dialog once it exists; until then
// the registry only tells that it is not built.
void GridActions::myBets(int rec) {
  // The game code is the third of eight arguments; the others are fixed values that hold their
  // positions.
  open("frmmybets", {3.0, std::string(), text("codmeci", rec), std::string(), std::string(), 1.0, 1.0,
                     std::string()});
}

// Hands over the match and the rating maker's last used settings, by position. The date goes as a
// date value here, unlike in myGames(), which passes a text. The list must be open, which
// doubleClick() tests before calling.
void GridActions::rating(int rec) {
  Table& t = list();
  const UpcomingFields f(t);
  const auto& m = ctx_.state().ratingMaker;
  open("frmrating",
       {text("codmeci", rec), text("sezonul", rec), text("txtechipa1", rec), text("txtechipa2", rec),
        t.str(f.codechipa1, rec), t.str(f.codechipa2, rec), t.num(f.elohomeo, rec), t.num(f.eloawayo, rec),
        t.num(f.formah, rec), t.num(f.formaa, rec), t.date(f.datameci, rec), t.num(f.scor1, rec),
        t.num(f.scor2, rec), t.num(f.scorp1, rec), t.num(f.scorp2, rec), text("stare", rec),
        double(m.vpratingvlastspn), double(m.vpratingvlastcmb), double(m.vpratingvlasteloh),
        double(m.vpratingvlasteloa), double(m.vpratingvlastelodiff), double(m.vpratingvlasthtft), 1.0});
}

void GridActions::doubleClick() {
  if (!haveList()) return;
  if (const int rec = rows_.current()) rating(rec);
}

// ---- the action codes ----

void GridActions::run(int code) {
  // Nothing runs without a current row, not even the codes that act on the whole list, such as 26.
  const int rec = rows_.current();
  if (!rec) return;
  // Presses a button of the page by name; without the callback the code is silently ignored, with
  // no "not built" message.
  auto button = [&](std::string_view name) {
    if (host_.click) host_.click(name);
  };
  // The codes must agree with the table in ActionWindow::actions(), which gives each one its
  // caption. A code added there also needs a case here.
  switch (code) {
    case 1: button("cmdh2h"); break;
    case 2: myGames(rec); break;
    case 3: myBets(rec); break;
    case 4: button("cmdform"); break;
    case 5: button("cmdgoals"); break;
    case 6: button("cmdpoisson"); break;
    case 7: button("cmdodds"); break;
    case 8: button("cmdtrueodds"); break;
    case 9: open("frmbrunsel", {text("codmeci", rec)}); break;
    case 10: open("frmexample13", {}); break;
    case 11: button("cmdpoissonexport"); break;
    case 12: rating(rec); break;
    // The launchers pass 1 for the games back, as nothing sets it.
    case 13: open("frmexample15", {text("codmeci", rec), 1.0}); break;
    case 22: open("frmgoalsadv", {text("codmeci", rec), text("txtechipa1", rec), text("txtechipa2", rec)}); break;
    case 23:
      // Passes false where F2 passes true, so only the key asks for the columns even when the
      // switch was already on.
      if (host_.customColumnsOn) host_.customColumnsOn(false);
      else notBuilt("The custom columns");
      break;
    case 24:
      if (host_.customColumnsOff) host_.customColumnsOff();
      else notBuilt("The custom columns");
      break;
    case 25: {
      Table& t = list();
      const UpcomingFields f(t);
      open("frmmynotes", {text("codmeci", rec), t.str(f.codechipa1, rec), t.str(f.codechipa2, rec),
                          text("txtechipa1", rec), text("txtechipa2", rec), text("league", rec)});
      break;
    }
    case 26: sendToQuandrel(); break;
    default: break;  // 0, 14 to 21 and any other code do nothing
  }
}

// Counts only rows that pass the filter. A closed list counts as 0, so both callers then refuse
// with their message before they open a window.
int GridActions::playedShown() {
  if (!haveList()) return 0;
  Table& t = list();
  const Field stare = t.field("stare");
  int n = 0;
  for (int r : rows_.shown())
    if (football::isPlayed(t.raw(stare, r))) ++n;
  return n;
}

void GridActions::sendToQuandrel() {
  if (playedShown() == 0) {
    ctx_.prompter().tell(Icon::Information, "Info", "IMPORTANT!\nThere are no played games to be sent to Quandrel");
    return;
  }
  // The fallback name, kept for the scopes that name no league and for a blank list text.
  std::string league = "Upcoming";
  // Without the callback the first position of the scope list is assumed.
  const int position = rows_.leagueScope ? rows_.leagueScope() : 1;
  const LeagueChoice choice = keepChoiceAt(position, ctx_.state().selection.vpnrcampionate);
  const bool named = choice.kind == LeagueChoice::Kind::MyLeagues || choice.kind == LeagueChoice::Kind::League;
  if (named && host_.leagueScopeText) {
    const std::string shown(text::trim(host_.leagueScopeText()));
    if (!shown.empty()) league = shown;
  }
  // The fixed placeholder code stands where a game code would go, since the whole list is meant
  // and not one match.
  open("frmquandrel", {std::string(kPlaceholderGameCode), league});
}

void GridActions::advancedGoals() {
  if (playedShown() == 0) {
    ctx_.prompter().tell(Icon::Information, "Info", "IMPORTANT!\nThere are no played games to be sent to AGS");
    return;
  }
  // Tested once before the loop, which calls the callback directly.
  if (!host_.openWindow) return notBuilt("frmgoalsadv");
  // The window opens again each time it closes with 1: close values 1, 1, 0 show it three times.
  // The test of `ran` ends the loop when the window was not shown.
  while (true) {
    const WindowReply r = host_.openWindow("frmgoalsadv", {std::string(kPlaceholderGameCode)});
    if (!r.ran || r.number() != 1) break;
  }
}

// A true result makes the event filter swallow the key. Keys with a modifier, or pressed while
// another module is active, give false and go on to the grid.
bool GridActions::key(int key, bool shift, bool ctrl, bool alt) {
  if (shift || ctrl || alt) return false;
  if (ctx_.state().pages.vpbutonactiv != "Upcoming") return false;
  switch (key) {
    case Qt::Key_F2:
      if (host_.customColumnsOn) host_.customColumnsOn(true);
      else notBuilt("The custom columns");
      return true;
    case Qt::Key_F3:
      if (host_.click) host_.click("cmdh2h");
      // The key counts as handled even without a click callback, so the grid does not see it.
      return true;
    case Qt::Key_F4: sendToQuandrel(); return true;
    case Qt::Key_F5: advancedGoals(); return true;
    default: return false;
  }
}

// ---- the grid's events ----

namespace {

// Watches both parts of the grid (the frozen columns are a view of their
// own): the current row before a press tells whether the press changed it,
// in which case the change already ran the chosen-match routine.
class GridEvents : public QObject {
 public:
  // The actions are held by reference, so they must live as long as the grid does.
  GridEvents(zelkor::ui::GridView& grid, GridActions& actions) : QObject(&grid), grid_(grid), actions_(actions) {
    QAbstractItemView* frozen = grid.frozenView();
    // Qt sends mouse presses to a view's viewport and keys to the view itself, so the filter goes
    // on both, for both views.
    for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(&grid), frozen}) {
      v->viewport()->installEventFilter(this);
      v->installEventFilter(this);
      // With row 4 current, a click on row 9 notes 4 at the press and finds 9 now, so it passes
      // false. A second click on row 9 finds no change and passes true.
      connect(v, &QAbstractItemView::clicked, this, [this] { actions_.click(grid_.currentRecord() == before_); });
    }
    connect(&grid, &zelkor::ui::GridView::recordActivated, this, [this](int) { actions_.doubleClick(); });
    connect(&grid, &zelkor::ui::GridView::contextMenuAt, this, [this](int rec, int, QPoint) {
      if (!rec) return;
      // Read before the row is moved, because afterwards the two would always be equal.
      const int before = grid_.currentRecord();
      grid_.setCurrentRecord(rec);
      actions_.rightClick(before == rec);
    });
  }

  bool eventFilter(QObject*, QEvent* event) override {
    // The filter runs before the view handles the press, so this is still the old row. The press
    // itself is passed on.
    if (event->type() == QEvent::MouseButtonPress) before_ = grid_.currentRecord();
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      const auto m = k->modifiers();
      // Qt's codes for F2 to F5 follow one another, so a range test is enough.
      if (k->key() >= Qt::Key_F2 && k->key() <= Qt::Key_F5 &&
          actions_.key(k->key(), m & Qt::ShiftModifier, m & Qt::ControlModifier, m & Qt::AltModifier))
        return true;
    }
    return false;
  }

 private:
  zelkor::ui::GridView& grid_;
  GridActions& actions_;
  int before_ = 0;
};

}  // namespace

// The grid is the parent of the new object and deletes it, so no one needs to keep the pointer.
void attachGridActions(zelkor::ui::GridView& grid, GridActions& actions) { new GridEvents(grid, actions); }

// ---- the action window ----

const std::vector<std::pair<int, const char*>>& ActionWindow::actions() {
  // The order here is the order of the buttons. Codes 14 to 21 are absent, and run() ignores them
  // as well.
  static const std::vector<std::pair<int, const char*>> list = {
      {1, "Head to head"},
      {2, "My games"},
      {3, "My bets"},
      {4, "Form chart of both teams"},
      {5, "Goals"},
      {6, "Poisson calculator"},
      {7, "Odds movement"},
      {8, "True odds calculator"},
      {9, "Brunsel screen"},
      {10, "Example screen 13"},
      {11, "Poisson export of the list"},
      {12, "Rating maker"},
      {13, "Example screen 15"},
      {22, "Advanced goals"},
      {23, "Custom columns"},
      {24, "Custom columns off"},
      {25, "My notes"},
      {26, "Send the list to Quandrel"},
  };
  return list;
}

ActionWindow::ActionWindow(const QVariantList& args, QWidget* parent)
    : ActionWindow(args, "frmupcomingrightclick", {}, parent) {}

ActionWindow::ActionWindow(const QVariantList& args, const char* name, const std::vector<int>& offered, QWidget* parent)
    : QDialog(parent, Qt::Popup) {
  setObjectName(name);
  // A missing argument reads as an empty text, so a short list still gives a heading.
  auto arg = [&](int i) { return i < args.size() ? args[i].toString().trimmed() : QString(); };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(0);
  // All five texts go in one arg() call, which replaces in a single pass, so a percent sign with a
  // digit in a team name is not taken for a place marker.
  auto* heading = new QLabel(QString("%1 - %2\n%3  %4  %5").arg(arg(1), arg(2), arg(3), arg(4), arg(5)));
  heading->setObjectName("lblmatch");
  heading->setStyleSheet("font-weight: bold; padding: 3px; background: rgb(212,208,200);");
  layout->addWidget(heading);
  for (const auto& [code, caption] : actions()) {
    // An empty `offered` means the whole table, which is what the shorter constructor passes.
    if (!offered.empty() && std::find(offered.begin(), offered.end(), code) == offered.end()) continue;
    auto* b = new QPushButton(caption);
    b->setObjectName(QString("action%1").arg(code));
    b->setFlat(true);
    b->setStyleSheet("text-align: left; padding: 3px 8px;");
    // The code is copied into the lambda, as the loop variable is gone by the time of the click.
    connect(b, &QPushButton::clicked, this, [this, c = code] { pick(c); });
    layout->addWidget(b);
  }
  // Must come before the placing below, which needs the final width and height.
  adjustSize();
  QPoint at = QCursor::pos();
  if (const QScreen* s = QGuiApplication::screenAt(at)) {
    const QRect r = s->availableGeometry();
    // Pulls the popup back from the right edge: with the edge at 1919 and a width of 200, a
    // pointer at 1800 gives 1719.
    at.setX(std::min(at.x(), r.right() - width()));
    at.setY(std::min(at.y(), r.bottom() - height()));
  }
  move(at);
}

void ActionWindow::pick(int code) {
  // Set before accept(), so the value is in place when the dialog's finish is signalled.
  setProperty("closeValue", code);
  accept();
}

}  // namespace zelkor::upcoming::ui

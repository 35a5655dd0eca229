/*
 * Joins the navigation logic to the widgets, in both directions. Clicks arrive as widget names or
 * tree keys and are handed to nav_, launcher_ or more_; their requests come back through the frame
 * methods at the end, which act on the pages, the header, the tree and the window registry. The
 * constructor builds and wires the widgets, but they get their content in start(), once the main
 * window has been initialised. Values cross between the program's Value and Qt's QVariant on the
 * way to and from a window.
 */
#include "app/ui/navigationui.h"

#include <QDate>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>

#include "app/langres.h"
#include "app/launcher.h"
#include "app/leaguetree.h"
#include "app/loadstep.h"
#include "app/morebuttons.h"
#include "app/navigation.h"
#include "app/selector.h"
#include "app/ui/framecontrols.h"
#include "app/ui/homepage.h"
#include "app/ui/leaguepanel.h"
#include "app/ui/leagueselector.h"
#include "app/ui/leaguetreeview.h"
#include "app/ui/mainwindow.h"
#include "app/ui/morepopup.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "app/ui/screenchooser.h"
#include "app/ui/selectionheader.h"
#include "app/ui/toolbar.h"
#include "app/ui/toolbarbuttons.h"
#include "app/windownames.h"
#include "data/coretables.h"

namespace zelkor::app {

namespace {

// An empty date becomes an invalid QDate rather than a made-up day, and a Value of none of these
// kinds an invalid QVariant.
QVariant toVariant(const Value& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* s = std::get_if<std::string>(&v)) return QString::fromStdString(*s);
  if (const auto* day = std::get_if<Date>(&v)) return day->empty() ? QDate() : QDate(day->year(), day->month(), day->day());
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  return {};
}

// All number types come back as double, so an int 3 returns as 3.0. Types not listed, dates among
// them, give a default Value.
Value fromVariant(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return v.toDouble();
    case QMetaType::QString: return v.toString().toStdString();
    case QMetaType::Bool: return v.toBool();
    default: return {};
  }
}

// There is no default label, so a compiler can warn when a status is added to the enumeration and
// not handled here.
WindowAnswer::Status statusOf(ui::OpenResult::Status s) {
  using S = ui::OpenResult::Status;
  switch (s) {
    case S::Opened: return WindowAnswer::Status::Opened;
    case S::Closed: return WindowAnswer::Status::Closed;
    case S::Refused: return WindowAnswer::Status::Refused;
    case S::NotAvailable: return WindowAnswer::Status::NotAvailable;
    case S::NotBuilt: break;
  }
  return WindowAnswer::Status::NotBuilt;
}

}  // namespace

// The window's context, page frame and window registry must already exist, since the steps below
// use all three.
NavigationUi::NavigationUi(MainWindow& window) : QObject(&window), w_(window) {
  nav_ = std::make_unique<Navigation>(w_.context(), *this, hooks_);
  // The order matters: the launcher works on the navigation, and the More buttons on both.
  launcher_ = std::make_unique<Launcher>(*nav_);
  more_ = std::make_unique<MoreButtons>(*nav_, *launcher_);
  defaultHooks();
  buildWidgets();
  wire();
  w_.windows().add(
      "frmscreenchooser",
      [](QWidget* parent, const ui::WindowArgs& args) {
        QStringList names;
        // Each argument of the opening call becomes one screen name, in the order given.
        for (const QVariant& a : args) names << a.toString();
        return new ScreenChooser(names, parent);
      },
      ui::WindowOptions{true, true, false, true});
}

NavigationUi::~NavigationUi() = default;

void NavigationUi::defaultHooks() {
  PageFrame* pgf = w_.pgfMain();
  // The loader is looked up when the hook runs, not when it is made. The pages are wired after
  // this constructor, so a loader set then is still found; a page without one is recomputed
  // instead.
  auto loaderOf = [pgf](int number) {
    return [pgf, number] {
      if (const auto& loader = pgf->loader(number)) loader();
      else pgf->page(number)->recompute();
    };
  };
  hooks_.zzafiseazatables = loaderOf(PageFrame::Tables);
  hooks_.zzheadtoheadreset = loaderOf(PageFrame::H2h);
  hooks_.zzupcomingmatches = loaderOf(PageFrame::Upcoming);
  hooks_.zzstatistics = loaderOf(PageFrame::Stat);
  hooks_.ratingvLoadDefault = loaderOf(PageFrame::RatingV);
  hooks_.zzgraficgoals1 = loaderOf(PageFrame::Goals);
  hooks_.zzsettings = loaderOf(PageFrame::Settings);
  hooks_.zzupdates = loaderOf(PageFrame::Updates);
  hooks_.zzupsets = loaderOf(PageFrame::Upsets);
  hooks_.exit = [this] { w_.cmdExitClick(); };
}

void NavigationUi::buildWidgets() {
  Context& ctx = w_.context();
  const Path imagini = ctx.folders().imagini;

  buttons_ = new ToolbarButtons(*w_.toolbar(), QString::fromStdString(imagini.string()));

  // Created without a parent, since the panel takes ownership when the widget is put in its place.
  // The same goes for the tree.
  selector_ = new LeagueSelector;
  w_.leaguePanel()->setSelector(selector_);
  selector_->hide();  // until its list holds a league
  tree_ = new LeagueTreeView(ctx.folders().flags);
  w_.leaguePanel()->setTree(tree_);

  controls_ = new FrameControls(ctx);
  w_.header()->controls()->addWidget(controls_);
  // A selection with its options is longer than the room the frame
  // controls leave on a small screen: it goes on in a second line.
  w_.header()->lblLeagueSelect()->setWordWrap(true);

  home_ = new HomePage(ctx);
  w_.pgfMain()->install(PageFrame::Home, home_);

  // The central widget is the parent because the popup must lie over the whole frame. The More
  // button sits inside the same widget, which showBelow() needs to map its position.
  popup_ = new MorePopup(imagini, w_.centralWidget());
}

// Connects widgets only; nothing is loaded here. Each connection has this object as its context,
// so it ends when the object is destroyed.
void NavigationUi::wire() {
  auto status = [this](const QString& text) { w_.setStatus(text); };
  connect(buttons_, &ToolbarButtons::clicked, this, &NavigationUi::toolbarClicked);
  connect(buttons_, &ToolbarButtons::hinted, this, status);
  connect(buttons_, &ToolbarButtons::hideTutorialLink, this, [this] { controls_->setTutorial(std::nullopt); });
  connect(buttons_, &ToolbarButtons::showMore, this, [this] { popup_->showBelow(buttons_->button("cmdmore")); });
  connect(buttons_, &ToolbarButtons::hideMore, this, [this] { popup_->hide(); });

  connect(tree_, &LeagueTreeView::nodeClicked, this, [this](const QString& key) { nav_->nodeClick(key.toStdString()); });
  connect(tree_, &LeagueTreeView::hinted, this, status);
  connect(selector_, &LeagueSelector::selected, this, [this](const QString& league, const QString& season) {
    nav_->cmdselect(league.toStdString(), season.toStdString());
  });

  // A function member and not a signal: the controls call it when the tree is to be shown or
  // hidden.
  controls_->showTree = [this](bool shown) { showTree(shown); };
  connect(controls_, &FrameControls::backupClicked, this, [this] { more_->cmdadd(); });

  connect(home_, &HomePage::clicked, this, &NavigationUi::homeClicked);
  connect(popup_, &MorePopup::clicked, this, &NavigationUi::popupClicked);
  connect(popup_, &MorePopup::hinted, this, status);

  // The release, the language and the settings are known only after loading, so filling the
  // widgets waits for this signal.
  connect(&w_, &MainWindow::initialised, this, [this] { start(); });
}

void NavigationUi::start() {
  Context& ctx = w_.context();
  tree_->build(leagueTreeNodes(releaseOf(ctx.state())));
  home_->translate();
  controls_->translate();
  w_.header()->setCaption(QString::fromStdString(translatedCaption(ctx, kFirstCaption)));
  // The seasons go in before the leagues, so by the time refreshSelector() can show the selector
  // both lists are ready for a choice.
  selector_->setSeasons(selectorSeasons(releaseOf(ctx.state())));
  refreshSelector();
  applyMenuStyle();
  home_->lblhidesoftClick();
}

void NavigationUi::refreshSelector() {
  Context& ctx = w_.context();
  // Without the table the selector gets an empty list and is hidden by the last line, just as when
  // the list holds no league.
  const Table* campionate = ctx.tables().find(slot::campionate);
  // The lists count from 0, so index 8 is My leagues list 9.
  selector_->setLeagues(campionate ? selectorLeagues(*campionate, ctx.state().lists.vpmyleagues[8])
                                   : std::vector<SelectorLeague>{});
  selector_->setVisible(!selector_->empty() && controls_->treeShown());
}

void NavigationUi::applyMenuStyle() {
  // The toolbar and the popup take the same style, so a change of the setting must reach both
  // through here.
  const int style = w_.context().state().display.vptipmeniu;
  w_.toolbar()->setMenuStyle(style);
  popup_->init(style);
}

void NavigationUi::showTree(bool shown) {
  w_.leaguePanel()->setVisible(shown);
  // refreshSelector() hides the selector outright while the tree is hidden, so showing the panel
  // alone would not bring it back. An empty selector stays hidden.
  if (shown) selector_->setVisible(!selector_->empty());
}

// ---- clicks ----

void NavigationUi::toolbarClicked(const QString& name) {
  // The comparison minds letter case, and a name that matches nothing is ignored.
  Navigation& n = *nav_;
  if (name == "cmdHome") n.cmdHome();
  else if (name == "cmdTables") n.cmdTables();
  else if (name == "cmdCompare") n.cmdCompare();
  else if (name == "cmdPreview") n.cmdPreview();
  else if (name == "cmdStatistics") n.cmdStatistics();
  else if (name == "cmdRatingV") n.cmdRatingV();
  else if (name == "cmdgoals") n.cmdgoals();
  else if (name == "cmdagoals") n.cmdagoals();
  else if (name == "cmdags") n.cmdags();
  else if (name == "cmdSettings") n.cmdSettings();
  else if (name == "cmdUpdate") n.cmdUpdate();
  else if (name == "cmdReports") n.cmdReports();
  else if (name == "Command1") n.openQuandrel();
  // cmdmore: a click does nothing; the popup comes with the pointer.
}

void NavigationUi::homeClicked(const QString& name) {
  // The test for cmdpeall must stand before the one for the prefix cmdpe, which would match it too
  // and read "all" as 0. A name such as "cmdpe3" calls cmdpe(3).
  Launcher& l = *launcher_;
  if (name == "cmdratingmaker") l.cmdratingmaker();
  else if (name == "cmdexport") l.cmdexport();
  else if (name == "cmdtoday") l.cmdtoday();
  else if (name == "cmdPoisson") l.cmdPoisson();
  else if (name == "cmdPortfolio") l.cmdPortfolio();
  else if (name == "cmdlivestats") l.cmdlivestats();
  else if (name == "Command2") l.Command2();
  else if (name == "Command3") l.Command3();
  else if (name == "cmdcheckalerts") l.cmdcheckalerts();
  else if (name == "Label12") l.Label12();
  else if (name == "cmdpeall") l.cmdpeall();
  else if (name.startsWith("cmdpe")) l.cmdpe(name.mid(5).toInt());
}

void NavigationUi::popupClicked(const QString& name) {
  // cmdpoisson here and cmdPoisson on the home page differ only in case and go to different
  // objects, so the spelling must be kept.
  MoreButtons& m = *more_;
  if (name == "cmdfilters") m.cmdfilters();
  else if (name == "cmdupsets") m.cmdupsets();
  else if (name == "cmdRating") m.cmdRating();
  else if (name == "cmdRatingM") m.cmdRatingM();
  else if (name == "cmdtracking") m.cmdtracking();
  else if (name == "cmdalerts") m.cmdalerts();
  else if (name == "cmdlive") m.cmdlive();
  else if (name == "cmdpexports") m.cmdpexports();
  else if (name == "cmdsuggestions") m.cmdsuggestions();
  else if (name == "cmdpoisson") m.cmdpoisson();
  else if (name == "cmdmyleagues") m.cmdmyleagues();
}

// ---- Frame ----

void NavigationUi::showPage(int page) { w_.pgfMain()->setActivePage(page); }

void NavigationUi::setCaption(std::string_view text) {
  // A string_view need not end in a zero byte, so its length is passed along.
  w_.header()->setCaption(QString::fromUtf8(text.data(), int(text.size())));
}

void NavigationUi::showArrow() { w_.header()->setFlagPicture(kFirstFlag); }

void NavigationUi::showFlag(std::string_view countryCode) {
  const QString code = QString::fromUtf8(countryCode.data(), int(countryCode.size()));
  const Path file = w_.context().folders().flags / (std::string(countryCode) + ".png");
  // When the country has no picture, the header keeps the flag it had.
  if (QFile::exists(QString::fromStdString(file.string()))) w_.header()->setFlag(code);
}

void NavigationUi::setTutorialLink(const std::optional<std::string>& url) { controls_->setTutorial(url); }

void NavigationUi::collapseTree() { tree_->collapseEvery(); }

void NavigationUi::collapseUpcomingGrid() { controls_->collapseUpcoming(); }

// Opens a window by name and tells the caller how that went. onClosed runs at once if the window
// has already closed when open() returns, or later when a window left open is destroyed. If the
// window was refused, is not available or not built, onClosed is not called at all.
WindowAnswer NavigationUi::openWindow(std::string_view name, const WindowArgs& args, std::function<void()> onClosed) {
  ui::WindowRegistry& reg = w_.windows();
  // Must come before open(), so that the registry has an entry even for a name that nobody
  // registered.
  announceWindow(name);
  QVariantList list;
  for (const Value& v : args) list << toVariant(v);
  const ui::OpenResult r = reg.open(name, list);
  WindowAnswer a;
  a.status = statusOf(r.status);
  a.value = fromVariant(r.value);
  if (onClosed) {
    if (a.status == WindowAnswer::Status::Closed) onClosed();
    else if (a.status == WindowAnswer::Status::Opened && r.window)
      connect(r.window, &QObject::destroyed, this, [onClosed] { onClosed(); });
  }
  return a;
}

void NavigationUi::announceWindow(std::string_view name) {
  // Every part of the program registers its windows at start, so a name no
  // subsystem registered is not part of the program.
  ui::WindowRegistry& reg = w_.windows();
  if (reg.knows(name)) return;
  // A name missing from the navigation's own table is still added, with an empty caption.
  const WindowName* info = navigationWindow(name);
  reg.addOutside(std::string(name), info ? std::string(info->caption) : std::string());
}

bool NavigationUi::isWindowOpen(std::string_view name) const { return w_.windows().isOpen(name); }

bool NavigationUi::raiseWindow(std::string_view name) {
  QWidget* w = w_.windows().find(name);
  // False tells the caller that there is no such window to bring forward.
  if (!w) return false;
  // Restores a minimised window first, as raising and activating alone would leave it minimised.
  w->showNormal();
  w->raise();
  w->activateWindow();
  return true;
}

}  // namespace zelkor::app

// The advanced goals window in the real main window: opened by the home
// page and the toolbar, a second open refused, "Reset AGM" reopening it
// afresh and "Return " answering 0, what the opening writes and reads in
// the settings and rules tables, the opening code, the help buttons, and
// the look at both screen sizes.

#include <functional>
#include <map>

#include <QHelpEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QToolTip>

#include "advancedgoals/configuration.h"
#include "advancedgoals/ui/conditionrows.h"
#include "advancedgoals/ui/filtercontrols.h"
#include "app/launcher.h"
#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "betting/ui/whenopen.h"
#include "data/settings.h"
#include "advancedgoals/ui/controls.h"
#include "support/pictures.h"
#include "ui/elidedlabel.h"
#include "windowfixture.h"

namespace zelkor::advancedgoals::uitest {
namespace {

class AdvancedGoalsWindow : public WindowFixture {};

// The scroll area a widget lies in, none when it lies in none.
QAbstractScrollArea* scrollAreaOf(QWidget* w, QWidget* window) {
  for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (auto* area = qobject_cast<QAbstractScrollArea*>(p); area && area->viewport()->isAncestorOf(w)) return area;
  return nullptr;
}

// A widget is cut off when part of it lies outside its window; inside a
// scroll area, when the area cannot scroll to it: it lies outside the
// area's contents, or the contents are wider than the area shows with no
// scroll bar to reach the rest.
std::vector<std::string> cutOff(QWidget* window) {
  std::vector<std::string> out;
  const QRect inside = window->rect();
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
    QAbstractScrollArea* area = scrollAreaOf(w, window);
    if (!area) {
      const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
      if (!inside.contains(r)) out.push_back(w->objectName().toStdString());
      continue;
    }
    auto* scroll = qobject_cast<QScrollArea*>(area);
    if (!scroll || !scroll->widget()) continue;  // a grid's own cells and editors
    QWidget* contents = scroll->widget();
    const QRect r(w->mapTo(contents, QPoint(0, 0)), w->size());
    const bool wide = scroll->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                      contents->width() > scroll->viewport()->width();
    const bool tall = scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                      contents->height() > scroll->viewport()->height();
    if (!contents->rect().contains(r) || wide || tall) out.push_back(w->objectName().toStdString());
  }
  return out;
}

TEST_F(AdvancedGoalsWindow, OpensFromTheHomePageAndTheToolbarOnce) {
  int opened = 0;
  zelkor::testing::whenOpen(pw.window->windows(), "frmgoalsadv", [&](QWidget* w) {
    ++opened;
    EXPECT_EQ(w->windowTitle(), "Zelkor  -- Advanced Goals Statistics 6.1");
    EXPECT_TRUE(w->isModal());
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint));
    auto* pgf = child<QTabWidget>(w, "pgf");
    EXPECT_EQ(pgf->count(), 1);
    EXPECT_EQ(pgf->tabText(0), "Goals' statistics 1");
    EXPECT_EQ(text(w, "lbltotalgames"), "    0 games.");
    EXPECT_FALSE(child<QLabel>(w, "lblwait")->isVisible());
    EXPECT_FALSE(child<QLabel>(w, "lblwaitechipa")->isVisible());
    // A second open from the toolbar while it stands is refused.
    pw.prompter.clear();
    pw.window->navigation().navigation().cmdags();
    EXPECT_EQ(pw.prompter.toldLines(), (std::vector<std::string>{"Error: The window is already open!"}));
    EXPECT_EQ(pw.window->windows().openCount("frmgoalsadv"), 1);
    click(w, "cmdcancel");
  });
  pw.window->navigation().navigation().cmdags();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(pw.window->windows().isOpen("frmgoalsadv"));

  zelkor::testing::whenOpen(pw.window->windows(), "frmgoalsadv", [&](QWidget* w) {
    ++opened;
    w->close();  // the window system's close is "Return "
  });
  pw.window->navigation().launcher().Command3();
  EXPECT_EQ(opened, 2);
  EXPECT_FALSE(pw.window->windows().isOpen("frmgoalsadv"));
}

TEST_F(AdvancedGoalsWindow, ResetReopensWithDefaultsAndReturnAnswersZero) {
  int opened = 0;
  // First opening: the user changes things and resets; the second opening
  // starts from the defaults and returns.
  std::function<void(QWidget*)> second = [&](QWidget* w) {
    ++opened;
    auto* window = qobject_cast<ui::AgsWindow*>(w);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->state().vprestart, 0);
    EXPECT_EQ(position(w, "cmbinitialstate"), 14);
    EXPECT_FALSE(child<QCheckBox>(w, "chkresult1")->isChecked());
    EXPECT_EQ(window->state().vpfavodds2, 1.90);
    click(w, "cmdcancel");
  };
  zelkor::testing::whenOpen(pw.window->windows(), "frmgoalsadv", [&](QWidget* w) {
    ++opened;
    auto* window = qobject_cast<ui::AgsWindow*>(w);
    ASSERT_TRUE(window);
    choose(w, "cmbinitialstate", 2);
    child<QCheckBox>(w, "chkresult1")->click();
    window->state().vpfavodds2 = 2.5;
    zelkor::testing::whenOpen(pw.window->windows(), "frmgoalsadv", second);
    click(w, "Command2");
    EXPECT_EQ(w->property("closeValue").toInt(), 1);
  });
  pw.window->navigation().navigation().cmdags();
  EXPECT_EQ(opened, 2);
  EXPECT_FALSE(pw.window->windows().isOpen("frmgoalsadv"));

  // "Return " itself answers 0.
  auto w = open();
  w->returnToCaller();
  EXPECT_EQ(w->property("closeValue").toInt(), 0);
}

TEST_F(AdvancedGoalsWindow, ResetIsRefusedWhileQuandrelIsOpen) {
  ui::AgsWindowArgs a;
  AgsHost host = app::agsHost(*pw.window);
  host.windowOpen = [](std::string_view name) { return name == "frmquandrel"; };
  ui::AgsWindow w(ctx(), host, a, pw.window.get());
  w.show();
  pw.prompter.clear();
  click(&w, "Command2");
  EXPECT_EQ(pw.prompter.toldLines(), (std::vector<std::string>{
                                         "Info.: This operation is not possible now.\n\nClick the RETURN button to go to Quandrel"}));
  EXPECT_EQ(w.state().vprestart, 0);
  EXPECT_TRUE(w.isVisible());
}

TEST_F(AdvancedGoalsWindow, OpeningWritesTheDefaultAndReadsTheRememberedTexts) {
  SettingsStore& s = ctx().settings();
  s.settingswrite("advancedgoals01", "something else");
  s.settingsdelete("customqueryavg");
  Table& excluded = ctx().tables().open(slot::agsexcluded, tbl::agsexcluded);
  const Field marked = excluded.field("marked");
  for (int k = 0; k < 2; ++k) {
    const int r = excluded.append();
    excluded.setNum(marked, r, 1);
  }
  ctx().tables().close(slot::agsexcluded);
  {
    auto w = open();
    EXPECT_EQ(s.settingsread("advancedgoals01").value, std::string(kAgsDefaultConfiguration));
    EXPECT_EQ(s.settingsread("advancedgoals01").value.size(), 156u);
    // Created empty: slot 1 the default text.
    EXPECT_TRUE(s.settingsread("customqueryavg").found);
    EXPECT_EQ(w->state().vpcustomqueryavg[0], "c1 AND c2 AND c3 AND c4 AND c5 AND c6");
    const Table& open = ctx().tables().at(slot::agsexcluded);
    open.forEach([&](int r) { EXPECT_EQ(open.num(open.field("marked"), r), 0) << r; });
    w->returnToCaller();
  }
  // Five slices read back as they stand; an empty first slice is the default.
  auto slot50 = [](std::string t) { t.resize(50, ' '); return t; };
  s.settingswrite("customqueryavg", slot50("c1 OR c2") + slot50("c3") + slot50("") + slot50("!c4") + "c5 AND c6");
  {
    auto w = open();
    EXPECT_EQ(text::trim(w->state().vpcustomqueryavg[0]), "c1 OR c2");
    EXPECT_EQ(text::trim(w->state().vpcustomqueryavg[1]), "c3");
    EXPECT_EQ(text::trim(w->state().vpcustomqueryavg[2]), "");
    EXPECT_EQ(text::trim(w->state().vpcustomqueryavg[3]), "!c4");
    EXPECT_EQ(text::trim(w->state().vpcustomqueryavg[4]), "c5 AND c6");
    w->returnToCaller();
  }
  s.settingswrite("customqueryavg", slot50("") + slot50("c3"));
  auto w = open();
  EXPECT_EQ(w->state().vpcustomqueryavg[0], "c1 AND c2 AND c3 AND c4 AND c5 AND c6");
  EXPECT_EQ(text::trim(w->state().vpcustomqueryavg[1]), "c3");
}

TEST_F(AdvancedGoalsWindow, OpeningCodeChoosesItsSourceOnce) {
  struct Case {
    const char* code;
    const char* source;
  } cases[] = {{"0123456789", "Upcoming"}, {"9876543210", "Ratingv"}, {"0111111111", "Quandrel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto w = open(c.code);
    EXPECT_EQ(child<QComboBox>(w.get(), "cmbtara")->currentText(), c.source);
    // A later activation keeps what the user chose meanwhile.
    choose(w.get(), "cmbtara", 1);
    w->hide();
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(position(w.get(), "cmbtara"), 1);
  }
  // A game code: its league.
  const Table& m = ctx().tables().at(zelkor::slot::meciuri);
  const std::string code(text::trim(m.str(m.field("codmeci"), 1)));
  auto w = open(code);
  EXPECT_EQ(position(w.get(), "cmbtara"), leagueEntry(code.substr(0, 4)));
  // No game: the first league.
  auto none = open();
  EXPECT_EQ(position(none.get(), "cmbtara"), kFirstLeaguePosition);
}

TEST_F(AdvancedGoalsWindow, HelpButtonsFollowTheOption) {
  for (int on : {1, 0}) {
    SCOPED_TRACE(on);
    ctx().state().options.vphelpbutton = on;
    auto w = open();
    for (const char* b : {"Command1", "Command3", "Command4", "Command5", "Command7"})
      EXPECT_EQ(child<QPushButton>(w.get(), b)->isVisible(), on == 1) << b;
    EXPECT_TRUE(child<QPushButton>(w.get(), "_hlinktutorials")->isVisible());
    if (on) {
      pw.prompter.clear();
      click(w.get(), "Command5");
      ASSERT_EQ(pw.prompter.told().size(), 1u);
      EXPECT_EQ(pw.prompter.told()[0].title, "Info.");
    }
  }
}

// The lists whose chosen entry does not show whole.
std::vector<std::string> cutEntries(QWidget* window) {
  std::vector<std::string> out;
  for (QComboBox* box : window->findChildren<QComboBox*>()) {
    if (!box->isVisible()) continue;
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    opt.currentText = box->currentText();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
    if (box->fontMetrics().horizontalAdvance(box->currentText()) > field.width())
      out.push_back(box->objectName().toStdString() + ": " + box->currentText().toStdString());
  }
  return out;
}

// The controls a layout squeezed below the height they need to read.
std::vector<std::string> squeezed(QWidget* window) {
  std::vector<std::string> out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
    if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractSpinBox*>(w) &&
        !qobject_cast<QLineEdit*>(w))
      continue;
    if (w->height() < w->minimumSizeHint().height())
      out.push_back(w->objectName().toStdString() + " " + std::to_string(w->height()) + " px");
  }
  return out;
}

TEST_F(AdvancedGoalsWindow, NothingCutOffAtBothScreenSizes) {
  // Played as a user goes through the views after a run: each one, then
  // back to the games, the window never taller than the screen.
  const char* views[] = {"cmdmarkets", "cmdgoalsags", "cmdleagues", "cmdteams", "cmdseasons", "cmdtable"};
  for (QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
    SCOPED_TRACE(size.width());
    auto w = open();
    w->setWindowState(Qt::WindowNoState);
    w->setGeometry(QRect(QPoint(0, 0), size - QSize(0, 40)));
    QApplication::processEvents();
    EXPECT_LE(w->width(), size.width());
    EXPECT_LE(w->height(), size.height() - 40);
    EXPECT_EQ(cutOff(w.get()), std::vector<std::string>{});
    EXPECT_EQ(cutEntries(w.get()), std::vector<std::string>{});
    EXPECT_EQ(squeezed(w.get()), std::vector<std::string>{});
    // After a run over every league the summary line stays one line, cut
    // where it is longer than its row (whole on hover, ControlsStayPut).
    auto* summary = child<zelkor::ui::ElidedLabel>(w.get(), "lbltotalgames");
    const int oneLine = summary->height();
    choose(w.get(), "cmbtara", 1);
    ASSERT_TRUE(w->calculate());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(summary->height(), oneLine);
    EXPECT_EQ(summary->cut(), summary->fontMetrics().horizontalAdvance(summary->text()) > summary->contentsRect().width());
    const char* dir = std::getenv("ZK_SCREENSHOTS");
    for (const char* view : views) {
      SCOPED_TRACE(view);
      click(w.get(), view);
      QApplication::processEvents();
      QApplication::processEvents();
      EXPECT_LE(w->width(), size.width());
      EXPECT_LE(w->height(), size.height() - 40);
      EXPECT_EQ(cutOff(w.get()), std::vector<std::string>{});
      EXPECT_EQ(squeezed(w.get()), std::vector<std::string>{});
      if (dir) w->grab().save(QString("%1/ags-%2-%3.png").arg(dir).arg(size.width()).arg(view));
    }
  }
}

// Where every control of the page stands, in the window: each one the
// first time it is seen shown, then checked to stand there whenever it is
// shown again. The status row's labels are checked for their row only:
// their texts take what room the row leaves.
class Places {
 public:
  explicit Places(QWidget* window) : window_(window) {}
  void check(const std::string& step) {
    SCOPED_TRACE(step);
    QWidget* page = window_->findChild<QWidget*>("Pageags1");
    ASSERT_TRUE(page);
    for (QWidget* w : page->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
      QRect r(w->mapTo(window_, QPoint(0, 0)), w->size());
      const QString name = w->objectName();
      if (name == "lbltotalgames" || name == "lblwait" || name == "lblwaitechipa") r = QRect(0, r.y(), 0, r.height());
      const auto [at, first] = seen_.emplace(w, r);
      if (!first) {
        EXPECT_EQ(text(at->second), text(r)) << name.toStdString();
      }
    }
    for (const char* shown : {"cmdCalculate", "cmbtara", "cmbcalculate", "grdgoalspage3", "grdmarkets"})
      EXPECT_TRUE(seen_.count(window_->findChild<QWidget*>(shown))) << shown;
  }

 private:
  static std::string text(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
  }
  QWidget* window_;
  std::map<QWidget*, QRect> seen_;
};

// Nothing moves under the pointer at 1366x768: not a league of each kind
// (with or without the ELO spinners and "Last games"), an ELO option, a
// run, nor a status text longer than its row, which stays one line, cut,
// and whole on hover.
TEST_F(AdvancedGoalsWindow, ControlsStayPut) {
  auto w = open();
  w->setWindowState(Qt::WindowNoState);
  w->setGeometry(QRect(0, 0, 1366, 768 - 40));
  QApplication::processEvents();
  Places places(w.get());
  places.check("opened");
  const int league = leagueEntry("0101");
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"All leagues", [&] { choose(w.get(), "cmbtara", 1); }},
      {"a league", [&] { choose(w.get(), "cmbtara", league); }},
      {"ELO", [&] { option(w.get(), "chkelo", 2); }},
      {"Teams", [&] { option(w.get(), "chkelo", 3); }},
      {"ELO diff", [&] { option(w.get(), "chkelo", 4); }},
      {"My leagues", [&] { choose(w.get(), "cmbtara", 2); }},
      {"My teams", [&] { choose(w.get(), "cmbtara", 11); }},
      {"Upcoming", [&] { w->filters().chooseSourceText("Upcoming"); }},
      {"the league again", [&] { choose(w.get(), "cmbtara", league); }},
      {"a run over the league", [&] { ASSERT_TRUE(w->calculate()); }},
      {"All leagues and a run", [&] {
         choose(w.get(), "cmbtara", 1);
         ASSERT_TRUE(w->calculate());
       }},
      {"the markets view", [&] { click(w.get(), "cmdmarkets"); }},
      {"the games view", [&] { click(w.get(), "cmdtable"); }},
  };
  for (const auto& [name, step] : steps) {
    step();
    QApplication::processEvents();
    places.check(name);
  }
  auto* summary = child<zelkor::ui::ElidedLabel>(w.get(), "lbltotalgames");
  auto* progress = child<zelkor::ui::ElidedLabel>(w.get(), "lblwaitechipa");
  const int oneLine = summary->height();
  const QString longText = summary->text() + " ; " + summary->text();
  summary->setText(longText);
  // As a run shows them, with a progress text longer than its row.
  progress->setText(QString("Processing.... game no. %1").arg(QString(300, '9')));
  for (const char* shown : {"lblwait", "lblwaitechipa", "progressbar"}) child<QWidget>(w.get(), shown)->show();
  QApplication::processEvents();
  places.check("a long status");
  EXPECT_EQ(summary->height(), oneLine);
  ASSERT_TRUE(summary->cut());
  EXPECT_TRUE(summary->shownText().endsWith(QChar(0x2026))) << summary->shownText().toStdString();
  QHelpEvent hover(QEvent::ToolTip, summary->rect().center(), summary->mapToGlobal(summary->rect().center()));
  QApplication::sendEvent(summary, &hover);
  EXPECT_EQ(QToolTip::text(), longText);
  QToolTip::hideText();
  zelkor::testing::keepPicture(w->grab(), "frmgoalsadv_status.png");
}

}  // namespace
}  // namespace zelkor::advancedgoals::uitest

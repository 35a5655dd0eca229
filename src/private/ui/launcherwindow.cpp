/*
 * Shows a dialog of numbered buttons that open other windows by name through the window registry,
 * with descriptions and help links beside some of them. The constructor opens the table `quilp`
 * before it builds any control; if that fails it stops there, and the first attempt to show the
 * dialog deletes it instead. Links and extra windows come from optional host functions, which are
 * tested before use. Closing the dialog gives the table back. The registration function at the end
 * supplies the factories through which the registry creates this window and the export window.
 */
#include "private/ui/launcherwindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <string>

#include "data/codes.h"
#include "platform/failure.h"
#include "private/examplebuttons.h"
#include "private/ui/exportadvwindow.h"

namespace zelkor::privatescreens::ui {

namespace {

constexpr const char* kCaption = "Hi, this is your private software!  ";

// The descriptions, beside the buttons 7 to 16 in this order.
constexpr std::array<const char*, 10> kDescriptions = {
    "What happened  next game if the current sequence is WLW?..etc",
    "Export the entire database using advanced filters",
    "Complex rating system based on the goals scored ",
    "Under construction",
    "Odds analyser. Check the yield and streaks for the main markets",
    "Odds analyser. Check the yield and streaks for the main markets",
    "Advanced Upcoming. Extend the current UPCOMING capabilities.",
    "Analyse odds intervals step by step to find intervals with best yields ",
    "It helps find games suitable for Lay the Draw strategy.",
    "Analyse rpast seasons' results between a group of 2 or 3 teams ",
};
// The number of the button that the first description belongs to: button 12 takes entry 12 - 7 =
// 5. Descriptions added at the end go to button 17 onwards.
constexpr int kFirstDescribed = 7;

// The scheme changes after 9: 7 gives "cmdexample07", while 12 gives "Command12".
QString buttonName(int n) {
  return n <= 9 ? QString("cmdexample%1").arg(n, 2, 10, QChar('0')) : QString("Command%1").arg(n);
}

// The help link beside button n: "? Forum" for 7 to 11, "Video tutorial"
// for 13 to 16, none for the others (12 opens its page itself).
enum class HelpLink { None, Forum, Video };
HelpLink helpLinkOf(int n) {
  if (n >= 7 && n <= 11) return HelpLink::Forum;
  if (n >= 13 && n <= 16) return HelpLink::Video;
  return HelpLink::None;
}

void setColours(QWidget* w, const QColor& background, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Button, background);
  p.setColor(QPalette::ButtonText, text);
  w->setPalette(p);
}

}  // namespace

// ---- the tutorial link ----

TutorialButton::TutorialButton(const QIcon& picture, QWidget* parent) : QPushButton(picture, "Video tutorial", parent) {
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
  // one by accident. The launcher's other buttons are set the same way.
  setAutoDefault(false);
  setAutoFillBackground(true);
  paintAs(false);
}

// The base handler is still called after the recolouring, so the button's own hover handling goes
// on working.
void TutorialButton::enterEvent(QEnterEvent* event) {
  paintAs(true);
  QPushButton::enterEvent(event);
}

void TutorialButton::leaveEvent(QEvent* event) {
  paintAs(false);
  QPushButton::leaveEvent(event);
}

void TutorialButton::paintAs(bool over) {
  if (over) setColours(this, QColor(80, 143, 130), Qt::white);
  else setColours(this, QColor(212, 208, 200), Qt::black);
}

// ---- the launcher ----

LauncherWindow::LauncherWindow(ScreenServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  Context& ctx = services.ctx;
  setObjectName("frmsoftondemand");
  setWindowTitle(kCaption);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
  setWindowIcon(QIcon(QString::fromStdString((ctx.folders().imagini / "zelkor.ico").string())));

  try {
    // If opening throws, the optional stays empty, so quilp() returns null and there is nothing to
    // release later.
    quilp_.emplace(ctx.tables(), "quilp", true);
  } catch (const Failure& f) {
    ctx.prompter().tell(Icon::Warning, "Info.", "The table quilp could not be opened: " + f.message());
    ready_ = false;
    // The dialog is left without layout or controls; `ready_` is what keeps setVisible from
    // showing it in that state.
    return;
  }

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(3);
  const QIcon tutorial(QString::fromStdString((ctx.folders().imagini / "tutorial.png").string()));
  // Button n sits in grid row n - 1: the button in column 0, its description in column 1, its help
  // link in column 2. Rows without a description or link leave those cells empty.
  for (int n = 1; n <= kExampleButtons; ++n) {
    const int row = n - 1;
    auto* b = new QPushButton(QString("Private export no. %1").arg(n), this);
    b->setObjectName(buttonName(n));
    b->setAutoDefault(false);
    b->setEnabled(exampleButtonEnabled(n));
    // `n` is captured by value, so the handler keeps its own number after the loop moves on.
    if (exampleButtonEnabled(n)) connect(b, &QPushButton::clicked, this, [this, n] { openExport(n); });
    grid->addWidget(b, row, 0);
    if (n >= kFirstDescribed && n < kFirstDescribed + int(kDescriptions.size())) {
      auto* d = new QLabel(kDescriptions[size_t(n - kFirstDescribed)], this);
      d->setObjectName(QString("lbldescription%1").arg(n, 2, 10, QChar('0')));
      d->setTextFormat(Qt::PlainText);
      grid->addWidget(d, row, 1);
    }
    const HelpLink kind = helpLinkOf(n);
    if (kind == HelpLink::None) continue;
    QPushButton* link = kind == HelpLink::Forum ? new QPushButton("? Forum", this) : new TutorialButton(tutorial, this);
    link->setObjectName(QString(kind == HelpLink::Forum ? "cmdforum%1" : "cmdvideo%1").arg(n, 2, 10, QChar('0')));
    link->setAutoDefault(false);
    const std::string address = services.host.launcherLink ? services.host.launcherLink(n) : std::string();
    // An explicit hide() also holds when the dialog is shown later, so a link without an address
    // never appears with its parent.
    if (address.empty()) link->hide();
    // Just the number is kept; openLink asks the host for the address again at the click.
    connect(link, &QPushButton::clicked, this, [this, n] { openLink(n); });
    grid->addWidget(link, row, 2);
  }
  grid->setColumnStretch(1, 1);

  auto* cmdreturn = new QPushButton("Return ", this);
  cmdreturn->setObjectName("cmdreturn");
  cmdreturn->setAutoDefault(false);
  connect(cmdreturn, &QPushButton::clicked, this, &QWidget::close);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(cmdreturn);

  auto* v = new QVBoxLayout(this);
  v->addLayout(grid);
  v->addSpacing(6);
  v->addLayout(bottom);
}

LauncherWindow::~LauncherWindow() = default;

void LauncherWindow::setVisible(bool visible) {
  // Deletion waits for the event loop, so the object outlives this call and the caller showing it
  // can finish with its pointer.
  if (visible && !ready_) {
    // The table did not open: the launcher goes away unseen.
    QTimer::singleShot(0, this, &QObject::deleteLater);
    return;
  }
  QDialog::setVisible(visible);
}

void LauncherWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Placed on the first showing only, so a launcher that the user has moved stays where it is when
  // shown again.
  if (placed_) return;
  placed_ = true;
  // Centred on the screen.
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  // move() places the outer frame, so the frame's rectangle is centred and not the client area;
  // the title bar would otherwise push the window off centre.
  QRect r = frameGeometry();
  r.moveCenter(s->availableGeometry().center());
  move(r.topLeft());
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
  // Released at the close, not left to the destructor, because a closed dialog can go on existing
  // for a while. A launcher destroyed without a close releases it through the optional.
  quilp_.reset();
  QDialog::closeEvent(event);
}

void LauncherWindow::openExport(int number) {
  const ExampleButton e = exampleButton(number);
  if (e.window.empty()) {
    openLink(number);  // 12: the forum page of the export, and no window
    return;
  }
  zelkor::ui::WindowRegistry& windows = services_.windows;
  // The host gets one chance to register a window the registry does not know, which is why the
  // registry is asked a second time below before giving up.
  if (!windows.knows(e.window) && services_.host.announceWindow) services_.host.announceWindow(e.window);
  if (!windows.knows(e.window)) {
    services_.ctx.prompter().info("This screen is not built yet.");
    return;
  }
  zelkor::ui::WindowArgs args;
  // The count decides the list: 0 passes nothing, 1 the code for opening without a game, 2 that
  // code followed by 1.0.
  if (e.arguments >= 1) args << QString::fromUtf8(codes::kOpenWithoutGame.data(), int(codes::kOpenWithoutGame.size()));
  if (e.arguments == 2) args << 1.0;
  const zelkor::ui::OpenResult r = windows.open(e.window, args, this);
  // The returned value matters for button 1 alone, and only if the window reports Closed;
  // surrounding spaces in "h2h" are ignored.
  if (number == 1 && r.status == zelkor::ui::OpenResult::Status::Closed &&
      r.value.toString().trimmed() == "h2h" && services_.host.compare)
    services_.host.compare();
}

// Serves the help links and the button without a window alike. With no host function or an empty
// address the click does nothing.
void LauncherWindow::openLink(int number) {
  const std::string address = services_.host.launcherLink ? services_.host.launcherLink(number) : std::string();
  if (!address.empty()) services_.ctx.urls().open(address);
}

// The factories hold the shared pointer by value, so the services live at least as long as the
// registered factories. LauncherWindow itself keeps a plain reference and relies on the services
// outliving it.
void registerLauncherWindows(zelkor::ui::WindowRegistry& registry, const std::shared_ptr<ScreenServices>& services) {
  // Modeless, one copy each.
  registry.add(
      "frmsoftondemand",
      [services](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        return new LauncherWindow(*services, parent);
      },
      zelkor::ui::WindowOptions{false, true, false, true});
  registry.add(
      "frmexportadv",
      [services](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
        return new ExportAdvWindow(services->ctx, parent);
      },
      zelkor::ui::WindowOptions{false, true, false, true});
}

}  // namespace zelkor::privatescreens::ui

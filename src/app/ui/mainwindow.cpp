/*
 * Builds the main window and runs its life from loading to the end. The constructor makes the
 * services first, then the frame, the context and at last the pages and the navigation, each step
 * using what the earlier ones left. All ways out set ending_, which keeps a second exit from
 * starting and lets closeEvent() accept the close. The status line is shared with the long
 * computations, so pointer moves clear it only while none is running.
 */
#include "app/ui/mainwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "app/exit.h"
#include "app/layouts.h"
#include "app/ui/errorhandler.h"
#include "app/ui/leaguepanel.h"
#include "app/ui/navigationui.h"
#include "app/ui/netfeatures.h"
#include "app/ui/pageframe.h"
#include "app/ui/pages.h"
#include "app/ui/selectionheader.h"
#include "app/ui/statusarea.h"
#include "app/ui/toolbar.h"
#include "app/ui/updatepanel.h"
#include "app/ui/windows.h"
#include "app/version.h"
#include "platform/archiver.h"
#include "platform/transfer.h"
#include "ui/prompter.h"
#include "ui/secrets.h"
#include "ui/services.h"
#include "ui/wheelguard.h"

namespace zelkor::app {

// The services the window creates itself when the caller gives none.
struct MainWindow::Services {
  // The secrets, the transfer and the archiver are built on the file system. Members are destroyed
  // in reverse order, so declared first it outlives them when it is the window's own.
  std::unique_ptr<Files> files;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<ui::QtPrompter> prompter;
  ui::QtSound sound;
  ui::QtUrlOpener urls;
  std::unique_ptr<ui::QtSecrets> secrets;
  std::unique_ptr<Transfer> transfer;
  std::unique_ptr<Archiver> archiver;
};

MainWindow::MainWindow(MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint),
      options_(std::move(options)),
      services_(std::make_unique<Services>()) {
  setObjectName("FRMZELKOR0");
  setWindowTitle(QString::fromUtf8(kMainWindowTitle.data(), int(kMainWindowTitle.size())));
  ui::WheelGuard::install();  // spinners of scrolling panels: the wheel while focused only
  // Filled in here so that end() can call quit without testing it.
  if (!options_.quit) options_.quit = [](int code) { QCoreApplication::exit(code); };

  // Only services the caller left null are created. The plain pointers below point to the caller's
  // object or to the one kept in services_, and the rest of the constructor need not know which.
  Services& s = *services_;
  Files* files = options_.files;
  if (!files) {
    s.files = makeRealFiles();
    files = s.files.get();
  }
  Clock* clock = options_.clock;
  if (!clock) {
    s.clock = std::make_unique<SystemClock>();
    clock = s.clock.get();
  }
  prompter_ = options_.prompter;
  if (!prompter_) {
    s.prompter = std::make_unique<ui::QtPrompter>(this);
    prompter_ = s.prompter.get();
  }
  s.secrets = std::make_unique<ui::QtSecrets>(*files);
  s.transfer = std::make_unique<Transfer>(*files);
  s.archiver = std::make_unique<Archiver>(*files);

  // The frame must stand before longRun_, which takes the label and the bar of the status area.
  buildFrame();
  // The function reads the context when it is called, not here: ctx_ is still null at this point
  // and is created further down.
  longRun_ = std::make_unique<ui::LongRun>(status_->label(), status_->bar(), *prompter_,
                                           [this] { return ctx_->state().options.vphelpconfirm == 0; });

  zelkor::Services cs;
  cs.files = files;
  cs.clock = clock;
  cs.prompter = prompter_;
  cs.progress = longRun_.get();
  cs.sound = options_.sound ? options_.sound : &s.sound;
  cs.urls = &s.urls;
  cs.secrets = s.secrets.get();
  cs.transfer = s.transfer.get();
  cs.archiver = s.archiver.get();
  // The context holds plain pointers to the services. services_ is declared before ctx_ in the
  // class and is therefore destroyed after it.
  ctx_ = std::make_unique<Context>(Folders::under(options_.work), cs);
  registerAllLayouts(ctx_->layouts());

  // The registry comes before everything that registers windows, the navigation's constructor
  // included. The navigation also needs the page frame and the context, and wirePages() runs once
  // both the pages and the navigation exist.
  windows_ = std::make_unique<ui::WindowRegistry>(*prompter_, this);
  registerWindows(*this);
  installPages(*this);
  navigation_ = std::make_unique<NavigationUi>(*this);
  wirePages(*this);
  net_ = NetFeatures::install(*this);
}

MainWindow::~MainWindow() {
  // The handler belongs to the caller and may outlive this window, so it must let go of the
  // context. As a QPointer, handler_ is already null if the handler went first.
  if (handler_) handler_->attach(nullptr);
  // Windows made as this window's children close their slots in their
  // destructors: they go while the context still stands, not after it in
  // QWidget's own deletion of the children. Deleted, not closed (a close
  // may ask a question). Each deletion may hand the windows it owned to
  // this one, so the next is looked for anew. The frame and the pages stay
  // for the base class: the navigation points into them.
  auto nextWindow = [this]() -> QWidget* {
    for (QObject* child : children())
      if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow()) return w;
    return nullptr;
  };
  while (QWidget* w = nextWindow()) delete w;
}

void MainWindow::buildFrame() {
  const Path imagini = Folders::under(options_.work).imagini;
  auto* central = new QWidget(this);
  central->setObjectName("FRMZELKOR0background");
  // Moving over the bare background empties the status line.
  central->setMouseTracking(true);
  central->installEventFilter(this);
  setCentralWidget(central);

  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  toolbar_ = new Toolbar(imagini, central);
  column->addWidget(toolbar_);

  auto* middle = new QHBoxLayout;
  middle->setContentsMargins(2, 0, 2, 0);
  middle->setSpacing(4);
  leagues_ = new LeaguePanel(central);
  middle->addWidget(leagues_);
  main_ = new QFrame(central);
  main_->setObjectName("cntMain");
  main_->setFrameShape(QFrame::Box);
  main_->setLineWidth(1);
  auto* mainColumn = new QVBoxLayout(main_);
  mainColumn->setContentsMargins(1, 1, 1, 1);
  mainColumn->setSpacing(2);
  header_ = new SelectionHeader(imagini, main_);
  mainColumn->addWidget(header_);
  pages_ = new PageFrame(main_);
  mainColumn->addWidget(pages_, 1);
  // The stretch of 1 gives cntMain all the spare width, while the league panel keeps the width it
  // asks for.
  middle->addWidget(main_, 1);
  column->addLayout(middle, 1);

  status_ = new StatusArea(central);
  column->addWidget(status_);

  connect(toolbar_, &Toolbar::hinted, this, &MainWindow::setStatus);
  // During a long computation the line carries its progress text, which a passing pointer must not
  // wipe out.
  connect(pages_, &PageFrame::tablesPageHovered, this, [this] {
    if (!longRun_->running()) setStatus("");
  });
  connect(toolbar_->cmdExit(), &QToolButton::clicked, this, [this] { cmdExitClick(); });
  // Fits a 1366x768 screen with its task bar.
  setMinimumSize(1000, 560);
  resize(1280, 720);
}

void MainWindow::setErrorHandler(ErrorHandler* handler) {
  handler_ = handler;
  if (handler_) handler_->attach(ctx_.get());
}

void MainWindow::setStatus(const QString& text) { status_->setText(text); }

QString MainWindow::statusText() const { return status_->text(); }

void MainWindow::resetColours() { app::resetColours(navigation_->hooks()); }

void MainWindow::showDownloadProgress(quint64 soFar, quint64 total) {
  // Progress is dropped while there is no update panel to show it.
  if (net_ && net_->panel()) net_->panel()->showProgress(soFar, total);
}

// ---- lifecycle ----

bool MainWindow::load(const LoadHooks& hooks) {
  if (!loadStep(*ctx_, hooks, kMainWindowTitle)) {
    // The lock message has been shown: the error handler goes, and so does
    // the window.
    if (handler_) handler_->disarm();
    // From here cmdExitClick() and endWithBackup() return at once, so no backup is made for a load
    // that failed.
    ending_ = true;
    ctx_->tables().closeAll();
    return false;
  }
  // The style is a loaded setting, so it can be applied only after the load step.
  toolbar_->setMenuStyle(ctx_->state().display.vptipmeniu);
  return true;
}

void MainWindow::init() {
  pages_->setActivePage(PageFrame::Home);
  emit initialised();
}

void MainWindow::end(int code) {
  hide();
  options_.quit(code);
}

bool MainWindow::cmdExitClick() {
  // A second click while the program is ending answers true without asking again.
  if (ending_) return true;
  // A vphelpconfirm of 0 means that confirmations are on; with any other value the question is
  // skipped and the exit goes on at once.
  if (ctx_->state().options.vphelpconfirm == 0 &&
      !prompter_->ask("Quit", "Do you really want to quit?", Icon::Question))
    return false;
  endWithBackup();
  return true;
}

void MainWindow::endWithBackup() {
  if (ending_) return;
  // Set before the work starts: finishExit() and the message below may let events in, and a second
  // call must find the exit already under way.
  ending_ = true;
  if (handler_) handler_->disarm();
  hide();
  ExitReport r = finishExit(*ctx_);
  // Problems do not stop the exit. They are gathered into one message, one per line, and the
  // program ends after it has been answered.
  if (!r.problems.empty()) {
    std::string text = "The program ends, but not everything went well:";
    for (const std::string& p : r.problems) text += "\n" + p;
    prompter_->tell(Icon::Warning, "Info.", text);
  }
  end(0);
}

void MainWindow::unload() {
  if (handler_) handler_->disarm();
  ending_ = true;
  ctx_->tables().closeAll();
  end(0);
}

// ---- events ----

void MainWindow::closeEvent(QCloseEvent* event) {
  if (ending_) {
    event->accept();
    return;
  }
  // The close button of the window system is the exit button.
  event->ignore();
  cmdExitClick();
}

bool MainWindow::event(QEvent* event) {
  // activated_ lets the signal out once only, though the window is activated again each time the
  // user comes back to it.
  if (event->type() == QEvent::WindowActivate && !activated_ && !ending_) {
    activated_ = true;
    emit firstActivation();
  }
  return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only moves over the bare central widget count. The event is passed on in any case, so the
  // filter swallows nothing.
  if (watched == centralWidget() && event->type() == QEvent::MouseMove && !longRun_->running())
    setStatus("");
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace zelkor::app

/*
 * Carries an uncaught error from the exception to the end of the program. describe() turns the
 * exception into an ErrorInfo, and handle() logs it, closes the tables, shows the report and puts
 * the backup back. Much of that work runs through step(), so that a part that throws does not keep
 * the later ones from running. Without an attached context, the handler falls back on the services
 * given to its constructor or made by itself.
 */
#include "app/ui/errorhandler.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaEnum>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "app/exit.h"
#include "app/loadstep.h"
#include "app/text.h"
#include "app/version.h"
#include "app/ui/errorreport.h"
#include "app/ui/reportsender.h"
#include "ui/prompter.h"

namespace zelkor::app {

namespace {

ErrorHandler* gActive = nullptr;  // the terminate handler has no other way to it
// The terminate handler found by install(), which the destructor puts back.
std::terminate_handler gPrevious = nullptr;

[[noreturn]] void onTerminate() {
  static bool once = false;
  // The once flag and handling() keep a terminate during the handling from starting it a second
  // time; the process then ends at once.
  if (!once && gActive && gActive->armed() && !gActive->handling()) {
    once = true;
    try {
      gActive->handle(ErrorHandler::describe(std::current_exception(), "std::terminate"));
    } catch (...) {
    }
  }
  // A terminate handler must not return. _Exit ends the process without running static destructors
  // or atexit functions, which could fail in a broken state.
  std::_Exit(1);
}

// Runs one step of the handler; a failing step is skipped.
template <class F>
void step(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zelkor: a step of the error handler failed: %s\n", e.what());
  } catch (...) {
  }
}

}  // namespace

ErrorHandler::ErrorHandler(Path workFolder, Files* files, Clock* clock)
    : folders_(Folders::under(workFolder)), files_(files), clock_(clock) {
  // Services passed in stay the caller's and must outlive the handler. Those made here belong to
  // ownFiles_ and ownClock_, and the raw pointers refer to them.
  if (!files_) {
    ownFiles_ = makeRealFiles();
    files_ = ownFiles_.get();
  }
  if (!clock_) {
    ownClock_ = std::make_unique<SystemClock>();
    clock_ = ownClock_.get();
  }
  endLoop = [] { QCoreApplication::exit(1); };
}

ErrorHandler::~ErrorHandler() {
  // When another handler was installed later, gActive is no longer this one, and that handler's
  // registration is left alone.
  if (gActive == this) {
    gActive = nullptr;
    std::set_terminate(gPrevious);
  }
}

void ErrorHandler::install() {
  gActive = this;
  gPrevious = std::set_terminate(onTerminate);
}

ErrorHandler* ErrorHandler::active() { return gActive; }

Files& ErrorHandler::files() const { return ctx_ ? ctx_->files() : *files_; }
Clock& ErrorHandler::clock() const {
  return ctx_ && ctx_->services().clock ? ctx_->clock() : *clock_;
}
Prompter& ErrorHandler::prompter() const {
  if (ctx_ && ctx_->services().prompter) return ctx_->prompter();
  // Made on first need and then kept; the const_cast lets this const method store it.
  auto& self = const_cast<ErrorHandler&>(*this);
  if (!self.ownPrompter_) self.ownPrompter_ = std::make_unique<ui::QtPrompter>();
  return *self.ownPrompter_;
}

ErrorInfo ErrorHandler::describe(std::exception_ptr e, const std::string& procedure) {
  ErrorInfo info;
  info.number = err::General;
  info.procedure = procedure;
  // The pointer is null when std::terminate was called with no exception in flight, and rethrowing
  // a null pointer is undefined.
  if (!e) {
    info.message = "The program met an error it cannot go on from.";
    return info;
  }
  // Rethrowing lets the catch clauses sort the error by type. The bad_alloc clause must stand
  // before the one for std::exception, its base, or it would never be reached. A Failure that
  // names its own procedure overrides the one passed in.
  try {
    std::rethrow_exception(e);
  } catch (const Failure& f) {
    info.number = f.number();
    info.message = f.message();
    info.statement = f.statement();
    if (!f.procedure().empty()) info.procedure = f.procedure();
  } catch (const std::bad_alloc&) {
    info.number = 43;  // not enough memory
    info.message = "There is not enough memory for this operation.";
  } catch (const std::exception& x) {
    info.message = x.what();
  } catch (...) {
    info.message = "An unknown error occurred.";
  }
  return info;
}

void ErrorHandler::handleCurrent(const std::string& procedure) {
  handle(describe(std::current_exception(), procedure));
}

std::string ErrorHandler::procedureOf(const QObject* receiver, const QEvent* event) {
  std::string path;
  // Climbs the parents and puts each name in front, skipping unnamed objects: a mouse press on
  // cmdsend inside frmerori gives "frmerori.cmdsend.MouseButtonPress". With no name on the way,
  // the receiver's class name stands in. An event type without an enum name is written as its
  // number, such as ".1001".
  for (const QObject* o = receiver; o; o = o->parent()) {
    const std::string name = o->objectName().toStdString();
    if (name.empty()) continue;
    path = path.empty() ? name : name + "." + path;
  }
  if (path.empty() && receiver) path = receiver->metaObject()->className();
  if (event) {
    const char* kind = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    path += std::string(".") + (kind ? kind : std::to_string(int(event->type())).c_str());
  }
  return path;
}

QString ErrorHandler::dataNote(bool holdsLock, bool hasBackup) const {
  if (!holdsLock) return "Your data folder was not changed.";
  if (!hasBackup) return "There is no backup of your data (baze_bak), so your data stay as they are.";
  // Reads asideFolder_, so handle() has to name that folder before it asks for this text.
  return QString("Your data will be put back as they were at the last normal exit. The tables put back, as "
                 "they stood at the error, will be kept in the folder %1.")
      .arg(QString::fromStdString(asideFolder_.filename().string()));
}

void ErrorHandler::handle(const ErrorInfo& error) {
  // 1.
  if (!armed_ || handling_) {
    std::fprintf(stderr, "zelkor: error %d ignored: %s\n", error.number, error.message.c_str());
    return;
  }
  // Set before any further work and never reset, so an error raised during the handling, for
  // instance from an event of the report window, is only printed.
  handling_ = true;
  // Read once, so that the log entry, the report and the folder name carry the same moment.
  const DateTime when = clock().now();

  // 2.
  // What became of the log is said in the report, not on stderr alone.
  std::string logNote;
  step([&] {
    try {
      logNote = appendErrorLog(files(), folders_.erori, when.date, error);
    } catch (const std::exception& e) {
      logNote = std::string("The error could not be written to the error log erori/erori.dbf (") + e.what() + ").";
    }
  });

  // 3-4.
  bool holdsLock = ctx_ && holdsInstanceLock(*ctx_);
  bool backupThere = false;
  if (ctx_) step([&] { closeAllButLock(*ctx_); });
  // A context without the held lock makes the handler try for the lock itself. If that gives null,
  // the backup is neither looked at nor put back below.
  if (ctx_ && !holdsLock) {
    folderLock_ = lockDataFolder(files(), folders_);
    holdsLock = folderLock_ != nullptr;
  }
  if (holdsLock) {
    step([&] {
      // Runs before hasBackup, so that the answer describes the backup as recovery leaves it.
      recoverBackup(files(), folders_);
      backupThere = hasBackup(files(), folders_);
    });
    if (backupThere) step([&] { asideFolder_ = freshAsideFolder(files(), folders_, when); });
  }

  // 5.
  ErrorReport report;
  report.when = when;
  report.error = error;
  report.userCode = ctx_ ? ctx_->state().server.vpcoduser : "0";
  // An error before the window's load step named it still reports the
  // program's own version.
  report.version = ctx_ ? ctx_->state().display.vpsoftwareversion : std::string();
  if (trimmed(report.version).empty()) report.version = trimmed(kMainWindowTitle);
  report.lastUpdate = ctx_ ? ctx_->state().display.vplastupdate : "unknown";
  step([&] {
    const QString note = logNote.empty() ? dataNote(holdsLock, backupThere)
                                         : QString::fromStdString(logNote) + "\n" + dataNote(holdsLock, backupThere);
    ErrorReportWindow window(report, note, files(), clock(), prompter(),
                             folders_.work, folders_.imagini / "logozelkor.png");
    // With no context there is no sender, and the window then saves the report to the local file
    // by itself.
    if (ctx_)
      window.setSender([this, &window](const std::array<std::string, 9>& lines) {
        return sendErrorReport(*ctx_, &window, lines) != ReportSent::NotSaved;
      });
    if (onReport) {
      // Queued, so that onReport runs once the event loop of exec() is turning; a direct call
      // would come before the window is shown.
      QMetaObject::invokeMethod(
          &window, [this, &window] { onReport(window); }, Qt::QueuedConnection);
    }
    window.exec();
  });

  // 6.
  step([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->hide();
  });
  // The default endLoop only asks the main loop to stop; control comes back here and the restore
  // still runs.
  step([&] {
    if (endLoop) endLoop();
  });

  // 7-8.
  if (holdsLock && backupThere && !asideFolder_.empty()) {
    // The held lock table stays; one that failed comes back with the rest.
    std::vector<std::string> keep;
    if (!folderLock_) keep.push_back(std::string(kLockFile));
    step([&] { restore_ = restoreBackup(files(), folders_, asideFolder_, keep); });
    // A restore that did not happen is said as such: the data folder was
    // left as the error found it.
    if (!restore_.restored) step([&] { prompter().tell(Icon::Error, "Error", restore_.message); });
  }
  // Comes after the restore because closeAllButLock left the lock table open, and that lock must
  // be held while the files are replaced.
  if (ctx_) step([&] { ctx_->tables().closeAll(); });
  folderLock_.reset();
  // Set last, since notify() drops events from here on and the message about a failed restore
  // still needs them.
  handled_ = true;
}

}  // namespace zelkor::app

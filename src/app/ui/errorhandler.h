#pragma once
// `ErrorHandler`: the one handler of every run-time error that no local try
// block catches, reached from QApplication::notify (Application), from
// std::terminate and from the start program around the load step. It
// never returns to the failing code: the program ends.
//
// In this order:
// 1. Every further error is ignored from here on.
// 2. The error goes into the error log `erori`.
// 3. Every table is closed (the single-instance lock stays held).
// 4. When there is a backup, the folder that will keep the current data is
//    named (by date and time); nothing is copied before the report shows.
// 5. The error report window, which names that folder, runs to its end.
// 6. Every window is hidden and the event loop ends.
// 7. The backup baze_bak is put back over baze all or nothing: the current
//    files it replaces move into that folder by rename (the newest two such
//    folders are kept). A restore that fails leaves baze as it was and says
//    so. Without a backup nothing is put back; a process that never held
//    the lock restores nothing: the data folder belongs to the instance
//    that holds it.
// 8. The lock is released.
// When the lock table itself is missing or does not open, the handler takes
// the OS lock on it alone; with that lock no other instance runs, so the
// backup is put back as after any damaged core table, the lock table with
// the rest.

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "app/backup.h"
#include "app/errorlog.h"
#include "data/context.h"

class QEvent;

namespace zelkor::app {

class ErrorReportWindow;

// A QObject so that a window that outlives it (tests) knows it is gone.
class ErrorHandler : public QObject {
  Q_OBJECT

 public:
  // The working folder, and the services to use before a context is
  // attached (the real file system and clock when null).
  explicit ErrorHandler(Path workFolder, Files* files = nullptr, Clock* clock = nullptr);
  ~ErrorHandler() override;

  // Makes this the handler of std::terminate and of Application::notify.
  void install();
  static ErrorHandler* active();

  // The main window's context: its tables, state and prompter.
  void attach(Context* ctx) { ctx_ = ctx; }

  // Removed: the exit and the unloading end the program themselves, and an
  // error after that restores nothing.
  void disarm() { armed_ = false; }
  bool armed() const { return armed_; }
  bool handling() const { return handling_; }
  bool handled() const { return handled_; }  // the program is ending by an error

  void handle(const ErrorInfo& error);
  // The exception being handled (inside a catch), as an error of `procedure`.
  void handleCurrent(const std::string& procedure);
  static ErrorInfo describe(std::exception_ptr e, const std::string& procedure);
  // Where an event went: the object names from the window down.
  static std::string procedureOf(const QObject* receiver, const QEvent* event);

  // ---- what the handler did (for the report and the tests) ----
  const Path& asideFolder() const { return asideFolder_; }
  const RestoreResult& restore() const { return restore_; }

  // Runs while the report window is up, in place of the user (tests).
  std::function<void(ErrorReportWindow&)> onReport;
  // Ends the event loop; QCoreApplication::exit(1) unless replaced.
  std::function<void()> endLoop;

 private:
  Files& files() const;
  Clock& clock() const;
  Prompter& prompter() const;
  QString dataNote(bool holdsLock, bool hasBackup) const;

  Folders folders_;
  std::unique_ptr<Files> ownFiles_;
  std::unique_ptr<Clock> ownClock_;
  std::unique_ptr<Prompter> ownPrompter_;
  Files* files_;
  Clock* clock_;
  Context* ctx_ = nullptr;
  bool armed_ = true;
  bool handling_ = false;
  bool handled_ = false;
  Path asideFolder_;
  RestoreResult restore_;
  std::unique_ptr<File> folderLock_;  // held when the lock table itself failed
};

}  // namespace zelkor::app

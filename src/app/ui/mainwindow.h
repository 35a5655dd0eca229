#pragma once
// The main window `FRMZELKOR0`, titled "ZKR 25.02.19.05 _ Setup": the hub
// of the program. It owns the program's one Context (tables, settings,
// program-wide state, services) and the frame every page works in:
//
//   toolbar()       cnttoolbar: page and window buttons, cmdExit at the end
//   leaguePanel()   left: the league and season selector over the tree
//   cntMain()       right: header() (imgFlagSelect, lblLeagueSelect and the
//                   frame controls) over pgfMain() with its fifteen pages
//   status()        bottom: the status line Label1 and Oleprogressbar,
//                   driven by longRun() during long computations
//
// Its steps run in the order of the window system: load() (the load step;
// false when another instance runs), init(), showing, the first activation
// (firstActivation(), where the update check belongs), and the end by
// cmdExitClick() (the exit with its backup), by unload() (no backup) or
// by the error handler. The window system's close button, where it offers
// one, runs the exit with its question.

#include <QFrame>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

#include "app/loadstep.h"
#include "data/context.h"
#include "ui/longrun.h"
#include "ui/windowregistry.h"

namespace zelkor::app {

class ErrorHandler;
class LeaguePanel;
class NetFeatures;
class NavigationUi;
class PageFrame;
class SelectionHeader;
class StatusArea;
class Toolbar;

struct MainWindowOptions {
  Path work;                        // the working folder
  Files* files = nullptr;           // the real file system when null
  Clock* clock = nullptr;           // the system clock when null
  Prompter* prompter = nullptr;     // message boxes when null
  Sound* sound = nullptr;           // tones on the audio output when null
  std::function<void(int)> quit;    // ends the event loop; QCoreApplication::exit when null
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(MainWindowOptions options, QWidget* parent = nullptr);
  ~MainWindow() override;

  Context& context() { return *ctx_; }
  // The handler to remove when the program ends normally; it gets this
  // window's context.
  void setErrorHandler(ErrorHandler* handler);

  // ---- lifecycle ----
  bool load(const LoadHooks& hooks = {});
  void init();
  // The exit button: the question (unless confirmations are off), then the
  // end with the backup. True when the program is ending.
  bool cmdExitClick();
  // The same end without the question (after an update): the tables
  // closed, baze copied to baze_bak, `NormalSD` written, the lock
  // released last.
  void endWithBackup();
  // Unloading: the end without backup or settings write.
  void unload();
  bool ending() const { return ending_; }

  // ---- the frame ----
  Toolbar* toolbar() const { return toolbar_; }
  LeaguePanel* leaguePanel() const { return leagues_; }
  QFrame* cntMain() const { return main_; }
  SelectionHeader* header() const { return header_; }
  PageFrame* pgfMain() const { return pages_; }
  StatusArea* status() const { return status_; }
  ui::LongRun& longRun() { return *longRun_; }
  ui::WindowRegistry& windows() { return *windows_; }
  // The toolbar's buttons, the league tree, the home page and the More popup.
  NavigationUi& navigation() { return *navigation_; }
  Prompter& prompter() { return *prompter_; }
  // `zz_resetcolours`: the colour-coded grids of the Tables, head-to-head
  // and Upcoming pages set up again from the colour settings.
  void resetColours();
  // `zz_update`: a download's progress on the Update page's bar, whichever
  // page is in front.
  void showDownloadProgress(quint64 soFar, quint64 total);
  // The status line's text (Label1).
  void setStatus(const QString& text);
  QString statusText() const;

 signals:
  void initialised();      // the end of Init: the home page hides its side panel
  void firstActivation();  // the first focus: the update check runs here

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Services;
  void buildFrame();
  void end(int code);

  MainWindowOptions options_;
  std::unique_ptr<Services> services_;
  Prompter* prompter_ = nullptr;
  std::unique_ptr<Context> ctx_;
  std::unique_ptr<ui::LongRun> longRun_;
  std::unique_ptr<ui::WindowRegistry> windows_;
  std::unique_ptr<NavigationUi> navigation_;  // goes before the context it uses
  QPointer<ErrorHandler> handler_;
  NetFeatures* net_ = nullptr;

  Toolbar* toolbar_ = nullptr;
  LeaguePanel* leagues_ = nullptr;
  QFrame* main_ = nullptr;
  SelectionHeader* header_ = nullptr;
  PageFrame* pages_ = nullptr;
  StatusArea* status_ = nullptr;

  bool ending_ = false;
  bool activated_ = false;
};

}  // namespace zelkor::app

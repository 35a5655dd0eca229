#pragma once
// `frmexportadv`, the advanced database export window: laid out for
// choosing the columns of an export, their names and filters, of which
// nothing is read and nothing exported. Reached by name only (no window
// and no list opens it). What it does:
// - the embedded ScrollForm `oScroll` (sixteen column rows in a panel that
//   scrolls both ways, in the place and size of the invisible `Guider`),
//   whose "Select " shows "OK" in `cntcolumn` and `Container8` only;
// - `spnsavedefault` renames `cmdsave` to "Save " and its digit;
// - `cmdreturn` closes the window (and the close box; Esc does not);
// - refreshlive(), the download of the live-goals file that no control
//   calls (ui/refreshliverun.h: at most three attempts, the old file kept
//   on failure, Esc or the close ending it).

#include <QDialog>
#include <QScrollArea>

#include "data/context.h"
#include "private/ui/refreshliverun.h"

class QPushButton;
class QSpinBox;

namespace zelkor::privatescreens::ui {

// The scrolling column-filter panel of class `ScrollForm`: no title bar,
// scroll bars both ways, the rows `cntcolumn` and `Container1` to
// `Container15`.
class ScrollForm : public QScrollArea {
  Q_OBJECT

 public:
  ScrollForm(Prompter& prompter, QWidget* parent);
};

class ExportAdvWindow : public QDialog {
  Q_OBJECT

 public:
  ExportAdvWindow(Context& ctx, QWidget* parent);
  ~ExportAdvWindow() override;

  ScrollForm* oScroll() const { return oScroll_; }

  // `refreshlive`: false when a run goes on already. `done` gets the
  // result on this window's thread.
  bool refreshlive(RefreshLiveRun::Done done);
  RefreshLiveOptions& refreshLiveOptions() { return refreshOptions_; }
  bool refreshing() const { return refresh_.running(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeScrollForm();

  Context& ctx_;
  QWidget* guider_ = nullptr;
  ScrollForm* oScroll_ = nullptr;
  QPushButton* cmdsave_ = nullptr;
  RefreshLiveOptions refreshOptions_;
  RefreshLiveRun refresh_;
};

}  // namespace zelkor::privatescreens::ui

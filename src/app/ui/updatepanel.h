#pragma once
// The update panel `cntregistered` of the Update page, as far as the update
// check writes to it: the status label `lblchecking`, the error label
// `lblerror`, the button `cmdApply` ("Download and apply new files"), the
// percent label `lblprogress` and the bar `oleprogressbar` (both hidden
// while the check runs), and the two kind check boxes, which stay hidden
// and disabled. A "Cancel" button (`cmdcancelcheck`) shows while a check
// downloads; it and Esc stop the download. The panel is hidden until the
// first check.

#include <QWidget>

#include "app/updatecheck.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace zelkor::app {

class UpdatePanel : public QWidget {
  Q_OBJECT

 public:
  explicit UpdatePanel(QWidget* parent = nullptr);

  // Labels, the error label's visibility, the Apply button and the Cancel
  // button as the check leaves them.
  void showState(const UpdatePanelState& state);
  // `zz_update`: the share received, in the panel's bar and percent label
  // (only a share of 1 to 100 changes them).
  void showProgress(quint64 soFar, quint64 total);

  QLabel* lblchecking() const { return checking_; }
  QLabel* lblerror() const { return error_; }
  QLabel* lblprogress() const { return percent_; }
  QProgressBar* oleprogressbar() const { return bar_; }
  QPushButton* cmdApply() const { return apply_; }
  QPushButton* cmdcancelcheck() const { return cancel_; }
  QCheckBox* chkSoftware() const { return software_; }
  QCheckBox* chkDatabase() const { return database_; }

 signals:
  void applyClicked();
  void cancelClicked();

 private:
  QLabel* checking_;
  QLabel* error_;
  QLabel* percent_;
  QProgressBar* bar_;
  QPushButton* apply_;
  QPushButton* cancel_;
  QCheckBox* software_;
  QCheckBox* database_;
};

}  // namespace zelkor::app

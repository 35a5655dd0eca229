#pragma once
// The Update page `pagUpdates` (page 9): the update panel `cntregistered`
// with its check and Apply, and beside it the manual update: its texts
// and the button `cmdmanualupdate` ("Go to Zelkor System DOWNLOAD page").

#include <QPushButton>

#include "ui/page.h"

namespace zelkor::app {

class UpdatePanel;

class UpdatesPage : public ui::Page {
  Q_OBJECT

 public:
  explicit UpdatesPage(QWidget* parent = nullptr);

  UpdatePanel* panel() const { return panel_; }
  QPushButton* cmdmanualupdate() const { return manual_; }

 signals:
  void manualUpdateClicked();

 protected:
  void compute() override {}

 private:
  UpdatePanel* panel_;
  QPushButton* manual_;
};

}  // namespace zelkor::app

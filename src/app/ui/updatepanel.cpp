#include "app/ui/updatepanel.h"

#include "app/downloadprogress.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelkor::app {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

UpdatePanel::UpdatePanel(QWidget* parent) : QWidget(parent) {
  setObjectName("cntregistered");
  auto* column = new QVBoxLayout(this);

  checking_ = new QLabel(this);
  checking_->setObjectName("lblchecking");
  checking_->setTextFormat(Qt::PlainText);
  QFont bold = checking_->font();
  bold.setBold(true);
  checking_->setFont(bold);
  column->addWidget(checking_);

  error_ = new QLabel(this);
  error_->setObjectName("lblerror");
  error_->setTextFormat(Qt::PlainText);
  error_->setWordWrap(true);
  error_->setStyleSheet("color: #b00000;");
  error_->hide();
  column->addWidget(error_);

  software_ = new QCheckBox("Software", this);
  software_->setObjectName("chkSoftware");
  database_ = new QCheckBox("Database", this);
  database_->setObjectName("chkDatabase");
  for (QCheckBox* c : {software_, database_}) {
    c->hide();
    c->setEnabled(false);
    column->addWidget(c);
  }

  auto* progressRow = new QHBoxLayout;
  bar_ = new QProgressBar(this);
  bar_->setObjectName("oleprogressbar");
  bar_->setRange(0, 100);
  bar_->setTextVisible(false);
  bar_->hide();
  percent_ = new QLabel(this);
  percent_->setObjectName("lblprogress");
  percent_->hide();
  progressRow->addWidget(bar_, 1);
  progressRow->addWidget(percent_);
  column->addLayout(progressRow);

  auto* buttons = new QHBoxLayout;
  apply_ = new QPushButton("Download and apply new files", this);
  apply_->setObjectName("cmdApply");
  apply_->setEnabled(false);
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("cmdcancelcheck");
  cancel_->hide();
  buttons->addWidget(apply_);
  buttons->addWidget(cancel_);
  buttons->addStretch();
  column->addLayout(buttons);
  column->addStretch();

  connect(apply_, &QPushButton::clicked, this, &UpdatePanel::applyClicked);
  connect(cancel_, &QPushButton::clicked, this, &UpdatePanel::cancelClicked);
  hide();
}

void UpdatePanel::showState(const UpdatePanelState& state) {
  setVisible(state.visible);
  setEnabled(true);
  checking_->setText(qs(state.lblchecking));
  error_->setText(qs(state.lblerror));
  error_->setVisible(state.errorShown);
  apply_->setEnabled(state.applyEnabled);
  cancel_->setVisible(state.checking);
  cancel_->setEnabled(state.checking);
  if (state.checking) {
    bar_->setValue(0);
    percent_->clear();
  }
}

void UpdatePanel::showProgress(quint64 soFar, quint64 total) {
  const std::optional<int> pct = downloadPercent(soFar, total);
  if (!pct) return;
  bar_->setValue(*pct);
  percent_->setText(QString::fromStdString(percentLabel(*pct)));
}

}  // namespace zelkor::app

#include "settings/ui/backuptab.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/failure.h"
#include "settings/personalbackup.h"
#include "settings/ui/tabkit.h"

namespace zelkor::settings::ui {

namespace {
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The wait cursor while the archive is written or read.
struct Busy {
  Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Busy() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

BackupTab::BackupTab(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName("pagbackup");
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(12, 12, 12, 12);
  v->setSpacing(16);
  QLabel* text = note(qs(backuptext::note));
  text->setObjectName("lblbackup");
  v->addWidget(text);
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  backup_ = new QPushButton("Backup");
  backup_->setObjectName("cmdbackup");
  restore_ = new QPushButton("Restore");
  restore_->setObjectName("cmdrestore");
  for (QPushButton* b : {backup_, restore_}) {
    b->setMinimumSize(120, 32);
    row->addWidget(b);
  }
  row->addStretch(1);
  v->addLayout(row);
  v->addStretch(1);

  connect(backup_, &QPushButton::clicked, this, &BackupTab::backupClicked);
  connect(restore_, &QPushButton::clicked, this, &BackupTab::restoreClicked);
}

void BackupTab::backupClicked() {
  Busy busy;
  backupPersonalTables(ctx_);
}

void BackupTab::restoreClicked() {
  RestoreResult r;
  {
    Busy busy;
    r = restorePersonalTables(ctx_);
  }
  if (r.outcome == RestoreResult::Outcome::Restored) emit restored();
}

}  // namespace zelkor::settings::ui

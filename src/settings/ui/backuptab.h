#pragma once
// The "Backup & Restore " tab `pagbackup` of the Settings page: its note
// and the buttons `cmdbackup` ("Backup") and `cmdrestore` ("Restore"),
// which run the backup and the restore of the user's tables
// (settings/personalbackup.h) with their questions and messages.

#include <QWidget>

#include "data/context.h"

class QPushButton;

namespace zelkor::settings::ui {

class BackupTab : public QWidget {
  Q_OBJECT

 public:
  explicit BackupTab(Context& ctx, QWidget* parent = nullptr);

  QPushButton* cmdbackup() const { return backup_; }
  QPushButton* cmdrestore() const { return restore_; }

 signals:
  // Tables were restored and the settings read again: the controls that
  // show settings take their values anew.
  void restored();

 private:
  void backupClicked();
  void restoreClicked();

  Context& ctx_;
  QPushButton* backup_;
  QPushButton* restore_;
};

}  // namespace zelkor::settings::ui

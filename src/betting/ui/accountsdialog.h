#pragma once
// The accounts dialog `frmaccounts`: add, modify, delete with all bets, and
// move the bets of one account to another. Every action refills both lists.

#include <QDialog>

#include "data/context.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace zelkor::betting::ui {

class AccountsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AccountsDialog(Context& ctx, QWidget* parent = nullptr);

  void add();
  void modify();
  void remove();
  void move();

 private:
  // Refills both lists and selects `select` (a name), or the first.
  void refill(const QString& select = {});
  QString selected() const;
  // The account list as wide as its widest name.
  void fitList();

  Context& ctx_;
  QListWidget* list_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* description_ = nullptr;
  QComboBox* destination_ = nullptr;
};

}  // namespace zelkor::betting::ui

#pragma once
// `frmcustom`, the custom-columns window: four definitions in the list
// filters' numeric dialect (`vpcustomcrth`, `vpcustomcrta`, `vpcustomcrt3`,
// `vpcustomcrt4`), each box green or pink as typed. OK fills `customh`,
// `customa`, `custom3` and `custom4` on every game of the list; Cancel
// changes nothing. A definition is compiled, never run as code.

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "data/context.h"

namespace zelkor::upcoming::ui {

class CustomColumnsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CustomColumnsDialog(Context& ctx, QWidget* parent = nullptr);

  QLineEdit* definition(int c) const { return edits_[size_t(c - 1)]; }
  QPushButton* okButton() const { return ok_; }
  // OK: false (and the window stays) when a definition cannot be used.
  bool fill();

 private:
  void check(int c);

  Context& ctx_;
  std::array<QLineEdit*, 4> edits_{};
  QPushButton* ok_ = nullptr;
};

}  // namespace zelkor::upcoming::ui

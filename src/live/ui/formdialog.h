#pragma once
// The team's form dialog `frmlivestatsform` ("Live games "): the rules by
// which the live list moves each team's form, for the home teams (`cnthome`)
// and the away teams (`cntaway`), stored as the 38 digits of `liveform`
// (live/forms.h). Modal, on top, centred over its owner, without minimise
// or maximise.
//
// - Each time it becomes active it shows the stored rules; without the key,
//   or with a value that is not 38 digits, the controls keep what they
//   start with (every condition off, "Home", "Won", 3, "0%", red cards on).
// - "Save & Return " writes both halves under `liveform` (a combo with no
//   item chosen as position 0), tells "Current settings have been saved!"
//   and closes; "Cancel" closes and stores nothing.
// The live window's refresh timer stands still while the dialog does, and
// the dialog's closing activates the live window (defaults, list, refresh).

#include <QDialog>
#include <QGroupBox>

#include <array>

#include "data/context.h"
#include "live/forms.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::live::ui {

// One side's three conditions and its red-card check, the controls under
// their stored names (`chk1` ... `cmbvalue3`, `chk4`).
class LiveFormSide : public QGroupBox {
  Q_OBJECT

 public:
  LiveFormSide(const char* name, const char* title, QWidget* parent = nullptr);

  void setSide(const FormSide& side);
  FormSide side() const;
  // The controls at their start values.
  void reset();

  struct Row {
    QCheckBox* chk = nullptr;
    QComboBox* cmbvenue = nullptr;
    QComboBox* cmbmarket = nullptr;
    zelkor::ui::SpinBox* spngames = nullptr;
    QComboBox* cmbvalue = nullptr;
    QLabel* atLeast = nullptr;
    QLabel* inARow = nullptr;
  };
  std::array<Row, 3> rows;
  QCheckBox* chk4 = nullptr;
  QLabel* redCaption = nullptr;

 private:
  void enableRows();
};

class LiveFormDialog : public QDialog {
  Q_OBJECT

 public:
  LiveFormDialog(Context& ctx, QWidget* parent = nullptr);

  // The stored rules into the controls (what each activation does).
  void load();
  // "Save & Return ": the rules stored, the notice, the dialog closed.
  void save();

  LiveFormSide* cnthome = nullptr;
  LiveFormSide* cntaway = nullptr;
  QPushButton* cmdsave = nullptr;
  QPushButton* cmdcancel = nullptr;

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  Context& ctx_;
};

}  // namespace zelkor::live::ui

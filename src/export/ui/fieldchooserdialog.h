#pragma once
// The two field choosers of the list exports over one model
// (export/fieldchooser.h): `frmexportedfields` for the upcoming list (94
// entries, renaming, ten layout slots, XLS or CSV, the private box) and
// `frmexportedfieldsratingv` for the value-rating list (63 entries, one
// saved default). Modal, on top, without the title bar's buttons; the
// export reads the result after the dialog closed.

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "data/context.h"
#include "export/fieldchooser.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zelkor::exporting::ui {

class FieldChooserDialog : public QDialog {
  Q_OBJECT

 public:
  FieldChooserDialog(FieldChooser::Kind kind, Context& ctx, QWidget* parent = nullptr);
  ~FieldChooserDialog() override;

  // "My private Export (Hevmar)": the window outside the program.
  std::function<void()> openHevmar;

  // After exec(): the ExportFieldString or index run ("" cancelled), and
  // for the upcoming chooser the choice with its headings.
  const std::string& exported() const { return exported_; }
  std::optional<UpcomingChoice> upcomingChoice() const;

  FieldChooser& model() { return model_; }
  // Shows the model's list again (after a change made through model()).
  void refresh();

 private:
  void buildUpcoming(QGridLayout& buttons);
  void renameChanged();
  void exportClicked();

  Context& ctx_;
  FieldChooser model_;
  std::string exported_;
  QListWidget* catalogue_ = nullptr;
  QListWidget* list_ = nullptr;
  QLineEdit* rename_ = nullptr;
  QPushButton* modify_ = nullptr;
  QRadioButton* csv_ = nullptr;
  QCheckBox* private_ = nullptr;
  QSpinBox* load_ = nullptr;
  QSpinBox* save_ = nullptr;
};

// Opens a chooser modally and gives its result, as the export asks for it.
std::optional<UpcomingChoice> chooseUpcomingFields(Context& ctx, QWidget* parent, std::function<void()> openHevmar);
std::string chooseRatingvFields(Context& ctx, QWidget* parent);

}  // namespace zelkor::exporting::ui

/*
 * Offers a list of names and ends with the picked row stored in a dynamic property. OK and double
 * click both go through choose(), which turns away rows outside the list; Cancel bypasses it.
 */
#include "app/ui/screenchooser.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelkor::app {

ScreenChooser::ScreenChooser(const QStringList& names, QWidget* parent) : QDialog(parent) {
  setObjectName("frmscreenchooser");
  setWindowTitle("Private screens");
  setModal(true);
  // Set at the start so that a dialog closed without a choice reads as 0.
  setProperty("closeValue", 0);
  auto* column = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName("lstscreens");
  list_->addItems(names);
  if (!names.isEmpty()) list_->setCurrentRow(0);
  column->addWidget(list_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  column->addWidget(buttons);
  // With no current row, currentRow() is -1 and choose() gets 0, which leaves the dialog open.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { choose(list_->currentRow() + 1); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    choose(list_->row(item) + 1);
  });
  resize(320, 460);
}

int ScreenChooser::chosen() const { return property("closeValue").toInt(); }

void ScreenChooser::choose(int row) {
  if (row < 1 || row > list_->count()) return;
  // Stored before accept(), so whoever reacts to the dialog's end already finds the row.
  setProperty("closeValue", row);
  accept();
}

}  // namespace zelkor::app

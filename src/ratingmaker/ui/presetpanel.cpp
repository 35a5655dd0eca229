/*
 * Lays out the preset list with its two buttons and hands the clicks on as signals, so the owner
 * does the applying and managing. The owner calls `fill` with the names and, on `applyClicked`,
 * asks `selectedPositions` for the choice.
 */
#include "ratingmaker/ui/presetpanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zelkor::ratingmaker::ui {

PresetPanel::PresetPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("cntpreset");
  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel("Apply preset conditions. CTRL+Click for multiple selections.", this);
  label->setObjectName("Label22");
  label->setWordWrap(true);
  g->addWidget(label, 0, 0, 1, 2);
  list_ = new QListWidget(this);
  list_->setObjectName("lstPreset");
  // A click chooses one event, Ctrl+click adds or removes one.
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setToolTip("Apply multiple selection with CTRL+click");
  list_->setMinimumHeight(list_->fontMetrics().height() * 5);
  g->addWidget(list_, 1, 0, 1, 2);
  auto* apply = new QPushButton("Apply", this);
  apply->setObjectName("cmdApply");
  auto* manage = new QPushButton("Manage", this);
  manage->setObjectName("cmdManage");
  // Keeps Enter elsewhere in the window from pressing these buttons.
  for (QPushButton* b : {apply, manage}) b->setAutoDefault(false);
  g->addWidget(apply, 2, 0);
  g->addWidget(manage, 2, 1);
  // The list's row takes the spare height.
  g->setRowStretch(1, 1);
  connect(apply, &QPushButton::clicked, this, &PresetPanel::applyClicked);
  connect(manage, &QPushButton::clicked, this, &PresetPanel::manageClicked);
}

// The user's former selection is lost; with no names nothing is selected.
void PresetPanel::fill(const std::vector<std::string>& names) {
  list_->clear();
  for (const std::string& n : names) list_->addItem(QString::fromStdString(n));
  if (list_->count() > 0) list_->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
}

// With the first and third items selected the result is {1, 3}; with none it is empty.
std::vector<int> PresetPanel::selectedPositions() const {
  std::vector<int> out;
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->isSelected()) out.push_back(i + 1);
  return out;
}

}  // namespace zelkor::ratingmaker::ui

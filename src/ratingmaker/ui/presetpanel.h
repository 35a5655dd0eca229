#pragma once
// Page 1's preset list: "Apply preset conditions. CTRL+Click for multiple
// selections." (`Label22`) over `lstPreset`, the user's named events in
// table order, with "Apply" (`cmdApply`) and "Manage" (`cmdManage`). A
// fill clears the list, adds the trimmed names and selects the first.

#include <QWidget>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace zelkor::ratingmaker::ui {

class PresetPanel : public QWidget {
  Q_OBJECT

 public:
  explicit PresetPanel(QWidget* parent = nullptr);

  void fill(const std::vector<std::string>& names);
  // The selected positions, 1 = the first item, in list order.
  std::vector<int> selectedPositions() const;
  QListWidget* list() const { return list_; }

 signals:
  void applyClicked();
  void manageClicked();

 private:
  QListWidget* list_ = nullptr;
};

}  // namespace zelkor::ratingmaker::ui

#pragma once
// The private screens chooser `frmscreenchooser`: a modal list of window
// names. Its close value ("closeValue") is the chosen row, 1-based, or 0
// when the user closes it without a choice.

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace zelkor::app {

class ScreenChooser : public QDialog {
  Q_OBJECT

 public:
  ScreenChooser(const QStringList& names, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }
  int chosen() const;
  // Ends with the row `row` chosen (1-based), as a double click does.
  void choose(int row);

 private:
  QListWidget* list_;
};

}  // namespace zelkor::app

#pragma once
// The window `frmechipenew`, "Change the teams' names": the user's team
// names in a grid with a league list and a search box above it, the two
// name boxes, the restore buttons and "Return ". The editing itself is the
// engine's (settings/teamnames.h); this window shows its rows and hands
// every keystroke and click to it. Only "Return " stores the settings key;
// any other way out closes the table and stores nothing.

#include <QDialog>

#include <memory>

#include "data/context.h"
#include "settings/teamnames.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zelkor::ui {
class GridView;
}

namespace zelkor::settings::ui {

class TeamNamesWindow : public QDialog {
  Q_OBJECT

 public:
  // Opens the table: a Failure naming it when it is missing.
  TeamNamesWindow(Context& ctx, QWidget* parent = nullptr);
  ~TeamNamesWindow() override;

  TeamNamesEditor& editor() { return *editor_; }
  zelkor::ui::GridView* grid() const { return grid_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  void rebind();
  void showCurrentNames();
  void leagueChosen(int entry);
  void searchEdited(const QString& text);
  void rowClicked(int rec);
  void newNameEdited(const QString& text);

  Context& ctx_;
  std::unique_ptr<TeamNamesEditor> editor_;
  QComboBox* cmbtara_ = nullptr;
  QLineEdit* edtsearch_ = nullptr;
  QLineEdit* edtname_ = nullptr;
  QLineEdit* edtnewname_ = nullptr;
  zelkor::ui::GridView* grid_ = nullptr;
};

}  // namespace zelkor::settings::ui

#pragma once
// The My games dialog `frmmygames`: one match recorded as one of the
// user's games, its selections shown as the ticks of the panel `cntbets`
// and stored as one BetSelectionCode (betting/mygames.h). A refused Save
// keeps everything the user entered; Remove asks, then closes whatever
// the answer.

#include <QDialog>

#include <string>
#include <vector>

#include "betting/mygames.h"
#include "data/context.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zelkor::betting::ui {

// The eleven texts of the caller: game code, league, date, round, home and
// away team, then five prices the dialog neither shows nor stores.
struct MyGamesArgs {
  std::string code, league, date, round, home, away;
  static MyGamesArgs from(const QVariantList& args);
};

class MyGamesDialog : public QDialog {
  Q_OBJECT

 public:
  MyGamesDialog(Context& ctx, const MyGamesArgs& args, QWidget* parent = nullptr);

  void save();    // cmdsave
  void remove();  // cmdremove

 private:
  void build(const MyGamesArgs& args);
  void showSelection(const BetSelection& s);
  BetSelection selection() const;
  void resultTicked(QCheckBox* box, bool on);
  void goalsTicked(QCheckBox* box, bool on);
  void removeEnabling();

  MyGames games_;
  QLabel* status_ = nullptr;
  QCheckBox *home_ = nullptr, *draw_ = nullptr, *away_ = nullptr, *over_ = nullptr, *under_ = nullptr;
  QCheckBox *double_ = nullptr, *gg_ = nullptr, *penalty_ = nullptr, *red_ = nullptr, *kickoff_ = nullptr;
  QComboBox *handicap_ = nullptr, *line_ = nullptr, *doubleChoice_ = nullptr, *ggChoice_ = nullptr;
  QComboBox *penaltyChoice_ = nullptr, *redChoice_ = nullptr, *kickoffChoice_ = nullptr;
  QLineEdit* custom_ = nullptr;
  QPlainTextEdit* comments_ = nullptr;
  QCheckBox* removeAll_ = nullptr;
  QPushButton* removeButton_ = nullptr;
};

}  // namespace zelkor::betting::ui

#pragma once
// The My bets dialog `frmmybets`: one bet recorded (types 1 and 3) or
// changed (type 2). The games box's items carry their game codes, so two
// games whose entries read the same are never confused. A refused or
// cancelled Add or Modify keeps everything the user entered.

#include <QDialog>

#include <string>

#include "data/context.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace zelkor::betting {
struct BetChoice;
}

namespace zelkor::betting::ui {

struct MyBetsArgs {
  int type = 1;
  std::string account, codmeci, market, detail;
  double odds = 0, stake = 0;
  std::string comments;
  std::string betid;  // type 2: the tracker's selected bet
  static MyBetsArgs from(const QVariantList& args);
};

class MyBetsDialog : public QDialog {
  Q_OBJECT

 public:
  MyBetsDialog(Context& ctx, MyBetsArgs args, QWidget* parent = nullptr);

  void add();     // cmdadd
  void modify();  // cmdmodify

 private:
  void build();
  void fillLeagues(const QString& search);
  void fillGames();
  void fillMarkets();
  void fillDetails();
  // The bet the boxes make; false (told) when no game is chosen or found.
  bool choice(BetChoice& out);
  // The checks and the question shared by Add and Modify; false when the
  // action stops (told), the boxes unchanged.
  bool ready(const char* title, const char* question, BetChoice& c);
  int gameRecord() const;

  Context& ctx_;
  MyBetsArgs args_;
  QComboBox* account_ = nullptr;
  QLineEdit* search_ = nullptr;
  QComboBox* league_ = nullptr;
  QComboBox* period_ = nullptr;
  QComboBox* games_ = nullptr;
  QComboBox* market_ = nullptr;
  QComboBox* detail_ = nullptr;
  QDoubleSpinBox* odds_ = nullptr;
  QDoubleSpinBox* stake_ = nullptr;
  QLineEdit* comments_ = nullptr;
  QPushButton* addButton_ = nullptr;
  QPushButton* modifyButton_ = nullptr;
  bool filling_ = false;
};

}  // namespace zelkor::betting::ui

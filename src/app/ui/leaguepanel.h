#pragma once
// The left panel of the main window: the league and season selector above
// the league tree `oleTree`. The navigation puts its widgets into the two
// places; until then each says what will stand there. The frame's "Hide
// leagues" button hides the whole panel, which widens `cntMain`.

#include <QFrame>

class QVBoxLayout;

namespace zelkor::app {

class LeaguePanel : public QFrame {
  Q_OBJECT

 public:
  explicit LeaguePanel(QWidget* parent = nullptr);

  // Puts the selector (cmbleague, cmbseason, cmdselect) or the tree in its
  // place, replacing what stood there; the panel takes ownership.
  void setSelector(QWidget* selector);
  void setTree(QWidget* tree);
  QWidget* selector() const { return selector_; }
  QWidget* tree() const { return tree_; }

 private:
  QVBoxLayout* column_;
  QWidget* selector_;
  QWidget* tree_;
};

}  // namespace zelkor::app

/*
 * A frame with two slots, the selector above and the tree below. Both start as greyed placeholder
 * labels, and the setters swap in the real widgets, in either order.
 */
#include "app/ui/leaguepanel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zelkor::app {

namespace {
QLabel* placeholder(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  l->setEnabled(false);
  return l;
}
}  // namespace

LeaguePanel::LeaguePanel(QWidget* parent) : QFrame(parent) {
  setObjectName("cntLeaguePanel");
  setFrameShape(QFrame::StyledPanel);
  // Wide enough for a country, a league and a season in a 9-point font.
  setMinimumWidth(230);
  setMaximumWidth(320);
  // Takes whatever height the window offers, while the width stays within the limits above.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(2, 2, 2, 2);
  selector_ = placeholder("League and season selector", this);
  selector_->setObjectName("cntselector");
  tree_ = placeholder("The league tree is not built yet.", this);
  tree_->setObjectName("oleTree");
  column_->addWidget(selector_);
  column_->addWidget(tree_, 1);
}

// The old widget leaves the layout before it is deleted. The panel becomes the new one's parent
// and so its owner; pass a different widget from the current one.
void LeaguePanel::setSelector(QWidget* selector) {
  QWidget* old = selector_;
  column_->replaceWidget(old, selector);
  selector->setParent(this);
  selector_ = selector;
  delete old;
}

void LeaguePanel::setTree(QWidget* tree) {
  QWidget* old = tree_;
  column_->replaceWidget(old, tree);
  tree->setParent(this);
  tree_ = tree;
  // The tree takes the spare height, the selector keeps its own.
  column_->setStretchFactor(tree, 1);
  delete old;
}

}  // namespace zelkor::app

#pragma once
// The league tree `oleTree`: the countries, their leagues and the seasons
// each league offers, then the roots of the user's lists and all leagues.
// A single click on a node (or Enter on the current one) reports its key;
// what the key selects is the navigation's business.

#include <QTreeWidget>

#include <vector>

#include "app/leaguetree.h"
#include "platform/files.h"

namespace zelkor::app {

class LeagueTreeView : public QTreeWidget {
  Q_OBJECT

 public:
  // The pictures are the flags of `flags` by country number, the special
  // roots' picture that of "99".
  explicit LeagueTreeView(const Path& flags, QWidget* parent = nullptr);

  // `oleTree.Init`: the nodes in tree order (leagueTreeNodes()), every one
  // collapsed. The tree is built once the data release is known.
  void build(const std::vector<TreeNode>& nodes);

  // The node of a key, nullptr when there is none.
  QTreeWidgetItem* itemOf(const QString& key) const;
  static QString keyOf(const QTreeWidgetItem* item);
  int nodeCount() const { return int(items_.size()); }
  // Every node collapsed (the Home button).
  void collapseEvery() { collapseAll(); }

  static constexpr const char* kHint = " Double Click to select league and season.";

 signals:
  void nodeClicked(const QString& key);
  void hinted(const QString& text);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Path flags_;
  std::vector<QTreeWidgetItem*> items_;
};

}  // namespace zelkor::app

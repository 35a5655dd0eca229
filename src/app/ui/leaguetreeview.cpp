/*
 * Shows a flat list of nodes as a tree and reports clicks, Enter and pointer moves as signals.
 * build() stores each node's key in its item, and keyOf() reads it back, so listeners deal with
 * keys and not with items. items_ runs parallel to the node list, which lets a child find its
 * parent by index.
 */
#include "app/ui/leaguetreeview.h"

#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>

#include <map>

#include "data/codes.h"

namespace zelkor::app {

namespace {
constexpr int kKeyRole = Qt::UserRole + 1;
}

LeagueTreeView::LeagueTreeView(const Path& flags, QWidget* parent) : QTreeWidget(parent), flags_(flags) {
  setObjectName("oleTree");
  setColumnCount(1);
  header()->hide();
  setUniformRowHeights(true);
  // Without tracking, moves would arrive only while a button is held, and the hint would not show
  // on mere hovering.
  viewport()->setMouseTracking(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  QFont f = font();
  f.setPointSize(9);
  setFont(f);
  setIconSize(QSize(20, 14));
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (item) emit nodeClicked(keyOf(item));
  });
}

void LeagueTreeView::build(const std::vector<TreeNode>& nodes) {
  clear();
  // clear() deletes the items, so the pointers to them must go too.
  items_.clear();
  const Path& flags = flags_;
  // The image list: one picture per index, each file read once.
  std::map<int, QIcon> pictures;
  // A missing picture is kept as an empty icon, so its file is not tried again. The returned
  // reference stays good because a std::map does not move its elements on insertion.
  auto picture = [&](int index) -> const QIcon& {
    auto it = pictures.find(index);
    if (it != pictures.end()) return it->second;
    const std::string code = index == kSpecialRootPicture ? std::string(codes::kAllCountries) : codes::twoDigits(index);
    QPixmap p(QString::fromStdString((flags / (code + ".png")).string()));
    QIcon icon = p.isNull() ? QIcon() : QIcon(p.scaled(20, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return pictures.emplace(index, icon).first->second;
  };

  items_.reserve(nodes.size());
  for (const TreeNode& n : nodes) {
    // A parent must come before its children. With parents -1, 0, 1 the third node goes under
    // items_[1], which already exists.
    QTreeWidgetItem* item = n.parent < 0 ? new QTreeWidgetItem(this) : new QTreeWidgetItem(items_[size_t(n.parent)]);
    item->setText(0, QString::fromStdString(n.text));
    item->setData(0, kKeyRole, QString::fromStdString(n.key));
    if (n.picture > 0) item->setIcon(0, picture(n.picture));
    items_.push_back(item);
  }
  collapseAll();
}

QTreeWidgetItem* LeagueTreeView::itemOf(const QString& key) const {
  // When two nodes share a key, the first in tree order is found.
  for (QTreeWidgetItem* item : items_)
    if (keyOf(item) == key) return item;
  return nullptr;
}

QString LeagueTreeView::keyOf(const QTreeWidgetItem* item) {
  return item ? item->data(0, kKeyRole).toString() : QString();
}

void LeagueTreeView::mouseMoveEvent(QMouseEvent* event) {
  emit hinted(kHint);
  QTreeWidget::mouseMoveEvent(event);
}

// Enter selects the current node as a click does, for the keyboard.
void LeagueTreeView::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
    emit nodeClicked(keyOf(currentItem()));
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

}  // namespace zelkor::app

/*
 * Builds the labels, frames and scroll areas of the settings tabs; each comes without a parent, so
 * the caller's layout or tab widget must take ownership.
 */
#include "settings/ui/tabkit.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zelkor::settings::ui {

QLabel* sectionTitle(const QString& text) {
  auto* l = new QLabel(text);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setWordWrap(true);
  l->setContentsMargins(0, 6, 0, 0);
  return l;
}

QLabel* note(const QString& text) {
  auto* l = new QLabel(text);
  l->setWordWrap(true);
  return l;
}

QFrame* container(const char* name) {
  auto* f = new QFrame;
  f->setObjectName(name);
  f->setFrameShape(QFrame::StyledPanel);
  auto* v = new QVBoxLayout(f);
  v->setContentsMargins(8, 6, 8, 6);
  v->setSpacing(3);
  return f;
}

QWidget* scrolled(QWidget* inner, const char* name) {
  auto* area = new QScrollArea;
  area->setObjectName(name);
  // Lets the inner page grow with the area; scroll bars appear only when the area is smaller than
  // the page's minimum size.
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(inner);
  return area;
}

}  // namespace zelkor::settings::ui

/*
 * Builds a parentless box of radio buttons whose ids follow the order of the captions; the caller
 * must place the box in a window or delete it.
 */
#include "ui/optiongroup.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zelkor::ui {

QButtonGroup* optionGroup(QWidget*& box, const char* name, std::initializer_list<const char*> captions, int chosen,
                          bool vertical) {
  box = new QWidget;
  box->setObjectName(name);
  QBoxLayout* l = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box)) : new QHBoxLayout(box);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(vertical ? 0 : 8);
  // The group belongs to the box and dies with it.
  auto* group = new QButtonGroup(box);
  int id = 1;
  for (const char* caption : captions) {
    auto* radio = new QRadioButton(QString::fromUtf8(caption), box);
    radio->setObjectName(QString("%1_%2").arg(name).arg(id));
    group->addButton(radio, id);
    // A choice outside 1 to the number of captions, such as 0, leaves every button unchecked.
    radio->setChecked(id == chosen);
    l->addWidget(radio);
    ++id;
  }
  return group;
}

}  // namespace zelkor::ui

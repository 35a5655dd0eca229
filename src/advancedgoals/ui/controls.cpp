/*
 * Builds the small named widgets that the panels lay out, and greys or restores single entries of
 * a list through its item model. Positions count from 1 here while the model's rows count from 0,
 * so the two entry functions subtract one after checking the range. Widgets come back set up but
 * not yet placed; the caller puts them in a layout, which gives them their parent.
 */
#include "advancedgoals/ui/controls.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QStandardItemModel>

namespace zelkor::advancedgoals::ui {

// The length is passed along, so the view need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QComboBox* listBox(const char* name, const std::vector<QString>& entries, const std::vector<int>& disabled) {
  auto* c = new QComboBox;
  c->setObjectName(name);
  c->setEditable(false);
  c->setMaxVisibleItems(25);
  // The box takes the width its layout gives; its open list shows whole
  // entries.
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  c->setMinimumContentsLength(8);
  for (const QString& e : entries) c->addItem(e);
  // Measured from the entries just added, so this has to follow the loop above.
  c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + 24);
  // Greying comes after the entries exist: setEntryEnabled ignores a position beyond the row
  // count.
  for (int p : disabled) setEntryEnabled(c, p, false);
  return c;
}

void setEntryEnabled(QComboBox* box, int position, bool enabled) {
  auto* model = qobject_cast<QStandardItemModel*>(box->model());
  if (!model || position < 1 || position > model->rowCount()) return;
  QStandardItem* item = model->item(position - 1);
  Qt::ItemFlags f = item->flags();
  // Both flags change together and the item's other flags stay as they are.
  item->setFlags(enabled ? (f | Qt::ItemIsEnabled | Qt::ItemIsSelectable) : (f & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable)));
}

// A position outside the list counts as not enabled, so callers can test a stored position here
// without a range check of their own.
bool entryEnabled(const QComboBox* box, int position) {
  const auto* model = qobject_cast<const QStandardItemModel*>(box->model());
  if (!model || position < 1 || position > model->rowCount()) return false;
  return model->item(position - 1)->flags() & Qt::ItemIsEnabled;
}

QLabel* label(const QString& text, const char* name) {
  auto* l = new QLabel(text);
  if (name) l->setObjectName(name);
  return l;
}

zelkor::ui::SpinBox* spinBox(const char* name, int low, int high, int value) {
  zelkor::ui::SpinBox* s = zelkor::ui::namedSpinBox(nullptr, name, low, high, 1, value);
  s->setAlignment(Qt::AlignRight);
  // The longer bound decides, its minus sign included: -99 to 99 gives 3, and the box gets room
  // for 4 zeros plus 30 pixels.
  const int digits = int(std::max(QString::number(low).size(), QString::number(high).size()));
  s->setFixedWidth(s->fontMetrics().horizontalAdvance(QString(digits + 1, '0')) + 30);
  return s;
}

zelkor::ui::DoubleSpinBox* priceBox(const char* name, double low, double high, double value) {
  auto* s = new zelkor::ui::DoubleSpinBox;
  s->setObjectName(name);
  s->setDecimals(2);
  s->setSingleStep(0.01);
  // The box takes what is typed beyond the bounds, which the typed range
  // then pulls back into them (45 gives 30.00, 0.5 gives 1.00).
  s->setRange(low - 1000, high + 1000);
  // With bounds 1 and 30 the range above is -999 to 1030; these two calls carry the real bounds.
  s->setArrowRange(low, high);
  s->setTypedRange(low, high);
  s->setValue(value);
  s->setAlignment(Qt::AlignRight);
  s->setFixedWidth(s->fontMetrics().horizontalAdvance(QString::number(high, 'f', 2) + "0") + 30);
  return s;
}

QPushButton* button(const QString& caption, const char* name) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  // Inside a dialog a push button is otherwise auto-default, and Enter could press it.
  b->setAutoDefault(false);
  return b;
}

void showHelp(Prompter& prompter, std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) {
    // An empty line in the middle gives a blank row: "a", "", "b" becomes "a", two line breaks,
    // "b".
    if (!text.empty()) text += "\n";
    text += line;
  }
  prompter.tell(Icon::Information, "Info.", text);
}

}  // namespace zelkor::advancedgoals::ui
